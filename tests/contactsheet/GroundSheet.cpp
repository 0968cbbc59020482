// orv_ground_sheet --content DIR --out FILE.png [--cam PATH,...] [--times MS|end,...]
//                  [--shot EX,EY,EZ,TX,TY,TZ,FOV]... [--players] [--stumps MODEL,FRAME,...]
//                  [--bowler CLIP] [--actor MODEL,CLIP]... [--cell WxH] [--time-frames N]
//
// Draws the ground of the generated content as the match does (the stadium added to the renderer's
// list and drawn with everything else in it), with the striker's stumps, the ball and the pitch
// marker where the match puts them; with --players also a batsman at each end, a keeper, a bowler
// and the umpire in their waiting clips with their ground shadows, to judge the scale. --stumps
// shows one of the stumps models at frames of its pivot clip in place of the whole stumps, each
// frame a picture of every shot. --bowler puts the bowler at the origin playing CLIP in step with
// each camera path's time, as the match plays a run-up; --actor adds any figure at the origin
// playing a scene's clip the same way (the coupler of the same name is loaded where there is one).
// --time-frames draws each picture N more times and prints the mean time a frame took to draw. Each row
// is a camera path played by the engine's cinematic camera at the given times ("end" is the pose the camera
// manager holds between deliveries: 5 ms before the end), or one fixed shot per --shot.

#include <GLES/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/camera/QuaternionCamera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/PCOGLESRenderer.h"
#include "commonSrc/render/SurfaceSize.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/Material.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "content/formats/A3dWriter.h"
#include "content/models/SceneRigs.h"
#include "game/shell/assets/CharacterFiles.h"
#include "game/shell/assets/MatchModels.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/SceneMarks.h"
#include "game/shell/assets/UmpireFigure.h"
#include "tests/render/MemoryArchiveHost.h"
#include "tests/support/GlContext.h"
#include "tests/support/PngFile.h"

namespace {

// Renders the match ground as a grid of pictures, seen along camera paths or from fixed shots, and
// writes it as one PNG. Parse fills Options; main then loads three archives, sets up the stadium,
// stumps, ball and marker, and has Figure build any people. The wanted pictures are first listed
// as cells with a row and a column, which gives the sheet's size, and then each cell picks its
// camera, moves what depends on time, draws and is copied into place. Loading depends on which
// archive is current, so the order of the SetDatFile calls matters.
constexpr const char* kStadiumArchive = "stadium.dat";
constexpr const char* kMainArchive = "cricket.dat";
constexpr const char* kFigureArchive = "multitexture.dat";

// One fixed view, with its positions in world units and the lens angle in degrees. The eye and the
// target must differ, and the line between them must not be vertical, or Aim has no direction to
// work from.
struct Shot {
    double eye[3]{};
    double target[3]{};
    double fov = 35.0;
};

struct Options {
    std::filesystem::path content;
    std::filesystem::path out;
    std::vector<std::string> paths;
    // Kept as text because "end" can stand among the numbers; it can be worked out only once the
    // camera path is loaded.
    std::vector<std::string> times{"0"};
    std::vector<Shot> shots;
    bool players = false;
    std::string stumpsModel;
    // The single default frame gives each shot one picture even when --stumps is not used.
    std::vector<int> stumpsFrames{0};
    std::string bowlerClip;
    std::vector<std::pair<std::string, std::string>> actors;
    int timeFrames = 0;
    int cellWidth = 480;
    int cellHeight = 320;
};

// Keeps empty parts, so "a,,b" has three, and returns one empty part for an empty string. Callers
// that need a certain number of parts check the size.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t comma = s.find(',', start);
        out.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the following argument by advancing i, or gives an empty string when there is
        // none.
        const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "--content") {
            o.content = value();
        } else if (arg == "--out") {
            o.out = value();
        } else if (arg == "--cam") {
            // A second --cam replaces the first list, as --times does, while --shot and --actor
            // add to theirs each time.
            o.paths = Split(value());
        } else if (arg == "--times") {
            o.times = Split(value());
        } else if (arg == "--shot") {
            Shot s;
            // All seven numbers are required. They are read into a local Shot, so a half-read one
            // never reaches the options.
            if (std::sscanf(value().c_str(), "%lf,%lf,%lf,%lf,%lf,%lf,%lf", &s.eye[0], &s.eye[1], &s.eye[2],
                            &s.target[0], &s.target[1], &s.target[2], &s.fov) != 7)
                return false;
            o.shots.push_back(s);
        } else if (arg == "--stumps") {
            const std::vector<std::string> parts = Split(value());
            // A model and at least one frame are needed: "name,0,5,9" shows that model at frames
            // 0, 5 and 9.
            if (parts.size() < 2) return false;
            o.stumpsModel = parts[0];
            o.stumpsFrames.clear();
            for (std::size_t k = 1; k < parts.size(); ++k)
                o.stumpsFrames.push_back(std::atoi(parts[k].c_str()));
        } else if (arg == "--actor") {
            const std::vector<std::string> parts = Split(value());
            if (parts.size() != 2) return false;
            o.actors.push_back({parts[0], parts[1]});
        } else if (arg == "--time-frames") {
            o.timeFrames = std::atoi(value().c_str());
        } else if (arg == "--bowler") {
            o.bowlerClip = value();
        } else if (arg == "--players") {
            o.players = true;
        } else if (arg == "--cell") {
            if (std::sscanf(value().c_str(), "%dx%d", &o.cellWidth, &o.cellHeight) != 2) return false;
        } else {
            std::fprintf(stderr, "orv_ground_sheet: unexpected argument '%s'\n", arg.c_str());
            return false;
        }
    }
    // Either kind of view is enough, and both may be given together; the shots are then placed
    // below the camera paths.
    return !o.content.empty() && !o.out.empty() && (!o.paths.empty() || !o.shots.empty()) &&
           o.cellWidth > 0 && o.cellHeight > 0;
}

