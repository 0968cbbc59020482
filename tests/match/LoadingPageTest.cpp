// The match content loading and the loading page's choice of where a match starts.

#include <gtest/gtest.h>

#include <vector>

#include "game/match/GamePlayModule.h"
#include "game/match/Stadium.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/ImageManager.h"
#include "game/shell/LoadingManager.h"
#include "tests/match/MatchFixture.h"

namespace {

using LoadingPage = MatchTest;

TEST_F(LoadingPage, TheProgressRunsThroughEveryStepToAHundred) {
    Start();
    std::vector<std::int32_t> progress;
    // The first frame runs whatever state Start leaves the match in; after that the loop lasts as
    // long as the loading state. The limit of 40 frames keeps a stalled load from hanging the
    // test.
    for (int i = 0; i < 40 && (i == 0 || Match().currentState == STATE_LOADING); ++i) {
        Frames(1);
        const std::int32_t now = Data().loadingManager->progressPercent;
        // Repeated values are collapsed, so the test fixes the order of the percentages and not
        // how many frames each one stays up.
        if (progress.empty() || progress.back() != now) {
            progress.push_back(now);
        }
    }
    const std::vector<std::int32_t> expected{2, 4, 6, 8, 20, 35, 50, 65, 80, 85, 90, 95, 100};
    EXPECT_EQ(progress, expected);
}

TEST_F(LoadingPage, TheContentIsMadeOnceAndTheImagesRegisteredInOrder) {
    Start();
    LoadMatch();
    CGamePlayModule& match = Match();
    // This one is an ASSERT because the next lines dereference the stadium.
    ASSERT_NE(match.stadiumObject, nullptr);
    EXPECT_NE(match.stadiumObject->stadiumModel, nullptr);
    EXPECT_EQ(match.stadiumObject->crowdModel, nullptr);
    EXPECT_NE(match.balls.ball, nullptr);
    for (const auto& spare : match.balls.spares) {
        EXPECT_NE(spare, nullptr);
    }
    EXPECT_NE(match.balls.shadow, nullptr);
    EXPECT_NE(match.collisionBall, nullptr);
    EXPECT_NE(match.pitchMarker, nullptr);
    EXPECT_NE(match.stumps, nullptr);
    EXPECT_NE(match.stumpsReverseRunOut, nullptr);
    EXPECT_NE(match.characterShadow, nullptr);
    EXPECT_NE(match.userQuad, nullptr);
    EXPECT_EQ(match.imagesPending, 0);
    // The four ids run on from 7000 in the order the images are registered, so adding or moving a
    // registration shifts the ids after it.
    EXPECT_EQ(match.backgroundImageId, 7000);
    EXPECT_EQ(match.matchDataImageId, 7001);
    EXPECT_EQ(match.buttonSheetImageId, 7002);
    EXPECT_EQ(match.flagAtlasImageId, 7003);
    EXPECT_TRUE(Data().imageManager->IsGroupLoaded(kImageGroupMatch));
}

TEST_F(LoadingPage, ANewMatchOpensWithTheFlyOver) {
    Start();
    LoadMatch();
    EXPECT_EQ(Match().currentState, STATE_INTRO);
}

TEST_F(LoadingPage, WhereAMatchStarts) {
    struct Case {
        const char* name;
        std::uint8_t battingTutorial;
        std::uint8_t bowlingTutorial;
        std::uint8_t resume;
        std::uint8_t skipScenes;
        std::uint8_t quickPlay;
        std::uint8_t quickMatch;
        MatchState expected;
    };
    // The columns follow the fields of Case. The two resume rows differ in quickMatch alone: with
    // 0 the resume is not tried for this kind of match, with 1 it is tried but finds nothing to
    // restore, and both end at the intro.
    const std::vector<Case> cases{
        {"batting tutorial", 1, 0, 0, 0, 0, 0, STATE_BATTING_TUTORIAL},
        {"bowling tutorial", 0, 1, 0, 0, 0, 0, STATE_BOWLING_TUTORIAL},
        {"a tutorial wins over a resume", 1, 0, 1, 0, 0, 1, STATE_BATTING_TUTORIAL},
        {"skipped scenes go to the toss", 0, 0, 0, 1, 0, 0, STATE_TOSS},
        {"a preset short match has no toss", 0, 0, 0, 1, 1, 0, STATE_OPENERS_WALK_OUT},
        {"a resume outside the saved modes starts afresh", 0, 0, 1, 0, 0, 0, STATE_INTRO},
        {"a resume that restores nothing starts afresh", 0, 0, 1, 0, 0, 1, STATE_INTRO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // The requests go in after Start and before LoadMatch, because the end of loading is where
        // the first state is chosen from them.
        Data().battingTutorialRequest = c.battingTutorial;
        Data().bowlingTutorialRequest = c.bowlingTutorial;
        Data().resumeFlag2 = c.resume;
        Data().cutScenesSkipped = c.skipScenes;
        Data().quickPlay = c.quickPlay;
        Data().quickMatch = c.quickMatch;
        LoadMatch();
        EXPECT_EQ(Match().currentState, c.expected);
        // The handler of this case is dropped before the next Start builds another, so no module
        // state carries over between rows.
        handler.reset();
    }
}

TEST_F(LoadingPage, ASecondMatchReusesNothingReleasedAndLoadsAgain) {
    Start();
    LoadMatch();
    // The request alone releases nothing yet; the frame that follows carries it out, and the
    // stadium is gone after it.
    Match().ChangeModuleReq(4, 0);
    Frames(1);
    ASSERT_EQ(Match().stadiumObject, nullptr);
    // Back into a match: the handler initialises the module again.
    Match().switchPending = 0;
    Match()._modSpecific_Initialize(0, nullptr);
    LoadMatch();
    EXPECT_EQ(Match().currentState, STATE_INTRO);
    EXPECT_NE(Match().stadiumObject, nullptr);
    // The numbering starts at 7000 again and does not carry on from the first match's images.
    EXPECT_EQ(Match().backgroundImageId, 7000);
}

}  // namespace
