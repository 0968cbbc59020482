#pragma once
// The screen pictures that the menus and the match register with the image manager, in the order of
// their ids (group x 1000 + position).

#include <array>

namespace screen_images {

/// Image group 1, registered by the first menu loading step: ids 1000 to 1003.
inline constexpr const char* kMenuPartsSheet = "all_parts.png";
inline constexpr const char* kMenuBackground = "background.tga";
inline constexpr const char* kMenuScreen = "screen1.png";
inline constexpr const char* kMenuFlags = "flags.png";
inline constexpr std::array<const char*, 4> kMenuImages{kMenuPartsSheet, kMenuBackground, kMenuScreen,
                                                        kMenuFlags};

/// Image group 7, registered by the match content loading: ids 7000 to 7003.
inline constexpr const char* kMatchBackground = "background.tga";
inline constexpr const char* kMatchDataPage = "match_data_page.png";
inline constexpr const char* kMatchButtonSheet = "all_parts_2.png";
inline constexpr const char* kMatchFlags = "flags.png";
inline constexpr std::array<const char*, 4> kMatchImages{kMatchBackground, kMatchDataPage, kMatchButtonSheet,
                                                         kMatchFlags};

}  // namespace screen_images
