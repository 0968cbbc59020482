#include "commonSrc/animation/PairSkinning.h"

#include <array>
#include <cstring>
#include <type_traits>

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define ORV_PAIR_SKINNING_AVX2 1
#include <immintrin.h>
#endif

namespace {

static_assert(sizeof(Vector3) == 3 * sizeof(Fixed) && std::is_trivially_copyable_v<Vector3>,
              "the vector path stores a vertex as three packed 32-bit lanes");

Vector3 Weighted(const Vector3& v, Fixed weight) {
    return {FixedMul(v.x, weight), FixedMul(v.y, weight), FixedMul(v.z, weight)};
}

Vector3 Sum(const Vector3& a, const Vector3& b) {
    return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y), WrapAdd(a.z, b.z)};
}

struct PortableVertex {
    static void One(const PointTransform& pose, const Vector3& from, Fixed weight, Vector3& to,
                    bool /*spill*/) {
        to = Weighted(pose.Apply(PointTransform::Halved(from)), weight);
    }
    static void Two(const PointTransform& pose, const PointTransform& pair, const Vector3& from, Fixed weight,
                    Vector3& to, bool /*spill*/) {
        const PointTransform::Halved p(from);
        to = Sum(Weighted(pose.Apply(p), weight), Weighted(pair.Apply(p), kFullSkinWeight - weight));
    }
};

// The loop shared by every path; `Vertex` does the arithmetic of one vertex.
template <typename Vertex>
inline std::size_t Run(const PairSkinJob& job, std::size_t begin, std::size_t end) {
    // Plain pointers: writes through `to` could otherwise be taken to move the job's own.
    const SkinnedBone* const bones = job.bones;
    const std::size_t boneCount = job.boneCount;
    const SkinVertex* const table = job.table;
    const Vector3* const from = job.from;
    Vector3* const to = job.to;
    const auto usable = [&](std::size_t b) { return b < boneCount && bones[b].present; };
    for (std::size_t v = begin; v < end; ++v) {
        const SkinVertex skin = table[v];
        const bool hasSecond = skin.secondBone != kNoSecondBone;
        if (!usable(skin.firstBone) || (hasSecond && !usable(skin.secondBone))) {
            to[v] = from[v];
            continue;
        }
        const SkinnedBone& first = bones[skin.firstBone];
        const Fixed weight = skin.firstWeight;
        // A store may run onto the next vertex of the range, which is written after this one.
        const bool spill = v + 1 < end;
        if (!hasSecond) {
            Vertex::One(first.pose, from[v], weight, to[v], spill);
        } else {
            if (first.pairKey != skin.secondBone) return v;
            Vertex::Two(first.pose, first.pair, from[v], weight, to[v], spill);
        }
    }
    return end;
}

#ifdef ORV_PAIR_SKINNING_AVX2

// One vertex at a time, a transform's three rows in the lanes of one register. FixedMul and
// the row sums in 64-bit lanes: pmuldq multiplies the signed low halves; the result keeps only
// bits 14..45 of each product, which a logical shift gives as well as an arithmetic one, and
// 32-bit sums wrap alike in the low halves of 64-bit ones.
struct Avx2Vertex {
    __attribute__((target("avx2"))) static __m256i Column(const PointTransform& t, std::size_t c) {
        __m256i lanes;
        std::memcpy(&lanes, t.columns[c].data(), sizeof lanes);
        return lanes;
    }
    // Rows of t × (p, 1) in the low halves of lanes 0..2.
    __attribute__((target("avx2"))) static __m256i Apply(const PointTransform& t, __m256i x, __m256i y,
                                                         __m256i z) {
        const __m256i px = _mm256_srli_epi64(_mm256_mul_epi32(Column(t, 0), x), 14);
        const __m256i py = _mm256_srli_epi64(_mm256_mul_epi32(Column(t, 1), y), 14);
        const __m256i pz = _mm256_srli_epi64(_mm256_mul_epi32(Column(t, 2), z), 14);
        return _mm256_add_epi64(_mm256_add_epi64(px, py), _mm256_add_epi64(pz, Column(t, 3)));
    }
    // FixedMul of each lane's low half by a weight already halved.
    __attribute__((target("avx2"))) static __m256i Weigh(__m256i rows, Fixed halfWeight) {
        return _mm256_srli_epi64(_mm256_mul_epi32(_mm256_srai_epi32(rows, 1), _mm256_set1_epi32(halfWeight)),
                                 14);
    }
    // The low halves of lanes 0..2 into `to`. With `spill` a 16-byte store, whose last 4 bytes land
    // on the next vertex's x, which the loop writes after this one.
    __attribute__((target("avx2"))) static void Store(__m256i rows, Vector3& to, bool spill) {
        const __m128i packed = _mm256_castsi256_si128(
            _mm256_permutevar8x32_epi32(rows, _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0)));
        if (spill) {
            _mm_storeu_si128(reinterpret_cast<__m128i_u*>(&to), packed);
        } else {
            std::int32_t lanes[4];
            std::memcpy(lanes, &packed, sizeof lanes);
            to = {lanes[0], lanes[1], lanes[2]};
        }
    }
    // A coordinate halved in every 32-bit lane, as PointTransform::Halved does it.
    __attribute__((target("avx2"))) static __m256i HalvedLanes(Fixed coordinate) {
        return _mm256_srai_epi32(_mm256_set1_epi32(coordinate), 1);
    }
    __attribute__((target("avx2"))) static void One(const PointTransform& pose, const Vector3& from,
                                                    Fixed weight, Vector3& to, bool spill) {
        const __m256i rows = Apply(pose, HalvedLanes(from.x), HalvedLanes(from.y), HalvedLanes(from.z));
        Store(Weigh(rows, weight >> 1), to, spill);
    }
    __attribute__((target("avx2"))) static void Two(const PointTransform& pose, const PointTransform& pair,
                                                    const Vector3& from, Fixed weight, Vector3& to,
                                                    bool spill) {
        const __m256i x = HalvedLanes(from.x);
        const __m256i y = HalvedLanes(from.y);
        const __m256i z = HalvedLanes(from.z);
        const __m256i own = Weigh(Apply(pose, x, y, z), weight >> 1);
        const __m256i shared = Weigh(Apply(pair, x, y, z), (kFullSkinWeight - weight) >> 1);
        Store(_mm256_add_epi64(own, shared), to, spill);
    }
};

