#include "dialogs/templatelayout.h"

#include <afxpriv.h>
#include <win/guards.h>

#include <cstring>
#include <string_view>
#include <vector>

using afx::detail::TemplateLayout;

namespace {

constexpr int PointsPerInch = 72;
constexpr SIZE DialogUnitsPerCharacter{4, 8};

void append(std::vector<BYTE>& bytes, const void* data, size_t size)
{
    bytes.insert(bytes.end(), static_cast<const BYTE*>(data),
                 static_cast<const BYTE*>(data) + size);
}

std::vector<BYTE> withFont(const BYTE* source, const TemplateLayout& layout, LPCTSTR face,
                           WORD points)
{
    std::vector<BYTE> result(source, source + layout.fontOffset);
    const DWORD style = layout.style | DS_SETFONT;
    std::memcpy(&result[layout.styleOffset], &style, sizeof style);

    append(result, &points, sizeof points);
    if (layout.isExtended) {
        const WORD normalWeightAndCharset[] = {FW_NORMAL, MAKEWORD(FALSE, DEFAULT_CHARSET)};
        const void* existing = source + layout.fontOffset + sizeof points;
        append(result, layout.hasFont() ? existing : normalWeightAndCharset,
               sizeof normalWeightAndCharset);
    }
    append(result, face, (_tcslen(face) + 1) * sizeof(TCHAR));

    result.resize(result.size() + -result.size() % sizeof(DWORD));
    append(result, source + layout.controlsOffset, layout.size - layout.controlsOffset);
    return result;
}

/// The average character size, computed as the dialog manager does.
SIZE baseUnitsOfFont(LPCTSTR face, WORD points)
{
    const win::WindowDC screen;
    LOGFONT description{
        .lfHeight = -::MulDiv(points, ::GetDeviceCaps(screen.get(), LOGPIXELSY), PointsPerInch),
        .lfWeight = FW_NORMAL,
        .lfCharSet = DEFAULT_CHARSET};
    ::lstrcpyn(description.lfFaceName, face, LF_FACESIZE);
    const win::UniqueGdi<HFONT> font(::CreateFontIndirect(&description));
    const win::SelectedObject selection(screen.get(), font.get());

    constexpr std::wstring_view Letters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr int Count = static_cast<int>(Letters.size());
    SIZE extent{};
    TEXTMETRIC metrics{};
    ::GetTextExtentPoint32(screen.get(), Letters.data(), Count, &extent);
    ::GetTextMetrics(screen.get(), &metrics);
    return {(extent.cx + Count / 2) / Count, metrics.tmHeight};
}

} // namespace

CDialogTemplate::CDialogTemplate(const DLGTEMPLATE* source)
{
    if (const auto layout = TemplateLayout::of(source); layout && !assign(source, layout->size))
        AfxThrowMemoryException();
}

CDialogTemplate::~CDialogTemplate()
{
    if (m_hTemplate)
        ::GlobalFree(m_hTemplate);
}

BOOL CDialogTemplate::assign(const void* source, size_t size)
{
    // Fixed memory, so that the handle also serves as a pointer.
    HGLOBAL copy = ::GlobalAlloc(GPTR, size);
    if (!copy)
        return FALSE;
    std::memcpy(copy, source, size);
    const win::UniqueGlobal previous(std::exchange(m_hTemplate, copy));
    m_dwTemplateSize = static_cast<DWORD>(size);
    return TRUE;
}

BOOL CDialogTemplate::Load(LPCTSTR name)
{
    const auto bytes =
        afx::detail::resourceBytes(AfxFindResourceHandle(name, RT_DIALOG), name, RT_DIALOG);
    const auto layout = TemplateLayout::of(bytes.data(), bytes.size());
    return layout && assign(bytes.data(), layout->size);
}

HGLOBAL CDialogTemplate::Detach()
{
    m_dwTemplateSize = 0;
    return std::exchange(m_hTemplate, nullptr);
}

BOOL CDialogTemplate::HasFont() const
{
    const auto layout = TemplateLayout::of(m_hTemplate);
    return layout && layout->hasFont();
}

BOOL CDialogTemplate::GetFont(CString& face, WORD& points) const
{
    return GetFont(static_cast<const DLGTEMPLATE*>(m_hTemplate), face, points);
}

BOOL CDialogTemplate::GetFont(const DLGTEMPLATE* source, CString& face, WORD& points)
{
    const auto layout = TemplateLayout::of(source);
    if (!layout || !layout->hasFont())
        return FALSE;
    const auto* bytes = reinterpret_cast<const BYTE*>(source);
    std::memcpy(&points, bytes + layout->fontOffset, sizeof points);
    face = reinterpret_cast<LPCWSTR>(bytes + layout->faceOffset);
    return TRUE;
}

BOOL CDialogTemplate::SetFont(LPCTSTR face, WORD points)
{
    const auto layout = TemplateLayout::of(m_hTemplate);
    if (!layout || !face || _tcslen(face) >= LF_FACESIZE)
        return FALSE;
    const auto changed = withFont(static_cast<const BYTE*>(m_hTemplate), *layout, face, points);
    return assign(changed.data(), changed.size());
}

BOOL CDialogTemplate::SetSystemFont(WORD points)
{
    LOGFONT font;
    if (!::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font))
        return FALSE;
    if (points == 0) {
        const win::WindowDC screen;
        points = static_cast<WORD>(::MulDiv(std::abs(font.lfHeight), PointsPerInch,
                                            ::GetDeviceCaps(screen.get(), LOGPIXELSY)));
    }
    return SetFont(font.lfFaceName, points);
}

void CDialogTemplate::GetSizeInDialogUnits(SIZE* size) const
{
    const auto layout = TemplateLayout::of(m_hTemplate);
    *size = layout ? SIZE{layout->width, layout->height} : SIZE{};
}

void CDialogTemplate::GetSizeInPixels(SIZE* size) const
{
    CString face;
    WORD points = 0;
    const LONG system = ::GetDialogBaseUnits();
    const SIZE base = GetFont(face, points) ? baseUnitsOfFont(face, points)
                                            : SIZE{LOWORD(system), HIWORD(system)};

    GetSizeInDialogUnits(size);
    size->cx = ::MulDiv(size->cx, base.cx, DialogUnitsPerCharacter.cx);
    size->cy = ::MulDiv(size->cy, base.cy, DialogUnitsPerCharacter.cy);
}
