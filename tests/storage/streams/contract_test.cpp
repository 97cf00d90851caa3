// What every byte stream must do.
#include "support/host.h"
#include "support/streams.h"

#include <ztlib/ztfilebuffer.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class ByteStream : public testing::TestWithParam<std::string> {
protected:
    ByteStream() : file(open(GetParam())) {}

    bool isBuffer() const { return m_under != nullptr; }

private:
    std::unique_ptr<ZtFileBase> open(const std::string& kind)
    {
        const auto path = tempFolder() / "stream";
        constexpr UINT create = CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive;
        if (kind == "Disk") {
            auto disk = std::make_unique<ZtFile>();
            EXPECT_OK(disk->open(path.c_str(), create));
            return disk;
        }
        if (kind == "Ole") {
            m_storage = createStorage(path);
            auto stream = std::make_unique<ZtOleStreamFile>();
            EXPECT_TRUE(stream->createStream(m_storage.Get(), L"Data", create));
            return stream;
        }
        if (kind == "Memory")
            return std::make_unique<ZtMemFile>();
        if (kind == "SharedMemory")
            return std::make_unique<ZtSharedMemFile>();
        m_under = std::make_unique<ZtMemFile>();
        return std::make_unique<ZtFileBuffer>(m_under.get(), kind == "Buffered" ? 64 : 0);
    }

    TestHost m_host;
    win::ComPtr<IStorage> m_storage;
    std::unique_ptr<ZtFileBase> m_under;

protected:
    const std::unique_ptr<ZtFileBase> file;
};

INSTANTIATE_TEST_SUITE_P(All, ByteStream,
                         testing::Values("Disk", "Ole", "Memory", "SharedMemory", "Buffered",
                                         "PassThrough"),
                         [](const auto& kind) { return kind.param; });

TEST_P(ByteStream, ReadsBackWhatWasWrittenAndOverwritten)
{
    Bytes expected = randomBytes(10'000);
    ASSERT_OK(writeBytes(*file, slice(expected, 0, 100)));
    ASSERT_OK(writeBytes(*file, slice(expected, 100)));
    EXPECT_EQ(file->getPosition(), 10'000u);

    Int32u position = 0;
    ASSERT_OK(file->seek(4000, CFile::begin, position));
    ASSERT_OK(file->seek(95, CFile::current, position));
    EXPECT_EQ(position, 4095u);
    ASSERT_OK(file->write("xyz", 3));
    std::copy_n("xyz", 3, expected.begin() + 4095);

    EXPECT_EQ(file->getLength(), 10'000u);
    ASSERT_OK(file->seekToEnd(position));
    EXPECT_EQ(position, 10'000u);
    ASSERT_OK(file->seekToBegin());
    EXPECT_TRUE(readBytes(*file, 20'000) == expected);
    EXPECT_OK(file->close());
}

TEST_P(ByteStream, ReportsTheEndInItsOwnWay)
{
    ASSERT_OK(file->write("0123456789", 10));
    BYTE byte = 0;
    Int32u count = 99;
    EXPECT_OK(file->read(&byte, 0, count));
    EXPECT_EQ(file->read(&byte, 1, count), isBuffer() ? ZtRNoError : FEEndOfFile);
    EXPECT_EQ(count, 0u);

    Int32u position = 0;
    ASSERT_OK(file->seek(3, CFile::end, position));
    EXPECT_EQ(position, isBuffer() ? 7u : 13u);
    EXPECT_EQ(file->getLength(), 10u);
}

TEST_P(ByteStream, ChangesItsLength)
{
    ASSERT_OK(file->write("0123456789", 10));
    if (isBuffer()) {
        EXPECT_EQ(file->setLength(4), ZtRNotImplemented);
        return;
    }
    ASSERT_OK(file->setLength(5000));
    EXPECT_EQ(file->getLength(), 5000u);
    ASSERT_OK(file->setLength(2));
    ASSERT_OK(file->seekToBegin());
    EXPECT_EQ(readBytes(*file, 10), fromHex("3031"));
}

TEST_P(ByteStream, ClosedStreamsDeliverNothing)
{
    ASSERT_OK(file->write("abc", 3));
    ASSERT_OK(file->close());
    BYTE byte = 0;
    Int32u count = 99;
    const bool hadHandle = GetParam() == "Disk" || GetParam() == "Ole";
    EXPECT_EQ(file->read(&byte, 1, count) == FEInvalidFile, hadHandle);
    EXPECT_EQ(file->getLength() == UnknownFileOffset, hadHandle);
    EXPECT_EQ(count, 0u);
}

} // namespace
