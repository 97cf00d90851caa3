// Saves a compound document with a title, and reads it back.
#include <ztlib/ztdoc.h>
#include <ztlib/ztmodule.h>
#include <ztres/version.h>

#include <cstdio>

using namespace ZtLib300;

// Every host has one module object, and derives its own documents.
class Host : public ZtModule {};
class Document : public ZtDoc {};

bool save(const wchar_t* path)
{
    Document document;
    return document.OnNewDocument() && document.setDocumentTitle(L"Hello, ZtLib") &&
           document.OnSaveDocument(path);
}

bool show(const wchar_t* path)
{
    Document document;
    if (!document.OnOpenDocument(path))
        return false;
    std::printf("%ls\n", document.getDocumentTitle().GetString());
    return true;
}

int main()
{
    Host host;
    if (host.loadResourceDLL(ZTRES_PREFIX, ZTRES_VERSION, LANG_ENGLISH) != ZtRNoError)
        return 1;
    const bool done = host.InitInstance() && save(L"hello.ztr") && show(L"hello.ztr");
    host.ExitInstance();
    return done ? 0 : 1;
}
