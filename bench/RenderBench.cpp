// The renderer's per-frame depth sort of the stadium's scene lists, and the padding of a picture
// for upload (once per texture, and again for every texture after a context loss).

#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "commonSrc/render/MeshDepthSort.h"
#include "commonSrc/render/TextureDimensions.h"

namespace {

std::vector<MeshExtra> RandomDepths(std::size_t count) {
    std::mt19937 random(7);
    std::vector<MeshExtra> records(count);
    for (MeshExtra& record : records) {
        record.z = static_cast<Fixed>(static_cast<std::uint32_t>(random()) % (200 * kFixedOne));
    }
    return records;
}

// From one frame to the next the lists are already in order, the quicksort's worst input.
void BM_SortMeshesAlreadySorted(benchmark::State& state) {
    std::vector<MeshExtra> records = RandomDepths(static_cast<std::size_t>(state.range(0)));
    SortMeshes(records, 0, static_cast<std::int32_t>(records.size()) - 1);
    for (auto _ : state) {
        SortMeshes(records, 0, static_cast<std::int32_t>(records.size()) - 1);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_SortMeshesAlreadySorted)->Arg(64)->Arg(256);

void BM_SortMeshesShuffled(benchmark::State& state) {
    const std::vector<MeshExtra> shuffled = RandomDepths(static_cast<std::size_t>(state.range(0)));
    std::vector<MeshExtra> records;
    for (auto _ : state) {
        records = shuffled;
        SortMeshes(records, 0, static_cast<std::int32_t>(records.size()) - 1);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_SortMeshesShuffled)->Arg(64)->Arg(256);

void BM_PadScreenPicture(benchmark::State& state) {
    const std::vector<std::uint8_t> picture(std::size_t{480} * 320 * 4, 0x80);
    for (auto _ : state) {
        SImage padded = EnsureTextureDimensions(picture, 480, 320, GL_RGBA, GL_UNSIGNED_BYTE, 2048);
        benchmark::DoNotOptimize(padded.pixels.data());
    }
}
BENCHMARK(BM_PadScreenPicture);

}  // namespace
