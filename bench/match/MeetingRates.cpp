// meeting_rates: how often the bat meets the ball. Plays quick matches on the in-process host by
// touches through the library's real entry points and tallies, by the striker's hand, the bowler's
// kind (pace or spin), the ball's length and the difficulty:
//  - for the person batting, each delivery gets one swipe of the eight shot directions (or none),
//    released so that the timing bar's needle stops in its perfect window; the figures are the
//    meetings per direction and per shot, and for the shots that serve the height at which a ball of
//    that length passes the striker (player_clips::kShotReaches) and the defence at a ball on the
//    stumps, the fitting shots, by hand and bowling against difficulty; and, for the balls left
//    without a swipe, the bat's meetings and the runs off it;
//  - for the computer batting against the person's bowling (speed and swing stopped at random),
//    meetings among the balls it plays at, and runs an over.
// The computer opens its bowling with pace; its spinners come on from the sixth over, so matches of
// ten overs or more measure the person against spin as well.
//
// Usage: meeting_rates [--matches N] [--overs N] [--seed N] [--opponent TEAM] [--records FILE]
//                      [--paths FILE [--paths-per-shot N]]
// ORV_CONTENT_DIR names the content. The opponents are chosen on the team selection page (team 3 by
// default; team 5 opens its bowling with spin). The records file gets one line per delivery and
// innings, for figures over many runs; the paths file the balls' paths past the striker that the clip
// contract test replays (tests/content3d/recorded_balls.txt).

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchState.h"
#include "game/scoring/InningData.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/simulation/AIBatting.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/BowlerStyleTable.h"
#include "game/simulation/CricketAISimulation.h"
#include "game/simulation/ShotTiming.h"
#include "game/simulation/UserBatting.h"
#include "tests/autoplay/MenuView.h"
#include "tests/support/Rig.h"

