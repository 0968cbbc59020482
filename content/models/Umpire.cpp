// "umpire_qv.m3d" and "umpire_qv.bvc": the umpire, built like the players on his own skeleton, in a
// white coat, dark trousers and a wide-brimmed white hat, with the kit he wears ("umpire_dress_qv.png",
// painted to the players' kit plan).

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/GameArchives.h"
#include "content/art/PictureEntry.h"
#include "content/models/BakedShading.h"
#include "content/models/FigureExport.h"
#include "content/models/FigureParts.h"
#include "content/models/KitLayout.h"
#include "content/models/KitPainter.h"
#include "content/models/PlayerBody.h"
#include "content/models/SceneRigs.h"
#include "game/shell/assets/CharacterFiles.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/UmpireFigure.h"

namespace {

namespace ub = umpire_bone;

// Maps the umpire's skeleton onto the bone roles that AddPlayerBody works with, so the players'
// body builder can serve him too. In each pair index 0 is left and 1 is right; a swap would bind a
// limb to the opposite side. The hat bone has no role here, so AddBrim binds to it directly.
BodyBones UmpireBodyBones() {
    BodyBones b;
    b.pelvis = ub::kPelvis;
    b.spine[0] = ub::kSpineLow;
    b.spine[1] = ub::kSpineMid;
    b.spine[2] = ub::kSpineHigh;
    // The spine entries run upwards, ending at the upper body bone.
    b.spine[3] = ub::kUpperBody;
    b.neck = ub::kNeck;
    b.head = ub::kHead;
    b.thigh[0] = ub::kLeftThigh;
    b.thigh[1] = ub::kRightThigh;
    b.knee[0] = ub::kLeftKnee;
    b.knee[1] = ub::kRightKnee;
    b.foot[0] = ub::kLeftAnkle;
    b.foot[1] = ub::kRightAnkle;
    b.toes[0] = ub::kLeftToes;
    b.toes[1] = ub::kRightToes;
    b.shoulder[0] = ub::kLeftShoulder;
    b.shoulder[1] = ub::kRightShoulder;
    b.upperArm[0] = ub::kLeftUpperArm;
    b.upperArm[1] = ub::kRightUpperArm;
    b.forearm[0] = ub::kLeftForearm;
    b.forearm[1] = ub::kRightForearm;
    b.hand[0] = ub::kLeftHand;
    b.hand[1] = ub::kRightHand;
    b.fingers[0] = ub::kLeftFingers;
    b.fingers[1] = ub::kRightFingers;
    b.thumb[0] = ub::kLeftThumb;
    b.thumb[1] = ub::kRightThumb;
    return b;
}

// The hat's wide brim round the crown of the cap.
void AddBrim(FigureMesh& mesh, const Skeleton& skeleton) {
    BallStyle brim;
    brim.sides = 12;
    brim.rings = 2;
    brim.uv = kit_layout::Spot(kit_layout::kBrim);
    // Placed from the head's joint, 0.135 up the y axis, though the brim is bound to the hat bone.
    const glm::dvec3 centre = skeleton[ub::kHead].joint + glm::dvec3(0.0, 0.135, 0.0);
    // Squashing the ball to 0.17 by 0.17 by 0.008 makes it a disc about 21 times as wide as it is
    // thick.
    AddBall(mesh, centre, FrameAround({0.0, 1.0, 0.0}, {1.0, 0.0, 0.0}), {0.17, 0.17, 0.008},
            OnBone(ub::kHat), brim);
}

bool AddUmpire(ContentSet& content, std::string& error) {
    const Skeleton skeleton = UmpireSkeleton();
    FigureMesh mesh;
    Outfit outfit;
    outfit.tone = player_figures::kToneFair;
    outfit.longSleeves = true;
    AddPlayerBody(mesh, skeleton, UmpireBodyBones(), outfit);
    AddBrim(mesh, skeleton);
    // Baked once body and brim are both in the mesh, so a part added below this call would go
    // without shading.
    BakeShading(mesh);
    FigureDescription description;
    description.meshName = "umpire_qv";
    // The same constant names the picture added at the end, which keeps the model's texture
    // reference and the painted kit in step.
    description.textureName = umpire_figure::kUmpireKit;
    FigureFilesBytes bytes;
    if (!ExportFigure(mesh, skeleton, description, bytes, error)) {
        // The exporter's own message is kept, with the model's file name put in front.
        error = std::string(character_files::kUmpireModel) + ": " + error;
        return false;
    }
    content.AddToArchive(archives::kFigures, character_files::kUmpireModel, std::move(bytes.model));
    content.AddToArchive(archives::kFigures, character_files::kUmpireCoupler, std::move(bytes.coupler));

    // In order: shirt, accent, trim, trousers, two headwear colours, lettering and number. Both
    // texts are empty, as in the Test whites.
    const KitDesign kit{Rgb8(0xf2, 0xf0, 0xe8),
                        Rgb8(0xe4, 0xe0, 0xd4),
                        Rgb8(0x1c, 0x24, 0x3c),
                        Rgb8(0x24, 0x26, 0x2c),
                        Rgb8(0xf4, 0xf2, 0xea),
                        Rgb8(0xf4, 0xf2, 0xea),
                        "",
                        ""};
    Canvas canvas(kit_layout::kSize, kit_layout::kSize);
    if (!PaintKit(canvas, kit, error)) return false;
    return AddPicture(content, archives::kFigures, umpire_figure::kUmpireKit, canvas, error);
}

// Hands AddUmpire over by pointer; nothing else here calls it.
const ContentRegistration kUmpire{"models/umpire", &AddUmpire};

}  // namespace
