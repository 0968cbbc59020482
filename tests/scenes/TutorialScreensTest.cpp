// The batting and bowling tutorials through the library's real entry points with the generated
// content, driven by touches: asked for on the menus' tutorial page and back there at the end, and
// offered before the first ball of a match, which goes on after them. Every step is photographed.
// With ORV_SCREENSHOT_DIR set the screenshots go there, else to the working folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/FontDrawingRules.h"
#include "game/simulation/AIFielding.h"
#include "tests/match/DrawnMatchTest.h"
#include "tests/scenes/MenuPageOf.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

// Touch points of the small layout.
constexpr ScreenPoint kTutorialIcon{124, 270};
constexpr ScreenPoint kBattingButton{160, 170};
constexpr ScreenPoint kBowlingButton{330, 170};
constexpr ScreenPoint kContinue{392, 274};
constexpr ScreenPoint kTickBox{56, 268};
constexpr ScreenPoint kNext{250, 302};
constexpr ScreenPoint kSkip{460, 305};
constexpr ScreenPoint kDone{250, 300};
constexpr ScreenPoint kAnywhere{240, 60};

// The menus' page of the tutorials, where the menus return after one they asked for.
constexpr std::int32_t kTutorialSelectionPage = 14;

class TutorialScreens : public DrawnMatchTest {
protected:
    [[nodiscard]] bool InMatch() const { return Current().GetSelfID() == kModuleMatch; }

    [[nodiscard]] const TutorialState& Tutorial() const { return Match().tutorialPage; }

