// The hint objects that views receive in OnUpdate. See ZtDoc::notifyAllViews.
#pragma once

#include <ztlib/ztcomobject.h>

namespace ZtLib300 {

/// The hint with which the views of a document hear of a change in one of its children.
inline constexpr LPARAM ChildDocumentChangedHint = 3;

/// Describes a change. What the two values mean is up to the host's views.
///
/// Its run-time record names ZtObject as the base, which it is not: never cast a hint to that.
class ZTLIB_API ZtChangeData : public ZtDualObject {
    DECLARE_DYNAMIC(ZtChangeData)

public:
    Int16s hintValue1 = 0;
    Int16s hintValue2 = 1;

protected:
    ZtCOMObject* getDocumentProxy() override;
};

/// Comes with ChildDocumentChangedHint, and lives only for that one notification.
class ZTLIB_API ZtChildDocumentChangedData : public ZtChangeData {
public:
    ZtChildDocumentChangedData(LPARAM hint, ZtChangeData& data);

    /// What the child's own views received.
    LPARAM childHint;
    ZtChangeData* childData;
    Int16s childHintValue1;
    Int16s childHintValue2;
};

} // namespace ZtLib300
