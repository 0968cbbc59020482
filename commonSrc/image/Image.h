#pragma once
// A decoded picture: the interface between the texture code and the TGA and PNG decoders, and the
// holder of raw RGBA pixels for a texture made from memory.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class Engine;
class ResourceManager;

/// OpenGL pixel formats and component types an `Image` reports. The values are OpenGL's own; the
/// image code does not include GL.
enum ImageGlFormat : std::uint16_t {
    kImageFormatNone = 0,
    kImageFormatRgb = 0x1907,        ///< GL_RGB
    kImageFormatRgba = 0x1908,       ///< GL_RGBA
    kImageFormatLuminance = 0x1909,  ///< GL_LUMINANCE
};
enum ImageGlType : std::uint16_t {
    kImageTypeNone = 0,
    kImageTypeUnsignedByte = 0x1401,      ///< GL_UNSIGNED_BYTE
    kImageTypeUnsignedShort565 = 0x8363,  ///< GL_UNSIGNED_SHORT_5_6_5
};

/// Which decoder made an image.
enum class ImageKind : std::int32_t { kPlain = 0, kTga = 1, kPng = 2 };

/// A picture: its size in pixels, its bits per pixel, how OpenGL should read it and its pixels,
/// rows one after the other with no padding. Each decoder owns its pixels and frees them when it is
/// destroyed; `GetData` borrows them.
///
/// The plain `Image` decodes nothing (`Load` is false): its owner fills the fields and `pixels`.
class Image {
public:
    /// `engine` may be null for a plain image; decoders need its resource manager to `Load`.
    explicit Image(Engine* engine);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    virtual ~Image() = default;

    /// Decodes the named file from the resource archives. False when the file is missing or cannot
    /// be decoded; the image then has no pixels.
    virtual bool Load(std::string_view fileName);
    /// Releases the decoded pixels where the decoder allows it.
    virtual void FreeData() {}
    /// Mirrors the picture vertically where the decoder supports it. False when it has no pixels.
    virtual bool Flip() { return true; }
    /// The pixels, or null when there are none. Borrowed; valid until the image changes or dies.
    virtual const std::uint8_t* GetData() const;
    /// The palette of a colour-mapped picture (256 RGB entries), or null.
    virtual const std::uint8_t* GetPalette() const { return nullptr; }

    std::uint16_t width = 0;   ///< Pixels.
    std::uint16_t height = 0;  ///< Pixels.
    std::int16_t depth = 0;    ///< Bits per pixel (8, 16, 24 or 32), 0 when not reported.
    std::uint16_t glFormat = kImageFormatNone;
    std::uint16_t glType = kImageTypeNone;
    std::uint32_t dataSize = 0;  ///< Bytes of pixel data.
    /// The pixels. A plain image's owner fills them; decoders fill them in `Load`.
    std::vector<std::uint8_t> pixels;
    ImageKind kind = ImageKind::kPlain;

protected:
    /// Forgets the picture: no pixels, every size and format field 0.
    void ClearPicture();

    Engine* engine_ = nullptr;
    ResourceManager* resourceManager_ = nullptr;  ///< The engine's; null without an engine.
};
