#pragma once
// What the widget tests share: an engine whose renderer logs every screen quad with its sub-image,
// the menu's two picture sheets served from memory, the selectors as the menu configures them, and
// a way to drive a carousel frame by frame.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/math/Vector3.h"
#include "game/menus/widgets/Carousel.h"
#include "game/menus/widgets/CarouselMotion.h"
#include "game/menus/widgets/Selector.h"
#include "game/shell/CommonModuleData.h"
#include "tests/shellmanagers/ManagerEngine.h"

/// A whole-pixel point as the 16.16 touch a page hands a carousel.
[[nodiscard]] inline Vector3 Px(std::int32_t x, std::int32_t y) {
    return Vector3{x * kFixedOne, y * kFixedOne, 0};
}
/// A 16.16 value in whole pixels, for comparing with values that are whole by construction.
[[nodiscard]] inline std::int32_t Pixels(Fixed value) { return value / kFixedOne; }

/// One selector as the menu builds it on a layout: `CNewMenu::Init`'s arguments after the font.
struct SelectorConfig {
    const char* name;
    std::int32_t type;
    std::int32_t items;
    std::int32_t originX;
    std::int32_t originY;
    std::int32_t spacing;
    std::int32_t width;
    std::int32_t height;
    std::int32_t left;
    std::int32_t right;
    std::int32_t top;
    std::int32_t bottom;
    std::int32_t vertical;
    std::int32_t excluded;
    std::int32_t initial;
};

/// The menu's seven selectors on the small layout, in the order team 1, format, overs, overs per day,
/// venue, difficulty, team 2.
extern const std::array<SelectorConfig, 7> kSmallSelectors;
inline const SelectorConfig& kUserTeams = kSmallSelectors[0];
inline const SelectorConfig& kFormats = kSmallSelectors[1];
inline const SelectorConfig& kOvers = kSmallSelectors[2];
inline const SelectorConfig& kOversPerDay = kSmallSelectors[3];
inline const SelectorConfig& kVenues = kSmallSelectors[4];
inline const SelectorConfig& kDifficulties = kSmallSelectors[5];
inline const SelectorConfig& kOpponents = kSmallSelectors[6];

/// `ManagerEngine` answering the large layout.
class LargeLayoutEngine : public ManagerEngine {
public:
    unsigned int GetDeviceId() override { return 0; }
};

/// The engine with "all_parts.png" (512 x 512) and "flags.png" (512 x 256) in its archive, and a
/// common data (no fonts loaded, so captions draw nothing).
class WidgetRig {
public:
    explicit WidgetRig(std::unique_ptr<ManagerEngine> engineIn = std::make_unique<ManagerEngine>());

    /// A selector built as the menu builds `config`, drawing through this rig.
    [[nodiscard]] std::unique_ptr<CNewMenu> Make(const SelectorConfig& config);
    /// The quads and sub-images drawn since the last call ("uv x1 y1 x2 y2", "quad x y w h").
    CallLog TakeDraws() { return engine->TakeCalls(); }

    std::unique_ptr<ManagerEngine> engine;
    CCommonModuleData common;
};

/// A carousel built as the menu builds `config`, without an engine: the maths alone.
[[nodiscard]] std::unique_ptr<CFrames> MakeBare(const SelectorConfig& config);

/// One frame of a page: the carousel's update at (x, y) in `phase`, then its drawing (which is where
/// the selection is found).
void Frame(CFrames& frames, std::int32_t x, std::int32_t y, std::int32_t phase,
           std::int32_t excluded = kNoExcludedItem);

/// A press held for a frame and lifted on the same spot.
void Tap(CFrames& frames, std::int32_t x, std::int32_t y, std::int32_t excluded = kNoExcludedItem);

/// Frames with the finger up until no fling or snap runs, at most `limit`; how many it took, or
/// `limit` + 1 when it never came to rest.
std::int32_t SettleFrames(CFrames& frames, std::int32_t limit = 400, std::int32_t excluded = kNoExcludedItem);

/// Whole-pixel positions along the carousel, item by item.
[[nodiscard]] std::vector<std::int32_t> Along(const CFrames& frames);
