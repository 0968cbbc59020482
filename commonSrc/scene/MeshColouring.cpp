/*
 * Colouring and texturing are switched by single bits in a mesh's attributeFlags, separate from
 * the arrays that hold the data. Clearing a bit leaves the colours and texture coordinates in
 * place, so setting it again brings them back. Painting writes to the render buffer, while
 * shifting texture coordinates changes the source buffer. The model overloads run the mesh
 * overload on each mesh.
 */
#include "commonSrc/scene/MeshColouring.h"

#include "commonSrc/scene/Model.h"

namespace {

constexpr VertexColour kOpaqueWhite{0xFF, 0xFF, 0xFF, 0xFF};

template <typename MeshOperation>
void ForEachMesh(Model* model, MeshOperation operation) {
    if (model == nullptr) return;
    for (const auto& mesh : model->meshes())
        operation(mesh.get());
}

}  // namespace

void EnableColor(Mesh* mesh) {
    if (mesh == nullptr) return;
    mesh->attributeFlags |= kMeshColours;
    // The bit is set even without a source buffer. White is filled in only while hasColours is
    // false, so a repeated call does not wipe existing colours.
    if (mesh->hasColours || mesh->sourceBuffer() == nullptr) return;
    const std::size_t count = mesh->sourceBuffer()->positions.size();
    mesh->sourceBuffer()->colours.assign(count, kOpaqueWhite);
    if (mesh->renderBuffer()->colours.size() != count)
        mesh->renderBuffer()->colours.assign(count, kOpaqueWhite);
    mesh->hasColours = true;
}

void EnableColor(Model* model) {
    ForEachMesh(model, [](Mesh* mesh) { EnableColor(mesh); });
}

void DisableColor(Mesh* mesh) {
    if (mesh != nullptr) mesh->attributeFlags &= static_cast<std::uint8_t>(~kMeshColours);
}

void DisableColor(Model* model) {
    ForEachMesh(model, [](Mesh* mesh) { DisableColor(mesh); });
}

void ChangeColor(Mesh* mesh, std::uint32_t colour) {
    if (mesh == nullptr || mesh->renderBuffer() == nullptr) return;
    // Without colour arrays there is nothing to paint; give the mesh its white ones first.
    if (!mesh->hasColours) EnableColor(mesh);
    // EnableColor is skipped for a mesh that has colours, so the bit is set here in case
    // DisableColor cleared it.
    mesh->attributeFlags |= kMeshColours;
    // For example, 0xFF0080FF gives red 0xFF, green 0x80, blue 0x00 and alpha 0xFF.
    const VertexColour painted{static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                               static_cast<std::uint8_t>(colour >> 16),
                               static_cast<std::uint8_t>(colour >> 24)};
    for (VertexColour& c : mesh->renderBuffer()->colours)
        c = painted;
}

void ChangeColor(Model* model, std::uint32_t colour) {
    ForEachMesh(model, [colour](Mesh* mesh) { ChangeColor(mesh, colour); });
}

void EnableTexture(Mesh* mesh) {
    if (mesh != nullptr && mesh->hasTexCoords) mesh->attributeFlags |= kMeshTexCoords;
}

void EnableTexture(Model* model) {
    ForEachMesh(model, [](Mesh* mesh) { EnableTexture(mesh); });
}

void DisableTexture(Mesh* mesh) {
    if (mesh != nullptr) mesh->attributeFlags &= static_cast<std::uint8_t>(~kMeshTexCoords);
}

void DisableTexture(Model* model) {
    ForEachMesh(model, [](Mesh* mesh) { DisableTexture(mesh); });
}

void ShiftMeshUV(Mesh* mesh, std::int32_t du, std::int32_t dv) {
    if (mesh == nullptr || mesh->sourceBuffer() == nullptr) return;
    for (VertexUV& uv : mesh->sourceBuffer()->texCoords) {
        // The sum is unsigned and cut to 16 bits: u = 0 with du = -1 becomes 65535.
        uv.u = static_cast<std::uint16_t>(uv.u + static_cast<std::uint32_t>(du));
        uv.v = static_cast<std::uint16_t>(uv.v + static_cast<std::uint32_t>(dv));
    }
}
