#include "support/host.h"
#include "support/streams.h"

#include <ztlib/tlv.h>
#include <ztlib/zterror.h>

#include <win/guards.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

using Descriptor =
    win::Unique<TLVDescriptor*, [](TLVDescriptor* tlv) { EXPECT_OK(CloseTLV(tlv)); }>;

const Bytes threeRecords = fromHex("0100 0300 414243  0200 0000  0301 0500 0102030405");

/// Every carrier must read alike.
class TLVReading : public testing::TestWithParam<std::string> {
protected:
    ~TLVReading() override { close(); }

    TLVDescriptor* open(const Bytes& bytes)
    {
        close();
        const auto path = tempFolder() / "records";
        if (GetParam() == "File") {
            writeFile(path, bytes);
            EXPECT_OK(OpenTLVFile(path.c_str(), CFile::modeRead, *m_descriptor.put()));
        } else if (GetParam() == "Stream") {
            m_storage = createStorage(path);
            ZtOleStreamFile stream;
            stream.createStream(m_storage.Get(), L"Data", STGM_WRITE | STGM_SHARE_EXCLUSIVE);
            EXPECT_OK(writeBytes(stream, bytes));
            stream.close();
            EXPECT_OK(OpenTLVStream(m_storage.Get(), L"Data", *m_descriptor.put()));
        } else {
            m_block.allocate(bytes.size());
            std::ranges::copy(bytes, static_cast<BYTE*>(m_block.lock()));
            EXPECT_OK(OpenTLVBlock(m_block, *m_descriptor.put()));
        }
        return m_descriptor.get();
    }

    DWORD position() const
    {
        DWORD reached = 0;
        EXPECT_OK(SeekToTLV(m_descriptor.get(), CFile::current, 0, reached));
        return reached;
    }

    WORD tag = 0;
    WORD length = 0;
    win::UniqueMalloc<BYTE> value;

private:
    void close()
    {
        m_descriptor.reset();
        m_storage.Reset();
        m_block.free();
    }

    TestHost m_host;
    win::ComPtr<IStorage> m_storage;
    MemoryHandle m_block;
    Descriptor m_descriptor;
};

INSTANTIATE_TEST_SUITE_P(All, TLVReading, testing::Values("File", "Stream", "Block"),
                         [](const auto& kind) { return kind.param; });

TEST_P(TLVReading, ReadsRecordsInTurn)
{
    TLVDescriptor* const tlv = open(threeRecords);
    ASSERT_OK(ReadTLV(tlv, tag, length, *value.put()));
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(Bytes(value.get(), value.get() + length), fromHex("414243"));

    ASSERT_OK(ReadTLV(tlv, tag, length, *value.put()));
    EXPECT_EQ(length, 0);
    EXPECT_EQ(value.get() != nullptr, GetParam() == "Block");

    MemoryHandle handle;
    ASSERT_OK(ReadTLV(tlv, tag, length, handle));
    EXPECT_EQ(tag, 0x0103);
    const auto* const bytes = static_cast<BYTE*>(handle.lock());
    EXPECT_EQ(Bytes(bytes, bytes + handle.sizeOf()), fromHex("0102030405"));
    handle.free();

    EXPECT_EQ(ReadTLV(tlv, tag, length, *value.put()), FEEndOfFile);
    EXPECT_EQ(WriteTLV(tlv, 1, 0, nullptr),
              GetParam() == "Block" ? ZtRNotImplemented : FEAccessDenied);
}

TEST_P(TLVReading, SeeksTagsAndOffsets)
{
    TLVDescriptor* const tlv = open(threeRecords);
    ASSERT_OK(SeekTLV(tlv, 0x0103));
    EXPECT_EQ(position(), 11u);

    DWORD reached = 0;
    ASSERT_OK(SeekToTLV(tlv, CFile::current, -6, reached));
    char text[3] = {};
    ASSERT_OK(ReadBytesTLV(tlv, 2, length, text));
    EXPECT_STREQ(text, "BC");
    EXPECT_NE(SeekToTLV(tlv, CFile::current, -100, reached), ZtRNoError);
    EXPECT_EQ(SeekTLV(tlv, 1), FEEndOfFile);
}

TEST_P(TLVReading, ReadsPast64KiB)
{
    Bytes bytes;
    for (const BYTE number : {1, 2, 3}) {
        bytes.insert(bytes.end(), {number, 0, 0x00, 0x90});
        bytes.resize(bytes.size() + 0x9000);
    }
    ASSERT_OK(SeekTLV(open(bytes), 3));
    EXPECT_EQ(position(), 2 * 0x9004u);
}

