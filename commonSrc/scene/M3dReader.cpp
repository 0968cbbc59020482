/*
 * Parses a model file into meshes, materials and, for skinned models, a skin table and bones.
 * ReadM3d checks the version and then reads the sections in file order through one shared
 * ByteReader, so each field must be consumed even when its value is dropped. Materials and skin
 * come after the meshes because they are attached to them. Counts are bounded by the bytes left
 * before anything is allocated. Progress lines gather in the contents' log, while the reason for a
 * failure goes to `error`.
 */
#include "commonSrc/scene/M3dReader.h"

#include <array>
#include <utility>

#include "commonSrc/resource/ByteReader.h"
#include "commonSrc/scene/FormatLine.h"

namespace {

// Attribute word of a mesh record.
constexpr std::uint32_t kAttrNormals = 0x1;
constexpr std::uint32_t kAttrTexCoordsMask = 0x0000FF00;
constexpr std::uint32_t kAttrColoursMask = 0x00FF0000;
constexpr std::uint32_t kAttrAlphaMask = 0x0F000000;
// The blend mode is the top four bits, so shifting alone isolates it and no mask is needed.
constexpr std::uint32_t kAttrBlendShift = 28;

// Stored rotations are fractions of a turn and scales fractions of 255.
constexpr std::int32_t kRotationToDegrees = 360;
// A stored 255 becomes 255 * 257 = 65535, one step below 1.0 in 16.16.
constexpr std::int32_t kScaleToFixed = 257;
// Doubling brings a signed 16-bit component to 16.16: 32767 becomes 65534, just under 1.0.
constexpr std::int32_t kNormalToFixed = 2;

constexpr std::size_t kHeaderFlagsOffset = 4;
// Bytes of the shortest possible records, used to bound counts before allocating.
constexpr std::size_t kMinMaterialBytes = 4 + 4 * 16 + 4 + 1;
// Id, parent id, an empty name's single byte and two extra values: 9 bytes.
constexpr std::size_t kMinBoneBytes = 2 + 2 + 1 + 2 + 2;
// Two one-byte bone indices and a 16-bit weight.
constexpr std::size_t kSkinVertexBytes = 4;

// These helpers return the value read, so a failed read shows only in `Ok()`, which callers test
// after a group of fields. Keep one read per statement where order matters, since C++ does not fix
// the order of operands within most expressions.
std::uint8_t U8(ByteReader& in) {
    std::array<std::uint8_t, 1> b{};
    ReadData(in, b);
    return b[0];
}
std::int16_t I16(ByteReader& in) {
    std::int16_t v = 0;
    ReadData(in, &v);
    return v;
}
std::uint16_t U16(ByteReader& in) {
    std::uint16_t v = 0;
    ReadData(in, &v);
    return v;
}
std::int32_t I32(ByteReader& in) {
    std::int32_t v = 0;
    ReadData(in, &v);
    return v;
}
std::uint32_t U32(ByteReader& in) {
    std::uint32_t v = 0;
    ReadData(in, &v);
    return v;
}
std::string Str(ByteReader& in) {
    std::string s;
    ReadData(in, &s);
    return s;
}

// Builds one mesh's source buffer from its vertex records.
void ReadVertices(ByteReader& in, Mesh& mesh, std::int32_t positionShift) {
    auto buffer = std::make_unique<VertexBuffer>();
    const auto count = static_cast<std::size_t>(mesh.vertexCount);
    // Positions are always present; the other arrays are sized only for attributes the mesh has,
    // and the loop below indexes them under the same flags.
    buffer->positions.resize(count);
    if (mesh.hasNormals) buffer->normals.resize(count);
    if (mesh.hasColours) buffer->colours.resize(count);
    if (mesh.hasTexCoords) buffer->texCoords.resize(count);
    // The shift is done on unsigned values so that negative coordinates and lost high bits are
    // well defined. With a shift of 4, a stored 5 becomes 80 and -1 becomes -16.
    const auto shift = static_cast<std::uint32_t>(positionShift);
    for (std::size_t i = 0; i < count; ++i) {
        Vector3& p = buffer->positions[i];
        p.x = static_cast<Fixed>(static_cast<std::uint32_t>(I32(in)) << shift);
        p.y = static_cast<Fixed>(static_cast<std::uint32_t>(I32(in)) << shift);
        p.z = static_cast<Fixed>(static_cast<std::uint32_t>(I32(in)) << shift);
        if (mesh.hasNormals) {
            Vector3& n = buffer->normals[i];
            n.x = I16(in) * kNormalToFixed;
            n.y = I16(in) * kNormalToFixed;
            n.z = I16(in) * kNormalToFixed;
        }
        if (mesh.hasColours) {
            VertexColour& c = buffer->colours[i];
            c.r = U8(in);
            c.g = U8(in);
            c.b = U8(in);
            // Without the alpha attribute the file holds no fourth byte, so none is read and the
            // colour is opaque.
            c.a = mesh.hasAlpha ? U8(in) : std::uint8_t{0xFF};
        }
        if (mesh.hasTexCoords) {
            buffer->texCoords[i].u = U8(in);
            buffer->texCoords[i].v = U8(in);
        }
    }
    // The mesh takes over the buffer, which is complete by now.
    mesh.SetSourceBuffer(std::move(buffer));
}

// Must agree with what ReadVertices consumes, or the size test before it means nothing. A vertex
// with every attribute takes 12 + 6 + 4 + 2 = 24 bytes; alpha without colours adds nothing.
std::size_t VertexRecordBytes(const Mesh& mesh) {
    std::size_t bytes = 12;
    if (mesh.hasNormals) bytes += 6;
    if (mesh.hasColours) bytes += mesh.hasAlpha ? 4 : 3;
    if (mesh.hasTexCoords) bytes += 2;
    return bytes;
}

// `kSectionEnded` is a normal end, not an error: the remaining announced meshes have no records.
enum class RecordEnd { kMore, kSectionEnded, kFailed };

// Reads one mesh record. Ends the mesh section at a reference record or attribute word 0.
RecordEnd ReadMeshRecord(ByteReader& in, std::int32_t positionShift, Mesh& mesh,
                         M3dMeshAnimations& animations, M3dContents& out, std::string& error) {
    mesh.meshId = I16(in);
    mesh.name = Str(in);
    const std::uint8_t stringCount = U8(in);
    // Testing the reader on each turn stops the loop as soon as the file runs out.
    for (std::uint8_t i = 0; i < stringCount && in.Ok(); ++i)
        mesh.fileStrings.push_back(Str(in));
    for (Fixed& t : mesh.fileTranslation)
        t = I32(in);
    // A full turn is 65536 steps, so a stored 16384 becomes 5898240, which is 90 degrees in 16.16.
    for (Fixed& r : mesh.fileRotation)
        r = I16(in) * kRotationToDegrees;
    for (Fixed& s : mesh.fileScale)
        s = I16(in) * kScaleToFixed;
    // A nonzero byte marks a reference to another mesh. Its name is consumed so that the reader
    // stands at the material section.
    if (U8(in) != 0) {
        Str(in);  // the referenced mesh's name
        return in.Ok() ? RecordEnd::kSectionEnded : RecordEnd::kFailed;
    }
    const std::uint32_t attributes = U32(in);
    if (!in.Ok()) return RecordEnd::kFailed;
    if (attributes == 0) {
        out.empty = true;
        return RecordEnd::kSectionEnded;
    }
    // For example, 0x20000101 means normals, texture coordinates, no colours, no alpha and blend
    // mode 2.
    mesh.hasTexCoords = (attributes & kAttrTexCoordsMask) != 0;
    mesh.hasColours = (attributes & kAttrColoursMask) != 0;
    mesh.hasAlpha = (attributes & kAttrAlphaMask) != 0;
    mesh.hasNormals = (attributes & kAttrNormals) != 0;
    mesh.attributeFlags = static_cast<std::uint8_t>(
        (mesh.hasNormals ? kMeshNormals : 0) | (mesh.hasTexCoords ? kMeshTexCoords : 0) |
        (mesh.hasColours ? kMeshColours : 0) | (mesh.hasAlpha ? kMeshAlpha : 0));
    mesh.blendMode = static_cast<std::int32_t>(attributes >> kAttrBlendShift);
    mesh.noCull = U16(in);
    mesh.vertexCount = I32(in);
    out.log.push_back(FormatLine("\t> Loading mesh %s...\n", mesh.name.c_str()));
    out.log.push_back(FormatLine(
        "\t\t> Properties: vertex colour =  %d, texture = %d, vertex alpha = %d, normals = %d\n",
        mesh.hasColours ? 1 : 0, mesh.hasTexCoords ? 1 : 0, mesh.hasAlpha ? 1 : 0, mesh.hasNormals ? 1 : 0));
    out.log.push_back(FormatLine("\t\t> Blend Mode = %d\n", mesh.blendMode));
    out.log.push_back(FormatLine("\t\t> Number of vertices = %d\n", mesh.vertexCount));
    if (!in.Ok()) return RecordEnd::kFailed;
    // Negative counts must be refused before the conversion to an unsigned size below.
    if (mesh.vertexCount < 0 || mesh.vertexCount > kM3dMaxVertices) {
        error = FormatLine("mesh \"%s\" has %d vertices, outside 0..%d", mesh.name.c_str(), mesh.vertexCount,
                           kM3dMaxVertices);
        return RecordEnd::kFailed;
    }
    // Dividing the bytes left avoids an overflowing product: with 240 bytes left and 24-byte
    // records, 10 vertices pass and 11 fail.
    if (static_cast<std::size_t>(mesh.vertexCount) > in.Remaining() / VertexRecordBytes(mesh)) {
        error = FormatLine("mesh \"%s\" announces %d vertices beyond the end of the file", mesh.name.c_str(),
                           mesh.vertexCount);
        return RecordEnd::kFailed;
    }
    // Relies on the attribute flags and the vertex count set above.
    ReadVertices(in, mesh, positionShift);

    mesh.faceCount = I16(in);
    if (!in.Ok()) return RecordEnd::kFailed;
    // The face count is 16 bits, so the product is at most 98301 and cannot overflow.
    const std::int32_t indexCount = 3 * std::int32_t{mesh.faceCount};
    out.log.push_back(FormatLine("\t\t> Number of indices = %d\n", indexCount));
    // The sign is tested first, so a negative index count never decides the unsigned comparison.
    // Each index takes two bytes.
    if (mesh.faceCount < 0 || static_cast<std::size_t>(indexCount) > in.Remaining() / 2) {
        error = FormatLine("mesh \"%s\" has an impossible face count %d", mesh.name.c_str(), mesh.faceCount);
        return RecordEnd::kFailed;
    }
    out.log.push_back(FormatLine("\t\t> Reading in %d indices...\n", indexCount));
    mesh.indices.resize(static_cast<std::size_t>(indexCount));
    for (std::uint16_t& index : mesh.indices) {
        index = U16(in);
        // Refusing bad indices here means that each stored triangle refers to a vertex this mesh
        // has; a mesh without vertices can have no faces.
        if (index >= mesh.vertexCount) {
            error = FormatLine("mesh \"%s\" has a triangle on vertex %d of %d", mesh.name.c_str(), index,
                               mesh.vertexCount);
            return RecordEnd::kFailed;
        }
    }
    for (Fixed& e : mesh.boxExtents)
        e = I32(in);
    // Called once all six extents are in place.
    mesh.UpdateBoxCorners();
    mesh.sphere.centre.x = I32(in);
    mesh.sphere.centre.y = I32(in);
    mesh.sphere.centre.z = I32(in);
    mesh.sphere.radius = I32(in);
    // Only the id is known here; ReadMaterials looks up the material itself later.
    mesh.materialId = I32(in);
    const auto& bx = mesh.boxExtents;
    out.log.push_back(
        FormatLine("\t\t> Bounding Box (%d,%d,%d,%d,%d,%d)\n", bx[0], bx[1], bx[2], bx[3], bx[4], bx[5]));
    out.log.push_back(FormatLine("\t\t> Bounding Sphere (%d,%d,%d,%d)\n", mesh.sphere.centre.x,
                                 mesh.sphere.centre.y, mesh.sphere.centre.z, mesh.sphere.radius));

    const std::uint8_t boneAnimations = U8(in);
    out.log.push_back(FormatLine("\t\t> Num A3d = %d\n", boneAnimations));
    // These names are not kept, but they must be read to reach the counts that follow.
    for (std::uint8_t i = 0; i < boneAnimations && in.Ok(); ++i)
        Str(in);
    const std::uint8_t vertexAnimations = U8(in);
    out.log.push_back(FormatLine("\t\t> Num Vertex Animations = %d\n", vertexAnimations));
    for (std::uint8_t i = 0; i < vertexAnimations && in.Ok(); ++i) {
        // A 16-bit value stands before each vertex animation's name and is dropped. The name gets
        // its extension here, so "walk" is listed as "walk.ani".
        U16(in);
        animations.vertexAnimations.push_back(Str(in) + ".ani");
        out.log.push_back(
            FormatLine("\t\t> Adding Animation  = %s\n", animations.vertexAnimations.back().c_str()));
    }
    const std::uint8_t pivotAnimations = U8(in);
    out.log.push_back(FormatLine("\t\t> Num Pivot Animations = %d\n", pivotAnimations));
    for (std::uint8_t i = 0; i < pivotAnimations && in.Ok(); ++i) {
        animations.pivotAnimations.push_back(Str(in) + ".piv");
        out.log.push_back(
            FormatLine("\t\t> Adding  Animation = %s\n", animations.pivotAnimations.back().c_str()));
    }
    out.log.push_back(FormatLine("\t\t> Mesh material _id %d.\n", mesh.materialId));
    // Covers the reads since the index list, including animation lists cut short by the end of the
    // file.
    return in.Ok() ? RecordEnd::kMore : RecordEnd::kFailed;
}

bool ReadMeshes(ByteReader& in, std::int32_t positionShift, M3dContents& out, std::string& error) {
    const std::uint32_t meshCount = U32(in);
    if (!in.Ok()) return false;
    out.log.push_back(FormatLine("> Loading model with %u meshes...\n", meshCount));
    if ((out.flags & kM3dSkinnedFlag) != 0) out.log.emplace_back("\t> Models is skinned (has bones).\n");
    // A record takes more than one byte, so a count above the bytes left cannot be true. This is a
    // coarse bound; each record is checked further as it is read.
    if (meshCount > kM3dMaxMeshes || meshCount > in.Remaining()) {
        error = FormatLine("the file announces %u meshes", meshCount);
        return false;
    }
    out.meshes.resize(meshCount);
    // Kept parallel to the meshes: entry i holds the animation names of mesh i.
    out.animations.resize(meshCount);
    // Every slot gets a mesh before reading starts, because the section may end early and
    // ReadMaterials later dereferences all of them.
    for (auto& mesh : out.meshes)
        mesh = std::make_unique<Mesh>();
    for (std::uint32_t i = 0; i < meshCount; ++i) {
        const RecordEnd end =
            ReadMeshRecord(in, positionShift, *out.meshes[i], out.animations[i], out, error);
        if (end == RecordEnd::kFailed) {
            // A more precise reason set by the record reader is kept; this general one covers
            // plain truncation.
            if (error.empty()) error = FormatLine("mesh record %u runs past the end of the file", i);
            return false;
        }
        if (end == RecordEnd::kSectionEnded) break;
    }
    return true;
}

bool ReadMaterials(ByteReader& in, M3dContents& out, std::string& error) {
    const std::uint32_t count = U32(in);
    out.log.push_back(FormatLine("> Number of Materials %u...\n", count));
    // The reader's state is tested first, as the count has no meaning after a failed read.
    if (!in.Ok() || count > in.Remaining() / kMinMaterialBytes) {
        error = in.Ok() ? FormatLine("the file announces %u materials", count)
                        : "the material section is missing";
        return false;
    }
    // The vector gets its final size here. Meshes are later given pointers to its elements, so
    // growing it afterwards would leave them dangling.
    out.materials.resize(count);
    for (Material& material : out.materials) {
        material.id = I32(in);
        // The file stores the colours in the order 3, 1, 2, 4, so this list must not be sorted.
        for (auto* colour : {&material.colour3, &material.colour1, &material.colour2, &material.colour4}) {
            for (Fixed& component : *colour)
                component = I32(in);
        }
        material.value = I32(in);
        material.textureName = Str(in);
        out.log.push_back(FormatLine("> texture Name = %s\n", material.textureName.c_str()));
    }
    // Nothing is attached to a mesh until the whole section has been read.
    if (!in.Ok()) {
        error = "the material section runs past the end of the file";
        return false;
    }
    // Later materials of the same id win, as each one claims its meshes in turn.
    for (Material& material : out.materials) {
        for (auto& mesh : out.meshes) {
            if (mesh->materialId == material.id) mesh->SetMaterialPointer(&material);
        }
    }
    return true;
}

bool ReadSkin(ByteReader& in, M3dContents& out, std::string& error) {
    if (out.meshes.empty()) {
        error = "a skinned model needs a mesh to skin";
        return false;
    }
    Mesh& first = *out.meshes.front();
    // The skin table has no count of its own in the file: its length is the first mesh's vertex
    // count.
    const auto vertexCount = static_cast<std::size_t>(first.vertexCount);
    if (vertexCount > in.Remaining() / kSkinVertexBytes) {
        error = "the skin table runs past the end of the file";
        return false;
    }
    first.skinTable.resize(vertexCount);
    for (SkinVertex& skin : first.skinTable) {
        skin.firstBone = U8(in);
        skin.secondBone = U8(in);
        skin.firstWeight = U16(in);
        // With a single bone, the stored weight is ignored and that bone takes full weight.
        if (skin.secondBone == kNoSecondBone) skin.firstWeight = kFullSkinWeight;
    }
    const std::int32_t boneCount = I32(in);
    if (!in.Ok()) {
        error = "the bone table is missing";
        return false;
    }
    // The sign and the upper limit are settled before the conversion to an unsigned size.
    if (boneCount < 0 || boneCount > kM3dMaxBones ||
        static_cast<std::size_t>(boneCount) > in.Remaining() / kMinBoneBytes) {
        error = FormatLine("the file announces %d bones", boneCount);
        return false;
    }
    // The records are gathered first because the hierarchy is built from the whole list in one
    // call.
    std::vector<BoneRecord> records(static_cast<std::size_t>(boneCount));
    for (BoneRecord& record : records) {
        record.id = I16(in);
        record.parentId = I16(in);
        record.name = Str(in);
        record.extras[0] = I16(in);
        record.extras[1] = I16(in);
    }
    if (!in.Ok()) {
        error = "the bone table runs past the end of the file";
        return false;
    }
    // The bone count comes after the skin table in the file, so the indices can only be checked
    // now. In a skeleton of 20 bones, 0 to 19 pass; the marker for no second bone is exempt.
    for (const SkinVertex& skin : first.skinTable) {
        if (skin.firstBone >= boneCount ||
            (skin.secondBone != kNoSecondBone && skin.secondBone >= boneCount)) {
            error = FormatLine("a vertex is bound to bone %d of a skeleton of %d",
                               skin.firstBone >= boneCount ? skin.firstBone : skin.secondBone, boneCount);
            return false;
        }
    }
    // Runs after the index check, so a skin table that names missing bones never gets as far as a
    // hierarchy.
    if (!first.BuildBoneHierarchy(records)) {
        error = "a bone id lies outside 0..255";
        return false;
    }
    return true;
}

}  // namespace

