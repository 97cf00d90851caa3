// ZtImageButton: its configuration and its input.
#include <ztlib/ztimagebutton.h>

#include "controls/buttons/buttonsupport.h"
#include "controls/childwindows.h"

#include <ztlib/ztdpi.h>
#include <ztlib/ztresult.h>

#include <algorithm>
#include <cwchar>

namespace ZtLib300 {

namespace {

// applyOptions looks for each letter anywhere in the option text and adds its bit, so "lx" gives
// CIB_ImageLeft and CIB_StyleStateless. I, M, Z and P are missing here because they do something
// other than set a bit.
constexpr std::pair<NCHAR, UINT> styleLetters[] = {
    {_N('L'), CIB_ImageLeft},       {_N('R'), CIB_ImageRight},
    {_N('T'), CIB_ImageTop},        {_N('B'), CIB_ImageBottom},
    {_N('D'), CIB_StyleKeepBlanks}, {_N('U'), CIB_StyleEdgeOnImage},
    {_N('X'), CIB_StyleStateless},  {_N('A'), CIB_StyleRadioButton},
    {_N('C'), CIB_StyleNoCorners},  {_N('W'), CIB_StyleWideMargin},
    {_N('S'), CIB_StyleHostFlag},   {_N('N'), CIB_StyleNoEdge},
    {_N('F'), CIB_StyleNoFill},     {_N('O'), CIB_StyleFlatFrame}};

/// Removes the text up to the first semicolon, or all of it, and returns that trimmed.
ZtString takeField(ZtString& text)
{
    // From "L;PIC; Save" the first call returns "L" and leaves "PIC; Save", the second returns
    // "PIC" and leaves " Save". Without a semicolon the text ends up empty, so later fields are
    // empty too. The remainder is not trimmed, which lets AutoLoad keep the blanks of a caption.
    const int end = text.Find(_N(';'));
    ZtString field = end < 0 ? text : text.left(end);
    text = end < 0 ? ZtString() : text.mid(end + 1);
    field.trim();
    return field;
}

} // namespace

IMPLEMENT_DYNAMIC(ZtImageButton, CButton)

BEGIN_MESSAGE_MAP(ZtImageButton, CButton)
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_THEMECHANGED()
END_MESSAGE_MAP()

ZtImageButton::ZtImageButton(UINT style, const DWORD* colours)
    : m_theme(std::make_unique<ButtonTheme>())
{
    ZtImageButton::SetStyle(style, colours);
}

// Defaulted here, where ButtonTheme is a complete type, because the unique_ptr needs that to
// delete it.
ZtImageButton::~ZtImageButton() = default;

void ZtImageButton::SetStyle(UINT style, const DWORD* colours)
{
    m_style = style;
    // The caller's array must hold as many values as m_colours; they are copied. Null takes the
    // system colours up to and including CDC16::frameColour.
    if (colours)
        std::copy_n(colours, m_colours.size(), m_colours.begin());
    else
        std::copy_n(CDC16::SystemColours().begin(), CDC16::frameColour + 1, m_colours.begin());
}

void ZtImageButton::SetTiling(Int16s state, Int16s cellWidth, Int16s cellHeight, Int16s indexOrRow,
                              Int16s column)
{
    m_tiling = {state, cellWidth, cellHeight, indexOrRow, column};
    // With no last state to compare, drawThemed paints the background under the image too instead
    // of sparing the old picture.
    m_lastThemeState.reset();
}

// SetState gives the momentary highlight, while m_radioPushed keeps looksPushed true after that
// highlight has gone.
void ZtImageButton::setRadioPushed(Int16s pushed)
{
    ZT_ASSERT(m_radioMode);
    m_radioPushed = pushed;
    SetState(pushed);
}

BOOL ZtImageButton::AutoLoadEx(UINT id, CWnd* parent, UINT style, const DWORD* colours)
{
    // Has to come first: AutoLoad tests the style for a look and adds the option bits to it.
    SetStyle(style, colours);
    return AutoLoad(id, parent);
}

// The window text is read as "options;bitmap;caption". A null parent skips the subclassing, for a
// button that is attached already.
BOOL ZtImageButton::AutoLoad(UINT id, CWnd* parent)
{
    if (parent && !SubclassDlgItem(id, parent))
        return FALSE;

    m_windowStyle = GetStyle();
    m_extendedStyle = GetExStyle();
    if (m_windowStyle & (BS_ICON | BS_BITMAP))
        m_iconStyle = !(m_windowStyle & BS_BITMAP);
    // This replaces m_style as a whole, so it must precede applyOptions, whose bits it would
    // otherwise drop.
    if (!hasStyle(CIB_LookMask))
        m_style = m_windowStyle & BS_FLAT ? CIB_LookBump : CIB_StyleDefault;

    GetWindowText(m_bitmapName);
    ZT_ASSERT(!m_bitmapName.IsEmpty());
    ZtString text = m_bitmapName;
    applyOptions(takeField(text));
    const ZtString bitmapName = takeField(text);

    // All that follows the second semicolon is caption, further semicolons included.
    m_caption = text;
    if (!hasStyle(CIB_StyleKeepBlanks))
        m_caption.trim();
    if (!m_caption.IsEmpty())
        SetWindowText(m_caption);

    // Comes last because the layout that it starts depends on the caption, the style and the
    // tiling.
    LoadBitmaps(bitmapName);
    return static_cast<bool>(m_image);
}

void ZtImageButton::applyOptions(CString options)
{
    // Not in the user's language, in which the capital of i may be another letter.
    for (int index = 0; index < options.GetLength(); ++index) {
        if (const NCHAR letter = options[index]; letter >= _N('a') && letter <= _N('z'))
            options.SetAt(index, letter - _N('a') + _N('A'));
    }
    const auto has = [&options](NCHAR letter) { return options.Find(letter) >= 0; };

    // M wins when both letters are present; with neither, the choice made from the window style
    // stands.
    if (has(_N('I')) || has(_N('M')))
        m_iconStyle = !has(_N('M'));
    for (const auto& [letter, bit] : styleLetters) {
        if (has(letter))
            m_style |= bit;
    }
    // Without this bit SizeToContent fits the window to its content.
    if (has(_N('Z')))
        m_style &= ~CIB_StyleFixedSize;
    if (const int tiling = options.Find(_N('P')); tiling >= 0)
        applyTilingOption(options.GetString() + tiling + 1);
}

// Four numbers are required and the column is optional: "P1,16,16,5" stores index 5 with column
// -1, "P1,16,16,2,3" stores row 2 and column 3. With fewer than four the tiling stays as it was.
// Only the cell sizes are scaled for the screen.
void ZtImageButton::applyTilingOption(const NCHAR* numbers)
{
    constexpr int requiredNumbers = 4;
    Tiling read{.column = -1};
    if (std::swscanf(numbers, _N("%hd,%hd,%hd,%hd,%hd"), &read.state, &read.cellWidth,
                     &read.cellHeight, &read.indexOrRow, &read.column) >= requiredNumbers)
        SetTiling(read.state, static_cast<Int16s>(ScaleByDPI(read.cellWidth)),
                  static_cast<Int16s>(ScaleByDPI(read.cellHeight)), read.indexOrRow, read.column);
}

// Needs the window, since SizeToContent measures and resizes it. On failure the previous image is
// already gone, and DrawItem then draws nothing.
BOOL ZtImageButton::LoadBitmaps(const NCHAR* name)
{
    m_image = loadButtonBitmap(name);
    m_lastThemeState.reset();
    if (!m_image)
        return FALSE;

    // A resource number passed as a name is no readable string, so no text is kept for it.
    m_bitmapName = IS_INTRESOURCE(name) ? nullptr : name;
    m_image = enlargedForScreen(std::move(m_image));
    // Measured after the enlargement, so that the layout works with the size that is drawn. No
    // device context is needed for measuring.
    painterFor(nullptr).GetBitmapSize(m_image.get(), &m_imageRect, CDC16::cellSize);
    SizeToContent();
    return TRUE;
}

void ZtImageButton::sendClick()
{
    ::SendMessage(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED),
                  reinterpret_cast<LPARAM>(m_hWnd));
}

