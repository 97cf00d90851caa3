#pragma once

#include <afx.h>

/// The cause of the `Exception` that `action` throws; -1 when it throws none.
template <class Exception, class Action>
int causeOf(Action action)
{
    try {
        action();
    } catch (Exception* error) {
        const int cause = error->m_cause;
        error->Delete();
        return cause;
    }
    return -1;
}
