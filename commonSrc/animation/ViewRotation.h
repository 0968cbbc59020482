#pragma once
// The rotation part of a view matrix from a camera's orientation quaternion.

#include <span>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Quaternion.h"

/// Writes into `m` (16 entries, column order) the rotation that takes world directions into the
/// camera's frame for a camera oriented by the unit quaternion `q`: the transpose of q's rotation.
/// The translation entries are 0 and m[15] is 1.0. Products are 16.16 multiplies and the doubled
/// components drop the lowest bit, so (0, 0, 0, 65534) gives exactly the identity.
void CreateMatrixFromQuaternion(Quaternion q, std::span<Fixed, 16> m);
