#include <afxcmn.h>

#include <utility>

namespace {

constexpr afx::detail::HandleMap imageLists(afx::detail::HandleKind::ImageList);

} // namespace

IMPLEMENT_DYNCREATE(CImageList, CObject)

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* CImageList::FromHandle(HIMAGELIST list)
{
    return imageLists.fromHandle<CImageList>(
        list, [](CImageList& wrapper, HIMAGELIST bound) { wrapper.m_hImageList = bound; });
}

BOOL CImageList::Create(int width, int height, UINT flags, int initial, int grow)
{
    return Attach(ImageList_Create(width, height, flags, initial, grow));
}

BOOL CImageList::Create(UINT bitmapId, int width, int grow, COLORREF mask)
{
    const LPCTSTR name = MAKEINTRESOURCE(bitmapId);
    const HINSTANCE module = AfxFindResourceHandle(name, RT_BITMAP);
    return Attach(ImageList_LoadImage(module, name, width, grow, mask, IMAGE_BITMAP, 0));
}

BOOL CImageList::Attach(HIMAGELIST list)
{
    ASSERT(!m_hImageList);
    if (!list)
        return FALSE;
    m_hImageList = list;
    imageLists.attach(list, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    if (m_hImageList)
        imageLists.detach(m_hImageList, this);
    return std::exchange(m_hImageList, nullptr);
}

BOOL CImageList::DeleteImageList()
{
    return m_hImageList && ImageList_Destroy(Detach());
}

HIMAGELIST CImageList::GetSafeHandle() const
{
    const CImageList* volatile self = this;
    return self ? m_hImageList : nullptr;
}

int CImageList::Add(CBitmap* image, COLORREF mask)
{
    return ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(image->GetSafeHandle()), mask);
}
