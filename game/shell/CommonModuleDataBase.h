#pragma once
// The blackboard that every module shares.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "commonSrc/core/FileHandle.h"
#include "commonSrc/math/Vector3.h"
#include "game/shell/BaseObject.h"
#include "game/shell/DeliveryHandOff.h"
#include "game/shell/ForeignOwner.h"
#include "game/shell/NamedSlots.h"
#include "game/shell/PassAndPlayState.h"
#include "game/shell/ReviewPlayback.h"
#include "game/shell/SeriesMatchResumeData.h"
#include "game/shell/SetupWidgets.h"
#include "game/shell/TeamStandingData.h"
#include "game/shell/TestSeriesRecord.h"
#include "game/shell/UserStatistics.h"

class C2DImage;
class CButton;
class CCameraManager;
class CFont;
class CNewMenu;
class Engine;
class FileManager;
class Game;
class GameSound;
class ImageManager;
class LoadingManager;
class Puppet;

/// Elements of the common data's `sharedFlags`.
enum class SharedFlag : std::uint8_t {
    /// Set by the run-up camera view; a hit ball that has flown long enough clears it and switches to
    /// a tracking view.
    kTrackingViewRequest = 25,
    /// Set on the first frame of a ball in play; the chasing fielders clear it once the ball is beyond
    /// 61 m from the middle.
    kStopRunLatch = 43,
};

/// Elements of the common data's `sharedValues`.
enum class SharedValue : std::uint8_t {
    /// The blink clock of blinking buttons and screens: +70 for each blinking button drawn, back to 0
    /// past 210; lit while at most 140.
    kCommonBlinkCounter = 0,
    /// 80 from the start; kept for the loading manager.
    kLoadingManagerValue = 10,
    /// Milliseconds since a throw left the fielder, advanced by the ball; cleared when a ball comes
    /// into play.
    kThrowTimer = 14,
    /// The ball's fielder-has-the-ball value; cleared when a ball comes into play.
    kFielderHasBall = 40,
    /// Milliseconds of the current stage of the shared button bounce; 0 when a press starts one.
    kButtonAnimTime = 59,
};

/// Elements of the common data's `stateBytes`: key latches and small page states.
enum class StateByte : std::uint8_t {
    // Set while the menus' key 22, 23, 24 or 25 is up: a key acts once per press.
    kUpKeyReleased = 0,
    kDownKeyReleased = 1,
    kLeftKeyReleased = 2,
    kRightKeyReleased = 3,
    /// Set while key 0 is up; the menus' back dispatcher acts only while it is set.
    kBackKeyArmed = 4,
    /// The last release on the tutorial selection page was on one of its buttons.
    kReleasedOnButton = 9,
    /// The continue key's latch: set (armed) on a frame where key 27 is up. The match pages and the
    /// menus' continue dispatcher act on the key only while it is armed and disarm it when they act.
    kContinueLatch = 14,
};

/// Difficulty of the computer's play.
enum Difficulty : std::uint8_t { kDifficultyEasy = 0, kDifficultyMedium = 1, kDifficultyHard = 2 };

/// The data and managers that all modules share: the match set-up that the menus write and the match
/// reads, the settings, the competition progress and small shared state, the game's fonts and the
/// managers every module needs. Its operations convert layout percentages to pixels, test touch
/// rectangles, draw the module loading screen and read and write the small settings files.
///
/// The width of the large layout's wide screen (960 x 640), on which some of its pages and controls
/// are laid out apart from the 1024-wide one's.
inline constexpr std::int32_t kWideScreenWidth = 960;

/// One instance lives for the whole program, created by `GetCommonDataRef`, owned by the module
/// handler and lent to every module and to many game objects, which read and write its members
/// directly. Team ids are `Team` values; members that hold one are checked before they index
/// anything here. Screen positions are pixels of the layout in use.
class ICommonModuleDataBase : public CBaseObject {
public:
    ICommonModuleDataBase();
    /// Releases the managers, the fonts, the set-up widgets and the banner.
    ~ICommonModuleDataBase() override;

    /// Keeps the engine and the game (both borrowed, either may be null) and loads the common game
    /// data: the loading, image and camera managers, the sound setting, the game sound, the user
    /// statistics and, through `__internal_LoadCommonData`, the fonts. Called once, by the module
    /// handler. Without an engine service the parts that need it are left out.
    void LoadCommonData(Engine* engineIn, Game* gameIn);
    /// Once per module-handler update, before the current module's update. Returns 0.
    int UpdateCommonData();

