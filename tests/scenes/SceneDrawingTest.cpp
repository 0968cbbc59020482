// What the cut-scene page draws for its scenes, on the match module loaded on a fake engine: the
// figures (mirrored where the bowler bowls left-arm), their ground shadows and the loading cover.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/CutScenePage.h"
#include "game/shell/CommonModuleDataBase.h"
#include "tests/match/MatchFixture.h"

namespace {

/// Records each figure as it is drawn, and counts the models drawn.
class FigureRecorder : public RecordingRenderer {
public:
    // The base class takes the same engine and log, so whatever this class does not override is
    // still handled by RecordingRenderer.
    FigureRecorder(Engine* engine, DrawLog& log) : RecordingRenderer(engine, log) {}
    using Renderer::Render;
    // The scale and the culling flag are copied at the moment of the draw, because the page may
    // change both again before the test looks at them. Nothing is passed on to the base class, so
    // a figure leaves only this record.
    void Render(Puppet* puppet, bool /*useMatrix*/) override {
        figures.push_back({puppet, puppet->scale.x, frontFaceCulling});
    }
    // Keeps the pointer alone, which is enough to tell one model from another by identity.
    void Render(Model* model, bool /*useMatrix*/) override { models.push_back(model); }

    struct Drawn {
        const Puppet* puppet;
        Fixed scaleX;
        // The renderer's front-face culling at the draw. A negative x scale reverses the winding
        // of the triangles, so a mirrored figure needs the opposite faces culled.
        bool mirrored;
    };
    std::vector<Drawn> figures;
    std::vector<const Model*> models;
};

// Loads a match, puts an empty puppet in every batting and fielding slot, and lets the recorder
// stand in for the engine's renderer while a CutScenePage draws. Tests set the match state, render
// the page and compare the recorded pointers with the puppets here.
class SceneDrawing : public MatchTest {
protected:
    void SetUp() override {
        Start();
        LoadMatch();
        page = std::make_unique<CutScenePage>(Match());
        saved = engine.renderer;
        // Swapped in only after the match has loaded, so objects that took their renderer while
        // loading keep the engine's own.
        engine.renderer = &recorder;
        for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
            batsmen[slot] = std::make_unique<Puppet>(&engine);
            fielders[slot] = std::make_unique<Puppet>(&engine);
            // The slots hold plain pointers; the arrays of this fixture own the puppets.
            Match().battingPlayers[slot].player = batsmen[slot].get();
            Match().fieldingPlayers[slot].player = fielders[slot].get();
        }
        Data().striker = 0;
        Data().nonStriker = 1;
        Data().bowlingTeam = 0;
    }
    // The puppets and the recorder are members of this fixture and die before its base, so the
    // match and the engine must let go of them here.
    void TearDown() override {
        for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
            Match().battingPlayers[slot].player = nullptr;
            Match().fieldingPlayers[slot].player = nullptr;
        }
        engine.renderer = saved;
    }
    [[nodiscard]] std::size_t ShadowsDrawn() const {
        const Model* shadow = Match().characterShadow.get();
        return static_cast<std::size_t>(std::count(recorder.models.begin(), recorder.models.end(), shadow));
    }

    DrawLog log;
    // Declared after the log, which it takes by reference and which must therefore exist first.
    FigureRecorder recorder{&engine, log};
    Renderer* saved = nullptr;
    std::array<std::unique_ptr<Puppet>, kSidePlayers> batsmen;
    std::array<std::unique_ptr<Puppet>, kSidePlayers> fielders;
    // Declared last, so it is destroyed before the puppets and the recorder.
    std::unique_ptr<CutScenePage> page;
};

TEST_F(SceneDrawing, TheBowlerWalkingBackIsMirroredOnlyWhenHeBowlsLeftArm) {
    ASSERT_NE(Match().characterShadow, nullptr);
    // The first team's first bowler bowls left-arm, its second right-arm.
    for (const auto& [bowler, leftArm] : {std::pair{0, true}, std::pair{1, false}}) {
        // Both passes share one recorder; without clearing, the second would find figures left by
        // the first.
        recorder.figures.clear();
        recorder.models.clear();
        Data().currentBowler = static_cast<std::int8_t>(bowler);
        Match().currentState = STATE_BOWLER_WALK_BACK;
        page->Render();
        const auto drawn =
            std::find_if(recorder.figures.begin(), recorder.figures.end(),
                         [puppet = fielders[bowler].get()](const auto& d) { return d.puppet == puppet; });
        ASSERT_NE(drawn, recorder.figures.end()) << "bowler " << bowler;
        EXPECT_EQ(drawn->mirrored, leftArm) << "bowler " << bowler;
        EXPECT_EQ(drawn->scaleX, leftArm ? -kFixedOne : kFixedOne) << "bowler " << bowler;
        // The flag must be back to normal once the page is done, or whatever is drawn next would
        // lose its front faces.
        EXPECT_FALSE(recorder.frontFaceCulling);
        // Both batsmen and all eleven fielders, each once and each with two shadows.
        const std::size_t umpires = Match().umpire != nullptr ? 1 : 0;
        // Two batsmen and eleven fielders make 13, or 14 with an umpire, which gives 26 or 28
        // shadows.
        EXPECT_EQ(recorder.figures.size(), 13 + umpires) << "bowler " << bowler;
        EXPECT_EQ(ShadowsDrawn(), 2 * recorder.figures.size()) << "bowler " << bowler;
    }
}

