// The in-play information bars: the bowler-to-batsman and partnership bars, the milestone bar, the
// running strip and the fielder's and wicket-keeper's name strips.

#include "game/match/InfoBars.h"

#include <array>
#include <cstdio>
#include <string>

#include "commonSrc/core/Engine.h"
#include "commonSrc/math/Fixed.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/Batting.h"

namespace {

using match_pictures::Draw;
using match_pictures::kDetailFont;
using match_pictures::kTitleFont;

// Percent of the screen height that a bar rises each frame, whatever the frame time. From the
// starting slide of 100 the small step gives 88, then 76, which SlideBar turns into the resting
// 79, so the small bar rests on its second frame. The large step goes through 97, 94, 91, 88, 85
// and 82 and rests on its seventh.
constexpr std::int32_t kSmallSlideStep = 12;
constexpr std::int32_t kLargeSlideStep = 3;

// The running strip: the striker's z from the near to the far end of its picture.
constexpr std::int64_t kStripNearZ = -797280;
// Ties the length of the pitch to 1.0 in 16.16: from z -797280 to z 906656 is 1703936, and 1703936
// / 26 is 65536. Moving either end needs a new divisor.
constexpr std::int64_t kStripDivisor = 26;
constexpr std::int32_t kSmallStripSpan = 45;
constexpr std::int32_t kLargeStripSpan = 80;
constexpr std::int32_t kStripBlinkMs = 150;

constexpr int kNameX = 71;
constexpr int kNameY = 265;
constexpr int kTitleX = 100;
constexpr int kTitleY = 286;
// The same percentage at which SlideBar leaves a resting bar, so the name strips appear at the
// height of the other bars, without sliding.
constexpr int kStripTopPercent = 79;

// A string_view need not end in a null, which "%s" and DrawText rely on, hence the copy. The copy
// is a temporary that lasts until the end of the calling statement, so its c_str() must not be
// kept.
std::string Text(std::string_view view) { return std::string(view); }

// Moves the bar for the next frame and returns whether it rests. A resting bar stays at rest: the
// step takes it below 80 again and SlideBar puts it back to 79. The frame that first reaches 79
// already counts towards restMs.
bool SlideInfoBar(CGamePlayModule& match, bool large, bool advancesRest) {
    if (SlideBar(match.infoBar.slide, large ? kLargeSlideStep : kSmallSlideStep)) {
        if (advancesRest && match.engine != nullptr) {
            match.infoBar.restMs += match.engine->frameDeltaMs;
        }
        return true;
    }
    return false;
}

// Does not check commonData; the Show methods return early when it is null. It must run before the
// text is drawn, or the panel would cover the lines.
void DrawInfoBarPanel(const CGamePlayModule& match, bool large, int y) {
    ICommonModuleDataBase* common = match.commonData;
    C2DImage* sheet = match_pictures::ImageAt(common, match.buttonSheetImageId);
    if (large) {
        Draw(sheet, hud_sprites::large::kBowlerBar, common->GetX(30) + 4, y + 15);
    } else {
        Draw(sheet, hud_sprites::kBowlerBar, common->GetX(25) + 4, y + 2, 356, 52);
    }
}

// Both lines are placed relative to y, so they travel with the panel while it slides in.
void DrawInfoBarLines(const CGamePlayModule& match, bool large, int y, const char* first, const char* second,
                      unsigned char firstFont) {
    ICommonModuleDataBase* common = match.commonData;
    CFont::DrawText(common->GetFont(firstFont), first, large ? 321 : 165, y + (large ? 26 : 13), false);
    CFont::DrawText(common->GetFont(kDetailFont), second, large ? 330 : 165, y + (large ? 74 : 35), false);
}

void DrawNameStrip(const CGamePlayModule& match, std::string_view name, const char* title) {
    ICommonModuleDataBase* common = match.commonData;
    Draw(match_pictures::ImageAt(common, match.buttonSheetImageId), hud_sprites::kNameStrip, common->GetX(0),
         common->GetY(kStripTopPercent) + 2);
    CFont::DrawText(common->GetFont(kTitleFont), Text(name).c_str(), kNameX, kNameY, false);
    CFont::DrawText(common->GetFont(kDetailFont), title, kTitleX, kTitleY, false);
}

}  // namespace

