#pragma once

#include <ztlib/ztobject.h>

namespace ZtLib300 {

/// What long operations report their progress to. This base shows nothing; a host derives a sink
/// that does. A sink that is shared through its use count must have been made with `new`.
class ZTLIB_API ZtStatusSink : public ZtObject {
    DECLARE_DYNAMIC(ZtStatusSink)

public:
    ZtStatusSink() = default;
    /// No user may be left.
    ~ZtStatusSink() override;

    virtual void showIdleMessage();
    /// `current` of `total` bytes are done, of an input that holds `count` records.
    virtual void showPercentage(DWORD current, DWORD total, DWORD count, WORD flag);
    virtual void clearStatusSink();

    /// Adds a user.
    virtual void usingStatusSink();
    /// Drops a user. With the last one the sink deletes itself and clears `*holder`, if given.
    void notUsingStatusSink(ZtStatusSink** holder = nullptr);

private:
    Int32s m_useCount = 0;
};

} // namespace ZtLib300
