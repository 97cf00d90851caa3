#include <mfc/sharedfile.h>

#include <utility>

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT allocFlags, UINT growBytes)
    : CMemFile(growBytes), m_nAllocFlags(allocFlags)
{
}

CSharedFile::~CSharedFile()
{
    // The base class's destructor would no longer reach this class's Free.
    CMemFile::Close();
}

void CSharedFile::SetHandle(HGLOBAL block, BOOL allowGrow)
{
    CMemFile::Close();
    m_hGlobalMemory = block;
    m_lpBuffer = static_cast<BYTE*>(::GlobalLock(block));
    m_nBufferSize = m_nFileSize = m_lpBuffer ? ::GlobalSize(block) : 0;
    m_bAllowGrow = allowGrow;
}

HGLOBAL CSharedFile::Detach()
{
    if (CMemFile::Detach())
        ::GlobalUnlock(m_hGlobalMemory);
    m_bAllowGrow = TRUE;
    return std::exchange(m_hGlobalMemory, nullptr);
}

// The block's slack leaves the process with it, so it is zeroed rather than left as heap debris.
BYTE* CSharedFile::Alloc(SIZE_T size)
{
    if (!m_bAllowGrow)
        return nullptr;
    // An empty block handed to SetHandle cannot be locked, so it is still held here.
    if (m_hGlobalMemory)
        ::GlobalFree(m_hGlobalMemory);
    m_hGlobalMemory = ::GlobalAlloc(m_nAllocFlags | GMEM_ZEROINIT, size);
    return m_hGlobalMemory ? static_cast<BYTE*>(::GlobalLock(m_hGlobalMemory)) : nullptr;
}

BYTE* CSharedFile::Realloc(BYTE*, SIZE_T size)
{
    if (!m_bAllowGrow)
        return nullptr;
    ::GlobalUnlock(m_hGlobalMemory);
    const HGLOBAL grown = ::GlobalReAlloc(m_hGlobalMemory, size, GMEM_MOVEABLE | GMEM_ZEROINIT);
    if (grown)
        m_hGlobalMemory = grown;
    m_lpBuffer = static_cast<BYTE*>(::GlobalLock(m_hGlobalMemory));
    return grown ? m_lpBuffer : nullptr;
}

void CSharedFile::Free(BYTE*)
{
    ::GlobalUnlock(m_hGlobalMemory);
    ::GlobalFree(std::exchange(m_hGlobalMemory, nullptr));
    m_bAllowGrow = TRUE;
}
