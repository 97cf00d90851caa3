#pragma once

#include <ztlib/ztdoc.h>

#include <win/com.h>

namespace ZtLib300 {

/// Makes the save of a document and its descendants all or nothing. Unless it is finished, it puts
/// each of them back on the storage it had, with the modified flag it had.
///
/// Scopes nest as the saves of the tree do. An OLE item cannot go back to its old storage, so items
/// move to their new ones only when the outermost scope finishes.
class ZtDoc::SaveScope : win::Pinned {
public:
    /// Whether the end of the scope sets m_bSameAsLoad and m_bRemember to TRUE again.
    enum Flags { ResetFlags, KeepFlags };

    explicit SaveScope(ZtDoc& document, Flags flags = ResetFlags);
    ~SaveScope();

    /// The save has succeeded, and everything stays as it is now.
    void finish();

    /// The save has succeeded: the document and its items stay with the storage that was written,
    /// or after a copy go back to their own, as m_bSameAsLoad and m_bRemember say.
    void finishAndSettle();

    /// `document` is being deleted, which a host may do to a child in the middle of a save.
    static void forget(ZtDoc& document);

private:
    struct State {
        ZtDoc* document;
        win::ComPtr<IStorage> storage;
        BOOL modified;
    };

    void recordTree(ZtDoc& document);
    void rollBack() noexcept;

    ZtDoc& m_document;
    Flags m_flags;
    SaveScope* m_outer;
    /// The document first, then its descendants; empty once finished.
    std::vector<State> m_tree;
    /// A child that is saved clears the flags of all its ancestors.
    std::vector<std::pair<ZtDoc*, BOOL>> m_ancestors;
    std::vector<ZtDoc*> m_documentsWithItemsToMove;
};

} // namespace ZtLib300
