// The next-batsman and next-bowler cards.

#include "game/scoring/SelectionCards.h"

#include <cstdio>

#include "game/scoring/MatchStatistics.h"
#include "game/scoring/Scorecards.h"
#include "game/scoring/ScreenParts.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/ButtonPressBlock.h"

namespace {

constexpr PixelPoint kFlag{22, 2};
constexpr PixelPoint kTitle{70, 16};
constexpr PixelPoint kContinueRest{340, 241};
constexpr PixelPoint kContinueCentre{389, 251};
constexpr PixelPoint kContinueLabel{366, 243};
constexpr int kFooterY = 275;
constexpr int kFirstRowY = 64;
constexpr int kRowPitch = 15;
constexpr int kHeadingY = 50;
constexpr int kNameX = SmallX(10);
constexpr int kHowOutX = SmallX(38) + 15;
constexpr int kRunsHeadingX = 348;
constexpr int kBallsHeadingX = SmallX(82) + 15;
constexpr int kRunsX = SmallX(74);
constexpr int kBallsX = SmallX(82) + 25;
constexpr PixelPoint kRowMarkAt{26, 65};
constexpr int kRowMarkWidth = 412;
constexpr int kRowMarkHeight = 12;
constexpr PixelPoint kFallLabel{46, 228};
constexpr PixelPoint kPrompt{44, 246};
// The computer's choice blinks twice before the page goes on at 2000 ms.
constexpr std::int32_t kBlinks[2][2] = {{1001, 1149}, {1501, 1649}};
constexpr std::int32_t kPromptShownMs = 500;
constexpr std::int32_t kPromptCycleMs = 1000;
constexpr std::int32_t kNoBowler = 10;
constexpr std::int32_t kOversLimitDivisor = 5;

void AddFooter(ScreenDrawList& list, const MatchStatistics& stats) {
    const InningData& innings = *stats.currentInnings;
    const BowlerStats* bowler = stats.BowlerRecord();
    list.Text(56, kFooterY, kBodyFont, "Extras      %u", innings.extras);
    list.Text(181, kFooterY, kBodyFont, "Overs      %u.%u", innings.oversPlayed,
              bowler != nullptr ? bowler->ballsThisOver : 0U);
    list.Text(306, kFooterY, kBodyFont, "Total      %u-%u", innings.totalRuns, innings.wicketsDown);
}

void AddContinue(ScreenDrawList& list, const ButtonPressBlock& button) {
    AddCardButton(list, button, kContinueButtonId, kContinueRest, kContinueCentre,
                  hud_sprites::kContinueButton);
    list.Text(kContinueLabel.x, kContinueLabel.y, kBodyFont, "Continue");
}

bool Blinking(std::int32_t ms) {
    for (const auto& window : kBlinks) {
        if (ms >= window[0] && ms <= window[1]) {
            return true;
        }
    }
    return false;
}

void AddRowMark(ScreenDrawList& list, std::int32_t row) {
    list.Blit(ScreenImage::kButtonSheet, kRowMarkAt.x, kRowMarkAt.y + kRowPitch * row, hud_sprites::kRowMark,
              kRowMarkWidth, kRowMarkHeight);
}

}  // namespace

std::int32_t DefaultBowlerRow(const MatchStatistics& stats) {
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || stats.currentInnings == nullptr || stats.currentInnings->oversPlayed == 0) {
        return 0;
    }
    const std::uint32_t limit = static_cast<std::uint32_t>(data->overs) / kOversLimitDivisor;
    for (std::size_t j = 0; j < kBowlersPerSide; ++j) {
        if (static_cast<int>(j) != data->currentBowler &&
            stats.currentInnings->bowlerStats[j].overs != limit) {
            return static_cast<std::int32_t>(j);
        }
    }
    return kNoBowler;
}

