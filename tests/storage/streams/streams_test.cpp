#include "support/host.h"
#include "support/memory.h"
#include "support/streams.h"

#include <ztlib/ztlockbytes.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr UINT create = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

class Streams : public testing::Test {
protected:
    TestHost host;
    const std::filesystem::path path = tempFolder() / "file";
};

TEST_F(Streams, OpenFailuresBecomeTheCurrentError)
{
    ZtFile file;
    EXPECT_EQ(file.open(path.c_str(), CFile::modeRead), FEFileNotFound);
    EXPECT_EQ(file.open((path / "x").c_str(), CFile::modeCreate), FEBadPath);
    EXPECT_EQ(GetZtErrorChain().getCode(), FEBadPath);
    EXPECT_TRUE(file.getFileName().IsEmpty());
}

TEST_F(Streams, AClonedFileHasItsOwnPosition)
{
    writeFile(path, "abcdef");
    ZtFile file;
    ASSERT_OK(file.open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
    readBytes(file, 4);

    const ZtCloneFileHelper clone(&file, TRUE);
    EXPECT_EQ(readBytes(*clone, 2), fromHex("6162"));
    EXPECT_EQ(file.getPosition(), 4u);

    ZtMemFile memory;
    EXPECT_EQ(ZtCloneFileHelper(&memory, TRUE).getZtFileBasePtr(), &memory);
}

TEST_F(Streams, PositionsBeyond32BitsAreFailures)
{
    FakeFile file;
    file.stream->position = 0x1'0000'0005;
    EXPECT_EQ(file.getPosition(), UnknownFileOffset);
    Int32u position = 0;
    EXPECT_EQ(file.seek(0, CFile::current, position), FEBadSeek);
}

TEST_F(Streams, AWholeStreamGoesIntoGlobalMemory)
{
    FakeFile file(fromHex("01020304"));
    win::UniqueGlobal block;
    ASSERT_OK(file.createAndFillGlobalBufferWithFileData(*block.put()));

    ZtSharedMemFile shared;
    const HGLOBAL handle = block.release();
    ::GlobalLock(handle);
    shared.setHandle(handle, FALSE);
    EXPECT_EQ(readBytes(shared, 9), fromHex("01020304"));
    block.reset(shared.detach());
    EXPECT_EQ(::GlobalFlags(block.get()) & GMEM_LOCKCOUNT, 0u);

    file.stream->position = 2;
    EXPECT_EQ(file.createAndFillGlobalBufferWithFileData(*block.put()), FEGeneric);
    EXPECT_FALSE(block);
}

TEST_F(Streams, AGapInMemoryReadsAsZeros)
{
    ZtMemFile file;
    ASSERT_OK(file.write("abcdef", 6));
    ASSERT_OK(file.setLength(1));
    Int32u position = 0;
    ASSERT_OK(file.seek(3, CFile::begin, position));
    ASSERT_OK(file.write("z", 1));
    ASSERT_OK(file.seekToBegin());
    EXPECT_EQ(readBytes(file, 9), fromHex("61 00 00 7A"));
}

TEST_F(Streams, OleStreamsAreNamedCopiedAndCloned)
{
    const auto storage = createStorage(path);
    ZtOleStreamFile source, copy;
    CFileException error;
    EXPECT_FALSE(source.openStream(storage.Get(), L"Source", STGM_SHARE_EXCLUSIVE, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    ASSERT_TRUE(source.createStream(storage.Get(), L"Source", create));
    ASSERT_TRUE(copy.createStream(storage.Get(), L"Copy", create));
    ZtString name;
    ASSERT_TRUE(copy.getName(name));
    EXPECT_STREQ(name, L"Copy");

    ASSERT_OK(source.write("abc", 3));
    ASSERT_OK(source.seekToBegin());
    ASSERT_OK(source.copyEntireStreamTo(&copy));
    const ZtCloneFileHelper clone(&copy, TRUE);
    ASSERT_OK(clone->seekToBegin());
    EXPECT_EQ(readBytes(*clone, 9), fromHex("616263"));
    EXPECT_EQ(copy.getPosition(), 3u);

    FakeFile full;
    full.stream->capacity = 1;
    ASSERT_OK(source.seekToBegin());
    EXPECT_EQ(source.copyEntireStreamTo(&full), FEDiskFull);
}

TEST_F(Streams, AGivenOleStreamKeepsItsOwnersReference)
{
    const auto stream = win::makeCom<FakeStream>();
    EXPECT_OK(ZtOleStreamFile(stream.Get()).close());
    EXPECT_EQ(ZtOleStreamFile(stream.Get()).getLength(), 0u);
    stream->AddRef();
    EXPECT_EQ(stream->Release(), 1u);
}

TEST_F(Streams, AStorageOpensOnAFileThatOthersRead)
{
    win::ComPtr<IStorage> storage;
    EXPECT_EQ(ZtStgOpenStorageOnReadOnlyFileLockBytes(path.c_str(), storage.GetAddressOf()),
              HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    writeFile(path, randomBytes(2000));
    EXPECT_HRESULT_FAILED(
        ZtStgOpenStorageOnReadOnlyFileLockBytes(path.c_str(), storage.GetAddressOf()));
    EXPECT_TRUE(heapIsValid());

    {
        // This can replace the file only if the failed attempt has closed it.
        const auto created = createStorage(path);
        ZtOleStreamFile stream;
        ASSERT_TRUE(stream.createStream(created.Get(), L"Data", create));
        ASSERT_OK(stream.write("abc", 3));
    }
    ZtFile otherReader;
    ASSERT_OK(otherReader.open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite));
    ASSERT_HRESULT_SUCCEEDED(
        ZtStgOpenStorageOnReadOnlyFileLockBytes(path.c_str(), storage.GetAddressOf()));
    ZtOleStreamFile stream;
    ASSERT_TRUE(stream.openStream(storage.Get(), L"Data", STGM_SHARE_EXCLUSIVE));
    EXPECT_EQ(readBytes(stream, 9), fromHex("616263"));
}

TEST_F(Streams, LockBytesReadUpToTheEndAndRefuseChanges)
{
    writeFile(path, "abcdef");
    HRESULT status = E_FAIL;
    const win::ComPtr<ILockBytes> bytes = new ReadOnlyFileLockBytes(path.c_str(), status);
    ASSERT_EQ(status, S_OK);

    char text[8] = {};
    ULONG count = 0;
    EXPECT_EQ(bytes->ReadAt({.QuadPart = 4}, text, 7, &count), S_OK);
    EXPECT_STREQ(text, "ef");
    EXPECT_EQ(bytes->ReadAt({.QuadPart = 0x1'0000'0000}, text, 7, &count), S_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(bytes->WriteAt({}, text, 1, &count), E_ACCESSDENIED);

    STATSTG stat;
    ASSERT_EQ(bytes->Stat(&stat, STATFLAG_DEFAULT), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, 6u);
    EXPECT_NE(stat.mtime.dwHighDateTime, 0u);
}

} // namespace
