/*
 * Compares saving, loading and summary reading in the library's documents with direct use of
 * structured storage, and the cost of a command on a deep undo stack with that on a shallow one. A
 * report is a compound file whose root and 20 child storages each hold an equal share of the 8 MB.
 * The load sides take the report that is already there and create one if it is missing. The
 * summary sides replace the file at that path with a small one.
 */
#include "support/compare.h"
#include "support/document.h"
#include "support/files.h"
#include "support/host.h"

#include <ztlib/ztsumminfo.h>

#include <win/com.h>

using namespace ZtLib300;
using namespace zttest;
using win::ComPtr;
using ztbench::check;

namespace {

constexpr int ChildCount = 20;
// The root counts as one more storage: 8,388,608 / 21 gives 399,457 bytes for each, rounded down.
constexpr ULONG BytesPerDocument = (8 << 20) / (ChildCount + 1);
constexpr DWORD Exclusive = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD FileMode = STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_DENY_WRITE;
// Structured storage opens nested storages and streams in exclusive mode only, whereas the root of
// a file can let others read.
constexpr DWORD ChildMode = STGM_TRANSACTED | Exclusive;

std::filesystem::path reportPath()
{
    return tempFolder() / "report.doc";
}

std::wstring childName(int index)
{
    return L"Subdocument " + std::to_wstring(index + 1);
}

bool createReport(TestDocument& document)
{
    // The size is in bytes and the text in characters of two bytes: 399,457 / 2 gives 199,728
    // characters.
    const CString text(L'x', BytesPerDocument / sizeof(wchar_t));
    document.OnNewDocument();
    document.edit(text);
    for (int index = 0; index < ChildCount; ++index)
        document.addChild(text);
    // Removes the report of an earlier run, so that the save starts without a file. If there is
    // none, the failure of the call doesn't matter.
    DeleteFileW(reportPath().c_str());
    return document.DoSave(reportPath().c_str());
}

void saveDocument(benchmark::State& state)
{
    const TestHost host;
    TestDocument document;
    check(state, createReport(document));
    for (auto _ : state)
        check(state, document.DoFileSave());
}

/// The storages of a report, open as a document holds them.
struct BareReport {
    bool open()
    {
        bool opened =
            StgOpenStorage(reportPath().c_str(), nullptr, FileMode, nullptr, 0, &root) == 0;
        // Stops at the first storage that fails, and skips the loop if the root did not open, as
        // root is null then.
        for (int index = 0; opened && index < ChildCount; ++index) {
            opened = root->OpenStorage(childName(index).c_str(), nullptr, ChildMode, nullptr, 0,
                                       &children[index]) == S_OK;
        }
        return opened;
    }

