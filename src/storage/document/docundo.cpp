// The undo and redo stack, which the main document holds for the whole tree.
#include <ztlib/ztdoc.h>

#include <ztlib/ztarray.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {
namespace {

/// Lists the commands from `first` to the end of the stack that `step` leads to.
WORD describe(const ZtCommandList& stack, Int32s first, Int32s step, ZtStringArray& descriptions)
{
    // The loop has no bound of its own. It stops at the first null entry, so it counts on the list
    // to give null for an index of -1 and for one past the end.
    descriptions.removeAll();
    for (Int32s index = first; stack[index]; index += step) {
        ZtString description;
        stack[index]->getDescription(description);
        descriptions.add(description);
    }
    return static_cast<WORD>(descriptions.size());
}

Int16s describe(ZtCommand* command, ZtString& description)
{
    // With no command `description` is left as it was, and only the result tells the caller so.
    if (command)
        command->getDescription(description);
    return command != nullptr;
}

} // namespace

ZtReturn ZtDoc::performCommand(ZtCommand* command)
{
    if (!command)
        return ZtRNoError;
    ZtDoc* const main = getMainDocument();
    // From here on the command belongs to the stack code: when setup() or perform() fails, the
    // unique_ptr deletes it, so the caller must not touch it again.
    const ZtReturn code = main->pushCommand(std::unique_ptr<ZtCommand>(command));
    main->notifyCommandStackChanged();
    return code;
}

ZtReturn ZtDoc::pushCommand(std::unique_ptr<ZtCommand> command)
{
    ZT_RETURN_IF_ERROR(command->setup());
    ZT_RETURN_IF_ERROR(command->perform());

    if (command->canUndo()) {
        purgeRedoStack();
        // The redo part is gone by now, so a full stack of n commands has m_undoIndex at n - 1.
        // Dropping the oldest one makes that n - 2, and the add below brings it back to n - 1.
        if (m_undoRedoStack.size() == MaxInt16s) {
            m_undoRedoStack.deleteAt(0);
            --m_undoIndex;
        }
        // The pointer is released only after the list has accepted it. If the add fails, the
        // command is still deleted here, and the stack is purged as for a command that cannot be
        // undone.
        if (m_undoRedoStack.add(command.get())) {
            std::ignore = command.release();
            ++m_undoIndex;
            return ZtRNoError;
        }
    }
    // Older commands cannot be undone past one that is not on the stack.
    purgeUndoStack();
    return ZtRNoError;
}

ZtReturn ZtDoc::performUndo()
{
    if (!isMainDocument())
        return getMainDocument()->performUndo();
    ZtCommand* const command = m_undoRedoStack[m_undoIndex];
    ZT_ASSERT(command);
    if (!command)
        return ZtRNoError;

    // Undoing moves only the index; the command stays on the stack for performRedo. After a
    // failure the state of the document no longer matches the stack, so all of it goes, redo part
    // included.
    const ZtReturn code = command->undo();
    if (code == ZtRNoError)
        --m_undoIndex;
    else
        purgeUndoStack();
    notifyCommandStackChanged();
    return code;
}

ZtReturn ZtDoc::performRedo()
{
    if (!isMainDocument())
        return getMainDocument()->performRedo();
    ZtCommand* const command = m_undoRedoStack[m_undoIndex + 1];
    ZT_ASSERT(command);
    if (!command)
        return ZtRNoError;

    // A failed redo costs only the commands above m_undoIndex. With five commands and m_undoIndex
    // at 2, entry 3 is tried; if it fails, entries 4 and 3 are deleted and 0 to 2 can still be
    // undone.
    const ZtReturn code = command->redo();
    if (code == ZtRNoError)
        ++m_undoIndex;
    else
        purgeRedoStack();
    notifyCommandStackChanged();
    return code;
}

Int16s ZtDoc::canUndo(ZtString& description)
{
    const ZtDoc* const main = getMainDocument();
    return describe(main->m_undoRedoStack[main->m_undoIndex], description);
}

Int16s ZtDoc::canRedo(ZtString& description)
{
    const ZtDoc* const main = getMainDocument();
    return describe(main->m_undoRedoStack[main->m_undoIndex + 1], description);
}

WORD ZtDoc::getallUndoDescriptions(ZtStringArray& descriptions)
{
    const ZtDoc* const main = getMainDocument();
    return describe(main->m_undoRedoStack, main->m_undoIndex, -1, descriptions);
}

WORD ZtDoc::getallRedoDescriptions(ZtStringArray& descriptions)
{
    const ZtDoc* const main = getMainDocument();
    return describe(main->m_undoRedoStack, main->m_undoIndex + 1, 1, descriptions);
}

void ZtDoc::purgeUndoStack()
{
    ZT_ASSERT(isMainDocument());
    m_undoRedoStack.deleteAll();
    m_undoIndex = -1;
}

void ZtDoc::purgeRedoStack()
{
    ZT_ASSERT(isMainDocument());
    // Runs from the top down, so that a deletion never shifts an entry that is still to be
    // visited.
    for (Int32s index = m_undoRedoStack.size() - 1; index > m_undoIndex; --index)
        m_undoRedoStack.deleteAt(index);
}

void ZtDoc::notifyCommandStackChanged()
{
    notifyListeners(&EventListener::commandStackChanged);
}

} // namespace ZtLib300
