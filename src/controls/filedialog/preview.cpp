#include <ztlib/ztpreview.h>

#include "controls/filedialog/standardcontrols.h"
#include "controls/filedialog/thumbnail.h"

#include <win/com.h>
#include <ztlib/ztdoc.h>
#include <ztlib/ztsumminfo.h>

namespace ZtLib300 {
namespace {

ZtString summaryText(const ZtSummInfo& info)
{
    const std::pair<UINT, ZtString> properties[] = {{IDS_PREVIEW_TITLE, info.GetTitle()},
                                                    {IDS_PREVIEW_SUBJECT, info.GetSubject()},
                                                    {IDS_PREVIEW_AUTHOR, info.GetAuthor()},
                                                    {IDS_PREVIEW_KEYWORDS, info.GetKeywords()},
                                                    {IDS_PREVIEW_COMMENTS, info.GetComments()}};
    ZtString text;
    for (const auto& [labelId, value] : properties) {
        if (!value.IsEmpty())
            text += resourceText(labelId) + L"\r\n" + value + L"\r\n\r\n";
    }
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(ZtThumbnailCtrl, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL ZtThumbnailCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    const auto background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    return CWnd::Create(AfxRegisterWndClass(0, nullptr, background), nullptr, style, rect, parent,
                        id);
}

BOOL ZtThumbnailCtrl::setBitmap(CBitmap& bitmap)
{
    m_bitmap.DeleteObject();
    const BOOL attached = m_bitmap.Attach(bitmap.Detach());
    if (m_hWnd)
        Invalidate();
    return attached;
}

void ZtThumbnailCtrl::OnPaint()
{
    BITMAP bitmap{};
    if (!m_bitmap.GetSafeHandle() || !m_bitmap.GetBitmap(&bitmap)) {
        Default();
        return;
    }

    CPaintDC dc(this);
    CDC source;
    source.CreateCompatibleDC(&dc);
    const win::SelectedObject selected(source.GetSafeHdc(), m_bitmap.GetSafeHandle());
    const CRect client = clientRectOf(m_hWnd);
    dc.BitBlt((client.Width() - bitmap.bmWidth) / 2, (client.Height() - bitmap.bmHeight) / 2,
              bitmap.bmWidth, bitmap.bmHeight, &source, 0, 0, SRCCOPY);
}

BEGIN_MESSAGE_MAP(ZtPreviewCtrl, CStatic)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETFONT, &ZtPreviewCtrl::OnSetFont)
END_MESSAGE_MAP()

BOOL ZtPreviewCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // A new window shows nothing, whatever an earlier one did.
    m_file.Empty();
    return CStatic::Create(L"", style | SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN, rect, parent, id);
}

int ZtPreviewCtrl::OnCreate(LPCREATESTRUCT create)
{
    constexpr DWORD editStyle = WS_CHILD | WS_VSCROLL | ES_MULTILINE | ES_READONLY;
    const CRect rect(0, 0, create->cx, create->cy);
    const bool created = CStatic::OnCreate(create) != -1 &&
                         m_summaryEdit.Create(editStyle, rect, this, NoControlId) &&
                         m_thumbnail.Create(WS_CHILD, rect, this, NoControlId);
    return created ? 0 : -1;
}

void ZtPreviewCtrl::OnSize(UINT type, int width, int height)
{
    CStatic::OnSize(type, width, height);
    resizeWindow(m_summaryEdit, CSize(width, height));
    resizeWindow(m_thumbnail, CSize(width, height));
    // The text and the picture are centred.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT ZtPreviewCtrl::OnSetFont(WPARAM font, LPARAM)
{
    if (::GetObjectType(reinterpret_cast<HGDIOBJ>(font)) == OBJ_FONT)
        m_summaryEdit.SendMessage(WM_SETFONT, font, TRUE);
    return Default();
}

void ZtPreviewCtrl::setFile(ZtString path)
{
    if (m_file.equals(path))
        return;
    m_file = path;
    preparePreview();
}

void ZtPreviewCtrl::setMode(ZtPreviewMode mode)
{
    ZT_ASSERT(mode == previewThumbnail || mode == previewSummary);
    if (std::exchange(m_mode, mode) != mode)
        preparePreview();
}

void ZtPreviewCtrl::setSummaryText(ZtString text)
{
    m_summaryEdit.SetWindowText(text);
    m_summaryEdit.ShowWindow(SW_SHOWNOACTIVATE);
}

void ZtPreviewCtrl::preparePreview()
{
    const bool hasThumbnail = m_mode == previewThumbnail && prepareThumbnail();
    const bool hasSummary = m_mode == previewSummary && prepareSummary();
    m_summaryEdit.ShowWindow(hasSummary ? SW_SHOWNOACTIVATE : SW_HIDE);
    m_thumbnail.ShowWindow(hasThumbnail ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (!hasThumbnail && !hasSummary)
        SetWindowText(resourceText(m_mode == previewSummary ? IDS_NO_SUMMARY : IDS_NO_THUMBNAIL));
}

ZtSummInfo* ZtPreviewCtrl::getSummInfo()
{
    // The attributes of a missing file have every bit set.
    win::ComPtr<IStorage> storage;
    if (m_file.IsEmpty() || (::GetFileAttributes(m_file) & FILE_ATTRIBUTE_DIRECTORY) ||
        ZtStgOpenStorage(m_file, nullptr, STGM_PRIORITY | STGM_READ, nullptr, 0,
                         storage.GetAddressOf()) != S_OK)
        return nullptr;

    auto info = std::make_unique<ZtSummInfo>();
    return info->ReadFromStorage(storage.Get()) ? info.release() : nullptr;
}

Int16s ZtPreviewCtrl::prepareSummary()
{
    const std::unique_ptr<ZtSummInfo> info(getSummInfo());
    const ZtString text = info ? summaryText(*info) : ZtString();
    m_summaryEdit.SetWindowText(text);
    return !text.IsEmpty();
}

Int16s ZtPreviewCtrl::prepareThumbnail()
{
    const std::unique_ptr<ZtSummInfo> info(getSummInfo());
    DWORD size = 0;
    const BYTE* const block = info ? info->getThumbnail(size) : nullptr;
    CBitmap bitmap;
    return block &&
           bitmap.Attach(renderThumbnail({block, size}, clientRectOf(m_hWnd).Size()).release()) &&
           m_thumbnail.setBitmap(bitmap);
}

} // namespace ZtLib300
