/*
 * Connects the framework's link dialogs to the client items of a document. The link container
 * receives links as numbers, finds the item by walking the document, updates it, and notes on the
 * item whether that worked. The update dialog plugs this container into its own structure, so its
 * updates run through the same UpdateLink.
 */
#include <ztlib/ztolelinks.h>

#include <ztlib/ztdoc.h>
#include <ztlib/ztoleitem.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {
namespace {

// Counts from one: link 1 is the first client item, link 3 the third. Link 0 and a number past the
// last item both give null.
COleClientItem* itemOfLink(const COleDocument& document, DWORD link)
{
    POSITION position = document.GetStartPosition();
    COleClientItem* item = nullptr;
    while (link-- > 0) {
        item = document.GetNextClientItem(position);
        if (!item)
            break;
    }
    return item;
}

// Turns both ways of failing, a false result and a thrown MFC exception, into one HRESULT.
HRESULT update(COleClientItem& item)
{
    auto* const ownItem = DYNAMIC_DOWNCAST(ZtOleItem, &item);
    ZT_ASSERT(ownItem);
    try {
        const bool updated = ownItem ? ownItem->updateLink() : item.UpdateLink();
        return updated ? S_OK : item.GetLastStatus();
    } catch (CException* exception) {
        const HRESULT status = COleException::Process(exception);
        exception->Delete();
        return status;
    }
}

} // namespace

ZtOleUILinkInfo::ZtOleUILinkInfo(ZtDoc* document, WORD option)
    : COleUILinkInfo(document), m_option(option)
{
}

ZtOleUILinkInfo::ZtOleUILinkInfo(COleUILinkInfo& other, WORD option)
    : COleUILinkInfo(other), m_option(option)
{
}

HRESULT ZtOleUILinkInfo::UpdateLink(DWORD link, BOOL, BOOL)
{
    COleClientItem* const item = itemOfLink(*m_pDocument, link);
    if (!item)
        return E_POINTER;

    const HRESULT status = update(*item);
    // Written on success too, so a link that works again loses its mark.
    item->m_bLinkUnavail = FAILED(status);
    if (FAILED(status))
        succeeds([&] { item->ReportError(status); });
    return status;
}

ZtOleUpdateDialog::ZtOleUpdateDialog(ZtDoc* document, WORD option, BOOL updateLinks,
                                     BOOL updateEmbeddings, CWnd* parent)
    : COleUpdateDialog(document, updateLinks, updateEmbeddings, parent),
      m_linkInfo(m_xLinkInfo, option)
{
    // Replaces the container set by the base constructor; being a member, m_linkInfo lives as long
    // as the dialog that points to it.
    m_el.lpOleUILinkContainer = &m_linkInfo;
}

} // namespace ZtLib300
