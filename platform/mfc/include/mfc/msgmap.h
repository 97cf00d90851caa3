#pragma once

#include <mfc/base.h>
#include <mfc/privatemessages.h>

#include <bitset>
#include <span>
#include <type_traits>

class CCmdTarget;
class CCmdUI;

/// Marks a member function as a message handler.
#define afx_msg

// Codes of CCmdTarget::OnCmdMsg beside the controls' own.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)

/// What OnCmdMsg receives as its extra argument for a WM_NOTIFY.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

namespace afx::detail {

/// One message or command on its way to a handler.
struct HandlerCall {
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT id = 0;           ///< The command or control id; for WM_CTLCOLOR, the kind of control.
    void* extra = nullptr; ///< CCmdUI* or AFX_NOTIFY*.
    LRESULT result = 0;

    /// Calls a handler and keeps what it returns as the result.
    template <class Target, class Result, class... Parameters>
    void run(Target& target, Result (Target::*handler)(Parameters...),
             std::type_identity_t<Parameters>... arguments)
    {
        if constexpr (std::is_void_v<Result>)
            (target.*handler)(arguments...);
        else if constexpr (std::is_pointer_v<Result>)
            result = reinterpret_cast<LRESULT>((target.*handler)(arguments...));
        else
            result = (target.*handler)(arguments...);
    }

    template <class T>
    T wParamAs() const
    {
        return reinterpret_cast<T>(wParam);
    }
    template <class T>
    T lParamAs() const
    {
        return reinterpret_cast<T>(lParam);
    }

    POINT point() const
    {
        return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    }

    CCmdUI* commandUI() const { return static_cast<CCmdUI*>(extra); }
    NMHDR* header() const { return static_cast<AFX_NOTIFY*>(extra)->pNMHDR; }
    LRESULT* answer() const { return static_cast<AFX_NOTIFY*>(extra)->pResult; }
};

/// Which messages an entry takes.
struct MessageKey {
    constexpr MessageKey(UINT windowMessage = 0) : message(windowMessage) {}

    /// An id that RegisterWindowMessage may still have to fill in.
    constexpr MessageKey(const UINT* registeredMessage) : registered(registeredMessage) {}

    constexpr MessageKey(UINT carrier, UINT notification, UINT first, UINT last)
        : message(carrier), code(static_cast<WORD>(notification)), firstId(first), lastId(last)
    {
    }

    UINT message = 0;
    WORD code = 0;
    UINT firstId = 0;
    UINT lastId = 0;
    const UINT* registered = nullptr;
};

} // namespace afx::detail

struct AFX_MSGMAP_ENTRY {
    afx::detail::MessageKey key;
    void (*handler)(CCmdTarget&, afx::detail::HandlerCall&) = nullptr;
    bool mayDecline = false; ///< The handler passes the message on by returning FALSE.
};

/// The handlers of one class, chained to those of its base.
class AFX_API AFX_MSGMAP {
public:
    AFX_MSGMAP(const AFX_MSGMAP* base, std::span<const AFX_MSGMAP_ENTRY> entries);

    /// The most derived entry that takes the message, or null.
    const AFX_MSGMAP_ENTRY* find(UINT message, WORD code = 0, UINT id = 0) const noexcept;

private:
    static constexpr size_t FilterSize = 512;

    const AFX_MSGMAP* m_base;
    std::span<const AFX_MSGMAP_ENTRY> m_entries;
    std::bitset<FilterSize> m_filter; ///< Spares the search of a class that lacks the message.
};

#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

// clang-format off
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }              \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                \
    {                                                                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY entries[] = {

// The closing entry only keeps the array from being empty.
#define END_MESSAGE_MAP()                                                                          \
            AFX_MSGMAP_ENTRY{}};                                                                   \
        static const AFX_MSGMAP map(TheBaseClass::GetThisMessageMap(),                             \
                                    {entries, std::size(entries) - 1});                            \
        return &map;                                                                               \
    }

/// One entry. `member` must have exactly the type `Result Parameters`; the remaining arguments are
/// what it is called with, written in terms of the HandlerCall `call`.
#define AFX_MAP_ENTRY(key, mayDecline, member, Result, Parameters, ...)                            \
    AFX_MSGMAP_ENTRY{::afx::detail::MessageKey key,                                                \
        [](CCmdTarget& target, ::afx::detail::HandlerCall& call) {                                 \
            call.run(static_cast<ThisClass&>(target),                                              \
                     static_cast<Result (ThisClass::*) Parameters>(member)                         \
                         __VA_OPT__(,) __VA_ARGS__);                                               \
        }, mayDecline},

