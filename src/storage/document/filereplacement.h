// The two ways in which a save takes the place of a file without putting that file at risk.
#pragma once

#include <ztlib/ztfileutil.h>
#include <ztlib/ztstring.h>

#include <win/guards.h>

#include <optional>

namespace ZtLib300 {

/// Creates an empty temporary file, in the folder of `neighbour` if that is given. Throws.
ZtString createTempFile(const wchar_t* neighbour = nullptr);

/// Puts the file `source` in the place of `target`, which keeps its attributes and permissions.
/// After false both files are as they were.
bool replaceFile(const ZtString& source, const ZtString& target);

/// For writing straight to `path`: keeps a copy of the file there, if any, and puts it back unless
/// the new file is kept. The new file must be closed before the end of the scope.
class OverwriteGuard : win::Pinned {
public:
    /// Throws when there is a file that cannot be copied.
    explicit OverwriteGuard(const wchar_t* path);
    ~OverwriteGuard();

    void fileCreated() { m_created = true; }
    void keepNewFile() { m_kept = true; }

private:
    struct Stamp {
        ULONGLONG size;
        ULONGLONG written;
        bool operator==(const Stamp&) const = default;
    };

    std::optional<Stamp> readStamp() const;

    ZtString m_path;
    /// Of the file that was there; empty when there was none.
    std::optional<Stamp> m_stamp;
    ZtFileInfo m_info;
    ZtString m_backupName;
    bool m_created = false;
    bool m_kept = false;
};

} // namespace ZtLib300
