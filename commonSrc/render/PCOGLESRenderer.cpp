/*
 * Implements render state changes, 2D mode and mesh drawing on OpenGL ES fixed-point calls. Blend,
 * light and shade modes and the current texture are remembered so that repeated requests can skip
 * GL, which is why a recreated context has to forget them before it is set up again. Begin2D and
 * End2D count their nesting, and only the outermost pair changes the matrices. The constructor
 * registers a member projection stack as the current one, and the destructor withdraws it.
 */
#include "commonSrc/render/PCOGLESRenderer.h"

#include <GLES/gl.h>

#include "commonSrc/core/Log.h"
#include "commonSrc/render/SurfaceSize.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/scene/Material.h"
#include "commonSrc/scene/Mesh.h"

namespace {

// Half the side of the near plane: 5 at a distance of 10 gives a field of view of about 53 degrees
// both ways.
constexpr GLfixed kDefaultFrustumSide = 5 * kFixedOne;
constexpr GLfixed kDefaultFrustumNear = 10 * kFixedOne;
constexpr GLfixed kDefaultFrustumFar = 1000 * kFixedOne;
/// Stored 0..255 mesh texture coordinates are scaled by 255/65536, so 255 samples at 0.9922.
constexpr Fixed kMeshTextureScale = 255;

void DrainGlErrors() {
    // Bounded: a lost context can report errors for ever.
    for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

}  // namespace

PCOGLESRenderer::PCOGLESRenderer(Engine* engine) : Renderer(engine) {
    screenWidth = kVirtualWidth;
    screenHeight = kVirtualHeight;
    colourDepth = kColourDepth;
    SetCurrentProjectionStack(&projectionStack_);
}

PCOGLESRenderer::~PCOGLESRenderer() {
    // The registered pointer would dangle once this member is gone. A different stack connected
    // since then is left in place.
    if (CurrentProjectionStack() == &projectionStack_) {
        SetCurrentProjectionStack(nullptr);
    }
}

void PCOGLESRenderer::SetUpContext() {
    glClearColorx(backgroundColour[0], backgroundColour[1], backgroundColour[2], backgroundColour[3]);
    // A fragment at the same depth as the stored one passes, so a surface drawn again in the same
    // place shows the later draw.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    InitRenderStates();
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    // BeginFrame replaces this viewport with one in surface pixels.
    glViewport(0, 0, kVirtualWidth, kVirtualHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustumx(-kDefaultFrustumSide, kDefaultFrustumSide, -kDefaultFrustumSide, kDefaultFrustumSide,
               kDefaultFrustumNear, kDefaultFrustumFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

bool PCOGLESRenderer::Init() {
    // The clear colour starts white; `backgroundColour` is white until the game sets one.
    SetUpContext();
    passCounter = 0;
    return true;
}

void PCOGLESRenderer::OnContextRecreated() {
    // Has to come before SetUpContext: a new context starts with GL's defaults, and the setters
    // would skip any mode that equals the remembered one.
    ForgetCachedState();
    // The pushed matrices went with the old context. A count left above 0 would make the next
    // Begin2D return without setting up its projection.
    twoDDepth_ = 0;
    SetUpContext();
}

void PCOGLESRenderer::Shutdown() {
    FreeResources();
    KillGLWindow();
}

void PCOGLESRenderer::KillGLWindow() { LOGD("> Killing GL Window...\n"); }

void PCOGLESRenderer::BeginFrame() {
    glViewport(0, 0, SurfaceSideToPixels(_pc_ren_screen_width), SurfaceSideToPixels(_pc_ren_screen_height));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void PCOGLESRenderer::EndFrame() {}

void PCOGLESRenderer::SetViewport(int x, int y, int width, int height) {
    // GL rejects a negative size and keeps the old viewport, so such a side becomes 0.
    glViewport(x, y, width < 0 ? 0 : width, height < 0 ? 0 : height);
}

int PCOGLESRenderer::GetScreenWidth() { return screenWidth; }

int PCOGLESRenderer::GetScreenHeight() { return screenHeight; }

void PCOGLESRenderer::Begin2D() {
    // An inner pass reuses the outer one's matrices. GL ES promises room for only two projection
    // matrices, so pushing at each level could overflow the stack.
    if (twoDDepth_++ > 0) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    SetLightMode(render_mode::kOff);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // y grows downwards from the top-left corner of the virtual screen.
    glOrthox(0, GetScreenWidth() * kFixedOne, GetScreenHeight() * kFixedOne, 0, kFixedOne, -kFixedOne);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void PCOGLESRenderer::End2D() {
    // An End2D without a matching Begin2D is ignored. Two nested passes count 1, 2, 1, 0, and the
    // matrices come back only at 0.
    if (twoDDepth_ == 0 || --twoDDepth_ > 0) {
        return;
    }
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    // The depth test is switched on whatever it was before the pass. Lighting stays off until
    // SetLightMode asks for it again.
    glEnable(GL_DEPTH_TEST);
}

void PCOGLESRenderer::SetTexture(int textureName) {
    // Kept in step with the binding because SetMaterial compares against it to skip a bind.
    currentTexture_ = textureName;
    // Older errors are cleared first, so that the check below reports only this bind.
    DrainGlErrors();
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureName));
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        LOGD("Error while binding texture: %d", static_cast<int>(error));
    }
}

void PCOGLESRenderer::SetBackgroundColour(Fixed red, Fixed green, Fixed blue, Fixed alpha) {
    // Stored as well as sent, so that SetUpContext can apply it again to a new context.
    backgroundColour = {red, green, blue, alpha};
    glClearColorx(red, green, blue, alpha);
}

void PCOGLESRenderer::SetBlendMode(std::uint8_t mode) {
    if (mode == blendMode_) {
        return;
    }
    blendMode_ = mode;
    switch (mode) {
        // This mode clears both blending and the alpha test. The others touch only one of the two,
        // so choosing a blend mode after kAlphaTestOn leaves the test running.
        case render_mode::kBlendOff:
            glDisable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            break;
        case render_mode::kBlendAlpha:
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glEnable(GL_BLEND);
            break;
        case render_mode::kBlendPremultiplied:
            // The source is added unscaled: 0.5 with alpha 0.5 over 1.0 gives 0.5 + 1.0 x 0.5 =
            // 1.0.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glEnable(GL_BLEND);
            break;
        case render_mode::kBlendDestinationAlpha:
            glBlendFunc(GL_ONE, GL_DST_ALPHA);
            glEnable(GL_BLEND);
            break;
        case render_mode::kAlphaTestOff:
            glDisable(GL_ALPHA_TEST);
            break;
        case render_mode::kAlphaTestOn:
            // Fragments with alpha 0 are dropped before the depth write, so they do not hide what
            // is drawn behind them later.
            glAlphaFuncx(GL_GREATER, 0);
            glEnable(GL_ALPHA_TEST);
            break;
        default:
            break;
    }
}

void PCOGLESRenderer::SetLightMode(std::uint8_t mode) {
    if (mode == lightMode_) {
        return;
    }
    lightMode_ = mode;
    if (mode == render_mode::kOff) {
        glDisable(GL_LIGHTING);
        glDisableClientState(GL_NORMAL_ARRAY);
        // Culling comes back on with lighting off; switching lighting on leaves culling as it is.
        glEnable(GL_CULL_FACE);
    } else if (mode == render_mode::kOn) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnable(GL_LIGHTING);
    }
}

void PCOGLESRenderer::SetTextureMode(std::uint8_t mode) {
    textureMode_ = mode;
    if (mode == render_mode::kOff) {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisable(GL_TEXTURE_2D);
    } else if (mode == render_mode::kOn) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnable(GL_TEXTURE_2D);
    }
}

void PCOGLESRenderer::SetVertexColourMode(std::uint8_t mode) {
    // Applied on each call without a comparison, so the array state comes out right even after
    // code such as CLine::Render has enabled it directly.
    vertexColourMode_ = mode;
    if (mode == render_mode::kOff) {
        glDisableClientState(GL_COLOR_ARRAY);
    } else if (mode == render_mode::kOn) {
        glEnableClientState(GL_COLOR_ARRAY);
    }
}

void PCOGLESRenderer::SetShadeMode(std::uint8_t mode) {
    if (mode == shadeMode_) {
        return;
    }
    shadeMode_ = mode;
    if (mode == render_mode::kShadeSmoothModulate) {
        glShadeModel(GL_SMOOTH);
        // Modulating multiplies the texel by the vertex colour, so 0.5 and 0.5 give 0.25;
        // GL_REPLACE shows the texel's colour alone.
        glTexEnvx(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    } else if (mode == render_mode::kShadeFlatReplace) {
        glShadeModel(GL_FLAT);
        glTexEnvx(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    }
}

bool PCOGLESRenderer::Init2DOverlay() { return true; }

bool PCOGLESRenderer::Begin2DOverlay() { return true; }

bool PCOGLESRenderer::End2DOverlay() { return true; }

void PCOGLESRenderer::SetPixel(int /*x*/, int /*y*/, int /*colour*/) {}

void PCOGLESRenderer::SetMaterial(Material* material) {
    if (material == nullptr) {
        return;
    }
    // A material without a texture selects name 0, GL's default texture.
    const auto name = static_cast<std::int32_t>(material->texture != nullptr ? material->texture->glName : 0);
    if (name == currentTexture_) {
        return;
    }
    currentTexture_ = name;
    glMaterialxv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material->colour1.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
}

void PCOGLESRenderer::Render(Mesh* mesh, bool useNodeMatrix, bool /*alphaPass*/) {
    if (mesh != nullptr) {
        // Normals are left out. The result is dropped, so a mesh with no buffer or too few indices
        // is passed over silently.
        DrawMesh(*mesh, useNodeMatrix, MeshDrawStyle{false, kMeshTextureScale});
    }
}
