#pragma once
// A picture drawn in the 480 x 320 screen space.

#include <cstdint>

/// A whole picture, or a rectangle cut out of one, drawn at integer screen pixels of the 480 x 320
/// view, stretched or not. Picture coordinates are pixels of the picture before padding, y from its
/// top. `Render(x, y)` and both `RenderScale` forms draw inside the caller's 2D mode; the
/// sub-picture forms of `Render` enter and leave 2D mode themselves (nesting inside a 2D pass).
class C2DImage {
public:
    C2DImage() = default;
    C2DImage(const C2DImage&) = delete;
    C2DImage& operator=(const C2DImage&) = delete;
    virtual ~C2DImage() = default;

    /// Loads the named picture; the integer is not used. Returns 1 when loaded (a picture that
    /// cannot be read still loads, with size 0, and draws nothing), 0 for a null name.
    virtual int LoadImage(const char* fileName, int unused) = 0;
    /// Loads the picture named by a resource id; 0 when no archive knows the id.
    virtual int LoadImage(std::uint16_t resourceId, int unused) = 0;
    /// The whole picture at (x, y), unscaled.
    virtual void Render(int x, int y) = 0;
    /// The part of the picture from (sx, sy) to its bottom-right corner, at (x, y), unscaled.
    virtual void Render(int x, int y, int sx, int sy) = 0;
    /// The w x h rectangle of the picture at (sx, sy), at (x, y), unscaled.
    virtual void Render(int x, int y, int sx, int sy, int w, int h) = 0;
    /// The picture rectangle drawn last, stretched over w x h at (x, y).
    virtual void RenderScale(int /*x*/, int /*y*/, int /*w*/, int /*h*/) {}
    /// The sw x sh rectangle of the picture at (sx, sy), stretched over w x h at (x, y).
    virtual void RenderScale(int /*x*/, int /*y*/, int /*sx*/, int /*sy*/, int /*sw*/, int /*sh*/, int /*w*/,
                             int /*h*/) {}
    /// The colour and alpha (16.16 each, 65536 = 1.0) that the following draws of the picture are
    /// tinted and blended with; white and opaque until set.
    virtual void SetColor(std::int32_t /*red*/, std::int32_t /*green*/, std::int32_t /*blue*/,
                          std::int32_t /*alpha*/) {}
};
