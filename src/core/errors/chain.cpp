/*
 * Implements the handle to a linked list of error records, newest first. A chain counts one
 * reference on its head, and the links hold the older ones behind them, so copying a chain shares
 * its links; deepCopy makes separate ones. Construction, assignment and destruction all go through
 * setErrorInfo, which keeps the counts in balance. An empty chain stands for ZtRNoError.
 */
#include <ztlib/zterror.h>

#include <memory>

namespace ZtLib300 {

namespace {

// These must be defined before the chains below: objects in one source file are constructed in
// order, and the chains count references on these.
ZtStaticErrorInfo notImplementedInfo(ZtRNotImplemented);
ZtStaticErrorInfo memoryFullInfo(ZtRMemoryFull);
ZtStaticErrorInfo lowSystemResourcesInfo(ZtRLowSystemResources);
ZtStaticErrorInfo programmingErrorInfo(ZtRProgrammingError);
ZtStaticErrorInfo userCancelledInfo(ZtRUserCancelled);
ZtStaticErrorInfo badSchemaInfo(AEBadSchema);

ZtErrorInfo* unsharedClone(const ZtErrorInfo& link)
{
    // Without memory a clone is a link that others hold, which must not be relinked.
    ZtErrorInfo* clone = link.clone();
    if (!clone || clone == link.getPrev() || clone == &memoryFullInfo)
        AfxThrowMemoryException();
    return clone;
}

} // namespace

const ZtErrorChain ZtErrorChain::NoError;
const ZtErrorChain ZtErrorChain::NotImplemented(&notImplementedInfo);
const ZtErrorChain ZtErrorChain::MemoryFull(&memoryFullInfo);
const ZtErrorChain ZtErrorChain::LowSystemResources(&lowSystemResourcesInfo);
const ZtErrorChain ZtErrorChain::ProgrammingError(&programmingErrorInfo);
const ZtErrorChain ZtErrorChain::UserCancelled(&userCancelledInfo);
const ZtErrorChain ZtErrorChain::BadSchema(&badSchemaInfo);

ZtErrorChain::ZtErrorChain(ZtErrorInfo* info)
{
    setErrorInfo(info);
}

ZtErrorChain::ZtErrorChain(const ZtErrorChain& other) : ZtErrorChain(other.m_head) {}

ZtErrorChain::~ZtErrorChain()
{
    setErrorInfo(nullptr);
}

ZtErrorChain& ZtErrorChain::operator=(const ZtErrorChain& other)
{
    if (this != &other)
        setErrorInfo(other.m_head);
    return *this;
}

ZtErrorChain& ZtErrorChain::operator=(ZtErrorInfo* info)
{
    setErrorInfo(info);
    return *this;
}

void ZtErrorChain::setErrorInfo(ZtErrorInfo* info)
{
    // The old head may be the only holder of the new one.
    if (info)
        info->usingInfo();
    if (ZtErrorInfo* old = std::exchange(m_head, info))
        old->notUsingInfo();
}

Int32u ZtErrorChain::getCode() const
{
    return m_head ? m_head->getCode() : ZtRNoError;
}

Int32u ZtErrorChain::getFirstCode() const
{
    return m_head ? m_head->getFirstCode() : ZtRNoError;
}

// Chains are equal if they share at least one code, so 5, 3 equals 3, 1. An empty chain equals
// only another empty one.
bool ZtErrorChain::operator==(const ZtErrorChain& other) const
{
    return other.m_head ? *this == *other.m_head : !m_head;
}

bool ZtErrorChain::operator==(const ZtErrorInfo& info) const
{
    return m_head && *m_head == info;
}

// True if any link has the code, not just the head.
bool ZtErrorChain::operator==(Int32u code) const
{
    return m_head ? *m_head == code : code == ZtRNoError;
}

ZtErrorChain* ZtErrorChain::deepCopy() const
{
    auto copy = std::make_unique<ZtErrorChain>();
    ZtErrorInfo* tail = nullptr;
    for (const ZtErrorInfo* link = m_head; link; link = link->getPrev()) {
        // A clone may still point at the original's older links. The next round replaces that with
        // the next clone: for A and B, A' first leads to B and then to B'. If cloning throws, copy
        // releases what was built so far.
        ZtErrorInfo* clone = unsharedClone(*link);
        if (tail)
            tail->setPrev(clone);
        else
            *copy = clone;
        tail = clone;
    }
    return copy.release();
}

Int32u ZtErrorChain::ZtReturnFromScode(HRESULT status)
{
    switch (status) {
    case S_OK:
        return ZtRNoError;
    case E_OUTOFMEMORY:
    case STG_E_INSUFFICIENTMEMORY:
        return ZtRMemoryFull;
    // Success codes other than S_OK, such as S_FALSE, end here as well.
    default:
        return ZtRProgrammingError;
    }
}

} // namespace ZtLib300
