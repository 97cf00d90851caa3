#pragma once

#include "item.h"

#include <ztlib/ztdoc.h>
#include <ztlib/ztprinter.h>

/// A page of items. A child document is a subreport, which an item of its parent places.
class Report : public ZtLib300::ZtDoc {
    DECLARE_DYNCREATE(Report)

public:
    static constexpr TwipSize PageSize{12240, 15840};

    /// Shows the open or the save dialog. Empty when the user cancels.
    static ZtLib300::ZtString AskForPath(bool toOpen, const wchar_t* proposal);

    const std::vector<Item>& items() const { return m_items; }
    /// Replaces an item in a way that can be undone.
    void change(size_t index, Item item, UINT descriptionID);
    void draw(ZtLib300::ZtPort& port, TwipPoint origin = {}) const;

    ZtLib300::FontManager& fonts() const { return m_typesetter->fonts; }
    /// Text is measured here, so that screen and paper agree.
    ZtLib300::ZtPort& printerPort() const { return m_typesetter->printer->getICPort(); }

    ZtLib300::ZtReturn serialize(ZtLib300::ZtArchive& archive, int loadOption) override;

protected:
    Report();
    Report(Report& parent, DWORD id);

    /// A new report is the sample of sample.cpp.
    short initDocument() override;
    ZtDoc* createEmptyChild(DWORD id) override { return new Report(*this, id); }
    void loadFromStorage(int) override { LoadFromStorage(); }
    BOOL CDocument_SaveModified() override { return CDocument::SaveModified(); }
    BOOL CDocument_DoSave(const wchar_t* path, BOOL replace, DWORD option, short flag) override;

    afx_msg void OnUndo();
    afx_msg void OnRedo();
    afx_msg void OnUpdateUndoRedo(CCmdUI* ui);
    afx_msg void OnProperties();
    DECLARE_MESSAGE_MAP()

private:
    class ChangeItem;

    /// Shared by a report and its subreports.
    struct Typesetter {
        using Printer = ZtLib300::Printer;
        std::shared_ptr<Printer> printer{Printer::GetDefaultPrinter(), Printer::ReleasePrinter};
        ZtLib300::FontManager fonts{printer.get()};
    };

    ZtLib300::ZtReturn storeItems(ZtLib300::ZtArchive& archive);
    ZtLib300::ZtReturn loadItems(ZtLib300::ZtArchive& archive);
    std::vector<BYTE> makeThumbnail() const;

    std::shared_ptr<Typesetter> m_typesetter;
    std::vector<Item> m_items;
};
