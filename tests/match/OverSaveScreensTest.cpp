// A quick match's first over through the library's real entry points with the generated content,
// its last ball batted by touch: the end-of-over view writes the match's resume file while the match goes on,
// with no leaving of the match, and shows its "Saving Data" frame once.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/OutType.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "tests/match/DrawnMatchTest.h"
#include "tests/support/Rig.h"

namespace {

/// The quick limited-overs match's resume file.
constexpr const char* kResumeFile = "quickonedaymatchdata.txt";

/// The value of `keyword` in a resume file's text, or "" when it has none.
std::string ValueOf(const std::string& text, const std::string& keyword) {
    const std::string key = "\n" + keyword + " ";
    const std::size_t at = ("\n" + text).find(key);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t start = at + key.size() - 1;
    const std::size_t end = text.find_first_of("\r\n", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class OverSaveScreens : public DrawnMatchTest {};

TEST_F(OverSaveScreens, TheEndOfAnOverSavesTheMatchWhilePlayGoesOn) {
    ASSERT_NO_FATAL_FAILURE(StartQuickMatch());

    // Up to the first ball, then each ball batted by a tap until the over's view begins.
    const auto atBall = [&] { return Match().currentState == STATE_NEXT_BALL && Match().statePending == 0; };
    for (int frame = 0; frame < 6000 && !atBall(); ++frame) {
        rig->Frame(1);
    }
    ASSERT_TRUE(atBall()) << "waiting in state " << Match().currentState;
    const std::string before = rig->host().ReadSave(kResumeFile);
    EXPECT_EQ(ValueOf(before, "oversbowled"), "") << "nothing saved before the over";
    // Five dot balls go straight into the scorecard; the over's last one is batted by a tap, and a
    // scoreboard after a wicket is continued from.
    for (int ball = 0; ball < 5; ++ball) {
        Match().matchStats->UpdateDataAfterEveryBall(0, OutType::kNone, false, false);
    }
    int idle = 0;
    for (int frame = 0; frame < 6000 && Match().currentState != STATE_OVER_HAWKEYE; ++frame) {
        const bool waiting = Match().statePending == 0 && ++idle % 40 == 0;
        if (waiting && Match().currentState == STATE_NEXT_BALL) {
            rig->Tap({240, 160});
        } else if (waiting && Match().currentState == STATE_SCOREBOARD) {
            rig->Down({420, 264});
            rig->Frame(3);
            rig->Up({420, 264});
        }
        rig->Frame(1);
    }
    ASSERT_EQ(Match().currentState, STATE_OVER_HAWKEYE);
    EXPECT_TRUE(rig->Screenshot(ShotPath("over_save_saving_frame.png")));
    ASSERT_NE(Match().matchStats, nullptr);
    const MatchStatistics& stats = *Match().matchStats;
    EXPECT_EQ(rig->host().ReadSave(kResumeFile), before) << "the view's first update saves nothing yet";

    // The view's frames: the first drawn one shows the saving screen, the next update saves.
    int savingFrames = 0;
    std::string saved;
    for (int frame = 0; frame < 60 && Match().currentState == STATE_OVER_HAWKEYE; ++frame) {
        if (Match().resumeSaveRequested != 0) {
            ++savingFrames;
        }
        rig->Frame(1);
        if (frame == 30) {
            EXPECT_TRUE(rig->Screenshot(ShotPath("over_save_hawkeye_middle.png")));
        }
        if (saved.empty() && rig->host().ReadSave(kResumeFile) != before) {
            saved = rig->host().ReadSave(kResumeFile);
            EXPECT_EQ(Match().resumeSaveRequested, 0);
        }
    }
    EXPECT_EQ(savingFrames, 1) << "one frame of \"Saving Data\"";
    ASSERT_FALSE(saved.empty()) << "no save at the end of the over";
    EXPECT_EQ(ValueOf(saved, "oversbowled"), "1");
    EXPECT_EQ(ValueOf(saved, "teamscore"), std::to_string(stats.teamScore));
    EXPECT_EQ(Current().GetSelfID(), kModuleMatch) << "the match was never left";
}

}  // namespace
