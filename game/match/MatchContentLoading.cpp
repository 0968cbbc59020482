// The match content, loaded a step a frame while the loading page shows, and released with it.

#include <cmath>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/scene/Model.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchClipSets.h"
#include "game/match/ScreenEffects.h"
#include "game/match/Stadium.h"
#include "game/match/Trail.h"
#include "game/match/UserQuad.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/GameSound.h"
#include "game/shell/ImageManager.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/assets/MatchModels.h"
#include "game/shell/assets/ScreenImageFiles.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/HawkEye.h"

namespace {

// Archive slots of `Game::archiveNames`.
constexpr std::size_t kMainArchive = 0;
// Selected only while the stadium loads; the main archive is selected again straight after.
constexpr std::size_t kStadiumArchive = 1;

// Progress of the animation steps, by sub-step, and of the common-data steps.
constexpr std::array<std::int32_t, 4> kAnimationProgress{2, 4, 6, 8};
// Indexed by the sub-step that has just finished, so the number of entries has to be the last step
// plus one.
constexpr std::array<std::int32_t, 4> kCommonDataProgress{35, 50, 65, 80};
constexpr std::uint8_t kLastAnimationStep = 3;
constexpr std::uint8_t kLastCommonDataStep = 3;

// Blend mode of the black shadow quads.
constexpr std::uint8_t kAlphaBlend = 1;

// Where the ball waits before the first delivery, and the spare balls out of sight (16.16 m).
constexpr Vector3 kBallStart{-36384, 7904, 716384};
constexpr Vector3 kOutOfSight{0, -10 * kFixedOne, 0};
constexpr std::int32_t kBallSettleMs = 30;

// The pitch marker and the shadow model wait here until a page moves them.
constexpr Vector3 kPropStart{kFixedOne / 2, kFixedOne, 5 * kFixedOne};
constexpr Fixed kMarkerPitch = 348 * kFixedOne;
constexpr std::int32_t kMarkerSettleMs = 10;
// The content's own ribbon: 200 points, 0.125 wide.
constexpr std::int32_t kTrailPoints = 200;
constexpr Fixed kTrailWidth = 8192;

// The length is deduced from the array, so one function serves sets of every size. Names go in by
// array order.
template <std::size_t N>
void Register(AnimationManager& animations, const std::array<const char*, N>& names) {
    for (const char* name : names) {
        animations.AddAnimation(name);
    }
}

// Multiplies a fixed-point value by a plain factor and drops the fraction towards zero: 65536
// times 0.3 is 19660.8 and gives 19660, and -65536 gives -19660. The product has to fit into
// `Fixed`, because converting a double outside its range is undefined.
Fixed ScaleBy(Fixed value, double factor) {
    return static_cast<Fixed>(std::trunc(static_cast<double>(value) * factor));
}

}  // namespace

// Does one sub-step for each call and returns 0 while more remain, 1 when finished. Starting from
// sub-step 0, four calls set the progress to 2, 4, 6 and 8, and the fourth returns 1. The position
// is kept in the loading manager's `subStep`, which the common-data loading uses too, so it has to
// be back at 0 before that begins. Without an engine or a loading manager it returns 1 at once and
// registers nothing.
int CGamePlayModule::LoadGamePlayAnimations() {
    if (engine == nullptr || commonData == nullptr || commonData->loadingManager == nullptr) {
        return 1;
    }
    if (engine->animationManager == nullptr) {
        // The engine gives it back at shutdown with its other services.
        engine->animationManager = new AnimationManager(engine);
    }
    AnimationManager& animations = *engine->animationManager;
    LoadingManager& loading = *commonData->loadingManager;
    // Keeps the index inside the progress table. A counter of 7 becomes step 3 and takes the
    // default branch, where the test of the unclamped counter skips the clips but the shadow quad
    // is still made and the counter still goes back to 0.
    const std::uint8_t step = std::min(loading.subStep, kLastAnimationStep);
    switch (step) {
        case 0:
            Register(animations, match_clips::kBatting);
            LoadNewBrisvalAnimation();
            Register(animations, match_clips::kEntryScene);
            break;
        case 1:
            Register(animations, match_clips::kBowling);
            break;
        case 2:
            Register(animations, match_clips::kFielding);
            break;
        default:
            if (loading.subStep == kLastAnimationStep) {
                Register(animations, match_clips::kUmpireTossAndCameras);
            }
            // The quad lives until `UnLoadGamePlayCommonData`, so running the animation steps
            // again before that keeps the one already made.
            if (userQuad == nullptr) {
                userQuad = std::make_unique<UserQuad>(engine);
                userQuad->Load(match_models::kShadowQuadTexture);
                userQuad->SetColor(0, 0, 0, kFixedOne);
                userQuad->ownBlend = true;
                userQuad->blendMode = kAlphaBlend;
            }
            loading.subStep = 0;
            loading.progressPercent = kAnimationProgress[kLastAnimationStep];
            return 1;
    }
    loading.progressPercent = kAnimationProgress[step];
    // Advances only after the progress of the finished step has been read from the table.
    loading.subStep = static_cast<std::uint8_t>(step + 1);
    return 0;
}

