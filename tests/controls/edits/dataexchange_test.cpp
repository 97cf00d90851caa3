/*
 * Runs the library's DDX and DDV functions against a decimal field and checks both directions of
 * the exchange. With save FALSE a variable is shown in the field, with save TRUE the field is read
 * into the variable or the limits are checked. The fixture wraps a step in its own exchange
 * object, so one lambda can be run first to show and then to save. A refused step puts up a
 * message box, which has to be expected beforehand through the modal script.
 */
#include "editfixture.h"

#include <ztlib/ztdataexchange.h>
#include <ztlib/ztedit.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class NumberExchange : public EditTest {
protected:
    using Step = std::function<void(CDataExchange*)>;

    // The exchange functions look the field up by fieldId in the parent, so its window has to
    // exist before a test runs its first step.
    NumberExchange() { create(field); }

    /// False when the step fails the exchange.
    bool run(BOOL save, const Step& step)
    {
        CDataExchange exchange(&parent, save);
        return succeeds([&] { step(&exchange); });
    }

    /// The message with which the step refuses to save.
    std::wstring refusal(const Step& step)
    {
        // The script has to be in place before the step runs, as the message box blocks until it
        // is dismissed. If no box came, at(0) throws and does not read a missing element.
        ModalScript script;
        script.expectMessageBox();
        EXPECT_FALSE(run(TRUE, step));
        return script.boxes().at(0).text;
    }

    ZtFloatEdit field;
};

TEST_F(NumberExchange, ADoubleIsShownSoThatItCanBeReadBack)
{
    // With fixed TRUE the number is padded to seven decimals; otherwise it gets as many as it
    // needs. Very small and very large values must come without an exponent, a notation that the
    // float exchange below refuses.
    const struct {
        double value;
        Int16s fixed;
        const wchar_t* text;
    } cases[] = {
        {2.5, FALSE, L"2,5"},
        {-2.5, TRUE, L"-2,5000000"},
        {0.00001, FALSE, L"0,00001"},
        {120'000'000, FALSE, L"120000000"},
        {12'345'678.25, FALSE, L"12345678,25"},
    };
    for (const auto& each : cases) {
        double value = each.value;
        const Step exchange = [&](auto* dx) { DDX_DoubleText(dx, fieldId, value, each.fixed); };
        run(FALSE, exchange);
        EXPECT_EQ(windowText(field), each.text);
        // Cleared so that the comparison can succeed only with what was read from the field.
        value = 0;
        EXPECT_TRUE(run(TRUE, exchange));
        EXPECT_EQ(value, each.value);
    }
}

TEST_F(NumberExchange, AFloatIsRoundedToThreePlaces)
{
    // With TRUE three decimals are shown. With FALSE 1.23456 appears as 1,24, which is 1,235
    // rounded once more, while a whole number keeps all its digits.
    for (auto [value, fixed, text] : {std::tuple{1.23456F, TRUE, L"1,235"},
                                      {1.23456F, FALSE, L"1,24"},
                                      {1234.F, FALSE, L"1234"}}) {
        CDataExchange exchange(&parent, FALSE);
        DDX_FloatText(&exchange, fieldId, value, fixed);
        EXPECT_EQ(windowText(field), text);
    }
}

TEST_F(NumberExchange, TypedAndLongNumbersArriveWhole)
{
    double value = 0;
    const Step exchange = [&](auto* dx) { DDX_DoubleText(dx, fieldId, value, FALSE); };
    // The field drops the point as it is typed and keeps the comma, leaving -12,5.
    typeText(L"-1.2,5");
    EXPECT_TRUE(run(TRUE, exchange));
    EXPECT_EQ(value, -12.5);

    // Pasted text takes the same way, and comes back as it was given.
    paste(field, L"-0,125");
    EXPECT_TRUE(run(TRUE, exchange));
    EXPECT_EQ(value, -0.125);
    run(FALSE, exchange);
    EXPECT_EQ(windowText(field), L"-0,125");

    // This value is beyond the range of a float, about 3.4e38. The comparison tolerates the last
    // few bits, which may change on the way through decimal text.
    value = 1e40;
    run(FALSE, exchange);
    value = 0;
    EXPECT_TRUE(run(TRUE, exchange));
    EXPECT_DOUBLE_EQ(value, 1e40);
}

