#pragma once
// The game layer's root object: start-up, the per-frame tick, touch handling and the shell flags.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class AnimationManager;
class C2DImage;
class CModuleHandler;
class Engine;
class Quad;
class Renderer;
class StringManager;
class Timer;

/// The phase of the last touch event (`Game::touchPhase`).
enum TouchPhase : std::int32_t {
    kTouchPhaseNone = 0,  ///< Before the first touch, and while clicks are disabled.
    kTouchPhaseDown = 1,
    kTouchPhaseUp = 2,
    kTouchPhaseMoved = 4,
};

/// The resource archives, in the order `Game::Init` registers them.
inline constexpr std::size_t kArchiveCount = 6;

/// Title frames drawn before anything else starts (`launchCounter` 0..2).
inline constexpr std::int32_t kTitleFrames = 3;

/// Title frames drawn so far, for the whole process.
extern std::int32_t launchCounter;

/// The game layer's root. The frame driver creates it right after the engine, calls `Init` once and
/// `Tick` every frame; the host bridge hands it every touch through `HandleEvent`. A fresh start
/// draws three title frames, one boot loading screen on the fourth tick, creates the module
/// framework on the fifth (which draws nothing) and runs the first module frame on the sixth.
///
/// The members are read and written directly by the pages: the touch state, the one-tick edge flags
/// (raised by events, cleared at the end of every tick from the fourth on), and the flags through
/// which pages steer the shell. Positions are pixels of the 480x320 virtual screen. The engine and
/// its services are borrowed; a missing service (an engine whose start-up failed) leaves out what
/// needs it.
class Game {
public:
    /// Keeps the engine (borrowed, may be null); the start gate and allow-exit are set.
    explicit Game(Engine* engineIn);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    /// Releases the images, the quads and the module handler with every module and the common data,
    /// then asks the string manager taken by `Init` to free its string file.
    ~Game();

    /// Picks the layout, registers the resource archives, loads the title, background and overlay
    /// images and builds the loading-ring quads.
    void Init();
    /// One frame.
    void Tick();
    /// A touch from the bridge: `event` is an `InputEvent` of type 51. Returns 0.
    int HandleEvent(int type, void* event);
    /// Presses the direction key of the swipe from the swipe origin to (x, y), if any.
    void Set8KeysForSlashAction(float x, float y);
    /// Creates the module handler, which starts the default module. Returns 0.
    int InitializeModules();
    /// While clicks are disabled, forgets the touch phase.
    void DisableAllClicks();
    /// Counts frames per second of the timer's clock.
    void DisplayFPS();
    /// Ask the host to open the fan page and the store page in the browser.
    void GotoBecomeAFanPage();
    void GotoMoreGamesAppStore();
    [[nodiscard]] int GetCurrentMemoryUsed() const { return 0; }

    // Services of other platforms, which do nothing here.
    void ShowGameCenterLeaderBoard() {}
    void RegisterScoreToGameCenter(int /*score*/) {}
    void RenderLogo() {}
    void RenderHalvorsundLogo(int /*x*/, int /*y*/) {}
    void RenderHalvorsundText(int /*x*/, int /*y*/) {}
    void RenderTwenty20VortxText(int /*x*/, int /*y*/) {}
    void ShowDisplay() {}
    void GetMoreGames() {}
    void SaveTestMatchIntermediateData() {}
    void SetViewMode() {}
    void RenderToTexture() {}
    void SetCameraPosition() {}
    /// Poll the keys of the swipe controls and discard them.
    void Update();
    void HandleKeys();

