/*
 * Builds PNG files from recipes and decodes or writes them with libpng, giving the decoder tests
 * an independent reference. A recipe's seed yields a grid of pixels, which is split into passes,
 * packed into rows, filtered, compressed and finally wrapped in chunks. The stages can be called
 * separately, so a test may alter the stream before it is wrapped. The libpng half reads and
 * writes memory through callbacks and reports errors by longjmp, which is why its buffers and last
 * error message are static; calls must therefore not overlap.
 */
#include "tests/image/PngOracle.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <csetjmp>
#include <cstring>
#include <random>
#include <sstream>
#include <utility>

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};

// A pass takes the pixels at x0, x0 + dx, ... of the rows y0, y0 + dy, ...
struct PassShape {
    std::uint32_t x0, y0, dx, dy;
};
// Together the passes visit each pixel once: in an 8x8 block they take 1, 1, 2, 4, 8, 16 and 32
// pixels, 64 in total. FilteredStream relies on their order, which is the order in the file.
constexpr std::array<PassShape, 7> kAdam7 = {
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};

// Samples per pixel. A palette index counts as one sample; values other than 0, 2, 3 and 4 are
// treated as RGBA.
std::uint32_t Channels(std::uint32_t colourType) {
    switch (colourType) {
        case 0:
        case 3:
            return 1;
        case 2:
            return 3;
        case 4:
            return 2;
        default:
            return 4;
    }
}

std::uint32_t BitsPerPixel(const PngRecipe& recipe) { return Channels(recipe.colourType) * recipe.bitDepth; }

// One pixel's value: for depths below 8 bits one byte holding the sample, else its bytes.
using Pixel = std::vector<std::uint8_t>;
using Grid = std::vector<std::vector<Pixel>>;

// The same recipe gives the same grid on each call, since the standard fixes the output of
// mt19937. MakeRows and FilteredStream therefore describe the same picture although each builds
// its own grid.
Grid MakeGrid(const PngRecipe& recipe) {
    std::mt19937 random(recipe.seed);
    const std::uint32_t bits = BitsPerPixel(recipe);
    // Below 8 bits a pixel still gets a whole byte here; PackRow squeezes the samples together
    // later.
    const std::uint32_t bytes = bits < 8 ? 1 : bits / 8;
    const std::uint32_t paletteSize =
        recipe.paletteEntries != 0 ? recipe.paletteEntries : (1U << std::min(recipe.bitDepth, 8U));
    const std::array<std::uint8_t, 4> few = {0, 17, 200, 255};
    Grid grid(recipe.height, std::vector<Pixel>(recipe.width, Pixel(bytes)));
    // Starts as zero, so a run that begins before the first random pixel is made of zeros.
    Pixel previous(bytes, 0);
    for (auto& row : grid) {
        for (Pixel& pixel : row) {
            // Few values also come in runs, so that zlib finds codes worth writing.
            const std::uint32_t runOdds = bits < 8 ? 32 : 4;
            // On average one pixel in four is new, or one in 32 at low depths, and the rest repeat
            // the one before. When fewValues is off, no random number is spent on this test.
            if (recipe.fewValues && random() % runOdds != 0) {
                pixel = previous;
                continue;
            }
            for (std::uint8_t& b : pixel) {
                // Checked first so that indexes stay within the palette at 8 bits too, where the
                // later branches would allow values up to 255.
                if (recipe.colourType == 3) {
                    b = static_cast<std::uint8_t>(random() % paletteSize);
                } else if (bits < 8) {
                    b = static_cast<std::uint8_t>(random() % (1U << recipe.bitDepth));
                } else if (recipe.fewValues) {
                    b = few[random() % few.size()];
                } else {
                    b = static_cast<std::uint8_t>(random());
                }
            }
            previous = pixel;
        }
    }
    return grid;
}

std::vector<std::uint8_t> PackRow(const PngRecipe& recipe, const std::vector<const Pixel*>& pixels) {
    const std::uint32_t bits = BitsPerPixel(recipe);
    // Rounds up to whole bytes: 61 pixels of 1 bit give (61 + 7) / 8 = 8. The zero fill matters,
    // because samples are ORed in and spare bits at the end remain 0.
    std::vector<std::uint8_t> row((pixels.size() * bits + 7) / 8, 0);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (bits < 8) {
            const std::size_t bit = i * bits;
            // The leftmost pixel takes the highest bits. With 4-bit samples pixel 0 is shifted by
            // 4 and pixel 1 by 0; with 1-bit samples pixel 10 lands in byte 1, shifted by 5. A
            // sample wider than the depth would spill into its neighbour.
            row[bit / 8] |= static_cast<std::uint8_t>((*pixels[i])[0] << (8 - bits - bit % 8));
        } else {
            std::memcpy(&row[i * (bits / 8)], pixels[i]->data(), bits / 8);
        }
    }
    return row;
}

