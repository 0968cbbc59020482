#pragma once
// The match's pictures, as the match module and its players' controllers hold their image ids.

#include <cstddef>

/// The match's pictures in image group 7, by their registration order.
enum MatchImage : std::size_t {
    kMatchBackgroundImage = 0,   ///< "background.tga".
    kMatchDataPageImage = 1,     ///< "match_data_page.png".
    kMatchButtonSheetImage = 2,  ///< "all_parts_2.png".
    kMatchFlagAtlasImage = 3,    ///< "flags.png".
};