void ComposeBatsmanSelection(const MatchStatistics& stats, const ButtonPressBlock& button,
                             ScreenDrawList& list) {
    AddCardBackground(list, 0, false);
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || stats.currentInnings == nullptr) {
        return;
    }
    const InningData& innings = *stats.currentInnings;
    const int team = data->battingTeam;
    list.Flag(kFlag.x, kFlag.y, team, kReducedFlag);
    list.Text(kTitle.x, kTitle.y, kHeadingFont, "%s batting", TeamName(team));
    AddContinue(list, button);
    AddFooter(list, stats);
    for (std::size_t i = 0; i < kBattingSlots; ++i) {
        const int y = kFirstRowY + kRowPitch * static_cast<int>(i);
        const int slot = static_cast<int>(i);
        const bool atCrease =
            (slot == data->striker || slot == data->nonStriker) && slot != stats.newBatsmanId;
        list.Text(kNameX, y, kBodyFont, "%s", BatsmanName(innings, team, i));
        list.Text(
            kHowOutX, y, kBodyFont, "%s",
            atCrease ? "Not Out" : HowOutText(static_cast<std::int32_t>(innings.batsmanStats[i].howOut)));
    }
    list.Text(kRunsHeadingX, kHeadingY, kBodyFont, "Runs");
    list.Text(kBallsHeadingX, kHeadingY, kBodyFont, "Balls");
    const int last = std::min(std::max(stats.numWicketDown, 0), static_cast<int>(kBattingSlots) - 1);
    for (int i = 0; i <= last; ++i) {
        const BatsmanStats& b = innings.batsmanStats[static_cast<std::size_t>(i)];
        list.Text(kRunsX, kFirstRowY + kRowPitch * i, kBodyFont, "%u", b.runs);
        list.Text(kBallsX, kFirstRowY + kRowPitch * i, kBodyFont, "%u", b.balls);
    }
}

void ComposeBowlerSelection(const MatchStatistics& stats, const ButtonPressBlock& button,
                            ScreenDrawList& list) {
    AddCardBackground(list, 0, false);
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || stats.currentInnings == nullptr) {
        return;
    }
    // The innings' overs, not the day's: the last over may have been bowled the evening before.
    if (stats.currentInnings->oversPlayed > 0 && data->currentBowler >= 0) {
        AddRowMark(list, data->currentBowler);
    }
    AddRowMark(list, stats.selectedRow);
    if (Blinking(stats.selectionTimer)) {
        AddRowMark(list, stats.selectedRow);
    }
    const int team = data->bowlingTeam;
    list.Flag(kFlag.x, kFlag.y, team, kReducedFlag);
    list.Text(kTitle.x, kTitle.y, kBodyFont, "%s bowling", TeamName(team));
    AddContinue(list, button);
    AddFooter(list, stats);
    AddBowlerColumns(stats, kFallLabel.y, list);
    if (stats.isUserBowling != 0 && stats.selectionCardTimer < kPromptShownMs) {
        list.Text(kPrompt.x, kPrompt.y, kBodyFont, "Select Bowler");
    }
}

void RenderSelectionBattingStatsIphone(MatchStatistics& stats, ScreenServices& services) {
    const std::int32_t frame = FrameMs(stats.commonData);
    if (stats.isUserBowling != 0) {
        stats.selectionTimer += frame;
    }
    AdvancePulseOf(services, kContinueButtonId);
    ScreenDrawList list;
    ComposeBatsmanSelection(stats, services.Button(), list);
    if (stats.isUserBowling != 1) {
        stats.selectionCardTimer += frame;
        if (stats.selectionCardTimer > kPromptCycleMs) {
            stats.selectionCardTimer = 0;
        }
    }
    stats.cardResetAll = 0;
    PaintScreen(list, stats, services);
}

void RenderSelectionBowlingStatsIphone(MatchStatistics& stats, ScreenServices& services) {
    if (stats.isUserBowling == 1 && stats.newOver != 0) {
        stats.newOver = 0;
        stats.selectedRow = DefaultBowlerRow(stats);
    }
    const std::int32_t frame = FrameMs(stats.commonData);
    if (stats.isUserBowling != 1) {
        stats.selectionTimer += frame;
    }
    AdvancePulseOf(services, kContinueButtonId);
    if (stats.isUserBowling != 0) {
        stats.selectionCardTimer += frame;
    }
    ScreenDrawList list;
    ComposeBowlerSelection(stats, services.Button(), list);
    if (stats.isUserBowling != 0 && stats.selectionCardTimer > kPromptCycleMs) {
        stats.selectionCardTimer = 0;
    }
    stats.cardResetAll = 0;
    PaintScreen(list, stats, services);
}

