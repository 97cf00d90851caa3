#include <ztlib/ztedit.h>

#include <ztlib/zttext.h>

#include <cwchar>
#include <string>

namespace ZtLib300 {

Int16s IsIntegerKey(UINT character, Int16s allowNegative)
{
    const auto unit = static_cast<NCHAR>(character);
    if (unit == _N('-'))
        return allowNegative;
    return ZtIsDigit(unit) || unit == _N('\b') || !ZtIsPrintable(unit);
}

BEGIN_MESSAGE_MAP(ZtIntegerEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

ZtIntegerEdit::ZtIntegerEdit(Int16s allowNegative) : m_allowNegative(allowNegative) {}

void ZtIntegerEdit::OnChar(UINT character, UINT repeatCount, UINT flags)
{
    if (IsIntegerKey(character, m_allowNegative))
        CEdit::OnChar(character, repeatCount, flags);
}

ZtInt32uEdit::ZtInt32uEdit() : ZtIntegerEdit(FALSE) {}

void ZtInt32uEdit::setInt32u(ULONG value)
{
    SetWindowText(std::to_wstring(value).c_str());
}

Int16s ZtInt32uEdit::getInt32u(ULONG* value) const
{
    ZT_ASSERT(value);
    *value = 0;
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return FALSE;

    // The unsigned conversion would wrap a pasted negative number around.
    if (std::wcstoll(text, nullptr, 10) < 0)
        return FALSE;
    *value = std::wcstoul(text, nullptr, 10);
    return TRUE;
}

} // namespace ZtLib300
