/*
 * Runs the game's outer loop: Init takes the engine's services, registers the archives and loads
 * the start-up pictures, and each Tick then moves through title frames, a start gate, a boot
 * screen and module creation before it updates and renders the module handler. HandleEvent only
 * records touches and presses swipe keys; Tick turns the recorded phase into taps and clears the
 * one-frame edges at its end. Init must come before Tick, because the renderer and timer used
 * there are copied from the engine in Init.
 */
#include "game/shell/Game.h"

#include <string_view>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputEvent.h"
#include "commonSrc/core/InputManager.h"
#include "commonSrc/core/Log.h"
#include "commonSrc/core/LogManager.h"
#include "commonSrc/core/Timer.h"
#include "commonSrc/extras/StringManager.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/C2DImageManager.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/resource/HostInterface.h"
#include "commonSrc/resource/ResourceManager.h"
#include "game/shell/GameClock.h"
#include "game/shell/LoadingRing.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/SwipeDirection.h"

#ifndef ORV_FAN_PAGE_URL
// Applies only when the build has not already defined an address.
#define ORV_FAN_PAGE_URL "https://example.org/pitchsummitzone/fans"
#endif
#ifndef ORV_STORE_PAGE_URL
#define ORV_STORE_PAGE_URL "https://example.org/pitchsummitzone/games"
#endif

// Shared by all Game objects in the process and never set back here, so it counts title frames
// across them.
std::int32_t launchCounter = 0;

namespace {

// The archive slots of `Game::archiveNames`.
constexpr std::array<std::string_view, kArchiveCount> kArchiveNames{
    "res/cricket.dat", "res/stadium.dat", "", "res/effects_vfx.dat", "res/multitexture.dat", ""};
constexpr std::size_t kCricketArchive = 0;
// An archive of extra data, registered before the game's own.
constexpr std::string_view kExtraArchive = "extradata.dat";
// The slots registered after it, in order; the empty slot 2 is not.
constexpr std::array<std::size_t, 5> kRegisteredSlots{0, 1, 3, 4, 5};

// Layouts by the renderer's screen width.
constexpr int kLargeWidth = 1024;
constexpr int kLargeWidthWide = 960;
constexpr int kSmallWidth = 480;
constexpr unsigned kLayoutLarge = 0;
constexpr unsigned kLayoutSmall = 1;

constexpr RingPlacement kBootRingLarge{952, 718, 43, 43};
constexpr RingPlacement kBootRingSmall{433, 293, 26, 25};

// The keys that the swipe controls press.
constexpr std::array<std::uint32_t, 9> kSwipeControlKeys{kKeyUpLeft,    kKeyUpRight, kKeyDownLeft,
                                                         kKeyDownRight, kKeyUp,      kKeyDown,
                                                         kKeyLeft,      kKeyRight,   kKeyContinue};

constexpr std::uint32_t kMsPerSecond = 1000;

/// The clear colour of the start-up frames, which every later frame keeps: black, transparent.
void SetStartUpBackground(Renderer& renderer) { renderer.SetBackgroundColour(0, 0, 0, 0); }

void OpenInBrowser(const char* address) {
    // Without a current host the request is dropped silently.
    if (HostInterface* host = CurrentHost()) {
        host->openLinkInBrowser(address);
    }
}

}  // namespace

Game::Game(Engine* engineIn) : engine(engineIn) {}

// The pictures, quads and module handler go before the string file is freed. The string manager
// itself is not deleted here, as it was only borrowed from the engine.
Game::~Game() {
    titleImage.reset();
    backgroundImage.reset();
    overlayImage.reset();
    loadingRingQuad.reset();
    loadingQuad2.reset();
    blankQuad.reset();
    moduleHandler.reset();
    if (stringManager != nullptr) {
        stringManager->FreeStringFile();
    }
}

// Takes ownership of the image object that Get2DImage returns. A null result means there was no
// engine, image manager or image object; the outcome of loading the named picture is not reported,
// so callers test only for the object.
std::unique_ptr<C2DImage> Game::LoadImage(const char* name) {
    if (engine == nullptr || engine->imageManager2D == nullptr) {
        return nullptr;
    }
    std::unique_ptr<C2DImage> image(engine->imageManager2D->Get2DImage());
    if (image != nullptr) {
        image->LoadImage(name, 0);
    }
    return image;
}

