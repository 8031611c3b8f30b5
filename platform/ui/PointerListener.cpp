/*
 * Finds or adds an object's listener and runs its callbacks of one kind in the order they were
 * added.
 */
#include "platform/ui/PointerListener.h"

#include "platform/scene/Guard.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace platform {

PointerListener& PointerListener::Of(Object& object) {
    if (auto* l = object.GetComponent<PointerListener>()) return *l;
    return *object.AddComponent<PointerListener>();
}

void PointerListener::Add(PointerEventKind kind, Callback callback) {
    entries_.push_back({kind, std::move(callback)});
}

bool PointerListener::Handles(PointerEventKind kind) const {
    // An entry with an empty callback does not count, just as Invoke skips it.
    for (const Entry& e : entries_)
        if (e.kind == kind && e.callback) return true;
    return false;
}

void PointerListener::Invoke(PointerEventKind kind, PointerEventData& data) {
    // A copy: a callback may append entries.
    const std::vector<Entry> run = entries_;
    Handle<Component> self(this);
    for (const Entry& e : run) {
        // A callback may destroy this listener; the handle then tests false and the remaining
        // entries are dropped before object() is used again.
        if (!self) return;
        if (e.kind != kind || !e.callback) continue;
        Guarded("pointer listener", &object(), [&] { e.callback(data); });
    }
}

PLATFORM_COMPONENT(PointerListener, "PointerListener", (void)t);

}  // namespace platform
