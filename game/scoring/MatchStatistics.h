#pragma once
// The scorecard of a match and the bookkeeping of the delivery in progress.

#include <array>
#include <cstdint>
#include <memory>

#include "game/scoring/InningData.h"
#include "game/scoring/OutType.h"
#include "game/scoring/TestMatchStats.h"

class ICommonModuleDataBase;
class IProgramModule;

/// The result of a match as the scorecard records it.
enum MatchResult : std::int32_t {
    kResultNone = 0,
    kResultPlayBegun = 1,  ///< Written by the openers' walk-in.
    kResultUserWon = 2,
    kResultUserLost = 3,
    kResultLevel = 4,  ///< A tie, or level aggregates at the end of a Test.
};

/// Codes of the recent-balls record that the achievements read: 0 to 6 are the runs off the bat.
enum RecentBallCode : std::int32_t {
    kRecentNone = -1,
    kRecentNoBall = 9,
    kRecentWicket = 10,
    kRecentRunOut = 11,
};

/// The target while no chase is on: no innings reaches it.
inline constexpr std::int32_t kNoTarget = 250000;
/// Legal balls in an over, and the most positions the recent-balls record and `runTracking` hold.
inline constexpr std::int32_t kBallsPerOver = 6;
inline constexpr std::size_t kRecentBalls = 20;
/// Sessions in a Test day.
inline constexpr std::int32_t kSessionsPerDay = 3;

/// The scorecard of one match: four innings records, the running score of the innings being
/// batted, the recent-balls record, the power-play points of the last delivery, a Test's day and
/// session clock and innings-order flags, the result, and the little state that the scoreboard page
/// and the score bar keep between frames.
///
/// The match module creates one when it loads its content and deletes it when it releases it. The
/// owner and its common data are borrowed; the striker, non-striker and bowler live in the common
/// data (batting slots 0 to 10, bowler index 0 to 9). Without common data the scorecard still
/// counts but leaves out what needs it (the players of the moment, the settings, the career
/// counters). A striker, non-striker or bowler outside its range is not credited with anything.
/// Nothing here reports failure.
class MatchStatistics {
public:
    /// Keeps the owner and its common data (either may be null), and fills `PlayerProperties()`
    /// from its template. The innings records are made by `InitialiseStats`.
    explicit MatchStatistics(IProgramModule* ownerIn);
    /// The same, with the common data given directly (the owner is then null).
    explicit MatchStatistics(ICommonModuleDataBase* commonDataIn);

    // ---- Construction and resets (MatchStatistics.cpp) ----

    /// Start of a match: the per-delivery state cleared, four fresh innings records with the first
    /// current, striker 0 and non-striker 1, day, session and innings 1 with no innings of a Test
    /// begun or ended and no break raised, the day's overs from the settings.
    void InitialiseStats();
    /// Clears one record: totals, batsmen not out, bowlers, partnerships between slots 0 and 1,
    /// fall of wickets, extras, batting order 0..10, declared. The names are kept.
    static void InitializeInningsData(InningData* record);
    /// Start of a new Test innings on `next`: the day's overs brought up to date (closing the over
    /// in progress after a declaration), the per-delivery state cleared with the day's overs kept,
    /// the record cleared but for its batting order, names and declared flag; striker 0 and
    /// non-striker 1.
    void InitialisePerticularInnings(InningData* next);
    /// At every change of innings: the target set from the score, the running score, wickets,
    /// balls, partnership and recent-balls counters cleared (the over count too, outside a Test),
    /// striker 0, non-striker 1, the innings' delivery count 0.
    void ResetDataAfterInningIsOver();
    /// `targetScore` = `teamScore` + 1.
    void SetTargetScore();
    /// The players' properties of the current innings, batted by `battingSide`, rebuilt from its
    /// batting order (`RebuildPlayerProperties`): at the start of each innings and when a saved
    /// match is resumed, so that a batsman choice of an earlier innings or session is not carried
    /// over. Nothing without a current innings.
    void RebuildPlayerProperties(std::int32_t battingSide) const;
    /// The batting side of an innings that has just been made current: the side fielding until now,
    /// as the walk-off that follows changes the sides over; -1 without common data.
    [[nodiscard]] std::int32_t IncomingBattingSide() const;

