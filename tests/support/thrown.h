#pragma once

#include <afx.h>

#include <string>

namespace zttest {

/// Runs `body` and gives the class name of the MFC exception that it throws; empty for none.
template <class Body>
std::string thrownBy(Body&& body)
{
    try {
        body();
        return {};
    } catch (CException* exception) {
        const char* name = exception->GetRuntimeClass()->m_lpszClassName;
        exception->Delete();
        return name;
    }
}

} // namespace zttest
