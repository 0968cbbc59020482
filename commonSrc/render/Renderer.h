#pragma once
// The engine's drawing class: the frame's scene lists, quads, screen quads and render states.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/render/FontGeometry.h"
#include "commonSrc/render/MeshDepthSort.h"

class Engine;
class Mesh;
class Model;
class Puppet;
class Material;
class Quad;
class Texture;
class World;
class VertexBuffer;

/// Render-state values of the mode setters. Values not listed are stored and do nothing else.
namespace render_mode {
/// `SetBlendMode`: 0 off, 1 alpha blending, 2 premultiplied, 3 additive over destination alpha,
/// 4 alpha test off (blending untouched), 5 alpha test on (blending untouched).
enum Blend : std::uint8_t {
    kBlendOff = 0,
    kBlendAlpha = 1,
    kBlendPremultiplied = 2,
    kBlendDestinationAlpha = 3,
    kAlphaTestOff = 4,
    kAlphaTestOn = 5,
};
/// `SetShadeMode`: 0 smooth with the texture modulating the colour, 1 flat with the texture
/// replacing it.
enum Shade : std::uint8_t { kShadeSmoothModulate = 0, kShadeFlatReplace = 1 };
/// `SetLightMode`, `SetTextureMode`, `SetVertexColourMode`: 0 off, 1 on.
enum Switch : std::uint8_t { kOff = 0, kOn = 1 };
/// The state cache's value before anything has been set, so the first setting always reaches GL.
inline constexpr std::uint8_t kUnset = 255;
}  // namespace render_mode

/// The engine's renderer. The base class keeps the scene lists (the meshes of the models added
/// with `AddModel`, split into opaque and alpha lists), sorts them by depth, culls them against the
/// engine's current camera and draws them; it also draws models, puppets, quads and screen quads.
/// The render-state operations are empty here; `PCOGLESRenderer` implements them on OpenGL ES 1.x.
/// Every operation makes GL calls or touches state that the next GL call reads, so all of them run
/// on the thread that owns the GL context. The renderer borrows the meshes and models it lists.
class Renderer {
public:
    explicit Renderer(Engine* engine);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    /// Sets up GL. True on success.
    virtual bool Init();
    /// Frees the scene lists (`FreeResources`).
    virtual void Shutdown();
    /// Starts a frame; the base zeroes the frame counters.
    virtual void BeginFrame();
    virtual void EndFrame();

