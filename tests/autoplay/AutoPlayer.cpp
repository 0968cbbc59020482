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
#include "tests/autoplay/CardCheck.h"
#include "tests/autoplay/CupProgress.h"
#include "tests/autoplay/MatchSavesCheck.h"
#include "tests/autoplay/MatchView.h"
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
    const char* name{};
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
/// The pass-and-play hand-over pop-up's words show this long after it does.
constexpr std::int32_t kHandOverWordsMs = 700;
/// With rough frames, one frame in this many is stalled and one is slow.
constexpr std::uint64_t kRoughFrameOdds = 20;
constexpr std::int32_t kStalledFrameMs = 0;
constexpr std::int32_t kSlowFrameMs = 200;
/// A match that runs this long has not been finished by the player.
constexpr int kMatchFrameLimit = 2'000'000;

bool MenuResumeChoice(const Rig& rig) { return TheGame(rig).moduleHandler->commonData->resumeChoice != 0; }

bool InMenu(const Rig& rig) {
    IProgramModule* module = CurrentModule(rig);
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
    const int played = Play();
    if (played != 0 || !options_.reopen) return played;
    return Reopen() ? 0 : 1;
}

int AutoPlayer::Play() {
    if (options_.mode == PlayMode::kSeries) return PlaySeries() ? 0 : 1;
    if (!StartGame()) return 1;
    if (options_.mode == PlayMode::kCup) return PlayCup() ? 0 : 1;
    for (std::int32_t match = 0; match < options_.matches; ++match) {
        if (!ReachMatch() || !PlayMatch()) return 1;
        if (!matchEnded_) continue;
        if (!BackAtMainMenu()) return 1;
        matchEnded_(*rig_, match + 1);
    }
    return 0;
}

bool AutoPlayer::BackAtMainMenu() {
    for (int i = 0; i < kTitleFrameLimit && !AtMainMenu(*rig_); ++i) {
        if (!Step()) return false;
    }
    if (!AtMainMenu(*rig_)) return Fail("not back at the main menu");
    return Step(kChoiceFrames);
}

bool AutoPlayer::Reopen() {
    rig_->Free();
    rig_.reset();
    if (!StartGame()) return false;
    const std::vector<std::string> damaged = DamagedMatchSaves(*rig_);
    if (damaged.empty()) return true;
    std::string names;
    for (const std::string& name : damaged)
        names += " " + name;
    return Fail("the game opened again found damaged match saves:" + names);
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
            // The call is part of the record: described before the record goes.
            const std::string what = "missing resource \"" + name + "\" (" + call.ToString() + ")";
            host.ClearUpcalls();
            return Fail(what);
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
