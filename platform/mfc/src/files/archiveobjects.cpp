/*
 * Stores and loads graphs of objects, writing each object's data once and a number wherever it
 * occurs again. Classes and objects share one sequence of numbers, which the storing side keeps in
 * a map and the loading side in a vector. Both sides must therefore number in the same order: the
 * class first, then the object, then whatever its Serialize meets. A tag in front of each object
 * tells ReadObject whether null, a known object, a known class or a new class follows.
 */
#include <mfc/archive.h>

#include "archiveindex.h"

#include <win/guards.h>

#include <cstring>
#include <utility>

using afx::detail::ArchiveIndex;
using afx::detail::unknownSchema;

namespace {

constexpr WORD nullTag = 0;
constexpr WORD newClassTag = 0xFFFF;
constexpr WORD wideTagFollows = 0x7FFF;
constexpr WORD classBit = 0x8000;
constexpr DWORD wideClassBit = 0x80000000;

constexpr WORD classNameCapacity = 64;

void writeReference(CArchive& archive, DWORD index, bool isClass)
{
    // Object 5 is written as 0x0005 and class 5 as 0x8005. The comparison is strict because 0x7FFF
    // announces a wide tag, and with the class bit it would become 0xFFFF, the tag of a new class.
    // Index 0x7FFF therefore takes the wide form, 0x7FFF and then 0x00007FFF.
    if (index < wideTagFollows)
        archive << static_cast<WORD>(isClass ? index | classBit : index);
    else
        archive << wideTagFollows << (isClass ? index | wideClassBit : index);
}

/// Numbers `item` when it is new, and then returns 0.
DWORD findOrAdd(ArchiveIndex& index, const void* item)
{
    // Numbers start at 1 because 0 is the null tag; the blank first entry of the loaded vector
    // keeps the other side in step.
    const auto [entry, added] = index.stored.try_emplace(item, index.stored.size() + 1);
    return added ? 0 : entry->second;
}

/// A file decides how deeply its objects nest, and must not be able to overflow the stack.
bool hasStackForNesting(int depth)
{
    // The stack grows down towards AllocationBase, so the distance from a local variable to that
    // base is what remains. Only each sixteenth level pays for the query, and the reserve has to
    // cover the levels between.
    constexpr int checkInterval = 16;
    constexpr ptrdiff_t reserve = 128 * 1024;
    if (depth % checkInterval != 0)
        return true;
    MEMORY_BASIC_INFORMATION stack{};
    ::VirtualQuery(&stack, &stack, sizeof stack);
    return reinterpret_cast<BYTE*>(&stack) - static_cast<BYTE*>(stack.AllocationBase) > reserve;
}

} // namespace

void CRuntimeClass::Store(CArchive& archive) const
{
    const auto length = static_cast<WORD>(std::strlen(m_lpszClassName));
    archive << static_cast<WORD>(m_wSchema) << length;
    archive.Write(m_lpszClassName, length);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& archive, UINT* schema)
{
    WORD storedSchema = 0;
    WORD length = 0;
    archive >> storedSchema >> length;
    if (schema)
        *schema = storedSchema;
    // At most 63 characters are accepted, which leaves a terminating zero in the cleared array.
    if (length >= classNameCapacity)
        AfxThrowArchiveException(CArchiveException::badClass);

    char name[classNameCapacity] = {};
    archive.EnsureRead(name, length);
    // A zero inside the stored name makes strlen shorter than length, and the class is then
    // refused instead of being looked up by a truncated name.
    return std::strlen(name) == length ? FromName(name) : nullptr;
}

ArchiveIndex& CArchive::index()
{
    if (!m_index)
        m_index = std::make_unique<ArchiveIndex>();
    return *m_index;
}

void CArchive::WriteObject(const CObject* object)
{
    requireStoring();
    if (!object) {
        *this << nullTag;
        return;
    }
    if (const auto known = index().stored.find(object); known != index().stored.end()) {
        writeReference(*this, known->second, false);
        return;
    }
    // For the first object the class becomes 1 and the object 2; a second object of that class
    // writes 0x8001 and becomes 3. The object is numbered before Serialize so that a cycle leading
    // back to it ends in a reference.
    writeClass(*object->GetRuntimeClass());
    findOrAdd(index(), object);
    // Serialize both stores and loads, which is why it cannot be const.
    const_cast<CObject*>(object)->Serialize(*this);
}