    // ---- One delivery (DeliveryScoring.cpp) ----

    /// Scores a delivery: `runs` completed or the boundary (4 or 6), without the one-run penalty of
    /// a wide or no-ball; `out` the dismissal or `OutType::kNone`. `dismissedBatsman` must name the
    /// batsman out beforehand. Credits the innings, the batsman, the partnership and the bowler,
    /// counts legal balls and overs, changes ends, brings in the next batsman and keeps a Test's day.
    /// A batsman out off a no-ball or a wide leaves it one no-ball or wide: its runs are credited
    /// once, the extra stands and it is no legal ball. The tenth wicket is counted in the innings'
    /// record and sets `allOut`; `numWicketDown` stays at nine.
    void UpdateDataAfterEveryBall(int runs, OutType out, bool noBallIn, bool wideIn);
    /// Credits `runs` to the innings, the batsman, the partnership and the bowler, sets
    /// `ballPoints` and moves the recent-balls record on.
    void IncreaseScore(int runs);
    /// Moves the recent-balls position on (a wide or no-ball while the user's side bowls leaves it)
    /// and counts the delivery in the innings. The arguments are not used.
    void PerBallData(int code, int runs);
    /// Empties the recent-balls record and puts its position back to the start.
    void ClearRecentBalls();
    /// Closes the over in progress: after a declaration and when a Test innings ends all out.
    void UpdateOvers();
    /// Records the dismissal of `dismissedBatsman` as `lastOutType`, crediting the bowler for any
    /// dismissal but a run out.
    void OutOccures();
    /// Exchanges striker and non-striker and sets `strikeChanged`.
    void SwapId();
    /// Adds `lastBallRuns` to the Test aggregate of the side batting.
    void CalculateTargetScore();

    // ---- A Test's days and sessions (TestDays.cpp); nothing happens outside a Test ----

    /// Start of a day (acts in session 1 only): the break flags, the session overs and the day's
    /// overs cleared; the day's overs left from the settings; the overs per session.
    void InitialiseTestMatchData();
    /// At every over's end: the overs left today.
    void CalculateRemaingOver();
    /// At every over's end, after `CalculateRemaingOver`: raises lunch, tea, the end of the day or
    /// the end of the match.
    void Check_For_Break_Day_Over();
    /// The clock of the session, such as "11.20 am", moved on every `oversPerSession` balls.
    [[nodiscard]] const char* GetExactTime();
    /// Whether the side batting second trails by more than 200 on the running aggregates.
    [[nodiscard]] bool CheckForFollowOn() const;

    // ---- The score bar and the card backgrounds (ScoreBar.cpp) ----
    // They draw inside the caller's 2D pass through the common data's images and fonts; a missing
    // image, font or engine leaves out what needs it.

    /// The score bar at the top right, with its information panel; the layout's own form.
    void RenderScoreBoard();
    void RenderScoreBoardIphone();
    void RenderScoreBoardIpad();
    /// A Test's lead or deficit, in the panel.
    void RenderCurrentStatus();
    /// The fourth-innings target, in the panel.
    void RenderCurrentTargetRun();
    /// The full-screen background of the scorecards and summaries, with its translucent layer.
    void RenderCommonBG();
    /// The card panel at `x` pixels from the left, over the full-screen background unless
    /// `noBackground`.
    void RenderScoreBoardBG(int x, bool noBackground);

    // ---- Reading ----

