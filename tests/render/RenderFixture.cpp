/*
 * Builds TGA pictures in memory and sets up the engine, renderer and managers that the drawing
 * tests share. The fixture owns each part, and the engine only gets plain pointers to them, so
 * setup and teardown follow a fixed order around the life of the GL context. A test first calls
 * UseArchive to make its pictures loadable by name and then draws between the two frame helpers.
 */
#include "tests/render/RenderFixture.h"

#include <GLES/gl.h>

#include <cstdlib>

#include "commonSrc/render/SurfaceSize.h"

std::vector<std::uint8_t> MakeTga(int width, int height, int bitsPerPixel, const PixelFunction& pixel) {
    // The 18-byte header is zero except for the fields below, which means no id text, no colour
    // map and a bottom left origin.
    std::vector<std::uint8_t> file(18, 0);
    file[2] = 2;
    // Sizes are stored low byte first: 480 becomes 224 and 1, as 1 * 256 + 224.
    file[12] = static_cast<std::uint8_t>(width);
    file[13] = static_cast<std::uint8_t>(width >> 8);
    file[14] = static_cast<std::uint8_t>(height);
    file[15] = static_cast<std::uint8_t>(height >> 8);
    file[16] = static_cast<std::uint8_t>(bitsPerPixel);
    // The loop runs from the last row up, because the file starts at the bottom while the callback
    // counts y from the top.
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            const Rgba c = pixel(x, row);
            if (bitsPerPixel == 16) {
                // Keeps the top 5, 6 and 5 bits. Pure red gives 31 << 11 = 63488, written as the
                // bytes 0 and 248.
                const auto word =
                    static_cast<std::uint16_t>(((c[0] >> 3) << 11) | ((c[1] >> 2) << 5) | (c[2] >> 3));
                file.push_back(static_cast<std::uint8_t>(word));
                file.push_back(static_cast<std::uint8_t>(word >> 8));
                continue;
            }
            // TGA stores blue first, then green and red.
            file.push_back(c[2]);
            file.push_back(c[1]);
            file.push_back(c[0]);
            if (bitsPerPixel == 32) {
                file.push_back(c[3]);
            }
        }
    }
    return file;
}

std::vector<std::uint8_t> MakeSolidTga(int width, int height, Rgba colour, int bitsPerPixel) {
    return MakeTga(width, height, bitsPerPixel, [colour](int, int) { return colour; });
}

bool Near(Rgba a, Rgba b, int tolerance) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::abs(int{a[i]} - int{b[i]}) > tolerance) {
            return false;
        }
    }
    return true;
}

RenderFixture::RenderFixture(int width, int height) : gl(width, height) {
    _pc_ren_screen_width = static_cast<float>(width);
    _pc_ren_screen_height = static_cast<float>(height);
    if (!gl.ok()) {
        // A constructor can't use ASSERT, so this records the failure and returns with all the
        // managers null. Derived fixtures have to test renderer before using it.
        ADD_FAILURE() << "no surfaceless EGL context with OpenGL ES 1.1";
        return;
    }
    renderer = std::make_unique<PCOGLESRenderer>(&engine);
    engine.renderer = renderer.get();
    resources = std::make_unique<ResourceManager>(&engine);
    engine.resourceManager = resources.get();
    textures = std::make_unique<TextureManager>(&engine);
    engine.textureManager = textures.get();
    images = std::make_unique<ZPL2DImageManager>(&engine);
    engine.imageManager2D = images.get();
    // Init runs once the screen size is set and every manager is registered with the engine.
    renderer->Init();
}

RenderFixture::~RenderFixture() {
    // Textures go while their context is still current.
    images.reset();
    textures.reset();
    resources.reset();
    // The renderer is null if the context could not be made.
    if (renderer) {
        renderer->Shutdown();
    }
    renderer.reset();
    // These are globals, so without this the surface's size would carry over into tests that run
    // later in the same process.
    _pc_ren_screen_width = 800.0F;
    _pc_ren_screen_height = 480.0F;
}

void RenderFixture::UseArchive(const std::vector<StoredEntry>& entries) {
    // The host must serve the archive before the manager is told to open it by the same name.
    host.AddArchive(kArchive, BuildStoredArchive(entries));
    resources->AddDatFile(kArchive);
    resources->SetDatFile(kArchive);
}

void RenderFixture::Begin2DFrame() {
    renderer->SetBackgroundColour(0, 0, 0, kFixedOne);
    renderer->BeginFrame();
    renderer->Begin2D();
}

void RenderFixture::End2DFrame() {
    renderer->End2D();
    renderer->EndFrame();
    glFinish();
}
