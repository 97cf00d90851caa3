#pragma once

#include <ztlib/ztstring.h>

#include <afxcmn.h>

namespace ZtLib300 {

/// A tab control that can tell how much room its tabs take and leave.
class ZTLIB_API ZtTabCtrl : public CTabCtrl {
public:
    /// The height of all rows of tabs; that of a usual row while there are none.
    int GetHeight() const;
    CSize getMinSize() const;
    /// The room below the tabs, in screen coordinates.
    void getMaxClientRect(CRect* rect) const;

    /// The index of the new tab, or -1. `data` is not kept.
    long insertTextItem(int index, const NCHAR* text, LPARAM data = 0);
    /// At most 255 characters.
    ZtString GetItemCaption(int index) const;
    Int16s RemoveTab(int index);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT creation);

    DECLARE_MESSAGE_MAP()
};

} // namespace ZtLib300
