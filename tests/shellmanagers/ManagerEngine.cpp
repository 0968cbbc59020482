/*
 * Builds an engine whose renderer and sound manager append text lines to one shared call log, so a
 * test can compare drawing and sound requests in a single order. The constructor creates the
 * services and then publishes them through the engine's pointers. UseArchive fills the in-memory
 * host that file reads are served from.
 */
#include "tests/shellmanagers/ManagerEngine.h"

#include <cmath>
#include <utility>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/core/ZPLInputManager.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/resource/ResourceManager.h"

namespace {

// Drops the fraction: one and a half prints as "1".
std::string Whole(Fixed value) { return std::to_string(value / kFixedOne); }

// A texture coordinate as a pixel of the picture, rounded.
std::string PicturePixel(Fixed coordinate, std::int32_t pictureSize) {
    const double fraction = static_cast<double>(coordinate) / kFixedOne;
    return std::to_string(std::lround(fraction * pictureSize));
}

}  // namespace

void LoggingRenderer::Render2D(Quad* quad, Fixed x, Fixed y, Fixed w, Fixed h) {
    // A quad without a texture logs its "quad" line alone.
    if (quad->texture != nullptr) {
        const std::int32_t width = quad->GetOriginalImageWidth();
        const std::int32_t height = quad->GetOriginalImageHeight();
        // Top-left corner's u and v, bottom-right corner's; v counts up from the picture's bottom.
        const TexCoord topLeft = quad->texCoords[kTopLeft];
        const TexCoord bottomRight = quad->texCoords[kBottomRight];
        // Taking v from one turns it into a distance from the top: v of 0.75 in a picture 64 high
        // logs row 16.
        log_.push_back(
            "uv " + PicturePixel(topLeft.u, width) + " " + PicturePixel(kFixedOne - topLeft.v, height) + " " +
            PicturePixel(bottomRight.u, width) + " " + PicturePixel(kFixedOne - bottomRight.v, height));
    }
    log_.push_back("quad " + Whole(x) + " " + Whole(y) + " " + Whole(w) + " " + Whole(h));
}

int LoggingSoundManager::Load(const std::string& name, bool /*flag1*/, bool loop, bool /*flag3*/) {
    log_.push_back("load " + name + (loop ? " loop" : ""));
    // The id is the index in names, so loading one name twice gives two ids.
    names.push_back(name);
    return static_cast<int>(names.size() - 1);
}

void LoggingSoundManager::SetVolume(int id, std::int16_t volume) {
    log_.push_back("volume " + std::to_string(id) + " " + std::to_string(volume));
}

ManagerEngine::ManagerEngine()
    : loggingRenderer(std::make_unique<LoggingRenderer>(this, calls)),
      sounds(std::make_unique<LoggingSoundManager>(calls)),
      resources(std::make_unique<ResourceManager>(this)),
      textures(std::make_unique<TextureManager>(this)),
      animations(std::make_unique<AnimationManager>(this)),
      input(std::make_unique<ZPLInputManager>()) {
    input->Init();
    // The managers received `this` before these pointers were set, so their constructors cannot
    // count on finding one another here.
    timer = &clock;
    renderer = loggingRenderer.get();
    soundManager = sounds.get();
    resourceManager = resources.get();
    textureManager = textures.get();
    animationManager = animations.get();
    inputManager = input.get();
    imageManager2D = &images;
}

ManagerEngine::~ManagerEngine() {
    // Left to themselves, members go in reverse declaration order, animations before textures.
    // Resetting here puts textures first, with the renderer, resources and log still alive.
    textures.reset();
    animations.reset();
}

void ManagerEngine::UseArchive(const std::vector<StoredEntry>& entries) {
    host.AddArchive("test.dat", BuildStoredArchive(entries));
    resources->AddDatFile("test.dat");
    resources->SetDatFile("test.dat");
}
