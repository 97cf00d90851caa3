// CToolBar: creation, images and buttons.
#include "controlsupport.h"

#include <afxext.h>

#include <span>

using afx::detail::sendTo;

namespace {

constexpr int separatorWidth = 8;
constexpr int verticalBorder = 3;
/// How much larger than its image a button is.
constexpr SIZE buttonPadding{7, 7};

struct ToolBarResource {
    static constexpr WORD knownVersion = 1;

    WORD version;
    WORD imageWidth;
    WORD imageHeight;
    WORD buttonCount;
};

UINT styleOf(const TBBUTTON& button)
{
    return MAKELONG(button.fsStyle, button.fsState) ^ TBBS_DISABLED;
}

TBBUTTONINFO styleChange(UINT style)
{
    TBBUTTONINFO change{};
    change.cbSize = sizeof change;
    change.dwMask = TBIF_BYINDEX | TBIF_STYLE | TBIF_STATE;
    change.fsStyle = LOBYTE(style);
    change.fsState = LOBYTE(HIWORD(style ^ TBBS_DISABLED));
    return change;
}

class ButtonCmdUI : public CCmdUI {
public:
    explicit ButtonCmdUI(CToolBar& bar) : m_bar(bar) { m_pOther = &bar; }

    void Enable(BOOL enable) override
    {
        m_bEnableChanged = TRUE;
        if (enable)
            changeStyle(TBBS_DISABLED, 0);
        else
            changeStyle(TBBS_PRESSED, TBBS_DISABLED);
    }

    void SetCheck(int check) override
    {
        const UINT state = check == BST_CHECKED         ? TBBS_CHECKED
                           : check == BST_INDETERMINATE ? TBBS_INDETERMINATE
                                                        : 0;
        changeStyle(TBBS_CHECKED | TBBS_INDETERMINATE, state | TBBS_CHECKBOX);
    }

    // The text that a handler sets is meant for the menu item of the same command.
    void SetText(LPCTSTR) override {}

private:
    void changeStyle(UINT remove, UINT add)
    {
        const auto index = static_cast<int>(m_nIndex);
        m_bar.SetButtonStyle(index, (m_bar.GetButtonStyle(index) & ~remove) | add);
    }

    CToolBar& m_bar;
};

} // namespace

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_SYSCOLORCHANGE()
    ON_NOTIFY_REFLECT_EX(TBN_HOTITEMCHANGE, &CToolBar::OnHotItemChange)
END_MESSAGE_MAP()

CToolBar::CToolBar()
{
    m_cyTopBorder = verticalBorder;
    m_cyBottomBorder = verticalBorder;
}

CToolBar::~CToolBar()
{
    m_control.m_hWnd = nullptr;
    m_bAutoDelete = FALSE;
    DestroyWindow();
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateEx(parent, 0, style, GetBorders(), id);
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD controlStyle, DWORD style, CRect borders, UINT id)
{
    SetBorders(&borders);
    m_dwStyle = style & CBRS_ALL;

    if (style & CBRS_TOOLTIPS)
        controlStyle |= TBSTYLE_TOOLTIPS;

    // The frame decides where the bar goes, and the bar draws its own edges.
    constexpr DWORD passive = CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
    afx::detail::registerCommonControls(ICC_BAR_CLASSES);
    if (!CWnd::Create(TOOLBARCLASSNAME, nullptr, (style & ~CBRS_ALL) | passive | controlStyle,
                      CRect(0, 0, 0, 0), parent, id))
        return FALSE;

    GetToolBarCtrl().SetButtonStructSize(sizeof(TBBUTTON));
    SetSizes(m_sizeButton, m_sizeImage);
    return TRUE;
}

CToolBarCtrl& CToolBar::GetToolBarCtrl() const
{
    // The handle is only lent: the window stays attached to the bar.
    m_control.m_hWnd = m_hWnd;
    return m_control;
}

