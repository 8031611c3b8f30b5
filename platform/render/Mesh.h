#pragma once
// Meshes built at run time: vertices, triangles, texture coordinates, colours
// and normals. Every setter bumps `version` so the renderer re-uploads.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

// An axis-aligned box by centre and half size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) {
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
    // Grows the box to hold the point.
    void Encapsulate(const glm::vec3& p) {
        *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
    }
};

class Mesh {
public:
    std::string name;

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<glm::vec4>& colors() const { return colors_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }

    // Also recomputes the bounds.
    void SetVertices(std::vector<glm::vec3> vertices);
    // Three indices a triangle. A count that is not a multiple of three or an
    // index outside the vertices is refused (logged) and the old list kept.
    bool SetTriangles(std::vector<int> triangles);
    // uv, colours and normals match the vertices one to one; lists of another
    // length are kept but ignored when drawing (defaults are used instead).
    void SetUVs(std::vector<glm::vec2> uv);
    void SetColors(std::vector<glm::vec4> colors);
    void SetNormals(std::vector<glm::vec3> normals);
    // Empties every list.
    void Clear();

    // Smooth normals from the triangles (area-weighted, per shared vertex).
    void RecalculateNormals();
    void RecalculateBounds();
    // Local-space box around every vertex (zero size for no vertices).
    const Bounds& bounds() const { return bounds_; }

    unsigned version() const { return version_; }
    uint64_t serial() const { return serial_.value(); }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<int> triangles_;
    std::vector<glm::vec2> uv_;
    std::vector<glm::vec4> colors_;
    std::vector<glm::vec3> normals_;
    Bounds bounds_;
    unsigned version_ = 0;
    TextureSerial serial_;  // same numbering: unique per object, also for copies
};

}  // namespace platform
