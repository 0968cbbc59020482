// The next-batsman and next-bowler cards.

#include "game/scoring/SelectionCards.h"

#include "game/scoring/MatchStatistics.h"
#include "game/scoring/Scorecards.h"
#include "game/scoring/ScreenParts.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/ButtonPressBlock.h"

namespace {

// Where each part of a selection card goes in one layout.
struct SelectionLayout {
    // The layout constants below fill this struct by position, so a field added, removed or moved
    // here needs the same change in both lists. Most fields are plain ints, and two swapped values
    // would still compile.
    bool large{};
    PixelPoint flag;
    PixelPoint title;
    SpriteRect face;
    PixelPoint continueRest;
    PixelPoint continueCentre;
    PixelPoint continueLabel;
    int footerY{};
    int extrasX{};
    int oversX{};
    int totalX{};
    int oversGap{};  // Blanks after "Overs" on the batsman card; the bowler card has kFooterGap.
    int firstRowY{};
    int rowPitch{};
    int headingY{};
    int nameX{};
    int howOutX{};
    int runsHeadingX{};
    int ballsHeadingX{};
    int runsX{};
    int ballsX{};
    int ballsDrop{};  // Pixels the balls figures stand lower than the runs.
    // Read by the bowler card alone, which hands it to AddBowlerColumns; the batsman card has no
    // fall of wickets.
    int fallLabelY{};
    PixelPoint prompt;
};

// Row i of the small cards stands at y = 64 + 15 * i, so row 4 is at 124.
constexpr SelectionLayout kSmallSelection{
    false,
    {22, 2},
    {70, 16},
    hud_sprites::kContinueButton,
    {340, 241},
    {389, 251},
    {366, 243},
    275,
    56,
    181,
    306,
    6,
    64,
    15,
    50,
    SmallX(10),
    SmallX(38) + 15,
    348,
    SmallX(82) + 15,
    SmallX(74),
    SmallX(82) + 25,
    0,
    228,
    {44, 246},
};

// The large screen's own places where the card gives them, the batting card's large places for the
// flag, title, footer's columns and headings, and the small ones carried across otherwise.
constexpr int LargePercentX(int percent) { return kLargeScreenWidth * percent / 100; }
// These are final large-screen places, not small ones waiting to be scaled. FinishLayout marks
// what is drawn with them as placed, so a small coordinate put here would stay small. Row 4 is at
// 151 + 36 * 4 = 295.
constexpr SelectionLayout kLargeSelection{
    true,
    {84, 45},
    {200, 58},
    hud_sprites::large::kContinueButtonCard,
    {766, 615},
    {856, 634},
    {815, 614},
    682,
    169,
    438,
    707,
    7,
    151,
    36,
    115,
    LargePercentX(10),
    LargePercentX(38) + 32,
    LargePercentX(72) - 5,
    ToLargeX(SmallX(82) + 15),
    LargePercentX(74),
    ToLargeX(SmallX(82) + 25),
    1,
    546,
    {102, 616},
};

// The small bar's place for row 0. Its y is one pixel below the small layout's firstRowY and
// AddRowMark adds the same rowPitch, so if the rows move, this has to move with them.
constexpr PixelPoint kRowMarkAt{26, 65};
constexpr int kRowMarkWidth = 412;
constexpr int kRowMarkHeight = 12;
// The large cards' row bars, drawn 864 x 36 under a row.
constexpr int kLargeBarX = 80;
constexpr int kLargeBarWidth = 864;
// Equal to the large rowPitch, so bars on neighbouring rows meet without a gap or an overlap.
constexpr int kLargeBarHeight = 36;
// The computer's choice blinks twice before the page goes on at 2000 ms.
constexpr std::int32_t kBlinks[2][2] = {{1001, 1149}, {1501, 1649}};
// The prompt is drawn while selectionCardTimer is below this and hidden for the rest of the cycle,
// which makes it blink about once a second.
constexpr std::int32_t kPromptShownMs = 500;
constexpr std::int32_t kPromptCycleMs = 1000;
constexpr std::int32_t kNoBowler = 10;
// A bowler's share of a limited-overs innings: 50 overs allow 10 each, 20 overs allow 4.
constexpr std::int32_t kOversLimitDivisor = 5;

// Blanks after each word of the footer, but for the large batsman card's "Overs".
constexpr int kFooterGap = 6;

// Reads currentInnings without a test, so a caller must have ruled out null first, as both Compose
// functions do by returning early. A missing bowler record is allowed and counts as no balls
// bowled.
void AddFooter(ScreenDrawList& list, const MatchStatistics& stats, const SelectionLayout& layout,
               int oversGap) {
    const InningData& innings = *stats.currentInnings;
    const BowlerStats* bowler = stats.BowlerRecord();
    list.Text(layout.extrasX, layout.footerY, kBodyFont, "Extras      %u", innings.extras);
    // The width for %*s is taken from oversGap, so the gap can differ between cards without a
    // second format string. Twelve overs and three balls end in "12.3": the digit after the point
    // is balls, not a decimal fraction.
    list.Text(layout.oversX, layout.footerY, kBodyFont, "Overs%*s%u.%u", oversGap, "", innings.oversPlayed,
              bowler != nullptr ? bowler->ballsThisOver : 0U);
    list.Text(layout.totalX, layout.footerY, kBodyFont, "Total      %u-%u", innings.totalRuns,
              innings.wicketsDown);
}

void AddContinue(ScreenDrawList& list, const ButtonPressBlock& button, const SelectionLayout& layout) {
    AddCardButton(list, button, kContinueButtonId, layout.continueRest, layout.continueCentre, layout.face);
    // Added after the button's face so that the word is painted over it.
    list.Text(layout.continueLabel.x, layout.continueLabel.y, kBodyFont, "Continue");
}

// Both ends of a window count: 1001 and 1149 are inside, 1000 and 1150 are not. The timer moves in
// whole frames, so a single frame of 150 ms or more could step right over a blink.
bool Blinking(std::int32_t ms) {
    for (const auto& window : kBlinks) {
        if (ms >= window[0] && ms <= window[1]) {
            return true;
        }
    }
    return false;
}

// Takes its rows from kLargeSelection directly, so it belongs in large-layout lists only. Row 2
// gives y = 151 + 36 * 2 = 223. The row is not range-checked.
void AddLargeBar(ScreenDrawList& list, std::int32_t row) {
    list.Blit(ScreenImage::kButtonSheet, kLargeBarX,
              kLargeSelection.firstRowY + kLargeSelection.rowPitch * row, hud_sprites::large::kRowBar,
              kLargeBarWidth, kLargeBarHeight);
}

void AddRowMark(ScreenDrawList& list, std::int32_t row, const SelectionLayout& layout) {
    if (layout.large) {
        AddLargeBar(list, row);
        return;
    }
    list.Blit(ScreenImage::kButtonSheet, kRowMarkAt.x, kRowMarkAt.y + layout.rowPitch * row,
              hud_sprites::kRowMark, kRowMarkWidth, kRowMarkHeight);
}

// A large card's background is carried across to the large screen; everything after it already
// stands at the large places.
void FinishLayout(ScreenDrawList& list, const SelectionLayout& layout, std::size_t afterBackground) {
    // Every way out of the Compose functions has to pass through here, or a large card's
    // background would keep its small size.
    if (layout.large) {
        // Has to come before the scaling. Unmarked steps would be scaled a second time, moving
        // text that already stands at its large place.
        list.MarkPlacedFrom(afterBackground);
        ScaleToLargeLayout(list);
    }
}

// `marks`, when given, are laid over the panel before anything else.
void ComposeBatsmanCard(const MatchStatistics& stats, const ButtonPressBlock& button, ScreenDrawList& list,
                        const SelectionLayout& layout, const ScreenDrawList* marks) {
    AddCardBackground(list, 0, false);
    // The index of the first step after the background, which is where FinishLayout starts
    // marking.
    const std::size_t afterBackground = list.size();
    const ICommonModuleDataBase* data = stats.commonData;
    // With no match data the card is just its background, still finished for its layout.
    if (data == nullptr || stats.currentInnings == nullptr) {
        FinishLayout(list, layout, afterBackground);
        return;
    }
    // The marks go in after the background and before the text, so they lie under the words. Being
    // past afterBackground, they also count as already placed and must be in the card's own
    // coordinates.
    if (marks != nullptr) {
        for (const ScreenOp& op : *marks) {
            list.Append(op);
        }
    }
    const InningData& innings = *stats.currentInnings;
    const int team = data->battingTeam;
    list.Flag(layout.flag.x, layout.flag.y, team, kReducedFlag);
    list.Text(layout.title.x, layout.title.y, kHeadingFont, "%s batting", TeamName(team));
    AddContinue(list, button, layout);
    AddFooter(list, stats, layout, layout.oversGap);
    for (std::size_t i = 0; i < kBattingSlots; ++i) {
        const int y = layout.firstRowY + layout.rowPitch * static_cast<int>(i);
        const int slot = static_cast<int>(i);
        // The position the wicket opened is left out even if striker or nonStriker still names it.
        // With striker 4, nonStriker 2 and newBatsmanId 4, slot 2 reads "Not Out" and slot 4 shows
        // its howOut text.
        const bool atCrease =
            (slot == data->striker || slot == data->nonStriker) && slot != stats.newBatsmanId;
        list.Text(layout.nameX, y, kBodyFont, "%s", BatsmanName(innings, team, i));
        list.Text(
            layout.howOutX, y, kBodyFont, "%s",
            atCrease ? "Not Out" : HowOutText(static_cast<std::int32_t>(innings.batsmanStats[i].howOut)));
    }
    list.Text(layout.runsHeadingX, layout.headingY, kBodyFont, "Runs");
    list.Text(layout.ballsHeadingX, layout.headingY, kBodyFont, "Balls");
    // One more row than wickets down: after the first wicket, rows 0 and 1 get figures and later
    // rows stay blank. The clamp turns a negative count into row 0 and stops a large one at the
    // last slot, keeping the array index in range.
    const int last = std::min(std::max(stats.numWicketDown, 0), static_cast<int>(kBattingSlots) - 1);
    for (int i = 0; i <= last; ++i) {
        const BatsmanStats& b = innings.batsmanStats[static_cast<std::size_t>(i)];
        const int y = layout.firstRowY + layout.rowPitch * i;
        list.Text(layout.runsX, y, kBodyFont, "%u", b.runs);
        list.Text(layout.ballsX, y + layout.ballsDrop, kBodyFont, "%u", b.balls);
    }
    FinishLayout(list, layout, afterBackground);
}

void ComposeBowlerCard(const MatchStatistics& stats, const ButtonPressBlock& button, ScreenDrawList& list,
                       const SelectionLayout& layout) {
    AddCardBackground(list, 0, false);
    const std::size_t afterBackground = list.size();
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || stats.currentInnings == nullptr) {
        FinishLayout(list, layout, afterBackground);
        return;
    }
    // The innings' overs, not the day's: the last over may have been bowled the evening before.
    if (stats.currentInnings->oversPlayed > 0 && data->currentBowler >= 0) {
        AddRowMark(list, data->currentBowler, layout);
    }
    // The bars are added before the text so that they lie behind it. If the selected row is also
    // the last bowler's, that row gets two.
    AddRowMark(list, stats.selectedRow, layout);
    // The blink is a second copy of the bar on the same row. RunBowlerSelection leaves
    // selectionTimer alone while isUserBowling is 1, so its frames do not start a blink during the
    // user's choice.
    if (Blinking(stats.selectionTimer)) {
        AddRowMark(list, stats.selectedRow, layout);
    }
    const int team = data->bowlingTeam;
    list.Flag(layout.flag.x, layout.flag.y, team, kReducedFlag);
    list.Text(layout.title.x, layout.title.y, kBodyFont, "%s bowling", TeamName(team));
    AddContinue(list, button, layout);
    AddFooter(list, stats, layout, kFooterGap);
    AddBowlerColumns(stats, layout.large ? CardLayoutId::kLarge : CardLayoutId::kSmall, layout.fallLabelY,
                     list);
    // Reads the timer before RunBowlerSelection wraps it, so 0 to 499 ms shows the prompt and 500
    // ms onwards hides it.
    if (stats.isUserBowling != 0 && stats.selectionCardTimer < kPromptShownMs) {
        list.Text(layout.prompt.x, layout.prompt.y, kBodyFont, "Select Bowler");
    }
    FinishLayout(list, layout, afterBackground);
}

