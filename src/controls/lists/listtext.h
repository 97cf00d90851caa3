// Measuring the texts of list and combo boxes.
#pragma once

#include <win/guards.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace ZtLib300 {

/// Measures texts in the font that a window has at construction.
class TextRuler : win::Pinned {
public:
    explicit TextRuler(HWND window)
        : m_font(m_dc.get(), reinterpret_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0)))
    {
        GetTextMetrics(m_dc.get(), &m_metrics);
        m_widthsAddUp = m_metrics.tmOverhang == 0 &&
                        GetCharWidth32(m_dc.get(), firstTabulated, lastTabulated, m_widths.data());
    }

    long widthOf(const wchar_t* text) const
    {
        const std::wstring_view view = text ? text : L"";
        SIZE size{};
        if (m_widthsAddUp && std::ranges::all_of(view, isTabulated)) {
            for (const wchar_t character : view)
                size.cx += m_widths[character - firstTabulated];
        } else {
            GetTextExtentPoint32(m_dc.get(), view.data(), static_cast<int>(view.size()), &size);
        }
        return size.cx;
    }

    /// How far a list must scroll to show the text with a margin.
    long scrollExtentOf(const wchar_t* text) const
    {
        return widthOf(text) + m_metrics.tmAveCharWidth;
    }

private:
    // GDI neither kerns nor shapes printable ASCII, so such a text is as wide as its characters.
    static constexpr wchar_t firstTabulated = L' ';
    static constexpr wchar_t lastTabulated = L'~';
    static bool isTabulated(wchar_t character)
    {
        return character >= firstTabulated && character <= lastTabulated;
    }

    win::UniqueDC m_dc{CreateCompatibleDC(nullptr)};
    win::SelectedObject m_font;
    TEXTMETRIC m_metrics{};
    std::array<INT, lastTabulated - firstTabulated + 1> m_widths{};
    bool m_widthsAddUp = false;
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
