#pragma once
// The one scene the game lives in, and the frame that drives it.
//
// One frame, in order (RunFrame):
//   1. Input hooks (pointer events are routed here).
//   2. Pending starts, then OnUpdate of every started, enabled component on an
//      active object, in creation order.
//   3. Update hooks (late work that must see the frame's updates).
//   4. Deferred destructions ("the end of the frame").
//   5. Layout hooks (dirty rectangles), then render hooks.
// A component created during phase 2 starts in the next frame's phase 2.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Object.h"

namespace platform {

enum class FramePhase { Input, AfterUpdate, Layout, Render };

class Scene {
public:
    // The process-wide scene.
    static Scene& Current();
    // Destroys every object at once and clears hooks and queues (tests, restarts).
    static void ResetForTests();

    // ---- objects ----
    // A new active object under parent (null: a new root), appended last.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    std::size_t rootCount() const { return roots_.size(); }
    Object* root(std::size_t index) const {
        return index < roots_.size() ? roots_[index].get() : nullptr;
    }
    // Without "/": the first active object in pre-order whose name equals
    // nameOrPath. With "/": a root by its name, then direct children by name;
    // the result must be active. Null when nothing matches.
    Object* Find(std::string_view nameOrPath) const;

    // ---- destruction ----
    // Deferred: the object stays in its parent's child list, is found and keeps
    // running until the end of the frame, then its subtree is destroyed.
    void Destroy(Object* object);
    void Destroy(Component* component);
    // Immediate: removed now, destruction callbacks now.
    void DestroyImmediate(Object* object);
    void DestroyImmediate(Component* component);

    // ---- messages ----
    // Invokes the named operation on every component of the object that has it.
    // Objects without it are skipped; a name no class declares is logged.
    void Send(Object* object, std::string_view message, const std::any& arg = {});

    // ---- frame ----
    void RunFrame();
    void RunStartsAndUpdates();
    void ProcessDestructions();
    using HookId = int;
    HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookId id);
    void RunHooks(FramePhase phase);
    // Number of components in the update list (live ones).
    std::size_t componentCount() const;

private:
    friend class Object;
    friend class Component;
    friend class TemplateBuilder;
    Scene() = default;

    void Register(Component* c);
    void Unregister(Component* c);
    void QueueStart(Component* c);
    // Runs OnAwake/OnEnable for every component of the subtree that is now
    // active in the hierarchy, objects in pre-order, components in list order.
    void ActivateSubtree(Object* root);
    void DeactivateSubtree(Object* root);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void DestroyObjectNow(Object* object);
    void DestroyComponentNow(Component* c);
    std::vector<std::unique_ptr<Object>>& SiblingsOf(Object* object);
    std::unique_ptr<Object> Detach(Object* object);

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Component*> updateList_;
    std::size_t liveComponents_ = 0;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Handle<Object>> pendingObjectDestroys_;
    std::vector<Handle<Component>> pendingComponentDestroys_;
    int constructionDepth_ = 0;  // while > 0, lifecycle hooks are held back
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;
};

// Shorthands for the current scene.
inline void Destroy(Object* o) {
    Scene::Current().Destroy(o);
}
inline void Destroy(Component* c) {
    Scene::Current().Destroy(c);
}
inline void DestroyImmediate(Object* o) {
    Scene::Current().DestroyImmediate(o);
}
inline void DestroyImmediate(Component* c) {
    Scene::Current().DestroyImmediate(c);
}

}  // namespace platform
