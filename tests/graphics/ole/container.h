// A host's document and view with OLE items, and objects to put into them.
#pragma once

#include "fixtures/ole/fakeoleobject.h"
#include "fixtures/ole/pictures.h"
#include "support/document.h"
#include "support/files.h"
#include "support/host.h"

#include <ztlib/ztfile.h>
#include <ztlib/ztoleitem.h>
#include <ztlib/ztrecordarchive.h>
#include <ztlib/ztscrollview.h>

#include <gmock/gmock.h>

using namespace ZtLib300;
using namespace zttest;

inline constexpr CLSID objectClass = {0x5A7B0201, 0, 0, {1}};
inline constexpr CLSID otherClass = {0x5A7B0202, 0, 0, {2}};
inline constexpr CLSID linkClass = {0x5A7B0203, 0, 0, {3}};

/// Is running only while it is active, and holds its container to the rules of saving.
class Embedded : public FakeOleObject<IRunnableObject> {
public:
    using FakeOleObject::FakeOleObject;

    STDMETHODIMP InitNew(IStorage* own) override { return storage = own, dirty = true, S_OK; }
    STDMETHODIMP Load(IStorage* own) override { return storage = own, FakeOleObject::Load(own); }

    STDMETHODIMP Save(IStorage* target, BOOL sameAsLoad) override
    {
        if (!storage || std::exchange(beingSaved, true))
            return E_UNEXPECTED;
        ++saves;
        return FAILED(saveStatus) ? saveStatus : FakeOleObject::Save(target, sameAsLoad);
    }

    STDMETHODIMP SaveCompleted(IStorage* next) override
    {
        beingSaved = false;
        if (next)
            storage = next;
        return storage ? S_OK : E_INVALIDARG;
    }

    STDMETHODIMP HandsOffStorage() override
    {
        if (SUCCEEDED(handsOffStatus))
            storage.Reset();
        return handsOffStatus;
    }

    STDMETHODIMP GetMiscStatus(DWORD, DWORD* result) override { return *result = traits, S_OK; }

    STDMETHODIMP Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL, LPCRECTL,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override
    {
        return onDraw(dc);
    }

    STDMETHODIMP_(BOOL) IsRunning() override { return window != nullptr; }
    STDMETHODIMP GetRunningClass(CLSID* id) override { return GetUserClassID(id); }
    STDMETHODIMP Run(IBindCtx*) override { return S_OK; }
    STDMETHODIMP LockRunning(BOOL, BOOL) override { return S_OK; }
    STDMETHODIMP SetContainedObject(BOOL) override { return S_OK; }

    /// Whether it is free to write, and has a storage that still holds its data.
    bool isUsable() const
    {
        win::ComPtr<IStream> stream;
        return !beingSaved && storage &&
               storage->OpenStream(L"Value", nullptr, STGM_SHARE_EXCLUSIVE, 0, &stream) == S_OK;
    }

    win::ComPtr<IStorage> storage;
    bool beingSaved = false;
    int saves = 0;
    DWORD traits = 0;
    HRESULT saveStatus = S_OK;
    HRESULT handsOffStatus = S_OK;
    std::function<HRESULT(HDC)> onDraw;
};

/// A link whose source may have another class than it expects. It notes what is asked of it.
class Link : public FakeOleLink {
public:
    using FakeOleLink::FakeOleLink, FakeOleLink::Update;

    STDMETHODIMP Update() override { return calls += "update ", reachSource(); }
    STDMETHODIMP DoVerb(LONG, MSG*, IOleClientSite*, LONG, HWND, LPCRECT) override
    {
        return calls += "verb ", reachSource();
    }

    STDMETHODIMP BindToSource(DWORD flags, IBindCtx*) override
    {
        calls += "bind ";
        classChanged = classChanged && flags != OLELINKBIND_EVENIFCLASSDIFF;
        return S_OK;
    }
    STDMETHODIMP UnbindSource() override { return calls += "unbind ", S_OK; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        // Without this interface OLE takes an object to be running.
        return iid == IID_IRunnableObject ? m_stopped.CopyTo(iid, object)
                                          : FakeOleLink::QueryInterface(iid, object);
    }

    bool classChanged = false;
    std::string calls;

private:
    HRESULT reachSource() const { return classChanged ? OLE_E_CLASSDIFF : updateStatus; }

    win::ComPtr<IRunnableObject> m_stopped = win::makeCom<Embedded>(linkClass);
};

template <class Fake = Embedded>
Fake& objectOf(const COleClientItem& item)
{
    return dynamic_cast<Fake&>(*item.m_lpObject);
}

inline constexpr Int16u itemRecord = 40;
inline constexpr Int16u recordVersion = 0x0700;

/// Keeps its items, in the main document and in the children, as records of the stream "Items".
class Container : public TestDocument {
public:
    using TestDocument::TestDocument;

    Container& child(WORD index) { return static_cast<Container&>(*getNthChild(index)); }
    ZtOleItem& newItem() { return *new ZtOleItem(this); }

    ZtOleItem& addObject(LONG value, REFCLSID classId = objectClass)
    {
        ZtOleItem& added = newItem();
        EXPECT_TRUE(added.CreateNewItem(classId, OLERENDER_NONE));
        if (classId != linkClass)
            objectOf(added).value = value;
        return added;
    }

