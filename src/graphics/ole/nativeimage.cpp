// ZtOleItem: the compressed picture stream that other writers put in place of an OLE object.
#include <ztlib/ztoleitem.h>

#include "graphics/ole/olestatus.h"
#include "storage/document/storagemodes.h"

#include <imagekit/error.h>
#include <win/com.h>

#include <zlib.h>

#include <span>
#include <vector>

namespace ZtLib300 {
namespace {

constexpr Int32u NewestVersion = 0x0700;
constexpr Int32u LengthFollows = 1;
/// Deflate cannot make its input any smaller than this.
constexpr size_t BestCompression = 1032;

ZtReturn readStream(IStorage& root, const wchar_t* name, std::vector<BYTE>& bytes)
{
    win::ComPtr<IStream> stream;
    ZT_RETURN_IF_ERROR(
        ZT_ERROR_FROM_STATUS(root.OpenStream(name, nullptr, ExclusiveRead, 0, &stream)));

    // The stream's size comes from the file, so the buffer grows only as data really arrives.
    constexpr ULONG step = 64 * 1024;
    for (ULONG count = step; count == step;) {
        const size_t filled = bytes.size();
        bytes.resize(filled + step);
        ZT_RETURN_IF_ERROR(ZT_ERROR_FROM_STATUS(stream->Read(&bytes[filled], step, &count)));
        bytes.resize(filled + count);
    }
    return ZtRNoError;
}

/// Takes a big-endian number off the front of `bytes`; false when they are too few.
bool take(std::span<const BYTE>& bytes, size_t size, Int32u& value)
{
    if (bytes.size() < size)
        return false;
    value = 0;
    for (const BYTE byte : bytes.first(size))
        value = value << CHAR_BIT | byte;
    bytes = bytes.subspan(size);
    return true;
}

ZtReturn takeHeader(std::span<const BYTE>& bytes, Int32u& length)
{
    Int32u unused = 0;
    Int32u version = 0;
    Int32u flag = 0;
    if (!take(bytes, sizeof(Int16u), unused) || !take(bytes, sizeof(Int16u), version) ||
        !take(bytes, sizeof(Int16u), flag))
        return ZT_ERROR(ZtRProgrammingError);
    if (version > NewestVersion)
        return ZT_ERROR(ZtRBadVersion);

    // Without a length there is no telling whether the picture is complete.
    const bool plausible = flag == LengthFollows && take(bytes, sizeof(Int32u), length) &&
                           length > 0 && length <= bytes.size() * BestCompression;
    return plausible ? ZtRNoError : ZT_ERROR(ZtRProgrammingError);
}

ZtReturn inflatePicture(std::span<const BYTE> bytes, win::UniqueGlobal& block)
{
    Int32u length = 0;
    ZT_RETURN_IF_ERROR(takeHeader(bytes, length));
    block.reset(::GlobalAlloc(GMEM_MOVEABLE, length));
    const win::LockedGlobal picture(block.get());
    if (!picture)
        return ZT_ERROR(ZtRMemoryFull);

    uLongf inflated = length;
    const int result =
        ::uncompress(picture.get(), &inflated, bytes.data(), static_cast<uLong>(bytes.size()));
    return result == Z_OK && inflated == length ? ZtRNoError : ZT_ERROR(ZtRProgrammingError);
}

} // namespace

ZtReturn ZtOleItem::loadNativeImage()
{
    IStorage* const root = documentStorage();
    if (!root)
        return ZT_ERROR(ZtRProgrammingError);

    return catchAsReturn([&] {
        CString name;
        name.Format(L"Image%lu", m_dwItemNumber);
        std::vector<BYTE> stored;
        ZT_RETURN_IF_ERROR(readStream(*root, name, stored));
        win::UniqueGlobal picture;
        ZT_RETURN_IF_ERROR(inflatePicture(stored, picture));
        try {
            return createFromImageData(picture.get());
        } catch (const imagekit::Error&) {
            return ZT_ERROR(ZtRProgrammingError);
        }
    });
}

} // namespace ZtLib300
