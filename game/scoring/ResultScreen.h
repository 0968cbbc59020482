#pragma once
// The result screen at the end of a limited-overs match.

#include "game/scoring/ScreenDrawList.h"

class MatchStatistics;
struct ButtonPressBlock;
struct SummaryScreenState;

/// The steps of the result screen: both sides with flags and name banners (the side that batted
/// first, the bowling team now, on the left), the format and venue, each innings' score with its
/// three best batsmen and bowlers, the result line with its margin, and Continue. Works out the
/// margin and the kind of win into `state` as it goes. `userSideBowls` is the match module's flag:
/// the user's side defended. Nothing but the background without common data or innings records.
/// `large` puts the banners, names and Continue at the large layout's own places, the other steps
/// staying in small pixels for `ScaleToLargeLayout`.
void ComposeWinLoseScreen(const MatchStatistics& stats, const ButtonPressBlock& button, bool userSideBowls,
                          SummaryScreenState& state, ScreenDrawList& list, bool large = false);

/// Draws the result screen of the small layout in the caller's 2D pass (the pressed Continue's
/// pulse advances first) and clears the Continue byte.
void RenderWinLoseScreenIphone(MatchStatistics& stats, ScreenServices& services, bool userSideBowls,
                               SummaryScreenState& state);
/// The large layout's twin: the same screen at the large screen's scale, with "VS" between the names.
void RenderWinLoseScreenIpad(MatchStatistics& stats, ScreenServices& services, bool userSideBowls,
                             SummaryScreenState& state);
