#include <ztlib/ztfile.h>

#include <ztlib/ztresult.h>

#include <afxole.h>
#include <win/com.h>

#include <cwchar>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtOleStreamFile, ZtFileImpl)

ZtOleStreamFile::ZtOleStreamFile(IStream* stream) : m_file(std::make_unique<COleStreamFile>(stream))
{
    // With a reference of its own, closing never takes away the caller's.
    if (stream)
        stream->AddRef();
}

ZtOleStreamFile::~ZtOleStreamFile()
{
    succeeds([&] { m_file->Close(); });
}

Int16s ZtOleStreamFile::createStream(IStorage* storage, const wchar_t* name, DWORD openFlags,
                                     CFileException* error)
{
    ZT_ASSERT(name && std::wcslen(name) < CWCSTORAGENAME);
    BOOL created = FALSE;
    succeeds([&] { created = m_file->CreateStream(storage, name, openFlags, error); });
    return created != FALSE;
}

Int16s ZtOleStreamFile::openStream(IStorage* storage, const wchar_t* name, DWORD openFlags,
                                   CFileException* error)
{
    BOOL opened = FALSE;
    succeeds([&] { opened = m_file->OpenStream(storage, name, openFlags, error); });
    return opened != FALSE;
}

IStream* ZtOleStreamFile::getIStream() const
{
    return m_file->GetStream();
}

Int16s ZtOleStreamFile::getName(ZtString& name) const
{
    return GetNameOfStream(getIStream(), name);
}

Int16s ZtOleStreamFile::GetNameOfStream(IStream* stream, ZtString& name)
{
    ZT_ASSERT(stream);
    STATSTG status = {};
    if (!stream || FAILED(stream->Stat(&status, STATFLAG_DEFAULT)))
        return FALSE;
    const win::UniqueCoTaskMem<wchar_t> text(status.pwcsName);
    return succeeds([&] { name = text.get(); });
}

ZtReturn ZtOleStreamFile::copyTo(ZtOleStreamFile* destination, ULARGE_INTEGER count,
                                 ULARGE_INTEGER* bytesRead, ULARGE_INTEGER* bytesWritten)
{
    if (!isFileValid() || !destination || !destination->isFileValid())
        return ZT_ERROR(FEInvalidFile);

    ULARGE_INTEGER taken = {};
    ULARGE_INTEGER written = {};
    const HRESULT status = getIStream()->CopyTo(destination->getIStream(), count, &taken, &written);
    if (bytesRead)
        *bytesRead = taken;
    if (bytesWritten)
        *bytesWritten = written;
    if (FAILED(status))
        return ZT_ERROR(FileErrorFromHRESULT(status));
    return written.QuadPart < taken.QuadPart ? ZT_ERROR(FEDiskFull) : ZtRNoError;
}

ZtReturn ZtOleStreamFile::copyEntireStreamTo(ZtOleStreamFile* destination)
{
    const Int32u length = getLength();
    if (length == UnknownFileOffset)
        return ZT_ERROR(FEInvalidFile);
    return copyTo(destination, {.QuadPart = length}, nullptr, nullptr);
}

ZtReturn ZtOleStreamFile::clone(ZtFileBase*& copy, UINT)
{
    copy = nullptr;
    if (!isFileValid())
        return ZT_ERROR(FEInvalidFile);

    win::ComPtr<IStream> stream;
    if (const HRESULT status = getIStream()->Clone(stream.GetAddressOf()); FAILED(status))
        return ZT_ERROR(FileErrorFromHRESULT(status));
    return catchAsReturn([&] { copy = new ZtOleStreamFile(stream.Get()); });
}

CFile& ZtOleStreamFile::getCFile()
{
    return *m_file;
}

Int16s ZtOleStreamFile::isFileValid()
{
    return getIStream() != nullptr;
}

} // namespace ZtLib300
