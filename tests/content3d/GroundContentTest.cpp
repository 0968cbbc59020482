// The content of the match that is not a player, as the game loads it: the ground, the stumps and
// their pivot clips, the ball, the pitch marker, the shadow, the drinks box, the umpire, the coin,
// every kit and every camera path, each from the archive the game selects for it, and the
// contracts the match code relies on without checking.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/animation/CamReader.h"
#include "commonSrc/animation/PivReader.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/image/KxRawPngDecoder.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/Material.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "commonSrc/scene/VertexBuffer.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/CharacterFiles.h"
#include "game/shell/assets/MatchModels.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/SceneMarks.h"
#include "game/shell/assets/UmpireFigure.h"
#include "tests/render/MemoryArchiveHost.h"

namespace {

namespace mm = match_models;
namespace cp = camera_paths;
namespace sm = scene_marks;

constexpr const char* kMain = "cricket.dat";
constexpr const char* kStadiumArchive = "stadium.dat";
constexpr const char* kFigures = "multitexture.dat";
constexpr const char* kEffectsArchive = "effects_vfx.dat";
constexpr double kMetre = 65536.0;
constexpr double kPi = 3.14159265358979323846;

double Metres(Fixed v) { return v / kMetre; }

struct Point {
    double x = 0, y = 0, z = 0;
};

class GroundContent : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("ORV_CONTENT_DIR");
        ASSERT_NE(dir, nullptr) << "ORV_CONTENT_DIR names the generated content";
        engine.resourceManager = &resources;
        engine.animationManager = &animations;
        for (const char* archive : {kMain, kStadiumArchive, kFigures}) {
            std::ifstream in(std::filesystem::path(dir) / archive, std::ios::binary);
            ASSERT_TRUE(in) << archive << " is missing from " << dir;
            host.AddArchive(archive, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
            resources.AddDatFile(archive);
        }
        resources.SetDatFile(kMain);
    }

    std::vector<std::uint8_t> Bytes(const char* archive, const std::string& name) {
        resources.SetDatFile(archive);
        std::uint32_t size = 0;
        const std::uint8_t* bytes = resources.LoadResData(name, &size);
        std::vector<std::uint8_t> out;
        if (bytes != nullptr) out.assign(bytes, bytes + size);
        if (bytes != nullptr) resources.FreeResData(name);
        resources.SetDatFile(kMain);
        return out;
    }

    std::unique_ptr<Model> LoadModel(const char* archive, const char* name) {
        resources.SetDatFile(archive);
        auto model = std::make_unique<Model>(&engine);
        loaded = model->LoadModel(name) == 1;
        resources.SetDatFile(kMain);
        return model;
    }

    // The size of a texture as the game's own decoder reads it from the archive; 0 by 0 when it
    // cannot.
    std::pair<int, int> TextureSize(const char* archive, const std::string& name) {
        resources.SetDatFile(archive);
        KxRawPngDecoder png(&engine);
        const bool read = png.Load(name);
        resources.SetDatFile(kMain);
        return read ? std::pair<int, int>{png.width, png.height} : std::pair<int, int>{0, 0};
    }

    CamFile Camera(const char* archive, const char* name) {
        CamFile cam;
        std::string error;
        const std::vector<std::uint8_t> bytes = Bytes(archive, name);
        EXPECT_TRUE(ReadCam(bytes, cam, error)) << name << ": " << error;
        return cam;
    }

    MemoryArchiveHost host;
    Engine engine;
    ResourceManager resources{&engine};
    AnimationManager animations{&engine};
    bool loaded = false;
};

bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// A world point in the view of a camera path at one frame: in front of the eye and inside the
// picture of a 480 x 320 screen at the path's field of view.
bool InView(CamFile& cam, int frame, Point p) {
    Matrix view;
    Fixed fov = 35 * kFixedOne;
    cam.track.GetFrame(view, fov, frame, cam.frameCount);
    const Fixed* m = view.Data();
    const auto row = [&](int r) {
        return (m[r] * p.x + m[4 + r] * p.y + m[8 + r] * p.z) / kMetre + Metres(m[12 + r]);
    };
    const double x = row(0);
    const double y = row(1);
    const double z = row(2);
    if (z >= -0.5) return false;
    const double halfHeight = std::tan(Metres(fov) / 2.0 * kPi / 180.0);
    const double halfWidth = halfHeight * 480.0 / 320.0;
    return std::abs(x / -z) < halfWidth * 0.95 && std::abs(y / -z) < halfHeight * 0.95;
}

