/*
 * Turns a model into a byte stream of header, meshes, materials and, for skinned models, skin
 * data, checking values as they are narrowed to integers. WriteM3d hands one FieldWriter over a
 * private vector to the record writers in file order, and appends that vector to the caller's only
 * after they have succeeded. A record writer may therefore fail halfway through its output.
 * Failures travel as a false return, with the reason left in the shared `error` string.
 */
#include "content/formats/M3dWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <set>

#include "content/formats/FieldWriter.h"
#include "content/formats/FixedConversion.h"

namespace {

constexpr std::uint8_t kMajorVersion = 2;
constexpr std::uint8_t kMinorVersion = 0;
constexpr std::uint8_t kSkinnedFlag = 8;
// The limits follow from field widths: triangle corners are unsigned 16-bit indices, so 65536
// vertices use 0..65535, while the triangle count is a signed 16-bit field that ends at 32767.
constexpr std::size_t kMaxVertices = 65536;
constexpr std::size_t kMaxTriangles = 32767;
constexpr std::size_t kMaxStringBytes = 255;
constexpr std::size_t kMaxListEntries = 255;
constexpr int kMaxBones = 256;
constexpr int kMaxBlendMode = 15;

constexpr std::uint32_t kAttrNormals = 0x1;
// Bit 1 means nothing to the reader; it keeps the attribute word of a bare mesh from reading as 0,
// which would end the mesh section.
constexpr std::uint32_t kAttrPresent = 0x2;
constexpr std::uint32_t kAttrTexCoords = 0x100;
constexpr std::uint32_t kAttrColours = 0x10000;
constexpr std::uint32_t kAttrAlpha = 0x1000000;
// The blend mode fills the top four bits of the attribute word, which is why it may not exceed 15:
// mode 2 becomes 0x20000000.
constexpr std::uint32_t kAttrBlendShift = 28;

// A full turn is 65536 units, so 90 degrees is 16384 and -180 is -32768, the lowest signed 16-bit
// value; 180 would give 32768, which does not fit.
constexpr double kTurnUnitsPerDegree = 65536.0 / 360.0;
constexpr double kScaleUnits = 255.0;
constexpr double kNormalUnits = 32768.0;
constexpr double kByteUnits = 255.0;
constexpr double kWeightUnits = 65535.0;
// This value is also a valid bone position, so a second bone at position 255 could not be told
// from none and WriteSkin refuses it.
constexpr std::uint8_t kNoSecondBone = 255;

// Formats into a fixed 256-byte buffer, so a longer message is cut short. The result is false so
// that callers can write `return Fail(...)`.
bool Fail(std::string& error, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool Fail(std::string& error, const char* format, ...) {
    std::array<char, 256> line{};
    va_list args;
    va_start(args, format);
    std::vsnprintf(line.data(), line.size(), format, args);
    va_end(args);
    error = line.data();
    return false;
}

// Must pass before FieldWriter::Str, which narrows the length to one byte: 256 characters would be
// written with length 0 and shift whatever follows.
bool CheckString(const std::string& s, const char* what, std::string& error) {
    if (s.size() > kMaxStringBytes)
        return Fail(error, "%s \"%.40s...\" is longer than 255 bytes", what, s.c_str());
    return true;
}

// Writes as it converts, so when the third component is out of range the first two are already in
// the buffer. In 16.16, 1.5 is stored as 98304.
bool WriteFixed3(FieldWriter& w, const std::array<double, 3>& v, const char* what, const std::string& mesh,
                 std::string& error) {
    for (double c : v) {
        const auto f = ToFixed(c);
        if (!f) return Fail(error, "mesh \"%s\": %s %g lies beyond the 16.16 range", mesh.c_str(), what, c);
        w.I32(*f);
    }
    return true;
}

// Sizes, ids and strings are checked first, since the casts further down would silently wrap them;
// coordinates, colours and indices are checked as they are written.
bool WriteMesh(FieldWriter& w, const M3dMesh& mesh, std::string& error) {
    const char* name = mesh.name.c_str();
    if (!CheckString(mesh.name, "mesh name", error)) return false;
    if (mesh.id < INT16_MIN || mesh.id > INT16_MAX)
        return Fail(error, "mesh \"%s\": id %d is not 16-bit", name, mesh.id);
    const std::size_t count = mesh.positions.size();
    if (count > kMaxVertices)
        return Fail(error, "mesh \"%s\" has %zu vertices; at most 65536 fit", name, count);
    if (mesh.triangles.size() > kMaxTriangles)
        return Fail(error, "mesh \"%s\" has %zu triangles; at most 32767 fit", name, mesh.triangles.size());
    // An empty array means the attribute is absent; otherwise the vertex loop indexes it by
    // position, so a shorter one would be read past its end.
    if (!mesh.normals.empty() && mesh.normals.size() != count)
        return Fail(error, "mesh \"%s\": normals do not match positions", name);
    if (!mesh.colours.empty() && mesh.colours.size() != count)
        return Fail(error, "mesh \"%s\": colours do not match positions", name);
    if (!mesh.texCoords.empty() && mesh.texCoords.size() != count)
        return Fail(error, "mesh \"%s\": texture coordinates do not match positions", name);
    if (mesh.blendMode < 0 || mesh.blendMode > kMaxBlendMode)
        return Fail(error, "mesh \"%s\": blend mode %d is outside 0..15", name, mesh.blendMode);
    if (mesh.strings.size() > kMaxListEntries || mesh.vertexAnimations.size() > kMaxListEntries ||
        mesh.pivotAnimations.size() > kMaxListEntries)
        return Fail(error, "mesh \"%s\": more than 255 strings or animations", name);
    for (const auto* list : {&mesh.strings, &mesh.vertexAnimations, &mesh.pivotAnimations}) {
        for (const std::string& s : *list) {
            if (!CheckString(s, "string", error)) return false;
        }
    }

    w.I16(static_cast<std::int16_t>(mesh.id));
    w.Str(mesh.name);
    w.U8(static_cast<std::uint8_t>(mesh.strings.size()));
    for (const std::string& s : mesh.strings)
        w.Str(s);
    if (!WriteFixed3(w, mesh.translation, "translation", mesh.name, error)) return false;
    for (double degrees : mesh.rotationDegrees) {
        const auto turn = ToScaledInteger(degrees, kTurnUnitsPerDegree, INT16_MIN, INT16_MAX);
        if (!turn)
            return Fail(error, "mesh \"%s\": rotation %g is outside [-180, 180) degrees", name, degrees);
        w.I16(static_cast<std::int16_t>(*turn));
    }
    for (double s : mesh.scale) {
        const auto stored = ToScaledInteger(s, kScaleUnits, INT16_MIN, INT16_MAX);
        if (!stored) return Fail(error, "mesh \"%s\": scale %g does not fit", name, s);
        w.I16(static_cast<std::int16_t>(*stored));
    }
    w.U8(0);  // not a reference record

    // One vertex with alpha below 1 is enough to give each vertex of the mesh four colour bytes;
    // otherwise three are written. The attribute bit tells which layout follows.
    const bool alpha =
        std::any_of(mesh.colours.begin(), mesh.colours.end(), [](const auto& c) { return c[3] < 1.0; });
    std::uint32_t attributes = static_cast<std::uint32_t>(mesh.blendMode) << kAttrBlendShift;
    if (!mesh.normals.empty()) attributes |= kAttrNormals;
    if (!mesh.texCoords.empty()) attributes |= kAttrTexCoords;
    if (!mesh.colours.empty()) attributes |= kAttrColours;
    if (alpha) attributes |= kAttrAlpha;
    if (attributes == 0) attributes = kAttrPresent;
    w.U32(attributes);
    w.U16(mesh.noCull ? 1 : 0);
    w.I32(static_cast<std::int32_t>(count));

    std::array<double, 3> low{}, high{};
    // Vertices are interleaved: position, then normal, colour and texture coordinates where
    // present. The first vertex seeds the bounds, so a mesh far from the origin does not get a box
    // stretched to include it. With no vertices they stay 0.
    for (std::size_t i = 0; i < count; ++i) {
        if (!WriteFixed3(w, mesh.positions[i], "position", mesh.name, error)) return false;
        for (int a = 0; a < 3; ++a) {
            low[a] = i == 0 ? mesh.positions[i][a] : std::min(low[a], mesh.positions[i][a]);
            high[a] = i == 0 ? mesh.positions[i][a] : std::max(high[a], mesh.positions[i][a]);
        }
        if (!mesh.normals.empty()) {
            for (double c : mesh.normals[i]) {
                // 1.0 times 32768 is one more than a signed 16-bit field holds, so it is lowered
                // to 32767/32768 and stored as 32767; -1.0 fits as -32768.
                const auto stored =
                    ToScaledInteger(std::min(c, 32767.0 / kNormalUnits), kNormalUnits, INT16_MIN, INT16_MAX);
                if (!stored) return Fail(error, "mesh \"%s\": normal component %g is outside -1..1", name, c);
                w.I16(static_cast<std::int16_t>(*stored));
            }
        }
        if (!mesh.colours.empty()) {
            for (int c = 0; c < (alpha ? 4 : 3); ++c) {
                const auto stored = ToScaledInteger(mesh.colours[i][c], kByteUnits, 0, 255);
                if (!stored)
                    return Fail(error, "mesh \"%s\": colour %g is outside 0..1", name, mesh.colours[i][c]);
                w.U8(static_cast<std::uint8_t>(*stored));
            }
        }
        if (!mesh.texCoords.empty()) {
            for (double c : mesh.texCoords[i]) {
                // 0..1 spreads over 0..255; 0.5 gives 127.5, which rounds away from zero to 128.
                const auto stored = ToScaledInteger(c, kByteUnits, 0, 255);
                if (!stored)
                    return Fail(error, "mesh \"%s\": texture coordinate %g is outside 0..1", name, c);
                w.U8(static_cast<std::uint8_t>(*stored));
            }
        }
    }
    w.I16(static_cast<std::int16_t>(mesh.triangles.size()));
    for (const auto& triangle : mesh.triangles) {
        for (int index : triangle) {
            // `count` is at most 65536, so an index that passes fits the unsigned 16-bit field. In
            // a mesh without vertices any triangle fails here.
            if (index < 0 || static_cast<std::size_t>(index) >= count)
                return Fail(error, "mesh \"%s\": triangle on vertex %d of %zu", name, index, count);
            w.U16(static_cast<std::uint16_t>(index));
        }
    }
    // The sphere is centred on the box but reaches only to the farthest vertex, which can be
    // nearer than the box corners. Two vertices at x = -1 and x = 3 on one axis give centre 1 and
    // radius 2.
    std::array<double, 3> centre{};
    double radius = 0.0;
    for (int a = 0; a < 3; ++a)
        centre[a] = (low[a] + high[a]) / 2.0;
    for (const auto& p : mesh.positions) {
        radius = std::max(radius, std::hypot(p[0] - centre[0], p[1] - centre[1], p[2] - centre[2]));
    }
    if (!WriteFixed3(w, low, "bound", mesh.name, error) || !WriteFixed3(w, high, "bound", mesh.name, error) ||
        !WriteFixed3(w, centre, "bound", mesh.name, error)) {
        return false;
    }
    // Rounded up by one unit so that every vertex lies inside the stored sphere.
    const auto storedRadius = ToFixed(radius);
    // INT32_MAX is refused too, because adding the extra unit would overflow a signed integer. A
    // mesh without vertices has radius 0 and stores 1.
    if (!storedRadius || *storedRadius == INT32_MAX)
        return Fail(error, "mesh \"%s\" is too large to bound", name);
    w.I32(*storedRadius + 1);
    w.I32(mesh.materialId);
    w.U8(0);  // bone animation names: none
    w.U8(static_cast<std::uint8_t>(mesh.vertexAnimations.size()));
    for (const std::string& animation : mesh.vertexAnimations) {
        w.U16(0);
        w.Str(animation);
    }
    w.U8(static_cast<std::uint8_t>(mesh.pivotAnimations.size()));
    for (const std::string& animation : mesh.pivotAnimations)
        w.Str(animation);
    return true;
}

bool WriteMaterial(FieldWriter& w, const M3dMaterial& material, std::string& error) {
    if (!CheckString(material.textureName, "texture name", error)) return false;
    w.I32(material.id);
    // Converted up front because the same four values are written four times. 1.0 becomes 65536,
    // exactly 1 in 16.16.
    std::array<std::int32_t, 4> colour{};
    for (int c = 0; c < 4; ++c) {
        const auto stored = ToScaledInteger(material.colour[c], 65536.0, 0, 65536);
        if (!stored)
            return Fail(error, "material %d: colour %g is outside 0..1", material.id, material.colour[c]);
        colour[c] = *stored;
    }
    // Colours 3, 1, 2, 4 in file order; all four carry the one colour.
    for (int copy = 0; copy < 4; ++copy) {
        for (std::int32_t c : colour)
            w.I32(c);
    }
    w.I32(0);
    w.Str(material.textureName);
    return true;
}

// Checks the skeleton, then writes the bindings ahead of the bone list. No binding count is
// written, so their number has to follow from the first mesh's vertex count, which is why the two
// sizes must agree.
bool WriteSkin(FieldWriter& w, const M3dModel& model, std::string& error) {
    if (model.meshes.empty()) return Fail(error, "a skinned model needs a mesh");
    const M3dMesh& first = model.meshes.front();
    const int boneCount = static_cast<int>(model.skeleton.size());
    if (boneCount < 1 || boneCount > kMaxBones)
        return Fail(error, "a skeleton holds 1..256 bones, not %d", boneCount);
    if (model.skin.size() != first.positions.size()) {
        return Fail(error, "%zu skin bindings for the %zu vertices of the first mesh", model.skin.size(),
                    first.positions.size());
    }
    // Bone ids met so far. Bindings use list positions instead of ids, so ids may have gaps, such
    // as 0, 5 and 9 for positions 0, 1 and 2.
    std::set<int> seen;
    for (std::size_t i = 0; i < model.skeleton.size(); ++i) {
        const M3dBone& bone = model.skeleton[i];
        if (!CheckString(bone.name, "bone name", error)) return false;
        if (bone.id < 0 || bone.id > 255)
            return Fail(error, "bone \"%s\": id %d is outside 0..255", bone.name.c_str(), bone.id);
        if (!seen.insert(bone.id).second) return Fail(error, "bone id %d appears twice", bone.id);
        if (i > 0 && seen.count(bone.parentId) == 0) {
            return Fail(error, "bone \"%s\": its parent %d must come before it", bone.name.c_str(),
                        bone.parentId);
        }
        if (bone.parentId < INT16_MIN || bone.parentId > INT16_MAX)
            return Fail(error, "bone \"%s\": parent id %d is not 16-bit", bone.name.c_str(), bone.parentId);
    }
    for (std::size_t v = 0; v < model.skin.size(); ++v) {
        const M3dSkinBinding& binding = model.skin[v];
        if (binding.firstBone < 0 || binding.firstBone >= boneCount ||
            (binding.secondBone && (*binding.secondBone < 0 || *binding.secondBone >= boneCount ||
                                    *binding.secondBone == kNoSecondBone)))
            return Fail(error, "vertex %zu is bound to a bone outside the skeleton", v);
        const auto weight = ToScaledInteger(binding.firstWeight, kWeightUnits, 0, 65535);
        if (!weight) return Fail(error, "vertex %zu: weight %g is outside 0..1", v, binding.firstWeight);
        w.U8(static_cast<std::uint8_t>(binding.firstBone));
        w.U8(binding.secondBone ? static_cast<std::uint8_t>(*binding.secondBone) : kNoSecondBone);
        // Without a second bone the first takes the full 65535 whatever weight was given, though
        // that weight has still passed the range check. With two, 0.25 gives 16383.75 and is
        // stored as 16384.
        w.U16(static_cast<std::uint16_t>(binding.secondBone ? *weight : 65535));
    }
    w.I32(boneCount);
    for (const M3dBone& bone : model.skeleton) {
        w.I16(static_cast<std::int16_t>(bone.id));
        w.I16(static_cast<std::int16_t>(bone.parentId));
        w.Str(bone.name);
        w.I16(0);
        w.I16(0);
    }
    return true;
}

}  // namespace

bool WriteM3d(const M3dModel& model, std::vector<std::uint8_t>& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    w.U8(kMajorVersion);
    w.U8(kMinorVersion);
    w.U16(0);
    w.U8(model.skinned ? kSkinnedFlag : 0);
    w.U32(static_cast<std::uint32_t>(model.meshes.size()));
    for (const M3dMesh& mesh : model.meshes) {
        if (!WriteMesh(w, mesh, error)) return false;
    }
    w.U32(static_cast<std::uint32_t>(model.materials.size()));
    for (const M3dMaterial& material : model.materials) {
        if (!WriteMaterial(w, material, error)) return false;
    }
    // Skin data comes last and goes out only when the header carries the skinned flag; bindings in
    // an unskinned model are ignored.
    if (model.skinned && !WriteSkin(w, model, error)) return false;
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
}
