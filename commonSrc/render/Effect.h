#pragma once
// Frame-by-frame picture effects and a line segment: quad kinds that nothing in the game creates.

#include <cstdint>
#include <memory>
#include <vector>

#include "commonSrc/math/Vector3.h"
#include "commonSrc/render/Quad.h"

class Engine;
class Texture;

/// A quad with a sequence of frame textures, described by an effect resource. It owns its frames,
/// which do not go through the texture cache. Draws nothing.
class Effect : public Quad {
public:
    /// Longest frame sequence an effect description may ask for.
    static constexpr std::int32_t kMaxFrames = 9999;

    using Quad::Quad;
    using Quad::Render2D;
    ~Effect() override;

    /// Reads the effect description with that id from the current archive: four text integers
    /// (an optional sign and digits, each ended by one other character, a CR LF pair counting as
    /// one) giving the frame count and the node position x, y, z (raw values); then a
    /// length-prefixed base name. Frames 1..count load as textures named base + the frame number
    /// in four digits ("0001"; from 1000 on the name of frame 999 repeats), with linear filtering.
    /// The texture coordinates become (0, 0), (0, 1.0), (1.0, 0), (1.0, 1.0). False, loading
    /// nothing, without an engine, for a missing description or a malformed or oversized one.
    bool LoadEffect(std::int32_t resourceId);
    void Render() override {}

    std::int32_t frameCount = 0;
    std::vector<std::unique_ptr<Texture>> frames;
};

/// An effect kind of its own identity; draws nothing.
class EffectUV : public Effect {
public:
    using Effect::Effect;
    void Render() override {}
};

/// A line segment between two points, drawn with white ends; not a scene node.
class CLine {
public:
    explicit CLine(Engine* engine);

    void SetPos(Vector3 start, Vector3 end);
    /// Draws the segment, leaving the vertex and colour arrays enabled.
    void Render();

    Engine* engine = nullptr;
    Vector3 start{100 * kFixedOne, 100 * kFixedOne, 10 * kFixedOne};
    Vector3 end{-100 * kFixedOne, -100 * kFixedOne, -10 * kFixedOne};
};
