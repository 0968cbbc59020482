/*
 * Decodes PNG files with the engine's decoder and checks size, pixel format and pixels against
 * libpng, or checks that a file is refused. A test fills a PngRecipe, the oracle helpers turn it
 * into a file, and ExpectSameAsLibpng or ExpectRefused judges most results. Where exact bytes
 * matter, the test writes the filtered rows or deflate bits itself and wraps them with
 * PngAroundStream, so one fault can sit in an otherwise well-formed file. The decoder delivers
 * RGBA with the bottom row first while libpng starts at the top, so expected pixels are flipped
 * before comparing.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <set>

#include "commonSrc/core/Engine.h"
#include "commonSrc/image/KxRawPngDecoder.h"
#include "commonSrc/resource/ResourceManager.h"
#include "content/formats/ArchiveWriter.h"
#include "tests/image/PngOracle.h"
#include "tests/resource/MemoryArchiveHost.h"

namespace {

struct Format {
    std::uint32_t colourType;
    // Bits per sample, not per pixel: {2, 16} has three samples and so takes 48 bits a pixel.
    std::uint32_t bitDepth;
};
// With the seven pairs in RefusesFormatsItDoesNotDecode these make up the fifteen colour type and
// depth pairs that PNG permits. A pair the decoder gains or loses has to move from one list to the
// other.
constexpr std::array<Format, 8> kAcceptedFormats = {
    {{0, 1}, {0, 8}, {2, 8}, {2, 16}, {3, 4}, {3, 8}, {4, 8}, {6, 8}}};

struct Compression {
    // Used only to label failures; level and strategy are what reach zlib.
    const char* name;
    int level;
    int strategy;
};
// Level 0 makes zlib store the bytes uncompressed, and Z_FIXED keeps it from writing dynamic
// codes. The third entry leaves zlib free to choose, which is why the block type is checked
// afterwards.
constexpr std::array<Compression, 3> kCompressions = {{
    {"stored", 0, Z_DEFAULT_STRATEGY},
    {"fixed", 9, Z_FIXED},
    {"dynamic", 9, Z_DEFAULT_STRATEGY},
}};

// Decodes the file with the engine's decoder and checks it against libpng's pixels.
void ExpectSameAsLibpng(const std::vector<std::uint8_t>& file, const std::string& what) {
    // An ASSERT below leaves only this helper, so the calling test goes on with its next case. The
    // trace tells which case failed.
    SCOPED_TRACE(what);
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    const std::optional<std::vector<std::uint8_t>> expected = DecodeWithLibpng(file, &width, &height);
    ASSERT_TRUE(expected.has_value()) << "libpng refused the test file: " << LibpngError();
    // Decode works on bytes already in memory, so no engine is passed. Load, in the archive test,
    // gets one.
    KxRawPngDecoder decoder(nullptr);
    ASSERT_TRUE(decoder.Decode(file));
    ASSERT_NE(decoder.GetData(), nullptr);
    EXPECT_EQ(decoder.width, width);
    EXPECT_EQ(decoder.height, height);
    EXPECT_EQ(decoder.glFormat, kImageFormatRgba);
    EXPECT_EQ(decoder.glType, kImageTypeUnsignedByte);
    // This has to stop on a mismatch: memcmp below reads flipped.size() bytes from the decoder's
    // buffer and would run past a shorter one.
    ASSERT_EQ(decoder.dataSize, expected->size());
    const std::vector<std::uint8_t> flipped = FlipRows(*expected, width, height);
    EXPECT_EQ(std::memcmp(decoder.GetData(), flipped.data(), flipped.size()), 0);
}

// A refusal is more than a false result. The buffer must be null and the size zero, so a header
// that was read before the damage was met may not leave its width and height behind.
void ExpectRefused(const std::vector<std::uint8_t>& file, const std::string& what) {
    KxRawPngDecoder decoder(nullptr);
    EXPECT_FALSE(decoder.Decode(file)) << what;
    EXPECT_EQ(decoder.GetData(), nullptr) << what;
    EXPECT_EQ(decoder.width, 0) << what;
    EXPECT_EQ(decoder.height, 0) << what;
}

TEST(PngDecoder, MatchesLibpngForEveryFormatFilterAndBlockType) {
    for (const Format format : kAcceptedFormats) {
        for (const bool interlaced : {false, true}) {
            // zlib writes the cheapest block, so a strategy only suggests a type: check that each
            // format and layout met every type.
            std::set<int> blockTypes;
            // Filter -1 lets FilteredStream change the filter from row to row, going round 0 to 4;
            // the other values use one filter for the whole picture.
            for (int filter = -1; filter <= 4; ++filter) {
                for (const Compression& compression : kCompressions) {
                    PngRecipe recipe;
                    // 61 is not a multiple of 8, so packed rows end inside a byte: at depth 1 a
                    // plain row needs 61 bits, which is 8 bytes with 3 bits spare.
                    recipe.width = 61;
                    recipe.height = 45;
                    recipe.colourType = format.colourType;
                    recipe.bitDepth = format.bitDepth;
                    recipe.interlaced = interlaced;
                    recipe.filter = filter;
                    recipe.level = compression.level;
                    recipe.strategy = compression.strategy;
                    recipe.fewValues = true;
                    // Gives seeds 6 to 11; without the offset, filter -1 would wrap to a huge
                    // unsigned number.
                    recipe.seed = static_cast<std::uint32_t>(filter + 7);
                    // Built apart from the file so that the type of its first block can be read
                    // before the chunks are put around it.
                    const std::vector<std::uint8_t> stream = FilteredStream(recipe);
                    blockTypes.insert(FirstBlockType(stream));
                    ExpectSameAsLibpng(PngAroundStream(recipe, stream),
                                       recipe.Describe() + " " + compression.name);
                }
            }
            EXPECT_EQ(blockTypes, (std::set<int>{0, 1, 2}))
                << "colour " << format.colourType << " depth " << format.bitDepth << " interlaced "
                << interlaced;
        }
    }
}

TEST(PngDecoder, MatchesLibpngForNoisyLargerPicturesSplitOverManyChunks) {
    for (const Format format : kAcceptedFormats) {
        for (const bool interlaced : {false, true}) {
            PngRecipe recipe;
            recipe.width = 300;
            recipe.height = 190;
            recipe.colourType = format.colourType;
            recipe.bitDepth = format.bitDepth;
            recipe.interlaced = interlaced;
            // Cuts the zlib stream every 1000 bytes whatever lies there, even inside a code, so
            // the IDAT chunks must be read as one continuous stream.
            recipe.idatChunkSize = 1000;
            recipe.seed = 3;
            ExpectSameAsLibpng(MakePng(recipe), recipe.Describe());
        }
    }
}

TEST(PngDecoder, TinyInterlacedPicturesSkipTheirEmptyPasses) {
    // Sizes at which some Adam7 passes hold no pixels. For 1x5, passes 2, 4 and 6 start at columns
    // 4, 2 and 1 and so have no column; they add nothing to the stream, not even filter bytes.
    // Passes 1, 3, 5 and 7 then supply rows 0, 4, 2, and 1 with 3.
    const std::array<std::array<std::uint32_t, 2>, 9> sizes = {
        {{1, 1}, {2, 1}, {1, 2}, {3, 3}, {5, 1}, {1, 5}, {2, 7}, {9, 2}, {4, 4}}};
    for (const auto& size : sizes) {
        for (const Format format : kAcceptedFormats) {
            PngRecipe recipe;
            recipe.width = size[0];
            recipe.height = size[1];
            recipe.colourType = format.colourType;
            recipe.bitDepth = format.bitDepth;
            recipe.interlaced = true;
            ExpectSameAsLibpng(MakePng(recipe), recipe.Describe());
        }
    }
}

TEST(PngDecoder, TransparencyMatchesLibpng) {
    struct Case {
        const char* what;
        std::uint32_t colourType;
        std::uint32_t bitDepth;
        // The tRNS payload. Grey and RGB give one clear colour as two bytes per sample, high byte
        // first, even at depth 1 or 8. Palette pictures give one alpha byte per entry, and entries
        // past the end of the list stay opaque.
        std::vector<std::uint8_t> transparency;
    };
    const Case cases[] = {
        {"grey 8, grey 17 clear", 0, 8, {0, 17}},
        {"grey 8, grey 0 clear", 0, 8, {0, 0}},
        {"grey 1, set bits clear", 0, 1, {0, 1}},
        {"rgb 8, (200, 0, 17) clear", 2, 8, {0, 200, 0, 0, 0, 17}},
        {"rgb 8, black clear", 2, 8, {0, 0, 0, 0, 0, 0}},
        {"palette 8, first entries", 3, 8, {0, 128, 255, 7}},
        {"palette 4, every entry",
         3,
         4,
         {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}},
    };
    for (const Case& c : cases) {
        PngRecipe recipe;
        recipe.width = 23;
        recipe.height = 11;
        recipe.colourType = c.colourType;
        recipe.bitDepth = c.bitDepth;
        recipe.transparency = c.transparency;
        // At depth 8 grey and RGB samples are then drawn from 0, 17, 200 and 255, the values the
        // clear colours above are made of.
        recipe.fewValues = true;
        ExpectSameAsLibpng(MakePng(recipe), c.what);
        // The seed is unchanged, so this is the same picture sent in seven passes.
        recipe.interlaced = true;
        ExpectSameAsLibpng(MakePng(recipe), std::string(c.what) + " interlaced");
    }
}

TEST(PngDecoder, SixteenBitTransparencyComparesWholeSamples) {
    // Two pixels whose high bytes are equal; only the first matches the transparent colour.
    PngRecipe recipe;
    recipe.width = 2;
    recipe.colourType = 2;
    recipe.bitDepth = 16;
    recipe.transparency = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    // One row: filter byte 0, then two pixels of three 16-bit samples. Red is 0x1234 in the first
    // and 0x1235 in the second, so comparing high bytes alone would clear both.
    const std::vector<std::uint8_t> raw = {0,    0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC,
                                           0x12, 0x35, 0x56, 0x78, 0x9A, 0xBC};
    std::vector<std::uint8_t> stream(compressBound(raw.size()));
    // compress takes the buffer's capacity in length and replaces it with the number of bytes
    // written.
    uLongf length = stream.size();
    compress(stream.data(), &length, raw.data(), raw.size());
    stream.resize(length);
    const std::vector<std::uint8_t> file = PngAroundStream(recipe, stream);
    ExpectSameAsLibpng(file, "rgb 16");
    KxRawPngDecoder decoder(nullptr);
    ASSERT_TRUE(decoder.Decode(file));
    // States the result without relying on libpng: each sample keeps its high byte, and alpha is 0
    // for the match and 255 for the other. With a single row, flipping changes nothing.
    const std::vector<std::uint8_t> pixels(decoder.GetData(), decoder.GetData() + 8);
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{0x12, 0x56, 0x9A, 0, 0x12, 0x56, 0x9A, 255}));
}

TEST(PngDecoder, PicturesWrittenByLibpngDecodeAlike) {
    // The size_t operand makes the product 64 bits wide on 64-bit platforms and matches the type
    // of the vector's size.
    std::vector<std::uint8_t> rgba(std::size_t{64} * 48 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 5));
    // Here libpng chooses the row filters and chunk sizes, which the recipes otherwise settle.
    ExpectSameAsLibpng(WriteWithLibpng(rgba, 64, 48, false), "libpng rgba");
    ExpectSameAsLibpng(WriteWithLibpng(rgba, 64, 48, true), "libpng rgba interlaced");
}

TEST(PngDecoder, OnePixelAndRowOrder) {
    PngRecipe one;
    one.colourType = 6;
    // Filter byte 0, then red, green, blue and alpha of the single pixel.
    const std::vector<std::uint8_t> raw = {0, 10, 20, 30, 40};
    std::vector<std::uint8_t> stream(64);
    uLongf length = stream.size();
    compress(stream.data(), &length, raw.data(), raw.size());
    stream.resize(length);
    KxRawPngDecoder decoder(nullptr);
    ASSERT_TRUE(decoder.Decode(PngAroundStream(one, stream)));
    EXPECT_EQ(std::vector<std::uint8_t>(decoder.GetData(), decoder.GetData() + 4),
              (std::vector<std::uint8_t>{10, 20, 30, 40}));

    PngRecipe square;
    square.width = 2;
    square.height = 2;
    square.colourType = 2;
    const std::vector<std::uint8_t> rows = {0, 1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12};
    // The resize above shrank the buffer to the first stream's length, so it has to grow again
    // before compress writes to it.
    stream.assign(64, 0);
    length = stream.size();
    compress(stream.data(), &length, rows.data(), rows.size());
    stream.resize(length);
    // The same decoder is used again, so the second picture must fully replace the first.
    ASSERT_TRUE(decoder.Decode(PngAroundStream(square, stream)));
    // The second row of the file comes first, and each RGB pixel gains an alpha of 255.
    const std::vector<std::uint8_t> bottomFirst = {7, 8, 9, 255, 10, 11, 12, 255, 1, 2, 3, 255, 4, 5, 6, 255};
    EXPECT_EQ(std::vector<std::uint8_t>(decoder.GetData(), decoder.GetData() + 16), bottomFirst);
    // Flip restores the top row first.
    EXPECT_TRUE(decoder.Flip());
    EXPECT_EQ(decoder.GetData()[0], 1);
}

TEST(PngDecoder, PaletteIndexBeyondThePaletteLeavesTransparentBlack) {
    PngRecipe recipe;
    recipe.width = 3;
    recipe.colourType = 3;
    recipe.bitDepth = 8;
    recipe.paletteEntries = 2;
    // Filter byte 0, then indexes 1, 5 and 0. The palette has entries 0 and 1, so only the middle
    // pixel points outside it.
    const std::vector<std::uint8_t> raw = {0, 1, 5, 0};
    std::vector<std::uint8_t> stream(64);
    uLongf length = stream.size();
    compress(stream.data(), &length, raw.data(), raw.size());
    stream.resize(length);
    const std::vector<std::uint8_t> file = PngAroundStream(recipe, stream);
    KxRawPngDecoder decoder(nullptr);
    ASSERT_TRUE(decoder.Decode(file));
    const std::uint8_t* pixels = decoder.GetData();
    EXPECT_EQ(std::vector<std::uint8_t>(pixels + 4, pixels + 8), (std::vector<std::uint8_t>{0, 0, 0, 0}));
    // The neighbours are opaque, so the bad index spoils its own pixel and does not end the row or
    // the load.
    EXPECT_EQ(pixels[3], 255);
    EXPECT_EQ(pixels[11], 255);
}

TEST(PngDecoder, RefusesFormatsItDoesNotDecode) {
    const Format refused[] = {{0, 2}, {0, 4}, {0, 16}, {3, 1}, {3, 2}, {4, 16}, {6, 16}};
    for (const Format format : refused) {
        PngRecipe recipe;
        recipe.width = 5;
        recipe.height = 3;
        recipe.colourType = format.colourType;
        recipe.bitDepth = format.bitDepth;
        const std::vector<std::uint8_t> file = MakePng(recipe);
        // Shows that the file itself is valid, so the refusal that follows is due to the format
        // and not to a mistake in building the file.
        ASSERT_TRUE(DecodeWithLibpng(file).has_value());
        ExpectRefused(file, recipe.Describe());
    }
}

// A dynamic block whose code-length code gives symbol 15 a length, so that all nineteen code-length
// lengths are present: written bit by bit here.
class BitWriter {
public:
    // Plain numbers go lowest bit first, as deflate wants for header fields: Put(2, 2) sends 0 and
    // then 1.
    void Put(std::uint32_t value, std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i)
            PutBit((value >> i) & 1U);
    }
    // Huffman codes go most significant bit first.
    void PutCode(std::uint32_t code, std::uint32_t length) {
        for (std::uint32_t i = length; i-- > 0;)
            PutBit((code >> i) & 1U);
    }
    // Finished bytes plus the one being filled. Unused high bits of the last byte are zero, so it
    // can be followed directly by byte-aligned data.
    std::vector<std::uint8_t> bytes;

private:
    // Fills each byte from bit 0 upwards and adds a new byte when the previous one is full.
    void PutBit(std::uint32_t bit) {
        if (used_ == 0) bytes.push_back(0);
        bytes.back() = static_cast<std::uint8_t>(bytes.back() | (bit << used_));
        used_ = (used_ + 1) % 8;
    }
    // Bits taken in the last byte, 0 to 7; 0 means that the next bit starts a new byte.
    std::uint32_t used_ = 0;
};

TEST(PngDecoder, ReadsAllNineteenCodeLengthLengths) {
    // Literal/length code: bytes 0-253 take 8 bits, 254, 255, 256 and 257 take 9; one distance code.
    // Code-length code (canonical): 0 -> 00, 8 -> 01, 9 -> 10, 1 -> 110, 15 -> 111.
    struct Code {
        std::uint32_t code;
        std::uint32_t length;
    };
    // Indexed by the code length being sent. Three 2-bit codes and two 3-bit codes use up the code
    // space: 3/4 + 2/8 = 1. Symbols left at length 0 have no code and must not be passed to
    // PutCode.
    const std::array<Code, 19> lengthCodes = [] {
        std::array<Code, 19> codes{};
        codes[0] = {0b00, 2};
        codes[8] = {0b01, 2};
        codes[9] = {0b10, 2};
        codes[1] = {0b110, 3};
        codes[15] = {0b111, 3};
        return codes;
    }();
    // The order in which deflate sends these lengths. Symbol 15 comes last, so its nonzero length
    // rules out shortening the list.
    const std::array<std::uint8_t, 19> order = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                11, 4,  12, 3, 13, 2, 14, 1, 15};
    BitWriter bits;
    // The two-byte zlib header. Whole bytes go in first, so the deflate bits start at bit 0 of the
    // third byte.
    bits.Put(0x78, 8);
    bits.Put(0x01, 8);
    bits.Put(1, 1);          // final block
    bits.Put(2, 2);          // dynamic codes
    bits.Put(258 - 257, 5);  // 258 literal/length codes
    bits.Put(0, 5);          // one distance code
    bits.Put(19 - 4, 4);     // all nineteen code-length lengths
    for (const std::uint8_t symbol : order)
        bits.Put(lengthCodes[symbol].length, 3);
    // 254 codes of 8 bits and 4 of 9 bits fill the code space exactly: 254 * 2 + 4 = 512. Symbol
    // 257 is not sent by this picture but is needed for that sum.
    std::vector<std::uint32_t> literalLengths(258, 8);
    for (std::uint32_t symbol = 254; symbol < 258; ++symbol)
        literalLengths[symbol] = 9;
    literalLengths.push_back(1);  // the distance code
    for (const std::uint32_t length : literalLengths)
        bits.PutCode(lengthCodes[length].code, lengthCodes[length].length);

    // Canonical literal codes: 0-253 are 8-bit codes 0..253; 254-257 are 9-bit codes from 508.
    const auto putLiteral = [&](std::uint32_t symbol) {
        if (symbol < 254) {
            bits.PutCode(symbol, 8);
        } else {
            // The first 9-bit code is the count of 8-bit codes doubled, 254 * 2 = 508; so 255
            // becomes 509 and the end marker 256 becomes 510.
            bits.PutCode(508 + symbol - 254, 9);
        }
    };
    // A 4x4 grey picture: filter 0, then four samples, per row.
    const std::vector<std::uint8_t> raw = {0, 10,  254, 30,  255, 0, 1, 2, 3, 4,
                                           0, 250, 251, 252, 253, 0, 9, 8, 7, 6};
    for (const std::uint8_t byte : raw)
        putLiteral(byte);
    // End of block. Without it the decoder would take the checksum bytes for more codes.
    putLiteral(256);
    std::vector<std::uint8_t> stream = bits.bytes;
    // The zlib trailer is the Adler-32 of the uncompressed bytes, filter bytes included, stored
    // high byte first from the next whole byte.
    const uLong adler = adler32(adler32(0, nullptr, 0), raw.data(), static_cast<uInt>(raw.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.push_back(static_cast<std::uint8_t>(adler >> shift));

    PngRecipe recipe;
    recipe.width = 4;
    recipe.height = 4;
    recipe.colourType = 0;
    ExpectSameAsLibpng(PngAroundStream(recipe, stream), "nineteen code-length lengths");
}

TEST(PngDecoder, DamagedFilesLeaveNoPicture) {
    PngRecipe recipe;
    recipe.width = 40;
    recipe.height = 30;
    recipe.colourType = 2;
    const std::vector<std::uint8_t> stream = FilteredStream(recipe);
    const std::vector<std::uint8_t> good = PngAroundStream(recipe, stream);
    // The undamaged file must load, or the refusals below would prove nothing about the damage.
    ASSERT_TRUE(KxRawPngDecoder(nullptr).Decode(good));

    std::vector<std::uint8_t> signature = good;
    signature[1] = 'Q';
    ExpectRefused(signature, "wrong signature");
    ExpectRefused(std::vector<std::uint8_t>(good.begin(), good.begin() + 7), "shorter than a signature");
    // IEND takes 12 bytes, so cutting 20 also removes 8 from the last IDAT chunk, whose length
    // field then points past the end of the file.
    ExpectRefused(std::vector<std::uint8_t>(good.begin(), good.end() - 20), "chunk runs past the end");
    // Unlike the case above, the chunks are built after the cut, so their lengths and checksums
    // agree and only the zlib data is short.
    ExpectRefused(PngAroundStream(recipe, std::vector<std::uint8_t>(stream.begin(), stream.end() - 200)),
                  "image data stops early");

    // One row of 40 RGB pixels, 1 + 120 bytes, repeated 30 times below so that the amount of data
    // is right and the filter number is the only fault.
    std::vector<std::uint8_t> raw(1 + 40 * 3, 0);
    raw[0] = 5;  // no such filter
    std::vector<std::uint8_t> badFilter(compressBound(raw.size() * 30));
    std::vector<std::uint8_t> rows;
    for (int y = 0; y < 30; ++y)
        rows.insert(rows.end(), raw.begin(), raw.end());
    uLongf length = badFilter.size();
    compress(badFilter.data(), &length, rows.data(), rows.size());
    badFilter.resize(length);
    ExpectRefused(PngAroundStream(recipe, badFilter), "unknown filter");

    std::vector<std::uint8_t> dictionary = stream;
    // Sets the flag in the second zlib header byte that announces a preset dictionary.
    dictionary[1] |= 0x20;
    ExpectRefused(PngAroundStream(recipe, dictionary), "preset dictionary");
    std::vector<std::uint8_t> method = stream;
    // The low four bits name the compression method; 9 replaces the 8 that stands for deflate.
    method[0] = 0x79;
    ExpectRefused(PngAroundStream(recipe, method), "not deflate");

    PngRecipe empty = recipe;
    empty.width = 0;
    ExpectRefused(PngAroundStream(empty, stream), "width 0");
    PngRecipe wide = recipe;
    wide.width = 70000;
    ExpectRefused(PngAroundStream(wide, stream), "wider than 65535");
    PngRecipe huge = recipe;
    // Both sides are below 65535, so the limit on width does not catch this one. At 4 bytes a
    // pixel the picture would need 14,400,000,000 bytes, more than 32 bits can count, while the
    // stream unpacks to 30 * 121 = 3630.
    huge.width = 60000;
    huge.height = 60000;
    ExpectRefused(PngAroundStream(huge, stream), "far more pixels than the data can hold");

    // A second header after the first picture's data.
    std::vector<std::uint8_t> twoHeaders(good.begin(), good.end() - 12);
    PngRecipe other = recipe;
    other.width = 9;
    const std::vector<std::uint8_t> otherFile = PngAroundStream(other, FilteredStream(other));
    // The last 12 bytes of the first file, its IEND, are gone and the second file's 8-byte
    // signature is skipped, so the chunks run IHDR, IDAT, IHDR, IDAT, IEND.
    twoHeaders.insert(twoHeaders.end(), otherFile.begin() + 8, otherFile.end());
    ExpectRefused(twoHeaders, "two headers");

    PngRecipe palette = recipe;
    palette.colourType = 3;
    palette.bitDepth = 8;
    std::vector<std::uint8_t> file = PngAroundStream(palette, FilteredStream(palette));
    // Remove the PLTE chunk, which follows the 8-byte signature and 25-byte IHDR chunk.
    const std::size_t plteLength = (file[33] << 24 | file[34] << 16 | file[35] << 8 | file[36]) + 12U;
    // The length field counts the data alone; the 12 added above covers length, type and checksum.
    // A palette of 256 entries makes 768 + 12 = 780 bytes to erase.
    file.erase(file.begin() + 33, file.begin() + 33 + static_cast<std::ptrdiff_t>(plteLength));
    ExpectRefused(file, "palette picture without a palette");
}

TEST(PngDecoder, BadPaletteLengthStopsTheLoad) {
    PngRecipe recipe;
    recipe.width = 4;
    recipe.height = 4;
    recipe.colourType = 2;
    std::vector<std::uint8_t> file = MakePng(recipe);
    std::vector<std::uint8_t> withPalette(file.begin(), file.begin() + 33);
    // Four bytes are no whole number of 3-byte entries. The chunk goes right after IHDR, and the
    // load must fail although an RGB picture does not need a palette.
    AppendChunk(withPalette, "PLTE", {1, 2, 3, 4});
    withPalette.insert(withPalette.end(), file.begin() + 33, file.end());
    ExpectRefused(withPalette, "palette of 4 bytes");
}

TEST(PngDecoder, ChunksAfterTheEndAreNotRead) {
    PngRecipe recipe;
    recipe.width = 6;
    recipe.height = 5;
    recipe.colourType = 0;
    std::vector<std::uint8_t> file = MakePng(recipe);
    // Decoded before anything is appended, so it describes the first picture alone.
    const std::optional<std::vector<std::uint8_t>> expected = DecodeWithLibpng(file);
    // A second picture's data after IEND, and then bytes that are no chunk at all.
    PngRecipe other = recipe;
    other.seed = 99;
    // The chunk is well formed and its seed differs, so reading it would disturb the picture
    // instead of passing unnoticed.
    AppendChunk(file, "IDAT", FilteredStream(other));
    file.insert(file.end(), {1, 2, 3});
    KxRawPngDecoder decoder(nullptr);
    ASSERT_TRUE(decoder.Decode(file));
    // The temporary from FlipRows lives until the end of the full expression, so its data pointer
    // stays valid during memcmp.
    EXPECT_EQ(std::memcmp(decoder.GetData(), FlipRows(*expected, 6, 5).data(), expected->size()), 0);
}

TEST(PngDecoder, LoadsFromTheArchivesAndReleasesTheCachedBytes) {
    PngRecipe recipe;
    recipe.width = 8;
    recipe.height = 8;
    std::vector<std::uint8_t> archive;
    std::string error;
    ASSERT_TRUE(BuildArchive(std::vector<ArchiveEntry>{{1, "ball.png", MakePng(recipe)}}, archive, error));
    MemoryArchiveHost host;
    host.AddArchive("cricket.dat", archive);
    // Locals are destroyed in reverse order, so the resource manager goes first, then this guard,
    // and the host last.
    ScopedHost installed(&host);
    ResourceManager resources(nullptr);
    resources.AddDatFile("res/cricket.dat");
    Engine engine;
    engine.resourceManager = &resources;

    KxRawPngDecoder decoder(&engine);
    EXPECT_EQ(decoder.kind, ImageKind::kPng);
    ASSERT_TRUE(decoder.Load("ball.png"));
    EXPECT_EQ(decoder.width, 8);
    const int reads = host.reads;
    KxRawPngDecoder again(&engine);
    ASSERT_TRUE(again.Load("ball.png"));
    // A second load has to read from the host again, which shows that the first did not leave the
    // file's bytes cached.
    EXPECT_GT(host.reads, reads);
    // This decoder still holds ball.png, so a failed load must also drop the earlier picture.
    EXPECT_FALSE(again.Load("missing.png"));
    EXPECT_EQ(again.GetData(), nullptr);
}

}  // namespace
