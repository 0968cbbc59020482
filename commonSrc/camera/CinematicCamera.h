#pragma once
// The camera that flies along a camera path.

#include <cstdint>
#include <string_view>

#include "commonSrc/animation/CameraPathTarget.h"
#include "commonSrc/camera/QuaternionCamera.h"

class CameraAnimationController;
class Engine;

/// A quaternion camera driven by one camera path at a time. Each update lets the path write the
/// view matrix and perspective, then loads the view and refreshes the culling planes. The path
/// belongs to the animation manager; the camera only borrows it, lets go of it when destroyed, and
/// so must be destroyed before the manager (the game deletes its cameras before the engine shuts
/// down). Without a path every operation is harmless: the camera keeps its last view.
class CinematicCamera : public QuaternionCamera, public CameraPathTarget {
public:
    explicit CinematicCamera(Engine* engine);
    ~CinematicCamera() override;

    using Camera::Update;

    /// Attaches the registered camera path of that file name (id): the path now drives this camera,
    /// whose view becomes the identity and whose mode becomes time-based. The path keeps its
    /// position. Returns 1, or 0 for a name no camera path is registered under, which leaves the
    /// camera with no path.
    std::int32_t EnableAnimation(std::string_view fileName);
    std::int32_t EnableAnimation(std::int32_t resourceId);

    /// The path's frame (its mode copied from the camera), then the view loaded and the planes
    /// refreshed.
    void Update(std::int32_t frameMs) override;
    /// Rewinds the path to its start and clears its finished flag.
    void Reset() override;

    /// Whether a path is attached and has reached its end.
    [[nodiscard]] bool IsAnimOver() const;
    /// Sets the path's loop flag; returns the flag (true without a path).
    bool SetLooping(bool loop);
    /// The mode handed to the path on every update: 1 time-based, anything else one frame per
    /// update. Returns 1.
    std::int32_t SetAnimationMode(std::int32_t newMode);
    /// The path's position and length. Setters do nothing and getters give 0 without a path.
    std::int32_t SetCurrentFrameNumber(std::int32_t frame);
    /// Stores the time in ms, at most the path's length.
    void SetCurrentTime(std::int32_t ms);
    [[nodiscard]] std::int32_t GetCurrentFrameNumber() const;
    [[nodiscard]] std::int32_t GetCurrentTime() const;
    [[nodiscard]] std::int32_t GetMaxFrames() const;
    [[nodiscard]] std::int32_t GetMaxAnimTime() const;
    /// The view matrix's translation: the world origin in eye space, not the eye's position.
    [[nodiscard]] Vector3 GetPosition() const;

    [[nodiscard]] CameraAnimationController* controller() const { return controller_; }
    [[nodiscard]] std::int32_t animationMode() const { return animationMode_; }

    void TakePathView(const Matrix& view) override;
    void TakePathPerspective(Fixed width, Fixed height, Fixed fieldOfView) override;

private:
    /// Detaches the present path (if it still drives this camera) and attaches `path` (may be null).
    std::int32_t Attach(CameraAnimationController* path);

    Engine* engine_ = nullptr;
    CameraAnimationController* controller_ = nullptr;
    std::int32_t animationMode_ = 1;
};
