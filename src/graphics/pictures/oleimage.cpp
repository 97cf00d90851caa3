#include "graphics/pictures/kinds.h"
#include "graphics/pictures/stretchmode.h"
#include "graphics/pictures/twipsize.h"

#include <afxole.h>
#include <win/com.h>
#include <ztlib/ztport.h>

namespace ZtLib300 {

namespace {

using win::ComPtr;

constexpr LONG wholeObject = -1;
constexpr size_t longestClassName = 255;

class ZtOleImage : public ZtImage {
public:
    explicit ZtOleImage(ComPtr<IViewObject> view) : m_view(std::move(view)) {}

    Int16s getSize(TwipSize& size) override
    {
        ComPtr<IViewObject2> view;
        SIZEL extent;
        const bool known =
            SUCCEEDED(m_view.As(&view)) &&
            SUCCEEDED(view->GetExtent(DVASPECT_CONTENT, wholeObject, nullptr, &extent));
        size = known ? twipsOfHiMetric(extent) : TwipSize{TwipsPerInch, TwipsPerInch};
        return known;
    }

    Int16s draw(ZtPort& port, TwipRect rect) override
    {
        const HDC dc = port.getDC()->GetSafeHdc();
        if (!dc)
            return FALSE;
        CRect target;
        port.docRectToViewRect(rect, target);
        const RECTL bounds{target.left, target.top, target.right, target.bottom};

        const ZtStretchModeGuard mode(dc, target.TopLeft());
        const HRESULT result = m_view->Draw(DVASPECT_CONTENT, wholeObject, nullptr, nullptr,
                                            nullptr, dc, &bounds, nullptr, nullptr, 0);
        return SUCCEEDED(result) || result == OLE_E_BLANK;
    }

    HGLOBAL getDIB() override
    {
        COleDataObject data;
        return attachData(data) ? data.GetGlobalData(CF_DIB) : nullptr;
    }

    Int16s canRenderMetafile() override
    {
        COleDataObject data;
        return attachData(data) &&
               (data.IsDataAvailable(CF_ENHMETAFILE) || data.IsDataAvailable(CF_METAFILEPICT));
    }

private:
    bool attachData(COleDataObject& wrapper) const
    {
        ComPtr<IDataObject> data;
        if (FAILED(m_view.As(&data)))
            return false;
        wrapper.Attach(data.Detach());
        return true;
    }

    ComPtr<IViewObject> m_view;
};

/// The object's stream, between the block's header and its trailer; empty when there is none.
ByteSpan streamOf(ByteSpan block)
{
    // The header's length is the sum of an offset to its last text and that text's length.
    constexpr size_t lastTextLengthField = 10;
    constexpr size_t lastTextOffsetField = 14;
    constexpr size_t trailerSize = 4;

    const auto length = valueAt<WORD>(block, lastTextLengthField);
    const auto offset = valueAt<WORD>(block, lastTextOffsetField);
    const auto start = static_cast<WORD>(offset ? *length + *offset : 0);
    if (start == 0 || start + trailerSize > block.size())
        return {};
    return block.subspan(start, block.size() - start - trailerSize);
}

/// Walks the length fields of an OLE 1 stream, from which the system's converter sizes its reads
/// and its memory.
class LengthCheck {
public:
    explicit LengthCheck(ByteSpan stream) : m_rest(stream) {}

    bool passes()
    {
        const auto format = takeFormat();
        if (format == linked)
            return skipClassName() && skipCounted() && skipCounted();
        if (format != embedded)
            return format.value_or(absent) != absent && skipPresentation();

        // Topic, item and native data follow the class.
        if (!skipClassName() || !skipCounted() || !skipCounted() || !skipCounted())
            return false;
        return takeFormat().value_or(absent) == absent || skipPresentation();
    }

private:
    enum Format : DWORD { absent, linked, embedded };

    std::optional<DWORD> take()
    {
        const auto value = valueAt<DWORD>(m_rest);
        if (value)
            m_rest = m_rest.subspan(sizeof *value);
        return value;
    }