    // Named as every module knows them.
    virtual void __internal_UpdateCommonData() = 0;                // NOLINT(bugprone-reserved-identifier)
    virtual void __internal_LoadCommonData(Engine* engineIn) = 0;  // NOLINT(bugprone-reserved-identifier)
    /// The game font of an id: 0, 1 and 2 the in-game fonts, any other id the heading font. Null
    /// before the fonts load.
    virtual CFont* GetFont(unsigned char id) = 0;

    // Layout.

    /// `percent` of the screen width (or height), truncated.
    [[nodiscard]] int GetX(int percent) const;
    [[nodiscard]] int GetY(int percent) const;
    /// `x` moved left by the offset that centres the team's name in the layout in use; an id that is
    /// no team takes the fallback offset.
    [[nodiscard]] int GetX_NameRendering(int x, int team) const;
    /// Whether the game's current touch point lies strictly inside x1 < x < x2, y1 < y < y2.
    [[nodiscard]] bool IsInRectangle(int x1, int y1, int x2, int y2) const;
    /// Whether (px, py) lies strictly inside the rectangle.
    [[nodiscard]] static bool IsInRectangle(int x1, int y1, int x2, int y2, int px, int py);
    /// Draws one frame of the module loading screen, shifted right by `x` pixels, inside the caller's
    /// 2D pass, and disables clicks. The first argument is not used.
    void RenderLoading(int unused, int x);
    /// The world position of a bone of a skinned character (bone 0 the root), in 16.16 metres: the
    /// bone's placement carried through the puppet's. The origin for a null puppet or a missing bone.
    [[nodiscard]] static Vector3 GetPuppetBonePosition(const Puppet* puppet, int bone);

    // The set-up widgets of the match set-up pages.

    /// Creates, through `setupWidgetMaker`, the six set-up scrollers and two buttons that do not exist
    /// yet, then sets the chosen teams to Australia and England. Without a maker nothing is created.
    void LoadScrollerData();
    /// Deletes the set-up widgets that exist.
    void UnloadScrollerData();

    /// Before each delivery of pass-and-play: the bowling player's one-hot step back at its marker.
    void ResetPassNPlayVar();

    /// The current bowler as an index 0 to 9 into the fielding side's bowlers; none before a bowler
    /// is chosen (-1) or for a value out of range.
    [[nodiscard]] std::optional<std::size_t> CurrentBowlerIndex() const;

    // Nothing loads a banner; these keep the interface of the platforms that show one.
    void LoadBanner() {}
    /// Frees `banner` through the engine's 2D image manager if it is set.
    void UnloadBanner();
    void PrintMousePos(int /*x*/, int /*y*/) {}
    void SaveResumeSeriesMatch() {}

    // The settings files. Each goes through the engine's file manager and does nothing without one.

    /// "sound.txt" into `soundOn` (1 when there is no file).
    void ReadSoundStatus();
    void SaveSoundStatus();
    /// "tutorial.txt" into the two tutorial prompts.
    void ReadTutorialFile();
    /// "tickselection.txt" into the three hint settings.
    void ReadTickStartUpFile();
    /// Remembers whether the match is a Test in the last-played file of quick match or of
    /// pass-and-play. Writes nothing in any other mode, nor in the cup, the series or power play.
    void SaveLastPlayedGame();
    /// Empties ("##") the last-played file of the current mode, quick match or pass-and-play.
    void ResetLastPlayedGame();
    /// Reads the last-played file of the current mode into `testMatch` ("Test" sets it, "OneDay"
    /// clears it). True when a file was read; false outside those two modes, for a missing file
    /// (which is not created) and for one that remembers nothing.
    bool ReadLastPlayedGame();
    /// Writes "seriesrec.txt", resetting the record first once the series is complete (more than
    /// four Tests played) or when its counts are out of range.
    void SaveTestMatchSeriesRecords();
    /// Resets the record and `userTeam` and writes them.
    void ResetTestMatchSeriesRecords();
    /// Reads "seriesrec.txt" into the record and `userTeam`; 0 when the file holds the null marker,
    /// 1 otherwise.
    int ReadTestMatchSeriesRecords();
    /// Writes the null marker to `openSaveHandle`, closes it and clears it.
    void WriteNullFile();
    /// Empties every match save file.
    void ResetAllSaveFiles();

    // Links and owned services.

    std::unique_ptr<CFont> font2;        ///< "ingame_big_font_24x24.fnt", for id 2.
    std::unique_ptr<CFont> font0;        ///< The same font, for id 0.
    std::unique_ptr<CFont> font1;        ///< The same font, for id 1.
    std::unique_ptr<CFont> headingFont;  ///< "heading_font_white.fnt", for every other id.
    Engine* engine = nullptr;            ///< Borrowed.
    Game* game = nullptr;                ///< Borrowed; pages read its touch state and flags through it.
    std::unique_ptr<CCameraManager> cameraManager;
    std::unique_ptr<LoadingManager> loadingManager;
    std::unique_ptr<ImageManager> imageManager;
    std::unique_ptr<GameSound> gameSound;