// Handlers are named in full: ON_COMMAND(ID_FILE_SAVE, &MyDocument::OnSave).

#define ON_MESSAGE(message, member) \
    AFX_MAP_ENTRY((message), false, member, LRESULT, (WPARAM, LPARAM), call.wParam, call.lParam)
#define ON_REGISTERED_MESSAGE(variable, member) ON_MESSAGE(&(variable), member)
#define ON_THREAD_MESSAGE(message, member) \
    AFX_MAP_ENTRY((message), false, member, void, (WPARAM, LPARAM), call.wParam, call.lParam)

#define ON_CONTROL(code, control, member) \
    AFX_MAP_ENTRY((WM_COMMAND, code, control, control), false, member, void, ())
#define ON_CONTROL_RANGE(code, first, last, member) \
    AFX_MAP_ENTRY((WM_COMMAND, code, first, last), false, member, void, (UINT), call.id)
#define ON_COMMAND(command, member) ON_CONTROL(CN_COMMAND, command, member)
#define ON_COMMAND_RANGE(first, last, member) ON_CONTROL_RANGE(CN_COMMAND, first, last, member)
#define ON_COMMAND_EX_RANGE(first, last, member) \
    AFX_MAP_ENTRY((WM_COMMAND, CN_COMMAND, first, last), true, member, BOOL, (UINT), call.id)
#define ON_COMMAND_EX(command, member) ON_COMMAND_EX_RANGE(command, command, member)
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, member) \
    AFX_MAP_ENTRY((WM_COMMAND, CN_UPDATE_COMMAND_UI, first, last), false, member, void, (CCmdUI*), \
                  call.commandUI())
#define ON_UPDATE_COMMAND_UI(command, member) ON_UPDATE_COMMAND_UI_RANGE(command, command, member)

#define ON_NOTIFY(code, control, member) \
    AFX_MAP_ENTRY((WM_NOTIFY, code, control, control), false, member, void, (NMHDR*, LRESULT*), \
                  call.header(), call.answer())
#define ON_NOTIFY_EX_RANGE(code, first, last, member) \
    AFX_MAP_ENTRY((WM_NOTIFY, code, first, last), true, member, BOOL, (UINT, NMHDR*, LRESULT*), \
                  call.id, call.header(), call.answer())
#define ON_NOTIFY_EX(code, control, member) ON_NOTIFY_EX_RANGE(code, control, control, member)

// A control's own notifications. The parent sees them too only when an _EX handler returns FALSE.
#define ON_CONTROL_REFLECT(code, member) \
    AFX_MAP_ENTRY((WM_REFLECT_BASE + WM_COMMAND, code, 0, 0), false, member, void, ())
#define ON_CONTROL_REFLECT_EX(code, member) \
    AFX_MAP_ENTRY((WM_REFLECT_BASE + WM_COMMAND, code, 0, 0), true, member, BOOL, ())
#define ON_UPDATE_COMMAND_UI_REFLECT(member) \
    AFX_MAP_ENTRY((WM_REFLECT_BASE + WM_COMMAND, CN_UPDATE_COMMAND_UI, 0, 0), false, member, void, \
                  (CCmdUI*), call.commandUI())
#define ON_NOTIFY_REFLECT(code, member) \
    AFX_MAP_ENTRY((WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0), false, member, void, \
                  (NMHDR*, LRESULT*), call.header(), call.answer())
#define ON_NOTIFY_REFLECT_EX(code, member) \
    AFX_MAP_ENTRY((WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0), true, member, BOOL, \
                  (NMHDR*, LRESULT*), call.header(), call.answer())
// clang-format on

#define ON_BN_CLICKED(control, member) ON_CONTROL(BN_CLICKED, control, member)
#define ON_EN_CHANGE(control, member) ON_CONTROL(EN_CHANGE, control, member)
#define ON_LBN_SELCHANGE(control, member) ON_CONTROL(LBN_SELCHANGE, control, member)
#define ON_CBN_SELCHANGE(control, member) ON_CONTROL(CBN_SELCHANGE, control, member)
#define ON_CBN_DROPDOWN(control, member) ON_CONTROL(CBN_DROPDOWN, control, member)
