/*
 * Collects a figure's vertices and triangles part by part and gives each part smooth normals of
 * its own. BeginPart marks where both lists stand, Add and Triangle append to them, and EndPart
 * works on what came after the marks. Reorder moves vertices without moving those marks, so it
 * belongs after the last EndPart.
 */
#include "content/models/FigureMesh.h"

#include <algorithm>
#include <map>
#include <tuple>

Weights OnBone(int bone) { return {Influence{bone, 1.0}}; }

// Bones found in both lists are merged into one entry: all on bone 1 mixed at 0.5 with an even
// split over bones 1 and 2 gives 0.75 and 0.25.
Weights Mix(const Weights& a, const Weights& b, double t) {
    Weights out;
    const auto add = [&](int bone, double w) {
        if (w <= 0.0) return;
        for (Influence& i : out) {
            if (i.bone == bone) {
                i.weight += w;
                return;
            }
        }
        out.push_back({bone, w});
    };
    for (const Influence& i : a)
        add(i.bone, i.weight * (1.0 - t));
    for (const Influence& i : b)
        add(i.bone, i.weight * t);
    return out;
}

int FigureMesh::BeginPart() {
    partStart_ = vertices_.size();
    partTriangles_ = triangles_.size();
    return ++part_;
}

void FigureMesh::EndPart() {
    // Face normals summed at every point of the part, so that the seam of a tube and the poles of
    // a ball shade as one surface.
    using Key = std::tuple<double, double, double>;
    std::map<Key, glm::dvec3> sums;
    const auto key = [&](std::size_t v) {
        const glm::dvec3& p = vertices_[v].position;
        return Key{p.x, p.y, p.z};
    };
    for (std::size_t t = partTriangles_; t < triangles_.size(); ++t) {
        const glm::ivec3& tri = triangles_[t];
        const glm::dvec3 a = vertices_[static_cast<std::size_t>(tri.x)].position;
        const glm::dvec3 b = vertices_[static_cast<std::size_t>(tri.y)].position;
        const glm::dvec3 c = vertices_[static_cast<std::size_t>(tri.z)].position;
        // Left at its full length, twice the triangle's area, so that large faces sway the shared
        // normal more than slivers do.
        const glm::dvec3 n = glm::cross(b - a, c - a);
        for (int v : {tri.x, tri.y, tri.z})
            sums[key(static_cast<std::size_t>(v))] += n;
    }
    for (std::size_t v = partStart_; v < vertices_.size(); ++v) {
        const auto found = sums.find(key(v));
        // A point with no triangle, or whose face normals cancel out, keeps the normal it came
        // with instead of dividing by zero.
        if (found != sums.end() && glm::length(found->second) > 0.0)
            vertices_[v].normal = glm::normalize(found->second);
    }
    partStart_ = vertices_.size();
    partTriangles_ = triangles_.size();
}

int FigureMesh::Add(const FigureVertex& vertex) {
    vertices_.push_back(vertex);
    vertices_.back().part = part_;
    return static_cast<int>(vertices_.size()) - 1;
}

void FigureMesh::Triangle(int a, int b, int c) { triangles_.push_back({a, b, c}); }

void FigureMesh::Reorder(const std::vector<std::size_t>& order) {
    std::vector<FigureVertex> reordered;
    // Maps old index to new for the triangles: the order {2, 0, 1} gives {1, 2, 0}. An old vertex
    // left out of the order would stay at 0 and pull its triangles to the wrong point.
    std::vector<int> newIndex(vertices_.size());
    reordered.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        reordered.push_back(vertices_[order[i]]);
        newIndex[order[i]] = static_cast<int>(i);
    }
    vertices_ = std::move(reordered);
    for (glm::ivec3& tri : triangles_) {
        tri = {newIndex[static_cast<std::size_t>(tri.x)], newIndex[static_cast<std::size_t>(tri.y)],
               newIndex[static_cast<std::size_t>(tri.z)]};
    }
}
