#include <ztlib/ztmapcontrol.h>

#include "fixtures/ole/fakeoleobject.h"
#include "support/files.h"

#include <gmock/gmock.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr CLSID mapClassId = {
    0x54F4C2F7, 0xED40, 0x43B7, {0x9D, 0x6F, 0xE4, 0x59, 0x65, 0xDF, 0x7F, 0x95}};

std::wstring describe(const VARIANT& value)
{
    if (value.vt & VT_BYREF)
        return L"&" + std::to_wstring(value.vt & VT_TYPEMASK);
    VARIANT text{};
    VariantChangeTypeEx(&text, const_cast<VARIANT*>(&value), LOCALE_INVARIANT, 0, VT_BSTR);
    const win::UniqueBstr owner(text.bstrVal);
    return std::to_wstring(value.vt) + L":" + (owner ? owner.get() : L"");
}

class FakeMap : public FakeOleObject<IDispatch, IPersistStreamInit> {
public:
    FakeMap() : FakeOleObject(mapClassId) {}

    /// "kind id" and each argument as "type:value" or "&type", in the caller's order.
    std::wstring lastCall;
    HRESULT initStatus = S_OK;
    SIZEL extent{};
    std::function<HRESULT(DISPPARAMS&, VARIANT*, EXCEPINFO&)> answer;

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* error, UINT*) override
    {
        const bool namesValue =
            parameters->cNamedArgs == 1 && *parameters->rgdispidNamedArgs == DISPID_PROPERTYPUT;
        EXPECT_EQ(namesValue, kind == DISPATCH_PROPERTYPUT);
        lastCall = kind == DISPATCH_METHOD ? L"call " : namesValue ? L"put " : L"get ";
        lastCall += std::to_wstring(id);
        for (UINT i = parameters->cArgs; i-- > 0;)
            lastCall += L" " + describe(parameters->rgvarg[i]);
        return answer ? answer(*parameters, result, *error) : S_OK;
    }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }

    STDMETHODIMP SetExtent(DWORD, SIZEL* size) override { return extent = *size, S_OK; }

    STDMETHODIMP InitNew() override { return value = -1, initStatus; }
    STDMETHODIMP Load(IStream* stream) override { return stream->Read(&value, 4, nullptr); }
    STDMETHODIMP Save(IStream*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
};

class Map : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(AfxOleInit()); }
    static void TearDownTestSuite() { AfxOleTerm(); }

    Map()
    {
        parent.CreateEx(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300),
                        nullptr, 0);
    }

    bool create(CDMap& window)
    {
        CWnd& asWindow = window;
        return asWindow.Create(L"ignored", L"map", WS_CHILD | WS_VISIBLE, place, &parent, 77);
    }

    void answerWith(VARIANT value)
    {
        control->answer = [value](DISPPARAMS&, VARIANT* result, EXCEPINFO&) {
            return *result = value, S_OK;
        };
    }

    const CRect place{10, 20, 210, 120};
    HRESULT initStatus = S_OK;
    HRESULT activationStatus = S_OK;
    FakeMap* control = nullptr;
    RegisteredClass server{mapClassId, [this] {
                               const auto made = win::makeCom<FakeMap>();
                               control = made.Get();
                               control->initStatus = initStatus;
                               control->verbStatus = activationStatus;
                               return win::ComPtr<IOleObject>(control);
                           }};
    CWnd parent;
    CDMap map;
};

TEST_F(Map, HostsTheControlsWindowAndLeavesNoReferenceBehind)
{
    ASSERT_TRUE(create(map));
    EXPECT_EQ(map.m_hWnd, control->window);
    EXPECT_EQ(parent.GetDlgItem(77), &map);
    EXPECT_EQ(control->value, -1);
    CRect actual;
    map.GetWindowRect(&actual);
    parent.ScreenToClient(&actual);
    EXPECT_EQ(actual, place);

    win::ComPtr<IOleClientSite> site = control->site;
    EXPECT_TRUE(map.DestroyWindow());
    EXPECT_EQ(FakeMap::liveCount, 0);
    EXPECT_EQ(site.Reset(), 0u);

    ASSERT_TRUE(create(*std::make_unique<CDMap>()));
    EXPECT_EQ(FakeMap::liveCount, 0);

    ASSERT_TRUE(create(map));
    parent.DestroyWindow();
    EXPECT_EQ(map.m_hWnd, nullptr);
    EXPECT_EQ(FakeMap::liveCount, 0);
}

