#include "support/host.h"
#include "support/streams.h"

#include <ztlib/ztfilebuffer.h>
#include <ztlib/ztresult.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class FileBuffer : public testing::Test {
protected:
    TestHost host;
    FakeFile file;
    FakeStream& stream = *file.stream.Get();
};

TEST_F(FileBuffer, RandomOperationsMatchAByteVector)
{
    std::mt19937 random(1);
    const auto below = [&](size_t limit) { return static_cast<Int32u>(random() % limit); };
    stream.readLimit = 23;
    ZtFileBuffer buffer(&file, 16);
    Bytes model;
    Int32u position = 0;

    for (int step = 0; step < 20'000; ++step) {
        const Int32u count = below(below(4) == 0 ? 100 : 12);
        const Int32u target = below(std::min<size_t>(model.size(), 400) + 8);
        Int32u reached = 0;
        switch (below(8)) {
        case 0:
        case 1: {
            const Bytes expected = slice(model, position, count);
            ASSERT_EQ(readBytes(buffer, count), expected) << step;
            position += expected.size();
            break;
        }
        case 2:
        case 3:
            ASSERT_OK(writeBytes(buffer, Bytes(count + 1, static_cast<BYTE>(step))));
            model.resize(std::max<size_t>(model.size(), position + count + 1));
            std::fill_n(model.begin() + position, count + 1, static_cast<BYTE>(step));
            position += count + 1;
            break;
        case 4:
            ASSERT_OK(buffer.seek(target - position, CFile::current, reached));
            position = target;
            break;
        case 5:
            ASSERT_OK(buffer.seek(model.size() - target, CFile::end, reached));
            position = target;
            break;
        case 6:
            ASSERT_OK(buffer.flushBuffer());
            ASSERT_EQ(stream.bytes, model) << step;
            break;
        default:
            ASSERT_OK(buffer.setBufferSize(below(4) == 0 ? 0 : below(40)));
        }
        ASSERT_EQ(buffer.getPosition(), position) << step;
        ASSERT_EQ(buffer.getLength(), model.size()) << step;
    }
}

TEST_F(FileBuffer, KeepsUnwrittenBytesAfterAFailedFlush)
{
    ZtFileBuffer buffer(&file, 16);
    ASSERT_OK(buffer.write("abcde", 5));
    EXPECT_TRUE(stream.bytes.empty());
    stream.capacity = 3;
    EXPECT_EQ(buffer.flushBuffer(), FEDiskFull);
    stream.capacity = 5;
    EXPECT_OK(buffer.close());
    EXPECT_EQ(stream.bytes, fromHex("6162636465"));
}

TEST_F(FileBuffer, FailsWheneverItsStreamDoes)
{
    const Bytes data = randomBytes(100);
    for (size_t calls = 0;; ++calls) {
        FakeFile faulty;
        ZtFileBuffer buffer(&faulty, 16);
        faulty.stream->callsUntilFailure = calls;
        const ZtReturn result = [&]() -> ZtReturn {
            ZT_RETURN_IF_ERROR(writeBytes(buffer, data));
            ZT_RETURN_IF_ERROR(buffer.seekToBegin());
            BYTE bytes[100];
            Int32u count = 0;
            ZT_RETURN_IF_ERROR(buffer.read(bytes, 10, count));
            return buffer.read(bytes, 90, count);
        }();
        ASSERT_EQ(result != ZtRNoError, faulty.stream->hasFailed) << calls;
        if (result == ZtRNoError)
            break;
    }
}

TEST_F(FileBuffer, RefusesToWrapAround4GiB)
{
    ZtFileBuffer buffer(&file, 16);
    Int32u position = 0;
    ASSERT_OK(buffer.seek(MaxInt32u - 3, CFile::begin, position));
    EXPECT_EQ(writeBytes(buffer, Bytes(40)), FEDiskFull);
    EXPECT_TRUE(stream.bytes.empty());
}

TEST_F(FileBuffer, CopiesUntilTheSourceEnds)
{
    stream.bytes = randomBytes(100);
    for (const Int32u size : {0, 16}) {
        stream.position = 10;
        ZtFileBuffer source(&file, size);
        FakeFile target;
        ZtFileBuffer destination(&target, 8);
        EXPECT_OK(source.copyTo(&destination, 50));
        EXPECT_EQ(source.copyTo(&destination, 50), FEEndOfFile);
        EXPECT_EQ(source.getBufferSize(), size);
        ASSERT_OK(destination.close());
        EXPECT_EQ(target.stream->bytes, slice(stream.bytes, 10));
    }
}

TEST_F(FileBuffer, MovesToAnotherStreamAtItsPosition)
{
    FakeFile second(fromHex("0102"));
    second.stream->position = 1;
    ZtFileBuffer buffer(&file, 16);
    ASSERT_OK(buffer.write("abc", 3));
    ASSERT_OK(buffer.setFilePointer(&second));
    EXPECT_EQ(stream.bytes, fromHex("616263"));
    EXPECT_EQ(readBytes(buffer, 5), fromHex("02"));
}

using FastStreamOutput = FileBuffer;

TEST_F(FastStreamOutput, GrowsByHalfUpToItsMaximumAndTrims)
{
    std::vector<size_t> steps;
    {
        ZtFastStreamOutput output(&file, 0, 0, 1000, TRUE, 10'000);
        for (int i = 0; i < 30; ++i) {
            const size_t before = stream.bytes.size();
            ASSERT_OK(output.write(Bytes(1000, 7).data(), 1000));
            if (stream.bytes.size() != before)
                steps.push_back(stream.bytes.size() - before);
        }
    }
    EXPECT_EQ(steps, (std::vector<size_t>{4096, 6144, 9216, 10'000, 10'000}));
    EXPECT_TRUE(stream.bytes == Bytes(30'000, 7));
}

TEST_F(FastStreamOutput, KeepsTheOrderAndTrimsItsInitialGrowth)
{
    const Bytes data = randomBytes(700);
    ASSERT_OK(file.write(data.data(), 5));
    ZtFastStreamOutput output(&file, 100, 5000, 0, FALSE, 0);
    Int32u done = 5;
    for (const Int32u count : {10, 500, 95, 90}) {
        ASSERT_OK(output.write(&data[done], count));
        done += count;
    }
    EXPECT_EQ(stream.bytes.size(), 5005u);
    EXPECT_OK(output.finish());
    EXPECT_EQ(stream.bytes, data);
}

TEST_F(FastStreamOutput, WritesEvenWhenItCannotGrowAhead)
{
    stream.capacity = 10;
    ZtFastStreamOutput output(&file, 0, 0, 4096, FALSE, 0);
    EXPECT_OK(output.write("abcdef", 6));
    EXPECT_EQ(output.write("abcdef", 6), FEDiskFull);
}

} // namespace
