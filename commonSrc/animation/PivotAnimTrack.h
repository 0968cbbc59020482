#pragma once
// The keys of a pivot animation for one mesh, and the mesh's pivot at a frame or a time.

#include <cstdint>
#include <string>
#include <vector>

#include "commonSrc/math/Vector3.h"

class MeshAnimationState;

/// Key i stands at `frames[i]` with translation i (16.16), rotation i (16.16 degrees about x, y,
/// z) and scale i (16.16); frames do not decrease. A track without keys writes nothing.
class PivotAnimTrack {
public:
    /// The pivot at the state's current frame: linear between the keys around it, rotations as
    /// plain numbers. Before the first key the first key holds; past the last, the last.
    std::int32_t AdvanceFrame(MeshAnimationState* state) const;
    /// The pivot at the state's accumulated time, for a track of `duration` ms at `fps`: linear
    /// between the keys around it, rotations along the shorter arc. At or before 0 ms the first
    /// key holds; from the end on, the last key the frame count reaches.
    std::int32_t AdvanceFrame(MeshAnimationState* state, std::int32_t duration, std::int32_t fps) const;

    [[nodiscard]] std::size_t KeyCount() const { return frames.size(); }

    std::string name;
    std::int32_t frameCount = 0;  ///< The animation's frame count, from the file header.
    std::vector<std::int32_t> frames;
    std::vector<Vector3> translations;
    std::vector<Vector3> rotations;
    std::vector<Vector3> scales;

private:
    /// Writes key i's values into the state's pivot outputs.
    void WriteKey(MeshAnimationState& state, std::size_t i) const;
};
