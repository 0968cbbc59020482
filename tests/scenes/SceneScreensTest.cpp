// The scenes of a match drawn by the library on Mesa through its real entry points with the generated
// content: each between-ball scene and the end-of-Test scene from its first to its last frame, with its
// figure in the picture and on the ground at the start, the middle and the end; the end-of-over view
// of a whole over; Skip where the walk-out and the review show it; and the words that the scenes and
// the pass-and-play pop-up place on the small screen, found in the picture. With ORV_SCREENSHOT_DIR set
// the screenshots go there, else to the working folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/camera/Camera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/InningData.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/OutType.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/GameFont.h"
#include "game/shell/ModuleFactory.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/simulation/HawkEye.h"
#include "tests/match/DrawnMatchTest.h"
#include "tests/support/PngFile.h"
#include "tests/support/Rig.h"

namespace {

/// The host surface is twice the virtual screen each way.
constexpr int kSurfaceScale = 2;

/// A match module that can leave out its 2D pass (to see a scene under its summary) or draw the
/// pass-and-play pop-up over the play page.
class SceneMatch : public CGamePlayModule {
public:
    void _modSpecific_Render2D() override {
        if (hide2d) {
            engine->renderer->EndFrame();
            return;
        }
        if (!passAndPlayPopUp) {
            CGamePlayModule::_modSpecific_Render2D();
            return;
        }
        Renderer& renderer = *engine->renderer;
        renderer.Begin2D();
        CommonPlayPageRender2d();
        RenderPassNPlayModeDataIphone();
        renderer.End2D();
        renderer.EndFrame();
    }
    bool hide2d = false;
    bool passAndPlayPopUp = false;
};

class SceneFactory : public CModuleFactory {
public:
    std::unique_ptr<IProgramModule> GetProgramModulePtr(int id) override {
        if (id == kModuleMatch) {
            return std::make_unique<SceneMatch>();
        }
        return CModuleFactory::GetProgramModulePtr(id);
    }
};

/// A box of the virtual screen.
struct Box {
    int x0, y0, x1, y1;
};

/// The surface pixels of `box` that `take` picks, as the smallest virtual box holding them; nothing
/// when none does.
std::optional<Box> Extent(const RgbImage& image, Box box,
                          const std::function<bool(const RgbImage::Rgb&)>& take) {
    std::optional<Box> found;
    for (int y = box.y0 * kSurfaceScale; y < box.y1 * kSurfaceScale; ++y) {
        for (int x = box.x0 * kSurfaceScale; x < box.x1 * kSurfaceScale; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height || !take(image.At(x, y))) {
                continue;
            }
            const int vx = x / kSurfaceScale;
            const int vy = y / kSurfaceScale;
            if (!found) {
                found = Box{vx, vy, vx, vy};
            } else {
                found->x0 = std::min(found->x0, vx);
                found->y0 = std::min(found->y0, vy);
                found->x1 = std::max(found->x1, vx);
                found->y1 = std::max(found->y1, vy);
            }
        }
    }
    return found;
}

/// Near-white: the scenes' words on a dark cover or bar.
bool Bright(const RgbImage::Rgb& p) { return p.r > 170 && p.g > 170 && p.b > 170; }

/// The mean colour of `box`.
std::array<double, 3> MeanColour(const RgbImage& image, Box box) {
    std::array<double, 3> sum{};
    int n = 0;
    for (int y = box.y0 * kSurfaceScale; y < box.y1 * kSurfaceScale; ++y) {
        for (int x = box.x0 * kSurfaceScale; x < box.x1 * kSurfaceScale; ++x) {
            const RgbImage::Rgb p = image.At(x, y);
            sum[0] += p.r;
            sum[1] += p.g;
            sum[2] += p.b;
            ++n;
        }
    }
    for (double& s : sum) {
        s /= std::max(n, 1);
    }
    return sum;
}

/// The share of the pixels of `box` that differ between two pictures.
double ChangedShare(const RgbImage& a, const RgbImage& b, Box box) {
    int changed = 0;
    int n = 0;
    for (int y = box.y0 * kSurfaceScale; y < box.y1 * kSurfaceScale; ++y) {
        for (int x = box.x0 * kSurfaceScale; x < box.x1 * kSurfaceScale; ++x) {
            ++n;
            changed += a.At(x, y) == b.At(x, y) ? 0 : 1;
        }
    }
    return n == 0 ? 0.0 : static_cast<double>(changed) / n;
}

