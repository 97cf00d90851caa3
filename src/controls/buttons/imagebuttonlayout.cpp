// ZtImageButton: where its image, caption, edge and focus rectangle go.
#include <ztlib/ztimagebutton.h>

#include "controls/buttons/buttonsupport.h"
#include "controls/childwindows.h"

#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

// These are plain pixels; unlike the cell sizes of the tiling, they do not pass through
// ScaleByDPI.
constexpr int sideMargin = 6;
constexpr int captionGap = 2;
constexpr int contentMargin = 2;
constexpr int flatFrameMargin = 1;
constexpr int wideMargin = 2;
constexpr int imageEdgeMargin = 5;
constexpr int focusInset = 3;

/// Halving each length apart puts lengths of like parity on a common centre line.
int centred(int length, int space)
{
    // For example, lengths 15 and 13 in a space of 20 start at 3 and 4, and both have their middle
    // at 10. A length greater than the space gives a negative start.
    return space / 2 - length / 2;
}

int borderOf(DWORD extendedStyle)
{
    // The first style found decides; the widths are not added up.
    if (extendedStyle & WS_EX_CLIENTEDGE)
        return 2;
    if (extendedStyle & WS_EX_STATICEDGE)
        return 1;
    return extendedStyle & WS_EX_DLGMODALFRAME ? 3 : 0;
}

} // namespace

// With a 16 by 16 image, no caption and no special styles, the content grows from 16 to 20 pixels
// each way, the image moves to (2, 2), and the window becomes 20 by 20 plus its border.
void ZtImageButton::SizeToContent()
{
    m_contentRect = clientRectOf(m_hWnd);
    // Placing only offsets the rectangles, so they must start at the origin again on each call.
    m_imageRect = CRect(CPoint(0, 0), m_imageRect.Size());
    m_textRect = CRect(CPoint(0, 0), captionSize());
    placeHorizontally();
    placeVertically();

    addMargins(m_contentRect);
    m_frameRect = m_contentRect;
    // The edge then surrounds the image alone, while m_frameRect still covers the whole button.
    if (hasStyle(CIB_StyleEdgeOnImage)) {
        m_contentRect = grownBy(m_imageRect, imageEdgeMargin);
        addMargins(m_contentRect);
    }
    m_focusRect = grownBy(m_contentRect, -focusInset);

    // One common shift brings the frame to (0, 0) and keeps the distances between the parts. At a
    // fixed size it is zero.
    const CPoint origin = m_frameRect.TopLeft();
    for (CRect* rect : {&m_frameRect, &m_contentRect, &m_focusRect, &m_imageRect, &m_textRect})
        rect->OffsetRect(-origin.x, -origin.y);
    // The window size includes the border but client coordinates do not, so the frame now starts
    // at minus the border width.
    m_frameRect = grownBy(m_frameRect, borderOf(m_extendedStyle));

    if (!hasStyle(CIB_StyleFixedSize)) {
        const BOOL resized =
            SetWindowPos(nullptr, 0, 0, m_frameRect.Width(), m_frameRect.Height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
        ZT_ASSERT(resized);
    }
}

CSize ZtImageButton::captionSize()
{
    // A caption counts only beside, above or below the image. Its zero width otherwise also keeps
    // DrawItem from drawing it.
    if (m_caption.IsEmpty() || !hasStyle(CIB_ImagePositionMask))
        return {0, 0};

    CClientDC dc(this);
    // A new device context holds the system font, which would give the wrong extent.
    const win::SelectedObject font(dc, GetFont()->GetSafeHandle());
    return dc.GetTextExtent(m_caption);
}

void ZtImageButton::placeHorizontally()
{
    const bool fixed = hasStyle(CIB_StyleFixedSize);
    const int image = m_imageRect.Width();
    const int text = m_textRect.Width();
    // The left side is 0, so the right side serves as the width.
    LONG& width = m_contentRect.right;

    switch (m_style & (CIB_ImageLeft | CIB_ImageRight)) {
    case CIB_ImageRight:
        // Text 40 and image 16 give a width of 6 + 40 + 2 + 16 + 6 = 70, with the text at 6 and
        // the image at 48. At a fixed width of 100 the image goes to 78 and the text to 22, the
        // middle of what the image leaves.
        if (!fixed)
            width = sideMargin + text + captionGap + image + sideMargin;
        m_textRect.OffsetRect(fixed ? centred(text, width - image) : sideMargin, 0);
        m_imageRect.OffsetRect(width - image - sideMargin, 0);
        break;
    case CIB_ImageLeft:
        m_imageRect.OffsetRect(sideMargin, 0);
        m_textRect.OffsetRect(m_imageRect.right + captionGap, 0);
        if (fixed)
            m_textRect.OffsetRect(centred(text, width - m_imageRect.right), 0);
        else
            width = m_textRect.right + sideMargin;
        break;
    case 0:
        if (!fixed)
            width = std::max(image, text);
        m_imageRect.OffsetRect(centred(image, width), 0);
        m_textRect.OffsetRect(centred(text, width), 0);
        break;
    }
}

void ZtImageButton::placeVertically()
{
    const bool fixed = hasStyle(CIB_StyleFixedSize);
    const int image = m_imageRect.Height();
    const int text = m_textRect.Height();
    LONG& height = m_contentRect.bottom;

    switch (m_style & (CIB_ImageTop | CIB_ImageBottom)) {
    case CIB_ImageTop:
    case CIB_ImageBottom:
        if (!fixed)
            height = image + text;
        if (hasStyle(CIB_ImageTop))
            m_textRect.OffsetRect(0, image);
        else
            m_imageRect.OffsetRect(0, text);
        break;
    case 0:
        if (!fixed)
            height = std::max(image, text);
        m_imageRect.OffsetRect(0, centred(image, height));
        // The caption sits one pixel below the centre: a text of 13 in a height of 16 starts at 2
        // + 1 = 3.
        m_textRect.OffsetRect(0, centred(text, height) + 1);
        break;
    }
}

void ZtImageButton::addMargins(CRect& rect) const
{
    if (hasStyle(CIB_StyleFixedSize))
        return;
    rect = grownBy(rect, contentMargin + (hasStyle(CIB_StyleFlatFrame) ? flatFrameMargin : 0) +
                             (hasStyle(CIB_StyleWideMargin) ? wideMargin : 0));
}

} // namespace ZtLib300
