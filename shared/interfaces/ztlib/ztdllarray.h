/*
 * Casts the elements of a general object array to ZtDLL pointers without a run-time check, so only
 * ZtDLL objects may be put in.
 */
#pragma once

#include <ztlib/ztdll.h>
#include <ztlib/ztobarray.h>

namespace ZtLib300 {

/// An array of libraries, which it does not own.
class ZtDLLArray : public ZtObjectArray {
public:
    using ZtObjectArray::ZtObjectArray;

    ZtDLL* operator[](Int32s index) const
    {
        return static_cast<ZtDLL*>(ZtObArray::operator[](index));
    }
    ZtDLL*& operator[](Int32s index)
    {
        // Refers to the stored slot itself, so assigning through the result replaces the element.
        return reinterpret_cast<ZtDLL*&>(ZtObArray::operator[](index));
    }

    ZtDLL* findMember(const ZtDLL* dll) const
    {
        return static_cast<ZtDLL*>(ZtObjectArray::findMember(dll));
    }
};

} // namespace ZtLib300
