/*
 * Owns the root objects and drives component lifecycle, frame order, destruction and messages. A
 * registered component is woken and enabled through EnableComponent, waits in pendingStarts_, and
 * is updated from updateList_ once started; Destroy only queues, and ProcessDestructions does the
 * removal later in the frame. Since hooks may change the scene, subtrees and queues are captured
 * as handles and checked again before use. Slots in updateList_ are set to null rather than erased
 * until ProcessDestructions closes the gaps.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Messages.h"

namespace platform {

namespace detail {
void ReportCallbackFailure(std::string_view what, const Object* object, const char* reason) {
    LogError("{} failed on '{}': {}", what, object ? object->name() : std::string("<none>"),
             reason);
}
}  // namespace detail

// Never destroyed: at exit its objects' callbacks would reach statics already gone.
Scene& Scene::Current() {
    static Scene* scene = new Scene;
    return *scene;
}

void Scene::ResetForTests() {
    Scene& s = Current();
    s.hooks_.clear();
    // Roots go one by one so destruction callbacks still see a consistent scene.
    while (!s.roots_.empty()) s.DestroyObjectNow(s.roots_.back().get());
    s.pendingStarts_.clear();
    s.pendingObjectDestroys_.clear();
    s.pendingComponentDestroys_.clear();
    s.updateList_.clear();
    s.liveComponents_ = 0;
    s.constructionDepth_ = 0;
}

Object* Scene::CreateObject(std::string name, Object* parent) {
    auto owned = std::unique_ptr<Object>(new Object(std::move(name)));
    Object* o = owned.get();
    o->parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return o;
}

Object* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        // For /ui/panel/icon the leading slash goes, ui selects the root and panel/icon is left
        // for Object::Find. A root that misses, or whose hit is inactive, does not end the search:
        // another root may share the name.
        std::string_view path = nameOrPath;
        if (!path.empty() && path.front() == '/') path.remove_prefix(1);
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        const std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (const auto& r : roots_) {
            if (r->name() != rootName) continue;
            Object* hit = rest.empty() ? r.get() : r->Find(rest);
            if (hit && hit->activeInHierarchy()) return hit;
        }
        return nullptr;
    }
    Object* found = nullptr;
    for (const auto& r : roots_) {
        r->WalkPreOrder(false, [&](const Object& o) {
            if (o.name() == nameOrPath) found = const_cast<Object*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

// ---- component registration and lifecycle ----

void Scene::Register(Component* c) {
    c->sceneIndex_ = updateList_.size();
    updateList_.push_back(c);
    ++liveComponents_;
}

// Clearing the slot keeps the other indices valid for a running update loop. A second call finds
// no match in the slot and leaves the count alone.
void Scene::Unregister(Component* c) {
    if (c->sceneIndex_ < updateList_.size() && updateList_[c->sceneIndex_] == c) {
        updateList_[c->sceneIndex_] = nullptr;
        --liveComponents_;
    }
}

std::size_t Scene::componentCount() const {
    return liveComponents_;
}

void Scene::QueueStart(Component* c) {
    // started_ stays set once OnStart has run, so enabling a component again does not repeat it;
    // startQueued_ stops a second entry while one is waiting.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    pendingStarts_.emplace_back(c);
}

// OnAwake runs once, even for a component with enabled_ false. It may destroy, disable or
// deactivate its own component, so the handle and the other conditions are checked after it.
void Scene::EnableComponent(Component* c) {
    Handle<Component> h(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        Guarded("OnAwake", &c->object(), [c] { c->OnAwake(); });
        if (!h) return;
    }
    if (c->destroyed_ || !c->enabled_ || c->liveEnabled_ || !c->object().activeInHierarchy())
        return;
    c->liveEnabled_ = true;
    Guarded("OnEnable", &c->object(), [c] { c->OnEnable(); });
    if (h && !c->destroyed_) QueueStart(c);
}

void Scene::DisableComponent(Component* c) {
    // OnDisable answers only an earlier OnEnable, and the flag drops first so the hook cannot
    // trigger itself again.
    if (!c->liveEnabled_) return;
    c->liveEnabled_ = false;
    Guarded("OnDisable", &c->object(), [c] { c->OnDisable(); });
}

namespace {
// Components of the subtree whose objects are active in the hierarchy, objects
// in pre-order and components in list order, captured before any hook runs.
std::vector<Handle<Component>> CollectActive(Object* root, bool includeInactive) {
    std::vector<Handle<Component>> out;
    root->WalkPreOrder(includeInactive, [&](const Object& o) {
        for (const auto& c : o.components()) out.emplace_back(c.get());
        return true;
    });
    return out;
}
}  // namespace

void Scene::ActivateSubtree(Object* root) {
    for (auto& h : CollectActive(root, false)) {
        Component* c = h.Get();
        if (c && !c->destroyed_ && c->object().activeInHierarchy()) EnableComponent(c);
    }
}

void Scene::DeactivateSubtree(Object* root) {
    // Everything below root that was live; root itself is now inactive, so walk all.
    for (auto& h : CollectActive(root, true)) {
        Component* c = h.Get();
        // A hook may have made part of the subtree active again; such components keep running.
        if (c && c->liveEnabled_ && !c->object().activeInHierarchy()) DisableComponent(c);
    }
}

// ---- frame ----

void Scene::RunStartsAndUpdates() {
    std::vector<Handle<Component>> starts;
    // Swapped out so that starts queued by OnStart land in a fresh list and wait for the next
    // call.
    starts.swap(pendingStarts_);
    for (auto& h : starts) {
        Component* c = h.Get();
        if (!c) continue;
        // Cleared before the checks: a component disabled while waiting loses its place, and
        // EnableComponent can queue it again later.
        c->startQueued_ = false;
        if (c->started_ || c->destroyed_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded("OnStart", &c->object(), [c] { c->OnStart(); });
    }
    // The count is fixed up front, so components added by an OnUpdate are left for later. Indexing
    // survives the reallocation that push_back may cause, which an iterator would not.
    const std::size_t n = updateList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (!c || !c->started_ || c->destroyed_ || !c->IsActiveAndEnabled()) continue;
        Guarded("OnUpdate", &c->object(), [c] { c->OnUpdate(); });
    }
}

void Scene::RunFrame() {
    RunHooks(FramePhase::Input);
    RunStartsAndUpdates();
    RunHooks(FramePhase::AfterUpdate);
    // Running before layout and render keeps objects destroyed here out of both; a request made in
    // those hooks waits for the next frame.
    ProcessDestructions();
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Render);
}

Scene::HookId Scene::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back(Hook{nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void Scene::RemoveFrameHook(HookId id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Scene::RunHooks(FramePhase phase) {
    // Copy: a hook may add or remove hooks.
    std::vector<std::function<void()>> run;
    // A hook removed by an earlier one in this phase still runs this time, and a new one waits for
    // the next RunHooks.
    for (const auto& h : hooks_)
        if (h.phase == phase) run.push_back(h.fn);
    for (auto& fn : run) Guarded("frame hook", nullptr, fn);
}

// ---- destruction ----

void Scene::Destroy(Object* object) {
    if (!object || object->destroyPending_ || object->destroying_) return;
    object->destroyPending_ = true;
    pendingObjectDestroys_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyPending_ || component->destroyed_) return;
    component->destroyPending_ = true;
    pendingComponentDestroys_.emplace_back(component);
}

void Scene::DestroyImmediate(Object* object) {
    if (object) DestroyObjectNow(object);
}

void Scene::DestroyImmediate(Component* component) {
    if (component) DestroyComponentNow(component);
}

void Scene::ProcessDestructions() {
    // Destruction callbacks may request more destructions; take them in the same pass.
    for (int round = 0; round < 64; ++round) {
        // The cap ends a chain in which callbacks keep asking for more; after 64 rounds the rest
        // stays queued for the next call.
        if (pendingObjectDestroys_.empty() && pendingComponentDestroys_.empty()) break;
        std::vector<Handle<Component>> comps;
        comps.swap(pendingComponentDestroys_);
        for (auto& h : comps)
            if (Component* c = h.Get()) DestroyComponentNow(c);
        std::vector<Handle<Object>> objs;
        objs.swap(pendingObjectDestroys_);
        for (auto& h : objs)
            if (Object* o = h.Get()) DestroyObjectNow(o);
    }
    // With A, null, B the gap closes to A, B and the index of B goes from 2 to 1, which Unregister
    // relies on.
    std::erase(updateList_, nullptr);
    for (std::size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->sceneIndex_ = i;
}

void Scene::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    Object& o = c->object();
    const Object* obj = &o;
    // Disabling comes first so OnDisable precedes OnDestroy. OnDestroy is skipped for a component
    // that never woke, for example one on an object that was never active.
    DisableComponent(c);
    c->destroyed_ = true;
    if (c->awoken_) Guarded("OnDestroy", obj, [c] { c->OnDestroy(); });
    Unregister(c);
    auto& list = o.components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    // Erasing frees c. Under a destroying object the entry stays, because DestroyObjectNow is
    // stepping through this list by index.
    if (it != list.end() && !o.destroying_) list.erase(it);
}

void Scene::DestroyObjectNow(Object* object) {
    if (object->destroying_) return;
    // Subtree in pre-order, captured before any callback can change it.
    std::vector<Handle<Object>> subtree;
    object->WalkPreOrder(true, [&](const Object& o) {
        subtree.emplace_back(const_cast<Object*>(&o));
        return true;
    });
    // The flags are set on the whole subtree before the first callback, so SetActive, SetParent
    // and AddComponent on these objects start no activation hooks.
    for (auto& h : subtree)
        if (Object* o = h.Get()) o->destroying_ = true;
    for (auto& h : subtree) {
        Object* o = h.Get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            DestroyComponentNow(o->components_[i].get());
    }
    if (Object* o = Handle<Object>(object).Get()) {
        std::unique_ptr<Object> owned = Detach(o);
        owned.reset();  // frees the subtree: every handle to it now reads empty
    }
}

std::vector<std::unique_ptr<Object>>& Scene::SiblingsOf(Object* object) {
    return object->parent_ ? object->parent_->children_ : roots_;
}

std::unique_ptr<Object> Scene::Detach(Object* object) {
    auto& sib = SiblingsOf(object);
    auto it =
        std::find_if(sib.begin(), sib.end(), [object](const auto& p) { return p.get() == object; });
    if (it == sib.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    sib.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

// ---- messages ----

void Scene::Send(Object* object, std::string_view message, const std::any& arg) {
    if (!object) return;
    if (!IsKnownMessage(message)) {
        LogWarning("message '{}' sent to '{}' is not an operation of any class", message,
                   object->name());
        return;
    }
    // Handlers may add or remove components. Those added meanwhile do not get this message;
    // disabled ones do, since only destroyed_ is checked.
    std::vector<Handle<Component>> targets;
    for (const auto& c : object->components()) targets.emplace_back(c.get());
    for (auto& h : targets) {
        Component* c = h.Get();
        if (!c || c->destroyed_) continue;
        const MessageTable* table = c->Messages();
        if (!table) continue;
        if (const MessageTable::Handler* handler = table->Find(message)) {
            Guarded(message, object, [&] { (*handler)(*c, arg); });
        }
    }
}

}  // namespace platform
