// Page 22, the match description: left and right arrows set the format (Test or one-day), the overs,
// the stadium and the difficulty, each written into the common data at once; Continue starts the
// match, after the saved-match prompt when the mode has a saved match, and Back returns to the team
// selection. Only the large layout draws the page; on the others its arrows and keys still react.

#include <algorithm>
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

constexpr std::array<const char*, 2> kFormatNames{"TEST", "ONE-DAY"};
constexpr std::array<std::int32_t, 3> kTestOversPerDay{9, 12, 15};
constexpr std::array<std::int32_t, 7> kOneDayOversChoices{1, 2, 3, 5, 10, 20, 50};
constexpr std::array<const char*, 3> kDifficultyNames{"EASY", "MEDIUM", "HARD"};
constexpr std::int32_t kFormats = 2;
constexpr std::int32_t kStadiums = static_cast<std::int32_t>(kVenueNames.size());
constexpr std::int32_t kDifficulties = 3;

/// The four rows' arrow boxes, left then right; the large layout's are offsets from the row shift.
struct ArrowRow {
    TouchBox left;
    TouchBox right;
};
struct ArrowBoxes {
    ArrowRow format, overs, stadium, difficulty;
    bool shifted = false;
};
constexpr ArrowBoxes kSmallArrows{
    {{290, 96, 320, 121}, {413, 96, 443, 121}},
    {{290, 96, 320, 121}, {413, 96, 443, 121}},
    {{290, 145, 320, 170}, {413, 145, 443, 170}},
    {{290, 195, 320, 220}, {415, 195, 445, 220}},
    false,
};
constexpr ArrowBoxes kLargeArrows{
    {{594, 216, 674, 276}, {875, 216, 955, 276}},
    {{594, 333, 674, 393}, {875, 333, 955, 393}},
    {{594, 450, 674, 510}, {875, 450, 955, 510}},
    {{594, 567, 674, 627}, {875, 567, 955, 627}},
    true,
};

[[nodiscard]] TouchBox Shifted(TouchBox box, std::int32_t dy) {
    return TouchBox{box.left, box.top + dy, box.right, box.bottom + dy};
}

constexpr int kKeyBoxesX = 0;   ///< Percent of the screen width.
constexpr int kKeyBoxesY = 87;  ///< Percent of the screen height.
constexpr unsigned char kHeadingFont = 4;
constexpr unsigned char kLabelFont = 1;
constexpr unsigned char kValueFont = 2;
constexpr std::int32_t kBackRowY = 92;

// The large layout's values: x by stadium and by difficulty.
constexpr std::array<int, 6> kStadiumNameX{740, 728, 728, 734, 746, 710};
constexpr std::array<int, 3> kDifficultyNameX{755, 738, 755};

}  // namespace

void CMenu::LoadMatchDescriptionOvers() {
    MatchDescriptionState& d = matchDescription;
    if (d.formatIndex == 0) {
        std::copy(kTestOversPerDay.begin(), kTestOversPerDay.end(), d.oversChoices.begin());
        d.oversCount = static_cast<std::int32_t>(kTestOversPerDay.size());
    } else {
        d.oversChoices = kOneDayOversChoices;
        d.oversCount = static_cast<std::int32_t>(kOneDayOversChoices.size());
    }
    std::fill(d.oversChoices.begin() + d.oversCount, d.oversChoices.end(), 0);
}

