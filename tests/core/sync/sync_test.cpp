/*
 * Checks the conditional locks, the gate, the reader and writer lock and the shared array, mostly
 * by asking from a second thread what can be entered. Probes use a timeout of zero and release
 * what they get, so they leave the lock as it was. A read lock can be promoted to a write lock,
 * during which new readers are kept out, and a single unLock ends either state. The last tests let
 * threads compete and check totals that hold whatever the timing.
 */
#include "support/host.h"
#include "support/pump.h"

#include <gtest/gtest.h>
#include <ztlib/ztmtarray.h>

#include <future>
#include <random>
#include <thread>

using namespace ZtLib300;
using namespace zttest;

namespace {

template <class Action>
auto onAnotherThread(Action action)
{
    return std::async(std::launch::async, action);
}

bool othersCanEnter(CMutex& mutex)
{
    // A mutex lets its owner in again, so only a different thread can tell whether it is held.
    return onAnotherThread([&] { return mutex.Lock(0) && mutex.Unlock(); }).get();
}

class RWLock : public testing::Test {
protected:
    RWLock() { m_lock.createLock(); }

    bool othersCanRead()
    {
        return onAnotherThread([this] { return m_lock.readLock(0) && m_lock.unLock(); }).get();
    }

    /// Returns once the thread has begun to promote itself, which shuts new readers out.
    template <class Action>
    auto startPromoter(DWORD timeout, Action afterwards)
    {
        // The action and the timeout are captured by value because this function returns while the
        // thread is still waiting.
        auto result = onAnotherThread([=, this] {
            m_lock.readLock();
            afterwards(m_lock.promoteToWriteLock(timeout));
            m_lock.unLock();
        });
        // The caller must hold a read lock. Otherwise the promotion succeeds at once, and the
        // thread may be finished before the probe sees readers shut out.
        EXPECT_TRUE(pumpUntil([this] { return !othersCanRead(); }));
        return result;
    }