class SceneScreens : public DrawnMatchTest {
protected:
    void SetUp() override {
        DrawnMatchTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        TheGame().moduleHandler->factory = std::make_unique<SceneFactory>();
    }

    [[nodiscard]] SceneMatch& Scenes() const { return static_cast<SceneMatch&>(Current()); }

    /// A quick match to its first ball, the user batting.
    void ToFirstBall() {
        ASSERT_NO_FATAL_FAILURE(StartQuickMatch());
        for (int frame = 0; frame < 6000 && !AtBall(); ++frame) {
            rig->Frame(1);
        }
        ASSERT_TRUE(AtBall()) << "waiting in state " << Match().currentState;
    }
    [[nodiscard]] bool AtBall() const {
        return Match().currentState == STATE_NEXT_BALL && Match().statePending == 0;
    }

    /// Where the root bone of `figure` lies on the virtual screen through the current camera, and
    /// its height above the grass in metres; nothing when it is behind the camera.
    struct Seen {
        double x, y, height;
    };
    [[nodiscard]] std::optional<Seen> SeenAt(const Puppet* figure) const {
        if (figure == nullptr) {
            return std::nullopt;
        }
        const Vector3 root = ICommonModuleDataBase::GetPuppetBonePosition(figure, 0);
        return SeenAt({root.x / 65536.0, root.y / 65536.0, root.z / 65536.0});
    }
    /// The same for a point in metres.
    [[nodiscard]] std::optional<Seen> SeenAt(const std::array<double, 3>& p) const {
        const Camera* camera = Match().engine->currentCamera;
        if (camera == nullptr) {
            return std::nullopt;
        }
        const Matrix& m = camera->viewProjection;
        std::array<double, 4> clip{};
        for (int r = 0; r < 4; ++r) {
            clip[static_cast<std::size_t>(r)] = m[12 + r] / 65536.0;
            for (int c = 0; c < 3; ++c) {
                clip[static_cast<std::size_t>(r)] += m[4 * c + r] / 65536.0 * p[static_cast<std::size_t>(c)];
            }
        }
        if (clip[3] <= 0.0) {
            return std::nullopt;
        }
        return Seen{(clip[0] / clip[3] + 1.0) * 0.5 * Rig::kVirtualWidth,
                    (1.0 - clip[1] / clip[3]) * 0.5 * Rig::kVirtualHeight, p[1]};
    }

    /// The figure is in the picture, clear of its edges, with its root between the grass and a
    /// standing man's chest.
    void ExpectInFrame(const Puppet* figure, const std::string& what) {
        const std::optional<Seen> seen = SeenAt(figure);
        ASSERT_TRUE(seen.has_value()) << what << ": behind the camera";
        EXPECT_GT(seen->x, 10.0) << what;
        EXPECT_LT(seen->x, Rig::kVirtualWidth - 10.0) << what;
        EXPECT_GT(seen->y, 10.0) << what;
        EXPECT_LT(seen->y, Rig::kVirtualHeight - 10.0) << what;
        EXPECT_GT(seen->height, 0.3) << what << ": sunk into the grass";
        EXPECT_LT(seen->height, 1.6) << what << ": off the ground";
    }

    /// Plays `state` to its end twice: once to count its frames, once with a screenshot and a look
    /// at `figure()` on its first, middle and last frames. Each time it must end by itself and
    /// request `next`, with `figure()` playing `clip`.
    void PlayScene(const std::string& name, std::int32_t state, std::int32_t next,
                   const std::function<Puppet*()>& figure, const char* clip,
                   const std::function<void()>& before = {}) {
        SCOPED_TRACE(name);
        int length = 0;
        for (int pass = 0; pass < 2; ++pass) {
            if (before) {
                before();
            }
            Match().SetNewState(state, 0);
            rig->Frame(1);
            ASSERT_EQ(Match().currentState, state);
            int frame = 1;
            const auto look = [&](const char* when) {
                const std::string what = name + " " + when;
                ASSERT_TRUE(rig->Screenshot(ShotPath("scene_" + name + "_" + when + ".png")));
                ExpectInFrame(figure(), what);
                ASSERT_NE(figure(), nullptr);
                EXPECT_EQ(figure()->GetCurrentAnimName(kAnimationBone, 0), clip) << what;
            };
            if (pass == 1) {
                rig->Frame(1);
                ++frame;
                look("start");
            }
            while (Match().statePending == 0 && frame < 3000) {
                if (pass == 1 && (frame == length / 2 || frame == length - 1)) {
                    look(frame == length - 1 ? "end" : "middle");
                }
                rig->Frame(1);
                ++frame;
            }
            ASSERT_LT(frame, 3000) << "the scene does not end by itself";
            EXPECT_EQ(Match().requestedState, next);
            if (pass == 0) {
                length = frame;
                EXPECT_GT(length, 60) << "over within a second";
            } else {
                EXPECT_NEAR(frame, length, 3) << "the second showing lasts as long";
            }
            rig->Frame(1);
        }
    }

