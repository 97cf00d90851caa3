#include <ztlib/ztpropertyset.h>

#include "storage/properties/ownedlist.h"
#include "storage/properties/propertybytes.h"

namespace ZtLib300 {
namespace {

/// In bytes, with the terminator. One more is read than is ever written.
constexpr size_t LongestNameWritten = 255;
constexpr size_t LongestNameRead = 256;

struct SectionHeader {
    DWORD size;
    DWORD propertyCount;
};

struct TableEntry {
    DWORD id;
    DWORD offset;
};

std::wstring lowerCase(const wchar_t* name)
{
    ZtString text(name);
    text.makeLower();
    return text.getNativeString();
}

bool canBeWritten(std::wstring_view name)
{
    return toAnsi(name).size() < LongestNameWritten;
}

bool writeName(PropertyWriter& writer, DWORD id, std::wstring_view name)
{
    writer.put(id);
    writer.putCountedText<char>(toAnsi(name));
    return canBeWritten(name);
}

} // namespace

IMPLEMENT_DYNAMIC(ZtPropertySection, ZtObject)

ZtPropertySection::~ZtPropertySection()
{
    RemoveAll();
}

int ZtPropertySection::Set(DWORD id, const void* value, DWORD type)
{
    if (ZtProperty* const property = GetProperty(id))
        return property->Set(id, value, type);

    bool added = false;
    succeeds([&] {
        auto property = std::make_unique<ZtProperty>();
        added = property->Set(id, value, type) && handOver(m_properties, std::move(property));
    });
    return added;
}

int ZtPropertySection::Set(DWORD id, const void* value)
{
    ZtProperty* const property = GetProperty(id);
    return property && property->GetType() != VT_EMPTY &&
           property->Set(id, value, property->GetType());
}

void* ZtPropertySection::Get(DWORD id, DWORD* size) const
{
    ZtProperty* const property = GetProperty(id);
    return property ? property->Get(size) : nullptr;
}

void ZtPropertySection::Remove(DWORD id)
{
    deleteFrom(m_properties, GetProperty(id));
}

void ZtPropertySection::RemoveAll()
{
    deleteAllFrom(m_properties);
}

ZtProperty* ZtPropertySection::GetProperty(DWORD id) const
{
    return findIn<ZtProperty>(m_properties,
                              [&](const ZtProperty& property) { return property.GetID() == id; });
}

void ZtPropertySection::AddProperty(ZtProperty* property)
{
    m_properties.AddTail(property);
}

int ZtPropertySection::LookupName(const wchar_t* name, DWORD& id) const
{
    const auto entry = m_dictionary.find(lowerCase(name));
    if (entry == m_dictionary.end())
        return FALSE;
    id = entry->second;
    return TRUE;
}

int ZtPropertySection::AddName(DWORD id, const wchar_t* name)
{
    bool nameExists = false;
    const bool stored =
        succeeds([&] { nameExists = !m_dictionary.emplace(lowerCase(name), id).second; });
    ZT_ASSERT(!nameExists);
    return stored && !nameExists;
}

int ZtPropertySection::SetSectionName(const wchar_t* name)
{
    m_sectionName = name;
    return TRUE;
}

int ZtPropertySection::WriteToStream(IStream* stream)
{
    return writeProperties(stream, [&](PropertyWriter& writer) { return write(writer); });
}

int ZtPropertySection::ReadFromStream(IStream* stream)
{
    return readProperties(stream, [&](PropertyReader& reader) { return read(reader); });
}

int ZtPropertySection::WriteDictionary(IStream* stream) const
{
    return writeProperties(stream, [&](PropertyWriter& writer) { return writeDictionary(writer); });
}

int ZtPropertySection::ReadDictionary(IStream* stream)
{
    return readProperties(stream, [&](PropertyReader& reader) { return readDictionary(reader); });
}

bool ZtPropertySection::write(PropertyWriter& writer)
{
    std::vector<const ZtProperty*> properties;
    for (POSITION position = m_properties.GetHeadPosition(); position;) {
        const auto* const property = static_cast<ZtProperty*>(m_properties.GetNext(position));
        if (property->GetID() != PID_DICTIONARY)
            properties.push_back(property);
    }
    const auto count = static_cast<DWORD>(properties.size() + 1);

    const size_t start = writer.position();
    writer.putZeros(sizeof(SectionHeader) + count * sizeof(TableEntry));
    size_t entry = start + sizeof(SectionHeader);
    const auto listNextValue = [&](DWORD id) {
        writer.putAt(entry, TableEntry{id, static_cast<DWORD>(writer.position() - start)});
        entry += sizeof(TableEntry);
    };

    for (const ZtProperty* property : properties) {
        listNextValue(property->GetID());
        if (!property->write(writer))
            return false;
    }
    // The dictionary is not padded, so any value behind it would be misaligned.
    listNextValue(PID_DICTIONARY);
    if (!writeDictionary(writer))
        return false;

    m_size = static_cast<DWORD>(writer.position() - start);
    writer.putAt(start, SectionHeader{m_size, count});
    return true;
}

bool ZtPropertySection::read(PropertyReader& reader)
{
    RemoveAll();
    const size_t start = reader.position();
    SectionHeader header{};
    if (!reader.get(header))
        return false;
    m_size = header.size;

    for (size_t index = 0; index < header.propertyCount; ++index) {
        TableEntry entry{};
        reader.seek(start + sizeof header + index * sizeof entry);
        if (!reader.get(entry))
            return false;

        reader.seek(start + entry.offset);
        if (entry.id == PID_DICTIONARY) {
            if (!readDictionary(reader))
                return false;
            continue;
        }
        auto property = std::make_unique<ZtProperty>(entry.id, nullptr, VT_EMPTY);
        if (!property->read(reader))
            return false;
        handOver(m_properties, std::move(property));
    }
    return true;
}

bool ZtPropertySection::writeDictionary(PropertyWriter& writer) const
{
    writer.put(static_cast<DWORD>(m_dictionary.size() + 1));
    bool fits = writeName(writer, PID_DICTIONARY, m_sectionName.getNativeString());
    for (const auto& [name, id] : m_dictionary)
        fits &= writeName(writer, id, name);
    return fits;
}

bool ZtPropertySection::readDictionary(PropertyReader& reader)
{
    DWORD count = 0;
    if (!reader.get(count))
        return false;

    for (DWORD index = 0; index < count; ++index) {
        DWORD id = 0;
        DWORD length = 0;
        std::span<const BYTE> ansi;
        if (!reader.get(id) || !reader.get(length) || length > LongestNameRead ||
            !reader.getBytes(length, ansi))
            return false;

        const bool namesSection = index == 0 && id == PID_DICTIONARY;
        const std::wstring name = namesSection ? fromAnsi(ansi) : lowerCase(fromAnsi(ansi).c_str());
        // Keeping such a name would fail every later save of the document that it came with.
        if (!canBeWritten(name))
            continue;
        if (namesSection)
            SetSectionName(name.c_str());
        else
            m_dictionary.emplace(name, id);
    }
    return true;
}

} // namespace ZtLib300
