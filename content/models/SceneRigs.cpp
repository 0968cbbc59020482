/*
 * Builds two skeletons in their binding poses, one bone at a time. For the umpire, the fielder's
 * skeleton is built first and its joints are looked up by name; those are copied across, and the
 * bones the players lack are placed by small offsets from them. Parents are given as fixed numbers
 * from umpire_bone, so the Add calls must run in exactly that numbering.
 */
#include "content/models/SceneRigs.h"

#include "content/models/PlayerRigs.h"
#include "game/shell/assets/UmpireFigure.h"

namespace {

namespace ub = umpire_bone;

}  // namespace

Skeleton UmpireSkeleton() {
    // The players' joints, borrowed by name, so that the umpire is built like them.
    const Skeleton f = FielderSkeleton();
    // Each name asked for must exist in the fielder's skeleton: Find gives -1 for an unknown one,
    // and that would index outside the bones.
    const auto joint = [&](const char* name) { return f[f.Find(name)].joint; };
    // The players' foot joint becomes the umpire's ankle; his own foot bones are separate ones,
    // added below.
    const glm::dvec3 leftAnkle = joint("left foot");
    const glm::dvec3 rightAnkle = joint("right foot");
    const glm::dvec3 midFoot(0.0, 0.0, 0.045);
    Skeleton s;
    // Add numbers bones by position and checks only that a parent is already there, so a bone
    // moved or inserted here would silently shift the later ones onto wrong parents.
    s.Add("pelvis", -1, joint("pelvis"));
    s.Add("spine low", ub::kPelvis, joint("spine low"));
    s.Add("spine mid", ub::kSpineLow, joint("spine mid"));
    s.Add("spine high", ub::kSpineMid, joint("spine high"));
    s.Add("upper body", ub::kSpineHigh, joint("upper body"));
    s.Add("neck", ub::kUpperBody, joint("neck"));
    s.Add("head", ub::kNeck, joint("head"));
    s.Add("hat", ub::kHead, joint("head") + glm::dvec3(0.0, 0.2, -0.01));
    s.Add("left shoulder", ub::kUpperBody, joint("left shoulder"));
    s.Add("left upper arm", ub::kLeftShoulder, joint("left upper arm"));
    s.Add("left forearm", ub::kLeftUpperArm, joint("left forearm"));
    s.Add("left hand", ub::kLeftForearm, joint("left hand"));
    s.Add("left fingers", ub::kLeftHand, joint("left fingers"));
    s.Add("right shoulder", ub::kUpperBody, joint("right shoulder"));
    s.Add("right upper arm", ub::kRightShoulder, joint("right upper arm"));
    s.Add("right forearm", ub::kRightUpperArm, joint("right forearm"));
    s.Add("right hand", ub::kRightForearm, joint("right hand"));
    s.Add("right fingers", ub::kRightHand, joint("right fingers"));
    s.Add("left thigh", ub::kPelvis, joint("left thigh"));
    s.Add("left knee", ub::kLeftThigh, joint("left knee"));
    s.Add("left ankle", ub::kLeftKnee, leftAnkle);
    s.Add("right thigh", ub::kPelvis, joint("right thigh"));
    s.Add("right knee", ub::kRightThigh, joint("right knee"));
    s.Add("right ankle", ub::kRightKnee, rightAnkle);
    const HandAxes left = BindingHand(false);
    // Worked out from the hand's axes, 3 cm along the fingers and 2.5 cm out along the thumb,
    // while the right thumb is taken from the fielder as it stands.
    s.Add("left thumb", ub::kLeftHand, joint("left hand") + left.fingers * 0.03 + left.thumb * 0.025);
    s.Add("right thumb", ub::kRightHand, joint("right thumb"));
    s.Add("collar", ub::kUpperBody, joint("neck") + glm::dvec3(0.0, -0.03, -0.03));
    s.Add("coat tail", ub::kPelvis, joint("pelvis") + glm::dvec3(0.0, -0.1, -0.11));
    // Only the ankle's x is kept: the joint lies on the ground at z = 0.045, wherever the ankle
    // is.
    s.Add("left foot", ub::kLeftAnkle, glm::dvec3(leftAnkle.x, 0.0, 0.0) + midFoot);
    s.Add("left toes", ub::kLeftFoot, joint("left toes"));
    // Straight below the ankle at y = 0, and a child of the ankle, so turning the foot bone does
    // not move it.
    s.Add("left sole", ub::kLeftAnkle, glm::dvec3(leftAnkle.x, 0.0, leftAnkle.z));
    s.Add("right sole", ub::kRightAnkle, glm::dvec3(rightAnkle.x, 0.0, rightAnkle.z));
    s.Add("right foot", ub::kRightAnkle, glm::dvec3(rightAnkle.x, 0.0, 0.0) + midFoot);
    s.Add("right toes", ub::kRightFoot, joint("right toes"));
    return s;
}

Skeleton CoinSkeleton() {
    Skeleton s;
    s.Add("coin", -1, {0.0, 0.0, 0.0});
    return s;
}
