// The batting and bowling cards.

#include "game/scoring/Scorecards.h"

#include "game/scoring/MatchStatistics.h"
#include "game/scoring/ScreenParts.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/ButtonPressBlock.h"

namespace {

// Where each part of a card goes in one layout; every x is added to the card's offset.
struct CardLayout {
    // Both layout tables fill this struct by position. A field added or moved here must be added
    // or moved in each of them, or the later numbers slide into the wrong fields, mostly without a
    // compile error since nearly all are ints.
    bool large{};
    PixelPoint flag;
    PixelPoint title;
    SpriteRect face;
    PixelPoint leftRest;
    // Half a face from leftRest, rounded down: 25 + 99 / 2 = 74 and 240 + 21 / 2 = 250 on the
    // small card, 79 + 180 / 2 = 169 and 615 + 39 / 2 = 634 on the large one. The right button
    // follows the same rule, so rest and centre must be moved together.
    PixelPoint leftCentre;
    PixelPoint rightRest;
    PixelPoint rightCentre;
    PixelPoint leftLabel;
    PixelPoint rightLabel;
    int footerY{};
    int extrasX{};
    int oversX{};
    int totalX{};
    int totalGap{};  // Blanks after "Total" on the batting card; the bowling card has kFooterGap.
    // The touch rows in ScoreboardPage.cpp repeat these numbers: 64 + 15 i on the small layout,
    // and 152 + 36 i on the large one, a pixel below the 151 drawn here. Change the first row or
    // the pitch in both places, or touches pick a neighbouring row.
    int firstRowY{};
    int rowPitch{};
    int headingY{};
    // The batting card.
    int nameX{};
    int strikerMarkX{};
    int howOutX{};
    int runsHeadingX{};
    int ballsHeadingX{};
    int runsX{};
    int ballsX{};
    // The bowling card.
    int bowlerX{};
    int bowlerOversX{};
    int bowlerPointX{};
    int bowlerBallsX{};
    int maidensX{};
    int bowlerRunsX{};
    int wicketsX{};
    int oversHeadingX{};
    int maidensHeadingX{};
    int bowlerRunsHeadingX{};
    int wicketsHeadingX{};
    const char* wicketsHeading{};
    PixelPoint fallLabel;
    PixelPoint fallFirst;
    PixelPoint fallSecond;
    int fallPitch{};
    int wideTotalShift{};  // Pixels further left for a total of 100 or more (large bowling card).
};

constexpr CardLayout kSmallCard{
    false,
    {22, 2},
    {70, 16},
    hud_sprites::kContinueButton,
    {25, 240},
    {74, 250},
    {340, 241},
    {389, 251},
    {50, 243},
    {366, 243},
    275,
    56,
    181,
    306,
    6,
    64,
    15,
    50,
    // GetX(12), GetX(10), GetX(38) + 15, then GetX(74) and GetX(85) for the figures.
    SmallX(12),
    SmallX(10),
    SmallX(38) + 15,
    344,
    400,
    SmallX(74),
    SmallX(85),
    SmallX(10),
    275,
    285,
    290,
    332,
    383,
    420,
    273,
    316,
    374,
    414,
    "Wkt",
    {46, 227},
    {152, 229},
    {130, 244},
    40,
    0,
};

// The large screen's own places where the card gives them, the small ones carried across otherwise.
constexpr int Wide(int x) { return x * 1024 / 480; }
// Wide multiplies before it divides, since 1024 / 480 alone would be 2 in whole numbers. The
// result is cut down: Wide(50) is 51200 / 480 = 106.
constexpr CardLayout kLargeCard{
    true,
    {84, 45},
    {200, 58},
    hud_sprites::large::kContinueButtonCard,
    {79, 615},
    {169, 634},
    {766, 615},
    {856, 634},
    {Wide(50), 621},
    {Wide(366), 621},
    682,
    169,
    438,
    707,
    7,
    151,
    36,
    115,
    1024 * 12 / 100,
    1024 * 10 / 100,
    1024 * 38 / 100 + 32,
    Wide(344),
    Wide(400),
    1024 * 74 / 100,
    1024 * 85 / 100,
    1024 * 10 / 100,
    Wide(275),
    Wide(285),
    Wide(290),
    Wide(332),
    Wide(383),
    Wide(420),
    Wide(273),
    Wide(316),
    Wide(374),
    Wide(414),
    "Wicket",
    {100, 546},
    {300, 546},
    {285, 582},
    120,
    3,
};

// An id other than kLarge gets the small layout.
const CardLayout& LayoutOf(CardLayoutId id) { return id == CardLayoutId::kLarge ? kLargeCard : kSmallCard; }

// While the large card slides, the full-screen background is left out and just the panel is added
// at the moving x. The small card leaves that decision to AddCardBackground.
void AddBackground(ScreenDrawList& list, const CardLayout& layout, int x, bool sliding) {
    if (!layout.large) {
        AddCardBackground(list, x, sliding);
        return;
    }
    if (!sliding) {
        list.Blit(ScreenImage::kBackground, x, 0, SpriteRect{0, 0, 1024, 768}, 1024, 769);
    }
    list.Place(ScreenImage::kCardPanel, x, 0);
}

// Without a bowler record the footer shows a whole number of overs, such as 12.0.
std::uint32_t CurrentBowlerBalls(const MatchStatistics& stats) {
    const BowlerStats* bowler = stats.BowlerRecord();
    return bowler != nullptr ? bowler->ballsThisOver : 0;
}

void AddButtons(ScreenDrawList& list, const ButtonPressBlock& button, const CardLayout& layout, int x,
                const char* leftLabel) {
    // The slide offset is added to x alone, so the buttons and their labels travel sideways with
    // the card and keep their height.
    const auto at = [x](PixelPoint p) { return PixelPoint{x + p.x, p.y}; };
    AddCardButton(list, button, kLeftButtonId, at(layout.leftRest), at(layout.leftCentre), layout.face);
    list.Text(x + layout.leftLabel.x, layout.leftLabel.y, kBodyFont, "%s", leftLabel);
    AddCardButton(list, button, kContinueButtonId, at(layout.rightRest), at(layout.rightCentre), layout.face);
    list.Text(x + layout.rightLabel.x, layout.rightLabel.y, kBodyFont, "Continue");
}

// Blanks after each word of the footer, but for the large batting card's "Total".
constexpr int kFooterGap = 6;

// Reads currentInnings without a test, so callers must have returned already when it is null, as
// both card composers do.
void AddFooter(ScreenDrawList& list, const MatchStatistics& stats, const CardLayout& layout, int x,
               int totalShift, int totalGap) {
    const InningData& innings = *stats.currentInnings;
    list.Text(x + layout.extrasX, layout.footerY, kBodyFont, "Extras      %u", innings.extras);
    // The figure after the point counts balls and is no decimal fraction: 12.4 is twelve overs and
    // four balls.
    list.Text(x + layout.oversX, layout.footerY, kBodyFont, "Overs      %u.%u", innings.oversPlayed,
              CurrentBowlerBalls(stats));
    // "%*s" with an empty string prints totalGap blanks, which is why the gap must be passed as an
    // int before it. A total of 245 for 7 with a gap of 2 reads "Total  245-7". totalShift moves
    // the whole text left.
    list.Text(x + layout.totalX - totalShift, layout.footerY, kBodyFont, "Total%*s%d-%d", totalGap, "",
              static_cast<int>(innings.totalRuns), static_cast<int>(innings.wicketsDown));
}

// The slot is compared as an int, so a negative striker or nonStriker matches no slot.
bool IsAtCrease(const ICommonModuleDataBase& data, std::size_t slot) {
    return static_cast<int>(slot) == data.striker || static_cast<int>(slot) == data.nonStriker;
}

// Needs both the common data and the innings; the callers check them. fallLabelY moves just the
// "Fall of Wickets" label, while the wickets below keep the layout's own places.
void AddBowlerColumns(const MatchStatistics& stats, const CardLayout& layout, int x, int fallLabelY,
                      ScreenDrawList& list) {
    const ICommonModuleDataBase* data = stats.commonData;
    const InningData& innings = *stats.currentInnings;
    const int team = data->bowlingTeam;
    const std::optional<std::size_t> current = data->CurrentBowlerIndex();
    for (std::size_t j = 0; j < kBowlersPerSide; ++j) {
        const int y = layout.firstRowY + layout.rowPitch * static_cast<int>(j);
        const BowlerStats& bowler = innings.bowlerStats[j];
        list.Text(x + layout.bowlerX, y, kBodyFont, "%s", BowlerName(team, j));
        list.Text(x + layout.bowlerOversX, y, kBodyFont, "%u", bowler.overs);
        list.Text(x + layout.bowlerPointX, y, kBodyFont, ".");
        // A part-finished over is shown for the current bowler alone; the rest get 0 whatever
        // their record holds. An empty `current` equals no index, so then the whole column is 0.
        list.Text(x + layout.bowlerBallsX, y, kBodyFont, "%u", current == j ? bowler.ballsThisOver : 0U);
        list.Text(x + layout.maidensX, y, kBodyFont, "%u", bowler.maidens);
        list.Text(x + layout.bowlerRunsX, y, kBodyFont, "%u", bowler.runsConceded);
        list.Text(x + layout.wicketsX, y, kBodyFont, "%u", bowler.wickets);
    }
    list.Text(x + layout.oversHeadingX, layout.headingY, kHeadingFont, "Overs");
    list.Text(x + layout.maidensHeadingX, layout.headingY, kHeadingFont, "Maidens");
    list.Text(x + layout.bowlerRunsHeadingX, layout.headingY, kHeadingFont, "Runs");
    list.Text(x + layout.wicketsHeadingX, layout.headingY, kHeadingFont, "%s", layout.wicketsHeading);
    list.Text(x + layout.fallLabel.x, fallLabelY, kBodyFont, "Fall of Wickets :");
    // The innings' own count: the running one stops at nine when the tenth wicket falls.
    const int fallen = static_cast<int>(std::min<std::uint32_t>(innings.wicketsDown, kWicketsPerInnings));
    constexpr int kPerLine = 5;
    // Five wickets go on each line. The seventh has k = 6, so it is second on the lower line: x
    // 130 + 40 * 1 = 170 on the small card, 285 + 120 * 1 = 405 on the large one. The cap on
    // `fallen` keeps k inside the wickets an innings can have.
    for (int k = 0; k < fallen; ++k) {
        const PixelPoint at =
            k < kPerLine
                ? PixelPoint{layout.fallFirst.x + layout.fallPitch * k, layout.fallFirst.y}
                : PixelPoint{layout.fallSecond.x + layout.fallPitch * (k - kPerLine), layout.fallSecond.y};
        list.Text(x + at.x, at.y, kBodyFont, "%d/%d", k + 1,
                  innings.fallOfWickets[static_cast<std::size_t>(k)]);
    }
}

}  // namespace

