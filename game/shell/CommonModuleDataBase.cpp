/*
 * Builds and tears down the services that all modules share, and holds the layout, touch and
 * loading-screen helpers that work on them. `LoadCommonData` stores the two borrowed links,
 * creates the managers and then calls the derived class for screen size and fonts, so the
 * percentage helpers return 0 before that. The drawing and naming helpers choose between a large
 * and a small layout by the engine's device id, taking the small one when there is no engine.
 */
#include "game/shell/CommonModuleDataBase.h"

#include <array>
#include <cstdint>

#include "commonSrc/core/Engine.h"
#include "commonSrc/math/Matrix.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/C2DImageManager.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/CameraManager.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/GameSound.h"
#include "game/shell/ImageManager.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/LoadingRing.h"

namespace {

constexpr unsigned kLayoutLarge = 0;
constexpr std::int32_t kLoadingManagerStartValue = 80;
constexpr std::int32_t kPercent = 100;
/// Bowler indexes into a fielding side run from 0 to kBowlersPerSide - 1.
constexpr std::int32_t kBowlersPerSide = 10;

/// How far left of x a team's name starts so that it sits centred, by team id; then the fallback for
/// any other id.
struct NameOffsets {
    std::array<std::int16_t, kTeamCount> byTeam;
    std::int16_t fallback;
};
constexpr NameOffsets kLargeNameOffsets{{53, 63, 37, 39, 20, 37, 32, 62, 68, 46, 71, 50, 64, 52}, 52};
constexpr NameOffsets kSmallNameOffsets{{24, 36, 19, 24, 13, 19, 16, 31, 37, 23, 34, 25, 34, 29}, 30};

/// Where the loading screen draws its background, its caption and its ring, before the page-slide
/// shift.
struct LoadingLayout {
    int width{};
    int height{};
    int drawnWidth{};
    int drawnHeight{};
    int captionX{};
    int captionY{};
    RingPlacement ring;
};
constexpr LoadingLayout kLargeLoading{1024, 768, 1024, 769, 860, 722, {952, 718, 45, 45}};
constexpr LoadingLayout kSmallLoading{480, 320, 482, 322, 377, 299, {433, 293, 26, 25}};
// None of the in-game font ids 0 to 2, so `GetFont` answers with the heading font.
constexpr unsigned char kLoadingCaptionFont = 4;

[[nodiscard]] int Percent(std::int32_t whole, int percent) {
    // The product is formed in 64 bits so that it cannot overflow before the division. 33 percent
    // of 1024 is 33792 / 100, which gives 337.
    return static_cast<int>(static_cast<std::int64_t>(whole) * percent / kPercent);
}

}  // namespace

ICommonModuleDataBase::ICommonModuleDataBase() {
    sharedValues[SharedValue::kLoadingManagerValue] = kLoadingManagerStartValue;
}

// The derived class's part is already destroyed here, so nothing reached from this body may call
// `GetFont` or the other pure virtuals. The managers are reset by hand while the members they may
// reach through their pointer to this object still exist, and the engine must outlive this call
// because the banner is freed through it.
ICommonModuleDataBase::~ICommonModuleDataBase() {
    cameraManager.reset();
    loadingManager.reset();
    imageManager.reset();
    gameSound.reset();
    UnloadScrollerData();
    UnloadBanner();
}

void ICommonModuleDataBase::LoadCommonData(Engine* engineIn, Game* gameIn) {
    // Both links are set before any manager is built, since the loading and camera managers are
    // handed this object.
    game = gameIn;
    engine = engineIn;
    loadingManager = std::make_unique<LoadingManager>(engine, this);
    imageManager = std::make_unique<ImageManager>(engine);
    cameraManager = std::make_unique<CCameraManager>(engine, this);
    cameraManager->Init();

    skipButtonState = 0;
    ReadSoundStatus();

    // The sounds live in the archive registered under the game's last, empty, name.
    gameSound = std::make_unique<GameSound>();
    ResourceManager* resources = engine != nullptr ? engine->resourceManager : nullptr;
    if (resources != nullptr && game != nullptr) {
        // The sound archive is selected only around `GameSound::Init`; the first archive is put
        // back afterwards, before the statistics and the fonts load. `archiveNames` must hold at
        // least one name.
        resources->SetDatFile(game->archiveNames.back());
    }
    gameSound->Init(engine);
    if (resources != nullptr && game != nullptr) {
        resources->SetDatFile(game->archiveNames.front());
    }

    userStatistics.Init(engine);
    __internal_LoadCommonData(engine);
    replaysOff = 0;
    cutScenesSkipped = 0;
}

int ICommonModuleDataBase::UpdateCommonData() {
    __internal_UpdateCommonData();
    return 0;
}

