// The HawkEye record owns its balls' models and its marker quad.
#include "game/competitions/MatchResumeBinding.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/scene/Model.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/simulation/HawkEye.h"

namespace match_resume {

namespace {

/// The flight time that a reset gives every HawkEye slot, in seconds.
constexpr float kRestoredFlightTime = 0.5F;
constexpr std::string_view kPlayerOneName = "Player-1";
constexpr std::string_view kPlayerTwoName = "Player-2";

// Clears the array first, so nothing of a longer old name is left, and copies at most N - 1
// characters, so a zero ends the text. With N = 6, "Player-1" becomes "Playe".
template <std::size_t N>
void SetName(std::array<char, N>& name, std::string_view text) {
    name.fill('\0');
    std::copy_n(text.begin(), std::min(text.size(), N - 1), name.begin());
}

/// The scorecard's innings records in order; any may be null.
std::array<InningData*, kInningsRecords> Records(const MatchStatistics& scorecard) {
    return {scorecard.innings1.get(), scorecard.innings2.get(), scorecard.innings3.get(),
            scorecard.innings4.get()};
}

// ApplyScorecard is the mirror of this list. A field added to one must be added to the other, or
// it is lost between saving and restoring.
void CaptureScorecard(const MatchStatistics& c, MatchResumeState& s) {
    s.currentInning = c.currentInning;
    s.currentOver = c.currentOver;
    s.currentSession = c.currentSession;
    s.remainingOversToday = c.remainingOversToday;
    s.currentDay = c.testMatchStats.currentDay;
    s.user1stInningOver = c.user1stInningOver;
    s.user2ndInningOver = c.user2ndInningOver;
    s.opp1stInningOver = c.opp1stInningOver;
    s.opp2ndInningOver = c.opp2ndInningOver;
    s.user1stInningStarts = c.user1stInningStarts;
    s.user2ndInningStarts = c.user2ndInningStarts;
    s.opp1stInningStarts = c.opp1stInningStarts;
    s.opp2ndInningStarts = c.opp2ndInningStarts;
    s.userLeading = c.userLeading;
    s.userTrailing = c.userTrailing;
    s.oppLeading = c.oppLeading;
    s.oppTrailing = c.oppTrailing;
    s.oversInSession = c.oversInSession;
    const std::array<InningData*, kInningsRecords> records = Records(c);
    for (std::size_t k = 0; k < kInningsRecords; ++k) {
        // A missing record is stored as a default one, so the state has all four innings whatever
        // the match's type.
        s.innings[k] = records[k] != nullptr ? *records[k] : InningData{};
        // These are pointers into the memory of the running program and mean nothing in a later
        // run; RebuildBatsmanNames sets them again from the batting order.
        s.innings[k].playerNames = {};
    }
    s.runTracking = c.runTracking;
    s.targetScore = c.targetScore;
    s.teamScore = c.teamScore;
    s.numWicketDown = c.numWicketDown;
    s.oversBowled = c.oversBowled;
    s.ballsBowled = c.ballsBowled;
    s.partnershipCount = c.partnershipCount;
    s.partnershipDisplayCounter = c.partnershipDisplayCounter;
    s.inningsOver = c.inningsOver;
    s.newBatsmanId = c.newBatsmanId;
    s.isUserBowling = c.isUserBowling;
    s.allOut = c.allOut;
    s.achievementBall = c.achievementBall;
    s.achievementDataCounter = c.achievementDataCounter;
}

void ApplyScorecard(const MatchResumeState& s, MatchStatistics& c) {
    c.currentInning = s.currentInning;
    c.currentOver = s.currentOver;
    c.currentSession = s.currentSession;
    c.remainingOversToday = s.remainingOversToday;
    c.testMatchStats.currentDay = s.currentDay;
    c.user1stInningOver = s.user1stInningOver;
    c.user2ndInningOver = s.user2ndInningOver;
    c.opp1stInningOver = s.opp1stInningOver;
    c.opp2ndInningOver = s.opp2ndInningOver;
    c.user1stInningStarts = s.user1stInningStarts;
    c.user2ndInningStarts = s.user2ndInningStarts;
    c.opp1stInningStarts = s.opp1stInningStarts;
    c.opp2ndInningStarts = s.opp2ndInningStarts;
    c.userLeading = s.userLeading;
    c.userTrailing = s.userTrailing;
    c.oppLeading = s.oppLeading;
    c.oppTrailing = s.oppTrailing;
    c.oversInSession = s.oversInSession;
    // The loading page built the session length from the overs of the set-up, which need not be the
    // saved match's.
    if (const std::int32_t sessionOvers = OversPerSession(s.overs); sessionOvers != 0) {
        c.oversPerSession = sessionOvers;
    }
    // Points at the owning pointers themselves, because a missing record has to be created in the
    // scorecard; Records would only give a null.
    std::unique_ptr<InningData>* owned[kInningsRecords] = {&c.innings1, &c.innings2, &c.innings3,
                                                           &c.innings4};
    for (std::size_t k = 0; k < kInningsRecords; ++k) {
        std::unique_ptr<InningData>& record = *owned[k];
        if (!record) {
            record = std::make_unique<InningData>();
        }
        // The names are rebuilt from the rosters by the loading page; the saved record has none.
        const std::array<const char*, kBattingSlots> names = record->playerNames;
        *record = s.innings[k];
        // The assignment just above also copied the state's names, which Capture leaves empty, so
        // the ones set aside are put back.
        record->playerNames = names;
    }
    // Innings count from 1, so innings 3 is owned[2]; the state must hold 1 to 4. This has to
    // follow the loop, which may have created the record that currentInnings then points to
    // without owning it.
    c.currentInnings = owned[static_cast<std::size_t>(s.currentInning - 1)]->get();
    c.runTracking = s.runTracking;
    c.targetScore = s.targetScore;
    c.teamScore = s.teamScore;
    c.numWicketDown = s.numWicketDown;
    c.oversBowled = s.oversBowled;
    c.ballsBowled = s.ballsBowled;
    c.partnershipCount = s.partnershipCount;
    c.partnershipDisplayCounter = s.partnershipDisplayCounter;
    c.inningsOver = s.inningsOver;
    c.newBatsmanId = s.newBatsmanId;
    c.isUserBowling = s.isUserBowling;
    c.allOut = s.allOut;
    c.achievementBall = s.achievementBall;
    c.achievementDataCounter = s.achievementDataCounter;
}

void CaptureCommon(const ICommonModuleDataBase& d, MatchResumeState& s) {
    s.userBattedFirst = d.game != nullptr ? d.game->userBattedFirst : 0;
    s.passAndPlay = d.passAndPlay;
    s.battingTeam = d.battingTeam;
    s.bowlingTeam = d.bowlingTeam;
    s.semiFinalTeams = d.semiFinalTeams;
    s.finalTeams = d.finalTeams;
    s.overs = d.overs;
    s.difficulty = d.difficulty;
    s.stadium = d.stadium;
    s.currentBowler = d.currentBowler;
    s.striker = d.striker;
    s.nonStriker = d.nonStriker;
    s.totalBallsBowled = d.totalBallsBowled;
    s.achievementsOn = d.achievementsOn;
    s.matchSoundOn = d.matchSoundOn;
    s.matchSoundVolume = d.matchSoundVolume;
}

void ApplyCommon(const MatchResumeState& s, ICommonModuleDataBase& d) {
    if (d.game != nullptr) {
        d.game->userBattedFirst = s.userBattedFirst;
    }
    d.battingTeam = s.battingTeam;
    d.bowlingTeam = s.bowlingTeam;
    d.semiFinalTeams = s.semiFinalTeams;
    d.finalTeams = s.finalTeams;
    d.overs = s.overs;
    d.difficulty = s.difficulty;
    d.stadium = s.stadium;
    // A saved match always has a bowler; "none yet" is taken as the first.
    d.currentBowler = s.currentBowler < 0 ? std::int8_t{0} : s.currentBowler;
    d.striker = s.striker;
    d.nonStriker = s.nonStriker;
    d.totalBallsBowled = s.totalBallsBowled;
    d.matchSoundOn = s.matchSoundOn;
    d.matchSoundVolume = s.matchSoundVolume;
    // Set to 0 whatever the state holds, so a restored match goes on with this off.
    d.achievementsOn = 0;
    SetName(d.playerOneName, kPlayerOneName);
    SetName(d.playerTwoName, kPlayerTwoName);
}

void ApplyHawkEye(const MatchResumeState& s, HawkEye& hawkEye) {
    // Comes first, as it would otherwise wipe out the positions set below.
    hawkEye.ResetAll();
    for (std::size_t i = 0; i < kHawkEyeSlots; ++i) {
        const auto slot = static_cast<std::int32_t>(i);
        hawkEye.SetStartPosId(slot, s.hawkEyeStart[i]);
        hawkEye.SetEndPosId(slot, s.hawkEyeEnd[i]);
        hawkEye.SetMarkerPosId(slot, s.hawkEyeMarker[i]);
        // Capture takes no flight times, so all slots get the same one.
        hawkEye.SetTimeId(slot, kRestoredFlightTime);
    }
    hawkEye.count = s.ballsBowled;
}

}  // namespace

// Copies the live match into a state that can be written, without changing the match. The
// scorecard and common data are required; the HawkEye record is optional, and without it the
// state's default positions stay.
MatchResumeState Capture(const MatchStatistics& scorecard, const ICommonModuleDataBase& common,
                         const HawkEye* hawkEye, const MatchModuleValues& module) {
    MatchResumeState state;
    CaptureScorecard(scorecard, state);
    CaptureCommon(common, state);
    // The header repeats the module's fielding flag; the scorecard's copy follows the innings.
    state.headerUserBowling = module.userSideBowls;
    state.module = module;
    if (hawkEye != nullptr) {
        std::copy_n(hawkEye->startPositions.begin(), kHawkEyeSlots, state.hawkEyeStart.begin());
        std::copy_n(hawkEye->endPositions.begin(), kHawkEyeSlots, state.hawkEyeEnd.begin());
        std::copy_n(hawkEye->markerPositions.begin(), kHawkEyeSlots, state.hawkEyeMarker.begin());
    }
    return state;
}

// Puts a state into whichever parts of the match are present; a null part is skipped and the
// others are still set. Batsmen's names are not set here, so RebuildBatsmanNames must follow.
void Apply(const MatchResumeState& state, LiveMatch& match) {
    if (match.scorecard != nullptr) {
        ApplyScorecard(state, *match.scorecard);
    }
    if (match.common != nullptr) {
        ApplyCommon(state, *match.common);
    }
    if (match.module != nullptr) {
        // Taken from the scorecard's flag and not from state.module.userSideBowls, so the module
        // and the scorecard agree after a restore. Only the four members named here are written.
        match.module->userSideBowls = state.isUserBowling;
        match.module->lastAchievementId = state.module.lastAchievementId;
        match.module->achievementAvailable = state.module.achievementAvailable;
        match.module->powerPlayPoints = state.module.powerPlayPoints;
    }
    if (match.hawkEye != nullptr) {
        ApplyHawkEye(state, *match.hawkEye);
    }
}

// Tells which team batted in each innings record, working back from who bats now. In a test the
// sides are taken to bat in turn: with innings 2 under way, batting team 3 and bowling team 7 give
// 7, 3, 7, 3. In other matches the finished first innings belongs to the side now bowling, so the
// same teams give 7, 3 once it is over and 3, 7 before that; records 3 and 4 have no team.
std::array<std::optional<std::uint8_t>, kInningsRecords> NameTeams(bool test, std::int32_t currentInning,
                                                                   bool firstInningsOver,
                                                                   std::uint8_t battingTeam,
                                                                   std::uint8_t bowlingTeam) {
    if (test) {
        const bool oddInnings = currentInning % 2 == 1;
        const std::uint8_t first = oddInnings ? battingTeam : bowlingTeam;
        const std::uint8_t second = oddInnings ? bowlingTeam : battingTeam;
        return {first, second, first, second};
    }
    const std::uint8_t first = firstInningsOver ? bowlingTeam : battingTeam;
    const std::uint8_t second = firstInningsOver ? battingTeam : bowlingTeam;
    return {first, second, std::nullopt, std::nullopt};
}

// Needs the scorecard's innings number, innings-over flag and batting orders, and the common
// data's teams, to be restored already, as the names are worked out from them.
void RebuildBatsmanNames(MatchStatistics& scorecard, const ICommonModuleDataBase& common) {
    const bool test = common.testMatch != 0 || common.seriesTestMatch != 0;
    const std::array<std::optional<std::uint8_t>, kInningsRecords> teams = NameTeams(
        test, scorecard.currentInning, scorecard.inningsOver != 0, common.battingTeam, common.bowlingTeam);
    const std::array<InningData*, kInningsRecords> records = Records(scorecard);
    for (std::size_t k = 0; k < kInningsRecords; ++k) {
        // The order of the tests matters: the team is known to be there before it is read, and its
        // number is checked before it picks a roster. A record that fails is left with the names
        // it has.
        if (records[k] == nullptr || !teams[k] || *teams[k] >= RosterNameTable.size()) {
            continue;
        }
        const std::array<const char*, kBattingSlots>& roster = RosterNameTable[*teams[k]];
        for (std::size_t slot = 0; slot < kBattingSlots; ++slot) {
            // The batting order holds roster positions: if slot 0 holds 4, the first batsman is
            // roster[4]. A position outside the roster leaves that slot's name alone.
            const std::uint8_t position = records[k]->battingOrder[slot];
            if (position < roster.size()) {
                records[k]->playerNames[slot] = roster[position];
            }
        }
    }
}

// Other codes count as a match still to be finished, which SaveMatch then writes out.
bool MatchHasResult(const MatchStatistics& scorecard) {
    return scorecard.resultCode == kResultUserWon || scorecard.resultCode == kResultUserLost ||
           scorecard.resultCode == kResultLevel;
}

void SaveMatch(FileManager* files, LiveMatch& match) {
    if (match.common == nullptr) {
        return;
    }
    ICommonModuleDataBase& common = *match.common;
    // Cleared ahead of the other checks, so it is 0 even when nothing can be written.
    common.resumeFlag2 = 0;
    if (match.scorecard == nullptr || files == nullptr) {
        return;
    }
    // A decided match leaves nothing to resume, so its resume file is reset and no state is
    // captured.
    if (MatchHasResult(*match.scorecard)) {
        ResetMatchResumeFile(files, common);
        common.ResetLastPlayedGame();
        return;
    }
    // Called before the file name is looked up, so it runs for a match without a resume file too.
    common.SaveLastPlayedGame();
    const std::optional<std::string_view> name = ResumeFileFor(common);
    if (!name) {
        return;
    }
    const MatchModuleValues module = match.module != nullptr ? *match.module : MatchModuleValues{};
    WriteResumeFile(*files, *name, Capture(*match.scorecard, common, match.hawkEye, module));
}

ReadOutcome RestoreMatch(FileManager* files, LiveMatch& match) {
    if (files == nullptr || match.common == nullptr) {
        return ReadOutcome::kUnreadable;
    }
    const std::optional<std::string_view> name = ResumeFileFor(*match.common);
    if (!name) {
        return ReadOutcome::kUnreadable;
    }
    const bool test = match.common->testMatch != 0 || match.common->seriesTestMatch != 0;
    // A damaged file gives the fallback match, with the HawkEye paths and the points read before the
    // damage; the paths it never reached are the record's defaults.
    MatchResumeState state = FallbackState(test);
    // Reset first, so that the positions copied into the state are the record's defaults and not
    // those of the match now being left.
    if (match.hawkEye != nullptr) {
        match.hawkEye->ResetAll();
        std::copy_n(match.hawkEye->startPositions.begin(), kHawkEyeSlots, state.hawkEyeStart.begin());
        std::copy_n(match.hawkEye->endPositions.begin(), kHawkEyeSlots, state.hawkEyeEnd.begin());
        std::copy_n(match.hawkEye->markerPositions.begin(), kHawkEyeSlots, state.hawkEyeMarker.begin());
    }
    const ReadOutcome outcome = ReadResumeFile(*files, *name, state);
    // With another outcome the scorecard, common data and module stay as they were; the HawkEye
    // record has already been reset by then.
    if (outcome == ReadOutcome::kRestored || outcome == ReadOutcome::kDamaged) {
        Apply(state, match);
        if (match.scorecard != nullptr) {
            RebuildBatsmanNames(*match.scorecard, *match.common);
        }
    }
    return outcome;
}

// False when there is no file manager or this kind of match has no resume file; otherwise the
// result of the reset.
bool ResetMatchResumeFile(FileManager* files, const ICommonModuleDataBase& common) {
    const std::optional<std::string_view> name = ResumeFileFor(common);
    if (files == nullptr || !name) {
        return false;
    }
    return ResetResumeFile(*files, *name);
}

}  // namespace match_resume