TEST_P(TLVReading, StaysInFrontOfADamagedRecord)
{
    const ZtReturn cutHeader = GetParam() == "Block" ? FERecordNotFound : FEEndOfFile;
    const std::pair<const char*, ZtReturn> cases[] = {{"0000 0000 0700 0000", FERecordNotFound},
                                                      {"0100 F1FF 0700 0000", FERecordNotFound},
                                                      {"0100 0300 4142", FERecordNotFound},
                                                      {"0100 0300", FERecordNotFound},
                                                      {"0100 03", cutHeader}};
    for (const auto& [hex, code] : cases) {
        TLVDescriptor* const tlv = open(fromHex(hex));
        EXPECT_EQ(ReadTLV(tlv, tag, length, *value.put()), code) << hex;
        EXPECT_FALSE(value) << hex;
        PeekTLV(tlv, tag, length);
        EXPECT_EQ(position(), 0u) << hex;
        EXPECT_NE(SeekTLV(tlv, 7), ZtRNoError) << hex;
    }
}

TEST_P(TLVReading, FitsRecordsToTheCallersBuffer)
{
    TLVDescriptor* const tlv = open(threeRecords);
    Bytes buffer(4);
    ZtRIgnoreError();
    EXPECT_FALSE(ReadTLVRecord(tlv, 1, buffer.data(), 2, length));
    EXPECT_EQ(GetZtErrorChain().getCode(), ZtRNoError);
    EXPECT_EQ(ReadTLVRecord(tlv, 2, buffer.data(), 0), FERecordNotFound);
    EXPECT_EQ(ReadTLVRecord(tlv, 1, buffer.data(), 4), FERecordNotFound);
    ASSERT_OK(ReadTLVRecord(tlv, 1, buffer.data(), 2));
    EXPECT_EQ(buffer, fromHex("41420000"));

    EXPECT_TRUE(ReadTLVRecord(tlv, 2, buffer.data(), 2, length));
    length = 3;
    ASSERT_OK(ReadTLVVariantRecord(tlv, 0x0103, buffer.data(), length));
    EXPECT_EQ(length, 5);
    EXPECT_EQ(buffer, fromHex("01020300"));
}

TEST(TLVWriting, WritesOnlyRecordsThatCanBeReadBack)
{
    const TestHost host;
    const auto path = tempFolder() / "records";
    Descriptor tlv;
    EXPECT_EQ(OpenTLVFile(path.c_str(), CFile::modeWrite, *tlv.put()), FEFileNotFound);
    ASSERT_OK(OpenTLVFile(path.c_str(), CFile::modeCreate | CFile::modeWrite, *tlv.put()));

    MemoryHandle handle;
    handle.allocate(5);
    std::copy_n("\1\2\3\4\5", 5, static_cast<char*>(handle.lock()));
    EXPECT_OK(WriteTLV(tlv.get(), 1, 3, "ABC"));
    EXPECT_EQ(WriteTLV(tlv.get(), 0, 3, "ABC"), ZtRProgrammingError);
    EXPECT_EQ(WriteTLV(tlv.get(), 1, 0xFFF1, Bytes(0xFFF1).data()), ZtRProgrammingError);
    EXPECT_EQ(WriteTLV(tlv.get(), 1, 6, handle), ZtRProgrammingError);
    EXPECT_OK(WriteTLV(tlv.get(), 2, 0, nullptr));
    EXPECT_OK(WriteTLV(tlv.get(), 0x0103, 5, handle));
    handle.free();
    tlv.reset();
    EXPECT_EQ(readFile(path), threeRecords);

    const auto full = win::makeCom<FakeStream>();
    full->capacity = 6;
    TLVStream stream(full.Get());
    EXPECT_EQ(WriteTLV(&stream, 1, 3, "ABC"), FEDiskFull);
}

TEST(TLVReading, ANullBlockIsEmptyAndNeverLocked)
{
    const TestHost host;
    static int failedChecks = 0;
    failedChecks = 0;
    MemoryHandle block;
    Descriptor tlv;
    {
        // Taken down however the block ends, so that no later test loses its failed checks here.
        ZtSetAssertionHook([](const char*, int, const char*) { ++failedChecks; });
        const win::ScopeExit unhook([] { ZtSetAssertionHook(nullptr); });
        ASSERT_OK(OpenTLVBlock(block, *tlv.put()));
        EXPECT_EQ(WriteTLV(tlv.get(), 1, 0, block), ZtRNotImplemented);
        EXPECT_EQ(WriteTLV(tlv.get(), 1, 1, block), ZtRProgrammingError);
    }
    EXPECT_EQ(failedChecks, 0);

    WORD tag = 0;
    WORD length = 0;
    win::UniqueMalloc<BYTE> value;
    ZtRIgnoreError();
    EXPECT_EQ(ReadTLV(tlv.get(), tag, length, *value.put()), FEEndOfFile);
    BYTE byte = 0;
    EXPECT_EQ(ReadBytesTLV(tlv.get(), 1, length, &byte), FERecordNotFound);
    DWORD reached = 0;
    EXPECT_EQ(SeekToTLV(tlv.get(), CFile::begin, 0, reached), FERecordNotFound);
}

} // namespace
