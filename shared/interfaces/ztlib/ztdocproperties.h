#pragma once

#include <ztlib/ztpropertysheet.h>

namespace ZtLib300 {

class ZtDoc;

/// Shows the summary information of a main document, which must outlive it, and lets the user edit
/// it. The pages exist only during DoModal.
class ZTLIB_API ZtDocPropertiesDialog : public ZtPropertySheet {
public:
    ZtDocPropertiesDialog(ZtDoc* document, CWnd* parent, BOOL editable);
    ~ZtDocPropertiesDialog() override;

    /// TRUE when the user confirmed and the summary was stored; otherwise FALSE, with no change.
    INT_PTR DoModal() override;

private:
    ZtDoc* m_document;
    BOOL m_editable;
};

} // namespace ZtLib300
