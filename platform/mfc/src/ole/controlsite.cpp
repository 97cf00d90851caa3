// The container side of an ActiveX control, and the members of CWnd that use it.

#include "com/invoke.h"
#include "ole/containersite.h"
#include "ole/storages.h"

#include <ocidl.h>
#include <olectl.h>
#include <shlwapi.h>

#include <algorithm>
#include <vector>

using namespace afx::detail;

namespace {

// A HIMETRIC unit is 0.01 mm, and an inch is 25.4 mm.
constexpr int himetricPerInch = 2540;
// The window property that leads from a control's window to its site. activate sets it and watch
// removes it when the window dies.
constexpr wchar_t siteProperty[] = L"AfxControlSite";

win::ComPtr<IOleObject> instantiate(REFCLSID classId, BSTR licenseKey)
{
    win::ComPtr<IClassFactory> factory;
    throwIfFailed(::CoGetClassObject(classId, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER, nullptr,
                                     IID_PPV_ARGS(factory.GetAddressOf())));

    win::ComPtr<IOleObject> control;
    // The factory is asked for licensing only if there is a key. A factory without IClassFactory2
    // ignores the key and creates the control the plain way.
    const auto licensed = licenseKey ? query<IClassFactory2>(factory.Get()) : nullptr;
    const auto result = reinterpret_cast<void**>(control.GetAddressOf());
    throwIfFailed(
        licensed ? licensed->CreateInstanceLic(nullptr, nullptr, IID_IOleObject, licenseKey, result)
                 : factory->CreateInstance(nullptr, IID_IOleObject, result));
    return control;
}

std::vector<BYTE> restOf(CFile& file)
{
    const ULONGLONG length = file.GetLength();
    // The minimum keeps the subtraction from wrapping when the position lies past the end: for
    // length 10 and position 12 it gives 10 - 10 = 0 bytes.
    std::vector<BYTE> bytes(length - std::min(file.GetPosition(), length));
    bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    return bytes;
}

// Gives a control without saved data its default state, by stream if it can and otherwise by
// storage. A control that supports neither is used as it was created.
void initialiseNew(IOleObject* control)
{
    if (const auto streamed = query<IPersistStreamInit>(control)) {
        // A control that needs no initialising may say so with this status.
        if (const HRESULT status = streamed->InitNew(); status != E_NOTIMPL)
            throwIfFailed(status);
    } else if (const auto stored = query<IPersistStorage>(control)) {
        throwIfFailed(stored->InitNew(createStorageOn(*createMemoryBytes().Get()).Get()));
    }
}

void loadFromStorage(IOleObject* control, CFile& file)
{
    const auto stored = query<IPersistStorage>(control);
    // The whole rest of the file is taken as one compound file. Unlike loadFromStream, this leaves
    // the file position at the end.
    const auto storage = openStorageOn(*createMemoryBytes(restOf(file)).Get());
    throwIfFailed(stored ? stored->Load(storage.Get()) : E_NOINTERFACE);
}

void loadFromStream(IOleObject* control, CFile& file)
{
    // Noted first, because restOf moves the file position to the end of what it reads.
    const ULONGLONG start = file.GetPosition();
    const std::vector<BYTE> bytes = restOf(file);
    win::ComPtr<IStream> stream;
    *stream.GetAddressOf() = ::SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
    if (!stream)
        AfxThrowMemoryException();

    const auto streamed = query<IPersistStreamInit>(control);
    throwIfFailed(streamed ? streamed->Load(stream.Get()) : E_NOINTERFACE);

    // What the control did not read belongs to whoever reads the file next.
    ULARGE_INTEGER used{};
    throwIfFailed(stream->Seek({}, STREAM_SEEK_CUR, &used));
    // If the control's data starts at 100, 400 bytes follow and the control reads 60 of them, the
    // stream stands at 60 and the file goes back to 160.
    file.Seek(static_cast<LONGLONG>(start + used.QuadPart), CFile::begin);
}

// Converts pixels by the resolution of the screen. At 96 dots per inch, a width of 192 pixels
// gives 192 * 2540 / 96 = 5080.
SIZEL toHimetric(const CRect& rect)
{
    const win::WindowDC screen;
    return {::MulDiv(rect.Width(), himetricPerInch, ::GetDeviceCaps(screen.get(), LOGPIXELSX)),
            ::MulDiv(rect.Height(), himetricPerInch, ::GetDeviceCaps(screen.get(), LOGPIXELSY))};
}

/// Holds one control. Once that has a window, the window holds the site. The site's IDispatch
/// gives the ambient properties.
class ControlSite final : public ContainerSite<IDispatch> {
public:
    ControlSite(HWND parent, const RECT& place) : m_parent(parent), m_place(place) {}

