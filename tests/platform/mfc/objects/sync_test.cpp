/*
 * Checks locks on mutexes, critical sections and events. Where a lock must be seen from outside,
 * the attempt is made on another thread, since a mutex or critical section lets its owner in
 * again.
 */
#include <afxmt.h>

#include "support/thrown.h"

#include <gtest/gtest.h>

#include <future>

namespace {

bool isFreeForAnotherThread(CSyncObject& object)
{
    return std::async(std::launch::async, [&] { return CSingleLock(&object).Lock(0); }).get();
}

TEST(CSingleLock, HoldsItsObjectOnceAndReleasesItAtTheEnd)
{
    CMutex mutex;
    {
        CSingleLock lock(&mutex, TRUE);
        // Locking twice through one CSingleLock takes the mutex once, so the single release in its
        // destructor frees it.
        EXPECT_TRUE(lock.Lock(0));
        EXPECT_FALSE(isFreeForAnotherThread(mutex));
    }
    EXPECT_TRUE(isFreeForAnotherThread(mutex));
}

TEST(CCriticalSection, ExcludesOtherThreadsButNotItsOwner)
{
    CCriticalSection section;
    long total = 0;
    const auto count = [&] {
        for (int i = 0; i < 20'000; ++i) {
            const CSingleLock outer(&section, TRUE);
            const CSingleLock inner(&section, TRUE);
            ++total;
        }
    };
    auto other = std::async(std::launch::async, count);
    count();
    other.get();
    EXPECT_EQ(total, 40'000);
}

TEST(CEvent, IsSharedByNameAndRefusesANameOfAnotherKind)
{
    // The process number keeps runs at the same time from sharing the event.
    const std::wstring name = L"event " + std::to_wstring(GetCurrentProcessId());
    CEvent first(FALSE, FALSE, name.c_str());
    CEvent second(FALSE, FALSE, name.c_str());
    EXPECT_EQ(GetLastError(), DWORD{ERROR_ALREADY_EXISTS});

    first.SetEvent();
    EXPECT_TRUE(second.Lock(0));
    // The event resets itself when the first wait succeeds.
    EXPECT_FALSE(second.Lock(0));
    EXPECT_EQ(zttest::thrownBy([&] { CMutex(FALSE, name.c_str()); }), "CResourceException");
}

} // namespace
