// The scorecards and the result and summary screens drawn by the library on Mesa with the generated
// content, inside a match loaded through the real entry points. With ORV_SCREENSHOT_DIR set the
// screenshots go there, else to the working folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/PCFrameWork.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/InningsOverScreens.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/scoring/ResultScreen.h"
#include "game/scoring/Scorecards.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SelectionCards.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/scoring/TestMatchSummary.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleFactory.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

fs::path ShotPath(const char* name) {
    const char* dir = std::getenv("ORV_SCREENSHOT_DIR");
    return (dir != nullptr ? fs::path(dir) : fs::current_path()) / name;
}

/// The match module's part in the screens, as the match provides it.
class ModuleServices : public ScreenServices {
public:
    explicit ModuleServices(CGamePlayModule& module) : module_(module) {}
    ButtonPressBlock& Button() override { return module_.button; }
    void AdvanceButtonPulse() override { module_.RenderButtonAnimation(); }
    void DrawFlag(int x, int y, int team, int mode) override { module_.RenderFlags(x, y, team, mode); }
    void DrawBox(int x1, int y1, int x2, int y2, const std::array<std::int32_t, 4>& rgba) override {
        if (module_.boxQuad != nullptr) {
            module_.boxQuad->SetColor(rgba[0], rgba[1], rgba[2], rgba[3]);
        }
        module_.Drawbox(x1 << 16, y1 << 16, x2 << 16, y2 << 16);
    }

private:
    CGamePlayModule& module_;
};

/// The match module, drawing a screen of the test's choosing in its 2D pass once it has loaded.
class ScreenMatch : public CGamePlayModule {
public:
    void _modSpecific_Render2D() override {
        if (!screen || engine == nullptr || engine->renderer == nullptr) {
            CGamePlayModule::_modSpecific_Render2D();
            return;
        }
        engine->renderer->Begin2D();
        ModuleServices adapter(*this);
        screen(adapter);
        engine->renderer->End2D();
        engine->renderer->EndFrame();
    }
    std::function<void(ScreenServices&)> screen;
};

class ScreenFactory : public CModuleFactory {
public:
    std::unique_ptr<IProgramModule> GetProgramModulePtr(int id) override {
        if (id == kModuleMatch) {
            return std::make_unique<ScreenMatch>();
        }
        return CModuleFactory::GetProgramModulePtr(id);
    }
};

class ScorecardScreens : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(ContentFolder::FromEnvironment().empty()) << "ORV_CONTENT_DIR is not set";
        RigOptions options;
        options.draw = true;
        options.seed = 3;
        rig = std::make_unique<Rig>(options);
        ASSERT_TRUE(rig->Start()) << rig->error();
        rig->Frame(150);
        Game& game = *instance_registry::Find(rig->handle())->getPCFramework()->game;
        ASSERT_NE(game.moduleHandler, nullptr);
        game.moduleHandler->factory = std::make_unique<ScreenFactory>();
        data = game.moduleHandler->commonData.get();
        data->quickMatch = 1;
        data->isLimitedOversMatch = 1;
        data->limitedOvers = 1;
        data->overs = 20;
        data->userTeam = kTeamIndia;
        data->battingTeam = kTeamIndia;
        data->bowlingTeam = kTeamSouthAfrica;
        data->stadium = 2;
        game.moduleHandler->currentModule->ChangeModuleReq(kModuleMatch, 0);
        rig->Frame(2);
        match = static_cast<ScreenMatch*>(game.moduleHandler->currentModule);
        for (int i = 0; i < 80 && match->currentState == STATE_LOADING; ++i) {
            rig->Frame(1);
        }
        ASSERT_NE(match->currentState, STATE_LOADING);
        stats = std::make_unique<MatchStatistics>(data);
        stats->imageIds = {match->backgroundImageId, match->matchDataImageId, match->buttonSheetImageId,
                           match->flagAtlasImageId};
        stats->InitialiseStats();
    }

    void TearDown() override {
        if (rig != nullptr) {
            match->screen = nullptr;
            rig->Free();
        }
    }

    void Bowl(int runs, OutType out = OutType::kNone, bool noBall = false, bool wide = false) {
        stats->dismissedBatsman = static_cast<std::uint8_t>(data->striker);
        stats->UpdateDataAfterEveryBall(runs, out, noBall, wide);
    }

    /// Plays `overs` overs of a mixed innings, the bowlers changing each over.
    void PlayOvers(int overs, int seed) {
        static constexpr int kRuns[] = {1, 0, 4, 2, 0, 1, 6, 0, 1, 3, 0, 2};
        for (int over = 0; over < overs; ++over) {
            data->currentBowler = static_cast<std::int8_t>(over % 5);
            for (int ball = 0; ball < 6; ++ball) {
                const int k = (over * 6 + ball + seed) % 12;
                if ((over * 6 + ball + seed) % 9 == 4 && stats->numWicketDown < 9) {
                    Bowl(0, (over + ball) % 2 == 0 ? OutType::kCaught : OutType::kBowled);
                } else {
                    Bowl(kRuns[k]);
                }
            }
            if (over % 3 == 1) {
                Bowl(0, OutType::kNone, false, true);
            }
        }
    }

    void NameInnings(InningData& innings, int team) {
        for (std::size_t i = 0; i < kBattingSlots; ++i) {
            innings.playerNames[i] = RosterNameTable[static_cast<std::size_t>(team)][i];
        }
    }

    void Shoot(const char* name, std::function<void(ScreenServices&)> screen) {
        match->screen = std::move(screen);
        rig->Frame(2);
        ASSERT_TRUE(rig->Screenshot(ShotPath(name)));
        const RgbImage frame = rig->Capture();
        ASSERT_FALSE(frame.pixels.empty());
    }

    std::unique_ptr<Rig> rig;
    ICommonModuleDataBase* data = nullptr;
    ScreenMatch* match = nullptr;
    std::unique_ptr<MatchStatistics> stats;
    SummaryScreenState state;
};

