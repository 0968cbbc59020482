#pragma once
// A bitmap font that lays a whole string out as one vertex array over a grid of glyphs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "commonSrc/extras/QZFont.h"
#include "commonSrc/math/TexCoord.h"
#include "commonSrc/math/Vector3.h"

/// Draws a string of up to `kMaxCharacters` glyphs in one draw. The glyph sheet is a grid of
/// `kGridColumns` x `kGridRows` equal cells, filled row by row from the top-left: glyph p is in
/// column p % 8 and row p / 8. Glyph 0 is the blank and character c is glyph c - 32, except the
/// lower-case letters, one place earlier (a is glyph 64, the back-quote's place). Each glyph is drawn
/// `glyphWidth()` x `glyphHeight()` screen units, one beside the next, tinted by the font colour and
/// alpha-blended.
class BitmapFont : public QZFont {
public:
    static constexpr std::size_t kMaxCharacters = 256;
    static constexpr std::int32_t kGridColumns = 8;
    static constexpr std::int32_t kGridRows = 16;

    explicit BitmapFont(Engine* engine);

    /// Takes the named sheet from the texture cache with nearest filtering, giving back the one
    /// held before. A sheet that cannot be read draws as an empty texture.
    void Load(const std::string& fileName) override;
    /// Colours every vertex.
    void SetColor(Fixed red, Fixed green, Fixed blue, Fixed alpha) override;
    /// The blank and what follows it are glyphs 0 upwards (c - 32); a..z are c - 33.
    int GetCharPos(char c) override;
    /// Hands the prepared string to the renderer.
    void Render() override;
    /// Lays out `text` at (x, y) and draws it. A text of more than `kMaxCharacters` UTF-8 characters
    /// is cut to its first `kMaxCharacters` - 1 bytes; each byte is one glyph. A null text draws
    /// nothing.
    void DrawString(unsigned char flags, const char* text, int x, int y, bool option) override;

    /// The glyph cell as fractions of the texture, 16.16.
    [[nodiscard]] Fixed uStep() const { return uStep_; }
    [[nodiscard]] Fixed vStep() const { return vStep_; }
    /// Indices prepared by the last `DrawString`.
    [[nodiscard]] std::int32_t indexCount() const { return indexCount_; }
    [[nodiscard]] const Vector3& vertex(std::size_t i) const { return vertices_.at(i); }
    [[nodiscard]] const TexCoord& texCoord(std::size_t i) const { return texCoords_.at(i); }
    [[nodiscard]] std::uint16_t index(std::size_t i) const { return indices_.at(i); }

private:
    static constexpr std::size_t kVertices = kMaxCharacters * 4;
    static constexpr std::size_t kIndices = kMaxCharacters * 6;

    std::array<Vector3, kVertices> vertices_{};
    std::array<Colour, kVertices> colours_{};
    std::array<TexCoord, kVertices> texCoords_{};
    std::array<std::uint16_t, kIndices> indices_{};
    std::array<std::uint8_t, kVertices * 4> colourBytes_{};  ///< The renderer's colours as bytes.
    Fixed uStep_ = 0;
    Fixed vStep_ = 0;
    Fixed vTop_ = 0;  ///< v of the sheet's top edge: the picture's share of the padded texture.
    std::int32_t indexCount_ = 0;
};
