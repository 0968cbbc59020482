#pragma once
// The match's screen effects: the batting finger trail of the large layout, and the effect entry
// points (four, six, wicket, third umpire, replay banner) that draw nothing.

#include <array>
#include <cstdint>
#include <memory>

#include "commonSrc/math/Fixed.h"

class Engine;
class ICommonModuleDataBase;
class Quad;

/// The overlay effects the match asks the effects object for.
enum ScreenEffect : std::int32_t {
    kEffectWicket = 0,
    kEffectFour = 4,
    kEffectSix = 6,
    kEffectThirdUmpire = 7,
};

/// One dot of the finger trail: its size and alpha fade by 9/10 a frame until they reach 0.
struct FingerTrailDot {
    static constexpr Fixed kStartSize = 60 * kFixedOne;
    std::uint8_t active = 0;
    Fixed size = kStartSize;
    std::int32_t x = 0;  ///< Pixels.
    std::int32_t y = 0;
    Fixed alpha = kFixedOne;
};

/// What both layouts' effects objects hold. The match creates one, on its content loading; it owns
/// the dot quad it makes in `Init`.
class ScreenEffects {
public:
    static constexpr std::size_t kDots = 20;
    /// Dots closer than this many pixels are not split further.
    static constexpr std::int32_t kLongestGap = 41;

    ScreenEffects();
    ScreenEffects(const ScreenEffects&) = delete;
    ScreenEffects& operator=(const ScreenEffects&) = delete;
    ~ScreenEffects();

    /// Writes an active, fresh dot at `nextDot` and moves on (modulo 20); the slot written.
    std::int32_t AddFTPoint(std::int32_t x, std::int32_t y);
    /// Fills the gap from dot `a` (nearer the drag's start) to dot `b` (nearer the finger) with
    /// midpoints until every gap is at most 41 px; each dot towards the start is 9/10 of its neighbour.
    void InsertFTPoint(std::int32_t a, std::int32_t b);
    /// Every dot free.
    void FreeDots();

    Engine* engine = nullptr;                 ///< Borrowed.
    ICommonModuleDataBase* common = nullptr;  ///< Borrowed.
    /// Would be set by an effect that has run its course; no effect sets it.
    std::uint8_t effectFinished = 0;
    std::unique_ptr<Quad> dotQuad;
    std::array<FingerTrailDot, kDots> dots{};
    std::int32_t nextDot = 0;
    std::int32_t lastDotB = 0;
    std::int32_t lastDotA = 0;
    std::uint8_t dragStarted = 0;
    std::uint8_t dotsCleared = 0;
    std::int32_t dragStartX = 0;
    std::int32_t dragStartY = 0;
};

/// The large layout's effects: draws the finger trail along a swipe.
class VFX : public ScreenEffects {
public:
    /// Makes the dot quad from the button sheet of the main archive, then selects the effects archive.
    void Init(Engine* engineIn, ICommonModuleDataBase* commonIn);
    /// Every delivery: the chain starts again.
    void Reset();
    void RenderEffect(Engine* /*engine*/, std::int32_t /*effect*/) {}
    void RenderEffectReplay(Engine* /*engine*/) {}
    /// One frame of the trail from the drag's start to the finger at (x, y), in the touch `phase`.
    void RenderFingerTrail(std::int32_t x, std::int32_t y, std::int32_t phase);
    void ResetFingerTrail();
};

/// The small layout's effects: none of them draws anything.
class VFX_IPHONE : public ScreenEffects {  // NOLINT(readability-identifier-naming)
public:
    void Init(Engine* /*engine*/, ICommonModuleDataBase* /*common*/) {}
    void Reset() {}
    void RenderEffect(Engine* /*engine*/, std::int32_t /*effect*/) {}
    void RenderEffectReplay(Engine* /*engine*/) {}
    void RenderFingerTrail(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*phase*/) {}
    void ResetFingerTrail() {}
};
