/*
 * Tests named objects that are reached by clients through a separate proxy, and the side stream
 * that stores their names and dispatch ids. Field is the object under test, and keepIn hooks
 * fields into a document so that they are stored and loaded with it. The fields of a loading
 * document must be set up in the saved order before it is opened, since each one reads the next
 * entry.
 */
#include <ztlib/ztproxy.h>

#include "objects.h"

#include "support/archived.h"
#include "support/document.h"
#include "support/host.h"

#include <ztlib/ztfile.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

struct FieldProxy : ZtProxy {
    using ZtProxy::ZtProxy;
    Alive alive;
};

struct Field : ZtNamedObjectWithProxy {
    explicit Field(ZtDoc& owner) : document(&owner) {}

    ZtDoc* getDocument() override { return document; }
    // Returning null imitates a lack of memory when a client first asks for an interface.
    ZtProxy* createProxy() override { return hasProxy ? new FieldProxy(this) : nullptr; }
    ZtString getDefaultNameRoot() override { return L"Field"; }
    Int16u getDefaultNameKind() override { return 0; }

    ZtDoc* document;
    bool hasProxy = true;
};

class Proxy : public AutomationTest {
protected:
    /// Has `owner` store and load the fields after its own data.
    static void keepIn(TestDocument& owner, std::vector<Field*> fields)
    {
        // The same hook runs for saving and loading. It copies the pointers, not the fields, so
        // these must live until the last save or open is done.
        owner.afterText = [fields](TestDocument&, ZtArchive& archive) {
            for (Field* field : fields)
                ZT_RETURN_IF_ERROR(field->serialize(archive));
            return ZtRNoError;
        };
    }

    TestHost host;
    TestDocument model;
    const std::filesystem::path path = tempFolder() / "fields.doc";
};

TEST_F(Proxy, IsMadeOnceAndGoesWithItsObjectUnlessAClientHoldsIt)
{
    auto field = std::make_unique<Field>(model);
    void* part = &part;
    field->hasProxy = false;
    EXPECT_EQ(field->externalQueryInterface(IID_IUnknown, &part), E_OUTOFMEMORY);
    EXPECT_EQ(field->getInterface(IID_IUnknown, TRUE), nullptr);
    EXPECT_EQ(field->getIDispatch(TRUE), nullptr);

    field->hasProxy = true;
    // The reference is dropped at once, but the proxy stays because its field holds it. The next
    // query must therefore find the same address.
    IUnknown* const first = win::adopt(field->getInterface(IID_IUnknown, TRUE)).Get();
    win::ComPtr<IUnknown> held;
    EXPECT_EQ(field->externalQueryInterface(IID_IUnknown, &held), S_OK);
    EXPECT_EQ(held.Get(), first);
    // Disconnecting some other object, here null, must leave the link to the field intact.
    field->getProxy()->disconnect(nullptr);
    EXPECT_EQ(ZtProxy::RealObjectFromInterface(held.Get()), field.get());

    // The client's reference keeps the proxy alive past its field, and the link back then reads as
    // null.
    field.reset();
    EXPECT_EQ(Alive::count, 1);
    EXPECT_EQ(ZtProxy::RealObjectFromInterface(held.Get()), nullptr);
    held.Reset();
    EXPECT_EQ(Alive::count, 0);

    // No client holds this proxy, so it goes with the temporary field; the fixture's Alive check
    // would notice a leftover.
    EXPECT_NE(Field(model).getProxy(), nullptr);
    EXPECT_EQ(ZtProxy::RealObjectFromInterface(referenceTo(document).Get()), nullptr);
}

TEST_F(Proxy, NamesAndDispatchIdsSurviveSaveAndReopenInTheSlipStream)
{
    {
        TestDocument saved;
        ASSERT_TRUE(saved.OnNewDocument());
        Field total(saved), unnamed(saved);
        total.setName(L"Sum");
        total.setDispID(7);
        keepIn(saved, {&total, &unnamed});
        ASSERT_TRUE(saved.DoSave(path.c_str()));
        // Saving again must replace the stream and not append to it, which the exact bytes below
        // confirm.
        ASSERT_TRUE(saved.DoSave(path.c_str()));
    }

    Field total(model), unnamed(model);
    total.setName(L"Before");
    keepIn(model, {&total, &unnamed});
    ASSERT_TRUE(model.open(path.c_str()));
    // The lookup ignores case. The loaded name replaces the one set beforehand, and the unnamed
    // field was stored under its generated name.
    EXPECT_EQ(model.lookupNamedObject(L"SUM"), &total);
    EXPECT_EQ(model.lookupNamedObject(L"Field1"), &unnamed);
    EXPECT_EQ(model.lookupNamedObject(L"Before"), nullptr);
    EXPECT_EQ(total.getDispID(), 7);
    EXPECT_EQ(unnamed.getDispID(), -1);

    const std::unique_ptr<ZtOleStreamFile> side(
        model.openStream(257, STGM_SHARE_EXCLUSIVE, L"Contents SS"));
    ASSERT_TRUE(side);
    Bytes bytes(side->getLength());
    Int32u count = 0;
    side->read(bytes.data(), side->getLength(), count);
    // An entry is a marker with the length, the UTF-16 text and a four-byte id: length 3, "Sum",
    // 7, then length 6, "Field1" and -1.
    EXPECT_EQ(bytes, fromHex("FFFEFF03 5300 7500 6D00 07000000"
                             "FFFEFF06 4600 6900 6500 6C00 6400 3100 FFFFFFFF"));
}

TEST_F(Proxy, AFileWithoutTheSlipStreamLoadsAndOneWithTooFewNamesDoesNot)
{
    // Without a saved field both loading fields are tolerated. With one, the first field uses up
    // the only entry and the second meets the end.
    for (const bool withOneName : {false, true}) {
        {
            TestDocument saved;
            ASSERT_TRUE(saved.OnNewDocument());
            Field only(saved);
            if (withOneName)
                keepIn(saved, {&only});
            ASSERT_TRUE(saved.DoSave(path.c_str()));
        }
        TestDocument loaded;
        Field first(loaded), second(loaded);
        keepIn(loaded, {&first, &second});
        EXPECT_EQ(loaded.open(path.c_str()), !withOneName);
        // The flag serves as the element count: no error expected for false, one for true.
        EXPECT_EQ(loaded.reported, std::vector<ZtReturn>(withOneName, AEEndOfFile));
        EXPECT_EQ(second.getDispID(), -1);
    }
}

TEST_F(Proxy, StoringNeedsASlipStreamButCopyingANameDoesNot)
{
    Field field(model);
    ZtMemFile file;
    ZtMainArchive archive(&file, CArchive::store);
    EXPECT_EQ(field.serialize(archive), ZtRMemoryFull);

    // The name generated in one document travels through plain bytes and is registered in the
    // other, with no side stream involved.
    const Bytes name = archivedBy([&](ZtArchive& to) { return field.saveContentsIn(to); });
    TestDocument other;
    Field copy(other);
    EXPECT_EQ(unarchive(name, [&](ZtArchive& from) { return copy.loadFrom(from); }), ZtRNoError);
    EXPECT_EQ(other.lookupNamedObject(L"Field1"), &copy);
}

} // namespace
