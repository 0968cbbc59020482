#pragma once
// One set of stumps: three stumps and two bails, each its own piece so that a pivot clip can move
// it, built where they stand (the ground's bowler's end, or the striker's end for the stumps
// models).

#include <glm/glm.hpp>

#include "content/models/StaticMesh.h"

namespace stumps_mesh {

/// The pieces, in mesh order; the off stump is at -x.
enum Piece : int { kOffStump = 0, kMiddleStump, kLegStump, kOffBail, kLegBail, kPieceCount };

/// The piece of the set whose middle stump's foot is at `base`.
[[nodiscard]] StaticMesh PieceMesh(int piece, const glm::dvec3& base);
/// Where a piece turns about: a stump's foot, a bail's middle.
[[nodiscard]] glm::dvec3 PiecePivot(int piece, const glm::dvec3& base);

}  // namespace stumps_mesh
