/*
 * Keeps a list of property sections, each known by a format GUID, and moves the whole list to and
 * from a stream. Access by format and property number first finds the section with GetSection and
 * then passes the request on to it. In the stream a header comes first, then a table with one
 * entry per section, then the sections, and the offsets in the table tell the reader where each
 * section starts. Sections in the list belong to the set, which deletes them when they are removed
 * or when it is destroyed.
 */
#include <ztlib/ztpropertyset.h>

#include "storage/properties/ownedlist.h"
#include "storage/properties/propertybytes.h"

namespace ZtLib300 {
namespace {

// The fields follow the stored layout, so their order and sizes must not change; the assertion
// stops the build if padding creeps in.
struct SetHeader {
    WORD byteOrder;
    WORD formatVersion;
    DWORD osVersion;
    GUID classID;
    DWORD sectionCount;
};
static_assert(sizeof(SetHeader) == 28);

struct SectionEntry {
    GUID formatID;
    DWORD offset;
};
static_assert(sizeof(SectionEntry) == 20);

} // namespace

IMPLEMENT_DYNAMIC(ZtPropertySet, ZtObject)

ZtPropertySet::ZtPropertySet() : ZtPropertySet(GUID_NULL) {}

ZtPropertySet::ZtPropertySet(GUID classID) : m_osVersion(currentOSVersion()), m_classID(classID) {}

ZtPropertySet::~ZtPropertySet()
{
    RemoveAll();
}

DWORD ZtPropertySet::currentOSVersion()
{
    // The low word takes the version word of GetVersion, with the major number in its low byte,
    // and the high word the platform number.
    return MAKELONG(LOWORD(::GetVersion()), VER_PLATFORM_WIN32_NT);
}

ZtPropertySection* ZtPropertySet::GetSection(GUID formatID) const
{
    return findIn<ZtPropertySection>(m_sections, [&](const ZtPropertySection& section) {
        return section.GetFormatID() == formatID;
    });
}

void ZtPropertySet::AddSection(ZtPropertySection* section)
{
    m_sections.AddTail(section);
}

ZtPropertySection* ZtPropertySet::AddSection(GUID formatID)
{
    // A section that already has this format is returned as it is, so a second call adds no
    // duplicate.
    ZtPropertySection* const section = GetSection(formatID);
    return section ? section : handOver(m_sections, std::make_unique<ZtPropertySection>(formatID));
}

void ZtPropertySet::Remove(GUID formatID)
{
    deleteFrom(m_sections, GetSection(formatID));
}

void ZtPropertySet::RemoveAll()
{
    deleteAllFrom(m_sections);
}

int ZtPropertySet::Set(GUID formatID, DWORD id, const void* value, DWORD type)
{
    if (ZtPropertySection* const section = GetSection(formatID))
        return section->Set(id, value, type);

    // The section joins the list only once it has accepted the value, so a refused value leaves no
    // empty section behind. If the lambda is left early, added is still false.
    bool added = false;
    succeeds([&] {
        auto section = std::make_unique<ZtPropertySection>(formatID);
        added = section->Set(id, value, type) && handOver(m_sections, std::move(section));
    });
    return added;
}

int ZtPropertySet::Set(GUID formatID, DWORD id, const void* value)
{
    ZtPropertySection* const section = GetSection(formatID);
    // Without a type there is nothing to create a property from, so a missing section means
    // failure here.
    return section && section->Set(id, value);
}

void* ZtPropertySet::Get(GUID formatID, DWORD id, DWORD* size) const
{
    const ZtPropertySection* const section = GetSection(formatID);
    return section ? section->Get(id, size) : nullptr;
}

void ZtPropertySet::Remove(GUID formatID, DWORD id)
{
    if (ZtPropertySection* const section = GetSection(formatID))
        section->Remove(id);
}

ZtProperty* ZtPropertySet::GetProperty(GUID formatID, DWORD id) const
{
    const ZtPropertySection* const section = GetSection(formatID);
    return section ? section->GetProperty(id) : nullptr;
}

void ZtPropertySet::AddProperty(GUID formatID, ZtProperty* property)
{
    if (ZtPropertySection* const section = GetSection(formatID))
        section->AddProperty(property);
}

int ZtPropertySet::WriteToStream(IStream* stream)
{
    return writeProperties(stream, [&](PropertyWriter& writer) { return write(writer); });
}

int ZtPropertySet::ReadFromStream(IStream* stream)
{
    // The old sections go first, so a read that fails halfway leaves only the sections read up to
    // then.
    RemoveAll();
    return readProperties(stream, [&](PropertyReader& reader) { return read(reader); });
}

bool ZtPropertySet::write(PropertyWriter& writer)
{
    writer.put(SetHeader{m_byteOrder, m_formatVersion, m_osVersion, m_classID, GetCount()});
    size_t entry = writer.position();
    // Offsets are known only when each section is reached, so the table is reserved as zeros and
    // filled in by putAt. With the header at 0 and two sections, the entries lie at 28 and 48 and
    // the first section starts at 68.
    writer.putZeros(GetCount() * sizeof(SectionEntry));

    for (POSITION position = m_sections.GetHeadPosition(); position;) {
        auto* const section = static_cast<ZtPropertySection*>(m_sections.GetNext(position));
        const auto offset = static_cast<DWORD>(writer.position());
        writer.putAt(entry, SectionEntry{section->GetFormatID(), offset});
        entry += sizeof(SectionEntry);
        if (!section->write(writer))
            return false;
    }
    return true;
}

bool ZtPropertySet::read(PropertyReader& reader)
{
    SetHeader header{};
    if (!reader.get(header))
        return false;
    m_byteOrder = header.byteOrder;
    m_formatVersion = header.formatVersion;
    m_osVersion = header.osVersion;
    m_classID = header.classID;

    for (size_t index = 0; index < header.sectionCount; ++index) {
        SectionEntry entry{};
        // Reading a section moves the reader away from the table, so each turn seeks its own
        // entry: index 1 lies at 28 + 20 = 48.
        reader.seek(sizeof header + index * sizeof entry);
        if (!reader.get(entry))
            return false;

        reader.seek(entry.offset);
        auto section = std::make_unique<ZtPropertySection>(entry.formatID);
        if (!section->read(reader))
            return false;
        handOver(m_sections, std::move(section));
    }
    return true;
}

} // namespace ZtLib300
