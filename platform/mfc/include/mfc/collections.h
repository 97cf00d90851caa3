#pragma once

#include <mfc/array.h>
#include <mfc/list.h>
#include <mfc/map.h>

// None of these owns what its pointers point to.

class CByteArray : public CArray<BYTE, BYTE> {};
class CWordArray : public CArray<WORD, WORD> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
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
