// What the stored forms of printers, margins, fonts and picture formats have in common. See
// docs/formats.md.
#pragma once

#include <ztlib/ztarchive.h>
#include <ztlib/ztrecordarchive.h>
#include <ztlib/ztresult.h>

namespace ZtLib300::stored {

inline constexpr WORD archiveVersion = 0x0500;
inline constexpr WORD recordVersion = 0x0700;

enum RecordType : WORD {
    defaultPrinterRecord = 1,
    defaultPrinterEnd = 2,
    specificPrinterRecord = 3,
    specificPrinterEnd = 4,
    unPrinterRecord = 5,
    unPrinterEnd = 6,
    modeRecord = 7,
    fontRecord = 8,
    pictureFormatRecord = 9,
};

/// Store or load several values in either kind of archive, up to the first failure.
template <class Archive, class... Values>
ZtReturn storeAll(Archive& archive, const Values&... values)
{
    ZtReturn result = ZtRNoError;
    static_cast<void>(((result = archive.store(values)) || ...));
    return result;
}

template <class Archive, class... Values>
ZtReturn loadAll(Archive& archive, Values&... values)
{
    ZtReturn result = ZtRNoError;
    static_cast<void>(((result = archive.load(values)) || ...));
    return result;
}

/// Writes the version word, or reads and checks it.
inline ZtReturn serializeVersion(ZtArchive& archive)
{
    if (archive.IsStoring())
        return archive.store(archiveVersion);
    WORD version = 0;
    ZT_RETURN_IF_ERROR(archive.load(version));
    return version == archiveVersion ? ZtRNoError : ZT_ERROR(ZtRBadVersion);
}

/// Passes over other records and opens the next one of `type`.
inline ZtReturn openRecord(ZtRecordArchive& archive, WORD type)
{
    WORD version = recordVersion;
    DWORD length = 0;
    return archive.loadNextRecordHeader(type, version, StopRecordType, length);
}

/// Reads a class-tagged object, which must be a `Class` or null. `object` is null on failure.
template <class Class>
ZtReturn loadChecked(ZtArchive& archive, Class*& object)
{
    object = nullptr;
    CObject* loaded = nullptr;
    ZT_RETURN_IF_ERROR(archive.loadObject(loaded, RUNTIME_CLASS(Class)));
    object = static_cast<Class*>(loaded);
    return ZtRNoError;
}

} // namespace ZtLib300::stored
