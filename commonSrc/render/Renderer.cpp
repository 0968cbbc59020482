/*
 * Draws quads, screen rectangles and font strings through OpenGL ES 1.x client-side arrays, and
 * gives the render-state operations empty bodies that a derived renderer overrides. A draw first
 * converts its 16.16 colours to bytes in scratch space kept by the quad or font, points GL at the
 * arrays, sets the modes through the virtual setters and then issues one indexed draw. GL reads
 * the arrays only at that last call, so they must stay in place until then. Each draw turns face
 * culling off for itself and leaves it on, whatever it was before.
 */
#include "commonSrc/render/Renderer.h"

#include <GLES/gl.h>

#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/scene/VertexBuffer.h"

namespace {

// The pointer calls below pass a stride of 0, which means tightly packed. Padding or an extra
// member would make GL read wrong values from the second element on.
static_assert(sizeof(Vector3) == 3 * sizeof(GLfixed), "vertex arrays hand Vector3 to GL as three GLfixed");
static_assert(sizeof(TexCoord) == 2 * sizeof(GLfixed), "texture arrays hand TexCoord to GL as two GLfixed");

/// The two triangles of a quad, in corner order.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 3, 2, 1};
constexpr GLsizei kEmptyTextureSide = 128;

/// A 16.16 colour component as a byte, component x 255 >> 16.
std::uint8_t ColourByte(Fixed component) {
    // 1.0 gives 255 and 0.5 gives 127, as the fraction is cut off. Components are expected within
    // 0 to 1.0: nothing is clamped and the cast keeps only the low eight bits, so 2.0 would give
    // 254.
    return static_cast<std::uint8_t>((static_cast<std::int64_t>(component) * 255) >> 16);
}

/// Whether a textured quad's picture could not be read (size 0): such a quad draws nothing.
bool HasEmptyPicture(const Quad& quad) {
    // An untextured quad, or one with a null texture, does not count as empty and is still drawn
    // in its colours.
    return quad.textured && quad.texture != nullptr &&
           (quad.texture->originalImageWidth <= 0 || quad.texture->originalImageHeight <= 0);
}

}  // namespace

void SetBackgroundColour(Fixed /*red*/, Fixed /*green*/, Fixed /*blue*/, Fixed /*alpha*/) {}

void SetVertexColourMode(std::uint8_t /*mode*/) {}

Renderer::Renderer(Engine* engine) : engine_(engine) {}

Renderer::~Renderer() = default;

bool Renderer::Init() { return true; }

void Renderer::Shutdown() { FreeResources(); }

void Renderer::BeginFrame() {
    frameMeshCount = 0;
    frameFaceCount = 0;
}

void Renderer::EndFrame() {}

void Renderer::RenderWorld(World* /*world*/, bool /*useMatrix*/) {}

void Renderer::SetViewport(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}

// With a size of 0, `Quad::GetWorldCoords` returns its fixed fallback point instead of dividing by
// it.
int Renderer::GetScreenWidth() { return 0; }

int Renderer::GetScreenHeight() { return 0; }

void Renderer::Begin2D() {}

void Renderer::Begin2D(int /*width*/, int /*height*/) {}

void Renderer::End2D() {}

void Renderer::SetTexture(int /*textureName*/) {}

void Renderer::SetTexture(Texture* texture) {
    if (texture != nullptr) {
        // Goes to the virtual overload taking a name, so a derived class needs to implement
        // binding only there. A null texture leaves the earlier binding in force.
        SetTexture(static_cast<int>(texture->glName));
    }
}

void Renderer::SetBackgroundColour(Fixed /*red*/, Fixed /*green*/, Fixed /*blue*/, Fixed /*alpha*/) {}
void Renderer::SetBlendMode(std::uint8_t /*mode*/) {}
void Renderer::SetLightMode(std::uint8_t /*mode*/) {}
void Renderer::SetTextureMode(std::uint8_t /*mode*/) {}
void Renderer::SetVertexColourMode(std::uint8_t /*mode*/) {}
void Renderer::SetMaterial(Material* /*material*/) {}
void Renderer::SetShadeMode(std::uint8_t /*mode*/) {}
void Renderer::SetDrawStyle(int /*style*/) {}

void Renderer::InitRenderStates() {
    SetShadeMode(render_mode::kShadeSmoothModulate);
    SetLightMode(render_mode::kOff);
    SetBlendMode(render_mode::kBlendOff);
    SetTextureMode(render_mode::kOn);
    SetVertexColourMode(render_mode::kOff);
    // -1 matches no texture name, so the next material cannot be mistaken for one whose texture is
    // already bound.
    currentTexture_ = -1;
}