namespace {

// The large cards' row bars, drawn 864 x 36 under a row.
constexpr int kLargeBarX = 80;
constexpr int kLargeFirstRowY = 151;
constexpr int kLargeRowPitch = 36;
constexpr int kLargeBarWidth = 864;
constexpr int kLargeBarHeight = 36;

void AddLargeBar(ScreenDrawList& list, std::int32_t row) {
    list.Blit(ScreenImage::kButtonSheet, kLargeBarX, kLargeFirstRowY + kLargeRowPitch * row,
              hud_sprites::large::kRowBar, kLargeBarWidth, kLargeBarHeight);
}

/// The small card carried across to the large screen, with `marks` laid over the panel before
/// anything else is drawn.
void CarryAcross(ScreenDrawList& small, const ScreenDrawList& marks, ScreenDrawList& list) {
    ScaleToLargeLayout(small);
    std::size_t i = 0;
    for (; i < small.size() &&
           (small[i].image == ScreenImage::kBackground || small[i].kind == ScreenOp::Kind::kPlace);
         ++i) {
        list.Append(small[i]);
    }
    for (const ScreenOp& op : marks) {
        list.Append(op);
    }
    for (; i < small.size(); ++i) {
        list.Append(small[i]);
    }
}

}  // namespace

void ComposeBatsmanSelectionLarge(const MatchStatistics& stats, const ButtonPressBlock& button,
                                  ScreenDrawList& list) {
    ScreenDrawList small;
    ComposeBatsmanSelection(stats, button, small);
    ScreenDrawList marks;
    const ICommonModuleDataBase* data = stats.commonData;
    if (data != nullptr && stats.currentInnings != nullptr) {
        for (std::size_t i = 0; i < kBattingSlots; ++i) {
            const auto row = static_cast<std::int32_t>(i);
            const bool atCrease =
                (row == data->striker || row == data->nonStriker) && row != stats.newBatsmanId;
            if (stats.currentInnings->batsmanStats[i].howOut != OutType::kNone) {
                AddLargeBar(marks, row);
            } else if (atCrease) {
                AddLargeBar(marks, row);
                AddLargeBar(marks, row);
            }
        }
        if (stats.isUserBowling == 0) {
            AddLargeBar(marks, stats.selectedRow);
            AddLargeBar(marks, stats.selectedRow);
        } else {
            AddLargeBar(marks, stats.newBatsmanId);
            if (Blinking(stats.selectionTimer)) {
                AddLargeBar(marks, stats.newBatsmanId);
            }
        }
    }
    CarryAcross(small, marks, list);
}

void ComposeBowlerSelectionLarge(const MatchStatistics& stats, const ButtonPressBlock& button,
                                 ScreenDrawList& list) {
    ScreenDrawList small;
    ComposeBowlerSelection(stats, button, small);
    // The small card's bars become the large bars, on the large rows.
    ScreenDrawList marks;
    ScreenDrawList rest;
    for (const ScreenOp& op : small) {
        if (op.kind == ScreenOp::Kind::kBlit && op.source == hud_sprites::kRowMark) {
            AddLargeBar(marks, (op.y - kRowMarkAt.y) / kRowPitch);
        } else {
            rest.Append(op);
        }
    }
    for (ScreenOp& op : rest.Steps()) {
        if (op.kind == ScreenOp::Kind::kText && op.Text() == "Wkt") {
            std::snprintf(op.text.data(), op.text.size(), "Wicket");
        }
    }
    CarryAcross(rest, marks, list);
}

void RenderSelectionBattingStats(MatchStatistics& stats, ScreenServices& services) {
    // The large batsman card's timer runs whoever chooses.
    stats.selectionTimer += FrameMs(stats.commonData);
    AdvancePulseOf(services, kContinueButtonId);
    ScreenDrawList list;
    ComposeBatsmanSelectionLarge(stats, services.Button(), list);
    stats.cardResetAll = 0;
    PaintScreen(list, stats, services);
}

void RenderSelectionBowlingStats(MatchStatistics& stats, ScreenServices& services) {
    if (stats.isUserBowling == 1 && stats.newOver != 0) {
        stats.newOver = 0;
        stats.selectedRow = DefaultBowlerRow(stats);
    }
    const std::int32_t frame = FrameMs(stats.commonData);
    if (stats.isUserBowling != 1) {
        stats.selectionTimer += frame;
    }
    AdvancePulseOf(services, kContinueButtonId);
    if (stats.isUserBowling != 0) {
        stats.selectionCardTimer += frame;
    }
    ScreenDrawList list;
    ComposeBowlerSelectionLarge(stats, services.Button(), list);
    if (stats.isUserBowling != 0 && stats.selectionCardTimer > kPromptCycleMs) {
        stats.selectionCardTimer = 0;
    }
    stats.cardResetAll = 0;
    PaintScreen(list, stats, services);
}
