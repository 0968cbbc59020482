/*
 * Orders mesh records in place by depth or by material id. One partition and one quicksort
 * template take the key as a function, and the public functions choose which key that is;
 * BubbleSort has its own loops. Records with equal keys may change their relative order.
 */
#include "commonSrc/render/MeshDepthSort.h"

#include <algorithm>
#include <utility>

#include "commonSrc/scene/Mesh.h"

namespace {

Fixed DepthOf(const MeshExtra& record) { return record.z; }
std::int32_t MaterialOf(const MeshExtra& record) { return record.mesh->materialId; }

template <typename Key>
std::int32_t PartitionBy(std::span<MeshExtra> records, std::int32_t lo, std::int32_t hi, Key key) {
    auto at = [&](std::int32_t index) -> MeshExtra& { return records[static_cast<std::size_t>(index)]; };
    const auto pivotKey = key(at(lo));
    std::int32_t i = lo;
    std::int32_t j = hi;
    while (i < j) {
        // The bound on hi ends this scan when no key exceeds the pivot. The scan from above needs
        // no bound, because the pivot itself stays at lo and stops it.
        while (key(at(i)) <= pivotKey && i < hi) {
            ++i;
        }
        while (key(at(j)) > pivotKey) {
            --j;
        }
        if (i < j) {
            std::swap(at(i), at(j));
        }
    }
    // The record at j is the last one not above the pivot. Keys 5, 8, 3, 9, 4 have become 5, 4, 3,
    // 9, 8 with j at 2, and this swap gives 3, 4, 5, 9, 8.
    std::swap(at(lo), at(j));
    return j;
}

template <typename Key>
void QuickSortBy(std::span<MeshExtra> records, std::int32_t lo, std::int32_t hi, Key key) {
    // Recurse on the lower part and loop on the upper one, as the partition leaves them.
    while (lo < hi) {
        const std::int32_t pivot = PartitionBy(records, lo, hi, key);
        QuickSortBy(records, lo, pivot - 1, key);
        lo = pivot + 1;
    }
}

}  // namespace

std::int32_t Partition(std::span<MeshExtra> records, std::int32_t lo, std::int32_t hi) {
    return PartitionBy(records, lo, hi, DepthOf);
}

void SortMeshes(std::span<MeshExtra> records, std::int32_t lo, std::int32_t hi) {
    QuickSortBy(records, lo, hi, DepthOf);
}

std::int32_t Partition2(std::span<MeshExtra> records, std::int32_t lo, std::int32_t hi) {
    return PartitionBy(records, lo, hi, MaterialOf);
}

void SortMaterials(std::span<MeshExtra> records, std::int32_t lo, std::int32_t hi) {
    QuickSortBy(records, lo, hi, MaterialOf);
}

void BubbleSort(std::span<MeshExtra> records, std::int32_t count) {
    // A negative count becomes 0, and one beyond the span is cut to its size.
    const auto n = std::min(static_cast<std::size_t>(std::max(count, 0)), records.size());
    for (std::size_t i = 1; i < n; ++i) {
        for (std::size_t j = i; j < n; ++j) {
            if (MaterialOf(records[i - 1]) < MaterialOf(records[j])) {
                std::swap(records[i - 1], records[j]);
            }
        }
    }
}