// Nothing is clamped: a striker beyond the far crease gives a negative offset, and one behind the
// near end gives more than the span. Halfway, at z 54688, f is 32768 and p is 32768, so a span of
// 80 gives 40 and a span of 45 gives 22, the half pixel being dropped. The 64-bit type is needed
// because the shifted difference reaches about 1.1e11.
std::int32_t RunningStripOffset(std::int32_t strikerZ, std::int32_t span) {
    // f = (z + 797280) / 26.0 as a 16.16 division, so that f is 1.0 at the far crease.
    const std::int64_t f =
        ((static_cast<std::int64_t>(strikerZ) - kStripNearZ) << 16) / (kStripDivisor << 16);
    const std::int64_t p = kFixedOne - f;
    return static_cast<std::int32_t>((p * span) >> 16);
}

void CGamePlayModule::ShowBowlerToBatsmanBar(bool large) {
    if (commonData == nullptr) {
        return;
    }
    // Read before SlideInfoBar changes the slide, so the first frame draws the bar at 100 percent
    // and each later one where the frame before left it.
    const int y = commonData->GetY(infoBar.slide);
    DrawInfoBarPanel(*this, large, y);
    // Without a scorecard the bar still slides in and rests, with empty names and zeros.
    const BarFigures figures = CurrentBarFigures().value_or(BarFigures{});
    std::array<char, 128> first{};
    std::array<char, 128> second{};
    // Zero shows the bowler's own figures. Any other value shows the bowler against the striker,
    // whose score carries the star. snprintf cuts a line that is too long for its buffer and still
    // ends it with a null.
    if (infoBar.showsBatsmen == 0) {
        std::snprintf(first.data(), first.size(), "%s", Text(figures.bowlerName).c_str());
        std::snprintf(second.data(), second.size(), "Ovr %d.%d  Runs %d  Wkt %d  Ext %d", figures.bowlerOvers,
                      figures.bowlerBalls, figures.bowlerRuns, figures.bowlerWickets, figures.bowlerExtras);
    } else {
        std::snprintf(first.data(), first.size(), "%s To %s", Text(figures.bowlerName).c_str(),
                      Text(figures.striker.name).c_str());
        std::snprintf(second.data(), second.size(), "%s* %d  %s %d", Text(figures.striker.name).c_str(),
                      figures.striker.runs, Text(figures.nonStriker.name).c_str(), figures.nonStriker.runs);
    }
    DrawInfoBarLines(*this, large, y, first.data(), second.data(), kTitleFont);
    if (large && infoBar.showsBatsmen != 0 && commonData->testMatch != 0) {
        std::array<char, 32> session{};
        std::snprintf(session.data(), session.size(), "Session %d", figures.session);
        CFont::DrawText(commonData->GetFont(kDetailFont), session.data(), 810, y + 74, false);
    }
    // Passing true lets the rest time grow, which is what ends the bar's showing in the play HUD.
    SlideInfoBar(*this, large, true);
}

void CGamePlayModule::ShowBowlerToBatsmanBarIphone() { ShowBowlerToBatsmanBar(false); }
void CGamePlayModule::ShowBowlerToBatsmanBar() { ShowBowlerToBatsmanBar(true); }

void CGamePlayModule::ShowCurrentPartnership(bool large) {
    if (commonData == nullptr) {
        return;
    }
    const int y = commonData->GetY(infoBar.slide);
    DrawInfoBarPanel(*this, large, y);
    const BarFigures figures = CurrentBarFigures().value_or(BarFigures{});
    std::array<char, 64> second{};
    std::snprintf(second.data(), second.size(), "%d Runs of %d Balls", figures.partnershipRuns,
                  figures.partnershipBalls);
    DrawInfoBarLines(*this, large, y, "Current Partnership", second.data(), kTitleFont);
    SlideInfoBar(*this, large, true);
}

void CGamePlayModule::ShowCurrentPartnershipIphone() { ShowCurrentPartnership(false); }
void CGamePlayModule::ShowCurrentPartnership() { ShowCurrentPartnership(true); }

