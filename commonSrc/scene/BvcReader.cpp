/*
 * Parses a vertex-bone coupler file into one influence record per vertex. ReadBvc skips the
 * header, then runs ReadRecord once per announced mesh, and the same local vector is refilled each
 * time, so the last record is the one handed over. Counts are tested against the bytes left before
 * they are used, and bones against the first mesh's skeleton. Where the matching model mesh has
 * smoothing arrays, their floats are consumed in step with the influences in the file.
 */
#include "commonSrc/scene/BvcReader.h"

#include <array>
#include <utility>

#include "commonSrc/resource/ByteReader.h"
#include "commonSrc/scene/FormatLine.h"
#include "commonSrc/scene/Mesh.h"

namespace {

constexpr std::size_t kMeshRecordSkippedBytes = 1;
constexpr std::size_t kInfluenceBytes = 1 + 2 + 12;
constexpr std::size_t kFloatsPerInfluence = 3;

// Three floats of a smoothing array as a normalised 16.16 vector.
Vector3 NextUnitVector(const std::vector<float>& floats, std::size_t& cursor) {
    // The three floats are read without a bounds test, so the caller must first make sure that
    // `cursor + 3` fits.
    Vector3 v{FloatToFixed(static_cast<double>(floats[cursor])),
              FloatToFixed(static_cast<double>(floats[cursor + 1])),
              FloatToFixed(static_cast<double>(floats[cursor + 2]))};
    cursor += kFloatsPerInfluence;
    v.Normalizex();
    return v;
}

Vector3 Unit(Vector3 v) {
    v.Normalizex();
    return v;
}

// Turns a tangent T and normal N into the rows of the inverse tangent frame, as the skinning of a
// second smoothing array expects.
void InvertTangentFrame(Vector3& tangent, Vector3& normal) {
    // Worked case: T = (1,0,0) and N = (0,0,1) give a binormal of (0,-1,0), bn = (-1,0,0), nt =
    // (0,1,0), tb = (0,0,-1) and d = -1, so both vectors come out as they went in.
    const Vector3 binormal = tangent.Cross(normal);
    const Vector3 bn = Unit(binormal.Cross(normal));
    const Vector3 nt = Unit(normal.Cross(tangent));
    const Vector3 tb = Unit(tangent.Cross(binormal));
    const float d = FixedToFloat(tangent.x) * FixedToFloat(bn.x) +
                    FixedToFloat(tangent.y) * FixedToFloat(bn.y) +
                    FixedToFloat(tangent.z) * FixedToFloat(bn.z);
    // A degenerate pair has no inverse; both vectors then stay as they were, which also avoids
    // dividing by zero.
    if (d == 0.0f) return;
    auto over = [d](Fixed value) { return FloatToFixed(static_cast<double>(FixedToFloat(value) / d)); };
    // The x components form the new tangent and the z components the new normal. The row of y
    // components is not kept.
    tangent = Vector3{over(bn.x), over(WrapNeg(nt.x)), over(tb.x)};
    normal = Vector3{over(bn.z), over(WrapNeg(nt.z)), over(tb.z)};
}

bool ReadRecord(ByteReader& in, const Mesh* modelMesh, std::size_t boneCount,
                std::vector<CouplerVertex>& records, std::string& error) {
    std::string name;
    ReadData(in, &name);
    in.Skip(kMeshRecordSkippedBytes);
    std::int32_t vertexCount = 0;
    ReadData(in, &vertexCount);
    if (!in.Ok()) {
        error = "a mesh record runs past the end of the file";
        return false;
    }
    // Each vertex takes at least its one-byte influence count, so a count above the bytes left is
    // impossible. Testing it here keeps a damaged count from causing a huge allocation.
    if (vertexCount < 0 || static_cast<std::size_t>(vertexCount) > in.Remaining()) {
        error = FormatLine("mesh record \"%s\" announces %d vertices", name.c_str(), vertexCount);
        return false;
    }
    const bool withNormals = modelMesh != nullptr && !modelMesh->smoothingNormals.empty();
    const bool withVectors = modelMesh != nullptr && !modelMesh->smoothingVectors.empty();
    std::size_t normalCursor = 0;
    std::size_t vectorCursor = 0;
    // Assigning rather than appending drops the previous mesh's records.
    records.assign(static_cast<std::size_t>(vertexCount), CouplerVertex{});
    for (std::size_t v = 0; v < records.size(); ++v) {
        CouplerVertex& record = records[v];
        std::array<std::uint8_t, 1> count{};
        ReadData(in, count);
        if (count[0] > kMaxBoneInfluences) {
            error =
                FormatLine("vertex %zu has %d influences; at most %zu fit", v, count[0], kMaxBoneInfluences);
            return false;
        }
        // An influence takes 15 bytes (bone, 16-bit weight, three 32-bit offsets), so a vertex
        // with four needs 60 more bytes.
        if (count[0] * kInfluenceBytes > in.Remaining()) {
            error = FormatLine("vertex %zu runs past the end of the file", v);
            return false;
        }
        record.influenceCount = count[0];
        for (std::size_t i = 0; i < record.influenceCount; ++i) {
            std::array<std::uint8_t, 1> bone{};
            std::uint16_t weight = 0;
            ReadData(in, bone);
            ReadData(in, &weight);
            ReadData(in, &record.offsets[i].x);
            ReadData(in, &record.offsets[i].y);
            ReadData(in, &record.offsets[i].z);
            if (bone[0] >= boneCount) {
                error =
                    FormatLine("vertex %zu is bound to bone %d of a skeleton of %zu", v, bone[0], boneCount);
                return false;
            }
            record.bones[i] = bone[0];
            record.weights[i] = weight;
            if (withNormals) {
                // The cursor moves per influence, not per vertex: if vertex 0 has two influences
                // and vertex 1 has one, they use floats 0 to 5 and 6 to 8.
                if (normalCursor + kFloatsPerInfluence > modelMesh->smoothingNormals.size()) {
                    error = "the mesh's first smoothing array is shorter than the file's influences";
                    return false;
                }
                record.normals[i] = NextUnitVector(modelMesh->smoothingNormals, normalCursor);
            }
            if (withVectors) {
                if (vectorCursor + kFloatsPerInfluence > modelMesh->smoothingVectors.size()) {
                    error = "the mesh's second smoothing array is shorter than the file's influences";
                    return false;
                }
                record.vectors[i] = NextUnitVector(modelMesh->smoothingVectors, vectorCursor);
                // Must follow the reading of both vectors, as it rewrites the pair in place.
                InvertTangentFrame(record.vectors[i], record.normals[i]);
            }
        }
    }
    // The loop does not test the read of a vertex's count byte, so a file that ends there is
    // caught here.
    if (!in.Ok()) {
        error = "a mesh record runs past the end of the file";
        return false;
    }
    return true;
}

}  // namespace

