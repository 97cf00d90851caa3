// The undoable changes of a document. See ZtDoc::performCommand.
#pragma once

#include <ztlib/ztobarray.h>
#include <ztlib/ztstring.h>

namespace ZtLib300 {

class ZtDoc;

/// One change to a document. The host derives a class for each kind of change.
class ZTLIB_API ZtCommand : public ZtObject {
public:
    static constexpr UINT DefaultDescription = 0xFFFFFFFF;

    /// `descriptionID` is the string resource that names the command in the Undo and Redo menus.
    ZtCommand(ZtDoc* document, UINT descriptionID);

    /// Runs before `perform`; a failure cancels the command.
    virtual ZtReturn setup();
    /// FALSE unless overridden. Performing such a command wipes the undo history.
    virtual Int16s canUndo();
    /// For the host to ask; by default TRUE when the command cannot be undone.
    virtual Int16s shouldConfirm();
    virtual void getDescription(ZtString& description);
    virtual ZtReturn perform() = 0;
    /// Must be overridden together with `canUndo`.
    virtual ZtReturn undo();
    /// `perform`, unless overridden.
    virtual ZtReturn redo();

protected:
    ZtDoc* m_document; ///< Not owned.
    UINT m_descriptionID;
};

/// An array of commands, which it does not own.
class ZTLIB_API ZtCommandList : public ZtObjectArray {
public:
    using ZtObjectArray::ZtObjectArray;

    ZtCommand* operator[](Int32s index) const
    {
        return static_cast<ZtCommand*>(ZtObArray::operator[](index));
    }
    ZtCommand*& operator[](Int32s index)
    {
        return reinterpret_cast<ZtCommand*&>(ZtObArray::operator[](index));
    }
    ZtCommand* findMember(const ZtCommand* probe) const
    {
        return static_cast<ZtCommand*>(ZtObjectArray::findMember(probe));
    }
};

} // namespace ZtLib300
