#pragma once
// One OpenGL ES texture made from a picture in the resource archives.

#include <cstdint>
#include <span>
#include <string>

class Engine;
class Image;

/// A GL texture decoded from a PNG or TGA resource, padded to power-of-two sides. It keeps no
/// pixels once uploaded, so rebuilding it after a context loss decodes the file again. Made and
/// shared through the `TextureManager`; the GL context must be current whenever one is created,
/// initialised or destroyed.
class Texture {
public:
    /// Name of a texture made from pixels in memory.
    static constexpr const char* kUserTextureName = "userTexture";

    /// Decodes and uploads the named resource at once. `nearest` picks nearest-pixel filtering in
    /// place of linear. A file that cannot be read still gives a texture, with size 0 and no image.
    Texture(Engine* engine, std::string fileName, bool nearest);
    /// Uploads `width` x `height` RGBA pixels (at least width * height * 4 bytes) with linear
    /// filtering; the texture is named "userTexture".
    Texture(Engine* engine, std::span<const std::uint8_t> rgba, std::int32_t width, std::int32_t height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    /// Deletes the GL texture, unless its name was given up with `ForgetLostGlName`.
    virtual ~Texture();

    /// Decodes the file and uploads it: on first load, and again after the context was lost. A GL
    /// texture still held from the current context is deleted first. The decoder is chosen by the
    /// last three characters of the name ("tga" or "png", case-sensitive); a TGA name whose PNG twin
    /// is in the archives loads the PNG and takes its name. Any other extension leaves the texture
    /// without a GL name.
    void Initialize();
    /// Creates the GL texture and uploads the decoded picture held in `decoder`, padded; `nearest`
    /// selects the filter. A picture that cannot be padded or uploaded leaves the texture with a
    /// GL name and no image.
    virtual void Init(bool nearest);

    /// Gives up the GL name without deleting it: after a context re-creation the name belongs to
    /// the lost context, and deleting it could delete a texture of the new one.
    void ForgetLostGlName() { glName = 0; }

    std::uint32_t glName = 0;             ///< GL texture name; 0 until created.
    std::string fileName;                 ///< The resource it was decoded from.
    std::int32_t height = 0;              ///< Decoded height, then the padded height once uploaded.
    std::int32_t width = 0;               ///< Decoded width, then the padded width once uploaded.
    std::int32_t depth = 0;               ///< Bits per pixel that the decoder reported.
    bool nearest = false;                 ///< Nearest-pixel filtering.
    std::int32_t originalImageWidth = 0;  ///< The picture's own size before padding, in pixels.
    std::int32_t originalImageHeight = 0;

private:
    Engine* engine_ = nullptr;
    Image* decoder_ = nullptr;  ///< Present only while `Initialize` runs; owned then.
};
