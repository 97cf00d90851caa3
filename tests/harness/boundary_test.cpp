// What crosses the edge of the DLL, and what must not.
#include <ztlib/ztcodes.h>
#include <ztlib/zterror.h>

#include <gmock/gmock.h>

#include <memory>
#include <regex>
#include <span>

using namespace ZtLib300;

namespace {

std::vector<std::string> exportsOf(HMODULE module)
{
    const auto* const base = reinterpret_cast<const char*>(module);
    const auto& headers = *reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto& table = *reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        base + headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);

    std::vector<std::string> names;
    for (const DWORD offset : std::span(reinterpret_cast<const DWORD*>(base + table.AddressOfNames),
                                        table.NumberOfNames))
        names.emplace_back(base + offset);
    return names;
}

TEST(Boundary, HostCatchesAndFreesAnExceptionOfTheLibrary)
{
    std::unique_ptr<ZtReturnException> caught;
    try {
        GetZtErrorChain(ZtROleError).throwException();
    } catch (ZtReturnException* exception) {
        caught.reset(exception);
    }
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->getErrorChain().getCode(), ZtROleError);
    // With a C++ run-time in each module, one would count the throw and the other the catch.
    EXPECT_EQ(std::uncaught_exceptions(), 0);
}

TEST(Boundary, NothingOfADependencyIsExported)
{
    const std::regex foreign("^(png_|jpeg_|jinit_|jsimd_|_?TIFF|inflate|deflate|zlib|adler32|crc32|"
                             "_Z[A-Z]+[0-9]+(xercesc|xalanc)_)");
    const HMODULE library = GetModuleHandleW(L"ztlib.dll");
    ASSERT_TRUE(library);

    std::vector<std::string> names = exportsOf(library);
    ASSERT_THAT(names, testing::Contains(testing::HasSubstr("throwException")));
    std::erase_if(names, [&](const std::string& name) {
        return !std::regex_search(name, foreign, std::regex_constants::match_continuous);
    });
    EXPECT_THAT(names, testing::IsEmpty());
}

TEST(Boundary, TheLibrariesCarryTheirVersion)
{
    wchar_t folder[MAX_PATH] = {};
    ASSERT_TRUE(GetModuleFileNameW(GetModuleHandleW(L"ztlib.dll"), folder, MAX_PATH));
    *wcsrchr(folder, L'\\') = 0;

    for (const wchar_t* const name : {L"ztlib.dll", L"ztlib_res_en.dll", L"mfclayer.dll"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        const std::wstring path = std::wstring(folder) + L'\\' + name;
        DWORD ignored = 0;
        std::vector<char> block(GetFileVersionInfoSizeW(path.c_str(), &ignored));
        ASSERT_FALSE(block.empty());
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, DWORD(block.size()), block.data()));

        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT size = 0;
        ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(fixed->dwFileVersionMS, DWORD(ZT_VERSION_MAJOR << 16 | ZT_VERSION_MINOR));
        EXPECT_EQ(fixed->dwFileVersionLS, DWORD(ZT_VERSION_PATCH << 16));
        EXPECT_EQ(fixed->dwFileType, DWORD(VFT_DLL));

        wchar_t* product = nullptr;
        ASSERT_TRUE(VerQueryValueW(block.data(), L"\\StringFileInfo\\040904B0\\ProductName",
                                   reinterpret_cast<void**>(&product), &size));
        EXPECT_STREQ(product, L"ZtLib");
    }
}

} // namespace
