/*
 * Times the reading of one integer property of an automation object in two ways: through the
 * object's own IDispatch::Invoke, and through ITypeInfo::Invoke on type information fetched once
 * before the loop. One template starts COM, creates the object and checks the results for both, so
 * the two sides differ in nothing but the callable they pass.
 */
#include "fixtures/automation/reportserver.h"
#include "support/compare.h"

namespace {

constexpr DISPID liveObjects = 5;

/// Reads the cheapest property there is, so that little but the dispatch is timed.
template <class Call>
void readProperty(benchmark::State& state, Call call)
{
    CoInitialize(nullptr);
    // Declared before the COM pointers and so destroyed after them: the interfaces are released
    // while COM is still initialised.
    const win::ScopeExit leaveCom([] { CoUninitialize(); });
    const win::ComPtr<IDispatch> report = zttest::createReport();
    win::ComPtr<ITypeInfo> info;
    if (!report || FAILED(report->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info)))
        return state.SkipWithError("The server did not start");

    DISPPARAMS none{};
    for (auto _ : state) {
        VARIANT result{};
        if (FAILED(call(*report.Get(), *info.Get(), none, result)) || result.lVal <= 0)
            state.SkipWithError("The call failed");
    }
}

void throughDispatch(benchmark::State& state)
{
    readProperty(state, [](IDispatch& report, ITypeInfo&, DISPPARAMS& none, VARIANT& result) {
        return report.Invoke(liveObjects, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                             &none, &result, nullptr, nullptr);
    });
}

void throughHeldTypeInfo(benchmark::State& state)
{
    readProperty(state, [](IDispatch& report, ITypeInfo& info, DISPPARAMS& none, VARIANT& result) {
        return info.Invoke(&report, liveObjects, DISPATCH_PROPERTYGET, &none, &result, nullptr,
                           nullptr);
    });
}

ZT_COMPARE("automation/dispatch", 1.3, throughDispatch, throughHeldTypeInfo);

} // namespace
