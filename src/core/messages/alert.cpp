#include <ztlib/ztalert.h>

#include <win/guards.h>
#include <ztlib/ztmessage.h>
#include <ztlib/ztmodule.h>
#include <ztlib/ztresult.h>

#include <cstdio>

namespace ZtLib300 {

namespace {

constexpr WORD textSize = 512;
constexpr WORD messagesPerBlock = 64;

using Text = wchar_t[textSize];

Text outOfMemoryText;
Text outOfMemoryCaption;

int showBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style)
{
    if (IsSilentMode())
        return IDOK;

    HWND disabledTop = nullptr;
    if (!owner)
        succeeds([&] { owner = CWnd::GetSafeOwner(nullptr, &disabledTop)->GetSafeHwnd(); });
    const win::ScopeExit enableTop([&] {
        if (disabledTop)
            EnableWindow(disabledTop, TRUE);
    });
    return MessageBoxW(owner, text, caption, owner ? style : style | MB_TASKMODAL);
}

bool loadExpanded(WORD id, Text& text, va_list args)
{
    Text messageTemplate;
    return LoadResourceString(id, messageTemplate, textSize) &&
           ExpandMessageArgs(text, textSize, messageTemplate, args);
}

Int16u alert(HWND owner, WORD captionId, WORD textId, UINT flags, va_list args)
{
    if (!ZtModule::GetModule())
        return IDOK;

    Text caption;
    Text text;
    if (!LoadResourceString(captionId, caption, textSize) || !loadExpanded(textId, text, args))
        return ZtAlertFailed;
    const int button = showBox(owner, text, caption, flags);
    return button != 0 ? static_cast<Int16u>(button) : ZtAlertFailed;
}

} // namespace

Int16u ZtAlertMsg(HWND owner, WORD captionId, WORD textId, UINT flags, ...)
{
    va_list args;
    va_start(args, flags);
    const Int16u button = alert(owner, captionId, textId, flags, args);
    va_end(args);
    return button;
}

Int16u ZtAlert(WORD captionId, WORD textId, UINT flags, ...)
{
    va_list args;
    va_start(args, flags);
    const Int16u button = alert(nullptr, captionId, textId, flags, args);
    va_end(args);
    return button;
}

void ZtError(ZtReturn code, ...)
{
    const WORD id = LOWORD(code);
    Text caption;
    const bool hasCaption = LoadResourceString(id - id % messagesPerBlock, caption, textSize);

    Text text;
    va_list args;
    va_start(args, code);
    if (!loadExpanded(id, text, args))
        _snwprintf(text, textSize, L"Error code %d", id);
    va_end(args);

    showBox(nullptr, text, hasCaption ? caption : L"Error", MB_ICONEXCLAMATION);
}

BOOL PreloadOutOfMemoryMessage()
{
    return LoadResourceString(IDS_ERR_MEMORY_FULL, outOfMemoryText, textSize) &&
           LoadResourceString(IDS_CAPTION_GENERAL_ERROR, outOfMemoryCaption, textSize);
}

void ShowOutOfMemoryMessage()
{
    showBox(nullptr, outOfMemoryText, outOfMemoryCaption, MB_ICONEXCLAMATION);
}

void InternalError(HWND /*window*/, const wchar_t* /*format*/, ...) {}

} // namespace ZtLib300