TEST_F(ScorecardScreens, BattingAndBowlingCards) {
    NameInnings(*stats->innings1, kTeamIndia);
    PlayOvers(7, 0);
    Bowl(2);
    Bowl(1);
    Shoot("scorecard_batting.png", [&](ScreenServices& s) { RenderBattingStatsIphone(*stats, s, 0); });
    Shoot("scorecard_bowling.png", [&](ScreenServices& s) { RenderBowlingStatsIphone(*stats, s, 0); });
    match->button.StartPress(1, 99, 21);
    match->button.scale = 118.0F;
    match->button.pulseRunning = 0;
    Shoot("scorecard_batting_pressed.png",
          [&](ScreenServices& s) { RenderBattingStatsIphone(*stats, s, 0); });
    match->button.Rest(141, 70);
    stats->isUserBowling = 1;
    stats->newOver = 1;
    Shoot("select_bowler.png", [&](ScreenServices& s) { RenderSelectionBowlingStatsIphone(*stats, s); });
    stats->isUserBowling = 0;
    stats->newBatsmanId = static_cast<std::int8_t>(data->striker);
    Shoot("select_batsman.png", [&](ScreenServices& s) { RenderSelectionBattingStatsIphone(*stats, s); });
    // While the cards slide the game's updates are suspended and the slide draws the background.
    data->game->updateSuspended = 1;
    Shoot("scorecard_sliding.png", [&](ScreenServices& s) {
        ScreenDrawList background;
        AddCommonBackground(background);
        PaintScreen(background, *stats, s);
        RenderBattingStatsIphone(*stats, s, -190);
        RenderBowlingStatsIphone(*stats, s, 290);
    });
    data->game->updateSuspended = 0;
}

TEST_F(ScorecardScreens, InningsOverAndResult) {
    // South Africa set a target, India chase it.
    data->battingTeam = kTeamSouthAfrica;
    data->bowlingTeam = kTeamIndia;
    NameInnings(*stats->innings1, kTeamSouthAfrica);
    PlayOvers(20, 3);
    stats->SetTargetScore();
    stats->innings1->oversPlayed = 20;
    stats->currentInnings = stats->innings2.get();
    stats->ballsBowled = 0;
    std::swap(data->battingTeam, data->bowlingTeam);
    Shoot("innings_over_oneday.png", [&](ScreenServices& s) {
        RenderInningOverOneDayScreedIphone(*stats, s, state, false, data->battingTeam, data->bowlingTeam);
    });
    stats->currentInning = 2;
    stats->numWicketDown = 0;
    stats->partnershipCount = 0;
    data->striker = 0;
    data->nonStriker = 1;
    NameInnings(*stats->innings2, kTeamIndia);
    PlayOvers(18, 5);
    stats->innings2->totalRuns = static_cast<std::uint32_t>(stats->targetScore + 3);
    stats->resultCode = kResultUserWon;
    Shoot("result_won.png", [&](ScreenServices& s) { RenderWinLoseScreenIphone(*stats, s, false, state); });
    stats->innings2->totalRuns = stats->innings1->totalRuns;
    stats->resultCode = kResultLevel;
    Shoot("result_tied.png", [&](ScreenServices& s) { RenderWinLoseScreenIphone(*stats, s, false, state); });
}

