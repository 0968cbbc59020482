#pragma once
// This platform's engine: creates the services in a fixed order and releases them again.

#include "commonSrc/core/Engine.h"

/// The engine that the frame driver creates. Always reports the small layout (1).
class PCEngine : public Engine {
public:
    PCEngine() = default;
    /// Releases whatever `Shutdown` has not.
    ~PCEngine() override;

    /// Creates the file manager, log manager, timer and renderer, then, once the renderer has
    /// started, the resource, input, sound, texture, 2D image, string and animation managers.
    /// Returns 0, with only the first four created, when the renderer cannot start; else 1. Needs the
    /// GL context current. Call once.
    int Init() override;
    /// Releases every service that exists, the texture manager included, and leaves each member
    /// null; a second call does nothing. Needs the GL context current.
    void Shutdown() override;
    /// The small layout of the 480 x 320 virtual screen, whatever `SetDeviceId` was given.
    unsigned int GetDeviceId() override { return kSmallLayout; }

    static constexpr unsigned int kSmallLayout = 1;

private:
    void Log(const char* text);
};