void CArchive::writeClass(const CRuntimeClass& runtimeClass)
{
    if (runtimeClass.m_wSchema == CRuntimeClass::noSchema)
        AfxThrowNotSupportedException();
    // Loading refuses a longer name, so such a file could never be read back.
    if (std::strlen(runtimeClass.m_lpszClassName) >= classNameCapacity)
        fail(CArchiveException::badClass);
    if (const DWORD known = findOrAdd(index(), &runtimeClass)) {
        writeReference(*this, known, true);
        return;
    }
    *this << newClassTag;
    runtimeClass.Store(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected)
{
    WORD tag = 0;
    *this >> tag;
    // This test comes before the one for the class bit, which 0xFFFF also contains.
    if (tag == newClassTag)
        return readNewObject(readNewClass(), expected);

    // A short class tag is brought to the wide form, 0x8005 becoming 0x80000005, so that one set
    // of checks serves both widths.
    DWORD wideTag = (tag & classBit) ? (tag & ~classBit) | wideClassBit : tag;
    if (tag == wideTagFollows)
        *this >> wideTag;
    if (wideTag == nullTag)
        return nullptr;

    const DWORD number = wideTag & ~wideClassBit;
    if (number >= index().loaded.size())
        fail(CArchiveException::badIndex);
    if (wideTag & wideClassBit)
        return readNewObject(number, expected);

    // The pointer is also null when the number belongs to a class or to an object that failed to
    // load.
    CObject* const object = index().loaded[number].object;
    if (!object)
        fail(CArchiveException::badIndex);
    if (expected && !object->IsKindOf(expected))
        fail(CArchiveException::badClass);
    return object;
}

DWORD CArchive::readNewClass()
{
    UINT schema = 0;
    CRuntimeClass* const runtimeClass = CRuntimeClass::Load(*this, &schema);
    if (!runtimeClass || runtimeClass->m_wSchema == CRuntimeClass::noSchema)
        fail(CArchiveException::badClass);
    if (!(runtimeClass->m_wSchema & VERSIONABLE_SCHEMA) && runtimeClass->m_wSchema != schema)
        fail(CArchiveException::badSchema);

    index().loaded.push_back({.runtimeClass = runtimeClass, .schema = schema});
    return static_cast<DWORD>(index().loaded.size() - 1);
}

CObject* CArchive::readNewObject(DWORD classIndex, const CRuntimeClass* expected)
{
    auto& loaded = index().loaded;
    // The entry is copied because loading the object appends to the vector, which may move its
    // elements.
    const ArchiveIndex::Entry entry = loaded[classIndex];
    if (!entry.runtimeClass)
        fail(CArchiveException::badIndex);
    if (expected && !entry.runtimeClass->IsDerivedFrom(expected))
        fail(CArchiveException::badClass);

    const win::ScopedValue nesting(index().depth, index().depth + 1);
    if (!hasStackForNesting(index().depth))
        fail(CArchiveException::genericException);

    if (!entry.runtimeClass->m_pfnCreateObject)
        fail(CArchiveException::badClass);
    // A class that can be created and yet gives nothing is out of memory, not a forgery.
    std::unique_ptr<CObject> object(entry.runtimeClass->CreateObject());
    if (!object)
        AfxThrowMemoryException();

    // The object is numbered before its data is read, because that data may refer back to it.
    const size_t number = loaded.size();
    loaded.push_back({.object = object.get()});
    win::ScopeExit forget([&] {
        // The objects read since may be owned by this one, and so go with it.
        for (size_t later = number; later < loaded.size(); ++later)
            loaded[later].object = nullptr;
    });
    // An object nested in this one sets its own schema, and this object's value returns once the
    // nested one is done.
    const win::ScopedValue schema(m_nObjectSchema, entry.schema);
    object->Serialize(*this);
    // If Serialize throws, this is skipped: the guard clears the entries first, and only then is
    // the object deleted.
    forget.dismiss();
    return object.release();
}

UINT CArchive::GetObjectSchema()
{
    // The schema is handed out once; a second call gets unknownSchema.
    return std::exchange(m_nObjectSchema, unknownSchema);
}
