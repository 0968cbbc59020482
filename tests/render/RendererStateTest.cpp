/*
 * Drives the renderer's state setters on a live GL context and reads the result back through
 * glGet, glIsEnabled and the renderer's own accessors. The fixture supplies the renderer, the
 * context and the means to recreate it. Some setters keep a cache of the last value and skip GL
 * when it repeats, so one test changes GL directly to tell the two kinds apart, and another
 * replaces the whole context to see that the cache is dropped with it. The 2D tests depend on
 * Begin2D and End2D being paired, with only the outermost pair touching GL.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "commonSrc/render/SurfaceSize.h"
#include "tests/render/RenderFixture.h"

namespace {

using RendererState = RenderFixture;

GLint Integer(GLenum name) {
    // An enum GL does not know leaves value untouched, so the result is 0 and the error stays
    // recorded for a later glGetError check.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

bool Enabled(GLenum capability) { return glIsEnabled(capability) == GL_TRUE; }

TEST_F(RendererState, InitSetsUpDepthCullingAndTheDefaultStates) {
    EXPECT_TRUE(Enabled(GL_DEPTH_TEST));
    EXPECT_EQ(Integer(GL_DEPTH_FUNC), GL_LEQUAL);
    EXPECT_TRUE(Enabled(GL_CULL_FACE));
    EXPECT_EQ(Integer(GL_CULL_FACE_MODE), GL_BACK);
    EXPECT_FALSE(Enabled(GL_BLEND));
    EXPECT_TRUE(Enabled(GL_TEXTURE_2D));
    EXPECT_EQ(Integer(GL_SHADE_MODEL), GL_SMOOTH);
    EXPECT_EQ(renderer->currentTexture(), -1);
    EXPECT_EQ(renderer->GetScreenWidth(), 480);
    EXPECT_EQ(renderer->GetScreenHeight(), 320);
    // GL keeps an error until it is asked for, so this one check at the end covers the calls above
    // it too.
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(RendererState, BlendModesMatchTheirTable) {
    struct Case {
        std::uint8_t mode;
        bool blend;
        bool alphaTest;
        GLint source;
        GLint destination;
    };
    // Each row starts from blend mode 0 and then mode 1, so the "left as it was" rows show blending on.
    const Case cases[] = {
        {render_mode::kBlendAlpha, true, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
        {render_mode::kBlendPremultiplied, true, false, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
        {render_mode::kBlendDestinationAlpha, true, false, GL_ONE, GL_DST_ALPHA},
        {render_mode::kAlphaTestOff, true, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
        {render_mode::kAlphaTestOn, true, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
    };
    for (const Case& c : cases) {
        // Turning blending off first clears whatever the previous row left, the alpha test
        // included, and makes the kBlendAlpha call below a real change that the cache cannot skip.
        renderer->SetBlendMode(render_mode::kBlendOff);
        renderer->SetBlendMode(render_mode::kBlendAlpha);
        renderer->SetBlendMode(c.mode);
        EXPECT_EQ(Enabled(GL_BLEND), c.blend) << int{c.mode};
        EXPECT_EQ(Enabled(GL_ALPHA_TEST), c.alphaTest) << int{c.mode};
        EXPECT_EQ(Integer(GL_BLEND_SRC), c.source) << int{c.mode};
        EXPECT_EQ(Integer(GL_BLEND_DST), c.destination) << int{c.mode};
    }
    // kAlphaTestOn leaves both blending and the alpha test on, so the single kBlendOff call has to
    // clear two GL switches.
    renderer->SetBlendMode(render_mode::kAlphaTestOn);
    renderer->SetBlendMode(render_mode::kBlendOff);
    EXPECT_FALSE(Enabled(GL_BLEND));
    EXPECT_FALSE(Enabled(GL_ALPHA_TEST));
}

TEST_F(RendererState, CachedSettersSkipARepeatedValueButTextureAndColourSettersAlwaysAct) {
    renderer->SetBlendMode(render_mode::kBlendAlpha);
    glDisable(GL_BLEND);  // behind the cache
    renderer->SetBlendMode(render_mode::kBlendAlpha);
    // Blending is still off, which shows that the repeated call never reached GL.
    EXPECT_FALSE(Enabled(GL_BLEND));

    renderer->SetShadeMode(render_mode::kShadeFlatReplace);
    glShadeModel(GL_SMOOTH);
    renderer->SetShadeMode(render_mode::kShadeFlatReplace);
    EXPECT_EQ(Integer(GL_SHADE_MODEL), GL_SMOOTH);

    renderer->SetTextureMode(render_mode::kOn);
    glDisable(GL_TEXTURE_2D);
    renderer->SetTextureMode(render_mode::kOn);
    // Here the repeat does reach GL and undoes the glDisable above.
    EXPECT_TRUE(Enabled(GL_TEXTURE_2D));

    renderer->SetVertexColourMode(render_mode::kOn);
    glDisableClientState(GL_COLOR_ARRAY);
    renderer->SetVertexColourMode(render_mode::kOn);
    EXPECT_TRUE(Enabled(GL_COLOR_ARRAY));
}

TEST_F(RendererState, ShadeModeOneLetsTheTextureReplaceTheColour) {
    GLint mode = 0;
    renderer->SetShadeMode(render_mode::kShadeFlatReplace);
    // A shade mode carries two GL settings, the texture environment and the shade model, so both
    // are read back.
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    EXPECT_EQ(mode, GL_REPLACE);
    EXPECT_EQ(Integer(GL_SHADE_MODEL), GL_FLAT);
    renderer->SetShadeMode(render_mode::kShadeSmoothModulate);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    EXPECT_EQ(mode, GL_MODULATE);
}

TEST_F(RendererState, NestedTwoDModeActsOnlyAtTheOutermostPair) {
    // Taken as a baseline, so the checks below count pushes rather than rely on an absolute depth.
    const GLint projectionDepth = Integer(GL_PROJECTION_STACK_DEPTH);
    renderer->Begin2D();
    EXPECT_FALSE(Enabled(GL_DEPTH_TEST));
    renderer->Begin2D();  // an image entering 2D mode for itself inside a 2D pass
    renderer->End2D();
    EXPECT_FALSE(Enabled(GL_DEPTH_TEST));
    EXPECT_TRUE(renderer->In2DMode());
    // Two Begin2D calls, one push. GL ES 1.x promises only two projection entries, so a push for
    // each nested call could overflow the stack.
    EXPECT_EQ(Integer(GL_PROJECTION_STACK_DEPTH), projectionDepth + 1);
    renderer->End2D();
    EXPECT_TRUE(Enabled(GL_DEPTH_TEST));
    EXPECT_FALSE(renderer->In2DMode());
    EXPECT_EQ(Integer(GL_PROJECTION_STACK_DEPTH), projectionDepth);

    renderer->End2D();  // unmatched
    // An unmatched End2D must not pop: popping the last entry raises GL_STACK_UNDERFLOW, which the
    // next check would report.
    EXPECT_EQ(Integer(GL_PROJECTION_STACK_DEPTH), projectionDepth);
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(RendererState, TwoDModeMapsTheVirtualScreenOntoTheWholeSurface) {
    // The surface differs from the 480 x 320 virtual screen on both sides, so a projection built
    // from the surface size would give 2/800 instead of 2/480 and fail.
    _pc_ren_screen_width = 800;
    _pc_ren_screen_height = 480;
    renderer->BeginFrame();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 480);

    renderer->Begin2D();
    GLfloat projection[16] = {};
    // GL returns the matrix column by column: entries 0 and 5 scale x and y, 12 and 13 shift them.
    // For x = 480 that gives 480 * 2/480 - 1 = 1, and for y = 320 it gives 320 * -2/320 + 1 = -1.
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // x: 0..480 -> -1..1; y: 0..320 -> 1..-1 (y grows downwards).
    EXPECT_NEAR(projection[0], 2.0 / 480, 1e-6);
    EXPECT_NEAR(projection[5], -2.0 / 320, 1e-6);
    EXPECT_NEAR(projection[12], -1.0, 1e-6);
    EXPECT_NEAR(projection[13], 1.0, 1e-6);
    renderer->End2D();
}

TEST_F(RendererState, SurfaceSidesBecomeSafeViewportSides) {
    EXPECT_EQ(SurfaceSideToPixels(800.9F), 800);
    EXPECT_EQ(SurfaceSideToPixels(0.0F), 0);
    EXPECT_EQ(SurfaceSideToPixels(-5.0F), 0);
    // Converting NaN or infinity to int is undefined in C++, so these results have to be chosen
    // before any cast.
    EXPECT_EQ(SurfaceSideToPixels(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(SurfaceSideToPixels(std::numeric_limits<float>::infinity()), std::numeric_limits<int>::max());

    _pc_ren_screen_width = 0;
    // glViewport answers a negative side with GL_INVALID_VALUE, so -3 has to be clamped before it
    // gets there.
    _pc_ren_screen_height = -3;
    renderer->BeginFrame();
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(RendererState, ARecreatedContextGetsItsSetUpBackAndNoStaleCache) {
    renderer->SetBlendMode(render_mode::kBlendAlpha);
    renderer->SetShadeMode(render_mode::kShadeFlatReplace);
    renderer->SetTexture(7);
    renderer->SetBackgroundColour(0, kFixedOne, 0, kFixedOne);
    ASSERT_TRUE(gl.Recreate());

    renderer->OnContextRecreated();
    EXPECT_TRUE(Enabled(GL_DEPTH_TEST));
    EXPECT_TRUE(Enabled(GL_CULL_FACE));
    EXPECT_EQ(renderer->currentTexture(), -1);
    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    // A new context clears to all zeros, so a green of 1 can only come from the renderer applying
    // its remembered colour again.
    EXPECT_FLOAT_EQ(clear[1], 1.0F);
    EXPECT_FLOAT_EQ(clear[0], 0.0F);

    // The same values as before the loss reach the new context.
    renderer->SetBlendMode(render_mode::kBlendAlpha);
    // Blending starts off in a new context. A cache still holding kBlendAlpha would have skipped
    // the call and left it off.
    EXPECT_TRUE(Enabled(GL_BLEND));
    renderer->SetShadeMode(render_mode::kShadeFlatReplace);
    EXPECT_EQ(Integer(GL_SHADE_MODEL), GL_FLAT);
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

}  // namespace