// How far from the middle of the picture a world point is at one frame of a camera path: the larger
// of its horizontal and vertical offsets as a share of the half picture (1 at the edge), or
// infinity behind the eye.
double OffCentre(CamFile& cam, int frame, Point p) {
    Matrix view;
    Fixed fov = 35 * kFixedOne;
    cam.track.GetFrame(view, fov, frame, cam.frameCount);
    const Fixed* m = view.Data();
    const auto row = [&](int r) {
        return (m[r] * p.x + m[4 + r] * p.y + m[8 + r] * p.z) / kMetre + Metres(m[12 + r]);
    };
    const double z = row(2);
    if (z >= -0.5) return std::numeric_limits<double>::infinity();
    const double halfHeight = std::tan(Metres(fov) / 2.0 * kPi / 180.0);
    const double halfWidth = halfHeight * 480.0 / 320.0;
    return std::max(std::abs(row(0) / -z) / halfWidth, std::abs(row(1) / -z) / halfHeight);
}

// Where the eye of a camera path is at one frame: the view matrix's translation taken back through
// its rotation.
Point Eye(CamFile& cam, int frame) {
    Matrix view;
    Fixed fov = 35 * kFixedOne;
    cam.track.GetFrame(view, fov, frame, cam.frameCount);
    const Fixed* m = view.Data();
    double e[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            e[i] -= (m[i * 4 + j] / kMetre) * Metres(m[12 + j]);
    }
    return {e[0], e[1], e[2]};
}

Point Raised(const std::array<double, 3>& place, double up) { return {place[0], place[1] + up, place[2]}; }

// ---------------------------------------------------------------------------------------------

struct ModelCase {
    const char* archive;
    const char* name;
    int meshes;
    int mostTriangles;
};

TEST_F(GroundContent, EveryModelLoadsWithItsTexturesFromTheArchiveTheMatchSelects) {
    const ModelCase cases[] = {
        {kStadiumArchive, mm::kStadium, 8, 5500},
        {kMain, mm::kBall, 1, 400},
        {kMain, mm::kMarker, 1, 200},
        {kMain, mm::kCharacterShadow, 1, 100},
        {kMain, mm::kDrinksBox, 2, 100},
        {kMain, mm::kStumps.model, 5, 400},
        {kMain, mm::kStumpsReview.model, 5, 400},
        {kMain, mm::kStumpsRunOut.model, 5, 400},
        {kMain, mm::kStumpsReverseRunOut.model, 5, 400},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = LoadModel(c.archive, c.name);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(static_cast<int>(model->meshCount()), c.meshes);
        int triangles = 0;
        for (const auto& mesh : model->meshes()) {
            triangles += mesh->faceCount;
            EXPECT_TRUE(mesh->hasColours) << mesh->name << " carries its light in its colours";
        }
        EXPECT_LE(triangles, c.mostTriangles);
        // Every texture a material names is in the same archive, and is a power of two. The texture
        // cache serves a ".tga" name from the PNG of the same stem.
        for (const Material& material : model->materials()) {
            if (material.textureName.empty()) continue;
            std::string name = material.textureName;
            if (name.ends_with(".tga")) name = name.substr(0, name.size() - 3) + "png";
            const auto size = TextureSize(c.archive, name);
            EXPECT_TRUE(PowerOfTwo(size.first) && PowerOfTwo(size.second)) << name;
        }
    }
}

