#pragma once

#include <ztlib/ztarchive.h>
#include <ztlib/ztdoc.h>
#include <ztlib/ztresult.h>

#include <functional>
#include <string>
#include <vector>

namespace zttest {

/// The least that a host's document does: it holds a text, has children of its own class, saves
/// where it is told, and keeps the reports of failures instead of showing them.
class TestDocument : public ZtLib300::ZtDoc {
public:
    TestDocument() = default;
    TestDocument(ZtDoc* parent, DWORD id) : ZtDoc(parent, id) {}

    TestDocument& child(WORD index) { return static_cast<TestDocument&>(*getNthChild(index)); }

    TestDocument& addChild(const wchar_t* childText)
    {
        auto* const added = static_cast<TestDocument*>(createChild());
        added->edit(childText);
        return *added;
    }

    void edit(const wchar_t* newText)
    {
        text = newText;
        SetModifiedFlag(TRUE, FALSE, TRUE);
    }

    /// Opens a file as File Open does.
    bool open(const wchar_t* path)
    {
        if (!OnOpenDocument(path))
            return false;
        SetPathName(path, FALSE);
        return true;
    }

    /// The texts of the whole tree, such as "main(first(nested)second)".
    std::wstring outline()
    {
        std::wstring result = text.GetString();
        for (WORD index = 0; index < getNChildren(); ++index)
            result += (index == 0 ? L"(" : L" ") + child(index).outline();
        return getNChildren() > 0 ? result + L')' : result;
    }

    ZtLib300::ZtReturn serialize(ZtLib300::ZtArchive& archive, int loadOption) override
    {
        ZT_RETURN_IF_ERROR(ZtDoc::serialize(archive, loadOption));
        ZT_RETURN_IF_ERROR(archive.IsStoring() ? archive.store(text) : archive.load(text));
        const auto& hook = static_cast<TestDocument*>(getMainDocument())->afterText;
        return hook ? hook(*this, archive) : ZtLib300::ZtRNoError;
    }

    void ReportSaveLoadException(LPCTSTR, CException* exception, BOOL, UINT) override
    {
        reported.push_back(ZtLib300::ZtRStoreException(exception));
    }

    CString text;
    /// The main document's runs for each document of the tree, to add data or to fail.
    std::function<ZtLib300::ZtReturn(TestDocument&, ZtLib300::ZtArchive&)> afterText;
    std::vector<ZtLib300::ZtReturn> reported;

protected:
    ZtDoc* createEmptyChild(DWORD id) override { return new TestDocument(this, id); }
    void loadFromStorage(int) override { LoadFromStorage(); }

    BOOL CDocument_DoSave(const wchar_t* path, BOOL replace, DWORD option, short flag) override
    {
        if (!path || !onSaveDocument(path, option, flag))
            return FALSE;
        if (replace)
            SetPathName(path, FALSE);
        return TRUE;
    }
};

} // namespace zttest
