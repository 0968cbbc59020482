/*
 * Keeps the state of one textured rectangle and passes it to the engine's renderer, which does the
 * GL drawing. Both ways of loading obtain a counted texture reference first; `TakeTexture` then
 * swaps it in and gives the old one back to the cache. Texture coordinates stay relative to the
 * picture, with v at 1.0 on its top edge, and the scales worked out at load time fit them to the
 * padded texture when the quad is drawn. Without an engine or renderer the loading and drawing
 * calls do nothing.
 */
#include "commonSrc/render/Quad.h"

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/render/TextureManager.h"

namespace {

constexpr Quad::Colour kResetColour{kFixedOne, 0, 0, kFixedOne};
constexpr std::array<Vector3, kQuadCorners> kResetCorners{
    Vector3{-kFixedOne, kFixedOne, 0}, Vector3{-kFixedOne, -kFixedOne, 0}, Vector3{kFixedOne, kFixedOne, 0},
    Vector3{kFixedOne, -kFixedOne, 0}};
/// The whole picture, in corner order.
constexpr std::array<TexCoord, kQuadCorners> kWholePicture{
    TexCoord{0, kFixedOne}, TexCoord{0, 0}, TexCoord{kFixedOne, kFixedOne}, TexCoord{kFixedOne, 0}};
// Must stay equal to `render_mode::kBlendAlpha`, because the renderer hands `blendMode` to
// `SetBlendMode` unchanged.
constexpr std::uint8_t kAlphaBlending = 1;

TextureManager* TextureCacheOf(const Engine* engine) {
    return engine != nullptr ? engine->textureManager : nullptr;
}

/// FixedDiv(value, pixels << 16) without the shift overflowing for wide pictures: value / pixels.
Fixed DivideByPixels(std::int64_t value, std::int32_t pixels) {
    // `pixels` must not be 0; the callers test for it. For example 64.0 (4194304) over 128 pixels
    // gives 32768, which is 0.5.
    return static_cast<Fixed>((value << 16) / (static_cast<std::int64_t>(pixels) << 16));
}

}  // namespace

// `Init` is virtual, but during construction Quad's own version runs, even when a derived object
// is being built.
Quad::Quad(Engine* engineIn) {
    Init(engineIn);
    ResetQuad();
}

Quad::Quad() { ResetQuad(); }

// The release goes through the engine's cache, so a quad holding a texture has to be destroyed
// while its engine still exists.
Quad::~Quad() { ReleaseHeldTexture(); }

// The renderer pointer is copied once. If the engine gets its renderer later, the quad draws
// nothing until `Init` is called again.
void Quad::Init(Engine* engineIn) {
    engine = engineIn;
    renderer = engineIn != nullptr ? engineIn->renderer : nullptr;
}

void Quad::ReleaseHeldTexture() {
    if (texture == nullptr) {
        return;
    }
    if (TextureManager* cache = TextureCacheOf(engine)) {
        cache->ReleaseTexture(texture);
    }
    // Cleared even when there is no cache, so a second call returns early and never gives the same
    // reference back twice.
    texture = nullptr;
}

void Quad::ResetQuad() {
    ReleaseHeldTexture();
    ResetVertexBuffer();
    translation = Vector3{};
    visible = 1;
    rotationAngles = {};
    scale = Vector3{kFixedOne, kFixedOne, kFixedOne};
    ownBlend = false;
    cornerColours.fill(kResetColour);
    textured = false;
    vertexColours = true;
}

void Quad::ResetVertexBuffer() { corners = kResetCorners; }

void Quad::TakeTexture(Texture* newTexture) {
    // Release after taking, so reloading the texture already held keeps it alive.
    Texture* old = texture;
    texture = newTexture;
    if (old != nullptr) {
        if (TextureManager* cache = TextureCacheOf(engine)) {
            cache->ReleaseTexture(old);
        }
    }
    // A picture 100 pixels wide in a texture 128 wide gives 51200, or 0.78125, so a u of 1.0 ends
    // at the picture's edge and not in the padding.
    if (texture != nullptr) {
        // A picture that could not be read has size 0; such a quad draws nothing, so its scales
        // are left at 0 rather than divided out.
        uScale = texture->width > 0
                     ? DivideByPixels(std::int64_t{texture->originalImageWidth} << 16, texture->width)
                     : 0;
        vScale = texture->height > 0
                     ? DivideByPixels(std::int64_t{texture->originalImageHeight} << 16, texture->height)
                     : 0;
    }
    texCoords = kWholePicture;
    vertexColours = true;
    blendMode = kAlphaBlending;
    // Set for a null texture too: the renderer also tests the pointer and then draws with the
    // corner colours alone.
    textured = true;
}

void Quad::Load(const std::string& fileName) {
    TextureManager* cache = TextureCacheOf(engine);
    if (cache == nullptr) {
        return;
    }
    TakeTexture(cache->Load(fileName, false));
}

void Quad::Load(Texture* newTexture) {
    if (engine == nullptr) {
        return;
    }
    // The count goes up before `TakeTexture` lowers it for the old texture, so passing the texture
    // already held cannot drop its last reference.
    if (newTexture != nullptr) {
        if (TextureManager* cache = TextureCacheOf(engine)) {
            cache->AddReference(newTexture);
        }
    }
    TakeTexture(newTexture);
}

