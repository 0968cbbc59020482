// The pre-match card laid over the opening fly-over: the sides, the venue, the overs and the crowd.

#include <array>
#include <cstdio>

#include "game/match/GamePlayModule.h"
#include "game/match/MatchNames.h"
#include "game/match/MatchPictures.h"
#include "game/shell/Game.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

using match_pictures::Draw;
using match_pictures::kDetailFont;
using match_pictures::kPublishFont;
using match_pictures::kTitleFont;

struct Point {
    int x = 0;
    int y = 0;
};

// Where the card's parts go on one layout.
struct CardLayout {
    SpriteRect panel;
    Point leftFlag;
    Point rightFlag;
    int flagWidth = 0;  ///< The names are centred over the flags.
    // The distance is subtracted from the flag's top, so a larger value moves the name up.
    int nameAboveFlag = 0;
    int labelX = 0;
    int valueX = 0;
    // One height for each entry of kLabels; a further label needs a further row here in both
    // layouts.
    std::array<int, 4> rowY{};
    Point skip;
    Point skipText;
    // Stays 0 on the small layout, where the banner is not drawn.
    int bannerY = 0;
};

// Filled by position in CardLayout's field order: after the two flag points, 72 and 22 are the
// flag width and the name's distance, 120 and 250 the label and value columns.
constexpr CardLayout kSmall{{10, 12, 460, 297},   {70, 58},   {338, 58},  72, 22, 120, 250,
                            {150, 176, 202, 228}, {417, 300}, {417, 300}, 0};
constexpr CardLayout kLarge{{21, 29, 982, 713},   {160, 140}, {745, 140}, 119, 45, 300, 635,
                            {376, 422, 476, 522}, {868, 705}, {917, 720}, 714};

// The order is tied to the values array in RenderPreMatchCard, which is read with the same row
// index.
constexpr std::array<const char*, 4> kLabels{"STADIUM", "OVERS", "CAPACITY", "AUDIENCE"};

}  // namespace

void CGamePlayModule::RenderPrematchImagesIphone() { RenderPreMatchCard(false); }

void CGamePlayModule::RenderPreMatchImages() { RenderPreMatchCard(true); }

// Both public entry points end here and differ only in the layout. The card lies over the scene
// already drawn, and a missing game costs it just the panel picture.
void CGamePlayModule::RenderPreMatchCard(bool large) {
    if (commonData == nullptr) {
        return;
    }
    const CardLayout& at = large ? kLarge : kSmall;
    if (const Game* game = commonData->game; game != nullptr) {
        Draw(game->overlayImage.get(), pictures::kPanelArt, at.panel.x, at.panel.y, at.panel.width,
             at.panel.height);
    }
    CFont* title = commonData->GetFont(kTitleFont);
    CFont* detail = commonData->GetFont(kDetailFont);
    const auto side = [&](Point flag, std::int32_t team) {
        // The name is centred over its flag: on the small layout the left one lands at x 70 + 72 /
        // 2 = 106 and y 58 - 22 = 36.
        CFont::DrawText(title, match_names::TeamName(team), flag.x + at.flagWidth / 2,
                        flag.y - at.nameAboveFlag, true);
        RenderFlags(flag.x, flag.y, team, 1);
    };
    side(at.leftFlag, commonData->battingTeam);
    side(at.rightFlag, commonData->bowlingTeam);

    const std::int32_t venue = commonData->stadium;
    const std::int32_t shownVenue =
        commonData->testSeriesMode != 0 ? commonData->testSeriesRecord.gamesPlayed : venue;
    std::array<char, 32> overs{};
    // Fifty overs give "50  over match", and a Test reads as overs per day. The longest possible
    // int still fits the 32 characters, and snprintf would cut the text rather than overrun.
    std::snprintf(overs.data(), overs.size(), commonData->testMatch != 0 ? "%d (per day)" : "%d  over match",
                  int{commonData->overs});
    // The second entry points into the overs buffer, which therefore has to outlive the loop
    // below.
    const std::array<const char*, 4> values{match_names::At(match_names::kVenueNames, shownVenue),
                                            overs.data(), match_names::At(match_names::kVenueCapacity, venue),
                                            match_names::At(match_names::kVenueAudience, venue)};
    for (std::size_t row = 0; row < kLabels.size(); ++row) {
        CFont::DrawText(detail, kLabels[row], at.labelX, at.rowY[row], false);
        CFont::DrawText(detail, values[row], at.valueX, at.rowY[row], false);
    }
    if (skipReleased != 0) {
        skipReleased = 0;
    }
    RenderSkipButton(at.skip.x, at.skip.y);
    CFont::DrawText(detail, "Skip", at.skipText.x, at.skipText.y, false);
    // The banner belongs to the large layout during one-day screens; its bar is stretched to the
    // full width of 1024 and keeps its own height.
    if (large && commonData->oneDayScreens != 0) {
        Draw(match_pictures::ImageAt(commonData, buttonSheetImageId), hud_sprites::large::kRowBar, 0,
             at.bannerY, 1024, hud_sprites::large::kRowBar.height);
        CFont::DrawText(commonData->GetFont(kPublishFont), "Publish To", 40, at.bannerY + 6, false);
    }
}
