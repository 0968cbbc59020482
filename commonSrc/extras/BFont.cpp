/*
 * Draws text glyph by glyph, pointing one shared quad at a cell of the glyph sheet for each
 * character. LoadFont has to succeed first: it sets up the quad, cell size, spacings and width
 * table that measuring and drawing read. DrawText can sum GetTextWidth to centre the text, then
 * moves x on by what DisplayCharacter returns. Lookups outside the width table give 0, so a short
 * table narrows nothing.
 */
#include "commonSrc/extras/BFont.h"

#include <optional>
#include <string>

#include "commonSrc/core/Engine.h"
#include "commonSrc/extras/TextInteger.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/resource/ByteReader.h"
#include "commonSrc/resource/ResourceManager.h"

namespace {

constexpr int kFirstGlyph = ' ';
constexpr std::int32_t kCellsPerColumn = 8;
// '^' stands for a blank of word width; its kerning entry is this one, not its own.
constexpr std::int32_t kCaretKernEntry = 100;

/// Everything a description holds, read before any of it is applied.
struct FontDescription {
    std::string sheetName;
    std::int32_t cellWidth = 0;
    std::int32_t cellHeight = 0;
    std::int32_t charSpacing = 0;
    std::int32_t wordSpacing = 0;
    std::vector<std::int32_t> widthTable;
    std::int32_t lastValue = 0;
};

std::optional<FontDescription> ReadDescription(ByteReader& in) {
    FontDescription font;
    std::int32_t tableLength = 0;
    ReadData(in, &font.sheetName);
    ReadTextInteger(in, &font.cellWidth);
    ReadTextInteger(in, &font.cellHeight);
    ReadTextInteger(in, &font.charSpacing);
    ReadTextInteger(in, &font.wordSpacing);
    ReadTextInteger(in, &tableLength);
    // Both cell sizes are divisors in DisplayCharacter, so 0 must not get through. A table length
    // of 0 is accepted and leaves each lookup at 0.
    if (!in.Ok() || font.cellWidth < 1 || font.cellHeight < 1 || tableLength < 0) {
        return std::nullopt;
    }
    // Grown value by value, so that a length the file cannot back fails at its end.
    for (std::int32_t i = 0; i < tableLength && in.Ok(); ++i) {
        std::int32_t value = 0;
        ReadTextInteger(in, &value);
        font.widthTable.push_back(value);
    }
    ReadTextInteger(in, &font.lastValue);
    if (!in.Ok()) {
        return std::nullopt;
    }
    return font;
}

bool IsLowerCase(char c) { return c >= 'a' && c <= 'z'; }

/// Index of a character from the blank upwards.
std::int32_t GlyphIndex(char c) { return static_cast<unsigned char>(c) - kFirstGlyph; }

}  // namespace

BFont::BFont(Engine* engine) : QZFont(engine) {}

// Defined here because the header only forward-declares Quad, and deleting it through unique_ptr
// needs the complete type.
BFont::~BFont() {
    quad_.reset();
    widthTable_.clear();
}

int BFont::LoadFont(const char* resourceName) {
    if (resourceName == nullptr || engine_ == nullptr || engine_->resourceManager == nullptr) {
        return 0;
    }
    std::uint32_t size = 0;
    const std::uint8_t* data = engine_->resourceManager->LoadResData(resourceName, &size);
    if (data == nullptr) {
        return 0;
    }
    ByteReader in(std::span<const std::uint8_t>(data, size));
    std::optional<FontDescription> font = ReadDescription(in);
    if (!font) {
        return 0;
    }

    // Nothing below returns 0, so the quad and the metrics are replaced together and belong to the
    // same description.
    quad_ = std::make_unique<Quad>(engine_);
    quad_->Load(font->sheetName);
    quad_->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
    quad_->ownBlend = true;
    quad_->vertexColours = true;
    cellWidth_ = font->cellWidth;
    cellHeight_ = font->cellHeight;
    charSpacing_ = font->charSpacing;
    wordSpacing_ = font->wordSpacing;
    widthTable_ = std::move(font->widthTable);
    lastValue_ = font->lastValue;
    return 1;
}

