#pragma once
// The kinds of animation file, as the animation manager, the meshes and the models name them.

#include <cstdint>

/// The kind code of an animation: the controller's kind byte, a state's kind and the kind argument
/// of the model accessors.
enum AnimationType : std::uint8_t {
    kAnimationBone = 1,    ///< Skeletal, .a3d.
    kAnimationVertex = 2,  ///< Texture coordinates, colours and positions of vertices, .ani.
    kAnimationPivot = 4,   ///< Whole-mesh translation, rotation and scale, .piv.
    kAnimationCamera = 8,  ///< A camera path, .cam.
};

/// Bits of a vertex controller's section flags: which tracks it has.
enum VertexSection : std::uint16_t {
    kVertexSectionTexCoords = 1,
    kVertexSectionColours = 2,
    kVertexSectionPositions = 4,
};
