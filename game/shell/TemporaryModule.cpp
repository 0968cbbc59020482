/*
 * Draws the renderer's scene once per call, with the camera placed just before the drawing.
 * _modSpecific_Render3D holds the frame together: it checks the engine and the renderer, opens the
 * frame, has MoveCamera set the view, draws, and closes the frame. MoveCamera relies on that check
 * and does not repeat it. The other module hooks, GetSelfID aside, are empty or answer 0 or null.
 */
#include "game/shell/TemporaryModule.h"

#include <GLES/gl.h>

#include "commonSrc/camera/Camera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "game/shell/ChangeModuleParams.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleId.h"

namespace {

constexpr Fixed kFieldOfView = 35 * kFixedOne;
constexpr Fixed kNearClip = kFixedOne;
constexpr Fixed kFarClip = 900 * kFixedOne;
// The eye stands 3 m up; its z is the raw 16.16 value 1, a sixty-five-thousandth of a metre.
constexpr Fixed kEyeHeight = 3 * kFixedOne;
constexpr Fixed kEyeZ = 1;
constexpr Fixed kTurnPerFrame = kFixedOne;

}  // namespace

int CTemporaryModule::_modSpecific_Initialize(int /*param*/, int* /*extra*/) { return 0; }

int CTemporaryModule::_modSpecific_LoadModule() { return 0; }

void CTemporaryModule::_modSpecific_Reset() {}

int CTemporaryModule::_modSpecific_Update(int /*value*/) { return 0; }

void CTemporaryModule::_modSpecific_Render2D() {}

int CTemporaryModule::GetSelfID() { return kModuleTest; }

std::unique_ptr<IChangeModuleParams> CTemporaryModule::RetrieveChangeParamsFor(int /*newId*/) {
    return nullptr;
}

int CTemporaryModule::PutChangeParams(int /*oldId*/, IChangeModuleParams* /*params*/) { return 0; }

void CTemporaryModule::MoveCamera() {
    Camera* camera = engine->currentCamera;
    if (camera == nullptr) {
        return;
    }
    Renderer& renderer = *engine->renderer;
    // The screen size goes in as 16.16, so a width of 800 is passed as 52428800.
    camera->SetPerspective(renderer.GetScreenWidth() * kFixedOne, renderer.GetScreenHeight() * kFixedOne,
                           kFieldOfView, kNearClip, kFarClip);
    // The position is set afresh each frame, while the turn below gathers in the camera's
    // rotation.
    camera->SetPosition(0, kEyeHeight, kEyeZ);
    // Without common data or a game the screen counts as untouched, and the camera is still
    // placed.
    const Game* game = commonData != nullptr ? commonData->game : nullptr;
    if (game != nullptr && game->touchPhase == kTouchPhaseDown) {
        // The camera keeps its angles in its rotation: x yaw, y pitch.
        camera->rotation.x += kTurnPerFrame;
        camera->SetAbsolutePitch(camera->rotation.y);
        camera->SetAbsoluteYaw(camera->rotation.x);
    }
    camera->Update(0);
}

void CTemporaryModule::_modSpecific_Render3D() {
    if (engine == nullptr || engine->renderer == nullptr) {
        return;
    }
    Renderer& renderer = *engine->renderer;
    renderer.BeginFrame();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    MoveCamera();
    renderer.RenderAll();
    // The 2D mode is entered and left with nothing drawn in it.
    renderer.Begin2D();
    renderer.End2D();
    renderer.EndFrame();
}