    /// Every object begins with a version and its format.
    std::optional<DWORD> takeFormat() { return take() ? take() : std::nullopt; }

    bool skipCounted(size_t limit = SIZE_MAX)
    {
        const auto length = take();
        if (!length || *length > std::min(limit, m_rest.size()))
            return false;
        m_rest = m_rest.subspan(*length);
        return true;
    }

    bool skipClassName() { return skipCounted(longestClassName); }

    /// A picture has its width and height in front of its data. Any other presentation begins with
    /// a clipboard format, and is left to the converter.
    bool skipPresentation()
    {
        const ByteSpan named = m_rest;
        if (!skipClassName())
            return false;
        const ByteSpan name = named.first(named.size() - m_rest.size()).subspan(sizeof(DWORD));
        const std::string text(name.begin(), std::ranges::find(name, 0));
        if (text != "METAFILEPICT" && text != "DIB" && text != "BITMAP")
            return true;
        return take() && take() && skipCounted();
    }

    ByteSpan m_rest;
};

/// Feeds bytes to the OLE 1 converter.
class MemoryOleStream : public OLESTREAM, win::Pinned {
public:
    explicit MemoryOleStream(ByteSpan bytes) : OLESTREAM{&m_operations}, m_all(bytes), m_rest(bytes)
    {
    }

private:
    static DWORD CALLBACK get(OLESTREAM* stream, void* destination, DWORD count)
    {
        auto& self = *static_cast<MemoryOleStream*>(stream);
        if (count > longestClassName && self.isAtClassName())
            return 0;
        ByteSpan& rest = self.m_rest;
        const size_t available = std::min<size_t>(count, rest.size());
        std::copy_n(rest.begin(), available, static_cast<BYTE*>(destination));
        rest = rest.subspan(available);
        return static_cast<DWORD>(available);
    }

    static DWORD CALLBACK put(OLESTREAM*, const void*, DWORD) { return 0; }

    /// Wine's converter searches for objects even inside the data of others, where no check has
    /// been, and reads their class names into a buffer on its stack whatever their length.
    bool isAtClassName() const
    {
        constexpr DWORD oleVersion = 0x0501;
        constexpr size_t versionFormatAndLength = 3 * sizeof(DWORD);
        const size_t position = m_all.size() - m_rest.size();
        return position >= versionFormatAndLength &&
               valueAt<DWORD>(m_all, position - versionFormatAndLength) == oleVersion;
    }

    OLESTREAMVTBL m_operations{get, put};
    ByteSpan m_all;
    ByteSpan m_rest;
};

ComPtr<IStorage> convertToStorage(ByteSpan bytes)
{
    MemoryOleStream stream(bytes);
    ComPtr<ILockBytes> memory;
    ComPtr<IStorage> storage;
    if (FAILED(::CreateILockBytesOnHGlobal(nullptr, TRUE, memory.GetAddressOf())) ||
        FAILED(::StgCreateDocfileOnILockBytes(memory.Get(),
                                              STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                              0, storage.GetAddressOf())) ||
        FAILED(::OleConvertOLESTREAMToIStorage(&stream, storage.Get(), nullptr)))
        return nullptr;
    return storage;
}

} // namespace

std::unique_ptr<ZtImage> makeOleImage(ByteSpan block)
{
    const ByteSpan stream = streamOf(block);
    if (!LengthCheck(stream).passes())
        return nullptr;

    const ComPtr<IStorage> storage = convertToStorage(stream);
    ComPtr<IOleObject> object;
    ComPtr<IViewObject> view;
    if (!storage ||
        FAILED(::OleLoad(storage.Get(), IID_IOleObject, nullptr,
                         reinterpret_cast<void**>(object.GetAddressOf()))) ||
        FAILED(object.As(&view)))
        return nullptr;
    return std::make_unique<ZtOleImage>(std::move(view));
}

} // namespace ZtLib300
