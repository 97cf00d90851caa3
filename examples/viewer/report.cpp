/*
 * Holds the items of a page and draws, changes, saves and loads them. An edit replaces a whole
 * item through a ChangeItem command, which marks the report as modified and notifies the views,
 * and undo and redo run that same exchange. Saving makes the thumbnail first, then writes the base
 * document's data, a count and, in a separate stream, the items; loading reads them back in the
 * same order. Subreports are child documents, drawn recursively at the places their parent's items
 * give them.
 */
#include "report.h"

#include "resource.h"

#include <ztlib/ztarchive.h>
#include <ztlib/ztdocproperties.h>
#include <ztlib/ztfile.h>
#include <ztlib/ztfiledialog.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsumminfo.h>

using namespace ZtLib300;

namespace {

constexpr DWORD ItemStreamID = 1;
constexpr Int16u DefaultRecordVersion = 1;

} // namespace

/// Exchanges an item of the report with the one it holds, so undoing is the same step again.
class Report::ChangeItem : public ZtCommand {
public:
    // The command keeps an index, which must go on meaning the same item for as long as the
    // command can be undone.
    ChangeItem(Report& report, size_t index, Item item, UINT descriptionID)
        : ZtCommand(&report, descriptionID), m_index(index), m_item(std::move(item))
    {
    }

    ZtReturn perform() override
    {
        // If the report holds A and the command B, the first run leaves B in the report and A in
        // the command; undo swaps them back, and redo swaps them again.
        std::swap(static_cast<Report*>(m_document)->m_items[m_index], m_item);
        // Undo passes here too, so a report counts as modified even when undo brings it back to
        // its saved state.
        m_document->SetModifiedFlag(TRUE, FALSE, TRUE);
        m_document->notifyAllViews(nullptr, 0, nullptr);
        return ZtRNoError;
    }
    Int16s canUndo() override { return TRUE; }
    ZtReturn undo() override { return perform(); }

private:
    size_t m_index;
    Item m_item;
};

IMPLEMENT_DYNCREATE(Report, ZtDoc)

BEGIN_MESSAGE_MAP(Report, ZtDoc)
    ON_COMMAND(ID_EDIT_UNDO, &Report::OnUndo)
    ON_COMMAND(ID_EDIT_REDO, &Report::OnRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, &Report::OnUpdateUndoRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, &Report::OnUpdateUndoRedo)
    ON_COMMAND(ID_FILE_PROPERTIES, &Report::OnProperties)
END_MESSAGE_MAP()

Report::Report() : m_typesetter(std::make_shared<Typesetter>()) {}

// Sharing the typesetter means that parent and child use one font manager and one printer, which
// live until the last report that uses them is gone.
Report::Report(Report& parent, DWORD id) : ZtDoc(&parent, id), m_typesetter(parent.m_typesetter) {}

void Report::draw(ZtPort& port, TwipPoint origin) const
{
    for (const Item& item : m_items) {
        // Bounds are relative to the report's own page. With an origin of (1000, 2000), an item at
        // (300, 400) lands at (1300, 2400), and a subreport in it takes that point as its origin.
        const TwipRect area{origin.x + item.bounds.left, origin.y + item.bounds.top,
                            origin.x + item.bounds.right, origin.y + item.bounds.bottom};
        item.draw(port, area);
        // An item without a subreport has the ID 0, for which childFromID has to return null. Just
        // the corner is passed on, so the item's size does not limit the subreport.
        if (const auto* subreport = static_cast<Report*>(childFromID(item.subreportID)))
            subreport->draw(port, {area.left, area.top});
    }
}

// The caller alters a copy of the item and hands it over whole, so one command serves for moves
// and font changes alike.
void Report::change(size_t index, Item item, UINT descriptionID)
{
    DisplayErrorChain(performCommand(new ChangeItem(*this, index, std::move(item), descriptionID)),
                      nullptr);
}

void Report::OnUndo()
{
    DisplayErrorChain(performUndo(), nullptr);
}

void Report::OnRedo()
{
    DisplayErrorChain(performRedo(), nullptr);
}

void Report::OnUpdateUndoRedo(CCmdUI* ui)
{
    const bool isUndo = ui->m_nID == ID_EDIT_UNDO;
    ZtString change;
    // This call has to come before SetText, because canUndo and canRedo fill in the description
    // that the menu text uses. A description of "Move" would give "Undo Move", with the shortcut
    // after the tab.
    ui->Enable(isUndo ? canUndo(change) : canRedo(change));
    ui->SetText(isUndo ? L"&Undo " + change + L"\tCtrl+Z" : L"&Redo " + change + L"\tCtrl+Y");
}

void Report::OnProperties()
{
    if (ZtDocPropertiesDialog(this, AfxGetMainWnd(), TRUE).DoModal())
        SetModifiedFlag(TRUE, FALSE, TRUE);
}

ZtString Report::AskForPath(bool toOpen, const wchar_t* proposal)
{
    ZtFileDialog dialog(toOpen, L"ztr", proposal,
                        OFN_HIDEREADONLY | (toOpen ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT),
                        L"Reports (*.ztr)|*.ztr||", AfxGetMainWnd());
    dialog.showPreview(toOpen);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : ZtString();
}