    // Null for a window that holds no control.
    static ControlSite* of(HWND window)
    {
        return static_cast<ControlSite*>(::GetPropW(window, siteProperty));
    }

    IOleObject* control() const { return m_control.Get(); }

    // Creates the control and gives it its state. A failure throws and may leave m_control set, so
    // the caller must then call close.
    void load(REFCLSID classId, CFile* persisted, bool isStorage, BSTR licenseKey)
    {
        m_control = instantiate(classId, licenseKey);
        DWORD traits = 0;
        m_control->GetMiscStatus(DVASPECT_CONTENT, &traits);
        // A control with this flag reads ambient properties while it loads, so it needs the site
        // beforehand. Others get it afterwards, also when GetMiscStatus fails and traits stays 0.
        const bool siteFirst = (traits & OLEMISC_SETCLIENTSITEFIRST) != 0;

        if (siteFirst)
            throwIfFailed(m_control->SetClientSite(this));
        if (!persisted)
            initialiseNew(control());
        else if (isStorage)
            loadFromStorage(control(), *persisted);
        else
            loadFromStream(control(), *persisted);
        if (!siteFirst)
            throwIfFailed(m_control->SetClientSite(this));
    }

    /// Returns the control's window.
    HWND activate()
    {
        SIZEL extent = toHimetric(m_place);
        m_control->SetExtent(DVASPECT_CONTENT, &extent);
        // The control calls back into this site during the verb, for instance for its parent
        // window and its place, so both must be set by now.
        throwIfFailed(
            m_control->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, this, 0, m_parent, &m_place));

        // The site is tied to a window from here on, so a control that cannot name one fails.
        const auto inPlace = query<IOleInPlaceObject>(control());
        HWND window = nullptr;
        throwIfFailed(inPlace ? inPlace->GetWindow(&window) : E_NOINTERFACE);
        if (!::SetWindowSubclass(window, watch, 0, reinterpret_cast<DWORD_PTR>(this)))
            AfxThrowResourceException();
        // The window's own reference, which watch gives back on WM_NCDESTROY. It is taken only
        // once the subclass is in place, since otherwise nothing would release it.
        AddRef();
        if (!::SetPropW(window, siteProperty, this))
            AfxThrowResourceException();
        return window;
    }

    void close()
    {
        // Moved out first because deactivating or closing can destroy the window, and watch then
        // calls close again. The inner call finds no control, and follow is not called for a
        // control that is leaving.
        if (const auto leaving = std::move(m_control)) {
            if (const auto inPlace = query<IOleInPlaceObject>(leaving.Get()))
                inPlace->InPlaceDeactivate();
            leaving->Close(OLECLOSE_NOSAVE);
            // Ends the circle in which the site holds the control and the control holds the site.
            leaving->SetClientSite(nullptr);
        }
        closeFrame();
    }

    HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return S_FALSE; }

    HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override
    {
        // The frame object itself is kept for the next time the control becomes active.
        restoreFrame();
        return S_OK;
    }

    // Grants the control the rectangle it asks for, without clipping it further. m_place is not
    // set here but in follow, once the window has really moved.
    HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT position) override
    {
        const auto inPlace = query<IOleInPlaceObject>(control());
        return inPlace ? inPlace->SetObjectRects(position, position) : E_UNEXPECTED;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        // Controls read ambient properties by their fixed DISPIDs, so no names are offered.
        return DISP_E_UNKNOWNNAME;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                                     EXCEPINFO*, UINT*) override
    {
        // The control is told that it is in use and not being designed: user mode is true, and
        // grab handles, hatching and the dead look are false. For any other property the error
        // lets it fall back on its own default.
        const bool isDesignAid = id == DISPID_AMBIENT_SHOWGRABHANDLES ||
                                 id == DISPID_AMBIENT_SHOWHATCHING || id == DISPID_AMBIENT_UIDEAD;
        if (!result || !(isDesignAid || id == DISPID_AMBIENT_USERMODE))
            return DISP_E_MEMBERNOTFOUND;
        result->vt = VT_BOOL;
        result->boolVal = isDesignAid ? VARIANT_FALSE : VARIANT_TRUE;
        return S_OK;
    }

