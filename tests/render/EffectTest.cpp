/*
 * Checks that an effect loads its frames and position from a description in an archive, that bad
 * descriptions leave it without frames, and that a line is drawn where its ends project. The
 * loading tests build their input with Description and read the effect's fields, while the line
 * test reads pixels back from the framebuffer.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commonSrc/render/Effect.h"
#include "commonSrc/render/Texture.h"
#include "tests/render/RenderFixture.h"

namespace {

// Lays out the numbers as text, then one byte with the length of the base name, then the name. The
// single byte limits the name to 255 characters.
std::vector<std::uint8_t> Description(const std::string& numbers, const std::string& base) {
    std::vector<std::uint8_t> bytes(numbers.begin(), numbers.end());
    bytes.push_back(static_cast<std::uint8_t>(base.size()));
    bytes.insert(bytes.end(), base.begin(), base.end());
    return bytes;
}

using EffectTest = RenderFixture;

TEST_F(EffectTest, ADescriptionNamesItsFramesAndPlacesTheEffect) {
    // The separators are mixed on purpose of the check: a line end, a comma and a space all divide
    // the numbers 3, 10, -20 and 7. The first is the frame count, the rest x, y and z.
    UseArchive({{5, "smoke.fx", Description("3\r\n10,-20 7\n", "smoke")}});
    Effect effect(&engine);
    ASSERT_TRUE(effect.LoadEffect(5));
    EXPECT_EQ(effect.frameCount, 3);
    EXPECT_EQ(effect.translation, (Vector3{10, -20, 7}));
    ASSERT_EQ(effect.frames.size(), 3U);
    EXPECT_EQ(effect.frames[0]->fileName, "smoke0001");
    EXPECT_EQ(effect.frames[1]->fileName, "smoke0002");
    EXPECT_EQ(effect.texCoords[kBottomLeft], (TexCoord{0, kFixedOne}));
    EXPECT_EQ(textures->size(), 0);  // frames are the effect's own, not the cache's
}

TEST_F(EffectTest, MalformedDescriptionsLoadNothing) {
    UseArchive({{1, "a", Description("x1,2,3,", "a")},
                {2, "b", Description("2,1,2", "")},
                {3, "c", Description("10000,0,0,0,", "c")},
                {4, "d", Description("99999999999,0,0,0,", "d")},
                {5, "e", Description("1,0,0,0,", "")}});
    // Only id 5 loads: its name is empty, but its four numbers are complete. Id 77 is not in the
    // archive at all.
    for (std::int32_t id : {1, 2, 3, 4, 5, 77}) {
        Effect effect(&engine);
        EXPECT_EQ(effect.LoadEffect(id), id == 5) << id;
        EXPECT_EQ(effect.frames.size(), id == 5 ? 1U : 0U) << id;
    }
    Effect detached;
    EXPECT_FALSE(detached.LoadEffect(1));
}

TEST_F(EffectTest, ALineDrawsBetweenItsEnds) {
    CLine line(&engine);
    line.SetPos(Vector3{-kFixedOne, 0, -10 * kFixedOne}, Vector3{kFixedOne, 0, -10 * kFixedOne});
    renderer->SetBackgroundColour(0, 0, 0, kFixedOne);
    renderer->BeginFrame();
    renderer->SetTextureMode(render_mode::kOff);
    line.Render();
    glFinish();
    // The default frustum shows -5..5 at distance 10: the line spans the middle fifth of the width.
    EXPECT_EQ(Pixel(240, 160)[0], 255);
    EXPECT_EQ(Pixel(150, 160)[0], 0);
    // Rendering a line leaves the colour array enabled.
    EXPECT_TRUE(glIsEnabled(GL_COLOR_ARRAY));
}

}  // namespace
