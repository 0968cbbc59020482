#include <GLES/gl.h>

#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/VertexBuffer.h"

namespace {

/// Perspective quality above which a mesh asks for nicest perspective correction.
constexpr std::int32_t kNicestPerspectiveAbove = 50;

/// Blend setting for a mesh's blend mode: 0 opaque, 1 alpha-tested, anything else blended.
std::uint8_t BlendModeForMesh(std::int32_t meshBlend) {
    if (meshBlend == 0) {
        return render_mode::kBlendOff;
    }
    return meshBlend == 1 ? render_mode::kAlphaTestOn : render_mode::kBlendAlpha;
}

/// One scrolling step of a texture offset: past 1.0 it starts again at the step.
Fixed ScrollOffset(Fixed offset, Fixed step) {
    const Fixed moved = WrapAdd(offset, step);
    return moved > kFixedOne ? step : moved;
}

template <typename T>
bool CoversVertices(const std::vector<T>& array, std::size_t vertices) {
    return array.size() >= vertices;
}

}  // namespace

bool Renderer::DrawMesh(Mesh& mesh, bool useNodeMatrix, const MeshDrawStyle& style) {
    VertexBuffer* buffer = mesh.renderBuffer();
    if (commonBufferInUse_ && commonBuffer_) {
        mesh.UpdateVertexBuffer();
        mesh.AdvanceFrameNumber(-1);
        buffer = commonBuffer_.get();
    }
    const auto indexCount = static_cast<std::size_t>(mesh.faceCount > 0 ? mesh.faceCount : 0) * 3;
    if (buffer == nullptr || buffer->positions.empty() || indexCount == 0 ||
        mesh.indices.size() < indexCount) {
        return false;
    }
    const std::size_t vertices = buffer->positions.size();
    // An array that the flags promise but the buffer lacks would be read past its end by GL.
    const bool colours =
        (mesh.attributeFlags & kMeshColours) != 0 && CoversVertices(buffer->colours, vertices);
    const bool texCoords =
        (mesh.attributeFlags & kMeshTexCoords) != 0 && CoversVertices(buffer->texCoords, vertices);
    const bool normals = style.useNormals && (mesh.attributeFlags & kMeshNormals) != 0 &&
                         CoversVertices(buffer->normals, vertices);

    SetVertexColourMode(colours ? render_mode::kOn : render_mode::kOff);
    SetShadeMode(colours ? render_mode::kShadeSmoothModulate : render_mode::kShadeFlatReplace);
    SetTextureMode(texCoords ? render_mode::kOn : render_mode::kOff);
    if (normals) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FIXED, sizeof(Vector3), buffer->normals.data());
    } else {
        glDisableClientState(GL_NORMAL_ARRAY);
    }
    glHint(GL_PERSPECTIVE_CORRECTION_HINT,
           mesh.perspectiveQuality > kNicestPerspectiveAbove ? GL_NICEST : GL_FASTEST);
    const std::int32_t meshBlend = mesh.blendMode;
    SetBlendMode(BlendModeForMesh(meshBlend));

    // Drawing a quad turns the vertex array off, and a mesh may be drawn on its own right after.
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FIXED, sizeof(Vector3), buffer->positions.data());
    if (colours) {
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(VertexColour), buffer->colours.data());
    }
    if (texCoords) {
        glTexCoordPointer(2, GL_SHORT, sizeof(VertexUV), buffer->texCoords.data());
    }

    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glScalex(style.textureScale, style.textureScale, 0);
    if ((mesh.attributeFlags & kMeshTextureScroll) != 0) {
        mesh.textureOffsetU = ScrollOffset(mesh.textureOffsetU, mesh.textureStepU);
        mesh.textureOffsetV = ScrollOffset(mesh.textureOffsetV, mesh.textureStepV);
        glTranslatex(mesh.textureOffsetU, mesh.textureOffsetV, 0);
    }

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const bool mirrored = useNodeMatrix && frontFaceCulling;
    if (useNodeMatrix) {
        glMultMatrixx(mesh.localMatrix.Data());
        glCullFace(mirrored ? GL_FRONT : GL_BACK);
    }
    glTranslatex(mesh.pivotTranslation.x, mesh.pivotTranslation.y, mesh.pivotTranslation.z);
    glRotatex(mesh.pivotRotation.z, 0, 0, kFixedOne);
    glRotatex(mesh.pivotRotation.y, 0, kFixedOne, 0);
    glRotatex(mesh.pivotRotation.x, kFixedOne, 0, 0);
    glScalex(mesh.pivotScale.x, mesh.pivotScale.y, mesh.pivotScale.z);

    if (meshBlend != 0) {
        glDisable(GL_CULL_FACE);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, mesh.indices.data());
    if (meshBlend != 0) {
        glEnable(GL_CULL_FACE);
        if (meshBlend == 1) {
            SetBlendMode(render_mode::kAlphaTestOff);
        } else if (meshBlend == 2) {
            SetBlendMode(render_mode::kBlendOff);
        }
    }
    if (mirrored) {
        // The mirror setting holds for this draw only; the next draw may not set the culled face.
        glCullFace(GL_BACK);
    }

    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    return true;
}
