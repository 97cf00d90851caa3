#include "fixtures/modules/german.h"
#include "support/host.h"
#include "support/modal.h"

#include <gtest/gtest.h>
#include <ztlib/ztalert.h>
#include <ztlib/ztmessage.h>
#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr LCID german = 0x0407;
constexpr LCID french = 0x040C;

std::wstring expand(int size, const wchar_t* messageTemplate, ...)
{
    std::wstring buffer(size + 1, L'#');
    va_list args;
    va_start(args, messageTemplate);
    const Int16s expanded =
        ExpandMessageArgs(buffer.data(), static_cast<WORD>(size), messageTemplate, args);
    va_end(args);
    EXPECT_EQ(buffer.back(), L'#') << "wrote past the buffer";
    return expanded ? buffer.c_str() : L"malformed";
}

class GermanHost : public TestHost {
public:
    GermanHost() { EXPECT_EQ(loadResourceDLL(L"german_res_", GERMAN_VERSION, german), ZtRNoError); }
};

TEST(Messages, PlaceholdersTakeTheirArgumentsByNumber)
{
    EXPECT_EQ(expand(99, L"%4s %3l%% %2c%1d", 0xFFFE, L'x', -2147483647L - 1, L"100%1s"),
              L"100%1s -2147483648% x-2");
    EXPECT_EQ(expand(99, L"%10d%9d%8d%7d%6d%5d%4d%3d%2d%1d", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9),
              L"9876543210");
    EXPECT_EQ(expand(99, L"[%1s]", nullptr), L"[]");

    for (const wchar_t* bad :
         {L"%1s %1s", L"%2s", L"%0s", L"%11s", L"%4294967297s", L"%s", L"%1", L"%1x", L"100%"})
        EXPECT_EQ(expand(99, bad, L"a", L"b"), L"malformed") << testing::Message() << bad;
}

TEST(Messages, OutputIsCutToItsBuffer)
{
    EXPECT_EQ(expand(8, L"%1s", L"1234567"), L"1234567");
    EXPECT_EQ(expand(8, L"%1s!", L"12345678"), L"1234...");
    EXPECT_EQ(expand(8, L"abc%1l", 12345L), L"abc1...");
    EXPECT_EQ(expand(8, L"abcd%1s!", L"12345"), L"abcd!");
    EXPECT_EQ(expand(4, L"abcd%1c", L'x'), L"abc");
}

TEST(Messages, EveryResultCodeHasASentenceAndACaption)
{
    const TestHost host;
    const std::pair<ZtReturn, ZtReturn> ranges[] = {{ZtRCannotAddTypeFace, ZtRCannotAddTypeFace},
                                                    {FENone, FEEndOfFile},
                                                    {FEFileExists, FERecordNotFound},
                                                    {FEStopRecord, FEUploadFailed},
                                                    {ZtRNotImplemented, ZtRBadVersion},
                                                    {AENone, ZtROleError},
                                                    {ZtRDLLInitFailed, ZtRDLLFailedBefore},
                                                    {ZtRBadBitmap, ZtRBadBitmap}};
    for (const auto& [first, last] : ranges) {
        for (ZtReturn code = first; code <= last; ++code) {
            ZtString text;
            EXPECT_TRUE(text.loadString(code & ~63)) << code;
            EXPECT_TRUE(text.loadString(code) && text.endsWith(L".", TRUE)) << code;
            EXPECT_EQ(text.find(L'%'), -1) << code;
        }
    }
}

TEST(Messages, ComeFromTheCurrentResourceLibrary)
{
    const GermanHost host;
    ZtString text;
    EXPECT_TRUE(text.loadMessage(IDS_GERMAN_COUNT, 5, L"Bericht"));
    EXPECT_STREQ(text, L"Bericht: 5 Seiten");
    EXPECT_FALSE(text.loadMessage(IDS_GERMAN_MALFORMED, L"a", L"b"));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(LoadMessage(IDS_GERMAN_MISSING), nullptr);

    ZT_ERROR_ARG(IDS_GERMAN_NAME, L"a.rpt");
    EXPECT_STREQ(GetZtErrorChain().getFirstErrorString(), L"Datei a.rpt") << "needs no detail line";
}

