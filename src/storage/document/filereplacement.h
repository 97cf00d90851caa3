// The two ways in which a save takes the place of a file without putting that file at risk.
#pragma once

#include <ztlib/ztstring.h>

#include <win/guards.h>

namespace ZtLib300 {

/// Creates an empty temporary file, in the folder of `neighbour` if that is given. Throws.
ZtString createTempFile(const wchar_t* neighbour = nullptr);

/// Puts the file `source` in the place of `target`, which keeps its attributes and permissions.
/// After false `source` is still there.
bool replaceFile(const ZtString& source, const ZtString& target);

/// For writing straight to `path`: keeps a copy of the file there, if any, and puts it back unless
/// the new file is kept. The new file must be closed before the end of the scope.
class OverwriteGuard : win::Pinned {
public:
    /// Throws when there is a file that cannot be copied.
    explicit OverwriteGuard(const wchar_t* path);
    ~OverwriteGuard();

    void fileCreated() { m_mustUndo = true; }
    void keepNewFile() { m_mustUndo = false; }

private:
    ZtString m_path;
    ZtString m_backupName;
    bool m_mustUndo = false;
};

} // namespace ZtLib300
