#pragma once
// The cut-scene page of a match: every scripted scene is a match state that this page sets up on its
// first frame and advances on every frame until it requests the state after it.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/match/MatchState.h"
#include "game/scenes/DayStartScenes.h"

class CGamePlayModule;
class Model;
class Puppet;
struct ReviewPlayback;
class SceneScorecard;

/// The scoreboard's sub-pages that the scenes lead to: after a wicket, and before the first ball of
/// a session or an over.
inline constexpr int kScoreboardAfterWicket = 2;
inline constexpr int kScoreboardBeforeFirstBall = 3;

/// The opening scenes' own flags; the start values are those of a fresh match.
struct OpeningSceneFlags {
    /// The fly-over has run long enough for the pre-match stadium card to show beside Skip.
    std::uint8_t preMatchCard = 0;
    std::uint8_t entryFinished = 0;
    std::uint8_t morningSessionStart = 0;
    /// The entry scene has drawn a frame since it started.
    std::uint8_t entryDrawn = 0;
    /// Belongs to the innings-over scenes; the opening walk-outs clear it every frame.
    std::uint8_t walkOutFinished = 0;
    /// The innings-over state has yet to start its summary screen after the walk-out.
    std::uint8_t inningsOverStart = 0;
};

/// The between-ball scenes' own state; the start values are those of a fresh match.
struct BetweenBallState {
    /// The batsman whose milestone bar shows (written by the milestone check); -1 none.
    std::int32_t milestoneBatsman = -1;
    /// The new batsman's bar slides in as the 2D pass counts this down from 100.
    std::int32_t newBatsmanSlide = 0;
};

/// Page 6 of the match module (`CGamePlayModule::CutSceneAnimPageUpdate` forwards to `Update`).
/// The page owns nothing: it borrows the match module for its whole life (the module owns the page)
/// and drives the module's puppets, the camera manager's cameras and the scorecard.
///
/// A scene ends when its clip or camera path is over or Skip is pressed. A scene whose camera path
/// or clip the content lacks would never end that way, so it ends at once, with a log line naming
/// what was missing. A scene figure the match has not loaded counts as a missing clip.
class CutScenePage {
public:
    explicit CutScenePage(CGamePlayModule& match) : match_(match) {}
    CutScenePage(const CutScenePage&) = delete;
    CutScenePage& operator=(const CutScenePage&) = delete;

    /// One frame of the current state: its set-up on the first frame, then its per-frame step. A
    /// state of the page without a scene does nothing.
    void Update();
    /// The 3D and 2D passes of the current state (`CutSceneAnimPageRender`, `CutSceneAnimPageRender2d`):
    /// the scene's ground, figures and props, then its overlays. States without a drawing draw nothing.
    void Render();
    void Render2d();

    /// The celebrations of a limited-overs win, ready for a page that shows them: the bowling side's
    /// (`InitialiseBowlerWinAnim`) or the batting side's with four team-mates dressed in its kit
    /// (`InitialiseBatsmanWinAnim`); then `UpdateWinAnimation` every frame and `RenderWinAnimation`
    /// in the 3D pass after the stadium. Every figure loops until the caller moves on.
    void InitialiseBowlerWinAnim();
    void InitialiseBatsmanWinAnim();
    void UpdateWinAnimation();
    void RenderWinAnimation();

    OpeningSceneFlags opening;
    BetweenBallState betweenBalls;
    SceneScorecard* scorecard = nullptr;  ///< Borrowed; may be null.
    /// Borrowed; the page's own day scenes unless replaced. May be null: the day then starts without
    /// its scenes.
    SessionScenes* sessions = &dayStart_;

private:
    friend class DayStartScenes;

    /// What the page does in one state: the scene's set-up on the state's first frame, its step on
    /// every frame (after the set-up in the first), and its 3D and 2D passes. Null parts do nothing;
    /// a state without a scene has none.
    struct Scene {
        void (CutScenePage::*setUp)() = nullptr;
        void (CutScenePage::*step)() = nullptr;
        void (CutScenePage::*render)() = nullptr;
        void (CutScenePage::*render2d)() = nullptr;
    };
    /// The scenes by match state.
    [[nodiscard]] static const std::array<Scene, kMatchStateCount>& Scenes();

