/*
 * Shares one set of system-coloured pens and brushes, a control font and reference-counted bitmaps
 * among all callers. The getters create an object when its handle is missing and return the
 * address of the stock's own object, so callers must not delete it. Each successful LoadBitmapW
 * needs one ReleaseBitmap, and the last release destroys the bitmap. After a colour change,
 * UpdateColorScheme drops the pens and brushes until they are next asked for, but reloads the
 * colour-mapped bitmaps at once. One lock guards creation, loading, release and destruction.
 */
#include <ztlib/ztstock.h>

#include "graphics/drawing/devices.h"

#include <ztlib/syncobjs.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztwinutil.h>

#include <afxwin.h>
#include <win/guards.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>

namespace ZtLib300 {

namespace {

/// A resource id, or a resource name in its exact spelling.
using BitmapKey = std::variant<WORD, std::wstring>;

// One shared bitmap with its number of users. The colour mapping is kept so that a reload after a
// colour change repeats the first load.
struct ZtBitmapHolder {
    explicit ZtBitmapHolder(bool mapColours) : mapSysColours(mapColours) {}

    bool load(const BitmapKey& key)
    {
        const WORD* const id = std::get_if<WORD>(&key);
        // For a named resource this points into the key's own string, so the key must outlive the
        // call.
        const NCHAR* const name = id ? MAKEINTRESOURCEW(*id) : std::get<std::wstring>(key).c_str();
        return mapSysColours ? LoadSysColorBitmap(name, &bitmap) : bitmap.LoadBitmap(name);
    }

    bool mapSysColours;
    int refCount = 0;
    CBitmap bitmap;
};

struct Stock {
    // Every bitmap must have been released by the time the stock is destroyed.
    ~Stock() { ZT_ASSERT(bitmaps.empty()); }

    const CBitmap* loadBitmap(const BitmapKey& key, bool mapSysColours)
    {
        // An existing entry is left alone, so mapSysColours counts only for the first load of a
        // key.
        const auto [entry, isNew] = bitmaps.try_emplace(key, mapSysColours);
        ZtBitmapHolder& holder = entry->second;
        if (isNew && !holder.load(key)) {
            // Without this, a failed load would leave an empty bitmap that the next call takes for
            // a loaded one.
            bitmaps.erase(entry);
            return nullptr;
        }
        ++holder.refCount;
        // Map nodes do not move, so this address stays valid while other bitmaps come and go.
        return &holder.bitmap;
    }

    bool releaseBitmap(const CBitmap* bitmap)
    {
        // Callers hand back only the address, not the key, so the entry is found by comparing
        // addresses. After two loads of one key, the first release leaves a count of 1 and the
        // second erases the entry.
        const auto entry = std::ranges::find(
            bitmaps, bitmap, [](const auto& shared) { return &shared.second.bitmap; });
        ZT_ASSERT(entry != bitmaps.end());
        if (entry == bitmaps.end())
            return false;
        if (--entry->second.refCount == 0)
            bitmaps.erase(entry);
        return true;
    }

    void updateColorScheme()
    {
        destroyColorObjects();
        reloadSysColourBitmaps();
    }

    // Bitmaps are not touched here, since their lifetime depends on the reference counts alone.
    void destroyObjects()
    {
        controlFont.DeleteObject();
        destroyColorObjects();
    }

    void destroyColorObjects()
    {
        for (CGdiObject* object : std::initializer_list<CGdiObject*>{
                 &btnFaceBrush, &windowBrush, &btnFacePen, &btnHighlightPen, &btnShadowPen,
                 &btnTextPen, &wndFramePen, &wndTextPen, &dotWndTextPen})
            object->DeleteObject();
    }

    void reloadSysColourBitmaps()
    {
        for (auto& [key, holder] : bitmaps) {
            if (!holder.mapSysColours)
                continue;
            // The old handle must go before the same CBitmap can take a new one. Keeping the
            // object means that pointers already handed out show the new colours.
            holder.bitmap.DeleteObject();
            const bool reloaded = holder.load(key);
            ZT_ASSERT(reloaded);
        }
    }

