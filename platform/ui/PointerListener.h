#pragma once
// Per-object pointer-event listener: an appendable list of (kind, callback).
// Appending keeps the entries already there; every entry of a kind runs, in
// order, when the object receives that kind.

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class PointerListener : public Component {
public:
    using Callback = std::function<void(PointerEventData&)>;
    struct Entry {
        PointerEventKind kind;
        Callback callback;
    };

    // The listener of an object, added when missing.
    static PointerListener& Of(Object& object);

    void Add(PointerEventKind kind, Callback callback);
    bool Handles(PointerEventKind kind) const;
    const std::vector<Entry>& entries() const { return entries_; }
    // Runs every entry of the kind, each under the callback guard.
    void Invoke(PointerEventKind kind, PointerEventData& e);

private:
    std::vector<Entry> entries_;
};

}  // namespace platform
