#include "errorsupport.h"
#include "support/modal.h"

#include <ztlib/ztresult.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

struct Thrown {
    std::string className;
    ZtErrorChain chain;
};

Thrown caughtFrom(const std::function<void()>& action)
{
    Thrown thrown;
    try {
        action();
    } catch (CException* exception) {
        thrown.className = exception->GetRuntimeClass()->m_lpszClassName;
        thrown.chain = exception;
        exception->Delete();
    }
    return thrown;
}

TEST_F(Errors, ChainsTravelAsTheMatchingException)
{
    const struct {
        Codes thrown;
        const char* className;
        Codes caught;
    } cases[] = {
        {{}, "", {}},
        {{100, ZtRMemoryFull}, "CMemoryException", {ZtRMemoryFull}},
        {{ZtRNotImplemented, ZtRLowSystemResources}, "CResourceException", {ZtRLowSystemResources}},
        {{ZtRNotImplemented}, "CNotSupportedException", {ZtRNotImplemented}},
        {{AEBadSchema}, "CArchiveException", {AEBadSchema}},
        {{FEEndOfFile, 100}, "CFileException", {FEEndOfFile}},
        {{FERecordNotFound}, "CFileException", {FERecordNotFound}},
        {{FEStopRecord, FEGeneric}, "ZtReturnException", {FEStopRecord, FEGeneric}},
        {{ZtROleError}, "ZtReturnException", {ZtROleError}},
    };
    for (const auto& expected : cases) {
        const Thrown thrown = caughtFrom([&] { chainOf(expected.thrown).throwException(); });
        EXPECT_EQ(thrown.className, expected.className);
        EXPECT_EQ(codesOf(thrown.chain), expected.caught);
    }
    EXPECT_EQ(catchAsReturn(AfxThrowUserException), ZtRProgrammingError);
}

TEST_F(Errors, AnOleStatusSurvivesWithItsText)
{
    const auto unknownStatus = static_cast<HRESULT>(0x8004ABCD);
    EXPECT_EQ(catchAsReturn([&] { AfxThrowOleException(unknownStatus); }), ZtROleError);

    const Thrown thrown = caughtFrom(ZtRThrowCurrentError);
    EXPECT_EQ(thrown.className, "COleException");
    EXPECT_EQ(ZtOleErrorInfo::FindOleErrorInfo(thrown.chain)->getScode(), unknownStatus);
    EXPECT_STREQ(thrown.chain.getErrorInfo()->getCurrentErrorString(), L"OLE Error 0x8004ABCD");
    EXPECT_EQ(ZtOleErrorInfo(HRESULT{ERROR_ACCESS_DENIED}).getCurrentErrorString().find(L"OLE"),
              -1);
}

TEST_F(Errors, AFailureThreeLayersDownIsShownLinkByLink)
{
    const auto read = [] { return ZT_ERROR_ARG(FEFileNotFound, L"sales.rpt"); };
    const auto parse = [&] { return ZT_ERROR_OVER(ZtRBadVersion, read()); };
    const auto open = [&] { return ZT_ERROR_OVER(ZtRDLLInitFailed, parse()); };
    const ZtReturn code = catchAsReturn([&] {
        const win::ScopeExit forget(ZtRIgnoreError);
        ZtRThrowException(open());
    });

    ModalScript script;
    script.expectMessageBox().expectMessageBox().expectMessageBox();
    DisplayErrorChain(code, nullptr);

    const auto boxes = script.boxes();
    ASSERT_EQ(boxes.size(), 3U);
    EXPECT_EQ(boxes[0].text, L"A required library could not be initialised.");
    EXPECT_EQ(boxes[1].text, L"The data is in a format that this version cannot read.");
    EXPECT_EQ(boxes[2].text, L"The file could not be found.\nDetails: sales.rpt");
    EXPECT_EQ(GetZtErrorChain().getCode(), ZtRNoError);
}

void expectCodesWithoutAKeptError()
{
    EXPECT_EQ(ZT_ERROR_OVER(200, 100), 200U);
    EXPECT_EQ(codesOf(GetZtErrorChain()), Codes{});
    EXPECT_EQ(codesOf(caughtFrom([] { ZtRThrowException(300); }).chain), Codes{300});
}

TEST_F(Errors, AStatelessThreadKeepsNoErrorButStillThrows)
{
    ZT_ERROR(99);
    m_host.setThreadSafeMode(TRUE);
    expectCodesWithoutAKeptError();
    EXPECT_EQ(m_host.getError().getCode(), 99U);
}

TEST(ErrorsWithoutAModule, AreNotKeptButStillThrown)
{
    expectCodesWithoutAKeptError();
}

} // namespace
