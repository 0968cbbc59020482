#pragma once
// The 2D image drawn through a Hud quad.

#include <cstdint>
#include <memory>

#include "commonSrc/render/C2DImage.h"

class Engine;
class Hud;

/// A `C2DImage` over a `Hud` quad that it owns; the hud holds the picture's texture reference,
/// released when the image is deleted.
class PC2DImage : public C2DImage {
public:
    /// An empty image with its hud: visible, white on all corners, at 0 with offset and size 0.
    explicit PC2DImage(Engine* engine);
    ~PC2DImage() override;

    using C2DImage::Render;
    using C2DImage::RenderScale;

    int LoadImage(const char* fileName, int unused) override;
    int LoadImage(std::uint16_t resourceId, int unused) override;
    void Render(int x, int y) override;
    void Render(int x, int y, int sx, int sy) override;
    void Render(int x, int y, int sx, int sy, int w, int h) override;
    void RenderScale(int x, int y, int w, int h) override;
    void RenderScale(int x, int y, int sx, int sy, int sw, int sh, int w, int h) override;
    void SetColor(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t alpha) override;

    std::uint16_t width = 0;  ///< The picture's size in pixels before padding; 0 until loaded.
    std::uint16_t height = 0;
    std::int32_t imageId = -1;  ///< Not used.

    [[nodiscard]] Hud& hud() { return *hud_; }

private:
    Engine* engine_ = nullptr;
    std::unique_ptr<Hud> hud_;
};