// Picks whichever of left (a), above (b) and above-left (c) is nearest to a + b - c. For 10, 20
// and 12 the estimate is 18, the distances are 8, 2 and 6, and 20 wins. Ties must go to a, then b,
// as readers repeat the same choice. The int arguments let the estimate leave the byte range.
std::uint8_t PaethPredictor(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    if (pb <= pc) return static_cast<std::uint8_t>(b);
    return static_cast<std::uint8_t>(c);
}

// Predictions use the unfiltered bytes of this row and the one above, which a reader has already
// restored when it needs them. The row above must be at least as long as this one.
void AppendFiltered(std::vector<std::uint8_t>& out, int filter, const std::vector<std::uint8_t>& row,
                    const std::vector<std::uint8_t>& above, std::size_t distance) {
    out.push_back(static_cast<std::uint8_t>(filter));
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Bytes left of the row count as 0, and so does the corner above them.
        const int a = i >= distance ? row[i - distance] : 0;
        const int b = above[i];
        const int c = i >= distance ? above[i - distance] : 0;
        int predictor = 0;
        switch (filter) {
            case 1:
                predictor = a;
                break;
            case 2:
                predictor = b;
                break;
            case 3:
                // Added as int, so the carry survives: (255 + 254) / 2 = 254.
                predictor = (a + b) / 2;
                break;
            case 4:
                predictor = PaethPredictor(a, b, c);
                break;
            default:
                break;
        }
        // The difference wraps modulo 256: 5 minus a prediction of 10 is stored as 251, and adding
        // 10 brings back 5.
        out.push_back(static_cast<std::uint8_t>(row[i] - predictor));
    }
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw, int level, int strategy) {
    z_stream stream{};
    // 15 selects the 32 KB window and a zlib header and trailer around the deflate data, as IDAT
    // requires.
    deflateInit2(&stream, level, Z_DEFLATED, 15, 8, strategy);
    // Sized for the worst case so that the single Z_FINISH call below can complete the stream.
    std::vector<std::uint8_t> out(deflateBound(&stream, raw.size()) + 64);
    // The cast only satisfies zlib's field type; deflate does not write to its input.
    stream.next_in = const_cast<Bytef*>(raw.data());
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// PNG stores its integers high byte first: 258 becomes 0, 0, 1, 2.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::vector<std::uint8_t> Palette(const PngRecipe& recipe) {
    // Must stay the same rule as in MakeGrid, or the pixels could point at entries that are not
    // written.
    const std::uint32_t entries =
        recipe.paletteEntries != 0 ? recipe.paletteEntries : (1U << std::min(recipe.bitDepth, 8U));
    std::vector<std::uint8_t> palette;
    // The offset gives the colours a different random sequence from the pixel indexes.
    std::mt19937 random(recipe.seed + 99);
    for (std::uint32_t i = 0; i < entries * 3; ++i)
        palette.push_back(static_cast<std::uint8_t>(random()));
    return palette;
}

// Swallows libpng's warnings, which would otherwise be printed to stderr.
void Silent(png_structp, png_const_charp) {}

// The latest libpng message. DecodeWithLibpng clears it at the start, so it is empty after a
// decode that succeeds.
std::string lastError;

// libpng requires that an error handler does not return. The message is copied first, since
// control then jumps to the setjmp of the function that was running.
void ErrorJump(png_structp png, png_const_charp message) {
    lastError = message;
    png_longjmp(png, 1);
}

struct MemorySource {
    // Borrowed: the file must outlive the read.
    const std::vector<std::uint8_t>* file;
    std::size_t position;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    // png_error does not return, so the copy below is not reached when too few bytes are left.
    if (source->position + length > source->file->size()) png_error(png, "read past the end");
    std::memcpy(out, source->file->data() + source->position, length);
    source->position += length;
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but a null callback would make libpng fall back to its own, which
// treats the pointer as a FILE.
void FlushNothing(png_structp) {}

}  // namespace

