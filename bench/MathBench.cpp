// The per-frame maths: matrix products (bones, model transforms), point transforms (skinning) and
// the distance checks of the fielding code.

#include <benchmark/benchmark.h>

#include <array>

#include "commonSrc/math/Frustum.h"
#include "commonSrc/math/Geometry.h"
#include "commonSrc/math/Matrix.h"

namespace {

// Times four fixed-point operations on their own, with the matrices, points and frustum prepared
// before the timed loop starts. The inputs are built from constants, so runs are repeatable, and
// the matrices turn about three axes and carry a translation. State is carried from one iteration
// to the next instead of being reset, which keeps resets out of the timings.
Matrix SampleMatrix(Fixed angle) {
    Matrix m;
    m.MakeIdentity();
    m.SetRotation(angle, angle * 2, angle * 3);
    m.SetTranslation(3 * kFixedOne, -kFixedOne, 20 * kFixedOne);
    return m;
}

void BM_MatrixPostMultiply(benchmark::State& state) {
    Matrix a = SampleMatrix(10 * kFixedOne);
    const Matrix b = SampleMatrix(17 * kFixedOne);
    for (auto _ : state) {
        a.PostMultiply(b);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_MatrixPostMultiply);

void BM_TransformPoints(benchmark::State& state) {
    const Matrix m = SampleMatrix(25 * kFixedOne);
    std::array<Vector3, 256> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Spreads the points along one line: point 3 is (12288, -12288, 6144).
        const auto v = static_cast<Fixed>(i) * 4096;
        points[i] = {v, -v, v / 2};
    }
    for (auto _ : state) {
        for (Vector3& p : points)
            p.Transform(m);
        benchmark::DoNotOptimize(points);
    }
    // One iteration handles 256 points, so the reported rate is per point.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_TransformPoints);

void BM_Distance(benchmark::State& state) {
    Fixed x = 0;
    for (auto _ : state) {
        // Changing x on each pass keeps the compiler from working out one distance and reusing it.
        x += 977;
        benchmark::DoNotOptimize(
            Distance(x, 12 * kFixedOne, -40 * kFixedOne, x >> 1, 3 * kFixedOne, 70 * kFixedOne));
    }
}
BENCHMARK(BM_Distance);

void BM_FrustumContainsSphere(benchmark::State& state) {
    Frustum frustum(480 * kFixedOne, 320 * kFixedOne, 35 * kFixedOne, kFixedOne, 1000 * kFixedOne);
    // The planes are extracted once here, before the loop, so only the containment test is timed.
    frustum.ExtractPlane(frustum.GetMatrix(), true);
    BoundingSphere sphere{{0, kFixedOne, -50 * kFixedOne}, kFixedOne};
    for (auto _ : state) {
        sphere.centre.x += 97;
        benchmark::DoNotOptimize(frustum.ContainsSphere(sphere));
    }
}
BENCHMARK(BM_FrustumContainsSphere);

}  // namespace