TEST_F(Map, AControlThatCannotBeActivatedIsReleased)
{
    activationStatus = E_FAIL;
    EXPECT_FALSE(create(map));
    EXPECT_EQ(map.m_hWnd, nullptr);
    EXPECT_EQ(FakeMap::liveCount, 0);
}

TEST_F(Map, AControlMayNeedNoInitialisingButMustNotFailIt)
{
    initStatus = E_FAIL;
    EXPECT_FALSE(create(map));
    initStatus = E_NOTIMPL;
    EXPECT_TRUE(create(map));
}

TEST_F(Map, TheControlLearnsOfANewSize)
{
    ASSERT_TRUE(create(map));
    map.MoveWindow(5, 5, 96, 192);
    EXPECT_EQ(std::pair(control->extent.cx, control->extent.cy), std::pair(2540L, 5080L));
}

TEST_F(Map, LoadsItsStateFromACompoundFile)
{
    const auto path = tempFolder() / "map.state";
    {
        win::ComPtr<IStorage> storage;
        ASSERT_EQ(StgCreateDocfile(path.c_str(),
                                   STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                   storage.GetAddressOf()),
                  S_OK);
        const auto saved = win::makeCom<FakeOleObject<>>(mapClassId);
        saved->value = 42;
        ASSERT_EQ(saved->Save(storage.Get(), FALSE), S_OK);
    }
    CFile file(path.c_str(), CFile::modeRead);
    ASSERT_TRUE(map.Create(nullptr, WS_CHILD, place, &parent, 1, &file, TRUE));
    EXPECT_EQ(control->value, 42);

    file.Seek(1, CFile::end);
    EXPECT_FALSE(CDMap().Create(nullptr, WS_CHILD, place, &parent, 2, &file, TRUE));
    EXPECT_EQ(FakeMap::liveCount, 1);
}

TEST_F(Map, LoadsItsStateFromAFile)
{
    const LONG contents[] = {1, 42, 3};
    CMemFile file;
    file.Write(contents, sizeof contents);
    file.Seek(4, CFile::begin);
    ASSERT_TRUE(map.Create(nullptr, WS_CHILD, place, &parent, 1, &file));
    EXPECT_EQ(control->value, 42);
    EXPECT_EQ(file.GetPosition(), 8u);
    EXPECT_FALSE(map.IsWindowVisible());
}

TEST_F(Map, ArgumentsTravelInOrderWithTheirDispatchTypes)
{
    ASSERT_TRUE(create(map));
    VARIANT points{};
    const auto dc = reinterpret_cast<void*>(0x1'0000'0123);
    const std::pair<std::function<void()>, const wchar_t*> cases[] = {
        {[&] { map.Redraw(); }, L"call 21"},
        {[&] { map.get_NumLayers(); }, L"get 16"},
        {[&] { map.get_BackColor(); }, L"get 1"},
        {[&] { map.put_BackColor(255); }, L"put 1 3:255"},
        {[&] { map.put_LayerName(3, L"реки"); }, L"put 91 3:3 8:реки"},
        {[&] { map.put_LayerVisible(3, 2); }, L"put 57 3:3 11:-1"},
        {[&] { map.put_ShapeLayerFillColor(4, 0xFFFFFFFF); }, L"put 58 3:4 3:-1"},
        {[&] { map.put_ShapeLayerLineWidth(4, 1.5f); }, L"put 70 3:4 4:1.5"},
        {[&] { map.put_Extents(nullptr); }, L"put 17 9:"},
        {[&] { map.DrawWidePolygonEx(1, &points, &points, 2, 3, FALSE, -4); },
         L"call 161 3:1 &12 &12 3:2 3:3 11:0 2:-4"},
        {[&] { map.DrawLine(0.5, 1, 2, 3, 4, 5); }, L"call 51 5:0.5 5:1 5:2 5:3 3:4 3:5"},
        {[&] { map.SnapShotToDC(dc, nullptr, 9); }, L"call 159 3:291 9: 3:9"},
    };
    for (const auto& [action, expected] : cases) {
        action();
        EXPECT_EQ(control->lastCall, expected);
    }
}