// Leaves out fewValues, paletteEntries and idatChunkSize, so two recipes that differ only in those
// get the same text.
std::string PngRecipe::Describe() const {
    std::ostringstream text;
    text << width << "x" << height << " colour " << colourType << " depth " << bitDepth
         << (interlaced ? " interlaced" : "") << " filter " << filter << " level " << level << " strategy "
         << strategy << " seed " << seed << (transparency.empty() ? "" : " tRNS");
    return text.str();
}

// Gives the packed rows from top to bottom without filter bytes, and ignores interlacing.
std::vector<std::vector<std::uint8_t>> MakeRows(const PngRecipe& recipe) {
    const Grid grid = MakeGrid(recipe);
    std::vector<std::vector<std::uint8_t>> rows;
    for (const auto& gridRow : grid) {
        std::vector<const Pixel*> pixels;
        pixels.reserve(gridRow.size());
        for (const Pixel& pixel : gridRow)
            pixels.push_back(&pixel);
        rows.push_back(PackRow(recipe, pixels));
    }
    return rows;
}

std::vector<std::uint8_t> FilteredStream(const PngRecipe& recipe) {
    const Grid grid = MakeGrid(recipe);
    // Filters compare a byte with the same byte of the previous pixel: 6 back for 16-bit RGB.
    // Below 8 bits it is the previous byte, hence the minimum of 1.
    const std::size_t distance = std::max<std::size_t>(1, BitsPerPixel(recipe) / 8);
    // A picture that is not interlaced is a single pass that starts at 0, 0 and skips nothing.
    std::vector<PassShape> passes = {{0, 0, 1, 1}};
    if (recipe.interlaced) passes.assign(kAdam7.begin(), kAdam7.end());
    std::vector<std::uint8_t> raw;
    int rowNumber = 0;
    for (const PassShape& pass : passes) {
        // Begins empty for each pass, since the first row of a pass is predicted from zeros and
        // not from the previous pass.
        std::vector<std::uint8_t> above;
        for (std::uint32_t y = pass.y0; y < recipe.height; y += pass.dy) {
            std::vector<const Pixel*> pixels;
            for (std::uint32_t x = pass.x0; x < recipe.width; x += pass.dx)
                pixels.push_back(&grid[y][x]);
            // A pass without columns contributes no bytes, so not even a filter number may be
            // written for its rows.
            if (pixels.empty()) break;
            const std::vector<std::uint8_t> row = PackRow(recipe, pixels);
            if (above.empty()) above.assign(row.size(), 0);
            // rowNumber runs on from pass to pass, so short passes do not all start with filter 0.
            const int filter = recipe.filter >= 0 ? recipe.filter : rowNumber % 5;
            AppendFiltered(raw, filter, row, above, distance);
            above = row;
            ++rowNumber;
        }
    }
    return Deflate(raw, recipe.level, recipe.strategy);
}

void AppendChunk(std::vector<std::uint8_t>& file, const char* type, const std::vector<std::uint8_t>& data) {
    PutBigEndian(file, static_cast<std::uint32_t>(data.size()));
    // Taken after the length field because the checksum covers the type and data but not the
    // length.
    const std::size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    const uLong crc = crc32(0, file.data() + start, static_cast<uInt>(file.size() - start));
    PutBigEndian(file, static_cast<std::uint32_t>(crc));
}

