// The menus' sheet and the cup's button as the generator makes them, read back with libpng: every
// piece lies inside the rectangle the game cuts, the cards are opaque, the highlights stay clear
// where they share rows, and nothing is drawn where the game cuts nothing.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"
#include "tests/support/ProducedPicture.h"

namespace {

namespace sprites = menu_sprites;

bool Inside(const SpriteRect& rect, int x, int y) {
    return x >= rect.x && x < rect.Right() && y >= rect.y && y < rect.Bottom();
}

// Every rectangle of the small layout that the menus and the match cut from the sheet.
const SpriteRect kCut[] = {
    sprites::kQuickMatchButton,      sprites::kPowerPlayButton,
    sprites::kPassAndPlayButton,     sprites::kTutorialIcon,
    sprites::kFanPageIcon,           sprites::kStoreIcon,
    sprites::kCreditsIcon,           sprites::kSoundOnIcon,
    sprites::kSoundOffIcon,          sprites::kIconHighlight,
    sprites::kStoreHighlight,        sprites::kBackArrow,
    sprites::kSelectArrow,           sprites::kTitlePlate,
    sprites::kPromptButton,          sprites::kWideBar,
    sprites::kStandingsRowBar,       sprites::kNameLabel,
    sprites::kNewGameButton,         sprites::kBattingTutorialButton,
    sprites::kBowlingTutorialButton, sprites::kListItem,
    sprites::kCarouselFrame,         sprites::kToggleKnob,
    sprites::kTimingBarFrame,        sprites::kTimingBarFill,
    sprites::kTimingBarNeedle,
};

TEST(MenuArt, TheSheetDrawsOnlyInsideTheRectanglesTheGameCuts) {
    const ProducedPicture sheet = ProducePicture("art/menu sheet", pictures::kMenuSheet.name);
    ASSERT_EQ(sheet.width, pictures::kMenuSheet.width);
    ASSERT_EQ(sheet.height, pictures::kMenuSheet.height);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            bool cut = false;
            for (const SpriteRect& rect : kCut) {
                cut = cut || Inside(rect, x, y);
            }
            if (!cut) {
                ASSERT_EQ(sheet.Alpha(x, y), 0) << "paint outside every cut at " << x << ", " << y;
            }
        }
    }
}

TEST(MenuArt, CardsAreOpaqueWithAClearPixelAroundThem) {
    const ProducedPicture sheet = ProducePicture("art/menu sheet", pictures::kMenuSheet.name);
    const ProducedPicture cup = ProducePicture("art/menu cup button", pictures::kCupButton.name);
    const struct {
        const ProducedPicture* picture{};
        SpriteRect rect;
    } cards[] = {{&sheet, sprites::kQuickMatchButton},      {&sheet, sprites::kPowerPlayButton},
                 {&sheet, sprites::kPassAndPlayButton},     {&sheet, sprites::kBattingTutorialButton},
                 {&sheet, sprites::kBowlingTutorialButton}, {&cup, cup_sprites::kCupButton}};
    for (const auto& card : cards) {
        const SpriteRect& r = card.rect;
        // Past the rounded corners the card is solid.
        for (int y = r.y + 12; y < r.Bottom() - 12; ++y) {
            for (int x = r.x + 2; x < r.Right() - 2; ++x) {
                ASSERT_EQ(card.picture->Alpha(x, y), 255) << x << ", " << y;
            }
        }
        // Neighbouring cards touch: each keeps its outermost pixels clear, so filtering never
        // blends one card's edge into the next.
        for (int x = r.x; x < r.Right(); ++x) {
            ASSERT_EQ(card.picture->Alpha(x, r.y), 0) << x;
            ASSERT_EQ(card.picture->Alpha(x, r.Bottom() - 1), 0) << x;
        }
        for (int y = r.y; y < r.Bottom(); ++y) {
            ASSERT_EQ(card.picture->Alpha(r.x, y), 0) << y;
            ASSERT_EQ(card.picture->Alpha(r.Right() - 1, y), 0) << y;
        }
    }
}

TEST(MenuArt, HighlightsAreTranslucentAndClearWhereTheyShareRows) {
    const ProducedPicture sheet = ProducePicture("art/menu sheet", pictures::kMenuSheet.name);
    for (const SpriteRect& rect : {sprites::kIconHighlight, sprites::kStoreHighlight}) {
        int translucent = 0;
        for (int y = rect.y; y < rect.Bottom(); ++y) {
            for (int x = rect.x; x < rect.Right(); ++x) {
                const std::uint8_t a = sheet.Alpha(x, y);
                ASSERT_LT(a, 250) << "a highlight must let its icon show through at " << x << ", " << y;
                translucent += a > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(translucent, rect.width * rect.height / 3);
    }
    // The store highlight's last five rows are the icon highlight's first five.
    for (int y = sprites::kIconHighlight.y; y < sprites::kStoreHighlight.Bottom(); ++y) {
        for (int x = sprites::kStoreHighlight.x; x < sprites::kStoreHighlight.Right(); ++x) {
            ASSERT_EQ(sheet.Alpha(x, y), 0) << x << ", " << y;
        }
    }
    // The tutorial icon's last column is the fan-page icon's first.
    for (int y = sprites::kTutorialIcon.y; y < sprites::kTutorialIcon.Bottom(); ++y) {
        ASSERT_EQ(sheet.Alpha(sprites::kFanPageIcon.x, y), 0) << y;
    }
}

}  // namespace