    // Small shared state by name.

    NamedSlots<SharedFlag, std::uint8_t, 100> sharedFlags;
    NamedSlots<SharedValue, std::int32_t, 100> sharedValues;
    NamedSlots<StateByte, std::uint8_t, 20> stateBytes;

    // Settings.

    std::uint8_t achievementsOption = 1;  ///< The options page's achievements switch.
    std::uint8_t soundOn = 0;             ///< "sound.txt"; every sound call is gated by it.
    std::uint8_t takeRunHint = 0;         ///< "tickselection.txt": 1 while the take-run hint is shown.
    std::uint8_t noBallHint = 0;          ///< The same for the no-ball hint.
    /// The no-ball hint setting as the match holds it: copied from `noBallHint` on a delivery's first
    /// no-ball.
    std::uint8_t matchNoBallHint = 0;
    std::uint8_t facebookHint = 0;            ///< The same for the Facebook hint.
    std::uint8_t battingTutorialPending = 0;  ///< "tutorial.txt": 1 while the tutorial is offered.
    std::uint8_t bowlingTutorialPending = 0;
    std::uint8_t autoRun = 0;  ///< Options that are not saved.
    std::uint8_t autoLoft = 0;
    std::uint8_t replaysOff = 0;
    /// The cut scenes between balls (the bowler's walk back, the end-of-over HawkEye view, the
    /// umpire's four and six signals) and at the start of play are skipped.
    std::uint8_t cutScenesSkipped = 0;

    std::int32_t screenWidth = 0;  ///< The renderer's screen, taken when the fonts load.
    std::int32_t screenHeight = 0;

    // The main menu's start-up screens.

    std::uint8_t startupPending = 1;   ///< Until the first frame of the main menu.
    std::uint8_t touchToContinue = 0;  ///< The "TOUCH TO CONTINUE" screen shows.
    std::uint8_t mainMenuReady = 0;    ///< The main menu proper shows.
    std::int32_t titleWaitTime = 0;    ///< Milliseconds the menus' loading page has shown the title.

    // Tutorials.

    std::uint8_t battingTutorialRequest = 0;  ///< Chosen from the menus; the match starts it. At most one.
    std::uint8_t bowlingTutorialRequest = 0;
    std::uint8_t tutorialRunning = 0;  ///< A tutorial page runs.

    // The cup.

    std::uint8_t cupMatchCount =
        0;  ///< 0 to 5 group games played, 6 group stage over, 7 to 9 knock-outs played.
    CupTable cupStandings = FreshCupTable();        ///< By team: row t holds team t.
    CupTable cupStandingsSorted = FreshCupTable();  ///< The same rows in display order.
    std::uint8_t cupMode = 0;
    // The stage of the cup match being set up or played; at most one is set.
    std::uint8_t cupGroupStage = 0;
    std::uint8_t cupQuarterFinal = 0;
    std::uint8_t cupSemiFinal = 0;
    std::uint8_t cupFinal = 0;
    std::array<std::uint8_t, 8> quarterFinalTeams{};  ///< Four pairs; the user's team first.
    std::array<std::uint8_t, 2> groupMatchTeams{};    ///< The user's next group game: user, opponent.
    std::array<std::uint8_t, 4> semiFinalTeams{};     ///< Two pairs; the user's team first.
    std::array<std::uint8_t, 2> finalTeams{};         ///< The user's team first.
    std::int32_t cupGroup = 0;                        ///< The user's group, as the cup file holds it.
    // 1 when the user's team won that knock-out game.
    std::int32_t semiFinalWon = 0;
    std::int32_t finalWon = 0;
    std::int32_t quarterFinalWon = 0;

    // The match set-up.

