/*
 * Measures a dialog template in memory, plain or extended, without changing it. TemplateLayout::of
 * walks once from the header over the menu, class, caption, font and controls, noting offsets on
 * the way. Cursor does the reading and turns everything beyond the limit into zeros, so the walk
 * needs only one check, at its end. resourceBytes is separate and supplies the bytes of a resource
 * with their size.
 */
#include "dialogs/templatelayout.h"

namespace afx::detail {

namespace {

constexpr WORD OrdinalMark = 0xFFFF;
constexpr WORD ExtendedSignature = 0xFFFF;
constexpr size_t ExtendedFontAttributesSize = 4;
constexpr size_t ExtendedControlSize = 24;

/// Reads words up to a limit; beyond it every word is 0 and `overran` is set.
class Cursor {
public:
    Cursor(const void* data, size_t limit) : m_data(static_cast<const BYTE*>(data)), m_limit(limit)
    {
    }

    size_t offset() const { return m_offset; }
    // Ending exactly at the limit is allowed. With a limit of 10, the word at 8 is read; the next
    // moves the offset to 12 and yields 0.
    bool overran() const { return m_offset > m_limit; }
    void skip(size_t bytes) { m_offset += bytes; }
    // Adds what is missing to the next multiple of 4, using unsigned wrap-around: offset 18 gains
    // 2, offset 20 gains 0.
    void align() { m_offset += -m_offset % sizeof(DWORD); }

    WORD word()
    {
        skip(sizeof(WORD));
        return overran() ? 0 : MAKEWORD(m_data[m_offset - 2], m_data[m_offset - 1]);
    }

    DWORD doubleWord()
    {
        // Read in its own statement, because the order in which two calls in one expression run is
        // not fixed.
        const WORD low = word();
        return MAKELONG(low, word());
    }

    void skipText()
    {
        // Ends even without a terminator, since words beyond the limit are 0.
        while (word() != 0) {
        }
    }

    void skipTextOrOrdinal()
    {
        const WORD first = word();
        if (first == OrdinalMark)
            skip(sizeof(WORD));
        else if (first != 0)
            skipText();
    }

private:
    const BYTE* m_data;
    size_t m_limit;
    size_t m_offset = 0;
};

void skipControl(Cursor& cursor, bool isExtended)
{
    cursor.align();
    cursor.skip(isExtended ? ExtendedControlSize : sizeof(DLGITEMTEMPLATE));
    cursor.skipTextOrOrdinal();
    cursor.skipTextOrOrdinal();
    // The last word counts the bytes of creation data after it: a count of 6 moves 8 bytes on in
    // all.
    cursor.skip(cursor.word());
}

} // namespace

std::span<const BYTE> resourceBytes(HINSTANCE module, LPCTSTR name, LPCTSTR type)
{
    const HRSRC resource = ::FindResource(module, name, type);
    const void* data = resource ? ::LockResource(::LoadResource(module, resource)) : nullptr;
    if (!data)
        return {};
    return {static_cast<const BYTE*>(data), ::SizeofResource(module, resource)};
}

std::optional<TemplateLayout> TemplateLayout::of(const void* dialogTemplate, size_t limit)
{
    if (!dialogTemplate)
        return std::nullopt;

    Cursor cursor(dialogTemplate, limit);
    TemplateLayout layout{};
    layout.style = cursor.doubleWord();
    // An extended template has its signature where a plain one has the high half of its style. For
    // a plain one styleOffset stays 0.
    layout.isExtended = HIWORD(layout.style) == ExtendedSignature;
    cursor.skip(sizeof(DWORD));
    if (layout.isExtended) {
        cursor.skip(sizeof(DWORD));
        layout.styleOffset = cursor.offset();
        layout.style = cursor.doubleWord();
    }

    const WORD controlCount = cursor.word();
    for (short* field : {&layout.x, &layout.y, &layout.width, &layout.height})
        *field = static_cast<short>(cursor.word());

    // The menu, the class and the caption.
    cursor.skipTextOrOrdinal();
    cursor.skipTextOrOrdinal();
    cursor.skipText();

    layout.fontOffset = cursor.offset();
    if (layout.hasFont()) {
        cursor.skip(sizeof(WORD) + (layout.isExtended ? ExtendedFontAttributesSize : 0));
        layout.faceOffset = cursor.offset();
        cursor.skipText();
    }

    // Only a copy is aligned, so that the size of a template without controls includes no padding;
    // skipControl aligns for itself.
    Cursor firstControl = cursor;
    if (controlCount > 0)
        firstControl.align();
    layout.controlsOffset = firstControl.offset();
    for (WORD i = 0; i < controlCount; ++i)
        skipControl(cursor, layout.isExtended);
    layout.size = cursor.offset();
    return cursor.overran() ? std::nullopt : std::optional(layout);
}

} // namespace afx::detail
