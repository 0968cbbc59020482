// The bounce of a pressed main-menu button, drawn over the menu's picture: it grows to 120 %,
// shrinks to 90 % and settles at 100 % of its bounce size, standing on one baseline about one centre.

#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

namespace sprites = menu_sprites;

/// Where the bounced buttons stand: button b is centred on `centreX` + `pitch` b (plus the offset)
/// and stands on `baseline`; its left edge lies `leftShift` further right of the centred one.
struct BounceGeometry {
    std::int32_t centreX = 0;
    std::int32_t pitch = 0;
    std::int32_t baseline = 0;
    std::int32_t leftShift = 0;
    std::array<SpriteRect, 4> sources{};
    /// Button 3 (the cup) is cut from its own picture, not the sheet.
    bool cupFromOwnImage = false;
};

constexpr SpriteRect LargeBounceButton(std::int32_t button) {
    return {sprites::large::kBounceButtonX0 + sprites::large::kBounceButtonPitch * button,
            sprites::large::kQuickMatchButton.y, sprites::large::kQuickMatchButton.width,
            sprites::large::kQuickMatchButton.height};
}

constexpr BounceGeometry kSmallBounce{80,
                                      109,
                                      177,
                                      0,
                                      {sprites::kQuickMatchButton, sprites::kPowerPlayButton,
                                       sprites::kPassAndPlayButton, cup_sprites::kCupButton},
                                      true};
constexpr BounceGeometry kLargeBounce{
    317,
    195,
    458,
    -100,
    {LargeBounceButton(0), LargeBounceButton(1), LargeBounceButton(2), sprites::large::kCupButton},
    false};
constexpr BounceGeometry kWideSmallBounce{140,
                                          109,
                                          177,
                                          0,
                                          {sprites::kQuickMatchButton, sprites::kPowerPlayButton,
                                           sprites::kPassAndPlayButton, sprites::wide::kCupButton},
                                          false};
constexpr BounceGeometry kWideLargeBounce{
    217,
    200,
    505,
    0,
    {LargeBounceButton(0), LargeBounceButton(1), LargeBounceButton(2), sprites::large::kCupButton},
    false};

/// Draws main button `button` at the bounce's scale, shifted right by `x`.
void DrawBouncedButton(const ButtonBounce& bounce, C2DImage* sheet, C2DImage* cupImage, int button, int x,
                       const BounceGeometry& geometry) {
    const float scale = bounce.buttonScale / 100.0F;
    const float width = static_cast<float>(bounce.buttonAnimWidth) * scale;
    const float height = static_cast<float>(bounce.buttonAnimHeight) * scale;
    const float centre = static_cast<float>(x + geometry.centreX + geometry.pitch * button);
    const int left = static_cast<int>(centre - width / 2 + static_cast<float>(geometry.leftShift));
    const int top = static_cast<int>(static_cast<float>(geometry.baseline) - height);
    C2DImage* image = geometry.cupFromOwnImage && button == 3 ? cupImage : sheet;
    DrawCut(image, geometry.sources[static_cast<std::size_t>(button)], left, top, static_cast<int>(width),
            static_cast<int>(height));
}

}  // namespace

void CMenu::PerformButtonAnimation(int button, int x, int step) {
    const bool running = bounce.buttonAnimRunning != 0;
    const bool stepped = StepButtonBounce(bounce, static_cast<float>(step), kMainMenuPeaks);
    // At rest the cup's button is left to the menu's picture.
    const bool drawn = stepped || (running ? ButtonBounce::IsMainButton(button) : button >= 0 && button <= 2);
    if (drawn && ButtonBounce::IsMainButton(button)) {
        DrawBouncedButton(bounce, MenuImage(kMenuSheetImage), content.cupMenuImage.get(), button, x,
                          LargeLayout() ? kLargeBounce : kSmallBounce);
    }
    CountRestTicks(bounce, kMainMenuPeaks.settle);
}

void CMenu::PerformButtonAnimationIphone4(int button, int x, int step) {
    const bool stepped = StepButtonBounce(bounce, static_cast<float>(step), kWideScreenPeaks);
    const bool drawn = stepped ? ButtonBounce::IsMainButton(button) : button >= 0 && button <= 2;
    if (drawn) {
        DrawBouncedButton(bounce, MenuImage(kMenuSheetImage), content.cupMenuImage.get(), button, x,
                          LargeLayout() ? kWideLargeBounce : kWideSmallBounce);
    }
    CountRestTicks(bounce, kWideScreenPeaks.settle);
}
