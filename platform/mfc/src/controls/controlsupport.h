#pragma once

#include <afxwin.h>

#include <commctrl.h>

#include <iterator>
#include <vector>

namespace afx::detail {

/// Registers the window classes of a group (ICC_...) of common controls.
inline void registerCommonControls(DWORD classes)
{
    const INITCOMMONCONTROLSEX request{sizeof request, classes};
    InitCommonControlsEx(&request);
}

/// Reads a text from a control that cannot tell its length beforehand. `read(buffer, capacity)`
/// returns where the text is: a control may answer with a pointer to its own copy.
template <class Read>
CString readTextOfUnknownLength(Read read)
{
    wchar_t usual[260] = {};
    const wchar_t* text = read(usual, int{std::size(usual)});
    if (text != usual || wcslen(usual) + 1 < std::size(usual))
        return text;

    for (std::vector<wchar_t> buffer(4 * std::size(usual));; buffer.resize(4 * buffer.size())) {
        text = read(buffer.data(), static_cast<int>(buffer.size()));
        if (text != buffer.data() || wcslen(text) + 1 < buffer.size())
            return text;
    }
}

} // namespace afx::detail