void CMenu::FormatMatchDescPageUpdate() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    MatchDescriptionState& d = matchDescription;
    if (pages.TakeFirstFrame(kPageMatchDescription)) {
        d.formatIndex = 0;
        d.oversIndex = 0;
        d.stadiumIndex = 0;
        d.difficultyIndex = 0;
        LoadMatchDescriptionOvers();
        d.testOversPerDay = kTestOversPerDay[0];
        data.difficulty = 0;
        data.limitedOvers = 0;
        if (data.passAndPlay != 0 || data.quickMatch != 0) {
            data.stadium = RandomVenue(Ticks());
            d.stadiumIndex = data.stadium;
        }
    }
    ProcessSelectBackTouchEvents(nullptr, kKeyBoxesX, kKeyBoxesY);
    if (data.resumeChoice != 0) {
        UpdateResumeGameScreen();
        // The prompt answers with the continue key once its button's bounce has ended, a frame
        // that ends no tap: the dispatcher is armed for that answer as the main menu arms it, or
        // RESUME and NEW would slide the prompt away and start nothing.
        if (data.resumeChoice == 0 && (prompt.dialogLeftChosen != 0 || prompt.dialogRightChosen != 0)) {
            game->tapped = 1;
        }
    }
    UpdateContinueKey(navigation.pageChangeData[0]);
    UpdateBackKey(navigation.pageChangeData[1]);

    if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0) {
        const unsigned layoutId = engine != nullptr ? engine->GetDeviceId() : kLayoutSmall;
        const ArrowBoxes& boxes = layoutId == kLayoutSmall ? kSmallArrows : kLargeArrows;
        const std::int32_t dy = boxes.shifted ? d.yFormatShift : 0;
        const int x = X();
        const int y = Y();
        const auto hit = [&](const TouchBox& box) { return Shifted(box, dy).Holds(x, y); };
        const auto changeFormat = [&](std::int32_t to) {
            d.formatIndex = std::clamp(to, 0, kFormats - 1);
            data.limitedOvers = d.formatIndex;
            d.oversIndex = 0;
            LoadMatchDescriptionOvers();
            data.overs = static_cast<std::uint8_t>(d.oversChoices[0]);
        };
        const auto changeOvers = [&](std::int32_t to) {
            d.oversIndex = std::clamp(to, 0, std::max(d.oversCount, 1) - 1);
            data.overs = static_cast<std::uint8_t>(d.oversChoices[static_cast<std::size_t>(d.oversIndex)]);
        };
        const auto changeStadium = [&](std::int32_t to) {
            d.stadiumIndex = std::clamp(to, 0, kStadiums - 1);
            data.stadium = static_cast<std::uint8_t>(d.stadiumIndex);
        };
        if (hit(boxes.format.left)) {
            changeFormat(d.formatIndex - 1);
        }
        if (hit(boxes.format.right)) {
            changeFormat(d.formatIndex + 1);
        }
        if (hit(boxes.overs.left)) {
            changeOvers(d.oversIndex - 1);
        }
        if (hit(boxes.overs.right)) {
            changeOvers(d.oversIndex + 1);
        }
        if (hit(boxes.stadium.left)) {
            changeStadium(d.stadiumIndex - 1);
        }
        if (hit(boxes.stadium.right)) {
            changeStadium(d.stadiumIndex + 1);
        }
        if (hit(boxes.difficulty.left)) {
            d.difficultyIndex = std::max(0, d.difficultyIndex - 1);
        }
        if (hit(boxes.difficulty.right)) {
            d.difficultyIndex = std::min(kDifficulties - 1, d.difficultyIndex + 1);
        }
        data.difficulty = static_cast<std::uint8_t>(std::clamp(d.difficultyIndex, 0, kDifficulties - 1));
    }
    UpdateBrisvalLogo();
}

void CMenu::FormatMatchDescPageRender2d() {
    const unsigned layoutId = engine != nullptr ? engine->GetDeviceId() : kLayoutSmall;
    if (layoutId == kLayoutLarge) {
        RenderFormatMatchDescIpad();
    } else if (layoutId == kLayoutSmall) {
        RenderFormatMatchDescIPhone();
    } else {
        RenderFormatMatchDescIPhone4g();
    }
    if (commonData == nullptr || commonData->resumeChoice == 0) {
        return;
    }
    if (layoutId == kLayoutLarge) {
        RenderResumeGameScreen(0);
        list.buttonRowY = kBackRowY;
        CFont::DrawText(Font(kLabelFont), "Back", 91, 724, false);
    } else if (bounce.buttonAnimRunning != 0) {
        // The prompt is not drawn here, but its answer waits for the pressed button's bounce, which
        // only the drawing moves on: without this RESUME and NEW would never act.
        RenderButtonAnimation();
    }
}

void CMenu::RenderFormatMatchDescIpad() {
    MatchDescriptionState& d = matchDescription;
    d.yFormatShift = MatchDescriptionState::kDrawnShift;
    const int dy = d.yFormatShift;
    CFont::DrawText(Font(kHeadingFont), "MATCH DESCRIPTION", 390, 58, false);
    MenuSelectBack();
    CFont* label = Font(kLabelFont);
    CFont::DrawText(label, "SELECT FORMAT", 194, 230 + dy, false);
    CFont::DrawText(label, "SELECT OVERS PER DAY", 194, 344 + dy, false);
    CFont::DrawText(label, "SELECT YOUR STADIUM", 194, 458 + dy, false);
    CFont::DrawText(label, "SELECT DIFFICULTY", 194, 572 + dy, false);

    CFont* value = Font(kValueFont);
    const auto at = [](std::int32_t index, std::int32_t size) {
        return static_cast<std::size_t>(std::clamp(index, 0, size - 1));
    };
    CFont::DrawText(value, kFormatNames[at(d.formatIndex, kFormats)], 741, 225 + dy, false);
    std::array<char, 12> overs{};
    std::snprintf(
        overs.data(), overs.size(), "%d",
        static_cast<int>(d.oversChoices[at(d.oversIndex, static_cast<std::int32_t>(d.oversChoices.size()))]));
    CFont::DrawText(value, overs.data(), 767, 340 + dy, false);
    const std::size_t stadium = at(d.stadiumIndex, kStadiums);
    const std::string venue(kVenueNames[stadium]);
    CFont::DrawText(value, venue.c_str(), kStadiumNameX[stadium], 456 + dy, false);
    const std::size_t difficulty = at(d.difficultyIndex, kDifficulties);
    CFont::DrawText(value, kDifficultyNames[difficulty], kDifficultyNameX[difficulty], 570 + dy, false);
}
