/*
 * Tests how automation objects count references, hold their document, answer for their interfaces
 * and enumerate as collections. Wrapper and Numbers are small concrete classes over the library's
 * bases, and their Alive members let the fixture detect leaked objects. Objects made with new have
 * no other owner than their references: the last release deletes them and gives the document back.
 * The collection tests drive a Numbers through its enumerator and recognise the items by their
 * number.
 */
#include "objects.h"

#include "support/archived.h"
#include "support/host.h"

#include <ztlib/ztchangedata.h>
#include <ztlib/ztresult.h>

#include <gmock/gmock.h>

using namespace ZtLib300;
using testing::ElementsAre;

namespace {

struct Wrapper : ZtDualWrapperObject {
    using ZtDualObject::getIDsOfNames, ZtDualObject::getTypeInfo, ZtDualObject::invoke;
    using ZtDualWrapperObject::ZtDualWrapperObject;

    /// The tests call no more than its IUnknown.
    IUnknown* GetInterfaceHook(const void* iid) override
    {
        return *static_cast<const IID*>(iid) == IID_IDispatch ? &m_xDualObject : nullptr;
    }
    const GUID* getDualIID() override { return dualID; }

    Alive alive;
    // Null stands for a class without a dual interface id; one test sets it to try both cases.
    const GUID* dualID = nullptr;
    long number = 0;
};

struct Numbers : ZtCollection {
    using ZtCollection::ZtCollection;

    // The copy gets the default count and missing item, not the current ones. A null result plays
    // the part of a failed allocation.
    ZtCollection* clone() override { return canClone ? new Numbers(m_document) : nullptr; }
    long getCount() override { return count; }
    IDispatch* getItem(long index) override
    {
        if (index == missing)
            return nullptr;
        // The item is born without references; the one taken by getIDispatch(TRUE) passes to the
        // caller, whose release deletes it.
        auto* const item = new Wrapper(m_document);
        item->number = index;
        return item->getIDispatch(TRUE);
    }

    Alive alive;
    long count = 3;
    // Items are numbered from 1, so 0 means that none is missing.
    long missing = 0;
    bool canClone = true;
};

using ComObject = AutomationTest;

TEST_F(ComObject, HoldsItsDocumentOnceFromAnyFirstReferenceToTheLastRelease)
{
    void* part = nullptr;
    // Each entry takes the very first reference to a fresh object by a different entry point. All
    // of them must lead to the same counts.
    const std::function<void(Wrapper&)> ways[] = {
        [](Wrapper& object) { object.externalAddRef(); },
        [&](Wrapper& object) { object.externalQueryInterface(IID_IZtDualObject, &part); },
        [](Wrapper& object) { object.getInterface(IID_IUnknown, TRUE); },
        [](Wrapper& object) { object.getIDispatch(TRUE); },
        [](Wrapper& object) { object.ZtCOMObject::getIDispatch(TRUE); },
        [](Wrapper& object) { object.ExternalAddRef(); },
        [&](Wrapper& object) { object.ExternalQueryInterface(&IID_IUnknown, &part); },
        [](Wrapper& object) { object.GetIDispatch(TRUE); },
    };
    for (const auto& takeReference : ways) {
        SCOPED_TRACE(&takeReference - ways);
        Wrapper& object = *new Wrapper(&document);
        EXPECT_EQ(object.externalQueryInterface(IID_IStream, &part), E_NOINTERFACE);
        EXPECT_NE(object.getInterface(IID_IUnknown, FALSE), nullptr);
        // A refused query and a lookup without a reference must leave both counts at zero, which
        // the sum checks in one go.
        EXPECT_EQ(object.m_dwRef + document.m_dwRef, 0);

        takeReference(object);
        EXPECT_EQ(document.m_dwRef, 1);
        // A second reference raises the object's count only; the document stays at one until the
        // last release.
        EXPECT_EQ(object.externalAddRef(), 2u);
        EXPECT_EQ(object.externalRelease(), 1u);
        EXPECT_EQ(document.m_dwRef, 1);
        EXPECT_EQ(object.externalRelease(), 0u);
        // The object has deleted itself by now, so only the document and the Alive count may still
        // be looked at.
        EXPECT_EQ(document.m_dwRef + Alive::count, 0);
    }
}

TEST_F(ComObject, OneThatBelongsToItsCreatorOutlivesItsReferences)
{
    struct Owned : Wrapper {
        using Wrapper::Wrapper;
        // The object lives on the stack, so a release that reaches zero must not delete it.
        BOOL isAutoDelete() override { return FALSE; }
    } object(&document);

    // The second round shows that the document is taken anew with each first reference, not just
    // once in the object's life.
    for (int round = 0; round < 2; ++round) {
        auto reference = referenceTo(object);
        EXPECT_EQ(document.m_dwRef, 1);
        reference.Reset();
        EXPECT_EQ(document.m_dwRef, 0);
    }
}

TEST_F(ComObject, IsFoundFromItsInterfaces)
{
    ZtChangeData hint;
    EXPECT_EQ(ZtDualObject::FromInterface(referenceTo(hint).Get()), &hint);
    // The temporary reference ended with the statement above, so the count is back at zero.
    EXPECT_EQ(hint.m_dwRef, 0);
    EXPECT_STREQ(hint.GetRuntimeClass()->m_pfnGetBaseClass()->m_lpszClassName, "ZtObject");

    // An IUnknown implemented outside the library must be told apart from the library's own
    // objects, not cast blindly.
    struct Foreign : win::ComObject<IUnknown> {};
    EXPECT_EQ(ZtDualObject::FromInterface(win::makeCom<Foreign>().Get()), nullptr);
    EXPECT_EQ(ZtDualObject::FromInterface(nullptr), nullptr);
}

TEST_F(ComObject, CannotDispatchWithoutAnIdAModuleOrATypeLibrary)
{
    const auto expectNoTypeInfo = [](const GUID* id) {
        Wrapper object;
        object.dualID = id;
        ITypeInfo* info = nullptr;
        EXPECT_EQ(object.getTypeInfo(0, 0, &info), TYPE_E_ELEMENTNOTFOUND);
        EXPECT_EQ(object.getIDsOfNames(IID_NULL, nullptr, 0, 0, nullptr), E_FAIL);
        EXPECT_EQ(object.invoke(nullptr, 1, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr),
                  E_FAIL);
    };
    // The order matters: this call runs before a TestHost exists. The next two run under one,
    // first without an id and then with an id for which no type information is found.
    expectNoTypeInfo(&IID_IDispatch);
    const zttest::TestHost host;
    expectNoTypeInfo(nullptr);
    expectNoTypeInfo(&IID_IDispatch);
}

TEST_F(ComObject, ThrowsAFailedSerialisation)
{
    struct Failing : DocumentObject {
        ZtReturn serialize(ZtArchive&) override { return ZT_ERROR(AEBadSchema); }
    } object;
    const zttest::TestHost host;
    // Serialize reports by exception what serialize returns as a code; catchAsReturn turns it back
    // into a code that can be compared.
    const auto load = [&](ZtArchive& from) {
        return catchAsReturn([&] { object.Serialize(from); });
    };
    EXPECT_EQ(zttest::unarchive({}, load), AEBadSchema);
}

class Collection : public AutomationTest {
protected:
    void TearDown() override
    {
        // The enumerator keeps the collection and, through it, the document alive. It must go
        // before the base class checks that both counts are zero.
        enumerator.Reset();
        AutomationTest::TearDown();
    }

