/*
 * Plays set-based keys over a render buffer's texture coordinates, colours or positions.
 * `AdvanceFrame` finds the key in force, writes its set into the array and, if the key fades, lays
 * the next key's set over a copy of the same starting values and blends towards it. The array must
 * hold the loaded values on entry, because vertices outside a set are taken from it as they stand.
 */
#include "commonSrc/animation/VertexAnimTrack.h"

#include <algorithm>

#include "commonSrc/scene/MeshAnimationState.h"

namespace {

// One step of a fade: the value moved towards the target by t (16.16).
VertexUV Fade(const VertexUV& value, const VertexUV& target, Fixed t) {
    const auto fade = [t](std::uint16_t v, std::uint16_t to) {
        return static_cast<std::uint16_t>(WrapAdd(v, FixedMul(std::int32_t{to} - std::int32_t{v}, t)));
    };
    return {fade(value.u, target.u), fade(value.v, target.v)};
}

VertexColour Fade(const VertexColour& value, const VertexColour& target, Fixed t) {
    const auto fade = [t](std::uint8_t channel, std::uint8_t to) {
        // The shift rounds down, also for falling values: at half way, 5 to 10 gives 5 + 2 = 7 and
        // 10 to 5 gives 10 - 3 = 7.
        return static_cast<std::uint8_t>(channel + ((t * (std::int32_t{to} - std::int32_t{channel})) >> 16));
    };
    return {fade(value.r, target.r), fade(value.g, target.g), fade(value.b, target.b),
            fade(value.a, target.a)};
}

Vector3 Fade(const Vector3& value, const Vector3& target, Fixed t) {
    const auto fade = [t](Fixed v, Fixed to) { return WrapAdd(v, FixedMul(WrapSub(to, v), t)); };
    return {fade(value.x, target.x), fade(value.y, target.y), fade(value.z, target.z)};
}

template <typename Value>
void Apply(const VertexAnimSet<Value>& set, std::vector<Value>& values) {
    const std::size_t entries = std::min(set.vertices.size(), set.values.size());
    for (std::size_t e = 0; e < entries; ++e) {
        const auto vertex = static_cast<std::size_t>(set.vertices[e]);
        // Entries with a negative vertex or one past the array are skipped; if a vertex is listed
        // twice, the later entry wins.
        if (set.vertices[e] >= 0 && vertex < values.size()) values[vertex] = set.values[e];
    }
}

}  // namespace

template <typename Value>
const VertexAnimSet<Value>* VertexAnimTrack<Value>::SetNumbered(std::int16_t number) const {
    if (number <= 0 || static_cast<std::size_t>(number) > sets.size()) return nullptr;
    return &sets[static_cast<std::size_t>(number) - 1];
}

template <typename Value>
std::int32_t VertexAnimTrack<Value>::AdvanceFrame(MeshAnimationState* state) {
    // The shortest of the three arrays counts, so that k and k + 1 are valid in each of them.
    const std::size_t n = std::min({frames.size(), setNumbers.size(), interpolate.size()});
    if (state == nullptr || state->renderBuffer == nullptr || n == 0) return 1;
    std::vector<Value>& render = ArrayOf(*state->renderBuffer, static_cast<const Value*>(nullptr));
    const std::int32_t c = state->currentFrame;
    const bool beforeFirst = c < frames[0];
    std::size_t k = 0;
    // Stops at the last key at or before c: with frames 0, 10, 10, 20 and c = 10, k is 2.
    while (!beforeFirst && k + 1 < n && frames[k + 1] <= c)
        ++k;
    // Before the first key its set holds still: a fade from there would run backwards.
    const bool fade = interpolate[k] != 0 && !beforeFirst && k + 1 < n && c < frameCount;
    // Must come before the current set is applied, so the target starts from the loaded values. A
    // vertex only in the current set then fades back to its loaded value: loaded 10, set 20, half
    // way 15.
    if (fade) target_.assign(render.begin(), render.end());
    if (const VertexAnimSet<Value>* set = SetNumbered(setNumbers[k])) Apply(*set, render);
    if (!fade) return 1;
    if (const VertexAnimSet<Value>* set = SetNumbered(setNumbers[k + 1])) Apply(*set, target_);
    const std::int32_t span = std::int32_t{frames[k + 1]} - frames[k];
    if (span <= 0) return 1;
    // Widened before the shift, as a frame distance of 32768 or more would overflow 32 bits. Frame
    // 5 between keys at 0 and 20 gives 16384, a quarter.
    const auto t = static_cast<Fixed>(((std::int64_t{c} - frames[k]) << 16) / span);
    const std::size_t count = std::min(render.size(), target_.size());
    for (std::size_t v = 0; v < count; ++v)
        render[v] = Fade(render[v], target_[v], t);
    return 1;
}

// The member bodies are only in this file and the header declares these instantiations extern, so
// another value type needs a line here as well as its own `Fade` and `ArrayOf`.
template class VertexAnimTrack<VertexUV>;
template class VertexAnimTrack<VertexColour>;
template class VertexAnimTrack<Vector3>;
