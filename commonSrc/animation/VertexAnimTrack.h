#pragma once
// The keys of a vertex animation for one mesh: sets of per-vertex values and the keys that say
// which set shows from which frame.

#include <cstdint>
#include <string>
#include <vector>

#include "commonSrc/math/Vector3.h"
#include "commonSrc/scene/VertexBuffer.h"

class MeshAnimationState;

/// One set of vertex values: entry i gives `values[i]` to vertex `vertices[i]`; vertices not
/// listed keep the value they have.
template <typename Value>
struct VertexAnimSet {
    std::int16_t setNumber = 0;  ///< As stored; keys address sets by position.
    std::vector<std::int16_t> vertices;
    std::vector<Value> values;
};

using UVAnimSet = VertexAnimSet<VertexUV>;
using RGBAnimSet = VertexAnimSet<VertexColour>;
using PositionAnimSet = VertexAnimSet<Vector3>;

/// The texture-coordinate, colour or position track of one mesh. Key k stands at `frames[k]` (which
/// do not decrease), shows set `setNumbers[k]` (counting from 1; 0 shows none) and, with its
/// interpolate flag, fades towards the next key's set. The last key never fades.
template <typename Value>
class VertexAnimTrack {
public:
    /// Writes the state's current frame into the render buffer's array of this kind, which the
    /// caller has just filled with the loaded values. Before the first key the first key's set
    /// shows without fading. Vertices outside the array are skipped. Reuses one scratch array.
    std::int32_t AdvanceFrame(MeshAnimationState* state);

    [[nodiscard]] std::size_t KeyCount() const { return frames.size(); }

    std::string name;
    std::int32_t frameCount = 0;  ///< The highest key frame + 1.
    std::uint8_t keyListCount = 0;
    std::vector<std::uint8_t> interpolate;
    std::vector<std::int16_t> frames;
    std::vector<std::int16_t> setNumbers;
    std::vector<VertexAnimSet<Value>> sets;

private:
    /// The set a key names (counting from 1), or null for 0 and numbers beyond the sets.
    [[nodiscard]] const VertexAnimSet<Value>* SetNumbered(std::int16_t number) const;

    std::vector<Value> target_;  ///< The values being faded towards.
};

using UVAnimTrack = VertexAnimTrack<VertexUV>;
using RGBAnimTrack = VertexAnimTrack<VertexColour>;
using PositionAnimTrack = VertexAnimTrack<Vector3>;

extern template class VertexAnimTrack<VertexUV>;
extern template class VertexAnimTrack<VertexColour>;
extern template class VertexAnimTrack<Vector3>;

/// The render buffer's array that a track of this kind writes.
[[nodiscard]] inline std::vector<VertexUV>& ArrayOf(VertexBuffer& buffer, const VertexUV*) {
    return buffer.texCoords;
}
[[nodiscard]] inline std::vector<VertexColour>& ArrayOf(VertexBuffer& buffer, const VertexColour*) {
    return buffer.colours;
}
[[nodiscard]] inline std::vector<Vector3>& ArrayOf(VertexBuffer& buffer, const Vector3*) {
    return buffer.positions;
}
[[nodiscard]] inline const std::vector<VertexUV>& ArrayOf(const VertexBuffer& buffer, const VertexUV*) {
    return buffer.texCoords;
}
[[nodiscard]] inline const std::vector<VertexColour>& ArrayOf(const VertexBuffer& buffer,
                                                              const VertexColour*) {
    return buffer.colours;
}
[[nodiscard]] inline const std::vector<Vector3>& ArrayOf(const VertexBuffer& buffer, const Vector3*) {
    return buffer.positions;
}
