#pragma once
// The figure animator over the engine's skinned puppets.

#include "game/simulation/FigureAnimator.h"

/// Plays clips on a puppet's first mesh through the puppet's own calls (bone kind, mesh 0).
class PuppetAnimator final : public FigureAnimator {
public:
    void Play(Puppet* figure, std::string_view clip, bool loop) override;
    [[nodiscard]] std::string_view CurrentClip(const Puppet* figure) const override;
    [[nodiscard]] bool IsOver(const Puppet* figure) const override;
    [[nodiscard]] std::int32_t ClipTime(const Puppet* figure) const override;
    void SetClipTime(Puppet* figure, std::int32_t ms) override;
    void SetMode(Puppet* figure, std::int32_t mode) override;
    void Update(Puppet* figure, std::int32_t ms) override;
    [[nodiscard]] Vector3 BonePosition(const Puppet* figure, std::int32_t bone) const override;
    [[nodiscard]] Vector3 RootOffset(const Puppet* figure) const override;
};