    /// Draws every mesh of a model, material by material. `useMatrix` applies each mesh's node matrix.
    virtual void Render(Model* model, bool useMatrix);
    virtual void RenderWorld(World* world, bool useMatrix);
    /// Draws a skinned character: its first mesh with its first material.
    virtual void Render(Puppet* puppet, bool useMatrix);
    /// Draws one mesh with its blend mode, pivot transform and, with `useNodeMatrix`, its node matrix.
    virtual void Render(Mesh* mesh, bool useNodeMatrix, bool alphaPass);
    /// Draws a bitmap font's prepared string with alpha blending. Nothing is drawn when an index
    /// names a vertex the arrays do not hold or the colour scratch space is too small.
    virtual void Render(const FontGeometry& font);
    /// Texture state for a quad: texture coordinates scaled to the picture, the quad's texture bound.
    virtual void SetQuadTextureState(Quad* quad);
    /// Colour state for a quad: its corner colours as bytes, or flat texture-only drawing.
    virtual void SetQuadColourState(Quad* quad);
    /// Draws a quad in 3D at its position, rotation and scale. A quad whose texture holds no picture
    /// draws nothing.
    virtual void Render(Quad* quad);
    /// Draws a quad as a screen rectangle inside 2D mode; all four values are 16.16 screen units.
    /// The rectangle spans `w` - 1 by `h` - 1 units. Nothing is drawn when `w` or `h` is 0 or when the
    /// quad's texture holds no picture.
    virtual void Render2D(Quad* quad, Fixed x, Fixed y, Fixed w, Fixed h);
    virtual void SetViewport(int x, int y, int width, int height);
    /// The virtual screen in pixels; 0 in the base.
    virtual int GetScreenWidth();
    virtual int GetScreenHeight();
    /// Draws the opaque list nearest first.
    virtual void RenderNonAlphaMeshes();
    /// Draws the alpha list farthest first.
    virtual void RenderAlphaMeshes();
    /// Re-sorts both lists by depth and draws them, opaque first.
    virtual void RenderAll();
    /// Enters the 480 x 320 orthographic 2D mode. Calls nest: only the outermost `Begin2D`/`End2D`
    /// pair changes GL state, so an image that enters 2D mode for itself inside a 2D pass leaves the
    /// pass as it was.
    virtual void Begin2D();
    virtual void Begin2D(int width, int height);
    /// Leaves 2D mode (see `Begin2D`). An `End2D` without a matching `Begin2D` does nothing.
    virtual void End2D();
    /// Binds a GL texture name and remembers it as current.
    virtual void SetTexture(int textureName);
    /// Binds a texture by its GL name; null binds nothing.
    virtual void SetTexture(Texture* texture);
    /// The clear colour, 16.16 components.
    virtual void SetBackgroundColour(Fixed red, Fixed green, Fixed blue, Fixed alpha);
    virtual void SetBlendMode(std::uint8_t mode);
    virtual void SetLightMode(std::uint8_t mode);
    virtual void SetTextureMode(std::uint8_t mode);
    virtual void SetVertexColourMode(std::uint8_t mode);
    /// Binds a material's texture and applies its colour, unless that texture is already current.
    virtual void SetMaterial(Material* material);
    virtual void SetShadeMode(std::uint8_t mode);
    virtual void SetDrawStyle(int style);
    /// Shade 0, light 0, blend 0, texture 1, vertex colours 0; then no texture is current.
    virtual void InitRenderStates();
    /// Makes a 128 x 128 transparent black RGBA texture; its GL name is written to `name`.
    virtual void CreateEmptyTexture(unsigned int& name);
    virtual void ClearFrameBuffer();
    virtual void* GetDepthBuffer();
    virtual void* GetFrameBuffer();
    virtual void ClearDepthBuffer();
    virtual bool Init2DOverlay();
    virtual bool Begin2DOverlay();
    virtual bool End2DOverlay();
    /// Turns on the shared vertex buffer that meshes would be expanded into, for `vertexCount`
    /// vertices. Nothing in the game turns it on.
    virtual bool UseCommonRenderBuffer(int vertexCount);
    /// Grows the shared vertex buffer when it is in use and smaller than `vertexCount`.
    virtual bool ReallocateCommonRenderBuffer(int vertexCount);
    virtual void Transpose(int mode);
    virtual void EnableRenderState(int state);
    virtual void DisableRenderState(int state);

    /// Call after the host reports that its GL context was re-created (host event 12), before the
    /// textures are rebuilt: sets GL up again as `Init` did and forgets every cached state and the
    /// current texture, which belonged to the lost context. Harmless on a context that survived.
    virtual void OnContextRecreated();

    /// Adds a model's meshes to the scene lists: a mesh with a non-zero blend mode to the alpha list,
    /// others to the opaque list; each list also collects the model's materials that its meshes use.
    void AddModel(Model* model);
    /// Builds the depth records of both lists. Call after the last `AddModel`, before `RenderAll`.
    void InitAlphaList();
    /// Recomputes the depth of every alpha record and sorts them; the opaque ones too unless
    /// `alphaOnly`. Without a current camera the records keep the order of `AddModel`.
    void UpdateMeshList(bool alphaOnly);
    /// Gives the current camera the default perspective over the virtual screen. Nothing calls it.
    void SetDefaultPerspective();
    /// Empties the scene lists and frees the shared vertex buffer.
    void FreeResources();

