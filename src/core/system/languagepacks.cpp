#include <kelvane/kelvane.h>
#include <win/guards.h>
#include <ztlib/regvaluebase.h>
#include <ztlib/ztregkey.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsystem.h>
#include <ztlib/ztxml.h>

namespace ZtLib300 {

namespace {

bool enterProduct(ZtDom& list)
{
    if (!list.findElem(L"LanguagePackTable") || !list.intoElem())
        return false;

    while (list.findElem(L"Product")) {
        const ZtString name = list.getAttributeData(L"ProductName");
        if (name == L"Tarnwell 2025" || name == L"Tarnwell Vantor Release 3")
            return list.intoElem();
    }
    return false;
}

void readPacks(const wchar_t* path, CArray<DWORD, DWORD&>& lcids)
{
    ZtDom list;
    if (!list.parseFile(path, FALSE) || !enterProduct(list))
        return;

    while (list.findElem(L"LanguagePack")) {
        DWORD lcid = RMLangCodeToLCID(list.getAttributeData(L"LangCode"));
        ZT_ASSERT(lcid != 0);
        if (lcid != 0 &&
            !list.getAttributeData(L"Installed").equalsNoCase(L"No", GetProductLocale()))
            lcids.Add(lcid);
    }
}

} // namespace

void GetInstalledLanguagePacks(CArray<DWORD, DWORD&>& lcids)
{
    lcids.RemoveAll();
    succeeds([&] {
        ZtString folder;
        if (!ZtRegString(HKEY_LOCAL_MACHINE, ZtSharedKey, L"SuiteInstallDir").get(&folder) ||
            !ZtDom::Init())
            return;
        const win::ScopeExit releaseXml([] { ZtDom::Uninitialize(); });
        readPacks(folder + L"LanguagePacks.xml", lcids);
    });
}

} // namespace ZtLib300