    [[nodiscard]] Puppet* Batsman(int slot) const {
        return slot >= 0 && static_cast<std::size_t>(slot) < kSidePlayers
                   ? Match().battingPlayers[static_cast<std::size_t>(slot)].player
                   : nullptr;
    }
    [[nodiscard]] Puppet* Striker() const { return Batsman(Data().striker); }

    /// Down on the Skip button, held while its pulse runs, then let go; true when `state` ended on the
    /// release (and not before it). The button must be drawn and pulse while the finger is down.
    bool SkipEnds(std::int32_t state) {
        const Box skip{410, 300, 455, 318};
        const RgbImage resting = rig->Capture();
        const std::array<double, 3> colour = MeanColour(resting, skip);
        EXPECT_GT(colour[2], colour[1] + 10.0) << "the blue Skip button is drawn";
        rig->Down({440, 308});
        rig->Frame(4);
        EXPECT_GT(ChangedShare(resting, rig->Capture(), skip), 0.1) << "the button pulses";
        rig->Frame(20);
        if (Match().currentState != state || Match().statePending != 0) {
            ADD_FAILURE() << "ended before the release";
            return false;
        }
        rig->Up({440, 308});
        for (int i = 0; i < 4 && Match().currentState == state; ++i) {
            rig->Frame(1);
        }
        return Match().currentState != state;
    }
};

TEST_F(SceneScreens, TheBetweenBallScenesShowTheirBatsmanFromStartToEnd) {
    ASSERT_NO_FATAL_FAILURE(ToFirstBall());
    MatchStatistics& stats = *Match().matchStats;
    PlayScene(
        "milestone", STATE_MILESTONE, STATE_NEXT_BALL, [&] { return Striker(); }, "reaching_milestone.a3d",
        [&] {
            Match().cutScenes.betweenBalls.milestoneBatsman = Data().striker;
            Match().infoBar.milestoneBatsman = Data().striker;
        });

    // The striker is bowled: he walks off, and after the scoreboard the next man walks in.
    stats.dismissedBatsman = static_cast<std::uint8_t>(Data().striker);
    stats.UpdateDataAfterEveryBall(0, OutType::kBowled, false, false);
    ASSERT_EQ(stats.currentInnings->wicketsDown, 1);
    const int out = stats.dismissedBatsman;
    PlayScene(
        "walk_off", STATE_BATSMAN_WALK_OFF, STATE_SCOREBOARD, [&] { return Batsman(out); },
        "walking_towards_pavillion.a3d");
    const int in = stats.newBatsmanId;
    EXPECT_NE(in, out);
    PlayScene(
        "walk_in", STATE_NEW_BATSMAN, STATE_NEXT_BALL, [&] { return Batsman(in); },
        "batsman_walking_towards_pitch_option_1.a3d");
}

