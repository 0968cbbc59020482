/*
 * Builds the engine and carousels that widget tests run on, and moves those carousels frame by
 * frame. Make and MakeBare read the same SelectorConfig, the first giving a selector that draws
 * through the rig, the second a carousel with no engine. Frame is the single step that drives a
 * carousel; Tap and SettleFrames go through it, and Along reads the positions that result.
 */
#include "tests/menuwidgets/WidgetRig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/PngFile.h"

namespace {

/// A PNG of `width` x `height` grey pixels, as the archive serves it.
std::vector<std::uint8_t> GreyPng(int width, int height) {
    RgbImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 128);
    // The size is part of the name, so the 512 x 512 and 512 x 256 sheets get different files.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("menuwidgets-" + std::to_string(width) + "x" + std::to_string(height) + "-" +
         std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
    EXPECT_TRUE(WritePng(path, image));
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace

// The header's kUserTeams to kOpponents refer to these rows by index, so their order must not
// change. Each team row excludes the item the other starts on: team 1 starts at 0 and excludes 3,
// team 2 starts at 3 and excludes 0.
const std::array<SelectorConfig, 7> kSmallSelectors{{
    {"teamMenu1", kSelectorUserTeam, 14, 62, 81, 22, 45, 45, 62, 216, 22, 139, 0, 3, 0},
    {"formatMenu", kSelectorFormat, 2, 15, 206, 1, 82, 32, 15, 97, 174, 272, 1, -1, 0},
    {"oversMenu", kSelectorOvers, 6, 112, 206, 1, 82, 32, 112, 194, 174, 272, 1, -1, 0},
    {"oversPerDayMenu", kSelectorOversPerDay, 3, 112, 206, 1, 82, 32, 112, 194, 174, 272, 1, -1, 0},
    {"venueMenu", kSelectorVenue, 6, 208, 206, 1, 160, 32, 208, 368, 174, 272, 1, -1, 0},
    {"difficultyMenu", kSelectorDifficulty, 3, 379, 206, 1, 82, 32, 379, 462, 174, 272, 1, -1, 0},
    {"teamMenu2", kSelectorOpponentTeam, 14, 264, 81, 22, 45, 45, 264, 418, 22, 139, 0, 0, 3},
}};

WidgetRig::WidgetRig(std::unique_ptr<ManagerEngine> engineIn) : engine(std::move(engineIn)) {
    engine->UseArchive({{1, "all_parts.png", GreyPng(512, 512)}, {2, "flags.png", GreyPng(512, 256)}});
    // A plain pointer to the engine the rig owns. The engine is declared before the common data,
    // so it is destroyed after it.
    common.engine = engine.get();
}

std::unique_ptr<CNewMenu> WidgetRig::Make(const SelectorConfig& c) {
    auto selector = std::make_unique<CNewMenu>();
    // Init receives pointers into this rig, so the rig must outlive the selector. Spacing goes in
    // as whole pixels.
    selector->Init(engine.get(), &common, nullptr, c.items, Px(c.originX, c.originY), c.spacing, c.width,
                   c.height, c.left, c.right, c.top, c.bottom, c.type, c.vertical, c.excluded, c.initial);
    return selector;
}

std::unique_ptr<CFrames> MakeBare(const SelectorConfig& c) {
    // Built as the selector builds it: the carousel, then its middle and size again.
    auto frames = std::make_unique<CFrames>();
    // Here the spacing is converted to 16.16 first, unlike in Make.
    frames->Init(nullptr, nullptr, nullptr, c.items, Px(c.originX, c.originY), c.spacing * kFixedOne, c.width,
                 c.height, c.left, c.right, c.top, c.bottom, c.type, c.vertical, c.excluded, c.initial);
    const bool teamRow = c.type == kSelectorUserTeam || c.type == kSelectorOpponentTeam;
    // The middle lies on the axis the carousel moves along: 62 + (216 - 62) / 2 = 139 across for
    // teamMenu1, 174 + (272 - 174) / 2 = 223 down for formatMenu.
    frames->SetMidPoint(teamRow ? Px(c.left + (c.right - c.left) / 2, 0)
                                : Px(0, c.top + (c.bottom - c.top) / 2));
    return frames;
}

void Frame(CFrames& frames, std::int32_t x, std::int32_t y, std::int32_t phase, std::int32_t excluded) {
    frames.Update(Px(x, y), phase, excluded);
    frames.UpdateFramesRendering(0, false, excluded);
}

void Tap(CFrames& frames, std::int32_t x, std::int32_t y, std::int32_t excluded) {
    Frame(frames, x, y, kCarouselPressed, excluded);
    Frame(frames, x, y, kCarouselReleased, excluded);
}

std::int32_t SettleFrames(CFrames& frames, std::int32_t limit, std::int32_t excluded) {
    // The state is checked before each step, so a carousel already at rest gives 0, and one that
    // stops on the last allowed frame gives `limit`.
    for (std::int32_t frame = 0; frame <= limit; ++frame) {
        const CarouselState& state = frames.state();
        if (!state.Flinging() && !state.Snapping()) {
            return frame;
        }
        // Copied out, because `state` refers to data that Frame changes.
        const Vector3 last = state.pressPos;
        Frame(frames, Pixels(last.x), Pixels(last.y), kCarouselReleased, excluded);
    }
    return limit + 1;
}

std::vector<std::int32_t> Along(const CFrames& frames) {
    std::vector<std::int32_t> along;
    for (const Vector3& position : frames.state().positions) {
        // Pixels divides, so a position between two pixels loses its fraction towards zero.
        along.push_back(Pixels(frames.geometry().vertical ? position.y : position.x));
    }
    return along;
}
