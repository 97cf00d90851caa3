// The scroll view's commands that make an OLE item: Insert Object and Paste Special.

#include <ztlib/ztscrollview.h>

#include <ztlib/ztoleitem.h>
#include <ztlib/ztresult.h>

#include <afxodlgs.h>
#include <win/guards.h>

namespace ZtLib300 {

namespace {

void deleteItem(ZtOleItem* item)
{
    item->Delete();
}

/// An item that the document has not accepted yet. Deleting it removes its storage too.
using PendingItem = win::Unique<ZtOleItem*, deleteItem>;

/// Has `fill` give the item its object, and tells the user when that fails or there is no item.
template <class Fill>
bool fillItem(const PendingItem& item, Fill fill)
{
    bool filled = false;
    if (item && succeeds([&] { filled = fill(*item.get()); }) && filled)
        return true;
    AfxMessageBox(AFX_IDP_FAILED_TO_CREATE);
    return false;
}

/// A picture of exactly the chosen format, although the source may offer several.
bool createStatic(COleClientItem& item, COleDataObject& source, FORMATETC format)
{
    STGMEDIUM medium{};
    if (!source.GetData(format.cfFormat, &medium, &format))
        return false;
    COleDataSource chosen;
    chosen.CacheData(format.cfFormat, &medium);
    COleDataObject picture;
    picture.Attach(static_cast<IDataObject*>(chosen.GetInterface(&IID_IDataObject)), FALSE);
    return item.CreateStaticFromData(&picture);
}

const FORMATETC& chosenFormat(const COlePasteSpecialDialog& dialog)
{
    return dialog.m_ps.arrPasteEntries[dialog.GetPasteIndex()].fmtetc;
}

bool createAsChosen(COleClientItem& item, const COlePasteSpecialDialog& dialog)
{
    COleDataObject source;
    source.Attach(dialog.m_ps.lpSrcDataObj, FALSE);
    switch (dialog.GetSelectionType()) {
    case COlePasteSpecialDialog::pasteStatic:
        return createStatic(item, source, chosenFormat(dialog));
    case COlePasteSpecialDialog::pasteLink:
        return item.CreateLinkFromData(&source);
    case COlePasteSpecialDialog::pasteNormal:
        return item.CreateFromData(&source);
    default:
        return false;
    }
}

} // namespace

void ZtScrollView::OnInsertObject()
{
    COleInsertDialog dialog(IOF_SELECTCREATENEW);
    if (dialog.DoModal() != IDOK)
        return;

    CWaitCursor wait;
    PendingItem item(createOleItem());
    if (!fillItem(item, [&](ZtOleItem& empty) { return dialog.CreateItem(&empty); }))
        return;

    // The click that closed the dialog must not count as the one that places the item.
    FlushMouseMessages();
    if (!insertOleItem(item.get()))
        return;
    ZtOleItem* inserted = item.release();
    wait.Restore();
    if (allowOleActivation() && dialog.GetSelectionType() == COleInsertDialog::createNewItem)
        inserted->DoVerb(OLEIVERB_SHOW, this);
}

void ZtScrollView::OnEditPasteSpecial()
{
    COlePasteSpecialDialog dialog(PSF_SELECTPASTE);
    addPrivateFormats(dialog);
    dialog.AddStandardFormats(TRUE);
    if (dialog.DoModal() != IDOK)
        return;

    CWaitCursor wait;
    FlushMouseMessages();
    if (doPasteSpecial(dialog.m_ps.lpSrcDataObj, chosenFormat(dialog).cfFormat))
        return;

    PendingItem item(createOleItem());
    if (!fillItem(item, [&](ZtOleItem& empty) { return createAsChosen(empty, dialog); }))
        return;
    if (dialog.GetDrawAspect() == DVASPECT_ICON) {
        item->SetIconicMetafile(dialog.GetIconicMetafile());
        item->SetDrawAspect(DVASPECT_ICON);
    }
    if (insertOleItem(item.get()))
        item.release();
    wait.Restore();
}

} // namespace ZtLib300