TEST(Messages, OtherLocalesComeFromTheSession)
{
    const TestHost host;
    ZT_ERROR_ARG(FEFileNotFound, L"a.rpt");
    ZtString text;
    ZtString detail;
    EXPECT_EQ(GetZtErrorChain().findErrorCode(german, text, detail), FEFileNotFound);
    EXPECT_STREQ(text, L"Datei nicht gefunden.\nEinzelheiten: a.rpt");
    EXPECT_STREQ(detail, L"Einzelheiten: a.rpt");
    EXPECT_TRUE(text.loadLocalizedMessage(FEDiskFull, french));
    EXPECT_STREQ(text, L"The disk is full.");

    EXPECT_NE(ZtLoadResourceString(IDS_GERMAN_LONG, german, text), 0U);
    EXPECT_EQ(ZtLoadResourceString(IDS_GERMAN_MISSING, german, text), 0U);
    EXPECT_EQ(text.getCharCount(), 600U);
}

TEST(Alerts, AnswerOkWithoutShowingWhenSilent)
{
    EXPECT_EQ(ZtAlert(IDS_GERMAN_CAPTION, IDS_GERMAN_NAME, MB_YESNO, L"a"), IDOK);

    const GermanHost host;
    EXPECT_EQ(ZtAlert(IDS_GERMAN_CAPTION, IDS_GERMAN_NAME, MB_YESNO, L"a"), IDOK);
    ZtError(FEFileNotFound);
    ShowOutOfMemoryMessage();
}

TEST(Alerts, ShowTheExpandedTextAndReturnTheButton)
{
    GermanHost host;
    host.SetSilent(FALSE);
    EXPECT_EQ(ZtAlert(IDS_GERMAN_MISSING, IDS_GERMAN_NAME, MB_OK, L"a"), ZtAlertFailed);
    EXPECT_EQ(ZtAlert(IDS_GERMAN_CAPTION, IDS_GERMAN_MALFORMED, MB_OK, L"a"), ZtAlertFailed);

    const HWND owner =
        CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
    const win::ScopeExit destroy([&] { DestroyWindow(owner); });
    ModalScript script;
    script.expectMessageBox(IDNO, [&](HWND box) { EXPECT_EQ(GetWindow(box, GW_OWNER), owner); });
    EXPECT_EQ(ZtAlertMsg(owner, IDS_GERMAN_CAPTION, IDS_GERMAN_COUNT, MB_YESNO, 2, L"Liste"), IDNO);
    EXPECT_EQ(script.boxes().at(0).caption, L"Hinweis");
    EXPECT_EQ(script.boxes().at(0).text, L"Liste: 2 Seiten");
}

TEST(Alerts, ErrorBoxesFallBackToBuiltInTexts)
{
    GermanHost host;
    host.SetSilent(FALSE);
    ModalScript script;
    script.expectMessageBox().expectMessageBox().expectMessageBox().expectMessageBox();
    ZtError(IDS_GERMAN_NAME, L"a.rpt");
    ZtError(IDS_GERMAN_UNCAPTIONED);
    ZtError(IDS_GERMAN_MISSING);
    ZtErrorChain::MemoryFull.displayChain(nullptr);

    std::vector<std::wstring> shown;
    for (const ShownBox& box : script.boxes())
        shown.push_back(box.caption + L'|' + box.text);
    // The out-of-memory texts were loaded at start-up, while English was current.
    EXPECT_EQ(shown,
              (std::vector<std::wstring>{
                  L"Hinweis|Datei a.rpt", L"Error|Ohne Titel", L"Error|Error code 900",
                  L"Application Error|There is not enough memory to complete the operation."}));
}

} // namespace
