#include "commonSrc/render/MeshDepthSort.h"

#include <utility>

std::int32_t Partition(std::span<MeshExtra> records, std::int32_t lo, std::int32_t hi) {
    const Fixed key = records[static_cast<std::size_t>(lo)].z;
    std::int32_t i = lo;
    std::int32_t j = hi;
    auto at = [&](std::int32_t index) -> MeshExtra& { return records[static_cast<std::size_t>(index)]; };
    while (i < j) {
        while (at(i).z <= key && i < hi) {
            ++i;
        }
        while (at(j).z > key) {
            --j;
        }
        if (i < j) {
            std::swap(at(i), at(j));
        }
    }
    std::swap(at(lo), at(j));
    return j;
}

void SortMeshes(std::span<MeshExtra> records, std::int32_t lo, std::int32_t hi) {
    // Recurse on the lower part and loop on the upper one, as the partition leaves them.
    while (lo < hi) {
        const std::int32_t pivot = Partition(records, lo, hi);
        SortMeshes(records, lo, pivot - 1);
        lo = pivot + 1;
    }
}
