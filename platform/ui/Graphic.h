#pragma once
// The base of everything the canvas draws: a mesh in the rectangle's local
// space (pivot origin), a colour, a texture and a material, and whether the
// pointer can hit it.
//
// Subclasses fill the mesh in PopulateMesh. By default the mesh is rebuilt
// every time the canvas draws; a subclass that builds an expensive mesh turns
// rebuildEveryFrame off and calls SetVerticesDirty (or Refresh) when its data
// changes; a change of the rectangle's size rebuilds it as well.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

namespace platform {

class RectTransform;
struct Texture;

// Vertices (local positions, uv, colour) and triangles of one graphic.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    // Where the mesh changes texture: from firstIndex on, until the next part.
    // Empty: the whole mesh samples the graphic's mainTexture.
    struct Part {
        uint32_t firstIndex;
        const Texture* texture;
    };
    std::vector<Part> parts;

    void Clear() {
        vertices.clear();
        indices.clear();
        parts.clear();
    }
    void BeginPart(const Texture* texture) {
        parts.push_back({static_cast<uint32_t>(indices.size()), texture});
    }
    uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, const Color& c) {
        vertices.push_back({position, uv, c.vec()});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // A quad from its lower-left and upper-right corners; uv gives (u0, v0, u1, v1)
    // at those corners (v from the top of the texture).
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, const Color& c);
};

class Graphic : public Component {
public:
    Color color = Color::White();
    // "" is the default UI material; e.g. "Materials/image_gray_texture_2d".
    std::string material;
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // The texture the mesh samples; null draws plain colour.
    virtual const Texture* mainTexture() const { return nullptr; }
    // Fills mesh in local space; the default is the rectangle in colour.
    virtual void PopulateMesh(UIMesh& mesh);
    // The mesh as it is to be drawn now.
    const UIMesh& Mesh();
    void SetVerticesDirty() { meshDirty_ = true; }
    void Refresh() { SetVerticesDirty(); }

    // Whether a screen point hits this graphic: inside its rectangle through all
    // transforms, and accepted by IsRaycastLocationValid. Colour alpha does not matter.
    bool Raycast(glm::vec2 screen) const;
    // A subclass may refuse points inside its rectangle (a hole, a round button).
    virtual bool IsRaycastLocationValid(glm::vec2 /*screen*/) const { return true; }

protected:
    void OnAwake() override;
    // A hash of what the mesh is built from, for graphics that keep their mesh
    // (rebuildEveryFrame off): a change rebuilds it.
    virtual uint64_t MeshKey() const { return 0; }
    bool rebuildEveryFrame = true;

private:
    UIMesh mesh_;
    bool meshDirty_ = true;
    glm::vec2 meshSize_{-1.0f};
    uint64_t meshKey_ = 0;
};

}  // namespace platform
