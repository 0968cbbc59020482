// The optional smoothing-group block of a model file, which fills the meshes' smoothing arrays
// that the coupler reader turns into per-influence normals and vectors.

#include <array>
#include <bit>
#include <cstring>

#include "commonSrc/resource/ByteReader.h"
#include "commonSrc/scene/Model.h"

namespace {

// Decides which of two layouts follows the given position and, for the flagged-array layout, loads
// the float arrays into the meshes. The group-list layout is recognised by a trial walk and left
// unread, with the position unchanged. Otherwise the blocks are consumed mesh by mesh in the order
// of meshes_, and the position is moved to where reading stopped, even if the data ended early.
constexpr std::int32_t kNoSmoothingStored = 0;
constexpr std::int32_t kSmoothingRead = 1;
constexpr std::uint32_t kFirstArrayBlock = 1;
constexpr std::uint32_t kSkippedBlock = 2;
constexpr std::uint32_t kSecondArrayBlock = 4;

// Whether the bytes hold per-vertex group lists for exactly these meshes.
bool IsGroupListLayout(ByteReader in, std::span<const std::unique_ptr<Mesh>> meshes) {
    // The reader is passed by value, so this trial walk does not move the caller's reader.
    std::int32_t meshCount = 0;
    if (!ReadData(in, &meshCount) || meshCount != static_cast<std::int32_t>(meshes.size())) return false;
    for (const auto& mesh : meshes) {
        std::int32_t vertexCount = 0;
        if (!ReadData(in, &vertexCount) || vertexCount != mesh->vertexCount) return false;
        for (std::int32_t v = 0; v < vertexCount; ++v) {
            std::array<std::uint8_t, 1> groups{};
            // Each vertex is one count byte followed by that many 2-byte entries: a count of 3
            // skips 6 bytes, 7 for the vertex in all.
            if (!ReadData(in, groups) || !in.Skip(std::size_t{groups[0]} * 2)) return false;
        }
    }
    return true;
}

std::vector<float> Floats(std::span<const std::uint8_t> bytes) {
    // A tail of fewer than four bytes is dropped: 10 bytes give 2 floats.
    std::vector<float> floats(bytes.size() / 4);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        std::uint32_t word = 0;
        // Assembles the word from its highest byte down, so the file is read as little-endian on
        // any host. Bytes 00 00 80 3F become 0x3F800000, which is 1.0.
        for (std::size_t b = 4; b-- > 0;)
            word = (word << 8) | bytes[4 * i + b];
        floats[i] = std::bit_cast<float>(word);
    }
    return floats;
}

}  // namespace

std::int32_t Model::ReadVertexSmoothingGroupInfo(std::span<const std::uint8_t> file, std::int32_t& position) {
    if (position < 0 || static_cast<std::size_t>(position) > file.size()) return kNoSmoothingStored;
    ByteReader in(file);
    in.Seek(static_cast<std::size_t>(position));
    if (IsGroupListLayout(in, meshes_)) return kNoSmoothingStored;

    in.Skip(8);
    for (const auto& mesh : meshes_) {
        std::uint32_t flags = 0;
        if (!in.Ok() || !ReadData(in, &flags)) break;
        // Blocks are stored in this order, each present only if its bit is set. Flags of 5 mean
        // the first and second arrays with nothing between them.
        for (const std::uint32_t block : {kFirstArrayBlock, kSkippedBlock, kSecondArrayBlock}) {
            if ((flags & block) == 0) continue;
            std::int32_t byteCount = 0;
            if (!ReadData(in, &byteCount) || byteCount < 0 ||
                static_cast<std::size_t>(byteCount) > in.Remaining()) {
                // A bad byte count ends the whole read, since the start of the next block is then
                // unknown. Arrays already filled stay in place.
                position = static_cast<std::int32_t>(in.Offset());
                return kSmoothingRead;
            }
            // Taken for the skipped block as well, so that the reader stands at the next block's
            // count.
            const std::span<const std::uint8_t> bytes = in.Take(static_cast<std::size_t>(byteCount));
            if (block == kFirstArrayBlock) mesh->smoothingNormals = Floats(bytes);
            if (block == kSecondArrayBlock) {
                mesh->smoothingVectors = Floats(bytes);
                VertexBuffer* render = mesh->renderBuffer();
                // Gives skinning one output slot per vertex; an array that already has entries is
                // kept.
                if (render != nullptr && render->vectors.empty()) {
                    render->vectors.resize(static_cast<std::size_t>(mesh->vertexCount));
                }
            }
        }
    }
    position = static_cast<std::int32_t>(in.Offset());
    return kSmoothingRead;
}
