// Bringing the linked items of a document up to date. See also ZtDoc::updateOleLinks.
#pragma once

#include <ztlib/ztbase.h>

#include <afxodlgs.h>

namespace ZtLib300 {

class ZtDoc;

/// The links of a document, which must outlive this object.
class ZTLIB_API ZtOleUILinkInfo : public COleUILinkInfo {
public:
    ZtOleUILinkInfo(ZtDoc* document, WORD option);
    /// Takes the document, the selection, the position and the switches of `other`.
    ZtOleUILinkInfo(COleUILinkInfo& other, WORD option);

    /// Updates through ZtOleItem::updateLink and marks the item as available or not. The item
    /// reports a failure whatever the two flags say. E_POINTER when there is no such item.
    HRESULT STDMETHODCALLTYPE UpdateLink(DWORD link, BOOL errorMessage, BOOL reserved) override;

protected:
    /// Only kept for a derived class.
    WORD m_option;
};

/// The system's update dialog, over a ZtOleUILinkInfo.
class ZTLIB_API ZtOleUpdateDialog : public COleUpdateDialog {
public:
    ZtOleUpdateDialog(ZtDoc* document, WORD option, BOOL updateLinks = TRUE,
                      BOOL updateEmbeddings = FALSE, CWnd* parent = nullptr);

private:
    ZtOleUILinkInfo m_linkInfo;
};

} // namespace ZtLib300
