// The scorecards and the result and summary screens drawn by the library on Mesa with the generated
// content, inside a match loaded through the real entry points.

#include <string>

#include "game/shell/GameFont.h"
#include "tests/scorecards/DrawnScreens.h"

namespace {

using drawn_screens::ScorecardScreens;

// Shoot checks only that the file is written and the captured frame has pixels; how the cards look
// is judged from the pictures.
TEST_F(ScorecardScreens, BattingAndBowlingCards) {
    NameInnings(*stats->innings1, kTeamIndia);
    // Of these 42 balls the pattern makes five wickets (balls 4, 13, 22, 31 and 40, counted from
    // 0), and a wide follows the second and fifth overs. Bowlers 0 and 1 bowl twice.
    PlayOvers(7, 0);
    // Two more balls leave the eighth over unfinished, so the cards have a part over to show.
    Bowl(2);
    Bowl(1);
    Shoot("scorecard_batting.png", [&](ScreenServices& s) { RenderBattingStatsIphone(*stats, s, 0); });
    Shoot("scorecard_bowling.png", [&](ScreenServices& s) { RenderBowlingStatsIphone(*stats, s, 0); });
    match->button.StartPress(1, 99, 21);
    // The scale is fixed by hand and the pulse stopped, so the picture shows one chosen size of
    // the pressed button and not whatever the animation had reached.
    match->button.scale = 118.0F;
    match->button.pulseRunning = 0;
    Shoot("scorecard_batting_pressed.png",
          [&](ScreenServices& s) { RenderBattingStatsIphone(*stats, s, 0); });
    // Puts the button back at rest, or the selection cards below would be drawn with the press
    // still on.
    match->button.Rest(141, 70);
    stats->isUserBowling = 1;
    stats->newOver = 1;
    Shoot("select_bowler.png", [&](ScreenServices& s) { RenderSelectionBowlingStatsIphone(*stats, s); });
    stats->isUserBowling = 0;
    stats->newBatsmanId = static_cast<std::int8_t>(data->striker);
    Shoot("select_batsman.png", [&](ScreenServices& s) { RenderSelectionBattingStatsIphone(*stats, s); });
    // While the cards slide the game's updates are suspended and the slide draws the background.
    data->game->updateSuspended = 1;
    // The background goes first, as anything painted after the cards would cover them. The offsets
    // -190 and 290 are 480 apart, the small layout's width, so the two cards stand side by side
    // with part of each on the screen.
    Shoot("scorecard_sliding.png", [&](ScreenServices& s) {
        ScreenDrawList background;
        AddCommonBackground(background);
        PaintScreen(background, *stats, s);
        RenderBattingStatsIphone(*stats, s, -190);
        RenderBowlingStatsIphone(*stats, s, 290);
    });
    data->game->updateSuspended = 0;
}

// No innings change is played by the game here: the test itself moves the innings pointer, the
// counters and the teams between the two sides.
TEST_F(ScorecardScreens, InningsOverAndResult) {
    // South Africa set a target, India chase it.
    data->battingTeam = kTeamSouthAfrica;
    data->bowlingTeam = kTeamIndia;
    NameInnings(*stats->innings1, kTeamSouthAfrica);
    // The pattern would take 14 wickets in these 120 balls, but PlayOvers stops at nine and scores
    // runs instead, so the side bats out its overs.
    PlayOvers(20, 3);
    // Called while the first innings is still the current one; the pointer moves to the chase only
    // afterwards.
    stats->SetTargetScore();
    stats->innings1->oversPlayed = 20;
    stats->currentInnings = stats->innings2.get();
    stats->ballsBowled = 0;
    std::swap(data->battingTeam, data->bowlingTeam);
    Shoot("innings_over_oneday.png", [&](ScreenServices& s) {
        RenderInningOverOneDayScreedIphone(*stats, s, state, false, data->battingTeam, data->bowlingTeam);
    });
    stats->currentInning = 2;
    // PlayOvers reads this count to stop at nine wickets. Left at the first innings' figure, it
    // would cut short or prevent the wickets of the chase.
    stats->numWicketDown = 0;
    stats->partnershipCount = 0;
    data->striker = 0;
    data->nonStriker = 1;
    NameInnings(*stats->innings2, kTeamIndia);
    PlayOvers(18, 5);
    // The total the overs produced is replaced, so the chase is won whatever they added up to. The
    // result code is likewise set by hand to agree with it.
    stats->innings2->totalRuns = static_cast<std::uint32_t>(stats->targetScore + 3);
    stats->resultCode = kResultUserWon;
    Shoot("result_won.png", [&](ScreenServices& s) { RenderWinLoseScreenIphone(*stats, s, false, state); });
    // Equal totals make the tie; the rest of the innings stays as played, so the two pictures
    // differ only in the result.
    stats->innings2->totalRuns = stats->innings1->totalRuns;
    stats->resultCode = kResultLevel;
    Shoot("result_tied.png", [&](ScreenServices& s) { RenderWinLoseScreenIphone(*stats, s, false, state); });
}

TEST_F(ScorecardScreens, PowerPlayPointsSummary) {
    data->powerPlayMode = 1;
    NameInnings(*stats->innings1, kTeamIndia);
    PlayOvers(5, 1);
    // PlayOvers bowls no no-balls, so these two add a six and a four hit off one, which the points
    // have to cover as well.
    Bowl(6, OutType::kNone, true);
    Bowl(4, OutType::kNone, true);
    state.pointsTimer = 3000;
    Shoot("points_summary.png", [&](ScreenServices& s) {
        RenderInningOverOneDayScreedIphone(*stats, s, state, false, data->battingTeam, data->bowlingTeam);
    });
    // The screen writes its total into `state` while drawing; it must agree with the sum worked
    // out directly from the innings.
    EXPECT_EQ(state.pointsTotal, PowerPlayTotal(*stats->innings1));
}

// One Test is carried through its innings-over, session and match summaries to the whole-series
// screen, each picture building on the stats and the series record left by the last.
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
    // Set after PlayOvers, which would otherwise add to it. With the other fixed totals it makes
    // the final margin known in advance.
    stats->innings1->totalRuns = 352;
    stats->innings1->declared = 1;
    // Australia's reply; then the walk-off leaves England to bat.
    stats->currentInnings = stats->innings2.get();
    // A fresh count and fresh opening batsmen for the reply, since changing the innings pointer
    // alone does not reset them.
    stats->numWicketDown = 0;
    data->striker = 0;
    data->nonStriker = 1;
    std::swap(data->battingTeam, data->bowlingTeam);
    NameInnings(*stats->innings2, kTeamAustralia);
    PlayOvers(20, 7);
    stats->innings2->totalRuns = 298;
    stats->currentInning = 3;
    // The second swap puts England back in to bat for the third innings, matching the pointer
    // moved just below.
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
    // England have 352 + 141 = 493 and Australia 298 + 150 = 448, which gives the 45 runs.
    stats->innings4->totalRuns = 150;
    stats->innings4->wicketsDown = 10;
    stats->currentInning = 4;
    // England batted first, so the opponents' second innings is the last of the match, and marking
    // it over ends the Test.
    stats->opp2ndInningStarts = 1;
    stats->opp2ndInningOver = 1;
    stats->testMatchStats.currentDay = 5;
    data->battingTeam = kTeamAustralia;
    data->bowlingTeam = kTeamEngland;
    Game& game = *data->game;
    game.userBattedFirst = 1;
    // Marks the coming frame as the summary's first. This test never sets the result code itself,
    // so the checks below show that the summary works it out.
    state.summaryFirstFrame = 1;
    Shoot("test_match_summary.png", [&](ScreenServices& s) { DayEndMatchSummery(*stats, s, state); });
    EXPECT_EQ(stats->resultCode, kResultUserWon);
    // Up from 2 to 3 although Shoot plays two frames: the win is entered in the series record
    // once, not once a frame.
    EXPECT_EQ(data->testSeriesRecord.englandWins, 3);