std::int32_t BFont::TableEntry(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= widthTable_.size()) {
        return 0;
    }
    return widthTable_[static_cast<std::size_t>(index)];
}

std::int16_t BFont::GetTextWidth(char c) const {
    if (IsLowerCase(c)) {
        c = static_cast<char>(c - ('a' - 'A'));
    }
    if (c == ' ' || c == '^') {
        return static_cast<std::int16_t>(wordSpacing_);
    }
    // With a cell of 16 and a table entry of 4 the width is 12, not scaled by the display size.
    return static_cast<std::int16_t>(WrapSub(cellWidth_, TableEntry(GlyphIndex(c))));
}

std::int32_t BFont::GetCharacterKernValue(char c) const {
    if (c == ' ') {
        return TableEntry(0);
    }
    // '^' has index 94 - 32 = 62, but entry 100 is read; a table of 100 values or fewer gives 0.
    if (c == '^') {
        return TableEntry(kCaretKernEntry);
    }
    return TableEntry(GlyphIndex(c));
}

int BFont::DisplayCharacter(char c, int x, int y) {
    if (quad_ == nullptr || cellWidth_ < 1 || cellHeight_ < 1) {
        return 0;
    }
    // A 16.16 size over a whole pixel count stays 16.16: 32.0 over a 16-pixel cell is 131072, or
    // 2.0.
    const Fixed scale = glyphWidth_ / cellWidth_;
    if (c == ' ') {
        return static_cast<int>((std::int64_t{wordSpacing_} * scale) >> 16);
    }
    if (c == '^') {
        return wordSpacing_;
    }
    // For 'A' the index is 33, so column 4 and row 1: with 16 x 20 cells, left is 64 and top is
    // 20. A table entry of 4 gives a glyph of 16 + 1 - 4 = 13 pixels, one more than GetTextWidth
    // reports.
    const std::int32_t i = GlyphIndex(c);
    const std::int32_t glyph = WrapSub(WrapAdd(cellWidth_, 1), TableEntry(i));
    const std::int32_t left = WrapMul(i / kCellsPerColumn, cellWidth_);
    const std::int32_t top = WrapMul(i % kCellsPerColumn, cellHeight_);
    // The sub-image reaches one pixel above the cell.
    quad_->SetSubImage(PixelsToFixed(left), PixelsToFixed(WrapSub(top, 1)),
                       PixelsToFixed(WrapAdd(left, glyph)), PixelsToFixed(WrapAdd(top, cellHeight_)));
    const Fixed width = WrapMul(scale, glyph);
    const Fixed height = FixedMul(glyphHeight_ / cellHeight_, PixelsToFixed(cellHeight_));
    quad_->Render2D(PixelsToFixed(x), PixelsToFixed(y), width, height);
    // Whole pixels only: 13 glyph pixels at scale 2.0 advance by 26, and a fraction is dropped.
    return width >> 16;
}

void BFont::DrawText(const char* text, int x, int y, bool centred) {
    if (quad_ == nullptr || text == nullptr) {
        return;
    }
    quad_->SetColor(colour_[0], colour_[1], colour_[2], colour_[3]);
    if (centred) {
        std::int16_t width = 0;
        for (const char* c = text; *c != '\0'; ++c) {
            width = static_cast<std::int16_t>(width + GetTextWidth(*c));
        }
        // Half of the measured width, rounded down: 101 moves x left by 50.
        x = WrapSub(x, width >> 1);
    }
    for (const char* c = text; *c != '\0'; ++c) {
        x = WrapAdd(x, DisplayCharacter(*c, x, y));
    }
}

void BFont::DrawString(unsigned char /*flags*/, const char* text, int x, int y, bool /*option*/) {
    DrawText(text, x, y, false);
}