// Flattened: the loop inlines the vertex arithmetic only inside a function built for AVX2.
__attribute__((target("avx2"), flatten)) std::size_t RunAvx2(const PairSkinJob& job, std::size_t begin,
                                                             std::size_t end) {
    return Run<Avx2Vertex>(job, begin, end);
}

// a × b as MultiplyAffine computes it, column by column: each column of the product is a's 3×3
// part, halved, times that column of b halved, by the same lane rules as the skinning.
struct Avx2Product {
    __attribute__((target("avx2"))) static __m256i HalvedColumn(const Matrix& a, std::size_t k) {
        __m128i column;
        std::memcpy(&column, &a.m[4 * k], sizeof column);
        return _mm256_cvtepi32_epi64(_mm_srai_epi32(column, 1));
    }
    __attribute__((target("avx2"))) static __m256i Term(__m256i column, Fixed entry) {
        const __m256i factor = _mm256_srai_epi32(_mm256_set1_epi32(entry), 1);
        return _mm256_srli_epi64(_mm256_mul_epi32(column, factor), 14);
    }
    // The low halves of lanes 0..2 as exact 64-bit values; lane 3 is 0.
    __attribute__((target("avx2"))) static void Widen(__m256i rows, std::array<std::int64_t, 4>& to) {
        const __m128i packed = _mm256_castsi256_si128(
            _mm256_permutevar8x32_epi32(rows, _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0)));
        const __m256i wide = _mm256_cvtepi32_epi64(_mm_insert_epi32(packed, 0, 3));
        std::memcpy(to.data(), &wide, sizeof wide);
    }
};

__attribute__((target("avx2"))) void SetProductAvx2(PointTransform& out, const Matrix& a, const Matrix& b) {
    const __m256i a0 = Avx2Product::HalvedColumn(a, 0);
    const __m256i a1 = Avx2Product::HalvedColumn(a, 1);
    const __m256i a2 = Avx2Product::HalvedColumn(a, 2);
    for (std::size_t c = 0; c < 4; ++c) {
        const Fixed* const column = &b.m[4 * c];
        __m256i rows = _mm256_add_epi64(
            _mm256_add_epi64(Avx2Product::Term(a0, column[0]), Avx2Product::Term(a1, column[1])),
            Avx2Product::Term(a2, column[2]));
        if (c < 3) {
            rows = _mm256_srai_epi32(rows, 1);
        } else {
            // a's own translation through a 16.16 multiply by 1.0, which drops its lowest bit.
            rows = _mm256_add_epi64(rows, _mm256_setr_epi64x(a.m[12] & ~1, a.m[13] & ~1, a.m[14] & ~1, 0));
        }
        Avx2Product::Widen(rows, out.columns[c]);
    }
}

using RunFunction = std::size_t (*)(const PairSkinJob&, std::size_t, std::size_t);
using ProductFunction = void (*)(PointTransform&, const Matrix&, const Matrix&);

bool HasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

#endif

}  // namespace

std::size_t SkinPairRunPortable(const PairSkinJob& job, std::size_t begin, std::size_t end) {
    return Run<PortableVertex>(job, begin, end);
}

std::size_t SkinPairRun(const PairSkinJob& job, std::size_t begin, std::size_t end) {
#ifdef ORV_PAIR_SKINNING_AVX2
    static const RunFunction run = HasAvx2() ? RunAvx2 : SkinPairRunPortable;
    return run(job, begin, end);
#else
    return SkinPairRunPortable(job, begin, end);
#endif
}

void SetProductTransformPortable(PointTransform& out, const Matrix& a, const Matrix& b) {
    Matrix product;
    MultiplyAffine(product, a, b);
    out.Set(product);
}

void SetProductTransform(PointTransform& out, const Matrix& a, const Matrix& b) {
#ifdef ORV_PAIR_SKINNING_AVX2
    static const ProductFunction set = HasAvx2() ? SetProductAvx2 : SetProductTransformPortable;
    set(out, a, b);
#else
    SetProductTransformPortable(out, a, b);
#endif
}
