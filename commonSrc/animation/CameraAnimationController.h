#pragma once
// A camera path (.cam) and its playing position.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "commonSrc/animation/AnimationController.h"
#include "commonSrc/animation/CameraAnimationTrack.h"
#include "commonSrc/math/Matrix.h"

class CameraPathTarget;

/// One camera path. Unlike the mesh animations it keeps its playing position itself, so it drives
/// one camera at a time: the one that attached it last. Each update turns the keys at the present
/// position into the camera's view matrix and perspective, then moves on. A path plays from 0
/// after loading, loops unless told otherwise, and keeps its position when attached again.
class CameraAnimationController final : public AnimationController {
public:
    explicit CameraAnimationController(Engine* owner = nullptr);
    ~CameraAnimationController() override;

    using AnimationController::Update;

    /// Reads a .cam file (see `ReadCam`). Returns 1, or 0 with `loadError` set and nothing kept.
    std::int32_t LoadAnimation(std::span<const std::uint8_t> file) override;
    /// One frame of the path (frame time in ms): end handling, the camera's view and perspective,
    /// then the position moves on. 0 for a paused path, which stays as it is. Without a camera the
    /// position still moves.
    std::int32_t Update(std::int32_t frameMs) override;
    /// The end of the path: 1 for a paused path, else 0 after finishing or wrapping it.
    std::int32_t PreUpdate();

    std::uint32_t duration = 0;  ///< ms.
    std::uint8_t fps = 0;
    std::uint16_t frameCount = 0;  ///< The last translation key's frame + 1.
    std::int32_t fileValue = 0;    ///< Kept from the file; nothing reads it.
    std::unique_ptr<CameraAnimationTrack> track;
    std::vector<std::unique_ptr<AnimationEvent>> events;  ///< Stays empty: paths carry no tags.
    Matrix cameraMatrix;                                  ///< The view matrix of the last update.
    Fixed fieldOfView = 0;                                ///< 16.16 degrees, from the last update.
    CameraPathTarget* camera = nullptr;                   ///< Borrowed: the camera being driven.
    std::int32_t currentFrame = 0;
    std::int32_t accumulatedMs = 0;
    std::int32_t mode = 1;  ///< 1 time-based; anything else one frame per update.
    bool flag = true;       ///< Set by construction; read by nothing.
    bool loop = true;
    bool paused = false;
    bool finished = false;
};
