/*
 * Collects coloured triangles in memory and turns them into a model file's mesh record. The quad
 * builders add four fresh vertices each time, so neighbouring quads can differ in colour along a
 * shared edge. Callers that know which way a surface looks go through QuadOf, which settles the
 * winding; Triangle, Quad and ColouredQuad keep the order they are given.
 */
#include "content/models/StaticMesh.h"

#include <algorithm>
#include <utility>

#include "content/models/FigureExport.h"

int StaticMesh::Add(const StaticVertex& vertex) {
    vertices_.push_back(vertex);
    return static_cast<int>(vertices_.size()) - 1;
}

void StaticMesh::Triangle(int a, int b, int c) { triangles_.push_back({a, b, c}); }

void StaticMesh::Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void StaticMesh::ColouredQuad(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c,
                              const glm::dvec3& d, const glm::dvec4& colour, const glm::dvec4& uv) {
    const int ia = Add({a, colour, {uv.x, uv.y}});
    const int ib = Add({b, colour, {uv.z, uv.y}});
    const int ic = Add({c, colour, {uv.z, uv.w}});
    const int id = Add({d, colour, {uv.x, uv.w}});
    Quad(ia, ib, ic, id);
}

void StaticMesh::FacingQuad(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c,
                            const glm::dvec3& d, const glm::dvec3& facing, const glm::dvec4& colour,
                            const glm::dvec4& uv) {
    QuadOf({StaticVertex{a, colour, {uv.x, uv.y}}, StaticVertex{b, colour, {uv.z, uv.y}},
            StaticVertex{c, colour, {uv.z, uv.w}}, StaticVertex{d, colour, {uv.x, uv.w}}},
           facing);
}

void StaticMesh::QuadOf(const std::array<StaticVertex, 4>& q, const glm::dvec3& facing) {
    // The sum of both triangles' normals, each as long as twice its triangle's area, so the larger
    // one decides and a triangle of no area does no harm.
    const glm::dvec3 normal = glm::cross(q[1].position - q[0].position, q[2].position - q[0].position) +
                              glm::cross(q[2].position - q[0].position, q[3].position - q[0].position);
    const int a = Add(q[0]);
    const int b = Add(q[1]);
    const int c = Add(q[2]);
    const int d = Add(q[3]);
    if (glm::dot(normal, facing) >= 0.0) {
        Quad(a, b, c, d);
    } else {
        // Reversing the order flips the front but still splits the quad along the diagonal from a
        // to c.
        Quad(a, d, c, b);
    }
}

void StaticMesh::Append(const StaticMesh& other) {
    // Taken before the insert: with 10 vertices already here, the other mesh's triangle 0, 1, 2
    // becomes 10, 11, 12.
    const auto base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    for (const glm::ivec3& t : other.triangles_)
        triangles_.push_back(t + glm::ivec3(base));
}

M3dMesh StaticMesh::ToM3d(int id, std::string name, int materialId, bool textured) const {
    M3dMesh m;
    m.id = id;
    m.name = std::move(name);
    m.materialId = materialId;
    for (const StaticVertex& v : vertices_) {
        m.positions.push_back({v.position.x, v.position.y, v.position.z});
        // Shading may push a channel out of range, and it is cut only here: 0.9 shaded by 1.2 is
        // held as 1.08 and written as 1.0.
        m.colours.push_back({std::clamp(v.colour.r, 0.0, 1.0), std::clamp(v.colour.g, 0.0, 1.0),
                             std::clamp(v.colour.b, 0.0, 1.0), std::clamp(v.colour.a, 0.0, 1.0)});
        // The renderer shows a stored byte b at b * 255 / 65536, so store the byte that shows the
        // coordinate; the writer stores x as round(x * 255).
        if (textured) m.texCoords.push_back({TextureByte(v.uv.x) / 255.0, TextureByte(v.uv.y) / 255.0});
    }
    for (const glm::ivec3& t : triangles_)
        m.triangles.push_back({t.x, t.y, t.z});
    return m;
}

glm::dvec4 Shaded(const glm::dvec4& colour, double shade) {
    return {colour.r * shade, colour.g * shade, colour.b * shade, colour.a};
}