    /// A single Test or a Test of the series.
    [[nodiscard]] bool IsTest() const;
    /// The overs setting: overs per innings, or in a Test overs per day.
    [[nodiscard]] std::int32_t OversSetting() const;
    /// The record of the striker, the non-striker or the bowler in the current innings; null when
    /// there is no current innings or the id is out of range.
    [[nodiscard]] BatsmanStats* StrikerRecord() const;
    [[nodiscard]] BatsmanStats* NonStrikerRecord() const;
    [[nodiscard]] BowlerStats* BowlerRecord() const;
    [[nodiscard]] PartnershipStats* PartnershipRecord() const;

    IProgramModule* owner = nullptr;              ///< Borrowed.
    ICommonModuleDataBase* commonData = nullptr;  ///< Borrowed.

    // The delivery being processed; kept until the next one for the rules, score bar and achievements.
    std::int32_t lastBallRuns = 0;
    std::uint8_t wicketThisBall = 0;
    std::int32_t lastStripCode = kRecentNone;
    OutType lastOutType = OutType::kNone;
    /// The batting slot of the batsman out on this delivery; written by the match before the update.
    std::uint8_t dismissedBatsman = 0;
    std::uint8_t noBall = 0;
    std::uint8_t wide = 0;
    std::uint8_t overComplete = 0;  ///< The last delivery completed an over.
    std::int32_t ballPoints = 0;    ///< Power-play points of the last delivery.

    // The scoreboard page and the score bar.
    std::uint8_t battingCardShown = 0;
    std::uint8_t bowlingCardShown = 0;
    std::uint8_t batsmanSelectShown = 0;
    std::uint8_t bowlerSelectShown = 0;
    std::uint8_t leaveScoreboard = 0;
    /// The full-screen background, the card panel, the score-bar panel and a fourth, undrawn image.
    std::array<std::int16_t, 4> imageIds{};
    std::int32_t selectedRow = 0;
    std::uint8_t newOver = 1;         ///< Set at the end of every over; read by the bowler selection.
    std::int32_t selectionTimer = 0;  ///< Milliseconds a selection has shown while the computer chooses.
    std::uint8_t cardResetAll = 0;
    std::uint8_t battingCardReset = 0;
    std::uint8_t bowlingCardReset = 0;
    std::int32_t barSlide = 1;  ///< 1 to 35.
    std::int32_t barTimer = 0;  ///< Milliseconds; the match resets it at each delivery.
    std::uint8_t partnershipShown = 0;
    std::int32_t selectionCardTimer = 0;
    std::uint8_t scoreChanged = 1;  ///< Set by every delivery; opens the score bar's panel.
    std::uint8_t barClosing = 0;
    std::uint8_t barInfoShown = 0;
    std::int32_t barInfoFrames = 0;

    std::int32_t resultCode = kResultNone;  ///< `MatchResult`.
    std::uint8_t strikeChanged = 0;         ///< Striker and non-striker changed; the match clears it.

    // The innings being batted.
    /// Runs off the bat of each legal ball of the over, by its position in the over.
    std::array<std::int32_t, kRecentBalls> runTracking{};
    std::int32_t targetScore = kNoTarget;  ///< The first innings' total + 1 in the chase.
    std::int32_t teamScore = 0;
    std::int32_t numWicketDown = 0;  ///< Wickets of the innings, 0 to 9: the tenth leaves it at 9.
    /// Completed overs: of the innings in limited-overs matches, of the day in a Test.
    std::int32_t oversBowled = 0;
    std::int32_t ballsBowled = 0;       ///< Legal balls of the over, 0 to 5.
    std::int32_t partnershipCount = 0;  ///< The current partnership, 0 to 9.
    /// The first innings is over (the side batting chases); in a Test set at every change.
    std::uint8_t inningsOver = 0;
    std::int8_t newBatsmanId = 0;  ///< The batsman who came in after the last wicket.
    /// 1 while the user's side bowls; the career totals count only while it is 0.
    std::uint8_t isUserBowling = 0;
    std::uint8_t allOut = 0;
    std::int32_t partnershipDisplayCounter = 0;
    std::array<std::uint8_t, kRecentBalls> achievementBall{};  ///< The recent-balls record.
    std::uint8_t achievementDataCounter = 0;                   ///< Its next position, 0 to 19.

