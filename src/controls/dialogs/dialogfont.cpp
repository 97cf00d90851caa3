/*
 * Keeps one dialog font for the whole program and adapts dialogs to it. setDialogFont stores the
 * font and derives from a reference dialog how much wider and higher it makes a layout.
 * changeTemplateFont then serves dialogs that are yet to be created, while ChangeDialogFont
 * changes existing windows and enlarges them by those ratios. All state is static and starts with
 * ratios of 1.0, which scale nothing.
 */
#include <ztlib/ztdialogfont.h>

#include "controls/childwindows.h"

#include <ztres/dialogs.h>

#include <afxpriv.h>
#include <win/guards.h>

#include <cmath>

namespace ZtLib300 {

namespace {

constexpr int PointsPerInch = 72;

/// Rounded outwards, so that no text loses room.
CRect scaled(const CRect& rect)
{
    const double x = SingletonDialogFont::geXRatio();
    const double y = SingletonDialogFont::geYRatio();
    // With a ratio of 1.25, a left side of 10 becomes 12 and a right side of 51 becomes 64.
    return {static_cast<int>(rect.left * x), static_cast<int>(rect.top * y),
            static_cast<int>(std::ceil(rect.right * x)),
            static_cast<int>(std::ceil(rect.bottom * y))};
}

void scaleClientArea(CWnd& window)
{
    const CRect client = clientRectOf(window.m_hWnd);
    // Only the client area is scaled; borders and caption keep their size. A window 310 wide with
    // a client width of 300 grows at ratio 1.5 by 150 to 460.
    const CSize size = windowRectOf(window.m_hWnd).Size() + scaled(client).Size() - client.Size();
    window.SetWindowPos(nullptr, 0, 0, size.cx, size.cy,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void scaleChild(HWND parent, HWND child)
{
    CRect rect = scaled(rectInParent(child));
    if (hasWindowClass(child, WC_COMBOBOX)) {
        // The height that a combo box is given includes its list.
        CRect dropped;
        ::SendMessage(child, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        // The list's rectangle arrives in screen coordinates and must be relative to the parent
        // before it is scaled.
        dropped = scaled(screenToClient(parent, dropped));
        ::SendMessage(child, CB_SETDROPPEDWIDTH, dropped.Width(), 0);
        rect.bottom += dropped.Height();
    }
    ::MoveWindow(child, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

} // namespace

ZtString SingletonDialogFont::m_fontName;
WORD SingletonDialogFont::m_fontSize = 0;
BOOL SingletonDialogFont::m_bFontChanged = FALSE;
double SingletonDialogFont::m_xRatio = 1.0;
double SingletonDialogFont::m_yRatio = 1.0;

SingletonDialogFont* SingletonDialogFont::Instance()
{
    static SingletonDialogFont instance;
    return &instance;
}

void SingletonDialogFont::setDialogFont(ZtString face, int points)
{
    m_fontName = std::move(face);
    m_fontSize = static_cast<WORD>(points);
    m_bFontChanged = TRUE;
    // Comes last, as it reads the font and the flag set above.
    calcRatio();
}

BOOL SingletonDialogFont::FontChanged()
{
    return m_bFontChanged;
}

ZtString SingletonDialogFont::getFontName()
{
    return m_fontName;
}

WORD SingletonDialogFont::getFontSize()
{
    return m_fontSize;
}

double SingletonDialogFont::geXRatio()
{
    return m_xRatio;
}

double SingletonDialogFont::geYRatio()
{
    return m_yRatio;
}

void SingletonDialogFont::calcRatio()
{
    CDialogTemplate reference;
    // If the reference cannot be loaded or measured, the previous ratios stay.
    if (!m_bFontChanged || !reference.Load(MAKEINTRESOURCE(IDD_FONT_REFERENCE)))
        return;

    CSize before;
    reference.GetSizeInPixels(&before);
    if (before.cx <= 0 || before.cy <= 0)
        return;

    // The same template is measured again with the new font: a width going from 200 to 250 gives a
    // ratio of 1.25.
    CSize after;
    reference.SetFont(m_fontName, m_fontSize);
    reference.GetSizeInPixels(&after);
    m_xRatio = static_cast<double>(after.cx) / before.cx;
    m_yRatio = static_cast<double>(after.cy) / before.cy;
}

// Null means that there is no replacement, because no font was set, the size already fits or the
// change failed. Otherwise the caller owns the returned memory.
DLGTEMPLATE* SingletonDialogFont::changeTemplateFont(const DLGTEMPLATE* source)
{
    if (!m_bFontChanged)
        return nullptr;

    CString face;
    WORD points = 0;
    // The template keeps its own typeface; only the size is compared and replaced.
    CDialogTemplate::GetFont(source, face, points);
    if (points == m_fontSize)
        return nullptr;

    CDialogTemplate copy(source);
    return copy.SetFont(face, m_fontSize) ? static_cast<DLGTEMPLATE*>(copy.Detach()) : nullptr;
}

void SingletonDialogFont::ChangeDialogFont(CWnd* window, CFont* font, BOOL resize)
{
    // Growth in one direction is enough. A smaller font leaves the layout as it is.
    const bool grows = m_xRatio > 1.0 || m_yRatio > 1.0;
    if (resize && grows)
        scaleClientArea(*window);

    // Windows use the font without owning it, so it must outlive them.
    window->SetFont(font);
    for (const HWND child : childrenOf(window->m_hWnd)) {
        ::SendMessage(child, WM_SETFONT, reinterpret_cast<WPARAM>(font->GetSafeHandle()), TRUE);
        if (grows)
            scaleChild(window->m_hWnd, child);
    }
}

int SingletonDialogFont::GetFontHeight(int points)
{
    const win::WindowDC display;
    // Negative, as a LOGFONT height then means the characters without their internal leading: 9
    // points at 96 dots per inch give -12.
    return -::MulDiv(points, ::GetDeviceCaps(display.get(), LOGPIXELSY), PointsPerInch);
}

} // namespace ZtLib300
