/*
 * Checks which language packs are reported as installed. The function finds a folder through a
 * registry value, reads the XML list there and returns locale ids for this product's entries. An
 * unregistered folder or a broken list gives an empty result.
 */
#include "support/files.h"

#include <gtest/gtest.h>
#include <ztlib/regvaluebase.h>
#include <ztlib/ztsystem.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

std::vector<DWORD> installedPacks()
{
    CArray<DWORD, DWORD&> lcids;
    // The array starts with one stale entry, which must not survive the call even when nothing is
    // found.
    lcids.SetSize(1);
    GetInstalledLanguagePacks(lcids);
    return {lcids.GetData(), lcids.GetData() + lcids.GetSize()};
}

TEST(LanguagePacks, AreThoseOfThisProductThatAreNotSwitchedOff)
{
    const auto list = tempFolder() / L"LanguagePacks.xml";
    writeFile(list, R"(<languagepacktable>
        <Product ProductName="Other"><LanguagePack LangCode="ita"/></Product>
        <Product ProductName="Tarnwell 2025">
            <LanguagePack LangCode="deu" Installed="Yes"/>
            <LanguagePack LangCode="enu" Installed="no"/>
            <LanguagePack LangCode="qqq"/>
            <LanguagePack LangCode="fr" Installed="false"/>
            <LanguagePack LangCode="JPN"/>
        </Product></languagepacktable>)");
    EXPECT_EQ(installedPacks(), std::vector<DWORD>{}) << "the folder is not registered";

    ZtRegString(HKEY_LOCAL_MACHINE, LR"(Software\Orvane Pellmark\Suite Vantor 4.0\Shared)",
                L"SuiteInstallDir")
        .set((tempFolder() / L"").c_str());
    // Only "no" switches a pack off: a missing attribute or "false" leaves it in. The code qqq
    // matches no language and is dropped.
    EXPECT_EQ(installedPacks(), (std::vector<DWORD>{0x0407, 0x040C, 0x0411}));

    writeFile(list, "<LanguagePackTable><Product");
    EXPECT_EQ(installedPacks(), std::vector<DWORD>{});
}

} // namespace
