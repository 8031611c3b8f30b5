/*
 * Stores mesh data and keeps the bounds and version in step with it. Changes to the lists go
 * through methods that raise the version, which tells a renderer its uploaded copy is stale.
 */
#include "platform/render/Mesh.h"

#include "platform/log/Log.h"

namespace platform {

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    ++version_;
}

// Indices are checked against the current vertices, so SetVertices must come first. Nothing is
// assigned until the whole list passes.
bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        LogError("mesh '{}': {} triangle indices is not a multiple of 3", name, triangles.size());
        return false;
    }
    for (int index : triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size()) {
            LogError("mesh '{}': triangle index {} is outside the {} vertices", name, index,
                     vertices_.size());
            return false;
        }
    }
    triangles_ = std::move(triangles);
    RecalculateBounds();
    ++version_;
    return true;
}

void Mesh::SetUVs(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::SetColors(std::vector<glm::vec4> colors) {
    colors_ = std::move(colors);
    ++version_;
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    uv_.clear();
    colors_.clear();
    normals_.clear();
    bounds_ = {};
    ++version_;
}

// The cross product's length is twice the triangle's area, so summing the raw vectors weights
// large faces more. Corners (0,0,0), (0,1,0), (1,0,0) give (0,0,-1), facing a viewer on the -z
// side.
void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0.0f));
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Front faces wind clockwise seen from the front (left-handed world).
        const glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (glm::vec3& v : n) {
        const float len = glm::length(v);
        // A vertex in no triangle, or whose faces cancel out, gets straight up instead of a
        // division by zero.
        v = len > 0.0f ? v / len : glm::vec3(0, 1, 0);
    }
    normals_ = std::move(n);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values 2 and 6 give centre 4
    // and extent 2.
    glm::vec3 lo = vertices_[0], hi = vertices_[0];
    for (const glm::vec3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

}  // namespace platform
