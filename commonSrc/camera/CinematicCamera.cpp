/*
 * Lets a path controller borrowed from the engine's animation manager fly the camera.
 * EnableAnimation looks the path up and Attach links both sides; Update then advances the
 * controller, whose results arrive through TakePathView and TakePathPerspective, and loads the
 * view. Frame, time, loop and finished state live in the controller, while the camera keeps the
 * animation mode.
 */
#include "commonSrc/camera/CinematicCamera.h"

#include <algorithm>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/animation/CameraAnimationController.h"
#include "commonSrc/core/Engine.h"

namespace {

// Camera paths keep the mesh id they are made with.
constexpr std::int32_t kNoMesh = -1;

CameraAnimationController* AsPath(AnimationController* found) {
    // The kind is checked, so the cast is to the class that made it.
    if (found == nullptr || found->kind != kAnimationCamera) return nullptr;
    return static_cast<CameraAnimationController*>(found);
}

}  // namespace

CinematicCamera::CinematicCamera(Engine* engine) : engine_(engine) {}

// Breaks the back link, so the controller, which outlives the camera, is not left pointing at a
// destroyed object.
CinematicCamera::~CinematicCamera() { Attach(nullptr); }

std::int32_t CinematicCamera::Attach(CameraAnimationController* path) {
    // Cleared only while it still points here: if another camera has since taken the same path,
    // that camera keeps it.
    if (controller_ != nullptr && controller_->camera == this) controller_->camera = nullptr;
    controller_ = path;
    if (controller_ == nullptr) return 0;
    controller_->camera = this;
    viewMatrix.MakeIdentity();
    animationMode_ = 1;
    return 1;
}

std::int32_t CinematicCamera::EnableAnimation(std::string_view fileName) {
    // No engine, no manager and no match all end as null in Attach, so the previous path is let go
    // even when the new one is not found.
    AnimationManager* manager = engine_ != nullptr ? engine_->animationManager : nullptr;
    return Attach(manager != nullptr ? AsPath(manager->GetController(fileName, kNoMesh, kAnimationCamera))
                                     : nullptr);
}

std::int32_t CinematicCamera::EnableAnimation(std::int32_t resourceId) {
    AnimationManager* manager = engine_ != nullptr ? engine_->animationManager : nullptr;
    return Attach(manager != nullptr ? AsPath(manager->GetController(resourceId, kNoMesh, kAnimationCamera))
                                     : nullptr);
}

void CinematicCamera::Update(std::int32_t frameMs) {
    if (controller_ != nullptr) {
        // A mode set with SetAnimationMode reaches the controller here, on the next update. Attach
        // puts it back to 1, so another mode has to be chosen after EnableAnimation.
        controller_->mode = animationMode_;
        controller_->Update(frameMs);
    }
    // Also runs without a path. The axes, follow mode and rotateView that Camera::Update reads
    // play no part here.
    ApplyView(viewMatrix);
}

void CinematicCamera::Reset() {
    if (controller_ == nullptr) return;
    // The loop flag and the camera's animation mode survive a rewind.
    controller_->finished = false;
    controller_->currentFrame = 0;
    controller_->accumulatedMs = 0;
}

bool CinematicCamera::IsAnimOver() const { return controller_ != nullptr && controller_->finished; }

bool CinematicCamera::SetLooping(bool loop) {
    if (controller_ == nullptr) return true;
    controller_->loop = loop;
    return loop;
}

std::int32_t CinematicCamera::SetAnimationMode(std::int32_t newMode) {
    animationMode_ = newMode;
    return 1;
}

std::int32_t CinematicCamera::SetCurrentFrameNumber(std::int32_t frame) {
    if (controller_ != nullptr) controller_->currentFrame = frame;
    return 0;
}

void CinematicCamera::SetCurrentTime(std::int32_t ms) {
    if (controller_ == nullptr) return;
    // Compared in 64 bits so that the duration keeps its full value. With a duration of 5000, 7000
    // is stored as 5000, while 1200 stays as it is.
    controller_->accumulatedMs =
        static_cast<std::int32_t>(std::min<std::int64_t>(ms, std::int64_t{controller_->duration}));
}

std::int32_t CinematicCamera::GetCurrentFrameNumber() const {
    return controller_ != nullptr ? controller_->currentFrame : 0;
}

std::int32_t CinematicCamera::GetCurrentTime() const {
    return controller_ != nullptr ? controller_->accumulatedMs : 0;
}

std::int32_t CinematicCamera::GetMaxFrames() const {
    return controller_ != nullptr ? controller_->frameCount : 0;
}

std::int32_t CinematicCamera::GetMaxAnimTime() const {
    return controller_ != nullptr ? static_cast<std::int32_t>(controller_->duration) : 0;
}

Vector3 CinematicCamera::GetPosition() const { return viewMatrix.GetTranslation(); }

void CinematicCamera::TakePathView(const Matrix& view) { viewMatrix = view; }

// The path supplies the view size and field of view; the clip distances are those the frustum
// already holds, so they must be in place before the path runs.
void CinematicCamera::TakePathPerspective(Fixed width, Fixed height, Fixed fieldOfView) {
    SetPerspective(width, height, fieldOfView, frustum->nearDistance, frustum->farDistance);
}
