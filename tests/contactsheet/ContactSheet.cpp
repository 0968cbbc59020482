// orv_contact_sheet --content DIR --figure MODEL [--clip CLIP] [--kit TEXTURE] [--times MS,...]
//                   [--views front,side,back,quarter,left] [--mirror] [--enlarge-bat] [--follow]
//                   [--cell WxH]
//                   --out FILE.png
//
// Draws a figure of the generated content through the engine: the model and its coupler loaded by
// name from the archives in DIR, the clip registered with the animation manager and played in
// time-based mode, the kit put on its material. --mirror draws a left-hander as the match does
// (mirrored, with the kit's mirrored frame); --enlarge-bat enlarges the bat as the match does for
// the striker; --follow keeps the
// camera on the figure's root bone, for clips that carry him across the ground. One picture per view and
// time, the views across and the times down, on a grey ground with a grid of metre lines.

#include <GLES/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/animation/BoneAnimationController.h"
#include "commonSrc/camera/QuaternionCamera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/PCOGLESRenderer.h"
#include "commonSrc/render/SurfaceSize.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/Material.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/assets/PlayerFigures.h"
#include "tests/render/MemoryArchiveHost.h"
#include "tests/support/GlContext.h"
#include "tests/support/PngFile.h"

namespace {

// Renders one figure into a grid of pictures, a row for each time and a column for each view, and
// writes the grid as a PNG. Parse fills Options, and main then builds the engine's managers on an
// off-screen GL context, loads the archives and poses the puppet. For each cell it aims the
// camera, draws the ground and the figure, and copies the captured pixels into the sheet. The GL
// context must exist before the renderer starts and must outlast everything that holds GL
// resources. The exit code is 2 for bad arguments, 1 for a failure and 0 once the PNG is written.
constexpr double kPi = 3.14159265358979323846;
// The animation kinds that the puppet's setters take: the bone kind is driven by time, the vertex
// kind by frame number.
constexpr std::int32_t kBoneKind = 1;
constexpr std::int32_t kVertexKind = 2;

struct Options {
    std::filesystem::path content;
    std::filesystem::path out;
    std::string figure;
    std::string coupler;
    std::string clip;
    std::string kit;
    std::vector<int> times{0};
    std::vector<std::string> views{"front", "side", "back", "quarter"};
    bool mirror = false;
    bool enlargeBat = false;
    bool follow = false;
    int cellWidth = 240;
    int cellHeight = 320;
    // Distance is how far the eye stands from the figure across the ground. The look height is the
    // point aimed at, and the eye sits 0.25 above it.
    double distance = 3.4;
    double lookHeight = 0.9;
};

// Empty parts are kept: "a,,b" gives three parts, "a," gives "a" and an empty one, and an empty
// string gives one empty part. The result therefore has at least one element, so the rows and
// columns made from it are never zero.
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
        // Takes the next argument and moves i past it, so the loop does not read a value as an
        // option. At the end of the list it gives an empty string, which for a required option
        // fails the check at the end of Parse.
        const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "--content") {
            o.content = value();
        } else if (arg == "--out") {
            o.out = value();
        } else if (arg == "--figure") {
            o.figure = value();
        } else if (arg == "--coupler") {
            o.coupler = value();
        } else if (arg == "--clip") {
            o.clip = value();
        } else if (arg == "--kit") {
            o.kit = value();
        } else if (arg == "--times") {
            // The default time 0 has to go first, or it would stay as an extra row ahead of the
            // requested times.
            o.times.clear();
            for (const std::string& t : Split(value()))
                o.times.push_back(std::atoi(t.c_str()));
        } else if (arg == "--views") {
            o.views = Split(value());
        } else if (arg == "--follow") {
            o.follow = true;
        } else if (arg == "--mirror") {
            o.mirror = true;
        } else if (arg == "--enlarge-bat") {
            o.enlargeBat = true;
        } else if (arg == "--cell") {
            const std::string v = value();
            // Both numbers must be read, as in "240x320". Zero or negative sizes pass here and are
            // refused by the final check.
            if (std::sscanf(v.c_str(), "%dx%d", &o.cellWidth, &o.cellHeight) != 2) return false;
        } else if (arg == "--distance") {
            o.distance = std::atof(value().c_str());
        } else if (arg == "--look-height") {
            o.lookHeight = std::atof(value().c_str());
        } else {
            std::fprintf(stderr, "orv_contact_sheet: unexpected argument '%s'\n", arg.c_str());
            return false;
        }
    }
    // Works after the loop so that --coupler counts wherever it stands. The last four characters
    // are taken as the extension, so "figure.abc" gives "figure.bvc"; the length test keeps the
    // subtraction from wrapping below zero.
    if (o.coupler.empty() && o.figure.size() > 4)
        o.coupler = o.figure.substr(0, o.figure.size() - 4) + ".bvc";
    return !o.content.empty() && !o.out.empty() && !o.figure.empty() && o.cellWidth > 0 && o.cellHeight > 0;
}

