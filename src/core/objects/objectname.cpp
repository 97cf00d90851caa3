#include <ztlib/ztobjectname.h>

#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>

#include <kelvane/kelvane.h>

namespace ZtLib300 {

namespace {

ZtString keyOf(ZtString name)
{
    name.makeLower();
    return name;
}

ZtString numbered(const ZtString& root, Int32u number)
{
    ZtString name;
    name.Format(L"%s%lu", root, number);
    return name;
}

} // namespace

Int16s ZtObjectNameManager::registerNamedObject(ZtObjectName* object)
{
    if (!*object->getName())
        return FALSE;
    if (ZtObjectName* holder = nullptr; m_names.Lookup(object->m_key, holder))
        return holder == object;
    return succeeds([&] { m_names.SetAt(object->m_key, object); });
}

Int16s ZtObjectNameManager::unregisterNamedObject(ZtObjectName* object)
{
    ZtObjectName* holder = nullptr;
    return m_names.Lookup(object->m_key, holder) && holder == object &&
           m_names.RemoveKey(object->m_key);
}

ZtObjectName* ZtObjectNameManager::lookupNamedObject(const wchar_t* name) const
{
    ZtObjectName* holder = nullptr;
    m_names.Lookup(keyOf(name), holder);
    return holder;
}

Int32u ZtObjectNameManager::getSerialNumber(Int16u kind)
{
    return ++m_serialNumbers[kind];
}

ZtObjectName& ZtObjectName::operator=(const ZtObjectName& other)
{
    if (this != &other) {
        delist();
        m_name = other.m_name;
        m_key = other.m_key;
        m_manager = other.m_manager;
    }
    return *this;
}

ZtObjectName::~ZtObjectName()
{
    delist();
}

const wchar_t* ZtObjectName::getName()
{
    if (m_name.IsEmpty())
        initName();
    return m_name;
}

Int16s ZtObjectName::setName(const wchar_t* name)
{
    if (!checkName(name))
        return FALSE;
    delist();
    internalSetName(name);
    return enlist();
}

Int16s ZtObjectName::clearName()
{
    delist();
    internalSetName(L"");
    return TRUE;
}

Int16s ZtObjectName::isNamed(ZtString name) const
{
    return m_name.CompareNoCase(name, GetProductLocale()) == 0;
}

Int16s ZtObjectName::checkName(const wchar_t* name)
{
    return isNameValid(name) && isNameUnique(name);
}

Int16s ZtObjectName::isNameValid(const wchar_t* name) const
{
    if (!name || !isValidFirstChar(name))
        return FALSE;
    for (name = CharNextW(name); *name; name = CharNextW(name)) {
        if (!isValidChar(name))
            return FALSE;
    }
    return TRUE;
}

Int16s ZtObjectName::isNameUnique(const wchar_t* name)
{
    const ZtObjectNameManager* manager = attachedManager();
    const ZtObjectName* holder = manager ? manager->lookupNamedObject(name) : nullptr;
    return !holder || holder == this;
}

ZtObjectNameManager* ZtObjectName::attachedManager()
{
    if (!m_manager)
        m_manager = getNameManager();
    return m_manager;
}

void ZtObjectName::initName()
{
    ZtObjectNameManager* manager = attachedManager();
    const ZtString root = getDefaultNameRoot();
    const Int16u kind = getDefaultNameKind();
    if (root.IsEmpty() || !manager)
        return;

    ZtString name;
    Int32u number = 0;
    do {
        number = kind != 0 ? manager->getSerialNumber(kind) : number + 1;
        name = numbered(root, number);
    } while (manager->lookupNamedObject(name));

    internalSetName(name);
    enlist();
}

void ZtObjectName::internalSetName(const wchar_t* name)
{
    const ZtString text(name);
    m_key = keyOf(text);
    m_name = text;
}

void ZtObjectName::setNameManager(ZtObjectNameManager* manager)
{
    ZT_ASSERT(manager != nullptr && m_manager == nullptr);
    m_manager = manager;
}

Int16s ZtObjectName::enlist(ZtObjectNameManager* manager)
{
    ZT_ASSERT(!(m_manager && manager));
    if (!m_manager)
        m_manager = manager;
    return !attachedManager() || m_manager->registerNamedObject(this);
}

Int16s ZtObjectName::delist()
{
    return !m_manager || m_name.IsEmpty() || m_manager->unregisterNamedObject(this);
}

Int16s ZtObjectName::isValidFirstChar(const wchar_t* ch)
{
    return ZtIsAlpha(*ch);
}

Int16s ZtObjectName::isValidChar(const wchar_t* ch)
{
    return ZtIsAlphaDigit(*ch) || *ch == L'_';
}

ZtReturn ZtObjectName::fixName(ZtString& name)
{
    if (name.IsEmpty())
        return ZT_ERROR(ZtRProgrammingError);

    const auto length = static_cast<int>(name.getCharCount());
    for (int index = 0; index < length; ++index) {
        if (!isValidChar(name.getNativeString() + index))
            name.SetAt(index, L'_');
    }
    return isNameUnique(name) ? ZtRNoError : makeUniqueName(name);
}

ZtReturn ZtObjectName::makeUniqueName(ZtString& name)
{
    constexpr Int32u lastSuffix = 99;
    const ZtString root = name;
    for (Int32u suffix = 1; suffix <= lastSuffix && !root.IsEmpty(); ++suffix) {
        name = numbered(root, suffix);
        if (checkName(name))
            return ZtRNoError;
    }
    return ZT_ERROR(ZtRProgrammingError);
}

} // namespace ZtLib300
