#pragma once
// A texture painted from two pictures: an overlay laid over a base before the upload.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "commonSrc/render/Texture.h"

class Engine;

/// The pixels of a decoded picture as RGBA rows, as the decoder left them; empty when the file is
/// missing, undecodable or neither RGB nor RGBA.
struct RgbaPicture32 {
    std::vector<std::uint8_t> pixels;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// Decodes the named TGA or PNG picture (by its last three characters; a TGA name stays a TGA) into
/// RGBA; RGB pictures get opaque alpha.
[[nodiscard]] RgbaPicture32 DecodeRgba(Engine* engine, const std::string& fileName);

/// What a multi-texture does to its base before the upload: copies the red, green and blue of every
/// overlay pixel whose alpha is not 0 onto the base pixel at
/// the same column and row; the base keeps its alpha. Pixels outside either picture are left out.
void SuperImpose(RgbaPicture32& base, const RgbaPicture32& overlay);

/// A texture made from a base picture with, optionally, an overlay (TGA or PNG by its extension; any
/// other overlay is ignored) painted over it before the upload.
/// It is not kept by the texture cache: its owner deletes it (with the GL context current). A base
/// that cannot be read gives a texture of size 0. Rebuilding it with `Initialize` reads the base
/// alone.
class MultiTexture : public Texture {
public:
    MultiTexture(Engine* engine, const std::string& baseName, const std::string& overlayName, bool nearestIn);
    MultiTexture(Engine* engine, const std::string& baseName, bool nearestIn);
    ~MultiTexture() override;

private:
    MultiTexture(Engine* engine, RgbaPicture32 picture, const std::string& baseName, bool nearestIn);

    Engine* engine_ = nullptr;
};
