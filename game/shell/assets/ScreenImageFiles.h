#pragma once
// The screen pictures that the menus and the match register with the image manager, in the order of
// their ids (group x 1000 + position). The pictures themselves are described in ScreenPictures.h.

#include <array>

#include "game/shell/assets/ScreenPictures.h"

namespace screen_images {

/// Image group 1, registered by the first menu loading step: ids 1000 to 1003.
inline constexpr std::array<const char*, 4> kMenuImages{pictures::kMenuSheet.name, pictures::kBackgroundAlias,
                                                        pictures::kTeamScreen.name, pictures::kFlags.name};

/// Image group 7, registered by the match content loading: ids 7000 to 7003.
inline constexpr std::array<const char*, 4> kMatchImages{pictures::kBackgroundAlias,
                                                         pictures::kMatchDataPage.name,
                                                         pictures::kHudSheet.name, pictures::kFlags.name};

}  // namespace screen_images