    CCriticalSection m_csStockLock;
    CBrush btnFaceBrush;
    CBrush windowBrush;
    CPen btnFacePen;
    CPen btnHighlightPen;
    CPen btnShadowPen;
    CPen btnTextPen;
    CPen wndFramePen;
    CPen wndTextPen;
    CPen dotWndTextPen;
    CFont controlFont;
    TEXTMETRICW controlTextMetrics{};
    std::map<BitmapKey, ZtBitmapHolder> bitmaps;
} stock;

CBrush* ready(CBrush& brush, int sysColor)
{
    const ZtConditionalLock lock(&stock.m_csStockLock);
    // A null handle means never created, or deleted by a colour change. A failed creation also
    // leaves it null, so the next call tries again.
    if (!brush.m_hObject)
        brush.CreateSolidBrush(::GetSysColor(sysColor));
    return &brush;
}

CPen* ready(CPen& pen, int sysColor, int style = PS_SOLID)
{
    const ZtConditionalLock lock(&stock.m_csStockLock);
    // The width of 1 matters for the dotted pen, because CreatePen supports dotted styles only up
    // to that width.
    if (!pen.m_hObject)
        pen.CreatePen(style, 1, ::GetSysColor(sysColor));
    return &pen;
}

} // namespace

CBrush* ZtStock::GetBtnFaceBrush()
{
    return ready(stock.btnFaceBrush, COLOR_BTNFACE);
}

CBrush* ZtStock::GetWindowBrush()
{
    return ready(stock.windowBrush, COLOR_WINDOW);
}

CPen* ZtStock::GetBtnFacePen()
{
    return ready(stock.btnFacePen, COLOR_BTNFACE);
}

CPen* ZtStock::GetBtnHighlightPen()
{
    return ready(stock.btnHighlightPen, COLOR_BTNHIGHLIGHT);
}

CPen* ZtStock::GetBtnShadowPen()
{
    return ready(stock.btnShadowPen, COLOR_BTNSHADOW);
}

CPen* ZtStock::GetBtnTextPen()
{
    return ready(stock.btnTextPen, COLOR_BTNTEXT);
}

CPen* ZtStock::GetWndFramePen()
{
    return ready(stock.wndFramePen, COLOR_WINDOWFRAME);
}

CPen* ZtStock::GetWndTextPen()
{
    return ready(stock.wndTextPen, COLOR_WINDOWTEXT);
}

CPen* ZtStock::GetDotWndTextPen()
{
    return ready(stock.dotWndTextPen, COLOR_WINDOWTEXT, PS_DOT);
}

CFont* ZtStock::GetControlFont()
{
    const ZtConditionalLock lock(&stock.m_csStockLock);
    // The metrics are measured only when the font is obtained, on an information context for the
    // display. If that context cannot be created, they keep their earlier contents, at first
    // zeros.
    if (!stock.controlFont.m_hObject && stock.controlFont.CreateStockObject(DEFAULT_GUI_FONT)) {
        if (const win::UniqueDC display{::CreateICW(displayDriver, nullptr, nullptr, nullptr)}) {
            const win::SelectedObject selected(display.get(), stock.controlFont);
            ::GetTextMetricsW(display.get(), &stock.controlTextMetrics);
        }
    }
    return &stock.controlFont;
}

const TEXTMETRICW* ZtStock::GetControlTextMetrics()
{
    // Called for its side effect: it fills in the metrics if the font is not there yet.
    GetControlFont();
    return &stock.controlTextMetrics;
}

const CBitmap* ZtStock::LoadBitmapW(UINT id, Int16s mapSysColours)
{
    const ZtConditionalLock lock(&stock.m_csStockLock);
    return stock.loadBitmap(LOWORD(id), mapSysColours);
}

const CBitmap* ZtStock::LoadBitmapW(const NCHAR* name, Int16s mapSysColours)
{
    // A pointer that really holds a number goes to the id overload, so both forms share one entry.
    if (IS_INTRESOURCE(name))
        return LoadBitmapW(UINT{LOWORD(name)}, mapSysColours);
    ZT_ASSERT(*name);
    const ZtConditionalLock lock(&stock.m_csStockLock);
    return stock.loadBitmap(name, mapSysColours);
}

Int16s ZtStock::ReleaseBitmap(const CBitmap* bitmap)
{
    const ZtConditionalLock lock(&stock.m_csStockLock);
    // Null counts as released.
    return !bitmap || stock.releaseBitmap(bitmap);
}

void ZtStock::UpdateColorScheme()
{
    const ZtConditionalLock lock(&stock.m_csStockLock);
    stock.updateColorScheme();
}

void ZtStock::DestroyObjects()
{
    const ZtConditionalLock lock(&stock.m_csStockLock);
    stock.destroyObjects();
}

COLORREF ZtStock::AlphaBlend(COLORREF colour, float alpha, COLORREF background)
{
    const bool inRange = alpha >= 0 && alpha <= 1;
    ZT_ASSERT(inRange);
    if (!inRange)
        return colour;

    const auto blend = [alpha](BYTE front, BYTE back) {
        // The result is cut off, not rounded. A front of 200 over a back of 100 with an alpha of
        // 0.25 gives 75 + 50 = 125; an alpha of 1 gives the front alone.
        return static_cast<BYTE>(back * (1 - alpha) + front * alpha);
    };
    return RGB(blend(GetRValue(colour), GetRValue(background)),
               blend(GetGValue(colour), GetGValue(background)),
               blend(GetBValue(colour), GetBValue(background)));
}

} // namespace ZtLib300