    void IntroSetUp();
    void IntroStep();
    void TossSetUp();
    void TossStep();
    void OpenersSetUp();
    void OpenersStep();
    void EntrySetUp();
    void EntryStep();
    void WalkBackSetUp();
    void WalkBackStep();
    void MilestoneSetUp();
    void MilestoneStep();
    void HawkEyeSetUp();
    void HawkEyeStep();
    void WalkOffSetUp();
    void WalkOffStep();
    void WalkInSetUp();
    void WalkInStep();
    void AppealSetUp();
    void AppealStep();
    void StumpsBrokenSetUp();
    void StumpsBrokenStep();
    void ReviewSetUp();
    void ReviewStep();
    void InningsOverSetUp();
    void InningsOverStep();
    /// The players walk off at the end of an innings; the sides change over as it starts (except in
    /// a power-play match, which has one innings). It ends with its camera path or on Skip.
    void InitialiseWalkOutCutscene();
    void UpdateWalkOutCutscene();
    void RenderWalkOutCutscene();
    /// The innings-over summary after the walk-out: the players dressed for the new innings, then
    /// the summary until its Continue, which starts the next innings or a Test break, or leaves a
    /// power-play match for the menus.
    void InitialiseInningOverCutscene();
    void UpdateInningOverCutscene();
    // The end of the match (EndOfMatchScenes.cpp): the limited-overs result with its records,
    // saves and cup-won screen, and the end of a Test under its summary.
    void MatchOverSetUp();
    void MatchOverStep();
    void DrawMatchOverScene();
    void DrawMatchOverOverlay();
    /// After a won match of the modes that keep it, the user's run rate for the menus, once the
    /// switch to them is asked for.
    void ReportRunRate();
    /// The one-frame "Saving Data" screen over the scene.
    void DrawSavingScreen();
    void TestOverSetUp();
    void TestOverStep();
    void DrawTestOverScene();
    void DrawTestOverOverlay();
    /// One frame of the review's slow motion, back and forth, for the recorded position `z`.
    void StepReview(ReviewPlayback& review, std::int32_t z);
    /// The third umpire's verdict: the walk-off, or the next ball with the run credited.
    void DecideReview(std::int32_t z);
    // The breaks of a Test's day (SessionBreakScenes.cpp).
    /// The walk-off for lunch and at the close of play.
    void BreakWalkOffSetUp();
    void LunchWalkOffStep();
    void CloseOfPlayStep();
    void TeaSetUp();
    void TeaStep();
    /// The lunch, tea and close-of-play summaries, each until its Continue.
    void SessionSummaryStep();
    /// The batsmen walking out after lunch and after tea.
    void WalkOutAfterBreakSetUp();
    void WalkOutAfterBreakStep();
    /// The screens' Continue has completed; the press is used up.
    bool ContinueTaken();
    /// A scene that ends on Continue takes only presses made while it shows: one still held from
    /// the screen before, with Continue's number, is let go.
    void ForgetEarlierPresses();
    /// The break's figures back on time-based playback: the batsmen (only the striker when
    /// `strikerOnly`), the umpire and the whole fielding side.
    void BreakFiguresTimeBased(bool strikerOnly) const;

