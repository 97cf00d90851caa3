// Saved documents to preview.
#pragma once

#include "support/document.h"
#include "support/files.h"

#include <ztlib/ztsumminfo.h>

#include <gtest/gtest.h>

#include <cstring>

namespace zttest {

inline constexpr COLORREF ThumbnailColour = RGB(200, 0, 0);

/// A metafile picture twice as wide as high and all of one colour, as a summary holds it.
inline Bytes thumbnailBlock()
{
    const HDC dc = CreateMetaFileW(nullptr);
    SetBkColor(dc, ThumbnailColour);
    const RECT all{0, 0, 2000, 1000};
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &all, L"", 0, nullptr);
    const win::UniqueMetaFile metafile(CloseMetaFile(dc));

    Bytes block = fromHex("FFFFFFFF 03000000 0800 D007 E803 0000");
    const size_t headerSize = block.size();
    const UINT size = GetMetaFileBitsEx(metafile.get(), 0, nullptr);
    block.resize(headerSize + size);
    GetMetaFileBitsEx(metafile.get(), size, block.data() + headerSize);
    return block;
}

/// Saves a document by "Ann" into the test's folder and returns its path.
inline std::wstring saveDocument(const wchar_t* name, const wchar_t* title,
                                 Bytes thumbnail = thumbnailBlock())
{
    const auto size = static_cast<DWORD>(thumbnail.size());
    thumbnail.insert(thumbnail.begin(), sizeof size, 0);
    std::memcpy(thumbnail.data(), &size, sizeof size);

    TestDocument document;
    EXPECT_TRUE(document.OnNewDocument());
    document.initSummInfo();
    ZtLib300::ZtSummInfo& summary = *document.getSummInfo();
    summary.SetTitle(title);
    summary.SetAuthor(L"Ann");
    summary.setThumbnail(thumbnail.data());

    const std::wstring path = tempFolder() / name;
    EXPECT_TRUE(document.OnSaveDocument(path.c_str()));
    return path;
}

} // namespace zttest
