// The scroll view as an OLE container: in-place items, the clipboard and private formats.

#include <ztlib/ztscrollview.h>

#include "controls/keystate.h"

#include <ztlib/ztmodule.h>

#include <afxodlgs.h>

#include <algorithm>
#include <span>

namespace ZtLib300 {

namespace {

// A null table gives an empty span whatever `count` says, so the overloads that take a table find
// no formats in it.
std::span<const ZtClipboardFormat> entriesOf(const ZtClipboardFormat* table, WORD count)
{
    return {table, table ? count : size_t{0}};
}

} // namespace

short ZtScrollView::canActivateOleObject()
{
    return allowOleActivation();
}

ZtOleItem* ZtScrollView::createOleItem()
{
    return nullptr;
}

short ZtScrollView::insertOleItem(ZtOleItem*)
{
    // FALSE leaves the item with the caller, which then deletes it.
    return FALSE;
}

COleClientItem* ZtScrollView::getInPlaceActiveItem()
{
    return nullptr;
}

short ZtScrollView::isOleObjectActive(HWND&)
{
    return FALSE;
}

COleClientItem* ZtScrollView::uiActiveItem()
{
    COleClientItem* item = getInPlaceActiveItem();
    // An item that is active in place but has no user interface up counts as none here.
    return item && item->GetItemState() == COleClientItem::activeUIState ? item : nullptr;
}

void ZtScrollView::updateInPlaceActiveItem()
{
    // The item's window is placed in client coordinates, so it must be told its place again after
    // scrolling or resizing.
    if (COleClientItem* item = uiActiveItem())
        item->SetItemRects();
}

void ZtScrollView::OnSetFocus(CWnd* previous)
{
    // Focus given to the view belongs to the item being edited in it, so the item's window takes
    // it and the base class is left out.
    COleClientItem* item = uiActiveItem();
    if (CWnd* window = item ? item->GetInPlaceWindow() : nullptr)
        window->SetFocus();
    else
        CScrollView::OnSetFocus(previous);
}

void ZtScrollView::OnCancelEditCntr()
{
    // Changes in the item are saved without a question to the user.
    if (COleClientItem* item = getInPlaceActiveItem())
        item->Close(OLECLOSE_SAVEIFDIRTY);
}

void ZtScrollView::OnLButtonDown(UINT flags, CPoint point)
{
    CScrollView::OnLButtonDown(flags, point);
    OnCancelEditCntr();
}

void ZtScrollView::OnRButtonDown(UINT flags, CPoint point)
{
    CScrollView::OnRButtonDown(flags, point);
    OnCancelEditCntr();
}

void ZtScrollView::FlushMouseMessages()
{
    ZtModule* module = ZtModule::GetModule();
    const DWORD start = ::GetTickCount();
    while (module && isKeyDown(VK_LBUTTON)) {
        // The time limit counts only when pumpOneMessage returns zero, so messages still arriving
        // keep the loop going. The unsigned subtraction stays right when the tick count wraps.
        if (!module->pumpOneMessage() && ::GetTickCount() - start > ::GetDoubleClickTime())
            return;
    }
}

short ZtScrollView::canPaste()
{
    if (COleClientItem::CanPaste() || COleClientItem::CanPasteLink())
        return TRUE;
    COleDataObject clipboard;
    return clipboard.AttachClipboard() && isPrivateFormatAvailable(clipboard);
}

void ZtScrollView::OnUpdateEditPaste(CCmdUI* ui)
{
    ui->Enable(canPaste());
}

void ZtScrollView::OnEditPaste()
{
    // Format 0 stands for no particular choice; doPasteSpecial passes the format that the user
    // picked.
    if (COleDataObject clipboard; clipboard.AttachClipboard())
        pasteObject(clipboard, 0);
}

short ZtScrollView::doPasteSpecial(IDataObject* data, WORD format)
{
    // FALSE sends OnEditPasteSpecial on to make an OLE item from the data.
    if (!isPrivateFormat(format))
        return FALSE;
    COleDataObject source;
    // FALSE keeps the wrapper from releasing the data object, which still belongs to the caller.
    source.Attach(data, FALSE);
    pasteObject(source, format);
    return TRUE;
}

void ZtScrollView::pasteObject(COleDataObject&, WORD) {}

short ZtScrollView::isPrivateFormatAvailable(COleDataObject&)
{
    return FALSE;
}

void ZtScrollView::addPrivateFormats(COlePasteSpecialDialog&) {}

short ZtScrollView::isPrivateFormat(WORD)
{
    return FALSE;
}

short ZtScrollView::isPrivateFormatAvailable(COleDataObject& data, const ZtClipboardFormat* table,
                                             WORD count)
{
    return std::ranges::any_of(entriesOf(table, count), [&](const ZtClipboardFormat& entry) {
        return data.IsDataAvailable(entry.format);
    });
}

void ZtScrollView::addPrivateFormats(COlePasteSpecialDialog& dialog, const ZtClipboardFormat* table,
                                     WORD count)
{
    for (const ZtClipboardFormat& entry : entriesOf(table, count))
        dialog.AddFormat(entry.format, entry.tymed, entry.descriptionId, entry.enableIcon,
                         entry.link);
}

short ZtScrollView::isPrivateFormat(WORD format, const ZtClipboardFormat* table, WORD count)
{
    return std::ranges::count(entriesOf(table, count), format, &ZtClipboardFormat::format) != 0;
}

} // namespace ZtLib300