namespace {

constexpr ScreenPoint kQuickMatchButton{77, 118};
constexpr ScreenPoint kSelectButton{455, 300};
constexpr ScreenPoint kOpponentNext{385, 81};
constexpr ScreenPoint kOpponentPrevious{300, 81};
constexpr int kChoiceFrames = 60;
constexpr int kFrameLimit = 900;

// The swipe starts here; its eight ends are the shot directions, in the order of the swipe classes
// (up the screen is the defence).
constexpr ScreenPoint kSwipeFrom{240, 200};
constexpr std::array<ScreenPoint, 8> kSwipeTo{
    {{240, 100}, {330, 120}, {340, 190}, {330, 280}, {240, 300}, {150, 280}, {140, 190}, {150, 120}}};
constexpr std::array<const char*, 9> kSwipeNames{"up",        "up-right", "right",   "down-right", "down",
                                                 "down-left", "left",     "up-left", "none"};
constexpr int kNoSwipe = 8;
constexpr int kSwipeHoldFrames = 6;
constexpr ScreenPoint kBowlNextBall{240, 160};
constexpr ScreenPoint kSpeedButton{37, 264};
constexpr ScreenPoint kTipTickBox{56, 268};
constexpr ScreenPoint kTipContinue{392, 272};
constexpr int kTipTouchFrames = 20;
constexpr std::array<ScreenPoint, 4> kSceneTouches{{{428, 284}, {150, 224}, {240, 160}, {450, 24}}};
constexpr int kSceneTouchFrames = 40;
constexpr ScreenPoint kScoreboardConfirm{420, 264};
/// The take-run button, pressed for one run a little after the ball is hit.
constexpr ScreenPoint kTakeRun{380, 90};
constexpr int kTakeRunFrame = 6;
constexpr int kMatchFrameLimit = 400'000;
/// A minute of game clock at 31 ms or more a frame in one state: the match has stuck.
constexpr int kStuckFrames = 60'000 / 31;
constexpr Fixed kShortLength = 400000;

Game& TheGame(const Rig& rig) { return *instance_registry::Find(rig.handle())->getPCFramework()->game; }

CGamePlayModule* TheMatch(const Rig& rig) {
    const Game& game = TheGame(rig);
    IProgramModule* module = game.moduleHandler != nullptr ? game.moduleHandler->currentModule : nullptr;
    return module != nullptr && module->GetSelfID() == kModuleMatch ? static_cast<CGamePlayModule*>(module)
                                                                    : nullptr;
}

/// The middle of the needle's perfect window for this layout and rating.
Fixed PerfectNeedle(bool small, std::int32_t rating) {
    const Fixed full = small ? 70 * kFixedOne : 222 * kFixedOne;
    Fixed first = -1;
    Fixed last = -1;
    for (Fixed needle = 0; needle <= full; needle += kFixedOne / 8) {
        const ShotStrength shot =
            small ? SmallLayoutShot(needle, rating, false) : LargeLayoutShot(needle, rating, false);
        if (shot.timingClass != 3) continue;
        if (first < 0) first = needle;
        last = needle;
    }
    return first < 0 ? full / 2 : (first + last) / 2;
}

struct Tally {
    int balls = 0;
    int met = 0;
};

/// A class of delivery: who batted, the hand, pace or spin, the length and the difficulty.
struct Key {
    bool leftHanded = false;
    bool spin = false;
    bool shortLength = false;
    int difficulty = 0;
    // The defaulted ordering compares with a literal 0, which is no pointer.
    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// Where a ball's path is written: the meeting zone in front of and beside the striker (m along the
/// pitch in his clip space, + towards the bowler).
constexpr double kPathNearest = -1.5;
constexpr double kPathFarthest = 3.0;

struct PathFrame {
    std::int32_t clipMs = 0;
    double x = 0, y = 0, z = 0;
};

/// A shot played at a class of delivery (the difficulty left out).
struct ShotKey {
    std::string shot;
    Key key;
    // The defaulted ordering compares with a literal 0, which is no pointer.
    auto operator<=>(const ShotKey&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// Whether the shot is meant for a ball of this length.
/// Whether the shot is meant for a ball of this length passing this far from the stumps' line (m);
/// the defence, which takes no side-step, is for a ball at the stumps.
bool Fits(const std::string& shot, bool shortLength, double fromStumps) {
    for (const player_clips::ShotReach& reach : player_clips::kShotReaches) {
        if (shot == reach.clip) return shortLength ? reach.servesShort : reach.servesFull;
    }
    return shot == player_clips::kFrontFootDefence && fromStumps <= player_clips::kDefenceFromStumps;
}

/// The defence against a ball wide of the stumps is tallied apart.
constexpr const char* kWideDefence = "front_foot_defence.a3d, wide of the stumps";

/// When in his clip the striker was as the ball came nearest, met and missed.
struct ShotTimes {
    int count[2] = {0, 0};
    std::int32_t low[2] = {1 << 30, 1 << 30};
    std::int32_t high[2] = {-1, -1};
    double sum[2] = {0, 0};
    void Add(bool met, std::int32_t ms) {
        const int i = met ? 1 : 0;
        ++count[i];
        low[i] = std::min(low[i], ms);
        high[i] = std::max(high[i], ms);
        sum[i] += ms;
    }
};

struct Delivery {
    bool live = false;
    bool userBats = false;
    Key key;
    int swipe = kNoSwipe;
    bool swiped = false;
    bool perfect = false;
    int timingClass = -1;
    bool playedAt = false;
    bool met = false;
    bool wide = false;
    /// The nearest the ball came to the bat once the shot was chosen: squared distance (m^2) and the
    /// ball's offsets from that bat point (m; +y the ball above it, +z the ball further up the pitch).
    double nearest = -1;
    double aboveBat = 0;
    double upPitch = 0;
    double ballHeight = 0;
    double across = 0;
    /// The striker's shot clip and how far into it he was at the nearest approach (ms).
    std::string shot;
    std::int32_t shotMs = 0;
    /// The ball's height as it passed the striker's crease line (m), -1 until it did.
    double creaseHeight = -1;
    /// How far from the stumps' line the ball came to the striker's crease line (m), to his off side
    /// (negative to his leg side), on its path as bowled: carried on in a straight line when the bat
    /// or the body turned it first. Unknown until `lineKnown`.
    double offStumps = 0;
    double fromStumps = 0;
    bool lineKnown = false;
    /// The ball's last position on its way to the striker, for that line.
    Vector3 lastFree{};
    bool lastFreeKnown = false;
    Fixed lastNeedle = 0;
    Fixed needleStep = 0;
    std::uint32_t ballsBefore = 0;
    std::int32_t bowlingTeam = 0;
    std::int32_t bowler = 0;
    std::vector<PathFrame> path;
    bool pathEnded = false;
};

bool Fits(const std::string& shot, bool shortLength, const Delivery& delivery) {
    // A defence at a ball whose line was never seen is not taken to be at the stumps.
    return (delivery.lineKnown || shot != player_clips::kFrontFootDefence) &&
           Fits(shot, shortLength, delivery.fromStumps);
}

class Harness {
public:
    Harness(std::uint64_t seed, int overs) : random_(seed), overs_(overs) {
        RigOptions options;
        options.seed = seed;
        options.checkCalls = false;
        rig_ = std::make_unique<Rig>(options);
    }
    ~Harness() {
        rig_->Free();
        if (records_ != nullptr) std::fclose(records_);
        if (paths_ != nullptr) std::fclose(paths_);
    }

    /// Writes up to `perShot` balls' paths of each shot, length and batsman to `path`: the player's
    /// PERFECT swipes of fitting shots, and the computer's shots.
    bool RecordPaths(const std::string& path, int perShot) {
        paths_ = std::fopen(path.c_str(), "w");
        pathsPerShot_ = perShot;
        if (paths_ == nullptr) return Fail("cannot write " + path);
        std::fprintf(
            paths_,
            "# Balls as the match bowls them, in the striker's clip space (metres: x to his off side "
            "negative, y up, z towards the bowler)\n"
            "# against his shot clip's time (ms), a frame at a time until the bat or the body meets "
            "them; written by meeting_rates --paths.\n"
            "# ball <batsman> <shot clip> <length> <metres from the stumps' line at the crease>, then "
            "<clip ms> <x> <y> <z> a frame.\n");
        return true;
    }

    /// Writes one line for each delivery and innings to `path` as well.
    bool Record(const std::string& path) {
        records_ = std::fopen(path.c_str(), "w");
        return records_ != nullptr || Fail("cannot write " + path);
    }

    void PlayAgainst(std::int32_t team) { opponent_ = team; }

    bool Start() {
        if (!rig_->Start()) return Fail("the game did not start: " + rig_->error());
        for (int i = 0; i < kFrameLimit && !AtMainMenu(*rig_); ++i)
            rig_->Frame(1);
        return AtMainMenu(*rig_) || Fail("no main menu");
    }

    bool PlayMatch(int difficulty) {
        for (int i = 0; i < kFrameLimit && !AtMainMenu(*rig_); ++i)
            rig_->Frame(1);
        rig_->Tap(kQuickMatchButton);
        rig_->Frame(kChoiceFrames);
        if (!AtTeamSelection(*rig_)) return Fail("no team selection");
        ICommonModuleDataBase& data = *TheGame(*rig_).moduleHandler->commonData;
        if (opponent_ >= 0) {
            // The opponents' carousel steps on with a touch right of its chosen flag, back with one left.
            for (int tries = 0; tries < 20 && data.chosenTeam2 != opponent_; ++tries) {
                // Dragged a flag's width the other way.
                const bool next = data.chosenTeam2 < opponent_;
                const ScreenPoint from = next ? kOpponentNext : kOpponentPrevious;
                const ScreenPoint to = next ? kOpponentPrevious : kOpponentNext;
                rig_->Down(from);
                rig_->Frame(1);
                for (int i = 1; i <= 8; ++i) {
                    rig_->Move({from.x + (to.x - from.x) * i / 8, from.y});
                    rig_->Frame(1);
                }
                rig_->Up(to);
                rig_->Frame(kChoiceFrames);
                std::fprintf(stderr, "opponent now %d\n", static_cast<int>(data.chosenTeam2));
            }
            if (data.chosenTeam2 != opponent_) return Fail("the opponents were not chosen");
        }
        data.cutScenesSkipped = 1;
        data.battingTutorialPending = 0;
        data.bowlingTutorialPending = 0;
        difficulty_ = difficulty;
        rig_->Tap(kSelectButton);
        // The Select copies the page's own overs and difficulty over the common data: both are set
        // again until the match has read them.
        const auto setUp = [&] {
            ICommonModuleDataBase& common = *TheGame(*rig_).moduleHandler->commonData;
            common.overs = static_cast<std::uint8_t>(overs_);
            common.difficulty = static_cast<std::uint8_t>(difficulty);
        };
        for (int i = 0; i < 600 && TheMatch(*rig_) == nullptr; ++i) {
            setUp();
            rig_->Frame(1);
        }
        if (TheMatch(*rig_) == nullptr) return Fail("no match");
        setUp();
        int framesInState = 0;
        std::int32_t lastState = -1;
        for (int frame = 0; frame < kMatchFrameLimit; ++frame) {
            CGamePlayModule* match = TheMatch(*rig_);
            if (match == nullptr) return true;
            // Tutorials are not measured here: they are marked done.
            match->commonData->battingTutorialPending = 0;
            match->commonData->bowlingTutorialPending = 0;
            match->battingTutorialPending = 0;
            match->bowlingTutorialPending = 0;
            const std::int32_t state = match->currentState;
            framesInState = state == lastState ? framesInState + 1 : 0;
            lastState = state;
            if (state == STATE_MATCH_OVER && match->matchStats != nullptr &&
                match->matchStats->resultCode >= kResultUserWon) {
                Finish(*match);
                NoteInnings();
                for (int i = 0; i < 600 && TheMatch(*rig_) != nullptr; ++i) {
                    if (i % kSceneTouchFrames == 0) rig_->Tap(kSceneTouches[0]);
                    rig_->Frame(1);
                }
                return true;
            }
            if (framesInState > kStuckFrames) {
                return Fail("stuck in match state " + std::to_string(state) + " at frame " +
                            std::to_string(frame));
            }
            if (trace_ && framesInState == 0)
                std::fprintf(stderr, "frame %d state %d\n", frame, static_cast<int>(state));
            Watch(*match);
            Touch(*match, state, framesInState);
            rig_->Frame(1);
        }
        return Fail("the match did not finish");
    }

    void Print() const {
        std::printf("\nPerson batting: meetings per swipe, PERFECT timing only (wides left out)\n");
        std::printf("%-6s %-5s %-5s %-4s", "hand", "kind", "len", "diff");
        for (const char* name : kSwipeNames)
            std::printf(" %10s", name);
        std::printf(" %10s\n", "best");
        Tally bestAll;
        for (const auto& [key, row] : person_) {
            std::printf("%-6s %-5s %-5s %-4d", key.leftHanded ? "left" : "right", key.spin ? "spin" : "pace",
                        key.shortLength ? "short" : "full", key.difficulty);
            int best = -1;
            for (int i = 0; i < static_cast<int>(row.size()); ++i) {
                std::printf(" %4d/%-5d", row[i].met, row[i].balls);
                if (i != kNoSwipe && row[i].balls > 0 &&
                    (best < 0 || row[i].met * row[best].balls > row[best].met * row[i].balls))
                    best = i;
            }
            std::printf(" %10s\n", best >= 0 ? kSwipeNames[best] : "-");
            if (best >= 0) {
                bestAll.balls += row[best].balls;
                bestAll.met += row[best].met;
            }
        }
        std::printf("best direction overall: %d of %d (%.1f%%)\n", bestAll.met, bestAll.balls,
                    Percent(bestAll));

        std::printf(
            "\nPerson batting: meetings per shot, PERFECT timing only, by hand and bowling, then by "
            "difficulty\n");
        std::printf("%-42s %-5s %11s %11s %11s %11s | %11s %11s %11s\n", "shot", "len", "right pace",
                    "right spin", "left pace", "left spin", "diff 0", "diff 1", "diff 2");
        std::map<std::pair<std::string, bool>, std::array<Tally, 7>> byShot;
        for (const auto& [shotKey, row] : shots_) {
            auto& cells = byShot[{shotKey.shot, shotKey.key.shortLength}];
            const std::size_t column = (shotKey.key.leftHanded ? 2 : 0) + (shotKey.key.spin ? 1 : 0);
            for (std::size_t d = 0; d < row.size(); ++d) {
                cells[column].balls += row[d].balls;
                cells[column].met += row[d].met;
                cells[4 + d].balls += row[d].balls;
                cells[4 + d].met += row[d].met;
            }
        }
        for (const auto& [shot, cells] : byShot) {
            std::printf("%-42s %-5s", shot.first.c_str(), shot.second ? "short" : "full");
            for (std::size_t i = 0; i < cells.size(); ++i)
                std::printf(" %s%5d/%-5d", i == 4 ? "| " : "", cells[i].met, cells[i].balls);
            std::printf("%s\n", Fits(shot.first, shot.second, 0.0) ? "" : "  (not meant for this ball)");
        }
        std::printf("\nFitting shots (meant for the ball's length), PERFECT timing only\n");
        Tally fitAll;
        std::map<int, Tally> fitByDifficulty;
        std::map<std::pair<bool, bool>, Tally> fitByHandKind;
        std::map<bool, Tally> fitByLength;
        for (const auto& [key, tally] : fitting_) {
            std::printf("%-6s %-5s %-5s diff %d: %4d of %-4d (%.1f%%)\n", key.leftHanded ? "left" : "right",
                        key.spin ? "spin" : "pace", key.shortLength ? "short" : "full", key.difficulty,
                        tally.met, tally.balls, Percent(tally));
            for (Tally* t : {&fitAll, &fitByDifficulty[key.difficulty],
                             &fitByHandKind[{key.leftHanded, key.spin}], &fitByLength[key.shortLength]}) {
                t->balls += tally.balls;
                t->met += tally.met;
            }
        }
        PrintFittingGrid();
        for (const auto& [d, t] : fitByDifficulty)
            std::printf("  difficulty %d: %d of %d (%.1f%%)\n", d, t.met, t.balls, Percent(t));
        for (const auto& [hk, t] : fitByHandKind) {
            std::printf("  %s-handed against %s: %d of %d (%.1f%%)\n", hk.first ? "left" : "right",
                        hk.second ? "spin" : "pace", t.met, t.balls, Percent(t));
        }
        for (const auto& [len, t] : fitByLength) {
            std::printf("  %s balls: %d of %d (%.1f%%)\n", len ? "short" : "full", t.met, t.balls,
                        Percent(t));
        }
        std::printf("fitting shots overall: %d of %d (%.1f%%)\n", fitAll.met, fitAll.balls, Percent(fitAll));
        for (const auto& [len, range] : heights_) {
            if (range.second >= 0) {
                std::printf("%s balls crossed the crease line %.2f to %.2f m high\n", len ? "short" : "full",
                            range.first, range.second);
            }
        }
        std::printf("striker's shot clip time at the ball's nearest approach (ms, missed | met):\n");
        for (const auto& [shot, t] : shotTimes_) {
            std::printf("  %-42s %-5s", shot.first.c_str(), shot.second ? "short" : "full");
            for (int i = 0; i < 2; ++i) {
                if (t.count[i] > 0) {
                    std::printf("  %3d balls %4d..%-4d mean %4.0f", t.count[i], t.low[i], t.high[i],
                                t.sum[i] / t.count[i]);
                } else {
                    std::printf("  %31s", "-");
                }
            }
            std::printf("\n");
        }
        std::printf("swipes timed PERFECT: %d of %d\n", perfect_, swipes_);
        std::printf("no swipe: bat met the ball %d times and %d runs came off the bat in %d deliveries\n",
                    noSwipe_.met, noSwipeRuns_, noSwipe_.balls);
        std::printf("nearest approach of the ball to the bat (means, metres):\n");
        for (const auto& [key, near] : approaches_) {
            std::printf(
                "  %-5s %-6s %4d balls: distance %.3f, ball above the bat point %+.3f, up the pitch %+.3f, "
                "ball %.2f m high, %.3f across the line\n",
                key.first ? "short" : "full", key.second ? "met" : "missed", near.count,
                near.distance / near.count, near.above / near.count, near.upPitch / near.count,
                near.height / near.count, near.across / near.count);
        }

        std::printf("\nComputer batting against varied bowling (wides left out)\n");
        Tally all;
        for (const auto& [key, row] : computer_) {
            std::printf("%-6s %-5s %-5s diff %d: played at %d of %d, met %d (%.1f%%)\n",
                        key.leftHanded ? "left" : "right", key.spin ? "spin" : "pace",
                        key.shortLength ? "short" : "full", key.difficulty, row.playedAt.balls, row.balls,
                        row.playedAt.met, Percent(row.playedAt));
            all.balls += row.playedAt.balls;
            all.met += row.playedAt.met;
        }
        std::printf("computer meetings overall: %d of %d played at (%.1f%%)\n", all.met, all.balls,
                    Percent(all));
        for (const auto& [difficulty, figures] : computerRuns_) {
            const double overs = figures.second / 6.0;
            std::printf("computer runs, difficulty %d: %d in %.1f overs, %.2f an over\n", difficulty,
                        figures.first, overs, overs > 0 ? figures.first / overs : 0.0);
        }
    }

private:
    struct ComputerRow {
        int balls = 0;
        Tally playedAt;
    };

    static double Percent(const Tally& t) { return t.balls > 0 ? 100.0 * t.met / t.balls : 0.0; }

    /// The fitting shots' meetings by hand and bowling (rows) and difficulty (columns), both lengths
    /// together.
    void PrintFittingGrid() const {
        std::map<std::pair<bool, bool>, std::array<Tally, 4>> grid;
        for (const auto& [key, tally] : fitting_) {
            std::array<Tally, 4>& row = grid[{key.leftHanded, key.spin}];
            for (const std::size_t column : {static_cast<std::size_t>(key.difficulty), std::size_t{3}}) {
                row[column].balls += tally.balls;
                row[column].met += tally.met;
            }
        }
        std::printf("  %-12s %21s %21s %21s %21s\n", "", "difficulty 0", "difficulty 1", "difficulty 2",
                    "all");
        for (const auto& [handKind, row] : grid) {
            std::printf("  %-5s %-6s", handKind.first ? "left" : "right", handKind.second ? "spin" : "pace");
            for (const Tally& t : row)
                std::printf("   %5d/%-5d %5.1f%%", t.met, t.balls, Percent(t));
            std::printf("\n");
        }
    }

    bool Fail(const std::string& reason) const {
        std::cerr << "meeting_rates: " << reason << "\n";
        return false;
    }

    static Key KeyOf(const CGamePlayModule& match, int difficulty) {
        const ICommonModuleDataBase& data = *match.commonData;
        Key key;
        key.leftHanded = IsLeftHanded(data.battingTeam, data.striker);
        key.spin = IsSpinStyle(BowlerStyleCode(data.bowlingTeam, data.currentBowler));
        key.difficulty = difficulty;
        return key;
    }

    void Begin(CGamePlayModule& match) {
        delivery_ = Delivery{};
        ++deliveries_;
        delivery_.live = true;
        delivery_.userBats = match.userSideBowling == 0;
        delivery_.key = KeyOf(match, difficulty_);
        delivery_.bowlingTeam = match.commonData->bowlingTeam;
        delivery_.bowler = match.commonData->currentBowler;
        std::uniform_int_distribution<int> pick(0, kNoSwipe);
        delivery_.swipe = pick(random_);
        if (match.matchStats != nullptr && match.matchStats->currentInnings != nullptr) {
            delivery_.ballsBefore = match.matchStats->currentInnings->totalBallsBowled;
            if (!delivery_.userBats) computerInnings_.insert(match.matchStats->currentInnings);
        }
    }

    void Finish(CGamePlayModule& match) {
        if (!delivery_.live) return;
        delivery_.live = false;
        if (match.matchStats == nullptr || match.matchStats->currentInnings == nullptr ||
            match.matchStats->currentInnings->totalBallsBowled == delivery_.ballsBefore)
            return;  // no ball was recorded (a restart or an innings change)
        delivery_.wide = match.lastDelivery.wide;
        if (match.aiSimulation != nullptr)
            delivery_.key.shortLength = match.aiSimulation->lastMarker.z < kShortLength;
        if (delivery_.userBats) {
            if (delivery_.swipe == kNoSwipe) {
                ++noSwipe_.balls;
                if (delivery_.met) ++noSwipe_.met;
                // The runs of a wide are extras.
                if (!match.lastDelivery.wide) noSwipeRuns_ += match.lastDelivery.runs;
            }
            if (records_ != nullptr) {
                std::fprintf(
                    records_, "person %s %s %s %d %s %s %d %d %d %.3f %.3f %.3f %d %d %d %d %.3f %.3f %d\n",
                    delivery_.key.leftHanded ? "left" : "right", delivery_.key.spin ? "spin" : "pace",
                    delivery_.key.shortLength ? "short" : "full", delivery_.key.difficulty,
                    kSwipeNames[static_cast<std::size_t>(delivery_.swipe)],
                    delivery_.shot.empty() ? "-" : delivery_.shot.c_str(), delivery_.timingClass,
                    delivery_.met ? 1 : 0, delivery_.wide ? 1 : 0, delivery_.creaseHeight,
                    delivery_.nearest >= 0 ? std::sqrt(delivery_.nearest) : -1.0, delivery_.aboveBat,
                    delivery_.shotMs, delivery_.bowlingTeam, delivery_.bowler, deliveries_,
                    delivery_.fromStumps, delivery_.offStumps, delivery_.lineKnown ? 1 : 0);
            }
            if (delivery_.wide) return;
            if (delivery_.swipe != kNoSwipe) {
                ++swipes_;
                if (!delivery_.perfect) return;
                ++perfect_;
            }
            if (delivery_.swipe != kNoSwipe && delivery_.nearest >= 0) {
                Approach& near = approaches_[{delivery_.key.shortLength, delivery_.met}];
                ++near.count;
                near.distance += std::sqrt(delivery_.nearest);
                near.above += delivery_.aboveBat;
                near.upPitch += delivery_.upPitch;
                near.height += delivery_.ballHeight;
                near.across += delivery_.across;
            }
            Tally& cell = person_[delivery_.key][static_cast<std::size_t>(delivery_.swipe)];
            ++cell.balls;
            if (delivery_.met) ++cell.met;
            if (delivery_.creaseHeight >= 0) {
                auto& [low, high] = heights_[delivery_.key.shortLength];
                low = std::min(low, delivery_.creaseHeight);
                high = std::max(high, delivery_.creaseHeight);
            }
            if (delivery_.swipe == kNoSwipe || delivery_.shot.empty()) return;
            const bool fits = Fits(delivery_.shot, delivery_.key.shortLength, delivery_);
            const bool wideDefence = delivery_.shot == player_clips::kFrontFootDefence && !fits;
            ShotKey shotKey{wideDefence ? kWideDefence : delivery_.shot, delivery_.key};
            shotKey.key.difficulty = 0;
            Tally& byShot = shots_[shotKey][static_cast<std::size_t>(delivery_.key.difficulty)];
            ++byShot.balls;
            if (delivery_.met) ++byShot.met;
            ShotTimes& when = shotTimes_[{shotKey.shot, delivery_.key.shortLength}];
            when.Add(delivery_.met, delivery_.shotMs);
            if (!fits) return;
            WritePath(true);
            Tally& fit = fitting_[delivery_.key];
            ++fit.balls;
            if (delivery_.met) ++fit.met;
            return;
        }
        if (records_ != nullptr) {
            std::fprintf(records_, "computer %s %s %s %d %d %d %d\n",
                         delivery_.key.leftHanded ? "left" : "right", delivery_.key.spin ? "spin" : "pace",
                         delivery_.key.shortLength ? "short" : "full", delivery_.key.difficulty,
                         delivery_.playedAt ? 1 : 0, delivery_.met ? 1 : 0, delivery_.wide ? 1 : 0);
        }
        if (delivery_.wide) return;
        WritePath(delivery_.playedAt);
        ComputerRow& row = computer_[delivery_.key];
        ++row.balls;
        if (delivery_.playedAt) {
            ++row.playedAt.balls;
            if (delivery_.met) ++row.playedAt.met;
        }
    }

    /// Adds the computer's runs and legal balls of the innings it batted in this match.
    void NoteInnings() {
        for (const InningData* record : computerInnings_) {
            auto& figures = computerRuns_[difficulty_];
            figures.first += static_cast<int>(record->totalRuns);
            // Legal balls: wides and no-balls are bowled again, and runs off a wide count as extras.
            const int balls = static_cast<int>(record->oversPlayed * 6 + record->ballsThisOver);
            figures.second += balls;
            if (records_ != nullptr) {
                std::fprintf(records_, "innings %d %d %d\n", difficulty_, static_cast<int>(record->totalRuns),
                             balls);
            }
        }
        computerInnings_.clear();
    }

    void NoteNearest(const BallPhysics& ball, const Batting* bat) {
        const Vector3 at = ball.Position();
        for (const Vector3& point : ball.batPoints) {
            const double dx = (at.x - point.x) / 65536.0;
            const double dy = (at.y - point.y) / 65536.0;
            const double dz = (at.z - point.z) / 65536.0;
            const double squared = dx * dx + dy * dy + dz * dz;
            if (delivery_.nearest >= 0 && squared >= delivery_.nearest) continue;
            delivery_.nearest = squared;
            delivery_.aboveBat = dy;
            delivery_.upPitch = dz;
            delivery_.ballHeight = at.y / 65536.0;
            delivery_.across = std::fabs(dx);
            if (bat != nullptr && bat->puppet != nullptr) delivery_.shotMs = bat->puppet->GetAccumTime(1, 0);
        }
    }

    /// The ball in the striker's clip space (he faces the bowler turned half round, a left-hander
    /// mirrored) against the time of his shot clip, a frame at a time while it is near him, up to the
    /// frame in which it meets the bat or the body: after that its path is the shot's.
    /// `striker` is where the match placed him for this frame's contact test.
    void NotePath(const BallPhysics& ball, const Batting& bat, const Vector3& striker) {
        if (delivery_.pathEnded || bat.puppet == nullptr) return;
        const Vector3 at = ball.Position();
        const double dx = (at.x - striker.x) / 65536.0;
        const double z = -(at.z - striker.z) / 65536.0;
        if (ball.batHitIndex >= 0 || ball.bodyHitIndex >= 0 || z < kPathNearest) delivery_.pathEnded = true;
        if (z < kPathNearest || z > kPathFarthest) return;
        delivery_.path.push_back(
            {bat.puppet->GetAccumTime(1, 0), bat.leftHanded ? dx : -dx, at.y / 65536.0, z});
    }

    /// Writes the delivery's path to the paths file, a few of each shot, length and batsman.
    void WritePath(bool fitting) {
        if (paths_ == nullptr || delivery_.path.empty() || delivery_.shot.empty() || !fitting) return;
        const char* who = delivery_.userBats ? "player" : "computer";
        const char* length = delivery_.key.shortLength ? "short" : "full";
        int& written = pathsWritten_[{who, delivery_.shot, length}];
        if (written >= pathsPerShot_) return;
        ++written;
        std::fprintf(paths_, "ball %s %s %s %.3f\n", who, delivery_.shot.c_str(), length,
                     delivery_.fromStumps);
        for (const PathFrame& f : delivery_.path)
            std::fprintf(paths_, "%d %.3f %.3f %.3f\n", f.clipMs, f.x, f.y, f.z);
    }

    /// The ball's height where it crosses the striker's line along the pitch.
    void NoteCrease(const BallPhysics& ball, const Batting& bat) {
        if (delivery_.creaseHeight >= 0 || bat.puppet == nullptr || !ball.bounced) return;
        const Vector3 at = ball.Position();
        if (at.z < bat.puppet->translation.z) return;
        delivery_.creaseHeight = at.y / 65536.0;
    }

    /// The ball's line where it comes to the striker's line along the pitch. A ball that the bat or
    /// the body meets in front of him never gets there: its line is carried on from its last two
    /// positions, the second being where it was met.
    void NoteLine(const BallPhysics& ball, const Batting& bat) {
        if (delivery_.lineKnown || bat.puppet == nullptr) return;
        const Vector3 at = ball.Position();
        const bool turned = ball.batHitIndex >= 0 || ball.bodyHitIndex >= 0 || ball.bodyHit ||
                            ball.groundShot || ball.loftedStart;
        const double creaseZ = bat.puppet->translation.z / 65536.0;
        const Vector3 last = delivery_.lastFree;
        const bool moved = delivery_.lastFreeKnown && at.z > last.z;
        if (moved && (turned || at.z >= bat.puppet->translation.z)) {
            const double z0 = last.z / 65536.0;
            const double z1 = at.z / 65536.0;
            const double x0 = last.x / 65536.0;
            const double x1 = at.x / 65536.0;
            const double x = x0 + (x1 - x0) * (creaseZ - z0) / (z1 - z0);
            delivery_.offStumps = (x - player_clips::kStrikerStumpsX) * (bat.leftHanded ? -1.0 : 1.0);
            delivery_.fromStumps = std::fabs(delivery_.offStumps);
            delivery_.lineKnown = true;
            return;
        }
        if (turned) return;  // met on its first frame in view: no line to carry on
        if (!delivery_.lastFreeKnown || at.z != last.z) {
            delivery_.lastFree = at;
            delivery_.lastFreeKnown = true;
        }
    }

    /// Follows the delivery: its start, the bat's meeting, the computer's shot.
    void Watch(CGamePlayModule& match) {
        const std::int32_t state = match.currentState;
        if (state == STATE_RUN_UP && !delivery_.live) Begin(match);
        if (state == STATE_NEXT_BALL && delivery_.live) Finish(match);
        if (!delivery_.live || match.ballPhysics == nullptr) return;
        Batting* bat = delivery_.userBats ? match.userBatting.get() : match.aiBatting.get();
        if (bat == nullptr || bat->puppet == nullptr) return;
        // The match tests the ball against the striker as he was placed when his clip moved on, before
        // his side-step moved him later in the frame: where he stood at the end of the last frame.
        const Vector3 placed = placedStriker_ == bat->puppet ? placedAt_ : bat->puppet->translation;
        placedStriker_ = bat->puppet;
        placedAt_ = bat->puppet->translation;
        if (state != STATE_BALL_DELIVERED && state != STATE_BALL_IN_PLAY) return;
        const BallPhysics& ball = *match.ballPhysics;
        if (!bat->shotName.empty()) delivery_.playedAt = true;
        if (ball.batHitIndex >= 0 && !bat->shotName.empty()) delivery_.met = true;
        if (ball.groundShot || ball.loftedStart) delivery_.met = true;
        if (delivery_.userBats && !bat->shotName.empty()) NoteNearest(ball, bat);
        if (!bat->shotName.empty()) {
            if (delivery_.shot.empty()) delivery_.shot = bat->shotName;
            if (paths_ != nullptr) NotePath(ball, *bat, placed);
        }
        if (state == STATE_BALL_DELIVERED) NoteCrease(ball, *bat);
        NoteLine(ball, *bat);
        if (delivery_.userBats && state == STATE_BALL_DELIVERED) delivery_.key.leftHanded = bat->leftHanded;
        if (delivery_.userBats) {
            const auto& user = static_cast<const UserBatting&>(*bat);
            if (user.timingClass != -1 && delivery_.timingClass == -1) {
                delivery_.timingClass = user.timingClass;
                delivery_.perfect = user.timingClass == 3;
            }
        }
    }

    void Touch(CGamePlayModule& match, std::int32_t state, int framesInState) {
        const bool playing = state == STATE_NEXT_BALL || state == STATE_RUN_UP ||
                             state == STATE_BALL_DELIVERED || state == STATE_BALL_IN_PLAY;
        if (state == STATE_SCOREBOARD) {
            if (framesInState > 0 && framesInState % kSceneTouchFrames == 0) rig_->Tap(kScoreboardConfirm);
            return;
        }
        if (!playing) {
            if (framesInState > 0 && framesInState % kSceneTouchFrames == 0) {
                rig_->Tap(kSceneTouches[static_cast<std::size_t>(framesInState / kSceneTouchFrames) %
                                        kSceneTouches.size()]);
            }
            return;
        }
        if (match.userSideBowling != 0) {
            // Speed and swing stop wherever the tap falls: the bowling varies with the gaps.
            std::uniform_int_distribution<int> gap(8, 40);
            if (state == STATE_NEXT_BALL && framesInState >= nextTap_) {
                rig_->Tap(kSpeedButton);
                nextTap_ = framesInState + gap(random_);
            }
            if (state != STATE_NEXT_BALL) nextTap_ = 0;
            return;
        }
        if (state == STATE_NEXT_BALL) {
            if (framesInState > 0 && framesInState % 30 == 0) rig_->Tap(kBowlNextBall);
            return;
        }
        if (state == STATE_BALL_IN_PLAY) {
            // The take-run tip of a new player's first run: ticked away, then closed by its Continue.
            if (match.commonData != nullptr && match.commonData->takeRunTipShowing != 0) {
                if (framesInState % kTipTouchFrames == 0)
                    rig_->Tap(match.hint.dontShowAgain == 0 ? kTipTickBox : kTipContinue);
                return;
            }
            if (framesInState == kTakeRunFrame) rig_->Tap(kTakeRun);
            return;
        }
        if (state != STATE_BALL_DELIVERED || !delivery_.live || delivery_.swiped ||
            delivery_.swipe == kNoSwipe)
            return;
        auto& user = static_cast<UserBatting&>(*match.userBatting);
        const Fixed needle = user.timingNeedle;
        if (needle > delivery_.lastNeedle && delivery_.lastNeedle > 0)
            delivery_.needleStep = needle - delivery_.lastNeedle;
        delivery_.lastNeedle = needle;
        if (delivery_.needleStep == 0) return;
        const bool small = match.engine == nullptr || match.engine->GetDeviceId() != 0;
        // The shot is taken some frames after the finger goes down (it must move, then be held).
        const Fixed target = PerfectNeedle(small, user.batsmanRating);
        if (needle + delivery_.needleStep * leadFrames_ < target) return;
        delivery_.swiped = true;
        const ScreenPoint to = kSwipeTo[static_cast<std::size_t>(delivery_.swipe)];
        rig_->Down(kSwipeFrom);
        int frames = 0;
        auto step = [&] {
            rig_->Frame(1);
            ++frames;
            if (CGamePlayModule* now = TheMatch(*rig_)) {
                Watch(*now);
                if (delivery_.timingClass != -1 && takenAt_ < 0) takenAt_ = frames;
            }
        };
        takenAt_ = -1;
        step();
        rig_->Move({(kSwipeFrom.x + to.x) / 2, (kSwipeFrom.y + to.y) / 2});
        step();
        rig_->Move(to);
        for (int i = 0; i < kSwipeHoldFrames; ++i)
            step();
        rig_->Up(to);
        if (takenAt_ > 0) leadFrames_ = takenAt_;
    }

    std::unique_ptr<Rig> rig_;
    std::FILE* records_ = nullptr;
    std::FILE* paths_ = nullptr;
    int pathsPerShot_ = 0;
    std::map<std::tuple<std::string, std::string, std::string>, int> pathsWritten_;
    int deliveries_ = 0;
    std::mt19937_64 random_;
    int overs_ = 2;
    std::int32_t opponent_ = -1;
    int difficulty_ = 0;
    bool trace_ = std::getenv("MEETING_TRACE") != nullptr;
    int leadFrames_ = 5;
    int takenAt_ = -1;
    const Puppet* placedStriker_ = nullptr;
    Vector3 placedAt_{};
    int nextTap_ = 0;
    Delivery delivery_;
    std::map<Key, std::array<Tally, kSwipeNames.size()>> person_;
    std::map<Key, ComputerRow> computer_;
    std::map<int, std::pair<int, int>> computerRuns_;
    struct Approach {
        int count = 0;
        double distance = 0;
        double above = 0;
        double upPitch = 0;
        double height = 0;
        double across = 0;
    };
    std::map<ShotKey, std::array<Tally, 3>> shots_;
    std::map<std::pair<std::string, bool>, ShotTimes> shotTimes_;
    std::map<Key, Tally> fitting_;
    /// By short length: the lowest and highest a ball passed the striker's crease line.
    std::map<bool, std::pair<double, double>> heights_{{false, {9.0, -1.0}}, {true, {9.0, -1.0}}};
    /// By (short length, met): the ball's nearest approach to the bat, summed.
    std::map<std::pair<bool, bool>, Approach> approaches_;
    Tally noSwipe_;
    int noSwipeRuns_ = 0;
    int swipes_ = 0;
    int perfect_ = 0;

    std::set<const InningData*> computerInnings_;
};

int ParseNumber(std::string_view text, int fallback) {
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    int matches = 2;
    int overs = 5;
    std::uint64_t seed = 1;
    std::string records;
    std::string paths;
    int pathsPerShot = 12;
    int opponent = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string_view value = argv[i + 1];
        if (name == "--matches") {
            matches = ParseNumber(value, matches);
        } else if (name == "--overs") {
            overs = ParseNumber(value, overs);
        } else if (name == "--opponent") {
            opponent = ParseNumber(value, opponent);
        } else if (name == "--paths") {
            paths = value;
        } else if (name == "--paths-per-shot") {
            pathsPerShot = ParseNumber(value, pathsPerShot);
        } else if (name == "--records") {
            records = value;
        } else if (name == "--seed") {
            seed = static_cast<std::uint64_t>(ParseNumber(value, 1));
        } else {
            std::cerr << "usage: meeting_rates [--matches N] [--overs N] [--seed N] [--opponent TEAM] "
                         "[--records FILE] [--paths FILE [--paths-per-shot N]]\n";
            return 2;
        }
    }
    Harness harness(seed, overs);
    if (!records.empty() && !harness.Record(records)) return 1;
    if (!paths.empty() && !harness.RecordPaths(paths, pathsPerShot)) return 1;
    harness.PlayAgainst(opponent);
    if (!harness.Start()) return 1;
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
        for (int match = 0; match < matches; ++match) {
            if (!harness.PlayMatch(difficulty)) return 1;
            std::fprintf(stderr, "difficulty %d match %d done\n", difficulty, match + 1);
        }
    }
    harness.Print();
    return 0;
}