void Game::Init() {
    if (engine == nullptr) {
        return;
    }

    // Widths 1024 and 960 choose the large layout and 480 the small one. Any other width leaves
    // the engine's device id as it was.
    if (engine->renderer != nullptr) {
        const int width = engine->renderer->GetScreenWidth();
        if (width == kLargeWidth || width == kLargeWidthWide) {
            engine->SetDeviceId(kLayoutLarge);
        } else if (width == kSmallWidth) {
            engine->SetDeviceId(kLayoutSmall);
        }
    }

    renderer = engine->renderer;
    timer = engine->timer;
    stringManager = engine->stringManager;
    animationManager = engine->animationManager;

    // The names are copied before the registration below, which reads them back from archiveNames.
    for (std::size_t slot = 0; slot < kArchiveCount; ++slot) {
        archiveNames[slot] = kArchiveNames[slot];
    }
    if (ResourceManager* resources = engine->resourceManager) {
        resources->AddDatFile(kExtraArchive);
        for (const std::size_t slot : kRegisteredSlots) {
            resources->AddDatFile(archiveNames[slot]);
        }
        // Selected after all the slots are registered, and before the pictures below are loaded.
        resources->SetDatFile(archiveNames[kCricketArchive]);
    }

    // The null tests keep pictures that are already loaded if Init runs again.
    if (titleImage == nullptr) {
        titleImage = LoadImage("titlescreen_1.png");
    }
    if (backgroundImage == nullptr) {
        backgroundImage = LoadImage("background.png");
    }
    if (overlayImage == nullptr) {
        overlayImage = LoadImage("common_trans_02.png");
    }

    if (renderer != nullptr) {
        renderer->Init2DOverlay();
    }
    if (engine->logManager != nullptr) {
        engine->logManager->Log("Ready!\n");
    }
    if (renderer != nullptr) {
        renderer->SetLightMode(render_mode::kOff);
    }

    if (timer != nullptr) {
        // Starts the first counting second for DisplayFPS, which reads the same tick source. Tick
        // measures its frame time with GetTimeMS instead.
        fpsSecondStart = ClockLow32(timer->GetTicksMS());
    }
    blankQuad = std::make_unique<Quad>(engine);
    userBattedFirst = 0;

    loadingRingQuad = std::make_unique<Quad>(engine);
    loadingRingQuad->Load(std::string("loading_ring.png"));
    loadingQuad2 = std::make_unique<Quad>(engine);
    for (Quad* quad : {loadingRingQuad.get(), loadingQuad2.get()}) {
        quad->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
        quad->ownBlend = true;
    }

    // HandleEvent drops touches while this is set, and nothing in Game.cpp clears it, so input
    // begins only when other code does. The title flag makes the boot screen show the title
    // picture.
    clicksDisabled = 1;
    titleShowing = 1;
}

void Game::Tick() {
    if (engine == nullptr) {
        return;
    }

    if (timer != nullptr) {
        currT = ClockLow32(timer->GetTimeMS());
    }
    // Unsigned difference: the first tick reports the whole clock value, which the title frames ignore.
    // A clock set back (or one that read as more than 2^31 ms on) gives a frame of no time: the game's
    // own clock never runs backwards, or a ball in flight would wait for the lost hour to come again.
    const auto delta = static_cast<std::int32_t>(currT - lastT);
    // The 32-bit clock may wrap: going from 0xFFFFFFF0 to 0x10 still gives 32 ms. A step back from
    // 5000 to 4000 gives -1000, which is stored as 0.
    engine->frameDeltaMs = delta < 0 ? 0 : delta;
    // Taken even after a backward step, so the next frame is measured from the new clock value
    // instead of giving no time until the old one is passed.
    lastT = currT;

    if (launchCounter < kTitleFrames) {
        RenderTitleFrame();
        ++launchCounter;
        LOGD("LaunchCounter: %d", launchCounter);
        return;
    }

    // Runs before the modules update, so they see a tap in the same tick that detects it.
    UpdateTouchBookkeeping();
    DisplayFPS();

    // The gate is a one-shot request: it is consumed here and started stays set. Until it arrives,
    // ticks after the title frames draw nothing.
    if (startGate != 0) {
        startGate = 0;
        started = 1;
        bootScreenPending = 1;
    } else if (started == 0) {
        ClearTouchEdges();
        return;
    }

    // One step per tick: the boot screen is drawn in this tick, the modules are created in the
    // next, and they first update and render in the one after. The boot picture is therefore
    // already presented when module creation begins.
    if (bootScreenPending != 0) {
        bootScreenPending = 0;
        modulesPending = 1;
        RenderBootScreen();
    } else if (modulesPending != 0) {
        StartModules();
    } else if (moduleHandler != nullptr) {
        // Suspension stops only the update; the modules are still drawn each tick.
        if (updateSuspended == 0) {
            moduleHandler->UpdateModuleHandler();
        }
        moduleHandler->RenderModuleHandler();
    }

    ClearTouchEdges();
}

