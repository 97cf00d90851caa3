// OLE property sets, held in memory. See docs/formats.md for the stored form.
//
// A value is passed in its memory form:
//   - numbers, dates and class ids: a pointer to the value;
//   - VT_LPSTR, and the wide texts VT_LPWSTR, VT_BSTR and VT_STREAM to VT_STORED_OBJECT: the text;
//   - VT_BLOB, VT_BLOB_OBJECT and VT_CF: a 32-bit byte count and then the bytes;
//   - with VT_VECTOR: a 32-bit element count and then the elements, texts with a count in front.
// Failures are answered FALSE or null and record no error. Not thread-safe.
#pragma once

#include <ztlib/ztobject.h>
#include <ztlib/ztstring.h>

#include <afxcoll.h>
#include <objidl.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ZtLib300 {

class PropertyReader;
class PropertyWriter;

class ZTLIB_API ZtProperty : public ZtObject {
    DECLARE_DYNAMIC(ZtProperty)

public:
    ZtProperty() = default;
    ZtProperty(DWORD id, const void* value, DWORD type);

    DWORD GetID() const { return m_id; }
    void SetID(DWORD id) { m_id = id; }
    DWORD GetType() const { return m_type; }
    /// Relabels the value without converting it. One that is too short for `type` counts as absent.
    void SetType(DWORD type) { m_type = type; }

    /// Copies `value`, which may be null or what Get returned. FALSE, with the property unchanged,
    /// for a type that cannot be held or when memory is short.
    int Set(DWORD id, const void* value, DWORD type);

    /// The value, valid until it is set again; null for none and for a vector. Texts and VT_CF come
    /// without their count, and texts always terminated; blobs come with their count in front.
    /// `size`, which may be null, receives the number of bytes without the count.
    void* Get(DWORD* size);
    /// The value as it is held, counts included.
    void* GetRawValue() { return m_value ? m_value->data() : nullptr; }

    int WriteToStream(IStream* stream) const;
    int ReadFromStream(IStream* stream);

private:
    friend class ZtPropertySection;

    bool write(PropertyWriter& writer) const;
    bool read(PropertyReader& reader);

    DWORD m_id = 0;
    DWORD m_type = VT_EMPTY;
    /// Bytes, not text: a string holds the many small values without allocating.
    std::optional<std::string> m_value;
};

/// The properties of one format id, which the section owns, and a dictionary of their names.
class ZTLIB_API ZtPropertySection : public ZtObject {
    DECLARE_DYNAMIC(ZtPropertySection)

public:
    ZtPropertySection() = default;
    explicit ZtPropertySection(GUID formatID) : m_formatID(formatID) {}
    ~ZtPropertySection() override;

    GUID GetFormatID() const { return m_formatID; }
    void SetFormatID(GUID formatID) { m_formatID = formatID; }
    /// The stored size in bytes, as last read or written.
    DWORD GetSize() const { return m_size; }
    DWORD GetCount() const { return static_cast<DWORD>(m_properties.GetCount()); }
    CObList* GetList() { return &m_properties; }

    /// Adds or replaces a property. After FALSE the section is unchanged.
    int Set(DWORD id, const void* value, DWORD type);
    /// Replaces the value of a property that has a type already.
    int Set(DWORD id, const void* value);
    void* Get(DWORD id, DWORD* size = nullptr) const;
    void Remove(DWORD id);
    /// Leaves the dictionary and the section name.
    void RemoveAll();

    ZtProperty* GetProperty(DWORD id) const;
    /// Takes over `property`, without looking for another of its id.
    void AddProperty(ZtProperty* property);

    /// Names are compared, and stored, in lower case.
    int LookupName(const wchar_t* name, DWORD& id) const;
    /// FALSE when the name is taken.
    int AddName(DWORD id, const wchar_t* name);
    int SetSectionName(const wchar_t* name);

    int WriteToStream(IStream* stream);
    int ReadFromStream(IStream* stream);
    /// FALSE for a name of more than 254 bytes in the ANSI code page.
    int WriteDictionary(IStream* stream) const;
    /// Passes over a name that could not be written again.
    int ReadDictionary(IStream* stream);

private:
    friend class ZtPropertySet;

    bool write(PropertyWriter& writer);
    bool read(PropertyReader& reader);
    bool writeDictionary(PropertyWriter& writer) const;
    bool readDictionary(PropertyReader& reader);

    GUID m_formatID = {};
    DWORD m_size = 0;
    CObList m_properties;
    std::map<std::wstring, DWORD> m_dictionary;
    ZtString m_sectionName;
};

/// A list of sections, which the set owns.
class ZTLIB_API ZtPropertySet : public ZtObject {
    DECLARE_DYNAMIC(ZtPropertySet)

public:
    ZtPropertySet();
    explicit ZtPropertySet(GUID classID);
    ~ZtPropertySet() override;

    WORD GetByteOrder() const { return m_byteOrder; }
    WORD GetFormatVersion() const { return m_formatVersion; }
    void SetFormatVersion(WORD version) { m_formatVersion = version; }
    DWORD GetOSVersion() const { return m_osVersion; }
    void SetOSVersion(DWORD version) { m_osVersion = version; }
    GUID GetClassID() const { return m_classID; }
    void SetClassID(GUID classID) { m_classID = classID; }

    DWORD GetCount() const { return static_cast<DWORD>(m_sections.GetCount()); }
    CObList* GetList() { return &m_sections; }
    ZtPropertySection* GetSection(GUID formatID) const;
    /// Takes over `section`, without looking for another of its format id.
    void AddSection(ZtPropertySection* section);
    /// The section of that format id, which is added when there is none.
    ZtPropertySection* AddSection(GUID formatID);
    void Remove(GUID formatID);
    void RemoveAll();

    /// Adds the section when there is none. After FALSE the set is unchanged.
    int Set(GUID formatID, DWORD id, const void* value, DWORD type);
    int Set(GUID formatID, DWORD id, const void* value);
    void* Get(GUID formatID, DWORD id, DWORD* size = nullptr) const;
    void Remove(GUID formatID, DWORD id);
    ZtProperty* GetProperty(GUID formatID, DWORD id) const;
    /// Takes over `property` only when the section exists.
    void AddProperty(GUID formatID, ZtProperty* property);

    /// Writes at the stream's position. FALSE also when a property lacks its value.
    int WriteToStream(IStream* stream);
    /// Replaces the sections. After FALSE the set has those that were read whole.
    int ReadFromStream(IStream* stream);

protected:
    /// What the header of a new set says of the system.
    static DWORD currentOSVersion();

private:
    static constexpr WORD LittleEndianMark = 0xFFFE;

    bool write(PropertyWriter& writer);
    bool read(PropertyReader& reader);

    WORD m_byteOrder = LittleEndianMark;
    WORD m_formatVersion = 0;
    DWORD m_osVersion;
    GUID m_classID;
    CObList m_sections;
};

} // namespace ZtLib300
