#pragma once

#include <mfc/memfile.h>

/// A memory file in a global-memory block, such as the clipboard and OLE data transfer take.
class AFX_API CSharedFile : public CMemFile {
    DECLARE_DYNAMIC(CSharedFile)

public:
    explicit CSharedFile(UINT allocFlags = GMEM_DDESHARE | GMEM_MOVEABLE, UINT growBytes = 4096);
    ~CSharedFile() override;

    /// Takes over `block`, all of which becomes the file's content.
    void SetHandle(HGLOBAL block, BOOL allowGrow = TRUE);
    /// Hands the block to the caller; null when nothing was ever written. The block may be longer
    /// than the file.
    HGLOBAL Detach();

protected:
    BYTE* Alloc(SIZE_T size) override;
    BYTE* Realloc(BYTE* block, SIZE_T size) override;
    void Free(BYTE* block) override;

    UINT m_nAllocFlags;
    HGLOBAL m_hGlobalMemory = nullptr;
    BOOL m_bAllowGrow = TRUE;
};
