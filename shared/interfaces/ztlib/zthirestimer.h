// A stopwatch.
#pragma once

#include <ztlib/ztobject.h>

namespace ZtLib300 {

/// Runs from its construction or its last `start`.
class ZTLIB_API ZtHiResTimer : public ZtObject {
public:
    ZtHiResTimer();

    void start();
    /// The milliseconds since the start, modulo 2^32. The timer runs on.
    DWORD stop() const;

private:
    LONGLONG now() const;

    LONGLONG m_frequency = 0; ///< 0 without a performance counter.
    LONGLONG m_startTime = 0;
};

} // namespace ZtLib300