TEST_F(Map, ResultsAndOutParametersComeBack)
{
    ASSERT_TRUE(create(map));
    control->answer = [](DISPPARAMS& parameters, VARIANT*, EXCEPINFO&) {
        *parameters.rgvarg[1].pdblVal = 7.5;
        *parameters.rgvarg[0].pdblVal = -8;
        return S_OK;
    };
    double x = 0, y = 0;
    map.ProjToPixel(1, 2, &x, &y);
    EXPECT_EQ(std::pair(x, y), std::pair(7.5, -8.0));

    control->answer = [](DISPPARAMS& parameters, VARIANT* result, EXCEPINFO&) {
        *parameters.rgvarg[0].pbstrVal = SysAllocString(L"about");
        result->vt = VT_BOOL;
        result->boolVal = VARIANT_TRUE;
        return S_OK;
    };
    win::UniqueBstr description;
    EXPECT_EQ(map.LoadLayerOptions(1, L"name", description.put()), TRUE);
    EXPECT_STREQ(description.get(), L"about");

    VARIANT value{};
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(L"roads");
    answerWith(value);
    EXPECT_STREQ(map.get_LayerName(0), L"roads");

    value.vt = VT_I4;
    value.lVal = static_cast<LONG>(0x8000000F);
    answerWith(value);
    EXPECT_EQ(map.get_ShapeLayerFillColor(0), 0x8000000Fu);
    value.lVal = 12;
    answerWith(value);
    EXPECT_EQ(map.get_Latitude(), 12.0f);

    auto layer = win::makeCom<FakeMap>();
    value.vt = VT_DISPATCH;
    value.pdispVal = layer.Detach();
    answerWith(value);
    IDispatch* returned = map.get_GetObject(0);
    EXPECT_EQ(returned, value.pdispVal);
    EXPECT_EQ(returned->Release(), 0u);
}

TEST_F(Map, FailuresAreThrown)
{
    const auto failureOf = [&]() -> CString {
        try {
            map.RemoveLayer(9);
            return L"none";
        } catch (COleDispatchException* error) {
            const win::ScopeExit remove([&] { error->Delete(); });
            return error->m_strSource + L": " + error->m_strDescription;
        } catch (COleException* error) {
            const win::ScopeExit remove([&] { error->Delete(); });
            return std::to_wstring(error->m_sc).c_str();
        }
    };
    EXPECT_STREQ(failureOf(), std::to_wstring(OLE_E_NOTRUNNING).c_str());

    ASSERT_TRUE(create(map));
    control->answer = [](DISPPARAMS&, VARIANT*, EXCEPINFO& error) {
        error.bstrSource = SysAllocString(L"Map");
        error.bstrDescription = SysAllocString(L"No such layer");
        return DISP_E_EXCEPTION;
    };
    EXPECT_STREQ(failureOf(), L"Map: No such layer");

    control->answer = [](DISPPARAMS&, VARIANT*, EXCEPINFO&) { return DISP_E_MEMBERNOTFOUND; };
    EXPECT_STREQ(failureOf(), std::to_wstring(DISP_E_MEMBERNOTFOUND).c_str());
}

TEST(KnownExtents, FollowTheControlsNumbering)
{
    const std::pair<size_t, const wchar_t*> cases[] = {
        {0, L"World"},     {57, L"Dominican_Republic"}, {58, L"DR_Congo"},
        {222, L"Uruguay"}, {223, L"US_Virgin_Islands"}, {224, L"USA"},
        {233, L"Zimbabwe"}};
    for (const auto& [index, name] : cases)
        EXPECT_STREQ(ZtKnownExtentNames.at(index), name) << index;
}

} // namespace