TEST_F(ScorecardScreens, PowerPlayPointsSummary) {
    data->powerPlayMode = 1;
    NameInnings(*stats->innings1, kTeamIndia);
    PlayOvers(5, 1);
    Bowl(6, OutType::kNone, true);
    Bowl(4, OutType::kNone, true);
    state.pointsTimer = 3000;
    Shoot("points_summary.png", [&](ScreenServices& s) {
        RenderInningOverOneDayScreedIphone(*stats, s, state, false, data->battingTeam, data->bowlingTeam);
    });
    EXPECT_EQ(state.pointsTotal, PowerPlayTotal(*stats->innings1));
}

TEST_F(ScorecardScreens, TestMatchScreens) {
    // The fourth Test of the series: England (the user) bat first against Australia.
    data->testSeriesMode = 1;
    data->seriesTestMatch = 1;
    data->userTeam = kTeamEngland;
    data->battingTeam = kTeamEngland;
    data->bowlingTeam = kTeamAustralia;
    data->testSeriesRecord.gamesPlayed = 3;
    data->testSeriesRecord.englandWins = 2;
    data->testSeriesRecord.australiaWins = 1;
    data->testSeriesRecord.results[0] = {1, 0, 112};
    data->testSeriesRecord.results[1] = {3, 1, 6};
    data->testSeriesRecord.results[2] = {1, 1, 3};
    NameInnings(*stats->innings1, kTeamEngland);
    PlayOvers(12, 2);
    stats->innings1->totalRuns = 352;
    stats->innings1->declared = 1;
    // Australia's reply; then the walk-off leaves England to bat.
    stats->currentInnings = stats->innings2.get();
    stats->numWicketDown = 0;
    data->striker = 0;
    data->nonStriker = 1;
    std::swap(data->battingTeam, data->bowlingTeam);
    NameInnings(*stats->innings2, kTeamAustralia);
    PlayOvers(20, 7);
    stats->innings2->totalRuns = 298;
    stats->currentInning = 3;
    std::swap(data->battingTeam, data->bowlingTeam);
    stats->currentInnings = stats->innings3.get();
    Shoot("test_innings_over.png", [&](ScreenServices& s) {
        RenderInningOverScreenIphone(*stats, s, state, data->battingTeam, data->bowlingTeam);
    });
    stats->testMatchStats.currentDay = 4;
    stats->innings3->totalRuns = 141;
    stats->innings3->wicketsDown = 3;
    data->battingTeam = kTeamEngland;
    data->bowlingTeam = kTeamAustralia;
    Shoot("test_session_tea.png", [&](ScreenServices& s) { RenderLunchSummeryIphone(*stats, s, state, 36); });

    // England declare at 141 for 3 and bowl Australia out for 150: won by 45 runs.
    stats->innings3->declared = 1;
    stats->innings4->totalRuns = 150;
    stats->innings4->wicketsDown = 10;
    stats->currentInning = 4;
    stats->opp2ndInningStarts = 1;
    stats->opp2ndInningOver = 1;
    stats->testMatchStats.currentDay = 5;
    data->battingTeam = kTeamAustralia;
    data->bowlingTeam = kTeamEngland;
    Game& game = *data->game;
    game.userBattedFirst = 1;
    state.summaryFirstFrame = 1;
    Shoot("test_match_summary.png", [&](ScreenServices& s) { DayEndMatchSummery(*stats, s, state); });
    EXPECT_EQ(stats->resultCode, kResultUserWon);
    EXPECT_EQ(data->testSeriesRecord.englandWins, 3);

    data->testSeriesRecord.gamesPlayed = 5;
    data->testSeriesRecord.australiaWins = 2;
    data->testSeriesRecord.results[4] = {3, 0, -20};
    state.wholeSeriesShown = 1;
    Shoot("test_whole_series.png", [&](ScreenServices& s) { DayEndMatchSummery(*stats, s, state); });
    EXPECT_EQ(data->testSeriesRecord.results[4].margin, 20);
}

