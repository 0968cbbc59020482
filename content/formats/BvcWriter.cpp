/*
 * Writes the bone bindings of one skinned mesh as a .bvc file. WriteBvc checks and writes in the
 * same pass over the vertices, so it fills a local buffer and appends it to the caller's vector
 * only when the last influence has been accepted. Every refusal goes through Fail, which formats
 * the reason and returns false.
 */
#include "content/formats/BvcWriter.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "content/formats/FieldWriter.h"
#include "content/formats/FixedConversion.h"

namespace {

constexpr std::size_t kHeaderBytes = 10;
constexpr std::uint8_t kFormatByte = 1;
constexpr std::size_t kMaxInfluences = 4;
constexpr double kWeightUnits = 65535.0;

// The attribute lets the compiler check the arguments against the format string: argument 2 is the
// format, and the values start at 3.
bool Fail(std::string& error, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool Fail(std::string& error, const char* format, ...) {
    std::array<char, 256> line{};
    va_list args;
    va_start(args, format);
    // A message longer than 255 characters is cut short, still with its terminating zero.
    std::vsnprintf(line.data(), line.size(), format, args);
    va_end(args);
    error = line.data();
    return false;
}

}  // namespace

bool WriteBvc(const BvcMesh& mesh, int boneCount, std::vector<std::uint8_t>& out, std::string& error) {
    if (mesh.name.size() > 255)
        return Fail(error, "mesh name \"%.40s...\" is longer than 255 bytes", mesh.name.c_str());
    // Bone indices are stored in one byte; with at most 255 bones the highest index is 254.
    if (boneCount < 1 || boneCount > 255)
        return Fail(error, "a coupler file binds to 1..255 bones, not %d", boneCount);
    if (mesh.vertices.size() > 0x7FFFFFFF) return Fail(error, "too many vertices");
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    w.U8(kFormatByte);
    for (std::size_t i = 1; i < kHeaderBytes; ++i)
        w.U8(0);
    w.I32(1);
    w.Str(mesh.name);
    w.U8(0);
    w.I32(static_cast<std::int32_t>(mesh.vertices.size()));
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        const auto& influences = mesh.vertices[v];
        // A vertex with no influences is accepted and takes just its count byte, 0.
        if (influences.size() > kMaxInfluences)
            return Fail(error, "vertex %zu has %zu influences; at most 4 fit", v, influences.size());
        w.U8(static_cast<std::uint8_t>(influences.size()));
        for (const BvcInfluence& influence : influences) {
            if (influence.bone < 0 || influence.bone >= boneCount)
                return Fail(error, "vertex %zu is bound to bone %d of %d", v, influence.bone, boneCount);
            // Each weight is scaled by itself, 1.0 to 65535; their sum is not checked, so the
            // caller has to supply weights that add up as wanted.
            const auto weight = ToScaledInteger(influence.weight, kWeightUnits, 0, 65535);
            if (!weight) return Fail(error, "vertex %zu: weight %g is outside 0..1", v, influence.weight);
            w.U8(static_cast<std::uint8_t>(influence.bone));
            w.U16(static_cast<std::uint16_t>(*weight));
            for (double c : influence.offset) {
                const auto fixed = ToFixed(c);
                if (!fixed) return Fail(error, "vertex %zu: offset %g lies beyond the 16.16 range", v, c);
                w.I32(*fixed);
            }
        }
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
}
