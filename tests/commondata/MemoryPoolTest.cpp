// The block allocator over one caller-supplied area.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "game/shell/MemoryPool.h"

namespace {

using memory_pool::kChunkHeaderSize;
using memory_pool::kChunkOverhead;
using memory_pool::kPoolHeaderSize;

/// Pool memory, aligned as a caller would give it.
template <std::size_t N>
struct PoolMemory {
    // The pool and its block headers live inside these bytes, so the object has to stay in place
    // and outlive the pool and the blocks handed out from it.
    alignas(8) std::array<std::byte, N> bytes{};

    // The size given is all of N, pool header included: the first block gets what is left after 76
    // bytes of pool header and 68 of block overhead.
    _MemoryPool* Create() { return create_memory_pool(bytes.data(), N); }
    /// The address of the user area of a block that starts `offset` bytes into the pool's area.
    void* UserAt(std::size_t offset) { return bytes.data() + kPoolHeaderSize + offset + kChunkHeaderSize; }
};

// 1001 goes up to 1004, and 76 more make 1080; an area of 0 bytes still costs the header.
TEST(MemoryPool, RequiredSizesRoundUpToWholeWordsAndAddTheHeader) {
    EXPECT_EQ(getRequiredPoolSize(1000), 1076u);
    EXPECT_EQ(getRequiredPoolSize(1001), 1080u);
    EXPECT_EQ(getRequiredPoolSize(0), 76u);
    // The next multiple of 4 does not fit in 32 bits. The answer is 0, not the 76 that a wrapped
    // sum would give.
    EXPECT_EQ(getRequiredPoolSize(UINT32_MAX), 0u);
}

// 148 is 76 for the pool header, 68 for the block overhead and 4 for the smallest block; 147 would
// leave only 3.
TEST(MemoryPool, APoolNeedsRoomForItsHeaderAndOneSmallestBlock) {
    PoolMemory<148> memory;
    EXPECT_EQ(create_memory_pool(memory.bytes.data(), 147), nullptr);
    EXPECT_EQ(create_memory_pool(nullptr, 148), nullptr);
    EXPECT_EQ(create_memory_pool(memory.bytes.data(), 0), nullptr);
    _MemoryPool* pool = memory.Create();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(allocate(pool, 5), nullptr);
    EXPECT_EQ(allocate(pool, 4), memory.UserAt(0));
    EXPECT_EQ(allocate(pool, 0), nullptr);
    EXPECT_EQ(allocate(nullptr, 4), nullptr);
}

TEST(MemoryPool, RequestsAreRoundedToWholeWordsBeforeABlockIsSought) {
    // 150 bytes leave a block of 6: enough for 4, not for 5 rounded up to 8, which would cut it short.
    PoolMemory<150> memory;
    _MemoryPool* pool = memory.Create();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(allocate(pool, 5), nullptr);
    // Here the rounding itself would wrap: UINT32_MAX - 2 is the smallest size whose next multiple
    // of 4 is 2^32. Taken as 0 it would seem to fit anywhere, so both have to be refused.
    EXPECT_EQ(allocate(pool, UINT32_MAX), nullptr);
    EXPECT_EQ(allocate(pool, UINT32_MAX - 2), nullptr);
    EXPECT_EQ(allocate(pool, 4), memory.UserAt(0));
}

TEST(MemoryPool, AFreshPoolIsOneBlockOfItsAreaLessTheOverhead) {
    PoolMemory<1076> memory;
    _MemoryPool* pool = memory.Create();
    // 1076 - 76 - 68 leaves 932 bytes, and 933 rounds up to 936. The refusal must leave the block
    // whole for the next request.
    EXPECT_EQ(allocate(pool, 933), nullptr);
    EXPECT_EQ(allocate(pool, 932), memory.UserAt(0));
    EXPECT_EQ(allocate(pool, 1), nullptr);
}

TEST(MemoryPool, ASmallRequestSplitsTheBlockAndTheRestIsABlockOfItsOwn) {
    // 10 rounds up to 12; the rest is 932 - 12 - 68 = 852 bytes.
    PoolMemory<1076> memory;
    _MemoryPool* pool = memory.Create();
    EXPECT_EQ(allocate(pool, 10), memory.UserAt(0));
    // 853 rounds up to 856, 4 bytes more than the rest holds.
    EXPECT_EQ(allocate(pool, 853), nullptr);
    // The second block starts 80 bytes into the area: 12 for the first block's data and 68 for its
    // overhead.
    EXPECT_EQ(allocate(pool, 852), memory.UserAt(12 + kChunkOverhead));
}

TEST(MemoryPool, ALargeRequestTakesTheTightestBlockAndLeavesTheRest) {
    // 932 is below twice 500, so the block is only a candidate; no tighter one exists.
    PoolMemory<1076> memory;
    _MemoryPool* pool = memory.Create();
    EXPECT_EQ(allocate(pool, 500), memory.UserAt(0));
    // The rest is 932 - 500 - 68 = 364 bytes, and 365 rounds up to 368.
    EXPECT_EQ(allocate(pool, 365), nullptr);
    EXPECT_EQ(allocate(pool, 364), memory.UserAt(500 + kChunkOverhead));
}

TEST(MemoryPool, NeighboursGivenBackInEitherOrderMergeIntoOneBlock) {
    // The two allocations leave blocks of 12, 12 and 772 bytes. Freeing the first one first makes
    // the second merge on both sides at once; the other order merges the second with the rest,
    // then the first with the result.
    for (const bool firstFirst : {true, false}) {
        SCOPED_TRACE(firstFirst);
        PoolMemory<1076> memory;
        _MemoryPool* pool = memory.Create();
        void* first = allocate(pool, 10);
        void* second = allocate(pool, 10);
        ASSERT_NE(second, nullptr);
        deallocate(pool, firstFirst ? first : second);
        deallocate(pool, firstFirst ? second : first);
        EXPECT_EQ(allocate(pool, 932), memory.UserAt(0)) << "the two blocks and the rest are one again";
    }
}

TEST(MemoryPool, PointersThatAreNotBlocksInUseAreIgnored) {
    PoolMemory<1076> memory;
    _MemoryPool* pool = memory.Create();
    auto* first = static_cast<std::byte*>(allocate(pool, 10));
    void* second = allocate(pool, 10);
    int outside = 0;
    // This address lies inside a block in use but is not its start, so a range check alone would
    // not reject it.
    deallocate(pool, first + 4);
    deallocate(pool, &outside);
    deallocate(pool, nullptr);
    // The next two are the edges of the caller's memory: the pool's own header and the address
    // just past the last byte.
    deallocate(pool, memory.bytes.data());
    deallocate(pool, memory.bytes.data() + memory.bytes.size());
    // With both blocks still in use the largest free one is 772 bytes, so 932 fits only if a call
    // above released something.
    EXPECT_EQ(allocate(pool, 932), nullptr) << "a block was freed by a pointer that is not one";

    deallocate(pool, first);
    deallocate(pool, first);
    deallocate(pool, second);
    EXPECT_EQ(allocate(pool, 932), memory.UserAt(0));
    EXPECT_EQ(allocate(pool, 4), nullptr) << "a block given back twice was counted twice";
}

TEST(MemoryPool, RandomUseKeepsBlocksApartAndMergesEverythingBackAtTheEnd) {
    constexpr std::size_t kSize = std::size_t{64} * 1024;
    // A fixed seed gives the same sequence on each run, so a failing step can be repeated.
    constexpr std::uint32_t kSeed = 20240607;
    SCOPED_TRACE(kSeed);
    auto memory = std::make_unique<PoolMemory<kSize>>();
    _MemoryPool* pool = memory->Create();
    std::mt19937 random(kSeed);
    struct Live {
        std::byte* data;
        std::uint32_t size;
        std::byte mark;
    };
    std::vector<Live> live;
    for (int step = 0; step < 20000; ++step) {
        // About two draws in three allocate, so the pool tends to fill up and refusals are met as
        // well; a refused request just ends its step.
        if (live.empty() || random() % 3 != 0) {
            const std::uint32_t size = 1 + random() % 700;
            auto* data = static_cast<std::byte*>(allocate(pool, size));
            if (data == nullptr) {
                continue;
            }
            ASSERT_GE(data, memory->bytes.data() + kPoolHeaderSize);
            ASSERT_LE(data + size, memory->bytes.data() + kSize);
            // The low eight bits of the step, so marks repeat after 256 steps.
            const auto mark = static_cast<std::byte>(step);
            std::memset(data, static_cast<int>(mark), size);
            live.push_back({data, size, mark});
        } else {
            const std::size_t index = random() % live.size();
            const Live block = live[index];
            ASSERT_TRUE(std::all_of(block.data, block.data + block.size,
                                    [&](std::byte b) { return b == block.mark; }))
                << "a block was overwritten by another at step " << step;
            deallocate(pool, block.data);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    for (const Live& block : live) {
        ASSERT_TRUE(
            std::all_of(block.data, block.data + block.size, [&](std::byte b) { return b == block.mark; }));
        deallocate(pool, block.data);
    }
    // 65536 - 76 - 68 = 65392, already a multiple of 4. It fits only if the blocks have all merged
    // back into one.
    const std::uint32_t whole = kSize - kPoolHeaderSize - kChunkOverhead;
    EXPECT_EQ(allocate(pool, whole), memory->UserAt(0));
}

}  // namespace