// 16.16 fixed point, rounded to the nearest step: 35.0 becomes 2293760.
Fixed ToFixed(double v) { return static_cast<Fixed>(std::lround(v * 65536.0)); }

// Points the camera from the shot's eye to its target and sets its lens. An eye at (0, 2, 10) with
// a target at (0, 2, 0) gives forward (0, 0, -1), up (0, 1, 0) and right (1, 0, 0). The depth
// range of 1 to 900 is the one used for the camera paths too, so both kinds of picture cut the
// scene at the same distances.
void Aim(QuaternionCamera& camera, const Shot& s, int width, int height) {
    double f[3] = {s.target[0] - s.eye[0], s.target[1] - s.eye[1], s.target[2] - s.eye[2]};
    const double fl = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    for (double& c : f)
        c /= fl;
    // World up less its part along forward, made unit length below, so the picture stays level
    // however the shot is tilted.
    double u[3] = {-f[1] * f[0], 1.0 - f[1] * f[1], -f[1] * f[2]};
    const double ul = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (double& c : u)
        c /= ul;
    camera.SetPerspective(width * kFixedOne, height * kFixedOne, ToFixed(s.fov), kFixedOne, 900 * kFixedOne);
    camera.SetPosition(ToFixed(s.eye[0]), ToFixed(s.eye[1]), ToFixed(s.eye[2]));
    camera.SetForwardVector(ToFixed(f[0]), ToFixed(f[1]), ToFixed(f[2]));
    camera.SetUpVector(ToFixed(u[0]), ToFixed(u[1]), ToFixed(u[2]));
    // The right vector is forward × up, and has unit length already because the two are square to
    // each other.
    camera.SetRightVector(ToFixed(f[1] * u[2] - f[2] * u[1]), ToFixed(f[2] * u[0] - f[0] * u[2]),
                          ToFixed(f[0] * u[1] - f[1] * u[0]));
}

