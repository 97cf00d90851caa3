#include <ztlib/ztfile.h>

#include <afxadv.h>

namespace ZtLib300 {

ZtMemFile::ZtMemFile(UINT growBytes) : m_file(growBytes) {}

void ZtMemFile::attach(BYTE* buffer, UINT size, UINT growBytes)
{
    m_file.Attach(buffer, size, growBytes);
}

BYTE* ZtMemFile::detach()
{
    return m_file.Detach();
}

CFile& ZtMemFile::getCFile()
{
    return m_file;
}

ZtSharedMemFile::ZtSharedMemFile(UINT allocFlags, UINT growBytes)
    : m_file(std::make_unique<CSharedFile>(allocFlags, growBytes))
{
}

ZtSharedMemFile::~ZtSharedMemFile() = default;

void ZtSharedMemFile::setHandle(HGLOBAL block, BOOL allowGrow)
{
    m_file->SetHandle(block, allowGrow);
}

HGLOBAL ZtSharedMemFile::detach()
{
    const HGLOBAL block = m_file->Detach();
    if (block && (::GlobalFlags(block) & GMEM_LOCKCOUNT))
        ::GlobalUnlock(block);
    return block;
}

CFile& ZtSharedMemFile::getCFile()
{
    return *m_file;
}

} // namespace ZtLib300
