#pragma once
// The batting and bowling cards of the current innings, shown by the scoreboard page, its slide
// between the two cards and the pause screens.

#include "game/scoring/ScreenDrawList.h"

class MatchStatistics;
struct ButtonPressBlock;

/// The card's layout: the small one (480 x 320, the one this platform runs) or the large one.
enum class CardLayoutId : bool { kSmall = false, kLarge = true };

/// The steps of the batting card at `x` pixels from the left: background and panel (the full-screen
/// background left out while `sliding`), the batting side's flag and title, the Bowling and Continue
/// buttons, the footer with extras, overs and total, one row a batting position with its name and how
/// out, and runs and balls for the batsmen who have batted (the dismissed, the two at the crease).
/// Nothing but the background without common data or a current innings.
void ComposeBattingCard(const MatchStatistics& stats, const ButtonPressBlock& button, CardLayoutId layout,
                        int x, bool sliding, ScreenDrawList& list);
/// The steps of the bowling card: the bowling side's flag and title, the Batting and Continue
/// buttons, the footer, one row a bowler (overs, balls of the over in progress on the current
/// bowler's row, maidens, runs, wickets) and the fall of wickets.
void ComposeBowlingCard(const MatchStatistics& stats, const ButtonPressBlock& button, CardLayoutId layout,
                        int x, bool sliding, ScreenDrawList& list);

/// Draw a card in the caller's 2D pass at `x`: the pressed button's pulse advances first, the card
/// clears its own reset flag and `cardResetAll`. Small layout (`...Iphone`) and large layout.
void RenderBattingStatsIphone(MatchStatistics& stats, ScreenServices& services, int x);
void RenderBowlingStatsIphone(MatchStatistics& stats, ScreenServices& services, int x);
void RenderBattingStats(MatchStatistics& stats, ScreenServices& services, int x);
void RenderBowlingStats(MatchStatistics& stats, ScreenServices& services, int x);

/// The bowling card's rows, column headings and fall of wickets in a layout, with the fall of
/// wickets' label at `fallLabelY` (the selection card draws it where the card does not).
void AddBowlerColumns(const MatchStatistics& stats, CardLayoutId layout, int fallLabelY,
                      ScreenDrawList& list);

/// A batting row's how-out text: "Bowled", "Caught", "Run Out", "Lbw", or empty (not out, yet to
/// bat, or a code the game never produces).
[[nodiscard]] const char* HowOutText(std::int32_t howOut);
