// Page 16, the Test match description: left and right arrows set the overs per day (9, 12 or 15),
// the venue and the difficulty, each written into the common data at once; Continue starts the
// Test and Back returns to the team selection it came from. Only the large layout draws the page;
// on the others its arrows and keys still react at their places.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "commonSrc/core/Engine.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/MatchSetUp.h"
#include "game/menus/Menu.h"
#include "game/menus/VenueNames.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"

namespace {

constexpr unsigned kLayoutLarge = 0;
constexpr unsigned kLayoutSmall = 1;

constexpr std::int32_t kFewestOversPerDay = 9;
constexpr std::int32_t kMiddleOversPerDay = 12;
constexpr std::int32_t kMostOversPerDay = 15;
/// The page offers the first five venues; a random sixth drawn on entry stays until an arrow moves.
constexpr std::int32_t kLastOfferedVenue = 4;
constexpr std::int32_t kLastDifficulty = 2;
constexpr std::array<const char*, 3> kDifficultyNames{"EASY", "MEDIUM", "HARD"};

/// The three rows' arrow boxes, left then right; the large layout's are offsets from the row shift.
struct ArrowRow {
    TouchBox left;
    TouchBox right;
};
struct ArrowBoxes {
    ArrowRow overs, venue, difficulty;
    bool shifted = false;
};
constexpr ArrowBoxes kSmallArrows{
    {{290, 96, 320, 121}, {413, 96, 443, 121}},
    {{290, 145, 320, 170}, {413, 145, 443, 170}},
    {{290, 195, 320, 220}, {415, 195, 445, 220}},
    false,
};
constexpr ArrowBoxes kLargeArrows{
    {{594, 333, 674, 393}, {875, 333, 955, 393}},
    {{594, 450, 674, 510}, {875, 450, 955, 510}},
    {{594, 567, 674, 627}, {875, 567, 955, 627}},
    true,
};

constexpr int kKeyBoxesX = 0;   ///< Percent of the screen width.
constexpr int kKeyBoxesY = 87;  ///< Percent of the screen height.
constexpr unsigned char kLabelFont = 1;
constexpr unsigned char kValueFont = 2;

// The large layout's values: x by venue (the last for any venue the table has no place for) and by
// difficulty.
constexpr std::array<int, 6> kVenueNameX{740, 728, 728, 734, 746, 710};
constexpr std::array<int, 3> kDifficultyNameX{755, 738, 755};

std::int32_t TestOversPerDayAfterLeft(std::int32_t oversPerDay) {
    return oversPerDay == kMostOversPerDay ? kMiddleOversPerDay : kFewestOversPerDay;
}

std::int32_t TestOversPerDayAfterRight(std::int32_t oversPerDay) {
    return oversPerDay == kFewestOversPerDay ? kMiddleOversPerDay : kMostOversPerDay;
}

}  // namespace

void CMenu::TestMatchDescPageUpdate() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    MatchDescriptionState& d = matchDescription;
    if (pages.TakeFirstFrame(kPageTestMatchDescription)) {
        d.testOversPerDay = kFewestOversPerDay;
        d.stadiumIndex = 0;
        d.difficultyIndex = 0;
        data.difficulty = 0;
        if (data.passAndPlay != 0 || data.quickMatch != 0) {
            data.stadium = RandomVenue(Ticks());
            d.stadiumIndex = data.stadium;
        }
    }
    ProcessSelectBackTouchEvents(nullptr, kKeyBoxesX, kKeyBoxesY);
    UpdateContinueKey(navigation.pageChangeData[0]);
    UpdateBackKey(navigation.pageChangeData[1]);

    if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0) {
        const unsigned layoutId = engine != nullptr ? engine->GetDeviceId() : kLayoutSmall;
        const ArrowBoxes& boxes = layoutId == kLayoutSmall ? kSmallArrows : kLargeArrows;
        const std::int32_t dy = boxes.shifted ? MatchDescriptionState::kTestRowsShift : 0;
        const int x = X();
        const int y = Y();
        const auto hit = [&](const TouchBox& box) {
            return TouchBox{box.left, box.top + dy, box.right, box.bottom + dy}.Holds(x, y);
        };
        if (hit(boxes.overs.left)) {
            d.testOversPerDay = TestOversPerDayAfterLeft(d.testOversPerDay);
            data.overs = static_cast<std::uint8_t>(d.testOversPerDay);
        }
        if (hit(boxes.overs.right)) {
            d.testOversPerDay = TestOversPerDayAfterRight(d.testOversPerDay);
            data.overs = static_cast<std::uint8_t>(d.testOversPerDay);
        }
        if (hit(boxes.venue.left)) {
            d.stadiumIndex = std::max(0, d.stadiumIndex - 1);
            data.stadium = static_cast<std::uint8_t>(d.stadiumIndex);
        }
        if (hit(boxes.venue.right)) {
            d.stadiumIndex = std::clamp(d.stadiumIndex + 1, 0, kLastOfferedVenue);
            data.stadium = static_cast<std::uint8_t>(d.stadiumIndex);
        }
        if (hit(boxes.difficulty.left)) {
            d.difficultyIndex = std::max(0, d.difficultyIndex - 1);
        }
        if (hit(boxes.difficulty.right)) {
            d.difficultyIndex = std::min(kLastDifficulty, d.difficultyIndex + 1);
        }
        data.difficulty = static_cast<std::uint8_t>(std::clamp(d.difficultyIndex, 0, kLastDifficulty));
    }
    UpdateBrisvalLogo();
}

void CMenu::TestMatchDescPageRender2d() {
    const unsigned layoutId = engine != nullptr ? engine->GetDeviceId() : kLayoutSmall;
    if (layoutId == kLayoutLarge) {
        RenderTestMatchDescIpad();
    } else if (layoutId == kLayoutSmall) {
        RenderTestMatchDescIPhone();
    } else {
        RenderTestMatchDescIPhone4g();
    }
}

void CMenu::RenderTestMatchDescIpad() {
    const MatchDescriptionState& d = matchDescription;
    const int dy = MatchDescriptionState::kTestRowsShift;
    MenuSelectBack();
    CFont* label = Font(kLabelFont);
    CFont::DrawText(label, "SELECT OVERS PER DAY", 194, 344 + dy, false);
    CFont::DrawText(label, "SELECT YOUR STADIUM", 194, 458 + dy, false);
    CFont::DrawText(label, "SELECT DIFFICULTY", 194, 572 + dy, false);
    if (commonData != nullptr && d.testOversPerDay == kFewestOversPerDay) {
        commonData->overs = static_cast<std::uint8_t>(kFewestOversPerDay);
    }

    CFont* value = Font(kValueFont);
    std::array<char, 12> overs{};
    std::snprintf(overs.data(), overs.size(), "%d", static_cast<int>(d.testOversPerDay));
    CFont::DrawText(value, overs.data(), 767, 340 + dy, false);
    // Indexes are bounded before they pick a name: the fields are shared with page 22.
    const auto venue = static_cast<std::size_t>(
        std::clamp(d.stadiumIndex, 0, static_cast<std::int32_t>(kVenueNames.size()) - 1));
    const std::string venueName(kVenueNames[venue]);
    CFont::DrawText(value, venueName.c_str(), kVenueNameX[venue], 456 + dy, false);
    const auto difficulty = static_cast<std::size_t>(std::clamp(d.difficultyIndex, 0, kLastDifficulty));
    CFont::DrawText(value, kDifficultyNames[difficulty], kDifficultyNameX[difficulty], 570 + dy, false);
}
