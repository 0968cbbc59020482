/*
 * Loads a camera path and plays it, one step per Update. PreUpdate first settles a position that
 * has run past the end, then the track turns the position into cameraMatrix and fieldOfView, the
 * attached camera takes them, and only then does the position advance. A step that overshoots the
 * end is therefore dealt with by the next call, before anything is evaluated.
 */
#include "commonSrc/animation/CameraAnimationController.h"

#include <algorithm>
#include <utility>

#include "commonSrc/animation/CamReader.h"
#include "commonSrc/animation/CameraPathTarget.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/MeshAnimationState.h"

CameraAnimationController::CameraAnimationController(Engine* owner) : AnimationController(owner) {}

CameraAnimationController::~CameraAnimationController() = default;

std::int32_t CameraAnimationController::LoadAnimation(std::span<const std::uint8_t> file) {
    CamFile parsed;
    // Parsing goes into a local, so a refused file leaves the path already loaded untouched.
    if (!ReadCam(file, parsed, loadError)) return 0;
    loadError.clear();
    fps = parsed.fps;
    // A last translation key at frame 65535 gives a count of 65536, which would wrap to 0 in 16
    // bits and end the path at once.
    frameCount = static_cast<std::uint16_t>(std::min(parsed.frameCount, std::int32_t{UINT16_MAX}));
    duration = parsed.durationMs;
    fileValue = parsed.fileValue;
    track = std::make_unique<CameraAnimationTrack>(std::move(parsed.track));
    return 1;
}

std::int32_t CameraAnimationController::PreUpdate() {
    if (paused) return 1;
    finished = false;
    // A position below 0 holds the start rather than counting as past the end.
    accumulatedMs = std::max(accumulatedMs, 0);
    currentFrame = std::max(currentFrame, 0);
    // Both counters are tested in either mode. The overshoot is dropped when looping: 1016 ms into
    // a 1000 ms path restarts at 0, not 16.
    if (static_cast<std::uint32_t>(accumulatedMs) < duration && currentFrame < frameCount) return 0;
    finished = true;
    if (loop) {
        currentFrame = 0;
        accumulatedMs = 0;
    } else {
        // Holding the time at the duration makes the next call finish again, even in frame mode,
        // where the last frame alone would still pass the test above.
        accumulatedMs = static_cast<std::int32_t>(duration);
        currentFrame = frameCount - 1;
    }
    return 0;
}

std::int32_t CameraAnimationController::Update(std::int32_t frameMs) {
    if (PreUpdate() != 0) return 0;
    if (track != nullptr) {
        if (mode == kAnimationModeFrames) {
            track->GetFrame(cameraMatrix, fieldOfView, currentFrame, frameCount);
        } else {
            track->GetFrame(cameraMatrix, fieldOfView, accumulatedMs, frameCount,
                            static_cast<std::int32_t>(duration), fps);
        }
        if (camera != nullptr) {
            camera->TakePathView(cameraMatrix);
            // A path without field-of-view keys leaves the camera's perspective as it is.
            if (!track->fovKeys.empty()) {
                Renderer* renderer = engine != nullptr ? engine->renderer : nullptr;
                const std::int32_t width = renderer != nullptr ? renderer->GetScreenWidth() : 0;
                const std::int32_t height = renderer != nullptr ? renderer->GetScreenHeight() : 0;
                camera->TakePathPerspective(WrapMul(width, kFixedOne), WrapMul(height, kFixedOne),
                                            fieldOfView);
            }
        }
    }
    if (mode == kAnimationModeTime) {
        accumulatedMs = WrapAdd(accumulatedMs, frameMs);
    } else {
        currentFrame = WrapAdd(currentFrame, 1);
    }
    return 1;
}
