/*
 * Shows a popup list of actions in which the first so many entries are selected by moving the
 * mouse, without a button held. The dialog fills the list and starts tracking, which captures the
 * mouse. Each move adjusts the selection and posts a change notice, from which the dialog updates
 * its count and the caption of its button. Releasing the mouse button ends the dialog, with IDOK
 * if anything is selected.
 */
#include <ztlib/ztundoredo.h>

#include <ztres/dialogs.h>
#include <ztres/toolbars.h>

#include <algorithm>
#include <utility>

namespace ZtLib300 {

namespace {

/// The button is made wide enough for this count.
constexpr Int16s widestCount = 99;

ZtString messageWithCount(UINT id, Int16s count)
{
    ZtString text;
    text.loadMessage(id, count);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(ZtUndoRedoListbox, ZtListbox)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void ZtUndoRedoListbox::startTracking()
{
    // The first release after this is swallowed, so a click still in progress when the dialog
    // opens does not close it at once.
    m_ignoreNextButtonUp = true;
    SetCapture();
}

void ZtUndoRedoListbox::OnMouseMove(UINT, CPoint point)
{
    CRect dialog;
    GetParent()->GetClientRect(&dialog);
    CRect list;
    GetClientRect(&list);

    if (point.y >= 0 && !dialog.PtInRect(point)) {
        // With nothing selected, a release here closes the dialog with IDCANCEL.
        selectFirst(0);
        return;
    }
    // Scrolls one line for each mouse move above or below the list, so entries out of view can be
    // reached.
    if (point.y < 0 || point.y >= list.bottom)
        SendMessage(WM_VSCROLL, point.y < 0 ? SB_LINEUP : SB_LINEDOWN,
                    reinterpret_cast<LPARAM>(m_hWnd));

    BOOL outside = FALSE;
    const UINT item = ItemFromPoint(point, outside);
    // The item index counts from 0: over item 2, three entries are selected.
    if (!outside && GetCount() > 0)
        selectFirst(static_cast<int>(item) + 1);
}

// Relies on the selected items being the first ones without gaps, and changes only the difference:
// from 5 to 3 it deselects items 3 and 4.
void ZtUndoRedoListbox::selectFirst(int count)
{
    const int selected = GetSelCount();
    if (count < selected)
        SelItemRange(FALSE, count, selected - 1);
    else if (count > selected)
        SelItemRange(TRUE, selected, count - 1);
    // A list box sends no LBN_SELCHANGE when its selection is changed by a message, so the dialog
    // has to be told here.
    GetParent()->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_UNDO_REDO_LIST, LBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(m_hWnd));
}

// The list box's own handling would toggle the item.
void ZtUndoRedoListbox::OnLButtonDown(UINT, CPoint) {}

void ZtUndoRedoListbox::OnLButtonUp(UINT, CPoint)
{
    if (std::exchange(m_ignoreNextButtonUp, false))
        return;

    // The capture taken in startTracking is given back before the dialog closes.
    ReleaseCapture();
    if (auto* dialog = dynamic_cast<CDialog*>(GetParent()))
        dialog->EndDialog(GetSelCount() > 0 ? IDOK : IDCANCEL);
}

BEGIN_MESSAGE_MAP(ZtUndoRedoDlg, ZtDialog)
    ON_LBN_SELCHANGE(IDC_UNDO_REDO_LIST, &ZtUndoRedoDlg::OnSelchangeUndoredoList)
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

ZtUndoRedoDlg::ZtUndoRedoDlg(const CPoint& position, const ZtStringArray& names, int command,
                             CWnd* parent)
    : ZtDialog(IDD_UNDO_REDO, parent), m_names(names), m_position(position), m_command(command)
{
}

void ZtUndoRedoDlg::DoDataExchange(CDataExchange* exchange)
{
    ZtDialog::DoDataExchange(exchange);
    // The button that shows the count has the ID IDCANCEL, so pressing it cancels.
    DDX_Control(exchange, IDCANCEL, m_countButton);
    DDX_Control(exchange, IDC_UNDO_REDO_LIST, m_list);
}

BOOL ZtUndoRedoDlg::OnInitDialog()
{
    ZtDialog::OnInitDialog();

    int longest = 0;
    for (int index = 0; index < static_cast<int>(m_names.size()); ++index) {
        m_list.AddString(m_names[index]);
        if (m_names[index].GetLength() > m_names[longest].GetLength())
            longest = index;
    }
    // Comes after the list is filled, so that mouse moves meet a complete list.
    m_list.startTracking();

    if (m_command == ID_EDIT_UNDO)
        m_oneActionText.loadMessage(IDS_UNDO_ONE_ACTION);
    else if (m_command == ID_EDIT_REDO)
        m_oneActionText.loadMessage(IDS_REDO_ONE_ACTION);

    setOptimumSizeAndPosition(longest);
    // Called directly, so that the button has its caption before the first mouse move.
    OnSelchangeUndoredoList();
    return TRUE;
}

void ZtUndoRedoDlg::setOptimumSizeAndPosition(DWORD longestIndex)
{
    CString longestName;
    m_list.GetText(static_cast<int>(longestIndex), longestName);
    // The context has the system font, whose greater width leaves room for borders and scroll bar.
    const CClientDC dc(&m_list);
    // Counts of both commands are measured, so the button's text fits whichever one is shown, up
    // to 99 actions.
    const long width =
        std::max({dc.GetTextExtent(longestName).cx,
                  dc.GetTextExtent(messageWithCount(IDS_UNDO_ACTIONS, widestCount)).cx,
                  dc.GetTextExtent(messageWithCount(IDS_REDO_ACTIONS, widestCount)).cx});

    CRect dialog;
    GetWindowRect(&dialog);
    CRect list;
    m_list.GetWindowRect(&list);
    // Both rectangles are still in screen coordinates here; after ScreenToClient the difference
    // would no longer be the margin.
    const int margin = list.left - dialog.left;
    list.right = list.left + width;
    ScreenToClient(&list);
    m_list.MoveWindow(&list);

    CRect button;
    m_countButton.GetWindowRect(&button);
    ScreenToClient(&button);
    button.right = list.right - 1;
    m_countButton.MoveWindow(&button);

    MoveWindow(m_position.x, m_position.y, 2 * margin + list.right, dialog.Height());
}

void ZtUndoRedoDlg::OnSelchangeUndoredoList()
{
    m_selectedCount = static_cast<Int16s>(m_list.GetSelCount());
    // AfxSetWindowText sets only a text that differs, which avoids flicker during mouse moves.
    AfxSetWindowText(m_countButton, countText());
}

ZtString ZtUndoRedoDlg::countText()
{
    // The text for no action is loaded on first use and then kept, since this runs for every
    // change of the selection.
    if (m_selectedCount == 0) {
        if (m_noActionText.IsEmpty())
            m_noActionText.loadString(IDS_BUTTON_CANCEL);
        return m_noActionText;
    }
    if (m_selectedCount == 1)
        return m_oneActionText;
    if (m_command == ID_EDIT_UNDO)
        return messageWithCount(IDS_UNDO_ACTIONS, m_selectedCount);
    if (m_command == ID_EDIT_REDO)
        return messageWithCount(IDS_REDO_ACTIONS, m_selectedCount);
    return {};
}

// Without the capture the list would no longer see moves and releases outside itself, so the
// dialog closes as cancelled when the mode is broken off.
void ZtUndoRedoDlg::OnCancelMode()
{
    ZtDialog::OnCancelMode();
    ReleaseCapture();
    EndDialog(IDCANCEL);
}

} // namespace ZtLib300
