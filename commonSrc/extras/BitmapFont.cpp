/*
 * Turns a string into arrays of quads over a fixed glyph grid and hands them to the renderer in
 * one call. Load must come first to set the texture and the size of a grid cell; DrawString then
 * fills positions, texture coordinates and indices and calls Render. Colours are kept apart,
 * filled for the whole array by SetColor, so a layout can be drawn again in another colour by
 * calling Render alone.
 */
#include "commonSrc/extras/BitmapFont.h"

#include <span>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/FontGeometry.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/render/TextureManager.h"

namespace {

// Two triangles share a glyph's four corners, hence six indices.
constexpr std::size_t kCornersPerGlyph = 4;
constexpr std::size_t kIndicesPerGlyph = 6;

/// Characters of UTF-8 text: every byte but the continuation bytes 10xxxxxx.
std::size_t Utf8Length(const char* text, std::size_t* bytes) {
    std::size_t characters = 0;
    std::size_t count = 0;
    for (; text[count] != '\0'; ++count) {
        if ((static_cast<unsigned char>(text[count]) & 0xC0u) != 0x80u) {
            ++characters;
        }
    }
    *bytes = count;
    return characters;
}

/// The share of the padded texture that its picture covers, 16.16; 0 for a texture of size 0.
Fixed PictureShare(std::int32_t pictureSide, std::int32_t paddedSide) {
    return paddedSide > 0 ? FixedDiv(pictureSide, paddedSide) : 0;
}

}  // namespace

// Filled at once so that text drawn before a SetColor call has the base's colour.
BitmapFont::BitmapFont(Engine* engine) : QZFont(engine) { colours_.fill(colour_); }

void BitmapFont::Load(const std::string& fileName) {
    if (engine_ == nullptr || engine_->textureManager == nullptr) {
        return;
    }
    // Take before giving back, so that reloading the held sheet keeps it alive.
    Texture* sheet = engine_->textureManager->Load(fileName, true);
    ReleaseTexture();
    texture_ = sheet;
    // Only the picture's part of a padded texture is divided: 100 pixels in a width of 128 is
    // 51200 (0.78125), and an eighth of that, 6400, is one cell.
    uStep_ = PictureShare(sheet->originalImageWidth, sheet->width) / kGridColumns;
    vTop_ = PictureShare(sheet->originalImageHeight, sheet->height);
    vStep_ = vTop_ / kGridRows;
}

void BitmapFont::SetColor(Fixed red, Fixed green, Fixed blue, Fixed alpha) {
    QZFont::SetColor(red, green, blue, alpha);
    colours_.fill(colour_);
}

int BitmapFont::GetCharPos(char c) {
    const int code = static_cast<unsigned char>(c);
    // 'a' is 97 - 33 = 64 and 'z' is 89, while '{' goes back to 123 - 32 = 91.
    return (c >= 'a' && c <= 'z') ? code - 33 : code - 32;
}

void BitmapFont::Render() {
    if (renderer_ == nullptr || indexCount_ <= 0) {
        return;
    }
    const auto glyphs = static_cast<std::size_t>(indexCount_) / kIndicesPerGlyph;
    const std::size_t vertices = glyphs * kCornersPerGlyph;
    renderer_->Render(FontGeometry{
        std::span<const Vector3>(vertices_.data(), vertices),
        std::span<const Colour>(colours_.data(), vertices),
        std::span<const TexCoord>(texCoords_.data(), vertices),
        std::span<const std::uint16_t>(indices_.data(), static_cast<std::size_t>(indexCount_)),
        std::span<std::uint8_t>(colourBytes_),
        texture_,
    });
}

void BitmapFont::DrawString(unsigned char /*flags*/, const char* text, int x, int y, bool /*option*/) {
    if (text == nullptr) {
        return;
    }
    std::size_t bytes = 0;
    std::size_t glyphs = Utf8Length(text, &bytes);
    if (glyphs > kMaxCharacters) {
        glyphs = kMaxCharacters - 1;
    }
    const Fixed left = PixelsToFixed(x);
    const Fixed top = PixelsToFixed(y);
    const Fixed bottom = WrapAdd(top, glyphHeight_);
    // The count of characters never exceeds that of bytes, so text[i] stays before the terminator.
    for (std::size_t i = 0; i < glyphs; ++i) {
        const int p = GetCharPos(text[i]);
        const Fixed u0 = WrapMul(p % kGridColumns, uStep_);
        const Fixed u1 = WrapAdd(u0, uStep_);
        // v falls as rows go down. For 'A', glyph 33, the cell is column 1, row 4; with a picture
        // filling the texture v0 is 65536 - 4 * 4096 = 49152, or 0.75.
        const Fixed v0 = WrapSub(vTop_, WrapMul(p / kGridColumns, vStep_));
        const Fixed v1 = WrapSub(v0, vStep_);
        const Fixed x0 = WrapAdd(left, WrapMul(static_cast<std::int32_t>(i), glyphWidth_));
        const Fixed x1 = WrapAdd(x0, glyphWidth_);

        const std::size_t first = i * kCornersPerGlyph;
        vertices_[first] = Vector3{x0, top, 0};
        vertices_[first + 1] = Vector3{x0, bottom, 0};
        vertices_[first + 2] = Vector3{x1, bottom, 0};
        vertices_[first + 3] = Vector3{x1, top, 0};
        texCoords_[first] = TexCoord{u0, v0};
        texCoords_[first + 1] = TexCoord{u0, v1};
        texCoords_[first + 2] = TexCoord{u1, v1};
        texCoords_[first + 3] = TexCoord{u1, v0};

        // At most 256 glyphs are laid out, so the highest index is 255 * 4 + 3 = 1023 and fits 16
        // bits.
        const auto base = static_cast<std::uint16_t>(first);
        const std::size_t at = i * kIndicesPerGlyph;
        indices_[at] = base;
        indices_[at + 1] = static_cast<std::uint16_t>(base + 1);
        indices_[at + 2] = static_cast<std::uint16_t>(base + 2);
        indices_[at + 3] = base;
        indices_[at + 4] = static_cast<std::uint16_t>(base + 2);
        indices_[at + 5] = static_cast<std::uint16_t>(base + 3);
    }
    // An empty text leaves 0 here, and Render then returns without drawing.
    indexCount_ = static_cast<std::int32_t>(glyphs * kIndicesPerGlyph);
    Render();
}