BOOL CToolBar::LoadToolBar(LPCTSTR name)
{
    const HINSTANCE module = AfxFindResourceHandle(name, RT_TOOLBAR);
    const HRSRC resource = FindResource(module, name, RT_TOOLBAR);
    const size_t size = resource ? SizeofResource(module, resource) : 0;
    if (size < sizeof(ToolBarResource))
        return FALSE;

    const auto* header =
        static_cast<const ToolBarResource*>(LockResource(LoadResource(module, resource)));
    if (header->version != ToolBarResource::knownVersion ||
        header->buttonCount > (size - sizeof *header) / sizeof(WORD))
        return FALSE;

    const std::span stored(reinterpret_cast<const WORD*>(header + 1), header->buttonCount);
    const std::vector<UINT> commands(stored.begin(), stored.end());
    if (!SetButtons(commands.data(), header->buttonCount))
        return FALSE;

    const CSize image(header->imageWidth, header->imageHeight);
    SetSizes(image + buttonPadding, image);
    return LoadBitmap(name);
}

BOOL CToolBar::LoadBitmap(LPCTSTR name)
{
    const HINSTANCE module = AfxFindResourceHandle(name, RT_BITMAP);
    return loadImageWell(module, FindResource(module, name, RT_BITMAP));
}

BOOL CToolBar::loadImageWell(HINSTANCE module, HRSRC resource)
{
    if (!SetBitmap(AfxLoadSysColorBitmap(module, resource)))
        return FALSE;
    m_hInstImageWell = module;
    m_hRsrcImageWell = resource;
    return TRUE;
}

BOOL CToolBar::SetBitmap(HBITMAP imageWell)
{
    if (!imageWell)
        return FALSE;
    m_imageWell.DeleteObject();
    m_imageWell.Attach(imageWell);
    m_hInstImageWell = nullptr;
    m_hRsrcImageWell = nullptr;
    return cutImages();
}

BOOL CToolBar::cutImages()
{
    // Adding a masked bitmap blackens its transparent pixels, and the well may be cut again.
    CBitmap strip;
    CImageList images;
    if (!strip.Attach(CopyImage(m_imageWell.m_hObject, IMAGE_BITMAP, 0, 0, 0)) ||
        !images.Create(m_sizeImage.cx, m_sizeImage.cy, ILC_COLOR24 | ILC_MASK, 0, 1))
        return FALSE;
    images.Add(&strip, GetSysColor(COLOR_BTNFACE));

    sendTo<void>(m_hWnd, TB_SETIMAGELIST, 0, images.m_hImageList);
    m_images.DeleteImageList();
    m_images.Attach(images.Detach());

    // New images make the control choose a button size of its own.
    GetToolBarCtrl().SetButtonSize(m_sizeButton);
    return TRUE;
}

void CToolBar::SetSizes(SIZE button, SIZE image)
{
    m_sizeButton = button;
    m_sizeImage = image;
    m_bDelayedButtonLayout = TRUE;
    if (!m_hWnd)
        return;

    if (m_imageWell.m_hObject) {
        cutImages();
    } else {
        GetToolBarCtrl().SetBitmapSize(image);
        GetToolBarCtrl().SetButtonSize(button);
    }
    Invalidate();
}

BOOL CToolBar::SetButtons(const UINT* commands, int count)
{
    std::vector<TBBUTTON> buttons(count);
    int nextImage = 0;
    for (int index = 0; index < count; ++index) {
        TBBUTTON& button = buttons[index];
        const bool isSeparator = commands && commands[index] == ID_SEPARATOR;
        button.idCommand = commands ? static_cast<int>(commands[index]) : 0;
        button.fsStyle = isSeparator ? TBSTYLE_SEP : TBSTYLE_BUTTON;
        button.fsState = TBSTATE_ENABLED;
        button.iBitmap = isSeparator ? separatorWidth : nextImage++;
        button.iString = -1;
    }

    CToolBarCtrl& control = GetToolBarCtrl();
    for (int left = control.GetButtonCount(); left > 0; --left)
        control.DeleteButton(left - 1);
    const BOOL added = control.AddButtons(count, buttons.data());
    m_nCount = control.GetButtonCount();
    m_bDelayedButtonLayout = TRUE;
    return added;
}