void CGamePlayModule::ShowBatsmanMilestoneBar(bool large) {
    if (commonData == nullptr) {
        return;
    }
    const int y = commonData->GetY(infoBar.slide);
    DrawInfoBarPanel(*this, large, y);
    const BarFigures figures = CurrentBarFigures().value_or(BarFigures{});
    // The bar names the batsman who reached the milestone, whoever is on strike.
    const BarBatsman* named = infoBar.milestoneBatsman >= 0 ? &figures.milestone : nullptr;
    // With no milestone batsman the name line is left out, but the panel and the Skip button are
    // still drawn.
    if (named != nullptr) {
        std::array<char, 96> line{};
        std::snprintf(line.data(), line.size(), "%s %d (%d)", Text(named->name).c_str(), named->runs,
                      named->balls);
        CFont::DrawText(commonData->GetFont(kTitleFont), line.data(), large ? 321 : 165,
                        y + (large ? 26 : 13), false);
    }
    if (skipReleased != 0) {
        skipReleased = 0;
    }
    // Drawn before its label, so that "Skip" lies on top of the button picture.
    RenderSkipButton(large ? 868 : 417, large ? 705 : 300);
    CFont::DrawText(commonData->GetFont(kDetailFont), "Skip", large ? 917 : 417, large ? 720 : 300, false);
    // The rest time is left alone here, so this bar does not use up the 2000 ms that the play HUD
    // allows the others.
    SlideInfoBar(*this, large, false);
}

void CGamePlayModule::ShowBatsmanMilestoneBarIphone() { ShowBatsmanMilestoneBar(false); }
void CGamePlayModule::ShowBatsmanMilestoneBar() { ShowBatsmanMilestoneBar(true); }

void CGamePlayModule::RenderBatsmanRunningHud() {
    const Puppet* striker = batting != nullptr ? batting->puppet : nullptr;
    // The height is a divisor further down, so zero must be turned away here.
    if (striker == nullptr || commonData == nullptr || engine == nullptr || commonData->screenHeight <= 0) {
        return;
    }
    const bool large = LargeLayout();
    const std::int32_t d =
        RunningStripOffset(striker->translation.z, large ? kLargeStripSpan : kSmallStripSpan);
    const std::int32_t h = commonData->screenHeight;
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    const SpriteRect& strip = hud_sprites::kRunningStrip;
    const SpriteRect& dot = hud_sprites::kBatsmanDot;
    const int stripX = large ? 930 : 427;
    const int stripW = large ? 84 : strip.width;
    const int stripH = large ? 145 : strip.height;
    Draw(sheet, strip, stripX, 4, stripW, stripH);
    const bool runUnderWay = batting->runRequested;
    const bool turning = batting->runButtonPressed;
    // The clock runs while a run is under way or the run button is down, and otherwise keeps its
    // value. Once it passes 150 ms the second picture covers the strip for a single frame and the
    // clock starts again: with 20 ms frames, on every eighth frame. Running takes precedence over
    // turning.
    if (runUnderWay || turning) {
        fielding.hudClockMs += engine->frameDeltaMs;
        if (fielding.hudClockMs > kStripBlinkMs) {
            Draw(sheet, runUnderWay ? hud_sprites::kRunningStripRunning : hud_sprites::kRunningStripTurning,
                 stripX, 4, stripW, stripH);
            fielding.hudClockMs = 0;
        }
    }
    const int dotSize = large ? 9 : dot.width;
    if (large) {
        // The wanted pixel row, d + 13, is turned into a whole percentage for GetY, so the dot
        // moves in steps of one percent. With h 768 and d 80, 9300 / 768 gives 12.
        Draw(sheet, dot, 980, commonData->GetY((d * 100 + 1300) / h) - 5, dotSize, dotSize);
        // The second dot mirrors the first and is worked out from the striker's z alone. As d goes
        // from 0 to 80 the first dot's row goes from 13 to 93 and this one's from 148 to 68,
        // before rounding.
        Draw(sheet, dot, 956, commonData->GetY(((148 - d) * 100) / h) - 5, dotSize, dotSize);
    } else {
        Draw(sheet, dot, 441, commonData->GetY((d * 100 + 1300) / h) - 8, dotSize, dotSize);
        Draw(sheet, dot, 452, commonData->GetY(((80 - d) * 100) / h), dotSize, dotSize);
    }
}

void CGamePlayModule::ShowFielderNameBarIphone() {
    if (commonData == nullptr || aiFielding == nullptr) {
        return;
    }
    const FieldingNames names = FieldingSideNames();
    const auto bowler = commonData->CurrentBowlerIndex();
    // Passes -1 as the bowler's index when there is no current bowler.
    const std::string_view name =
        FielderNameFor(names, aiFielding->chosenFielder, aiFielding->catchMode, aiFielding->catcher,
                       bowler.has_value() ? static_cast<std::int32_t>(*bowler) : -1);
    DrawNameStrip(*this, name, "Fielder");
}

void CGamePlayModule::ShowWicketKeeperNameBarIphone() {
    if (commonData == nullptr) {
        return;
    }
    DrawNameStrip(*this, FieldingSideNames().keeper, "Wicket-keeper");
}
