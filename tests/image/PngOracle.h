#pragma once
// Test pictures as PNG files, written with zlib in every format and layout the format allows, and
// decoded with libpng: the oracle for the engine's PNG decoder.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// How a test PNG is laid out.
struct PngRecipe {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint32_t colourType = 6;
    std::uint32_t bitDepth = 8;
    bool interlaced = false;
    /// The line filter of every row, or -1 to cycle through all five row by row.
    int filter = -1;
    /// zlib's level and strategy: level 0 writes stored blocks, Z_FIXED fixed codes, the defaults
    /// dynamic codes.
    int level = 9;
    int strategy = 0;
    std::uint32_t seed = 1;
    std::uint32_t paletteEntries = 0;        ///< For palette pictures; 0 means as many as the depth allows.
    std::vector<std::uint8_t> transparency;  ///< The tRNS chunk's data, empty for none.
    /// Sample values drawn from a few values only, so that the data compresses well.
    bool fewValues = false;
    /// Bytes of zlib stream per IDAT chunk; 0 for one chunk.
    std::size_t idatChunkSize = 0;

    std::string Describe() const;
};

/// Samples of the picture, row by row, packed at the recipe's depth (the rows before filtering).
std::vector<std::vector<std::uint8_t>> MakeRows(const PngRecipe& recipe);

/// Builds a PNG file from the recipe's rows.
std::vector<std::uint8_t> MakePng(const PngRecipe& recipe);

/// Builds a PNG file around a given zlib stream of filtered rows.
std::vector<std::uint8_t> PngAroundStream(const PngRecipe& recipe,
                                          const std::vector<std::uint8_t>& zlibStream);

/// One chunk: length, type, data and CRC.
void AppendChunk(std::vector<std::uint8_t>& file, const char* type, const std::vector<std::uint8_t>& data);

/// The zlib stream of the recipe's filtered rows.
std::vector<std::uint8_t> FilteredStream(const PngRecipe& recipe);

/// libpng's RGBA pixels of a PNG file, rows top first; nullopt when libpng refuses the file.
std::optional<std::vector<std::uint8_t>> DecodeWithLibpng(const std::vector<std::uint8_t>& file,
                                                          std::uint32_t* width = nullptr,
                                                          std::uint32_t* height = nullptr);

/// Why libpng last refused a file.
const std::string& LibpngError();

/// A PNG file written by libpng itself from RGBA pixels (rows top first).
std::vector<std::uint8_t> WriteWithLibpng(const std::vector<std::uint8_t>& rgba, std::uint32_t width,
                                          std::uint32_t height, bool interlaced);

/// The rows of an RGBA picture in the opposite order: the decoder stores the bottom row first.
std::vector<std::uint8_t> FlipRows(const std::vector<std::uint8_t>& rgba, std::uint32_t width,
                                   std::uint32_t height);

/// The type (0 stored, 1 fixed, 2 dynamic) of the first DEFLATE block of a zlib stream.
int FirstBlockType(const std::vector<std::uint8_t>& zlibStream);
