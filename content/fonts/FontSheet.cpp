/*
 * Renders a font face through FreeType into a sheet of square cells and writes the text
 * description that goes with it. The glyphs are loaded twice: a first pass over the face finds one
 * baseline and one pen position shared by every cell, and only then can the second pass place the
 * ink and record the widths. Ink is gathered as plain coverage first, because the shadow of a
 * pixel depends on its neighbour, and is coloured in a last pass over the whole sheet. A failure
 * returns false with `error` set, and may leave `out` partly filled.
 */
#include "content/fonts/FontSheet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "game/shell/assets/FontDrawingRules.h"
#include "game/shell/assets/FontFiles.h"

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
// A cell's top row and left column stay empty: drawn larger than the sheet, filtering reads one
// texel past a cell's bottom and right edges, which are then another cell's empty top row and left
// column.
constexpr int kMargin = 1;
constexpr int kDelete = 127;

/// The first power of two not below `n`.
int PowerOfTwo(int n) {
    // Gives 1 for anything up to 1, and 256 for 240.
    int p = 1;
    while (p < n) {
        p *= 2;
    }
    return p;
}

/// Frees the FreeType library and face when the sheet is done, however it ends.
struct FreeTypeSession {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FreeTypeSession() = default;
    // A copy would free the same handles a second time.
    FreeTypeSession(const FreeTypeSession&) = delete;
    FreeTypeSession& operator=(const FreeTypeSession&) = delete;
    ~FreeTypeSession() {
        // The face goes first: FT_Done_FreeType also destroys the faces still open in the library,
        // so freeing the face after it would touch dead memory.
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<double> values;  ///< 0..1 per pixel, rows from the top.
    [[nodiscard]] double At(int x, int y) const {
        // Outside the sheet there is no ink. The shadow reads one pixel up and to the left, which
        // for the first row and column is position -1, and relies on this.
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0;
        }
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

void AddDescriptionNumber(std::string& text, std::int32_t value, const char* separator) {
    text += std::to_string(value);
    text += separator;
}

// A `t` of 0 gives `a` and 1 gives `b`. It is not clamped here; the caller does that.
Colour Mix(Colour a, Colour b, double t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Clamps before rounding, so slight overshoot cannot wrap round in the byte. 0.5 becomes 128.
std::uint8_t ToByte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

bool MakeFontSheet(const FontStyle& style, const std::string& sheetName, FontSheet& out, std::string& error) {
    FreeTypeSession ft;
    if (FT_Init_FreeType(&ft.library) != 0) {
        // Keeps the session from freeing a library that never started; the face is reset below for
        // the same reason.
        ft.library = nullptr;
        error = "FreeType could not start";
        return false;
    }
    // The classic interpreter snaps stems to whole pixels both ways: the crispest small text.
    FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
    // Has to come before any glyph is loaded, since the hinting runs inside FT_Load_Char.
    FT_Property_Set(ft.library, "truetype", "interpreter-version", &interpreter);
    const std::string path = std::string(kFontFolder) + style.fontFile;
    if (FT_New_Face(ft.library, path.c_str(), 0, &ft.face) != 0) {
        ft.face = nullptr;
        error = "cannot read the font " + path + " (install fonts-dejavu-extra)";
        return false;
    }
    // A width of 0 tells FreeType to use the same size as the height.
    if (FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(style.pixelSize)) != 0) {
        error = "the font " + path + " has no size " + std::to_string(style.pixelSize);
        return false;
    }

    // Rounds up, so a last column that is only partly filled still gets its cells: 96 glyphs at 10
    // to a column need 10 columns.
    constexpr int kColumns =
        (font_files::kGlyphCount + font_files::kGlyphsPerColumn - 1) / font_files::kGlyphsPerColumn;
    const int cell = style.cellSize;
    Coverage coverage;
    coverage.width = PowerOfTwo(kColumns * cell);
    coverage.height = PowerOfTwo(font_files::kGlyphsPerColumn * cell);
    coverage.values.assign(
        static_cast<std::size_t>(coverage.width) * static_cast<std::size_t>(coverage.height), 0.0);

    // The baseline puts the tallest ink of the face just under the cell's empty top row, and the pen
    // keeps the ink that reaches furthest left ('j') just right of the empty left column.
    int baseline = 0;
    // Height of a capital above the baseline, taken from 'H'. It sets where the colour blend of
    // the letters starts.
    int capTop = 0;
    int leftmost = 0;
    for (int c = font_files::kFirstCharacter; c < kDelete; ++c) {
        if (FT_Load_Char(ft.face, static_cast<FT_ULong>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
            error = "the font " + path + " cannot load character " + std::to_string(c);
            return false;
        }
        const FT_GlyphSlot glyph = ft.face->glyph;
        // The blank has no bitmap, so its position must not count.
        if (glyph->bitmap.rows > 0) {
            baseline = std::max(baseline, glyph->bitmap_top);
            leftmost = std::min(leftmost, glyph->bitmap_left);
        }
        if (c == 'H') {
            capTop = glyph->bitmap_top;
        }
    }
    baseline += kMargin;
    // `leftmost` is zero or negative, so the pen only ever moves right. If the tallest ink is 10
    // rows and the furthest left is -1, the baseline is 11 and the pen 2: that ink then starts at
    // row 1 and column 1, just inside the margin.
    const int penX = kMargin - leftmost;
    out.baseline = baseline;

    out.widths.assign(static_cast<std::size_t>(font_files::kGlyphCount), 0);
    for (int i = 0; i < font_files::kGlyphCount; ++i) {
        const int c = font_files::kFirstCharacter + i;
        // Glyphs run down a column before moving to the next, so the division gives the column and
        // the remainder the row.
        const int cellX = cell * (i / font_files::kGlyphsPerColumn);
        const int cellY = cell * (i % font_files::kGlyphsPerColumn);
        // Code 127 has no glyph; it measures and moves on like the blank.
        const int shown = c == kDelete ? ' ' : c;
        if (FT_Load_Char(ft.face, static_cast<FT_ULong>(shown), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) !=
            0) {
            error = "the font " + path + " cannot render character " + std::to_string(c);
            return false;
        }
        const FT_GlyphSlot glyph = ft.face->glyph;
        // FreeType gives advances in 64ths of a pixel; the shift keeps whole pixels, so 384
        // becomes 6.
        const int advance = static_cast<int>(glyph->advance.x >> 6);
        // The table holds what the cell has over the advance, plus one, so narrower glyphs get
        // larger numbers: an advance of 6 in a cell of 24 is stored as 19.
        out.widths[static_cast<std::size_t>(i)] = cell + 1 - advance;

        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = cellX + penX + glyph->bitmap_left;
        const int top = cellY + baseline - glyph->bitmap_top - (c == '-' ? font_rules::kDashDrop : 0);
        const int rows = static_cast<int>(bitmap.rows);
        const int columns = static_cast<int>(bitmap.width);
        // The shadow takes one more row and column.
        if (rows > 0 && (left < cellX + kMargin || top < cellY + kMargin ||
                         left + columns + 1 > cellX + cell || top + rows + 1 > cellY + cell)) {
            // In a cell of 24, ink that starts at column 1 may be 22 wide, since 1 + 22 + 1 = 24;
            // at 23 it is refused. Without this limit ink would spill into the next cell or past
            // the end of the sheet.
            error = "character " + std::to_string(c) + " does not fit a cell of " + std::to_string(cell);
            return false;
        }
        for (int y = 0; y < rows; ++y) {
            // Bitmap rows lie `pitch` bytes apart, which need not equal the width.
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            for (int x = 0; x < columns; ++x) {
                const std::size_t at =
                    static_cast<std::size_t>(top + y) * static_cast<std::size_t>(coverage.width) +
                    static_cast<std::size_t>(left + x);
                coverage.values[at] = row[x] / 255.0;
            }
        }
    }

    // Letters over their shadow, in the style's colours.
    RgbaPicture& picture = out.picture;
    picture.width = coverage.width;
    picture.height = coverage.height;
    picture.pixels.assign(
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4, 0);
    for (int y = 0; y < picture.height; ++y) {
        const int inCell = y % cell;
        // Runs from 0 at the top of the capitals to 1 at the baseline and stays 1 below it. With a
        // baseline of 11 and capitals 8 high, row 3 gives 0, row 7 gives 0.5 and row 11 gives 1.
        const double lit =
            std::clamp(static_cast<double>(inCell - (baseline - capTop)) / std::max(1, capTop), 0.0, 1.0);
        const Colour ink = Mix(style.ink, style.inkFoot, lit);
        for (int x = 0; x < picture.width; ++x) {
            const double a = coverage.At(x, y);
            // The shadow fills only what the letter leaves uncovered, so with a shadowAlpha of at
            // most 1 the sum below cannot exceed 1.
            const double s = coverage.At(x - 1, y - 1) * style.shadowAlpha * (1 - a);
            const double alpha = a + s;
            // Empty pixels keep their zeros, and the divisions below never see an alpha of 0.
            if (alpha <= 0) {
                continue;
            }
            std::uint8_t* p =
                &picture.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                 static_cast<std::size_t>(x)) *
                                4];
            // Colours are stored unmultiplied by alpha, hence the division. With a = 0.5, full ink
            // up and to the left and a shadowAlpha of 0.8, s is 0.4 and alpha 0.9, so the letter's
            // colour weighs 5/9 and the shadow's 4/9.
            p[0] = ToByte((ink.r * a + style.shadow.r * s) / alpha);
            p[1] = ToByte((ink.g * a + style.shadow.g * s) / alpha);
            p[2] = ToByte((ink.b * a + style.shadow.b * s) / alpha);
            p[3] = ToByte(alpha);
        }
    }

    std::string& text = out.description;
    text = sheetName + "\r\n";
    constexpr std::int32_t kInterCharacterSpacing = 0;
    constexpr std::int32_t kLastValue = 0;
    // The cell size is written twice, since cells are square. The numbers carry no labels, so
    // their order is what gives them meaning.
    AddDescriptionNumber(text, cell, "\r\n");
    AddDescriptionNumber(text, cell, "\r\n");
    AddDescriptionNumber(text, kInterCharacterSpacing, "\r\n");
    AddDescriptionNumber(text, style.wordSpacing, "\r\n");
    AddDescriptionNumber(text, font_files::kGlyphCount, "\r\n");
    for (std::size_t i = 0; i < out.widths.size(); ++i) {
        // One line of text holds the widths of one column of the sheet.
        const bool lineEnd = (i + 1) % static_cast<std::size_t>(font_files::kGlyphsPerColumn) == 0;
        AddDescriptionNumber(text, out.widths[i], lineEnd ? "\r\n" : ",");
    }
    AddDescriptionNumber(text, kLastValue, "\r\n");
    return true;
}
