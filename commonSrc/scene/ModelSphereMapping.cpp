// Sphere mapping: texture coordinates made from the normals as the camera sees them.

#include "commonSrc/camera/Camera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Model.h"

namespace {

// A unit component becomes 0..255 around the middle of the texture: 1.0 gives 255, -1.0 gives -1.
constexpr std::int32_t kComponentShift = 9;
constexpr std::int32_t kTextureMiddle = 127;

std::uint16_t ToTexCoord(Fixed component) {
    return static_cast<std::uint16_t>((component >> kComponentShift) + kTextureMiddle);
}

}  // namespace

void Model::UpdateSphericalCoord(Fixed ax, Fixed ay, Fixed az) {
    if (!sphereMapping || engine == nullptr || engine->currentCamera == nullptr) return;
    Matrix turn;
    turn.MakeIdentity();
    turn.Rotatex(ax, kFixedOne, 0, 0);
    turn.Rotatex(ay, 0, kFixedOne, 0);
    turn.Rotatex(az, 0, 0, kFixedOne);
    Matrix m = engine->currentCamera->viewMatrix;
    m.PostMultiply(turn);
    for (const auto& mesh : meshes_) {
        if ((mesh->attributeFlags & kMeshNormals) == 0) continue;
        VertexBuffer* buffer = mesh->renderBuffer();
        if (buffer == nullptr || buffer->normals.size() != buffer->texCoords.size()) continue;
        for (std::size_t v = 0; v < buffer->normals.size(); ++v) {
            const Vector3 n = m.PostMultiply(buffer->normals[v]);
            buffer->texCoords[v] = VertexUV{ToTexCoord(n.x), ToTexCoord(n.y)};
        }
    }
}