// Returns an empty string, not null, for a value outside the four ways listed, so the result can
// go straight to "%s". A batsman who is still to come in therefore gets a blank entry.
const char* HowOutText(std::int32_t howOut) {
    switch (static_cast<OutType>(howOut)) {
        case OutType::kBowled:
            return "Bowled";
        case OutType::kCaught:
            return "Caught";
        case OutType::kRunOut:
            return "Run Out";
        case OutType::kLbw:
            return "Lbw";
        default:
            return "";
    }
}

void ComposeBattingCard(const MatchStatistics& stats, const ButtonPressBlock& button, CardLayoutId layoutId,
                        int x, bool sliding, ScreenDrawList& list) {
    const CardLayout& layout = LayoutOf(layoutId);
    // Added before the data is checked, so a card without common data or innings still shows its
    // background, with no text or buttons.
    AddBackground(list, layout, x, sliding);
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || stats.currentInnings == nullptr) {
        return;
    }
    const InningData& innings = *stats.currentInnings;
    const int team = data->battingTeam;
    list.Flag(x + layout.flag.x, layout.flag.y, team, kReducedFlag);
    list.Text(x + layout.title.x, layout.title.y, kHeadingFont, "%s batting", TeamName(team));
    AddButtons(list, button, layout, x, "Bowling");
    AddFooter(list, stats, layout, x, 0, layout.totalGap);
    for (std::size_t i = 0; i < kBattingSlots; ++i) {
        const int y = layout.firstRowY + layout.rowPitch * static_cast<int>(i);
        // The bar marks the rows of the two batsmen at the crease on the large card, and is added
        // before the row's own text.
        if (layout.large && IsAtCrease(*data, i)) {
            list.Blit(ScreenImage::kButtonSheet, x + 80, y + 1, hud_sprites::large::kRowBar, 864, 36);
        }
        list.Text(x + layout.nameX, y, kBodyFont, "%s", BatsmanName(innings, team, i));
        if (static_cast<int>(i) == data->striker) {
            list.Text(x + layout.strikerMarkX, y, kBodyFont, "*");
        }
        // The crease is tested before howOut, because HowOutText gives the same blank for a
        // batsman who is in as for one still waiting.
        const char* howOut = IsAtCrease(*data, i)
                                 ? "Not Out"
                                 : HowOutText(static_cast<std::int32_t>(innings.batsmanStats[i].howOut));
        list.Text(x + layout.howOutX, y, kBodyFont, "%s", howOut);
    }
    list.Text(x + layout.runsHeadingX, layout.headingY, kColumnFont, "Runs");
    list.Text(x + layout.ballsHeadingX, layout.headingY, kColumnFont, "Balls");
    // Those who have batted: every dismissed batsman and the two at the crease.
    const std::size_t batted =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(stats.numWicketDown, 0)) + 2, kBattingSlots);
    // With three wickets down rows 0 to 4 get figures; with ten, 12 is cut to kBattingSlots, which
    // keeps the index inside batsmanStats. A negative numWicketDown is raised to 0 before the
    // cast, as it would wrap to a huge unsigned number.
    for (std::size_t i = 0; i < batted; ++i) {
        const int y = layout.firstRowY + layout.rowPitch * static_cast<int>(i);
        list.Text(x + layout.runsX, y, kBodyFont, "%u", innings.batsmanStats[i].runs);
        list.Text(x + layout.ballsX, y, kBodyFont, "%u", innings.batsmanStats[i].balls);
    }
}

