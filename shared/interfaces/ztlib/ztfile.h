// The byte streams: disk files, streams of compound files, heap blocks and global memory.
#pragma once

#include <ztlib/ztfilebase.h>
#include <ztlib/ztstring.h>

#include <objidl.h>

#include <memory>

class COleDateTime;
class COleStreamFile;
class CSharedFile;

namespace ZtLib300 {

/// A disk file, closed at the latest when the object is destroyed.
class ZTLIB_API ZtFile : public ZtFileImpl {
    DECLARE_DYNAMIC(ZtFile)

public:
    ZtFile() = default;
    /// Takes over an open handle. The file has no name.
    explicit ZtFile(HANDLE file);
    ~ZtFile() override;

    /// `openFlags` are those of `CFile`.
    ZtReturn open(const wchar_t* name, UINT openFlags);
    /// Creates an empty file with a unique name and opens it. Of `directory` only the drive and
    /// folder count, so it may be the path of a neighbouring file. Without one, or when no file
    /// can be made there, the module's temporary folder is used, or else the system's. The caller
    /// removes the file.
    ZtReturn makeTempFile(const wchar_t* directory, UINT openFlags, const wchar_t* prefix);

    /// The name that was last opened successfully; it outlasts `close`.
    const ZtString& getFileName() const { return m_fileName; }
    Int16s hasValidFileHandle() const;

    /// Opens the file again by name. `openFlags` 0 means read-write without denying anything.
    ZtReturn clone(ZtFileBase*& copy, UINT openFlags) override;

    static Int16s Exists(const wchar_t* path);
    /// In local time. A time that the file system does not keep is given as `modified`.
    static Int16s GetTimes(const wchar_t* path, COleDateTime& created, COleDateTime& accessed,
                           COleDateTime& modified);
    /// Overwrites `destination`.
    static Int16s CopyFileW(const wchar_t* source, const wchar_t* destination);
    static ZtReturn Remove(const wchar_t* path);
    static ZtReturn Rename(const wchar_t* oldPath, const wchar_t* newPath);
    /// Creates an empty temporary file, which the caller removes, and returns its name; empty when
    /// none can be made. `extension` may be null.
    static ZtString MakeTempFileName(const wchar_t* extension);
    /// Moves a file aside under a temporary name, or copies it when it cannot be moved.
    static Int16s BackupFile(const wchar_t* path, ZtString& backupName);
    /// Puts a backup in place of `path`. The backup is gone only after success.
    static Int16s RestoreFile(const wchar_t* backupName, const wchar_t* path);
    /// Changes the current directory of the process while it runs.
    static Int16s GetAbsolutePathFromRelativePath(const wchar_t* baseDirectory,
                                                  const wchar_t* relativePath,
                                                  ZtString& absolutePath);

protected:
    CFile& getCFile() override;
    Int16s isFileValid() override;

private:
    CFile m_file;
    ZtString m_fileName;
};

/// A stream of a compound file, or any other `IStream`.
class ZTLIB_API ZtOleStreamFile : public ZtFileImpl {
    DECLARE_DYNAMIC(ZtOleStreamFile)

public:
    /// The caller keeps its own reference to `stream`.
    explicit ZtOleStreamFile(IStream* stream = nullptr);
    ~ZtOleStreamFile() override;

    /// `openFlags` are STGM_ flags, and names have at most 31 characters. On failure `error`,
    /// when given, receives the cause.
    Int16s createStream(IStorage* storage, const wchar_t* name, DWORD openFlags,
                        CFileException* error = nullptr);
    Int16s openStream(IStorage* storage, const wchar_t* name, DWORD openFlags,
                      CFileException* error = nullptr);

    /// Adds no reference. Null when no stream is open.
    IStream* getIStream() const;
    Int16s getName(ZtString& name) const;
    static Int16s GetNameOfStream(IStream* stream, ZtString& name);

    /// Copies from this stream's position to the destination's. The counters may be null.
    ZtReturn copyTo(ZtOleStreamFile* destination, ULARGE_INTEGER count, ULARGE_INTEGER* bytesRead,
                    ULARGE_INTEGER* bytesWritten);
    /// Copies from this stream's position, not from its start.
    ZtReturn copyEntireStreamTo(ZtOleStreamFile* destination);

    /// Ignores `openFlags`.
    ZtReturn clone(ZtFileBase*& copy, UINT openFlags) override;

protected:
    CFile& getCFile() override;
    Int16s isFileValid() override;

private:
    std::unique_ptr<COleStreamFile> m_file;
};

/// A stream in a heap block that grows on demand.
class ZTLIB_API ZtMemFile : public ZtFileImpl {
public:
    explicit ZtMemFile(UINT growBytes = 1024);

    /// See `CMemFile::Attach`.
    void attach(BYTE* buffer, UINT size, UINT growBytes = 0);
    /// Hands the block to the caller, who releases it with `free`.
    BYTE* detach();

protected:
    CFile& getCFile() override;

private:
    CMemFile m_file;
};

/// A stream in a global-memory block.
class ZTLIB_API ZtSharedMemFile : public ZtFileImpl {
public:
    explicit ZtSharedMemFile(UINT allocFlags = GMEM_MOVEABLE | GMEM_SHARE, UINT growBytes = 4096);
    ~ZtSharedMemFile() override;

    /// Takes over `block`, all of which becomes the stream's content.
    void setHandle(HGLOBAL block, BOOL allowGrow = TRUE);
    /// Hands the block to the caller, unlocked. It may be longer than the stream.
    HGLOBAL detach();

protected:
    CFile& getCFile() override;

private:
    std::unique_ptr<CSharedFile> m_file;
};

} // namespace ZtLib300