void Renderer::ForgetCachedState() {
    // `kUnset` equals none of the listed modes, so the next call of each setter differs from the
    // cache and reaches GL.
    blendMode_ = render_mode::kUnset;
    shadeMode_ = render_mode::kUnset;
    lightMode_ = render_mode::kUnset;
    textureMode_ = render_mode::kUnset;
    vertexColourMode_ = render_mode::kUnset;
    currentTexture_ = -1;
}

void Renderer::OnContextRecreated() {
    // Must come before `SetUpContext`: setters that skip a value equal to the cached one would
    // otherwise leave the new context at its own defaults.
    ForgetCachedState();
    // A 2D pass that was open went with the old context. From here the next `Begin2D` counts as
    // the outermost one, and a late `End2D` has nothing to undo.
    twoDDepth_ = 0;
    SetUpContext();
}

void Renderer::CreateEmptyTexture(unsigned int& name) {
    // 128 x 128 x 4 bytes, 65536 in all. `glTexImage2D` copies them, so the vector may go when the
    // function returns.
    const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(kEmptyTextureSide * kEmptyTextureSide * 4),
                                          0);
    GLuint generated = 0;
    glGenTextures(1, &generated);
    name = generated;
    glBindTexture(GL_TEXTURE_2D, generated);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kEmptyTextureSide, kEmptyTextureSide, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, zeros.data());
    // GL's default minifying filter expects mipmaps. Only level 0 is supplied, so without this the
    // texture would be incomplete and not be sampled.
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Renderer::ClearFrameBuffer() {}
void* Renderer::GetDepthBuffer() { return nullptr; }
void* Renderer::GetFrameBuffer() { return nullptr; }
void Renderer::ClearDepthBuffer() {}
bool Renderer::Init2DOverlay() { return true; }
bool Renderer::Begin2DOverlay() { return true; }
bool Renderer::End2DOverlay() { return true; }
void Renderer::Transpose(int /*mode*/) {}
void Renderer::EnableRenderState(int /*state*/) {}
void Renderer::DisableRenderState(int /*state*/) {}

void Renderer::Render(const FontGeometry& font) {
    const std::size_t vertices = font.vertices.size();
    // GL does not know the array lengths, so they are compared here. Two glyphs of four vertices
    // need 8 colours, 8 texture coordinates and 32 scratch bytes.
    if (font.indices.empty() || font.colours.size() < vertices || font.texCoords.size() < vertices ||
        font.colourBytes.size() / 4 < vertices) {
        return;
    }
    // One index out of range drops the whole string, before any GL state has been touched.
    for (std::uint16_t index : font.indices) {
        if (index >= vertices) {
            return;
        }
    }
    // Writes into the font's scratch bytes although the font is passed as const; the colour
    // pointer set below refers to them.
    for (std::size_t vertex = 0; vertex < vertices; ++vertex) {
        for (std::size_t component = 0; component < 4; ++component) {
            font.colourBytes[vertex * 4 + component] = ColourByte(font.colours[vertex][component]);
        }
    }
    glPushMatrix();
    SetTextureMode(render_mode::kOn);
    SetVertexColourMode(render_mode::kOn);
    SetShadeMode(render_mode::kShadeSmoothModulate);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FIXED, 0, font.vertices.data());
    glTexCoordPointer(2, GL_FIXED, 0, font.texCoords.data());
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, font.colourBytes.data());
    SetTexture(font.texture);
    SetBlendMode(render_mode::kBlendAlpha);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(font.indices.size()), GL_UNSIGNED_SHORT,
                   font.indices.data());
    glEnable(GL_CULL_FACE);
    // Blending ends switched off, not at its earlier mode, so a caller that needs another mode has
    // to set it again after each string.
    SetBlendMode(render_mode::kBlendOff);
    glPopMatrix();
}

void Renderer::SetQuadTextureState(Quad* quad) {
    if (!quad->textured || quad->texture == nullptr) {
        SetTextureMode(render_mode::kOff);
        return;
    }
    SetTextureMode(render_mode::kOn);
    // The scaled values go into the quad and not into a local array, because GL reads them only
    // when the caller draws, after this function has returned.
    for (std::size_t i = 0; i < kQuadCorners; ++i) {
        quad->drawTexCoords[i * 2] = FixedMul(quad->uScale, quad->texCoords[i].u);
        quad->drawTexCoords[i * 2 + 1] = FixedMul(quad->vScale, quad->texCoords[i].v);
    }
    glTexCoordPointer(2, GL_FIXED, 0, quad->drawTexCoords.data());
    SetTexture(quad->texture);
}