// The stream is wrapped as it is and not checked against the recipe, so tests can pair a header
// with data that does not fit. Lengths and checksums always match what is written.
std::vector<std::uint8_t> PngAroundStream(const PngRecipe& recipe,
                                          const std::vector<std::uint8_t>& zlibStream) {
    std::vector<std::uint8_t> file(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    PutBigEndian(header, recipe.width);
    PutBigEndian(header, recipe.height);
    header.push_back(static_cast<std::uint8_t>(recipe.bitDepth));
    header.push_back(static_cast<std::uint8_t>(recipe.colourType));
    header.push_back(0);
    header.push_back(0);
    header.push_back(recipe.interlaced ? 1 : 0);
    AppendChunk(file, "IHDR", header);
    if (recipe.colourType == 3) AppendChunk(file, "PLTE", Palette(recipe));
    // Has to follow PLTE, whose entries it refers to, and come before the image data.
    if (!recipe.transparency.empty()) AppendChunk(file, "tRNS", recipe.transparency);
    // With size 0 everything goes into one chunk. A stream of 2500 bytes and a size of 1000 give
    // chunks of 1000, 1000 and 500. An empty stream skips the loop, so a step of 0 does no harm.
    const std::size_t piece = recipe.idatChunkSize != 0 ? recipe.idatChunkSize : zlibStream.size();
    for (std::size_t at = 0; at < zlibStream.size(); at += piece) {
        const std::size_t end = std::min(zlibStream.size(), at + piece);
        AppendChunk(file, "IDAT",
                    std::vector<std::uint8_t>(zlibStream.begin() + static_cast<std::ptrdiff_t>(at),
                                              zlibStream.begin() + static_cast<std::ptrdiff_t>(end)));
    }
    AppendChunk(file, "IEND", {});
    return file;
}

std::vector<std::uint8_t> MakePng(const PngRecipe& recipe) {
    return PngAroundStream(recipe, FilteredStream(recipe));
}

// Returns RGBA with the top row first, or nullopt when libpng reports an error. The two size
// pointers may be null and are written only on success.
std::optional<std::vector<std::uint8_t>> DecodeWithLibpng(const std::vector<std::uint8_t>& file,
                                                          std::uint32_t* width, std::uint32_t* height) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ErrorJump, Silent);
    png_infop info = png_create_info_struct(png);
    MemorySource source{&file, 0};
    // Kept outside the jump's reach: nothing with a destructor may be skipped by longjmp.
    static std::vector<std::uint8_t> pixels;
    static std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    lastError.clear();
    png_set_read_fn(png, &source, ReadFromMemory);
    png_read_info(png, info);
    // The four requests bring each format to 8-bit RGBA: palette, low depths and tRNS are
    // expanded, 16-bit samples keep their high byte, grey is spread to three channels, and alpha
    // 255 is added where there is none. They must precede png_read_update_info to take effect.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    // Relies on the 4 bytes per pixel arranged above. The size is settled before row pointers are
    // taken, because a later reallocation would leave them dangling.
    pixels.assign(std::size_t{w} * h * 4, 0);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = pixels.data() + std::size_t{y} * w * 4;
    png_read_image(png, rows.data());
    // Reads on to IEND, so damage behind the last row also counts as a refusal.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    if (width != nullptr) *width = w;
    if (height != nullptr) *height = h;
    // Handed over, not copied: the next call fills the buffer afresh.
    return std::move(pixels);
}

// Expects width * height * 4 bytes, top row first, and returns an empty vector if libpng reports
// an error.
std::vector<std::uint8_t> WriteWithLibpng(const std::vector<std::uint8_t>& rgba, std::uint32_t width,
                                          std::uint32_t height, bool interlaced) {
    static std::vector<std::uint8_t> out;
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ErrorJump, Silent);
    png_infop info = png_create_info_struct(png);
    static std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, WriteToMemory, FlushNothing);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    rows.resize(height);
    for (std::uint32_t y = 0; y < height; ++y) {
        // libpng's row pointers are not const, but writing leaves the pixels unchanged.
        rows[y] = const_cast<png_bytep>(rgba.data()) + std::size_t{y} * width * 4;
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Reverses the order of the rows and keeps each row as it is. With 2x2 pixels a row has 8 bytes,
// so row 0 moves to offset 8 and row 1 to offset 0.
std::vector<std::uint8_t> FlipRows(const std::vector<std::uint8_t>& rgba, std::uint32_t width,
                                   std::uint32_t height) {
    std::vector<std::uint8_t> flipped(rgba.size());
    const std::size_t rowBytes = std::size_t{width} * 4;
    for (std::uint32_t y = 0; y < height; ++y) {
        std::memcpy(&flipped[(height - 1 - y) * rowBytes], &rgba[y * rowBytes], rowBytes);
    }
    return flipped;
}

// A reference to the shared string, so the next decode changes the text; copy it to keep it.
const std::string& LibpngError() { return lastError; }

// Skips the two-byte zlib header. Bit 0 of the next byte marks the final block and bits 1 and 2
// give the type: 0 stored, 1 fixed, 2 dynamic. So 5, binary 101, is a final dynamic block. Later
// blocks are not examined, and -1 means the stream is too short.
int FirstBlockType(const std::vector<std::uint8_t>& zlibStream) {
    return zlibStream.size() > 2 ? (zlibStream[2] >> 1) & 3 : -1;
}
