/*
 * Draws small square meshes on a real GL context and checks the order of the draw requests, the
 * pixels and the GL state left behind. Most models are written to .m3d bytes and loaded back, so
 * these tests cover the loader as well as the renderer. A recording renderer takes the place of
 * the fixture's own for the length of a test and notes each mesh before passing it on. The scene
 * tests add a camera and follow one order of calls: AddModel, then InitAlphaList, then RenderAll.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "commonSrc/camera/EulerCamera.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "commonSrc/scene/VertexBuffer.h"
#include "content/formats/M3dWriter.h"
#include "tests/render/RenderFixture.h"

namespace {

/// A renderer that remembers which meshes it was asked to draw, in order.
class RecordingRenderer : public PCOGLESRenderer {
public:
    using PCOGLESRenderer::PCOGLESRenderer;
    using PCOGLESRenderer::Render;
    // Notes the mesh before the real draw, so the list holds requests, including meshes that the
    // base class then skips. The using-declaration above keeps the model and puppet overloads
    // callable, which this override would otherwise hide.
    void Render(Mesh* mesh, bool useNodeMatrix, bool alphaPass) override {
        drawn.push_back(mesh);
        PCOGLESRenderer::Render(mesh, useNodeMatrix, alphaPass);
    }
    std::vector<Mesh*> drawn;
};

/// A square of side 2 at depth z, facing the camera (counter-clockwise seen from +z), in one vertex
/// colour (with lighting off, GL draws in the vertex colours, not the material's).
M3dMesh Square(int id, double z, int materialId, int blendMode = 0,
               std::array<double, 4> colour = {1, 1, 1, 1}) {
    M3dMesh mesh;
    mesh.colours.assign(4, colour);
    mesh.id = id;
    mesh.name = "square" + std::to_string(id);
    mesh.positions = {{-1, -1, z}, {1, -1, z}, {1, 1, z}, {-1, 1, z}};
    // Both triangles run counter-clockwise and share the diagonal from corner 0 to corner 2.
    // Swapping two indices in each turns the square to face away without moving it.
    mesh.triangles = {{0, 1, 2}, {0, 2, 3}};
    mesh.materialId = materialId;
    mesh.blendMode = blendMode;
    return mesh;
}

M3dMaterial MaterialOf(int id, std::array<double, 4> colour, std::string texture = "white.tga") {
    M3dMaterial material;
    material.id = id;
    material.colour = colour;
    material.textureName = std::move(texture);
    return material;
}

class MeshDrawing : public RenderFixture {
protected:
    MeshDrawing() {
        // The base constructor leaves renderer null when it gets no GL context, and then there is
        // nothing to replace.
        if (!renderer) {
            return;
        }
        // The fixture has already initialised its own renderer, so that one is shut down before
        // the recorder takes over the engine's pointer and the context.
        renderer->Shutdown();
        recorder = std::make_unique<RecordingRenderer>(&engine);
        engine.renderer = recorder.get();
        recorder->Init();
        UseArchive({{1, "white.tga", MakeSolidTga(4, 4, kWhite)}});
    }
    ~MeshDrawing() override {
        // The models go while the recorder is still the engine's renderer. The pointer is then set
        // back because the recorder is destroyed right after this body, before the base destructor
        // runs.
        models.clear();
        engine.renderer = renderer.get();
    }

    /// A model loaded from .m3d bytes written for `m`.
    Model& Load(const M3dModel& m) {
        // Failures are reported with EXPECT because a function that returns a value can't use
        // ASSERT. The returned reference stays valid when more models are loaded, since the vector
        // holds pointers to them.
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(WriteM3d(m, bytes, error)) << error;
        models.push_back(std::make_unique<Model>(&engine));
        EXPECT_EQ(models.back()->LoadModel(std::span<const std::uint8_t>(bytes)), 1);
        return *models.back();
    }

    int Count(const Mesh* mesh) const {
        return static_cast<int>(std::count(recorder->drawn.begin(), recorder->drawn.end(), mesh));
    }

    std::unique_ptr<RecordingRenderer> recorder;
    std::vector<std::unique_ptr<Model>> models;
};

// Material -1 marks a shared mesh. With three materials, mesh 0 is drawn once in each of the three
// passes, and mesh 1 only in the pass of material 2.
TEST_F(MeshDrawing, AModelDrawsEachMeshInItsMaterialsPassAndSharedMeshesInEvery) {
    M3dModel m;
    m.materials = {MaterialOf(0, {1, 1, 1, 1}), MaterialOf(1, {1, 1, 1, 1}), MaterialOf(2, {1, 1, 1, 1})};
    m.meshes = {Square(0, -20, -1), Square(1, -20, 2)};
    Model& model = Load(m);
    recorder->Render(&model, false);
    EXPECT_EQ(Count(model.GetMesh(0)), 3);
    EXPECT_EQ(Count(model.GetMesh(1)), 1);
}

// With no materials there are no material passes to go through, yet each mesh must still be drawn
// once, in file order.
TEST_F(MeshDrawing, AModelWithoutMaterialsDrawsEachMeshOnce) {
    M3dModel m;
    m.meshes = {Square(0, -20, 0), Square(1, -20, 0)};
    Model& model = Load(m);
    ASSERT_EQ(model.materialCount(), 0U);
    recorder->Render(&model, false);
    EXPECT_EQ(recorder->drawn, (std::vector<Mesh*>{model.GetMesh(0), model.GetMesh(1)}));
}

TEST_F(MeshDrawing, AMeshDrawsInItsVertexColoursAtItsPlace) {
    M3dModel m;
    m.materials = {MaterialOf(0, {1, 1, 1, 1})};
    // The material is white and the vertices are blue, so a blue pixel shows that the vertex
    // colours were used.
    m.meshes = {Square(0, -20, 0, 0, {0, 0, 1, 1})};
    Model& model = Load(m);
    recorder->SetBackgroundColour(0, 0, 0, kFixedOne);
    recorder->BeginFrame();
    recorder->Render(&model, false);
    glFinish();
    EXPECT_TRUE(Near(Pixel(240, 160), kBlue, 3));
    // At depth 20 the square covers the middle tenth of the 480-pixel width, about 24 pixels to
    // each side of the centre, so 30 pixels to the right is background.
    EXPECT_EQ(Pixel(240 + 30, 160), kBlack);
}

TEST_F(MeshDrawing, TheMirrorSettingCullsFrontFacesForThatDrawOnly) {
    M3dModel m;
    m.materials = {MaterialOf(0, {1, 1, 1, 1})};
    m.meshes = {Square(0, -20, 0, 0, {0, 1, 0, 1})};
    Model& model = Load(m);
    Mesh* square = model.GetMesh(0);
    struct Case {
        bool mirrored;
        bool useNodeMatrix;
        bool visible;
    };
    // The mirror setting applies only to drawings with the node matrix.
    const Case cases[] = {{false, true, true}, {true, true, false}, {true, false, true}};
    for (const Case& c : cases) {
        recorder->SetBackgroundColour(0, 0, 0, kFixedOne);
        recorder->BeginFrame();
        recorder->frontFaceCulling = c.mirrored;
        // Switching the array off first shows that the mesh draw enables it itself. If it relied
        // on the state left by an earlier mesh, the visible cases would come out black.
        glDisableClientState(GL_VERTEX_ARRAY);  // as a quad drawn before leaves it
        // The mesh is drawn directly and not through its model, so the test chooses the material
        // itself.
        recorder->SetMaterial(&model.materials()[0]);
        recorder->Render(square, c.useNodeMatrix, false);
        recorder->frontFaceCulling = false;
        glFinish();
        EXPECT_EQ(Near(Pixel(240, 160), kGreen, 3), c.visible) << c.mirrored << c.useNodeMatrix;
        GLint culled = 0;
        glGetIntegerv(GL_CULL_FACE_MODE, &culled);
        // The draw must set the cull face back to GL_BACK even when it was mirrored, or later
        // meshes would lose their front faces.
        EXPECT_EQ(culled, GL_BACK);
    }
}

TEST_F(MeshDrawing, BlendModesSetAndRestoreTheirStates) {
    struct Case {
        int meshBlend;
        bool blendAfter;
        std::uint8_t cacheAfter;
    };
    // Modes 0 to 2 leave blending disabled, while mode 3 leaves it on and the cached mode says so.
    // Mode 1 ends with the cache at kAlphaTestOff, not at kBlendOff.
    const Case cases[] = {{0, false, render_mode::kBlendOff},
                          {1, false, render_mode::kAlphaTestOff},
                          {2, false, render_mode::kBlendOff},
                          {3, true, render_mode::kBlendAlpha}};
    for (const Case& c : cases) {
        M3dModel m;
        m.meshes = {Square(0, -20, 0, c.meshBlend)};
        Mesh* mesh = Load(m).GetMesh(0);
        // Every case starts from the same cached mode, because some modes leave a different value
        // behind for the next one.
        recorder->SetBlendMode(render_mode::kBlendOff);
        recorder->Render(mesh, false, false);
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.blendAfter) << c.meshBlend;
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST)) << c.meshBlend;
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << c.meshBlend;
        // The cached mode is checked along with the GL flags, as a cache out of step with GL would
        // make later mode changes go wrong.
        EXPECT_EQ(recorder->blendMode(), c.cacheAfter) << c.meshBlend;
    }
}

TEST_F(MeshDrawing, BlendModeOneTestsAlphaAndShowsBothFaces) {
    struct Case {
        int meshBlend;
        bool seenFromBehind;
        double alpha;
        bool red;
    };
    const Case cases[] = {
        {0, true, 0.5, false},   // opaque meshes cull their back faces
        {1, true, 0.5, true},    // alpha-tested ones do not
        {1, false, 0.0, false},  // and drop pixels of alpha 0
        {0, false, 0.0, true},   // which opaque ones keep
    };
    for (const Case& c : cases) {
        M3dModel m;
        m.meshes = {Square(0, -20, 0, c.meshBlend, {1, 0, 0, c.alpha})};
        if (c.seenFromBehind) {
            // Swapping two corners reverses the winding, so the camera sees the back of the square
            // at the same place.
            for (auto& triangle : m.meshes[0].triangles)
                std::swap(triangle[1], triangle[2]);
        }
        // The model stays alive in the fixture's list, so the mesh pointer outlasts this
        // statement.
        Mesh* mesh = Load(m).GetMesh(0);
        recorder->SetBackgroundColour(0, 0, 0, kFixedOne);
        recorder->BeginFrame();
        recorder->SetBlendMode(render_mode::kBlendOff);
        recorder->Render(mesh, false, false);
        glFinish();
        // Red at full strength is 255 and the background is 0. Neither mode blends, so an alpha of
        // 0.5 does not dim the red below the limit.
        EXPECT_EQ(Pixel(240, 160)[0] > 200, c.red)
            << c.meshBlend << " " << c.seenFromBehind << " " << c.alpha;
    }
}

TEST_F(MeshDrawing, AScrollingTextureMovesByItsStepsEachDrawAndStartsAgainPastOne) {
    M3dModel m;
    m.meshes = {Square(0, -20, 0), Square(1, -20, 0)};
    Model& model = Load(m);
    Mesh* scrolling = model.GetMesh(0);
    Mesh* still = model.GetMesh(1);
    scrolling->attributeFlags |= kMeshTextureScroll;
    // The second mesh gets the same steps but not the scroll flag, so its offsets must stay at 0
    // however often it is drawn.
    still->textureStepU = scrolling->textureStepU = 26214;  // 0.4
    still->textureStepV = scrolling->textureStepV = 16384;  // 0.25
    // An offset of exactly 1.0 stays; only one past it starts again at the step.
    const std::array<std::array<Fixed, 2>, 5> offsets{
        {{26214, 16384}, {52428, 32768}, {26214, 49152}, {52428, 65536}, {26214, 16384}}};
    // U and V start again independently. U goes 0.4, 0.8 and then, as 1.2 is past one, back to
    // 0.4. V goes 0.25, 0.5, 0.75, 1.0 and only then back to 0.25.
    for (std::size_t draw = 0; draw < offsets.size(); ++draw) {
        recorder->Render(scrolling, false, false);
        recorder->Render(still, false, false);
        EXPECT_EQ(scrolling->textureOffsetU, offsets[draw][0]) << draw;
        EXPECT_EQ(scrolling->textureOffsetV, offsets[draw][1]) << draw;
    }
    EXPECT_EQ(still->textureOffsetU, 0);
    EXPECT_EQ(still->textureOffsetV, 0);
}

TEST_F(MeshDrawing, MaterialsSharingATextureKeepTheFirstColour) {
    M3dModel m;
    m.materials = {MaterialOf(0, {1, 0, 0, 1}), MaterialOf(1, {0, 1, 0, 1})};
    m.meshes = {Square(0, -20, 0)};
    Model& model = Load(m);
    // Clearing the current texture makes the first SetMaterial see a change and apply its colour.
    recorder->SetTexture(0);  // loading the texture made it current
    recorder->SetMaterial(&model.materials()[0]);
    // This material has the same texture as the one before, so its green is not applied and GL
    // keeps the red diffuse colour.
    recorder->SetMaterial(&model.materials()[1]);
    GLfixed colour[4] = {};
    glGetMaterialxv(GL_FRONT, GL_DIFFUSE, colour);
    EXPECT_EQ(colour[0], kFixedOne);
    EXPECT_EQ(colour[1], 0);
}

// A puppet differs from a model here: its second mesh is not drawn at all, and its first
// material's texture is the current one afterwards.
TEST_F(MeshDrawing, APuppetDrawsItsFirstMeshWithItsFirstMaterial) {
    M3dModel m;
    m.materials = {MaterialOf(0, {1, 1, 1, 1})};
    m.meshes = {Square(0, -20, 0), Square(1, -20, 0)};
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(WriteM3d(m, bytes, error)) << error;
    Puppet puppet(&engine);
    ASSERT_EQ(puppet.LoadModel(std::span<const std::uint8_t>(bytes)), 1);
    recorder->Render(&puppet, false);
    EXPECT_EQ(recorder->drawn, (std::vector<Mesh*>{puppet.GetMesh(0)}));
    EXPECT_EQ(recorder->currentTexture(), static_cast<std::int32_t>(puppet.materials()[0].texture->glName));

    // A puppet with nothing loaded has no first mesh or material. Drawing it must add no request,
    // so the list keeps the single entry from above.
    Puppet empty(&engine);
    recorder->Render(&empty, false);
    EXPECT_EQ(recorder->drawn.size(), 1U);
}

TEST_F(MeshDrawing, MeshesThatCannotBeDrawnAreSkipped) {
    M3dModel m;
    m.meshes = {Square(0, -20, 0)};
    Mesh* mesh = Load(m).GetMesh(0);
    // The square has two triangles, hence 6 indices, and three faces would need 9. Drawing it
    // anyway would read past the end of the index data.
    mesh->faceCount = 3;  // more faces than indices
    recorder->SetBackgroundColour(0, 0, 0, kFixedOne);
    recorder->BeginFrame();
    recorder->Render(mesh, false, false);
    mesh->faceCount = 2;
    mesh->attributeFlags |= kMeshColours | kMeshTexCoords;  // arrays the buffer does not have
    // The qualified name turns off virtual dispatch, so this runs the Renderer version and not the
    // recorder's override.
    recorder->Renderer::Render(mesh, false, false);
    EXPECT_EQ(recorder->frameMeshCount, 1);
    // Two faces in one mesh can only come from the second draw. The skipped one claimed three
    // faces and must not be counted.
    EXPECT_EQ(recorder->frameFaceCount, 2);
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

/// A camera at the origin looking down -z over the virtual screen, 45 degrees, clipping at 1 and 100.
class SceneLists : public MeshDrawing {
protected:
    SceneLists() {
        camera.forward = Vector3{0, 0, -kFixedOne};
        camera.right = Vector3{kFixedOne, 0, 0};
        camera.SetPerspective(480 * kFixedOne, 320 * kFixedOne, 45 * kFixedOne, kFixedOne, 100 * kFixedOne);
        // Update comes after the directions and the perspective, so that it works from their final
        // values.
        camera.Update(0);
        engine.currentCamera = &camera;
    }
    // The engine belongs to a base class and outlives the camera, so its pointer is cleared before
    // the camera is destroyed.
    ~SceneLists() override { engine.currentCamera = nullptr; }

    EulerCamera camera;
};

TEST_F(SceneLists, AlphaMeshesDrawFarthestFirstAndOpaqueMeshesNearestFirst) {
    M3dModel m;
    m.materials = {MaterialOf(0, {1, 1, 1, 1})};
    // In the file: opaque far then near, alpha near then far.
    m.meshes = {Square(0, -20, 0), Square(1, -10, 0), Square(2, -10, 0, 2), Square(3, -20, 0, 2)};
    Model& model = Load(m);
    Mesh* opaqueFar = model.GetMesh(0);
    Mesh* opaqueNear = model.GetMesh(1);
    Mesh* alphaNear = model.GetMesh(2);
    Mesh* alphaFar = model.GetMesh(3);
    recorder->AddModel(&model);
    // Four squares of two triangles each make 8 faces.
    EXPECT_EQ(recorder->sceneFaceCount, 8);
    recorder->InitAlphaList();
    recorder->RenderAll();
    // Opaque meshes come first as a group, then the alpha ones. The file lists both groups the
    // wrong way round, so neither result can come from leaving the order alone.
    EXPECT_EQ(recorder->drawn, (std::vector<Mesh*>{opaqueNear, opaqueFar, alphaFar, alphaNear}));
    EXPECT_EQ(recorder->passCounter, 1);
    // A record's z grows with the distance from the camera, so the square at -10 has a smaller one
    // than the square at -20.
    EXPECT_LT(recorder->opaqueRecords()[0].z, recorder->opaqueRecords()[1].z);
}

TEST_F(SceneLists, MeshesOutsideTheViewAreCulledUnlessMarkedNeverToBe) {
    M3dModel m;
    m.materials = {MaterialOf(0, {1, 1, 1, 1})};
    m.meshes = {Square(0, 20, 0), Square(1, 20, 0), Square(2, -20, 0)};  // two behind the camera
    // Mesh 1 stands behind the camera just like mesh 0, so this flag alone explains why it is
    // still requested. Count looks at requests, not at pixels.
    m.meshes[1].noCull = true;
    Model& model = Load(m);
    recorder->AddModel(&model);
    recorder->InitAlphaList();
    recorder->RenderAll();
    EXPECT_EQ(Count(model.GetMesh(0)), 0);
    EXPECT_EQ(Count(model.GetMesh(1)), 1);
    EXPECT_EQ(Count(model.GetMesh(2)), 1);
}

TEST_F(SceneLists, AMeshWithAMaterialFromElsewhereIsNotDrawn) {
    M3dModel m;
    m.materials = {MaterialOf(0, {1, 1, 1, 1})};
    m.meshes = {Square(0, -20, 0), Square(1, -20, 0)};
    Model& model = Load(m);
    Material foreign;
    // The pointer is not null, but it is none of the model's own materials, so no pass of this
    // model takes the mesh.
    model.GetMesh(1)->material = &foreign;
    recorder->AddModel(&model);
    recorder->InitAlphaList();
    recorder->RenderAll();
    EXPECT_EQ(recorder->drawn, (std::vector<Mesh*>{model.GetMesh(0)}));
}

TEST_F(SceneLists, WithoutACameraEveryListedMeshDrawsInListOrder) {
    // Without a camera there is no view to cull against and no distance to sort by. The square at
    // +20, which the camera would have culled, is therefore drawn, and first.
    engine.currentCamera = nullptr;
    M3dModel m;
    m.materials = {MaterialOf(0, {1, 1, 1, 1})};
    m.meshes = {Square(0, 20, 0), Square(1, -20, 0)};
    Model& model = Load(m);
    recorder->AddModel(&model);
    recorder->InitAlphaList();
    recorder->RenderAll();
    recorder->SetDefaultPerspective();  // nothing to set it on
    EXPECT_EQ(recorder->drawn, (std::vector<Mesh*>{model.GetMesh(0), model.GetMesh(1)}));
}

TEST_F(SceneLists, FreeingEmptiesTheLists) {
    M3dModel m;
    m.materials = {MaterialOf(0, {1, 1, 1, 1})};
    m.meshes = {Square(0, -20, 0), Square(1, -20, 0, 1)};
    Model& model = Load(m);
    recorder->AddModel(&model);
    recorder->InitAlphaList();
    // Putting the shared buffer in use first gives FreeResources something to release.
    recorder->UseCommonRenderBuffer(16);
    recorder->FreeResources();
    EXPECT_FALSE(recorder->commonBufferInUse());
    EXPECT_TRUE(recorder->opaqueRecords().empty());
    // Drawing after the release must find empty lists and not go back to the model's meshes.
    recorder->RenderAll();
    EXPECT_TRUE(recorder->drawn.empty());
}

TEST_F(SceneLists, TheSharedBufferGrowsOnlyWhileInUse) {
    // The call reports success although no buffer is in use, and it allocates nothing.
    EXPECT_TRUE(recorder->ReallocateCommonRenderBuffer(100));
    EXPECT_EQ(recorder->commonBuffer(), nullptr);
    recorder->UseCommonRenderBuffer(10);
    ASSERT_NE(recorder->commonBuffer(), nullptr);
    EXPECT_EQ(recorder->commonBuffer()->positions.size(), 10U);
    EXPECT_EQ(recorder->commonBuffer()->colours.size(), 10U);
    // A request below the capacity changes nothing: the buffer stays at 10 and never shrinks to 5.
    recorder->ReallocateCommonRenderBuffer(5);
    EXPECT_EQ(recorder->commonBufferCapacity(), 10);
    recorder->ReallocateCommonRenderBuffer(40);
    EXPECT_EQ(recorder->commonBuffer()->texCoords.size(), 40U);
}

}  // namespace
