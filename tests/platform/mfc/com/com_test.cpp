#include <afxole.h>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct Padding {
    virtual ~Padding() = default;
    char bytes[24] = {};
};

/// CCmdTarget is not its first base, so that offsets from the two differ.
class Base : public Padding, public CCmdTarget {
public:
    explicit Base(bool& deleted) : m_deleted(deleted) {}
    ~Base() override { m_deleted = true; }

    BEGIN_INTERFACE_PART(Persist, IPersist)
        STDMETHODIMP GetClassID(CLSID * id) override;
    END_INTERFACE_PART(Persist)

    AFX_MODULE_STATE* stateInsideCall = nullptr;
    int m_xBaseEvents = 0;

    DECLARE_INTERFACE_MAP()
    DECLARE_CONNECTION_MAP()

private:
    bool& m_deleted;
};

class Derived : public Base {
public:
    using Base::Base;

    BEGIN_INTERFACE_PART(Other, IUnknown)
    END_INTERFACE_PART(Other)

    const AFX_CONNECTIONMAP* connections() const { return GetConnectionMap(); }
    int m_xEvents = 0;

    DECLARE_INTERFACE_MAP()
    DECLARE_CONNECTION_MAP()
};

BEGIN_INTERFACE_MAP(Base, CCmdTarget)
    INTERFACE_PART(Base, IID_IPersist, Persist)
END_INTERFACE_MAP()

BEGIN_INTERFACE_MAP(Derived, Base)
    INTERFACE_PART(Derived, IID_IOleWindow, Other)
END_INTERFACE_MAP()

BEGIN_CONNECTION_MAP(Base, CCmdTarget)
    CONNECTION_PART(Base, IID_IAdviseSink, BaseEvents)
END_CONNECTION_MAP()

BEGIN_CONNECTION_MAP(Derived, Base)
    CONNECTION_PART(Derived, IID_IDispatch, Events)
END_CONNECTION_MAP()

#define DELEGATE_IUNKNOWN(Class, Part)                                \
    ULONG Class::X##Part::AddRef()                                    \
    {                                                                 \
        METHOD_PROLOGUE(Class, Part) return pThis->ExternalAddRef();  \
    }                                                                 \
    ULONG Class::X##Part::Release()                                   \
    {                                                                 \
        METHOD_PROLOGUE(Class, Part) return pThis->ExternalRelease(); \
    }                                                                 \
    HRESULT Class::X##Part::QueryInterface(REFIID iid, void** object) \
    {                                                                 \
        METHOD_PROLOGUE(Class, Part)                                  \
        return pThis->ExternalQueryInterface(&iid, object);           \
    }

DELEGATE_IUNKNOWN(Base, Persist)
DELEGATE_IUNKNOWN(Derived, Other)

HRESULT Base::XPersist::GetClassID(CLSID*)
{
    METHOD_PROLOGUE(Base, Persist)
    pThis->stateInsideCall = AfxGetModuleState();
    return S_OK;
}

TEST(InterfaceMap, PartsShareOneIdentityAndOneCount)
{
    bool deleted = false;
    auto* object = new Derived(deleted);
    IUnknown* identity = object->GetInterface(&IID_IUnknown);
    EXPECT_EQ(identity, &object->m_xOther);

    win::ComPtr<IPersist> persist;
    win::ComPtr<IUnknown> again;
    void* missing = &deleted;
    ASSERT_EQ(identity->QueryInterface(IID_PPV_ARGS(persist.GetAddressOf())), S_OK);
    ASSERT_EQ(persist.As(&again), S_OK);
    EXPECT_EQ(again.Get(), identity);
    EXPECT_EQ(persist->QueryInterface(IID_IDispatch, &missing), E_NOINTERFACE);
    EXPECT_EQ(missing, nullptr);

    EXPECT_EQ(object->ExternalRelease(), 2u);
    again.Reset();
    EXPECT_FALSE(deleted);
    persist.Reset();
    EXPECT_TRUE(deleted);
}

