// Clipboard formats, and the forms that values take in OLE, HTML and XML.

#include <ztlib/ztwinutil.h>

#include <afxole.h>
#include <win/guards.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

constexpr long twipsPerPoint = 20;

win::UniqueGlobal globalCopyOf(const ZtString& text)
{
    win::UniqueGlobal block(
        ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (text.GetLength() + 1) * sizeof(NCHAR)));
    const win::LockedGlobal<NCHAR> units(block.get());
    if (!units)
        return {};
    std::copy_n(text.GetString(), text.GetLength(), units.get());
    return block;
}

} // namespace

Int16u GetCfRTF()
{
    static const auto format = static_cast<Int16u>(::RegisterClipboardFormatW(L"Rich Text Format"));
    return format;
}

Int16u GetCfHTML()
{
    static const auto format = static_cast<Int16u>(::RegisterClipboardFormatW(L"HTML Format"));
    return format;
}

Int16s CacheClipboardText(const ZtString& text, COleDataSource& source)
{
    win::UniqueGlobal block = globalCopyOf(text);
    if (!block || !succeeds([&] { source.CacheGlobalData(CF_UNICODETEXT, block.get()); }))
        return FALSE;
    block.release();
    return TRUE;
}

Int32s CyToTwips(CY points)
{
    const COleCurrency amount = COleCurrency(points) * twipsPerPoint;
    if (amount.GetStatus() != COleCurrency::valid)
        AfxThrowOleException(DISP_E_OVERFLOW);
    COleVariant twips(amount);
    twips.ChangeType(VT_I4);
    return twips.lVal;
}

CY TwipsToCy(Int32s twips)
{
    return COleCurrency(twips, 0) / twipsPerPoint;
}

ZtString ColorToHtmlString(COLORREF color)
{
    ZtString text;
    text.Format(L"#%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

ZtString EncodeXMLEntityString(const ZtString& text)
{
    ZtString encoded = text;
    encoded.Replace(L"&", L"&amp;");
    encoded.Replace(L"\"", L"&quot;");
    encoded.Replace(L"'", L"&apos;");
    encoded.Replace(L"<", L"&lt;");
    encoded.Replace(L">", L"&gt;");
    return encoded;
}

} // namespace ZtLib300
