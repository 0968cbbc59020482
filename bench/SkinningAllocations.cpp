// What a frame of animation allocates: fifteen skinned figures of 34 bones and 600 vertices posed
// and skinned, a prop moved by a pivot clip and a mesh fading by a vertex clip, each updated the way
// the match does it. The count of allocations made while the timed frames run is reported per frame;
// a frame of play should make none.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "content/formats/A3dWriter.h"
#include "content/formats/AniWriter.h"
#include "content/formats/M3dWriter.h"
#include "content/formats/PivWriter.h"

namespace {

std::atomic<std::size_t> gAllocations{0};

}  // namespace

// Every allocation of the program is counted; the benchmarks read the count around their frames.
// The replaced operators hand the blocks to malloc and free through functions kept out of line, so
// that the compiler does not pair a free with an operator new it has inlined.
namespace {

[[gnu::noinline]] void* CountedAllocation(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

[[gnu::noinline]] void Release(void* block) noexcept { std::free(block); }

}  // namespace

void* operator new(std::size_t size) {
    if (void* block = CountedAllocation(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

namespace {

constexpr int kFigures = 15;
constexpr int kBones = 34;
constexpr int kVertices = 600;
constexpr int kFrameMs = 16;
constexpr int kWarmUpFrames = 3;

int Parent(int bone) { return bone == 0 ? 0 : (bone - 1) / 2; }

std::vector<std::uint8_t> FigureModel() {
    M3dModel model;
    model.skinned = true;
    M3dMesh mesh;
    mesh.name = "figure";
    for (int v = 0; v < kVertices; ++v) {
        mesh.positions.push_back({0.05 * (v % 5), 0.02 * (v % 11), -0.03 * (v % 3)});
        mesh.normals.push_back({0.0, 1.0, 0.0});
        const int first = v % kBones;
        model.skin.push_back(first == 0 ? M3dSkinBinding{0, std::nullopt, 1.0}
                                        : M3dSkinBinding{first, Parent(first), 0.6});
    }
    for (int v = 0; v + 2 < kVertices; v += 3)
        mesh.triangles.push_back({v, v + 1, v + 2});
    model.meshes.push_back(mesh);
    for (int b = 0; b < kBones; ++b)
        model.skeleton.push_back({b, Parent(b), "bone" + std::to_string(b)});
    std::vector<std::uint8_t> bytes;
    std::string error;
    WriteM3d(model, bytes, error);
    return bytes;
}

std::vector<std::uint8_t> RunClip() {
    A3dClip clip;
    clip.name = "run";
    clip.frameCount = 30;
    for (int b = 0; b < kBones; ++b) {
        A3dTrack track;
        track.boneId = b;
        for (int key = 0; key < 3; ++key) {
            const double half = (0.05 * (b % 7) + 0.3 * key) / 2;
            track.quaternionKeys.push_back({key * 14, {0.0, std::sin(half), 0.0, std::cos(half)}});
        }
        track.translationKeys = {{0, {0.0, b == 0 ? 0.0 : 0.3, 0.0}}, {29, {0.1, b == 0 ? 0.0 : 0.3, 0.0}}};
        clip.tracks.push_back(track);
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    WriteA3d(clip, bytes, error);
    return bytes;
}

// A prop (mesh 0) spun by "spin.piv" and faded by "fade.ani", which its model file names.
std::vector<std::uint8_t> PropModel() {
    M3dModel model;
    M3dMesh mesh;
    mesh.name = "board";
    mesh.id = 0;
    for (int v = 0; v < 64; ++v) {
        mesh.positions.push_back({0.1 * (v % 8), 0.1 * (v / 8), 0.0});
        mesh.colours.push_back({1.0, 1.0, 1.0, 1.0});
    }
    for (int v = 0; v + 2 < 64; v += 3)
        mesh.triangles.push_back({v, v + 1, v + 2});
    mesh.pivotAnimations = {"spin"};
    mesh.vertexAnimations = {"fade"};
    model.meshes.push_back(mesh);
    std::vector<std::uint8_t> bytes;
    std::string error;
    WriteM3d(model, bytes, error);
    return bytes;
}

void BM_AnimationFrameAllocations(benchmark::State& state) {
    Engine engine;
    AnimationManager animations(&engine);
    engine.animationManager = &animations;
    animations.CreateAnimation("run.a3d", RunClip());
    PivClip spin{"spin",
                 30,
                 60,
                 {{0, {{0, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, {59, {0, 1, 0}, {0, 170, 0}, {1, 1, 1}}}}}};
    std::vector<std::uint8_t> bytes;
    std::string error;
    WritePiv(spin, bytes, error);
    animations.CreateAnimation("spin.piv", bytes);
    AniClip fade;
    fade.name = "fade";
    AniTrack<AniColourEntry> track;
    track.sets = {{{0, {1, 0, 0, 1}}, {5, {0, 1, 0, 1}}}, {{0, {0, 0, 1, 1}}}};
    track.keys = {{0, 1, true}, {30, 2, true}, {59, 1, false}};
    fade.colours = {track};
    bytes.clear();
    WriteAni(fade, bytes, error);
    animations.CreateAnimation("fade.ani", bytes);

    const std::vector<std::uint8_t> figure = FigureModel();
    std::vector<std::unique_ptr<Puppet>> puppets;
    for (int f = 0; f < kFigures; ++f) {
        auto puppet = std::make_unique<Puppet>(&engine);
        if (puppet->LoadModel(figure) != 1) {
            state.SkipWithError("the figure did not load");
            return;
        }
        puppet->SetAnimationMode(1);
        puppet->EnableAnimation("run.a3d", true);
        puppet->SetCurrentAccumTime(1, f * 37);
        puppets.push_back(std::move(puppet));
    }
    Model prop(&engine);
    if (prop.LoadModel(PropModel()) != 1) {
        state.SkipWithError("the prop did not load");
        return;
    }
    const auto frame = [&] {
        for (const auto& puppet : puppets)
            puppet->Update(kFrameMs, true);
        prop.Update(kFrameMs, true);
    };
    // The first frames give each controller its scratch space.
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();
    const Mesh* board = prop.GetMesh(0);
    if (board->pivotRotation.y == 0 ||
        board->renderBuffer()->colours[0] == board->sourceBuffer()->colours[0]) {
        state.SkipWithError("the prop's clips do not play");
        return;
    }
    const std::size_t before = gAllocations.load();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(puppets.front()->GetMesh(0)->renderBuffer()->positions.data());
    }
    const std::size_t made = gAllocations.load() - before;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_AnimationFrameAllocations);

}  // namespace
