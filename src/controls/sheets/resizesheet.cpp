#include <ztlib/ztresizesheet.h>

#include "controls/childwindows.h"
#include "controls/dialogs/sizing.h"
#include "controls/sheets/sheetlayout.h"

#include <afxcmn.h>
#include <afxpriv.h>
#include <win/guards.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

constexpr int ExtraHeightOfTabbedSheet = 5;

/// What the layout leaves free at the right and the bottom, to keep clear of the sizing frame.
CSize frameAllowance()
{
    const LONG baseUnits = ::GetDialogBaseUnits();
    const CSize eachSide(LOWORD(baseUnits) / 2, HIWORD(baseUnits) / 4);
    return eachSide + eachSide;
}

void grow(CWnd& window, CSize change)
{
    const CSize size = windowRectOf(window.m_hWnd).Size() + change;
    window.SetWindowPos(nullptr, 0, 0, size.cx, size.cy,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

IMPLEMENT_DYNAMIC(ZtResizePropSheet, ZtPropertySheetEx)

BEGIN_MESSAGE_MAP(ZtResizePropSheet, ZtPropertySheetEx)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_COMMANDHELP, &ZtResizePropSheet::OnCommandHelp)
END_MESSAGE_MAP()

ZtResizePropSheet::ZtResizePropSheet() : ZtResizePropSheet(L"") {}

ZtResizePropSheet::ZtResizePropSheet(UINT captionId, CWnd* parent, UINT startPage,
                                     HBITMAP watermark, HPALETTE palette, HBITMAP header,
                                     Int16s rememberPosition, ZtString section, ZtString entry,
                                     Int16s wizardHasFinish)
    : ZtResizePropSheet(L"", parent, startPage, watermark, palette, header, rememberPosition,
                        std::move(section), std::move(entry), wizardHasFinish)
{
    m_strCaption.LoadString(captionId);
}

ZtResizePropSheet::ZtResizePropSheet(const wchar_t* caption, CWnd* parent, UINT startPage,
                                     HBITMAP watermark, HPALETTE palette, HBITMAP header,
                                     Int16s rememberPosition, ZtString section, ZtString entry,
                                     Int16s wizardHasFinish)
    : ZtPropertySheetEx(caption, parent, startPage, watermark, palette, header),
      m_remembersPosition(rememberPosition), m_section(std::move(section)),
      m_entry(std::move(entry))
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW | (wizardHasFinish ? PSH_WIZARDHASFINISH : 0);
}

ZtResizePropSheet::~ZtResizePropSheet() = default;

void ZtResizePropSheet::AllowSizing(Int16s horizontal, Int16s vertical)
{
    m_sizesHorizontally = horizontal;
    m_sizesVertically = vertical;
}

void ZtResizePropSheet::AddControl(UINT id, double widthFactor, double heightFactor,
                                   double xMoveFactor, double yMoveFactor, Int16s flags)
{
    m_resizeInfo.AddControl(id, widthFactor, heightFactor, xMoveFactor, yMoveFactor, flags);
}

void ZtResizePropSheet::AddControl(CWnd* control, double widthFactor, double heightFactor,
                                   double xMoveFactor, double yMoveFactor, Int16s flags,
                                   const CRect* reference)
{
    m_resizeInfo.AddControl(control, widthFactor, heightFactor, xMoveFactor, yMoveFactor, flags,
                            reference);
}

void ZtResizePropSheet::AddPage(ZtResizePropPage* page, BOOL trackSize)
{
    if (CSize size; page && trackSize && page->getTemplateSize(&size))
        m_largestPage = {std::max(m_largestPage.cx, size.cx), std::max(m_largestPage.cy, size.cy)};
    ZtPropertySheetEx::AddPage(page);
    if (page && m_initialised)
        page->SetResize(m_delta);
}

void ZtResizePropSheet::ResizeAllPages(CSize delta, BOOL updateReference)
{
    for (int index = 0; index < GetPageCount(); ++index) {
        if (auto* page = DYNAMIC_DOWNCAST(ZtResizePropPage, GetPage(index))) {
            page->SetResize(delta);
            if (page->m_hWnd)
                page->ResizePage(delta, updateReference);
        }
    }
}

