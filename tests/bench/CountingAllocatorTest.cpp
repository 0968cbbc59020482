/*
 * Checks that the counting allocator counts one allocation for each C and C++ way of getting
 * memory, and none while counting is off or the exclusion callback says so. Each measurement
 * switches counting on just around the code under test and takes the difference of two readings,
 * so earlier counts do not matter.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "bench/game/CountingAllocator.h"

namespace {

// Each block passes through here, so that the optimiser cannot leave out its allocation.
void* volatile kept = nullptr;
void* Keep(void* block) {
    kept = block;
    return block;
}

bool excluding = false;
bool Excluding() { return excluding; }

/// Allocations counted while `allocate` runs with counting on.
template <typename Allocate>
std::uint64_t CountedBy(Allocate allocate) {
    const std::uint64_t before = counting_allocator::Counted();
    counting_allocator::Count(true);
    allocate();
    counting_allocator::Count(false);
    return counting_allocator::Counted() - before;
}

TEST(CountingAllocator, CountsEachKindOfAllocationOnce) {
    EXPECT_EQ(CountedBy([] { std::free(Keep(std::malloc(40))); }), 1U);
    EXPECT_EQ(CountedBy([] { std::free(Keep(std::calloc(4, 10))); }), 1U);
    // On a null pointer realloc acts as malloc, so this is a new block.
    EXPECT_EQ(CountedBy([] { std::free(Keep(std::realloc(nullptr, 40))); }), 1U);
    EXPECT_EQ(CountedBy([] { delete static_cast<int*>(Keep(new int(3))); }), 1U);
    EXPECT_EQ(CountedBy([] { delete[] static_cast<int*>(Keep(new int[9])); }), 1U);
    // An alignment of 64 is above the usual default for new, which sends this through the aligned
    // operators.
    struct alignas(64) Wide {
        int value = 0;
    };
    EXPECT_EQ(CountedBy([] { delete static_cast<Wide*>(Keep(new Wide)); }), 1U);
    EXPECT_EQ(CountedBy([] {
                  // Forty characters are too many for the usual in-object string buffers, so the
                  // text goes to the heap.
                  std::string name(40, 'x');
                  Keep(name.data());
              }),
              1U);
}

TEST(CountingAllocator, CountsNothingWhileOffOrExcluded) {
    const std::uint64_t before = counting_allocator::Counted();
    std::free(Keep(std::malloc(40)));
    delete static_cast<int*>(Keep(new int(1)));
    EXPECT_EQ(counting_allocator::Counted(), before);

    counting_allocator::Exclude(&Excluding);
    excluding = true;
    EXPECT_EQ(CountedBy([] { delete static_cast<int*>(Keep(new int(2))); }), 0U);
    excluding = false;
    EXPECT_EQ(CountedBy([] { delete static_cast<int*>(Keep(new int(2))); }), 1U);
    // The callback is global state, so it is removed for whatever runs next.
    counting_allocator::Exclude(nullptr);
}

}  // namespace