private:
    static LRESULT CALLBACK watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR id, DWORD_PTR data)
    {
        // Keeps the site alive until this function returns, although the window's reference is
        // released below.
        const win::ComPtr<ControlSite> site(reinterpret_cast<ControlSite*>(data));
        if (message == WM_NCDESTROY) {
            ::RemovePropW(window, siteProperty);
            ::RemoveWindowSubclass(window, watch, id);
        }
        const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);

        // Only now has the control's own window procedure returned for the last time.
        if (message == WM_NCDESTROY) {
            site->close();
            // Matches the AddRef in activate.
            site->Release();
        } else if (message == WM_WINDOWPOSCHANGED && site->m_control) {
            site->follow(window);
        }
        return result;
    }

    /// Tells the control that the host has moved or sized its window.
    void follow(HWND window)
    {
        CRect place;
        ::GetWindowRect(window, &place);
        ::MapWindowPoints(nullptr, m_parent, reinterpret_cast<POINT*>(&place), 2);
        // Ends the recursion: SetObjectRects can move the window, which sends the same message
        // again. m_place is therefore updated before the control is told.
        if (place == m_place)
            return;

        m_place = place;
        SIZEL extent = toHimetric(place);
        m_control->SetExtent(DVASPECT_CONTENT, &extent);
        OnPosRectChange(&place);
    }

    HWND containerWindow() const override { return m_parent; }
    void getPlace(RECT& position, RECT& clip) override { position = clip = m_place; }

    HWND m_parent;
    CRect m_place;
    // Null before load and again after close.
    win::ComPtr<IOleObject> m_control;
};

void invokeControl(HWND window, DISPID id, WORD kind, VARTYPE resultType, void* result,
                   const BYTE* parameterTypes, va_list values)
{
    const ControlSite* site = ControlSite::of(window);
    const auto object = query<IDispatch>(site ? site->control() : nullptr);
    // Without a site the window has no control to call. With one, the control is already closed or
    // has no IDispatch.
    if (!object)
        AfxThrowOleException(site ? E_NOINTERFACE : OLE_E_NOTRUNNING);
    invoke(*object.Get(), id, kind, resultType, result, parameterTypes, values);
}

} // namespace

BOOL CWnd::CreateControl(REFCLSID classId, LPCTSTR windowName, DWORD style, const RECT& rect,
                         CWnd* parent, UINT id, CFile* persisted, BOOL isStorage, BSTR licenseKey)
{
    if (m_hWnd || !parent->GetSafeHwnd())
        return FALSE;

    const auto site = win::makeCom<ControlSite>(parent->m_hWnd, rect);
    const HRESULT status = asStatus([&] {
        site->load(classId, persisted, isStorage, licenseKey);
        return SubclassWindow(site->activate()) ? S_OK : E_FAIL;
    });
    // The site and the control may already hold each other, so dropping the local reference would
    // not free them.
    if (FAILED(status)) {
        site->close();
        return FALSE;
    }

    // The control has created its own window, so the caller's id, text and state can only be
    // applied now. Of the styles, just those for dialog navigation are copied, besides the enabled
    // and visible states.
    SetDlgCtrlID(static_cast<int>(id));
    constexpr DWORD dialogStyles = WS_GROUP | WS_TABSTOP;
    ModifyStyle(dialogStyles, style & dialogStyles);
    if (windowName)
        SetWindowText(windowName);
    EnableWindow((style & WS_DISABLED) == 0);
    ShowWindow(style & WS_VISIBLE ? SW_SHOWNA : SW_HIDE);
    return TRUE;
}

IUnknown* CWnd::GetControlUnknown()
{
    const ControlSite* site = ControlSite::of(m_hWnd);
    // No reference is added, so the pointer is good only while the site holds the control.
    return site ? site->control() : nullptr;
}

void CWnd::InvokeHelper(DISPID id, WORD kind, VARTYPE resultType, void* result,
                        const BYTE* parameterTypes, ...)
{
    va_list values;
    va_start(values, parameterTypes);
    // Ends the list even when the call throws.
    const win::ScopeExit endValues([&] { va_end(values); });
    invokeControl(m_hWnd, id, kind, resultType, result, parameterTypes, values);
}

void CWnd::GetProperty(DISPID id, VARTYPE type, void* value) const
{
    // Reading a property passes no arguments, hence no types and an empty list.
    invokeControl(m_hWnd, id, DISPATCH_PROPERTYGET, type, value, nullptr, {});
}

void CWnd::SetProperty(DISPID id, VARTYPE type, ...)
{
    va_list values;
    va_start(values, type);
    const win::ScopeExit endValues([&] { va_end(values); });
    // The list of types ends with a zero. An object is assigned by reference, other types by
    // value.
    const BYTE parameterTypes[] = {static_cast<BYTE>(type), 0};
    const WORD kind = type == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
    invokeControl(m_hWnd, id, kind, VT_EMPTY, nullptr, parameterTypes, values);
}
