#pragma once
// Everything a match resume file keeps of a match in progress, as plain values.

#include <array>
#include <cstddef>
#include <cstdint>

#include "commonSrc/math/Vector3.h"
#include "game/scoring/InningData.h"
#include "game/scoring/MatchStatistics.h"

namespace match_resume {

inline constexpr std::size_t kInningsRecords = 4;
inline constexpr std::size_t kAchievementFlags = 56;
inline constexpr std::size_t kHawkEyeSlots = 20;

/// What the match module holds itself and saves with the match.
struct MatchModuleValues {
    std::uint8_t userSideBowls = 0;      ///< The user's side fields in this innings.
    std::uint8_t freeHitPending = 0;     ///< The computer's fielding: the next delivery is a free hit.
    std::int32_t fieldPresetIndex = 0;   ///< The computer's field preset, 0 to 20.
    std::int32_t lastAchievementId = 0;  ///< The last achievement unlocked; 0 none, else 1 to 56.
    std::int32_t powerPlayPoints = 0;
    /// One flag per achievement: still to be won in this match.
    std::array<std::uint8_t, kAchievementFlags> achievementAvailable{};
};

/// A snapshot of a match in progress: the scorecard, the set-up and players of the moment from the
/// common data, what the match module keeps, and the over's HawkEye paths (16.16 metres). The
/// writer prints it and the reader fills it, field for field, in the file's order. Plain value;
/// `Capture` and `Apply` (MatchResumeBinding.h) move it from and to the live match.
struct MatchResumeState {
    // The Test clock and the order of a Test's innings.
    std::int32_t currentInning = 1;
    std::int32_t currentOver = 0;
    std::int32_t currentSession = 1;
    std::int32_t remainingOversToday = 0;
    std::int32_t currentDay = 1;
    std::uint8_t user1stInningOver = 0;
    std::uint8_t user2ndInningOver = 0;
    std::uint8_t opp1stInningOver = 0;
    std::uint8_t opp2ndInningOver = 0;
    std::uint8_t user1stInningStarts = 0;
    std::uint8_t user2ndInningStarts = 0;
    std::uint8_t opp1stInningStarts = 0;
    std::uint8_t opp2ndInningStarts = 0;
    std::uint8_t userBattedFirst = 0;  ///< The game object's: the user's side batted first.
    std::uint8_t userLeading = 0;
    std::uint8_t userTrailing = 0;
    std::uint8_t oppLeading = 0;
    std::uint8_t oppTrailing = 0;
    std::array<std::int32_t, kSessionsPerDay> oversInSession{};
    std::uint8_t passAndPlay = 0;  ///< Written for the record; a resumed match keeps its own mode.

    // The sides and the cup's knock-out teams.
    std::uint8_t battingTeam = 0;
    std::uint8_t bowlingTeam = 0;
    /// The header's copy of the fielding flag: written, read and never applied.
    std::uint8_t headerUserBowling = 0;
    std::array<std::uint8_t, 4> semiFinalTeams{};
    std::array<std::uint8_t, 2> finalTeams{};

    /// The four innings records; their player names are not saved.
    std::array<InningData, kInningsRecords> innings{};

    // The innings being batted.
    std::array<std::int32_t, kRecentBalls> runTracking{};
    std::int32_t targetScore = kNoTarget;
    std::int32_t teamScore = 0;
    std::int32_t numWicketDown = 0;
    std::int32_t oversBowled = 0;
    std::int32_t ballsBowled = 0;  ///< Legal balls of the over; also the HawkEye slots recorded.
    std::int32_t partnershipCount = 0;
    std::int32_t partnershipDisplayCounter = 0;
    std::uint8_t inningsOver = 0;
    std::int8_t newBatsmanId = 0;
    std::uint8_t isUserBowling = 0;
    std::uint8_t allOut = 0;
    std::array<std::uint8_t, kRecentBalls> achievementBall{};
    std::uint8_t achievementDataCounter = 0;

    // The set-up, the players of the moment and the match's settings (common data).
    std::uint8_t overs = 0;
    std::uint8_t difficulty = 0;
    std::uint8_t stadium = 0;
    std::int8_t currentBowler = 0;
    std::int8_t striker = 0;
    std::int8_t nonStriker = 0;
    std::int32_t totalBallsBowled = 0;
    std::uint8_t achievementsOn = 0;
    std::uint8_t matchSoundOn = 0;
    std::uint8_t matchSoundVolume = 0;

    MatchModuleValues module;

    // The over's deliveries as HawkEye recorded them, by slot.
    std::array<Vector3, kHawkEyeSlots> hawkEyeStart{};
    std::array<Vector3, kHawkEyeSlots> hawkEyeEnd{};
    std::array<Vector3, kHawkEyeSlots> hawkEyeMarker{};
};

}  // namespace match_resume
