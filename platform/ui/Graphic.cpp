/*
 * Builds and caches the mesh of a canvas graphic and answers pointer hits. Mesh is the way in: it
 * decides whether the cached mesh still holds and, if not, clears it and calls the virtual
 * PopulateMesh.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void UIMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, const Color& c) {
    const uint32_t a = AddVertex({min.x, min.y}, {uv.x, uv.y}, c);
    const uint32_t b = AddVertex({min.x, max.y}, {uv.x, uv.w}, c);
    const uint32_t d = AddVertex({max.x, max.y}, {uv.z, uv.w}, c);
    const uint32_t e = AddVertex({max.x, min.y}, {uv.z, uv.y}, c);
    AddTriangle(a, b, d);
    AddTriangle(d, e, a);
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(object());
}

void Graphic::OnAwake() {
    RectTransform::Of(object());
}

void Graphic::PopulateMesh(UIMesh& mesh) {
    const Rect r = rectTransform().rect();
    // v runs from the top of the texture, so the lower edge gets 1.
    mesh.AddQuad(r.min(), r.max(), {0, 1, 1, 0}, color);
}

const UIMesh& Graphic::Mesh() {
    const glm::vec2 size = rectTransform().size();
    // With rebuildEveryFrame off, a new color goes unnoticed unless MeshKey covers it or
    // SetVerticesDirty is called.
    if (rebuildEveryFrame || meshDirty_ || size != meshSize_ || MeshKey() != meshKey_) {
        mesh_.Clear();
        PopulateMesh(mesh_);
        meshDirty_ = false;
        meshSize_ = size;
        meshKey_ = MeshKey();
    }
    return mesh_;
}

bool Graphic::Raycast(glm::vec2 screen) const {
    return rectTransform().ContainsScreenPoint(screen) && IsRaycastLocationValid(screen);
}

}  // namespace platform
