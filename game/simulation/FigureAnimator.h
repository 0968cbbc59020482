#pragma once
// How the simulation plays and reads a player's bone clip. The players are the engine's puppets; the
// simulation decides what a player does next from the name of his current clip and whether it is
// over, so every such query goes through this one interface.

#include <cstdint>
#include <string>
#include <string_view>

#include "commonSrc/math/Vector3.h"

class Puppet;

/// Clip playback and bone positions of the players. The match gives the simulation one animator for
/// the whole match (`PuppetAnimator`); it borrows the puppets it is handed and never keeps them. A
/// null puppet is ignored by the commands and answers the queries with "no clip", false, 0 or the
/// origin.
class FigureAnimator {
public:
    FigureAnimator() = default;
    FigureAnimator(const FigureAnimator&) = delete;
    FigureAnimator& operator=(const FigureAnimator&) = delete;
    virtual ~FigureAnimator() = default;

    /// Starts a registered bone clip from its beginning, looping or not.
    virtual void Play(Puppet* figure, std::string_view clip, bool loop) = 0;
    /// The file name of the current bone clip, empty when there is none. The view holds until the
    /// figure next plays a clip.
    [[nodiscard]] virtual std::string_view CurrentClip(const Puppet* figure) const = 0;
    /// Whether the current clip is over (a looping clip: on the update in which it wraps).
    [[nodiscard]] virtual bool IsOver(const Puppet* figure) const = 0;
    /// Milliseconds played of the current clip.
    [[nodiscard]] virtual std::int32_t ClipTime(const Puppet* figure) const = 0;
    /// Jumps the current clip to `ms`.
    virtual void SetClipTime(Puppet* figure, std::int32_t ms) = 0;
    /// 1 plays by accumulated time with interpolation, 0 steps frames.
    virtual void SetMode(Puppet* figure, std::int32_t mode) = 0;
    /// Advances the clip by `ms` and rebuilds the pose; 0 only re-poses.
    virtual void Update(Puppet* figure, std::int32_t ms) = 0;
    /// The world position of a bone (0 the root) in 16.16 metres.
    [[nodiscard]] virtual Vector3 BonePosition(const Puppet* figure, std::int32_t bone) const = 0;
    /// The root bone's translation inside the clip (its root motion), 16.16.
    [[nodiscard]] virtual Vector3 RootOffset(const Puppet* figure) const = 0;

    /// Whether the current clip is `clip`.
    [[nodiscard]] bool IsPlaying(const Puppet* figure, std::string_view clip) const {
        return CurrentClip(figure) == clip;
    }
};
