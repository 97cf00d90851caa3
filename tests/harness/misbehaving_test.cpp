// Tests that must fail. CMakeLists.txt runs them and checks that they do.
#include <windows.h>

#include <gtest/gtest.h>

TEST(Misbehaving, Crashes)
{
    auto* const forbidden =
        static_cast<volatile int*>(VirtualAlloc(nullptr, 1, MEM_RESERVE, PAGE_NOACCESS));
    *forbidden = 1;
}

TEST(Misbehaving, Hangs)
{
    Sleep(INFINITE);
}

TEST(Misbehaving, OpensAMessageBox)
{
    MessageBoxW(nullptr, L"Nobody asked for this.", L"Surprise", MB_YESNO);
}

TEST(Misbehaving, LeavesAButtonHeld)
{
    INPUT press{INPUT_MOUSE};
    press.mi.dwFlags = MOUSEEVENTF_MIDDLEDOWN;
    ASSERT_EQ(SendInput(1, &press, sizeof press), 1u);
}