    /// Puts the scene's path on the cinematic camera (mode first when `modeFirst`, else after the
    /// reset), remembering whether the content has it.
    void StartCamera(std::string_view path, bool modeFirst);
    /// The camera path is over, or missing.
    [[nodiscard]] bool CameraOver() const;
    /// Plays `clip` on `puppet` from the start, placed at the origin and, when `resetScale`, at full
    /// size; whether the figure now plays it (a missing figure or clip is logged).
    bool PrepareFigure(Puppet* puppet, std::string_view clip, bool loop, bool resetScale = true);
    /// Over when the clip ended, or when it never started.
    [[nodiscard]] static bool ClipOver(const Puppet* puppet, bool playing);
    void Advance(Puppet* puppet) const;
    [[nodiscard]] Puppet* Striker() const;
    [[nodiscard]] Puppet* NonStriker() const;
    [[nodiscard]] Puppet* Bowler() const;
    [[nodiscard]] Puppet* Keeper() const;
    /// The batting side's figure at `slot`; null outside the side.
    [[nodiscard]] Puppet* Batsman(std::int32_t slot) const;
    /// Puts every fielder back on his waiting stance.
    void FieldersToAlert() const;
    /// The frame time, cut to `most` ms for everyone who reads it later in this frame.
    void LimitFrameTime(std::int32_t most) const;
    void UpdateCameras() const;
    /// The crowd's model moves on by the frame time.
    void UpdateCrowd() const;
    /// The walking batsman's root into the tracking view's target.
    void TrackFigure(const Puppet* puppet) const;
    /// The state after the openers' walk-in: the tutorial of the side the user plays first when it
    /// is still pending, else the scoreboard before the first ball.
    void RequestFirstBall();
    [[nodiscard]] bool UserBowls() const;
    [[nodiscard]] std::int32_t FrameMs() const;
    /// The cut-scene timer moves on by the frame time (it stops at its largest value).
    void AddSceneTime() const;
    void Log(std::string_view text) const;

    // Drawing (CutScenePageRender.cpp): the scenes' passes, then their parts.
    void DrawIntroScene();
    void DrawIntroOverlay();
    void DrawTossScene();
    void DrawTossOverlay();
    void DrawOpenersScene();
    void DrawOpenersOverlay();
    void DrawEntryScene();
    void DrawEntryOverlay();
    void DrawWalkBackScene();
    void DrawMilestoneScene();
    void DrawMilestoneOverlay();
    void DrawHawkEyeScene();
    /// The saving frame on the view's first drawn frame, Skip on every other.
    void DrawHawkEyeOverlay();
    void DrawWalkOffScene();
    void DrawWalkOffOverlay();
    void DrawWalkInScene();
    void DrawWalkInOverlay();
    void DrawInningsOverScene();
    void DrawInningsOverOverlay();
    void DrawBreakWalkOffScene();
    void DrawTeaScene();
    void DrawWalkOutAfterBreakScene();
    void DrawSessionSummary();
    void DrawAppealScene();
    void DrawStumpsBrokenScene();
    void DrawStumpsBrokenOverlay();
    void DrawReviewScene();
    void DrawReviewOverlay();
    /// The strip that names the wicket-keeper, for the layout in use.
    void DrawKeeperNameBar();
    /// The stumps model `stumps` when there is one.
    void DrawProp(Model* stumps) const;
    /// `puppet` in its own kit (vertex frame 0) with its ground shadow under bones A and B.
    void DrawUnmirroredWithShadow(Puppet* puppet, std::int32_t boneA, std::int32_t boneB) const;
    void DrawStadium() const;
    void DrawStumps() const;
    void Draw(Puppet* puppet) const;
    void DrawWithShadow(Puppet* puppet, std::int32_t boneA, std::int32_t boneB) const;
    void DrawStrikerMirroredIfLeftHanded() const;
    /// The bowler, turned square and mirrored when he bowls left-arm; with `turnOnlyIfMirrored` a
    /// right-arm bowler keeps the way he faces.
    void DrawBowlerMirroredIfLeftArm(bool turnOnlyIfMirrored = false) const;
    void DrawFieldersWithShadows(bool skipBowlerAndKeeper) const;
    void DrawUmpire() const;
    void DrawSkip();
    void DrawNameBar() const;
    /// The two lines of a name bar; null lines are left out.
    void DrawNameLines(const char* first, const char* second, bool firstInHeading) const;
    void DrawOpenersNames() const;
    void DrawWalkOffFigures() const;
    void DrawLoadingCover() const;
    [[nodiscard]] bool LargeLayout() const;

    CGamePlayModule& match_;
    DayStartScenes dayStart_{*this};
    bool cameraFound_ = false;
    /// The clip that ends the current scene started.
    bool sceneClipPlaying_ = false;
    /// The batting slot of the batsman walking off or in.
    std::int32_t walkerSlot_ = -1;
    bool missingSessionsLogged_ = false;
    /// The review has seen enough to decide.
    bool reviewDone_ = false;
};