// One frame of the bowler card in either layout.
void RunBowlerSelection(MatchStatistics& stats, ScreenServices& services, const SelectionLayout& layout) {
    // The default row is picked once per over. Clearing newOver keeps later frames from
    // overwriting the row the user has moved to, and doing this before the card is composed puts
    // the bar in place on the first frame.
    if (stats.isUserBowling == 1 && stats.newOver != 0) {
        stats.newOver = 0;
        stats.selectedRow = DefaultBowlerRow(stats);
    }
    const std::int32_t frame = FrameMs(stats.commonData);
    // The computer's choice is timed by selectionTimer, which drives the blinks; the user's prompt
    // runs on selectionCardTimer below.
    if (stats.isUserBowling != 1) {
        stats.selectionTimer += frame;
    }
    // Done before the button is read for composing, so the card shows this frame's pulse.
    AdvancePulseOf(services, kContinueButtonId);
    if (stats.isUserBowling != 0) {
        stats.selectionCardTimer += frame;
    }
    ScreenDrawList list;
    ComposeBowlerCard(stats, services.Button(), list, layout);
    // Wrapped after composing, so the frame that passes the limit is still drawn without the
    // prompt. From 990 ms a 33 ms frame gives 1023, which is drawn and then set to 0; the next
    // frame shows the prompt at 33 ms.
    if (stats.isUserBowling != 0 && stats.selectionCardTimer > kPromptCycleMs) {
        stats.selectionCardTimer = 0;
    }
    stats.cardResetAll = 0;
    PaintScreen(list, stats, services);
}

}  // namespace