// Built like the batting card but for the bowling side, and likewise reduced to its background
// when data is missing. The left button carries the name of the card it leads to.
void ComposeBowlingCard(const MatchStatistics& stats, const ButtonPressBlock& button, CardLayoutId layoutId,
                        int x, bool sliding, ScreenDrawList& list) {
    const CardLayout& layout = LayoutOf(layoutId);
    AddBackground(list, layout, x, sliding);
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || stats.currentInnings == nullptr) {
        return;
    }
    const InningData& innings = *stats.currentInnings;
    const int team = data->bowlingTeam;
    list.Flag(x + layout.flag.x, layout.flag.y, team, kReducedFlag);
    list.Text(x + layout.title.x, layout.title.y, kHeadingFont, "%s bowling", TeamName(team));
    AddButtons(list, button, layout, x, "Batting");
    // The third digit arrives at 100 runs, so the large card then starts the text at 707 - 3 =
    // 704; the small card's shift is 0 and changes nothing.
    AddFooter(list, stats, layout, x, innings.totalRuns >= 100 ? layout.wideTotalShift : 0, kFooterGap);
    AddBowlerColumns(stats, layout, x, layout.fallLabel.y, list);
}

namespace {

// A non-zero updateSuspended in the game is taken as the sign of a slide. Each pointer is tested
// before it is followed, and a missing one counts as a card at rest.
bool Sliding(const MatchStatistics& stats) {
    return stats.commonData != nullptr && stats.commonData->game != nullptr &&
           stats.commonData->game->updateSuspended != 0;
}

// The pulses of both buttons are advanced before composing, so the list is built from this frame's
// button state. The drawn card's reset flag and cardResetAll are cleared once the list is built,
// so a reset request lasts until the next drawing of that card.
void RenderCard(MatchStatistics& stats, ScreenServices& services, int x, CardLayoutId layout, bool batting) {
    AdvancePulseOf(services, kLeftButtonId);
    AdvancePulseOf(services, kContinueButtonId);
    ScreenDrawList list;
    if (batting) {
        ComposeBattingCard(stats, services.Button(), layout, x, Sliding(stats), list);
        stats.battingCardReset = 0;
    } else {
        ComposeBowlingCard(stats, services.Button(), layout, x, Sliding(stats), list);
        stats.bowlingCardReset = 0;
    }
    stats.cardResetAll = 0;
    // Composing just fills the list; nothing is painted before this call.
    PaintScreen(list, stats, services);
}

}  // namespace

// This and the three functions after it fix the layout and the card. x is the card's sideways
// offset, 0 when it is in place.
void RenderBattingStatsIphone(MatchStatistics& stats, ScreenServices& services, int x) {
    RenderCard(stats, services, x, CardLayoutId::kSmall, true);
}
void RenderBowlingStatsIphone(MatchStatistics& stats, ScreenServices& services, int x) {
    RenderCard(stats, services, x, CardLayoutId::kSmall, false);
}
void RenderBattingStats(MatchStatistics& stats, ScreenServices& services, int x) {
    RenderCard(stats, services, x, CardLayoutId::kLarge, true);
}
void RenderBowlingStats(MatchStatistics& stats, ScreenServices& services, int x) {
    RenderCard(stats, services, x, CardLayoutId::kLarge, false);
}

// For callers that have a layout id and no slide: the offset is 0, and without common data or
// innings nothing is added. The five-argument overload above does the work and relies on this
// check.
void AddBowlerColumns(const MatchStatistics& stats, CardLayoutId layout, int fallLabelY,
                      ScreenDrawList& list) {
    if (stats.commonData != nullptr && stats.currentInnings != nullptr) {
        AddBowlerColumns(stats, LayoutOf(layout), 0, fallLabelY, list);
    }
}
