/*
 * Draws pictures and parts of them by setting up one Hud quad and rendering it. Pixel arguments
 * become 16.16 values on the way in, and the source rectangle stays set between calls, so a draw
 * without source coordinates can reuse it. The sub-picture forms of Render bracket their draw with
 * Begin2D and End2D, while the other draws rely on a 2D pass begun by the caller.
 */
#include "commonSrc/render/PC2DImage.h"

#include <cstdint>
#include <string>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/resource/ResourceManager.h"

namespace {

constexpr std::uint8_t kAlphaBlending = 1;
/// Screen or picture pixels as 16.16 (wrapping, as the shift does).
constexpr Fixed ToFixed(int pixels) { return static_cast<Fixed>(static_cast<std::uint32_t>(pixels) << 16); }

}  // namespace

PC2DImage::PC2DImage(Engine* engine) : engine_(engine), hud_(std::make_unique<Hud>(engine)) {
    hud_->visible = 1;
    hud_->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
}

// Defined here because the header only declares Hud, and unique_ptr needs the full type to delete
// it.
PC2DImage::~PC2DImage() = default;

int PC2DImage::LoadImage(const char* fileName, int /*unused*/) {
    if (fileName == nullptr) {
        return 0;
    }
    hud_->Load(std::string(fileName));
    hud_->ownBlend = true;
    hud_->blendMode = kAlphaBlending;
    width = static_cast<std::uint16_t>(hud_->GetOriginalImageWidth());
    height = static_cast<std::uint16_t>(hud_->GetOriginalImageHeight());
    return 1;
}

int PC2DImage::LoadImage(std::uint16_t resourceId, int unused) {
    const ResourceManager* resources = engine_ != nullptr ? engine_->resourceManager : nullptr;
    // A missing engine, a missing resource manager and an unknown id all end as a null name, and
    // so as 0.
    const char* name = resources != nullptr ? resources->GetResName(resourceId) : nullptr;
    return name != nullptr ? LoadImage(name, unused) : 0;
}

void PC2DImage::Render(int x, int y) {
    hud_->offsetX = ToFixed(x);
    hud_->offsetY = ToFixed(y);
    hud_->width = ToFixed(width);
    hud_->height = ToFixed(height);
    // Replaces any rectangle left by an earlier sub-picture draw.
    hud_->SetSubImage(0, 0, ToFixed(width), ToFixed(height));
    hud_->Render();
}

void PC2DImage::Render(int x, int y, int sx, int sy) {
    Renderer* renderer = hud_->renderer;
    if (renderer == nullptr) {
        return;
    }
    renderer->Begin2D();
    hud_->offsetX = ToFixed(x);
    hud_->offsetY = ToFixed(y);
    hud_->width = ToFixed(WrapSub(width, sx));
    hud_->height = ToFixed(WrapSub(height, sy));
    // The last two arguments are the far corner, not a size: a 64 x 32 picture drawn from (16, 8)
    // covers 48 x 24 pixels and ends at (64, 32).
    hud_->SetSubImage(ToFixed(sx), ToFixed(sy), ToFixed(width), ToFixed(height));
    hud_->Render();
    renderer->End2D();
}

void PC2DImage::Render(int x, int y, int sx, int sy, int w, int h) {
    Renderer* renderer = hud_->renderer;
    if (renderer == nullptr) {
        return;
    }
    renderer->Begin2D();
    hud_->offsetX = ToFixed(x);
    hud_->offsetY = ToFixed(y);
    hud_->width = ToFixed(w);
    hud_->height = ToFixed(h);
    // The far corner is start plus size, so sx 10 with w 20 ends at 30.
    hud_->SetSubImage(ToFixed(sx), ToFixed(sy), ToFixed(WrapAdd(sx, w)), ToFixed(WrapAdd(sy, h)));
    hud_->Render();
    renderer->End2D();
}

void PC2DImage::RenderScale(int x, int y, int w, int h) {
    hud_->Render2D(ToFixed(x), ToFixed(y), ToFixed(w), ToFixed(h));
}

void PC2DImage::RenderScale(int x, int y, int sx, int sy, int sw, int sh, int w, int h) {
    // This rectangle stays set, so a following four-argument RenderScale stretches the same part.
    hud_->SetSubImage(ToFixed(sx), ToFixed(sy), ToFixed(WrapAdd(sx, sw)), ToFixed(WrapAdd(sy, sh)));
    hud_->Render2D(ToFixed(x), ToFixed(y), ToFixed(w), ToFixed(h));
}

void PC2DImage::SetColor(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t alpha) {
    hud_->SetColor(red, green, blue, alpha);
}
