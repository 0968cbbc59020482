#pragma once
// The designs of the fourteen team flags, drawn flat into a 90 x 60 unit cloth. The atlas scales
// them into its cells and lights them.

#include <cairo.h>

namespace flag_designs {

inline constexpr double kWidth = 90;
inline constexpr double kHeight = 60;

/// Draws team `team`'s flag (0 Australia .. 13 Zimbabwe) over the cloth (0, 0)-(kWidth, kHeight) in
/// `cr`'s current units. Other numbers draw a plain navy cloth.
void DrawFlag(cairo_t* cr, int team);

}  // namespace flag_designs
