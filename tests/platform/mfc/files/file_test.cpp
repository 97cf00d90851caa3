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
        return causeOf<CFileException>([&] { CFile(path.c_str(), flags); });
    };
    EXPECT_EQ(open(CFile::modeRead), CFileException::fileNotFound);

    writeFile(path, "abc");
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite |
                                     CFile::shareDenyWrite);
        EXPECT_EQ(file.GetLength(), 3u);
        EXPECT_EQ(open(CFile::modeRead | CFile::shareDenyNone), -1);
        EXPECT_EQ(open(CFile::modeWrite | CFile::shareDenyNone), CFileException::sharingViolation);
        EXPECT_EQ(causeOf<CFileException>([&] { file.Seek(-1, CFile::begin); }),
                  CFileException::badSeek);
    }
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
    EXPECT_EQ(readText(path), "one\r\ncaf\xE9\r\n");
}

TEST(SharedFile, KeepsItsBlockWhenItMayNotGrow)
{
    CSharedFile file;
    file.SetHandle(::GlobalAlloc(GHND, 4), FALSE);
    file.Write("abcd", 4);
    EXPECT_THROW(file.Write("e", 1), CMemoryException*);

    const win::UniqueGlobal block(file.Detach());
    EXPECT_EQ(::GlobalFlags(block.get()) & GMEM_LOCKCOUNT, 0u);
    EXPECT_EQ(std::string_view(win::LockedGlobal<char>(block.get()).get(), 4), "abcd");
}

TEST(OleStreamFile, ThrowsFileExceptions)
{
    const auto stream = win::makeCom<FakeStream>();
    stream->capacity = 2;
    COleStreamFile file(stream.Get());
    EXPECT_EQ(causeOf<CFileException>([&] { file.Write("abc", 3); }), CFileException::diskFull);

    stream->callsUntilFailure = 0;
    EXPECT_EQ(causeOf<CFileException>([&] { file.Flush(); }), CFileException::hardIO);
}

} // namespace
