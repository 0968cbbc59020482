#pragma once
// The hub that every engine and game object is handed: one instance of each engine service, the
// current camera and the length of the last frame.

#include <cstdint>

class FileManager;
class LogManager;
class Timer;
class ResourceManager;
class Renderer;
class InputManager;
class Camera;
class TextureManager;
class SoundManager;
class C2DImageManager;
class StringManager;
class AnimationManager;
class QZFont;

/// The engine's services, read directly as members. All pointers but `currentCamera` are owned and
/// are created by `PCEngine::Init` and released by `PCEngine::Shutdown`. Every member is null until
/// `Init`, and those after the renderer stay null when the renderer cannot start.
class Engine {
public:
    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    virtual ~Engine() = default;

    /// The platform's folder for the game's files; none on this platform.
    virtual const char* getContainerPath() { return nullptr; }
    /// Releases the services created by `Init`.
    virtual void Shutdown() {}
    /// Creates the services. Returns 1 on success, 0 when the renderer cannot start.
    virtual int Init() { return 1; }
    virtual int GetHeapSize() { return 0; }
    /// The screen layout the game draws for: 0 large, 1 small (480x320), 2 small high-density.
    virtual unsigned int GetDeviceId() { return 0; }
    virtual void SetDeviceId(unsigned int /*deviceId*/) {}

    FileManager* fileManager = nullptr;
    LogManager* logManager = nullptr;
    Timer* timer = nullptr;
    ResourceManager* resourceManager = nullptr;
    Renderer* renderer = nullptr;
    InputManager* inputManager = nullptr;
    Camera* currentCamera = nullptr;  ///< Borrowed: the camera the renderer culls against.
    TextureManager* textureManager = nullptr;
    SoundManager* soundManager = nullptr;
    C2DImageManager* imageManager2D = nullptr;
    StringManager* stringManager = nullptr;
    AnimationManager* animationManager = nullptr;
    QZFont* bitmapFont = nullptr;   ///< Borrowed: the font the matrix display draws with; none is made.
    int engineLogFile = 0;          ///< Handed to the log manager; never opened, so always 0.
    std::int32_t frameDeltaMs = 0;  ///< Milliseconds between the last two game ticks.
};
