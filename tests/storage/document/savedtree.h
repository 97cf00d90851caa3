#pragma once

#include "support/document.h"
#include "support/files.h"
#include "support/host.h"

#include <gmock/gmock.h>

namespace zttest {

/// A document with two children and a grandchild, saved in a folder of its own.
template <class Document = TestDocument>
class SavedTree : public testing::Test {
protected:
    static constexpr const wchar_t* Outline = L"main(first(nested) second)";

    void SetUp() override
    {
        std::filesystem::create_directory(path.parent_path());
        ASSERT_TRUE(document.OnNewDocument());
        document.edit(L"main");
        document.addChild(L"first").addChild(L"nested");
        document.addChild(L"second");
        ASSERT_TRUE(document.DoSave(path.c_str()));
    }

    /// What a file holds, read from a copy so that its document can stay open.
    static std::wstring outlineOf(const std::filesystem::path& file)
    {
        const auto copy = tempFolder() / "copy.doc";
        writeFile(copy, readFile(file));
        const win::ScopeExit remove([&] { DeleteFileW(copy.c_str()); });
        TestDocument loaded;
        return loaded.open(copy.c_str()) ? loaded.outline() : L"unreadable";
    }

    /// Lets go of the file without destroying the document.
    void closeFile() { document.ZtDoc::handsOffStorage(); }

    TestHost host;
    const std::filesystem::path path = tempFolder() / "reports" / "report.doc";
    Document document;
};

} // namespace zttest