TEST_F(SceneDrawing, TheOpenersWalkOutDrawsTheStrikerWithHisShadows) {
    Match().currentState = STATE_OPENERS_WALK_OUT;
    page->Render();
    ASSERT_EQ(recorder.figures.size(), 1U);
    EXPECT_EQ(recorder.figures[0].puppet, batsmen[0].get());
    EXPECT_EQ(ShadowsDrawn(), 2U);
}

TEST_F(SceneDrawing, TheIntroCoversTheScreenOnlyAsItHandsOverToTheWalkOut) {
    Match().currentState = STATE_INTRO;
    // Screen quads draw through the renderer they were made with: the fake engine's own.
    const auto covered = [&] {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test and the rest of the line may vary.
        return std::any_of(engine.drawLog.begin(), engine.drawLog.end(),
                           [](const std::string& line) { return line.rfind("quad 0 0 1025 769", 0) == 0; });
    };
    // The uncovered case has to come first: the draw log is not cleared between the two renders,
    // so an earlier cover would still be found.
    Match().requestedState = STATE_TOSS;
    page->Render2d();
    EXPECT_FALSE(covered());
    Match().requestedState = STATE_OPENERS_WALK_OUT;
    page->Render2d();
    EXPECT_TRUE(covered());
}

TEST_F(SceneDrawing, TheInningsAndDayScenesDrawTheirOwnFigures) {
    Puppet umpire(&engine);
    std::unique_ptr<Puppet> matchUmpire = std::move(Match().umpire);
    // The match's pointer only borrows this local puppet. It must be released before the scope
    // ends, or it would delete an object on the stack. The checks in between are all non-fatal, so
    // the release is always reached; an ASSERT there could return early.
    Match().umpire = std::unique_ptr<Puppet>(&umpire);
    struct Case {
        const char* name;
        std::int32_t state;
        std::uint8_t firstPartOver;
        // Compared as a whole vector, so the order of drawing counts as well as the set of
        // figures.
        std::vector<const Puppet*> drawn;
    };
    const std::vector<Case> cases{
        {"walk-out: openers' slots and the first seven fielders",
         STATE_INNINGS_OVER,
         0,
         {batsmen[0].get(), batsmen[1].get(), fielders[0].get(), fielders[1].get(), fielders[2].get(),
          fielders[3].get(), fielders[4].get(), fielders[5].get(), fielders[6].get()}},
        {"innings summary: none", STATE_INNINGS_OVER, 1, {}},
        {"entry: five fielders and the umpire",
         STATE_ENTRY_SCENE,
         0,
         {fielders[0].get(), fielders[1].get(), fielders[2].get(), fielders[3].get(), fielders[4].get(),
          &umpire}},
        {"walk-in: the striker", STATE_ENTRY_SCENE, 1, {batsmen[0].get()}},
    };
    Data().striker = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.figures.clear();
        recorder.models.clear();
        Match().currentState = c.state;
        // Both flags get the case's value, so one table serves the two states, each of which has a
        // first and a second part.
        page->opening.walkOutFinished = c.firstPartOver;
        page->opening.entryFinished = c.firstPartOver;
        page->Render();
        std::vector<const Puppet*> drawn;
        for (const auto& figure : recorder.figures) {
            drawn.push_back(figure.puppet);
        }
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(ShadowsDrawn(), 2 * drawn.size());
    }
    static_cast<void>(Match().umpire.release());
    Match().umpire = std::move(matchUmpire);
}

TEST_F(SceneDrawing, TheBatsmenWalkingOutAfterABreakStayWhereTheirWalksPutThem) {
    Data().striker = 0;
    Data().nonStriker = 1;
    for (const std::int32_t state : {STATE_RESUME_AFTER_LUNCH, STATE_RESUME_AFTER_TEA}) {
        SCOPED_TRACE(state);
        const Vector3 walked{12345, 0, -400000};
        // In 16.16 fixed point this is about 0.19 across and -6.1 along. It is set once, before
        // the frames, so a shift repeated on each render would add up and show.
        batsmen[1]->translation = walked;
        for (int frame = 0; frame < 3; ++frame) {
            recorder.figures.clear();
            Match().currentState = state;
            page->Render();
            std::vector<const Puppet*> drawn;
            for (const auto& figure : recorder.figures) {
                drawn.push_back(figure.puppet);
            }
            EXPECT_EQ(drawn, (std::vector<const Puppet*>{batsmen[0].get(), batsmen[1].get()}));
            EXPECT_EQ(batsmen[1]->translation.x, walked.x) << "frame " << frame;
            EXPECT_EQ(batsmen[1]->translation.z, walked.z) << "frame " << frame;
        }
    }
}

TEST_F(SceneDrawing, TheWinningCelebrationDrawsBothBatsmenAndFourTeamMates) {
    // Called directly, without setting a match state first.
    page->RenderWinAnimation();
    std::vector<const Puppet*> drawn;
    for (const auto& figure : recorder.figures) {
        drawn.push_back(figure.puppet);
    }
    EXPECT_EQ(drawn, (std::vector<const Puppet*>{batsmen[0].get(), batsmen[1].get(), fielders[0].get(),
                                                 fielders[1].get(), fielders[2].get(), fielders[3].get()}));
    // Six figures with two shadows each.
    EXPECT_EQ(ShadowsDrawn(), 12U);
}

}  // namespace
