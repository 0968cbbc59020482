#pragma once
// A drawing engine on a real GL context: the renderer, the texture cache, the 2D image factory and
// resource archives served from memory.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/PCOGLESRenderer.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/render/ZPL2DImageManager.h"
#include "commonSrc/resource/ResourceManager.h"
#include "tests/render/MemoryArchiveHost.h"
#include "tests/support/GlContext.h"

using Rgba = std::array<std::uint8_t, 4>;

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};

/// A picture's pixel at (x, y), y from its top row.
using PixelFunction = std::function<Rgba(int x, int y)>;

/// A true-colour TGA file (type 2) of 16, 24 or 32 bits a pixel, stored bottom row first as the
/// format's default origin has it. 16-bit pixels are 5-6-5 words.
std::vector<std::uint8_t> MakeTga(int width, int height, int bitsPerPixel, const PixelFunction& pixel);
/// A TGA picture of one colour.
std::vector<std::uint8_t> MakeSolidTga(int width, int height, Rgba colour, int bitsPerPixel = 24);

/// Whether two colours differ by at most `tolerance` in every channel.
bool Near(Rgba a, Rgba b, int tolerance = 2);

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 320;
    static constexpr const char* kArchive = "test.dat";

    RenderFixture() : RenderFixture(kWidth, kHeight) {}
    /// The same stack on a `width` × `height` surface.
    RenderFixture(int width, int height);
    ~RenderFixture() override;

    /// Serves `entries` as the archive "test.dat" and registers it.
    void UseArchive(const std::vector<StoredEntry>& entries);
    /// Clears to black, begins a frame and enters 2D mode.
    void Begin2DFrame();
    void End2DFrame();
    /// The pixel at (x, y) of the surface, y from the top.
    [[nodiscard]] Rgba Pixel(int x, int y) const { return gl.Pixel(x, y); }

    GlContext gl{kWidth, kHeight};
    MemoryArchiveHost host;
    Engine engine;
    std::unique_ptr<PCOGLESRenderer> renderer;
    std::unique_ptr<ResourceManager> resources;
    std::unique_ptr<TextureManager> textures;
    std::unique_ptr<ZPL2DImageManager> images;
};
