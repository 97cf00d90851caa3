/*
 * Carries out file access on a CFile member and reports failures as return codes. Opening
 * remembers the file name, which clone uses to open the same file again with a handle and position
 * of its own.
 */
#include <ztlib/ztfile.h>

#include <ztlib/ztresult.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtFile, ZtFileImpl)

ZtFile::ZtFile(HANDLE file) : m_file(file) {}

ZtFile::~ZtFile()
{
    // Abort closes the handle and, unlike Close, throws nothing, as a destructor requires.
    m_file.Abort();
}

ZtReturn ZtFile::open(const wchar_t* name, UINT openFlags)
{
    return catchAsReturn([&]() -> ZtReturn {
        const ZtString fileName = name;
        CFileException error;
        if (!m_file.Open(fileName, openFlags, &error)) {
            ZT_ASSERT(error.m_cause > CFileException::none &&
                      error.m_cause <= CFileException::endOfFile);
            // The FE codes follow the order of the CFileException causes, so the cause serves as a
            // distance: fileNotFound is 2 and gives FENone + 2.
            return ZT_ERROR(FENone + error.m_cause);
        }
        m_fileName = fileName;
        return ZtRNoError;
    });
}

Int16s ZtFile::hasValidFileHandle() const
{
    return m_file.m_hFile != CFile::hFileNull;
}

ZtReturn ZtFile::clone(ZtFileBase*& copy, UINT openFlags)
{
    // Creating would empty the very file that is to be shared.
    ZT_ASSERT(!(openFlags & CFile::modeCreate));
    copy = nullptr;
    if (openFlags == 0)
        openFlags = CFile::modeReadWrite | CFile::shareDenyNone;

    return catchAsReturn([&]() -> ZtReturn {
        auto file = std::make_unique<ZtFile>();
        ZT_RETURN_IF_ERROR(file->open(m_fileName, openFlags));
        copy = file.release();
        return ZtRNoError;
    });
}

CFile& ZtFile::getCFile()
{
    return m_file;
}

Int16s ZtFile::isFileValid()
{
    return hasValidFileHandle();
}

} // namespace ZtLib300
