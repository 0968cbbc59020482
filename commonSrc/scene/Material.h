#pragma once
// The surface of the meshes that name it: a colour and a texture.

#include <array>
#include <cstdint>
#include <string>

#include "commonSrc/math/Fixed.h"

class Texture;

/// A model material. Colour 1 is what the renderer passes to GL as the ambient-and-diffuse
/// material colour; colours 2 to 4 are kept as read. The texture is a counted reference from the
/// texture cache, taken and given back by the model that owns the material; null when the model
/// was loaded without a texture cache.
class Material {
public:
    std::int32_t id = 0;
    std::int32_t value = 0;          ///< Read from the file, not used.
    std::array<Fixed, 4> colour1{};  ///< R, G, B, A in 16.16.
    std::array<Fixed, 4> colour2{};
    std::array<Fixed, 4> colour3{};
    std::array<Fixed, 4> colour4{};
    std::string textureName;     ///< The texture file named by the model file.
    Texture* texture = nullptr;  ///< Counted reference held by the owning model.
};
