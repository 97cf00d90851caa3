/*
 * Tests connection points: sinks advise on a point, receive events and unadvise, while the log and
 * the notices record what happened. Source carries one point as a member and RicherSource adds
 * two, which their maps make known to the container. A test reaches a point through the container,
 * and that pointer then keeps the source and its document alive. Sink counts its references and
 * complains in its destructor if a point still holds it.
 */
#include "objects.h"

#include "support/memory.h"

#include <gmock/gmock.h>

using namespace ZtLib300;
using testing::ElementsAre;

namespace {

struct Point : ZtConnectionPoint {
    Point(ZtCOMObject& owner, REFIID events) : id(events)
    {
        // Distance in bytes from the owner to this member. It depends on the point being embedded
        // in its owner, not allocated separately.
        m_nOffset = reinterpret_cast<BYTE*>(this) - reinterpret_cast<BYTE*>(&owner);
        setParent(&owner);
    }

    REFIID GetIID() override { return id; }
    int GetMaxConnections() override { return limit; }
    void OnAdvise(BOOL advise) override { notices += advise ? '+' : '-'; }

    void fire(DISPID property)
    {
        // GetNextConnection moves the position on, and null ends the loop. The cast holds only for
        // a point whose sinks are IPropertyNotifySink.
        for (POSITION position = GetStartPosition(); position;)
            static_cast<IPropertyNotifySink*>(GetNextConnection(position))->OnChanged(property);
    }

    IID id;
    // With -1 the number of sinks is not limited; a test lowers it to provoke a refusal.
    int limit = -1;
    std::string notices;
};

class Source : public ZtDualWrapperObject {
public:
    // The body runs after the members are initialised, so m_xChanges already knows its parent when
    // connections are enabled.
    explicit Source(ZtCOMObject* document) : ZtDualWrapperObject(document) { enableConnections(); }

    Alive alive;
    Point m_xChanges{*this, IID_IPropertyNotifySink};

    DECLARE_INTERFACE_MAP()
    DECLARE_CONNECTION_MAP()
};

// DualObject comes first here, unlike in the map of the derived class, so the two classes differ
// in which part serves as their IUnknown.
BEGIN_INTERFACE_MAP(Source, ZtDualWrapperObject)
    INTERFACE_PART(Source, IID_IZtDualObject, DualObject)
    INTERFACE_PART(Source, IID_IConnectionPointContainer, ConnPtContainer)
END_INTERFACE_MAP()

BEGIN_CONNECTION_MAP(Source, ZtDualWrapperObject)
    CONNECTION_PART(Source, IID_IPropertyNotifySink, Changes)
END_CONNECTION_MAP()

/// Its container comes first in its map, and so is its IUnknown.
class RicherSource : public Source {
public:
    using Source::Source;

    // No event is fired at these two; they serve for listing and for refusing a sink.
    Point m_xAdvice{*this, IID_IAdviseSink};
    Point m_xEvents{*this, IID_IDispatch};

    DECLARE_INTERFACE_MAP()
    DECLARE_CONNECTION_MAP()
};

BEGIN_INTERFACE_MAP(RicherSource, Source)
    INTERFACE_PART(RicherSource, IID_IConnectionPointContainer, ConnPtContainer)
END_INTERFACE_MAP()

BEGIN_CONNECTION_MAP(RicherSource, Source)
    CONNECTION_PART(RicherSource, IID_IAdviseSink, Advice)
    CONNECTION_PART(RicherSource, IID_IDispatch, Events)
END_CONNECTION_MAP()

/// Notes its events in a shared log, and is never deleted by a release.
struct Sink : IPropertyNotifySink {
    Sink(char letter, std::string& events) : name(letter), log(events) {}
    ~Sink() { EXPECT_EQ(references, 0u) << name; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        // Nothing but this one interface is granted, so advising a point for other events must end
        // in E_NOINTERFACE.
        if (iid != IID_IPropertyNotifySink)
            return E_NOINTERFACE;
        return *object = this, AddRef(), S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP OnChanged(DISPID id) override { return log += name + std::to_string(id), S_OK; }
    STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }

