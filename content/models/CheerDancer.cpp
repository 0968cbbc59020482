// "cheer_dancer_qv.m3d" and "cheer_dancer_qv.bvc": the cheer dancers, built like the players on the
// fielders' skeleton, in a short-sleeved top, a flared skirt over coloured tights and a cap, with a
// pom-pom in each hand, and the costume they wear ("cheer_dancer_dress_qv.png", painted to the
// players' kit plan: the skirt and tights take the trousers' colour, the pom-poms the cap's).

#include <cstddef>
#include <string>
#include <vector>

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
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/CheerDancerFigure.h"
#include "game/shell/assets/PlayerFigures.h"

namespace {

namespace fb = player_figures::fielder_bone;
namespace cd = cheer_dancer_figure;

// The skirt flares from the waist to above the knees; its hem follows the thighs a little so that a
// kick lifts it instead of passing through it.
void AddSkirt(FigureMesh& mesh, const Skeleton& skeleton) {
    struct Station {
        double y;
        double across;
        double depth;
    };
    constexpr Station kStations[] = {{1.02, 0.150, 0.115}, {0.93, 0.205, 0.165}, {0.74, 0.285, 0.245}};
    const double waist = skeleton[fb::kPelvis].joint.y;
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < std::size(kStations); ++i) {
        const Station& st = kStations[i];
        Ring r;
        r.centre = {0.0, st.y, 0.0};
        r.axis = {0.0, -1.0, 0.0};
        r.side = {1.0, 0.0, 0.0};
        r.across = st.across;
        r.depth = st.depth;
        r.v = static_cast<double>(i) / static_cast<double>(std::size(kStations) - 1);
        const double toLegs = st.y < waist ? 0.5 * (waist - st.y) / (waist - kStations[2].y) : 0.0;
        r.weights =
            Mix(OnBone(fb::kPelvis), Mix(OnBone(fb::kLeftThigh), OnBone(fb::kRightThigh), 0.5), toLegs);
        rings.push_back(r);
    }
    TubeStyle style;
    style.sides = 12;
    style.uv = kit_layout::Spot(kit_layout::kTrousers);
    AddTube(mesh, rings, style);
}

void AddPomPoms(FigureMesh& mesh, const Skeleton& skeleton) {
    BallStyle pom;
    pom.sides = 8;
    pom.rings = 5;
    pom.uv = kit_layout::Spot(kit_layout::kCap);
    for (const int hand : {fb::kLeftHand, fb::kBowlingHand}) {
        const int fingers = hand == fb::kLeftHand ? fb::kLeftFingers : fb::kCatchingHand;
        const glm::dvec3 centre = glm::mix(skeleton[hand].joint, skeleton[fingers].joint, 1.6);
        AddBall(mesh, centre, FrameAround({0.0, 1.0, 0.0}, {1.0, 0.0, 0.0}), {0.095, 0.095, 0.095},
                OnBone(hand), pom);
    }
}

bool AddCheerDancer(ContentSet& content, std::string& error) {
    const Skeleton skeleton = FielderSkeleton();
    FigureMesh mesh;
    Outfit outfit;
    outfit.tone = player_figures::kToneDusky;
    AddPlayerBody(mesh, skeleton, FielderBodyBones(), outfit);
    AddSkirt(mesh, skeleton);
    AddPomPoms(mesh, skeleton);
    BakeShading(mesh);
    FigureDescription description;
    description.meshName = "cheer_dancer_qv";
    description.textureName = cd::kKit;
    FigureFilesBytes bytes;
    if (!ExportFigure(mesh, skeleton, description, bytes, error)) {
        error = std::string(cd::kDancer.model) + ": " + error;
        return false;
    }
    content.AddToArchive(archives::kFigures, cd::kDancer.model, std::move(bytes.model));
    content.AddToArchive(archives::kFigures, cd::kDancer.coupler, std::move(bytes.coupler));

    // A white top with a magenta band, magenta skirt and tights, gold cap and pom-poms: bright
    // under the floodlights and unlike any team's kit.
    const KitDesign kit{Rgb8(0xf6, 0xf4, 0xf8),
                        Rgb8(0xd8, 0x1e, 0x78),
                        Rgb8(0xf2, 0xc2, 0x1c),
                        Rgb8(0xc8, 0x18, 0x6c),
                        Rgb8(0xf6, 0xc8, 0x20),
                        Rgb8(0xf6, 0xc8, 0x20),
                        "",
                        ""};
    Canvas canvas(kit_layout::kSize, kit_layout::kSize);
    if (!PaintKit(canvas, kit, error)) return false;
    return AddPicture(content, archives::kFigures, cd::kKit, canvas, error);
}

const ContentRegistration kCheerDancer{"models/cheer dancer", &AddCheerDancer};

}  // namespace