    /// Whether the renderer is inside 2D mode.
    [[nodiscard]] bool In2DMode() const { return twoDDepth_ > 0; }
    /// The last value set through each mode setter; `render_mode::kUnset` until the first.
    [[nodiscard]] std::uint8_t blendMode() const { return blendMode_; }
    [[nodiscard]] std::uint8_t shadeMode() const { return shadeMode_; }
    [[nodiscard]] std::uint8_t lightMode() const { return lightMode_; }
    [[nodiscard]] std::uint8_t textureMode() const { return textureMode_; }
    [[nodiscard]] std::uint8_t vertexColourMode() const { return vertexColourMode_; }
    /// GL name of the bound texture; -1 when none is known.
    [[nodiscard]] std::int32_t currentTexture() const { return currentTexture_; }
    /// The depth records of the scene lists, in drawing order after `UpdateMeshList`.
    [[nodiscard]] const std::vector<MeshExtra>& alphaRecords() const { return alphaRecords_; }
    [[nodiscard]] const std::vector<MeshExtra>& opaqueRecords() const { return opaqueRecords_; }
    /// Whether meshes are drawn through the shared vertex buffer, and its size in vertices.
    [[nodiscard]] bool commonBufferInUse() const { return commonBufferInUse_; }
    [[nodiscard]] std::int32_t commonBufferCapacity() const { return commonBufferCapacity_; }
    /// The shared vertex buffer, or null.
    [[nodiscard]] VertexBuffer* commonBuffer() const { return commonBuffer_.get(); }

    /// When set, a mesh drawn with its node matrix culls front faces instead of back faces: the
    /// mirror byte that the game sets around a model drawn with a negative scale, and clears again.
    /// It applies to each such draw on its own; back faces are culled again afterwards.
    bool frontFaceCulling = false;

    std::array<Fixed, 4> backgroundColour{kFixedOne, kFixedOne, kFixedOne, kFixedOne};  ///< RGBA 16.16.
    std::int32_t sceneFaceCount = 0;  ///< Faces of every mesh added with `AddModel`.
    std::int32_t frameMeshCount = 0;  ///< Meshes drawn by the base mesh drawing this frame.
    std::int32_t frameFaceCount = 0;  ///< Their faces.
    std::uint16_t passCounter = 0;    ///< Passes of `RenderAll`; reset by `Init` and by each `RenderAll`.
    std::int32_t screenWidth = 0;     ///< The virtual screen; 480 x 320 x 32 in `PCOGLESRenderer`.
    std::int32_t screenHeight = 0;
    std::int32_t colourDepth = 0;

protected:
    /// How the two mesh drawings differ.
    struct MeshDrawStyle {
        bool useNormals = false;  ///< Pass the normals when the mesh has them.
        Fixed textureScale = 0;   ///< 16.16 scale of the stored 0..255 texture coordinates.
    };

    /// The GL set-up shared by `Init` and `OnContextRecreated`; empty in the base.
    virtual void SetUpContext() {}
    /// Marks every render state as unset and no texture as current.
    void ForgetCachedState();
    /// Depth point of a mesh: its bounding-sphere centre through the camera's view-projection; 0
    /// without a camera.
    [[nodiscard]] MeshExtra MakeDepthRecord(Mesh* mesh) const;
    /// Whether a listed mesh is to be drawn: inside the camera's view (always without a camera), or
    /// marked never to be culled.
    [[nodiscard]] bool IsMeshVisible(Mesh& mesh) const;
    /// Sets the mesh's render states, arrays and matrices and draws it. False, with nothing drawn,
    /// for a mesh without vertices or with fewer indices than its faces need.
    bool DrawMesh(Mesh& mesh, bool useNodeMatrix, const MeshDrawStyle& style);

    Engine* engine_ = nullptr;

    std::uint8_t blendMode_ = render_mode::kUnset;
    std::uint8_t shadeMode_ = render_mode::kUnset;
    std::uint8_t lightMode_ = render_mode::kUnset;
    std::uint8_t textureMode_ = render_mode::kUnset;
    std::uint8_t vertexColourMode_ = render_mode::kUnset;
    std::int32_t currentTexture_ = 0;
    std::int32_t twoDDepth_ = 0;  ///< Nesting depth of `Begin2D`.

    std::vector<MeshExtra> alphaRecords_;
    std::vector<MeshExtra> opaqueRecords_;
    std::vector<Mesh*> alphaMeshes_;
    std::vector<Mesh*> opaqueMeshes_;
    std::vector<Material*> opaqueMaterials_;
    std::vector<Material*> alphaMaterials_;

    std::unique_ptr<VertexBuffer> commonBuffer_;
    bool commonBufferInUse_ = false;
    std::int32_t commonBufferCapacity_ = 0;
};

/// Free-standing forms of two of the renderer's setters. They do nothing: render state goes through
/// the engine's renderer.
void SetBackgroundColour(Fixed red, Fixed green, Fixed blue, Fixed alpha);
void SetVertexColourMode(std::uint8_t mode);
