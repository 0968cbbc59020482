#pragma once
// Pivot-clip keys from rigid motions. The renderer places a mesh under a pivot key by its
// translation, then turns it about z, y and x in that order (each right-handed, in degrees), so a
// turn `turn` about a point `pivot` followed by a move `move` is the key whose translation is
// pivot + move - turn·pivot.

#include <glm/glm.hpp>

#include "content/formats/PivWriter.h"

/// The key at `frame` that turns a mesh by `turn` about `pivot` and then moves it by `move`.
[[nodiscard]] PivKey RigidKey(int frame, const glm::dmat3& turn, const glm::dvec3& pivot,
                              const glm::dvec3& move);
/// The angles (degrees about x, y, z, each in [-180, 180)) whose product Rz·Ry·Rx is `turn`.
[[nodiscard]] glm::dvec3 PivotAngles(const glm::dmat3& turn);
/// The turn by `degrees` about `axis` (any length but zero).
[[nodiscard]] glm::dmat3 TurnAbout(const glm::dvec3& axis, double degrees);
