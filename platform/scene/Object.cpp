/*
 * Keeps the object tree consistent while objects are toggled, moved, reordered and given
 * components. Activity is worked out by walking parent_ links, so SetActive and SetParent compare
 * it before and after their change and hand a difference to the Scene, which runs the component
 * hooks. Ownership sits in the parent's children_ or the scene's roots_, and parent_ must agree
 * with that list. While constructionDepth_ is above zero no activation is passed on.
 */
#include "platform/scene/Object.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"

namespace platform {

Object::Object(std::string name) : name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    // Under an inactive parent both values are false, so only the flag changes and no hook runs.
    if (was == now || destroying_) return;
    Scene& s = Scene::Current();
    if (s.constructionDepth_ > 0) return;
    if (now) {
        s.ActivateSubtree(this);
    } else {
        s.DeactivateSubtree(this);
    }
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void Object::SetParent(Object* newParent, bool keepWorld) {
    if (newParent == parent_) {
        SetAsLastSibling();
        return;
    }
    // Attaching to itself or a descendant would form a loop of parents, and the upward walks could
    // run forever.
    if (newParent == this || (newParent && newParent->IsChildOf(this))) {
        LogError("SetParent: '{}' cannot become a child of its own subtree", name_);
        return;
    }
    Scene& s = Scene::Current();
    const bool wasActive = activeInHierarchy();
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();

    // Detach finds the owning list through parent_, so it must run before parent_ is changed; the
    // world values above are read while the old parent still applies.
    std::unique_ptr<Object> self = s.Detach(this);
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        s.roots_.push_back(std::move(self));
    }

    if (keepWorld) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        // World scale 6 under a parent scale of 2 gives local scale 3; a zero parent axis keeps
        // the world value instead of dividing.
        const glm::vec3 ps = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_.SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                                  safeDiv(worldScale.z, ps.z)});
    }

    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && s.constructionDepth_ == 0 && !destroying_) {
        if (nowActive) {
            s.ActivateSubtree(this);
        } else {
            s.DeactivateSubtree(this);
        }
    }
}

int Object::siblingIndex() const {
    const auto& sib = Scene::Current().SiblingsOf(const_cast<Object*>(this));
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& sib = Scene::Current().SiblingsOf(this);
    const int from = siblingIndex();
    if (from < 0) return;
    int to = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (to == from) return;
    // With A, B, C, D, moving index 0 to 2 erases A and inserts it at 2, giving B, C, A, D: the
    // index is the final position.
    std::unique_ptr<Object> self = std::move(sib[from]);
    sib.erase(sib.begin() + from);
    sib.insert(sib.begin() + to, std::move(self));
}

Object* Object::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view piece = path.substr(0, slash);
        // Empty pieces are skipped, so a//b walks like a/b, and an empty path returns this object.
        if (!piece.empty()) at = at->FindChild(piece);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(at);
}

Component* Object::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    components_.push_back(std::move(component));
    Scene& s = Scene::Current();
    // The component has its owner and update slot before any hook; OnAttached runs even during
    // construction, while OnAwake and OnEnable wait.
    s.Register(c);
    Guarded("OnAttached", this, [c] { c->OnAttached(); });
    if (s.constructionDepth_ == 0 && activeInHierarchy() && !destroying_) {
        s.EnableComponent(c);
    }
    return c;
}

}  // namespace platform
