#include <ztlib/ztdav.h>

#include <ztlib/ztfile.h>
#include <ztlib/ztresult.h>

#include <win/com.h>
#include <win/guards.h>

#include <oledb.h>

namespace ZtLib300 {

namespace {

constexpr CLSID rootBinderClass = {
    0xFF151822, 0xB0BF, 0x11D1, {0xA8, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}};
constexpr GUID streamObjectType = {
    0xC8B522F9, 0x5CF3, 0x11CE, {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};

constexpr ULONG transferBlockSize = 1024;

ZtReturn transferError(HRESULT status, ZtReturn unspecifiedFailure)
{
    return status == E_FAIL ? unspecifiedFailure : FileErrorFromHRESULT(status);
}

template <class Binder>
HRESULT createBinder(REFIID iid, win::ComPtr<Binder>& binder)
{
    return ::CoCreateInstance(rootBinderClass, nullptr, CLSCTX_ALL, iid,
                              reinterpret_cast<void**>(binder.GetAddressOf()));
}

HRESULT openResource(const wchar_t* url, win::ComPtr<IStream>& stream)
{
    win::ComPtr<IBindResource> binder;
    if (const HRESULT status = createBinder(IID_IBindResource, binder); FAILED(status))
        return status;
    DBBINDURLSTATUS bindStatus = DBBINDURLSTATUS_S_OK;
    return binder->Bind(nullptr, url, DBBINDURLFLAG_READ | DBBINDURLFLAG_SHARE_DENY_WRITE,
                        streamObjectType, IID_IStream, nullptr, nullptr, &bindStatus,
                        reinterpret_cast<IUnknown**>(stream.GetAddressOf()));
}

HRESULT createResource(const wchar_t* url, win::ComPtr<IStream>& stream)
{
    win::ComPtr<ICreateRow> binder;
    if (const HRESULT status = createBinder(IID_ICreateRow, binder); FAILED(status))
        return status;
    DBBINDURLSTATUS bindStatus = DBBINDURLSTATUS_S_OK;
    return binder->CreateRow(nullptr, url,
                             DBBINDURLFLAG_WRITE | DBBINDURLFLAG_SHARE_DENY_WRITE |
                                 DBBINDURLFLAG_OVERWRITE,
                             streamObjectType, IID_IStream, nullptr, nullptr, &bindStatus, nullptr,
                             reinterpret_cast<IUnknown**>(stream.GetAddressOf()));
}

/// A temporary file that goes with this object.
class StagingFile : win::Pinned {
public:
    StagingFile() = default;
    ~StagingFile()
    {
        m_file.abort();
        if (!m_file.getFileName().IsEmpty())
            ::DeleteFileW(m_file.getFileName());
    }

    ZtReturn create()
    {
        return m_file.makeTempFile(nullptr, CFile::modeReadWrite | CFile::shareExclusive, nullptr);
    }

    ZtFile& file() { return m_file; }

private:
    ZtFile m_file;
};

ZtReturn fetch(IStream& resource, ZtFile& target)
{
    for (;;) {
        BYTE block[transferBlockSize];
        ULONG count = 0;
        const HRESULT status = resource.Read(block, sizeof block, &count);
        if (status != S_OK && status != S_FALSE)
            return transferError(status, FEDownloadFailed);
        ZT_RETURN_IF_ERROR(target.write(block, count));
        if (status == S_FALSE || count == 0)
            return ZtRNoError;
    }
}

ZtReturn copyContents(ZtFile& source, ZtFile& target)
{
    ZT_RETURN_IF_ERROR(source.seekToBegin());
    for (;;) {
        BYTE block[transferBlockSize];
        Int32u count = 0;
        const ZtReturn result = source.read(block, sizeof block, count);
        if (result == FEEndOfFile)
            return ZtRNoError;
        ZT_RETURN_IF_ERROR(result);
        ZT_RETURN_IF_ERROR(target.write(block, count));
    }
}

} // namespace

ZtReturn DAVDownloadFile(const wchar_t* url, const wchar_t* localPath)
{
    // Opened first, so that a bad path costs no round trip.
    ZtFile file;
    ZT_RETURN_IF_ERROR(file.open(localPath, CFile::modeCreate | CFile::modeNoTruncate |
                                                CFile::shareDenyNone | CFile::modeWrite));
    win::ComPtr<IStream> resource;
    if (const HRESULT status = openResource(url, resource); FAILED(status))
        return transferError(status, FEDownloadFailed);

    // The local file changes only once the whole resource has arrived, so that a transfer that
    // breaks off leaves it as it was. Copying keeps its attributes, its access and its links.
    StagingFile staged;
    ZT_RETURN_IF_ERROR(staged.create());
    ZT_RETURN_IF_ERROR(fetch(*resource.Get(), staged.file()));
    resource.Reset();
    ZT_RETURN_IF_ERROR(file.setLength(0));
    ZT_RETURN_IF_ERROR(copyContents(staged.file(), file));
    return file.close();
}

ZtReturn DAVUploadFile(const wchar_t* localPath, const wchar_t* url)
{
    ZtFile file;
    ZT_RETURN_IF_ERROR(file.open(localPath, CFile::modeRead | CFile::shareDenyNone));
    win::ComPtr<IStream> resource;
    if (const HRESULT status = createResource(url, resource); FAILED(status))
        return transferError(status, FEUploadFailed);

    for (;;) {
        BYTE block[transferBlockSize];
        Int32u count = 0;
        const ZtReturn result = file.read(block, sizeof block, count);
        if (result == FEEndOfFile)
            return transferError(resource->Commit(STGC_DEFAULT), FEUploadFailed);
        ZT_RETURN_IF_ERROR(result);

        ULONG written = 0;
        if (const HRESULT status = resource->Write(block, count, &written); FAILED(status))
            return transferError(status, FEUploadFailed);
        if (written != count)
            return FEDiskFull;
    }
}

} // namespace ZtLib300
