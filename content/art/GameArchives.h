#pragma once
// The archives the game opens, by the file name the host serves them under.

namespace archives {
/// The game's main archive: shell pictures, menus, fonts and the shared match content.
inline constexpr const char* kCricket = "cricket.dat";
/// The players' figures and their kits.
inline constexpr const char* kFigures = "multitexture.dat";
/// The screen effects' archive: current while the match builds its effects, which read nothing from
/// it (their pictures lie in the main archive), so it is written without entries.
inline constexpr const char* kEffects = "effects_vfx.dat";
}  // namespace archives
