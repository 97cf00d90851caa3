#pragma once

// Meeting points for the threads of a test.
//
// Use these instead of std::barrier, std::latch, std::counting_semaphore and std::atomic<T>::wait.
// The C++ run-time of this toolchain has no futex on Windows, so it builds all of those on a
// condition variable shared between waiters: a waiter reads the value before it takes the mutex and
// then sleeps without reading it again, while the notifier changes the value and signals without
// the mutex. A change and its signal that fall between that read and the sleep are lost, and the
// waiter sleeps for ever; a test with four threads at a std::barrier hung about once in thirty
// runs. Here the state is changed, tested and waited for under one lock, so no wake-up can be lost.

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace zttest {

/// A barrier that can be used again: each round ends when `count` threads have arrived.
class Barrier {
public:
    explicit Barrier(std::ptrdiff_t count) : m_count(count), m_waiting(count) {}
    Barrier(const Barrier&) = delete;
    Barrier& operator=(const Barrier&) = delete;

    void arrive_and_wait()
    {
        std::unique_lock lock(m_mutex);
        const unsigned round = m_round;
        if (--m_waiting == 0) {
            m_waiting = m_count;
            ++m_round;
            m_roundEnded.notify_all();
            return;
        }
        m_roundEnded.wait(lock, [&] { return m_round != round; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_roundEnded;
    const std::ptrdiff_t m_count;
    std::ptrdiff_t m_waiting;
    unsigned m_round = 0;
};

/// A count that threads take down once each, and that others wait on until it reaches zero.
class Latch {
public:
    explicit Latch(std::ptrdiff_t count) : m_count(count) {}
    Latch(const Latch&) = delete;
    Latch& operator=(const Latch&) = delete;

    void count_down()
    {
        const std::lock_guard lock(m_mutex);
        if (m_count > 0 && --m_count == 0)
            m_reachedZero.notify_all();
    }

    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_reachedZero.wait(lock, [&] { return m_count == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_reachedZero;
    std::ptrdiff_t m_count;
};

} // namespace zttest
