#include "game/simulation/EdgeButton.h"

#include "commonSrc/render/C2DImage.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

// The button's left edge, and its top as a percent of the screen's height.
constexpr std::int32_t kLeft = 7;
constexpr int kTopPercent = 44;

// The small layout draws the button 45 x 43 and pulses it about (31, 160).
constexpr std::int32_t kSmallWidth = 45;
constexpr std::int32_t kSmallHeight = 43;
constexpr std::int32_t kSmallPulseX = 31;
constexpr std::int32_t kSmallPulseY = 160;

// The large layout draws it 74 x 69, or 88 x 82 on the 960-pixel-wide screen, and pulses it about
// a point 42 from the left and 35 below its top at the narrow screen's size.
constexpr std::int32_t kLargeWidth = 74;
constexpr std::int32_t kLargeHeight = 69;
constexpr std::int32_t kWideWidth = 88;
constexpr std::int32_t kWideHeight = 82;
constexpr std::int32_t kLargePulseX = 42;
constexpr std::int32_t kLargePulseDrop = 35;

void Blit(C2DImage& sheet, std::int32_t x, std::int32_t y, const SpriteRect& face, std::int32_t w,
          std::int32_t h) {
    sheet.RenderScale(x, y, face.x, face.y, face.width, face.height, w, h);
}

}  // namespace

void DrawEdgeButton(C2DImage& sheet, const ICommonModuleDataBase& data, const EdgeButtonFaces& faces,
                    bool small, bool on, bool pressed, std::int32_t scalePercent) {
    const std::int32_t s = scalePercent;
    const std::int32_t top = data.GetY(kTopPercent);
    if (small) {
        if (pressed) {
            Blit(sheet, kSmallPulseX - s * kSmallWidth / 200, kSmallPulseY - s * kSmallHeight / 200, faces.on,
                 s * kSmallWidth / 100, s * kSmallHeight / 100);
        } else {
            Blit(sheet, kLeft, top, on ? faces.on : faces.off, kSmallWidth, kSmallHeight);
        }
        return;
    }
    const bool wideScreen = data.screenWidth == kWideScreenWidth;
    const std::int32_t w = wideScreen ? kWideWidth : kLargeWidth;
    const std::int32_t h = wideScreen ? kWideHeight : kLargeHeight;
    if (pressed) {
        Blit(sheet, kLargePulseX - s * kLargeWidth / 200, top + kLargePulseDrop - s * kLargeHeight / 200,
             faces.onLarge, s * w / 100, s * h / 100);
    } else {
        Blit(sheet, kLeft, top, on ? faces.onLarge : faces.offLarge, w, h);
    }
}
