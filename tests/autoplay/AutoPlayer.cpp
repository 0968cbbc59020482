#include "tests/autoplay/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <span>
#include <sstream>
#include <string_view>
#include <utility>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchState.h"
#include "game/scoring/InningData.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/OutType.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/SimMath.h"
#include "tests/autoplay/CardCheck.h"
#include "tests/autoplay/CupProgress.h"
#include "tests/autoplay/MenuView.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

// Main menu and team selection, in virtual pixels.
constexpr ScreenPoint kQuickMatchButton{77, 118};
constexpr ScreenPoint kPowerPlayButton{186, 118};
constexpr ScreenPoint kPassAndPlayButton{295, 118};
constexpr ScreenPoint kCupButton{404, 118};
constexpr ScreenPoint kSelectButton{455, 300};
/// The saved-match prompt's RESUME, and the cup's RETRY under a SORRY.
constexpr ScreenPoint kPromptResume{86, 267};
constexpr ScreenPoint kCupRetry{391, 267};
/// Pages of the menus that the player goes through.
constexpr int kLoadingPage = 0;
constexpr int kMainMenuPage = 1;
constexpr int kTeamSelectionPage = 3;
constexpr int kSeriesStartPage = 19;
/// The series page's Continue.
constexpr ScreenPoint kSeriesContinue{420, 300};
/// Choices on the menus' pages that change nothing before the player gives up.
constexpr int kMenuStuckChoices = 400;

/// A list of the team selection page: a touch on the entry below the chosen one steps it on, a touch
/// on the entry above steps it back.
struct SettingList {
    const char* name;
    ScreenPoint next;
    ScreenPoint previous;
};
constexpr SettingList kFormatList{"format", {55, 252}, {55, 187}};
constexpr SettingList kOversList{"overs", {150, 252}, {150, 187}};
constexpr SettingList kDifficultyList{"difficulty", {419, 252}, {419, 187}};
constexpr ScreenPoint kCutScenesSwitch{366, 298};
constexpr int kSettingTries = 8;
/// The overs a quick match's list offers, and a Test's overs per day.
constexpr std::array<int, 6> kOversOffered{3, 5, 10, 15, 30, 50};
constexpr std::array<int, 3> kOversPerDayOffered{9, 12, 15};
constexpr int kTwenty20Overs = 20;
/// Enough frames for a button's bounce, its blink and the page's slide.
constexpr int kChoiceFrames = 60;
constexpr int kTitleFrameLimit = 900;
constexpr int kMatchRequestLimit = 600;

// The batting controls: the swipe's direction picks the shot (straight up the screen is a forward
// defence), which is chosen once the finger has been moving for more than 100 ms.
constexpr ScreenPoint kSwipeFrom{240, 210};
constexpr std::array<ScreenPoint, 5> kSwipeTo{{{240, 110}, {150, 130}, {330, 130}, {140, 200}, {340, 200}}};
/// A lofted stroke is an attacking one: the drives, the cut and the pull (down the screen is the
/// straight drive).
constexpr std::array<ScreenPoint, 5> kLoftedSwipeTo{
    {{240, 300}, {140, 200}, {340, 200}, {150, 290}, {330, 290}}};
constexpr int kSwipeHoldFrames = 6;
/// Frames into the delivery at which each skill starts its swipe: the good player in time for the
/// stroke to meet the ball, the poor one so late that it mostly misses.
constexpr int kGoodSwipeFrame = 8;
constexpr int kPoorSwipeFrame = 24;
/// The take-run button, pressed for the first run soon after the hit.
constexpr ScreenPoint kTakeRun{380, 90};
constexpr int kFirstRunFrame = 6;
/// A tap that asks for the next ball while the user bats.
constexpr ScreenPoint kBowlNextBall{240, 160};
constexpr int kNextBallTapFrames = 30;
constexpr ScreenPoint kHintContinue{392, 272};
/// The hint pop-up over play (the take-run tip, the no-ball tip): read for a while, its "don't show
/// again" ticked, then closed by its Continue, pressed again now and then until it has gone.
constexpr ScreenPoint kHintTickBox{56, 268};
constexpr int kHintReadFrames = 30;
constexpr int kHintContinueFrames = 45;

/// The good batsman's choices, made afresh for each ball as a person would: a lofted stroke (the
/// GROUND/LOFT button, tapped early in the run-up), a ball left alone, and how hard to run. He runs
/// only while the ball is loose deep in the field, past the fielders, pressing the take-run button
/// again while the batsmen slide in for as many runs as it stays so; now and then, outside a cup, he
/// runs hard, going at once and turning for every run he can however close the throw.
constexpr ScreenPoint kLoftButton{25, 160};
constexpr int kLoftTapFrame = 4;
constexpr int kLoftOneIn = 5;
constexpr int kLeaveOneIn = 20;
/// A batsman who leaves the ball first steps across to the line of his stumps with the move buttons,
/// as a player covering them with his pads does, holding one until he stands inside this band of x.
constexpr ScreenPoint kMoveLeftButton{128, 127};
constexpr ScreenPoint kMoveRightButton{352, 127};
constexpr Fixed kAcrossFrom = -15000;
constexpr Fixed kAcrossTo = -5000;
/// He also leaves a ball that the pitch marker, shown in the run-up on every difficulty but hard,
/// puts this far to either side of the stumps (16.16 m across the pitch): it passes out of his reach.
constexpr Fixed kWellWideMarker = 50000;
constexpr int kRunHardOneIn = 50;
constexpr int kRunTapFrames = 4;
constexpr int kRunLastFrame = 300;
constexpr Fixed kDeepInTheField = 40 * kFixedOne;
/// The first run goes once the ball is this far from the keeper's gloves and still loose.
constexpr Fixed kAwayFromTheKeeper = 5 * kFixedOne;

