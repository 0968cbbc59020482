#pragma once
// Distances between points, a ground-plane point-in-triangle test, a heading helper and a matrix
// conversion to floating point. Coordinates are 16.16 metres; y is up and the ground is x-z.

#include <span>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Vector3.h"

/// The distance from a to b. A coordinate difference of 30.0 or more (a − b, signed) counts only
/// its whole metres, so the result can depend on the argument order. Summed in 64 bits: distances
/// up to 32767.0 hold, larger ones saturate.
[[nodiscard]] Fixed Distance(Vector3 a, Vector3 b);
/// The ground-plane distance from (x1, z1) to (x2, z2).
[[nodiscard]] Fixed Distance(Fixed x1, Fixed z1, Fixed x2, Fixed z2);
/// The distance from (x1, y1, z1) to (x2, y2, z2).
[[nodiscard]] Fixed Distance(Fixed x1, Fixed y1, Fixed z1, Fixed x2, Fixed y2, Fixed z2);
/// 1 when (px, pz) is inside the triangle of the three ground corners, else 0 (crossing-number test;
/// points on the edge of least z count as inside).
[[nodiscard]] int PointinTriangle(Fixed px, Fixed pz, Fixed x1, Fixed z1, Fixed x2, Fixed z2, Fixed x3,
                                  Fixed z3);
/// The heading in whole degrees (0..360) from (x1, z1) toward (x0, z0); 0 for points closer than
/// 3000 raw units.
[[nodiscard]] int LookAtPos(Fixed x0, Fixed z0, Fixed x1, Fixed z1);
/// The ground point at `distance` along the heading a1 + a2 (16.16 degrees): (sin·r, 0, cos·r).
[[nodiscard]] Vector3 CalculatePredictor(Fixed a1, Fixed a2, Fixed distance);
/// Converts 16 fixed entries to floats (× 1/65536 in double, stored as float).
void ConvertMatrix(std::span<const Fixed, 16> fixedEntries, std::span<float, 16> floatEntries);
