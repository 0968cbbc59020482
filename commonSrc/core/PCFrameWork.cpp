/*
 * Switches each host frame between ticking the game and rebuilding textures, with texturesToReload
 * as the switch: while it is above zero, Loop draws the resuming screen and the game does not
 * tick. Init builds the engine before the game, renderSurfaceCreated arms the rebuild, and Free
 * takes everything down in the opposite order. The two pictures exist only between arming and the
 * last rebuilt texture.
 */
#include "commonSrc/core/PCFrameWork.h"

#include "commonSrc/core/InputEvent.h"
#include "commonSrc/core/Log.h"
#include "commonSrc/core/PCEngine.h"
#include "commonSrc/core/ResumingScreen.h"
#include "commonSrc/render/PC2DImage.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/render/TextureManager.h"
#include "game/shell/Game.h"
#include "game/shell/GameClock.h"

namespace {

constexpr const char* kIconImageName = "gameicon.png";
constexpr const char* kResumingImageName = "resuming.png";
/// The first frames of the resuming screen only draw, so that it is on the screen before the slow
/// rebuild starts.
constexpr std::int32_t kFramesBeforeRebuild = 2;
constexpr std::int32_t kReloadFrameAfterInit = 3;

}  // namespace

PCFrameWork::PCFrameWork() = default;

PCFrameWork::~PCFrameWork() { Free(); }

int PCFrameWork::Init() {
    // A second start would pull the engine from under the game.
    if (engine != nullptr) {
        // A failed start leaves the engine in place without a game, so the missing game is what
        // makes a repeated call answer 0 again.
        return game != nullptr ? 1 : 0;
    }
    engine = std::make_unique<PCEngine>();
    const int engineStarted = engine->Init();
    if (engineStarted != 0) {
        game = std::make_unique<Game>(engine.get());
        game->Init();
    }
    ReleaseResumingImages();
    texturesToReload = 0;
    reloadFrame = kReloadFrameAfterInit;
    return engineStarted != 0 ? 1 : 0;
}

void PCFrameWork::renderSurfaceCreated() {
    if (engine == nullptr || game == nullptr || engine->textureManager == nullptr) {
        return;
    }
    // Before anything is created in the new context: the renderer's cached state and the textures'
    // names belong to the lost one.
    if (engine->renderer != nullptr) {
        engine->renderer->OnContextRecreated();
    }
    engine->textureManager->OnContextRecreated();
    // With 3 textures, frames 0 and 1 only draw, frames 2, 3 and 4 rebuild indices 2, 1 and 0, and
    // the frame after that ticks the game. The count is taken before the two pictures load, so it
    // cannot include anything their loading adds.
    texturesToReload = engine->textureManager->size();
    LOGD("%d textures to reload", texturesToReload);
    if (texturesToReload <= 0) {
        texturesToReload = 0;
        return;
    }
    reloadFrame = 0;
    ReleaseResumingImages();
    iconImage = std::make_unique<PC2DImage>(engine.get());
    iconImage->LoadImage(kIconImageName, 0);
    resumingImage = std::make_unique<PC2DImage>(engine.get());
    resumingImage->LoadImage(kResumingImageName, 0);
}

void PCFrameWork::Loop() {
    if (texturesToReload <= 0) {
        if (game != nullptr) {
            game->Tick();
        }
        return;
    }
    DrawResumingScreen();
    if (reloadFrame >= kFramesBeforeRebuild) {
        RebuildNextTexture();
    }
    ++reloadFrame;
}

void PCFrameWork::DrawResumingScreen() {
    Renderer* renderer = engine != nullptr ? engine->renderer : nullptr;
    // A missing renderer or picture skips only the drawing; Loop still goes on to the rebuild, so
    // the game is not held up for good.
    if (renderer == nullptr || iconImage == nullptr || resumingImage == nullptr) {
        return;
    }
    LOGD("About to display text");
    renderer->SetBackgroundColour(0, 0, 0, 0);
    renderer->BeginFrame();
    renderer->Begin2D();
    const ResumingLayout layout =
        LayOutResumingScreen(renderer->GetScreenWidth(), renderer->GetScreenHeight(), iconImage->width,
                             iconImage->height, resumingImage->width, resumingImage->height);
    iconImage->Render(layout.iconX, layout.iconY);
    resumingImage->Render(layout.textX, layout.textY);
    renderer->End2D();
    renderer->EndFrame();
}

void PCFrameWork::RebuildNextTexture() {
    TextureManager* textures = engine != nullptr ? engine->textureManager : nullptr;
    if (textures != nullptr) {
        // Works from the highest index down, so the counter doubles as the position. An index that
        // yields no texture still uses up its frame, because the counter drops either way.
        if (Texture* texture = textures->getAt(texturesToReload - 1)) {
            LOGD("Got current tex pointer");
            texture->Initialize();
            LOGD("tex reloaded");
        }
    }
    --texturesToReload;
    if (texturesToReload <= 0) {
        texturesToReload = 0;
        ReleaseResumingImages();
    }
}

void PCFrameWork::ReleaseResumingImages() {
    iconImage.reset();
    resumingImage.reset();
}

void PCFrameWork::Free() {
    ReleaseResumingImages();
    texturesToReload = 0;
    // The pictures and the game were built with a raw pointer to the engine, so they must be gone
    // before it shuts down.
    game.reset();
    if (engine != nullptr) {
        engine->Shutdown();
        engine.reset();
    }
}

void PCFrameWork::HandleTouch(InputEvent& event) {
    if (game != nullptr) {
        game->HandleEvent(event.type, &event);
    }
}

bool PCFrameWork::ExitAllowed() const { return game != nullptr && game->allowExit != 0; }

// The leading :: selects the free function; without it the method would call itself without end.
void PCFrameWork::ResetGameClock(std::uint32_t nowMs) { ::ResetGameClock(nowMs); }
