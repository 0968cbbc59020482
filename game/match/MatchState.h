#pragma once
// The states of a match and the pages that show them.

#include <array>
#include <cstddef>
#include <cstdint>

/// The match states. Each is shown by one page (`StatePageTable`). The reserved states are requested
/// by nothing but still map to a page.
enum MatchState : std::int32_t {
    STATE_INTRO = 0,  ///< The opening fly-over of the stadium.
    STATE_RESERVED_1 = 1,
    STATE_NEXT_BALL = 2,     ///< The delivery is being set up; the batsman waits.
    STATE_BALL_IN_PLAY = 3,  ///< The ball was hit: fielders chase, batsmen run.
    STATE_RUN_UP = 4,        ///< The bowler runs in (requested by the bowling controllers).
    STATE_UMPIRE_SIGNAL = 5,
    STATE_PAUSE = 6,
    STATE_RESERVED_7 = 7,
    STATE_BALL_DELIVERED = 8,  ///< The ball is on its way (requested by the bowling controllers).
    STATE_WICKET_SCENE = 9,
    STATE_NEW_BATSMAN = 10,
    STATE_BATSMAN_WALK_OFF = 11,
    STATE_MILESTONE = 12,
    STATE_RESERVED_13 = 13,
    STATE_AFTER_BOUNDARY = 14,
    STATE_RESERVED_15 = 15,
    STATE_RESERVED_16 = 16,
    STATE_REPLAY = 17,  ///< Replays run through `replayActive` instead.
    STATE_OPENERS_WALK_OUT = 18,
    STATE_SCOREBOARD = 19,
    STATE_BOWLER_WALK_BACK = 20,
    STATE_BOUNDARY_CHEER = 21,
    STATE_MATCH_OVER = 22,
    STATE_TOSS = 23,
    STATE_INNINGS_OVER = 24,
    STATE_LOADING = 25,
    STATE_BATTING_TUTORIAL = 26,
    STATE_BOWLING_TUTORIAL = 27,
    STATE_THIRD_UMPIRE = 28,
    STATE_OVER_HAWKEYE = 29,
    STATE_APPEAL = 30,
    STATE_STUMPS_BROKEN = 31,
    STATE_ENTRY_SCENE = 32,
    STATE_SESSION_SUMMARY_1 = 33,
    STATE_LUNCH = 34,
    STATE_RESUME_AFTER_LUNCH = 35,
    STATE_SESSION_SUMMARY_2 = 36,
    STATE_TEA = 37,
    STATE_RESUME_AFTER_TEA = 38,
    STATE_STUMPS = 39,
    STATE_SESSION_SUMMARY_3 = 40,
    STATE_WINNING_SCENE = 41,
    STATE_CLOSING_SUMMARY = 42,
    STATE_RESERVED_43 = 43,
};

/// States run from 0 to kMatchStateCount - 1.
inline constexpr std::size_t kMatchStateCount = 44;

/// Whether `state` is a match state.
[[nodiscard]] constexpr bool IsMatchState(std::int32_t state) {
    return state >= 0 && static_cast<std::size_t>(state) < kMatchStateCount;
}

/// The pages of the match. Page slots without a page stay empty.
enum MatchPage : std::uint8_t {
    kPageLoading = 0,
    kPagePreMatch = 1,
    kPageCommonPlay = 2,
    kPageFielding = 3,
    kPagePause = 4,
    kPagePauseOption = 5,
    kPageCutSceneAnim = 6,
    kPageUmpire = 8,
    kPageReplay = 9,
    kPageBattingTutorial = 10,
    kPageBowlingTutorial = 11,
    kPageScoreBoard = 19,
};

/// Page slots, 0 to kMatchPageSlots - 1.
inline constexpr std::size_t kMatchPageSlots = 44;

/// The page that shows each state, by state id.
inline constexpr std::array<std::uint8_t, kMatchStateCount> StatePageTable{
    6, 2, 2, 3, 2,  8,  4, 4, 2, 6, 6, 6, 6, 2, 6, 2, 2, 9, 6, 19, 6, 6,
    6, 6, 6, 0, 10, 11, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,  6, 6};

/// Umpire signals shown by `STATE_UMPIRE_SIGNAL`.
enum UmpireSignal : std::uint8_t {
    kSignalFour = 1,
    kSignalSix = 2,
    kSignalOut = 3,
    kSignalNotOut = 4,
    kSignalThirdUmpire = 5,
    kSignalWide = 7,
    kSignalNoBall = 8,
    kSignalFreeHit = 9,
};