TEST_F(NumberExchange, WhatIsNoNumberOfTheTypeIsRefused)
{
    // Forty nines are nearly 1e40, a well-formed number that no float can hold.
    const std::wstring beyondFloat(40, L'9');
    for (const wchar_t* text : {L"", L"2.5", L"1e3", beyondFloat.c_str()}) {
        // Setting the text directly involves no keystrokes, so characters that the field would
        // drop while typing get in.
        field.SetWindowText(text);
        // The focus is moved away first, so that finding it in the field afterwards shows that the
        // refusal put it there.
        parent.SetFocus();
        float value = 7;
        EXPECT_EQ(refusal([&](auto* dx) { DDX_FloatText(dx, fieldId, value, FALSE); }),
                  L"Enter a number.");
        EXPECT_EQ(value, 7);
        EXPECT_EQ(GetFocus(), field.m_hWnd);
    }
}

TEST_F(NumberExchange, LimitsAreInclusiveAndCheckedOnlyOnSaving)
{
    // Both sample values are passed as int and converted by the lambda's parameter: for UINT, -1
    // becomes 4294967295, which is too large for a limit of 10 and just right for UINT_MAX. For
    // the character limit the number is the length of the text. The last case passes a locale, so
    // its message has a decimal comma where the float one has a point.
    const struct {
        std::function<void(CDataExchange*, int)> check;
        int passes, fails;
        const wchar_t* message;
    } cases[] = {
        {[](auto* dx, short n) { DDV_MinMaxShortText(dx, n, -5, 5); }, -5, -6,
         L"Enter a whole number from -5 to 5."},
        {[](auto* dx, int n) { DDV_MinMaxIntText(dx, n, 0, 70000); }, 70000, 70001,
         L"Enter a whole number from 0 to 70000."},
        {[](auto* dx, UINT n) { DDV_MinMaxUIntText(dx, n, 1, 10); }, 10, -1,
         L"Enter a whole number from 1 to 10."},
        {[](auto* dx, UINT n) { DDV_MinMaxUIntText(dx, n, 1, UINT_MAX); }, -1, 0,
         L"Enter a number from 1 to 4294967295."},
        {[](auto* dx, long n) { DDV_MinMaxLongText(dx, n, 1, 10); }, 1, 0,
         L"Enter a whole number from 1 to 10."},
        {[](auto* dx, int n) { DDV_MinIntText(dx, n, 3); }, 3, 2,
         L"Enter a whole number of at least 3."},
        {[](auto* dx, int n) { DDV_MaxCharsText(dx, CString(L'x', n), 4); }, 4, 5,
         L"Enter no more than 4 characters."},
        {[](auto* dx, int n) { DDV_MinMaxFloatText(dx, n, 0, 1000.5F); }, 1000, 1001,
         L"Enter a number from 0 to 1000.5."},
        {[](auto* dx, int n) { DDV_MinMaxDoubleText(dx, n, 0.25, 2, german); }, 2, 0,
         L"Enter a number from 0,25 to 2."},
    };
    for (const auto& each : cases) {
        const Step failing = [&](auto* dx) { each.check(dx, each.fails); };
        EXPECT_TRUE(run(TRUE, [&](auto* dx) { each.check(dx, each.passes); })) << each.message;
        // The value that fails on saving must pass without a message while data is merely being
        // shown.
        EXPECT_TRUE(run(FALSE, failing)) << each.message;
        EXPECT_EQ(refusal(failing), each.message);
    }
}

} // namespace
