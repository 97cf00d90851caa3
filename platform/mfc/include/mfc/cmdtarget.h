#pragma once

#include <afx.h>
#include <mfc/interfacemap.h>
#include <mfc/modulestate.h>
#include <mfc/msgmap.h>

class CMenu;
class CTypeLibCache;
class CView;
class CWnd;

/// Asks OnCmdMsg who would handle a command, without running the handler.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

/// An object with a message map, which can also be a COM object through an interface map.
class AFX_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget();
    ~CCmdTarget() override;

    /// Offers a command to the message map; overrides pass it on to other targets. `code` is
    /// CN_COMMAND, CN_UPDATE_COMMAND_UI (`extra` is the CCmdUI), a control's code, or
    /// MAKELONG(code, WM_NOTIFY) (`extra` is an AFX_NOTIFY). TRUE when it was handled.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

    /// Show the hourglass through the application object, if there is one. Calls nest.
    void BeginWaitCursor();
    void EndWaitCursor();

    // IUnknown for the interface parts. An object is never aggregated, so the external forms are
    // the internal ones. The release that brings the count to 0 calls OnFinalRelease.
    DWORD InternalAddRef();
    DWORD InternalRelease();
    HRESULT InternalQueryInterface(const void* iid, void** object);
    DWORD ExternalAddRef() { return InternalAddRef(); }
    DWORD ExternalRelease() { return InternalRelease(); }
    HRESULT ExternalQueryInterface(const void* iid, void** object)
    {
        return InternalQueryInterface(iid, object);
    }
    virtual void OnFinalRelease() { delete this; }

    /// The part that the hook or the interface maps give for an id, without a reference; or null.
    IUnknown* GetInterface(const void* iid);
    virtual IUnknown* GetInterfaceHook(const void* /*iid*/) { return nullptr; }
    IDispatch* GetIDispatch(BOOL addRef);

    /// Becomes a user of the type-library cache; undo it with CTypeLibCache::Unlock.
    void EnableTypeLib();
    /// Looks in the cache, then in the library from GetTypeLib, and failing that in the one inside
    /// the object's module. Without a cache there is no type information.
    HRESULT GetTypeInfoOfGuid(LCID lcid, const GUID& guid, ITypeInfo** typeInfo);
    virtual UINT GetTypeInfoCount() { return 0; }
    virtual CTypeLibCache* GetTypeLibCache() { return nullptr; }
    virtual HRESULT GetTypeLib(LCID, ITypeLib**) { return TYPE_E_CANTLOADLIBRARY; }

    /// The count of references, of which the first is the creator's.
    long m_dwRef = 1;

    /// The module state that was current at construction; a window's handlers run under it.
    AFX_MODULE_STATE* m_pModuleState;

protected:
    /// The view through which the command being handled reached its document, or null.
    static CView* GetRoutingView();

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_INTERFACEMAP* GetThisInterfaceMap() { return &afx::detail::rootInterfaceMap; }
    virtual const AFX_INTERFACEMAP* GetInterfaceMap() const { return GetThisInterfaceMap(); }
    static const AFX_CONNECTIONMAP* GetThisConnectionMap()
    {
        return &afx::detail::rootConnectionMap;
    }
    virtual const AFX_CONNECTIONMAP* GetConnectionMap() const { return GetThisConnectionMap(); }
};

/// The menu item or control of a command, as an update handler sees it. Bars derive their own.
class AFX_API CCmdUI {
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL enable = TRUE);
    virtual void SetCheck(int check = 1);
    virtual void SetText(LPCTSTR text);

    /// Lets the next command target update the item as well.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    /// Runs the update handler that `target` routes to. With `disableIfNoHandler`, an item that no
    /// handler enabled or disabled is enabled exactly when its command has a handler.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr; ///< Set when the item opens a submenu.
    CMenu* m_pParentMenu = nullptr;
    CWnd* m_pOther = nullptr; ///< The control or bar, when the item is not in a menu.
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};

/// Shows the hourglass for as long as it lives.
class AFX_API CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    void Restore();
};
