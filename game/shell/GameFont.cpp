/*
 * Loads a bitmap font from its description, then measures and draws text one byte at a time.
 * LoadFont fills the width table, and a character's entry number there also picks its glyph cell
 * on the sheet. DrawText moves its pen by what DisplayCharacter returns, but centres with the sums
 * of GetTextWidth, so both width rules shape a centred line.
 */
#include "game/shell/GameFont.h"

#include <array>

#include "game/shell/ScreenImage.h"
#include "game/shell/StreamParser.h"
#include "game/shell/assets/FontDrawingRules.h"

namespace {

constexpr char kBlank = ' ';
constexpr char kCaret = '^';
constexpr char kDash = '-';
// The caret's kern value sits in this slot of the table.
constexpr int kCaretKernSlot = 100;
// Lower case sits this far above upper case.
constexpr int kCaseOffset = 'a' - 'A';
// The sheet name's line, its terminator included.
constexpr std::size_t kSheetNameBuffer = 100;

// A plain char may be signed, so codes above 127 go through an unsigned byte first: 0xE9 becomes
// 233 rather than a negative index.
constexpr std::uint8_t Code(char c) { return static_cast<std::uint8_t>(c); }

}  // namespace

CFont::CFont() = default;

CFont::~CFont() = default;

// Cell size and spacings keep their former values; the cleared flag and the empty table are what
// turn lookups away.
void CFont::Unload() {
    sheet_.reset();
    widthTable_.clear();
    loaded_ = false;
}

int CFont::LoadFont(Engine* engineIn, const char* name) {
    engine_ = engineIn;
    Unload();
    CStreamParser parser(engine_);
    if (!parser.LoadStreamData(name)) {
        return 0;
    }
    std::array<std::uint8_t, kSheetNameBuffer> sheetName{};
    parser.readLine(sheetName);

    // The order of these reads is the order of the fields in the description, so they can't be
    // rearranged.
    const std::int32_t cellWidth = parser.readInt();
    const std::int32_t cellHeight = parser.readInt();
    const std::int32_t interChar = parser.readInt();
    const std::int32_t interWord = parser.readInt();
    const std::int32_t tableLength = parser.readInt();
    const auto sane = [](std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; };
    // Checked before anything is stored or allocated: a negative table length cast to size_t would
    // ask resize for an enormous table.
    if (!sane(cellWidth, 1, font_rules::kMaxCellSize) || !sane(cellHeight, 1, font_rules::kMaxCellSize) ||
        !sane(tableLength, 0, font_rules::kMaxTableLength)) {
        return 0;
    }
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    interCharSpacing_ = interChar;
    interWordSpacing_ = interWord;
    widthTable_.resize(static_cast<std::size_t>(tableLength));
    for (std::int32_t& value : widthTable_) {
        value = parser.readInt();
    }
    lastValue_ = parser.readInt();
    sheet_ = std::make_unique<CImage>(engine_, reinterpret_cast<const char*>(sheetName.data()));
    loaded_ = true;
    return 1;
}

// With 32 as the first code, 'A' (65) gives entry 33, and a control character gives a negative
// index and so -1.
int CFont::TableIndex(std::uint8_t code) const {
    const int index = int{code} - font_files::kFirstCharacter;
    if (!loaded_ || index < 0 || static_cast<std::size_t>(index) >= widthTable_.size()) {
        return -1;
    }
    return index;
}

std::int16_t CFont::GetTextWidth(const CFont* font, char c) {
    if (font == nullptr) {
        return 0;
    }
    int index = font->TableIndex(Code(c));
    if (index < 0) {
        return 0;
    }
    // The range check above used the letter's own entry, so a lower-case letter beyond the table
    // measures 0 even where its capital has an entry. Otherwise 'a' moves from entry 65 to 33,
    // that of 'A'.
    if (c >= 'a' && c <= 'z') {
        index -= kCaseOffset;
    }
    if (c == kBlank || c == kCaret) {
        return static_cast<std::int16_t>(font->interWordSpacing_);
    }
    // The table holds what to take off the cell width: a cell of 20 with entry 6 measures 14,
    // while DisplayCharacter advances 15.
    return static_cast<std::int16_t>(font->cellWidth_ - font->widthTable_[static_cast<std::size_t>(index)]);
}

int CFont::GetWidthInPixel(const CFont* font, const char* text) {
    if (font == nullptr || text == nullptr) {
        return 0;
    }
    int width = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        width += GetTextWidth(font, *c);
    }
    return width;
}

std::int16_t CFont::DisplayCharacter(CFont* font, char c, int x, int y) {
    if (font == nullptr) {
        return 0;
    }
    const int index = font->TableIndex(Code(c));
    if (index < 0) {
        return 0;
    }
    // Without a sheet the advance is still returned, so the pen moves on as usual.
    if (font->sheet_ != nullptr) {
        const font_rules::GlyphCell cell = font_rules::CellOf(index);
        font->sheet_->SetDisplayRect(CRect{font->cellWidth_ * cell.column, font->cellHeight_ * cell.row,
                                           font->cellWidth_, font->cellHeight_});
        font->sheet_->Draw(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    }
    if (c == kBlank) {
        return static_cast<std::int16_t>(font->interWordSpacing_ - font_rules::kBlankAdvanceCut);
    }
    if (c == kCaret) {
        return static_cast<std::int16_t>(font->interWordSpacing_);
    }
    return static_cast<std::int16_t>(font->cellWidth_ + 1 -
                                     font->widthTable_[static_cast<std::size_t>(index)]);
}

void CFont::DrawText(CFont* font, const char* text, int x, int y, bool centred) {
    if (font == nullptr || text == nullptr || !font->loaded_) {
        return;
    }
    // The pen is a 16-bit value throughout, as the layouts were made with.
    auto pen = static_cast<std::int16_t>(x);
    if (centred) {
        std::int16_t width = 0;
        for (const char* c = text; *c != '\0'; ++c) {
            width = static_cast<std::int16_t>(width + GetTextWidth(font, *c));
        }
        // At x 240 a measured width of 101 starts the pen at 190. Drawn letters advance a pixel
        // more than measured, so long words reach slightly further right.
        pen = static_cast<std::int16_t>(pen - (width >> 1));
    }
    for (const char* c = text; *c != '\0'; ++c) {
        // Only the height of the dash changes; its advance follows the common rule.
        const int drawY = *c == kDash ? y + font_rules::kDashDrop : y;
        pen = static_cast<std::int16_t>(pen + DisplayCharacter(font, *c, pen, drawY));
    }
}

// Lower case is not folded here, unlike in GetTextWidth. The caret's own entry would be 94 - 32 =
// 62, but its value is taken from slot 100. An unloaded font has an empty table and so answers 0.
int CFont::GetCharacterKernValue(char c) const {
    int index = int{Code(c)} - font_files::kFirstCharacter;
    if (c == kBlank) {
        index = 0;
    } else if (c == kCaret) {
        index = kCaretKernSlot;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= widthTable_.size()) {
        return 0;
    }
    return widthTable_[static_cast<std::size_t>(index)];
}