TEST_F(ScorecardScreens, TheEndOfAMatchWithTheLongestNamesAndThreeFigureScores) {
    // South Africa set New Zealand (the user, with the longest names) 288; the chase falls 3 short.
    data->userTeam = kTeamNewZealand;
    data->battingTeam = kTeamSouthAfrica;
    data->bowlingTeam = kTeamNewZealand;
    data->stadium = 2;
    data->overs = 50;
    NameInnings(*stats->innings1, kTeamSouthAfrica);
    NameInnings(*stats->innings2, kTeamNewZealand);
    for (int slot = 0; slot < 3; ++slot) {
        stats->innings1->batsmanStats[static_cast<std::size_t>(slot)].runs =
            static_cast<std::uint32_t>(112 - slot);
        stats->innings2->batsmanStats[static_cast<std::size_t>(6 + slot)].runs =
            static_cast<std::uint32_t>(108 - slot);
        stats->innings1->bowlerStats[static_cast<std::size_t>(slot)] = {};
        stats->innings1->bowlerStats[static_cast<std::size_t>(slot)].runsConceded = 104;
        stats->innings1->bowlerStats[static_cast<std::size_t>(slot)].wickets = 3;
        stats->innings2->bowlerStats[static_cast<std::size_t>(slot)].runsConceded = 101;
        stats->innings2->bowlerStats[static_cast<std::size_t>(slot)].wickets = 2;
    }
    stats->innings1->totalRuns = 287;
    stats->innings1->wicketsDown = 8;
    stats->innings1->oversPlayed = 50;
    stats->targetScore = 288;
    stats->innings2->totalRuns = 284;
    stats->innings2->wicketsDown = 10;
    stats->innings2->oversPlayed = 49;
    stats->ballsBowled = 5;
    stats->resultCode = kResultUserLost;
    std::swap(data->battingTeam, data->bowlingTeam);
    Shoot("result_longest_names.png",
          [&](ScreenServices& s) { RenderWinLoseScreenIphone(*stats, s, false, state); });
    EXPECT_EQ(state.runsMargin, 3);

    // The same sides in a Test, South Africa (the user) batting second: they declare at 612 for 10
    // and win by an innings on the fifth day.
    data->userTeam = kTeamSouthAfrica;
    data->testMatch = 1;
    data->limitedOvers = 0;
    data->isLimitedOversMatch = 0;
    data->battingTeam = kTeamNewZealand;
    data->bowlingTeam = kTeamSouthAfrica;
    stats->innings1->totalRuns = 199;
    stats->innings1->wicketsDown = 10;
    stats->innings2->totalRuns = 612;
    stats->innings2->wicketsDown = 10;
    stats->innings2->declared = 1;
    stats->innings3->totalRuns = 288;
    stats->innings3->wicketsDown = 10;
    stats->opp2ndInningStarts = 1;
    stats->opp2ndInningOver = 1;
    stats->testMatchStats.currentDay = 5;
    stats->resultCode = kResultUserWon;
    data->game->userBattedFirst = 0;
    state.summaryFirstFrame = 1;
    Shoot("test_summary_longest_names.png", [&](ScreenServices& s) { DayEndMatchSummery(*stats, s, state); });
    EXPECT_EQ(stats->resultCode, kResultUserWon);

    // Two players on one device: the result names them.
    data->passAndPlay = 1;
    std::snprintf(data->playerOneName.data(), data->playerOneName.size(), "Player-1");
    std::snprintf(data->playerTwoName.data(), data->playerTwoName.size(), "Player-2");
    Shoot("test_summary_pass_and_play.png", [&](ScreenServices& s) { DayEndMatchSummery(*stats, s, state); });
    data->passAndPlay = 0;

    // The cup is won by the side with the longest name.
    Shoot("cup_won.png", [&](ScreenServices&) { match->RenderSolstarCongratsScreen(); });
}

}  // namespace
