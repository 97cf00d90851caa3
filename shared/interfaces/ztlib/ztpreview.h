#pragma once

#include <afxwin.h>
#include <ztlib/ztstring.h>

namespace ZtLib300 {

class ZtSummInfo;

enum ZtPreviewMode : int { previewThumbnail, previewSummary };

/// Paints a bitmap in its centre, unscaled.
class ZTLIB_API ZtThumbnailCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    /// Takes over the handle of `bitmap`, which is left empty.
    BOOL setBitmap(CBitmap& bitmap);

protected:
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_bitmap;
};

/// Shows the thumbnail or the summary of a document, read from its compound file without opening
/// the document. For any file that does not yield one, it shows a short text instead.
class ZTLIB_API ZtPreviewCtrl : public CStatic {
public:
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // These read the file only when they change something.
    void setFile(ZtString path);
    void setMode(ZtPreviewMode mode);
    ZtPreviewMode getMode() const { return m_mode; }

    /// Shows a text of the caller's until the next change of file or mode.
    void setSummaryText(ZtString text);

protected:
    void preparePreview();
    /// FALSE when there is nothing to show.
    Int16s prepareSummary();
    Int16s prepareThumbnail();
    /// Null when the file has none. The caller deletes it.
    ZtSummInfo* getSummInfo();

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg LRESULT OnSetFont(WPARAM font, LPARAM redraw);

    DECLARE_MESSAGE_MAP()

private:
    ZtPreviewMode m_mode = previewThumbnail;
    ZtString m_file;
    CEdit m_summaryEdit;
    ZtThumbnailCtrl m_thumbnail;
};

} // namespace ZtLib300
