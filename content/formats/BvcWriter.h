#pragma once
// Writes vertex-bone coupler files (.bvc): up to four bone influences per vertex.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// One bone's hold on a vertex: the bone's position in the skeleton's bone list, its weight in
/// 0..1 (stored in 65535ths) and the vertex position in that bone's space, in metres.
struct BvcInfluence {
    int bone = 0;
    double weight = 0.0;
    std::array<double, 3> offset{};
};

/// The bindings of one skinned mesh, one list per vertex.
struct BvcMesh {
    std::string name;
    std::vector<std::vector<BvcInfluence>> vertices;
};

/// Appends the .bvc bytes of `mesh` to `out`. `boneCount` is the size of the skeleton the file
/// is for. Returns false with a one-line reason in `error` (and `out` unchanged) for more than four
/// influences on a vertex, a bone outside the skeleton, a weight outside 0..1, an offset beyond the
/// 16.16 range or a name over 255 bytes.
bool WriteBvc(const BvcMesh& mesh, int boneCount, std::vector<std::uint8_t>& out, std::string& error);
