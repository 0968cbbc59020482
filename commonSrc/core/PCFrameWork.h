#pragma once
// The frame driver between the host bridge and the rest of the system.

#include <cstdint>
#include <memory>

class Engine;
class Game;
class PC2DImage;
struct InputEvent;

/// Owns the engine and the game object. Runs one frame whenever the host asks for one: a game tick,
/// or, after the host has re-created its GL surface, a step of the texture rebuild drawn over a
/// "resuming" screen. Everything runs on the host's GL thread. Events and frames that arrive while
/// there is no game (before `Init`, after a failed `Init` or after `Free`) do nothing.
class PCFrameWork {
public:
    PCFrameWork();
    PCFrameWork(const PCFrameWork&) = delete;
    PCFrameWork& operator=(const PCFrameWork&) = delete;
    /// `Free`.
    ~PCFrameWork();

    /// Creates and initialises the engine and, when the engine has started, the game. Returns 1, or
    /// 0 when the engine could not start: there is then no game, and frames and events do nothing.
    /// Needs the GL context current. Once started, a second call changes nothing and answers as the
    /// first did.
    int Init();
    /// One frame: a game tick, or a step of the texture rebuild.
    void Loop();
    /// The host has re-created its GL surface and every GL object is lost: sets GL up again, forgets
    /// the lost texture names and, when the texture manager holds textures, starts rebuilding them one
    /// per frame behind the resuming screen. A rebuild already running starts again.
    void renderSurfaceCreated();
    /// Releases the resuming screen's images, the game and the engine. A second call does nothing.
    void Free();

    /// Hands a touch to the game; dropped when there is none.
    void HandleTouch(InputEvent& event);
    /// Whether the game lets the host's back key end the program.
    [[nodiscard]] bool ExitAllowed() const;
    /// Sets the game clock's last two tick times to `nowMs` (low 32 bits of the milliseconds).
    void ResetGameClock(std::uint32_t nowMs);

    /// Frames drawn since the surface was re-created; 3 after `Init`.
    std::int32_t reloadFrame = 0;
    /// Textures still to be rebuilt; 0 when no rebuild runs.
    std::int32_t texturesToReload = 0;
    std::unique_ptr<PC2DImage> resumingImage;  ///< "resuming.png", only while rebuilding.
    std::unique_ptr<PC2DImage> iconImage;      ///< "gameicon.png", only while rebuilding.
    std::unique_ptr<Game> game;
    std::unique_ptr<Engine> engine;  ///< A `PCEngine`.

private:
    void DrawResumingScreen();
    void RebuildNextTexture();
    void ReleaseResumingImages();
};