TEST(InterfaceMap, AMethodRunsInTheModuleStateOfItsObject)
{
    bool deleted = false;
    Derived object(deleted);
    AFX_MODULE_STATE caller(nullptr, TRUE);
    AFX_MANAGE_STATE(&caller)
    object.m_xPersist.GetClassID(nullptr);
    EXPECT_EQ(object.stateInsideCall, AfxGetAppModuleState());
    EXPECT_EQ(AfxGetModuleState(), &caller);
}

TEST(ConnectionMap, LeadsFromTheTargetToThePointsOfEveryLevel)
{
    bool deleted = false;
    Derived object(deleted);
    std::vector<std::pair<const IID*, void*>> points;
    for (const AFX_CONNECTIONMAP* map = object.connections(); map->pfnGetBaseMap;
         map = map->pfnGetBaseMap()) {
        for (const AFX_CONNECTIONMAP_ENTRY* entry = map->pEntry; entry->piid; ++entry) {
            auto* target = reinterpret_cast<BYTE*>(static_cast<CCmdTarget*>(&object));
            points.emplace_back(entry->piid, target + entry->nOffset);
        }
    }
    EXPECT_THAT(points, ElementsAre(std::pair(&IID_IDispatch, &object.m_xEvents),
                                    std::pair(&IID_IAdviseSink, &object.m_xBaseEvents)));
}

constexpr int numbers[] = {1, 2, 3};

class Doubling : public CEnumArray {
public:
    Doubling() : CEnumArray(sizeof(int), numbers, 3) {}

    BOOL OnNext(void* element) override
    {
        return CEnumArray::OnNext(element) && (*static_cast<int*>(element) *= 2);
    }

    DECLARE_INTERFACE_MAP()
};

BEGIN_INTERFACE_MAP(Doubling, CEnumArray)
    INTERFACE_PART(Doubling, IID_IEnumUnknown, EnumVOID)
END_INTERFACE_MAP()

TEST(EnumArray, ACloneHasItsOwnPositionAndOutlivesItsSource)
{
    IEnumVOID* source = &(new Doubling)->m_xEnumVOID;
    win::ComPtr<IEnumVOID> clone;
    int taken[3] = {};
    ULONG count = 0;
    EXPECT_EQ(source->Skip(1), S_OK);
    ASSERT_EQ(source->Clone(clone.GetAddressOf()), S_OK);
    EXPECT_EQ(source->Skip(5), S_FALSE);
    EXPECT_EQ(source->Next(2, taken, nullptr), E_INVALIDARG);
    source->Release();

    EXPECT_EQ(clone->Next(3, taken, &count), S_FALSE);
    EXPECT_EQ(count, 2u);
    EXPECT_THAT(taken, ElementsAre(4, 6, 0));
    clone->Reset();
    EXPECT_EQ(clone->Next(1, taken, nullptr), S_OK);
    EXPECT_EQ(taken[0], 2);

    win::ComPtr<IEnumUnknown> typed;
    EXPECT_EQ(clone.As(&typed), S_OK);
}

class Described : public CCmdTarget {
public:
    CTypeLibCache* GetTypeLibCache() override { return AfxGetTypeLibCache(&IID_IDispatch); }

    HRESULT GetTypeLib(LCID, ITypeLib** library) override
    {
        ++loads;
        return LoadTypeLibEx(L"stdole2.tlb", REGKIND_NONE, library);
    }

    int loads = 0;
};

TEST(TypeLibCache, LoadsTheLibraryOnceWhileItHasAUser)
{
    Described target;
    const auto lookUp = [&](REFGUID id) {
        win::ComPtr<ITypeInfo> info;
        return target.GetTypeInfoOfGuid(LOCALE_NEUTRAL, id, info.GetAddressOf());
    };

    target.EnableTypeLib();
    EXPECT_EQ(lookUp(IID_IDispatch), S_OK);
    EXPECT_EQ(lookUp(IID_IDispatch), S_OK);
    EXPECT_EQ(lookUp(IID_IEnumVARIANT), S_OK);
    EXPECT_EQ(lookUp(IID_IStorage), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(target.loads, 1);

    target.GetTypeLibCache()->Unlock();
    EXPECT_EQ(lookUp(IID_IDispatch), S_OK);
    EXPECT_EQ(target.loads, 2);
}

} // namespace
