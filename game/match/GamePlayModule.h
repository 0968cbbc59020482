#pragma once
// The match module: everything between leaving the menus and returning to them.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "game/match/ControllerBinding.h"
#include "game/match/DeliveryOutcome.h"
#include "game/match/DeliveryState.h"
#include "game/match/FieldingPageState.h"
#include "game/match/InfoBars.h"
#include "game/match/MatchContent.h"
#include "game/match/MatchEndState.h"
#include "game/match/MatchHudQuads.h"
#include "game/match/MatchPageMachine.h"
#include "game/match/MatchSceneScorecard.h"
#include "game/match/MatchSides.h"
#include "game/match/MatchSimulationLink.h"
#include "game/match/MatchState.h"
#include "game/match/OverlayState.h"
#include "game/match/PausePageState.h"
#include "game/match/TimingBar.h"
#include "game/match/TossState.h"
#include "game/match/WicketScene.h"
#include "game/scenes/BattingRegions.h"
#include "game/scenes/CutScenePage.h"
#include "game/scenes/TutorialState.h"
#include "game/scoring/MatchRules.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/shell/MatchImages.h"
#include "game/shell/MatchModule.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/simulation/BatsmenRunning.h"
#include "game/simulation/ButtonPressBlock.h"
#include "game/simulation/FielderNameBar.h"
#include "game/simulation/PlayerController.h"

class Achievements;
class CharacterTextureManager;
struct ContinueArea;
class MatchStatistics;
class Model;
class Puppet;
class Quad;
class Renderer;
namespace match_resume {
struct MatchModuleValues;
}  // namespace match_resume
namespace tutorial_pages {
struct ButtonAreas;
struct WelcomeTexts;
}  // namespace tutorial_pages