// The bowling controls: the speed button starts and stops the meter, the same corner then starts and
// stops the swing arrow.
constexpr ScreenPoint kSpeedButton{37, 264};
/// The pass-and-play hand-over pop-up, and how long it stands before the player touches it.
constexpr ScreenPoint kHandOverPopUp{240, 160};
constexpr int kHandOverTapFrames = 30;
/// The pop-up's words show this long after it does.
constexpr std::int32_t kHandOverWordsMs = 700;
constexpr int kBowlingTapFrames = 20;
/// The good bowler's line: the pitch marker, dragged sideways across its area, moves one step across
/// the pitch each frame of the drag; one ball in six goes down the leg side, the next one back on the
/// stumps. The drag ends before the speed meter's first tap.
constexpr ScreenPoint kMarkerGrip{248, 150};
constexpr int kMarkerDragPixels = 4;
constexpr int kMarkerDragFrame = 2;
constexpr int kOffLineSteps = 10;
constexpr int kOffLineOneIn = 6;
/// The good bowler taps the speed button after a look at the field and stops the meter, which
/// climbs a step every third frame, short of its red line at 16 (the taps' own frames add about two
/// frames); now and then, outside a cup, he holds on too long and bowls a no-ball. The swing arrow
/// he stops soon or late after that.
constexpr int kFirstTapFrom = 10;
constexpr int kFirstTapTo = 40;
constexpr int kSpeedStopFrom = 21;
constexpr int kSpeedStopTo = 42;
constexpr int kOverSpeedStopFrom = 48;
constexpr int kOverSpeedStopTo = 60;
constexpr int kOverSpeedOneIn = 8;
constexpr int kSwingStopFrom = 4;
constexpr int kSwingStopTo = 40;

/// Places to touch in the scenes and overlays, in turn: Continue, the toss's Bat, the middle, Skip.
constexpr std::array<ScreenPoint, 4> kSceneTouches{{{428, 284}, {150, 224}, {240, 160}, {450, 24}}};
constexpr int kSceneTouchFrames = 40;
/// The random player leaves the pause button alone, so that a match can finish, and touches at random
/// only while the ball is in play: past this long in one state of play, and in the scenes and cards,
/// it touches as the good player does.
constexpr ScreenPoint kPauseCorner{420, 270};
constexpr int kMonkeyPatienceFrames = 300;
/// The tutorials' Next and Skip buttons, and how long the player keeps to Next.
constexpr ScreenPoint kTutorialContinue{391, 274};
constexpr ScreenPoint kTutorialNext{239, 302};
constexpr ScreenPoint kTutorialSkip{435, 302};
constexpr int kTutorialPatienceFrames = 900;
/// The scoreboard's Continue on its cards and its confirm button under a choice of batsman or bowler.
constexpr ScreenPoint kScoreboardConfirm{420, 264};

/// Content the game looks for and does without: the archive of extra data is optional.
constexpr std::array<std::string_view, 1> kOptionalContent{"extradata.dat"};

bool IsOptional(const std::string& name) {
    for (const std::string_view optional : kOptionalContent) {
        if (name == optional) return true;
    }
    return false;
}

/// The game clock is at least 31 ms a frame, so this many frames are at least a minute of it.
constexpr int kStuckFrames = 60'000 / 31;
/// Frames into a page or state at which --shots photographs it again (about 1.5, 5 and 12 s).
constexpr std::array<std::int32_t, 3> kLaterShotFrames{45, 150, 360};
/// With rough frames, one frame in this many is stalled and one is slow.
constexpr std::uint64_t kRoughFrameOdds = 20;
constexpr std::int32_t kStalledFrameMs = 0;
constexpr std::int32_t kSlowFrameMs = 200;
/// A match that runs this long has not been finished by the player.
constexpr int kMatchFrameLimit = 2'000'000;

Game& TheGame(const Rig& rig) { return *instance_registry::Find(rig.handle())->getPCFramework()->game; }

IProgramModule* Current(const Rig& rig) {
    const Game& game = TheGame(rig);
    return game.moduleHandler != nullptr ? game.moduleHandler->currentModule : nullptr;
}

bool InMatch(const Rig& rig) {
    IProgramModule* module = Current(rig);
    return module != nullptr && module->GetSelfID() == kModuleMatch;
}

/// The match being played, or null outside one.
CGamePlayModule* TheMatch(const Rig& rig) {
    return InMatch(rig) ? static_cast<CGamePlayModule*>(Current(rig)) : nullptr;
}

bool MenuResumeChoice(const Rig& rig) { return TheGame(rig).moduleHandler->commonData->resumeChoice != 0; }

bool InMenu(const Rig& rig) {
    IProgramModule* module = Current(rig);
    return module != nullptr && module->GetSelfID() == kModuleMenu;
}

std::string ResultName(std::int32_t code) {
    switch (code) {
        case kResultUserWon:
            return "won";
        case kResultUserLost:
            return "lost";
        case kResultLevel:
            return "tied";
        default:
            return "unfinished";
    }
}

/// A power-play match is one innings scored in points: it is over with its innings.
bool MatchDecided(const MatchStatistics& stats, PlayMode mode) {
    if (mode == PlayMode::kPowerPlay) return stats.inningsOver != 0 || stats.resultCode >= kResultUserWon;
    return stats.resultCode >= kResultUserWon;
}

std::string ResultOf(const MatchStatistics& stats, PlayMode mode) {
    if (mode == PlayMode::kPowerPlay && stats.innings1 != nullptr) {
        return std::to_string(PowerPlayTotal(*stats.innings1)) + " points";
    }
    // A Test that ends level is drawn.
    if ((mode == PlayMode::kTest || mode == PlayMode::kSeries) && stats.resultCode == kResultLevel)
        return "drawn";
    return ResultName(stats.resultCode);
}

bool IsPlayState(std::int32_t state) {
    return state == STATE_NEXT_BALL || state == STATE_RUN_UP || state == STATE_BALL_DELIVERED ||
           state == STATE_BALL_IN_PLAY;
}

}  // namespace

AutoPlayer::AutoPlayer(AutoplayOptions options, CallObserver* observer)
    : options_(std::move(options)),
      observer_(observer),
      random_(options_.seed),
      frameRandom_(~options_.seed) {}

AutoPlayer::~AutoPlayer() {
    if (rig_ != nullptr) rig_->Free();
}

int AutoPlayer::Run() {
    if (options_.mode == PlayMode::kSeries) return PlaySeries() ? 0 : 1;
    if (!StartGame()) return 1;
    if (options_.mode == PlayMode::kCup) return PlayCup() ? 0 : 1;
    for (std::int32_t match = 0; match < options_.matches; ++match) {
        if (!ReachMatch() || !PlayMatch()) return 1;
    }
    return 0;
}

