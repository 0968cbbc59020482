#pragma once
// Screenshots: 8-bit RGB pictures stored top row first, written and read as PNG files with libpng.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< width × height × 3 bytes, top row first

    struct Rgb {
        std::uint8_t r = 0, g = 0, b = 0;
        bool operator==(const Rgb&) const = default;
    };
    [[nodiscard]] Rgb At(int x, int y) const;
};

/// Writes `image` as an RGB PNG; false (with a message on stderr) when it cannot.
bool WritePng(const std::filesystem::path& path, const RgbImage& image);
/// Reads any PNG as 8-bit RGB (alpha dropped); nothing when it cannot.
std::optional<RgbImage> ReadPng(const std::filesystem::path& path);
