/*
 * Parses an effect description into a frame count, a position and a list of textures, and draws a
 * line segment through GL vertex arrays. LoadEffect reads the fields from one ByteReader in a
 * fixed order, and ReadTextInteger consumes each number together with its terminator so that the
 * next read starts at the right byte. The description goes back to the ResourceManager before the
 * textures are built.
 */
#include "commonSrc/render/Effect.h"

#include <GLES/gl.h>

#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/resource/ByteReader.h"
#include "commonSrc/resource/ResourceManager.h"

namespace {

/// The frame number from which frame names stop changing.
constexpr std::int32_t kLastNamedFrame = 999;

/// One text integer: an optional sign and digits, ended by one other character; a CR LF pair ends it
/// as one. Empty for text that does not start with a digit or sign, or a value beyond 32 bits.
std::optional<std::int32_t> ReadTextInteger(ByteReader& in) {
    std::span<const std::uint8_t> rest = in.Rest();
    std::size_t at = 0;
    bool negative = false;
    if (at < rest.size() && (rest[at] == '-' || rest[at] == '+')) {
        negative = rest[at] == '-';
        ++at;
    }
    std::int64_t value = 0;
    const std::size_t firstDigit = at;
    while (at < rest.size() && rest[at] >= '0' && rest[at] <= '9') {
        value = value * 10 + (rest[at] - '0');
        // The limit is 2147483648, one above INT32_MAX, so that the text -2147483648 still passes;
        // its positive form is refused once the sign is applied. Stopping here also keeps a long
        // run of digits from overflowing the 64-bit value.
        if (value > std::int64_t{1} << 31) {
            return std::nullopt;
        }
        ++at;
    }
    if (at == firstDigit) {
        return std::nullopt;
    }
    if (at < rest.size()) {
        // The text 12, CR, LF skips four bytes, while 12 and a space skips three.
        at += (rest[at] == '\r' && at + 1 < rest.size() && rest[at + 1] == '\n') ? 2 : 1;
    }
    value = negative ? -value : value;
    if (value > INT32_MAX) {
        return std::nullopt;
    }
    // The reader moves only on success; a failed read leaves it at the same byte.
    in.Skip(at);
    return static_cast<std::int32_t>(value);
}

std::string FrameName(const std::string& base, std::int32_t frame) {
    // Twelve characters hold the longest 32-bit value, a sign and ten digits, with its terminator.
    std::array<char, 12> suffix{};
    std::snprintf(suffix.data(), suffix.size(), "%04d", frame <= kLastNamedFrame ? frame : kLastNamedFrame);
    return base + suffix.data();
}

}  // namespace

// The header only declares Texture, and unique_ptr needs the full type to delete the frames.
Effect::~Effect() = default;

bool Effect::LoadEffect(std::int32_t resourceId) {
    ResourceManager* resources = engine != nullptr ? engine->resourceManager : nullptr;
    if (resources == nullptr) {
        return false;
    }
    std::uint32_t size = 0;
    const std::uint8_t* data = resources->LoadResData(resourceId, &size);
    if (data == nullptr) {
        return false;
    }
    frames.clear();
    ByteReader in(std::span(data, size));
    const std::optional<std::int32_t> count = ReadTextInteger(in);
    const std::optional<std::int32_t> x = ReadTextInteger(in);
    const std::optional<std::int32_t> y = ReadTextInteger(in);
    const std::optional<std::int32_t> z = ReadTextInteger(in);
    std::string base;
    const bool named = ReadData(in, &base);
    // The numbers and the name are copies by now, so the bytes can be released before the checks,
    // on the failing path too.
    resources->FreeResData(resourceId);
    if (!count || !x || !y || !z || !named || *count > kMaxFrames) {
        return false;
    }

    frameCount = *count;
    translation = Vector3{*x, *y, *z};
    SetUV(TexCoord{0, 0}, TexCoord{0, kFixedOne}, TexCoord{kFixedOne, 0}, TexCoord{kFixedOne, kFixedOne});
    // Names count from 1, so frame n is stored at frames[n - 1].
    for (std::int32_t frame = 1; frame <= frameCount; ++frame) {
        frames.push_back(std::make_unique<Texture>(engine, FrameName(base, frame), false));
    }
    return true;
}

CLine::CLine(Engine* engineIn) : engine(engineIn) {}

void CLine::SetPos(Vector3 startIn, Vector3 endIn) {
    start = startIn;
    end = endIn;
}

void CLine::Render() {
    const std::array<Vector3, 2> points{start, end};
    static constexpr std::array<GLubyte, 8> kWhiteEnds{255, 255, 255, 255, 255, 255, 255, 255};
    static constexpr std::array<GLubyte, 2> kIndices{0, 1};
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FIXED, 0, points.data());
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, kWhiteEnds.data());
    // GL reads the arrays during this call, so the local points need to live no longer than that.
    glDrawElements(GL_LINES, 2, GL_UNSIGNED_BYTE, kIndices.data());
}