    char name;
    std::string& log;
    ULONG references = 0;
};

win::ComPtr<IConnectionPointContainer> containerOf(Source& source)
{
    // The temporary reference is the first one on a new source; it is released only after the
    // query has taken its own.
    return win::query<IConnectionPointContainer>(referenceTo(source).Get());
}

win::ComPtr<IConnectionPoint> pointOf(Source& source, REFIID events = IID_IPropertyNotifySink)
{
    win::ComPtr<IConnectionPoint> point;
    // The container is released at the end of this statement, so the returned point alone holds
    // the source. When it goes, the source is deleted.
    EXPECT_EQ(containerOf(source)->FindConnectionPoint(events, &point), S_OK);
    return point;
}

class Connections : public AutomationTest {
protected:
    // The log stands before the sinks that refer to it, so it outlives them.
    std::string log;
    Sink a{'a', log}, b{'b', log}, c{'c', log};
};

TEST_F(Connections, SeveralSinksAdviseReceiveAndUnadvise)
{
    Source& source = *new Source(&document);
    Point& changes = source.m_xChanges;
    const auto point = pointOf(source);
    EXPECT_EQ(document.m_dwRef, 1) << "the point alone keeps its object and the document";

    DWORD cookies[3] = {};
    EXPECT_EQ(point->Advise(&a, &cookies[0]), S_OK);
    // The cookie is the lower half of the sink's address as long as that gives a usable, unused
    // value.
    EXPECT_EQ(cookies[0], static_cast<DWORD>(reinterpret_cast<UINT_PTR>(&a)));
    // A lone sink is held without an array, which the position -1 marks.
    EXPECT_EQ(reinterpret_cast<INT_PTR>(changes.GetStartPosition()), -1);
    changes.fire(1);
    EXPECT_EQ(point->Unadvise(cookies[0]), S_OK);
    changes.fire(2);

    for (Sink* sink : {&a, &b, &c})
        EXPECT_EQ(point->Advise(sink, &cookies[sink->name - 'a']), S_OK);
    EXPECT_EQ(changes.GetConnections()->GetSize(), 3);
    changes.fire(3);
    EXPECT_EQ(point->Unadvise(cookies[1]), S_OK);
    // The second attempt fails and leaves no notice, which is why the notices end in a single
    // minus.
    EXPECT_EQ(point->Unadvise(cookies[1]), CONNECT_E_NOCONNECTION);
    changes.fire(4);

    EXPECT_EQ(log, "a1a3b3c3a4c4");
    EXPECT_EQ(changes.notices, "+-+++-");
    // Sinks a and c stay advised. The source must release them when the point goes out of scope,
    // or their destructors report it.
    EXPECT_EQ(changes.GetConnectionCount(), 2);
}

TEST_F(Connections, SinksWhoseAddressesEndAlikeGetCookiesOfTheirOwn)
{
    // Two pages whose addresses are multiples of 4 GB.
    std::vector<Sink*> sinks;
    // An address that is taken makes VirtualAlloc return null, so the loop tries the next multiple
    // until it has two pages.
    for (UINT_PTR high = 0x100; sinks.size() < 2 && high < 0x200; ++high) {
        if (void* page = VirtualAlloc(reinterpret_cast<void*>(high << 32), sizeof(Sink),
                                      MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE))
            sinks.push_back(new (page) Sink(static_cast<char>('x' + sinks.size()), log));
    }
    ASSERT_EQ(sinks.size(), 2u);
    {
        // The lower halves of both addresses are zero, so neither address can supply its cookie.
        // Both cookies must still be nonzero and lead to the right sink: removing the second
        // leaves x. The inner block releases the sinks before their pages are freed.
        Source& source = *new Source(&document);
        const auto point = pointOf(source);
        DWORD first = 0, second = 0;
        point->Advise(sinks[0], &first);
        point->Advise(sinks[1], &second);
        EXPECT_NE(first, 0u);
        EXPECT_NE(second, 0u);
        EXPECT_EQ(point->Unadvise(second), S_OK);
        source.m_xChanges.fire(1);
        EXPECT_EQ(log, "x1");
    }
    for (Sink* sink : sinks) {
        // Placement new put the sink at the start of its page, so it is destroyed by hand and its
        // address then frees the page.
        sink->~Sink();
        VirtualFree(sink, 0, MEM_RELEASE);
    }
}

TEST_F(Connections, ARefusedSinkLeavesNothingBehind)
{
    auto& source = *new RicherSource(&document);
    const auto point = pointOf(source);
    EXPECT_EQ(point->Advise(nullptr, nullptr), E_POINTER);
    EXPECT_EQ(pointOf(source, IID_IDispatch)->Advise(&a, nullptr), E_NOINTERFACE);
    EXPECT_EQ(point->Advise(&a, nullptr), S_OK);

    // Each round lets one more allocation succeed, so every allocation in Advise fails once before
    // the call gets through. After each failure b must have no reference left.
    for (size_t allowed = 0;; ++allowed) {
        HRESULT status = S_OK;
        {
            // The shortage ends with this block, before the checks below need memory themselves.
            const auto shortage = zttest::FailingAllocation::after(allowed);
            status = point->Advise(&b, nullptr);
        }
        if (status == S_OK)
            break;
        ASSERT_EQ(status, E_OUTOFMEMORY);
        ASSERT_EQ(b.references, 0u);
    }

    // Sinks a and b fill the limit, so c is refused. Neither this nor the failed attempts may add
    // a notice.
    source.m_xChanges.limit = 2;
    EXPECT_EQ(point->Advise(&c, nullptr), CONNECT_E_ADVISELIMIT);
    source.m_xChanges.fire(1);
    EXPECT_EQ(log, "a1b1");
    EXPECT_EQ(source.m_xChanges.notices, "++");
}

TEST_F(Connections, TheContainerListsThePointsOfAClassAndItsBases)
{
    auto& source = *new RicherSource(&document);
    auto container = containerOf(source);
    win::ComPtr<IConnectionPoint> point;
    EXPECT_EQ(container->FindConnectionPoint(IID_IStream, &point), E_NOINTERFACE);
    EXPECT_EQ(container->FindConnectionPoint(IID_IDispatch, nullptr), E_POINTER);

    win::ComPtr<IEnumConnectionPoints> points, copy;
    ASSERT_EQ(container->EnumConnectionPoints(&points), S_OK);
    ASSERT_EQ(points->Clone(&copy), S_OK);
    // The copy has to work on without the enumerator it came from.
    points.Reset();

    std::vector<IID> listed;
    while (copy->Next(1, &point, nullptr) == S_OK) {
        point->GetConnectionInterface(&listed.emplace_back());
        win::ComPtr<IConnectionPointContainer> back;
        EXPECT_EQ(point->GetConnectionPointContainer(&back), S_OK);
        EXPECT_EQ(ZtDualObject::FromInterface(back.Get()), &source);
        EXPECT_EQ(point->EnumConnections(nullptr), E_NOTIMPL);
    }
    // The class's own points come first, in the order of its map, then those of its base.
    EXPECT_THAT(listed, ElementsAre(IID_IAdviseSink, IID_IDispatch, IID_IPropertyNotifySink));
}

TEST_F(Connections, APointAnswersOnlyForItselfAndKeepsItsArrayOnceMade)
{
    Source& source = *new Source(&document);
    Point& changes = source.m_xChanges;
    const auto point = pointOf(source);

    // Starts out non-null, so that a refused query which clears it can be seen.
    void* answer = &answer;
    EXPECT_EQ(point->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(point->QueryInterface(IID_IConnectionPointContainer, &answer), E_NOINTERFACE);
    EXPECT_EQ(answer, nullptr);
    ASSERT_EQ(point->QueryInterface(IID_IUnknown, &answer), S_OK);
    EXPECT_EQ(answer, point.Get());
    static_cast<IUnknown*>(answer)->Release();
    IID events{};
    EXPECT_EQ(point->GetConnectionInterface(&events), S_OK);
    EXPECT_EQ(events, IID_IPropertyNotifySink);

    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(&a, &cookie), S_OK);
    EXPECT_EQ(changes.GetConnections()->GetSize(), 1) << "the single sink moves into the array";
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    // The array is empty now but stays. That is why the next lone sink is found at position 1, in
    // the array, and not at -1.
    EXPECT_EQ(changes.GetStartPosition(), nullptr);
    EXPECT_EQ(changes.GetConnectionCount(), 0);

    ASSERT_EQ(point->Advise(&b, &cookie), S_OK);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(changes.GetStartPosition()), 1);
    changes.fire(5);
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    EXPECT_EQ(log, "b5");
}

TEST_F(Connections, TheContainersFirstReferenceDoesNotDeleteItsOwner)
{
    Source& source = *new Source(&document);
    // The source has no reference yet. If the lookup took and dropped one on the way, the count
    // would fall back to zero and the source would be deleted.
    const auto container = win::adopt(source.getInterface(IID_IConnectionPointContainer, TRUE));
    EXPECT_EQ(Alive::count, 1);
    EXPECT_EQ(source.m_dwRef, 1);
}

} // namespace