/// The program module of a match (module id 1). The module handler makes it once and initialises it
/// at every entry into a match; each entry starts on the loading page, which loads the match content
/// a step a frame through the loading manager and then starts a tutorial, a new match or a resumed
/// one.
///
/// The module is a machine of 44 states (`MatchState`), each shown by a page: an update, a 3D render
/// and a 2D render, found through `StatePageTable` and `PageTable`; where the machine stands is its
/// `MatchPageMachine`. A state asked for with `SetNewState` (or written into `requestedState` with
/// `statePending` by the bowling controllers) becomes current at the start of the next update, with
/// its `stateFirstEntry` byte set for its page's one-shot set-up. While `replayActive` is set the
/// replay page runs in all three passes instead. Page slots with no page do nothing.
///
/// The module is also the match's blackboard: it owns the stadium, the ball and the props
/// (`MatchContent`), the sides and their controllers (`MatchSides`) and the HUD quads
/// (`MatchHudQuads`), and the pages and the simulation, scoring and cut-scene code read and write
/// these and its own members directly. The engine, the common data and the game object are borrowed
/// through the base class; every operation copes with a missing engine service by leaving out what
/// needs it.
class CGamePlayModule : public IMatchModule,
                        public MatchPageMachine,
                        public MatchContent,
                        public MatchSides,
                        public MatchHudQuads {
public:
    using PageFunction = void (CGamePlayModule::*)();
    /// A page: its update, 3D render and 2D render; null for a part the page does not have.
    struct Page {
        PageFunction update = nullptr;
        PageFunction render = nullptr;
        PageFunction render2d = nullptr;
    };
    /// The number of pause-menu labels and their field width.
    static constexpr std::size_t kPauseOptions = 4;
    static constexpr std::size_t kPauseLabelBytes = 20;
    /// Input key 27, the continue key of the match pages.
    static constexpr std::uint32_t kContinueKeyId = 27;

    CGamePlayModule();
    /// Releases the match content through the loading manager.
    ~CGamePlayModule() override;

    /// The pages by page id; empty slots are null.
    [[nodiscard]] static const std::array<Page, kMatchPageSlots>& PageTable();

    // The page machine and module hooks (GamePlayModule.cpp).
    void SetNewState(int state, int param) override;
    int _modSpecific_Initialize(int param, int* extra) override;
    int _modSpecific_LoadModule() override { return 0; }
    void _modSpecific_Reset() override {}
    int _modSpecific_Update(int value) override;
    void _modSpecific_Render3D() override;
    void _modSpecific_Render2D() override;
    int GetSelfID() override;
    std::unique_ptr<IChangeModuleParams> RetrieveChangeParamsFor(int newId) override;
    int PutChangeParams(int oldId, IChangeModuleParams* params) override;

    // Content loading (MatchContentLoading.cpp, MatchCharacters.cpp).
    int LoadGamePlayAnimations() override;
    int LoadNewBrisvalAnimation();
    int LoadGamePlayImages() override;
    int LoadGamePlayCommonData() override;
    /// Loads both sides, the umpire and the drinks box, dresses them in their kits and sets up the
    /// controllers. Once per match: 0, doing nothing, when the kits are already loaded; else 1.
    int LoadCharacters();
    /// A new innings: the kits of the sides now batting and bowling replace the old ones on both
    /// sides, the keeper's on fielding slot 10. Nothing before the players are loaded.
    void DressSidesForNewInnings();
    int UnLoadCharacters() override;
    int UnLoadGamePlayCommonData() override;
    void CreateMatchStatistics() override;
    void DeleteInitialisationQuads() override;
    void SaveResumeSeriesMatch() override;
    void SaveQuickMatchData() override;
    void DeleteTutorial() override;
    void DeleteContentTexture() override;
    void DeleteMatchStatistics() override;
    /// Deletes the coin, the toss umpire and the two captains.
    void DeleteTossPlayers();

    // The controllers (MatchControllers.cpp).
    /// Creates the controllers that do not exist yet, binds the batting and bowling controllers of the
    /// innings to the striker and the bowler, and links them with the ball, the fielders and the
    /// keeper. A striker or bowler slot outside the side is taken as slot 0.
    void InitAIControllers();
    /// Unlinks the controllers from the ball and each other, then deletes them.
    void DeleteAIControllers();
    /// Binds controller `id` (`ControllerId`) to the holder's player; ids 0 and 3 become the batting
    /// controller, 1 and 4 the bowling one. Another id only hands the holder's controller its player.
    void SetController(short id, PlayerController* holder);

    // The loading page (LoadingPage.cpp).
    void LoadingPageUpdate();
    void LoadingPageRender() {}
    void LoadingPageRender2d();
    /// Requests the state that would follow a scene the settings skip (`SkippedScene`); other
    /// values do nothing.
    void CutSceneOff(int scene);
    /// Restores the saved match of the current mode; whether anything was restored.
    bool LoadQuickMatchData();
    // Every mode is saved and read through the one resume writer and reader: these do nothing.
    void ResetAllLoadQuickMatchData() {}
    void LoadTwenty20MatchData() {}
    void SaveTwenty20MatchData() {}
    void LoadOneDayMatchData() {}
    void SaveOneDayMatchData() {}
    void LoadPowerPlayMatchData() {}
    void SavePowerPlayMatchData() {}
    /// Empties the resume file of the current mode, so that no match of it resumes: at the end of a
    /// cup match, of a Test of the series and of a power-play innings.
    void ResetResumeGameFile();
    /// 1 when it has requested the milestone scene for a batsman who just reached a milestone.
    virtual int CheckBatsmanMilestone();
    /// The scorecard's view of the innings; none without a scorecard.
    [[nodiscard]] virtual std::optional<InningsView> CurrentInnings() const;

    // The common play page (CommonPlayPage.cpp, CommonPlayPageRender.cpp).
    /// One frame of a delivery: the controllers, the ball, the keeper and the camera, and the
    /// decisions that end the delivery.
    void CommonPlayPageUpdate();
    void CommonPlayPageRender();
    /// The in-play HUD: the controllers' own drawing, the information bars, the score bar and the
    /// pause button.
    void CommonPlayPageRender2d();
    /// The human batsman's timing bar, once a frame: the needle runs as the ball comes on and stops
    /// where the shot was timed. It prepares the bar's quads and draws nothing.
    void RenderBattingBar();
    void RenderBattingBarIphone();
    /// The region of the batting matrix the delivery falls in (0 none, 1 to 12), kept in `delivery`.
    std::int32_t GetBattingMatrixRegion();
    /// Classifies the bowler's aim in the striker's batting matrix, for the next frame's region.
    void RenderBattingAIQuads();
    /// While a replay runs, slows the frame time to 0.7 of itself for the rest of the frame.
    void UpdateCinematicReplayCameraStates();
    /// Ends the replay when the settings switch replays off.
    void ResetReplay();
    /// The Test breaks; whether one was requested.
    bool SwitchStates();
    /// The scorecard's result and innings rules on the frame after a delivery was scored; whether
    /// the rule decided (a limited-overs result, or the end of a limited-overs innings).
    bool CheckForWinLose();
    bool CheckForInningsOver();
    /// The over just ended with the innings going on: the HawkEye view of the over, or the bowler's
    /// choice when the scenes are skipped, comes next.
    [[nodiscard]] bool EndOfOverReached() const;
    /// Judges a ball in the wide window against the striker's reach.
    void CheckWide();

    // Contact points and the bowled and LBW decisions (CollisionSampling.cpp).
    /// Writes the bat, body and stump points into the ball from the striker's pose, and decides the
    /// LBW appeal and the dead ball after a body hit.
    void CollisionCheck();
    /// In state 8: whether the ball broke the stumps (1), recording the bowled dismissal of a legal
    /// ball; 0 in a replay or state 2, the recorded dismissal when there is one, else negative.
    int CheckForBowledOut();
    /// Writes into `out` the world positions, as posed now, of the vertices of the puppet's skinned
    /// mesh bound first to `boneId`, in vertex order; how many it wrote (at most `out.size()`).
    static std::size_t GetVerticesOfBoneId(const Puppet* puppet, int boneId, std::span<Vector3> out);
    [[nodiscard]] bool FreeHitInForce() const;
    /// Runs the batsmen completed on this ball.
    [[nodiscard]] std::int32_t RunsThisBall() const;

    // Scoring a delivery and preparing the next (DeliveryReset.cpp).
    /// Scores the finished delivery once, then moves the free hit on.
    void UpdateRun();
    /// Hands the scored delivery to the scorecard and re-binds the batsmen when they changed ends.
    void ScoreOnCard();
    /// Unless a replay runs, keeps what the scored delivery earned as `lastBallAchievement` and a
    /// new unlock as the match's last achievement (MatchScorecard.cpp).
    void CheckAchievements();
    /// Every achievement available again, at an innings change and a declaration.
    void ResetAchievements();
    /// The achievements still to be won, copied where the match's save takes them from.
    void KeepAchievementsForSave();
    /// The batting controller plays the striker now at the crease, beside the non-striker.
    void RebindBatsmen();
    /// The per-delivery reset, run as the next delivery is requested: scores the last one first.
    void ResetAllData();
    /// How fast the fielders' throws travel after this shot.
    void SetThrowSpeed();

    // The cut-scene page (game/scenes) and the scoreboard page (ScoreboardPage.cpp).
    void CutSceneAnimPageUpdate() { cutScenes.Update(); }
    void CutSceneAnimPageRender() { cutScenes.Render(); }
    void CutSceneAnimPageRender2d() { cutScenes.Render2d(); }
    void ScoreBoardPageUpdate();
    void ScoreBoardPageRender();
    void ScoreBoardPageRender2d();
    /// The bowling controller plays the fielder who bowls the next over.
    void BindCurrentBowler();

    // The scorecard's summary and result screens as the cut-scene page shows them
    // (MatchSummaryScreens.cpp).
    /// The summary screens' Continue: a touch that begins inside its area starts the button's pulse,
    /// and once the pulse has run `summaryScreens.continuePressed` is set and the cut-scene timer
    /// jumps to 40000 ms; a release inside it clicks when sound is on.
    void ProcessContinueTouchEvent();
    /// The same for the innings-over summaries, whose Continue box lies further left.
    void ProcessInningsOverContinueTouch();
    /// The limited-overs result screen (which also works out the margin into `summaryScreens`).
    void RenderWinLoseScreenIphone();
    void RenderWinLoseScreenIpad();
    /// The end-of-Test summary, or the whole series' record once it is due, in the engine's layout.
    void DayEndMatchSummery();
    /// The session summary of a Test's lunch, tea or close of play, in the engine's layout
    /// (SessionBreakSummary.cpp).
    void RenderLunchBreakSummery();
    /// The large layout's end-of-Test and tea-break cards; no page draws them.
    void RenderEndTestMatchSummery();
    void RenderTeaBreakSummery();

    // The cup as a cup match ends (MatchCup.cpp).
    /// Scores the user's finished cup game into the cup, plays out the stage's other games and moves
    /// the cup on; outside a cup stage it only refreshes the display table.
    void UpdateTournamentMatchData();
    /// Whether `team1` wins a game the cup simulates against `team2`, by the timer.
    bool Team1WillWinOrLose(std::int32_t team1, std::int32_t team2);
    /// The cup-won screen after a won final, and its Continue, which returns to the menus.
    void RenderSolstarCongratsScreen();
    void UpdateSolstarCongratsScreen();

    // The umpire's signal page (UmpirePage.cpp).
    void UmpirePageUpdate();
    void UmpirePageRender();
    void UmpirePageRender2d();

    // The toss (TossPage.cpp, TossScreen.cpp): one step a frame of the toss state, from the cut-scene
    // page, and its screen.
    void TossDecisionOneDay();
    void TossDecisionTestMatch();
    void TossDecisionPassNPay();
    void RenderTossScreenIphone();
    void RenderTossScreenIpad();
    /// A row of `count` touch boxes from (x, y), `step` apart: a press selects and presses the continue
    /// key, a drag selects. Nothing calls it.
    void ProcessTossTouchEvents(const char* const* texts, int x, int y, int step, std::int32_t* selected,
                                int count);

    // The pre-match card over the opening fly-over (PreMatchCard.cpp); page 1 is empty.
    void RenderPrematchImagesIphone();
    void RenderPreMatchImages();
    void PreMatchPageUpdate() {}
    void PreMatchPageRender() {}
    void PreMatchPageRender2d() {}

    // The ball in play (FieldingPage.cpp, FieldingPageRender.cpp).
    void FieldingPageUpdate();
    void FieldingPageRender();
    void FieldingPageRender2d();
    /// Judges a throw that reaches the stumps, once a delivery: out between the creases, the third
    /// umpire close to the line, else nothing.
    void CheckRunOut();
    /// Ends a delivery whose ball is dead with no decision left to signal: a replay stops, a
    /// no-ball gets its signal (and so, outside the one-day format, its free hit), anything else
    /// leads to the next ball.
    void EndDeadBall();

    // The replay (ReplayPage.cpp).
    void ReplayPageUpdate();
    void ReplayPageRender();
    void ReplayPageRender2d();
    /// Ends a replay: the module's and the controllers' replay flags clear, and `next` is asked for.
    void EndReplay(std::int32_t next);

    // The pause page (PausePage.cpp, PauseScreen.cpp); page 5 is empty.
    void PausePageUpdate();
    void PausePageRender();
    void PausePageRender2d();
    void PauseOptionPageUpdate() {}
    void PauseOptionPageRender() {}
    void PauseOptionPageRender2d() {}
    void RenderPauseScreenIphone();
    void RenderPauseScreenIpdad();
    void RenderTestPauseScreenIphone();
    void RenderTestPauseScreenIpad();
    void RenderOneDayPauseScreenIphone();
    void RenderOneDayPauseScreenIpad();
    /// The option list's touches: option i's box starts at (x, y + i x step), 487 wide; `selected`
    /// receives the option touched.
    void ProcessPauseTouchEvents(const char* const* texts, int x, int y, int step, std::int32_t* selected,
                                 int count);
    /// Declares the batting side's innings of a Test and moves the match on.
    void CheckForDeclareingInnings();
    /// Pass-and-play: the players change sides (1); 0 and nothing done in any other match.
    std::int32_t ExchangeDataPassNPlay();
    void ExchangeData_On_Declare() {}
    void ExchangeData_On_InningOver() {}
    /// Once the match content is released after a quit from a tutorial: its requests clear.
    void ClearTutorialRequestsAfterRelease();

    // The in-play information bars and name strips (InfoBars.cpp).
    void ShowBowlerToBatsmanBarIphone();
    void ShowBowlerToBatsmanBar();
    void ShowCurrentPartnershipIphone();
    void ShowCurrentPartnership();
    void ShowBatsmanMilestoneBarIphone();
    void ShowBatsmanMilestoneBar();
    /// The picture of the pitch with a dot for each batsman, while a batting controller has a striker.
    void RenderBatsmanRunningHud();
    void ShowFielderNameBarIphone();
    void ShowWicketKeeperNameBarIphone();

    /// Advances the crowd in the stands and loops it from its second frame (CrowdAnimation.cpp).
    void UpdateCrowd();

    // The batting and bowling tutorials (game/scenes: BattingTutorial.cpp, BowlingTutorial.cpp,
    // TutorialPages.cpp). Each draws its page in its 2D pass and moves its steps on there.
    void BattingTutorialPageUpdate();
    void BattingTutorialPageRender();
    void BattingTutorialPageRender2d();
    void RenderBattingTutorialIphone();
    void RenderBattingTutorialIpad();
    void BowlingTutorialPageUpdate();
    void BowlingTutorialPageRender();
    void BowlingTutorialPageRender2d();
    void RenderBowlingTutorialIphone();
    void RenderBowlingTutorialIpad();
    /// Starts the press pulse when a finger goes down on Next, Skip or (on the last page) Done.
    void UpdateClickButtonAnimation();
    /// Puts a pulse that has run back to rest, and ends the running tutorial on Skip or Done: back
    /// to the menus when they asked for it, else to the scoreboard before the first ball, writing the
    /// tutorial file. Always 1.
    int CheckForButtonAnimationOver();
    /// The hand's step this frame along the path from `start` to `end` (pixels), keeping its unit
    /// direction in `tutorialPage`; no step for a path of no length.
    Vector3 CalculateHandMovement(Vector3 start, Vector3 end);
    /// Deletes the tutorial batsman and the fielders' controller, as the match is left for the menus
    /// after a tutorial they asked for.
    void DeleteTutorialInstances();
    /// Writes "tutorial.txt" from the two pending flags, and tells the common data.
    void SaveTutorialFile();

    // The hint pop-up's tick box and Continue button (HintPopup.cpp).
    /// 1 on a frame where the tick was toggled or the Continue press ran its course.
    int updateTickSelection();
    void RenderTickSelection();
    /// Writes the hint settings to "tickselection.txt".
    void SaveTickStartUpFile();

    // The overlays over play (PowerPlayRulesCard.cpp, NoBallHint.cpp, PassAndPlayPopUp.cpp,
    // FieldSettingsRadar.cpp).
    /// In a power-play match, 1 while the rules card holds the play page (never in a resumed match);
    /// a release on its Continue sets `skipReleased`, and the card's next drawing closes it.
    int ShowScoreLoopPointsTips();
    /// The power-play rules card, drawn instead of the whole HUD while it is pending.
    void RenderScoreLoopDetailsIphone();
    void RenderScoreLoopDetailsIpad();
    /// 1 while the no-ball hint holds the run-up: its tick sets the no-ball hint setting, its
    /// Continue closes it and writes the hint settings.
    int ShowScreenForStartUpNoBall();
    /// Arms the pass-and-play hand-over pop-up for a new delivery (the first frame of state 2).
    void RestartPassNPlayPopUp();
    /// One frame of the pass-and-play hand-over pop-up: its touch, its growth and its words. While it
    /// shows, `handOverMessage` is 1 and the human bowler's touches wait.
    void RenderPassNPlayModeDataIphone();
    void RenderPassNPlayModeDataIpad();
    /// The pop-up's words for the layout in use: whose turn, pass the device, who plays.
    void RenderPassNPlayText();
    void RenderPassNPlayTextIphone();
    void RenderPassNPlayTextIpad();
    /// The field-settings radar for the layout in use: the ground with the fielders, the ball and a
    /// hit ball's trail, and the field preset's arrows and name while the user's side sets its field.
    void RenderFieldSettings();
    void RenderFieldSettingsIphone();
    void RenderFieldSettingsIpad();
    /// The achievement pop-up, in large-screen places whatever the layout: the Facebook hint with
    /// its tick and Continue while that hint is pending, else the unlocked achievement's name and
    /// description with Skip and Publish, either of which closes it. Nothing while none is up.
    void RenderGameAchievements();

    // What the scorecard supplies to these pages; without one the bars show their panels only and
    // a declaration moves nothing but the innings markers.
    // (MatchScorecard.cpp)
    [[nodiscard]] virtual std::optional<BarFigures> CurrentBarFigures() const;
    [[nodiscard]] virtual FieldingNames FieldingSideNames() const;
    virtual void RenderCommonPopUpBackground() {}
    /// Marks the current innings declared, its end and the change of innings.
    virtual void DeclareCurrentInnings();
    /// Makes innings `number` (2 to 4) current and sets it up.
    virtual void StartDeclaredInningsSuccessor(std::int32_t number);
    /// Whether declaring the third innings has ended the match.
    [[nodiscard]] virtual bool DeclarationEndsMatch();
    /// Decides the match after the fourth innings is declared.
    virtual void DecideDeclaredMatch();
    /// Writes the cup's progress (`scoredata.txt`) as a cup match ends or is left; once the final is
    /// won it empties that file and the cup's match save instead.
    virtual void SaveTournamentData();

    // Small helpers (MatchHelpers.cpp, and where named).
    /// Whether the engine shows the large layout (GamePlayModule.cpp).
    [[nodiscard]] bool LargeLayout() const;
    /// The engine timer's milliseconds; 0 without one (TossPage.cpp).
    [[nodiscard]] std::int64_t TimerMs() const;
    /// The figures at the striker's and the non-striker's end; null outside the side (CommonPlayPage.cpp).
    [[nodiscard]] Puppet* Striker() const;
    [[nodiscard]] Puppet* NonStriker() const;
    /// Sets `userSideBowling` and the toss's and the scorecard's copies of it (TossPage.cpp).
    void SetUserSideBowling(bool bowls);
    /// Whether the pause page serves a Test, which can be declared (PausePage.cpp).
    [[nodiscard]] bool IsTestMatchPause() const;
    /// The game's last touch point.
    [[nodiscard]] int X() const;
    [[nodiscard]] int Y() const;
    /// The 16.16 square root of a 64-bit 16.16 value below 2^62.
    [[nodiscard]] static int Sqrtx64(unsigned long long value);
    /// The heading from ground point (x0, z0) to (x1, z1), 16.16 degrees from +z towards +x, 0 to 360.
    [[nodiscard]] static int LookAtPosNew(int x0, int z0, int x1, int z1);
    [[nodiscard]] static float GetFloat(int value) { return static_cast<float>(value) / 65536.0F; }
    [[nodiscard]] static int GetFixed(float value) { return static_cast<int>(value * 65536.0F); }
    /// Every fielder is drawn.
    [[nodiscard]] static int DontRenderIfFelderIsInAlert(int /*fielder*/) { return 1; }

    // The button press pulse and button drawing (ButtonPulse.cpp, MatchButtons.cpp).
    void ResetAllSkipClickVariables();
    /// The press pulse of the toss screen's two choice buttons, and the release that presses the
    /// continue key.
    void UpdateButtonAnimation();
    /// Advances a running pulse by the frame time.
    void RenderButtonAnimation();
    /// Fills (x1, y1)-(x2, y2), corners in 16.16 pixels, with the box quad in its current colour.
    void Drawbox(int x1, int y1, int x2, int y2);
    /// Draws the flag of `team` (0 to 13) with its top-left corner at (x, y), full size when `mode` is
    /// 1, else reduced; nothing for another team.
    void RenderFlags(int x, int y, int team, int mode);
    /// The x of the large layout toss screen's right-hand flag for `team` (0 to 13); 0 otherwise.
    [[nodiscard]] static int GetXForRightFlag(int team);
    void RenderSkipButton(int x, int y);
    void RenderContinueButton(int x, int y);
    void RenderNextButton(int x, int y);

    /// The four, six, wicket and third-umpire overlays, the first requested in that order, each until
    /// the effects object reports it finished; with none requested, the finger trail along the
    /// batsman's swipe while the ball comes on (MatchEffects.cpp).
    void RenderEffects();

    /// Restarts a power-play match in place: the openers walk out again to a fresh scorecard, with
    /// the batting order and the players' properties as they were at the start. Nothing calls it
    /// (PowerPlayRestart.cpp).
    void ResetScoreLoop();

    // The scoreboard slide (SlidePage.cpp).
    /// One frame of the slide between the batting and the bowling card, drawn while the game's
    /// updates are suspended; it always ends once the cards have moved a screen width.
    void SlidePage(float unused);

    // ---- The pages' shared state ----
    std::array<std::array<char, kPauseLabelBytes>, kPauseOptions> pauseOptions{};
    std::int32_t pauseSelection = -1;
    std::int32_t pauseOptionCount = static_cast<std::int32_t>(kPauseOptions);
    std::int32_t outType = -1;  ///< How the striker was out on this ball; -1 not out.
    // Requests for the overlay effects; the per-delivery reset clears them.
    std::uint8_t fourEffect = 0;
    std::uint8_t sixEffect = 0;
    std::uint8_t wicketEffect = 0;
    std::uint8_t thirdUmpireEffect = 0;
    std::uint8_t umpireSignal = 0;
    std::uint8_t skipReleased = 0;
    std::uint8_t scorecardNamesPending = 1;
    ButtonPressBlock button;
    std::uint8_t tossDecided = 0;  ///< The toss has settled who bats.
    TossState toss;
    FieldingPageState fielding;
    InfoBarState infoBar;
    PausePageState pause;
    HintPopupState hint;
    AchievementPopUpState achievementPopUp;
    /// Pass-and-play: non-zero while the hand-over pop-up shows.
    std::int32_t handOverMessage = 0;
    PassNPlayPopUpState passNPlay;
    FieldSettingsState fieldSettings;
    /// What the simulation reaches of the match.
    MatchSimulationLink services{*this};
    /// Running between the wickets and the batsmen's waiting stances.
    BatsmenRunning running{&services};
    DeliveryState delivery;
    /// The batting slot of the batsman the run-out check judged out; -1 none.
    std::int32_t runOutBatsman = -1;
    /// What the last scored delivery added.
    DeliveryOutcome lastDelivery;
    /// Room for the striker's bat vertices, kept so that a frame allocates nothing.
    std::array<Vector3, player_figures::kBatLeastVertices> batVertices{};
    std::array<Vector3, player_figures::kCatchingHandMostVertices> handVertices{};
    /// Milliseconds the current scene or signal has run.
    std::int32_t sceneTime = 0;
    /// The end-of-over view has drawn its saving frame: its next update writes the resume file.
    std::uint8_t resumeSaveRequested = 0;
    /// A replay was asked for and starts with the next delivery's request.
    std::uint8_t replayStarting = 0;
    /// The last 2D pass showed an information bar.
    std::uint8_t infoBarShown = 0;
    TimingBarState timingBar;
    std::int32_t slideKind = 0;  ///< 10 or 20: which way the scoreboard slides.
    /// Texts of the tutorial pages; the first is emptied at every initialisation.
    std::array<std::string, 5> tutorialTexts;
    /// The tutorial pages' steps and demonstrations.
    TutorialState tutorialPage;
    /// The tutorials' own batsman, made at each entry into a tutorial.
    std::unique_ptr<Puppet> tutorialBatsman;
    /// The tutorial batsman's kit, made at the first entry into a tutorial and kept.
    std::unique_ptr<CharacterTextureManager> tutorialKits;

    // ---- The scorecard and the cut scenes ----
    /// The scorecard of the match: made as the content loads, deleted as it is released.
    std::unique_ptr<MatchStatistics> matchStats;
    /// The achievements the user's side earns, read from `matchStats`: made and deleted with it.
    std::unique_ptr<Achievements> achievements;
    /// The cut scenes' view of `matchStats`.
    MatchSceneScorecard sceneScorecard{*this};
    CutScenePage cutScenes{*this};
    /// What the summary and result screens keep between frames, with their Continue byte.
    SummaryScreenState summaryScreens;
    MatchEndState matchEnd;
    /// The bands of the striker's batting matrix as the last 3D pass classified them.
    BattingRegionState battingRegions;
    /// Room for the fielding side's names that `FieldingSideNames` lends out.
    struct FieldingNameViews {
        std::array<std::string_view, kSidePlayers> players{};
        std::array<std::string_view, kSidePlayers - 1> bowlers{};
    };
    mutable FieldingNameViews fieldingNameViews;

    // ---- The loading page (its resume flag is the shell's `resumePending`) ----
    std::uint8_t scoreLoopTipsPending = 1;
    /// The match module's own copy of the tutorial file's two flags.
    std::uint8_t battingTutorialPending = 0;
    std::uint8_t bowlingTutorialPending = 0;
    /// What a saved match keeps of the match itself: filled just before a save, read back after a
    /// restore. Made with the module, never null.
    std::unique_ptr<match_resume::MatchModuleValues> resumeValues;

private:
    /// The summary screens' Continue touch in the given boxes (MatchSummaryScreens.cpp).
    void TakeContinueTouch(const ContinueArea& smallArea, const ContinueArea& largeArea);
    // The scorecard's rules (MatchScorecard.cpp).
    [[nodiscard]] RuleContext Rules() const;
    /// The toss's innings markers are the match's; the scorecard's copies follow them around each
    /// rule that reads or moves them.
    void MarkersToScorecard();
    void MarkersFromScorecard();
    /// Does what the rule left to the match, in the rules' order; the rule's answer.
    bool ApplyRule(const RuleDecision& decision);
    /// The opening scenes, or the state after them when the settings skip them.
    void StartNewMatch();
    /// Restores the saved match and loads its players, once per entry; whether it did.
    bool ResumeSavedMatch();
    /// Selects the game's archive of a slot (0 main, 1 stadium, 3 effects, 4 figures).
    void SelectArchive(std::size_t slot) const;
    void RunPage(std::size_t page, PageFunction Page::*part);
    void AdvanceCamera();
    void CreateHudQuads();
    /// A quad of the engine showing `picture` (may be null for a plain one), white or black.
    [[nodiscard]] std::unique_ptr<Quad> MakeQuad(const char* picture, bool black) const;
    void LoadStumps();
    /// The first frame of state 2: ball, stumps, batsmen and umpire back in place.
    void SetUpDelivery();
    /// Ends a delivery the keeper has taken; whether it did.
    bool EndDeliveryWithKeeper();
    void AdvanceStriker(std::int32_t frameMs);
    void AimCamera();
    /// Records the delivery's path into HawkEye once the ball is on its way.
    void RecordForHawkEye();
    /// The umpire's no-ball call.
    void CallNoBall();
    /// Whether the pitch marker shows: to the human bowler, and to the human batsman except on hard.
    [[nodiscard]] bool PitchMarkerShown() const;
    void DrawStriker(Renderer& renderer);
    void DrawNonStriker(Renderer& renderer);
    void DrawFielders(Renderer& renderer);
    /// During the run-up each fielder's spare ball sits in his hand; only the bowler's is drawn.
    void DrawBallsInHand(Renderer& renderer);
    void StartUmpireSignal();
    /// What follows the signal.
    void EndUmpireSignal();
    /// Whether a boundary off a no-ball is replayed: never in pass-and-play nor when it ends play.
    [[nodiscard]] bool ReplayAllowed(const InningsView& innings) const;
    /// Starts a replay of the delivery when `wanted`, tells the controllers and asks for the next ball.
    void StartReplay(bool wanted);
    /// Plays the stumps breaking once the striker is out; whether the delivery ended.
    bool BreakStumps(std::int32_t frameMs);
    void LoadBallModels();
    void LoadSide(bool battingSide);
    void DressSides();
    // The toss's steps.
    void RenderTossScreen(bool large);
    void DrawTossResult(bool large);
    void RenderPreMatchCard(bool large);
    // The ball in play's steps.
    [[nodiscard]] bool SoundOn() const;
    /// The signal that ends a no-ball: no ball in the one-day format, free hit in the others.
    [[nodiscard]] std::uint8_t ExtraSignal() const;
    void StartBallInPlay();
    /// Whether the take-run tip holds the page.
    bool TakeRunTipShowing();
    void CelebrateCatch();
    void CelebrateBoundary();
    bool EndWithBoundary();
    void TrackFielderWithCamera();
    void FinishNoBallCall();
    /// What follows a four or six whose scenes the settings skip.
    void SkipBoundaryScene();
    void DrawShadow(Renderer& renderer, const Puppet* figure, std::int32_t first, std::int32_t second);
    void DrawRunningNonStriker(Renderer& renderer);
    void DrawFieldingSide(Renderer& renderer);
    [[nodiscard]] Model* BallInHandOf(std::size_t slot);
    void DrawBallInPlay(Renderer& renderer);
    void DrawReplayBannerAndSkip();
    void RunTimingBar(const TimingBarScale& scale);
    // The play HUD's steps (NoBallTip.cpp).
    /// The first-run no-ball tip in place of the run-up's HUD; whether it is up.
    bool DrawNoBallTip();
    // The bars' steps.
    void ShowBowlerToBatsmanBar(bool large);
    void ShowCurrentPartnership(bool large);
    void ShowBatsmanMilestoneBar(bool large);
    // The tutorials' steps.
    void StartTutorial(bool battingTutorial);
    void MakeTutorialBatsman();
    /// The welcome page's tick pop-up; `pending` is the tutorial's offer that the tick turns off.
    void UpdateTutorialWelcome(std::uint8_t& pending);
    void UpdateTutorialButtons(const tutorial_pages::ButtonAreas& areas, bool finalPage);
    void RenderTutorialStage();
    void DrawTutorialWelcome(const tutorial_pages::WelcomeTexts& texts);
    void DrawTutorialHand(int ringLift, bool finalPage);
    void DrawTutorialTextBox(TutorialPoint box, std::span<const TutorialLine> lines);
    void DrawTutorialButtons(bool finalPage);
    void RunBattingTutorial(bool large);
    void AdvanceBattingTutorial(bool large);
    void BlinkBattingHand(bool large);
    void RunMeterDemonstration();
    void StartSwipeDemonstration(bool large, TutorialSwipeDemo demo);
    void RunSwipeDemonstration(bool large);
    void DrawBattingPanels(bool large);
    void SetUpTimingBar();
    void RunBowlingTutorial(bool large);
    void AdvanceBowlingTutorial(bool large);
    void BlinkBowlingHand(bool large);
    void FinishBowlingTap(bool large);
    void RunBowlingDemonstrations(bool large);
    void DrawBowlingPanels(bool large);
    // The pause page's steps.
    void DrawPauseScreen(bool large, bool test);
    // The overlays' steps.
    void RenderPassNPlayPopUp(bool large);
    /// Draws the pop-up at its size and moves its growth on by a frame.
    void DrawPassNPlayPopUp(int fullWidth, int fullHeight, int shrinkBelowWidth);
    void DrawPassNPlayWords(bool large);
    void DrawFieldRadar(bool large);
};