bool AutoPlayer::PlayCup() {
    for (int i = 0; i < kTitleFrameLimit && !AtMainMenu(*rig_); ++i) {
        if (!Step()) return false;
    }
    if (!AtMainMenu(*rig_)) return Fail("not at the main menu");
    // A cup left unfinished on this save goes on where it stood.
    bool resumed = false;
    if (!OpenCup(resumed)) return false;
    bool settingsChosen = false;
    for (std::int32_t played = 0;;) {
        const bool another = played < options_.matches;
        const CupTurn turn = FollowCupPages(another, settingsChosen);
        if (turn == CupTurn::kFailed) return false;
        if (turn == CupTurn::kWon) {
            std::cout << "cup: won after " << played << " matches" << std::endl;
            return RestartAfterCup();
        }
        if (turn == CupTurn::kStopped) return true;
        const bool final = TheGame(*rig_).moduleHandler->commonData->cupFinal != 0;
        if (!StartMatch() || !PlayMatch()) return false;
        ++played;
        lastCupMatchWasFinal_ = final;
        // The match has written the cup file; the game is closed and opened again before the next.
        cupRestartDue_ = true;
        cupPairingDrawn_ = false;
    }
}

bool AutoPlayer::OpenCup(bool& resumed) {
    rig_->Tap(kCupButton);
    if (!Step(kChoiceFrames)) return false;
    resumed = MenuResumeChoice(*rig_);
    if (resumed) {
        rig_->Tap(kPromptResume);
        if (!Step(kChoiceFrames)) return false;
    }
    return true;
}

bool AutoPlayer::RestartInCup() {
    const CupProgress left = ReadCupProgress(*TheGame(*rig_).moduleHandler->commonData, MenuPage(*rig_));
    rig_->Free();
    rig_.reset();
    bool resumed = false;
    if (!StartGame() || !OpenCup(resumed)) return false;
    if (!resumed) return Fail("the cup was not offered for resuming when the game opened again");
    for (int i = 0; i < kTitleFrameLimit && (CupPage(*rig_).stage == CupStage::kNone || MenuSliding(*rig_));
         ++i) {
        if (!Step()) return false;
    }
    // The page's entry set-up runs at its first update.
    if (!Step(kChoiceFrames)) return false;
    const CupPageView page = CupPage(*rig_);
    const CupProgress now = ReadCupProgress(*TheGame(*rig_).moduleHandler->commonData, MenuPage(*rig_));
    std::string wrong = CompareResumedCup(left, now, cupPairingDrawn_);
    // It was left with its result screen closed, and the file stores a lost game as still to play.
    if (wrong.empty() && page.resultShown) wrong = "shows a result screen";
    if (!wrong.empty()) return Fail("the cup resumed after the game opened again " + wrong);
    std::cout << "cup: the game opened again, resumed at " << CupStageName(page.stage) << ", match count "
              << now.matchCount << std::endl;
    cupRestartDue_ = false;
    cupPairingDrawn_ = false;
    return true;
}

bool AutoPlayer::RestartAfterCup() {
    rig_->Free();
    rig_.reset();
    bool resumed = false;
    if (!StartGame() || !OpenCup(resumed)) return false;
    if (resumed) return Fail("a won cup was offered for resuming when the game opened again");
    for (int i = 0; i < kChoiceFrames && !AtTeamSelection(*rig_); ++i) {
        if (!Step()) return false;
    }
    return AtTeamSelection(*rig_) || Fail("the cup's button did not open the team selection after a won cup");
}

bool AutoPlayer::PlaySeries() {
    for (std::int32_t test = 0; test < options_.matches; ++test) {
        if (test > 0) {
            // The game is closed and opened again on the same saves: the next Test starts from
            // what the last one left in them.
            rig_->Free();
            rig_.reset();
        }
        if (!StartGame() || !ReachSeriesTest(test) || !StartMatch() || !PlayMatch()) return false;
        // The series page comes back between Tests, and the main menu after the fifth.
        for (int i = 0; i < kTitleFrameLimit && MenuPage(*rig_) != kSeriesStartPage && !AtMainMenu(*rig_);
             ++i) {
            if (!Step()) return false;
        }
        // The record as the match left it: once the fifth Test is in, the saved record starts again.
        const TestSeriesRecord& record = seriesRecord_;
        if (record.gamesPlayed != test + 1) {
            return Fail("the series counts " + std::to_string(record.gamesPlayed) + " Tests after Test " +
                        std::to_string(test + 1));
        }
        const bool over = record.gamesPlayed >= kSeriesTests;
        if (over ? !AtMainMenu(*rig_) : SeriesPage(*rig_) != SeriesScreen::kNextMatch) {
            return Fail(over ? "the series' end did not lead to the main menu"
                             : "the series page did not name the next Test");
        }
        std::cout << "series: Test " << record.gamesPlayed << " played; Australia " << record.australiaWins
                  << ", England " << record.englandWins << ", drawn " << record.draws << std::endl;
        if (over && TheGame(*rig_).moduleHandler->commonData->testSeriesRecord.gamesPlayed != 0) {
            return Fail("a finished series was kept instead of starting again");
        }
    }
    return true;
}

bool AutoPlayer::ReachSeriesTest(std::int32_t test) {
    for (int i = 0; i < kTitleFrameLimit && !AtMainMenu(*rig_); ++i) {
        if (!Step()) return false;
    }
    if (!AtMainMenu(*rig_)) return Fail("not at the main menu");
    // No button leads to the series: the menus are entered again with the series page asked for,
    // as when a Test of the series has ended.
    Game& game = TheGame(*rig_);
    game.moduleHandler->commonData->seriesPageRequest = 1;
    game.moduleHandler->ChangeModule(kModuleMenu, 0, nullptr);
    for (int i = 0; i < kTitleFrameLimit && (MenuPage(*rig_) != kSeriesStartPage || MenuSliding(*rig_));
         ++i) {
        if (!Step()) return false;
    }
    const SeriesScreen screen = SeriesPage(*rig_);
    const SeriesScreen expected = test == 0 ? SeriesScreen::kWelcome : SeriesScreen::kNextMatch;
    if (screen != expected) {
        return Fail(std::string("the series page showed the ") +
                    (screen == SeriesScreen::kResume      ? "resume"
                     : screen == SeriesScreen::kWelcome   ? "welcome"
                     : screen == SeriesScreen::kNextMatch ? "next-match"
                                                          : "no") +
                    " screen before Test " + std::to_string(test + 1));
    }
    if (game.moduleHandler->commonData->testSeriesRecord.gamesPlayed != test) {
        return Fail("the saved series does not hold the Tests played");
    }
    rig_->Tap(kSeriesContinue);
    for (int i = 0; i < kChoiceFrames && !InMatch(*rig_) && !AtTeamSelection(*rig_); ++i) {
        if (!Step()) return false;
    }
    if (AtTeamSelection(*rig_)) {
        if (!Step(kChoiceFrames) || !ChooseSettings()) return false;
        rig_->Tap(kSelectButton);
    }
    return true;
}

