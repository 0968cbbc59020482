#pragma once
// The screens between the innings of a limited-overs match and of a Test, and the power-play
// points summary that ends a power-play match's innings.

#include <cstdint>

#include "game/scoring/ScreenDrawList.h"

class MatchStatistics;
struct ButtonPressBlock;
struct InningData;
struct SummaryScreenState;

/// The counts and points of an innings scored in power-play points, from its batsmen's run buckets.
/// Counted in 32 bits: a long innings does not wrap its counts.
struct PointsTally {
    std::int32_t sevens = 0;  ///< Sixes off no-balls.
    std::int32_t sixes = 0;
    std::int32_t fives = 0;  ///< Fours off no-balls.
    std::int32_t fours = 0;
    std::int32_t threes = 0;
    std::int32_t twos = 0;
    std::int32_t ones = 0;
    std::int32_t zeros = 0;  ///< Dot balls that took no wicket; never below zero.
    std::int32_t wickets = 0;
    std::int32_t earned = 0;
    std::int32_t deducted = 0;  ///< Zero or less.
    std::int32_t total = 0;
};
[[nodiscard]] PointsTally TallyPoints(const InningData& innings);

/// A run rate as the innings-over screen prints it: runs / balls x 6, times 100, truncated in single
/// precision (0 for no balls).
[[nodiscard]] std::int32_t RunRateHundredths(std::int32_t runs, std::int32_t balls);

/// The steps of the limited-overs innings-over screen (small layout): both sides (the side that
/// batted first is the bowling team now), the format and venue, the first innings' score, run rate,
/// best batsmen and bowlers, the chasers' score, the required rate and the target, and Continue.
/// `large` reads "of" for "off" in the two score lines, as the large layout does, and puts the banners,
/// names, rows (29 pixels apart) and Continue at the large layout's own places, the other steps
/// staying in small pixels for `ScaleToLargeLayout`; there the Continue face is drawn pressed while
/// `continuePressed` is still set.
void ComposeInningsOverOneDay(const MatchStatistics& stats, const ButtonPressBlock& button,
                              ScreenDrawList& list, bool large = false, bool continuePressed = false);
/// The points summary's labels that differ between the layouts, and whether the total row shows
/// this frame (the large layout's total blinks).
struct PointsWording {
    const char* wickets;
    const char* earned;
    const char* deducted;
    const char* total;
    bool totalShown;
    bool large;  ///< The large layout's banner and Continue at their own places.
};
extern const PointsWording kSmallPointsWording;
extern const PointsWording kLargePointsWording;
/// The steps of the small layout's power-play points summary at `state.pointsTimer` ms: rows 0 to 7
/// after 349 ms, 8 to 10 after 1400 ms, the total after 2800 ms (stored in `state.pointsTotal` on
/// every frame that shows it).
void ComposePointsSummarySmall(const MatchStatistics& stats, const ButtonPressBlock& button,
                               SummaryScreenState& state, ScreenDrawList& list,
                               const PointsWording& wording = kSmallPointsWording);
/// The innings-over screen of a limited-overs match (`RenderInningOverOneDayScreedIphone`): stores
/// the two team ids into the common data, then draws the screen, or the points summary in a
/// power-play match (advancing its timer, clearing the power-play flag once the switch to the menus
/// is pending or Continue has been pressed). `switchPending` is the match module's module-switch
/// byte.
void RenderInningOverOneDayScreedIphone(MatchStatistics& stats, ScreenServices& services,
                                        SummaryScreenState& state, bool switchPending, int battingTeam,
                                        int bowlingTeam);

/// The steps of the large layout's points summary at `state.pointsTimer` ms: green and red backing
/// boxes and rows revealed at 350, 1400 and 2800 ms, the total on a box that pulses over eleven
/// frames (the pulse steps once a call), the header and the Continue label. Stores the total once
/// shown.
void ComposePointsSummaryLarge(const MatchStatistics& stats, SummaryScreenState& state, ScreenDrawList& list);
/// `CGamePlayModule::RenderScoreLoopInningOver` (large layout), over the background the caller drew.
void RenderScoreLoopInningOver(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                               bool switchPending);

/// The large layout's twin, at the large screen's scale with its own wording; its points total
/// blinks on a 21-frame cycle kept in the common data.
void RenderInningOverOneDayScreedIpad(MatchStatistics& stats, ScreenServices& services,
                                      SummaryScreenState& state, bool switchPending, int battingTeam,
                                      int bowlingTeam);

/// The steps of a Test's innings-over screen (small layout): both sides, the venue, the innings just
/// ended with its best batsmen and bowlers, the match so far and what the next side needs.
/// `userBattedFirst` is the game's flag.
/// `large` gives the large layout's title, fonts, "Inning"/"Innings" wording and roster names, and
/// puts its banners, names, rows (29 pixels apart) and Continue at their own large places, the other
/// steps staying in small pixels for `ScaleToLargeLayout`; there the Continue face is drawn pressed
/// while `continuePressed` is still set.
void ComposeInningsOverTest(const MatchStatistics& stats, const ButtonPressBlock& button,
                            bool userBattedFirst, ScreenDrawList& list, bool large = false,
                            bool continuePressed = false);
/// The innings-over screen of a Test (`RenderInningOverScreenIphone`): stores the team ids, draws.
/// The large twin draws the power-play points summary instead while the power-play flag is set.
void RenderInningOverScreenIphone(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                                  int battingTeam, int bowlingTeam);
void RenderInningOverScreenIpad(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                                int battingTeam, int bowlingTeam, bool switchPending);
