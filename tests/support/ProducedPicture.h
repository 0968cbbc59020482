#pragma once
// A picture as the generator makes it: one registered producer run on its own, one of its entries
// decoded with libpng. For tests that check the generated art pixel by pixel; they link the content
// registry and the producers they name.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

/// 8-bit RGBA, top row first.
struct ProducedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The four bytes of the pixel at (x, y).
    [[nodiscard]] const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
    [[nodiscard]] std::uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }
};

/// Runs the producer registered as `producer` and decodes its entry `name` with libpng. A missing
/// producer, a failing one, an undecodable entry or a missing entry are test failures, and the
/// picture is then empty (width 0). With ORV_SCREENSHOT_DIR set the PNG is also written there to be
/// looked at.
ProducedPicture ProducePicture(std::string_view producer, std::string_view name);
