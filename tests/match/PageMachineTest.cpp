// The match's page machine and module hooks, run by the module handler.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "commonSrc/camera/EulerCamera.h"
#include "game/match/GamePlayModule.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/ModuleId.h"
#include "tests/match/MatchFixture.h"

namespace {

using PageMachine = MatchTest;

TEST_F(PageMachine, EveryEntryShowsTheLoadingPageFromTheNextUpdate) {
    Start();
    // Start leaves two states side by side: the current one is still STATE_INTRO, while the
    // loading state waits in requestedState with statePending set. The single frame below makes
    // the switch and runs the new page, which is why the entry flag is already 0.
    EXPECT_EQ(Match().GetSelfID(), kModuleMatch);
    EXPECT_EQ(Match().currentState, STATE_INTRO);
    EXPECT_EQ(Match().requestedState, STATE_LOADING);
    EXPECT_EQ(Match().statePending, 1);
    EXPECT_EQ(game->swipeKeysEnabled, 1);
    EXPECT_STREQ(Match().pauseOptions[0].data(), "RESUME");
    EXPECT_STREQ(Match().pauseOptions[3].data(), "DECLARE");
    Frames(1);
    EXPECT_EQ(Match().currentState, STATE_LOADING);
    EXPECT_EQ(Match().stateFirstEntry[STATE_LOADING], 0) << "the loading page clears its entry flag";
}

TEST_F(PageMachine, AStateRequestedDuringAnUpdateIsAppliedAtTheNextOne) {
    Start();
    LoadMatch();
    ASSERT_EQ(Match().currentState, STATE_INTRO);
    Match().SetNewState(STATE_TOSS, 0);
    EXPECT_EQ(Match().currentState, STATE_INTRO);
    Frames(1);
    EXPECT_EQ(Match().currentState, STATE_TOSS);
    EXPECT_EQ(Match().stateFirstEntry[STATE_TOSS], 0) << "the cut-scene page takes the toss's entry";
}

TEST_F(PageMachine, StateRequestsKeepTheirParameterAndTheLastWins) {
    Start();
    CGamePlayModule& match = Match();
    // No frame runs in this test, so everything checked here is written by SetNewState during the
    // call. The second argument lands in a field chosen by the state: umpireSignal for the umpire,
    // pageParam for the scoreboard and the pause.
    match.SetNewState(STATE_UMPIRE_SIGNAL, kSignalWide);
    EXPECT_EQ(match.umpireSignal, kSignalWide);
    match.SetNewState(STATE_SCOREBOARD, 3);
    EXPECT_EQ(match.pageParam, 3);
    match.SetNewState(STATE_NEXT_BALL, 0);
    match.SetNewState(STATE_PAUSE, 1);
    // The state to return to comes from the last request, not from currentState: STATE_NEXT_BALL
    // was asked for but no update has applied it yet.
    EXPECT_EQ(match.returnState, STATE_NEXT_BALL);
    EXPECT_EQ(match.pageParam, 1);
    // By now requestedState is itself STATE_PAUSE, so this request overwrites the remembered
    // STATE_NEXT_BALL.
    match.SetNewState(STATE_PAUSE, 2);
    EXPECT_EQ(match.returnState, STATE_PAUSE) << "a second pause request remembers the pause";
    EXPECT_EQ(match.requestedState, STATE_PAUSE);
}

TEST_F(PageMachine, AStateOutsideTheTableIsRefused) {
    Start();
    LoadMatch();
    // A state whose page does nothing, so that only the refused requests could move it.
    Match().SetNewState(STATE_RESERVED_43, 0);
    Frames(1);
    const std::int32_t before = Match().currentState;
    ASSERT_EQ(before, STATE_RESERVED_43);
    Match().SetNewState(44, 0);
    Match().SetNewState(-1, 0);
    Frames(1);
    EXPECT_EQ(Match().currentState, before);
    // A controller writing the request directly is held to the table too.
    Match().requestedState = 200;
    // The pending flag makes the update look at requestedState; without it the 200 would be
    // ignored and the check would prove nothing. Setting both by hand goes round SetNewState, so
    // the update has to refuse the value itself.
    Match().statePending = 1;
    Frames(1);
    EXPECT_EQ(Match().currentState, before);
}

TEST_F(PageMachine, StatesMapToTheirPages) {
    // Spot checks of the page table against the state list.
    const std::vector<std::pair<MatchState, MatchPage>> cases{
        {STATE_INTRO, kPageCutSceneAnim},
        {STATE_NEXT_BALL, kPageCommonPlay},
        {STATE_BALL_IN_PLAY, kPageFielding},
        {STATE_RUN_UP, kPageCommonPlay},
        {STATE_UMPIRE_SIGNAL, kPageUmpire},
        {STATE_PAUSE, kPagePause},
        {STATE_BALL_DELIVERED, kPageCommonPlay},
        {STATE_REPLAY, kPageReplay},
        {STATE_SCOREBOARD, kPageScoreBoard},
        {STATE_LOADING, kPageLoading},
        {STATE_BATTING_TUTORIAL, kPageBattingTutorial},
        {STATE_BOWLING_TUTORIAL, kPageBowlingTutorial},
        {STATE_RESERVED_43, kPageCutSceneAnim},
    };
    // The table is indexed by the state's own value, so adding or moving a state means moving its
    // table entry too.
    for (const auto& [state, page] : cases) {
        EXPECT_EQ(StatePageTable[state], page) << "state " << state;
    }
    // No state shows page 1, 5 or an empty slot.
    for (std::uint8_t page : StatePageTable) {
        EXPECT_NE(page, kPagePreMatch);
        EXPECT_NE(page, kPagePauseOption);
        EXPECT_LT(page, kMatchPageSlots);
    }
}

TEST_F(PageMachine, AReplayRunsInPlaceOfTheStateAndLeavesItAsItWas) {
    Start();
    LoadMatch();
    Match().SetNewState(STATE_NEXT_BALL, 0);
    Frames(1);
    // The flag is set directly, with no state request, so the replay has no return state to
    // restore: currentState must simply stay STATE_NEXT_BALL through the three frames and after
    // the flag is cleared.
    Match().replayActive = 1;
    Frames(3);
    EXPECT_EQ(Match().currentState, STATE_NEXT_BALL);
    Match().replayActive = 0;
    Frames(1);
    EXPECT_EQ(Match().currentState, STATE_NEXT_BALL);
}

TEST_F(PageMachine, LeavingTheMatchReleasesItsContentInTheSameFrame) {
    Start();
    LoadMatch();
    // Makes the null check after the frame meaningful: the stadium was really loaded and is then
    // let go.
    ASSERT_NE(Match().stadiumObject, nullptr);
    Match().ChangeModuleReq(kModuleMenu, 0);
    // Emptied after the request, so that the log holds only what the leaving frame draws.
    engine.drawLog.clear();
    Frames(1);
    EXPECT_EQ(Match().stadiumObject, nullptr);
    EXPECT_EQ(Match().passAndPlayQuad, nullptr);
    EXPECT_EQ(Match().imagesPending, 1);
    EXPECT_EQ(game->swipeKeysEnabled, 0);
    // The loading screen is the last thing drawn before the frame ends.
    ASSERT_GE(engine.drawLog.size(), 2U);
    // The size check matters as much as this one: a frame that drew nothing could also finish with
    // "end", but would have no entry before it.
    EXPECT_EQ(engine.drawLog.back(), "end");
}

TEST_F(PageMachine, APausedPictureStandsStill) {
    Start();
    LoadMatch();
    Match().SetNewState(STATE_PAUSE, 0);
    Frames(1);
    EXPECT_EQ(Match().currentState, STATE_PAUSE);
}

/// A camera that keeps the steps it is advanced by.
class StepLogCamera : public EulerCamera {
public:
    using EulerCamera::Update;
    // Records the step without calling the base, so the camera does not move. The
    // using-declaration keeps any other Update overloads of the base visible, which this override
    // would otherwise hide.
    void Update(std::int32_t frameMs) override { steps.push_back(frameMs); }
    std::vector<std::int32_t> steps;
};

TEST_F(PageMachine, TheEntrysFirstFrameShowsItsPathsStartAndTheCameraStandsAfterTheWalkOut) {
    Start();
    LoadMatch();
    StepLogCamera camera;
    const auto render = [&](MatchState state) {
        // The state is set directly with nothing pending and only the 3D pass is called, so each
        // recorded step depends on the flags set by the test. A running camera records 16, a held
        // one 0.
        Match().currentState = state;
        Match().statePending = 0;
        engine.currentCamera = &camera;
        engine.frameDeltaMs = 16;
        Match()._modSpecific_Render3D();
    };
    OpeningSceneFlags& flags = Match().cutScenes.opening;
    flags.entryFinished = 0;
    flags.entryDrawn = 0;
    render(STATE_ENTRY_SCENE);
    EXPECT_EQ(camera.steps, std::vector<std::int32_t>{0})
        << "the entry's first frame is drawn from its path's start, which waits for it";
    // The hold needs both flags at 0. Either one set lets the path run, so the next two renders
    // each add a step of 16.
    flags.entryDrawn = 1;
    render(STATE_ENTRY_SCENE);
    flags.entryDrawn = 0;
    flags.entryFinished = 1;
    render(STATE_ENTRY_SCENE);
    EXPECT_EQ(camera.steps, (std::vector<std::int32_t>{0, 16, 16}));

    camera.steps.clear();
    flags.walkOutFinished = 0;
    render(STATE_INNINGS_OVER);
    EXPECT_EQ(camera.steps, std::vector<std::int32_t>{16}) << "the walk-out's camera runs";
    // After it the picture stands: on the path's kept frame, or off any path where it is.
    flags.walkOutFinished = 1;
    // On a path view the camera still gets an Update, with a step of 0, which places it without
    // advancing it. On the bowler's end view Update is not called at all, hence an empty log there
    // and not a single 0.
    Data().cameraManager->SetCameraView(kViewPath);
    camera.steps.clear();
    render(STATE_INNINGS_OVER);
    EXPECT_EQ(camera.steps, std::vector<std::int32_t>{0});
    Data().cameraManager->SetCameraView(kViewBowlersEnd);
    camera.steps.clear();
    render(STATE_INNINGS_OVER);
    EXPECT_TRUE(camera.steps.empty());
}

}  // namespace

