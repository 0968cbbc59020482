#pragma once
// Reading the generated content the way a reader of the documented formats would: entries of a
// resource archive (.dat) by name, and PNG files through libpng.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// RGBA pixels, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] const std::uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    }
};

/// The bytes of the stored (unpacked) entry `name` of the archive at `archive`; nullopt when the file
/// cannot be read, has no such entry, or the entry is packed.
std::optional<std::vector<std::uint8_t>> StoredArchiveEntry(const std::filesystem::path& archive,
                                                            const std::string& name);

/// A PNG decoded to RGBA by libpng; nullopt when it is not a PNG.
std::optional<Picture> DecodePng(const std::vector<std::uint8_t>& png);

/// A PNG file decoded to RGBA; nullopt when it cannot be read.
std::optional<Picture> ReadPng(const std::filesystem::path& file);
