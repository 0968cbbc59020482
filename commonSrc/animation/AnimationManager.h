#pragma once
// The engine-wide registry of loaded animations.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "commonSrc/animation/AnimationController.h"

class Engine;

/// Every animation file is loaded here once and kept, as one controller (bone and camera files) or
/// one per animated mesh (pivot and vertex files), until the engine shuts down. Meshes, models,
/// puppets and cinematic cameras look controllers up by file name (or resource id) and, for the
/// per-mesh kinds, by mesh id. Lookups return the first match in registration order.
///
/// The manager owns its controllers; callers borrow them for the engine's life. A file that is
/// missing, unrecognised or refused by its reader registers nothing.
class AnimationManager {
public:
    /// Keeps the engine (its resource and log managers are used); `engine` may be null, for
    /// `CreateAnimation` alone.
    explicit AnimationManager(Engine* engine);
    AnimationManager(const AnimationManager&) = delete;
    AnimationManager& operator=(const AnimationManager&) = delete;
    ~AnimationManager();

    /// Loads the named archive entry and registers its controllers. 1 when they are registered now
    /// or were already; 0 when the entry is missing, unrecognised or refused.
    std::int32_t AddAnimation(std::string_view fileName);
    /// The same by the entry's resource id in the current archive.
    std::int32_t AddAnimation(std::int32_t resourceId);
    /// Makes and registers the controllers of a file image under `fileName`: the kind comes from the
    /// file's first bytes. 1 on success; 0, with nothing registered, otherwise.
    std::int32_t CreateAnimation(std::string_view fileName, std::span<const std::uint8_t> file);
    /// The same, the controllers carrying `resourceId` (and no name).
    std::int32_t CreateAnimation(std::int32_t resourceId, std::span<const std::uint8_t> file);

    // Lookups; null or 0 when nothing matches. The two-key forms fall back to the first controller
    // of the name (id) when no controller has the mesh id.
    [[nodiscard]] AnimationController* GetController(std::string_view fileName) const;
    [[nodiscard]] AnimationController* GetController(std::int32_t resourceId) const;
    [[nodiscard]] AnimationController* GetController(std::string_view fileName, std::int32_t meshId) const;
    [[nodiscard]] AnimationController* GetController(std::int32_t resourceId, std::int32_t meshId) const;
    [[nodiscard]] AnimationController* GetController(std::string_view fileName, std::int32_t meshId,
                                                     std::int32_t kind) const;
    [[nodiscard]] AnimationController* GetController(std::int32_t resourceId, std::int32_t meshId,
                                                     std::int32_t kind) const;
    /// The `AnimationType` of the controller found as by `GetController`; 0 when none.
    [[nodiscard]] std::int32_t GetAnimationType(std::string_view fileName) const;
    [[nodiscard]] std::int32_t GetAnimationType(std::int32_t resourceId) const;
    [[nodiscard]] std::int32_t GetAnimationType(std::string_view fileName, std::int32_t meshId) const;
    [[nodiscard]] std::int32_t GetAnimationType(std::int32_t resourceId, std::int32_t meshId) const;

    /// Deletes the first controller of that name (id). 1, or 0 when there is none.
    std::int32_t RemoveAnimation(std::string_view fileName);
    std::int32_t RemoveAnimation(std::int32_t resourceId);

    /// The registry, in registration order.
    [[nodiscard]] std::span<const std::unique_ptr<AnimationController>> controllers() const {
        return controllers_;
    }

private:
    /// Makes the controller for a file's kind, named or numbered as the caller sets, and keeps its
    /// controllers if it loads.
    std::int32_t Create(std::unique_ptr<AnimationController> reader, std::span<const std::uint8_t> file);
    /// An empty controller of the class that reads this file, or null for a file it does not know.
    [[nodiscard]] std::unique_ptr<AnimationController> MakeReader(std::span<const std::uint8_t> file) const;

    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<AnimationController>> controllers_;
};
