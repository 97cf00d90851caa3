/*
 * Creates dialogs from a substitute template where there is one, lets chosen controls blend into a
 * themed tab page, and takes help requests from the caption. OnInitDialog paints the tab pane once
 * into a bitmap and cuts a pattern brush from it for each listed control; OnCtlColor later finds
 * the brush by its position in that same list. The list must therefore stay unchanged while the
 * dialog lives. The base class lists no controls, which switches the background off.
 */
#include <ztlib/ztdialog.h>

#include "controls/childwindows.h"
#include "controls/dialogs/helpbutton.h"
#include "controls/dialogs/substitutetemplate.h"

#include <ztlib/ztuxtheme.h>

#include <algorithm>
#include <array>

#include <vssym32.h>

namespace ZtLib300 {

namespace {

// The lists end with 0: {7, 9, 0} gives two ids, and null gives none. The span only refers to the
// array, which must outlive it.
std::span<const int> idList(const int* ids)
{
    size_t count = 0;
    while (ids && ids[count] != 0)
        ++count;
    return {ids, count};
}

bool paintTabPane(HWND tab, HDC dc, const RECT& area)
{
    constexpr int NormalState = 1;
    ZtUxTheme& styles = *ZtUxTheme::Instance();
    const HTHEME theme = styles.openThemeData(tab, L"TAB");
    if (!theme)
        return false;
    // Closes the theme data after the drawing, whether that succeeds or not.
    const win::ScopeExit close([&] { styles.closeThemeData(theme); });
    return styles.drawThemeBackground(theme, dc, TABP_PANE, NormalState, &area, nullptr) == S_OK;
}

// Centres over an owner but stays on the screen. From 1700 to 1900, a length of 400 would start at
// 1600; on a screen of 1920 it is moved back to 1520. A negative start becomes 0.
int centredOnScreen(int from, int to, int length, int screenLength)
{
    const int start = (from + to) / 2 - length / 2;
    return start < 0 ? 0 : std::min(start, screenLength - length);
}

} // namespace

IMPLEMENT_DYNAMIC(ZtDialog, CDialog)

BEGIN_MESSAGE_MAP(ZtDialog, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

ZtDialog::ZtDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_templateId(templateId)
{
}

ZtDialog::~ZtDialog() = default;

BOOL ZtDialog::Create(UINT templateId, CWnd* parent)
{
    const SubstituteTemplate substitute(templateId);
    if (!substitute)
        return CDialog::Create(templateId, parent);

    // The dialog now comes from memory, not from a named resource.
    m_lpszTemplateName = nullptr;
    return CreateIndirect(substitute.get(), parent, substitute.initData());
}

BOOL ZtDialog::Create(LPCTSTR templateName, CWnd* parent)
{
    // Only templates given by number are substituted; a named one is used as it is.
    return CDialog::Create(templateName, parent);
}

INT_PTR ZtDialog::DoModal()
{
    if (!SingletonDialogFont::FontChanged())
        return CDialog::DoModal();

    // The number is used because the template name is cleared below; a second DoModal still finds
    // its template this way.
    const SubstituteTemplate substitute(m_templateId);
    if (!substitute)
        return -1;

    // InitModalIndirect expects a dialog without a template name, and CDialog::DoModal would load
    // the resource if the name were still set.
    m_lpszTemplateName = nullptr;
    InitModalIndirect(substitute.get(), m_pParentWnd, substitute.initData());
    // The substitute is freed on return, so the dialog must not keep a pointer to it.
    const win::ScopeExit forget([this] { m_lpDialogTemplate = nullptr; });
    return CDialog::DoModal();
}

BOOL ZtDialog::OnInitDialog()
{
    // Runs first, before the brushes are measured from the placed controls.
    CDialog::OnInitDialog();
    m_usesTabBackground = getTabBackgroundControlIDs() && ZtUxTheme::Instance()->isAppThemed();
    if (m_usesTabBackground)
        m_backgroundBrushes = buildBackgroundBrushes();
    return TRUE;
}

void ZtDialog::DoDataExchange(CDataExchange*) {}

// 0 stands for no tab control, and then no brushes are built.
int ZtDialog::getTabControlID()
{
    return 0;
}

// A list ending with 0 of the texts that OnCtlColor leaves transparent, or null for none.
const int* ZtDialog::getTabBackgroundStaticTextIDs()
{
    return nullptr;
}

// Also ends with 0. Null turns off the special treatment of the static texts as well.
const int* ZtDialog::getTabBackgroundControlIDs()
{
    return nullptr;
}

ZtDialog::Brushes ZtDialog::buildBackgroundBrushes()
{
    CWnd* tab = getTabControlID() != 0 ? GetDlgItem(getTabControlID()) : nullptr;
    if (!tab || !ZtUxTheme::Instance()->isAppThemed())
        return {};

    const CRect area = clientRectOf(tab->m_hWnd);
    CClientDC screen(this);
    CBitmap image;
    CDC pane;
    // The bitmap is made to match the screen, since a new memory device context holds only a
    // monochrome one.
    if (!image.CreateCompatibleBitmap(&screen, area.Width(), area.Height()) ||
        !pane.CreateCompatibleDC(&screen))
        return {};
    const win::SelectedObject selection(pane.m_hDC, image.m_hObject);
    if (!paintTabPane(tab->m_hWnd, pane.m_hDC, area))
        return {};

    Brushes brushes;
    // A missing control still gets an entry, a null one, so that brushes and ids keep the same
    // index.
    for (const int id : idList(getTabBackgroundControlIDs()))
        brushes.push_back(getTabBackgroundBrush(GetDlgItem(id), tab, &pane));
    return brushes;
}

std::unique_ptr<CBrush> ZtDialog::getTabBackgroundBrush(CWnd* control, CWnd* tab, CDC* paneImage)
{
    if (!control || !tab || !paneImage)
        return nullptr;

    // The control's place within the tab is also the place of its piece in the pane image: a
    // control at (30, 40) copies from there.
    const CRect area = screenToClient(tab->m_hWnd, windowRectOf(control->m_hWnd));
    CBitmap pattern;
    CDC memory;
    if (!pattern.CreateCompatibleBitmap(paneImage, area.Width(), area.Height()) ||
        !memory.CreateCompatibleDC(paneImage))
        return nullptr;
    {
        // The inner scope takes the bitmap out of the device context before the brush is made from
        // it.
        const win::SelectedObject selection(memory.m_hDC, pattern.m_hObject);
        memory.BitBlt(0, 0, area.Width(), area.Height(), paneImage, area.left, area.top, SRCCOPY);
    }
    auto brush = std::make_unique<CBrush>();
    return brush->CreatePatternBrush(&pattern) ? std::move(brush) : nullptr;
}

HBRUSH ZtDialog::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    const HBRUSH standard = CDialog::OnCtlColor(dc, control, kind);
    if (!m_usesTabBackground || !control)
        return standard;

    const int id = control->GetDlgCtrlID();
    if (std::ranges::count(idList(getTabBackgroundStaticTextIDs()), id) != 0) {
        dc->SetBkMode(TRANSPARENT);
        // The empty brush leaves the background under the text untouched. As a stock object it
        // needs no deletion.
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }

    const auto ids = idList(getTabBackgroundControlIDs());
    const size_t index = std::ranges::find(ids, id) - ids.begin();
    // An id that is not listed gives the length of the list as its index, so this one test covers
    // it as well as an empty set of brushes.
    if (index < m_backgroundBrushes.size() && m_backgroundBrushes[index])
        return *m_backgroundBrushes[index];
    return standard;
}

void ZtDialog::OnSysCommand(UINT id, LPARAM lParam)
{
    if (!handleCaptionHelp(*this, id))
        CDialog::OnSysCommand(id, lParam);
}

void ZtDialog::hideHelpBotton()
{
    // The other buttons close up only if there was a help button to hide.
    if (moveHelpToCaption(*this, ID_HELP))
        closeUpToHelp(*this, ID_HELP, std::array{IDOK, IDCANCEL});
}

void ZtDialog::centerWindow()
{
    const CRect screen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    const CWnd* owner = GetOwner();
    // Without an owner the dialog is centred on the screen itself.
    const CRect over = owner ? windowRectOf(owner->m_hWnd) : screen;
    const CSize size = windowRectOf(m_hWnd).Size();
    MoveWindow(centredOnScreen(over.left, over.right, size.cx, screen.right),
               centredOnScreen(over.top, over.bottom, size.cy, screen.bottom), size.cx, size.cy,
               FALSE);
}

} // namespace ZtLib300
