// What a document asks of its OLE items. They are ZtOleItems, so this file looks up into the
// graphics layer.
#include <ztlib/ztdoc.h>

#include "core/text/codepage.h"

#include <ztlib/ztmodule.h>
#include <ztlib/ztoleitem.h>
#include <ztlib/ztolelinks.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsystem.h>

#include <algorithm>

namespace ZtLib300 {
namespace {

// The option words of the link container.
constexpr WORD WithDialogs = 0;
constexpr WORD WithoutUser = 1;

/// Null, and an assertion, for an item of any other class.
ZtOleItem* asOwnItem(COleClientItem* item)
{
    auto* const ownItem = DYNAMIC_DOWNCAST(ZtOleItem, item);
    ZT_ASSERT(ownItem == item);
    return ownItem;
}

/// The items that have an object.
std::vector<ZtOleItem*> filledItems(const ZtDoc& document)
{
    std::vector<ZtOleItem*> items;
    POSITION position = document.GetStartPosition();
    while (COleClientItem* const item = document.GetNextClientItem(position)) {
        if (ZtOleItem* const ownItem = asOwnItem(item); ownItem && ownItem->m_lpObject)
            items.push_back(ownItem);
    }
    return items;
}

bool isAutomaticLink(ZtOleItem* item)
{
    bool automatic = false;
    if (item->GetType() == OT_LINK)
        succeeds([&] { automatic = item->GetLinkUpdateOptions() == OLEUPDATE_ALWAYS; });
    return automatic;
}

bool updateLinksWithoutUser(ZtDoc* document)
{
    ZtOleUILinkInfo links(document, WithoutUser);
    for (DWORD link = links.GetNextLink(0); link != 0; link = links.GetNextLink(link)) {
        DWORD options = 0;
        if (FAILED(links.GetLinkUpdateOptions(link, &options)))
            return false;
        if (options == OLEUPDATE_ALWAYS && FAILED(links.UpdateLink(link, FALSE, FALSE)))
            return false;
    }
    return true;
}

/// Tells the user that the links could not be updated, and gives the button that was pressed.
int promptAfterFailedUpdate()
{
    const HWND owner = AfxGetMainWnd()->GetSafeHwnd();
    if (!IsWindows95())
        return ::OleUIPromptUserW(IDD_CANNOTUPDATELINK, owner, AfxGetAppName());
    const std::string appName = toCodePage(AfxGetAppName(), CP_THREAD_ACP);
    return ::OleUIPromptUserA(IDD_CANNOTUPDATELINK, owner, appName.c_str());
}

bool updateLinksWithDialogs(ZtDoc* document)
{
    if (std::ranges::none_of(filledItems(*document), isAutomaticLink))
        return true;
    const INT_PTR result = ZtOleUpdateDialog(document, WithDialogs).DoModal();
    if (result == IDOK || result == IDCANCEL)
        return true;
    return promptAfterFailedUpdate() == IDC_PU_LINKS &&
           COleLinksDialog(document, nullptr).DoModal() == IDOK;
}

} // namespace

void ZtDoc::handsOffItems()
{
    for (ZtOleItem* item : filledItems(*this)) {
        if (item->m_lpStorage)
            item->handsOffStorage();
    }
}

void ZtDoc::handsOnItems()
{
    // After a hands-off that failed half-way, some items still have their storages.
    for (ZtOleItem* item : filledItems(*this)) {
        if (!item->m_lpStorage)
            item->handsOnStorage();
    }
}

Int16s ZtDoc::updateOleLinks()
{
    if (!isMainDocument() || m_linksUpdated)
        return TRUE;
    m_linksUpdated = TRUE;

    const auto update = IsSilentMode() ? updateLinksWithoutUser : updateLinksWithDialogs;
    return update(this) && std::ranges::all_of(children(), update);
}

void ZtDoc::OnEditConvert()
{
    ZtOleItem* const item = asOwnItem(GetPrimarySelectedItem(GetRoutingView()));
    if (!item)
        return;
    COleConvertDialog dialog(item, CF_SELECTCONVERTTO);
    if (dialog.DoModal() == IDOK && dialog.DoConvert(item))
        item->fixAfterConvert();
}

} // namespace ZtLib300
