#pragma once
// A ribbon through a growing list of 3D points, drawn as a translucent strip of vertex colours; and
// the form in which the end-of-over ball-track view takes one.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Vector3.h"
#include "game/simulation/HawkEye.h"

class Engine;
class Mesh;
class Quad;

/// The ribbon: 4 vertices and 2 triangles per segment between consecutive points, its edges offset by
/// half the width along x and the full width along y (it does not turn towards the camera). The
/// arrays are made once by `Init`; drawing rewrites them in place. Positions are 16.16 metres.
class Trail {
public:
    /// The alpha every vertex is drawn with, whatever the colour's alpha.
    static constexpr std::uint8_t kVertexAlpha = 0x61;
    /// The most point slots a trail takes: its vertex indices are 16-bit.
    static constexpr std::int32_t kMostPoints = 16384;

    Trail();
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;
    ~Trail();

    /// Frees what the trail held, then makes its sprite, `capacity` point slots (1 to `kMostPoints`;
    /// other values are brought into that range) and the strip mesh. `width` is 16.16.
    void Init(Engine* engineIn, std::int32_t capacityIn, Fixed widthIn);
    /// Every point zeroed, the trail empty and disabled.
    void Reset();
    void SetColor(Fixed r, Fixed g, Fixed b, Fixed a);
    void SetWidth(Fixed widthIn) { width = widthIn; }
    /// While enabled, appends the point and draws the ribbon; while disabled, empties the trail.
    void Update(Fixed x, Fixed y, Fixed z);
    void Free();

    /// Stores the point at `count`; the trail restarts at slot 0 once `capacity` - 1 points are held.
    void UpdateTrailArray(Fixed x, Fixed y, Fixed z);
    /// Rewrites the strip from the points and draws it when it has a segment.
    void RenderTrail();

    std::int32_t count = 0;
    std::int32_t capacity = 0;
    std::uint8_t enabled = 0;
    std::uint8_t fadeFlag = 0;
    std::array<Fixed, 4> colour{kFixedOne, kFixedOne, kFixedOne, kFixedOne};
    Fixed width = 0;
    std::unique_ptr<Quad> sprite;
    std::vector<Vector3> points;
    std::uint8_t holdFlag = 0;
    std::uint8_t noScrollFlag = 0;
    std::unique_ptr<Mesh> mesh;
    Engine* engine = nullptr;  ///< Borrowed.
};

/// A trail as the ball-track view drives it; `frozen` stops it taking points.
class HawkEyeRibbon : public HawkEyeTrail {
public:
    void Init(Engine* engine, std::int32_t points, std::int32_t width) override {
        trail.Init(engine, points, width);
    }
    void Reset() override { trail.Reset(); }
    void SetColor(Fixed r, Fixed g, Fixed b, Fixed a) override { trail.SetColor(r, g, b, a); }
    void SetWidth(std::int32_t width) override { trail.SetWidth(width); }
    void Update(Fixed x, Fixed y, Fixed z) override;

    Trail trail;
};
