#pragma once

#include <mfc/object.h>

#include <unordered_map>
#include <vector>

namespace afx::detail {

constexpr UINT unknownSchema = static_cast<UINT>(-1);

/// The classes and objects that an archive has met, numbered together from 1 in order of
/// appearance.
class ArchiveIndex {
public:
    /// Holds either a class with the schema it was stored with, or an object; or neither, after
    /// the object failed to load.
    struct Entry {
        CRuntimeClass* runtimeClass = nullptr;
        UINT schema = unknownSchema;
        CObject* object = nullptr;
    };

    std::unordered_map<const void*, DWORD> stored;
    std::vector<Entry> loaded{1};
    /// How many objects are being loaded inside one another.
    int depth = 0;
};

} // namespace afx::detail
