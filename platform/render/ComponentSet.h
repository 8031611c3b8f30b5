#pragma once
// The live members of one component kind (cameras, lights, renderers,
// colliders): a component joins when it is enabled and active and leaves when
// it stops being so or is destroyed, so passes never walk the whole tree.

#include <algorithm>
#include <vector>

namespace platform {

template <typename T>
class ComponentSet {
public:
    void Add(T* c) {
        if (std::find(items_.begin(), items_.end(), c) == items_.end()) items_.push_back(c);
    }
    // Keeps the order of the others (cameras of equal depth draw in enable order).
    void Remove(T* c) { items_.erase(std::remove(items_.begin(), items_.end(), c), items_.end()); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace platform
