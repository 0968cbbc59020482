#pragma once
// The automatic player: starts the game on the in-process host, reaches a match from the main menu by
// touches and plays it by touches, reading the game's state only to decide when and where to touch.
//
// It prints one JSON line per finished match on standard output. When the game sticks (the match's
// state and scorecard unchanged for a minute of game clock) or asks for a resource the content lacks,
// it prints the seed and the state on standard error and Run() returns 1. So it does when the
// scorecard stops adding up (checked after every ball, with the card printed).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/shell/TestSeriesRecord.h"
#include "tests/autoplay/AutoplayOptions.h"
#include "tests/support/Rig.h"

class Rig;
class CGamePlayModule;
struct InningData;

/// One innings as the JSON line reports it.
struct InningsFigures {
    const InningData* record = nullptr;  ///< Borrowed from the match's scorecard.
    bool userBatting = false;
    std::int32_t wides = 0;
    std::int32_t noBalls = 0;
    /// Balls bowled while a free hit was on.
    std::int32_t freeHits = 0;
    /// Legal balls by the runs they gave, 0 to 3 (a boundary's are counted by the card).
    std::array<std::int32_t, 4> byRuns{};
};

class AutoPlayer {
public:
    /// `observer` (borrowed, may be null) is told of every entry-point call of each game started.
    explicit AutoPlayer(AutoplayOptions options, CallObserver* observer = nullptr);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    /// Plays the matches asked for: 0 when all finished, 1 when the game stuck or lacked a resource or
    /// could not start, 3 for a mode that cannot be played yet.
    int Run();

    /// Told after each match of a run of quick, Test, Twenty20, power-play or pass-and-play matches,
    /// once the main menu shows again, with the matches played so far.
    using MatchEnded = std::function<void(Rig& rig, std::int32_t played)>;
    void OnMatchEnded(MatchEnded told) { matchEnded_ = std::move(told); }

private:
    /// Where the cup's pages led: to its next match, to the main menu after a won final, or to a
    /// place where the player stops because no more matches were asked for.
    enum class CupTurn : std::uint8_t { kMatch, kWon, kStopped, kFailed };

    /// The matches asked for, as Run() answers.
    int Play();
    /// Closes the game, opens it again on its saves and checks that every match save reads whole.
    bool Reopen();
    /// Steps until the main menu shows and its page has settled.
    bool BackAtMainMenu();
    bool StartGame();
    /// The cup from the main menu: every match of it, RETRY after a knock-out, until it is won or
    /// the matches asked for are played.
    bool PlayCup();
    CupTurn FollowCupPages(bool another, bool& settingsChosen);
    /// From the main menu, the cup's button and RESUME when a saved cup is offered.
    bool OpenCup(bool& resumed);
    /// Closes the game and opens it again on its saves, resumes the cup and checks that its page
    /// shows what was left: the same stage, match count and next match, and the same standings.
    bool RestartInCup();
    /// After a won cup: the game opened again offers no cup to resume.
    bool RestartAfterCup();
    /// The five-Test series, the game restarted on the same saves before each Test after the first.
    bool PlaySeries();
    /// From the main menu through the series page to the request of Test `test` (from 0).
    bool ReachSeriesTest(std::int32_t test);
    /// From the main menu to the first frame of the match of the mode asked for.
    bool ReachMatch();
    /// The team selection page's lists and switches, as the options ask.
    bool ChooseSettings();
    bool StartMatch();
    bool PlayMatch();
    void TouchInMatch(CGamePlayModule& match);
    void TouchBatting(CGamePlayModule& match);
    void TouchBowling(CGamePlayModule& match);
    /// Holds a move button until the striker stands in line with his stumps.
    void StepAcross(CGamePlayModule& match);
    /// Closes a hint that holds play (the take-run tip, the no-ball tip) as a person would: whether
    /// one was up.
    bool CloseHintOverPlay(CGamePlayModule& match);
    /// A hint that holds play is up in the match.
    [[nodiscard]] bool HintOverPlay() const;
    void TouchScenes();
    void TouchAtRandom();
    void NoteDelivery(CGamePlayModule& match);
    /// Checks the current innings' card whenever it changes, and the batsmen in as each run-up starts.
    bool CheckCard(const CGamePlayModule& match);
    void PrintMatch(CGamePlayModule& match) const;

    /// Runs one frame, checks for missing resources and saves a screenshot at each new state.
    bool Step(int count = 1);
    bool CheckResources();
    void Shot(const std::string& name);
    [[nodiscard]] std::string Describe() const;
    /// Reports the failure with the seed and the state (and a screenshot with --shots); always false.
    bool Fail(const std::string& reason);

    AutoplayOptions options_;
    CallObserver* observer_ = nullptr;
    MatchEnded matchEnded_;
    std::unique_ptr<Rig> rig_;
    std::mt19937_64 random_;
    /// Chooses the rough frames apart from the touches, so that the touches' choices stay the seed's.
    std::mt19937_64 frameRandom_;
    std::string failure_;
    std::int32_t lastState_ = -1;
    std::int32_t framesInState_ = 0;
    std::int32_t lastBowlingTouch_ = 0;
    std::int32_t framesPopUpShown_ = 0;
    /// The frames of the state played under the pass-and-play hand-over pop-up.
    std::int32_t handOverFrames_ = 0;
    std::int32_t framesHintShown_ = 0;
    /// The frames of the state played when the hint came up.
    std::int32_t hintHeldFrames_ = 0;
    /// The good bowler's three taps of a delivery, in frames of its state 2.
    std::array<int, 3> bowlingTaps_{};
    bool lastCupMatchWasFinal_ = false;
    bool knockOutReported_ = false;
    /// A cup match has been played since the game was last started.
    bool cupRestartDue_ = false;
    /// The knock-out pairing on show was drawn after the cup file was last written.
    bool cupPairingDrawn_ = false;
    /// The series record as the last match left it.
    TestSeriesRecord seriesRecord_;
    /// The good batsman's choices for the ball coming.
    bool lofting_ = false;
    bool leaving_ = false;
    bool runningHard_ = false;
    /// Take-run presses made for the ball in play.
    int runsTaken_ = 0;
    /// A move button held down, and where.
    bool stepping_ = false;
    ScreenPoint stepAt_{};
    /// The good bowler's marker: the steps of this ball's drag (rightwards when positive) and whether
    /// it now lies down the leg side.
    std::int32_t markerDrag_ = 0;
    bool markerOffLine_ = false;
    std::set<std::string> shotsTaken_;
    /// The page or state the last frame showed, and for how many frames it has shown it.
    std::string shownName_;
    std::int32_t framesShown_ = 0;
    std::vector<InningsFigures> innings_;
    std::uint32_t deliveriesSeen_ = 0;
    /// The ball being bowled is a free hit.
    bool freeHitBall_ = false;
    std::int32_t matchFrames_ = 0;
    std::string cardSignature_;
    std::int32_t lastCheckedState_ = -1;
    /// A Test's breaks as the match went into them: lunch, tea and the close of play.
    std::array<std::int32_t, 3> breaksTaken_{};
    std::int32_t stateAfterStep_ = -1;
};
