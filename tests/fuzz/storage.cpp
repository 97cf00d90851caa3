#include "fixtures/document/richdocument.h"
#include "fuzz/readers.h"
#include "graphics/records.h"
#include "storage/properties/setbytes.h"
#include "support/archived.h"
#include "support/streams.h"

#include <ztlib/tlv.h>
#include <ztlib/ztarray.h>
#include <ztlib/ztcompressor.h>
#include <ztlib/ztobarray.h>
#include <ztlib/ztpictureformat.h>
#include <ztlib/ztsumminfo.h>

using namespace ZtLib300;

namespace zttest::fuzz {
namespace {

constexpr Int16u RecordVersion = 0x0700;
enum RecordType : Int16u { Numbers = 1, Texts, Format, Group = 300, End = StopRecordType };

void storeGroup(ZtRecordArchive& archive)
{
    archive.startRecord(Group, RecordVersion, 4);
    archive.startRecord(Numbers, RecordVersion + 1, 1);
    archive.store(1.5);
    archive.storeCompressed(Int32s{70'000});
    archive.storeEnum(300);
    archive.store(TwipRect{1, 200, 40'000, 4});
    archive.endRecord();
    archive.startRecord(Texts, RecordVersion, 2);
    for (const wchar_t* text : {L"plain", L"Отчёт 報告 \U0001F4CA", L""})
        archive.store(text);
    archive.endRecord();
    archive.startRecord(Format, RecordVersion, 1);
    ZtPictureFormat{{10, 20, 30, 40}, 500, 2000}.store(archive);
    archive.endRecord();
    archive.endRecord();
}

ZtReturn loadNumbers(ZtRecordArchive& archive)
{
    double real = 0;
    Int32s twips = 0;
    int choice = 0;
    TwipRect rect;
    ZT_RETURN_IF_ERROR(archive.load(real));
    ZT_RETURN_IF_ERROR(archive.loadTwip(twips));
    ZT_RETURN_IF_ERROR(archive.loadEnum(choice));
    return archive.load(rect);
}

ZtReturn loadTexts(ZtRecordArchive& archive)
{
    ZtString text;
    win::UniqueBstr bstr;
    wchar_t* units = nullptr;
    const win::ScopeExit freeUnits([&] { delete[] units; });
    Int32u bytesRead = 0, count = 0;
    ZT_RETURN_IF_ERROR(archive.load(text));
    ZT_RETURN_IF_ERROR(archive.load(*bstr.put()));
    return archive.load(units, bytesRead, count);
}

void useFormat(ZtPictureFormat& format)
{
    TwipSize size{1440, 720};
    format.apply(size);
    format.calcScaling({1440, 720}, size);
    format.correctCropping(size);
}

ZtReturn loadRecord(ZtRecordArchive& archive)
{
    Int16u type = 0, version = 0;
    Int32u length = 0;
    ZT_RETURN_IF_ERROR(archive.loadTSLVHeader(type, version, length));
    if (type == Numbers)
        ZT_RETURN_IF_ERROR(loadNumbers(archive));
    if (type == Texts)
        ZT_RETURN_IF_ERROR(loadTexts(archive));
    if (ZtPictureFormat format; type == Format) {
        ZT_RETURN_IF_ERROR(format.load(archive));
        useFormat(format);
    }
    while (type == Group && archive.getNBytesLeftInRecord() > 0)
        ZT_RETURN_IF_ERROR(loadRecord(archive));
    return archive.skipRestOfRecord();
}

/// Reads a group, and searches past a second one for the end.
ZtReturn loadRecords(ZtRecordArchive& archive)
{
    Int16s isGroup = FALSE;
    Int16u version = RecordVersion;
    Int32u length = 0;
    ZT_RETURN_IF_ERROR(archive.isTSLVRecordOfType(Group, isGroup));
    ZT_RETURN_IF_ERROR(loadRecord(archive));
    return archive.loadNextRecordHeader(End, version, Format, length);
}

/// Never destroyed, since the host ends first.
TestDocument& keyHolder()
{
    static TestDocument& document = *new TestDocument;
    return document;
}

/// Holds one of each thing that an object archive stores, and perhaps more of its own kind.
class Parcel : public ZtObject {
    DECLARE_SERIAL(Parcel)

public:
    Parcel() = default;
    explicit Parcel(const wchar_t* text) : m_text(text)
    {
        m_texts.add(text);
        m_words.add(1);
        m_numbers.add(2);
        m_bytes.add(3);
        m_bits.setSize(12);
    }

    ZtReturn serialize(ZtArchive& archive) override
    {
        const bool storing = archive.IsStoring();
        if (!storing)
            loaded.emplace_back(this);
        ZT_RETURN_IF_ERROR(storing ? archive.store(m_text) : archive.load(m_text));
        win::UniqueBstr bstr(storing ? ::SysAllocString(m_text) : nullptr);
        ZT_RETURN_IF_ERROR(storing ? archive.store(bstr.get()) : archive.load(*bstr.put()));
        ZT_RETURN_IF_ERROR(m_texts.serialize(archive));
        ZT_RETURN_IF_ERROR(m_words.serialize(archive));
        ZT_RETURN_IF_ERROR(m_numbers.serialize(archive));
        ZT_RETURN_IF_ERROR(m_bytes.serialize(archive));
        ZT_RETURN_IF_ERROR(m_bits.serialize(archive));
        if (m_bits.size() > 0)
            m_bits.getAt(m_bits.size() - 1);
        ZT_RETURN_IF_ERROR(m_format.serialize(archive));
        useFormat(m_format);
        return contents.serialize(archive);
    }

    ~Parcel() override { std::erase(loaded, this); }

    /// Parcels may refer to each other in any way, so none owns another.
    static inline std::vector<Parcel*> loaded;
    ZtObArray contents;

private:
    CString m_text;
    ZtStringArray m_texts;
    ZtWordArray m_words;
    ZtDWordArray m_numbers;
    ZtByteArray m_bytes;
    ZtBitArray m_bits;
    ZtPictureFormat m_format;
};

IMPLEMENT_SERIAL(Parcel, ZtObject, 0)

bool readTlvRecords(TLVDescriptor& source)
{
    constexpr WORD lastTag = 9;
    BYTE buffer[6];
    WORD tag = 0, length = 0, room = sizeof buffer;
    win::UniqueMalloc<BYTE> value;
    MemoryHandle handle;
    const win::ScopeExit freeHandle([&] { handle.free(); });

    // A failed call keeps the position, so each of the others gets its turn.
    const ZtReturn results[] = {
        PeekTLV(&source, tag, length),
        ReadTLV(&source, tag, length, *value.put()),
        ReadTLV(&source, tag, length, handle),
        ReadTLVRecord(&source, 3, buffer, sizeof buffer),
        ReadTLVVariantRecord(&source, 4, buffer, room),
        SkipTLV(&source),
        SeekTLV(&source, lastTag),
    };
    return ReadTLVRecord(&source, lastTag, buffer, sizeof buffer, length) &&
           std::ranges::all_of(results, [](ZtReturn code) { return code == ZtRNoError; });
}

void useSummary(ZtSummInfo& summary)
{
    for (const auto getter :
         {&ZtSummInfo::GetTitle, &ZtSummInfo::GetAuthor, &ZtSummInfo::GetNumPages,
          &ZtSummInfo::GetCreateDate, &ZtSummInfo::GetEditTime})
        (summary.*getter)();
    summary.getCreateDate();
    summary.IncrRevNum();
    DWORD size = 0;
    const BYTE* const thumbnail = summary.getThumbnail(size);
    const Bytes copy(thumbnail, thumbnail + (thumbnail ? size : 0));
}

} // namespace

Samples recordSamples()
{
    Samples samples;
    for (const bool newer : {false, true}) {
        MemoryRecords archive;
        archive.setWriteStringsUsingEnhancedFormat(newer);
        archive.setUseSimpleEncryption(newer);
        storeGroup(archive);
        storeGroup(archive);
        archive.startRecord(End, RecordVersion, 0);
        archive.endRecord();
        samples.emplace_back(archive.written());
    }
    return samples;
}

bool readRecords(const Bytes& bytes)
{
    MemoryRecords archive(bytes);
    return loadRecords(archive) == ZtRNoError;
}

bool readCompressedRecords(const Bytes& bytes)
{
    MemoryRecords archive(bytes);
    archive.setDocument(&keyHolder());
    return archive.loadStreamHeader() == ZtRNoError && loadRecords(archive) == ZtRNoError &&
           archive.endDecompress() == ZtRNoError;
}

bool readRecordsThroughCompression(const Bytes& bytes)
{
    // The archive's own writer would go through a temporary file, and draw a random vector.
    const BYTE iv[16] = {};
    BYTE key[ZtDoc::EncryptionKeySize];
    keyHolder().getEncryptionKey(key);
    FakeFile plain(bytes), body;
    Int32u length = 0;
    ZtZFileBufferCompressor(&plain, &body).compressAll(length, TRUE, key, iv);

    Bytes stream = fromHex("4400 FFFF 06  0000 0100 0000");
    stream.insert(stream.end(), body.stream->bytes.begin(), body.stream->bytes.end());
    return readCompressedRecords(stream);
}

Samples objectSamples()
{
    Parcel outer(L"outer"), inner(L"報告");
    for (Parcel* const element : std::initializer_list<Parcel*>{&inner, nullptr, &inner, &outer})
        outer.contents.add(element);
    return {archivedBy([&](ZtArchive& archive) { return archive.storeObject(&outer); })};
}

bool readObjects(const Bytes& bytes)
{
    const win::ScopeExit deleteParcels([] {
        while (!Parcel::loaded.empty())
            delete Parcel::loaded.back();
    });
    return unarchive(bytes, [](ZtArchive& archive) {
        CObject* object = nullptr;
        return archive.loadObject(object, RUNTIME_CLASS(Parcel)) == ZtRNoError;
    });
}

bool readTlv(const Bytes& bytes)
{
    MemoryHandle block;
    block.allocate(static_cast<DWORD>(bytes.size()));
    const win::ScopeExit freeBlock([&] { block.free(); });
    std::ranges::copy(bytes, static_cast<BYTE*>(block.lock()));

    TLVMemory memory(block);
    TLVStream stream(win::makeCom<FakeStream>(bytes).Get());
    return readTlvRecords(memory) & readTlvRecords(stream);
}

Samples propertySetSamples()
{
    const std::pair<DWORD, const char*> values[] = {
        {VT_I2, "3412"},
        {VT_LPWSTR, "6100 3004 0000"},
        {VT_BSTR, "6100 E900 0000"},
        {VT_BLOB, "05000000 0102030405"},
        {VT_VECTOR | VT_I2, "03000000 010002000300"},
        {VT_VECTOR | VT_BSTR, "02000000 02000000 61000000 01000000 0000"},
    };
    ZtPropertySet mixed;
    for (DWORD id = PID_FIRST_USABLE; const auto& [type, digits] : values)
        mixed.Set(FMTID_UserDefinedProperties, id++, fromHex(digits).data(), type);
    mixed.GetSection(FMTID_UserDefinedProperties)->AddName(PID_FIRST_USABLE, L"Colour");
    mixed.Set(FMTID_DocSummaryInformation, PID_FIRST_USABLE, "text", VT_LPSTR);

    ZtSummInfo summary;
    summary.SetTitle(L"Title");
    summary.SetNumPages(3);
    summary.IncrRevNum();
    summary.setThumbnail(fromHex("08000000 FFFFFFFF 03000000").data());
    for (const DWORD id : {PIDSI_CREATE_DTM, PIDSI_EDITTIME})
        summary.Set(FMTID_SummaryInformation, id, fromHex("00806D21 5C3DDA01").data(), VT_FILETIME);
    return {bytesOf(mixed), bytesOf(summary)};
}

bool readPropertySet(const Bytes& bytes)
{
    ZtSummInfo summary;
    const bool accepted = readInto(summary, bytes);
    useSummary(summary);
    bytesOf(summary);
    return accepted;
}

Samples documentSamples()
{
    return {compoundFileSample(sampleFiles(".doc").at(0).bytes)};
}

bool readDocument(const Bytes& bytes)
{
    const auto path = tempFolder() / "input.doc";
    writeFile(path, bytes);
    TestDocument document;
    document.afterText = transferSideData;
    if (!document.open(path.c_str()))
        return false;
    if (ZtSummInfo* const summary = document.getSummInfo())
        useSummary(*summary);
    return document.outline() == L"main(child)";
}

} // namespace zttest::fuzz
