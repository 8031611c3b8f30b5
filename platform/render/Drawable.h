#pragma once
// The base of components the 3D pass draws: mesh renderers and sprite
// renderers. Each has a material (shared until it asks for its own), a layer
// for the cameras' culling masks, a sorting order for the transparent pass,
// and a world-space box.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/RenderMaterial.h"
#include "platform/scene/Component.h"

namespace platform {

class Drawable : public Component {
public:
    ~Drawable() override;

    int layer = 0;         // 0..31; drawn by cameras whose culling mask has this bit
    int sortingOrder = 0;  // transparent pass: lower orders first, then back to front

    // The material shared with others, as assigned.
    const std::shared_ptr<RenderMaterial>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<RenderMaterial> m) {
        sharedMaterial_ = std::move(m);
        ownMaterial_ = false;
    }
    // This renderer's own material: a copy of the shared one made on first use,
    // so changing it (shader, blend properties) touches no other renderer.
    RenderMaterial& material();

    // World-space box around what this draws.
    virtual Bounds bounds() const = 0;

    // Enabled drawables on active objects, in the order they were enabled.
    static const std::vector<Drawable*>& allDrawables();

protected:
    explicit Drawable(std::shared_ptr<RenderMaterial> m) : sharedMaterial_(std::move(m)) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<RenderMaterial> sharedMaterial_;
    bool ownMaterial_ = false;
};

// The world box of a local box under a transform matrix.
Bounds TransformBounds(const Bounds& local, const glm::mat4& localToWorld);

class MeshRenderer : public Drawable {
public:
    MeshRenderer();
    std::shared_ptr<Mesh> mesh;
    // The resource paths a template named for the mesh and the material ("" for none).
    std::string meshPath;
    std::string materialPath;
    // The mesh's bounds through the object's world matrix; zero at the origin without a mesh.
    Bounds bounds() const override;
};

}  // namespace platform