    // Declared before the children and so released after them.
    ComPtr<IStorage> root;
    ComPtr<IStorage> children[ChildCount];
};

bool writeContents(IStorage* storage, const Bytes& bytes)
{
    ComPtr<IStream> stream;
    // A child storage is transacted here: without the commit, its new stream would be discarded
    // when the storage is released.
    return storage->CreateStream(L"Contents", STGM_CREATE | Exclusive, 0, 0, &stream) == S_OK &&
           stream->Write(bytes.data(), BytesPerDocument, nullptr) == S_OK &&
           storage->Commit(STGC_ONLYIFCURRENT) == S_OK;
}

void saveBare(benchmark::State& state)
{
    const Bytes bytes(BytesPerDocument, 'x');
    const auto temp = tempFolder() / "report.tmp";
    std::optional<BareReport> report;
    for (auto _ : state) {
        {
            // The block closes the new file before it is moved, as the root storage holds it open
            // exclusively.
            ComPtr<IStorage> root;
            check(state, StgCreateDocfile(temp.c_str(), STGM_CREATE | Exclusive, 0, &root) == S_OK);
            for (int index = 0; index < ChildCount; ++index) {
                ComPtr<IStorage> child;
                root->CreateStorage(childName(index).c_str(), STGM_CREATE | ChildMode, 0, 0,
                                    &child);
                check(state, writeContents(child.Get(), bytes));
            }
            check(state, writeContents(root.Get(), bytes));
        }
        // Destroys the report of the previous iteration first. That closes the file about to be
        // replaced, which would otherwise block the move.
        report.emplace();
        check(state, MoveFileExW(temp.c_str(), reportPath().c_str(), MOVEFILE_REPLACE_EXISTING) &&
                         report->open());
    }
}

void provideReport(benchmark::State& state)
{
    TestDocument document;
    check(state, std::filesystem::exists(reportPath()) || createReport(document));
}

void loadDocument(benchmark::State& state)
{
    const TestHost host;
    provideReport(state);
    for (auto _ : state) {
        TestDocument document;
        check(state, document.open(reportPath().c_str()));
    }
}

bool readContents(IStorage* storage, Bytes& bytes)
{
    ComPtr<IStream> stream;
    ULONG count = 0;
    bytes.resize(BytesPerDocument);
    // The count is checked besides the result, so that a stream shorter than expected is not taken
    // for a full one.
    return storage->OpenStream(L"Contents", nullptr, STGM_SHARE_EXCLUSIVE, 0, &stream) == S_OK &&
           stream->Read(bytes.data(), BytesPerDocument, &count) == S_OK &&
           count == BytesPerDocument;
}

void loadBare(benchmark::State& state)
{
    const TestHost host;
    provideReport(state);
    for (auto _ : state) {
        BareReport report;
        // One buffer for each child, and the last one for the root.
        std::vector<Bytes> contents(ChildCount + 1);
        check(state, report.open() && readContents(report.root.Get(), contents.back()));
        for (int index = 0; index < ChildCount; ++index)
            check(state, readContents(report.children[index].Get(), contents[index]));
    }
}

// Returns the storage still open, so that both summary sides read from an open storage and the
// opening of the file is not timed.
ComPtr<IStorage> storageWithSummary()
{
    ComPtr<IStorage> storage;
    StgCreateDocfile(reportPath().c_str(), STGM_CREATE | Exclusive, 0, &storage);
    ZtSummInfo summary;
    summary.SetTitle(L"Quarterly sales by region");
    summary.WriteToStorage(storage.Get());
    return storage;
}

void readSummary(benchmark::State& state)
{
    const ComPtr<IStorage> storage = storageWithSummary();
    for (auto _ : state) {
        ZtSummInfo summary;
        check(state, summary.ReadFromStorage(storage.Get()) && !summary.GetTitle().IsEmpty());
    }
}

void readSummaryBySystem(benchmark::State& state)
{
    ComPtr<IPropertySetStorage> sets;
    // The returned pointer is a temporary. The second interface holds a reference of its own,
    // which keeps the storage open for the loop.
    storageWithSummary().As(&sets);
    const PROPSPEC title{PRSPEC_PROPID, {PIDSI_TITLE}};
    for (auto _ : state) {
        ComPtr<IPropertyStorage> summary;
        PROPVARIANT value{};
        check(state, sets->Open(FMTID_SummaryInformation, STGM_SHARE_EXCLUSIVE, &summary) == S_OK &&
                         summary->ReadMultiple(1, &title, &value) == S_OK);
        // Frees the string that ReadMultiple allocated for the title; without this, each iteration
        // would leak one.
        PropVariantClear(&value);
    }
}

// A command that does nothing, so that the document's own handling of commands is what gets timed.
struct Undoable : ZtCommand {
    explicit Undoable(ZtDoc& document) : ZtCommand(&document, DefaultDescription) {}
    Int16s canUndo() override { return TRUE; }
    ZtReturn perform() override { return ZtRNoError; }
    ZtReturn undo() override { return ZtRNoError; }
};

// Fills the stack before the timing starts, then performs and undoes one command in each
// iteration. Both sides of the pair run this function, so their ratio shows whether the cost grows
// with the number of earlier commands.
template <int StackSize>
void commandAndUndo(benchmark::State& state)
{
    TestDocument document;
    for (int index = 0; index < StackSize; ++index)
        document.performCommand(new Undoable(document));
    for (auto _ : state) {
        document.performCommand(new Undoable(document));
        document.performUndo();
    }
}

} // namespace

ZT_COMPARE("document/save 8 MB with 20 children", 1.25, saveDocument, saveBare);
ZT_COMPARE("document/load 8 MB with 20 children", 1.25, loadDocument, loadBare);
ZT_COMPARE("document/read summary", 1.0, readSummary, readSummaryBySystem);
ZT_COMPARE("document/command on a stack of 30,000", 1.5, commandAndUndo<30'000>,
           commandAndUndo<100>);
