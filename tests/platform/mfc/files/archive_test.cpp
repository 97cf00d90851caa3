/*
 * Tests how CArchive writes and reads objects and strings, byte by byte, including input that is
 * damaged or forged. One helper runs steps on a storing archive and returns the bytes, another
 * runs steps on given bytes, and a third reports the cause of the failure. Two small serializable
 * classes provide the objects. Numbers in the hex texts are little-endian, and classes and objects
 * share one sequence of numbers that starts at 1.
 */
#include "causes.h"
#include "support/files.h"
#include "support/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace zttest;

namespace {

/// Nodes do not own one another; every one that loading creates is listed here instead.
std::vector<CObject*> liveNodes;

class Node : public CObject {
    DECLARE_SERIAL(Node)

    explicit Node(BYTE initial = 0) : value(initial) { liveNodes.push_back(this); }
    // Leaving the list on destruction lets a test see, after a failed load, whether a half-loaded
    // node was leaked.
    ~Node() override { std::erase(liveNodes, this); }

    // The order of one value byte and then the tag of the next object is built into the hex texts
    // of the tests. Loading next reads a whole object, so a chain of nodes recurses through this
    // method.
    void Serialize(CArchive& archive) override
    {
        if (archive.IsStoring())
            archive << value << next;
        else
            archive >> value >> next;
    }

    BYTE value;
    CObject* next = nullptr;
};

// Writes no data of its own, so a stored leaf consists of nothing but its class tag.
class Leaf : public CObject {
    DECLARE_SERIAL(Leaf)

    void Serialize(CArchive& archive) override { schema = archive.GetObjectSchema(); }