AutoPlayer::CupTurn AutoPlayer::FollowCupPages(bool another, bool& settingsChosen) {
    int unchanged = 0;
    std::string signature;
    while (!InMatch(*rig_)) {
        const int page = MenuPage(*rig_);
        const CupPageView cupPage = CupPage(*rig_);
        std::ostringstream now;
        now << page << ' ' << static_cast<int>(cupPage.stage) << cupPage.resultShown << cupPage.passed;
        unchanged = now.str() == signature ? unchanged + 1 : 0;
        signature = now.str();
        if (unchanged >= kMenuStuckChoices) {
            Fail("the cup's pages did not move on");
            return CupTurn::kFailed;
        }
        if (page == kMainMenuPage && lastCupMatchWasFinal_) {
            // Only a won final leads from the cup back to the main menu: nothing here quits.
            return CupTurn::kWon;
        }
        if (page == kMainMenuPage || page < 0 || MenuSliding(*rig_) || page == kLoadingPage) {
            if (!Step()) return CupTurn::kFailed;
            continue;
        }
        if (page == kTeamSelectionPage) {
            if (!settingsChosen && !ChooseSettings()) return CupTurn::kFailed;
            settingsChosen = true;
            rig_->Tap(kSelectButton);
        } else if (cupPage.stage == CupStage::kNone) {
            Fail("the cup opened a page that is not the cup's");
            return CupTurn::kFailed;
        } else if (cupPage.resultShown && !cupPage.passed) {
            if (!knockOutReported_) {
                std::cout << "cup: knocked out in " << CupStageName(cupPage.stage)
                          << (another ? ", retrying" : "") << std::endl;
                knockOutReported_ = true;
            }
            if (!another) return CupTurn::kStopped;
            rig_->Tap(kCupRetry);
        } else {
            // Select plays the stage's game, or leads on from a CONGRATULATION.
            if (!cupPage.resultShown && !another) return CupTurn::kStopped;
            if (!cupPage.resultShown && cupRestartDue_) {
                // Once the page has settled (its entry may yet show a result screen), the game is
                // closed here, between the matches.
                if (!Step(kChoiceFrames)) return CupTurn::kFailed;
                if (!CupPage(*rig_).resultShown && !RestartInCup()) return CupTurn::kFailed;
                continue;
            }
            // Leading on from a CONGRATULATION draws the next stage's pairing, which no file holds yet.
            if (cupPage.resultShown) cupPairingDrawn_ = true;
            knockOutReported_ = false;
            rig_->Tap(kSelectButton);
        }
        if (!Step(kChoiceFrames)) return CupTurn::kFailed;
    }
    return CupTurn::kMatch;
}

bool AutoPlayer::StartGame() {
    RigOptions rigOptions;
    rigOptions.draw = options_.draw;
    rigOptions.seed = options_.seed;
    rigOptions.checkCalls = false;
    rigOptions.observer = observer_;
    if (!options_.saves.empty()) {
        std::error_code error;
        fs::create_directories(options_.saves, error);
        rigOptions.host.saveFolder = options_.saves;
    }
    if (rigOptions.host.contentFolder.empty()) return Fail("ORV_CONTENT_DIR is not set");
    if (!options_.shots.empty()) {
        std::error_code error;
        fs::create_directories(options_.shots, error);
        if (error) return Fail("cannot make the screenshot folder " + options_.shots);
    }
    rig_ = std::make_unique<Rig>(rigOptions);
    if (!rig_->Start()) return Fail("the game did not start: " + rig_->error());
    for (int i = 0; i < kTitleFrameLimit; ++i) {
        if (!Step()) return false;
        if (AtMainMenu(*rig_)) {
            return true;
        }
    }
    return Fail("the main menu did not show");
}

bool AutoPlayer::ReachMatch() {
    for (int i = 0; i < kTitleFrameLimit && !AtMainMenu(*rig_); ++i) {
        if (!Step()) return false;
    }
    if (!InMenu(*rig_)) return Fail("not back at the main menu");
    if (options_.mode == PlayMode::kPowerPlay) {
        rig_->Tap(kPowerPlayButton);
        return StartMatch();
    }
    const bool passAndPlay = options_.mode == PlayMode::kPassAndPlay;
    rig_->Tap(passAndPlay ? kPassAndPlayButton : kQuickMatchButton);
    if (!Step(kChoiceFrames)) return false;
    if (!AtTeamSelection(*rig_)) {
        return Fail(std::string(passAndPlay ? "Pass and Play" : "Quick Match") +
                    " did not open the team selection");
    }
    if (!ChooseSettings()) return false;
    rig_->Tap(kSelectButton);
    return StartMatch();
}

bool AutoPlayer::ChooseSettings() {
    const ICommonModuleDataBase& data = *TheGame(*rig_).moduleHandler->commonData;
    // The page writes its lists' choices into the common data every frame: each list is stepped on
    // with a touch on its next (or previous) entry until the choice is the one wanted.
    const auto choose = [&](const SettingList& list, const auto& current, int wanted) {
        for (int tries = 0; tries < kSettingTries && current() != wanted; ++tries) {
            rig_->Tap(current() < wanted ? list.next : list.previous);
            if (!Step(kChoiceFrames)) return false;
        }
        return current() == wanted || Fail(std::string("the team selection did not choose the ") + list.name);
    };
    const bool test = options_.mode == PlayMode::kTest || options_.mode == PlayMode::kSeries;
    // The cup fixes its format and overs; its lists for them take no touch.
    const bool cup = options_.mode == PlayMode::kCup;
    if (!cup && !choose(
                    kFormatList, [&] { return data.limitedOvers != 0 ? 0 : 1; }, test ? 1 : 0))
        return false;
    if (options_.overs && !cup) {
        const std::span<const int> offered =
            test ? std::span<const int>(kOversPerDayOffered) : std::span<const int>(kOversOffered);
        // The lists hold rising values, so stepping by the current value reaches any one of them.
        if (std::find(offered.begin(), offered.end(), *options_.overs) != offered.end() &&
            !choose(
                kOversList, [&] { return static_cast<int>(data.overs); }, *options_.overs)) {
            return false;
        }
    }
    if (options_.difficulty &&
        !choose(
            kDifficultyList, [&] { return static_cast<int>(data.difficulty); }, *options_.difficulty)) {
        return false;
    }
    for (int tries = 0; tries < kSettingTries && (data.cutScenesSkipped == 0) != options_.cutScenes;
         ++tries) {
        rig_->Tap(kCutScenesSwitch);
        if (!Step(kChoiceFrames)) return false;
    }
    return (data.cutScenesSkipped == 0) == options_.cutScenes || Fail("the cut scenes switch did not turn");
}