    /// The numbers of the items that `Next` gives, which must answer `expected`.
    static std::vector<long> next(IEnumVARIANT& from, ULONG count, HRESULT expected)
    {
        std::vector<VARIANT> items(count);
        // The preset is a number that no call here can fetch, so a Next that leaves it untouched
        // is noticed.
        ULONG fetched = 99;
        EXPECT_EQ(from.Next(count, items.data(), &fetched), expected);
        items.resize(fetched);

        std::vector<long> numbers;
        for (VARIANT& item : items) {
            EXPECT_EQ(item.vt, VT_DISPATCH);
            // The number has to be read before VariantClear, which releases the item's last
            // reference and thereby deletes it.
            numbers.push_back(
                static_cast<Wrapper*>(ZtDualObject::FromInterface(item.pdispVal))->number);
            VariantClear(&item);
        }
        return numbers;
    }

    std::vector<long> next(ULONG count, HRESULT expected)
    {
        return next(*enumerator.Get(), count, expected);
    }

    // Declared before the enumerator, whose initialiser uses it. The enumerator's reference is
    // what keeps it alive, so it dangles once that is reset.
    Numbers& numbers = *new Numbers(&document);
    win::ComPtr<IEnumVARIANT> enumerator = win::query<IEnumVARIANT>(referenceTo(numbers).Get());
};

TEST_F(Collection, HandsOutAndSkipsItemsUpToTheEnd)
{
    EXPECT_THAT(next(2, S_OK), ElementsAre(1, 2));
    EXPECT_THAT(next(2, S_FALSE), ElementsAre(3));

    EXPECT_EQ(enumerator->Reset(), S_OK);
    EXPECT_EQ(enumerator->Skip(1), S_OK);
    // Every enumerator of one collection goes on from the same position.
    const auto other = win::query<IEnumVARIANT>(referenceTo(numbers).Get());
    EXPECT_THAT(next(*other.Get(), 1, S_OK), ElementsAre(2));
    // Skipping too far stops at the end, position 3, without wrapping round. The position stays
    // there when the count shrinks to 1, so with a count of 4 the next item is 4.
    EXPECT_EQ(enumerator->Skip(ULONG_MAX), S_FALSE);
    numbers.count = 1;
    EXPECT_THAT(next(1, S_FALSE), ElementsAre());
    numbers.count = 4;
    EXPECT_THAT(next(2, S_FALSE), ElementsAre(4));
}

TEST_F(Collection, RefusesAnUncountedBatchAndStopsAtAMissingItem)
{
    VARIANT items[2];
    EXPECT_EQ(enumerator->Next(2, items, nullptr), E_INVALIDARG);
    // A null counter is accepted for a single item only, where the status alone tells whether it
    // was delivered.
    EXPECT_EQ(enumerator->Next(1, items, nullptr), S_OK);
    VariantClear(items);

    numbers.count = 4;
    numbers.missing = 3;
    // Item 1 is already gone, so the batch gives 2 and fails at 3. The missing item is passed
    // over, and the next call goes on with 4.
    EXPECT_THAT(next(3, E_UNEXPECTED), ElementsAre(2));
    EXPECT_THAT(next(1, S_OK), ElementsAre(4));
}

TEST_F(Collection, ACloneStartsAgainAndHoldsTheDocumentItself)
{
    win::ComPtr<IEnumVARIANT> copy;
    numbers.canClone = false;
    EXPECT_EQ(enumerator->Clone(&copy), E_OUTOFMEMORY);

    numbers.canClone = true;
    // The original stands behind item 2, yet the clone begins with item 1: it has a position of
    // its own.
    enumerator->Skip(2);
    ASSERT_EQ(enumerator->Clone(&copy), S_OK);
    // This deletes the original collection, so the one reference left on the document is the
    // clone's.
    enumerator.Reset();
    EXPECT_EQ(document.m_dwRef, 1);
    EXPECT_THAT(next(*copy.Get(), 1, S_OK), ElementsAre(1));
}

} // namespace
