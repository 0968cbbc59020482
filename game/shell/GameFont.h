#pragma once
// The game's bitmap fonts: a sheet of fixed-size glyph cells and a width table, described by a .fnt
// file (the format and the drawing rules are in game/shell/assets/FontDrawingRules.h).

#include <cstdint>
#include <memory>
#include <vector>

class CImage;
class Engine;

/// One game font. Every score, name, caption and label is written with `DrawText` and measured with
/// `GetWidthInPixel`; positions are pixels of the 480x320 screen, text in single-byte characters.
/// The drawing, measuring and per-character operations take the font as an argument and do nothing,
/// or answer 0, for a null font, a font that is not loaded (none yet, or its description failed),
/// and a character beyond the font's width table.
///
/// Drawing and measuring differ as the game's layouts expect: a drawn letter advances one pixel more
/// than it measures, a blank eight pixels less, and lower case measures as upper case while it
/// advances by its own width. Drawing happens inside the renderer's 2D mode, one quad draw a
/// character through the sheet.
class CFont {
public:
    CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;
    ~CFont();

    /// Reads the description `name` from the archives and loads its glyph sheet. 1 on success; 0,
    /// leaving the font unloaded, when the description is missing or declares a cell size outside 1 to
    /// 256 pixels or a width table longer than the character codes from 32 up (or negative). Numbers
    /// missing from the end of the file read as 0. A sheet picture that cannot be read leaves a loaded
    /// font that measures but draws nothing.
    int LoadFont(Engine* engineIn, const char* name);

    /// Draws `text` with `font`, its top-left corner at (x, y), or centred on x when `centred`.
    static void DrawText(CFont* font, const char* text, int x, int y, bool centred);
    /// The sum of `GetTextWidth` over the text.
    [[nodiscard]] static int GetWidthInPixel(const CFont* font, const char* text);
    /// The measured width of one character.
    [[nodiscard]] static std::int16_t GetTextWidth(const CFont* font, char c);
    /// Draws one character's whole cell at (x, y) and returns how far it advances.
    static std::int16_t DisplayCharacter(CFont* font, char c, int x, int y);

    /// The cell height, which is the font's height in pixels.
    [[nodiscard]] int GetFontHeight() const { return cellHeight_; }
    void SetInterCharSpacing(int spacing) { interCharSpacing_ = spacing; }
    void SetInterWordSpacing(int spacing) { interWordSpacing_ = spacing; }
    /// The table value of a character (entry 100 for '^', a slot no character uses), or 0 when the
    /// table has no such entry.
    [[nodiscard]] int GetCharacterKernValue(char c) const;
    [[nodiscard]] int GetTextWidthInPixelEx(const char* /*text*/) const { return 0; }

    [[nodiscard]] bool loaded() const { return loaded_; }
    [[nodiscard]] int cellWidth() const { return cellWidth_; }
    [[nodiscard]] int interCharSpacing() const { return interCharSpacing_; }
    [[nodiscard]] int interWordSpacing() const { return interWordSpacing_; }
    [[nodiscard]] const std::vector<std::int32_t>& widthTable() const { return widthTable_; }
    [[nodiscard]] int lastValue() const { return lastValue_; }
    /// The glyph sheet, or null before a load.
    [[nodiscard]] CImage* sheet() const { return sheet_.get(); }

private:
    /// The width-table entry of a character code, or -1 when the table has none.
    [[nodiscard]] int TableIndex(std::uint8_t code) const;
    void Unload();

    Engine* engine_ = nullptr;
    std::unique_ptr<CImage> sheet_;
    std::int32_t cellWidth_ = 0;
    std::int32_t cellHeight_ = 0;
    std::int32_t interCharSpacing_ = 0;
    std::int32_t interWordSpacing_ = 0;
    std::vector<std::int32_t> widthTable_;
    std::int32_t lastValue_ = 0;
    bool loaded_ = false;
};
