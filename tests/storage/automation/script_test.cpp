// A real client: VBScript drives the server of tests/fixtures/automation.

#include "fixtures/automation/reportserver.h"
#include "support/files.h"
#include "support/process.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

using namespace zttest;

namespace {

// The census object is created first and kept, so that live objects can still be counted after the
// report is gone. Errors stop the script until the last part, so both refused removals must return
// false without raising one. The held section changes from 100 to 250 and back. After its report
// has gone, its proxy is the one object left, and using it gives 800401FD, the code for an object
// that is not connected.
constexpr char script[] = R"(
Set census = CreateObject("ZtTest.Report")
atStart = census.LiveObjects

Set report = CreateObject("ZtTest.Report")
report.Add
Set held = report.Add
report.Add
Set sections = report.Sections

Sub List(title)
    For Each section In sections
        title = title & " " & section.Name & "=" & section.Height
    Next
    WScript.Echo title
End Sub

List "new:"
held.Height = 250
List "changed:"
report.Undo
List "undone:"

If report.Remove(sections) Then WScript.Echo "a collection passed for a section"
If report.Remove(CreateObject("Scripting.Dictionary")) Then WScript.Echo "a stranger passed"
If report.Remove(held) Then List "removed:"

Set report = Nothing
List "kept alive by its collection:"
Set sections = Nothing
WScript.Echo "left: " & (census.LiveObjects - atStart)

On Error Resume Next
held.Height = 1
WScript.Echo "dead proxy: " & Hex(Err.Number)
On Error GoTo 0
Set held = Nothing
WScript.Echo "left: " & (census.LiveObjects - atStart)
)";

/// A key under HKEY_CLASSES_ROOT, which the sandbox does not cover, with one default value below.
class ClassKey : win::Pinned {
public:
    ClassKey(std::wstring name, const wchar_t* subKey, const std::wstring& value)
        : m_name(std::move(name))
    {
        RegSetValueW(HKEY_CLASSES_ROOT, (m_name + L'\\' + subKey).c_str(), REG_SZ, value.c_str(),
                     0);
    }
    // Deletes the named key with all that lies below it, so the name must be the test's own key
    // and never a shared one such as CLSID alone.
    ~ClassKey() { SHDeleteKeyW(HKEY_CLASSES_ROOT, m_name.c_str()); }

private:
    std::wstring m_name;
};

TEST(Script, WalksChangesUndoesAndOutlivesTheObjectsOfAServer)
{
    win::UniqueCoTaskMem<wchar_t> classId;
    StringFromCLSID(reportClass, classId.put());
    // CreateObject goes from the name to the class id and from there to the server's path, so both
    // keys must exist while the script runs.
    const ClassKey name(L"ZtTest.Report", L"CLSID", classId.get());
    const ClassKey server(std::wstring(L"CLSID\\") + classId.get(), L"InprocServer32",
                          programFolder() / reportServerName);

    const auto path = tempFolder() / "client.vbs";
    writeFile(path, script);
    // The quotes keep a path with spaces in one piece.
    Outcome outcome = runProgram(L"cscript //nologo \"" + path.wstring() + L'"');
    // The script host ends lines with a carriage return and a newline; the expected text has
    // newlines only.
    std::erase(outcome.output, '\r');
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "new: Section1=100 Section2=100 Section3=100\n"
                              "changed: Section1=100 Section2=250 Section3=100\n"
                              "undone: Section1=100 Section2=100 Section3=100\n"
                              "removed: Section1=100 Section3=100\n"
                              "kept alive by its collection: Section1=100 Section3=100\n"
                              "left: 1\n"
                              "dead proxy: 800401FD\n"
                              "left: 0\n");
}

} // namespace