bool ReadM3d(std::span<const std::uint8_t> file, std::int32_t positionShift, M3dContents& out,
             std::string& error) {
    // Clears what an earlier read left. After a failure, `out` still holds the log and whatever
    // was parsed up to that point.
    out = M3dContents{};
    error.clear();
    // The two version bytes are read straight from the span below, so they must exist.
    if (file.size() < 2) {
        error = "the file is too short to hold a version";
        return false;
    }
    out.log.push_back(FormatLine("> Model format version = %d.%d\n", file[0], file[1]));
    if (file[0] != kM3dMajorVersion || file[1] != kM3dMinorVersion) {
        out.log.emplace_back(
            "> ERROR: This model file version doesn't match version expected by game! Aborting.\n");
        error =
            FormatLine("version %d.%d, expected %d.%d", file[0], file[1], kM3dMajorVersion, kM3dMinorVersion);
        return false;
    }
    // Shifting a 32-bit value by 32 or more is undefined in C++, so the range is checked before
    // any vertex is read.
    if (positionShift < 0 || positionShift > 31) {
        error = "the position shift lies outside 0..31";
        return false;
    }
    ByteReader in(file);
    // Bytes 2 and 3, after the version, are passed over unread.
    in.Seek(kHeaderFlagsOffset);
    out.flags = U8(in);
    if (!in.Ok()) {
        error = "the header is truncated";
        return false;
    }
    if (!ReadMeshes(in, positionShift, out, error)) return false;
    if (!ReadMaterials(in, out, error)) return false;
    // The skin section is read only when the flag is set; otherwise reading ends after the
    // materials.
    if ((out.flags & kM3dSkinnedFlag) != 0 && !ReadSkin(in, out, error)) return false;
    return true;
}
