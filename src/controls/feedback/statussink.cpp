#include <ztlib/ztstatussink.h>

#include <ztlib/ztresult.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtStatusSink, ZtObject)

ZtStatusSink::~ZtStatusSink()
{
    ZT_ASSERT(m_useCount == 0);
}

void ZtStatusSink::showIdleMessage() {}

void ZtStatusSink::showPercentage(DWORD, DWORD, DWORD, WORD) {}

void ZtStatusSink::clearStatusSink() {}

void ZtStatusSink::usingStatusSink()
{
    ++m_useCount;
}

void ZtStatusSink::notUsingStatusSink(ZtStatusSink** holder)
{
    ZT_ASSERT(m_useCount > 0);
    if (--m_useCount != 0)
        return;
    if (holder)
        *holder = nullptr;
    delete this;
}

} // namespace ZtLib300
