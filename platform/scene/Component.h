#pragma once
// The base of every behaviour attached to a scene object.
//
// Lifecycle, in order (each hook runs under the callback guard):
//   OnAttached once, as soon as it is attached to its object (also while a
//              template is built, when the other hooks are held back).
//   OnAwake    once, when the component first exists on an object that is active
//              in the hierarchy: at once for AddComponent, during instantiation
//              (pre-order) for templates, or at the first activation otherwise.
//   OnEnable   after OnAwake, and whenever it becomes enabled and active again.
//   OnStart    once, before its first OnUpdate, and never inside the callback
//              that created it (at the earliest in the next update phase).
//   OnUpdate   every frame while enabled and active in the hierarchy.
//   OnDisable  when it stops being enabled and active (also before OnDestroy).
//   OnDestroy  once, when the destruction takes effect, if it had woken.

#include <any>
#include <string>
#include <string_view>

#include "platform/scene/Handle.h"

namespace platform {

class Object;
class Transform;
struct MessageTable;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    Object& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;

    // Enabled flag of this component alone; see IsActiveAndEnabled.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;
    // True between the destruction request and its end of frame.
    bool IsDestroyPending() const { return destroyPending_; }

    // Name-dispatched operations of this class (see Messages.h); null for none.
    virtual const MessageTable* Messages() const { return nullptr; }

protected:
    // Right after the component is attached to its object, before any other hook
    // and even while a template is being built; for set-up that needs the object.
    virtual void OnAttached() {}
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool liveEnabled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyPending_ = false;
    bool destroyed_ = false;
    std::size_t sceneIndex_ = 0;  // position in the scene's update list
};

}  // namespace platform
