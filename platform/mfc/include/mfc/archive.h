#pragma once

#include <mfc/file.h>

#include <memory>

class CDocument;

namespace afx::detail {
class ArchiveIndex;
}

/// Buffered, little-endian storing or loading of values and object graphs over a file, which must
/// outlive the archive. Failures are thrown as `CArchiveException*`, or as the file threw them.
/// A failed load leaves its target unchanged.
class AFX_API CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

    /// `buffer`, when given, holds `bufferSize` bytes and must outlive the archive.
    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    /// Closes the archive unless the mode has `bNoFlushOnDelete`. Only `Close` reports a failure.
    ~CArchive();

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    /// Null once the archive is closed.
    CFile* GetFile() const { return m_pFile; }

    /// Brings the file to the archive's position: writes what is buffered, or gives back what was
    /// read ahead.
    void Flush();
    /// Flushes and lets go of the file, which stays open.
    void Close();
    /// Lets go of the file and drops what is buffered.
    void Abort();

    /// Returns fewer than `count` bytes only at the end of the file.
    UINT Read(void* bytes, UINT count);
    /// Reads all the bytes, or throws.
    void EnsureRead(void* bytes, UINT count);
    void Write(const void* bytes, UINT count);

    /// Writes a tag and, the first time that the archive meets the object, its data.
    void WriteObject(const CObject* object);
    /// Returns null, an object read earlier or a new one, which the caller owns. An object that is
    /// no kind of `expected` (when given) is refused. One whose loading fails is deleted.
    CObject* ReadObject(const CRuntimeClass* expected);
    /// Inside `Serialize`, the schema that the object being loaded was stored with. It can be
    /// asked once; -1 when it is not known.
    UINT GetObjectSchema();

    CArchive& operator<<(BYTE value) { return put(value); }
    CArchive& operator<<(char value) { return put(value); }
    CArchive& operator<<(wchar_t value) { return put(value); }
    CArchive& operator<<(short value) { return put(value); }
    CArchive& operator<<(WORD value) { return put(value); }
    CArchive& operator<<(int value) { return put(value); }
    CArchive& operator<<(UINT value) { return put(value); }
    CArchive& operator<<(LONG value) { return put(value); }
    CArchive& operator<<(DWORD value) { return put(value); }
    CArchive& operator<<(LONGLONG value) { return put(value); }
    CArchive& operator<<(ULONGLONG value) { return put(value); }
    CArchive& operator<<(float value) { return put(value); }
    CArchive& operator<<(double value) { return put(value); }
    CArchive& operator<<(const CString& text);
    CArchive& operator<<(const CObject* object)
    {
        WriteObject(object);
        return *this;
    }

    CArchive& operator>>(BYTE& value) { return get(value); }
    CArchive& operator>>(char& value) { return get(value); }
    CArchive& operator>>(wchar_t& value) { return get(value); }
    CArchive& operator>>(short& value) { return get(value); }
    CArchive& operator>>(WORD& value) { return get(value); }
    CArchive& operator>>(int& value) { return get(value); }
    CArchive& operator>>(UINT& value) { return get(value); }
    CArchive& operator>>(LONG& value) { return get(value); }
    CArchive& operator>>(DWORD& value) { return get(value); }
    CArchive& operator>>(LONGLONG& value) { return get(value); }
    CArchive& operator>>(ULONGLONG& value) { return get(value); }
    CArchive& operator>>(float& value) { return get(value); }
    CArchive& operator>>(double& value) { return get(value); }
    /// Also takes strings that were stored in the ANSI code page.
    CArchive& operator>>(CString& text);
    CArchive& operator>>(CObject*& object)
    {
        object = ReadObject(nullptr);
        return *this;
    }

    /// The document being stored or loaded, if any.
    CDocument* m_pDocument = nullptr;
    /// Whether OLE items go into the archive itself instead of storages of their own.
    BOOL m_bForceFlat = TRUE;

private:
    template <typename T>
    CArchive& put(T value)
    {
        Write(&value, sizeof value);
        return *this;
    }

    template <typename T>
    CArchive& get(T& value)
    {
        T loaded;
        EnsureRead(&loaded, sizeof loaded);
        value = loaded;
        return *this;
    }

    [[noreturn]] void fail(int cause) const;
    void requireStoring() const;
    void requireLoading() const;
    void writeBuffer();
    afx::detail::ArchiveIndex& index();
    void writeClass(const CRuntimeClass& runtimeClass);
    CObject* readNewObject(DWORD classIndex, const CRuntimeClass* expected);
    DWORD readNewClass();

    CFile* m_pFile;
    UINT m_nMode;
    UINT m_nObjectSchema;
    std::unique_ptr<BYTE[]> m_ownBuffer;
    BYTE* m_buffer;
    UINT m_capacity;
    /// Storing, the bytes waiting to be written end at `m_next`. Loading, the bytes read ahead lie
    /// from `m_next` to `m_end`.
    UINT m_next = 0;
    UINT m_end = 0;
    std::unique_ptr<afx::detail::ArchiveIndex> m_index;
};
