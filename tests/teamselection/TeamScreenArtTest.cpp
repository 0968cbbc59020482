// The team selection page's picture as the generator makes it, read back with libpng: it is opaque
// except for the windows through which the page's widgets show, and those follow the widgets.

#include <gtest/gtest.h>

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "game/menus/MenuSelectors.h"
#include "game/shell/assets/ScreenPictures.h"

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    [[nodiscard]] int Alpha(int x, int y) const {
        return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                        4 +
                    3];
    }
};

/// The team screen drawn by its producer and decoded with libpng; with ORV_SCREENSHOT_DIR set it is
/// also written there to be looked at.
Picture TeamScreen() {
    ContentSet content;
    std::string error;
    for (const RegisteredProducer& part : RegisteredProducers()) {
        if (part.name == "art/team screen") {
            EXPECT_TRUE(part.producer(content, error)) << error;
        }
    }
    Picture picture;
    for (const ArchiveFile& archive : content.Archives()) {
        for (const ArchiveEntry& entry : archive.entries) {
            if (entry.name != pictures::kTeamScreen.name) {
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
    return picture;
}

constexpr int kOpaque = 255;

TEST(TeamScreenArt, ListsShowThroughTheirWindowsWithTheMiddleRowClear) {
    const Picture screen = TeamScreen();
    ASSERT_EQ(screen.width, pictures::kTeamScreen.width);
    ASSERT_EQ(screen.height, pictures::kTeamScreen.height);
    for (const std::size_t i : {1U, 2U, 3U, 4U}) {
        const SelectorConfig& list = menu_selectors::kSmall.selectors[i];
        const int cx = (list.boundsLeft + list.boundsRight) / 2;
        const int middle = (list.boundsTop + list.boundsBottom) / 2;
        EXPECT_EQ(screen.Alpha(cx, middle), 0) << "the selected row of list " << i;
        EXPECT_EQ(screen.Alpha(list.boundsLeft + 6, middle + 5), 0);
        EXPECT_LT(screen.Alpha(cx, list.boundsTop + 8), 160) << "the row above shows, dimmed";
        EXPECT_LT(screen.Alpha(cx, list.boundsBottom - 8), 160) << "the row below shows, dimmed";
        EXPECT_EQ(screen.Alpha(cx, list.boundsTop - 14), kOpaque) << "its heading's band is solid";
        EXPECT_EQ(screen.Alpha(list.boundsLeft - 5, middle), kOpaque);
        EXPECT_EQ(screen.Alpha(list.boundsRight + 5, middle), kOpaque);
    }
}

TEST(TeamScreenArt, TheCarouselsShowThroughAndEverythingElseIsSolid) {
    const Picture screen = TeamScreen();
    ASSERT_EQ(screen.width, pictures::kTeamScreen.width);
    for (const std::size_t i : {0U, 5U}) {
        const SelectorConfig& row = menu_selectors::kSmall.selectors[i];
        const int middle = row.boundsLeft + (row.boundsRight - row.boundsLeft) / 2;
        // The middle flag, its neighbours' inner halves and the team's name under it.
        for (const int x : {middle - 60, middle, middle + 60}) {
            EXPECT_EQ(screen.Alpha(x, row.y), 0) << i << " at " << x;
        }
        EXPECT_EQ(screen.Alpha(middle, row.y + 40), 0) << "the name";
        EXPECT_EQ(screen.Alpha(middle, 12), kOpaque) << "above the window";
    }
    EXPECT_EQ(screen.Alpha(240, 81), kOpaque) << "between the carousels";
    for (const ToggleConfig& toggle : menu_selectors::kSmall.toggles) {
        EXPECT_EQ(screen.Alpha(toggle.x + toggle.width / 4, toggle.y + toggle.height / 2), kOpaque)
            << "the switch's track lies under its knob";
    }
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{479, 319}, std::pair{240, 300}, std::pair{8, 290}}) {
        EXPECT_EQ(screen.Alpha(x, y), kOpaque) << x << ", " << y;
    }
    // The art's edge is repeated outwards for the filter; past that the texture is clear, because
    // a page slide draws it whole beside the next page.
    EXPECT_EQ(screen.Alpha(481, 100), kOpaque);
    for (const auto& [x, y] : {std::pair{482, 100}, std::pair{511, 0}, std::pair{500, 500}}) {
        EXPECT_EQ(screen.Alpha(x, y), 0) << x << ", " << y;
    }
}

}  // namespace