// A tap lasts one tick. A tick that sees Down or Moved arms touchActive, the first tick that sees
// Up sets tapped and releaseEdge, and the next tick still in Up clears them because touchActive is
// already 0. An Up with no armed touch gives no tap.
void Game::UpdateTouchBookkeeping() {
    if (touchPhase == kTouchPhaseDown || touchPhase == kTouchPhaseMoved) {
        touchActive = 1;
    }
    if (touchPhase == kTouchPhaseUp) {
        tapped = 0;
        releaseEdge = 0;
        if (touchActive != 0) {
            touchActive = 0;
            tapped = 1;
            releaseEdge = 1;
        }
    }
}

void Game::DisplayFPS() {
    if (timer == nullptr) {
        return;
    }
    const std::uint32_t now = ClockLow32(timer->GetTicksMS());
    // The frame that crosses the boundary counts as the first of the new second, hence the restart
    // at 1. With a start of 5000 and now at 6003, the finished count is stored and the next second
    // runs from 6003. Nothing is drawn here.
    if (now - fpsSecondStart >= kMsPerSecond) {
        fpsLastCount = fpsFrameCount;
        fpsFrameCount = 1;
        fpsSecondStart = now;
    } else {
        ++fpsFrameCount;
    }
}

void Game::RenderTitleFrame() {
    if (renderer == nullptr) {
        return;
    }
    SetStartUpBackground(*renderer);
    // Tells RenderBootScreen that the clear colour has already been set on this renderer.
    drewTitleFrame_ = true;
    renderer->BeginFrame();
    renderer->Begin2D();
    if (titleImage != nullptr) {
        titleImage->Render(0, 0);
    }
    renderer->End2D();
    renderer->EndFrame();
}

void Game::RenderBootScreen() {
    if (renderer == nullptr) {
        return;
    }
    // A game created again in this process skips the title frames (`launchCounter` is
    // process-wide), and its fresh renderer clears to white; the pages without a picture of their
    // own rely on the black ground the title frames set.
    if (!drewTitleFrame_) {
        SetStartUpBackground(*renderer);
    }
    renderer->BeginFrame();
    renderer->Begin2D();
    C2DImage* picture = titleShowing != 0 ? titleImage.get() : backgroundImage.get();
    if (picture != nullptr) {
        picture->Render(0, 0);
    }
    if (loadingRingQuad != nullptr) {
        DrawLoadingRing(*loadingRingQuad,
                        engine->GetDeviceId() == kLayoutLarge ? kBootRingLarge : kBootRingSmall);
    }
    renderer->End2D();
    renderer->EndFrame();
}

void Game::StartModules() {
    allowExit = 0;
    // A slide still running holds the start back until it ends.
    if (updateSuspended != 0) {
        // Returning before modulesPending is cleared makes Tick call again next frame, so the
        // start is delayed and not lost.
        return;
    }
    modulesPending = 0;
    InitializeModules();
}

int Game::InitializeModules() {
    moduleHandler = std::make_unique<CModuleHandler>();
    // The handler is stored in moduleHandler before it is initialised, so code that reaches back
    // through the Game pointer during this call already finds it.
    moduleHandler->InitializeModuleHandler(engine, this);
    return 0;
}

