// Posing and skinning a match's worth of figures (15 of 34 bones and 600 vertices) each frame, beside
// a plain single-precision loop doing the same work: interpolate each bone's keys, chain the bones,
// rebuild the rest transforms, and blend every vertex between two bones. Also what a frame of
// animation allocates, with a prop's pivot and vertex clips playing beside the figures.
//
// BM_PoseAndSkinRatio is the comparison to read: it times the two in alternating rounds in the
// same process, so that whatever else the machine runs weighs on both alike, and reports the
// median of the rounds' ratios and the ratio of each side's fastest round. The two plain
// benchmarks give each side's own time.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

// ---- Every allocation of the program is counted; the benchmarks read the count around frames ----

namespace {

std::atomic<std::size_t> gAllocations{0};

// The replaced operators hand the blocks to malloc and free through functions kept out of line, so
// that the compiler does not pair a free with an operator new it has inlined.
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
constexpr int kFps = 30;
constexpr int kFrames = 30;
constexpr int kFrameMs = 16;
constexpr double kFirstWeight = 0.6;
// The first frames give each controller its scratch space.
constexpr int kWarmUpFrames = 3;

// ---- The figure and its clip, as the writers take them ----

int Parent(int bone) { return bone == 0 ? 0 : (bone - 1) / 2; }
int FirstBone(int vertex) { return vertex % kBones; }
int SecondBone(int vertex) { return Parent(FirstBone(vertex)); }
double Angle(int bone, int key) { return 0.05 * (bone % 7) + 0.3 * key; }  // radians about an axis
std::array<double, 3> Axis(int bone) {
    const double a = bone * 0.7;
    const double len = std::sqrt(1.0 + std::sin(a) * std::sin(a));
    return {std::cos(a) / len, std::sin(a) / len, 0.5 / len};
}
std::array<double, 4> Rotation(int bone, int key) {
    const double half = Angle(bone, key) / 2;
    const auto axis = Axis(bone);
    return {axis[0] * std::sin(half), axis[1] * std::sin(half), axis[2] * std::sin(half), std::cos(half)};
}
std::array<double, 3> Offset(int bone, int key) {
    return {0.02 * key, bone == 0 ? 0.0 : 0.3, 0.01 * (bone % 3)};
}
std::array<double, 3> Position(int vertex) {
    return {0.05 * (vertex % 5), 0.02 * (vertex % 11), -0.03 * (vertex % 3)};
}

std::vector<std::uint8_t> FigureFile(bool normals) {
    M3dModel model;
    model.skinned = true;
    M3dMesh mesh;
    mesh.name = "figure";
    for (int v = 0; v < kVertices; ++v) {
        mesh.positions.push_back(Position(v));
        if (normals) mesh.normals.push_back({0.0, 1.0, 0.0});
        model.skin.push_back(FirstBone(v) == 0 ? M3dSkinBinding{0, std::nullopt, 1.0}
                                               : M3dSkinBinding{FirstBone(v), SecondBone(v), kFirstWeight});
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

// Two keys a bone, at frames 0 and kFrames - 1: a turn about the bone's axis and an offset.
std::vector<std::uint8_t> ClipFile() {
    A3dClip clip;
    clip.name = "run";
    clip.fps = kFps;
    clip.frameCount = kFrames;
    for (int b = 0; b < kBones; ++b) {
        A3dTrack track;
        track.boneId = b;
        for (int key = 0; key < 2; ++key) {
            track.quaternionKeys.push_back({key * (kFrames - 1), Rotation(b, key)});
            track.translationKeys.push_back({key * (kFrames - 1), Offset(b, key)});
        }
        clip.tracks.push_back(track);
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    WriteA3d(clip, bytes, error);
    return bytes;
}

// ---- Ours: puppets loaded from the files and updated the way the match does it ----

class EngineFigures {
public:
    explicit EngineFigures(bool normals) : animations_(&engine_) {
        engine_.animationManager = &animations_;
        animations_.CreateAnimation("run.a3d", ClipFile());
        const std::vector<std::uint8_t> figure = FigureFile(normals);
        for (int f = 0; f < kFigures; ++f) {
            auto puppet = std::make_unique<Puppet>(&engine_);
            if (puppet->LoadModel(figure) != 1) return;
            puppet->SetAnimationMode(kAnimationModeTime);
            puppet->EnableAnimation("run.a3d", true);
            puppet->SetCurrentAccumTime(1, f * 37);
            puppets_.push_back(std::move(puppet));
        }
        for (int i = 0; i < kWarmUpFrames; ++i)
            Frame();
    }

    [[nodiscard]] bool Loaded() const { return puppets_.size() == kFigures; }
    void Frame() {
        for (const auto& puppet : puppets_)
            puppet->Update(kFrameMs, true);
        benchmark::DoNotOptimize(puppets_.front()->GetMesh(0)->renderBuffer()->positions.data());
    }
    Engine& engine() { return engine_; }
    AnimationManager& animations() { return animations_; }

private:
    Engine engine_;
    AnimationManager animations_;
    std::vector<std::unique_ptr<Puppet>> puppets_;
};

// ---- The same work in single precision ----

struct Affine {
    std::array<float, 9> r{1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::array<float, 3> t{};

    [[nodiscard]] std::array<float, 3> Apply(const std::array<float, 3>& p) const {
        return {r[0] * p[0] + r[1] * p[1] + r[2] * p[2] + t[0],
                r[3] * p[0] + r[4] * p[1] + r[5] * p[2] + t[1],
                r[6] * p[0] + r[7] * p[1] + r[8] * p[2] + t[2]};
    }
    [[nodiscard]] Affine Then(const Affine& b) const {  // this x b
        Affine c;
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = 0; j < 3; ++j) {
                c.r[3 * i + j] = r[3 * i] * b.r[j] + r[3 * i + 1] * b.r[3 + j] + r[3 * i + 2] * b.r[6 + j];
            }
        }
        c.t = Apply(b.t);
        return c;
    }
    [[nodiscard]] Affine RigidInverse() const {
        Affine inv;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                inv.r[3 * i + j] = r[3 * j + i];
        }
        const auto minusT = inv.Apply({-t[0], -t[1], -t[2]});
        inv.t = {minusT[0], minusT[1], minusT[2]};
        return inv;
    }
};

Affine FromKey(const std::array<float, 4>& q, const std::array<float, 3>& t) {
    const auto [x, y, z, w] = q;
    Affine m;
    m.r = {1 - 2 * (y * y + z * z), 2 * (x * y - z * w),     2 * (x * z + y * w),
           2 * (x * y + z * w),     1 - 2 * (x * x + z * z), 2 * (y * z - x * w),
           2 * (x * z - y * w),     2 * (y * z + x * w),     1 - 2 * (x * x + y * y)};
    m.t = t;
    return m;
}

struct FloatFigure {
    std::array<std::array<std::array<float, 4>, 2>, kBones> rotations{};
    std::array<std::array<std::array<float, 3>, 2>, kBones> offsets{};
    std::array<Affine, kBones> posed{};
    std::array<Affine, kBones> rest{};
    std::vector<std::array<float, 3>> source;
    std::vector<std::array<float, 3>> render;
    std::vector<float> weights;
    float ms = 0;
};

void PoseAndSkin(FloatFigure& f) {
    constexpr float kDurationMs = 1000.0f * kFrames / kFps;
    constexpr float kLastKeyMs = 1000.0f * (kFrames - 1) / kFps;
    const float w = f.ms >= kLastKeyMs ? 1.0f : f.ms / kLastKeyMs;
    for (int b = 0; b < kBones; ++b) {
        std::array<float, 4> q{};
        std::array<float, 3> t{};
        for (int c = 0; c < 4; ++c)
            q[c] = (1 - w) * f.rotations[b][0][c] + w * f.rotations[b][1][c];
        for (int c = 0; c < 3; ++c)
            t[c] = (1 - w) * f.offsets[b][0][c] + w * f.offsets[b][1][c];
        const Affine local = FromKey(q, t);
        const Affine first = FromKey(f.rotations[b][0], f.offsets[b][0]);
        f.posed[b] = b == 0 ? local : f.posed[Parent(b)].Then(local);
        f.rest[b] = b == 0 ? first : f.rest[Parent(b)].Then(first);
    }
    std::array<Affine, kBones> restInverse{};
    for (int b = 0; b < kBones; ++b)
        restInverse[b] = f.rest[b].RigidInverse();
    f.render = f.source;
    for (int v = 0; v < kVertices; ++v) {
        const int a = FirstBone(v);
        const auto& p = f.source[static_cast<std::size_t>(v)];
        const auto r = f.posed[a].Apply(p);
        std::array<float, 3> q{};
        const float wa = f.weights[static_cast<std::size_t>(v)];
        if (a != 0) {
            const int b = SecondBone(v);
            q = f.posed[b].Apply(restInverse[b].Apply(f.rest[a].Apply(p)));
        }
        auto& out = f.render[static_cast<std::size_t>(v)];
        for (int c = 0; c < 3; ++c)
            out[c] = r[c] * wa + q[c] * (1 - wa);
    }
    f.ms += kFrameMs;
    if (f.ms >= kDurationMs) f.ms = 0;
}

class FloatFigures {
public:
    FloatFigures() : figures_(kFigures) {
        for (int i = 0; i < kFigures; ++i) {
            FloatFigure& f = figures_[static_cast<std::size_t>(i)];
            for (int b = 0; b < kBones; ++b) {
                for (int key = 0; key < 2; ++key) {
                    const auto q = Rotation(b, key);
                    f.rotations[b][key] = {static_cast<float>(q[0]), static_cast<float>(q[1]),
                                           static_cast<float>(q[2]), static_cast<float>(q[3])};
                    const auto o = Offset(b, key);
                    f.offsets[b][key] = {static_cast<float>(o[0]), static_cast<float>(o[1]),
                                         static_cast<float>(o[2])};
                }
            }
            for (int v = 0; v < kVertices; ++v) {
                const auto p = Position(v);
                f.source.push_back(
                    {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])});
                f.weights.push_back(FirstBone(v) == 0 ? 1.0f : static_cast<float>(kFirstWeight));
            }
            f.render = f.source;
            f.ms = static_cast<float>(i * 37);
        }
    }