// Called from the first animation step, between the batting set and the entry scene. It returns 1
// whether or not there was a manager to register with, so the result says nothing about success.
int CGamePlayModule::LoadNewBrisvalAnimation() {
    if (engine != nullptr && engine->animationManager != nullptr) {
        Register(*engine->animationManager, match_clips::kBreaksAndKits);
    }
    return 1;
}

// Loads all four images in a single call. `imagesPending` is cleared only once they are loaded, so
// a call made before the image manager exists returns 1 but leaves the work for a later call.
int CGamePlayModule::LoadGamePlayImages() {
    if (imagesPending == 0 || commonData == nullptr || commonData->imageManager == nullptr) {
        return 1;
    }
    ImageManager& images = *commonData->imageManager;
    // The order here has to match `screen_images::kMatchImages`, since the two are paired by index
    // alone: entry 1 of that table gets its id stored in `matchDataImageId`. Swapping two entries
    // on one side would make the pages draw the wrong picture without any error.
    std::array<std::int16_t*, 4> ids{&backgroundImageId, &matchDataImageId, &buttonSheetImageId,
                                     &flagAtlasImageId};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        *ids[i] =
            static_cast<std::int16_t>(images.AddNewImage(screen_images::kMatchImages[i], kImageGroupMatch));
    }
    // The group is loaded once, after all four images have been added to it.
    images.LoadImageGroups(kImageGroupMatch);
    imagesPending = 0;
    return 1;
}

// Makes whatever is missing of the physics, the balls, the shadow and the marker, so a repeated
// call keeps existing objects. It uses the engine and the common data without a check;
// `LoadGamePlayCommonData` has tested both before calling.
void CGamePlayModule::LoadBallModels() {
    if (ballPhysics == nullptr) {
        ballPhysics = std::make_unique<BallPhysics>(engine, commonData);
    }
    TextureManager* textures = engine->textureManager;
    // The choice between the test and the limited-overs texture is made only while none is held.
    // Unloading the common data does not drop this texture, so a change of match type shows only
    // after `DeleteContentTexture`.
    if (ballTexture == nullptr && textures != nullptr) {
        const bool test = commonData->testMatch != 0 || commonData->seriesTestMatch != 0;
        ballTexture =
            textures->Load(test ? match_models::kBallTextureTest : match_models::kBallTextureLimited, false);
    }
    // Swaps the texture of the first material for the shared ball texture. If the material, the
    // manager or the texture is missing, the model keeps what it was loaded with.
    const auto dress = [&](Model& ball) {
        Material* material = ball.GetMaterial(0);
        if (material == nullptr || textures == nullptr || ballTexture == nullptr) {
            return;
        }
        // The material's reference to its old texture is given back before the pointer is
        // overwritten, otherwise that texture would stay counted in the cache with nobody left to
        // release it.
        if (material->texture != nullptr) {
            textures->ReleaseTexture(material->texture);
        }
        // Each ball holds its own reference, so that deleting one never frees the texture of another.
        textures->AddReference(ballTexture);
        material->texture = ballTexture;
    };
    if (balls.ball == nullptr) {
        balls.ball = std::make_unique<Model>(engine);
        balls.ball->LoadModel(match_models::kBall);
        dress(*balls.ball);
        // In 16.16 the start position is about (-0.555, 0.121, 10.931).
        balls.ball->SetTranslation(kBallStart);
        balls.ball->Update(kBallSettleMs, true);
    }
    if (collisionBall == nullptr) {
        collisionBall = std::make_unique<Model>(engine);
        collisionBall->LoadModel(match_models::kBall);
        balls.ball->Update(kBallSettleMs, true);
    }
    for (auto& spare : balls.spares) {
        if (spare != nullptr) {
            continue;
        }
        spare = std::make_unique<Model>(engine);
        spare->LoadModel(match_models::kBall);
        spare->SetTranslation(kOutOfSight);
        dress(*spare);
        spare->Update(kBallSettleMs, true);
    }
    if (balls.shadow == nullptr) {
        balls.shadow = MakeQuad(match_models::kShadowQuadTexture, true);
        balls.shadow->ownBlend = true;
        balls.shadow->blendMode = kAlphaBlend;
    }
    // The physics only borrows these models, so the pointers are set on every call, after all the
    // models exist. Unloading deletes the physics first, then the models it points to.
    ballPhysics->ballModel = balls.ball.get();
    ballPhysics->shadowQuad = balls.shadow.get();
    for (std::size_t i = 0; i < BallModels::kSpareBalls; ++i) {
        ballPhysics->spareBalls[i] = balls.spares[i].get();
    }
    if (pitchMarker == nullptr) {
        pitchMarker = std::make_unique<Model>(engine);
        pitchMarker->LoadModel(match_models::kMarker);
        pitchMarker->SetTranslation(kPropStart);
        // Scales what the model was loaded with, in place. The null check around this block keeps
        // it to once for each marker: with a factor of 0.5, a second pass would leave a quarter of
        // the size.
        pitchMarker->scale = {ScaleBy(pitchMarker->scale.x, match_models::kMarkerScale),
                              ScaleBy(pitchMarker->scale.y, match_models::kMarkerScale),
                              ScaleBy(pitchMarker->scale.z, match_models::kMarkerScale)};
        // Only the pitch is replaced; yaw and roll are passed back as they were.
        pitchMarker->SetRotation(pitchMarker->yaw, kMarkerPitch, pitchMarker->roll);
        pitchMarker->EnableAnimation(match_models::kMarkerClip);
        pitchMarker->SetAnimationMode(0);
        pitchMarker->SetLooping(kAnimationPivot, true);
        pitchMarker->Update(kMarkerSettleMs, true);
    }
}