TEST_F(GroundContent, TheGroundStandsInWorldSpaceAndLeavesTheCamerasRoom) {
    const auto stadium = LoadModel(kStadiumArchive, mm::kStadium);
    ASSERT_TRUE(loaded);
    double reach = 0.0;
    bool bowlersStumps = false;
    for (const auto& mesh : stadium->meshes()) {
        SCOPED_TRACE(mesh->name);
        const VertexBuffer* buffer = mesh->sourceBuffer();
        ASSERT_NE(buffer, nullptr);
        for (const Vector3& v : buffer->positions) {
            const Point p{Metres(v.x), Metres(v.y), Metres(v.z)};
            const double r = std::hypot(p.x, p.z);
            reach = std::max(reach, r);
            // Within the cameras' 85 m nothing stands taller than the boards, but the sky far above.
            const bool sky = std::hypot(r, p.y) > 400.0;
            if (r < 85.0 && !sky) {
                ASSERT_LE(p.y, 1.05) << "at (" << p.x << ", " << p.y << ", " << p.z << ")";
            }
            // The stumps at the bowler's end belong to the ground.
            if (std::abs(p.z + mm::kStrikerStumps[2]) < 0.05 &&
                std::abs(p.x - mm::kStrikerStumps[0]) < 0.15 && p.y > 0.68)
                bowlersStumps = true;
        }
    }
    EXPECT_TRUE(bowlersStumps);
    // Beyond the rope there are boards, stands and sky.
    EXPECT_GT(reach, mm::kBoundaryRadius + 50.0);
}

struct PivotCase {
    const char* clip{};
    int meshes{};
    int wholeThrough{};  ///< The last frame that must show every mesh unmoved; -1 for none.
    bool moves{};        ///< Whether the last frame must differ from the first.
    /// The review steps its stumps for as long as the keeper's clip runs up to 1050 ms.
    int leastMs = 0;
};

TEST_F(GroundContent, PivotClipsKeyEveryMeshOnEveryFrameAndBreakTheStumpsOnlyAfterTheirWholeFrames) {
    const PivotCase cases[] = {
        {mm::kStumps.clip, 5, 0, true},       {mm::kStumpsReview.clip, 5, mm::kReviewWholeFrame, true, 1050},
        {mm::kStumpsRunOut.clip, 5, 0, true}, {mm::kStumpsReverseRunOut.clip, 5, 0, true},
        {mm::kMarkerClip, 1, -1, false},      {mm::kDrinksBoxClip, 2, 0, true},
        {mm::kMenuLogoClip, 1, -1, false},
    };
    for (const PivotCase& c : cases) {
        SCOPED_TRACE(c.clip);
        ASSERT_EQ(animations.AddAnimation(c.clip), 1);
        EXPECT_EQ(animations.GetAnimationType(c.clip, 0), kAnimationPivot);
        PivFile piv;
        std::string error;
        ASSERT_TRUE(ReadPiv(Bytes(kMain, c.clip), piv, error)) << error;
        ASSERT_EQ(static_cast<int>(piv.meshes.size()), c.meshes);
        EXPECT_GE(static_cast<int>(piv.durationMs), c.leastMs);
        bool anyMoves = false;
        for (const PivMeshRecord& mesh : piv.meshes) {
            const PivotAnimTrack& t = mesh.track;
            ASSERT_EQ(static_cast<int>(t.KeyCount()), piv.frameCount) << "mesh " << mesh.meshId;
            for (std::size_t k = 0; k < t.KeyCount(); ++k)
                ASSERT_EQ(t.frames[k], static_cast<std::int32_t>(k));
            for (int f = 0; f <= c.wholeThrough; ++f) {
                const auto i = static_cast<std::size_t>(f);
                EXPECT_LE(std::abs(Metres(t.translations[i].x)) + std::abs(Metres(t.translations[i].y)) +
                              std::abs(Metres(t.translations[i].z)),
                          0.002)
                    << "mesh " << mesh.meshId << " frame " << f;
                EXPECT_LE(std::abs(Metres(t.rotations[i].x)) + std::abs(Metres(t.rotations[i].y)) +
                              std::abs(Metres(t.rotations[i].z)),
                          0.05)
                    << "mesh " << mesh.meshId << " frame " << f;
            }
            const std::size_t last = t.KeyCount() - 1;
            anyMoves = anyMoves || std::abs(Metres(t.translations[last].y - t.translations[0].y)) > 0.05 ||
                       std::abs(Metres(t.rotations[last].x - t.rotations[0].x)) > 5.0 ||
                       std::abs(Metres(t.rotations[last].z - t.rotations[0].z)) > 5.0;
        }
        if (c.moves) {
            EXPECT_TRUE(anyMoves);
        }
    }
}

