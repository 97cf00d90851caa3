// Names that are identifiers, unique within a manager whatever their case. Nothing here is
// thread-safe.
#pragma once

#include <ztlib/ztdependents.h>
#include <ztlib/ztstring.h>

#include <afxtempl.h>

namespace ZtLib300 {

class ZtDoc;
class ZtObjectName;

/// The names of one family of objects. It does not own them, and must outlive them.
class ZTLIB_API ZtObjectNameManager {
public:
    /// FALSE when another object holds the name, or when there is no name or no memory.
    Int16s registerNamedObject(ZtObjectName* object);
    /// FALSE, with nothing removed, unless it is `object` that holds its name.
    Int16s unregisterNamedObject(ZtObjectName* object);
    ZtObjectName* lookupNamedObject(const wchar_t* name) const;

    /// 1, 2, 3 and so on, counted separately for each kind.
    Int32u getSerialNumber(Int16u kind);

private:
    CMap<ZtString, const wchar_t*, ZtObjectName*, ZtObjectName*> m_names;
    CMap<Int16u, Int16u, Int32u, Int32u> m_serialNumbers;
};

/// The name of an object. Without a manager a name is kept, but registered nowhere.
class ZTLIB_API ZtObjectName {
public:
    ZtObjectName() = default;
    /// A copy has the same text and manager, but the name stays registered to the source.
    ZtObjectName(const ZtObjectName&) = default;
    ZtObjectName& operator=(const ZtObjectName& other);
    virtual ~ZtObjectName();

    /// Gives an unnamed object its default name first; empty if it cannot have one. The text is
    /// valid until the name changes.
    const wchar_t* getName();
    /// FALSE, with nothing changed, for a name that `checkName` refuses.
    Int16s setName(const wchar_t* name);
    Int16s clearName();
    /// Compares without regard to case, in the product's locale.
    Int16s isNamed(ZtString name) const;

    Int16s checkName(const wchar_t* name);
    /// A letter, followed by letters, digits and underscores.
    Int16s isNameValid(const wchar_t* name) const;
    /// Whether no other object of the manager holds the name.
    Int16s isNameUnique(const wchar_t* name);

protected:
    /// The manager to attach when none is attached yet; may be null.
    virtual ZtObjectNameManager* getNameManager() = 0;

public:
    /// A default name is this text and a number. An empty root means no default name.
    virtual ZtString getDefaultNameRoot() = 0;
    /// Selects the manager's counter for that number; with 0 the lowest free number is taken.
    virtual Int16u getDefaultNameKind() = 0;

protected:
    void initName();
    /// Neither checks nor registers the name.
    void internalSetName(const wchar_t* name);
    /// No manager may be attached yet.
    void setNameManager(ZtObjectNameManager* manager);
    /// Registers the name, first attaching `manager` (or else its own) if none is attached.
    Int16s enlist(ZtObjectNameManager* manager = nullptr);
    Int16s delist();

    static Int16s isValidFirstChar(const wchar_t* ch);
    static Int16s isValidChar(const wchar_t* ch);
    /// Replaces what may not be in a name by underscores, and makes the result unique.
    ZtReturn fixName(ZtString& name);
    /// Appends the first number from 1 to 99 that makes the name acceptable.
    ZtReturn makeUniqueName(ZtString& name);

private:
    friend class ZtObjectNameManager;
    friend class ZtObjectWithName;

    ZtObjectNameManager* attachedManager();

    ZtString m_name;
    ZtString m_key; ///< The name in lower case, kept so that delisting needs no memory.
    ZtObjectNameManager* m_manager = nullptr;
};

/// An object with dependants whose name is unique within its document.
class ZTLIB_API ZtObjectWithName : public ZtObjectWithDependencies, public ZtObjectName {
    DECLARE_DYNAMIC(ZtObjectWithName)

    /// The two storing operations write the name, which may be a new default one.
    ZtReturn store(ZtRecordArchive& archive) override;
    virtual ZtReturn saveContentsIn(ZtArchive& archive);
    /// A name that `setName` refuses is passed over.
    virtual ZtReturn loadFrom(ZtArchive& archive);
    /// Joins the names of the archive's document, repairing a name that is invalid or taken.
    /// Adds to `bytesRead`. After a failure the object has the name it had.
    virtual ZtReturn load(ZtRecordArchive& archive, Int32u& bytesRead);
    /// May be null.
    virtual ZtDoc* getDocument() = 0;

protected:
    ZtObjectNameManager* getNameManager() override;

private:
    ZtReturn repairName(ZtString& name, ZtObjectNameManager* manager);
};

} // namespace ZtLib300
