/*
 * Turns engine calls into readable text so that a test can compare whole frames as lists of
 * strings. The renderer and the images append to one shared log owned by the engine, which keeps
 * their calls in the order they were made. Constructing the engine builds each service and then
 * publishes it through the base class's raw pointers, while the unique pointers keep ownership.
 */
#include "tests/shell/FakeEngine.h"

#include "commonSrc/core/ZPLInputManager.h"
#include "commonSrc/render/Quad.h"

namespace {

// Integer division drops the fraction, so 10 * kFixedOne prints as "10", and two values that
// differ by less than one unit can log the same text.
std::string Whole(Fixed value) { return std::to_string(value / kFixedOne); }

}  // namespace

void RecordingRenderer::BeginFrame() { log_.emplace_back("begin"); }
void RecordingRenderer::EndFrame() { log_.emplace_back("end"); }
void RecordingRenderer::Begin2D() { log_.emplace_back("2d"); }
void RecordingRenderer::End2D() { log_.emplace_back("end2d"); }

void RecordingRenderer::SetBackgroundColour(Fixed red, Fixed green, Fixed blue, Fixed alpha) {
    log_.push_back("colour " + Whole(red) + " " + Whole(green) + " " + Whole(blue) + " " + Whole(alpha));
}

void RecordingRenderer::Render2D(Quad* quad, Fixed x, Fixed y, Fixed w, Fixed h) {
    log_.push_back("quad " + Whole(x) + " " + Whole(y) + " " + Whole(w) + " " + Whole(h) + " " +
                   Whole(quad->rotationAngles[2]));
}

bool RecordingRenderer::Init2DOverlay() {
    log_.emplace_back("overlay");
    return true;
}

void RecordingRenderer::SetLightMode(std::uint8_t mode) { log_.push_back("light " + std::to_string(mode)); }

int RecordingImage::LoadImage(const char* fileName, int /*unused*/) {
    name = fileName;
    return 1;
}

int RecordingImage::LoadImage(std::uint16_t /*resourceId*/, int /*unused*/) { return 0; }

void RecordingImage::Render(int x, int y) {
    log_.push_back("image " + name + " " + std::to_string(x) + " " + std::to_string(y));
}

// Source offsets and sizes are left out of the log, so a cropped draw reads the same as a whole
// one.
void RecordingImage::Render(int x, int y, int /*sx*/, int /*sy*/) { Render(x, y); }

void RecordingImage::Render(int x, int y, int /*sx*/, int /*sy*/, int /*w*/, int /*h*/) { Render(x, y); }

bool RecordingHost::selectResourceLoader(const char* name) {
    selectedArchives.emplace_back(name != nullptr ? name : "(null)");
    return false;
}

// The log is declared ahead of the services in the class, so it exists before the renderer and
// image manager bind references to it and is destroyed after them.
FakeEngine::FakeEngine()
    : timer_(std::make_unique<ManualTimer>()),
      renderer_(std::make_unique<RecordingRenderer>(this, drawLog)),
      input_(std::make_unique<ZPLInputManager>()),
      images_(std::make_unique<RecordingImageManager>(drawLog)),
      resources_(std::make_unique<ResourceManager>(this)) {
    input_->Init();
    timer = timer_.get();
    renderer = renderer_.get();
    inputManager = input_.get();
    imageManager2D = images_.get();
    resourceManager = resources_.get();
}

FakeEngine::~FakeEngine() = default;