BOOL ZtImageButton::PreTranslateMessage(MSG* message)
{
    // Enter is caught before the dialog can turn it into a click on its default button. In radio
    // mode it takes the usual way.
    if (message->message != WM_KEYDOWN || message->wParam != VK_RETURN || m_radioMode)
        return CButton::PreTranslateMessage(message);
    sendClick();
    return TRUE;
}

void ZtImageButton::OnLButtonDown(UINT flags, CPoint point)
{
    if (!hasStyle(CIB_StyleRadioButton)) {
        CButton::OnLButtonDown(flags, point);
        return;
    }

    // The base class is not called, so the button's own mouse tracking does not start and
    // OnLButtonUp has to send the click itself.
    SetState(TRUE);
    // The capture brings a release outside the button to OnLButtonUp as well.
    if (m_radioMode)
        SetCapture();
}

void ZtImageButton::OnLButtonUp(UINT flags, CPoint point)
{
    if (!hasStyle(CIB_StyleRadioButton)) {
        CButton::OnLButtonUp(flags, point);
        return;
    }

    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // A release outside is no click but goes to the parent in its own coordinates: for a button at
    // (100, 20), the point (-5, 3) becomes (95, 23).
    if (m_radioMode && !clientRectOf(m_hWnd).PtInRect(point)) {
        const HWND parent = ::GetParent(m_hWnd);
        ::MapWindowPoints(m_hWnd, parent, &point, 1);
        ::SendMessage(parent, WM_LBUTTONUP, flags, MAKELPARAM(point.x, point.y));
    } else {
        sendClick();
    }
}

void ZtImageButton::OnKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    // Repeated messages from a held key only set the same state again; the click follows once, in
    // OnKeyUp.
    if (key == VK_SPACE && hasStyle(CIB_StyleRadioButton))
        SetState(TRUE);
    else
        CButton::OnKeyDown(key, repeatCount, flags);
}

void ZtImageButton::OnKeyUp(UINT key, UINT repeatCount, UINT flags)
{
    if (key == VK_SPACE && hasStyle(CIB_StyleRadioButton))
        sendClick();
    else
        CButton::OnKeyUp(key, repeatCount, flags);
}

} // namespace ZtLib300
