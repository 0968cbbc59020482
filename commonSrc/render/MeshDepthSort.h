#pragma once
// The depth records by which the renderer orders the meshes of its scene lists, and the orders by
// material that nothing in the game asks for.

#include <cstdint>
#include <span>

#include "commonSrc/math/Fixed.h"

class Mesh;

/// One mesh of a scene list with its depth point: the centre of its bounding sphere through the
/// camera's view-projection matrix, without the division by w. For a point in front of the camera
/// `z` grows with the distance, so it is the sort key. The mesh is borrowed; the material orders
/// need every record to have one.
struct MeshExtra {
    Mesh* mesh = nullptr;
    Fixed x = 0;
    Fixed y = 0;
    Fixed z = 0;
};

/// Sorts records[lo..hi] (both included) into ascending `z`, nearest first, by quicksort: the
/// pivot is the first record of each range. Ranges with lo >= hi are left alone.
void SortMeshes(std::span<MeshExtra> records, std::int32_t lo, std::int32_t hi);

/// Quicksort partition of records[lo..hi] about records[lo].z; returns the pivot's final index.
/// Requires 0 <= lo < hi < records.size().
[[nodiscard]] std::int32_t Partition(std::span<MeshExtra> records, std::int32_t lo, std::int32_t hi);

/// Sorts records[lo..hi] into ascending material id of their meshes, by the same quicksort.
void SortMaterials(std::span<MeshExtra> records, std::int32_t lo, std::int32_t hi);

/// Quicksort partition of records[lo..hi] about the material id of records[lo]'s mesh.
[[nodiscard]] std::int32_t Partition2(std::span<MeshExtra> records, std::int32_t lo, std::int32_t hi);

/// Puts the first `count` records into descending material id of their meshes by exchanges.
void BubbleSort(std::span<MeshExtra> records, std::int32_t count);