// Scans from bowler 0 upwards and returns the first match, so the result depends on the
// batting-order index and not on figures. It changes nothing in the statistics; the caller stores
// the row.
std::int32_t DefaultBowlerRow(const MatchStatistics& stats) {
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || stats.currentInnings == nullptr || stats.currentInnings->oversPlayed == 0) {
        return 0;
    }
    // Whole-number division, made unsigned to compare with the bowlers' overs. With 50 overs the
    // limit is 10: if bowler 0 has just bowled and bowler 1 has 10 overs, the answer is row 2.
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
    // The small batsman card has no row bars, hence no marks.
    ComposeBatsmanCard(stats, button, list, kSmallSelection, nullptr);
}

void ComposeBowlerSelection(const MatchStatistics& stats, const ButtonPressBlock& button,
                            ScreenDrawList& list) {
    ComposeBowlerCard(stats, button, list, kSmallSelection);
}

void RenderSelectionBattingStatsIphone(MatchStatistics& stats, ScreenServices& services) {
    const std::int32_t frame = FrameMs(stats.commonData);
    // The roles are the reverse of the bowler card's: when the user bowls, the computer picks the
    // batsman, so its timer runs then.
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
    RunBowlerSelection(stats, services, kSmallSelection);
}

// The bars are gathered in a list of their own because ComposeBatsmanCard starts with the
// background, and bars added to the main list beforehand would end up beneath it. Strength is
// shown by stacking: one bar for a dismissed batsman, two for one at the crease.
void ComposeBatsmanSelectionLarge(const MatchStatistics& stats, const ButtonPressBlock& button,
                                  ScreenDrawList& list) {
    ScreenDrawList marks;
    const ICommonModuleDataBase* data = stats.commonData;
    if (data != nullptr && stats.currentInnings != nullptr) {
        for (std::size_t i = 0; i < kBattingSlots; ++i) {
            const auto row = static_cast<std::int32_t>(i);
            const bool atCrease =
                (row == data->striker || row == data->nonStriker) && row != stats.newBatsmanId;
            // A dismissal is tested first, so a slot that is out gets its single bar even if it is
            // still named as striker or non-striker.
            if (stats.currentInnings->batsmanStats[i].howOut != OutType::kNone) {
                AddLargeBar(marks, row);
            } else if (atCrease) {
                AddLargeBar(marks, row);
                AddLargeBar(marks, row);
            }
        }
        // The user's own choice gets two bars at once and follows selectedRow. The computer's
        // choice follows newBatsmanId with one bar, and the second comes and goes with the blink
        // windows.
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
    // The marks are copied into the main list during this call, so a pointer to the local list is
    // enough.
    ComposeBatsmanCard(stats, button, list, kLargeSelection, &marks);
}

void ComposeBowlerSelectionLarge(const MatchStatistics& stats, const ButtonPressBlock& button,
                                 ScreenDrawList& list) {
    ComposeBowlerCard(stats, button, list, kLargeSelection);
}

// Unlike the small batsman card, this leaves selectionCardTimer as it is.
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
    RunBowlerSelection(stats, services, kLargeSelection);
}
