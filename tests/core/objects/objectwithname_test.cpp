/*
 * Checks how objects with a name are written to and read from archives, and how loading registers
 * them with a document. Plain archives go through saveContentsIn and loadFrom, records through
 * store and load. In a record the reader's document decides where the object is registered, so
 * loading can move a section from one document to another. The helpers build a record in memory
 * and read it back, and the tests then ask the documents who holds which name.
 */
#include <ztlib/ztobjectname.h>

#include "support/archived.h"
#include "support/host.h"

#include <ztlib/ztdoc.h>
#include <ztlib/ztrecordarchive.h>

using namespace ZtLib300;

namespace {

struct Document : ZtDoc {};

struct Section : ZtObjectWithName {
    explicit Section(ZtDoc* owner) : document(owner) {}

    ZtDoc* getDocument() override { return document; }
    ZtString getDefaultNameRoot() override { return L"Section"; }
    Int16u getDefaultNameKind() override { return 0; }

    ZtDoc* document;
};

class ObjectWithName : public testing::Test {
protected:
    /// Has `section` load what `write` puts into a record of an archive of `owner`.
    template <class Write>
    static ZtReturn loadRecord(Section& section, ZtDoc* owner, Write write)
    {
        constexpr Int16u type = 1;
        Int16u version = 0x0700;
        ZtMemFile* file = new ZtMemFile;
        ZtRecordArchive writer(file, version, 0);
        writer.startRecord(type, version, 2);
        EXPECT_EQ(write(writer), ZtRNoError);
        writer.endRecord();
        // Both archives work on the same file. The writer has to let go of it here, before the
        // reader takes it over, and nothing in this function deletes it.
        writer.setFilePointer(nullptr);

        file->seekToBegin();
        ZtRecordArchive reader(file, version, 0);
        reader.setDocument(owner);
        Int32u length = 0;
        EXPECT_EQ(reader.loadNextRecordHeader(type, version, 0, length), ZtRNoError);
        Int32u bytesRead = 0;
        const ZtReturn result = section.load(reader, bytesRead);
        // The load must account for the whole record even when it refuses the name, as the failing
        // case also passes through here.
        EXPECT_EQ(bytesRead, length);
        return result;
    }

    static ZtReturn loadName(Section& section, ZtDoc* owner, const wchar_t* name)
    {
        return loadRecord(section, owner, [&](ZtRecordArchive& to) { return to.store(name); });
    }

    zttest::TestHost host;
    Document document;
};

TEST_F(ObjectWithName, StoresADefaultNameAndPassesOverATakenOneInAnArchive)
{
    Section first(&document);
    const auto bytes = zttest::archivedBy([&](ZtArchive& to) { return first.saveContentsIn(to); });
    // Saving made up the default name Section1. It takes 20 bytes: four in front, then two for
    // each of the eight characters.
    EXPECT_EQ(bytes, zttest::fromHex("FFFEFF08 5300 6500 6300 7400 6900 6F00 6E00 3100"));

    Section second(&document);
    const auto load = [&](ZtArchive& from) { return second.loadFrom(from); };
    // The name is still held by first, so the load succeeds without giving it to second.
    EXPECT_EQ(zttest::unarchive(bytes, load), ZtRNoError);
    EXPECT_EQ(document.lookupNamedObject(L"Section1"), &first);

    first.clearName();
    // Nine bytes end in the middle of the third character, so the load has to report the end of
    // the file.
    EXPECT_EQ(zttest::unarchive(std::span(bytes).first(9), load), AEEndOfFile);
    EXPECT_EQ(zttest::unarchive(bytes, load), ZtRNoError);
    EXPECT_EQ(document.lookupNamedObject(L"Section1"), &second);
}

TEST_F(ObjectWithName, ARecordJoinsTheArchivesDocumentUnderARepairedName)
{
    Document other;
    Section first(&document);
    Section second(&other);
    second.setName(L"Old");

    // Storing gives first the name Section1. As that is taken in the document being joined, the
    // suffix 1 makes it Section11, and the old name disappears from the other document.
    EXPECT_EQ(loadRecord(second, &document, [&](ZtRecordArchive& to) { return first.store(to); }),
              ZtRNoError);
    EXPECT_EQ(document.lookupNamedObject(L"Section11"), &second);
    EXPECT_EQ(other.lookupNamedObject(L"Old"), nullptr);

    // An empty name in the record is no error; it takes the present name away.
    EXPECT_EQ(loadName(second, &document, L""), ZtRNoError);
    EXPECT_EQ(document.lookupNamedObject(L"Section11"), nullptr);

    Section alone(nullptr);
    // Without a document there is no clash to look for, but the space is still replaced.
    EXPECT_EQ(loadName(alone, nullptr, L"Net Sales"), ZtRNoError);
    EXPECT_STREQ(alone.getName(), L"Net_Sales");
}

TEST_F(ObjectWithName, ANameBeyondRepairChangesNothing)
{
    Document other;
    Section holder(&document);
    Section section(&other);
    section.setName(L"Old");

    // No suffix makes a name acceptable that begins with a digit.
    EXPECT_EQ(loadName(holder, &document, L"1st"), ZtRNoError);
    EXPECT_EQ(loadName(section, &document, L"1st"), ZtRProgrammingError);
    EXPECT_EQ(other.lookupNamedObject(L"Old"), &section);

    // Clearing the name must still reach the document that the section belonged to before the
    // failed load.
    section.clearName();
    EXPECT_EQ(other.lookupNamedObject(L"Old"), nullptr);
}

} // namespace