// The match only enables these clips by name: the models themselves must name them, so that loading a
// model registers its clip. Played once from frame 0, the stumps' break must come to its end, which is
// what lets a bowled delivery go on to the umpire.
TEST_F(GroundContent, PropModelsNameTheirPivotClipsSoThatLoadingThemRegistersThem) {
    struct Prop {
        const char* model;
        const char* clip;
    };
    std::vector<Prop> props{{mm::kMarker, mm::kMarkerClip}, {mm::kDrinksBox, mm::kDrinksBoxClip}};
    for (const auto& files : mm::kAllStumps)
        props.push_back({files.model, files.clip});
    for (const Prop& prop : props) {
        SCOPED_TRACE(prop.model);
        const auto model = LoadModel(kMain, prop.model);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(animations.GetAnimationType(prop.clip), kAnimationPivot);
        model->EnableAnimation(prop.clip);
        model->SetLooping(kAnimationPivot, false);
        model->SetAnimationMode(0);
        for (std::int32_t mesh = 0; mesh < static_cast<std::int32_t>(model->meshCount()); ++mesh)
            EXPECT_EQ(model->GetCurrentAnimName(kAnimationPivot, mesh), prop.clip) << "mesh " << mesh;
        // Animation mode 0 shows one frame an update; every clip here is under 20 seconds at 30 frames.
        int updates = 0;
        for (; updates < 600 && !model->IsAnimOver(kAnimationPivot, 0); ++updates)
            model->Update(33, true);
        EXPECT_TRUE(model->IsAnimOver(kAnimationPivot, 0));
        EXPECT_GT(updates, 1);
    }
}

TEST_F(GroundContent, StumpsStandAtTheStrikersEndAndTheShadowAndMarkerShowWhereTheMatchDrawsThem) {
    // The stumps models stand at the origin with the striker's stumps where the ball's stump test
    // points are.
    for (const auto& files : mm::kAllStumps) {
        SCOPED_TRACE(files.model);
        const auto stumps = LoadModel(kMain, files.model);
        ASSERT_TRUE(loaded);
        const VertexBuffer* middle = stumps->GetMesh(1)->sourceBuffer();
        double x = 0, z = 0, top = 0;
        for (const Vector3& v : middle->positions) {
            x += Metres(v.x) / static_cast<double>(middle->positions.size());
            z += Metres(v.z) / static_cast<double>(middle->positions.size());
            top = std::max(top, Metres(v.y));
        }
        EXPECT_NEAR(x, mm::kStrikerStumps[0], 0.03);
        EXPECT_NEAR(z, mm::kStrikerStumps[2], 0.03);
        EXPECT_GT(top, 0.61);  // above the highest stump test point
    }

    // The shadow as the match places it: y -0.0458, 90 degrees about x, half its depth, drawn once
    // before that scale takes effect and then with it. Every corner must be above the grass.
    const auto shadow = LoadModel(kMain, mm::kCharacterShadow);
    ASSERT_TRUE(loaded);
    for (const Fixed depth : {kFixedOne, kFixedOne / 2}) {
        shadow->SetTranslation(0, static_cast<Fixed>(std::lround(mm::kShadowHeight * kMetre)), 0);
        shadow->SetRotation(0, 90 * kFixedOne, 0);
        shadow->scale = {kFixedOne, kFixedOne, depth};
        shadow->Update(0, true);
        for (const Vector3& v : shadow->GetMesh(0)->sourceBuffer()->positions) {
            const Vector3 world = shadow->localMatrix.PostMultiply(v);
            EXPECT_GT(Metres(world.y), 0.02) << "depth scale " << Metres(depth);
        }
    }

    // The marker, at the match's scale, is a ring about a metre across.
    const auto marker = LoadModel(kMain, mm::kMarker);
    ASSERT_TRUE(loaded);
    double widest = 0;
    for (const Vector3& v : marker->GetMesh(0)->sourceBuffer()->positions)
        widest = std::max(widest, std::hypot(Metres(v.x), Metres(v.z)) * mm::kMarkerScale);
    EXPECT_GT(widest, 0.25);
    EXPECT_LT(widest, 0.6);
}

