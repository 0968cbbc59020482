/*
 * Exercises the bookkeeping of AllocManager: adding stores a size, an address, a line and a source
 * file name, removing marks the matching records as freed, and the counts and sums cover the
 * records still live. A freed record stays in the list until a later allocation takes its place.
 * The addresses are elements of gBlocks and serve only as distinct labels.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "commonSrc/extras/AllocManager.h"

namespace {

// Addresses are only compared, never followed.
std::array<int, 8> gBlocks{};
// An index of 8 or more throws, so callers with larger counters wrap them first.
const void* Block(std::size_t i) { return &gBlocks.at(i); }

TEST(AllocManager, CountsLiveAllocationsAndTheirBytes) {
    AllocManager tracker(nullptr);
    tracker.AddAllocation(100, Block(0), 10, "src/a.cpp");
    tracker.AddAllocation(20, Block(1), 11, "src/b.cpp");
    tracker.AddAllocation(3, Block(2), 12, "src/c.cpp");
    EXPECT_EQ(tracker.GetNumberOfLeaks(), 3);
    // The sizes 100, 20 and 3 occupy different digits, so a wrong total shows which record was
    // miscounted.
    EXPECT_EQ(tracker.GetTotalHeapUsed(), 123u);
    EXPECT_TRUE(tracker.IsFreeable(Block(1)));

    tracker.RemoveAllocation(Block(1));
    EXPECT_FALSE(tracker.IsFreeable(Block(1)));
    EXPECT_EQ(tracker.GetNumberOfLeaks(), 2);
    EXPECT_EQ(tracker.GetTotalHeapUsed(), 103u);
    tracker.RemoveAllocation(Block(5));  // never recorded: nothing changes
    EXPECT_EQ(tracker.GetNumberOfLeaks(), 2);
}

TEST(AllocManager, ReusesTheFirstFreedRecordAndMarksEveryRecordOfAnAddress) {
    AllocManager tracker(nullptr);
    tracker.AddAllocation(1, Block(0), 1, "a.cpp");
    tracker.AddAllocation(2, Block(1), 2, "b.cpp");
    // The same address is recorded a second time, so the removal below has to free records 0 and 2
    // and leaves only Block(1) live.
    tracker.AddAllocation(4, Block(0), 3, "c.cpp");
    tracker.RemoveAllocation(Block(0));
    EXPECT_EQ(tracker.GetNumberOfLeaks(), 1);

    tracker.AddAllocation(8, Block(2), 4, "d.cpp");
    // Records 0 and 2 were both free; the new one takes the first, so the list does not grow and
    // record 2 stays freed.
    ASSERT_EQ(tracker.records().size(), 3u);
    EXPECT_EQ(tracker.records()[0].address, Block(2));
    EXPECT_EQ(tracker.records()[0].line, 4);
    EXPECT_FALSE(tracker.records()[0].freed);
    EXPECT_TRUE(tracker.records()[2].freed);
}

TEST(AllocManager, KeepsTheFileNameAfterTheLastSeparatorCutTo256Characters) {
    AllocManager tracker(nullptr);
    tracker.AddAllocation(1, Block(0), 1, "C:\\game\\commonSrc\\Mesh.cpp");
    tracker.AddAllocation(1, Block(1), 1, "/work/commonSrc/render/Texture.cpp");
    tracker.AddAllocation(1, Block(2), 1, "Model.cpp");
    // The directory goes before the cut is made; cutting the whole path to 256 first would leave
    // only 252 letters.
    tracker.AddAllocation(1, Block(3), 1, "dir/" + std::string(300, 'n'));
    EXPECT_EQ(tracker.records()[0].sourceFile, "Mesh.cpp");
    EXPECT_EQ(tracker.records()[1].sourceFile, "Texture.cpp");
    EXPECT_EQ(tracker.records()[2].sourceFile, "Model.cpp");
    EXPECT_EQ(tracker.records()[3].sourceFile, std::string(256, 'n'));
}

TEST(AllocManager, RoomGrowsByAHundredRecords) {
    AllocManager tracker(nullptr);
    EXPECT_EQ(tracker.capacity(), 100u);
    // One record more than the initial room. The addresses repeat after eight, and each repeat
    // still gets a record of its own.
    for (std::size_t i = 0; i < 101; ++i) {
        tracker.AddAllocation(1, Block(i % gBlocks.size()), 1, "x.cpp");
    }
    EXPECT_EQ(tracker.capacity(), 200u);
    EXPECT_EQ(tracker.GetNumberOfLeaks(), 101);
}

TEST(AllocManager, SumsLiveBytesByKindOfSourceFile) {
    AllocManager tracker(nullptr);
    tracker.AddAllocation(1000, Block(0), 1, "render/Texture.cpp");
    tracker.AddAllocation(200, Block(1), 1, "image/TGAImage.cpp");
    tracker.AddAllocation(30, Block(2), 1, "image/KxRawPngDecoder.cpp");
    tracker.AddAllocation(4000, Block(3), 1, "animation/BoneAnimationController.cpp");
    tracker.AddAllocation(500, Block(4), 1, "animation/VertexAnimationController.cpp");
    tracker.AddAllocation(60, Block(5), 1, "scene/Model.cpp");
    tracker.AddAllocation(7, Block(6), 1, "scene/Mesh.cpp");
    tracker.AddAllocation(9999, Block(7), 1, "game/Other.cpp");
    tracker.RemoveAllocation(Block(2));

    MemoryStats stats;
    stats.modelBytes = 12345;  // replaced, not added to
    tracker.GetStats(stats);
    // Textures sum to 1000 + 200, as the decoder's 30 bytes were removed; animations to 4000 +
    // 500; models to 60 + 7. Other.cpp belongs to no kind and its 9999 bytes appear nowhere.
    EXPECT_EQ(stats.textureBytes, 1200u);
    EXPECT_EQ(stats.animationBytes, 4500u);
    EXPECT_EQ(stats.modelBytes, 67u);
}

}  // namespace
