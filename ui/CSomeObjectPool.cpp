/*
 * Keeps objects for reuse in one list per registered class name. InitoObjectPool has to run first,
 * as it finds the canvas the objects wait under and registers the built-in names. Without that
 * canvas, giving back does nothing and taking out returns null.
 */
#include "ui/CSomeObjectPool.h"

#include "core/CDebug.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

platform::Handle<platform::Canvas> CSomeObjectPool::objectPoolCanvas;
platform::OrderedMap<std::string, std::vector<platform::Handle<platform::Object>>>
    CSomeObjectPool::pool;

void CSomeObjectPool::InitoObjectPool() {
    // The pool canvas stays inactive (never drawn, never hit), so it is looked
    // up among the roots whether active or not.
    platform::Object* o = nullptr;
    auto& scene = platform::Scene::Current();
    for (std::size_t i = 0; i < scene.rootCount() && !o; ++i)
        if (scene.root(i)->name() == "ObjectPoolCanvas") o = scene.root(i);
    objectPoolCanvas = o ? o->GetComponent<platform::Canvas>() : nullptr;
    if (!o) CDebug::LogError("ObjectPoolCanvas can not find");
    for (const char* name :
         {"CCardCollect_CardGroupItem", "CCardCollect_CardListItem", "CCardItemIcon",
          "CCardShop_CardItem", "CCardStarListItem", "CCardBattle_Card"})
        RegistClassName(name);
}

void CSomeObjectPool::RegistClassName(const std::string& className) {
    // Registering a name again leaves the objects already waiting under it alone.
    if (!pool.contains(className)) pool[className];
}

// The immediate flag matters just for an unregistered name, where the object is destroyed instead
// of kept. Without a canvas the object stays where it was, neither pooled nor destroyed.
void CSomeObjectPool::Give(const std::string& className, platform::Object* go, bool immediate) {
    platform::Canvas* canvas = objectPoolCanvas.Get();
    if (!canvas || !go) return;
    auto it = pool.find(className);
    if (it == pool.end()) {
        if (immediate)
            platform::Scene::Current().DestroyImmediate(go);
        else
            platform::Scene::Current().Destroy(go);
        return;
    }
    // The new parent takes the object off its old list, which is how lazy_grid::RecycleItems tells
    // that the pool accepted it.
    go->SetParent(&canvas->object(), true);
    it->second.emplace_back(go);
}

void CSomeObjectPool::Recycle(const std::string& className, platform::Object* go) {
    Give(className, go, false);
}

void CSomeObjectPool::RecycleImmediate(const std::string& className, platform::Object* go) {
    Give(className, go, true);
}

// The object comes out still parented to the inactive pool canvas and in the state it was given
// back in; the caller has to reparent and refill it.
platform::Object* CSomeObjectPool::GetFromPool(const std::string& className) {
    if (!objectPoolCanvas.Get()) return nullptr;
    auto it = pool.find(className);
    if (it == pool.end()) return nullptr;
    // Objects destroyed while pooled are skipped.
    auto& list = it->second;
    while (!list.empty()) {
        platform::Object* o = list.back().Get();
        list.pop_back();
        if (o) return o;
    }
    return nullptr;
}