bool AutoPlayer::StartMatch() {
    ICommonModuleDataBase& data = *TheGame(*rig_).moduleHandler->commonData;
    // What no button on the way sets is written into the common data, again each frame until the
    // match has taken it: overs that no list offers, the Twenty20 format of a quick match, and the
    // power-play match's difficulty and cut scenes.
    const auto setUp = [&](bool inMatch) {
        // Before the match is requested the menu would follow the format to its own pages.
        if (options_.mode == PlayMode::kTwenty20 && inMatch) {
            data.quickMatch = 0;
            data.oneDayMode = 0;
            data.twenty20Mode = 1;
            data.overs = static_cast<std::uint8_t>(options_.overs.value_or(kTwenty20Overs));
        } else if (options_.overs) {
            data.overs = static_cast<std::uint8_t>(*options_.overs);
        }
        // The power-play button starts the match without the team selection's lists and switches.
        if (options_.mode == PlayMode::kPowerPlay) {
            if (options_.difficulty) data.difficulty = static_cast<std::uint8_t>(*options_.difficulty);
            if (!options_.cutScenes) data.cutScenesSkipped = 1;
        }
    };
    for (int i = 0; i < kMatchRequestLimit && !InMatch(*rig_); ++i) {
        setUp(false);
        if (!Step()) return false;
    }
    if (!InMatch(*rig_)) return Fail("the set-up did not start the match");
    setUp(true);
    return true;
}

bool AutoPlayer::PlayMatch() {
    cardSignature_.clear();
    lastCheckedState_ = -1;
    innings_.clear();
    deliveriesSeen_ = 0;
    matchFrames_ = 0;
    breaksTaken_ = {};
    stateAfterStep_ = -1;
    std::string signature;
    int unchanged = 0;
    bool reported = false;
    while (CGamePlayModule* playing = TheMatch(*rig_)) {
        CGamePlayModule& match = *playing;
        NoteDelivery(match);
        if (!CheckCard(match)) return false;
        // The record the series' last Test completes is reset as the match is left: keep the last
        // one that counted on.
        if (match.commonData != nullptr &&
            match.commonData->testSeriesRecord.gamesPlayed >= seriesRecord_.gamesPlayed) {
            seriesRecord_ = match.commonData->testSeriesRecord;
        }
        // Once the result is decided its figures are final; the result's scenes and screens then
        // lead back to the menus.
        if (!reported && match.matchStats != nullptr && MatchDecided(*match.matchStats, options_.mode)) {
            PrintMatch(match);
            reported = true;
        }
        TouchInMatch(match);
        if (!Step()) return false;
        const CGamePlayModule* current = TheMatch(*rig_);
        if (current == nullptr) break;
        const CGamePlayModule& after = *current;
        if (after.currentState != stateAfterStep_) {
            stateAfterStep_ = after.currentState;
            constexpr std::array<std::int32_t, 3> kBreaks{STATE_LUNCH, STATE_TEA, STATE_STUMPS};
            const auto taken = std::find(kBreaks.begin(), kBreaks.end(), stateAfterStep_);
            if (taken != kBreaks.end()) ++breaksTaken_[static_cast<std::size_t>(taken - kBreaks.begin())];
        }
        std::ostringstream now;
        now << after.currentState;
        if (after.matchStats != nullptr) {
            const MatchStatistics& stats = *after.matchStats;
            now << ' ' << stats.teamScore << ' ' << stats.numWicketDown << ' ' << stats.ballsBowled << ' '
                << stats.oversBowled << ' ' << stats.currentInning;
        }
        unchanged = now.str() == signature ? unchanged + 1 : 0;
        signature = now.str();
        if (unchanged >= kStuckFrames) return Fail("stuck: nothing changed for a minute of game clock");
        if (++matchFrames_ >= kMatchFrameLimit) return Fail("the match did not finish");
    }
    return reported || Fail("the match ended without a result");
}

void AutoPlayer::TouchInMatch(CGamePlayModule& match) {
    const std::int32_t state = match.currentState;
    framesInState_ = state == lastState_ ? framesInState_ + 1 : 0;
    if (state != lastState_) handOverFrames_ = 0;
    lastState_ = state;
    if (options_.skill == Skill::kMonkey && IsPlayState(state) && framesInState_ < kMonkeyPatienceFrames) {
        TouchAtRandom();
        return;
    }
    if (state == STATE_SCOREBOARD) {
        if (framesInState_ > 0 && framesInState_ % kSceneTouchFrames == 0) rig_->Tap(kScoreboardConfirm);
        return;
    }
    if (state == STATE_BATTING_TUTORIAL || state == STATE_BOWLING_TUTORIAL) {
        // The welcome page's Continue, then through the lessons with Next; a lesson that waits for
        // more than Next is skipped.
        if (framesInState_ > 0 && framesInState_ % kSceneTouchFrames == 0) {
            const bool odd = (framesInState_ / kSceneTouchFrames) % 2 != 0;
            rig_->Tap(framesInState_ >= kTutorialPatienceFrames ? kTutorialSkip
                      : odd                                     ? kTutorialContinue
                                                                : kTutorialNext);
        }
        return;
    }
    if (!IsPlayState(state)) {
        TouchScenes();
        return;
    }
    // In pass and play both sides are the player's: whoever bats, the bowler's controls start each
    // ball and the batsman's swipe meets it. The hand-over pop-up between them is closed by a touch.
    const bool passAndPlay = options_.mode == PlayMode::kPassAndPlay;
    if (passAndPlay && match.handOverMessage != 0) {
        ++handOverFrames_;
        if (++framesPopUpShown_ % kHandOverTapFrames == 0) rig_->Tap(kHandOverPopUp);
        return;
    }
    framesPopUpShown_ = 0;
    if (CloseHintOverPlay(match)) return;
    if (passAndPlay ? state == STATE_NEXT_BALL : match.userSideBowling != 0) {
        TouchBowling(match);
    } else {
        TouchBatting(match);
    }
}