    /// Frames until `done` holds, at most `limit`; whether it came to hold.
    template <typename Done>
    bool RunUntil(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            rig->Frame(1);
        }
        return done();
    }

    void Shot(const std::string& name) {
        ASSERT_TRUE(rig->Screenshot(ShotPath("tutorial_" + name + ".png")));
    }

    /// From the main menu to the tutorial page and into the match module's tutorial `state`.
    void ChooseFromMenus(ScreenPoint button, std::int32_t state) {
        rig->Tap(kTutorialIcon);
        rig->Frame(60);
        rig->Tap(button);
        ASSERT_TRUE(RunUntil([&] { return InMatch() && Match().currentState == state; }, 1500))
            << "the tutorial did not start";
        rig->Frame(20);
    }

    /// Continue on the welcome page, as the tick pop-up's pulse runs its course.
    void LeaveWelcomePage() {
        rig->Tap(kContinue);
        ASSERT_TRUE(RunUntil([&] { return Tutorial().welcomePage == 0; }, 60)) << "Continue did nothing";
        rig->Frame(30);
    }

    /// Next, then `frames` more so that the step has drawn its hand and panels.
    void TapNext(int frames = 30) {
        rig->Tap(kNext);
        rig->Frame(frames);
    }

    [[nodiscard]] std::string SavedFile(const char* name) {
        std::ifstream in(rig->host().saves().folder() / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(TutorialScreens, TheBattingTutorialFromTheMenusRunsEveryStepToDoneAndReturnsToTheirPage) {
    ChooseFromMenus(kBattingButton, STATE_BATTING_TUTORIAL);
    Shot("batting_welcome");
    LeaveWelcomePage();
    EXPECT_EQ(Tutorial().battingStep, kBatMoveLeft);
    Shot("batting_move_left");
    // The move demonstration turns to the other arrow once the batsman has stepped across.
    ASSERT_TRUE(RunUntil([&] { return Tutorial().battingStep == kBatMoveRight; }, 200));
    rig->Frame(10);
    Shot("batting_move_right");
    for (const auto& [step, name] : {std::pair{kBatLofted, "lofted"}, std::pair{kBatTakeRun, "take_run"},
                                     std::pair{kBatCancelRun, "cancel_run"}, std::pair{kBatSwipe, "swipe"}}) {
        TapNext();
        ASSERT_EQ(Tutorial().battingStep, step) << name;
        Shot(std::string("batting_") + name);
    }
    // The swipe shows its three shots in turn; then a tap anywhere goes on to the timing meter.
    ASSERT_TRUE(RunUntil([&] { return Tutorial().swipeDemo == kSwipeDemoPull; }, 300));
    rig->Frame(8);
    Shot("batting_swipe_pull");
    ASSERT_TRUE(RunUntil([&] { return Tutorial().swipeDemo == kSwipeDemoStraightDrive; }, 300));
    rig->Frame(8);
    Shot("batting_swipe_straight");
    rig->Tap(kAnywhere);
    ASSERT_EQ(Tutorial().battingStep, kBatTimingMeter);
    ASSERT_TRUE(RunUntil([&] { return Tutorial().meterLabel == kMeterLate; }, 400))
        << "the meter shows early, perfect and late in turn";
    rig->Frame(3);
    Shot("batting_timing_meter");
    TapNext();
    ASSERT_EQ(Tutorial().battingStep, kBatFinal);
    Shot("batting_final");
    rig->Tap(kDone);
    ASSERT_TRUE(RunUntil([&] { return !InMatch(); }, 300)) << "Done left the match";
    rig->Frame(60);
    ASSERT_EQ(Current().GetSelfID(), kModuleMenu);
    EXPECT_EQ(MenuPageOf(Current()), kTutorialSelectionPage);
    EXPECT_EQ(Data().battingTutorialRequest, 0);
    EXPECT_EQ(Data().tutorialRunning, 0);
    Shot("batting_back_in_menus");

    // Again: the kit manager of the first time stays, and the batsman wears the later kit; Skip
    // leaves from the first step.
    ASSERT_EQ(Data().battingTutorialRequest, 0);
    rig->Tap(kBattingButton);
    ASSERT_TRUE(RunUntil([&] { return InMatch() && Match().currentState == STATE_BATTING_TUTORIAL; }, 1500));
    rig->Frame(5);
    ASSERT_NE(Match().tutorialKits, nullptr);
    ASSERT_NE(Match().tutorialBatsman, nullptr);
    const Material* kit = Match().tutorialBatsman->GetMaterial(0);
    ASSERT_NE(kit, nullptr);
    ASSERT_NE(kit->texture, nullptr);
    EXPECT_EQ(kit->texture->fileName, "batsman_dress_qv_bangladesh.png");
    LeaveWelcomePage();
    rig->Tap(kSkip);
    ASSERT_TRUE(RunUntil([&] { return !InMatch(); }, 300)) << "Skip left the match";
    rig->Frame(60);
    EXPECT_EQ(MenuPageOf(Current()), kTutorialSelectionPage);
}

TEST_F(TutorialScreens, TheBowlingTutorialFromTheMenusRunsEveryStepToDoneAndReturnsToTheirPage) {
    ChooseFromMenus(kBowlingButton, STATE_BOWLING_TUTORIAL);
    Shot("bowling_welcome");
    LeaveWelcomePage();
    EXPECT_EQ(Tutorial().bowlingStep, kBowlMarker);
    Shot("bowling_marker");
    rig->Tap(kNext);
    ASSERT_EQ(Tutorial().bowlingStep, kBowlFieldA);
    // The arrows step the field from its entry preset, 10: the left one to 9 at its first press.
    ASSERT_NE(Match().aiFielding, nullptr);
    EXPECT_EQ(Match().aiFielding->presetIndex, 9);
    rig->Frame(8);
    Shot("bowling_field_left");
    ASSERT_TRUE(RunUntil([&] { return Tutorial().bowlingStep == kBowlFieldB; }, 100));
    rig->Frame(4);
    Shot("bowling_field_right");
    TapNext(8);
    ASSERT_EQ(Tutorial().bowlingStep, kBowlSpeed);
    Shot("bowling_speed");
    // Next shows a tap on the bar first; the direction step follows once it has run.
    rig->Tap(kNext);
    EXPECT_EQ(Tutorial().bowlingStep, kBowlSpeed);
    ASSERT_TRUE(RunUntil([&] { return Tutorial().bowlingStep == kBowlDirection; }, 100));
    rig->Frame(20);
    Shot("bowling_direction");
    rig->Tap(kNext);
    ASSERT_TRUE(RunUntil([&] { return Tutorial().bowlingStep == kBowlFinal; }, 100));
    rig->Frame(5);
    Shot("bowling_final");
    rig->Tap(kDone);
    ASSERT_TRUE(RunUntil([&] { return !InMatch(); }, 300)) << "Done left the match";
    rig->Frame(60);
    ASSERT_EQ(Current().GetSelfID(), kModuleMenu);
    EXPECT_EQ(MenuPageOf(Current()), kTutorialSelectionPage);
    EXPECT_EQ(Data().bowlingTutorialRequest, 0);
}

/// How far `text` moves the pen when `font` draws it: a letter advances its cell and a pixel less
/// its table value, a blank the word spacing less the blank's cut.
int DrawnWidth(const CFont& font, std::string_view text) {
    int width = 0;
    for (const char c : text) {
        if (c == ' ') {
            width += font.interWordSpacing() - font_rules::kBlankAdvanceCut;
            continue;
        }
        const auto index =
            static_cast<std::size_t>(static_cast<unsigned char>(c) - font_files::kFirstCharacter);
        width += font.cellWidth() + 1 - font.widthTable().at(index);
    }
    return width;
}

TEST_F(TutorialScreens, TheTextBoxesLongestLinesEndInsideTheBoxBorder) {
    // The box is 240 pixels wide; its border and rounded corners take the last 6.
    constexpr int kBoxRight = 240 - 6;
    const CFont* font = Data().GetFont(2);
    ASSERT_NE(font, nullptr);
    ASSERT_TRUE(font->loaded());
    struct Line {
        const char* text;
        int fromBoxLeft;
    } lines[] = {
        {"This is a Timing Meter which will aid you in", 116 - 105},
        {"direction of shot. Try out different", 130 - 105},
        {"Once set tap on the speed bar icon", 100 - 85},
        {"lofted shot and grounded shot", 216 - 191},
    };
    for (const Line& line : lines) {
        EXPECT_LE(line.fromBoxLeft + DrawnWidth(*font, line.text), kBoxRight) << line.text;
    }
}

/// A quick match of India against Australia asked for as the menus ask for it, on a fresh save
/// folder, where both tutorials are still offered. The user's side plays first what `userBowls`
/// says: chosen at the toss when the user wins it, else as the computer chose.
class TutorialsInAMatch : public TutorialScreens {
protected:
    /// `settleFrames` frames run first: the toss is drawn from the clock.
    void StartMatch(bool userBowls, int settleFrames) {
        ICommonModuleDataBase& data = Data();
        data.quickMatch = 1;
        data.isLimitedOversMatch = 1;
        data.limitedOvers = 1;
        data.overs = 5;
        data.userTeam = kTeamIndia;
        data.battingTeam = kTeamIndia;
        data.bowlingTeam = kTeamAustralia;
        rig->Frame(settleFrames);
        Current().ChangeModuleReq(kModuleMatch, 0);
        rig->Frame(2);
        ASSERT_TRUE(InMatch());
        ASSERT_EQ(Match().battingTutorialPending, 1);
        ASSERT_EQ(Match().bowlingTutorialPending, 1);
        ASSERT_TRUE(
            RunUntil([&] { return Match().currentState == STATE_TOSS && Match().tossDecided != 0; }, 3000));
        rig->Frame(2);
        if (Match().toss.cpuWonToss == 0) {
            rig->Tap(userBowls ? ScreenPoint{307, 228} : ScreenPoint{147, 228});
        }
        const bool reached = RunUntil(
            [&] {
                return Match().currentState == STATE_BATTING_TUTORIAL ||
                       Match().currentState == STATE_BOWLING_TUTORIAL;
            },
            3000);
        ASSERT_TRUE(reached) << "no tutorial before the first ball; state " << Match().currentState;
        rig->Frame(20);
    }

    /// After the tutorial: the scoreboard before the first ball, then play.
    void ExpectPlayGoesOn() {
        ASSERT_TRUE(RunUntil([&] { return Match().currentState == STATE_SCOREBOARD; }, 10));
        EXPECT_EQ(Match().pageParam, 3);
        if (Match().userSideBowling != 0) {
            // The user's side chooses the first over's bowler: the first one, confirmed.
            rig->Frame(10);
            rig->Tap({420, 262});
        }
        ASSERT_TRUE(RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 600))
            << "state " << Match().currentState;
    }
};

TEST_F(TutorialsInAMatch,
       TickedBeforeTheFirstBallTheBattingTutorialRunsToDoneIsNotOfferedAgainAndPlayGoesOn) {
    StartMatch(false, 8);
    ASSERT_EQ(Match().currentState, STATE_BATTING_TUTORIAL);
    Shot("match_batting_welcome");
    rig->Tap(kTickBox);
    rig->Frame(2);
    Shot("match_batting_ticked");
    LeaveWelcomePage();
    EXPECT_EQ(Match().battingTutorialPending, 0);
    TapNext();
    TapNext();
    ASSERT_EQ(Tutorial().battingStep, kBatTakeRun);
    Shot("match_batting_take_run");
    // On through every later step to Done, as from the menus.
    TapNext();
    ASSERT_EQ(Tutorial().battingStep, kBatCancelRun);
    TapNext();
    ASSERT_EQ(Tutorial().battingStep, kBatSwipe);
    ASSERT_TRUE(RunUntil([&] { return Tutorial().swipeDemo == kSwipeDemoStraightDrive; }, 600));
    rig->Frame(8);
    rig->Tap(kAnywhere);
    ASSERT_EQ(Tutorial().battingStep, kBatTimingMeter);
    ASSERT_TRUE(RunUntil([&] { return Tutorial().meterLabel == kMeterLate; }, 400));
    TapNext();
    ASSERT_EQ(Tutorial().battingStep, kBatFinal);
    Shot("match_batting_final");
    rig->Tap(kDone);
    EXPECT_EQ(SavedFile("tutorial.txt"), "battingtutorial 0\r\nbowlingtutorial 1\r\n@");
    ExpectPlayGoesOn();
    rig->Frame(10);
    Shot("match_batting_after");
    // The first ball is bowled and scored.
    rig->Tap({240, 160});
    ASSERT_TRUE(RunUntil(
        [&] {
            return Match().matchStats != nullptr && Match().matchStats->currentInnings != nullptr &&
                   Match().matchStats->currentInnings->totalBallsBowled == 1;
        },
        1500));
}

TEST_F(TutorialsInAMatch, TheBowlingTutorialBeforeTheFirstBallRunsToDoneAndPlayGoesOn) {
    StartMatch(true, 0);
    ASSERT_EQ(Match().currentState, STATE_BOWLING_TUTORIAL);
    Shot("match_bowling_welcome");
    LeaveWelcomePage();
    EXPECT_EQ(Match().bowlingTutorialPending, 1);
    TapNext(8);
    TapNext(8);
    ASSERT_EQ(Tutorial().bowlingStep, kBowlSpeed);
    rig->Tap(kNext);
    ASSERT_TRUE(RunUntil([&] { return Tutorial().bowlingStep == kBowlDirection; }, 100));
    rig->Tap(kNext);
    ASSERT_TRUE(RunUntil([&] { return Tutorial().bowlingStep == kBowlFinal; }, 100));
    rig->Tap(kDone);
    // Not ticked: the tutorial is offered again.
    EXPECT_EQ(SavedFile("tutorial.txt"), "battingtutorial 1\r\nbowlingtutorial 1\r\n@");
    ExpectPlayGoesOn();
    rig->Frame(10);
    Shot("match_bowling_after");
}

}  // namespace
