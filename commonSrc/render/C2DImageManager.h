#pragma once
// The engine's factory of 2D images.

class C2DImage;

/// The engine's factory of 2D images (`Engine::imageManager2D`).
class C2DImageManager {
public:
    C2DImageManager() = default;
    C2DImageManager(const C2DImageManager&) = delete;
    C2DImageManager& operator=(const C2DImageManager&) = delete;
    virtual ~C2DImageManager() = default;

    /// A new, empty image. The caller owns it and gives it back with `Free2DImage` (or deletes it).
    virtual C2DImage* Get2DImage() = 0;
    /// Deletes an image; a null pointer and the debug fill value 0xCDCDCDCD are ignored.
    virtual void Free2DImage(C2DImage* image) = 0;
};
