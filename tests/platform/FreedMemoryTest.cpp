// Free pages the allocator keeps between blocks in use go back to the system.
#include "FreedMemory.h"

#include "FreedHole.h"

#include <gtest/gtest.h>

namespace tilvora {
namespace {

TEST(FreedMemoryTest, AFreedBlockBetweenBlocksInUseLeavesTheProcess) {
    if (!testing::glibc_allocator)
        GTEST_SKIP() << "another allocator than the C library's is in use";
    const testing::freed_hole_t hole;
    ASSERT_TRUE(hole.Between()) << "the allocator placed the blocks otherwise";

    ReturnFreedMemory();

    EXPECT_EQ(hole.ResidentPages(), 0u);
}

} // namespace
} // namespace tilvora
