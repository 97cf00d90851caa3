#pragma once

#include <mfc/base.h>

#include <cstdint>
#include <optional>
#include <span>

namespace afx::detail {

/// The data of a resource; empty when the module lacks it.
std::span<const BYTE> resourceBytes(HINSTANCE module, LPCTSTR name, LPCTSTR type);

/// Where things lie in a dialog template of either form. Offsets count bytes from its start.
struct TemplateLayout {
    /// Nothing for null, or when the template would need more than `limit` bytes.
    static std::optional<TemplateLayout> of(const void* dialogTemplate, size_t limit = SIZE_MAX);

    bool hasFont() const { return style & DS_SETFONT; }

    bool isExtended;
    DWORD style;
    short x, y, width, height;
    size_t styleOffset;
    size_t fontOffset; ///< Where the point size is, or would be.
    size_t faceOffset; ///< Meaningful only with a font.
    size_t controlsOffset;
    size_t size;
};

} // namespace afx::detail
