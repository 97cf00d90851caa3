#include "support/input.h"
#include "support/memory.h"
#include "support/modal.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <optional>

namespace {

/// Sets the stage for each test, and checks what the test left behind.
class Stage : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        // The program before this one on the desktop left the pointer somewhere, and may have ended
        // with a button down (its test has failed for it). Each test starts as it would alone.
        zttest::releaseHeldInput();
        zttest::centrePointer();
        m_sandbox.emplace();
        m_watcher.emplace();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        m_watcher.reset();
        m_sandbox.reset();
        EXPECT_TRUE(zttest::heapIsValid()) << "The test damaged the heap.";
        const std::vector<WORD> held = zttest::releaseHeldInput();
        EXPECT_THAT(held, testing::IsEmpty()) << "The test left these virtual keys held down.";
    }

    std::optional<zttest::Sandbox> m_sandbox;
    std::optional<zttest::DialogWatcher> m_watcher;
};

} // namespace

int main(int argc, char** argv)
{
    // What a test printed must not be lost in a buffer when it crashes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Left alone, GoogleTest sets an error mode in which a crash gives no backtrace.
    GTEST_FLAG_SET(catch_exceptions, false);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Stage);
    return RUN_ALL_TESTS();
}
