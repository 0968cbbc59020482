// Posing and skinning a match's worth of figures (15 of 34 bones and 600 vertices) each frame, beside
// a plain single-precision loop doing the same work: interpolate each bone's keys, chain the bones,
// rebuild the rest transforms, and blend every vertex between two bones.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Puppet.h"
#include "content/formats/FieldWriter.h"
#include "content/formats/M3dWriter.h"

namespace {

constexpr int kFigures = 15;
constexpr int kBones = 34;
constexpr int kVertices = 600;
constexpr int kFps = 30;
constexpr int kFrames = 30;
constexpr int kFrameMs = 16;
constexpr double kFirstWeight = 0.6;

int Parent(int bone) { return bone == 0 ? 0 : (bone - 1) / 2; }
int FirstBone(int vertex) { return vertex % kBones; }
int SecondBone(int vertex) { return Parent(FirstBone(vertex)); }
double Angle(int bone, int key) { return 0.05 * (bone % 7) + 0.3 * key; }  // radians about an axis
std::array<double, 3> Axis(int bone) {
    const double a = bone * 0.7;
    const double len = std::sqrt(1.0 + std::sin(a) * std::sin(a));
    return {std::cos(a) / len, std::sin(a) / len, 0.5 / len};
}
std::array<double, 3> Offset(int bone, int key) {
    return {0.02 * key, bone == 0 ? 0.0 : 0.3, 0.01 * (bone % 3)};
}
std::array<double, 3> Position(int vertex) {
    return {0.05 * (vertex % 5), 0.02 * (vertex % 11), -0.03 * (vertex % 3)};
}

std::vector<std::uint8_t> FigureFile() {
    M3dModel model;
    model.skinned = true;
    M3dMesh mesh;
    mesh.name = "figure";
    for (int v = 0; v < kVertices; ++v) {
        mesh.positions.push_back(Position(v));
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
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    w.Str("a3d");
    w.U8(1);
    w.I16(1);
    w.Str("run");
    w.U8(kFps);
    w.U16(kFrames);
    w.U16(kBones);
    for (int b = 0; b < kBones; ++b) {
        w.U16(static_cast<std::uint16_t>(b));
        w.U16(0);
        w.U16(2);
        for (int key = 0; key < 2; ++key) {
            w.U16(static_cast<std::uint16_t>(key * (kFrames - 1)));
            for (double c : Offset(b, key))
                w.I32(static_cast<std::int32_t>(std::lround(c * 65536)));
        }
        w.U16(0);
    }
    w.U32(0);
    w.U16(kBones);
    for (int b = 0; b < kBones; ++b) {
        w.U16(static_cast<std::uint16_t>(b));
        w.U16(2);
        for (int key = 0; key < 2; ++key) {
            const double half = Angle(b, key) / 2;
            const auto axis = Axis(b);
            w.U16(static_cast<std::uint16_t>(key * (kFrames - 1)));
            for (double c : {axis[0] * std::sin(half), axis[1] * std::sin(half), axis[2] * std::sin(half),
                             std::cos(half)}) {
                w.I16(static_cast<std::int16_t>(std::lround(c * 32767)));
            }
        }
    }
    return bytes;
}

void BM_PoseAndSkinFigures(benchmark::State& state) {
    Engine engine;
    AnimationManager animations(&engine);
    engine.animationManager = &animations;
    animations.CreateAnimation("run.a3d", ClipFile());
    const std::vector<std::uint8_t> figure = FigureFile();
    std::vector<std::unique_ptr<Puppet>> puppets;
    for (int f = 0; f < kFigures; ++f) {
        auto puppet = std::make_unique<Puppet>(&engine);
        if (puppet->LoadModel(figure) != 1) {
            state.SkipWithError("the figure did not load");
            return;
        }
        puppet->SetAnimationMode(kAnimationModeTime);
        puppet->EnableAnimation("run.a3d", true);
        puppet->SetCurrentAccumTime(1, f * 37);
        puppets.push_back(std::move(puppet));
    }
    for (auto _ : state) {
        for (const auto& puppet : puppets)
            puppet->Update(kFrameMs, true);
        benchmark::DoNotOptimize(puppets.front()->GetMesh(0)->renderBuffer()->positions.data());
    }
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_PoseAndSkinFigures);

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
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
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

void BM_PoseAndSkinFiguresFloatLoop(benchmark::State& state) {
    std::vector<FloatFigure> figures(kFigures);
    for (int i = 0; i < kFigures; ++i) {
        FloatFigure& f = figures[static_cast<std::size_t>(i)];
        for (int b = 0; b < kBones; ++b) {
            for (int key = 0; key < 2; ++key) {
                const double half = Angle(b, key) / 2;
                const auto axis = Axis(b);
                f.rotations[b][key] = {static_cast<float>(axis[0] * std::sin(half)),
                                       static_cast<float>(axis[1] * std::sin(half)),
                                       static_cast<float>(axis[2] * std::sin(half)),
                                       static_cast<float>(std::cos(half))};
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
    for (auto _ : state) {
        for (FloatFigure& f : figures)
            PoseAndSkin(f);
        benchmark::DoNotOptimize(figures.front().render.data());
    }
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_PoseAndSkinFiguresFloatLoop);

}  // namespace
