/*
 * Scales whole-pixel placements to 16.16 for drawing; the angle is kept in the quad, so turning
 * speed follows the call rate.
 */
#include "game/shell/LoadingRing.h"

#include "commonSrc/render/Quad.h"

void DrawLoadingRing(Quad& ring, const RingPlacement& placement) {
    ring.Render2D(placement.x * kFixedOne, placement.y * kFixedOne, placement.width * kFixedOne,
                  placement.height * kFixedOne);
    ring.SetRotation(ring.rotationAngles[0], ring.rotationAngles[1],
                     NextLoadingRingAngle(ring.rotationAngles[2]));
}
