/*
 * Tests the MFC file classes over a disk file, memory, a global memory block and a COM stream. The
 * checks cover what is written, where the position ends up and which exception a failure raises,
 * and that a refused operation leaves the data as it was. Failures of CFile and its relatives are
 * compared by their cause, where -1 stands for success.
 */
#include "causes.h"
#include "support/fakestream.h"

#include <afxadv.h>
#include <afxole.h>

#include <gtest/gtest.h>

using namespace zttest;

namespace {

TEST(File, OpensAsItsFlagsSay)
{
    const auto path = tempFolder() / "a.bin";
    const auto open = [&](UINT flags) {
        // The temporary file object closes at the end of the statement, so a successful attempt
        // leaves nothing open.
        return causeOf<CFileException>([&] { CFile(path.c_str(), flags); });
    };
    EXPECT_EQ(open(CFile::modeRead), CFileException::fileNotFound);

    writeFile(path, "abc");
    {
        // modeNoTruncate keeps the three bytes that are already there. While this file is open,
        // others may read but not write.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite |
                                     CFile::shareDenyWrite);
        EXPECT_EQ(file.GetLength(), 3u);
        EXPECT_EQ(open(CFile::modeRead | CFile::shareDenyNone), -1);
        EXPECT_EQ(open(CFile::modeWrite | CFile::shareDenyNone), CFileException::sharingViolation);
        EXPECT_EQ(causeOf<CFileException>([&] { file.Seek(-1, CFile::begin); }),
                  CFileException::badSeek);
    }
    // The file above is closed by now, so there is no sharing conflict. Without modeNoTruncate,
    // opening empties the file.
    EXPECT_EQ(open(CFile::modeCreate | CFile::modeWrite), -1);
    EXPECT_EQ(readText(path), "");
}

TEST(StdioFile, WritesAnsiLines)
{
    const auto path = tempFolder() / "log.txt";
    CStdioFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    file.WriteString(L"one\ncaf\xE9\n");
    file.Close();
    // Text mode turns each line feed into a carriage return and line feed, and the accented letter
    // is stored as one ANSI byte.
    EXPECT_EQ(readText(path), "one\r\ncaf\xE9\r\n");
}

TEST(MemFile, FillsGapsWithZerosAndRefusesBadSeeks)
{
    CMemFile file(4);
    file.Write("ab", 2);
    // Seeking past the end is allowed: 2 + 3 = 5. The write there makes the length 6, and bytes 2
    // to 4 must read as zero.
    EXPECT_EQ(file.Seek(3, CFile::current), 5u);
    file.Write("z", 1);
    EXPECT_EQ(file.GetLength(), 6u);

    char bytes[8] = {};
    file.SeekToBegin();
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 6u);
    EXPECT_EQ(std::string_view(bytes, 6), std::string_view("ab\0\0\0z", 6));
    EXPECT_EQ(file.Read(bytes, 1), 0u);

    // 6 - 7 lies before the start, and 3 is not one of the origins 0 to 2. Neither attempt may
    // move the position.
    EXPECT_EQ(causeOf<CFileException>([&] { file.Seek(-7, CFile::end); }), CFileException::badSeek);
    EXPECT_EQ(causeOf<CFileException>([&] { file.Seek(0, 3); }), CFileException::badSeek);
    EXPECT_EQ(file.GetPosition(), 6u);

    // Shrinking pulls the position back to the new end. After growing again, the old z must not
    // reappear.
    file.SetLength(2);
    EXPECT_EQ(file.GetPosition(), 2u);
    file.SetLength(4);
    file.SeekToBegin();
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 4u);
    EXPECT_EQ(std::string_view(bytes, 4), std::string_view("ab\0\0", 4));
}

TEST(MemFile, LeavesACallersFixedBlockInPlace)
{
    char block[4] = {'a', 'b', 'c', 'd'};
    // An attached block has no growth step by default, so its four bytes are a hard limit.
    CMemFile file(reinterpret_cast<BYTE*>(block), sizeof block);
    EXPECT_EQ(file.GetLength(), 4u);
    file.Seek(2, CFile::begin);
    // 2 + 3 = 5 exceeds the block, and no part of the text may be written. The two bytes written
    // later fit exactly.
    EXPECT_THROW(file.Write("xyz", 3), CMemoryException*);
    EXPECT_EQ(file.GetLength(), 4u);
    EXPECT_EQ(std::string_view(block, 4), "abcd");

    file.Write("xy", 2);
    EXPECT_EQ(file.Detach(), reinterpret_cast<BYTE*>(block));
    EXPECT_EQ(std::string_view(block, 4), "abxy");
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(SharedFile, KeepsItsBlockWhenItMayNotGrow)
{
    CSharedFile file;
    // FALSE forbids the file to reallocate the block, so the fifth byte fails.
    file.SetHandle(::GlobalAlloc(GHND, 4), FALSE);
    file.Write("abcd", 4);
    EXPECT_THROW(file.Write("e", 1), CMemoryException*);

    // Detaching passes the block to the caller, who must free it. Its lock count must be zero
    // again.
    const win::UniqueGlobal block(file.Detach());
    EXPECT_EQ(::GlobalFlags(block.get()) & GMEM_LOCKCOUNT, 0u);
    EXPECT_EQ(std::string_view(win::LockedGlobal<char>(block.get()).get(), 4), "abcd");
}

TEST(OleStreamFile, ThrowsFileExceptions)
{
    const auto stream = win::makeCom<FakeStream>();
    // A stream with room for two bytes cannot take three, which is reported as a full disk.
    stream->capacity = 2;
    COleStreamFile file(stream.Get());
    EXPECT_EQ(causeOf<CFileException>([&] { file.Write("abc", 3); }), CFileException::diskFull);

    stream->callsUntilFailure = 0;
    EXPECT_EQ(causeOf<CFileException>([&] { file.Flush(); }), CFileException::hardIO);
}

} // namespace
