/*
 * Times converting text from UTF-16 to UTF-8 and back, with the library and with the Windows
 * functions, for four languages whose characters differ in encoded length. A Work holds the text
 * and both output buffers, allocated before the clock starts and reused by each iteration. The
 * result is compared with the text after the last iteration.
 */
#include "support/compare.h"

#include <ztlib/ztutf.h>

using namespace ZtLib300;

namespace {

struct Work {
    explicit Work(std::wstring_view sentence)
    {
        while (text.size() < 100'000)
            text += sentence;
        // A UTF-16 unit needs at most three bytes: a surrogate pair takes four, but is two units.
        utf8.resize(3 * text.size());
        back.resize(text.size());
    }

    std::wstring text;
    std::vector<BYTE> utf8;
    std::wstring back;
};

void withLibrary(Work& work)
{
    const wchar_t* units = work.text.data();
    BYTE* end = work.utf8.data();
    // The converter moves `end` past the last byte written, and the way back uses it as the end of
    // its input.
    ZtConvertUTF16ToUTF8(&units, units + work.text.size(), &end, end + work.utf8.size(),
                         ZtLenientConversion);
    const BYTE* bytes = work.utf8.data();
    wchar_t* target = work.back.data();
    ZtConvertUTF8ToUTF16(&bytes, end, &target, target + work.back.size(), ZtLenientConversion);
}

void withWindows(Work& work)
{
    char* const bytes = reinterpret_cast<char*>(work.utf8.data());
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, work.text.data(), work.text.size(), bytes,
                                           work.utf8.size(), nullptr, nullptr);
    ::MultiByteToWideChar(CP_UTF8, 0, bytes, size, work.back.data(), work.back.size());
}

bool compareOn(const std::string& name, std::wstring_view sentence)
{
    const auto side = [=](void (*roundTrip)(Work&)) {
        // The view is copied into the closure, which runs long after registration. That works
        // because the sentences are literals.
        return [=](benchmark::State& state) {
            Work work(sentence);
            for (auto _ : state)
                roundTrip(work);
            if (work.back != work.text)
                state.SkipWithError("The text did not come back");
        };
    };
    return ztbench::compare("utf/round trip of " + name, 1.0, side(withLibrary), side(withWindows));
}

const bool registered[] = {
    compareOn("English", L"Total sales by region for the third quarter, in thousands. "),
    compareOn("French", L"Ventes totales par région au troisième trimestre, en milliers de €. "),
    compareOn("Russian", L"Общий объём продаж по регионам за третий квартал, в тысячах. "),
    compareOn("Japanese", L"第3四半期の地域別売上合計（単位は千円）。"),
};

} // namespace
