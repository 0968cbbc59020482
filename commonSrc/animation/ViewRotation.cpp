/*
 * Expands a quaternion into a 4×4 rotation matrix in 16.16 with wrapping arithmetic.
 */
#include "commonSrc/animation/ViewRotation.h"

void CreateMatrixFromQuaternion(Quaternion q, std::span<Fixed, 16> m) {
    const Fixed x2 = FixedMul(q.x, kFixedTwo);
    const Fixed y2 = FixedMul(q.y, kFixedTwo);
    const Fixed z2 = FixedMul(q.z, kFixedTwo);
    const Fixed xx = FixedMul(q.x, x2), yy = FixedMul(q.y, y2), zz = FixedMul(q.z, z2);
    const Fixed xy = FixedMul(q.x, y2), xz = FixedMul(q.x, z2), yz = FixedMul(q.y, z2);
    const Fixed wx = FixedMul(q.w, x2), wy = FixedMul(q.w, y2), wz = FixedMul(q.w, z2);
    // The quaternion is not normalised here, so it must come in at unit length for a pure
    // rotation. With w one and the rest zero, the products vanish and the identity remains; a
    // quarter turn about z gives about -1 in m[1] and 1 in m[4].
    m[0] = WrapSub(kFixedOne, WrapAdd(yy, zz));
    m[1] = WrapSub(xy, wz);
    m[2] = WrapAdd(xz, wy);
    m[3] = 0;
    m[4] = WrapAdd(xy, wz);
    m[5] = WrapSub(kFixedOne, WrapAdd(xx, zz));
    m[6] = WrapSub(yz, wx);
    m[7] = 0;
    m[8] = WrapSub(xz, wy);
    m[9] = WrapAdd(yz, wx);
    m[10] = WrapSub(kFixedOne, WrapAdd(xx, yy));
    m[11] = 0;
    m[12] = 0;
    m[13] = 0;
    m[14] = 0;
    m[15] = kFixedOne;
}