bool ReadBvc(std::span<const std::uint8_t> file, std::span<const std::unique_ptr<Mesh>> meshes,
             std::vector<CouplerVertex>& table, std::string& error) {
    error.clear();
    if (meshes.empty() || !meshes.front()) {
        error = "the model has no mesh to bind";
        return false;
    }
    const Mesh& first = *meshes.front();
    ByteReader in(file);
    in.Skip(kBvcHeaderSize);
    std::int32_t meshCount = 0;
    ReadData(in, &meshCount);
    if (!in.Ok()) {
        error = "the header is truncated";
        return false;
    }
    std::vector<CouplerVertex> records;
    for (std::int32_t i = 0; i < meshCount; ++i) {
        // The file may announce more meshes than the model has; the extra records are still
        // parsed, just without smoothing data.
        const Mesh* modelMesh =
            static_cast<std::size_t>(i) < meshes.size() ? meshes[static_cast<std::size_t>(i)].get() : nullptr;
        if (!ReadRecord(in, modelMesh, first.bones.size(), records, error)) return false;
    }
    // With a mesh count of zero or less the loop does not run, so this test is skipped and the
    // table becomes empty.
    if (meshCount >= 1 && records.size() != static_cast<std::size_t>(first.vertexCount)) {
        error =
            FormatLine("the file binds %zu vertices but the mesh has %d", records.size(), first.vertexCount);
        return false;
    }
    table = std::move(records);
    return true;
}
