#pragma once
// The engine's bitmap-font interface: a colour, a glyph display size and a glyph sheet.

#include <array>
#include <cstdint>
#include <string>

#include "commonSrc/math/Fixed.h"

class Engine;
class Renderer;
class Texture;

/// A font that draws text on the 480 x 320 virtual screen in 2D mode. The base draws nothing; its
/// kinds are `BitmapFont` and `BFont`. The glyph display size is 0 until `SetGlyphSize`, so a font
/// draws glyphs of size 0 until it is given one. The font holds one counted reference to its
/// texture, taken from the engine's texture cache and given back when the font is destroyed. Drawing
/// needs the GL context current.
class QZFont {
public:
    using Colour = std::array<Fixed, 4>;  ///< Red, green, blue, alpha, 16.16 (1.0 = full).

    /// Borrows the engine and its renderer; `engine` may be null (the font then draws nothing).
    explicit QZFont(Engine* engine);
    QZFont(const QZFont&) = delete;
    QZFont& operator=(const QZFont&) = delete;
    /// Gives the texture back to the cache.
    virtual ~QZFont();

    /// Loads the glyph sheet of that name. Does nothing here.
    virtual void Load(const std::string& fileName);
    /// The colour text is drawn in, 16.16 components.
    virtual void SetColor(Fixed red, Fixed green, Fixed blue, Fixed alpha);
    /// The glyph index of a character in the sheet; 0 here.
    virtual int GetCharPos(char c);
    /// Draws what `DrawString` prepared. Does nothing here.
    virtual void Render();
    /// Draws `text` with its first glyph's top-left corner at (x, y), in screen pixels. The first
    /// and last arguments are kept for the interface and not used. Does nothing here.
    virtual void DrawString(unsigned char flags, const char* text, int x, int y, bool option);

    /// The size each glyph is drawn at, 16.16 screen units.
    void SetGlyphSize(Fixed width, Fixed height);

    [[nodiscard]] const Colour& colour() const { return colour_; }
    [[nodiscard]] Fixed glyphWidth() const { return glyphWidth_; }
    [[nodiscard]] Fixed glyphHeight() const { return glyphHeight_; }
    [[nodiscard]] Texture* texture() const { return texture_; }

protected:
    /// Gives the held texture back to the cache and holds none.
    void ReleaseTexture();

    Colour colour_{kFixedOne, kFixedOne, kFixedOne, kFixedOne};
    Engine* engine_ = nullptr;
    Renderer* renderer_ = nullptr;
    Fixed glyphWidth_ = 0;
    Fixed glyphHeight_ = 0;
    std::int32_t charSpacing_ = 0;  ///< Pixels between characters; stored only.
    Texture* texture_ = nullptr;
};

/// Screen pixels as 16.16 screen units, wrapping as the engine's 32-bit sums do.
[[nodiscard]] constexpr Fixed PixelsToFixed(int pixels) {
    return static_cast<Fixed>(static_cast<std::uint32_t>(pixels) << 16);
}