TEST_F(GroundContent, TheUmpireAndTheCoinArePuppetsOfTheirOwnSkeletons) {
    resources.SetDatFile(kFigures);
    Puppet umpire(&engine);
    umpire.LoadModel(character_files::kUmpireModel);
    ASSERT_NE(umpire.GetMesh(0), nullptr);
    EXPECT_TRUE(umpire.AddVertexBoneCouplerFile(character_files::kUmpireCoupler));
    resources.SetDatFile(kMain);
    Mesh& body = *umpire.GetMesh(0);
    EXPECT_EQ(umpire.meshCount(), 1U);
    ASSERT_EQ(body.boneCount, int{umpire_bone::kCount});
    // The shadows are drawn under these bones, so they must be the feet and ankles.
    EXPECT_EQ(body.bones[umpire_bone::kLeftFoot]->name, "left foot");
    EXPECT_EQ(body.bones[umpire_bone::kRightFoot]->name, "right foot");
    EXPECT_EQ(body.bones[umpire_bone::kLeftAnkle]->name, "left ankle");
    EXPECT_EQ(body.bones[umpire_bone::kRightAnkle]->name, "right ankle");
    EXPECT_GE(body.faceCount, 700);
    EXPECT_LE(body.faceCount, 1400);
    ASSERT_NE(umpire.GetMaterial(0), nullptr);
    EXPECT_EQ(umpire.GetMaterial(0)->textureName, umpire_figure::kUmpireKit);
    EXPECT_EQ(TextureSize(kFigures, umpire_figure::kUmpireKit), (std::pair<int, int>{256, 256}));

    // The toss loads the coin without a coupler: its own bone table must skin every vertex.
    Puppet coin(&engine);
    coin.LoadModel(character_files::kCoinModel);
    ASSERT_NE(coin.GetMesh(0), nullptr);
    EXPECT_EQ(coin.GetMesh(0)->boneCount, int{coin_bone::kCount});
    EXPECT_EQ(coin.GetMesh(0)->skinTable.size(), static_cast<std::size_t>(coin.GetMesh(0)->vertexCount));
    const auto coinSize = TextureSize(kMain, umpire_figure::kCoinTexture);
    EXPECT_TRUE(PowerOfTwo(coinSize.first) && PowerOfTwo(coinSize.second));
}

TEST_F(GroundContent, EveryKitBallAndQuadTextureDecodesAtAPowerOfTwo) {
    std::vector<std::pair<const char*, const char*>> textures;
    for (std::size_t t = 0; t < character_files::kBatsmanKits.size(); ++t) {
        textures.push_back({kFigures, character_files::kBatsmanKits[t]});
        textures.push_back({kFigures, character_files::kBowlerKits[t]});
    }
    for (const char* whites : {character_files::kBatsmanSweaterSideA, character_files::kBatsmanSweaterSideB,
                               character_files::kBowlerSweater})
        textures.push_back({kFigures, whites});
    EXPECT_EQ(textures.size(), 31U);
    // The ball's ".tga" names are served from the PNGs of the same stem.
    textures.push_back({kMain, "ball.png"});
    textures.push_back({kMain, "ball_white.png"});
    textures.push_back({kMain, mm::kShadowQuadTexture});
    for (const auto& [archive, name] : textures) {
        const auto size = TextureSize(archive, name);
        EXPECT_TRUE(PowerOfTwo(size.first) && PowerOfTwo(size.second)) << name;
    }
}

struct CameraCase {
    const char* archive;
    const char* name;
    int leastMs;
    /// What must be in view at the path's first and last frames (null for nothing checked).
    const std::array<double, 3>* subject;
    double subjectHeight;
};

