// The large layout's page slides: the same transitions as the small layout's with the screens 1024
// pixels apart, its own end tests and its own stills, from a table beside the small one.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/shell/assets/SpriteRects.h"
#include "tests/menus/MenuRig.h"

namespace {

namespace sprites = menu_sprites;

struct SlideCase {
    const char* name;
    bool left;
    std::int32_t from;
    std::int32_t code;
    int frames;                ///< Frames drawn until the slide has ended, the last one included.
    std::optional<Cut> final;  ///< A draw of the final frame's screen at rest.
};

const Cut kBackground{"background.tga", 0, 0, 0, 0, 1024, 768, 1024, 769};
const Cut kPanelAtRest{"common_trans_02.png", 112, 137, 11, 11, 934, 596, 800, 495};
const Cut kBattingAtRest{"all_parts.png", 300, 315, 478, 470, 171, 199, 136, 159};
const Cut kBowlingAtRest{"all_parts.png", 591, 315, 307, 470, 171, 199, 136, 159};
const Cut kQuickMatchAtRest{"all_parts.png", 147, 277, 229, 243, 171, 226, 136, 180};

class LargeSlide : public MenuTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(LargeSlide, EndsByItsOwnTestAndShowsItsScreenAtRest) {
    const SlideCase& c = GetParam();
    ToMainMenu();
    engine.layout = 0;
    game->slideLeft = c.left ? 1 : 0;
    game->slideRight = c.left ? 0 : 1;
    game->slideFromCode = c.from;
    game->slideOutX = 0;
    game->slideInX = 480;
    Menu().slide.slideCode = c.code;
    Menu().slide.slideCounter = 0;
    game->updateSuspended = 1;
    TakeCuts();
    int frames = 0;
    CutLog last;
    while (game->updateSuspended != 0 && frames < 100) {
        Ticks(1);
        ++frames;
        last = TakeCuts();
        ASSERT_FALSE(last.empty());
        EXPECT_EQ(last.front(), kBackground) << "frame " << frames;
    }
    EXPECT_EQ(frames, c.frames);
    if (c.final) {
        EXPECT_NE(std::find(last.begin(), last.end(), *c.final), last.end()) << *c.final;
    } else {
        EXPECT_EQ(last.size(), 1U) << "only the background";
    }
}

// The steps are 0, 1, 2, ... pixels: after n frames a screen has moved n(n - 1) / 2.
INSTANTIATE_TEST_SUITE_P(
    , LargeSlide,
    ::testing::Values(SlideCase{"MainMenuToCredits", true, 1, 103, 30, kPanelAtRest},      // out <= 56 - 480
                      SlideCase{"MainMenuToTutorials", true, 1, 102, 30, kBattingAtRest},  // out <= 50 - 480
                      SlideCase{"TutorialsButtonsAtRest", true, 1, 102, 30, kBowlingAtRest},
                      SlideCase{"MainMenuToSavedMatchPrompt", true, 1, 99, 30, kPanelAtRest},  // in <= 55
                      SlideCase{"TutorialsBackToMainMenu", false, 14, 102, 32, kQuickMatchAtRest},
                      SlideCase{"StandingsToThePromptHasNoFinalFrame", true, 8, 99, 32, std::nullopt}),
    [](const ::testing::TestParamInfo<SlideCase>& param) { return std::string(param.param.name); });

}  // namespace