TEST_F(SceneScreens, TheEndOfAnOverShowsEveryBallsTrack) {
    ASSERT_NO_FATAL_FAILURE(ToFirstBall());
    // Six balls batted by taps, the walk back skipped, the scoreboard after a wicket continued from.
    int idle = 0;
    for (int frame = 0; frame < 20000 && Match().currentState != STATE_OVER_HAWKEYE; ++frame) {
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
    ASSERT_NE(Match().hawkEye, nullptr);
    EXPECT_GE(Match().hawkEye->count, 6);
    // The start, the balls about to pitch, and the finished tracks; at the end a track's width near
    // the striker's stumps spans a few pixels, not a hair.
    int frames = 0;
    for (; frames < 3000 && Match().statePending == 0; ++frames) {
        rig->Frame(1);
        if (frames == 30 || frames == 200 || frames == 420) {
            ASSERT_TRUE(rig->Screenshot(ShotPath("scene_hawkeye_" + std::to_string(frames) + ".png")));
        }
        if (frames == 420) {
            constexpr double kTrackWidth = 2730.0 / 65536.0;
            const std::optional<Seen> left = SeenAt({0.0, 0.5, 11.0});
            const std::optional<Seen> right = SeenAt({kTrackWidth, 0.5, 11.0});
            ASSERT_TRUE(left.has_value() && right.has_value());
            EXPECT_GT(std::abs(right->x - left->x), 2.0) << "pixels across a track at the stumps";
        }
    }
    EXPECT_LT(frames, 3000) << "the view ends with its camera path";
    EXPECT_GT(frames, 420);
}

TEST_F(SceneScreens, TheEndOfATestShowsBothBatsmenUnderItsSummary) {
    ASSERT_NO_FATAL_FAILURE(ToFirstBall());
    Scenes().hide2d = true;
    Match().SetNewState(STATE_WINNING_SCENE, 0);
    rig->Frame(2);
    ASSERT_EQ(Match().currentState, STATE_WINNING_SCENE);
    int shown = 0;
    for (const int at : {1, 120, 400}) {
        rig->Frame(at - shown);
        shown = at;
        const std::string when = std::to_string(at);
        ASSERT_TRUE(rig->Screenshot(ShotPath("scene_winning_" + when + ".png")));
        ExpectInFrame(Striker(), "striker at frame " + when);
        ExpectInFrame(Batsman(Data().nonStriker), "non-striker at frame " + when);
    }
    EXPECT_EQ(Match().currentState, STATE_WINNING_SCENE) << "the scene waits for Continue";
}

TEST_F(SceneScreens, SkipEndsTheOpenersWalkOutAndTheReview) {
    ASSERT_NO_FATAL_FAILURE(ToFirstBall());
    Match().SetNewState(STATE_OPENERS_WALK_OUT, 0);
    rig->Frame(30);
    ASSERT_EQ(Match().currentState, STATE_OPENERS_WALK_OUT);
    EXPECT_TRUE(SkipEnds(STATE_OPENERS_WALK_OUT)) << "the walk-out";
    EXPECT_EQ(Match().currentState, STATE_SCOREBOARD);

    Match().SetNewState(STATE_NEXT_BALL, 0);
    rig->Frame(3);
    Match().fielding.runOutBatsmanZ = 700000;
    Match().SetNewState(STATE_THIRD_UMPIRE, 0);
    rig->Frame(10);
    ASSERT_EQ(Match().currentState, STATE_THIRD_UMPIRE);
    EXPECT_TRUE(SkipEnds(STATE_THIRD_UMPIRE)) << "the review";
    EXPECT_EQ(Match().currentState, STATE_NEXT_BALL) << "not out at 10.68 m";
}

TEST_F(SceneScreens, TheSmallScreenShowsItsWordsWhereTheyBelong) {
    // A quick-play match goes from the fly-over straight to the openers, under the loading cover.
    Data().quickPlay = 1;
    ASSERT_NO_FATAL_FAILURE(StartQuickMatch());
    // The last frame of the fly-over, before the openers walk out: "LOADING..." in the middle.
    for (int frame = 0; frame < 3000 && Match().requestedState != STATE_OPENERS_WALK_OUT; ++frame) {
        rig->Frame(1);
    }
    ASSERT_EQ(Match().currentState, STATE_INTRO);
    ASSERT_EQ(Match().requestedState, STATE_OPENERS_WALK_OUT);
    ASSERT_TRUE(rig->Screenshot(ShotPath("scene_intro_loading.png")));
    {
        const std::optional<Box> words = Extent(rig->Capture(), {100, 120, 380, 200}, Bright);
        ASSERT_TRUE(words.has_value()) << "no LOADING... on the screen";
        EXPECT_NEAR((words->x0 + words->x1) / 2.0, 240, 6);
        EXPECT_NEAR(words->y0, 152, 6);
        EXPECT_GT(words->x1 - words->x0, 30);
    }
    for (int frame = 0; frame < 6000 && !AtBall(); ++frame) {
        rig->Frame(1);
    }
    ASSERT_TRUE(AtBall());

    // The appeal's Skip stands where the other scenes' does.
    Match().SetNewState(STATE_APPEAL, 0);
    rig->Frame(3);
    ASSERT_EQ(Match().currentState, STATE_APPEAL);
    {
        const RgbImage appeal = rig->Capture();
        const std::array<double, 3> colour = MeanColour(appeal, {410, 300, 455, 318});
        EXPECT_GT(colour[2], colour[1] + 10.0) << "the blue Skip button";
        EXPECT_TRUE(Extent(appeal, {420, 300, 470, 318}, Bright).has_value()) << "the word Skip";
    }

    // The day's entry names the batsmen from the innings' own list, which need not be the roster's.
    MatchStatistics& stats = *Match().matchStats;
    InningData& innings = *stats.currentInnings;
    const int striker = Data().striker;
    const char* const kept = innings.playerNames[static_cast<std::size_t>(striker)];
    const Box firstLine{160, 262, 470, 280};
    std::array<int, 2> widths{};
    const std::array<const char*, 2> names{"W", "WWWWWWWWWWWWWW"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        innings.playerNames[static_cast<std::size_t>(striker)] = names[i];
        Match().SetNewState(STATE_ENTRY_SCENE, 0);
        rig->Frame(3);
        ASSERT_EQ(Match().currentState, STATE_ENTRY_SCENE);
        ASSERT_TRUE(rig->Screenshot(ShotPath("scene_entry_name_" + std::to_string(i) + ".png")));
        const std::optional<Box> words = Extent(rig->Capture(), firstLine, Bright);
        ASSERT_TRUE(words.has_value()) << names[i];
        widths[i] = words->x1 - words->x0;
        Match().SetNewState(STATE_NEXT_BALL, 0);
        rig->Frame(3);
    }
    innings.playerNames[static_cast<std::size_t>(striker)] = kept;
    // A drawn letter advances one pixel more than it measures.
    CFont* font = Data().GetFont(1);
    const int longer = CFont::GetWidthInPixel(font, names[1]) - CFont::GetWidthInPixel(font, names[0]) +
                       static_cast<int>(std::strlen(names[1]) - std::strlen(names[0]));
    EXPECT_NEAR(widths[1] - widths[0], longer, 4) << "the first line is the innings' name";
}

TEST_F(SceneScreens, ThePassAndPlayPopUpCentresEachNameByItsOwnWidth) {
    ASSERT_NO_FATAL_FAILURE(ToFirstBall());
    ICommonModuleDataBase& data = Data();
    data.passAndPlay = 1;
    std::strcpy(data.playerOneName.data(), "Ann");
    std::strcpy(data.playerTwoName.data(), "Bartholomew");
    Scenes().passAndPlayPopUp = true;
    // The pop-up's words: grey on its orange face.
    const auto grey = [](const RgbImage::Rgb& p) {
        return std::abs(p.r - p.b) < 40 && std::abs(p.r - p.g) < 40 && p.r > 60 && p.r < 200;
    };
    CFont* font = data.GetFont(1);
    for (const int turnOne : {1, 0}) {
        const char* name = turnOne != 0 ? "Ann" : "Bartholomew";
        SCOPED_TRACE(name);
        data.passAndPlayState.passPlayTurnOne = turnOne;
        Match().RestartPassNPlayPopUp();
        for (int i = 0; i < 40 && Match().handOverMessage == 0; ++i) {
            rig->Frame(1);
        }
        ASSERT_EQ(Match().handOverMessage, 1);
        rig->Frame(30);
        ASSERT_TRUE(rig->Screenshot(ShotPath(std::string("scene_pass_and_play_") + name + ".png")));
        const std::optional<Box> words = Extent(rig->Capture(), {180, 138, 300, 152}, grey);
        ASSERT_TRUE(words.has_value());
        // The pop-up halves the width in whole pixels.
        const std::int32_t halfWidth = CFont::GetWidthInPixel(font, name) / 2;
        EXPECT_NEAR(words->x0, 237 - halfWidth, 4);
    }
    data.passAndPlay = 0;
}

}  // namespace
