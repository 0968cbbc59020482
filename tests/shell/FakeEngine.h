#pragma once
// An engine for the game shell's tests: a settable clock, the real key table, and a renderer, 2D
// images and a host that record what the game asks of them instead of drawing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/C2DImageManager.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/resource/ResourceManager.h"
#include "tests/support/ManualTimer.h"
#include "tests/support/QuietHost.h"

/// Everything drawn, one line per call, in order.
using DrawLog = std::vector<std::string>;

/// Logs frames, 2D mode and screen quads: "colour r g b a", "begin", "2d", "quad x y w h angle",
/// "end2d", "end" (quad values in whole pixels and degrees).
class RecordingRenderer : public Renderer {
public:
    RecordingRenderer(Engine* engine, DrawLog& log) : Renderer(engine), log_(log) {}

    using Renderer::Begin2D;

    void BeginFrame() override;
    void EndFrame() override;
    void Begin2D() override;
    void End2D() override;
    void SetBackgroundColour(Fixed red, Fixed green, Fixed blue, Fixed alpha) override;
    void Render2D(Quad* quad, Fixed x, Fixed y, Fixed w, Fixed h) override;
    int GetScreenWidth() override { return width; }
    int GetScreenHeight() override { return height; }
    bool Init2DOverlay() override;
    void SetLightMode(std::uint8_t mode) override;

    int width = 480;
    int height = 320;

private:
    DrawLog& log_;
};

/// Logs "image <name> x y" for each whole-picture draw.
class RecordingImage : public C2DImage {
public:
    explicit RecordingImage(DrawLog& log) : log_(log) {}
    int LoadImage(const char* fileName, int unused) override;
    int LoadImage(std::uint16_t resourceId, int unused) override;
    void Render(int x, int y) override;
    void Render(int x, int y, int sx, int sy) override;
    void Render(int x, int y, int sx, int sy, int w, int h) override;

    std::string name;

private:
    DrawLog& log_;
};

class RecordingImageManager : public C2DImageManager {
public:
    explicit RecordingImageManager(DrawLog& log) : log_(log) {}
    C2DImage* Get2DImage() override { return new RecordingImage(log_); }
    void Free2DImage(C2DImage* image) override { delete image; }

private:
    DrawLog& log_;
};

/// A host without archives that records the archives selected and the addresses opened; installed
/// as the current host for its lifetime.
class RecordingHost : public QuietHost {
public:
    bool selectResourceLoader(const char* name) override;
    void openLinkInBrowser(const char* url) override { openedLinks.emplace_back(url); }

    std::vector<std::string> selectedArchives;
    std::vector<std::string> openedLinks;
};

/// An engine with the services the game object uses; `layout` is what `GetDeviceId` reports.
class FakeEngine : public Engine {
public:
    FakeEngine();
    ~FakeEngine() override;

    unsigned int GetDeviceId() override { return layout; }
    void SetDeviceId(unsigned int deviceId) override { requestedLayouts.push_back(deviceId); }

    [[nodiscard]] RecordingRenderer& fakeRenderer() { return *renderer_; }
    [[nodiscard]] ManualTimer& fakeTimer() { return *timer_; }

    DrawLog drawLog;
    unsigned int layout = 1;
    std::vector<unsigned int> requestedLayouts;

private:
    std::unique_ptr<ManualTimer> timer_;
    std::unique_ptr<RecordingRenderer> renderer_;
    std::unique_ptr<InputManager> input_;
    std::unique_ptr<RecordingImageManager> images_;
    std::unique_ptr<ResourceManager> resources_;
};
