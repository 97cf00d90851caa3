#include "controls/buttons/buttonsupport.h"

#include <ztlib/ztdpi.h>

#include <afxext.h>

#include <vssym32.h>

namespace ZtLib300 {

void ButtonTheme::drawBackground(HWND button, HDC dc, int state, const RECT& rect, const RECT& clip)
{
    ZtUxTheme& styles = *ZtUxTheme::Instance();
    if (!m_theme)
        m_theme = styles.openThemeData(button, _N("Button"));
    styles.drawThemeBackground(m_theme, dc, BP_PUSHBUTTON, state, &rect, &clip);
}

void ButtonTheme::close()
{
    if (m_theme)
        ZtUxTheme::Instance()->closeThemeData(std::exchange(m_theme, nullptr));
}

void trackMouseLeave(HWND window)
{
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window, 0};
    ::TrackMouseEvent(&request);
}

win::UniqueGdi<HBITMAP> loadButtonBitmap(const NCHAR* name)
{
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC resource = ::FindResource(module, name, RT_BITMAP);
    if (!resource)
        return {};

    win::UniqueGdi<HBITMAP> bitmap(AfxLoadSysColorBitmap(module, resource));
    if (!bitmap)
        ::MessageBox(nullptr, name, _N("Could not load bitmap"), MB_OK);
    return bitmap;
}

win::UniqueGdi<HBITMAP> enlargedForScreen(win::UniqueGdi<HBITMAP> bitmap)
{
    if (const HBITMAP scaled = ScaleBitmapByDPI(bitmap.get()); scaled && scaled != bitmap.get())
        bitmap.reset(scaled);
    return bitmap;
}

CSize sizeOfBitmap(HGDIOBJ bitmap)
{
    BITMAP record{};
    ::GetObject(bitmap, sizeof record, &record);
    return {record.bmWidth, record.bmHeight};
}

} // namespace ZtLib300
