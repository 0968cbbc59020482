/*
 * Checks the in-place sorts of mesh records against std::sort, a hand-made partition and short
 * lists of material ids. The random rounds compare the sequence of depths only, since records of
 * equal depth may end up in either order, and then use x as a tag to show that no record was lost
 * or doubled. SortMeshes, Partition and SortMaterials take inclusive bounds, while BubbleSort
 * takes a count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "commonSrc/render/MeshDepthSort.h"
#include "commonSrc/scene/Mesh.h"

namespace {

std::vector<Fixed> Depths(const std::vector<MeshExtra>& records) {
    std::vector<Fixed> z;
    z.reserve(records.size());
    for (const MeshExtra& record : records) {
        z.push_back(record.z);
    }
    return z;
}

TEST(MeshDepthSort, SortsAnyDepthsNearestFirstAndKeepsEachRecord) {
    // The C++ standard fixes the output of mt19937 for a given seed, so a failing round can be
    // repeated.
    const std::uint32_t seed = 20240611;
    std::mt19937 random(seed);
    for (int round = 0; round < 200; ++round) {
        // Counts run from 0 to 39, so some rounds sort an empty vector with the bounds 0 and -1.
        const int count = static_cast<int>(random() % 40);
        // Few distinct values too, so equal keys are common.
        const int spread = round % 2 == 0 ? 5 : 1 << 20;
        std::vector<MeshExtra> records(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // The cast comes before the subtraction because random() is unsigned. A spread of 5
            // gives depths from -2 to 2.
            records[static_cast<std::size_t>(i)].z = static_cast<Fixed>(random() % spread) - spread / 2;
            records[static_cast<std::size_t>(i)].x = i;  // identifies the record
        }
        std::vector<MeshExtra> expected = records;
        std::sort(expected.begin(), expected.end(),
                  [](const MeshExtra& a, const MeshExtra& b) { return a.z < b.z; });

        SortMeshes(records, 0, count - 1);

        ASSERT_EQ(Depths(records), Depths(expected)) << "seed " << seed << " round " << round;
        std::vector<Fixed> ids;
        ids.reserve(records.size());
        for (const MeshExtra& record : records) {
            ids.push_back(record.x);
        }
        // Sorted tags must read 0, 1, 2 and so on. A record copied over another would show as a
        // repeated tag and a gap.
        std::sort(ids.begin(), ids.end());
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(ids[static_cast<std::size_t>(i)], i) << "seed " << seed << " round " << round;
        }
    }
}

TEST(MeshDepthSort, PartitionPlacesThePivotBetweenSmallerAndLarger) {
    std::vector<MeshExtra> records(7);
    // Four of the seven depths are at most 30, so the checks below can only pass with the pivot at
    // index 3.
    const Fixed z[] = {30, 50, 10, 30, 70, 20, 40};
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].z = z[i];
    }
    const std::int32_t pivot = Partition(records, 0, 6);
    ASSERT_EQ(records[static_cast<std::size_t>(pivot)].z, 30);
    for (std::int32_t i = 0; i < pivot; ++i) {
        EXPECT_LE(records[static_cast<std::size_t>(i)].z, 30);
    }
    for (std::int32_t i = pivot + 1; i < 7; ++i) {
        EXPECT_GT(records[static_cast<std::size_t>(i)].z, 30);
    }
}

TEST(MeshDepthSort, EmptyAndSingleRangesAreLeftAlone) {
    std::vector<MeshExtra> none;
    SortMeshes(none, 0, -1);
    std::vector<MeshExtra> one(1);
    one[0].z = 5;
    SortMeshes(one, 0, 0);
    EXPECT_EQ(one[0].z, 5);
}

TEST(MeshDepthSort, MaterialOrdersRunUpAndDown) {
    const std::int32_t ids[] = {3, -1, 7, 3, 0, 12, 5};
    std::vector<Mesh> meshes(std::size(ids));
    std::vector<MeshExtra> records;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        meshes[i].materialId = ids[i];
        // The records point into meshes, which got its full size above and so never moves them.
        records.push_back(MeshExtra{&meshes[i], 0, 0, 0});
    }
    auto materialIds = [&] {
        std::vector<std::int32_t> out;
        out.reserve(records.size());
        for (const MeshExtra& record : records)
            out.push_back(record.mesh->materialId);
        return out;
    };
    SortMaterials(records, 0, static_cast<std::int32_t>(records.size()) - 1);
    EXPECT_EQ(materialIds(), (std::vector<std::int32_t>{-1, 0, 3, 3, 5, 7, 12}));
    BubbleSort(records, static_cast<std::int32_t>(records.size()));
    EXPECT_EQ(materialIds(), (std::vector<std::int32_t>{12, 7, 5, 3, 3, 0, -1}));
    BubbleSort(records, 100);  // a count beyond the records stops at their end
    EXPECT_EQ(materialIds(), (std::vector<std::int32_t>{12, 7, 5, 3, 3, 0, -1}));
}

}  // namespace
