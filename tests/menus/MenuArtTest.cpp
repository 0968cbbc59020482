// The menus' sheet and the cup's button as the generator makes them, read back with libpng: every
// piece lies inside the rectangle the game cuts, the cards are opaque, the highlights stay clear
// where they share rows, and nothing is drawn where the game cuts nothing.

#include <gtest/gtest.h>

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

namespace sprites = menu_sprites;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    [[nodiscard]] std::uint8_t Alpha(int x, int y) const {
        return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                        4 +
                    3];
    }
};

/// Runs the producer `producer` and decodes its entry `name` with libpng; with ORV_SCREENSHOT_DIR set
/// the PNG is also written there to be looked at.
Picture Produce(std::string_view producer, std::string_view name) {
    ContentSet content;
    std::string error;
    for (const RegisteredProducer& part : RegisteredProducers()) {
        if (part.name == producer) {
            EXPECT_TRUE(part.producer(content, error)) << error;
        }
    }
    Picture picture;
    for (const ArchiveFile& archive : content.Archives()) {
        for (const ArchiveEntry& entry : archive.entries) {
            if (entry.name != name) {
                continue;
            }
            if (const char* dir = std::getenv("ORV_SCREENSHOT_DIR")) {
                std::ofstream(std::filesystem::path(dir) / entry.name, std::ios::binary)
                    .write(reinterpret_cast<const char*>(entry.bytes.data()),
                           static_cast<std::streamsize>(entry.bytes.size()));
            }
            png_image image{};
            image.version = PNG_IMAGE_VERSION;
            EXPECT_NE(0, png_image_begin_read_from_memory(&image, entry.bytes.data(), entry.bytes.size()));
            image.format = PNG_FORMAT_RGBA;
            picture.width = static_cast<int>(image.width);
            picture.height = static_cast<int>(image.height);
            picture.rgba.resize(PNG_IMAGE_SIZE(image));
            EXPECT_NE(0, png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr));
        }
    }
    EXPECT_GT(picture.width, 0) << name << " was not made";
    return picture;
}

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
    const Picture sheet = Produce("art/menu sheet", pictures::kMenuSheet.name);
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
    const Picture sheet = Produce("art/menu sheet", pictures::kMenuSheet.name);
    const Picture cup = Produce("art/menu cup button", pictures::kCupButton.name);
    const struct {
        const Picture* picture;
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
    const Picture sheet = Produce("art/menu sheet", pictures::kMenuSheet.name);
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
