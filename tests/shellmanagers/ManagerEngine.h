#pragma once
// An engine for the manager tests without GL drawing: archives served from memory, a settable
// clock, and a renderer, a sound manager and 2D images that record what they are asked.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/SoundManager.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/C2DImageManager.h"
#include "commonSrc/render/Renderer.h"
#include "tests/render/MemoryArchiveHost.h"
#include "tests/support/ManualTimer.h"

class AnimationManager;
class InputManager;
class ResourceManager;
class TextureManager;

/// Calls, one line each, in order.
using CallLog = std::vector<std::string>;

/// A 480x320 screen that logs each screen quad as "quad x y w h" (whole pixels) with the quad's
/// sub-image as "uv u1 v1 u2 v2" in picture pixels before it, and frames as "begin", "2d", "end2d",
/// "end", "all" (RenderAll).
class LoggingRenderer : public Renderer {
public:
    LoggingRenderer(Engine* engine, CallLog& log) : Renderer(engine), log_(log) {}
    using Renderer::Begin2D;
    void BeginFrame() override { log_.emplace_back("begin"); }
    void EndFrame() override { log_.emplace_back("end"); }
    void Begin2D() override { log_.emplace_back("2d"); }
    void End2D() override { log_.emplace_back("end2d"); }
    void RenderAll() override { log_.emplace_back("all"); }
    void Render2D(Quad* quad, Fixed x, Fixed y, Fixed w, Fixed h) override;
    int GetScreenWidth() override { return 480; }
    int GetScreenHeight() override { return 320; }

private:
    CallLog& log_;
};

/// Logs "load <name> <loop>", "play <id>", "stop <id>", "pause <id>", "volume <id> <v>",
/// "release <id>"; loaded sounds get ids 0, 1, 2, ... in order.
class LoggingSoundManager : public SoundManager {
public:
    explicit LoggingSoundManager(CallLog& log) : log_(log) {}
    int Load(const std::string& name, bool flag1, bool loop, bool flag3) override;
    int Load(int /*resource*/, bool /*flag1*/, bool /*flag2*/, bool /*flag3*/) override { return -1; }
    int SetMedia(const char* /*name*/, bool /*flag*/, int /*value*/) override { return 0; }
    void SetVolume(int id, std::int16_t volume) override;
    void Pause(int id) override { Add("pause", id); }
    void Stop(int id) override { Add("stop", id); }
    void Play(int id) override { Add("play", id); }
    void StopAllSounds() override { log_.emplace_back("stop all"); }
    void SetMP4(const char* /*name*/) override {}
    void Release(int id) override { Add("release", id); }
    int GetState(int /*id*/) override { return 0; }
    void PauseAll() override {}
    void ResumeAll() override {}

    /// The names loaded, by id.
    std::vector<std::string> names;

private:
    void Add(const char* what, int id) { log_.push_back(std::string(what) + " " + std::to_string(id)); }
    CallLog& log_;
};

/// A 2D image that remembers its name and counts the images alive.
class CountedImage : public C2DImage {
public:
    explicit CountedImage(int& alive) : alive_(alive) { ++alive_; }
    ~CountedImage() override { --alive_; }
    int LoadImage(const char* fileName, int /*unused*/) override {
        name = fileName != nullptr ? fileName : "";
        return 1;
    }
    int LoadImage(std::uint16_t /*resourceId*/, int /*unused*/) override { return 0; }
    void Render(int /*x*/, int /*y*/) override {}
    void Render(int /*x*/, int /*y*/, int /*sx*/, int /*sy*/) override {}
    void Render(int /*x*/, int /*y*/, int /*sx*/, int /*sy*/, int /*w*/, int /*h*/) override {}

    std::string name;

private:
    int& alive_;
};

class CountedImageManager : public C2DImageManager {
public:
    C2DImage* Get2DImage() override { return new CountedImage(alive); }
    void Free2DImage(C2DImage* image) override {
        ++freed;
        delete image;
    }

    int alive = 0;
    int freed = 0;
};

/// The engine: every service the managers use, archives served by `host`.
class ManagerEngine : public Engine {
public:
    ManagerEngine();
    ~ManagerEngine() override;

    unsigned int GetDeviceId() override { return 1; }

    /// Serves `entries` as the archive "test.dat", registered and current.
    void UseArchive(const std::vector<StoredEntry>& entries);
    /// What was asked since the last call.
    CallLog TakeCalls() { return std::exchange(calls, {}); }

    CallLog calls;
    MemoryArchiveHost host;
    ManualTimer clock;
    CountedImageManager images;
    std::unique_ptr<LoggingRenderer> loggingRenderer;
    std::unique_ptr<LoggingSoundManager> sounds;
    std::unique_ptr<ResourceManager> resources;
    std::unique_ptr<TextureManager> textures;
    std::unique_ptr<AnimationManager> animations;
    std::unique_ptr<InputManager> input;
};
