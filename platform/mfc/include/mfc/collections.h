#pragma once

#include <mfc/array.h>
#include <mfc/list.h>
#include <mfc/map.h>

// The arrays of numbers are stored as a count and the elements. A count is 16 bits wide, or else
// 0xFFFF followed by 32 bits. After a failed load they hold the elements read so far.

class AFX_API CByteArray : public CArray<BYTE, BYTE> {
    DECLARE_SERIAL(CByteArray)

    void Serialize(CArchive& archive) override;
};

class AFX_API CWordArray : public CArray<WORD, WORD> {
    DECLARE_SERIAL(CWordArray)

    void Serialize(CArchive& archive) override;
};

class AFX_API CDWordArray : public CArray<DWORD, DWORD> {
    DECLARE_SERIAL(CDWordArray)

    void Serialize(CArchive& archive) override;
};

// None of these owns what its pointers point to.

class CPtrArray : public CArray<void*, void*> {};
class CStringArray : public CArray<CString> {};

class CPtrList : public CList<void*, void*> {
public:
    using CList::CList;
};

class CObList : public CList<CObject*, CObject*> {
public:
    using CList::CList;
};

class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
public:
    using CMap::CMap;
};

class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {
public:
    using CMap::CMap;
};

class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {
public:
    using CMap::CMap;
};

class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*> {
public:
    using CMap::CMap;
};

class CMapStringToPtr : public CMap<CString, LPCWSTR, void*, void*> {
public:
    using CMap::CMap;
};

class CMapStringToString : public CMap<CString, LPCWSTR, CString, LPCWSTR> {
public:
    using CMap::CMap;
};