int ICommonModuleDataBase::GetX(int percent) const { return Percent(screenWidth, percent); }

int ICommonModuleDataBase::GetY(int percent) const { return Percent(screenHeight, percent); }

int ICommonModuleDataBase::GetX_NameRendering(int x, int team) const {
    const bool large = engine != nullptr && engine->GetDeviceId() == kLayoutLarge;
    const NameOffsets& offsets = large ? kLargeNameOffsets : kSmallNameOffsets;
    const std::optional<std::size_t> index = TeamIndex(team);
    // With x = 500, team index 0 starts at 447 in the large layout and at 476 in the small one.
    return x - (index ? offsets.byTeam[*index] : offsets.fallback);
}

bool ICommonModuleDataBase::IsInRectangle(int x1, int y1, int x2, int y2) const {
    if (game == nullptr) {
        return false;
    }
    return IsInRectangle(x1, y1, x2, y2, game->touchX, game->touchY);
}

bool ICommonModuleDataBase::IsInRectangle(int x1, int y1, int x2, int y2, int px, int py) {
    // The edges do not count: between x1 = 10 and x2 = 20 only 11 to 19 hit. Corners given in
    // reverse order match nothing.
    return x1 < px && px < x2 && y1 < py && py < y2;
}

void ICommonModuleDataBase::RenderLoading(int /*unused*/, int x) {
    if (game == nullptr) {
        return;
    }
    // Set again on every loading frame; nothing in this function turns clicks back on.
    game->clicksDisabled = 1;
    game->DisableAllClicks();

    const bool large = engine != nullptr && engine->GetDeviceId() == kLayoutLarge;
    const LoadingLayout& layout = large ? kLargeLoading : kSmallLoading;
    // While the title flag is set the background is never used as a substitute, so a missing title
    // image leaves the backdrop undrawn.
    if (game->titleShowing != 0) {
        if (C2DImage* title = game->titleImage.get()) {
            if (large) {
                title->Render(x, 0);
            } else {
                title->RenderScale(x, 0, 0, 0, layout.width, layout.height, layout.drawnWidth,
                                   layout.drawnHeight);
            }
        }
    } else if (C2DImage* background = game->backgroundImage.get()) {
        background->RenderScale(x, 0, 0, 0, layout.width, layout.height, layout.drawnWidth,
                                layout.drawnHeight);
    }

    // The ring's quad decides about the caption too: without it neither is drawn.
    if (game->loadingRingQuad != nullptr) {
        CFont::DrawText(GetFont(kLoadingCaptionFont), "Loading", x + layout.captionX, layout.captionY, false);
        // A copy, because the layout is a shared constant. With x = 100 in the large layout the
        // ring goes to 1052 and the caption to 960.
        RingPlacement ring = layout.ring;
        ring.x += x;
        DrawLoadingRing(*game->loadingRingQuad, ring);
    }
}

Vector3 ICommonModuleDataBase::GetPuppetBonePosition(const Puppet* puppet, int bone) {
    const Bone* node = puppet != nullptr ? puppet->GetBone(bone) : nullptr;
    if (node == nullptr) {
        return {};
    }
    const Vector3 rotation = node->localMatrix.GetRotation(false);
    const Vector3 translation = node->localMatrix.GetTranslation(false);
    // The bone's placement is rebuilt from its rotation and translation alone, then multiplied
    // onto a copy of the puppet's matrix, which leaves the puppet untouched. No parent bones are
    // walked, so the result relies on the bone's matrix being relative to the puppet itself.
    Matrix boneMatrix;
    boneMatrix.MakeIdentity();
    boneMatrix.SetTranslation(translation.x, translation.y, translation.z);
    boneMatrix.SetRotation(rotation.x, rotation.y, rotation.z);
    Matrix world = puppet->localMatrix;
    world.PostMultiply(boneMatrix);
    return world.GetTranslation(false);
}

void ICommonModuleDataBase::ResetPassNPlayVar() { passAndPlayState.passPlayStepFlags.ResetTurn(); }

std::optional<std::size_t> ICommonModuleDataBase::CurrentBowlerIndex() const {
    // Checked while still signed: -1 would otherwise turn into a huge index. 9 passes, 10 gives
    // none.
    if (currentBowler < 0 || currentBowler >= kBowlersPerSide) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(currentBowler);
}

void ICommonModuleDataBase::UnloadBanner() {
    if (banner == nullptr) {
        return;
    }
    if (engine != nullptr && engine->imageManager2D != nullptr) {
        engine->imageManager2D->Free2DImage(banner);
    }
    // Cleared so that the destructor's own call does not free the same image twice.
    banner = nullptr;
}

FileManager* ICommonModuleDataBase::Files() const {
    return engine != nullptr ? engine->fileManager : nullptr;
}