// Only the per-frame edges are cleared. The touch phase and positions stay, since
// UpdateTouchBookkeeping needs the phase on later ticks.
void Game::ClearTouchEdges() {
    touchReleased = 0;
    touchPressed = 0;
    touchMoved = 0;
}

void Game::DisableAllClicks() {
    if (clicksDisabled != 0) {
        // Forgets a phase recorded before clicks were disabled, so that UpdateTouchBookkeeping
        // cannot turn it into a tap.
        touchPhase = kTouchPhaseNone;
    }
}

int Game::HandleEvent(int type, void* event) {
    if (clicksDisabled != 0) {
        DisableAllClicks();
        return 0;
    }
    if (type != kInputEventTouch || event == nullptr) {
        return 0;
    }
    // The cast relies on the caller passing an InputEvent with every kInputEventTouch; the type is
    // the only check made.
    const auto& input = *static_cast<const InputEvent*>(event);
    switch (input.action) {
        case kTouchDown:
            OnTouchDown(input.x, input.y);
            break;
        case kTouchUp:
            OnTouchUp(input.x, input.y);
            break;
        case kTouchMoved:
            OnTouchMoved(input.x, input.y);
            break;
        default:
            break;
    }
    return 0;
}

void Game::OnTouchDown(std::int32_t x, std::int32_t y) {
    InputManager* input = engine != nullptr ? engine->inputManager : nullptr;
    const bool onScreen =
        renderer != nullptr && x < renderer->GetScreenWidth() && y < renderer->GetScreenHeight();
    // The bounds test guards only the key press. The touch itself is recorded below wherever it
    // lands.
    if (onScreen && swipeKeysEnabled != 0 && input != nullptr) {
        input->KeyDown(kKeyContinue, 0);
    }
    touchPressed = 1;
    touchMoved = 0;
    touchStartX = x;
    touchStartY = y;
    touchX = x;
    touchY = y;
    touchPhase = kTouchPhaseDown;
}

void Game::OnTouchUp(std::int32_t x, std::int32_t y) {
    InputManager* input = engine != nullptr ? engine->inputManager : nullptr;
    if (swipeKeysEnabled != 0 && input != nullptr) {
        input->KeyUp(kKeyContinue, 0);
        // Releases the direction keys that moves have pressed, which get no KeyUp of their own.
        input->ResetKeys();
    }
    touchReleased = 1;
    touchMoved = 0;
    touchStartX = x;
    touchStartY = y;
    touchX = x;
    touchY = y;
    touchPhase = kTouchPhaseUp;
}

void Game::OnTouchMoved(std::int32_t x, std::int32_t y) {
    // touchStartX and touchStartY are left alone during a move, so the swipe direction is measured
    // from where the finger went down, not from the previous move.
    if (swipeKeysEnabled != 0) {
        Set8KeysForSlashAction(static_cast<float>(x), static_cast<float>(y));
    }
    touchMoved = 1;
    touchX = x;
    touchY = y;
    touchMoveX = x;
    touchMoveY = y;
    touchPhase = kTouchPhaseMoved;
}

void Game::Set8KeysForSlashAction(float x, float y) {
    const auto key =
        SwipeDirectionKey(static_cast<float>(touchStartX), static_cast<float>(touchStartY), x, y);
    InputManager* input = engine != nullptr ? engine->inputManager : nullptr;
    // Keys stay down until the finger lifts: the up event releases them all.
    if (key.has_value() && input != nullptr) {
        input->KeyDown(*key, 0);
    }
}

void Game::GotoBecomeAFanPage() { OpenInBrowser(ORV_FAN_PAGE_URL); }

void Game::GotoMoreGamesAppStore() { OpenInBrowser(ORV_STORE_PAGE_URL); }

void Game::Update() { HandleKeys(); }

void Game::HandleKeys() {
    InputManager* input = engine != nullptr ? engine->inputManager : nullptr;
    if (input == nullptr) {
        return;
    }
    for (const std::uint32_t key : kSwipeControlKeys) {
        static_cast<void>(input->GetKeyState(key));
    }
}
