/*
 * Records the storage and modified flag of a document and its descendants before a save, and puts
 * them back unless the save is finished. A filled m_tree is the sign of an unfinished scope:
 * finish() empties it, and the destructor rolls back whatever is left. The scopes of one tree form
 * a chain that starts at the main document's m_saveScope, so they must end in the reverse order of
 * their creation.
 */
#include "storage/document/savescope.h"

#include <ztlib/ztresult.h>

namespace ZtLib300 {

ZtDoc::SaveScope::SaveScope(ZtDoc& document, Flags flags)
    : m_document(document), m_flags(flags), m_outer(document.getMainDocument()->m_saveScope)
{
    recordTree(document);
    for (ZtDoc* ancestor = document.m_parent; ancestor; ancestor = ancestor->m_parent)
        m_ancestors.emplace_back(ancestor, ancestor->m_bModified);
    // Comes last: if recording throws, no destructor runs, and the main document must not be left
    // with a pointer to this scope.
    document.getMainDocument()->m_saveScope = this;
}

ZtDoc::SaveScope::~SaveScope()
{
    if (!m_tree.empty())
        rollBack();
    if (m_flags == ResetFlags) {
        m_document.m_bSameAsLoad = TRUE;
        m_document.m_bRemember = TRUE;
    }
    m_document.getMainDocument()->m_saveScope = m_outer;
}

void ZtDoc::SaveScope::forget(ZtDoc& document)
{
    // Nested scopes can each have recorded the same document, so the whole chain is searched.
    for (SaveScope* scope = document.getMainDocument()->m_saveScope; scope;
         scope = scope->m_outer) {
        std::erase_if(scope->m_tree,
                      [&](const State& state) { return state.document == &document; });
        std::erase(scope->m_documentsWithItemsToMove, &document);
    }
}

void ZtDoc::SaveScope::recordTree(ZtDoc& document)
{
    m_tree.push_back({&document, document.m_lpRootStg, document.m_bModified});
    for (ZtDoc* child : document.children())
        recordTree(*child);
}

void ZtDoc::SaveScope::rollBack() noexcept
{
    // Children first: a storage is released before the one that it lies in.
    for (auto state = m_tree.rbegin(); state != m_tree.rend(); ++state) {
        succeeds([&] { state->document->CommitItems(FALSE); });
        state->document->replaceStorage(state->storage.Get());
        // The OR only ever sets the flag: a change that was unsaved before counts again, and one
        // made during the save is not lost.
        state->document->m_bModified |= state->modified;
    }
    for (const auto& [ancestor, modified] : m_ancestors)
        ancestor->m_bModified |= modified;
}

void ZtDoc::SaveScope::finish()
{
    for (ZtDoc* document : m_documentsWithItemsToMove) {
        if (m_outer)
            m_outer->m_documentsWithItemsToMove.push_back(document);
        else
            document->CommitItems(TRUE);
    }
    // Popped from the back so that children release their storages before their parents; clear()
    // promises no order. An exception from CommitItems above leaves the tree filled, and the
    // destructor then rolls back.
    while (!m_tree.empty())
        m_tree.pop_back();
}

void ZtDoc::SaveScope::finishAndSettle()
{
    const bool elsewhere = !m_document.m_bSameAsLoad;
    if (elsewhere && m_document.m_bRemember)
        m_documentsWithItemsToMove.push_back(&m_document);
    else
        m_document.CommitItems(FALSE);

    if (m_document.m_bRemember)
        m_document.SetModifiedFlag(FALSE, FALSE, TRUE);
    else if (elsewhere)
        m_document.replaceStorage(m_tree.front().storage.Get());
    // Has to come last, since it empties m_tree, whose first entry holds the document's old
    // storage, and works through the list filled above.
    finish();
}

} // namespace ZtLib300
