// "batsman_qv_*", "bowler_qv_*" and "wicketkeeper_qv_*": the players' figures in the three skin
// tones, each a model, its coupler and (batsman and bowler) its kit animation.

#include "content/models/PlayerModels.h"

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/GameArchives.h"
#include "content/models/BakedShading.h"
#include "content/models/PlayerBody.h"
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/PlayerFigures.h"

namespace {

namespace pf = player_figures;

// The kit the figures name until the match dresses them.
constexpr const char* kDefaultKit = "batsman_dress_qv_australia.png";

// Starts from the defaults of Outfit and sets only what differs, so the fielder's empty case means
// a cap, short sleeves, bare hands and no pads. The wicket-keeper leaves headwear alone and
// therefore keeps the cap.
Outfit OutfitOf(PlayerRole role, int tone) {
    Outfit o;
    o.tone = tone;
    switch (role) {
        case PlayerRole::kBatsman:
            o.headwear = Headwear::kHelmet;
            o.longSleeves = true;
            o.pads = true;
            o.hands = Hands::kBattingGloves;
            break;
        case PlayerRole::kFielder:
            break;
        case PlayerRole::kWicketKeeper:
            o.longSleeves = true;
            o.pads = true;
            o.hands = Hands::kKeepingGloves;
            break;
    }
    return o;
}

// The tone indexes the tables unchecked, so it must lie from 0 to kToneCount - 1. The
// wicket-keeper's return stands after the switch so that every path yields a reference.
const pf::FigureFiles& FilesOf(PlayerRole role, int tone) {
    const auto t = static_cast<std::size_t>(tone);
    switch (role) {
        case PlayerRole::kBatsman:
            return pf::kBatsman[t];
        case PlayerRole::kFielder:
            return pf::kBowler[t];
        case PlayerRole::kWicketKeeper:
            break;
    }
    return pf::kWicketKeeper[t];
}

// Cuts at the last dot, so "batsman_dress_qv_australia.png" gives "batsman_dress_qv_australia".
// With no dot, rfind gives npos and the whole name comes back.
std::string WithoutExtension(const char* name) {
    std::string s(name);
    return s.substr(0, s.rfind('.'));
}

// Stops at the first figure that fails; those added before it stay in `content`.
bool AddFigures(ContentSet& content, std::string& error) {
    for (PlayerRole role : {PlayerRole::kBatsman, PlayerRole::kFielder, PlayerRole::kWicketKeeper}) {
        const Skeleton skeleton = PlayerSkeleton(role);
        for (int tone = 0; tone < static_cast<int>(pf::kToneCount); ++tone) {
            // A new mesh for each figure, because BuildPlayerFigure adds to what it is given.
            FigureMesh mesh;
            if (!BuildPlayerFigure(role, tone, mesh, error)) return false;
            const pf::FigureFiles& files = FilesOf(role, tone);
            FigureDescription description;
            description.meshName = WithoutExtension(files.model);
            description.textureName = kDefaultKit;
            // A null name marks a figure without a kit animation: the description's field then
            // keeps its default, and nothing goes to the main archive below.
            if (files.kitAnimation != nullptr)
                description.kitAnimation = WithoutExtension(files.kitAnimation);
            FigureFilesBytes bytes;
            if (!ExportFigure(mesh, skeleton, description, bytes, error)) {
                // Puts the model's file name before the exporter's message, to tell which figure
                // failed.
                error.insert(0, std::string(files.model) + ": ");
                return false;
            }
            content.AddToArchive(archives::kFigures, files.model, std::move(bytes.model));
            content.AddToArchive(archives::kFigures, files.coupler, std::move(bytes.coupler));
            // The match registers the kit animations with the main archive selected.
            if (files.kitAnimation != nullptr)
                content.AddToArchive(archives::kCricket, files.kitAnimation, std::move(bytes.kitAnimation));
        }
    }
    return true;
}

const ContentRegistration kFigures{"models/players", &AddFigures};

}  // namespace

Skeleton PlayerSkeleton(PlayerRole role) {
    // The wicket-keeper shares the fielder's skeleton and differs only in outfit.
    return role == PlayerRole::kBatsman ? BatsmanSkeleton() : FielderSkeleton();
}

bool BuildPlayerFigure(PlayerRole role, int tone, FigureMesh& mesh, std::string& error) {
    const Skeleton skeleton = PlayerSkeleton(role);
    const BodyBones bones = role == PlayerRole::kBatsman ? BatsmanBodyBones() : FielderBodyBones();
    AddPlayerBody(mesh, skeleton, bones, OutfitOf(role, tone));
    if (role == PlayerRole::kBatsman) {
        AddBat(mesh, skeleton, pf::batsman_bone::kBat);
    } else {
        // Taken before the point is added: the old vertex count is the index the new vertex gets.
        // With 500 vertices present, the ball's is number 500.
        const std::size_t ball = mesh.vertices().size();
        AddBallPoint(mesh, skeleton, pf::fielder_bone::kCatchingHand);
        if (!PlaceAmongBoneVertices(mesh, pf::fielder_bone::kCatchingHand, {{ball, pf::kBallInHandVertex}})) {
            error = "the catching hand has too few vertices for the ball's";
            return false;
        }
    }
    // Baking comes last, once the body, the bat or ball point and the vertex order are settled.
    BakeShading(mesh);
    return true;
}