    Engine* engine = nullptr;
    Renderer* renderer = nullptr;                   ///< The engine's, taken by `Init`.
    Timer* timer = nullptr;                         ///< The engine's, taken by `Init`.
    std::unique_ptr<CModuleHandler> moduleHandler;  ///< Made on the fifth tick.
    std::int32_t fpsFrameCount = 0;                 ///< Frames in the current second.
    std::int32_t fpsLastCount = 0;                  ///< Frames in the previous second.
    std::uint32_t fpsSecondStart = 0;               ///< Timer milliseconds at which the second began.
    StringManager* stringManager = nullptr;         ///< The engine's, taken by `Init`.
    AnimationManager* animationManager = nullptr;   ///< The engine's, taken by `Init`.
    std::int32_t touchStartX = 0;                   ///< Point of the last down or up event: the swipe origin.
    std::int32_t touchStartY = 0;
    std::int32_t touchX = 0;  ///< Point of the last down, up or move event.
    std::int32_t touchY = 0;
    TouchPhase touchPhase = kTouchPhaseNone;
    std::uint8_t touchReleased = 0;  ///< Edge flags of up, down and move events; one tick long.
    std::uint8_t touchPressed = 0;
    std::uint8_t touchMoved = 0;
    /// Touches drive the input manager's keys: the continue key while down, a direction key per swipe.
    std::uint8_t swipeKeysEnabled = 0;
    std::int32_t touchMoveX = 0;  ///< Point of the last move event.
    std::int32_t touchMoveY = 0;
    std::uint8_t bootScreenPending = 0;                   ///< Draw the boot loading screen on this tick.
    std::uint8_t modulesPending = 0;                      ///< Create the module framework on this tick.
    std::array<std::string, kArchiveCount> archiveNames;  ///< Filled by `Init`; the last is empty.
    /// 1 on the tick that first sees a touch lifted after a tick saw it down or moving; pages clear it
    /// when they consume it. A touch that goes down and up between two ticks is no tap.
    std::uint8_t tapped = 0;
    std::uint8_t touchActive = 0;          ///< A tick has seen the finger down or moving since the last lift.
    std::uint8_t releaseEdge = 0;          ///< Set and cleared with `tapped`.
    std::unique_ptr<C2DImage> titleImage;  ///< "titlescreen_1.png"; the main menu frees it.
    std::unique_ptr<C2DImage> backgroundImage;  ///< "background.png".
    std::unique_ptr<C2DImage> overlayImage;     ///< "common_trans_02.png", a translucent layer.
    std::uint8_t startGate = 1;                 ///< Consumed by the first tick after the title frames.
    std::unique_ptr<Quad> blankQuad;            ///< A quad with nothing loaded.
    std::uint8_t started = 0;                   ///< The start gate was consumed; before it ticks do nothing.
    std::uint8_t userBattedFirst = 0;           ///< Set by the match's toss.
    std::unique_ptr<Quad> loadingRingQuad;      ///< "loading_ring.png", turned while loading screens show.
    std::unique_ptr<Quad> loadingQuad2;         ///< A white quad with nothing loaded.
    std::uint8_t updateSuspended = 0;           ///< A page slide runs: the tick renders but updates nothing.
    // The page slide shared by the menu and match slide code.
    std::uint8_t slideLeft = 0;
    std::uint8_t slideRight = 0;
    std::int32_t slideFromCode = 0;  ///< The outgoing screen.
    std::int32_t slideOutX = 0;
    std::int32_t slideInX = 0;
    std::uint8_t titleShowing = 0;    ///< Loading screens draw the title image, else the background.
    std::uint8_t clicksDisabled = 0;  ///< Input is dropped; set by loading screens, cleared by 2D passes.
    std::uint8_t allowExit = 1;       ///< The host's back key ends the program only while set.
    /// While 1, a hit ball keeps the camera it has and moves on even while a fielder holds it.
    std::uint8_t cameraLock = 0;
    std::uint8_t facebookPageActive = 0;  ///< Set by the Facebook match page on entry.

private:
    void UpdateTouchBookkeeping();
    void RenderTitleFrame();
    void RenderBootScreen();
    void StartModules();
    void ClearTouchEdges();
    void OnTouchDown(std::int32_t x, std::int32_t y);
    void OnTouchUp(std::int32_t x, std::int32_t y);
    void OnTouchMoved(std::int32_t x, std::int32_t y);
    /// A new image of the engine's 2D image manager loaded from `name`, or null without the manager.
    std::unique_ptr<C2DImage> LoadImage(const char* name);

    /// This game drew a title frame, which set the clear colour its pages rely on.
    bool drewTitleFrame_ = false;
};

/// A quad-drawing service of other platforms, which does nothing here.
inline void DrawQuad() {}