    std::int32_t userTeam = -1;    ///< The team the user plays; -1 none. In the series 3 is England.
    std::uint8_t battingTeam = 0;  ///< The sides batting and bowling now; swapped at each change of innings.
    std::uint8_t bowlingTeam = 0;
    std::uint8_t overs = 9;  ///< Overs per innings; in a Test, overs per day (9, 12 or 15).
    std::uint8_t difficulty = kDifficultyEasy;  ///< `Difficulty`.
    std::uint8_t stadium = 0;                   ///< Venue 0 to 5.
    std::uint8_t pitchType = 0;                 ///< Kept with the cup.
    std::uint8_t weatherType = 0;
    std::int32_t limitedOvers = 0;  ///< 1 for a limited-overs format, 0 for a Test.
    // The mode flags.
    std::uint8_t quickMatch = 0;
    std::uint8_t oneDayMode = 0;
    std::uint8_t twenty20Mode = 0;
    std::uint8_t oneDayScreens = 0;  ///< Tested by the one-day result and pre-match screens.
    std::uint8_t powerPlayMode = 0;
    std::uint8_t testSeriesMode = 0;
    /// The main menu's preset short match: no toss, the user's side bats.
    std::uint8_t quickPlay = 0;
    /// A one-innings limited-overs match (quick limited overs, power play, the cup); while it is set
    /// the match is no Test.
    std::uint8_t isLimitedOversMatch = 0;
    std::uint8_t testMatch = 0;        ///< A single Test.
    std::uint8_t seriesTestMatch = 0;  ///< A Test of the series; played as `testMatch` is.
    std::uint8_t passAndPlay = 0;      ///< Two players on one device.
    std::uint8_t achievementsOn = 0;   ///< Achievements are active in this match; 1 while the pop-up shows.
    std::uint8_t matchSoundOn = 0;     ///< Saved with a match.
    std::uint8_t matchSoundVolume = 0;

    // The players of the moment: batting slots 0 to 10 and bowler indexes 0 to 9.

    std::int8_t currentBowler = -1;  ///< -1 until a bowler is chosen; see `CurrentBowlerIndex`.
    std::int8_t previousBowler = 0;  ///< The bowler of the previous over.
    std::int8_t striker = 0;
    std::int8_t nonStriker = 0;
    std::int32_t totalBallsBowled = 0;  ///< Deliveries of the innings, extras included; 0 at each change.

    // In-match hints and pop-ups.

    std::uint8_t takeRunTipShowing = 0;    ///< The take-run tip of a ball in play is requested or shown.
    std::uint8_t noBallTipShowing = 0;     ///< The no-ball explanation is requested or shown.
    std::uint8_t achievementBanner = 0;    ///< The achievement bar shows.
    std::uint8_t facebookHintPending = 0;  ///< The achievement pop-up offers the Facebook hint.
    std::uint8_t skipButtonState = 0;      ///< Drawing state of the match's skip button.
    /// Set by the pause page's actions that leave its menu and by the pause button; cleared by its
    /// declare and Yes actions. The menus' pass-and-play page uses it as page state.
    std::uint8_t pauseTapFlag = 0;
    DeliveryHandOff handOff;
    ReviewPlayback review;                ///< The third umpire's slow-motion review.
    std::uint8_t pointsSummaryBlink = 0;  ///< The large layout's power-play points summary.
    std::int32_t pointsSummaryFrames = 0;
    std::int32_t runRateReport = 0;  ///< The user's run rate x 100 after a won match, for the menus.
    std::uint8_t runRateReported = 0;

    // Resuming.

    std::uint8_t seriesPageRequest = 0;  ///< The menus open the series start page at their next entry.
    std::uint8_t resumeChoice = 0;       ///< The saved-match prompt is open; 1 in a resumed match.
    std::uint8_t resumeFlag2 = 0;        ///< The match restores the mode's saved match when it loads.

    // Pass-and-play.

    PassAndPlayState passAndPlayState;
    /// The two players' names, zero-terminated ("Player-1" and "Player-2" unless a name is entered).
    std::array<char, 50> playerOneName{};
    std::array<char, 50> playerTwoName{};

    // The Test series.

    TestSeriesRecord testSeriesRecord;  ///< "seriesrec.txt".
    SeriesMatchResumeData seriesMatchResume;

    // The match set-up pages.

    SetupWidgetMaker setupWidgetMaker;  ///< Installed by the menus.
    ForeignOwner<CNewMenu> teamScroller;
    ForeignOwner<CNewMenu> matchTypeScroller;
    ForeignOwner<CNewMenu> oversScroller;
    ForeignOwner<CNewMenu> venueScroller;
    ForeignOwner<CNewMenu> difficultyScroller;
    ForeignOwner<CNewMenu> opponentScroller;
    ForeignOwner<CButton> scrollerButton1;
    ForeignOwner<CButton> scrollerButton2;
    std::int32_t chosenTeam1 = 0;  ///< The user's team and the opponent picked on the set-up page.
    std::int32_t chosenTeam2 = 0;
    std::array<Vector3, 2> chosenTeamPositions{};  ///< Where the two chosen flags sit in the carousels.

    /// Owned, through the engine's 2D image manager; nothing loads one.
    C2DImage* banner = nullptr;
    UserStatistics userStatistics;
    /// The handle that `WriteNullFile` writes to; kNoFile between operations.
    FileHandle openSaveHandle = kNoFile;

protected:
    /// The engine's file manager, or null.
    [[nodiscard]] FileManager* Files() const;
};
