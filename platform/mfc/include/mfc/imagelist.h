#pragma once

#include <mfc/object.h>

#include <commctrl.h>

class CBitmap;

/// Owns a list of equally sized images.
class AFX_API CImageList : public CObject {
    DECLARE_DYNCREATE(CImageList)

public:
    CImageList() = default;
    ~CImageList() override;

    /// The object that owns `list`, else a temporary one that lasts until the thread is idle.
    static CImageList* FromHandle(HIMAGELIST list);

    BOOL Create(int width, int height, UINT flags, int initial, int grow);
    /// Cuts a bitmap resource into images that are `width` pixels wide.
    BOOL Create(UINT bitmapId, int width, int grow, COLORREF mask);
    BOOL Attach(HIMAGELIST list);
    HIMAGELIST Detach();
    BOOL DeleteImageList();

    /// May be called through a null pointer.
    HIMAGELIST GetSafeHandle() const;
    operator HIMAGELIST() const { return m_hImageList; }

    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    COLORREF SetBkColor(COLORREF colour) { return ImageList_SetBkColor(m_hImageList, colour); }
    /// Blackens the pixels of `image` that have the colour `mask`.
    int Add(CBitmap* image, COLORREF mask);
    int Add(HICON icon) { return ImageList_ReplaceIcon(m_hImageList, -1, icon); }
    BOOL Remove(int image) { return ImageList_Remove(m_hImageList, image); }

    HIMAGELIST m_hImageList = nullptr;
};
