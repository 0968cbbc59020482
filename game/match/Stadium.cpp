/*
 * Loads the ground's model, lists it with the renderer, and draws the whole scene while slowing
 * the ground's texture animation. LoadStadium has to come first, since RenderStadium does nothing
 * without a model.
 */
#include "game/match/Stadium.h"

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Model.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/MatchModels.h"

std::int32_t _slowDoenUvAnim = 0;  // NOLINT(bugprone-reserved-identifier)

Stadium::~Stadium() { DeleteStadium(); }

void Stadium::LoadStadium(int /*stadiumId*/, Engine* engine, bool /*flag*/) {
    if (engine == nullptr) {
        return;
    }
    if (stadiumModel == nullptr) {
        stadiumModel = std::make_unique<Model>(engine);
        stadiumModel->LoadModel(match_models::kStadium);
    }
    // Runs even when the model was already loaded, so a renderer whose lists were emptied gets it
    // again.
    if (engine->renderer != nullptr) {
        engine->renderer->AddModel(stadiumModel.get());
        engine->renderer->InitAlphaList();
    }
    if (engine->animationManager != nullptr) {
        for (const char* track : camera_paths::kStadiumTracks) {
            engine->animationManager->AddAnimation(track);
        }
    }
}

void Stadium::RenderStadium(Engine* engine) {
    if (stadiumModel == nullptr || engine == nullptr) {
        return;
    }
    // The counter goes 1, 2, 3; the third call resets it and advances the animation, by 11 ms for
    // a 33 ms frame.
    _slowDoenUvAnim += 1;
    if (_slowDoenUvAnim > kUvAnimCalls) {
        _slowDoenUvAnim = 0;
        stadiumModel->Update(engine->frameDeltaMs / kUvAnimSlowdown, true);
    }
    if (engine->renderer != nullptr) {
        engine->renderer->RenderAll();
    }
}

void Stadium::DeleteStadium() {
    stadiumModel.reset();
    crowdModel.reset();
}
