/*
 * Keeps a set of unwanted characters out of an edit control: typed ones are dropped, pasted ones
 * become underscores.
 */
#include <ztlib/ztedit.h>

namespace ZtLib300 {

BEGIN_MESSAGE_MAP(ZtFilteredEdit, CEdit)
    ON_WM_CHAR()
    ON_MESSAGE(WM_PASTE, &ZtFilteredEdit::OnPaste)
END_MESSAGE_MAP()

void ZtFilteredEdit::setFilter(const NCHAR* characters)
{
    m_filter = characters;
}

Int16s ZtFilteredEdit::isBadChar(NCHAR character)
{
    return m_filter.Find(character) >= 0;
}

void ZtFilteredEdit::fixText(ZtString& text)
{
    // With "/:" as the filter, "a/b:c" becomes "a_b_c"; the length stays the same.
    for (int index = 0; index < text.GetLength(); ++index) {
        if (isBadChar(text[index]))
            text.SetAt(index, _N('_'));
    }
}

void ZtFilteredEdit::OnChar(UINT character, UINT repeatCount, UINT flags)
{
    if (!isBadChar(static_cast<NCHAR>(character)))
        CEdit::OnChar(character, repeatCount, flags);
}

LRESULT ZtFilteredEdit::OnPaste(WPARAM, LPARAM)
{
    // The control pastes first, so the text read next already holds the result, and all of it is
    // checked.
    Default();
    ZtString text;
    GetWindowText(text);
    fixText(text);
    SetWindowText(text);
    return 0;
}

} // namespace ZtLib300