void Quad::SetUV(TexCoord topLeft, TexCoord bottomLeft, TexCoord topRight, TexCoord bottomRight) {
    texCoords = {topLeft, bottomLeft, topRight, bottomRight};
}

void Quad::Render() {
    if (renderer != nullptr) {
        renderer->Render(this);
    }
}

void Quad::Render2D(Fixed x, Fixed y, Fixed w, Fixed h) {
    if (renderer != nullptr) {
        renderer->Render2D(this, x, y, w, h);
    }
}

std::int32_t Quad::GetOriginalImageWidth() const {
    return texture != nullptr ? texture->originalImageWidth : 0;
}

std::int32_t Quad::GetOriginalImageHeight() const {
    return texture != nullptr ? texture->originalImageHeight : 0;
}

void Quad::SetSubImage(Fixed x1, Fixed y1, Fixed x2, Fixed y2) {
    const std::int32_t pictureWidth = GetOriginalImageWidth();
    const std::int32_t pictureHeight = GetOriginalImageHeight();
    if (pictureWidth <= 0 || pictureHeight <= 0) {
        return;
    }
    // In a 64 x 32 picture the rectangle (16, 8)-(48, 24) gives u 0.25 to 0.75 and v 0.75 down to
    // 0.25; y counts from the top but v from the bottom, hence the subtraction.
    const Fixed uLeft = DivideByPixels(x1, pictureWidth);
    const Fixed uRight = DivideByPixels(x2, pictureWidth);
    const Fixed vTop = WrapSub(kFixedOne, DivideByPixels(y1, pictureHeight));
    const Fixed vBottom = WrapSub(kFixedOne, DivideByPixels(y2, pictureHeight));
    texCoords = {TexCoord{uLeft, vTop}, TexCoord{uLeft, vBottom}, TexCoord{uRight, vTop},
                 TexCoord{uRight, vBottom}};
}

// Mirrors about the middle of the whole picture, not of the part shown: u 0 to 0.25 becomes 1.0 to
// 0.75. A second call restores the first state.
void Quad::FlipHorizontal() {
    for (TexCoord& coord : texCoords) {
        coord.u = WrapSub(kFixedOne, coord.u);
    }
}

void Quad::FlipVertical() {
    for (TexCoord& coord : texCoords) {
        coord.v = WrapSub(kFixedOne, coord.v);
    }
}

void Quad::SetPosition(Fixed x, Fixed y, Fixed z) { translation = Vector3{x, y, z}; }

void Quad::SetRotation(Fixed aboutY, Fixed aboutX, Fixed aboutZ) {
    rotationAngles = {aboutY, aboutX, aboutZ};
}

void Quad::SetScale(Fixed x, Fixed y, Fixed z) { scale = Vector3{x, y, z}; }

void Quad::SetVertices(Vector3 topLeft, Vector3 bottomLeft, Vector3 topRight, Vector3 bottomRight) {
    corners = {topLeft, bottomLeft, topRight, bottomRight};
}

void Quad::SetColor(Fixed red, Fixed green, Fixed blue, Fixed alpha) {
    cornerColours.fill(Colour{red, green, blue, alpha});
}

void Quad::SetAlpha(Fixed alpha) {
    for (Colour& colour : cornerColours) {
        colour[3] = alpha;
    }
}

void Quad::UpdateVertexBuffer(const Matrix& matrix) {
    Matrix rotationOnly = matrix;
    // The translation is taken out because it becomes the node position below, and drawing would
    // otherwise apply it twice. The corners are changed in place, so repeated calls accumulate
    // until `ResetVertexBuffer`.
    rotationOnly.SetTranslation(0, 0, 0);
    for (Vector3& corner : corners) {
        corner.Transform(rotationOnly);
    }
    translation = matrix.GetTranslation();
}

// On a 480 x 320 screen, pixel (360, 80) gives (0.5, 0.5): 360 << 17 over 480 is 1.5, less 1.0.
// The y axis is turned over, so row 0 maps to 1.0.
Vector3 Quad::GetWorldCoords(std::int32_t x, std::int32_t y) const {
    const std::int32_t screenWidth = renderer != nullptr ? renderer->GetScreenWidth() : 0;
    const std::int32_t screenHeight = renderer != nullptr ? renderer->GetScreenHeight() : 0;
    if (screenWidth <= 0 || screenHeight <= 0) {
        return Vector3{0, 0, kFixedOne};
    }
    // Integer divisions of 16.16 values by the plain screen size, as 2x / width - 1.
    const std::int64_t ndcX = (static_cast<std::int64_t>(x) << 17) / screenWidth - kFixedOne;
    const std::int64_t ndcY =
        (static_cast<std::int64_t>(screenHeight - static_cast<std::int64_t>(y)) << 17) / screenHeight -
        kFixedOne;
    return Vector3{static_cast<Fixed>(ndcX), static_cast<Fixed>(ndcY), kFixedOne};
}

// The sum is the rectangle's top left corner. Width and height start at 0, and the renderer skips
// such a rectangle, so nothing appears until both are set.
void Hud::Render() {
    Render2D(WrapAdd(translation.x, offsetX), WrapAdd(translation.y, offsetY), width, height);
}
