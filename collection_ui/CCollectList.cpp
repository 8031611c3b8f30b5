/*
 * Supplies the way back to the object pool that both the closing loop and the reconcilers built
 * here end in, through GiveBack.
 */
#include "collection_ui/CCollectList.h"

#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardStarListItem.h"
#include "player/CCardData.h"
#include "player/CCardStarMgr.h"

namespace collect_list {

bool GiveBack(const std::string& key, platform::Object* go) {
    if (!go) return false;
    platform::Object* before = go->parent();
    CSomeObjectPool::Recycle(key, go);
    // Recycle's outcome is read off the object itself: a pending destroy or a changed parent means
    // it has left its list. Otherwise it is destroyed, so the closing loop cannot meet it again
    // and run on.
    if (go->IsDestroyPending() || go->parent() != before) return true;
    platform::Destroy(go);
    return true;
}

bool ClosingLoop::Step(int perFrame) {
    // One budget runs through the sources in order: with 50 a frame, a first list that returns 30
    // leaves 20 for the next.
    int budget = perFrame;
    int returned = 0;
    for (Source& s : sources_) {
        if (budget <= 0) break;
        returned += s.give(s.content.Get(), s.key, budget);
    }
    return returned == 0;
}

Reconciler<CCardCollect_CardListItem, CCardData> CardListReconciler(
    std::function<void(CCardCollect_CardListItem&, const std::shared_ptr<CCardData>&)> refill) {
    Reconciler<CCardCollect_CardListItem, CCardData> r;
    r.keyOf = [](const CCardData& c) { return c.cardKey(); };
    r.dataOf = [](const CCardCollect_CardListItem& i) { return i.pCardData; };
    r.refill = std::move(refill);
    r.poolKey = CCardCollect_CardListItem::kPoolKey;
    return r;
}

Reconciler<CCardStarListItem, CCardStarData> GemListReconciler(
    std::function<void(CCardStarListItem&, const std::shared_ptr<CCardStarData>&)> refill) {
    Reconciler<CCardStarListItem, CCardStarData> r;
    r.keyOf = [](const CCardStarData& g) { return g.cardStarDId; };
    r.dataOf = [](const CCardStarListItem& i) { return i.cardStarData; };
    r.refill = std::move(refill);
    r.poolKey = CCardStarListItem::kPoolKey;
    return r;
}

}  // namespace collect_list
