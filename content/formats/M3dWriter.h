#pragma once
// Writes model files (.m3d) from plain floating-point meshes, materials and skeletons, converting
// to the file's fixed-point forms.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// One vertex's two-bone binding in a skinned model: bones are positions in the skeleton's bone
/// list (root 0); `firstWeight` in 0..1 is the first bone's share, the second takes the rest.
struct M3dSkinBinding {
    int firstBone = 0;
    std::optional<int> secondBone;
    double firstWeight = 1.0;
};

/// One bone of the skeleton. The first bone is the root; every other bone's parent must come
/// before it. Ids lie in 0..255 and are unique.
struct M3dBone {
    int id = 0;
    int parentId = 0;
    std::string name;
};

/// One mesh record. Optional arrays are either empty or hold one entry per position.
struct M3dMesh {
    int id = 0;
    std::string name;
    std::vector<std::string> strings;              ///< Kept with the mesh, unused by the game.
    std::array<double, 3> translation{};           ///< Stored with the mesh.
    std::array<double, 3> rotationDegrees{};       ///< Each in [-180, 180).
    std::array<double, 3> scale{1.0, 1.0, 1.0};    ///< Stored as 255ths: 1.0 reads back as 65535/65536.
    std::vector<std::array<double, 3>> positions;  ///< Metres; in the first bone's space when skinned.
    std::vector<std::array<double, 3>> normals;    ///< Unit length.
    std::vector<std::array<double, 4>>
        colours;  ///< R, G, B, A in 0..1; alpha is written when any is below 1.
    std::vector<std::array<double, 2>> texCoords;  ///< u, v in 0..1.
    std::vector<std::array<int, 3>> triangles;     ///< Vertex indices.
    int blendMode = 0;                             ///< 0..15; non-zero draws in the alpha pass.
    bool noCull = false;
    int materialId = 0;
    std::vector<std::string> vertexAnimations;  ///< Names without ".ani".
    std::vector<std::string> pivotAnimations;   ///< Names without ".piv".
};

struct M3dMaterial {
    int id = 0;
    std::array<double, 4> colour{1.0, 1.0, 1.0, 1.0};  ///< The ambient-and-diffuse colour, RGBA.
    std::string textureName;
};

/// A whole model. With `skin` set the model is skinned: it then needs a skeleton and one binding
/// per vertex of the first mesh.
struct M3dModel {
    std::vector<M3dMesh> meshes;
    std::vector<M3dMaterial> materials;
    std::vector<M3dBone> skeleton;
    std::vector<M3dSkinBinding> skin;
    bool skinned = false;
};

/// Appends the .m3d bytes of `model` to `out`. Bounds and spheres are computed from the positions.
/// Returns false with a one-line reason in `error` (and `out` unchanged) for anything the format
/// cannot hold: coordinates beyond the 16.16 range, more than 65536 vertices or 32767 triangles,
/// an index outside the mesh, a value outside its stated range, a string over 255 bytes, arrays of
/// the wrong length, or a skeleton the reader would not rebuild as given.
bool WriteM3d(const M3dModel& model, std::vector<std::uint8_t>& out, std::string& error);
