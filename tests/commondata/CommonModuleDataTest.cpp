// The common data: its start values, the layout helpers, the fonts and managers it loads, the
// set-up widgets it keeps and the module loading screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleData.h"
#include "game/shell/Game.h"
#include "game/shell/GameClock.h"
#include "game/shell/GameFont.h"
#include "game/shell/GameSound.h"
#include "game/shell/ImageManager.h"
#include "game/shell/LoadingManager.h"
#include "tests/shell/FakeEngine.h"

namespace {

// Checks the common data from its start values through loading to drawing the loading screen. The
// small helpers for layout, touch and the bowler's index are tried on plain data, with only the
// fields they read filled in. The set-up widgets come from a pair of maker functions, replaced
// here by ones that log each request and count what is alive, so ownership can be followed without
// real widgets. The loading tests need a host, an engine and an initialised game, and drawing is
// judged by the text the fake engine logs.
TEST(CommonModuleData, StartsWithTheGamesStartValues) {
    CCommonModuleData data;
    EXPECT_EQ(data.achievementsOption, 1);
    EXPECT_EQ(data.userTeam, -1);
    EXPECT_EQ(data.overs, 9);
    EXPECT_EQ(data.currentBowler, -1);
    EXPECT_EQ(data.striker, 0);
    EXPECT_EQ(data.nonStriker, 0);
    EXPECT_EQ(data.startupPending, 1);
    EXPECT_EQ(data.sharedValues[SharedValue::kLoadingManagerValue], 80);
    EXPECT_EQ(data.sharedValues[SharedValue::kThrowTimer], 0);
    EXPECT_EQ(data.stateBytes[StateByte::kContinueLatch], 0);
    EXPECT_EQ(data.quickMatch, 0);
    EXPECT_EQ(data.quickPlay, 0);
    for (int team = 0; team < kTeamCount; ++team) {
        EXPECT_EQ(data.cupStandings[static_cast<std::size_t>(team)].teamId, team);
        EXPECT_EQ(data.cupStandingsSorted[static_cast<std::size_t>(team)].teamId, team);
        EXPECT_EQ(data.cupStandings[static_cast<std::size_t>(team)].points, 0);
    }
    EXPECT_EQ(data.testSeriesRecord.gamesPlayed, 0);
    for (const SeriesTestResult& result : data.testSeriesRecord.results) {
        EXPECT_EQ(result.outcome, -999);
        EXPECT_EQ(result.margin, -999);
    }
    EXPECT_EQ(data.GetFont(0), nullptr) << "no font before the data loads";
    EXPECT_EQ(data.openSaveHandle, kNoFile);
}

// The product is divided by 100 and the fraction dropped: 33 percent of 320 is 105.6, which gives
// 105. Percentages below zero are not clamped, so -50 gives a position left of the screen.
TEST(CommonModuleData, PercentagesOfTheScreenTruncate) {
    CCommonModuleData data;
    data.screenWidth = 480;
    data.screenHeight = 320;
    EXPECT_EQ(data.GetX(50), 240);
    EXPECT_EQ(data.GetY(33), 105);
    EXPECT_EQ(data.GetX(0), 0);
    EXPECT_EQ(data.GetY(100), 320);
    EXPECT_EQ(data.GetX(-50), -240);
}

// The result is the given x less an offset looked up by layout and team: on layout 1, team 4 turns
// 240 into 227, an offset of 13. Ids 14 and -1 both give 210 there, while 13 still has its own
// 211, so an id must be checked against the table's range before it is used as an index.
TEST(CommonModuleData, TeamNamesAreCentredByATablePerLayoutAndOtherIdsTakeTheFallback) {
    FakeEngine engine;
    CCommonModuleData data;
    data.engine = &engine;
    struct Case {
        unsigned layout;
        int team;
        int x;
    };
    for (const Case c :
         {Case{1, 4, 227}, Case{1, 0, 216}, Case{1, 13, 211}, Case{1, 14, 210}, Case{1, -1, 210},
          Case{2, 8, 203}, Case{0, 13, 188}, Case{0, 200, 188}, Case{0, 10, 169}, Case{0, 0, 187}}) {
        engine.layout = c.layout;
        EXPECT_EQ(data.GetX_NameRendering(240, c.team), c.x) << "layout " << c.layout << " team " << c.team;
    }
}

TEST(CommonModuleData, TouchRectanglesExcludeTheirEdges) {
    EXPECT_FALSE(ICommonModuleDataBase::IsInRectangle(10, 10, 20, 20, 10, 15));
    // The third and fourth arguments are the far corner, not a size: a box 20 wide and 20 high
    // from (10, 10) would contain (15, 20).
    EXPECT_FALSE(ICommonModuleDataBase::IsInRectangle(10, 10, 20, 20, 15, 20));
    EXPECT_TRUE(ICommonModuleDataBase::IsInRectangle(10, 10, 20, 20, 11, 19));

    RecordingHost host;
    FakeEngine engine;
    Game game(&engine);
    CCommonModuleData data;
    // The overload without a point takes the touch from the game, so it has to answer false while
    // no game is set.
    EXPECT_FALSE(data.IsInRectangle(0, 0, 480, 320)) << "no game, no touch";
    data.game = &game;
    game.touchX = 10;
    game.touchY = 15;
    EXPECT_FALSE(data.IsInRectangle(10, 10, 20, 20));
    game.touchX = 12;
    EXPECT_TRUE(data.IsInRectangle(10, 10, 20, 20));
}

TEST(CommonModuleData, TheBowlerIsAnIndexOnlyOnceChosenAndInRange) {
    CCommonModuleData data;
    EXPECT_FALSE(data.CurrentBowlerIndex());
    data.currentBowler = 0;
    // Index 0 is a real bowler, so callers must ask whether there is a value, not whether the
    // number is non-zero. Only 0 to 9 count as chosen; the start value -1 and 10 both give no
    // index.
    EXPECT_EQ(data.CurrentBowlerIndex(), 0u);
    data.currentBowler = 9;
    EXPECT_EQ(data.CurrentBowlerIndex(), 9u);
    data.currentBowler = 10;
    EXPECT_FALSE(data.CurrentBowlerIndex());
    EXPECT_STREQ(ShortTeamName(kTeamNewZealand), "NZ");
    EXPECT_STREQ(ShortTeamName(data.userTeam), "");
}

// The flags are set to 1 beforehand, so a cleared flag can be told from one the reset leaves
// alone.
TEST(CommonModuleData, ANewDeliveryPutsThePassAndPlayStepBackAtItsMarker) {
    CCommonModuleData data;
    PassPlayStepFlags& steps = data.passAndPlayState.passPlayStepFlags;
    steps.secondPlayerBowls = 1;
    steps.playerTwo.speed = 1;
    steps.stepDone = 1;
    steps.batsmansTurn = 1;
    steps.handOverConfirmed = 1;
    data.ResetPassNPlayVar();
    EXPECT_EQ(steps.stepMarker, 1);
    EXPECT_EQ(steps.stepDone, 0);
    EXPECT_EQ(steps.batsmansTurn, 0);
    EXPECT_EQ(steps.handOverConfirmed, 0);
    EXPECT_EQ(steps.secondPlayerBowls, 1) << "which player bowls is kept";
    EXPECT_EQ(steps.playerTwo.speed, 1);
}

// A maker that records what it was asked for and counts the widgets alive.
int liveWidgets = 0;
// These lists grow with each request and outlive a test, so a test that counts entries clears them
// first.
std::vector<ScrollerSpec> scrollerSpecs;
std::vector<ButtonSpec> buttonSpecs;

ForeignOwner<CNewMenu> MakeScroller(ICommonModuleDataBase& /*data*/, const ScrollerSpec& layout) {
    scrollerSpecs.push_back(layout);
    ++liveWidgets;
    // Any distinct address will do: the owner never looks inside.
    return ForeignOwner<CNewMenu>(reinterpret_cast<CNewMenu*>(new int(layout.kind)), {[](CNewMenu* widget) {
                                      // The cast back to int is needed: the memory was allocated
                                      // as an int, and deleting it through another type would be
                                      // undefined.
                                      delete reinterpret_cast<int*>(widget);
                                      --liveWidgets;
                                  }});
}

// Shares the live count with the scrollers, so the count covers both kinds of widget.
ForeignOwner<CButton> MakeButton(ICommonModuleDataBase& /*data*/, const ButtonSpec& layout) {
    buttonSpecs.push_back(layout);
    ++liveWidgets;
    return ForeignOwner<CButton>(reinterpret_cast<CButton*>(new int(layout.x)), {[](CButton* widget) {
                                     delete reinterpret_cast<int*>(widget);
                                     --liveWidgets;
                                 }});
}

TEST(CommonModuleData, SetUpWidgetsAreMadeOnceKeptUntilUnloadedAndFreedWithTheData) {
    scrollerSpecs.clear();
    buttonSpecs.clear();
    FakeEngine engine;
    {
        // The data lives in an inner scope so that its destructor runs before the last count.
        CCommonModuleData data;
        data.engine = &engine;
        // With no maker set the call still chooses the two default teams; only the widgets are
        // left out.
        data.LoadScrollerData();
        EXPECT_EQ(liveWidgets, 0) << "nothing is made without a maker";
        EXPECT_EQ(data.chosenTeam1, kTeamAustralia);
        EXPECT_EQ(data.chosenTeam2, kTeamEngland);

        data.setupWidgetMaker = {&MakeScroller, &MakeButton};
        data.LoadScrollerData();
        // Six scrollers and two buttons.
        EXPECT_EQ(liveWidgets, 8);
        ASSERT_EQ(scrollerSpecs.size(), 6u);
        EXPECT_EQ(scrollerSpecs[0].kind, kScrollerTeams);
        EXPECT_EQ(scrollerSpecs[0].itemCount, 14);
        EXPECT_EQ(scrollerSpecs[3].kind, kScrollerVenues);
        EXPECT_EQ(scrollerSpecs[3].itemWidth, 160);
        EXPECT_EQ(scrollerSpecs[5].kind, kScrollerOpponents);
        EXPECT_EQ(scrollerSpecs[5].further, (std::array<std::int32_t, 3>{0, 0, 3}));
        ASSERT_EQ(buttonSpecs.size(), 2u);
        EXPECT_EQ(buttonSpecs[1].x, 323);
        EXPECT_EQ(buttonSpecs[1].width, 59);

        // Loading again puts the team choice back even though the widgets are kept, so a choice
        // made earlier does not survive a second call.
        data.chosenTeam1 = 7;
        data.LoadScrollerData();
        EXPECT_EQ(liveWidgets, 8) << "the second call makes nothing";
        EXPECT_EQ(data.chosenTeam1, kTeamAustralia);

        data.UnloadScrollerData();
        EXPECT_EQ(liveWidgets, 0);
        EXPECT_EQ(data.teamScroller, nullptr);

        engine.layout = 0;
        // Unloading emptied the owners, so this call asks the makers again, now with the layout 0
        // tables. The lists still hold the earlier requests, which is why the newest is read from
        // the back.
        data.LoadScrollerData();
        EXPECT_EQ(scrollerSpecs.back().x, 596) << "the large layout's table";
        EXPECT_EQ(buttonSpecs.back().width, 102);
    }
    EXPECT_EQ(liveWidgets, 0) << "the data frees the widgets it still holds";
}

TEST(CommonModuleData, LoadingMakesTheManagersAndFontsAndTakesTheScreen) {
    RecordingHost host;
    FakeEngine engine;
    Game game(&engine);
    game.Init();
    CCommonModuleData data;
    // Both flags start at 1 to show that loading clears them.
    data.replaysOff = 1;
    data.cutScenesSkipped = 1;
    data.LoadCommonData(&engine, &game);
    EXPECT_EQ(data.engine, &engine);
    EXPECT_EQ(data.game, &game);
    EXPECT_NE(data.loadingManager, nullptr);
    EXPECT_NE(data.imageManager, nullptr);
    ASSERT_NE(data.cameraManager, nullptr);
    EXPECT_NE(data.cameraManager->thirdPersonCamera(), nullptr) << "the camera manager is initialised";
    EXPECT_NE(data.gameSound, nullptr);
    EXPECT_EQ(data.screenWidth, 480);
    EXPECT_EQ(data.screenHeight, 320);
    EXPECT_EQ(data.replaysOff, 0);
    EXPECT_EQ(data.cutScenesSkipped, 0);

    ASSERT_NE(data.font0, nullptr);
    EXPECT_EQ(data.GetFont(0), data.font0.get());
    EXPECT_EQ(data.GetFont(1), data.font1.get());
    EXPECT_EQ(data.GetFont(2), data.font2.get());
    EXPECT_NE(data.GetFont(0), data.GetFont(1));
    // Numbers 0 to 2 have fonts of their own; 3 and the far larger 200 both fall back to the
    // heading font, so an unknown number still gives something to draw with.
    EXPECT_EQ(data.GetFont(3), data.headingFont.get());
    EXPECT_EQ(data.GetFont(200), data.headingFont.get());
}

/// A picture that logs its stretched draws.
class StretchedImage : public RecordingImage {
public:
    StretchedImage(DrawLog& log, std::string nameIn) : RecordingImage(log), log_(log) {
        name = std::move(nameIn);
    }
    using RecordingImage::RenderScale;
    // Logs the numbers in parameter order: in "scaled title 10 0 0 0 480 320 482 322" the source
    // size is 480 by 320 and the drawn size 482 by 322.
    void RenderScale(int x, int y, int sx, int sy, int sw, int sh, int w, int h) override {
        log_.push_back("scaled " + name + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                       std::to_string(sx) + " " + std::to_string(sy) + " " + std::to_string(sw) + " " +
                       std::to_string(sh) + " " + std::to_string(w) + " " + std::to_string(h));
    }

private:
    // The log must outlive the picture. In the test below the engine is declared before the game
    // that owns the pictures, so it is destroyed after them.
    DrawLog& log_;
};

TEST(CommonModuleData, TheLoadingScreenDrawsItsPictureAndTurnsItsRingAndDisablesClicks) {
    RecordingHost host;
    FakeEngine engine;
    Game game(&engine);
    game.Init();
    game.titleImage = std::make_unique<StretchedImage>(engine.drawLog, "title");
    game.backgroundImage = std::make_unique<StretchedImage>(engine.drawLog, "background");
    CCommonModuleData data;
    data.engine = &engine;
    data.game = &game;

    struct Case {
        unsigned layout;
        std::uint8_t title;
        DrawLog draws;
    };
    // The order of the cases matters: the last number of each quad is the ring's angle, which
    // carries over between calls on the same data. It is drawn before it advances by 10, giving 0,
    // 10, 20 and 30. Only the title on layout 0 is drawn unscaled.
    const Case cases[] = {
        {1, 0, {"scaled background 10 0 0 0 480 320 482 322", "quad 443 293 26 25 0"}},
        {1, 1, {"scaled title 10 0 0 0 480 320 482 322", "quad 443 293 26 25 10"}},
        {0, 0, {"scaled background 10 0 0 0 1024 768 1024 769", "quad 962 718 45 45 20"}},
        {0, 1, {"image title 10 0", "quad 962 718 45 45 30"}},
    };
    for (const Case& c : cases) {
        engine.layout = c.layout;
        game.titleShowing = c.title;
        // Set back for each case, so the checks prove that this very call disabled the clicks and
        // dropped the touch in progress.
        game.clicksDisabled = 0;
        game.touchPhase = kTouchPhaseDown;
        engine.drawLog.clear();
        data.RenderLoading(0, 10);
        EXPECT_EQ(engine.drawLog, c.draws);
        EXPECT_EQ(game.clicksDisabled, 1);
        EXPECT_EQ(game.touchPhase, kTouchPhaseNone);
    }
}

}  // namespace
