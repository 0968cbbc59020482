// The draw switches: colouring, painting, texturing and texture-coordinate shifts.

#include <gtest/gtest.h>

#include <memory>

#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/MeshColouring.h"

namespace {

// Checks the functions that switch colouring and texturing on a mesh and that change its colours
// or texture coordinates. Each test starts from a two-vertex mesh with or without those arrays,
// calls the switches, then looks at the attribute flags and at the buffers. The flags say what is
// to be drawn and the arrays hold the data, so a switch may change one without the other.
std::unique_ptr<Mesh> TwoVertexMesh(bool colours, bool texCoords) {
    auto mesh = std::make_unique<Mesh>();
    auto buffer = std::make_unique<VertexBuffer>();
    buffer->positions.resize(2);
    if (colours) buffer->colours = {VertexColour{1, 2, 3, 4}, VertexColour{5, 6, 7, 8}};
    if (texCoords) buffer->texCoords = {VertexUV{10, 65535}, VertexUV{0, 3}};
    mesh->vertexCount = 2;
    mesh->hasColours = colours;
    mesh->hasTexCoords = texCoords;
    mesh->SetSourceBuffer(std::move(buffer));
    return mesh;
}

TEST(MeshColouring, EnableColorKeepsExistingColoursAndWhitensAMeshWithout) {
    auto coloured = TwoVertexMesh(true, false);
    EnableColor(coloured.get());
    EXPECT_EQ(coloured->attributeFlags, kMeshColours);
    EXPECT_EQ(coloured->sourceBuffer()->colours[1], (VertexColour{5, 6, 7, 8}));

    auto plain = TwoVertexMesh(false, false);
    // With a render buffer of its own the mesh has two buffers, and both must be whitened.
    plain->AllocateRenderBuffer();
    EnableColor(plain.get());
    EXPECT_TRUE(plain->hasColours);
    EXPECT_EQ(plain->sourceBuffer()->colours, std::vector<VertexColour>(2, VertexColour{255, 255, 255, 255}));
    EXPECT_EQ(plain->renderBuffer()->colours, std::vector<VertexColour>(2, VertexColour{255, 255, 255, 255}));
}

TEST(MeshColouring, ChangeColorPaintsLowByteAsRedAndSurvivesDisableEnable) {
    auto mesh = TwoVertexMesh(true, false);
    // The lowest byte is red and the highest alpha, so 0xFF0000FF is opaque red.
    ChangeColor(mesh.get(), 0xFF0000FFu);
    EXPECT_EQ(mesh->renderBuffer()->colours[0], (VertexColour{255, 0, 0, 255}));
    // Disabling clears the flag and leaves the colours, which is why red is back after enabling.
    DisableColor(mesh.get());
    EXPECT_EQ(mesh->attributeFlags & kMeshColours, 0);
    EnableColor(mesh.get());
    EXPECT_EQ(mesh->attributeFlags & kMeshColours, kMeshColours);
    EXPECT_EQ(mesh->renderBuffer()->colours[1], (VertexColour{255, 0, 0, 255}));

    // A mesh without colour arrays is given them rather than written past.
    auto plain = TwoVertexMesh(false, false);
    // Read from the low byte up, 0x80402010 gives red 0x10, green 0x20, blue 0x40 and alpha 0x80.
    ChangeColor(plain.get(), 0x80402010u);
    EXPECT_EQ(plain->renderBuffer()->colours,
              std::vector<VertexColour>(2, VertexColour{0x10, 0x20, 0x40, 0x80}));
}

TEST(MeshColouring, TexturingNeedsTextureCoordinatesAndShiftsWrap) {
    auto bare = TwoVertexMesh(false, false);
    // Without coordinates the request is ignored, so the flag never announces an array that is
    // empty.
    EnableTexture(bare.get());
    EXPECT_EQ(bare->attributeFlags & kMeshTexCoords, 0);

    auto textured = TwoVertexMesh(false, true);
    EnableTexture(textured.get());
    EXPECT_EQ(textured->attributeFlags & kMeshTexCoords, kMeshTexCoords);
    DisableTexture(textured.get());
    EXPECT_EQ(textured->attributeFlags & kMeshTexCoords, 0);
    // Coordinates are unsigned 16-bit and wrap: 10 - 11 gives 65535, 65535 + 2 gives 1, and 0 - 11
    // gives 65525.
    ShiftMeshUV(textured.get(), -11, 2);
    EXPECT_EQ(textured->sourceBuffer()->texCoords[0], (VertexUV{65535, 1}));
    EXPECT_EQ(textured->sourceBuffer()->texCoords[1], (VertexUV{65525, 5}));
}

}  // namespace
