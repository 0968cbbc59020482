/*
 * Builds the draw steps of the cup-won screen and tests touches on its Continue button. Positions,
 * sizes, fonts and the button's face come from two constant layouts, one small and one large. The
 * drawing and the touch test choose between them by their own `large` argument, so a caller must
 * give both the same value or the touch box will not fit the button shown. Nothing is kept between
 * calls; the pressed look comes from the ButtonPressBlock passed in.
 */
#include "game/competitions/CupWonScreen.h"

#include "game/scoring/ScreenParts.h"
#include "game/shell/TeamId.h"
#include "game/shell/TouchBox.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/ButtonPressBlock.h"

namespace cup {

namespace {

// Where the screen's parts go in one layout.
struct CupWonLayout {
    SpriteRect background;
    int backgroundWidth{};
    int backgroundHeight{};
    PixelPoint panel;
    int panelWidth{};
    int panelHeight{};
    PixelPoint greeting;
    const char* greetingText{};
    PixelPoint flag;
    PixelPoint name;  ///< The name is centred on x.
    std::uint8_t nameFont{};
    PixelPoint cupLine;
    // Top left corner at rest; the pressed button is placed by continueCentre instead, so the two
    // must agree. In the large layout 683 + 182 / 2 = 774 and 619 + 36 / 2 = 637, which is that
    // centre.
    PixelPoint continueRest;
    int continueWidth{};
    int continueHeight{};
    PixelPoint continueCentre;
    const SpriteRect* continueFace{};
    PixelPoint continueLabel;
    TouchBox continueBox;
};

constexpr SpriteRect kPanelCut{0, 0, 1024, 630};

// Filled by position, so the values follow the order of CupWonLayout's members; a member added or
// moved there must be added or moved in both layouts.
constexpr CupWonLayout kSmallCupWon{{0, 0, 480, 320},
                                    480,
                                    320,
                                    {55, 19},
                                    834,
                                    590,
                                    {184, 68},
                                    "CONGRATULATION!",
                                    {206, 102},
                                    {240, 179},
                                    kSecondBodyFont,
                                    {152, 215},
                                    {326, 249},
                                    79,
                                    16,
                                    {366, 258},
                                    &hud_sprites::kContinueButton,
                                    {342, 250},
                                    {304, 229, 440, 302}};
// The large layout's greeting has always carried this spelling.
constexpr CupWonLayout kLargeCupWon{{0, 0, 1024, 768},
                                    1024,
                                    769,
                                    {122, 131},
                                    840,
                                    593,
                                    {407, 256},
                                    "CONGRATULATAIONS!",
                                    {445, 317},
                                    {503, 435},
                                    kColumnFont,
                                    {344, 497},
                                    {683, 619},
                                    182,
                                    36,
                                    {774, 637},
                                    &hud_sprites::large::kContinueButtonShort,
                                    {728, 619},
                                    {633, 572, 963, 736}};

constexpr int kFullSizeFlag = 1;

}  // namespace

void ComposeCupWonScreen(std::int32_t userTeam, const ButtonPressBlock& button, bool large,
                         ScreenDrawList& list) {
    const CupWonLayout& l = large ? kLargeCupWon : kSmallCupWon;
    list.Blit(ScreenImage::kBackground, 0, 0, l.background, l.backgroundWidth, l.backgroundHeight);
    // Tested after the background, so the screen still has one, and before the flag and name are
    // looked up by this id.
    if (!IsTeamId(userTeam)) {
        return;
    }
    list.Blit(ScreenImage::kOverlay, l.panel.x, l.panel.y, kPanelCut, l.panelWidth, l.panelHeight);
    list.Text(l.greeting.x, l.greeting.y, kSecondBodyFont, "%s", l.greetingText);
    list.Flag(l.flag.x, l.flag.y, userTeam, kFullSizeFlag);
    list.CentredText(l.name.x, l.name.y, l.nameFont, "%s", TeamName(userTeam));
    list.Text(l.cupLine.x, l.cupLine.y, large ? kColumnFont : kSecondBodyFont, "YOU WON THE SOLSTAR 2011.");
    if (button.selected == kContinueButtonId && button.pressed != 0) {
        // The scale is a percentage: 80 gives 0.8, and a face 100 wide would be drawn 80 wide.
        const float s = button.scale / 100.0F;
        const auto w = static_cast<int>(static_cast<float>(l.continueFace->width) * s);
        const auto h = static_cast<int>(static_cast<float>(l.continueFace->height) * s);
        // Half the scaled size is taken off the centre, so the button grows and shrinks about its
        // middle and not from its corner.
        list.Blit(ScreenImage::kButtonSheet, l.continueCentre.x - w / 2, l.continueCentre.y - h / 2,
                  *l.continueFace, w, h);
    } else {
        list.Blit(ScreenImage::kButtonSheet, l.continueRest.x, l.continueRest.y, *l.continueFace,
                  l.continueWidth, l.continueHeight);
    }
    // Added after the button and at a fixed place, so the label does not move or scale with the
    // press.
    list.Text(l.continueLabel.x, l.continueLabel.y, kBodyFont, "Continue");
}

bool InCupWonContinue(std::int32_t x, std::int32_t y, bool large) {
    return (large ? kLargeCupWon.continueBox : kSmallCupWon.continueBox).Holds(x, y);
}

}  // namespace cup
