/*
 * Draws the fading trail of dots that follows a finger's drag, using a fixed ring of dots and one
 * shared quad. While the drag lasts, RenderFingerTrail rebuilds the chain from the drag's start to
 * the finger, and InsertFTPoint fills the gap by repeated halving. Each frame then draws the
 * active dots and fades them, so the trail dies away after the drag ends. VFX::Init must have made
 * the quad before anything shows.
 */
#include "game/match/ScreenEffects.h"

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/resource/ResourceManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

constexpr std::int32_t kDragPhase = 4;
constexpr std::size_t kMainArchive = 0;
constexpr std::size_t kEffectsArchive = 3;

// Integer division rounds down, so even 1 becomes 0 and a fading dot does reach its end.
constexpr Fixed NineTenths(Fixed value) { return value * 9 / 10; }

}  // namespace

// Defined here, where Quad is a complete type, because the header only declares it and the
// unique_ptr needs the full type to delete it.
ScreenEffects::ScreenEffects() = default;
ScreenEffects::~ScreenEffects() = default;

void ScreenEffects::FreeDots() { dots.fill(FingerTrailDot{}); }

std::int32_t ScreenEffects::AddFTPoint(std::int32_t x, std::int32_t y) {
    const std::int32_t slot = nextDot;
    FingerTrailDot& dot = dots[static_cast<std::size_t>(slot)];
    dot = FingerTrailDot{};
    dot.active = 1;
    dot.x = x;
    dot.y = y;
    // After slot 19 comes slot 0, so a full ring gives up its oldest dot.
    nextDot = (nextDot + 1) % static_cast<std::int32_t>(kDots);
    return slot;
}

// For a drag from x = 0 to x = 100 the dots end at 0, 25, 50, 75 and 100, with sizes of about 39,
// 44, 49, 54 and 60 pixels.
void ScreenEffects::InsertFTPoint(std::int32_t a, std::int32_t b) {
    // Each split halves the gap, so a gap of any screen length ends within a dozen splits.
    for (;;) {
        FingerTrailDot& dotA = dots[static_cast<std::size_t>(a)];
        const FingerTrailDot& dotB = dots[static_cast<std::size_t>(b)];
        const std::int64_t dx = dotB.x - dotA.x;
        const std::int64_t dy = dotB.y - dotA.y;
        const auto gap = static_cast<std::int32_t>(IntSqrt64(static_cast<std::uint64_t>(dx * dx + dy * dy)));
        dotA.size = NineTenths(dotB.size);
        dotA.alpha = NineTenths(dotB.alpha);
        if (gap <= kLongestGap) {
            return;
        }
        const std::int32_t midX = (dotA.x + dotB.x) / 2;
        const std::int32_t midY = (dotA.y + dotB.y) / 2;
        const Fixed size = NineTenths(dotB.size);
        const Fixed alpha = NineTenths(dotB.alpha);
        const std::int32_t m = AddFTPoint(midX, midY);
        FingerTrailDot& mid = dots[static_cast<std::size_t>(m)];
        mid.size = size;
        mid.alpha = alpha;
        FingerTrailDot& start = dots[static_cast<std::size_t>(a)];
        start.size = NineTenths(mid.size);
        start.alpha = NineTenths(mid.alpha);
        // The half nearer the finger is finished first, since sizes are derived from b towards a:
        // the midpoint's size must be final before the loop goes on with the half from a to m.
        InsertFTPoint(m, b);
        b = m;
    }
}

void VFX::Init(Engine* engineIn, ICommonModuleDataBase* commonIn) {
    engine = engineIn;
    common = commonIn;
    const Game* game = common != nullptr ? common->game : nullptr;
    ResourceManager* resources = engine != nullptr ? engine->resourceManager : nullptr;
    if (resources != nullptr && game != nullptr) {
        resources->SetDatFile(game->archiveNames[kMainArchive]);
    }
    if (engine != nullptr) {
        dotQuad = std::make_unique<Quad>(engine);
        dotQuad->Load(pictures::kHudSheet.name);
        const SpriteRect& cut = hud_sprites::large::kTrailDot;
        dotQuad->SetSubImage(cut.x * kFixedOne, cut.y * kFixedOne, cut.Right() * kFixedOne,
                             cut.Bottom() * kFixedOne);
    }
    if (resources != nullptr && game != nullptr) {
        resources->SetDatFile(game->archiveNames[kEffectsArchive]);
    }
    nextDot = 0;
    lastDotB = 0;
    lastDotA = 0;
    dotsCleared = 0;
    effectFinished = 0;
}

void VFX::Reset() {
    nextDot = 0;
    lastDotB = 0;
    lastDotA = 0;
}

// The first frame in the drag phase only notes where the drag began; dots appear from the second.
// In any other phase no dots are added and those left fade out.
void VFX::RenderFingerTrail(std::int32_t x, std::int32_t y, std::int32_t phase) {
    if (phase != kDragPhase) {
        dragStarted = 0;
    } else if (dragStarted == 0) {
        dragStartX = x;
        dragStartY = y;
        dragStarted = 1;
    } else {
        FreeDots();
        lastDotA = AddFTPoint(dragStartX, dragStartY);
        lastDotB = AddFTPoint(x, y);
        InsertFTPoint(lastDotA, lastDotB);
    }
    for (FingerTrailDot& dot : dots) {
        if (dot.active == 0) {
            continue;
        }
        if (dotQuad != nullptr) {
            dotQuad->SetScale(kFixedOne, kFixedOne, kFixedOne);
            dotQuad->SetColor(kFixedOne, kFixedOne, kFixedOne, dot.alpha);
            // Half the size is taken off to centre the dot on its point: 60 pixels wide at x =
            // 100, it spans 70 to 130.
            dotQuad->Render2D(dot.x * kFixedOne - dot.size / 2, dot.y * kFixedOne - dot.size / 2, dot.size,
                              dot.size);
        }
        dot.size = NineTenths(dot.size);
        dot.alpha = NineTenths(dot.alpha);
        if (dot.size <= 0 || dot.alpha <= 0) {
            dot = FingerTrailDot{};
        }
    }
    // Lets the next ResetFingerTrail do its work; after that, repeated calls return at once until
    // a trail is rendered again.
    dotsCleared = 0;
}

void VFX::ResetFingerTrail() {
    if (dotsCleared != 0) {
        return;
    }
    nextDot = 0;
    lastDotA = 0;
    lastDotB = 0;
    dragStarted = 0;
    FreeDots();
    dotsCleared = 1;
}
