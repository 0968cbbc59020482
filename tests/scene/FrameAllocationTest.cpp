// Once a figure has played its first frames, posing and skinning it allocate nothing: every
// allocation of this program is counted.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/scene/Puppet.h"
#include "content/formats/FieldWriter.h"
#include "tests/scene/SceneFixture.h"

// AddressSanitizer brings its own allocator, which a replacement would fight.
#if defined(__SANITIZE_ADDRESS__)
#define ORV_COUNT_ALLOCATIONS 0
#else
#define ORV_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> allocations{0};
}  // namespace

#if ORV_COUNT_ALLOCATIONS
// The replacements pair malloc with free themselves, which the compiler cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

namespace {

// A clip moving every bone of a chain: translation keys at frames 0 and 10 of 20.
std::vector<std::uint8_t> MovingClip(int bones, const char* name = "sway") {
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    w.Str("a3d");
    w.U8(1);
    w.I16(1);
    w.Str(name);
    w.U8(10);
    w.U16(20);
    w.U16(static_cast<std::uint16_t>(bones));
    for (int b = 0; b < bones; ++b) {
        w.U16(static_cast<std::uint16_t>(b));
        w.U16(2);
        for (std::uint16_t frame : {0, 10}) {
            w.U16(frame);
            w.I16(static_cast<std::int16_t>(frame * 100));
            w.I16(0);
            w.I16(static_cast<std::int16_t>(-frame * 50));
        }
        w.U16(1);
        w.U16(0);
        for (int c = 0; c < 3; ++c)
            w.I32(c == 1 ? 0x10000 : 0);
        w.U16(0);
    }
    w.U32(0);
    return bytes;
}

class FrameAllocation : public SceneFixture {};

TEST_F(FrameAllocation, PlayingFiguresAllocatesNothingPerFrame) {
    if (!ORV_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    constexpr int kBones = 6;
    UseArchive({{1, "chain.m3d", M3dBytes(ChainFigure(kBones))},
                {2, "chain.bvc", BvcBytes(ChainCoupler(kBones), kBones)},
                {3, "sway.a3d", MovingClip(kBones)}});
    AnimationManager animations(&engine);
    engine.animationManager = &animations;
    Puppet pair(&engine);
    Puppet coupled(&engine);
    for (Puppet* puppet : {&pair, &coupled}) {
        ASSERT_EQ(puppet->LoadModel("chain.m3d"), 1);
        puppet->AddAnimation("sway.a3d");
        puppet->SetAnimationMode(kAnimationModeTime);
        puppet->EnableAnimation("sway.a3d", true);
    }
    ASSERT_TRUE(coupled.AddVertexBoneCouplerFile("chain.bvc"));
    for (int frame = 0; frame < 3; ++frame) {
        pair.Update(33, true);
        coupled.Update(33, true);
    }
    const long before = allocations.load();
    for (int frame = 0; frame < 200; ++frame) {  // past the end: the clip loops too
        pair.Update(33, true);
        coupled.Update(33, true);
    }
    EXPECT_EQ(allocations.load() - before, 0);
    engine.animationManager = nullptr;
}

// A figure's first play of a clip in the middle of a match: with its states made at load, neither
// the state, its name (longer than a short string holds) nor the clip's first pose allocates.
TEST_F(FrameAllocation, FirstPlayOfAReservedClipAllocatesNothing) {
    if (!ORV_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    constexpr int kBones = 6;
    constexpr const char* kFirst = "batsman_waits_at_the_crease.a3d";
    constexpr const char* kSecond = "batsman_turns_for_a_second_run.a3d";
    UseArchive({{1, "chain.m3d", M3dBytes(ChainFigure(kBones))},
                {2, "chain.bvc", BvcBytes(ChainCoupler(kBones), kBones)},
                {3, kFirst, MovingClip(kBones, "wait")},
                {4, kSecond, MovingClip(kBones, "turn")}});
    AnimationManager animations(&engine);
    engine.animationManager = &animations;
    Puppet figure(&engine);
    ASSERT_EQ(figure.LoadModel("chain.m3d"), 1);
    // Skinned from a coupler file, as the players are.
    ASSERT_TRUE(figure.AddVertexBoneCouplerFile("chain.bvc"));
    figure.AddAnimation(kFirst);
    figure.AddAnimation(kSecond);
    figure.SetAnimationMode(kAnimationModeTime);
    figure.ReserveAnimationStates(2, std::string_view(kSecond).size());
    figure.EnableAnimation(kFirst, true);
    for (int frame = 0; frame < 3; ++frame)
        figure.Update(33, true);

    const long before = allocations.load();
    figure.EnableAnimation(kSecond, false);
    for (int frame = 0; frame < 10; ++frame)
        figure.Update(33, true);
    figure.EnableAnimation(kFirst, true);
    figure.Update(33, true);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(figure.GetCurrentAnimName(kAnimationBone, 0), kFirst);
    ASSERT_NE(figure.GetMesh(0), nullptr);
    EXPECT_EQ(figure.GetMesh(0)->animationStates().size(), 2U);
    engine.animationManager = nullptr;
}

}  // namespace
