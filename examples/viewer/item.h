#pragma once

#include <ztlib/ztfontmanager.h>
#include <ztlib/ztimage.h>
#include <ztlib/ztrecordarchive.h>

#include <memory>
#include <vector>

/// One rectangle on the page, with a line of text, a picture or a subreport in it.
struct Item {
    TwipRect bounds;
    COLORREF background = CLR_NONE;

    ZtLib300::ZtString text;
    ZtLib300::LogicalFont* font = nullptr; ///< Owned by the report. Null without a text.
    COLORREF color = 0;
    BYTE alignRight = FALSE;

    std::vector<BYTE> pictureFile;
    std::shared_ptr<ZtLib300::ZtImage> picture;

    DWORD subreportID = 0; ///< Of a child document, or 0.

    /// Makes `picture` of `pictureFile`.
    ZtLib300::ZtReturn decodePicture();
    /// Draws all but a subreport, into `area` in place of `bounds`.
    void draw(ZtLib300::ZtPort& port, const TwipRect& area) const;

    ZtLib300::ZtReturn store(ZtLib300::ZtRecordArchive& archive,
                             ZtLib300::FontManager& fonts) const;
    ZtLib300::ZtReturn load(ZtLib300::ZtRecordArchive& archive, ZtLib300::FontManager& fonts);
};
