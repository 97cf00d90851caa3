// Measuring the texts of list and combo boxes.
#pragma once

#include <win/guards.h>

#include <cwchar>

namespace ZtLib300 {

/// Measures texts in the font that a window has at construction.
class TextRuler : win::Pinned {
public:
    explicit TextRuler(HWND window)
        : m_font(m_dc.get(), reinterpret_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0)))
    {
        GetTextMetrics(m_dc.get(), &m_metrics);
    }

    long widthOf(const wchar_t* text) const
    {
        SIZE size{};
        GetTextExtentPoint32(m_dc.get(), text, text ? static_cast<int>(wcslen(text)) : 0, &size);
        return size.cx;
    }

    /// How far a list must scroll to show the text with a margin.
    long scrollExtentOf(const wchar_t* text) const
    {
        return widthOf(text) + m_metrics.tmAveCharWidth;
    }

private:
    win::UniqueDC m_dc{CreateCompatibleDC(nullptr)};
    win::SelectedObject m_font;
    TEXTMETRIC m_metrics{};
};

inline constexpr DWORD ownerDrawnList = LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE;
inline constexpr DWORD ownerDrawnCombo = CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE;

// An owner-drawn list may be given any number in place of a string.

inline bool listHoldsStrings(DWORD style)
{
    return !(style & ownerDrawnList) || (style & LBS_HASSTRINGS);
}

inline bool comboHoldsStrings(DWORD style)
{
    return !(style & ownerDrawnCombo) || (style & CBS_HASSTRINGS);
}

} // namespace ZtLib300
