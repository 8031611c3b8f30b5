#include "collection_ui/CCollectList.h"

namespace collect_list {

bool GiveBack(const std::string& key, platform::Object* go) {
    if (!go) return false;
    platform::Object* before = go->parent();
    CSomeObjectPool::Recycle(key, go);
    if (go->IsDestroyPending() || go->parent() != before) return true;
    platform::Destroy(go);
    return true;
}

bool ClosingLoop::Step(int perFrame) {
    int budget = perFrame;
    int returned = 0;
    for (Source& s : sources_) {
        if (budget <= 0) break;
        returned += s.give(s.content.Get(), s.key, budget);
    }
    return returned == 0;
}

}  // namespace collect_list
