#pragma once
// The renderer on OpenGL ES 1.x: fixed-point entry points, client-side arrays, one texture unit.

#include "commonSrc/render/GlProjectionStack.h"
#include "commonSrc/render/Renderer.h"

/// The engine's only renderer. It owns no window: the host creates the GL surface and presents the
/// frames. The 2D mode is a 480 x 320 virtual screen stretched over the viewport that `BeginFrame`
/// sets from the host's surface size (`HostSurfaceSize`). The blend, light and shade setters skip a
/// value equal to the cached one; the texture and vertex-colour setters always act. While the
/// renderer lives, the projections that cameras build go to GL through it.
class PCOGLESRenderer : public Renderer {
public:
    static constexpr std::int32_t kVirtualWidth = 480;
    static constexpr std::int32_t kVirtualHeight = 320;
    static constexpr std::int32_t kColourDepth = 32;

    explicit PCOGLESRenderer(Engine* engine);
    ~PCOGLESRenderer() override;

    using Renderer::Begin2D;
    using Renderer::Render;
    using Renderer::SetTexture;

    bool Init() override;
    /// Frees the scene lists; the window belongs to the host.
    void Shutdown() override;
    /// Viewport over the host's surface, clears colour and depth, identity model-view.
    void BeginFrame() override;
    void EndFrame() override;
    void Render(Mesh* mesh, bool useNodeMatrix, bool alphaPass) override;
    void SetViewport(int x, int y, int width, int height) override;
    int GetScreenWidth() override;
    int GetScreenHeight() override;
    void Begin2D() override;
    void End2D() override;
    void SetTexture(int textureName) override;
    void SetBackgroundColour(Fixed red, Fixed green, Fixed blue, Fixed alpha) override;
    void SetBlendMode(std::uint8_t mode) override;
    void SetLightMode(std::uint8_t mode) override;
    void SetTextureMode(std::uint8_t mode) override;
    void SetVertexColourMode(std::uint8_t mode) override;
    void SetMaterial(Material* material) override;
    void SetShadeMode(std::uint8_t mode) override;
    bool Init2DOverlay() override;
    bool Begin2DOverlay() override;
    bool End2DOverlay() override;
    void OnContextRecreated() override;

    /// Only logs: the host owns the window.
    void KillGLWindow();
    /// Does nothing.
    virtual void SetPixel(int x, int y, int colour);

protected:
    void SetUpContext() override;

private:
    GlProjectionStack projectionStack_;
};