TEST_F(GroundContent, CameraPathsKeyEveryFrameWithAFieldOfViewAndFrameTheirSubjects) {
    const auto striker = sm::kStriker;
    const auto umpire = sm::kUmpire;
    std::vector<CameraCase> cases;
    for (const char* name : cp::kAll) {
        const bool stadium = std::find(cp::kStadiumTracks.begin(), cp::kStadiumTracks.end(),
                                       std::string_view(name)) != cp::kStadiumTracks.end();
        cases.push_back({stadium ? kStadiumArchive : kMain, name, 1000, nullptr, 0.0});
    }
    const auto require = [&](const char* name, int leastMs, const std::array<double, 3>* subject,
                             double height) {
        for (CameraCase& c : cases) {
            if (std::string_view(c.name) == name) c = {c.archive, c.name, leastMs, subject, height};
        }
    };
    // The intro shows the pre-match card after 12 s of its fly-over.
    require(cp::kStadiumFlyOver, 12001, nullptr, 0.0);
    require(cp::kIntro, 12001, nullptr, 0.0);
    // The end of the over replays the balls' paths at 0.0064 % speed to the bounce and then on to
    // their ends: about 8 s and more.
    require(cp::kHawkEye, 12000, nullptr, 0.0);
    // The tea break lasts 8 s unless continued; the session walk-off 7 s.
    require(cp::kTeaBreak, 8000, nullptr, 0.0);
    require(cp::kEndOfDay, 7000, nullptr, 0.0);
    // Run-ups hold the view of play from before the ball is bowled; their last pose is the view
    // between deliveries and must show the striker.
    require(cp::kFastBowling, 5970, &striker, 1.0);
    require(cp::kMediumPace, 5360, &striker, 1.0);
    require(cp::kLegSpin, 2735, &striker, 1.0);
    require(cp::kOffSpin, 2720, &striker, 1.0);
    for (const char* signal : cp::kUmpireSignals) {
        if (signal != nullptr) require(signal, 3000, &umpire, 1.3);
    }
    for (CameraCase& c : cases) {
        SCOPED_TRACE(c.name);
        resources.SetDatFile(c.archive);
        ASSERT_EQ(animations.AddAnimation(c.name), 1);
        resources.SetDatFile(kMain);
        EXPECT_EQ(animations.GetAnimationType(c.name, 0), kAnimationCamera);
        CamFile cam = Camera(c.archive, c.name);
        EXPECT_GE(static_cast<int>(cam.durationMs), c.leastMs);
        // A key of each kind on every frame.
        EXPECT_EQ(static_cast<int>(cam.track.translationKeys.size()), cam.frameCount);
        EXPECT_EQ(static_cast<int>(cam.track.rotationKeys.size()), cam.frameCount);
        EXPECT_EQ(static_cast<int>(cam.track.fovKeys.size()), cam.frameCount);
        for (std::size_t k = 0; k < cam.track.translationKeys.size(); ++k)
            ASSERT_EQ(cam.track.translationKeys[k].frame, k);
        // The eye never goes into the ground or the stands: inside the cameras' reach it stays above
        // the grass, beyond it above the stands' roofline.
        for (int f = 0; f < cam.frameCount; ++f) {
            const Point e = Eye(cam, f);
            const double r = std::hypot(e.x, e.z);
            ASSERT_GT(e.y, r < 85.0 ? 0.3 : 32.0)
                << "frame " << f << " at (" << e.x << ", " << e.y << ", " << e.z << ")";
        }
        if (c.subject != nullptr) {
            const Point p = Raised(*c.subject, c.subjectHeight);
            EXPECT_TRUE(InView(cam, cam.frameCount - 1, p)) << "at the end";
            if (c.subject == &umpire) {
                EXPECT_TRUE(InView(cam, 0, p)) << "at the start";
            }
        }
    }
    // The view of play shows the ball all the way: from the bowler's hand at the crease, over the
    // pitch from its middle, to the striker's stumps.
    const Point ballPath[] = {
        {0.3, 2.1, -mm::kStrikerStumps[2] + 1.5}, {0.0, 0.0, 0.0}, {0.0, 0.0, mm::kStrikerStumps[2]}};
    for (const char* runUp : cp::kRunUps) {
        SCOPED_TRACE(runUp);
        CamFile cam = Camera(kMain, runUp);
        // From behind the bowler's end and above the players' heads.
        const Point eye = Eye(cam, cam.frameCount - 1);
        EXPECT_LT(eye.z, -mm::kStrikerStumps[2]);
        EXPECT_GT(eye.y, 2.0);
        EXPECT_LT(std::abs(eye.x), 3.0);
        for (const Point& p : ballPath) {
            EXPECT_TRUE(InView(cam, cam.frameCount - 1, p))
                << "at (" << p.x << ", " << p.y << ", " << p.z << ")";
        }
    }
}

}  // namespace

