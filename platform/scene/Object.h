#pragma once
// A scene object: a name, an active flag, a transform, ordered children and
// components. Objects are created and destroyed through the Scene; a parent
// owns its children, the scene owns the roots.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;

class Object : public Tracked {
public:
    ~Object() override;

    // ---- identity and activation ----
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active: the condition for updates and hits.
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // True between the destruction request and its end of frame.
    bool IsDestroyPending() const { return destroyPending_; }

    // ---- tree ----
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Object* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Object* child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // Moves this object under a new parent (null: a root), appended last.
    // keepWorld keeps its world position, rotation and scale; otherwise its local values.
    void SetParent(Object* newParent, bool keepWorld = true);
    int siblingIndex() const;
    // An index at or beyond the sibling count puts the object last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Object* ancestor) const;

    // ---- lookups ----
    // First direct child with exactly this name, active or not.
    Object* FindChild(std::string_view name) const;
    // Walks a "/"-separated path of direct children from this object.
    Object* Find(std::string_view path) const;

    // ---- components ----
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AddComponent(std::move(owned));
        return raw;
    }
    // Attaches a component; it wakes before this returns when the object is active.
    Component* AddComponent(std::unique_ptr<Component> component);

    // First component that is a T or derives from T.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // This object, then descendants in pre-order; inactive objects are skipped
    // unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        WalkPreOrder(includeInactive, [&](const Object& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        WalkPreOrder(includeInactive, [&](const Object& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object, then its ancestors, nearest first.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // ---- origin ----
    // The template node this object was built from, or null for objects made in
    // code; it lets a live object be instantiated again (InstantiateCopy).
    const nlohmann::json* templateNode() const { return templateNode_; }
    const std::shared_ptr<const nlohmann::json>& templateDocument() const { return templateDoc_; }

    // Visits this object and its descendants in pre-order (skipping inactive
    // subtrees unless includeInactive) while visit answers true.
    template <typename F>
    bool WalkPreOrder(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        return WalkFrom(includeInactive, visit);
    }

private:
    friend class Scene;
    friend class Component;
    friend class TemplateBuilder;
    explicit Object(std::string name);

    template <typename F>
    bool WalkFrom(bool includeInactive, F& visit) const {
        if (!visit(*this)) return false;
        for (const auto& c : children_) {
            if (!includeInactive && !c->activeSelf_) continue;
            if (!c->WalkFrom(includeInactive, visit)) return false;
        }
        return true;
    }

    std::string name_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool destroying_ = false;
    Object* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const nlohmann::json> templateDoc_;
    const nlohmann::json* templateNode_ = nullptr;
};

// Convenience for holding a link to an object.
using ObjectHandle = Handle<Object>;

}  // namespace platform
