#pragma once

#include <ztlib/ztbase.h>

#include <afxcmn.h>

class CStatusBar;

namespace ZtLib300 {

/// A progress control inside one pane of the main window's status bar, after an optional text.
/// Without a status bar it gets no window, and its operations answer FALSE or 0.
class ZTLIB_API ZtProgressBar : public CProgressCtrl {
    DECLARE_DYNCREATE(ZtProgressBar)

public:
    ZtProgressBar();
    /// Calls Create.
    explicit ZtProgressBar(int size, int maximum = 100, int smooth = FALSE, int pane = 0);
    /// Calls Clear.
    ~ZtProgressBar() override;

    /// `size` is the percentage that the bar takes of the pane's width beside the text.
    BOOL Create(int size = 100, int maximum = 100, int smooth = FALSE, int pane = 0);
    /// Hides the bar and gives the pane its earlier text; pane 0 gets the idle message.
    void Clear();

    BOOL SetRange(int lower, int upper, int step = 1);
    /// These four show the bar again after Clear, and return the previous value.
    int SetStep(int step);
    int SetPos(int position);
    int OffsetPos(int offset);
    int StepIt();

    BOOL SetText(LPCTSTR message);
    /// Shows the percentage in the text. The bar's position stays as it is.
    void SetPercentage(int percent);
    BOOL SetSize(int size);

    /// Dispatches the thread's waiting messages. FALSE when the caller should stop its work: the
    /// user typed Escape, or the application is quitting.
    BOOL PeekAndPump();

protected:
    CStatusBar* GetStatusBar();
    BOOL Resize();

    afx_msg BOOL OnEraseBkgnd(CDC* dc);

    int m_size = 100;
    int m_pane = 0;
    CString m_message;
    CString m_format;
    CString m_previousText;
    CRect m_lastRect;

    DECLARE_MESSAGE_MAP()

private:
    int showAndSend(UINT message, int value);
};

} // namespace ZtLib300
