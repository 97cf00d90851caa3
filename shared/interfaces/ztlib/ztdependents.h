// Objects that tell others when they change.
#pragma once

#include <ztlib/ztobarray.h>

namespace ZtLib300 {

/// Keeps a list of dependants, which it does not own. Each must remove itself before either side
/// is destroyed. Not thread-safe.
class ZTLIB_API ZtObjectWithDependencies : public ZtObject {
    DECLARE_DYNAMIC(ZtObjectWithDependencies)

    static constexpr Int16u EverythingChanged = 0xFFFF;

    ZtObjectWithDependencies() = default;
    ~ZtObjectWithDependencies() override;

    /// `dependent` must not be in the list yet. FALSE when memory is short.
    Int16s addDependent(ZtObject* dependent);
    void removeDependent(ZtObject* dependent);

    /// Calls `dependeeChanged` on every dependant, the newest first. Dependants may be removed
    /// during the calls.
    void changed(Int16u what = EverythingChanged, void* data = nullptr);

private:
    ZtObjectList m_dependents;
};

/// The common base of those of a host's model objects that have an identifier.
class ZTLIB_API ZtObjectWithID : public ZtObjectWithDependencies {
    DECLARE_DYNAMIC(ZtObjectWithID)
};

} // namespace ZtLib300