TBBUTTON CToolBar::buttonAt(int index) const
{
    TBBUTTON button{};
    GetToolBarCtrl().GetButton(index, &button);
    return button;
}

int CToolBar::CommandToIndex(UINT command) const
{
    return static_cast<int>(GetToolBarCtrl().CommandToIndex(command));
}

UINT CToolBar::GetItemID(int index) const
{
    return buttonAt(index).idCommand;
}

void CToolBar::GetItemRect(int index, LPRECT rect) const
{
    if (m_bDelayedButtonLayout)
        const_cast<CToolBar*>(this)->Layout();
    if (!GetToolBarCtrl().GetItemRect(index, rect))
        SetRectEmpty(rect);
}

UINT CToolBar::GetButtonStyle(int index) const
{
    return styleOf(buttonAt(index));
}

void CToolBar::SetButtonStyle(int index, UINT style)
{
    const UINT changed = GetButtonStyle(index) ^ style;
    if (!changed)
        return;

    TBBUTTONINFO change = styleChange(style);
    sendTo<void>(m_hWnd, TB_SETBUTTONINFO, index, &change);
    if (changed & (TBBS_SEPARATOR | TBBS_DROPDOWN | TBBS_AUTOSIZE | TBBS_HIDDEN))
        m_bDelayedButtonLayout = TRUE;
}

void CToolBar::SetButtonInfo(int index, UINT command, UINT style, int image)
{
    TBBUTTONINFO change = styleChange(style);
    change.dwMask |= TBIF_COMMAND | TBIF_IMAGE | TBIF_SIZE;
    change.idCommand = static_cast<int>(command);
    change.iImage = image;
    change.cx = static_cast<WORD>(style & TBBS_SEPARATOR ? image : 0);
    sendTo<void>(m_hWnd, TB_SETBUTTONINFO, index, &change);
    m_bDelayedButtonLayout = TRUE;
}

BOOL CToolBar::SetButtonText(int index, LPCTSTR text)
{
    TBBUTTONINFO change{};
    change.cbSize = sizeof change;
    change.dwMask = TBIF_BYINDEX | TBIF_TEXT;
    change.pszText = const_cast<LPTSTR>(text);
    m_bDelayedButtonLayout = TRUE;
    return sendTo<BOOL>(m_hWnd, TB_SETBUTTONINFO, index, &change);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    ButtonCmdUI item(*this);
    item.m_nIndexMax = GetToolBarCtrl().GetButtonCount();
    for (item.m_nIndex = 0; item.m_nIndex < item.m_nIndexMax; ++item.m_nIndex) {
        const TBBUTTON button = buttonAt(static_cast<int>(item.m_nIndex));
        if (button.fsStyle & TBSTYLE_SEP)
            continue;
        item.m_nID = button.idCommand;
        if (!CWnd::OnCmdMsg(item.m_nID, CN_UPDATE_COMMAND_UI, &item, nullptr))
            item.DoUpdate(target, disableIfNoHandler);
    }
    UpdateDialogControls(target, disableIfNoHandler);
}

BOOL CToolBar::OnHotItemChange(NMHDR* header, LRESULT*)
{
    const auto* change = reinterpret_cast<const NMTBHOTITEM*>(header);
    if (m_dwStyle & CBRS_FLYBY)
        SetStatusText(change->dwFlags & HICF_LEAVING ? -1 : change->idNew);
    return FALSE;
}

void CToolBar::OnPaint()
{
    if (m_bDelayedButtonLayout)
        Layout();
    Default();
}

// A flat toolbar control would show its parent's background, which does not match the borders.
BOOL CToolBar::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    ::FillRect(*dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}

void CToolBar::OnNcPaint()
{
    EraseNonClient();
}

// Borders and gripper are part of the bar, although they lie outside its client area.
LRESULT CToolBar::OnNcHitTest(CPoint)
{
    return HTCLIENT;
}

void CToolBar::OnSysColorChange()
{
    if (m_hRsrcImageWell)
        loadImageWell(m_hInstImageWell, m_hRsrcImageWell);
    Default();
}
