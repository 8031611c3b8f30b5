/*
 * Keeps the registry of enabled drawables, loads and writes mesh renderers from template data, and
 * computes their world boxes. OnEnable and OnDisable move a component in and out of one
 * process-wide set, which allDrawables() exposes by reference. Template paths are kept beside the
 * loaded mesh and material so the writer can emit them again.
 */
#include "platform/render/Drawable.h"

#include "platform/assets/Assets.h"
#include "platform/render/ComponentSet.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateWriter.h"

namespace platform {
namespace {

// Built on first call, so it does not depend on the initialisation order of other files' statics.
ComponentSet<Drawable>& Drawables() {
    static ComponentSet<Drawable> set;
    return set;
}

}  // namespace

// "mesh" and "material" name resource files (Assets::LoadMesh, LoadMaterial); a
// missing one is logged by the loader and leaves the renderer without it.
PLATFORM_COMPONENT(
    MeshRenderer, "MeshRenderer", t.Field("layer", &MeshRenderer::layer);
    t.Field("sortingOrder", &MeshRenderer::sortingOrder);
    t.Setter("mesh",
             [](MeshRenderer& r, const Json& j, LinkContext&) {
                 if (!j.is_string()) return false;
                 r.meshPath = j.get<std::string>();
                 // An empty path clears the mesh.
                 r.mesh = r.meshPath.empty() ? nullptr : Assets::LoadMesh(r.meshPath);
                 return true;
             });
    t.Setter("material", [](MeshRenderer& r, const Json& j, LinkContext&) {
        if (!j.is_string()) return false;
        r.materialPath = j.get<std::string>();
        // Unlike the mesh, an empty path keeps the material already set, normally the
        // constructor's "Mobile/Diffuse".
        if (r.materialPath.empty()) return true;
        if (auto m = Assets::LoadMaterial(r.materialPath)) {
            // FromAsset builds a new object on each call, so two renderers naming the same file do
            // not share a material.
            r.SetSharedMaterial(RenderMaterial::FromAsset(*m));
        }
        return true;
    }));
// A mesh or material made in code has no file and is left out.
PLATFORM_COMPONENT_WRITER(
    MeshRenderer, "MeshRenderer", t.Field("layer", &MeshRenderer::layer);
    t.Field("sortingOrder", &MeshRenderer::sortingOrder);
    t.Getter("mesh",
             [](const MeshRenderer& r, const WriteContext&) {
                 return r.meshPath.empty() ? Json() : Json(r.meshPath);
             });
    t.Getter("material", [](const MeshRenderer& r, const WriteContext&) {
        return r.materialPath.empty() ? Json() : Json(r.materialPath);
    }));

Drawable::~Drawable() {
    // Remove does nothing for a pointer that is absent, so running after OnDisable is harmless.
    Drawables().Remove(this);
}

void Drawable::OnEnable() {
    Drawables().Add(this);
}

void Drawable::OnDisable() {
    Drawables().Remove(this);
}

const std::vector<Drawable*>& Drawable::allDrawables() {
    return Drawables().items();
}

RenderMaterial& Drawable::material() {
    if (!ownMaterial_) {
        // The pointer is replaced, so sharedMaterial() returns the private copy from here on.
        // SetSharedMaterial resets the flag, and the next call copies again.
        sharedMaterial_ = sharedMaterial_ ? std::make_shared<RenderMaterial>(*sharedMaterial_)
                                          : std::make_shared<RenderMaterial>();
        ownMaterial_ = true;
    }
    return *sharedMaterial_;
}

// The centre takes the whole matrix, translation included, while the extents use only its 3x3
// part. A quarter turn about y takes extents (1, 2, 3) to (3, 2, 1).
Bounds TransformBounds(const Bounds& local, const glm::mat4& m) {
    const glm::vec3 center = glm::vec3(m * glm::vec4(local.center, 1.0f));
    // Each world half-axis is the sum of the absolute projections of the local ones.
    const glm::mat3 a(m);
    glm::vec3 extents(0.0f);
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(a[axis] * local.extents[axis]);
    return {center, extents};
}

MeshRenderer::MeshRenderer() : Drawable(std::make_shared<RenderMaterial>("Mobile/Diffuse")) {}

Bounds MeshRenderer::bounds() const {
    if (!mesh) return {transform().position(), glm::vec3(0.0f)};
    return TransformBounds(mesh->bounds(), transform().LocalToWorld());
}

}  // namespace platform