    data->testSeriesRecord.gamesPlayed = 5;
    data->testSeriesRecord.australiaWins = 2;
    // The margin is stored negative on purpose: drawing the whole series has to turn it into 20 in
    // the record itself, as checked below.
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
        // The first side's best scores, 112, 111 and 110, stand at the top of the order; the
        // second side's, 108, 107 and 106, are in slots 6 to 8, so its best batsmen are not simply
        // its first three.
        stats->innings1->batsmanStats[static_cast<std::size_t>(slot)].runs =
            static_cast<std::uint32_t>(112 - slot);
        stats->innings2->batsmanStats[6 + static_cast<std::size_t>(slot)].runs =
            static_cast<std::uint32_t>(108 - slot);
        // The whole entry is cleared first, then given its two figures; the other way round they
        // would be wiped.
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
    // 287 - 284 = 3: the screen leaves the margin it worked out in `state`.
    EXPECT_EQ(state.runsMargin, 3);

    // The same sides in a Test, South Africa (the user) batting second: they declare at 612 for 10
    // and win by an innings on the fifth day.
    data->userTeam = kTeamSouthAfrica;
    data->testMatch = 1;
    data->limitedOvers = 0;
    data->isLimitedOversMatch = 0;
    data->battingTeam = kTeamNewZealand;
    data->bowlingTeam = kTeamSouthAfrica;
    // New Zealand make 199 + 288 = 487 in two innings, 125 fewer than South Africa's 612 in one,
    // so the fourth innings is never needed.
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
    // New Zealand batted first, so innings 1 and 3 are the opponents' and innings 2 is the user's.
    data->game->userBattedFirst = 0;
    state.summaryFirstFrame = 1;
    Shoot("test_summary_longest_names.png", [&](ScreenServices& s) { DayEndMatchSummery(*stats, s, state); });
    EXPECT_EQ(stats->resultCode, kResultUserWon);

