#include "recordingview.h"
#include "savedtree.h"

#include <ztlib/ztarray.h>

using namespace ZtLib300;
using namespace zttest;
using testing::ElementsAre;

namespace {

constexpr LPARAM TextChangedHint = 5;

/// Appends a letter, which is also its description.
class Append : public ZtCommand {
public:
    static inline int alive = 0;

    Append(TestDocument& document, wchar_t letter)
        : ZtCommand(&document, DefaultDescription), m_letter(letter)
    {
        ++alive;
    }
    ~Append() override { --alive; }

    Int16s undoable = TRUE;
    ZtReturn setupResult = ZtRNoError;
    ZtReturn result = ZtRNoError;

    ZtReturn setup() override { return setupResult; }
    Int16s canUndo() override { return undoable; }
    void getDescription(ZtString& description) override { description = m_letter; }
    ZtReturn perform() override { return change(text() + m_letter); }
    ZtReturn undo() override { return change(text().Left(text().GetLength() - 1)); }

private:
    CString& text() { return static_cast<TestDocument*>(m_document)->text; }

    ZtReturn change(const CString& newText)
    {
        ZT_RETURN_IF_ERROR(result);
        text() = newText;
        m_document->notifyAllViews(nullptr, TextChangedHint, nullptr);
        return ZtRNoError;
    }

    wchar_t m_letter;
};

class Undo : public SavedTree<>, public ZtDoc::EventListener {
protected:
    Undo() { document.addListener(this); }
    ~Undo() override { document.removeListener(this); }

    Append* perform(TestDocument& target, wchar_t letter)
    {
        auto* const command = new Append(target, letter);
        EXPECT_EQ(target.performCommand(command), ZtRNoError);
        return command;
    }

    /// What can be undone and what redone, nearest first: "BA|C".
    std::wstring history()
    {
        std::wstring result;
        ZtStringArray names;
        for (int index = 0, count = document.getallUndoDescriptions(names); index < count; ++index)
            result += names[index].GetString();
        result += L'|';
        for (int index = 0, count = document.getallRedoDescriptions(names); index < count; ++index)
            result += names[index].GetString();
        return result;
    }

    void commandStackChanged(ZtDoc* mainDocument) override
    {
        EXPECT_EQ(mainDocument, &document);
        ++notifications;
    }
    void documentDestroyed(ZtDoc*) override {}

    int notifications = 0;
};

} // namespace

TEST_F(Undo, OneHistoryServesTheWholeTree)
{
    TestDocument& grandchild = document.child(0).child(0);
    RecordingView mainView(document), childView(document.child(0)), grandchildView(grandchild);

    perform(document, L'A');
    perform(grandchild, L'B');
    perform(document.child(1), L'C');
    EXPECT_EQ(grandchild.performUndo(), ZtRNoError);
    EXPECT_EQ(document.performUndo(), ZtRNoError);
    EXPECT_EQ(history(), L"A|BC");
    EXPECT_EQ(document.outline(), L"mainA(first(nested) second)");

    ZtString description;
    EXPECT_TRUE(grandchild.canRedo(description));
    EXPECT_EQ(description, L"B");
    EXPECT_EQ(document.child(1).performRedo(), ZtRNoError);
    perform(document, L'D');
    EXPECT_EQ(history(), L"DBA|");
    EXPECT_EQ(document.outline(), L"mainAD(first(nestedB) second)");
    EXPECT_EQ(Append::alive, 3);
    EXPECT_EQ(notifications, 7);

    // A change is heard by the document's own views and by its parent's, and no higher.
    EXPECT_THAT(grandchildView.hints, ElementsAre("5", "5", "5"));
    EXPECT_THAT(childView.hints, ElementsAre("3 for 5", "3 for 5", "3 for 5"));
    EXPECT_THAT(mainView.hints, ElementsAre("5", "3 for 5", "3 for 5", "5"));
    EXPECT_FALSE(document.getModifiedFlag());
}

TEST_F(Undo, FailuresAndIrreversibleCommandsCutTheHistory)
{
    perform(document, L'A');
    auto* const cancelled = new Append(document, L'X');
    cancelled->setupResult = ZtRUserCancelled;
    EXPECT_EQ(document.performCommand(cancelled), ZtRUserCancelled);
    EXPECT_EQ(history(), L"A|");
    EXPECT_EQ(notifications, 2);

    Append* const second = perform(document, L'B');
    document.performUndo();
    second->result = FEGeneric;
    EXPECT_EQ(document.performRedo(), FEGeneric);
    EXPECT_EQ(history(), L"A|");

    perform(document, L'C')->result = FEGeneric;
    EXPECT_EQ(document.performUndo(), FEGeneric);
    EXPECT_EQ(history(), L"|");

    perform(document, L'D');
    auto* const irreversible = new Append(document, L'E');
    irreversible->undoable = FALSE;
    EXPECT_EQ(document.performCommand(irreversible), ZtRNoError);
    EXPECT_EQ(history(), L"|");
    EXPECT_EQ(Append::alive, 0);

    notifications = 0;
    EXPECT_EQ(document.performUndo() + document.performRedo(), ZtRNoError);
    EXPECT_EQ(notifications, 0);
}

TEST_F(Undo, FullStackDropsItsOldestCommands)
{
    document.setIgnoreViewNotifications(TRUE);
    for (int count = 0; count < MaxInt16s + 2; ++count) {
        document.text.Empty();
        perform(document, count < 2 ? L'o' : L'n');
    }
    EXPECT_EQ(history(), std::wstring(MaxInt16s, L'n') + L'|');
    EXPECT_EQ(Append::alive, MaxInt16s);
}

TEST_F(Undo, DescriptionComesFromTheResources)
{
    struct Plain : ZtCommand {
        using ZtCommand::ZtCommand;
        ZtReturn perform() override { return ZtRNoError; }
    };
    ZtString description;
    Plain(&document, ZtCommand::DefaultDescription).getDescription(description);
    EXPECT_EQ(description, L"Last Action");
    Plain(&document, 1).getDescription(description);
    EXPECT_EQ(description, L"Command");
}
