#include <ztlib/ztresizesheet.h>

#include "controls/childwindows.h"

#include <afxpriv.h>
#include <win/guards.h>

#include <algorithm>

namespace ZtLib300 {

IMPLEMENT_DYNCREATE(ZtResizePropPage, ZtPropertyPageEx)

BEGIN_MESSAGE_MAP(ZtResizePropPage, ZtPropertyPageEx)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

ZtResizePropPage::ZtResizePropPage() = default;

ZtResizePropPage::ZtResizePropPage(UINT templateId, UINT captionId, UINT headerTitleId,
                                   UINT headerSubtitleId)
    : ZtPropertyPageEx(templateId, captionId, headerTitleId, headerSubtitleId),
      m_templateId(templateId)
{
}

ZtResizePropPage::ZtResizePropPage(const wchar_t* templateName, UINT captionId, UINT headerTitleId,
                                   UINT headerSubtitleId)
    : ZtPropertyPageEx(templateName, captionId, headerTitleId, headerSubtitleId)
{
    if (IS_INTRESOURCE(templateName))
        m_templateId = LOWORD(reinterpret_cast<UINT_PTR>(templateName));
    else
        m_templateName = templateName;
}

ZtResizePropPage::~ZtResizePropPage() = default;

BOOL ZtResizePropPage::getTemplateSize(SIZE* size) const
{
    const LPCTSTR name =
        m_templateName.IsEmpty() ? MAKEINTRESOURCE(m_templateId) : m_templateName.GetString();
    CDialogTemplate dialogTemplate;
    if (!name || !dialogTemplate.Load(name))
        return FALSE;
    dialogTemplate.GetSizeInPixels(size);
    return TRUE;
}

void ZtResizePropPage::AddControl(UINT id, double widthFactor, double heightFactor,
                                  double xMoveFactor, double yMoveFactor, Int16s flags)
{
    m_resizeInfo.AddControl(id, widthFactor, heightFactor, xMoveFactor, yMoveFactor, flags);
}

void ZtResizePropPage::AddControl(CWnd* control, double widthFactor, double heightFactor,
                                  double xMoveFactor, double yMoveFactor, Int16s flags,
                                  const CRect* reference)
{
    m_resizeInfo.AddControl(control, widthFactor, heightFactor, xMoveFactor, yMoveFactor, flags,
                            reference);
}

void ZtResizePropPage::RemoveControl(CWnd* control)
{
    m_resizeInfo.RemoveControl(control);
}

void ZtResizePropPage::ResizePage(CSize delta, BOOL updateReference)
{
    m_resizeInfo.Resize(delta, updateReference);
}

BOOL ZtResizePropPage::OnInitDialog()
{
    ZtPropertyPageEx::OnInitDialog();
    m_resizeInfoUpdated = false;
    m_isFirstActivation = true;
    m_resizeInfo.SetOwnerWindow(this);
    m_referenceHeight = windowRectOf(m_hWnd).Height();
    return TRUE;
}

void ZtResizePropPage::updateResizeInfo()
{
    if (!m_fontChanged || std::exchange(m_resizeInfoUpdated, true))
        return;
    m_resizeInfo.UpdateResizeInfo();
}

void ZtResizePropPage::stretchTo(CSize largestPage)
{
    CSize growth(0, 0);
    if (CSize own; getTemplateSize(&own))
        growth = {std::max(largestPage.cx - own.cx, 0L), std::max(largestPage.cy - own.cy, 0L)};
    m_referenceHeight += growth.cy;
    ResizePage(growth, TRUE);
}

BOOL ZtResizePropPage::OnSetActive()
{
    const auto* sheet = DYNAMIC_DOWNCAST(ZtResizePropSheet, GetParent());
    if (sheet && !m_fontChanged && std::exchange(m_isFirstActivation, false))
        stretchTo({sheet->getMaxPageWidth(), sheet->getMaxPageHeight()});

    const BOOL result = ZtPropertyPageEx::OnSetActive();
    if (m_pendingResize == CSize(0, 0))
        return result;

    // The system gives a wizard's page the size that it had when the wizard was created. In the
    // substitute font the sheet has already put it between the dividers.
    if (sheet && sheet->IsWizard() && !m_fontChanged) {
        SetWindowPos(nullptr, 0, 0, windowRectOf(sheet->m_hWnd).Width(),
                     m_referenceHeight + m_pendingResize.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ResizePage(m_pendingResize, FALSE);
    return result;
}

BOOL ZtResizePropPage::OnEraseBkgnd(CDC* dc)
{
    const win::SavedDC saved(dc->m_hDC);
    m_resizeInfo.ExcludeItemRects(dc);
    return ZtPropertyPageEx::OnEraseBkgnd(dc);
}

} // namespace ZtLib300