    // Two players on one device: the result names them.
    data->passAndPlay = 1;
    // Two players with names as long as the names page takes: every line of the result, measured
    // with the game's own font, fits on the screen.
    const char* first = "Maximilian Wolfgang Worthington-Wetherby-Whitmore";
    const char* second = "Wilhelmina Mary Montgomery-Wainwright-Woodhouse X";
    std::snprintf(data->playerOneName.data(), data->playerOneName.size(), "%s", first);
    std::snprintf(data->playerTwoName.data(), data->playerTwoName.size(), "%s", second);
    Shoot("test_summary_pass_and_play.png", [&](ScreenServices& s) { DayEndMatchSummery(*stats, s, state); });
    ScreenDrawList summary;
    // The same summary is composed again into a list, because the places and texts of its lines
    // can be measured there and not in the picture.
    ComposeTestMatchSummary(*stats, match->button, false, summary);
    CFont* heading = data->GetFont(kHeadingFont);
    ASSERT_NE(heading, nullptr);
    int resultLines = 0;
    for (const ScreenOp& op : summary) {
        // Keeps only the text steps with a y from 190 to 224, the band of the result lines; blits
        // and the rest of the card are passed over.
        if (op.kind != ScreenOp::Kind::kText || op.y < 190 || op.y > 224) {
            continue;
        }
        ++resultLines;
        const std::string text(op.Text());
        const int width = CFont::GetWidthInPixel(heading, text.c_str());
        // A centred step's x is the middle of its text: a width of 300 at x 240 starts at 90 and
        // ends at 390. Otherwise x is already the left edge.
        const int left = op.centred ? op.x - width / 2 : op.x;
        EXPECT_GE(left, 0) << text;
        EXPECT_LE(left + width, kSmallScreenWidth) << text;
    }
    // Without this count the loop would pass with nothing measured, for instance if the result
    // lines moved out of the band.
    EXPECT_EQ(resultLines, 3);
    data->passAndPlay = 0;

    // The cup is won by the side with the longest name.
    Shoot("cup_won.png", [&](ScreenServices&) { match->RenderSolstarCongratsScreen(); });
}

}  // namespace