void AutoPlayer::TouchBatting(CGamePlayModule& match) {
    const bool good = options_.skill == Skill::kGood;
    if (match.currentState == STATE_NEXT_BALL) {
        // A card that holds play before the ball (the power-play rules, the no-ball hint) is left
        // by its Continue; otherwise the tap asks for the next ball.
        if (framesInState_ > 0 && framesInState_ % kNextBallTapFrames == 0) {
            const bool odd = (framesInState_ / kNextBallTapFrames) % 2 != 0;
            rig_->Tap(odd ? kBowlNextBall : kHintContinue);
        }
        return;
    }
    if (match.currentState == STATE_RUN_UP) {
        if (framesInState_ == 0) {
            runsTaken_ = 0;
            std::uniform_int_distribution<int> oneIn(0, kLoftOneIn * kLeaveOneIn * kRunHardOneIn - 1);
            const int draw = oneIn(random_);
            lofting_ = good && draw % kLoftOneIn == 0;
            const bool markerWellWide =
                match.commonData != nullptr && match.commonData->difficulty != kDifficultyHard &&
                match.bowling != nullptr && std::abs(match.bowling->aim.x) >= kWellWideMarker;
            leaving_ = good && ((draw / kLoftOneIn) % kLeaveOneIn == 0 || markerWellWide);
            // A cup is won by keeping wickets: there he never risks a run.
            runningHard_ = good && options_.mode != PlayMode::kCup &&
                           (draw / (kLoftOneIn * kLeaveOneIn)) % kRunHardOneIn == 0;
        }
        if (lofting_ && framesInState_ == kLoftTapFrame) rig_->Tap(kLoftButton);
        if (leaving_ && match.batting != nullptr && match.batting->puppet != nullptr) StepAcross(match);
        return;
    }
    if (stepping_) {
        rig_->Up(stepAt_);
        stepping_ = false;
    }
    if (match.currentState == STATE_BALL_IN_PLAY) {
        if (framesInState_ < kFirstRunFrame || framesInState_ > kRunLastFrame) return;
        // A run is safe only while the ball is deep and no fielder has it yet; the batsman running
        // hard goes at once and turns for every run however close the throw.
        const auto looseBeyond = [&](Fixed deep) {
            return match.ballPhysics != nullptr && match.aiFielding != nullptr &&
                   sim::PlanarDistance(match.ballPhysics->Position().x, match.ballPhysics->Position().z,
                                       match.ballPhysics->throwTarget.x,
                                       match.ballPhysics->throwTarget.z) > deep &&
                   !match.aiFielding->pickupStarted && !match.ballPhysics->throwInFlight;
        };
        const bool loose = looseBeyond(runsTaken_ == 0 ? kAwayFromTheKeeper : kDeepInTheField);
        const bool again = framesInState_ % kRunTapFrames == 0 && (runningHard_ || loose);
        if ((runningHard_ && framesInState_ == kFirstRunFrame) || again) {
            rig_->Tap(kTakeRun);
            ++runsTaken_;
        }
        return;
    }
    if (match.currentState != STATE_BALL_DELIVERED || leaving_) return;
    const int swipeFrame = good ? kGoodSwipeFrame : kPoorSwipeFrame;
    if (framesInState_ != swipeFrame) return;
    const auto& targets = lofting_ ? kLoftedSwipeTo : kSwipeTo;
    std::uniform_int_distribution<std::size_t> pick(0, targets.size() - 1);
    const ScreenPoint to = targets[pick(random_)];
    rig_->Down(kSwipeFrom);
    Step();
    rig_->Move({(kSwipeFrom.x + to.x) / 2, (kSwipeFrom.y + to.y) / 2});
    Step();
    rig_->Move(to);
    Step(kSwipeHoldFrames);
    rig_->Up(to);
}

void AutoPlayer::StepAcross(CGamePlayModule& match) {
    const Fixed x = match.batting->puppet->translation.x;
    const bool inLine = x >= kAcrossFrom && x <= kAcrossTo;
    if (stepping_ && inLine) {
        rig_->Up(stepAt_);
        stepping_ = false;
    } else if (!stepping_ && !inLine && framesInState_ > kLoftTapFrame + 2) {
        // The left button moves him towards +x, the right one towards -x.
        stepAt_ = x < kAcrossFrom ? kMoveLeftButton : kMoveRightButton;
        rig_->Down(stepAt_);
        stepping_ = true;
    }
}

bool AutoPlayer::HintOverPlay() const {
    const CGamePlayModule* match = TheMatch(*rig_);
    const ICommonModuleDataBase* data = match != nullptr ? match->commonData : nullptr;
    if (data == nullptr) return false;
    return (match->currentState == STATE_BALL_IN_PLAY && data->takeRunTipShowing != 0 &&
            match->replayActive == 0) ||
           (match->currentState == STATE_RUN_UP && data->noBallTipShowing != 0);
}

bool AutoPlayer::CloseHintOverPlay(CGamePlayModule& match) {
    if (!HintOverPlay()) {
        framesHintShown_ = 0;
        return false;
    }
    // The play under the hint waits for it: the frames of play count on from where it closed.
    if (framesHintShown_ == 0) hintHeldFrames_ = framesInState_;
    framesInState_ = hintHeldFrames_;
    ++framesHintShown_;
    if (framesHintShown_ == kHintReadFrames && match.hint.dontShowAgain == 0) rig_->Tap(kHintTickBox);
    if (framesHintShown_ % kHintContinueFrames == 0) rig_->Tap(kHintContinue);
    return true;
}