// Loads the four stumps models, each with its own clip, skipping those already there. The clips do
// not loop, unlike the marker's.
void CGamePlayModule::LoadStumps() {
    // Holds addresses of the members, so that a model made in the loop is owned by the member
    // itself. The order has to follow `match_models::kAllStumps`, which supplies model and clip by
    // the same index.
    const std::array<std::unique_ptr<Model>*, 4> models{&stumps, &stumpsStumping, &stumpsRunOut,
                                                        &stumpsReverseRunOut};
    for (std::size_t i = 0; i < models.size(); ++i) {
        std::unique_ptr<Model>& model = *models[i];
        if (model != nullptr) {
            continue;
        }
        model = std::make_unique<Model>(engine);
        model->LoadModel(match_models::kAllStumps[i].model);
        model->EnableAnimation(match_models::kAllStumps[i].clip);
        model->SetLooping(kAnimationPivot, false);
        model->SetAnimationMode(0);
        model->Update(0, true);
    }
}

// Works like the animation loading, one sub-step for each call: progress goes 35, 50, 65, 80, and
// the call that reaches 80 returns 1. Each part is made only if it is null, so content that is
// still loaded is kept.
int CGamePlayModule::LoadGamePlayCommonData() {
    if (engine == nullptr || commonData == nullptr || commonData->loadingManager == nullptr) {
        return 1;
    }
    LoadingManager& loading = *commonData->loadingManager;
    switch (loading.subStep) {
        case 0:
            if (stadiumObject == nullptr) {
                // The archive choice stays in force after the stadium is loaded, so the main one
                // has to be selected again before later steps load their files.
                SelectArchive(kStadiumArchive);
                stadiumObject = std::make_unique<Stadium>();
                stadiumObject->LoadStadium(commonData->stadium, engine, false);
                SelectArchive(kMainArchive);
            }
            break;
        case 1:
            // One layout's effects are made; the large one's selects the effects archive itself.
            if (LargeLayout()) {
                if (vfx == nullptr) {
                    vfx = std::make_unique<VFX>();
                    vfx->Init(engine, commonData);
                    SelectArchive(kMainArchive);
                }
            } else if (vfxSmall == nullptr) {
                vfxSmall = std::make_unique<VFX_IPHONE>();
                vfxSmall->Init(engine, commonData);
            }
            if (trail == nullptr) {
                trail = std::make_unique<Trail>();
                trail->Init(engine, kTrailPoints, kTrailWidth);
                trail->Reset();
                trail->SetWidth(kTrailWidth);
            }
            break;
        case 2:
            LoadBallModels();
            break;
        default:
            // A counter above 3 makes nothing and leaves counter and progress as they are; the
            // call still returns 1.
            if (loading.subStep == kLastCommonDataStep) {
                LoadStumps();
                if (boxQuad == nullptr) {
                    boxQuad = MakeQuad(nullptr, false);
                    boxQuad->ownBlend = true;
                    boxQuad->blendMode = kAlphaBlend;
                }
                // The first quad stands for the whole row, since they are made together here and
                // reset together on unloading.
                if (timingBarQuads[0] == nullptr) {
                    for (auto& quad : timingBarQuads) {
                        quad = MakeQuad(pictures::kMenuSheet.name, false);
                    }
                }
                if (plainQuad == nullptr) {
                    plainQuad = MakeQuad(nullptr, false);
                }
                loading.subStep = 0;
                loading.progressPercent = kCommonDataProgress[kLastCommonDataStep];
                if (hawkEye == nullptr) {
                    hawkEye = std::make_unique<HawkEye>();
                    // The decision maker as it is now: none until the players walk out.
                    hawkEye->aiSimulation = aiSimulation.get();
                    // Each slot draws its track with a ribbon; `Init` readies them with the balls.
                    for (std::int32_t slot = 0; slot < HawkEye::kCapacity; ++slot) {
                        hawkEye->SetTrail(slot, std::make_unique<HawkEyeRibbon>());
                    }
                    // Has to come after the loop, because it prepares the ribbons that the slots
                    // were given there.
                    hawkEye->Init(engine);
                    auto mark = MakeQuad(match_models::kShadowQuadTexture, true);
                    mark->ownBlend = true;
                    mark->blendMode = kAlphaBlend;
                    // Ownership passes to the Hawk-Eye object, so `mark` is null from here on and
                    // the quad goes away with its owner.
                    hawkEye->SetMarkerQuad(std::move(mark));
                }
                if (characterShadow == nullptr) {
                    characterShadow = std::make_unique<Model>(engine);
                    characterShadow->LoadModel(match_models::kCharacterShadow);
                    characterShadow->SetTranslation(kPropStart);
                    characterShadow->Update(0, true);
                }
            }
            if (commonData->soundOn != 0 && commonData->gameSound != nullptr) {
                commonData->gameSound->PlaySoundCrowdSimple();
            }
            return 1;
    }
    loading.progressPercent = kCommonDataProgress[loading.subStep];
    loading.subStep = static_cast<std::uint8_t>(loading.subStep + 1);
    return 0;
}