    void Frame() {
        for (FloatFigure& f : figures_)
            PoseAndSkin(f);
        benchmark::DoNotOptimize(figures_.front().render.data());
    }

private:
    std::vector<FloatFigure> figures_;
};

// ---- The benchmarks ----

void BM_PoseAndSkinFigures(benchmark::State& state) {
    EngineFigures figures(false);
    if (!figures.Loaded()) {
        state.SkipWithError("the figure did not load");
        return;
    }
    const std::size_t before = gAllocations.load();
    for (auto _ : state)
        figures.Frame();
    const std::size_t made = gAllocations.load() - before;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_PoseAndSkinFigures);

void BM_PoseAndSkinFiguresFloatLoop(benchmark::State& state) {
    FloatFigures figures;
    for (auto _ : state)
        figures.Frame();
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_PoseAndSkinFiguresFloatLoop);

// The processor time this thread has had, in seconds: what another program takes from the machine
// while a round runs does not count against the side it falls on.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Rounds of a hundred frames each, ours and the float loop in turn (which goes first swaps from
// round to round), timed by the thread's processor time. The counters are the median, lowest and
// highest of the rounds' ratios, and the ratio of each side's fastest round, which what else runs
// on the machine disturbs least.
void BM_PoseAndSkinRatio(benchmark::State& state) {
    constexpr int kRounds = 61;
    constexpr int kFramesPerRound = 100;
    EngineFigures ours(false);
    FloatFigures plain;
    if (!ours.Loaded()) {
        state.SkipWithError("the figure did not load");
        return;
    }
    const auto time = [](auto& figures) {
        const double start = ThreadSeconds();
        for (int i = 0; i < kFramesPerRound; ++i)
            figures.Frame();
        return ThreadSeconds() - start;
    };
    std::vector<double> ratios;
    ratios.reserve(kRounds);
    double fastestOurs = 0;
    double fastestPlain = 0;
    for (auto _ : state) {
        ratios.clear();
        for (int round = 0; round < kRounds; ++round) {
            double oursSeconds = 0;
            double plainSeconds = 0;
            if (round % 2 == 0) {
                oursSeconds = time(ours);
                plainSeconds = time(plain);
            } else {
                plainSeconds = time(plain);
                oursSeconds = time(ours);
            }
            ratios.push_back(oursSeconds / plainSeconds);
            fastestOurs = round == 0 ? oursSeconds : std::min(fastestOurs, oursSeconds);
            fastestPlain = round == 0 ? plainSeconds : std::min(fastestPlain, plainSeconds);
        }
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["median_ratio"] = ratios[ratios.size() / 2];
    state.counters["lowest_ratio"] = ratios.front();
    state.counters["highest_ratio"] = ratios.back();
    state.counters["fastest_rounds_ratio"] = fastestOurs / fastestPlain;
}
BENCHMARK(BM_PoseAndSkinRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

// A prop (mesh 0) spun by "spin.piv" and faded by "fade.ani", which its model file names.
std::vector<std::uint8_t> PropModel() {
    M3dModel model;
    M3dMesh mesh;
    mesh.name = "board";
    mesh.id = 0;
    for (int v = 0; v < 64; ++v) {
        const int column = v % 8;
        const int row = v / 8;
        mesh.positions.push_back({0.1 * column, 0.1 * row, 0.0});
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

void RegisterPropClips(AnimationManager& animations) {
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
}

// The figures with normals (rebuilt from the skinned faces each frame) and the prop, one frame of
// each per iteration; the counter is the allocations made per frame once running.
void BM_AnimationFrameAllocations(benchmark::State& state) {
    EngineFigures figures(true);
    if (!figures.Loaded()) {
        state.SkipWithError("the figure did not load");
        return;
    }
    RegisterPropClips(figures.animations());
    Model prop(&figures.engine());
    if (prop.LoadModel(PropModel()) != 1) {
        state.SkipWithError("the prop did not load");
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i)
        prop.Update(kFrameMs, true);
    const Mesh* board = prop.GetMesh(0);
    if (board->pivotRotation.y == 0 ||
        board->renderBuffer()->colours[0] == board->sourceBuffer()->colours[0]) {
        state.SkipWithError("the prop's clips do not play");
        return;
    }
    const std::size_t before = gAllocations.load();
    for (auto _ : state) {
        figures.Frame();
        prop.Update(kFrameMs, true);
    }
    const std::size_t made = gAllocations.load() - before;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_AnimationFrameAllocations);

}  // namespace