// Builds a figure ready to draw and gives its ownership to the caller. The model, coupler, clip
// and kit are loaded from whichever archive is current, so the caller must choose it first. The
// coupler, kit and clip may each be null and are then left out.
std::unique_ptr<Puppet> Figure(Engine& engine, const char* model, const char* coupler, const char* kit,
                               TextureManager& textures, const std::array<double, 3>& at, double yaw,
                               const char* clip) {
    auto p = std::make_unique<Puppet>(&engine);
    p->LoadModel(model);
    if (coupler != nullptr) p->AddVertexBoneCouplerFile(coupler);
    // Without a clip a figure has no pose at all; stand it in its waiting clip where there is one.
    if (clip != nullptr && engine.animationManager->AddAnimation(clip) == 1) {
        p->SetAnimationMode(1);
        p->EnableAnimation(clip, true);
    } else if (std::string_view(model) == character_files::kUmpireModel) {
        // Until his own clips exist, the umpire stands in his binding pose where he watches from.
        A3dClip stand;
        stand.name = "umpire standing";
        const Skeleton rig = UmpireSkeleton();
        for (int b = 0; b < rig.size(); ++b) {
            glm::dvec3 offset = rig.Offset(b);
            // The root bone carries the umpire's place on the ground, because main puts his puppet
            // at the origin. Only x and z are added, so the rig's own root height stays.
            if (b == 0) offset += glm::dvec3(scene_marks::kUmpire[0], 0.0, scene_marks::kUmpire[2]);
            A3dTrack track;
            track.boneId = b;
            // One key at time 0 with no rotation and unit scale, so each bone keeps just its
            // offset in the rig, which gives the binding pose.
            track.quaternionKeys.push_back({0, {0.0, 0.0, 0.0, 1.0}});
            track.translationKeys.push_back({0, {offset.x, offset.y, offset.z}});
            track.scaleKeys.push_back({0, {1.0, 1.0, 1.0}});
            stand.tracks.push_back(std::move(track));
        }
        std::vector<std::uint8_t> bytes;
        std::string error;
        // The clip is written to memory and registered under a made-up file name. If either step
        // fails, the umpire is still returned, but with no clip enabled.
        if (WriteA3d(stand, bytes, error) &&
            engine.animationManager->CreateAnimation("umpire_standing.a3d", bytes) == 1) {
            p->SetAnimationMode(1);
            p->EnableAnimation("umpire_standing.a3d", true);
        }
    }
    if (kit != nullptr) {
        // A model without a first material keeps its own look, and the kit is then not loaded at
        // all.
        if (Material* m = p->GetMaterial(0)) m->texture = textures.Load(kit, false);
    }
    p->SetTranslation(ToFixed(at[0]), ToFixed(at[1]), ToFixed(at[2]));
    p->SetRotation(ToFixed(yaw), 0, 0);
    // Called after the placement so that the pose and the position are both taken in. Figures that
    // neither run in nor act are not updated again in main, so this call settles how they stand in
    // every picture.
    p->Update(0, true);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fputs(
            "usage: orv_ground_sheet --content DIR --out FILE.png [--cam PATH,...] [--times MS|end,...]\n"
            "       [--shot EX,EY,EZ,TX,TY,TZ,FOV]... [--players] [--cell WxH]\n",
            stderr);
        return 2;
    }
    _pc_ren_screen_width = static_cast<float>(o.cellWidth);
    _pc_ren_screen_height = static_cast<float>(o.cellHeight);
    // Created before the renderer and declared ahead of the managers, so that it is destroyed
    // after them, on the early returns as well.
    GlContext gl(o.cellWidth, o.cellHeight);
    if (!gl.ok()) {
        std::fputs("orv_ground_sheet: no surfaceless EGL context with OpenGL ES 1.1\n", stderr);
        return 1;
    }
    MemoryArchiveHost host;
    Engine engine;
    auto renderer = std::make_unique<PCOGLESRenderer>(&engine);
    engine.renderer = renderer.get();
    auto resources = std::make_unique<ResourceManager>(&engine);
    engine.resourceManager = resources.get();
    auto textures = std::make_unique<TextureManager>(&engine);
    engine.textureManager = textures.get();
    auto animations = std::make_unique<AnimationManager>(&engine);
    engine.animationManager = animations.get();
    renderer->Init();
    // All three archives are required whatever the options say. A file that cannot be opened reads
    // as no bytes, so a missing and an empty archive are reported alike.
    for (const char* name : {kMainArchive, kStadiumArchive, kFigureArchive}) {
        std::ifstream in(o.content / name, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        if (bytes.empty()) {
            std::fprintf(stderr, "orv_ground_sheet: no %s in %s\n", name, o.content.c_str());
            return 1;
        }
        host.AddArchive(name, std::move(bytes));
        resources->AddDatFile(name);
    }

    // Chooses the archive for the loads that follow. The stadium has one to itself, and the main
    // archive is made current again straight after it.
    resources->SetDatFile(kStadiumArchive);
    auto stadium = std::make_unique<Model>(&engine);
    if (stadium->LoadModel(match_models::kStadium) != 1) {
        std::fprintf(stderr, "orv_ground_sheet: the stadium does not load\n");
        return 1;
    }
    // The renderer keeps a plain pointer in its list, so the stadium must stay alive until the
    // last RenderAll. The alpha list is set up once the stadium is in.
    renderer->AddModel(stadium.get());
    renderer->InitAlphaList();
    resources->SetDatFile(kMainArchive);
    for (const auto& files : match_models::kAllStumps)
        animations->AddAnimation(files.clip);
    animations->AddAnimation(match_models::kMarkerClip);
    auto stumps = std::make_unique<Model>(&engine);
    // Starts as the whole stumps and changes only on an exact model name, so an unknown name given
    // to --stumps still shows the whole ones.
    match_models::StumpsFiles shown = match_models::kStumps;
    for (const auto& files : match_models::kAllStumps) {
        if (o.stumpsModel == files.model) shown = files;
    }
    stumps->LoadModel(shown.model);
    stumps->EnableAnimation(shown.clip);
    // The stumps are shown by frame number, not by time, since each cell names the frame it wants.
    stumps->SetAnimationMode(0);
    // A single shadow model serves all figures: it is moved and drawn again for each foot.
    auto shadow = std::make_unique<Model>(&engine);
    shadow->LoadModel(match_models::kCharacterShadow);
    auto ball = std::make_unique<Model>(&engine);
    ball->LoadModel(match_models::kBall);
    ball->SetTranslation(ToFixed(-0.555176), ToFixed(0.120605), ToFixed(10.931152));
    // The ball here and the marker below are updated only once, before the loop, so they look the
    // same in every picture.
    ball->Update(30, true);
    auto marker = std::make_unique<Model>(&engine);
    marker->LoadModel(match_models::kMarker);
    marker->SetTranslation(ToFixed(0.3), ToFixed(0.15), ToFixed(4.0));
    marker->scale = {ToFixed(0.02), ToFixed(0.02), ToFixed(0.02)};
    marker->SetRotation(0, ToFixed(348.0), 0);
    marker->EnableAnimation(match_models::kMarkerClip);
    marker->Update(10, true);

    std::vector<std::unique_ptr<Puppet>> figures;
    // Runs parallel to the figures: entry f holds the two bones of figure f that cast shadows.
    // Anything added to one list must be added to the other in the same order, because the draw
    // step uses one index for both.
    std::vector<std::array<int, 2>> shadowBones;
    if (o.players) {
        namespace pf = player_figures;
        namespace sm = scene_marks;
        resources->SetDatFile(kFigureArchive);
        const auto& batsman = pf::kBatsman[pf::kToneFair];
        const auto& bowler = pf::kBowler[pf::kToneDusky];
        const auto& keeper = pf::kWicketKeeper[pf::kToneDark];
        // The order in which the figures are added is fixed: striker, non-striker, keeper, bowler,
        // umpire. The bowler is later found by his index, 3, and the shadow bones below are listed
        // in the same order.
        figures.push_back(Figure(engine, batsman.model, batsman.coupler, character_files::kBatsmanKits[0],
                                 *textures, sm::kStriker, 180.0, player_clips::kBatsmanAlert));
        figures.push_back(Figure(engine, batsman.model, batsman.coupler, character_files::kBatsmanKits[0],
                                 *textures, sm::kNonStriker, 0.0, player_clips::kBatsmanAlert));
        figures.push_back(Figure(engine, keeper.model, keeper.coupler, character_files::kBatsmanKits[3],
                                 *textures, {0.0, 0.0, 14.5}, 180.0, player_clips::kFielderAlert));
        // A bowler running in stands at the origin: his run-up carries where he is.
        const bool running = !o.bowlerClip.empty();
        // With a run-up clip he stands at the origin, since his waiting place at z = -16 would be
        // added to the movement in the clip.
        figures.push_back(Figure(engine, bowler.model, bowler.coupler, character_files::kBowlerKits[3],
                                 *textures,
                                 running ? std::array<double, 3>{} : std::array<double, 3>{0.6, 0.0, -16.0},
                                 0.0, running ? o.bowlerClip.c_str() : player_clips::kBowlerAlert));
        figures.push_back(Figure(engine, character_files::kUmpireModel, character_files::kUmpireCoupler,
                                 nullptr, *textures, {}, 0.0, player_clips::kUmpireAlert));
        // Back to the main archive, which is where the actors' clips are looked up later.
        resources->SetDatFile(kMainArchive);
        const std::array<int, 2> batsmanFeet{pf::kBatsmanShadowBones[0], pf::kBatsmanShadowBones[1]};
        const std::array<int, 2> fielderFeet{pf::kFielderShadowBones[0], pf::kFielderShadowBones[1]};
        const std::array<int, 2> umpireFeet{umpire_figure::kShadowBones[0], umpire_figure::kShadowBones[1]};
        // One pair for each of the five figures above. This assigns the whole list, so it has to
        // happen before the actors add theirs.
        shadowBones = {batsmanFeet, batsmanFeet, fielderFeet, fielderFeet, umpireFeet};
    }

    for (const auto& [model, clip] : o.actors) {
        // The name decides how an actor is loaded: with "_qv_" in it, the model comes from the
        // figure archive and has a coupler; otherwise it comes from the main archive without one.
        const bool figure = model.find("_qv_") != std::string::npos;
        // The last four characters are taken as the extension, so "a_qv_b.abc" gives "a_qv_b.bvc".
        const std::string coupler = model.substr(0, model.size() - 4) + ".bvc";
        // The kit follows from the start of the name, and null leaves the model's own texture in
        // place.
        const char* kit = model.starts_with("batsman") || model.starts_with("wicketkeeper")
                              ? character_files::kBatsmanKits[0]
                              : (model.starts_with("bowler") ? character_files::kBowlerKits[3] : nullptr);
        resources->SetDatFile(figure ? kFigureArchive : kMainArchive);
        // No clip is passed, because the model may come from the figure archive while its clip is
        // in the main one. The clip is loaded below, after the switch back.
        figures.push_back(Figure(engine, model.c_str(), figure ? coupler.c_str() : nullptr, kit, *textures,
                                 {}, 0.0, nullptr));
        resources->SetDatFile(kMainArchive);
        if (animations->AddAnimation(clip) == 1) {
            figures.back()->SetAnimationMode(1);
            figures.back()->EnableAnimation(clip, true);
        } else {
            // Only a warning: the actor stays in the scene without the clip, and the other
            // pictures are still made.
            std::fprintf(stderr, "orv_ground_sheet: no clip \"%s\"\n", clip.c_str());
        }
        // Stands for no shadow. The entry is still needed to keep the two lists the same length.
        shadowBones.push_back({-1, -1});
    }

    CinematicCamera cinematic(&engine);
    QuaternionCamera fixed;
    // One picture of the sheet. A null shot means a camera path, and then the path's name is used;
    // otherwise the path is empty. The shot pointer refers to an element of the options' list,
    // which must not grow after this.
    struct Cell {
        int row = 0;
        int column = 0;
        std::string path;
        std::string time;
        const Shot* shot = nullptr;
        int stumpsFrame = 0;
    };
    std::vector<Cell> cells;
    for (std::size_t p = 0; p < o.paths.size(); ++p) {
        // Each path takes a row and each time a column.
        for (std::size_t t = 0; t < o.times.size(); ++t)
            cells.push_back({static_cast<int>(p), static_cast<int>(t), o.paths[p], o.times[t], nullptr});
    }
    const int shotRow = static_cast<int>(o.paths.size());
    // Fixed shots: one picture each, or one a stumps frame, or (with a bowler) one a time.
    const bool timed = !o.bowlerClip.empty() || !o.actors.empty();
    // Shots are repeated for each time only when a bowler or an actor moves; otherwise the copies
    // would be identical.
    const std::vector<std::string> shotTimes = timed ? o.times : std::vector<std::string>{"0"};
    for (std::size_t s = 0; s < o.shots.size(); ++s) {
        // Counts pictures over all shots, starting at this shot's first one. Six plain shots are
        // laid four to a row, so the last has n = 5 and falls in row 1, column 1 of the shots.
        // With three frames and two times each shot has six variants and gets a row to itself: the
        // second shot starts at n = 6, which is row 1, column 0.
        std::size_t n = s * o.stumpsFrames.size() * shotTimes.size();
        const std::size_t variants = o.stumpsFrames.size() * shotTimes.size();
        const int across = variants > 1 ? static_cast<int>(variants) : 4;
        for (int frame : o.stumpsFrames) {
            for (const std::string& time : shotTimes) {
                cells.push_back({shotRow + static_cast<int>(n) / across, static_cast<int>(n) % across, "",
                                 time, &o.shots[s], frame});
                ++n;
            }
        }
    }
    // The sheet is as large as the furthest cell needs. Places in a shorter row that no cell fills
    // keep the zero pixels, so they stay black.
    int rows = 0;
    int columns = 0;
    for (const Cell& c : cells) {
        rows = std::max(rows, c.row + 1);
        columns = std::max(columns, c.column + 1);
    }
    RgbImage sheet;
    sheet.width = columns * o.cellWidth;
    sheet.height = rows * o.cellHeight;
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 3,
                        0);
    for (const Cell& c : cells) {
        Camera* camera = nullptr;
        if (c.shot != nullptr) {
            // The one fixed camera is aimed again for every shot, so nothing is left over from the
            // cell before.
            Aim(fixed, *c.shot, o.cellWidth, o.cellHeight);
            camera = &fixed;
        } else {
            // Runs for every cell, so a path with several times is asked for again at each of
            // them. A path that cannot be used ends the program before any PNG is written.
            if (animations->AddAnimation(c.path) != 1 || cinematic.EnableAnimation(c.path) != 1) {
                std::fprintf(stderr, "orv_ground_sheet: no camera path \"%s\"\n", c.path.c_str());
                return 1;
            }
            cinematic.SetPerspective(o.cellWidth * kFixedOne, o.cellHeight * kFixedOne, 35 * kFixedOne,
                                     kFixedOne, 900 * kFixedOne);
            cinematic.Reset();
            cinematic.SetLooping(false);
            cinematic.SetAnimationMode(1);
            // "end" is 5 ms before the path's last time: a path of 4000 ms is shown at 3995. Other
            // text goes through atoi, so anything that is not a number counts as 0.
            const int ms = c.time == "end" ? cinematic.GetMaxAnimTime() - 5 : std::atoi(c.time.c_str());
            cinematic.SetCurrentTime(ms);
            camera = &cinematic;
        }
        engine.currentCamera = camera;
        // For a path the time is read back from the camera, so the figures move in step with it
        // for "end" too. A shot has no path to measure, and there "end" reads as 0.
        const int ms = c.shot != nullptr ? std::atoi(c.time.c_str()) : cinematic.GetCurrentTime();
        if (!o.bowlerClip.empty() && figures.size() > 3) {
            // The time is set outright and followed by an update of zero, so a picture does not
            // depend on the times drawn before it.
            figures[3]->SetCurrentAccumTime(1, ms);
            figures[3]->Update(0, true);
        }
        for (std::size_t a = 0; a < o.actors.size(); ++a) {
            // Actors are the last entries in the list, after any players. With five players and
            // two actors the first actor is at 7 - 2 + 0 = 5.
            Puppet& actor = *figures[figures.size() - o.actors.size() + a];
            actor.SetCurrentAccumTime(1, ms);
            actor.Update(0, true);
        }
        // Set for each cell, with frame 0 for camera paths, so a frame shown in one picture does
        // not carry over to the next.
        stumps->SetCurrentFrameNumber(4, c.stumpsFrame);
        stumps->Update(0, true);
        // Draws the whole scene from the state set above without moving anything in time, so it
        // can be repeated for timing and give the same picture.
        const auto draw = [&] {
            renderer->SetBackgroundColour(0, 0, 0, kFixedOne);
            renderer->BeginFrame();
            // The view has to be in place before the first model is drawn, as in each frame of the
            // loop.
            camera->Update(0);
            renderer->RenderAll();
            renderer->Render(stumps.get(), true);
            renderer->Render(ball.get(), true);
            renderer->Render(marker.get(), true);
            for (std::size_t f = 0; f < figures.size(); ++f) {
                renderer->Render(figures[f].get(), true);
                // The match's ground shadows: under each of two bones, just below the grass, turned
                // flat and squeezed.
                for (int bone : shadowBones[f]) {
                    const Bone* b = figures[f]->GetBone(bone);
                    // This is also how a figure without shadows is passed over, its bones being
                    // given as -1.
                    if (b == nullptr) continue;
                    const Fixed* m = b->localMatrix.Data();
                    // Elements 12 to 14 hold the bone's position within the figure. The figure's
                    // own matrix takes it to the world, so the shadow follows both where the
                    // figure stands and how it is turned.
                    const Vector3 at = figures[f]->localMatrix.PostMultiply(Vector3{m[12], m[13], m[14]});
                    // Only x and z come from the bone. The height is fixed, so a lifted foot
                    // leaves its shadow on the ground.
                    shadow->SetTranslation(at.x, ToFixed(match_models::kShadowHeight), at.z);
                    shadow->SetRotation(0, 90 * kFixedOne, 0);
                    shadow->Update(0, true);
                    shadow->scale = {kFixedOne, kFixedOne, kFixedOne / 2};
                    renderer->Render(shadow.get(), true);
                }
            }
            renderer->EndFrame();
            // Waits for GL to finish, so the capture is complete and the timing below includes the
            // drawing itself, not just the issuing of commands.
            glFinish();
        };
        // The first draw is left out of the timing, so work done only once, on first use, does not
        // raise the mean.
        draw();
        if (o.timeFrames > 0) {
            const auto start = std::chrono::steady_clock::now();
            for (int k = 0; k < o.timeFrames; ++k)
                draw();
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            // The mean is the total over the number of repeats: 50 frames in 400 ms print as 8.0.
            std::printf("%s %s: %.1f ms a frame\n", c.shot != nullptr ? "shot" : c.path.c_str(),
                        c.time.c_str(), spent.count() / o.timeFrames);
        }
        const std::vector<std::uint8_t> rgba = gl.Capture();
        for (int y = 0; y < o.cellHeight; ++y) {
            for (int x = 0; x < o.cellWidth; ++x) {
                const std::size_t from = (static_cast<std::size_t>(y) * o.cellWidth + x) * 4;
                // The cell's pixel row in the sheet comes first, then its column. With 480x320
                // cells on a 1920-wide sheet, the first pixel of row 1, column 2 is (320 * 1920 +
                // 960) * 3 = 1846080.
                const std::size_t to = ((static_cast<std::size_t>(c.row) * o.cellHeight + y) * sheet.width +
                                        static_cast<std::size_t>(c.column) * o.cellWidth + x) *
                                       3;
                // Copies red, green and blue and leaves out the alpha, as the sheet has three
                // bytes a pixel.
                for (int k = 0; k < 3; ++k)
                    sheet.pixels[to + k] = rgba[from + k];
            }
        }
    }
    // Everything that may use a texture goes before the texture manager, and the renderer shuts
    // down after that. The GL context is still there, since it is destroyed only when main
    // returns.
    figures.clear();
    marker.reset();
    shadow.reset();
    ball.reset();
    stumps.reset();
    stadium.reset();
    textures.reset();
    renderer->Shutdown();
    // A PNG that cannot be written gives exit code 1, the same as a failed load, while 2 is kept
    // for bad arguments.
    return WritePng(o.out, sheet) ? 0 : 1;
}
