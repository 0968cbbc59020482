#pragma once
// The pictures of the game's screens: file names as the game asks for them and the sizes the
// generator makes them at. Full-screen art covers the 480 x 320 virtual screen at the top left of
// its texture; the rest of the texture repeats the art's right and bottom edges for two texels and
// is then opaque white, which the engine's padding would add anyway.

#include "game/shell/assets/SpriteRect.h"

namespace pictures {

/// The size of the art of a full-screen picture: the virtual screen.
inline constexpr std::int32_t kScreenArtWidth = 480;
inline constexpr std::int32_t kScreenArtHeight = 320;

/// The start-up picture, drawn by the title frames and the loading screens while it is shown.
inline constexpr PictureFile kTitle{"titlescreen_1.png", 512, 512};
/// The one background of the loading screens, menus and scorecards. The game asks for it as
/// "background.tga" too, which the texture cache serves from this file. Its lower right stays calm
/// for the loading screens' "Loading" and turning ring.
inline constexpr PictureFile kBackground{"background.png", 512, 512};
/// The name under which the menus and the match register the background.
inline constexpr const char* kBackgroundAlias = "background.tga";
/// The translucent panel that menus, prompts and scorecards lay over the background: `kPanelArt`
/// at the top left of a transparent picture. The scorecards draw 1024 x 630 of it unscaled at (7, 15).
inline constexpr PictureFile kPanel{"common_trans_02.png", 1024, 1024};
inline constexpr SpriteRect kPanelArt{0, 0, 460, 297};
/// The ring turned by the loading screens, drawn whole at 26 x 25 pixels (43 x 43 on the large layout).
inline constexpr PictureFile kLoadingRing{"loading_ring.png", 64, 64};
/// The game's badge and the word under it on the screen shown while textures are rebuilt.
inline constexpr PictureFile kGameIcon{"gameicon.png", 64, 64};
inline constexpr PictureFile kResuming{"resuming.png", 128, 32};

/// The menu's sprite sheet (rectangles in SpriteRects.h, `menu_sprites`).
inline constexpr PictureFile kMenuSheet{"all_parts.png", 512, 512};
/// The match's button and HUD sheet (rectangles in SpriteRects.h, `hud_sprites`). The rectangles the
/// match's pages name lie in its upper half; those they leave open lie in its lower half.
inline constexpr PictureFile kHudSheet{"all_parts_2.png", 512, 1024};
/// The fourteen team flags (cells in SpriteRects.h, `flag_sprites`).
inline constexpr PictureFile kFlags{"flags.png", 512, 256};
/// The main menu's cup button.
inline constexpr PictureFile kCupButton{"solstar_menu.png", 128, 256};
/// The team-selection page's picture, drawn over the page's widgets: their windows stay transparent.
/// It is drawn whole, so past its repeated edges the texture is clear rather than white.
inline constexpr PictureFile kTeamScreen{"screen1.png", 512, 512};
/// The scorecards' card panel, drawn whole at (x, 0).
inline constexpr PictureFile kMatchDataPage{"match_data_page.png", 512, 512};

}  // namespace pictures