    UINT schema = 0;
};

/// Its name, of 64 characters, is one longer than loading accepts.
class ClassWithANameThatIsLongerThanAnyArchiveWillReadBackAgainLaterOn : public CObject {
    DECLARE_SERIAL(ClassWithANameThatIsLongerThanAnyArchiveWillReadBackAgainLaterOn)
};

// The schema numbers appear in the stored bytes. Node accepts schema 2 only, while Leaf, being
// versionable, also loads data of other schemas.
IMPLEMENT_SERIAL(Node, CObject, 2)
IMPLEMENT_SERIAL(Leaf, CObject, VERSIONABLE_SCHEMA | 5)
IMPLEMENT_SERIAL(ClassWithANameThatIsLongerThanAnyArchiveWillReadBackAgainLaterOn, CObject, 1)

const std::string newNode = "FFFF 0200 0400 4E6F6465 ";

using Steps = std::function<void(CArchive&)>;

Bytes stored(const Steps& steps)
{
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    steps(archive);
    // Closing flushes the archive's buffer. Before that, the file's length and contents would be
    // incomplete.
    archive.Close();
    Bytes bytes(file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// The bytes are taken by value because CMemFile needs a writable block.
void load(Bytes bytes, const Steps& steps)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive archive(&file, CArchive::load);
    steps(archive);
}

int loadFailure(const Bytes& bytes, const Steps& steps)
{
    return causeOf<CArchiveException>([&] { load(bytes, steps); });
}

TEST(Archive, StoresSharedAndCyclicReferences)
{
    Node first(0xA1), second(0xB2);
    first.next = &second;
    second.next = &first;
    // The class is number 1, and the two nodes are 2 and 3.
    const Bytes bytes = fromHex(newNode + "A1 0180 B2 0200  0300  0000");
    // FFFF announces a new class, followed by schema 2, a name length of 4 and the letters of
    // Node. After A1, the tag 0180 is class 1 with the class bit 0x8000, which starts the second
    // node. Its 0200 refers back to node 2, which closes the cycle. Then 0300 is the second node
    // again and 0000 is null.
    EXPECT_EQ(stored([&](CArchive& archive) {
                  archive << &first << &second << static_cast<CObject*>(nullptr);
              }),
              bytes);

    load(bytes, [](CArchive& archive) {
        // Reading the first node also loads the second through next, so the second read only
        // returns a reference. The two pointers take ownership because nodes do not delete one
        // another.
        const std::unique_ptr<Node> a(static_cast<Node*>(archive.ReadObject(RUNTIME_CLASS(Node))));
        const std::unique_ptr<Node> b(static_cast<Node*>(archive.ReadObject(RUNTIME_CLASS(Node))));
        EXPECT_EQ(archive.ReadObject(nullptr), nullptr);
        EXPECT_EQ(a->value, 0xA1);
        EXPECT_EQ(b->value, 0xB2);
        EXPECT_EQ(a->next, b.get());
        EXPECT_EQ(b->next, a.get());
    });
}

TEST(Archive, EscapesToWideTags)
{
    // With their class, the leaves take the numbers up to 0x7FFF.
    const std::vector<Leaf> leaves(0x7FFE);
    // The class of these nodes becomes number 0x8000, which no longer fits beside the class bit in
    // a 16-bit tag.
    Node first(1), second(2);
    const Bytes bytes = stored([&](CArchive& archive) {
        for (const Leaf& leaf : leaves)
            archive << &leaf;
        archive << &first << &second << &leaves[0x7FFC] << &leaves[0x7FFD];
    });
    // FF7F announces a 32-bit tag, here 0x80008000 for class 0x8000. The leaf at index 0x7FFC has
    // number 0x7FFE and still fits a short tag. The next one has number 0x7FFF, which equals the
    // escape itself and so must be written wide.
    const Bytes tail = fromHex(newNode + "01 0000  FF7F 00800080 02 0000  FE7F  FF7F FF7F0000");
    EXPECT_EQ(Bytes(bytes.end() - tail.size(), bytes.end()), tail);

    load(bytes, [](CArchive& archive) {
        std::vector<std::unique_ptr<CObject>> objects;
        // The 0x7FFE leaves and two nodes make 0x8000 objects, so the last one is the second node.
        while (objects.size() < 0x8000)
            objects.emplace_back(archive.ReadObject(nullptr));
        EXPECT_EQ(static_cast<Node&>(*objects.back()).value, 2);
        EXPECT_EQ(archive.ReadObject(nullptr), objects[0x7FFC].get());
        EXPECT_EQ(archive.ReadObject(nullptr), objects[0x7FFD].get());
    });
}

TEST(Archive, TellsAVersionableClassItsStoredSchema)
{
    // The data says schema 3 although the class is now at 5, and the object must be told 3.
    load(fromHex("FFFF 0300 0400 4C656166"), [](CArchive& archive) {
        const std::unique_ptr<CObject> leaf(archive.ReadObject(nullptr));
        EXPECT_EQ(static_cast<Leaf&>(*leaf).schema, 3u);
    });
}

TEST(Archive, RefusesForgedObjects)
{
    // The first four cases name numbers that were not handed out: object 1, classes 0 and 5, and a
    // wide object number. Later ones have an unknown name, a name with a null in it, an overlong
    // name length, and data that ends inside a name or a nested node.
    const std::pair<std::string, int> cases[] = {
        {"0100", CArchiveException::badIndex},
        {"0080", CArchiveException::badIndex},
        {"0580", CArchiveException::badIndex},
        {"FF7F FFFFFF7F", CArchiveException::badIndex},
        {newNode + "00 0100", CArchiveException::badIndex}, // A class in place of an object.
        {newNode + "00 0280", CArchiveException::badIndex}, // And the other way round.
        {"FFFF 0200 0400 4E6F7065", CArchiveException::badClass},
        {"FFFF 0200 0500 4E6F646500", CArchiveException::badClass},
        {"FFFF 0200 FFFF 4E6F6465", CArchiveException::badClass},
        {"FFFF FFFF 0500 4346696C65", CArchiveException::badClass}, // CFile cannot be stored.
        {"FFFF 0500 0400 4C656166", CArchiveException::badClass},   // A Leaf is no Node.
        {"FFFF 0300 0400 4E6F6465", CArchiveException::badSchema},
        {"FFFF 0200 0400 4E6F", CArchiveException::endOfFile},
        {newNode + "00 0180 00", CArchiveException::endOfFile},
    };
    for (const auto& [hex, cause] : cases) {
        const auto read = [](CArchive& archive) { archive.ReadObject(RUNTIME_CLASS(Node)); };
        EXPECT_EQ(loadFailure(fromHex(hex), read), cause) << hex;
        // Nodes created before the failure must have been deleted by the time the exception
        // arrives, including the outer one of a nested pair.
        EXPECT_TRUE(liveNodes.empty()) << hex;
    }
}

TEST(Archive, StoresNoClassThatItCouldNotLoad)
{
    ClassWithANameThatIsLongerThanAnyArchiveWillReadBackAgainLaterOn object;
    // Renaming the class could bring its name under the limit, and the test would then no longer
    // reach the refusal.
    EXPECT_EQ(std::strlen(object.GetRuntimeClass()->m_lpszClassName), 64u);
    EXPECT_EQ(causeOf<CArchiveException>(
                  [&] { stored([&](CArchive& archive) { archive.WriteObject(&object); }); }),
              CArchiveException::badClass);
}

TEST(Archive, LoadingWithoutMemoryIsAMemoryFailure)
{
    const Bytes bytes = fromHex(newNode + "00 0000");
    int failures = 0;
    // Each round lets one more allocation succeed before one fails. The loop ends with the first
    // round that completes without reaching a failure.
    for (size_t allowed = 0;; ++allowed) {
        SCOPED_TRACE(allowed);
        CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
        CArchive archive(&file, CArchive::load);
        // Armed after the file and archive are built, so that their own allocations are not the
        // ones that fail.
        const auto failing = FailingAllocation::after(allowed);
        try {
            delete archive.ReadObject(RUNTIME_CLASS(Node));
        } catch (CMemoryException* error) {
            // MFC exceptions are thrown as pointers, and the catcher has to delete them. The
            // memory exception is caught first because the handler for its base class would take
            // it as well.
            error->Delete();
            ++failures;
        } catch (CException* error) {
            ADD_FAILURE() << error->GetRuntimeClass()->m_lpszClassName;
            error->Delete();
        }
        EXPECT_TRUE(liveNodes.empty());
        if (!failing.happened())
            break;
    }
    EXPECT_GE(failures, 2); // The index, and the object itself.
}

TEST(Archive, RefusesNestingThatWouldOverflowTheStack)
{
    Bytes bytes = fromHex(newNode);
    // Each level adds three bytes: a value of 00 and the tag 0180 for one more node. Loading them
    // would nest 200,000 calls deep, so the archive has to stop with an exception.
    for (int level = 0; level < 200'000; ++level)
        bytes.insert(bytes.end(), {0x00, 0x01, 0x80});
    EXPECT_EQ(loadFailure(bytes, [](CArchive& archive) { archive.ReadObject(nullptr); }),
              CArchiveException::genericException);
}

TEST(Archive, StoresStringsWithTheShortestLength)
{
    // FFFEFF marks wide characters. A length up to 254 takes one byte, and FF leads on to a 16-bit
    // length. There 0xFFFE is not used as a length, because it is the marker for wide text, so
    // that length goes on to 32 bits after FFFF.
    const std::pair<int, const char*> cases[] = {{0, "FFFEFF 00"},
                                                 {254, "FFFEFF FE"},
                                                 {255, "FFFEFF FF FF00"},
                                                 {0xFFFD, "FFFEFF FF FDFF"},
                                                 {0xFFFE, "FFFEFF FF FFFF FEFF0000"}};
    for (const auto& [length, header] : cases) {
        const CString text(L'\x20AC', length);
        Bytes expected = fromHex(header);
        for (int i = 0; i < length; ++i)
            expected.insert(expected.end(), {0xAC, 0x20});
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole string, which can
        // be over 131,000 bytes.
        EXPECT_TRUE(stored([&](CArchive& archive) { archive << text; }) == expected) << length;

        CString loaded = L"old";
        load(expected, [&](CArchive& archive) { archive >> loaded; });
        EXPECT_TRUE(loaded == text) << length;
    }
}

TEST(Archive, TakesNoMemoryOnTheWordOfAForgedLength)
{
    // The lengths claimed are 0x3FFFFFFF wide characters, 0x70000000 bytes and, in 64 bits,
    // 0x100000001 bytes. Cut to 32 bits, the last would be 1 and would match the single byte that
    // follows.
    for (const char* hex : {"FFFEFF FF FFFF FFFFFF3F 4100", "FF FFFF 00000070 41",
                            "FF FFFF FFFFFFFF 0100000001000000 41"}) {
        CString text = L"kept";
        const AllocationCounter allocations;
        EXPECT_EQ(loadFailure(fromHex(hex), [&](CArchive& archive) { archive >> text; }),
                  CArchiveException::endOfFile);
        // Memory may grow only with the data that really arrives, and the target string keeps its
        // old text when loading fails.
        EXPECT_LT(allocations.largest(), 200'000u);
        EXPECT_STREQ(text, L"kept");
    }
}

TEST(Archive, GivesBackWhatItReadAhead)
{
    Bytes bytes = fromHex("3412 AABBCC");
    CMemFile file(bytes.data(), 5);
    CArchive archive(&file, CArchive::load);
    WORD word = 0;
    archive >> word;
    // The archive reads ahead into its buffer. Closing it moves the file back to just behind the
    // two bytes that were used, so the caller can read on from there.
    archive.Close();
    EXPECT_EQ(word, 0x1234);
    EXPECT_EQ(file.GetPosition(), 2u);
}

} // namespace