void Renderer::SetQuadColourState(Quad* quad) {
    // The corner colours are not handed to GL here, so `SetColor` and `SetAlpha` do not affect
    // such a quad.
    if (!quad->vertexColours) {
        SetVertexColourMode(render_mode::kOff);
        SetShadeMode(render_mode::kShadeFlatReplace);
        return;
    }
    for (std::size_t corner = 0; corner < kQuadCorners; ++corner) {
        for (std::size_t component = 0; component < 4; ++component) {
            quad->drawColours[corner * 4 + component] = ColourByte(quad->cornerColours[corner][component]);
        }
    }
    SetVertexColourMode(render_mode::kOn);
    SetShadeMode(render_mode::kShadeSmoothModulate);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, quad->drawColours.data());
}

void Renderer::Render(Quad* quad) {
    if (quad == nullptr || HasEmptyPicture(*quad)) {
        return;
    }
    // The push and the transforms act on whichever matrix is selected, so the model-view has to be
    // chosen first.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    SetQuadTextureState(quad);
    SetQuadColourState(quad);
    glEnableClientState(GL_VERTEX_ARRAY);
    // GL applies the last call to the corners first: scale, then the turns about z, x and y, then
    // the move. The position is therefore not scaled: without rotation, a corner at x 1.0 with
    // scale 2.0 and position 5.0 lands at 7.0.
    glTranslatex(quad->translation.x, quad->translation.y, quad->translation.z);
    glRotatex(quad->rotationAngles[0], 0, kFixedOne, 0);
    glRotatex(quad->rotationAngles[1], kFixedOne, 0, 0);
    glRotatex(quad->rotationAngles[2], 0, 0, kFixedOne);
    glScalex(quad->scale.x, quad->scale.y, quad->scale.z);
    glVertexPointer(3, GL_FIXED, 0, quad->corners.data());
    if (quad->ownBlend) {
        SetBlendMode(quad->blendMode);
    }
    // Without culling, a quad turned away from the viewer or mirrored by a negative scale still
    // shows.
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(kQuadIndices.size()), GL_UNSIGNED_SHORT,
                   kQuadIndices.data());
    glEnable(GL_CULL_FACE);
    if (quad->ownBlend) {
        SetBlendMode(render_mode::kBlendOff);
    }
    // The draws in this class's quad and font methods each enable the vertex array themselves, so
    // none relies on it being left on.
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopMatrix();
}

void Renderer::Render2D(Quad* quad, Fixed x, Fixed y, Fixed w, Fixed h) {
    if (quad == nullptr || w == 0 || h == 0 || HasEmptyPicture(*quad)) {
        return;
    }
    SetQuadTextureState(quad);
    SetQuadColourState(quad);
    // The corners span w - 1 and h - 1 screen units; the vertex array must outlive the draw only.
    const Fixed right = WrapAdd(x, WrapSub(w, kFixedOne));
    const Fixed bottom = WrapAdd(y, WrapSub(h, kFixedOne));
    // Only the depth of the quad's own corners is used; their x and y, the node position and the
    // scale play no part in a screen rectangle.
    const std::array<Vector3, kQuadCorners> screenCorners{
        Vector3{x, y, quad->corners[kTopLeft].z}, Vector3{x, bottom, quad->corners[kBottomLeft].z},
        Vector3{right, y, quad->corners[kTopRight].z}, Vector3{right, bottom, quad->corners[kBottomRight].z}};
    const Fixed centreX = WrapAdd(x, w >> 1);
    const Fixed centreY = WrapAdd(y, h >> 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Read from the last call back: the centre moves to the origin, the rectangle turns, and the
    // centre moves back. Without the two moves it would swing around the screen's origin; at angle
    // 0 they cancel out.
    glTranslatex(centreX, centreY, 0);
    glRotatex(quad->rotationAngles[2], 0, 0, kFixedOne);
    glTranslatex(WrapNeg(centreX), WrapNeg(centreY), 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FIXED, 0, screenCorners.data());
    // Without `ownBlend` the rectangle is drawn in whatever blend mode the caller has set, and
    // that mode stays in force. With it, blending is off afterwards.
    if (quad->ownBlend) {
        SetBlendMode(quad->blendMode);
    }
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(kQuadIndices.size()), GL_UNSIGNED_SHORT,
                   kQuadIndices.data());
    glEnable(GL_CULL_FACE);
    if (quad->ownBlend) {
        SetBlendMode(render_mode::kBlendOff);
    }
    glPopMatrix();
}