void AutoPlayer::TouchBowling(CGamePlayModule& match) {
    if (match.currentState != STATE_NEXT_BALL) return;
    const bool good = options_.skill == Skill::kGood;
    // The marker is dragged in the bowler's own frames of the state: in pass and play the hand-over
    // pop-up stands first.
    const int markerFrame = framesInState_ - handOverFrames_;
    if (good && markerFrame == 0) {
        // Back on the stumps after a ball down the leg side; otherwise now and then down the leg side.
        std::uniform_int_distribution<int> oneIn(0, kOffLineOneIn - 1);
        markerDrag_ = markerOffLine_ ? -kOffLineSteps : (oneIn(random_) == 0 ? kOffLineSteps : 0);
        markerOffLine_ = markerDrag_ > 0;
    }
    const int steps = good ? std::abs(markerDrag_) : 0;
    if (good && framesInState_ == 0) {
        std::uniform_int_distribution<int> first(kFirstTapFrom, kFirstTapTo);
        std::uniform_int_distribution<int> oneIn(1, kOverSpeedOneIn);
        // A no-ball gives a run and a free hit away: in a cup he never holds on past the red line.
        const bool tooLong = oneIn(random_) == 1 && options_.mode != PlayMode::kCup;
        std::uniform_int_distribution<int> speed(tooLong ? kOverSpeedStopFrom : kSpeedStopFrom,
                                                 tooLong ? kOverSpeedStopTo : kSpeedStopTo);
        std::uniform_int_distribution<int> swing(kSwingStopFrom, kSwingStopTo);
        // The meter is started only once the marker has been let go.
        const int dragEnd = steps > 0 ? kMarkerDragFrame + steps + 1 : 0;
        bowlingTaps_[0] = std::max(first(random_), dragEnd + 1);
        bowlingTaps_[1] = bowlingTaps_[0] + speed(random_);
        bowlingTaps_[2] = bowlingTaps_[1] + swing(random_);
    }
    const int dragFrame = markerFrame - kMarkerDragFrame;
    if (steps > 0 && dragFrame >= 0 && dragFrame <= steps + 1) {
        // Down, then one move a frame (rightwards on the screen takes the marker to the leg side of a
        // right-handed batsman), then up.
        const int direction = markerDrag_ > 0 ? 1 : -1;
        const ScreenPoint at{kMarkerGrip.x + direction * kMarkerDragPixels * std::min(dragFrame, steps),
                             kMarkerGrip.y};
        if (dragFrame == 0)
            rig_->Down(at);
        else if (dragFrame <= steps)
            rig_->Move(at);
        else
            rig_->Up(at);
        return;
    }
    if (!good) {
        if (framesInState_ > 0 && framesInState_ % kBowlingTapFrames == 0) rig_->Tap(kSpeedButton);
        return;
    }
    // Each tap takes two frames of its own, down and up, that the state's count does not see.
    const int frame = framesInState_;
    for (const int tap : bowlingTaps_) {
        if (frame == tap) rig_->Tap(kSpeedButton);
    }
    // A ball whose selection went astray (a tap the game did not take) is started again.
    if (frame > bowlingTaps_[2] && (frame - bowlingTaps_[2]) % kBowlingTapFrames == 0)
        rig_->Tap(kSpeedButton);
}

void AutoPlayer::TouchScenes() {
    if (framesInState_ == 0 || framesInState_ % kSceneTouchFrames != 0) return;
    const std::size_t which =
        static_cast<std::size_t>(framesInState_ / kSceneTouchFrames) % kSceneTouches.size();
    rig_->Tap(kSceneTouches[which]);
}

void AutoPlayer::TouchAtRandom() {
    std::uniform_int_distribution<int> chance(0, 15);
    if (chance(random_) != 0) return;
    std::uniform_int_distribution<int> x(0, Rig::kVirtualWidth - 1);
    std::uniform_int_distribution<int> y(0, Rig::kVirtualHeight - 1);
    const auto pick = [&] {
        ScreenPoint point{x(random_), y(random_)};
        if (point.x >= kPauseCorner.x && point.y >= kPauseCorner.y) point.y -= kPauseCorner.y;
        return point;
    };
    const ScreenPoint from = pick();
    if (chance(random_) < 8) {
        rig_->Tap(from);
        return;
    }
    const std::array<ScreenPoint, 3> path{{from, pick(), pick()}};
    rig_->Drag(path);
}

void AutoPlayer::NoteDelivery(CGamePlayModule& match) {
    if (match.matchStats == nullptr || match.matchStats->currentInnings == nullptr) return;
    const InningData* record = match.matchStats->currentInnings;
    if (innings_.empty() || innings_.back().record != record) {
        innings_.push_back({.record = record, .userBatting = match.userSideBowling == 0});
        deliveriesSeen_ = record->totalBallsBowled;
        freeHitBall_ = false;
    }
    if (record->totalBallsBowled == deliveriesSeen_) {
        // The fielders' flag says whether the ball now bowled is a free hit; it moves on once the
        // ball is scored.
        const bool bowling = match.currentState == STATE_RUN_UP || match.currentState == STATE_BALL_DELIVERED;
        if (bowling && match.aiFielding != nullptr) freeHitBall_ = match.aiFielding->freeHit;
        return;
    }
    deliveriesSeen_ = record->totalBallsBowled;
    // The scorecard may turn to the next innings before the sides change over: who bats is taken
    // from the balls the innings is played with.
    InningsFigures& figures = innings_.back();
    figures.userBatting = match.userSideBowling == 0;
    const DeliveryOutcome& ball = match.lastDelivery;
    if (ball.wide) ++figures.wides;
    if (ball.noBall) ++figures.noBalls;
    if (freeHitBall_) ++figures.freeHits;
    freeHitBall_ = false;
    if (!ball.wide && !ball.noBall && ball.runs >= 0 &&
        static_cast<std::size_t>(ball.runs) < figures.byRuns.size()) {
        ++figures.byRuns[static_cast<std::size_t>(ball.runs)];
    }
}

bool AutoPlayer::CheckCard(const CGamePlayModule& match) {
    const MatchStatistics* stats = match.matchStats.get();
    if (stats == nullptr || stats->currentInnings == nullptr || match.commonData == nullptr) return true;
    const InningData& innings = *stats->currentInnings;
    std::ostringstream now;
    now << &innings << ' ' << innings.totalBallsBowled << ' ' << innings.totalRuns << ' '
        << innings.wicketsDown << ' ' << innings.oversPlayed << ' ' << innings.ballsThisOver;
    std::string wrong;
    if (now.str() != cardSignature_) {
        cardSignature_ = now.str();
        wrong = CheckCardSums(innings);
    }
    // The batsmen at the crease are settled once the bowler runs in; until then a dismissed one may
    // still be the striker.
    const bool runUpStarts = match.currentState == STATE_RUN_UP && lastCheckedState_ != STATE_RUN_UP;
    lastCheckedState_ = match.currentState;
    if (wrong.empty() && runUpStarts) {
        wrong = CheckBatsmenIn(innings, match.commonData->striker, match.commonData->nonStriker);
    }
    if (wrong.empty()) return true;
    return Fail("the card does not add up: " + wrong + "\n" + DescribeCard(innings));
}

