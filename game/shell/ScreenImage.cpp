/*
 * Draws a rectangle cut from a picture by way of a single quad. Position, display rectangle and
 * picture size are kept in whole pixels and converted to fixed point only when drawing. The quad's
 * existence decides whether the drawing and placement calls do anything.
 */
#include "game/shell/ScreenImage.h"

#include <algorithm>
#include <limits>
#include <string>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"

namespace {

// Pixels as 16.16, held to the range of a 16.16 number.
constexpr Fixed ToFixed(std::int32_t pixels) {
    constexpr std::int64_t kLargest = std::numeric_limits<Fixed>::max();
    // The product is formed in 64 bits so that it can be clamped before narrowing: 32768 pixels
    // would be 2147483648, one above the largest value, and becomes 2147483647.
    return static_cast<Fixed>(std::clamp(std::int64_t{pixels} * kFixedOne, -kLargest - 1, kLargest));
}

}  // namespace

CImage::CImage(Engine* engine, const char* fileName) : engine_(engine) {
    if (engine_ == nullptr) {
        return;
    }
    quad_ = std::make_unique<Quad>(engine_);
    if (fileName != nullptr) {
        quad_->Load(std::string(fileName));
    }
    quad_->ownBlend = true;
    quad_->blendMode = render_mode::kBlendAlpha;
    quad_->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
    // The size has to be fetched before the next line, which uses it for the initial display
    // rectangle.
    _update_image_info();
    displayRect_ = {0, 0, imageWidth_, imageHeight_};
}

CImage::~CImage() = default;

void CImage::SetPosition(std::int16_t x, std::int16_t y) {
    if (quad_ == nullptr) {
        return;
    }
    positionX_ = x;
    positionY_ = y;
}

void CImage::SetDisplayRect(const CRect& rect) {
    if (quad_ == nullptr) {
        return;
    }
    _update_image_info();
    displayRect_ = rect;
}

void CImage::Draw() {
    if (quad_ == nullptr) {
        return;
    }
    const CRect& r = displayRect_;
    // The sub-image is given by its edges, the drawn area by its size. A rectangle at (16, 0)
    // sized 8x12 selects 16 to 24 across and 0 to 12 down, and is drawn 8x12.
    quad_->SetSubImage(ToFixed(r.x), ToFixed(r.y), ToFixed(r.x + r.width), ToFixed(r.y + r.height));
    quad_->Render2D(ToFixed(positionX_), ToFixed(positionY_), ToFixed(r.width), ToFixed(r.height));
}

void CImage::Draw(std::int16_t x, std::int16_t y) {
    SetPosition(x, y);
    Draw();
}

void CImage::DrawCenterAligned() {
    if (quad_ == nullptr) {
        return;
    }
    // The offset comes from the whole picture, not from the display rectangle: a 64x32 picture at
    // (100, 100) moves to (68, 84).
    positionX_ -= imageWidth_ >> 1;
    positionY_ -= imageHeight_ >> 1;
    Draw();
}

std::int16_t CImage::GetImageWidth() const { return static_cast<std::int16_t>(imageWidth_); }

std::int16_t CImage::GetImageHeight() const { return static_cast<std::int16_t>(imageHeight_); }

void CImage::_update_image_info() { _update_image_info(quad_.get()); }

void CImage::_update_image_info(const Quad* quad) {
    if (quad == nullptr) {
        return;
    }
    imageWidth_ = quad->GetOriginalImageWidth();
    imageHeight_ = quad->GetOriginalImageHeight();
}