// Deletes the common content and the shadow quad of the animation steps. Resetting an empty
// pointer does nothing, so a second call or a half-finished load is fine. The image ids, the ball
// texture, and the stumps' and balls' registered clips are not touched here.
int CGamePlayModule::UnLoadGamePlayCommonData() {
    characterShadow.reset();
    userQuad.reset();
    collisionBall.reset();
    hawkEye.reset();
    plainQuad.reset();
    for (auto& quad : timingBarQuads) {
        quad.reset();
    }
    boxQuad.reset();
    stumpsReverseRunOut.reset();
    stumps.reset();
    stumpsStumping.reset();
    stumpsRunOut.reset();
    // Controllers that outlived their players must not keep the ball.
    if (batting != nullptr) {
        batting->ball = nullptr;
    }
    if (bowling != nullptr) {
        bowling->ball = nullptr;
    }
    if (aiFielding != nullptr) {
        aiFielding->ball = nullptr;
    }
    if (wicketKeeping != nullptr) {
        wicketKeeping->ball = nullptr;
    }
    // A plain member rather than a pointer, so it needs no null check.
    running.ball = nullptr;
    // Deleted before the shadow and the balls, whose raw pointers it holds.
    ballPhysics.reset();
    balls.shadow.reset();
    balls.ball.reset();
    for (auto& spare : balls.spares) {
        spare.reset();
    }
    pitchMarker.reset();
    trail.reset();
    vfx.reset();
    vfxSmall.reset();
    stadiumObject.reset();
    // Comes last, when the models, effects and stadium have been deleted.
    if (engine != nullptr && engine->renderer != nullptr) {
        engine->renderer->FreeResources();
    }
    return 1;
}

// Gives back the one reference held by `ballTexture`; the references taken for the ball models are
// separate. The pointer is cleared even when there is no manager left, so a second call does
// nothing and the next ball loading picks the texture afresh.
void CGamePlayModule::DeleteContentTexture() {
    if (ballTexture != nullptr && engine != nullptr && engine->textureManager != nullptr) {
        engine->textureManager->ReleaseTexture(ballTexture);
    }
    ballTexture = nullptr;
}
