#pragma once
// The ground's textures: the pitch with its creases, the advertising boards, the crowd in the
// stands and the floodlights' lamps. Each is painted once; none is repeated across a surface (the
// game's texture coordinates cannot tile), and the distant ones keep to broad, calm shapes because
// the game draws without mipmaps.

#include <glm/glm.hpp>

#include <string>

#include "content/art/Canvas.h"

namespace ground_textures {

/// The square: 5 m across (u, from x = -2.5) by 32 m along the pitch (v, from z = -16), the
/// pitch and its creases on the middle stripe's grass.
inline constexpr const char* kPitch = "ground_pitch.png";
inline constexpr int kPitchWidth = 128;
inline constexpr int kPitchHeight = 512;
/// Four boards one above another, each the full width and a quarter of the height.
inline constexpr const char* kBoards = "ground_boards.png";
inline constexpr int kBoardsWidth = 256;
inline constexpr int kBoardsHeight = 128;
inline constexpr int kBoardCount = 4;
/// Rows of spectators, front row at the bottom.
inline constexpr const char* kCrowd = "ground_crowd.png";
inline constexpr int kCrowdSize = 256;
/// The face of a floodlight's head: lamps in a grid, lit.
inline constexpr const char* kLamps = "ground_lamps.png";
inline constexpr int kLampsSize = 64;
/// A floodlight's glow: white fading to clear.
inline constexpr const char* kGlow = "ground_glow.png";
inline constexpr int kGlowSize = 64;

/// The grass of mown stripe `stripe` (0 the middle one, which the pitch texture is painted on;
/// negative to -x), before the light.
[[nodiscard]] glm::dvec3 StripeGrass(int stripe);

bool PaintPitch(Canvas& canvas, std::string& error);
bool PaintBoards(Canvas& canvas, std::string& error);
bool PaintCrowd(Canvas& canvas, std::string& error);
bool PaintLamps(Canvas& canvas, std::string& error);
bool PaintGlow(Canvas& canvas, std::string& error);

}  // namespace ground_textures