    ZtRWLock m_lock;
};

TEST(ConditionalLock, ActsInThreadSafeModeOrWithoutAModule)
{
    CMutex mutex;
    ZtRWLock rwLock;
    rwLock.createLock();
    // Both guards let go when the lambda returns, so each call starts with free locks.
    const auto expectActive = [&](bool active) {
        const ZtConditionalLock lock(&mutex, TRUE);
        EXPECT_EQ(othersCanEnter(mutex), !active);
        ZtConditionalRWLock guard(&rwLock);
        EXPECT_TRUE(guard.writeLock(0));
        EXPECT_EQ(rwLock.isLocked(), active ? ZtRWLock::WRITE_LOCK : ZtRWLock::NO_LOCK);
    };

    expectActive(true);
    // From here on there is a module, and its thread-safe mode is off until it is set, so the
    // guards do nothing.
    TestHost host;
    expectActive(false);
    host.setThreadSafeMode(TRUE);
    expectActive(true);
    EXPECT_TRUE(othersCanEnter(mutex));
    EXPECT_EQ(rwLock.isLocked(), ZtRWLock::NO_LOCK);
}

TEST(Gate, HoldsBackReadersOfALockWithAnEvent)
{
    ZtGate gate(FALSE, TRUE);
    ZtRWLockWithEvent lock(gate);
    lock.createLock();
    EXPECT_FALSE(gate.waitGate(0));
    EXPECT_FALSE(lock.readLock(1));
    EXPECT_TRUE(gate.openGate());
    // Passing the gate does not close it: after one openGate both this wait and the readLock below
    // get through.
    EXPECT_TRUE(gate.waitGate(0));
    EXPECT_TRUE(lock.readLock(0) && lock.unLock());
    EXPECT_TRUE(gate.closeGate());
    EXPECT_FALSE(gate.waitGate(0));

    ZtRWLockWithEvent broken(nullptr);
    EXPECT_FALSE(broken.readLock(0));
    EXPECT_EQ(broken.getError(), DWORD{ERROR_INVALID_HANDLE});
}

TEST_F(RWLock, AThreadHoldsOneLockAtATime)
{
    EXPECT_FALSE(ZtRWLock().readLock(0)) << "not created";
    EXPECT_FALSE(m_lock.unLock());
    EXPECT_FALSE(m_lock.promoteToWriteLock());

    ASSERT_TRUE(m_lock.readLock());
    // The left side fails, so both calls are made. They return at once instead of waiting for the
    // lock that this thread holds itself.
    EXPECT_FALSE(m_lock.readLock() || m_lock.writeLock());
    EXPECT_TRUE(othersCanRead());

    ASSERT_TRUE(m_lock.promoteToWriteLock(0));
    EXPECT_STREQ(ZtRWLock::getLockName(m_lock.isLocked()), L"PROMOTED_LOCK");
    EXPECT_FALSE(othersCanRead());
    // One call gives up the promotion together with the read lock beneath it, or the writeLock
    // below would fail.
    EXPECT_TRUE(m_lock.unLock());

    ASSERT_TRUE(m_lock.writeLock(0));
    EXPECT_FALSE(m_lock.readLock() || m_lock.promoteToWriteLock() || othersCanRead());
    EXPECT_TRUE(m_lock.unLock());
    EXPECT_TRUE(othersCanRead());
}

TEST_F(RWLock, TimeOutsUndoEverything)
{
    // This read lock stays held throughout, so the other thread can read but its attempts to write
    // must time out.
    ASSERT_TRUE(m_lock.readLock());
    onAnotherThread([this] {
        EXPECT_FALSE(m_lock.writeLock(5));
        ASSERT_TRUE(m_lock.readLock(0));
        EXPECT_FALSE(m_lock.promoteToWriteLock(5));
        // A failed promotion gives back the read lock it started from, and the thread still has to
        // release it.
        EXPECT_EQ(m_lock.isLockedByMe(), ZtRWLock::READ_LOCK);
        m_lock.unLock();
    }).get();

    // A writer that gave up must not go on keeping readers out.
    EXPECT_TRUE(othersCanRead());
    m_lock.unLock();
    EXPECT_TRUE(m_lock.writeLock(0) && m_lock.unLock());
}

TEST_F(RWLock, TwoPromotersWriteInTurn)
{
    std::string order;
    ASSERT_TRUE(m_lock.readLock());
    auto other = startPromoter(INFINITE, [&](BOOL promoted) { order += promoted ? "other" : "?"; });

    // Both threads now hold read locks and want to write, which would block them forever if
    // neither gave way. The one already waiting lets this one write first and follows after
    // unLock. The string needs no lock of its own, as it is changed only under the write lock.
    ASSERT_TRUE(m_lock.promoteToWriteLock());
    order += "this ";
    m_lock.unLock();
    other.get();
    EXPECT_EQ(order, "this other");
    EXPECT_TRUE(othersCanRead());
}

TEST_F(RWLock, NobodyEverOverlapsAWriter)
{
    std::atomic<int> readers;
    std::atomic<int> writers;
    std::atomic<int> overlaps;
    std::atomic<int> promotions;
    std::atomic<int> refusedPromotions;
    const auto work = [&](bool writing, DWORD duration) {
        ++(writing ? writers : readers);
        Sleep(duration);
        // The thread has already counted itself, so a writer looks for more than one writer, a
        // reader for any.
        overlaps += writing ? writers > 1 || readers > 0 : writers > 0;
        --(writing ? writers : readers);
    };
    const auto run = [&](unsigned seed) {
        std::minstd_rand random(seed);
        // The rounds go on until some promotion has succeeded and some has been refused, so that
        // both paths are covered however the threads are scheduled.
        for (int round = 0; round < 300 || promotions == 0 || refusedPromotions == 0; ++round) {
            const bool writing = random() % 5 == 0;
            if (!(writing ? m_lock.writeLock(random() % 4) : m_lock.readLock(random() % 8)))
                continue;
            work(writing, random() % 2);
            if (!writing && random() % 2 == 0) {
                const bool promoted = m_lock.promoteToWriteLock(random() % 3);
                ++(promoted ? promotions : refusedPromotions);
                // After a refusal the thread still holds its read lock and works on as a reader.
                work(promoted, random() % 4);
            }
            EXPECT_TRUE(m_lock.unLock());
        }
    };

    std::vector<std::jthread> threads;
    for (unsigned seed = 1; seed <= 6; ++seed)
        threads.emplace_back(run, seed);
    // Destroying a jthread joins it, so the count below is final.
    threads.clear();
    EXPECT_EQ(overlaps, 0);
    EXPECT_TRUE(m_lock.writeLock(0) && m_lock.unLock());
}

TEST(MTArray, AddsEachElementOnceWhicheverThreadComesFirst)
{
    constexpr DWORD count = 200;
    TestHost host;
    host.setThreadSafeMode(TRUE);
    ZtMTArray<DWORD, DWORD> array;
    const auto addAll = [&] {
        DWORD added = 0;
        for (DWORD element = 0; element < count; ++element) {
            BOOL existed = TRUE;
            // existed starts as TRUE, so an element counts only if mt_add reports it as new. For
            // each of the 200 elements just one thread may see that, hence the sum of both counts.
            added += array.mt_add(element, &existed) && !existed;
        }
        return added;
    };

    auto other = onAnotherThread(addAll);
    const DWORD addedHere = addAll();
    EXPECT_EQ(addedHere + other.get(), count);

    host.setThreadSafeMode(FALSE);
    for (DWORD element = 0; element < count; ++element)
        EXPECT_TRUE(array.mt_find(element) && array.mt_remove(element) && !array.mt_find(element));
    EXPECT_FALSE(array.mt_remove(0));
}

} // namespace