BOOL Report::CDocument_DoSave(const wchar_t* path, BOOL replace, DWORD option, short flag)
{
    // An empty path means that the user cancelled; the method then returns before it has touched
    // the summary or the file.
    const ZtString target = path ? ZtString(path) : AskForPath(false, getSaveAsFileName(TRUE));
    if (target.IsEmpty())
        return FALSE;
    // The thumbnail is part of the summary information, so it must be set before the document is
    // written. Null leaves the file without one.
    getSummInfo()->setThumbnail(getSaveThumbnail() ? makeThumbnail().data() : nullptr);
    if (!onSaveDocument(target, option, flag))
        return FALSE;
    // The report takes the new path only after the save has succeeded.
    if (replace)
        SetPathName(target);
    return TRUE;
}

ZtReturn Report::serialize(ZtArchive& archive, int loadOption)
{
    ZT_RETURN_IF_ERROR(ZtDoc::serialize(archive, loadOption));
    return archive.IsStoring() ? storeItems(archive) : loadItems(archive);
}

/// The items go into a stream of their own, compressed and encrypted with the document's key.
ZtReturn Report::storeItems(ZtArchive& archive)
{
    ZT_RETURN_IF_ERROR(archive.store(getSaveThumbnail()));
    // The count goes into the main archive, not the item stream, and tells loadItems how many
    // records to read.
    ZT_RETURN_IF_ERROR(archive.store(static_cast<Int32u>(m_items.size())));

    ZtOleStreamFile* const stream =
        openStream(ItemStreamID, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive);
    if (!stream)
        return ZT_ERROR(FEAccessDenied);
    ZtRecordArchive records(stream, DefaultRecordVersion, 0);
    records.setDocument(this);
    ZT_RETURN_IF_ERROR(records.storeStreamHeader());
    for (const Item& item : m_items)
        ZT_RETURN_IF_ERROR(item.store(records, fonts()));
    // Compression comes after the last item, when the stream is complete; endDecompress is its
    // counterpart in loadItems.
    return records.compress();
}

ZtReturn Report::loadItems(ZtArchive& archive)
{
    Int16s withThumbnail = FALSE;
    Int32u count = 0;
    ZT_RETURN_IF_ERROR(archive.load(withThumbnail));
    ZT_RETURN_IF_ERROR(archive.load(count));
    // The choice is restored with the file, so the next save treats the thumbnail as the last one
    // did.
    setSaveThumbnail(withThumbnail);

    ZtOleStreamFile* const stream = openStream(ItemStreamID, CFile::shareExclusive);
    if (!stream)
        return ZT_ERROR(FEInvalidFile);
    ZtRecordArchive records(stream, DefaultRecordVersion, 0);
    records.setDocument(this);
    ZT_RETURN_IF_ERROR(records.loadStreamHeader());
    // The count is not used to reserve memory: one that is too high ends in a load error when the
    // records run out. The loop includes items already present, so the list has to be empty at the
    // start.
    while (m_items.size() < count)
        ZT_RETURN_IF_ERROR(m_items.emplace_back().load(records, fonts()));
    return records.endDecompress();
}

/// The page as a metafile picture in clipboard form, for the preview of the file dialog.
std::vector<BYTE> Report::makeThumbnail() const
{
    CClientDC screen(nullptr);
    CDC canvas;
    canvas.CreateCompatibleDC(&screen);
    // A quarter of full size: the page of 8.5 by 11 inches becomes 204 by 264 pixels at 96 dpi.
    ZtPort port(canvas, 1, 4);
    port.setAttributePort(printerPort());
    const CSize size = port.docSizeToViewSize(PageSize);
    CBitmap bitmap;
    // The bitmap is made to match the screen, because a new memory context starts out monochrome
    // and would yield a bitmap without colours.
    bitmap.CreateCompatibleBitmap(&screen, size.cx, size.cy);
    const win::SelectedObject selected(canvas, bitmap.GetSafeHandle());
    canvas.PatBlt(0, 0, size.cx, size.cy, WHITENESS);
    draw(port);

    // The metafile records a single bitmap copy, so showing it needs none of the report's fonts.
    const HDC recorder = CreateMetaFile(nullptr);
    SetWindowExtEx(recorder, size.cx, size.cy, nullptr);
    SetStretchBltMode(recorder, HALFTONE);
    StretchBlt(recorder, 0, 0, size.cx, size.cy, canvas, 0, 0, size.cx, size.cy, SRCCOPY);
    const win::UniqueMetaFile metafile(CloseMetaFile(recorder));

    // The fields take 4 + 4 + 4 + 8 = 20 bytes without padding, and the metafile's bits follow
    // directly. The page size in twips fits the 16-bit fields.
    struct Header {
        DWORD bytesThatFollow;
        LONG isWindowsFormat = -1;
        DWORD format = CF_METAFILEPICT;
        WORD mapMode = MM_ANISOTROPIC, width = PageSize.cx, height = PageSize.cy, unused = 0;
    };
    // Called without a buffer, the function returns the size needed; the second call below fetches
    // the bits.
    const UINT length = GetMetaFileBitsEx(metafile.get(), 0, nullptr);
    std::vector<BYTE> block(sizeof(Header) + length);
    // The first field does not count itself: with 50000 bytes of metafile the block has 50020
    // bytes and the field says 50016.
    new (block.data()) Header{static_cast<DWORD>(block.size() - sizeof(DWORD))};
    GetMetaFileBitsEx(metafile.get(), length, block.data() + sizeof(Header));
    return block;
}
