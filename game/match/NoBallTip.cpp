// The first-run no-ball tip over the run-up: what a no-ball is, and the bowling meter crossing its
// red line.

#include <algorithm>
#include <array>
#include <span>

#include "commonSrc/core/Engine.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/UserBowling.h"

namespace {

using match_pictures::Draw;
using match_pictures::kDetailFont;
using match_pictures::kTitleFont;

constexpr std::array<const char*, 4> kSmallBowlingLines{
    "When the meter bar crosses the red line in the", "Bowling Meter then it is a No Ball.! The delivery",
    "of a no ball gives the batting team an extra run", "and an additional ball must be bowled."};
constexpr std::array<const char*, 2> kSmallBattingLines{"When the meter bar crosses the red line in the,",
                                                        "Bowling Meter then it is a No Ball.!"};
constexpr std::array<const char*, 4> kLargeBowlingLines{
    "When the meter bar crosses the red line in the Bowling Meter",
    "then it is a No Ball.! The delivery of a no ball gives",
    "the batting team an extra run and an additional ball must be", "bowled."};
constexpr std::array<const char*, 2> kLargeBattingLines{
    "When the meter bar crosses the red line in the Bowling Meter,", "then it is a No Ball.!"};

/// Where the tip sits, and how its meter runs, on one layout.
struct NoBallTipLayout {
    int panelX, panelY, panelW, panelH;
    int titleY;      ///< Below the panel's top.
    int firstLineY;  ///< Below the panel's top.
    int linePitch;
    int meterX;      ///< The meter frame's left.
    int meterY;      ///< Its top, below the panel's top.
    int meterScale;  ///< Percent of the sheet's size.
    std::int32_t risingMs;
    std::int32_t fullFill;
    std::int32_t emptyFill;  ///< The rise ends at or below it.
    std::int32_t fallenFill;
};

// The meter stands at the panel's left, where the bowling HUD keeps it during play.
constexpr NoBallTipLayout kSmallTip{40, 70, 420, 170, 8, 40, 24, 52, 40, 100, 1500, 179, 1, 85};
constexpr NoBallTipLayout kLargeTip{90, 150, 844, 380, 16, 90, 48, 120, 90, 200, 2100, 183, 7, 174};

/// One frame of the meter's rise and fall, as the bowling HUD runs it when the player bowls.
void StepMeter(UserBowling& meter, const NoBallTipLayout& layout, bool large, std::int32_t frameMs) {
    meter.meterAccumulator += large ? frameMs : 70;
    const std::int32_t clock = meter.meterAccumulator;
    if (!meter.meterFalling) {
        if (clock < layout.risingMs) {
            meter.fillLevel = large ? 183 - clock * 183 / 2100 : 99 - clock / 15;
        }
        ++meter.speed;
        meter.fillLevel = std::min(meter.fillLevel, layout.fullFill);
        if (meter.fillLevel <= layout.emptyFill) {
            meter.meterAccumulator = 0;
            meter.fillLevel = 0;
            meter.meterFalling = true;
        }
        return;
    }
    if (clock < layout.risingMs) {
        meter.fillLevel = large ? clock * 184 / 2100 : clock / 15;
    }
    --meter.speed;
    if (meter.fillLevel >= layout.fallenFill) {
        meter.speed = 0;
        meter.meterAccumulator = 0;
        meter.fillLevel = 0;
        meter.meterFalling = false;
    }
}

}  // namespace

bool CGamePlayModule::DrawNoBallTip() {
    if (commonData->noBallTipShowing == 0 || currentState != STATE_RUN_UP) {
        return false;
    }
    const bool large = LargeLayout();
    const NoBallTipLayout& layout = large ? kLargeTip : kSmallTip;
    // The scene stops under the tip: the ground's backdrop stands in for it.
    Draw(match_pictures::ImageAt(commonData, backgroundImageId),
         {0, 0, large ? 1024 : 480, large ? 768 : 320}, 0, 0);
    RenderTickSelection();
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    Draw(sheet, hud_sprites::kTipPanel, layout.panelX, layout.panelY, layout.panelW, layout.panelH);
    const int middle = layout.panelX + layout.panelW / 2;
    CFont::DrawText(commonData->GetFont(kTitleFont), "No Ball", middle, layout.panelY + layout.titleY, true);
    const bool bowls = userSideBowling != 0;
    std::span<const char* const> lines = large ? (bowls ? std::span<const char* const>(kLargeBowlingLines)
                                                        : std::span<const char* const>(kLargeBattingLines))
                                               : (bowls ? std::span<const char* const>(kSmallBowlingLines)
                                                        : std::span<const char* const>(kSmallBattingLines));
    const int textX = layout.meterX + hud_sprites::kMeterFrame.width * layout.meterScale / 100 + 12;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CFont::DrawText(commonData->GetFont(kDetailFont), lines[i], textX,
                        layout.panelY + layout.firstLineY + layout.linePitch * static_cast<int>(i), false);
    }
    if (userBowling == nullptr || engine == nullptr) {
        return true;
    }
    auto& meter = static_cast<UserBowling&>(*userBowling);
    StepMeter(meter, layout, large, engine->frameDeltaMs);
    const SpriteRect& frame = hud_sprites::kMeterFrame;
    const SpriteRect& fill = hud_sprites::kMeterFill;
    const int scale = layout.meterScale;
    const int meterTop = layout.panelY + layout.meterY;
    Draw(sheet, frame, layout.meterX, meterTop, frame.width * scale / 100, frame.height * scale / 100);
    // The fill level is how much of the meter's top is left empty.
    const std::int32_t level =
        std::clamp(meter.fillLevel * fill.height / (large ? 184 : 101), 0, fill.height);
    Draw(sheet, {fill.x, fill.y + level, fill.width, fill.height - level}, layout.meterX,
         meterTop + level * scale / 100, fill.width * scale / 100, (fill.height - level) * scale / 100);
    return true;
}
