#pragma once
// The summary at the end of a Test, the whole series' record after its fifth Test, and the
// summaries of a Test's lunch, tea and close of play.

#include "game/scoring/ScreenDrawList.h"

class ICommonModuleDataBase;
class MatchStatistics;
struct ButtonPressBlock;
struct SummaryScreenState;
struct TestSeriesRecord;

/// The first frame of the end-of-Test summary: once either side's second innings is over the
/// result is settled on the aggregates (the side ahead wins, level is a draw); a Test that ran out
/// of days before that, with no result from the rules, is a draw. In the series the record counts
/// the Test and its winner or the draw. `userBattedFirst` is the game's flag.
void SettleTestResult(MatchStatistics& stats, bool userBattedFirst);
/// Writes the result of the Test just finished into the series record (its entry Tests played - 1):
/// a draw as 0, England's win as 1, Australia's as 3, with the margin in wickets or runs. Nothing
/// outside the series, in pass-and-play or without a result.
void RecordSeriesTest(const MatchStatistics& stats, ICommonModuleDataBase& data, bool userBattedFirst);
/// The steps of the end-of-Test summary (small layout): the result and its margin, the venue, every
/// innings' score and, in the series, the standing and the next Test; Continue.
/// `large` gives the large layout's wording of the next Test and of a declared third innings, and its
/// banner and Continue at their own places (the Continue face pressed while `continuePressed` is
/// still set). In pass-and-play the result names the two players on three rows of their own.
void ComposeTestMatchSummary(const MatchStatistics& stats, const ButtonPressBlock& button,
                             bool userBattedFirst, ScreenDrawList& list, bool large = false,
                             bool continuePressed = false);
/// `CGamePlayModule::DayEndMatchSummery`: the first-frame work once, the series record, then the
/// summary, or the whole series' record once `state.wholeSeriesShown` is set; in the layout the
/// engine reports (the large one at the large screen's scale).
void DayEndMatchSummery(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state);
/// `CGamePlayModule::RenderDayEndSummeryIphone` and its large twin: the same work in one layout.
void RenderDayEndSummeryIphone(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state);
void RenderDayEndSummeryIpad(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state);

/// The steps of the whole series' record, in the small or the large layout: the five Tests' results,
/// the series score and a greeting (the large layout also draws the Continue face). Negative margins
/// in the record are made positive.
void ComposeEntireSeriesData(TestSeriesRecord& record, std::int32_t userTeam, bool largeLayout,
                             ScreenDrawList& list);
/// `CGamePlayModule::RenderEntireSeriesDataIphone`: draws it and, when the Continue byte is set,
/// clears it and the power-play flag.
void RenderEntireSeriesDataIphone(MatchStatistics& stats, ScreenServices& services,
                                  SummaryScreenState& state);
void RenderEntireSeriesDataIpad(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state);

/// The steps of a session summary (small layout) in match state `matchState` (33 lunch, 36 tea, 39 or
/// 40 close of play): the Test, the day and the break, the side batting and the state of the match.
void ComposeSessionSummary(const MatchStatistics& stats, const ButtonPressBlock& button,
                           std::int32_t matchState, ScreenDrawList& list, bool large = false,
                           bool continuePressed = false);
/// `CGamePlayModule::RenderLunchSummeryIphone` and its large twin (`large` of the composition: the
/// title centred on its banner and the innings written out).
void RenderLunchSummeryIphone(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                              std::int32_t matchState);
void RenderLunchSummeryIpad(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                            std::int32_t matchState);
/// `CGamePlayModule::RenderLunchBreakSummery`: the session summary in the layout the engine reports.
void RenderLunchBreakSummery(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                             std::int32_t matchState);

/// The large layout's end-of-Test card (`CGamePlayModule::RenderEndTestMatchSummery`), in its
/// coordinates: the background, "User Won." or "Opp Won." by the two sides' match totals, or
/// "Match Draw." when they are level, and the "Continue" label. No page of the match draws it.
void ComposeEndTestMatchCard(const MatchStatistics& stats, ScreenDrawList& list);
/// The large layout's tea-break card (`CGamePlayModule::RenderTeaBreakSummery`): the background and
/// the "Continue" label. No page of the match draws it.
void ComposeTeaBreakCard(ScreenDrawList& list);
/// Draw the two cards; each clears the Continue byte.
void RenderEndTestMatchSummery(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state);
void RenderTeaBreakSummery(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state);