// The dismissed batsman's walk-off is filmed by a camera that goes with him: his hips and his head,
// where his own clip puts them, stay in the middle part of the picture from his first step to the
// end of his clip, and the camera is still on him when it holds.
TEST_F(GroundContent, TheWalkOffCameraKeepsTheDismissedBatsmanInThePicture) {
    ASSERT_EQ(animations.AddAnimation(player_clips::kWalkToPavilion), 1);
    resources.SetDatFile(kFigures);
    Puppet batsman(&engine);
    batsman.LoadModel(player_figures::kBatsman[player_figures::kToneFair].model);
    resources.SetDatFile(kMain);
    ASSERT_NE(batsman.GetMesh(0), nullptr);
    batsman.SetAnimationMode(1);
    batsman.EnableAnimation(player_clips::kWalkToPavilion, false);
    CamFile cam = Camera(kMain, camera_paths::kBatsmanWalkOff);
    ASSERT_GT(cam.frameCount, 1);
    const auto frameAt = [&](int ms) {
        const int frame = static_cast<int>(std::lround(static_cast<double>(ms) * cam.fps / 1000.0));
        return std::min(frame, cam.frameCount - 1);
    };
    const auto hips = [&](int ms) {
        batsman.SetCurrentAccumTime(1, ms);
        batsman.Update(0, true);
        const Vector3 at =
            batsman.GetBone(player_figures::batsman_bone::kPelvis)->localMatrix.GetTranslation();
        return Point{Metres(at.x), Metres(at.y), Metres(at.z)};
    };
    double furthest = 0.0;
    for (int ms = 0; ms <= scene_marks::kWalkOffClipMs; ms += 250) {
        SCOPED_TRACE(ms);
        const Point p = hips(ms);
        furthest = std::hypot(p.x - scene_marks::kStriker[0], p.z - scene_marks::kStriker[2]);
        EXPECT_LT(OffCentre(cam, frameAt(ms), p), 0.5);
        EXPECT_LT(OffCentre(cam, frameAt(ms), {p.x, p.y + 0.7, p.z}), 0.6);
    }
    // He does walk off: the camera has someone to follow.
    EXPECT_GT(furthest, scene_marks::kWalkOffMetres);
    const Point last = hips(scene_marks::kWalkOffClipMs);
    EXPECT_LT(OffCentre(cam, cam.frameCount - 1, last), 0.5);
}

// The match makes the effects archive current while it builds its screen effects and reads nothing
// from it: the game must still find a well-formed archive to open, with nothing in it to shadow the main
// archive's names.
TEST_F(GroundContent, TheEffectsArchiveOpensAndHoldsNothing) {
    std::ifstream in(std::filesystem::path(std::getenv("ORV_CONTENT_DIR")) / kEffectsArchive,
                     std::ios::binary);
    ASSERT_TRUE(in) << kEffectsArchive << " is missing";
    host.AddArchive(kEffectsArchive, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    QZResDatFile slot;
    EXPECT_EQ(resources.OpenDatFile(std::string("res/") + kEffectsArchive, slot), 1);
    EXPECT_EQ(slot.name, kEffectsArchive);
    EXPECT_TRUE(slot.entries.empty());
}

// The cheer scene's camera keeps both dancers whole in the picture, feet to raised pom-poms, from
// its first frame to its last.
TEST_F(GroundContent, TheCheerCameraShowsBothDancersThroughout) {
    CamFile cam = Camera(kMain, camera_paths::kCheerleaders);
    ASSERT_GT(cam.frameCount, 1);
    for (int f = 0; f < cam.frameCount; ++f) {
        for (const auto& mark : scene_marks::kCheerDancers) {
            for (const double height : {0.05, 2.2}) {
                EXPECT_LT(OffCentre(cam, f, Raised(mark, height)), 0.95)
                    << "frame " << f << " at " << height << " m";
            }
        }
    }
}