void AutoPlayer::PrintMatch(CGamePlayModule& match) const {
    std::ostringstream line;
    line << "{\"mode\":\"" << ModeName(options_.mode) << "\",\"seed\":" << options_.seed << ",\"result\":\""
         << ResultOf(*match.matchStats, options_.mode) << "\",\"frames\":" << matchFrames_;
    if (options_.mode == PlayMode::kTest) {
        line << ",\"day\":" << match.matchStats->testMatchStats.currentDay
             << ",\"lunches\":" << breaksTaken_[0] << ",\"teas\":" << breaksTaken_[1]
             << ",\"closes\":" << breaksTaken_[2];
    }
    line << ",\"innings\":[";
    bool first = true;
    for (const InningsFigures& figures : innings_) {
        const InningData& record = *figures.record;
        // The scorecard turns to the next record as an innings ends, also when none follows.
        if (record.totalBallsBowled == 0) continue;
        std::uint32_t fours = 0;
        std::uint32_t sixes = 0;
        std::array<int, 4> outs{};  // bowled, caught, lbw, run out
        for (const BatsmanStats& batsman : record.batsmanStats) {
            fours += batsman.fours;
            sixes += batsman.sixes;
            if (batsman.howOut == OutType::kBowled) ++outs[0];
            if (batsman.howOut == OutType::kCaught) ++outs[1];
            if (batsman.howOut == OutType::kLbw) ++outs[2];
            if (batsman.howOut == OutType::kRunOut) ++outs[3];
        }
        line << (first ? "" : ",") << "{\"batting\":\"" << (figures.userBatting ? "user" : "computer")
             << "\",\"runs\":" << record.totalRuns << ",\"wickets\":" << record.wicketsDown
             << ",\"balls\":" << record.totalBallsBowled << ",\"fours\":" << fours << ",\"sixes\":" << sixes
             << ",\"wides\":" << figures.wides << ",\"noBalls\":" << figures.noBalls
             << ",\"bowled\":" << outs[0] << ",\"caught\":" << outs[1] << ",\"lbw\":" << outs[2]
             << ",\"runOut\":" << outs[3] << ",\"dots\":" << figures.byRuns[0]
             << ",\"ones\":" << figures.byRuns[1] << ",\"twos\":" << figures.byRuns[2]
             << ",\"threes\":" << figures.byRuns[3] << ",\"freeHits\":" << figures.freeHits << "}";
        first = false;
    }
    line << "]}";
    std::cout << line.str() << std::endl;
}

bool AutoPlayer::Step(int count) {
    for (int i = 0; i < count; ++i) {
        if (options_.roughFrames) {
            const std::uint64_t roll = frameRandom_() % kRoughFrameOdds;
            if (roll == 0) rig_->clock().SetFixedStep(kStalledFrameMs);
            if (roll == 1) rig_->clock().SetFixedStep(kSlowFrameMs);
        }
        const bool hintBefore = HintOverPlay();
        rig_->Frame(1);
        if (options_.roughFrames) rig_->clock().SetJitter();
        if (!CheckResources()) return false;
        if (options_.shots.empty() || !options_.draw) continue;
        std::string name;
        if (const CGamePlayModule* match = TheMatch(*rig_)) {
            name = "match_state_" + std::to_string(match->currentState);
            // A hint is drawn from the frame after the one that raised it.
            if (hintBefore && HintOverPlay()) name += "_hint";
            // The pass-and-play hand-over pop-up, by the words it shows.
            if (match->handOverMessage != 0 && match->passNPlay.textMs > kHandOverWordsMs) {
                name += match->passNPlay.turnText != 0   ? "_turn"
                        : match->passNPlay.passText != 0 ? "_pass"
                                                         : "_play";
            }
        } else if (InMenu(*rig_)) {
            name = "menu_page_" + std::to_string(MenuPage(*rig_));
            const CupPageView cup = CupPage(*rig_);
            if (cup.resultShown) name += cup.passed ? "_congratulation" : "_sorry";
            const SeriesScreen series = SeriesPage(*rig_);
            if (series != SeriesScreen::kNone) name += "_screen_" + std::to_string(static_cast<int>(series));
        }
        framesShown_ = name == shownName_ ? framesShown_ + 1 : 0;
        shownName_ = name;
        if (name.empty()) continue;
        // Each page or state as it begins, and again further in: a scene's middle and its end.
        if (framesShown_ == 0 && shotsTaken_.insert(name).second) Shot(name + ".png");
        const auto later = std::find(kLaterShotFrames.begin(), kLaterShotFrames.end(), framesShown_);
        if (later != kLaterShotFrames.end()) {
            const std::string laterName = name + "_after_" + std::to_string(framesShown_);
            if (shotsTaken_.insert(laterName).second) Shot(laterName + ".png");
        }
    }
    return true;
}

bool AutoPlayer::CheckResources() {
    FakeHost& host = rig_->host();
    for (const Upcall& call : host.Upcalls()) {
        const bool asksForContent = call.method == HostMethod::kSelectResourceLoader ||
                                    call.method == HostMethod::kReadFile ||
                                    call.method == HostMethod::kLoadSound;
        if (!asksForContent) continue;
        const std::string name = call.StringArgument(0);
        if (!name.empty() && !IsOptional(name) && host.content().Find(name) == nullptr) {
            host.ClearUpcalls();
            return Fail("missing resource \"" + name + "\" (" + call.ToString() + ")");
        }
    }
    host.ClearUpcalls();
    return true;
}

void AutoPlayer::Shot(const std::string& name) {
    if (!rig_->Screenshot(fs::path(options_.shots) / name)) {
        std::cerr << "autoplay: could not save " << name << "\n";
    }
}

std::string AutoPlayer::Describe() const {
    std::ostringstream out;
    out << "seed " << options_.seed;
    if (rig_ == nullptr || !rig_->created()) return out.str();
    out << ", frame " << rig_->frames();
    if (const CGamePlayModule* playing = TheMatch(*rig_)) {
        const CGamePlayModule& match = *playing;
        out << ", match state " << match.currentState << ", user "
            << (match.userSideBowling != 0 ? "bowling" : "batting");
        if (match.matchStats != nullptr) {
            const MatchStatistics& stats = *match.matchStats;
            out << ", innings " << stats.currentInning << ", score " << stats.teamScore << "/"
                << stats.numWicketDown << " after " << stats.oversBowled << "." << stats.ballsBowled
                << " overs";
        }
    } else if (InMenu(*rig_)) {
        out << ", menu page " << MenuPage(*rig_);
    }
    return out.str();
}

bool AutoPlayer::Fail(const std::string& reason) {
    std::cerr << "autoplay: " << reason << " (" << Describe() << ")\n";
    if (!options_.shots.empty() && options_.draw && rig_ != nullptr && rig_->created()) Shot("failure.png");
    return false;
}
