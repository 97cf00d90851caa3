/*
 * Measures elapsed milliseconds with the performance counter, or with std::clock when the
 * frequency is zero. Calling stop leaves the start time alone, so it can be read repeatedly.
 */
#include <ztlib/zthirestimer.h>

#include <ztlib/ztresult.h>

#include <ctime>

namespace ZtLib300 {

ZtHiResTimer::ZtHiResTimer()
{
    if (LARGE_INTEGER frequency; QueryPerformanceFrequency(&frequency))
        m_frequency = frequency.QuadPart;
    // Must follow the frequency query, because now chooses its clock by m_frequency.
    start();
}

void ZtHiResTimer::start()
{
    m_startTime = now();
}

DWORD ZtHiResTimer::stop() const
{
    const LONGLONG ticksPerSecond = m_frequency != 0 ? m_frequency : CLOCKS_PER_SEC;
    const LONGLONG milliseconds = (now() - m_startTime) * 1000 / ticksPerSecond;
    ZT_ASSERT(milliseconds <= MaxInt32u);
    return static_cast<DWORD>(milliseconds);
}

LONGLONG ZtHiResTimer::now() const
{
    if (m_frequency == 0)
        return std::clock();

    LARGE_INTEGER counter{};
    const BOOL counterRead = QueryPerformanceCounter(&counter);
    ZT_ASSERT(counterRead);
    return counter.QuadPart;
}

} // namespace ZtLib300
