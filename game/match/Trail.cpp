/*
 * Collects 3D points one at a time and draws them as a translucent ribbon through a single
 * reusable mesh. `Init` must come first: it allocates the point slots and the vertex and index
 * arrays at full size, and drawing then only overwrites their front part. `Update` stores a point
 * and draws at once, with `count` serving as both the next slot and the number of points drawn.
 * The ball-track wrapper adds a frozen mode, which redraws without storing.
 */
#include "game/match/Trail.h"

#include <algorithm>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/VertexBuffer.h"

namespace {
constexpr const char* kSpritePicture = "slash.png";
constexpr std::int32_t kTranslucent = 2;
constexpr std::size_t kVerticesPerSegment = 4;
constexpr std::size_t kIndicesPerSegment = 6;

// Maps 16.16 to a byte: 65536 gives 255 and 32768 gives 127. The product is taken in 64 bits so
// that large components cannot overflow before they are clamped.
std::uint8_t ColourByte(Fixed component) {
    const std::int64_t byte = (static_cast<std::int64_t>(component) * 255) >> 16;
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(byte, 0, 255));
}
}  // namespace

Trail::Trail() = default;
// Defined here because the header only forward-declares `Quad` and `Mesh`, and a `unique_ptr`
// needs the full type to delete its object.
Trail::~Trail() = default;

// Afterwards the empty `points` and null `mesh` make storing and drawing return early until the
// next `Init`.
void Trail::Free() {
    sprite.reset();
    points.clear();
    points.shrink_to_fit();
    mesh.reset();
}

void Trail::Init(Engine* engineIn, std::int32_t capacityIn, Fixed widthIn) {
    Free();
    engine = engineIn;
    // At 16384 slots there are 65536 vertices, the last numbered 65535, which is the highest a
    // 16-bit index can hold.
    capacity = std::clamp(capacityIn, 1, kMostPoints);
    width = widthIn;
    sprite = std::make_unique<Quad>(engine);
    sprite->Load(kSpritePicture);
    points.assign(static_cast<std::size_t>(capacity), Vector3{});
    mesh = std::make_unique<Mesh>(engine);
    auto buffer = std::make_unique<VertexBuffer>();
    const auto slots = static_cast<std::size_t>(capacity);
    buffer->positions.assign(kVerticesPerSegment * slots, Vector3{});
    buffer->colours.assign(kVerticesPerSegment * slots, VertexColour{});
    mesh->SetSourceBuffer(std::move(buffer));
    mesh->indices.assign(kIndicesPerSegment * slots, 0);
    mesh->vertexCount = static_cast<std::int32_t>(kVerticesPerSegment * slots);
    mesh->attributeFlags = kMeshColours | kMeshAlpha;
    mesh->hasColours = true;
    mesh->hasAlpha = true;
    count = 0;
    enabled = 0;
    fadeFlag = 1;
    holdFlag = 0;
    noScrollFlag = 1;
}

// Keeps the arrays, colour and width, so the trail can be enabled again without another `Init`.
void Trail::Reset() {
    std::fill(points.begin(), points.end(), Vector3{});
    holdFlag = 0;
    count = 0;
    enabled = 0;
}

void Trail::SetColor(Fixed r, Fixed g, Fixed b, Fixed a) { colour = {r, g, b, a}; }

void Trail::Update(Fixed x, Fixed y, Fixed z) {
    if (enabled == 0) {
        // Emptying here means a trail enabled again starts afresh instead of joining on to its old
        // points.
        count = 0;
        return;
    }
    UpdateTrailArray(x, y, z);
    RenderTrail();
}

void Trail::UpdateTrailArray(Fixed x, Fixed y, Fixed z) {
    if (points.empty()) {
        return;
    }
    points[static_cast<std::size_t>(count)] = Vector3{x, y, z};
    // Keeps `count` a valid slot for the next store. With capacity 4 it runs 1, 2, 3, 0, so the
    // ribbon vanishes at the wrap and returns once two new points are in.
    count = count < capacity - 1 ? count + 1 : 0;
}

void Trail::RenderTrail() {
    if (mesh == nullptr || mesh->sourceBuffer() == nullptr) {
        return;
    }
    mesh->pivotScale = {kFixedOne, kFixedOne, kFixedOne};
    mesh->blendMode = kTranslucent;
    VertexBuffer& buffer = *mesh->sourceBuffer();
    const VertexColour shade{ColourByte(colour[0]), ColourByte(colour[1]), ColourByte(colour[2]),
                             kVertexAlpha};
    const Fixed half = width / 2;
    // Segment i joins points i and i + 1, so n points give n - 1 segments and fewer than two give
    // none.
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        const Vector3& p = points[static_cast<std::size_t>(i)];
        const Vector3& q = points[static_cast<std::size_t>(i) + 1];
        const std::size_t v = kVerticesPerSegment * static_cast<std::size_t>(i);
        buffer.positions[v] = {p.x - half, p.y, p.z};
        buffer.positions[v + 1] = {q.x - half, q.y, q.z};
        buffer.positions[v + 2] = {p.x + half, p.y + width, p.z};
        buffer.positions[v + 3] = {q.x + half, q.y + width, q.z};
        for (std::size_t k = 0; k < kVerticesPerSegment; ++k) {
            buffer.colours[v + k] = shade;
        }
        const std::size_t n = kIndicesPerSegment * static_cast<std::size_t>(i);
        const auto at = [&](std::size_t k) { return static_cast<std::uint16_t>(v + k); };
        // The two triangles, 0-1-2 and 3-2-1, share the diagonal from 1 to 2 and wind the same way
        // round.
        mesh->indices[n] = at(0);
        mesh->indices[n + 1] = at(1);
        mesh->indices[n + 2] = at(2);
        mesh->indices[n + 3] = at(3);
        mesh->indices[n + 4] = at(2);
        mesh->indices[n + 5] = at(1);
    }
    if (count > 1 && engine != nullptr && engine->renderer != nullptr) {
        const std::int16_t faces = mesh->faceCount;
        // Limits this draw to the segments just written, leaving out stale ones behind them; the
        // old value is restored afterwards. The most points held is 16383, giving 32764 faces,
        // which still fits 16 bits.
        mesh->faceCount = static_cast<std::int16_t>(2 * (count - 1));
        engine->renderer->Render(mesh.get(), false, true);
        mesh->faceCount = faces;
    }
}

// Passes its own `enabled` down first, because `Trail::Update` looks only at the trail's flag.
void HawkEyeRibbon::Update(Fixed x, Fixed y, Fixed z) {
    trail.enabled = enabled;
    if (frozen != 0) {
        // A finished track keeps showing the points it took.
        if (enabled != 0) {
            trail.RenderTrail();
        }
        return;
    }
    trail.Update(x, y, z);
}
