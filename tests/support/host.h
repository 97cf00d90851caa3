#pragma once

#include <ztlib/ztmodule.h>
#include <ztres/version.h>

#include <stdexcept>

namespace zttest {

/// A module that is not yet started, for tests of start-up itself.
class BareHost : public ZtLib300::ZtModule {
public:
    using ZtModule::SetSilent;

    ZtLib300::ZtReturn loadEnglishResources()
    {
        return loadResourceDLL(ZTRES_PREFIX, ZTRES_VERSION,
                               MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    }
};

/// The application object of a test: running from construction to destruction, with the English
/// resource library current. It is silent until SetSilent(FALSE). One exists at a time.
class TestHost : public BareHost {
public:
    TestHost()
    {
        if (loadEnglishResources() != ZtLib300::ZtRNoError || !ZtModule::InitInstance())
            throw std::runtime_error("The test host could not start");
    }

    ~TestHost() override
    {
        ZtModule::uninitThreadState();
        ZtModule::ExitInstance();
    }

    /// Switches to thread-safe mode and gives the calling thread its state.
    void becomeThreadSafe()
    {
        setThreadSafeMode(TRUE);
        initThreadState();
    }
};

/// Gives a worker thread its state for a scope.
class ScopedThreadState {
public:
    ScopedThreadState() { ZtLib300::ZtModule::GetModule()->initThreadState(); }
    ~ScopedThreadState() { ZtLib300::ZtModule::GetModule()->uninitThreadState(); }
    ScopedThreadState(const ScopedThreadState&) = delete;
    ScopedThreadState& operator=(const ScopedThreadState&) = delete;
};

} // namespace zttest
