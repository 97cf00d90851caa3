// Copying and converting DEVMODE blocks.
#pragma once

#include <ztlib/ztbase.h>

#include <win/guards.h>

namespace ZtLib300 {

/// Whatever its dmSize says, such a block has room for every public field.
using Mode = win::UniqueMalloc<DEVMODEW>;

/// 0 for no mode.
size_t modeSize(const DEVMODEW* mode);

/// The functions that return a mode give none when memory is short.
Mode zeroedMode(size_t size);
/// A generic mode without any field.
Mode blankMode();
/// A byte copy; none for a null mode or one of size 0.
Mode duplicateMode(const DEVMODEW* mode);
/// A copy in which the values that drivers stumble over are put right.
Mode normalisedMode(const DEVMODEW* mode);

inline bool isGeneric(const DEVMODEW* mode)
{
    return !mode || mode->dmDriverExtra == 0;
}

inline bool hasFields(const DEVMODEW& mode, DWORD fields)
{
    return (mode.dmFields & fields) == fields;
}

/// Lays the device-independent fields of `from`, which may be null, over `to`.
void copyGenericFields(DEVMODEW& to, const DEVMODEW* from);
/// Gives `to` the form name of `from`, or none if that has none.
void copyFormName(DEVMODEW& to, const DEVMODEW& from);

/// Writes the paper fields of `mode`, which may be null, to the diagnostic log.
void dumpMode(const NCHAR* title, const DEVMODEW* mode);

/// Hands a copy of `mode` to a caller of the library; false if there is a mode but no copy.
bool handOutMode(const DEVMODEW* mode, DEVMODEW*& copy);

} // namespace ZtLib300