    /// The four innings records, owned; a Test plays all four in turn, a limited-overs match two.
    std::unique_ptr<InningData> innings1;
    std::unique_ptr<InningData> innings2;
    std::unique_ptr<InningData> innings3;
    std::unique_ptr<InningData> innings4;
    InningData* currentInnings = nullptr;  ///< One of the four, or null before `InitialiseStats`.

    // A Test.
    TestMatchStats testMatchStats;
    std::uint8_t user1stInningOver = 0;
    std::uint8_t user2ndInningOver = 0;
    std::uint8_t opp1stInningOver = 0;
    std::uint8_t opp2ndInningOver = 0;
    std::uint8_t user1stInningStarts = 0;
    std::uint8_t user2ndInningStarts = 0;
    std::uint8_t opp1stInningStarts = 0;
    std::uint8_t opp2ndInningStarts = 0;
    /// The aggregates as the result rule last computed them.
    std::int32_t userMatchTotal = 0;
    std::int32_t oppMatchTotal = 0;
    /// Break requests raised at an over's end; the match turns them into its break states.
    std::uint8_t lunchBreak = 0;
    std::uint8_t teaBreak = 0;
    std::uint8_t dayOver = 0;
    std::uint8_t matchOver = 0;
    /// Running aggregates: runs of legal and wicket deliveries.
    std::int32_t userRuns = 0;
    std::int32_t oppRuns = 0;
    /// Overs left today; in limited-overs matches the overs setting.
    std::int32_t remainingOversToday = 0;
    std::int32_t currentOver = 0;     ///< The over count as of the last over's end.
    std::int32_t currentSession = 1;  ///< 1 morning, 2 after lunch, 3 after tea.
    std::int32_t currentInning = 1;   ///< 1 to 4.
    /// The innings just ended was declared; consumed by `InitialisePerticularInnings`.
    std::uint8_t declared = 0;
    // Kept only for the save file.
    std::uint8_t userLeading = 0;
    std::uint8_t userTrailing = 0;
    std::uint8_t oppLeading = 0;
    std::uint8_t oppTrailing = 0;
    std::array<char, 52> timeText{};  ///< The Test clock, such as "11.20 am".
    /// Overs bowled today in each session.
    std::array<std::int32_t, kSessionsPerDay> oversInSession{};
    std::int32_t oversPerSession = 0;  ///< 3, 4 or 5 for 9, 12 or 15 overs a day.

private:
    /// The per-delivery state that a new match and a new Test innings both start from.
    void ResetDeliveryState();
    /// Counts a legal ball of the over (a wicket ball included); whether it was the sixth.
    bool CountLegalBall();
    /// Maiden test at the over's end, then the over's runs cleared.
    void CheckMaiden();
    /// The wicket: fall of wickets, the next batsman and partnership, and the ends.
    void ProcessDismissal(bool legalBall);
    /// Odd runs leave the batsmen at the other ends.
    void ChangeEndsForRuns(std::int32_t runs);
    [[nodiscard]] bool UserSideBats() const { return isUserBowling == 0; }
};

/// The overs of a session for the overs of a Test day: 3, 4 or 5 for 9, 12 or 15; 0 otherwise.
[[nodiscard]] constexpr std::int32_t OversPerSession(std::int32_t oversPerDay) {
    switch (oversPerDay) {
        case 9:
            return 3;
        case 12:
            return 4;
        case 15:
            return 5;
        default:
            return 0;
    }
}

/// The power-play total of an innings, rebuilt from its batsmen's run buckets: 100 a single, 200 a
/// two, 300 a three, 600 a four, 1000 a six, 1500 and 2000 a four and a six off a no-ball, -200 a
/// dot ball without a wicket (a count that stops at zero) and -500 a wicket; the summaries' total.
[[nodiscard]] std::int32_t PowerPlayTotal(const InningData& innings);
