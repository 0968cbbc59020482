#pragma once
// The cards on which the next batsman after a wicket and the bowler of the next over are chosen.

#include <cstdint>

#include "game/scoring/ScreenDrawList.h"

class MatchStatistics;
struct ButtonPressBlock;

/// The bowler card's default row at an over's end, for the user's choice: the lowest bowler who is
/// not the one who has just bowled and whose overs differ from the limit (the overs setting / 5);
/// 0 in the first over of the innings; 10 when nobody qualifies (a random bowler is then drawn).
[[nodiscard]] std::int32_t DefaultBowlerRow(const MatchStatistics& stats);

/// The steps of the next-batsman card (small layout): the batting card's frame, rows, footer and
/// columns with a single Continue; the batsmen at the crease read "Not Out" unless one of them is
/// the position the wicket opened.
void ComposeBatsmanSelection(const MatchStatistics& stats, const ButtonPressBlock& button,
                             ScreenDrawList& list);
/// The steps of the next-bowler card (small layout): bars on the last over's bowler and on the
/// selected row (blinking before the computer's choice goes on), the bowling columns, the fall of
/// wickets, Continue, and the blinking "Select Bowler" prompt while the user chooses.
void ComposeBowlerSelection(const MatchStatistics& stats, const ButtonPressBlock& button,
                            ScreenDrawList& list);

/// Draw the cards (`MatchStatistics::RenderSelectionBattingStatsIphone` and
/// `RenderSelectionBowlingStatsIphone`): the bowler card first picks its default row after an over's
/// end; both advance the selection timers by the frame time and clear `cardResetAll`.
void RenderSelectionBattingStatsIphone(MatchStatistics& stats, ScreenServices& services);
void RenderSelectionBowlingStatsIphone(MatchStatistics& stats, ScreenServices& services);

/// The large layout's cards: the small cards carried across to the large screen, with the large
/// bars (the batsman card marks the dismissed, the two at the crease and the choice) and the
/// bowler card's "Wicket" heading.
void ComposeBatsmanSelectionLarge(const MatchStatistics& stats, const ButtonPressBlock& button,
                                  ScreenDrawList& list);
void ComposeBowlerSelectionLarge(const MatchStatistics& stats, const ButtonPressBlock& button,
                                 ScreenDrawList& list);
void RenderSelectionBattingStats(MatchStatistics& stats, ScreenServices& services);
void RenderSelectionBowlingStats(MatchStatistics& stats, ScreenServices& services);