int ZtResizePropSheet::OnCreate(LPCREATESTRUCT create)
{
    if (ZtPropertySheetEx::OnCreate(create) == -1)
        return -1;
    if (isSizable())
        ModifyStyle(0, WS_THICKFRAME | WS_SYSMENU);
    return 0;
}

BOOL ZtResizePropSheet::OnInitDialog()
{
    if (m_remembersPosition)
        ShowWindow(SW_HIDE);
    m_delta = {0, 0};
    ResizeAllPages(m_delta, FALSE);
    ZtPropertySheetEx::OnInitDialog();
    setApplicationIcon(*this);

    if (!IsWizard())
        grow(*this, {0, ExtraHeightOfTabbedSheet});
    GetWindowRect(&m_initialRect);
    registerOwnControls();

    if (m_remembersPosition) {
        if (m_entry.IsEmpty() && GetWindowTextLength() == 0)
            m_entry = m_strCaption;
        beginRestoringPosition(*this, m_section, m_entry);
    }
    m_initialised = true;
    PostMessage(WM_SIZE, SIZE_RESTORED);
    return TRUE;
}

void ZtResizePropSheet::registerOwnControls()
{
    m_resizeInfo.SetOwnerWindow(this);
    for (const UINT id :
         {IDOK, IDCANCEL, IDHELP, ID_APPLY_NOW, ID_WIZNEXT, ID_WIZBACK, ID_WIZFINISH})
        AddControl(id, 0, 0, 1, 1, TRUE);

    if (IsWizard()) {
        AddControl(TopDividerId, 1, 0, 0, 0, TRUE);
        AddControl(BottomDividerId, 1, 0, 0, 1, TRUE);
        if (getHeaderControl()->m_hWnd)
            AddControl(getHeaderControl(), 1, 0, 0, 0, FALSE);
    } else {
        AddControl(GetTabControl(), 1, 1, 0, 0, TRUE);
    }
}

void ZtResizePropSheet::OnSize(UINT type, int cx, int cy)
{
    if (type == SizeRestoreStored)
        return finishRestoringPosition(*this, m_section, m_entry, isSizable());
    ZtPropertySheetEx::OnSize(type, cx, cy);
    if (m_initialised && !IsIconic())
        layOut();
}

void ZtResizePropSheet::layOut()
{
    const CSize previous = m_delta;
    m_delta = windowRectOf(m_hWnd).Size() - frameAllowance() - m_initialRect.Size();
    if (CPropertyPage* page = GetActivePage(); page->GetSafeHwnd())
        grow(*page, m_delta - previous);
    m_resizeInfo.Resize(m_delta, FALSE);
    ResizeAllPages(m_delta, FALSE);
}

void ZtResizePropSheet::OnGetMinMaxInfo(MINMAXINFO* limits)
{
    if (m_initialised)
        limitSizing(*limits, m_initialRect.Size(), m_sizesHorizontally, m_sizesVertically);
}

BOOL ZtResizePropSheet::OnEraseBkgnd(CDC* dc)
{
    const win::SavedDC saved(dc->m_hDC);
    m_resizeInfo.ExcludeItemRects(dc);
    return ZtPropertySheetEx::OnEraseBkgnd(dc);
}

void ZtResizePropSheet::OnDestroy()
{
    if (std::exchange(m_initialised, false) && m_remembersPosition)
        storePositionIfChanged(*this, m_initialRect, m_section, m_entry);
    ZtPropertySheetEx::OnDestroy();
}

LRESULT ZtResizePropSheet::OnCommandHelp(WPARAM wParam, LPARAM context)
{
    return GetActivePage() ? ZtPropertySheetEx::OnCommandHelp(wParam, context) : 0;
}

void ZtResizePropSheet::OnOK()
{
    EndDialog(IDOK);
}

} // namespace ZtLib300
