#include <ztlib/ztsettings.h>

#include <win/guards.h>

#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace ZtLib300 {

namespace {

/// Tells every module of the process that the libraries are running. The suite's other libraries
/// look for the same name, so its spelling must stay.
constexpr NCHAR markNameFormat[] = L"TarnwellXalanInitilizeMutex%ul";

win::UniqueHandle startedMark;

void startLibraries()
{
    xercesc::XMLPlatformUtils::Initialize();
    win::ScopeExit stopParser([] { xercesc::XMLPlatformUtils::Terminate(); });
    xalanc::XalanTransformer::initialize();
    stopParser.dismiss();
}

} // namespace

Int16s InitializeXalan()
{
    CString name;
    name.Format(markNameFormat, ::GetCurrentProcessId());
    win::UniqueHandle mark(::CreateMutexW(nullptr, FALSE, name));
    if (!mark || ::GetLastError() == ERROR_ALREADY_EXISTS)
        return FALSE;

    try {
        startLibraries();
    } catch (...) {
        // The two libraries' exceptions have no common base, and mean nothing to a host.
        return FALSE;
    }
    startedMark = std::move(mark);
    return TRUE;
}

Int16s TerminateXalan()
{
    if (startedMark) {
        xalanc::XalanTransformer::terminate();
        xercesc::XMLPlatformUtils::Terminate();
        startedMark.reset();
    }
    return TRUE;
}

} // namespace ZtLib300
