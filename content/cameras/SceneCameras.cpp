// The paths of the umpire's signals and of the cut scenes, each filming its actors where they stand
// (scene_marks). A scene that ends with its camera lasts as long as its path; the others outlast
// the clips they film, holding their last shot.

#include "content/ContentRegistry.h"
#include "content/art/GameArchives.h"
#include "content/cameras/CameraEntry.h"
#include "content/clips/Gait.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/MatchModels.h"
#include "game/shell/assets/SceneMarks.h"

namespace {

namespace cp = camera_paths;
namespace sm = scene_marks;

// The umpire faces the striker's end; his signals are filmed from in front of him, from the off
// side or straight on, where the non-striker (on his left, at -x) does not stand in the way.
struct Signal {
    const char* file;
    glm::dvec3 from;  ///< Offsets from where he stands.
    glm::dvec3 to;
    double lookHeight;
    double fov;
};

void Umpire(std::vector<CameraPathBuilder>& out) {
    const Signal signals[] = {
        {cp::kUmpireFour, {3.4, 1.6, 6.0}, {2.2, 1.5, 4.6}, 1.35, 40.0},
        {cp::kUmpireSix, {1.2, 0.9, 6.5}, {0.9, 1.0, 5.0}, 1.6, 44.0},
        {cp::kUmpireOut, {1.9, 1.7, 4.2}, {1.3, 1.65, 3.0}, 1.4, 34.0},
        {cp::kUmpireNotOut, {0.9, 2.1, 5.0}, {0.7, 1.9, 3.8}, 1.45, 34.0},
        {cp::kUmpireThirdUmpire, {2.8, 1.5, 5.2}, {1.8, 1.5, 4.0}, 1.4, 38.0},
        {cp::kUmpireWide, {0.6, 1.4, 7.5}, {0.4, 1.4, 6.4}, 1.3, 46.0},
        {cp::kUmpireNoBall, {3.0, 1.5, 5.5}, {2.0, 1.5, 4.5}, 1.35, 42.0},
        {cp::kUmpireFreeHit, {3.6, 1.3, 5.0}, {2.4, 1.4, 4.2}, 1.5, 46.0},
        {cp::kUmpireCommon, {2.0, 1.6, 5.0}, {1.6, 1.6, 4.4}, 1.4, 38.0},
    };
    const glm::dvec3 umpire = At(sm::kUmpire);
    for (const Signal& s : signals) {
        const glm::dvec3 look = umpire + glm::dvec3(0.0, s.lookHeight, 0.0);
        CameraPathBuilder path(Stem(s.file));
        path.Shot(0, umpire + s.from, look, s.fov).Shot(3500, umpire + s.to, look, s.fov - 4.0).Hold(6000);
        out.push_back(std::move(path));
    }
}

// The dismissed batsman walks off towards the gate: the camera goes with him, a little ahead and
// on the bowler's side, and keeps him in the middle of the picture at his own pace.
void WalkOff(CameraPathBuilder& path) {
    const glm::dvec3 striker = At(sm::kStriker);
    const glm::dvec3 gate = At(sm::kPavilionGate);
    const glm::dvec3 toGate = glm::normalize(gate - striker);
    const Progress walk = Steady(sm::kWalkOffMetres, sm::kWalkOffPaceMs, sm::kWalkOffRampMs);
    constexpr int kStepMs = 500;
    constexpr glm::dvec3 kLook{0.0, 1.1, 0.0};
    constexpr glm::dvec3 kFromAtStart{5.4, 0.9, -6.9};
    constexpr glm::dvec3 kFromAtEnd{3.0, 1.3, -8.6};
    for (int ms = 0; ms <= sm::kWalkOffClipMs; ms += kStepMs) {
        const glm::dvec3 him = striker + toGate * walk.At(ms) + kLook;
        const double t = static_cast<double>(ms) / sm::kWalkOffClipMs;
        path.Shot(ms, him + glm::mix(kFromAtStart, kFromAtEnd, t), him, 40.0);
    }
    path.Hold(10000);
}

void Scenes(std::vector<CameraPathBuilder>& out) {
    const glm::dvec3 toss = At(sm::kToss, 1.3);
    const glm::dvec3 gate = At(sm::kPavilionGate, 1.2);
    const glm::dvec3 striker = At(sm::kStriker, 1.1);
    const glm::dvec3 bowler = At(sm::kBowlerFollowThrough, 1.3);
    const glm::dvec3 middle = At(sm::kPitchMiddle, 1.0);
    const glm::dvec3 box = At(match_models::kDrinksBoxSpot, 0.8);
    const auto add = [&](const char* file) -> CameraPathBuilder& {
        out.emplace_back(Stem(file));
        return out.back();
    };
    // The toss: round the three of them and up with the coin, then still while the captain chooses.
    add(cp::kToss)
        .Shot(0, toss + glm::dvec3(8.0, 1.8, -7.0), toss, 40.0)
        .Shot(3000, toss + glm::dvec3(6.0, 0.6, 2.5), toss + glm::dvec3(0.0, 0.5, 0.0), 36.0)
        .Shot(5000, toss + glm::dvec3(5.2, 0.4, 3.2), toss + glm::dvec3(0.0, 0.1, 0.0), 34.0)
        .Hold(9000);
    // The day's entry: the players come out of the tunnel and through the gate onto the field,
    // filmed from in front of them as they come. The scene ends with this path.
    add(cp::kEntryScene)
        .Shot(0, gate + glm::dvec3(-11.0, 0.6, -8.0), gate + glm::dvec3(5.0, 0.2, 2.5), 36.0)
        .Shot(5000, gate + glm::dvec3(-16.0, 1.0, -11.0), gate + glm::dvec3(-1.5, 0.1, -0.5), 38.0)
        .Shot(10000, gate + glm::dvec3(-19.5, 1.6, -3.5), gate + glm::dvec3(-8.4, 0.3, -3.1), 40.0);
    // The walk-ins are filmed by the tracking views; this path is seen at the end of a Test, where
    // the two batsmen celebrate at the middle of the pitch: round them from the bowler's end to the
    // off side. The walk-out after tea ends with it, so it outlasts the walk to the crease.
    add(cp::kBatsmanWalkIn)
        .Shot(0, middle + glm::dvec3(-2.0, 0.2, -7.5), middle + glm::dvec3(0.0, -0.1, 0.5), 38.0)
        .Shot(6000, middle + glm::dvec3(4.5, 0.4, -6.0), middle + glm::dvec3(0.0, -0.1, 0.5), 38.0)
        .Shot(12000, middle + glm::dvec3(7.0, 0.7, 2.0), middle + glm::dvec3(0.0, 0.0, 0.5), 40.0);
    WalkOff(add(cp::kBatsmanWalkOff));
    // The bowler walks back to his mark, filmed from beside the pitch.
    add(cp::kBowlerReturn)
        .Shot(0, bowler + glm::dvec3(5.5, 0.9, 5.5), bowler, 36.0)
        .Shot(4200, bowler + glm::dvec3(6.0, 1.1, 0.5), bowler + glm::dvec3(-0.3, -0.1, -5.0), 38.0)
        .Hold(7000);
    // The appeal: the bowler on his mark beside the middle of the pitch, turned round to the umpire
    // behind him, filmed from the umpire's side.
    const glm::dvec3 appealing = At(sm::kAppeal, 1.3);
    add(cp::kAppeal)
        .Shot(0, appealing + glm::dvec3(1.6, 0.3, -9.0), appealing + glm::dvec3(0.0, -0.2, 0.0), 36.0)
        .Shot(3000, appealing + glm::dvec3(1.2, 0.2, -7.5), appealing + glm::dvec3(0.0, -0.1, 0.0), 34.0)
        .Hold(6000);
    add(cp::kAgonyWhenOut)
        .Shot(0, striker + glm::dvec3(-3.0, 0.4, -4.5), striker, 34.0)
        .Shot(4000, striker + glm::dvec3(-2.0, 0.3, -3.2), striker + glm::dvec3(0.0, 0.3, 0.0), 30.0)
        .Hold(6000);
    add(cp::kBoundaryAgony)
        .Shot(0, bowler + glm::dvec3(-2.8, 0.2, 5.5), bowler, 34.0)
        .Shot(3500, bowler + glm::dvec3(-1.8, 0.3, 4.0), bowler + glm::dvec3(0.0, 0.2, 0.0), 30.0)
        .Hold(6000);
    // The milestone: round the striker with his bat raised, looking at his waist so that the whole
    // of him stands above the milestone bar across the foot of the screen.
    const glm::dvec3 waist = striker + glm::dvec3(0.0, -0.15, 0.0);
    add(cp::kMilestone)
        .Shot(0, striker + glm::dvec3(4.0, 0.4, -6.0), waist, 36.0)
        .Shot(3500, striker + glm::dvec3(-1.0, 0.3, -5.5), waist + glm::dvec3(0.0, 0.1, 0.0), 36.0)
        .Shot(6500, striker + glm::dvec3(-4.5, 0.5, -4.0), waist + glm::dvec3(0.0, 0.1, 0.0), 38.0)
        .Hold(8000);
    // The review: the camera holds on frame 2, square on to the striker's popping crease.
    const double crease = match_models::kStrikerStumps[2] - 1.5;
    add(cp::kRunOutReview).Shot(0, {14.0, 1.4, crease}, {0.0, 0.5, crease}, 30.0).Hold(4000);
    // The end of the over: behind the bowler's end looking down the pitch as the balls leave the
    // hand, then down the pitch with them, so that by the time they pitch and pass the stumps the
    // camera is close enough for each track to read as a line of its own; it holds there after the
    // replay, showing the finished tracks.
    add(cp::kHawkEye)
        .Shot(0, {0.0, 5.0, -20.0}, {0.0, 0.6, 2.0}, 34.0)
        .Shot(7500, {0.0, 2.8, -6.0}, {0.0, 0.5, 9.0}, 28.0)
        .Shot(10500, {0.3, 1.9, 0.0}, {0.0, 0.5, 11.5}, 26.0)
        .Hold(16000);
    // The cheer dancers by the boundary, from the grass in front of them with the crowd behind,
    // closing in as they dance.
    const glm::dvec3 dancers = (At(sm::kCheerDancers[0], 1.1) + At(sm::kCheerDancers[1], 1.1)) * 0.5;
    add(cp::kCheerleaders)
        .Shot(0, dancers + glm::dvec3(-9.5, 1.6, -4.0), dancers, 36.0)
        .Shot(5000, dancers + glm::dvec3(-6.0, 0.9, -5.5), dancers + glm::dvec3(0.0, 0.1, 0.0), 36.0)
        .Hold(7000);
    // Walking off at a break and at the close: the players leave the square towards the gate, filmed
    // from behind the striker's end. The walk-out at the end of an innings ends with this path.
    add(cp::kEndOfDay)
        .Shot(0, {-6.0, 2.4, 17.0}, {1.5, 1.1, 7.0}, 44.0)
        .Shot(4000, {-2.0, 2.6, 19.0}, {5.0, 1.1, 8.5}, 44.0)
        .Shot(8000, {6.0, 2.8, 21.0}, {9.0, 1.1, 9.5}, 44.0);
    add(cp::kWalkingEndOfMatch)
        .Shot(0, {-7.0, 2.8, -4.0}, {1.0, 1.1, 6.0}, 44.0)
        .Shot(4500, {-4.0, 3.0, 1.0}, {5.0, 1.1, 8.0}, 44.0)
        .Shot(9000, {2.0, 3.2, 4.0}, {9.0, 1.1, 10.0}, 44.0);
    add(cp::kTeaBreak)
        .Shot(0, box + glm::dvec3(6.0, 2.2, -5.0), box, 44.0)
        .Shot(4500, box + glm::dvec3(6.5, 1.6, 3.0), box, 42.0)
        .Shot(9000, box + glm::dvec3(1.0, 2.0, 7.0), box, 44.0);
    add(cp::kBatsmanWinning)
        .Shot(0, middle + glm::dvec3(6.0, 1.0, -7.0), middle, 40.0)
        .Shot(5000, middle + glm::dvec3(7.0, 1.4, 4.0), middle, 42.0)
        .Shot(10000, middle + glm::dvec3(-3.0, 2.0, 8.0), middle, 44.0);
    add(cp::kBowlerWinning)
        .Shot(0, middle + glm::dvec3(-7.0, 1.2, -6.0), middle, 42.0)
        .Shot(5000, middle + glm::dvec3(-7.0, 1.8, 5.0), middle, 44.0)
        .Shot(10000, middle + glm::dvec3(4.0, 2.4, 8.0), middle, 46.0);
}

bool AddSceneCameras(ContentSet& content, std::string& error) {
    std::vector<CameraPathBuilder> paths;
    Umpire(paths);
    Scenes(paths);
    for (const CameraPathBuilder& path : paths) {
        if (!AddCameraPath(content, archives::kCricket, path, error)) return false;
    }
    return true;
}

const ContentRegistration kSceneCameras{"cameras/scenes", &AddSceneCameras};

}  // namespace
