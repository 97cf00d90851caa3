#include <ztlib/memoryhandle.h>

#include "support/files.h"
#include "support/memory.h"

#include <gtest/gtest.h>

using namespace ZtLib300;
using zttest::fromHex;

namespace {

zttest::Bytes dataOf(const MemoryHandle& handle)
{
    const auto* data = static_cast<const BYTE*>(handle.lock());
    return {data, data + handle.sizeOf()};
}

TEST(MemoryHandle, KeepsItsDataAndZeroesWhatIsAdded)
{
    MemoryHandle handle;
    ASSERT_TRUE(handle.allocateFromString(L"abc"));
    EXPECT_EQ(dataOf(handle), fromHex("6100 6200 6300 0000"));
    ASSERT_TRUE(handle.reallocate(3));
    ASSERT_TRUE(handle.reallocate(7));
    EXPECT_EQ(dataOf(handle), fromHex("6100 6200 0000 00"));

    const MemoryHandle alias = handle;
    EXPECT_TRUE(alias == handle);
    handle.free();
    handle.free();
    EXPECT_TRUE(handle.isNull());
    EXPECT_FALSE(alias.isNull());
    EXPECT_TRUE(zttest::heapIsValid());
}

TEST(MemoryHandle, ReportsLackOfMemoryEvenForTheLargestSize)
{
    MemoryHandle handle;
    ASSERT_TRUE(handle.allocate(3));
    MemoryHandle alias = handle;

    const auto failing = zttest::FailingAllocation::from(1 << 20);
    EXPECT_FALSE(handle.reallocate(MaxInt32u));
    EXPECT_FALSE(alias.allocate(MaxInt32u));
    EXPECT_TRUE(alias.isNull());
    EXPECT_EQ(dataOf(handle), fromHex("000000"));
    handle.free();
}

} // namespace
