#pragma once
// The archives the game opens, by the file name the host serves them under.

namespace archives {
/// The game's main archive: shell pictures, menus, fonts and the shared match content.
inline constexpr const char* kCricket = "cricket.dat";
/// The players' figures and their kits.
inline constexpr const char* kFigures = "multitexture.dat";
}  // namespace archives