// Where the eye stands for a view, by its angle round the figure (0 in front of it, on +z).
double ViewAngle(const std::string& view) {
    if (view == "side") return 90.0;  // from the figure's left
    if (view == "back") return 180.0;
    if (view == "left") return -90.0;
    if (view == "quarter") return 35.0;
    // The front view and any name not listed above end up here, so an unknown view is drawn from
    // the front and not refused.
    return 0.0;
}

// Converts to 16.16 fixed point, rounding to the nearest step: 0.5 becomes 32768 and 0.002 becomes
// 131. With 32-bit values the range is just under 32768 either way.
Fixed ToFixed(double v) { return static_cast<Fixed>(std::lround(v * 65536.0)); }

// The centre is rounded to whole metres so that the lines stay at whole world positions while the
// camera follows the figure. For cx = 2.7 the grid is centred on 3 and its lines run from x = 0 to
// x = 6, so movement across the ground can be read against them.
void DrawGround(double cx, double cz) {
    // A grey floor and metre lines round (cx, cz), drawn straight through GL under the camera's view.
    const double ox = std::round(cx), oz = std::round(cz);
    // With the texture and colour arrays off, the floor and lines take the flat colour set by
    // glColor4x.
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    const GLfixed floor[] = {ToFixed(ox - 3), 0, ToFixed(oz - 3), ToFixed(ox + 3), 0, ToFixed(oz - 3),
                             ToFixed(ox - 3), 0, ToFixed(oz + 3), ToFixed(ox + 3), 0, ToFixed(oz + 3)};
    glColor4x(ToFixed(0.55), ToFixed(0.6), ToFixed(0.55), 65536);
    glVertexPointer(3, GL_FIXED, 0, floor);
    // The strip's corners run clockwise when seen from above, so with GL's default winding,
    // back-face culling would drop the floor.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    std::vector<GLfixed> lines;
    // Seven positions on two axes give 14 lines, that is 28 vertices or 84 numbers, which is why
    // the draw call divides the size by three.
    for (int i = -3; i <= 3; ++i) {
        for (int axis = 0; axis < 2; ++axis) {
            const double across = axis == 0 ? ox : oz;
            const double along = axis == 0 ? oz : ox;
            const Fixed a = ToFixed(across + i);
            const Fixed lo = ToFixed(along - 3);
            const Fixed hi = ToFixed(along + 3);
            // Two millimetres above the floor, so that the lines do not fight with it for the same
            // depth.
            const Fixed lift = ToFixed(0.002);
            if (axis == 0) {
                lines.insert(lines.end(), {a, lift, lo, a, lift, hi});
            } else {
                lines.insert(lines.end(), {lo, lift, a, hi, lift, a});
            }
        }
    }
    glColor4x(ToFixed(0.42), ToFixed(0.46), ToFixed(0.42), 65536);
    // GL keeps only the pointer and reads the numbers when drawing, so the vector must stay alive
    // and unchanged until glDrawArrays returns.
    glVertexPointer(3, GL_FIXED, 0, lines.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size() / 3));
    glEnable(GL_CULL_FACE);
    // Back to white, so that the line colour does not tint what is drawn next.
    glColor4x(65536, 65536, 65536, 65536);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fputs(
            "usage: orv_contact_sheet --content DIR --figure MODEL [--clip CLIP] [--kit TEXTURE]\n"
            "       [--times MS,...] [--views front,side,back,quarter,left] [--mirror] [--enlarge-bat]\n"
            "       [--cell WxH]\n"
            "       [--distance M] [--look-height M] [--follow] --out FILE.png\n",
            stderr);
        return 2;
    }
    _pc_ren_screen_width = static_cast<float>(o.cellWidth);
    _pc_ren_screen_height = static_cast<float>(o.cellHeight);
    // Declared before the engine and its managers, so it is destroyed after them on every way out
    // of main, and their GL objects are let go while the context still exists.
    GlContext gl(o.cellWidth, o.cellHeight);
    if (!gl.ok()) {
        std::fputs("orv_contact_sheet: no surfaceless EGL context with OpenGL ES 1.1\n", stderr);
        return 1;
    }
    MemoryArchiveHost host;
    Engine engine;
    auto renderer = std::make_unique<PCOGLESRenderer>(&engine);
    // The engine gets plain pointers while the unique_ptrs here keep ownership. All the managers
    // are attached before the renderer's Init.
    engine.renderer = renderer.get();
    auto resources = std::make_unique<ResourceManager>(&engine);
    engine.resourceManager = resources.get();
    auto textures = std::make_unique<TextureManager>(&engine);
    engine.textureManager = textures.get();
    auto animations = std::make_unique<AnimationManager>(&engine);
    engine.animationManager = animations.get();
    renderer->Init();

    std::error_code ec;
    // With an error code passed in, a directory that cannot be opened gives an empty loop instead
    // of an exception. The failure is then reported below as a missing figure.
    for (const auto& entry : std::filesystem::directory_iterator(o.content, ec)) {
        if (entry.path().extension() != ".dat") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses round the first iterator keep the line from being parsed as a
        // function declaration.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        const std::string name = entry.path().filename().string();
        // The host and the resource manager must be given the same bare file name, since the name
        // is what links the manager's archive to these bytes.
        host.AddArchive(name, std::move(bytes));
        resources->AddDatFile(name);
    }

    auto puppet = std::make_unique<Puppet>(&engine);
    puppet->LoadModel(o.figure);
    // LoadModel's result is not used; a missing first mesh is what tells that the figure did not
    // load.
    if (puppet->GetMesh(0) == nullptr) {
        std::fprintf(stderr, "orv_contact_sheet: no figure \"%s\" in %s\n", o.figure.c_str(),
                     o.content.c_str());
        return 1;
    }
    if (!o.coupler.empty()) puppet->AddVertexBoneCouplerFile(o.coupler);
    Texture* kit = nullptr;
    if (!o.kit.empty()) {
        // The pointer is kept even if there is no material to put it on, because the release at
        // the end goes by it.
        kit = textures->Load(o.kit, false);
        if (Material* material = puppet->GetMaterial(0)) material->texture = kit;
    }
    puppet->SetAnimationMode(1);
    if (!o.clip.empty()) {
        if (animations->AddAnimation(o.clip) != 1) {
            std::fprintf(stderr, "orv_contact_sheet: no clip \"%s\"\n", o.clip.c_str());
            return 1;
        }
        puppet->EnableAnimation(o.clip, true);
        AnimationController* clip = animations->GetController(o.clip);
        // The kind is checked before the static_cast, which does no checking itself. A clip of
        // another kind, or one without scale keys for the bat, is played unchanged.
        if (o.enlargeBat && clip != nullptr && clip->kind == kAnimationBone) {
            auto& tracks = static_cast<BoneAnimationController*>(clip)->tracks;
            const std::size_t bat = player_figures::batsman_bone::kBat;
            if (bat < tracks.size() && !tracks[bat].scaleKeys.empty()) {
                // Only the first scale key is changed, and it belongs to the manager's copy of the
                // clip, not to the puppet.
                VectorKeyFrame& first = tracks[bat].scaleKeys.front();
                first.x = player_figures::kEnlargedBatScale[0];
                first.y = player_figures::kEnlargedBatScale[1];
                first.z = player_figures::kEnlargedBatScale[2];
            }
        }
    }
    if (o.mirror) {
        // A negative x scale turns every triangle's winding round, so the culled side is switched
        // with it; otherwise the figure would show its inside.
        puppet->scale = {-kFixedOne, kFixedOne, kFixedOne};
        renderer->frontFaceCulling = true;
    }
    puppet->SetCurrentFrameNumber(kVertexKind, o.mirror ? 1 : 0);

    QuaternionCamera camera;
    // Lens angle 40, with depth from 0.125 to 50 units, enough for a near view of one figure and
    // the small floor.
    camera.SetPerspective(o.cellWidth * kFixedOne, o.cellHeight * kFixedOne, 40 * kFixedOne, kFixedOne / 8,
                          50 * kFixedOne);
    engine.currentCamera = &camera;

    const int columns = static_cast<int>(o.views.size());
    const int rows = static_cast<int>(o.times.size());
    RgbImage sheet;
    sheet.width = columns * o.cellWidth;
    sheet.height = rows * o.cellHeight;
    // Three bytes a pixel. The default four views and one time at 240x320 make a sheet of 960x320,
    // or 921600 bytes.
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 3,
                        0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (!o.clip.empty()) puppet->SetCurrentAccumTime(kBoneKind, o.times[static_cast<std::size_t>(r)]);
            // An update of zero milliseconds poses the figure at exactly the time just set. It
            // must come before the root bone is read for --follow.
            puppet->Update(0, true);
            const double angle = ViewAngle(o.views[static_cast<std::size_t>(c)]) * kPi / 180.0;
            // The camera looks from the eye at the figure's middle: forward, up and right (forward
            // × up) as the view is built from them.
            double cx = 0.0, cz = 0.0;
            if (o.follow && puppet->GetBone(0) != nullptr) {
                // Only x and z are followed, so a jump or a crouch still shows as a change of
                // height in the picture.
                const Vector3 root = puppet->GetBone(0)->localMatrix.GetTranslation();
                cx = root.x / 65536.0;
                cz = root.z / 65536.0;
            }
            // At angle 0 the eye is at z + distance, and at 90 it is at x + distance. The defaults
            // put it 3.4 away and 1.15 high, looking down by about four degrees.
            const double ex = cx + std::sin(angle) * o.distance;
            const double ey = o.lookHeight + 0.25;
            const double ez = cz + std::cos(angle) * o.distance;
            double fx = cx - ex, fy = o.lookHeight - ey, fz = cz - ez;
            const double fl = std::sqrt(fx * fx + fy * fy + fz * fz);
            fx /= fl, fy /= fl, fz /= fl;
            // World up with its part along the forward vector taken out, which leaves a vector
            // square to forward. It has a length only while the view is not straight up or down.
            double ux = -fy * fx, uy = 1.0 - fy * fy, uz = -fy * fz;
            const double ul = std::sqrt(ux * ux + uy * uy + uz * uz);
            ux /= ul, uy /= ul, uz /= ul;
            camera.SetPosition(ToFixed(ex), ToFixed(ey), ToFixed(ez));
            camera.SetForwardVector(ToFixed(fx), ToFixed(fy), ToFixed(fz));
            camera.SetUpVector(ToFixed(ux), ToFixed(uy), ToFixed(uz));
            // Forward × up: looking along -z with up on +y gives +x.
            camera.SetRightVector(ToFixed(fy * uz - fz * uy), ToFixed(fz * ux - fx * uz),
                                  ToFixed(fx * uy - fy * ux));
            renderer->SetBackgroundColour(ToFixed(0.72), ToFixed(0.8), ToFixed(0.9), kFixedOne);
            renderer->BeginFrame();
            // The camera's update sets the view that DrawGround's raw GL calls rely on, so it has
            // to come after BeginFrame and before the ground.
            camera.Update(0);
            DrawGround(cx, cz);
            renderer->Render(puppet.get(), true);
            renderer->EndFrame();
            // Waits until all drawing is done, so that the capture holds the finished picture.
            glFinish();
            const std::vector<std::uint8_t> rgba = gl.Capture();
            for (int y = 0; y < o.cellHeight; ++y) {
                for (int x = 0; x < o.cellWidth; ++x) {
                    const std::size_t from = (static_cast<std::size_t>(y) * o.cellWidth + x) * 4;
                    // Finds the sheet's row first, then the column within it. With 240x320 cells
                    // on a 960-wide sheet, pixel (10, 5) of row 1, column 2 is (325 * 960 + 490) *
                    // 3 = 937470. The captured alpha is left out.
                    const std::size_t to = ((static_cast<std::size_t>(r) * o.cellHeight + y) * sheet.width +
                                            static_cast<std::size_t>(c) * o.cellWidth + x) *
                                           3;
                    for (int k = 0; k < 3; ++k)
                        sheet.pixels[to + k] = rgba[from + k];
                }
            }
        }
    }
    // The puppet goes first because its material points to the kit, then the kit, then the manager
    // that loaded it, and the renderer shuts down last.
    puppet.reset();
    if (kit != nullptr) textures->ReleaseTexture(kit);
    textures.reset();
    renderer->Shutdown();
    return WritePng(o.out, sheet) ? 0 : 1;
}
