/*
 * Runs the bump-mapping demonstration in a GL context and judges it by the pixels drawn, the GL
 * objects held and the text logged. Model and textures come from a map that the loader passed to
 * getBumpDemoApp reads, so a test first changes files, then calls Start, sends kBumpDemoStart to
 * load them, and renders. Each test asserts that the context is usable before it does anything
 * else.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "commonSrc/extras/BumpDemo.h"
#include "tests/support/GlContext.h"

namespace {

using namespace bump_demo;

using Rgb = std::array<int, 3>;

/// A 4 x 4 TGA of one colour, 24 bits, stored blue first as the format has it.
std::vector<std::uint8_t> SolidTga(Rgb colour) {
    std::vector<std::uint8_t> file(18, 0);
    // Type 2 is uncompressed true colour. Bytes 12 and 14 are the low halves of the 16-bit width
    // and height, whose high halves stay 0.
    file[2] = 2;
    file[12] = 4;
    file[14] = 4;
    file[16] = 24;
    for (int i = 0; i < 16; ++i) {
        file.push_back(static_cast<std::uint8_t>(colour[2]));
        file.push_back(static_cast<std::uint8_t>(colour[1]));
        file.push_back(static_cast<std::uint8_t>(colour[0]));
    }
    return file;
}

std::vector<std::uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

// A square of side 2 about the origin in the xy plane facing +z, its tangent along +x. The
// second file has no tangents or binormals and draws the square 2 units to the right.
const std::string kSquareVertices =
    "{ -10000 -10000 0  0 0 10000  0 0  10000 0 0  0 10000 0\n"
    "   10000 -10000 0  0 0 10000  10000 0  10000 0 0  0 10000 0\n"
    "   10000 10000 0   0 0 10000  10000 10000  10000 0 0  0 10000 0\n"
    "  -10000 10000 0   0 0 10000  0 10000  10000 0 0  0 10000 0 }\n";
// Numbers in the model text are ten-thousandths, so -10000 is -1.0. Each vertex takes 14 of them
// in the order of the format: 3 position, 3 normal, 2 texture, 3 tangent, 3 binormal. The six
// indices form two triangles that share the diagonal from 0 to 2.
const std::string kSquare = "numvertices = 4 format = VERTEX NORMAL TEXCOORD0 TANGENT BINORM\n" +
                            kSquareVertices + "numdrawelements = 1 elementcount = 6 { 0 1 2 0 2 3 }";
// Eight numbers per vertex here. The shift sits in the last four numbers of the matrix, where
// 20000 means 2.0 along x.
const std::string kShiftedSquare =
    "numvertices = 4 format = VERTEX NORMAL TEXCOORD0\n"
    "{ -10000 -10000 0  0 0 10000  0 0\n"
    "   10000 -10000 0  0 0 10000  10000 0\n"
    "   10000 10000 0   0 0 10000  10000 10000\n"
    "  -10000 10000 0   0 0 10000  0 10000 }\n"
    "numdrawelements = 1 modelviewmatrix { 10000 0 0 0  0 10000 0 0  0 0 10000 0  20000 0 0 10000 }\n"
    "elementcount = 6 { 0 1 2 0 2 3 }";

constexpr Rgb kBase{200, 100, 60};

class BumpDemoTest : public ::testing::Test {
protected:
    BumpDemoTest() {
        files[kModelFile] = Text(kSquare);
        files[kBaseMapFile] = SolidTga(kBase);
        files[kBumpMapFile] = SolidTga({128, 128, 255});  // every normal straight out of the surface
    }
    ~BumpDemoTest() override {
        // The pointer is still null when a test stopped at its first assertion, before Start.
        if (app) {
            BumpDemo_FreeAppData(app.get());
        }
    }

    void Start() {
        // The lambda looks files up through this when the loader is called, so later changes to
        // the map still count and app must not be used after the fixture is gone.
        app = getBumpDemoApp([this](const char* name, std::vector<std::uint8_t>& data) {
            const auto found = files.find(name);
            if (found == files.end()) {
                return false;
            }
            data = found->second;
            return true;
        });
    }

    Rgb Pixel(int x, int y) const {
        const auto p = gl.Pixel(x, y);
        return {p[0], p[1], p[2]};
    }

    // The tolerance leaves room for rounding in fixed-point numbers, texture values and 8-bit
    // colour channels.
    static void ExpectNear(Rgb actual, Rgb expected, int tolerance) {
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
        }
    }

    // Declared first and therefore destroyed last, so the context still exists while the
    // destructor frees the GL objects of app.
    GlContext gl{480, 320};
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::unique_ptr<TBumpDemo> app;
};

TEST_F(BumpDemoTest, TheSurfaceIsLitByTheNormalMapDottedWithTheLight) {
    ASSERT_TRUE(gl.ok());
    Start();
    ASSERT_TRUE(BumpDemo_HandleEvent(app.get(), kBumpDemoStart, 0, 0));
    // The light turned from the normal toward the tangent.
    for (double degrees : {0.0, 60.0, 90.0}) {
        const double radians = degrees * std::acos(-1.0) / 180.0;
        // Fixed numbers hold 1.0 as 65536. At 60 degrees the light is about (56756, 0, 32768),
        // whose cosine of 0.5 halves the base colour to 100, 50, 30; at 90 degrees the surface
        // goes black.
        app->light = TVector{static_cast<Fixed>(std::lround(std::sin(radians) * 65536)), 0,
                             static_cast<Fixed>(std::lround(std::cos(radians) * 65536))};
        Render(app.get());
        glFinish();
        // The colour map times N.L, from the rule of Lambert.
        const double lambert = std::max(0.0, std::cos(radians));
        ExpectNear(Pixel(240, 160),
                   Rgb{static_cast<int>(kBase[0] * lambert), static_cast<int>(kBase[1] * lambert),
                       static_cast<int>(kBase[2] * lambert)},
                   6);
    }
    // Outside the square: the clear colour.
    ExpectNear(Pixel(10, 10), Rgb{25, 25, 51}, 2);
}

TEST_F(BumpDemoTest, TangentsAreDerivedAndElementMatricesMoveTheirTriangles) {
    ASSERT_TRUE(gl.ok());
    files[kModelFile] = Text(kShiftedSquare);
    Start();
    ASSERT_TRUE(BumpDemo_HandleEvent(app.get(), kBumpDemoStart, 0, 0));
    // The file lists no tangents, so loading has to compute one for each of the four vertices.
    EXPECT_EQ(app->model.tangents.size(), 4u);
    Render(app.get());
    glFinish();
    // Moved by its matrix, the square spans x from 1 to 3 and leaves the middle of the screen at
    // the clear colour. Were the matrix ignored, the base colour would appear here.
    ExpectNear(Pixel(240, 160), Rgb{25, 25, 51}, 2);
    // Two units right of the middle, five units away: 2/5 over the half-width 0.6, of 240 pixels.
    ExpectNear(Pixel(240 + 160, 160), kBase, 6);
}

TEST_F(BumpDemoTest, EventsBeyondFourAreRefused) {
    ASSERT_TRUE(gl.ok());
    Start();
    for (int event = 1; event <= 4; ++event) {
        EXPECT_TRUE(BumpDemo_HandleEvent(app.get(), event, 0, 0)) << event;
    }
    EXPECT_FALSE(BumpDemo_HandleEvent(app.get(), 5, 0, 0));
    EXPECT_FALSE(BumpDemo_HandleEvent(app.get(), -1, 0, 0));
    EXPECT_FALSE(BumpDemo_HandleEvent(nullptr, 1, 0, 0));
    // After the four events in order, the demonstration is no longer initialised.
    EXPECT_FALSE(app->initialised);
}

TEST_F(BumpDemoTest, AFailedStartIsLoggedAndLeavesNothingLoaded) {
    ASSERT_TRUE(gl.ok());
    struct Case {
        const char* name;
        const char* file;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> compressed = SolidTga(kBase);
    // Type 10 marks run-length encoded pixels, which the demonstration refuses.
    compressed[2] = 10;
    // Each case spoils a single file and leaves the other two good, so the zero checks below also
    // cover whatever had been loaded before the failure.
    const std::vector<Case> cases{
        {"no model", kModelFile, {}},
        {"a damaged model", kModelFile, Text("numvertices = 4 format = VERTEX {")},
        {"a model without normals", kModelFile,
         Text("numvertices = 1 format = VERTEX TEXCOORD0 { 0 0 0 0 0 } numdrawelements = 0")},
        {"no colour map", kBaseMapFile, {}},
        {"a refused normal map", kBumpMapFile, compressed},
    };
    for (const Case& c : cases) {
        // The previous case changed or erased one of these, so all three are restored.
        files[kModelFile] = Text(kSquare);
        files[kBaseMapFile] = SolidTga(kBase);
        files[kBumpMapFile] = SolidTga({128, 128, 255});
        // No bytes stands for an absent file: the entry is erased and the loader returns false,
        // which differs from loading a file of length 0.
        if (c.bytes.empty()) {
            files.erase(c.file);
        } else {
            files[c.file] = c.bytes;
        }
        Start();
        // GoogleTest allows one capture of stderr at a time, so each round must fetch its text
        // before the next begins.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(BumpDemo_HandleEvent(app.get(), kBumpDemoStart, 0, 0)) << c.name;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Dot3: InitScene failed"), std::string::npos)
            << c.name;
        EXPECT_FALSE(app->initialised) << c.name;
        EXPECT_EQ(app->baseMap, 0u) << c.name;
        EXPECT_EQ(app->bumpMap, 0u) << c.name;
        EXPECT_EQ(app->vertexBuffer, 0u) << c.name;
        EXPECT_EQ(app->model.vertexCount, 0) << c.name;
    }
}

TEST_F(BumpDemoTest, FreeingReleasesTheGlObjectsAndTheDemonstrationStartsAgain) {
    ASSERT_TRUE(gl.ok());
    Start();
    ASSERT_TRUE(BumpDemo_HandleEvent(app.get(), kBumpDemoStart, 0, 0));
    // Kept in locals because the names are needed after freeing, when the app's own fields can no
    // longer be relied on.
    const GLuint base = app->baseMap;
    const GLuint buffer = app->vertexBuffer;
    EXPECT_TRUE(glIsTexture(base));
    EXPECT_TRUE(glIsBuffer(buffer));
    BumpDemo_FreeAppData(app.get());
    EXPECT_FALSE(glIsTexture(base));
    EXPECT_FALSE(glIsBuffer(buffer));
    Render(app.get());  // draws nothing once freed
    // The same app starts again without another Start, using the loader it already has, and the
    // pixel below shows that the newly loaded objects really draw.
    ASSERT_TRUE(BumpDemo_HandleEvent(app.get(), kBumpDemoStart, 0, 0));
    Render(app.get());
    glFinish();
    ExpectNear(Pixel(240, 160), kBase, 6);
}

}  // namespace
