#pragma once
// The engine's textured, coloured rectangle, drawn in 3D or as a screen rectangle.

#include <array>
#include <cstdint>
#include <string>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Matrix.h"
#include "commonSrc/math/TexCoord.h"
#include "commonSrc/math/Vector3.h"
#include "commonSrc/scene/Node.h"

class Engine;
class Renderer;
class Texture;

/// Corner order of every per-corner array of a quad.
enum QuadCorner : std::int32_t {
    kTopLeft = 0,
    kBottomLeft = 1,
    kTopRight = 2,
    kBottomRight = 3,
    kQuadCorners = 4
};

/// Four corners with a colour and a texture coordinate each, drawn in 3D at the node's position,
/// rotation angles and scale (`Render`), or as a screen rectangle (`Render2D`). Its texture comes
/// from the engine's texture cache and the quad holds one reference to it, released when the quad
/// is destroyed or loads another. The renderer draws it (Renderer::Render(Quad*), Render2D).
class Quad : public Node {
public:
    using Colour = std::array<Fixed, 4>;  ///< Red, green, blue, alpha, 16.16 (1.0 = full).

    /// A quad drawing through this engine's renderer, reset (`ResetQuad`).
    explicit Quad(Engine* engine);
    /// A quad without engine or renderer until `Init`.
    Quad();
    /// Releases the texture reference.
    ~Quad() override;

    /// Stores the engine and its renderer.
    virtual void Init(Engine* engine);
    /// Loads the named picture through the texture cache (linear filtering) and shows all of it:
    /// texture coordinates (0, 1.0), (0, 0), (1.0, 1.0), (1.0, 0), alpha blending, textured. Does
    /// nothing without an engine.
    virtual void Load(const std::string& fileName);
    /// The same with a texture the caller has; the quad takes a reference of its own when the cache
    /// holds the texture. Null leaves the quad untextured.
    virtual void Load(Texture* texture);
    /// The four texture coordinates in corner order.
    virtual void SetUV(TexCoord topLeft, TexCoord bottomLeft, TexCoord topRight, TexCoord bottomRight);
    /// `Renderer::Render(Quad*)` with this quad.
    virtual void Render();
    /// `Renderer::Render2D` with this quad; 16.16 screen units.
    virtual void Render2D(Fixed x, Fixed y, Fixed w, Fixed h);
    /// The texture's picture size in pixels before padding; 0 without a texture.
    [[nodiscard]] virtual std::int32_t GetOriginalImageWidth() const;
    [[nodiscard]] virtual std::int32_t GetOriginalImageHeight() const;

    /// Back to the reset state: corners, position 0, visible, no rotation, scale 1.0, own blend
    /// off, every corner opaque red, untextured, vertex colours on, no texture (a texture held is
    /// released). The blend mode and the texture coordinates are left as they are.
    void ResetQuad();
    /// The corners to (-1, 1, 0), (-1, -1, 0), (1, 1, 0), (1, -1, 0).
    void ResetVertexBuffer();
    /// Shows the rectangle (x1, y1)-(x2, y2) of the picture: 16.16 pixels of the picture before
    /// padding, y from its top. Without a texture, or with a picture of size 0, nothing changes.
    void SetSubImage(Fixed x1, Fixed y1, Fixed x2, Fixed y2);
    /// Every u becomes 1.0 - u.
    void FlipHorizontal();
    /// Every v becomes 1.0 - v.
    void FlipVertical();
    /// The node position, 16.16.
    void SetPosition(Fixed x, Fixed y, Fixed z);
    /// The quad's rotation angles, 16.16 degrees: drawn turned by the first about y, then the second
    /// about x, then the third about z. Screen rectangles use only the third.
    void SetRotation(Fixed aboutY, Fixed aboutX, Fixed aboutZ);
    /// The node scale, 16.16.
    void SetScale(Fixed x, Fixed y, Fixed z);
    void SetVertices(Vector3 topLeft, Vector3 bottomLeft, Vector3 topRight, Vector3 bottomRight);
    /// The same colour on all four corners.
    void SetColor(Fixed red, Fixed green, Fixed blue, Fixed alpha);
    /// The alpha of all four corners.
    void SetAlpha(Fixed alpha);
    /// Corners become the matrix's 3x3 part applied to them, position its translation.
    void UpdateVertexBuffer(const Matrix& matrix);
    /// A virtual-screen pixel as normalised device coordinates (x, y, 1.0); (0, 0, 1.0) while the
    /// renderer reports no screen size.
    [[nodiscard]] Vector3 GetWorldCoords(std::int32_t x, std::int32_t y) const;
    /// The renderer sets the quad's GL state; these do nothing.
    void SetTextureState() {}
    void SetColourState() {}

    std::array<Vector3, kQuadCorners> corners{};
    std::array<Colour, kQuadCorners> cornerColours{};
    std::array<TexCoord, kQuadCorners> texCoords{};
    std::array<Fixed, 3> rotationAngles{};  ///< About y, x and z, 16.16 degrees.
    std::int32_t visible = 1;               ///< Not consulted by the renderer.
    Engine* engine = nullptr;
    Renderer* renderer = nullptr;
    bool ownBlend = false;       ///< The renderer applies `blendMode` around the quad.
    std::uint8_t blendMode = 0;  ///< Renderer blend mode used with `ownBlend`.
    Texture* texture = nullptr;  ///< One counted reference, from the engine's texture cache.
    bool textured = false;
    bool vertexColours = true;
    Fixed uScale = 0;  ///< Picture width over padded width; texture coordinates are multiplied by it.
    Fixed vScale = 0;  ///< Picture height over padded height.

    // Written by the renderer just before drawing: the scaled texture coordinates and the corner
    // colours as bytes.
    std::array<Fixed, std::size_t{kQuadCorners} * 2> drawTexCoords{};
    std::array<std::uint8_t, std::size_t{kQuadCorners} * 4> drawColours{};

private:
    /// Shows the whole of `newTexture`, which already carries this quad's reference, releasing the
    /// texture held before.
    void TakeTexture(Texture* newTexture);
    void ReleaseHeldTexture();
};

/// A quad with its own identity; draws as a quad.
class Sprite : public Quad {
public:
    using Quad::Quad;
};

/// A quad drawn in screen space at its position plus an offset, at its own size: the drawing
/// object of every 2D image.
class Hud : public Quad {
public:
    using Quad::Quad;
    using Quad::Render2D;

    /// Render2D(position + offset, size).
    void Render() override;

    Fixed offsetX = 0;  ///< 16.16 screen units of the 480 x 320 view.
    Fixed offsetY = 0;
    Fixed width = 0;
    Fixed height = 0;
};