    std::vector<ZtOleItem*> items() const
    {
        std::vector<ZtOleItem*> list;
        POSITION position = GetStartPosition();
        while (COleClientItem* next = GetNextClientItem(position))
            list.push_back(static_cast<ZtOleItem*>(next));
        return list;
    }

    ZtOleItem& item(size_t index) const { return *items().at(index); }

    void Serialize(CArchive& archive) override
    {
        auto stream = std::make_unique<ZtOleStreamFile>();
        if (archive.IsStoring())
            stream->createStream(m_lpRootStg, L"Items", STGM_CREATE | exclusive | STGM_READWRITE);
        else
            stream->openStream(m_lpRootStg, L"Items", exclusive);
        ZtRecordArchive records(stream.release(), recordVersion, 0);

        ZtReturn code = archive.IsStoring() ? storeItems(records) : loadItems(records);
        if (code == ZtRNoError)
            code = serialize(static_cast<ZtArchive&>(archive), 0);
        if (code != ZtRNoError)
            ZtRThrowException(code);
    }

private:
    static constexpr DWORD exclusive = STGM_SHARE_EXCLUSIVE;

    ZtDoc* createEmptyChild(DWORD id) override { return new Container(this, id); }

    ZtReturn storeItems(ZtRecordArchive& records)
    {
        for (ZtOleItem* each : items()) {
            if (each->IsBlank())
                continue;
            ZT_RETURN_IF_ERROR(records.startRecord(itemRecord, recordVersion, 2));
            ZT_RETURN_IF_ERROR(each->store(records));
            ZT_RETURN_IF_ERROR(records.endRecord());
        }
        records.startRecord(StopRecordType, recordVersion, 0);
        records.endRecord();
        return records.flushBuffer();
    }

    ZtReturn loadItems(ZtRecordArchive& records)
    {
        Int16u version = recordVersion;
        DWORD length = 0;
        while (!records.loadNextRecordHeader(itemRecord, version, StopRecordType, length)) {
            DWORD bytesRead = 0;
            ZT_RETURN_IF_ERROR(newItem().load(records, bytesRead, TRUE));
            EXPECT_EQ(bytesRead, length);
        }
        return ZtRNoError;
    }
};

class ContainerView : public ZtScrollView {
public:
    using ZtScrollView::OnEditPasteSpecial, ZtScrollView::OnInsertObject;

    /// The view lies in a hidden frame of its own, and is destroyed with it.
    static ContainerView& openOn(Container& document, CFrameWnd& frame)
    {
        document.m_bAutoDelete = FALSE;
        frame.Create(nullptr, L"");
        auto* const view = new ContainerView;
        view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 200), &frame, AFX_IDW_PANE_FIRST);
        document.AddView(view);
        return *view;
    }

    bool allowsActivation = true;
    bool makesItems = true;
    bool acceptsItems = true;
    const CObject* selection = nullptr;
    std::vector<WORD> pastedFormats;

private:
    static constexpr ZtClipboardFormat privateFormats[] = {
        {CF_PRIVATEFIRST, TYMED_HGLOBAL, AFX_IDS_BITMAP_FORMAT, FALSE, FALSE}};

    void OnDraw(CDC*) override {}
    BOOL IsSelected(const CObject* item) const override { return item == selection; }
    short getScrollSizes(TwipSize&, TwipSize&, TwipSize&) override { return FALSE; }
    short allowOleActivation() override { return allowsActivation; }
    short insertOleItem(ZtOleItem*) override { return acceptsItems; }
    void pasteObject(COleDataObject&, WORD format) override { pastedFormats.push_back(format); }

    ZtOleItem* createOleItem() override
    {
        return makesItems ? &static_cast<Container*>(GetDocument())->newItem() : nullptr;
    }
    void addPrivateFormats(COlePasteSpecialDialog& dialog) override
    {
        ZtScrollView::addPrivateFormats(dialog, privateFormats, 1);
    }
    short isPrivateFormat(WORD format) override
    {
        return ZtScrollView::isPrivateFormat(format, privateFormats, 1);
    }
};

class StackFrame : public CFrameWnd {
public:
    ~StackFrame() override { DestroyWindow(); }

private:
    void PostNcDestroy() override {}
};

inline void expectPicture(ZtOleItem& item)
{
    EXPECT_EQ(item.GetType(), OT_STATIC);
    expectTwoColours([&](CDC* dc, const RECT* area) { return item.draw(dc, area); });
}

inline std::wstring messageText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text.GetString();
}

/// OLE with the classes above, and a new document.
class ContainerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(AfxOleInit()); }
    static void TearDownTestSuite()
    {
        EXPECT_EQ(Embedded::liveCount + Link::liveCount, 0);
        AfxOleTerm();
    }
    void SetUp() override { ASSERT_TRUE(document.OnNewDocument()); }

    BareHost host;
    RegisteredClass objects{objectClass, [] { return win::makeCom<Embedded>(objectClass); }};
    RegisteredClass others{otherClass, [] { return win::makeCom<Embedded>(otherClass); }};
    RegisteredClass links{linkClass, [] { return win::makeCom<Link>(linkClass); }};
    Container document;
};