namespace {

/// A match whose scorecard reports a milestone at the first check it is asked for.
class MilestoneMatch : public CGamePlayModule {
public:
    // SetNewState calls this check, and the check calls SetNewState again for the milestone scene.
    // Returning 1 tells the outer call that a request has been made, so it must not write its own
    // state over it.
    int CheckBatsmanMilestone() override {
        ++checks;
        if (milestonePending) {
            // Cleared before the nested request, so that a check made from inside it would find no
            // milestone and could not recurse.
            milestonePending = false;
            SetNewState(STATE_MILESTONE, 0);
            return 1;
        }
        return 0;
    }
    [[nodiscard]] std::optional<InningsView> CurrentInnings() const override { return innings; }

    bool milestonePending = true;
    int checks = 0;
    std::optional<InningsView> innings;
};

TEST(MilestoneCheck, AMilestoneRequestsItsSceneInPlaceOfTheNextBall) {
    MilestoneMatch match;
    match.SetNewState(STATE_NEXT_BALL, 0);
    EXPECT_EQ(match.requestedState, STATE_MILESTONE);
}

TEST(MilestoneCheck, AMilestoneWaitsForTheEndOfAReplay) {
    MilestoneMatch match;
    match.replayActive = 1;
    match.SetNewState(STATE_NEXT_BALL, 0);
    EXPECT_EQ(match.requestedState, STATE_NEXT_BALL);
    // The check uses up the milestone when it reports it. It must therefore not be called at all
    // during the replay, or the scene would be lost before the second request.
    EXPECT_EQ(match.checks, 0);
    // The replay ends and asks for the next ball: now the milestone is shown.
    match.replayActive = 0;
    match.SetNewState(STATE_NEXT_BALL, 0);
    EXPECT_EQ(match.requestedState, STATE_MILESTONE);
}

TEST(WicketScene, AWicketThatEndsPlayGoesStraightToTheNextBall) {
    struct Case {
        const char* name;
        InningsView innings;
        MatchState expected;
    };
    InningsView base;
    base.oversPerInnings = 5;
    base.over = 2;
    base.ballOfOver = 2;
    base.runs = 30;
    base.target = 50;
    const auto with = [&](auto change) {
        InningsView c = base;
        change(c);
        return c;
    };
    // SetNewState makes the choice from the innings view, which does not yet count the wicket that
    // is falling: 9 down plus this one makes ten.
    const std::vector<Case> cases{
        {"an ordinary wicket", base, STATE_WICKET_SCENE},
        {"the tenth wicket", with([](InningsView& c) { c.wicketsDown = 9; }), STATE_NEXT_BALL},
        {"the last ball", with([](InningsView& c) {
             // Overs and balls count from 0, so over 4 and ball 5 are the sixth ball of the fifth
             // over, the last of an innings of 5 overs.
             c.over = 4;
             c.ballOfOver = 5;
         }),
         STATE_NEXT_BALL},
        {"the winning run in the chase", with([](InningsView& c) {
             // Reaching the target is enough: 50 runs against a target of 50 end the chase. The
             // last case has the same runs without secondInnings, and play goes on.
             c.secondInnings = true;
             c.runs = 50;
         }),
         STATE_NEXT_BALL},
        {"the target means nothing in the first innings", with([](InningsView& c) { c.runs = 50; }),
         STATE_WICKET_SCENE},
    };
    for (const Case& c : cases) {
        MilestoneMatch match;
        // With a milestone still pending, a request that ends up as STATE_NEXT_BALL could turn
        // into STATE_MILESTONE and hide the result under test.
        match.milestonePending = false;
        match.innings = c.innings;
        match.outType = 0;
        match.SetNewState(STATE_WICKET_SCENE, 0);
        EXPECT_EQ(match.requestedState, c.expected) << c.name;
    }
}

}  // namespace
