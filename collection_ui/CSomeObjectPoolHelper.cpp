/*
 * Builds the icons, card items, gem items and battle cards that the screens show, taking each from
 * the object pool when it can and from its template otherwise. A pooled object still carries its
 * last use, so it is given the new data, reset and redrawn. The card and gem items then pass
 * through a common tail that clears marks and removes input components, whichever way they came.
 * The screen that asked adds its own input handling afterwards. Null comes back when neither
 * source yields an object.
 */
#include "collection_ui/CSomeObjectPoolHelper.h"

#include <any>
#include <cstdint>

#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardStarListItem.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CUtil.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"

namespace {

using platform::Object;
using platform::Transform;

// The pooled T of key moved under parent (keeping its world position), or null.
template <typename T>
T* FromPool(const char* key, Transform* parent) {
    // An empty pool and a pooled object without the expected component both end in null, which
    // sends the caller on to the template. The unfit object is destroyed so that it does not come
    // round again.
    Object* o = CSomeObjectPool::GetFromPool(key);
    if (!o) return nullptr;
    T* t = o->GetComponent<T>();
    if (!t) {
        CDebug::LogErrorFormat("CSomeObjectPoolHelper: pooled {0} has no component", key);
        platform::Destroy(o);
        return nullptr;
    }
    o->SetParent(parent ? &parent->object() : nullptr, true);
    return t;
}

template <typename T>
T* Created(const char* key, Transform* parent) {
    // A missing template is logged here, so callers only need to pass the null on.
    T* t = CUI::Create<T>(key, parent);
    if (!t) CDebug::LogErrorFormat("CSomeObjectPoolHelper: template missing: {0}", key);
    return t;
}

// Every component of type T on the object goes at once.
template <typename T>
void DestroyNow(Object& o) {
    while (T* c = o.GetComponent<T>()) platform::DestroyImmediate(c);
}

// The widget comes from a handle that may be empty, hence the null test.
void ResetWidget(CCardBattle_Card* card) {
    if (card) card->ResetForReuse();
}

bool AmountOf(const std::any& a, long long& out) {
    // any_cast matches the exact type and converts nothing, so each signed width is tried in turn.
    // An int 7 is stored as 7, while an unsigned or float amount fails and leaves out untouched.
    if (const int* v = std::any_cast<int>(&a)) return out = *v, true;
    if (const long* v = std::any_cast<long>(&a)) return out = *v, true;
    if (const long long* v = std::any_cast<long long>(&a)) return out = *v, true;
    return false;
}

}  // namespace

CCardItemIcon* CSomeObjectPoolHelper::CreateCardItemIcon(const std::string& did,
                                                         Transform* parent) {
    CCardItemIcon* icon = FromPool<CCardItemIcon>("CCardItemIcon", parent);
    // Only a pooled icon has its scale put back to one, since it may keep the scale of its last
    // place, and moving it with its world position kept can alter the local one.
    if (icon)
        icon->transform().SetLocalScale(glm::vec3(1.0f));
    else
        icon = Created<CCardItemIcon>("CCardItemIcon", parent);
    if (icon) icon->SetIcon(did);
    return icon;
}

CCardItemIcon* CSomeObjectPoolHelper::CreateCardItemIcon(const CStringId& sid, Transform* parent) {
    CCardItemIcon* icon = FromPool<CCardItemIcon>("CCardItemIcon", parent);
    if (icon)
        icon->transform().SetLocalScale(glm::vec3(1.0f));
    else
        icon = Created<CCardItemIcon>("CCardItemIcon", parent);
    if (!icon) return nullptr;
    icon->SetIcon(sid);
    long long amount = 0;
    // The amount travels in the id's userdata. If it is not a signed integer the error is logged
    // and the icon is still returned, without an amount being written here.
    if (AmountOf(sid.userdata, amount))
        icon->SetBottomRightText(std::to_string(amount));
    else
        CDebug::LogErrorFormat("CreateCardItemIcon: the amount of {0} is not a number",
                               sid.designId);
    return icon;
}

CCardCollect_CardGroupItem* CSomeObjectPoolHelper::CreateCardGroupItem(
    const std::shared_ptr<CCardData>& card, Transform* parent) {
    auto* item = FromPool<CCardCollect_CardGroupItem>(CCardCollect_CardGroupItem::kPoolKey, parent);
    if (item) {
        // The new card is set and the old widget state cleared before InitUI, so the redraw works
        // from the new card.
        item->pCardData = card;
        ResetWidget(item->cardBattle_Card.Get());
        item->InitUI();
    } else {
        item = Created<CCardCollect_CardGroupItem>(CCardCollect_CardGroupItem::kPoolKey, parent);
        if (!item) return nullptr;
        item->pCardData = card;
    }
    item->ShowCardFace(true);
    item->StopBlink();
    // A reused deck item names no copy left from its last drag.
    item->copyItem.Reset();
    // The removal must be immediate: DestroyNow asks for the component until none is found, and
    // one merely marked for later destruction could be found again without end. It also drops the
    // handlers of the last screen, whose callbacks belong to another editor.
    DestroyNow<CImageClickerDrager2>(item->object());
    DestroyNow<CScrollViewClicker>(item->object());
    return item;
}

CCardCollect_CardListItem* CSomeObjectPoolHelper::CreateCardListItem(
    const std::shared_ptr<CCardData>& card, Transform* parent) {
    auto* item = FromPool<CCardCollect_CardListItem>(CCardCollect_CardListItem::kPoolKey, parent);
    if (item) {
        item->pCardData = card;
        ResetWidget(item->cardBattle_Card.Get());
        item->InitUI();
    } else {
        item = Created<CCardCollect_CardListItem>(CCardCollect_CardListItem::kPoolKey, parent);
        if (!item) return nullptr;
        item->pCardData = card;
    }
    // From here on the item may be reused or new. Every mark a screen can switch on is put back,
    // so a screen sets only those it wants and sees no grey, check or dot from an earlier list.
    item->ShowCardFace(true);
    item->SetGray(false);
    item->ShowCountText(true);
    item->ShowTipText("", false);
    item->SetCheck(false);
    item->HideNewPoint();
    item->HideRedPoint();
    item->StopBlink();
    DestroyNow<CImageClickerDrager2>(item->object());
    DestroyNow<CScrollViewClicker>(item->object());
    return item;
}

CCardStarListItem* CSomeObjectPoolHelper::CreateCardStarListItem(
    const std::shared_ptr<CCardStarData>& gem, Transform* parent) {
    auto* item = FromPool<CCardStarListItem>(CCardStarListItem::kPoolKey, parent);
    // There is no battle card widget to reset here, so the new gem and InitUI are enough before
    // the shared tail.
    if (item) {
        item->cardStarData = gem;
        item->InitUI();
    } else {
        item = Created<CCardStarListItem>(CCardStarListItem::kPoolKey, parent);
        if (!item) return nullptr;
        item->cardStarData = gem;
    }
    item->StopListBlink();
    item->StopSlotBlink();
    // The two highlights share one flag: the first stop lowers it, so a slot highlight
    // would outlive the second one. Both frames go whatever the flag said.
    for (Object* p : {item->tranListBlink.Get(), item->tranSlotBlink.Get()})
        if (p) CCardCollect_CardBlinker::RemoveAllBlinker(&p->transform());
    item->SetCheck(false);
    item->SetGray(false);
    item->SetLock(false);
    // Gem items are cleared of plain clickers, where the card items are cleared of draggers.
    DestroyNow<CImageClicker>(item->object());
    DestroyNow<CScrollViewClicker>(item->object());
    return item;
}

CCardBattle_Card* CSomeObjectPoolHelper::CreateBattleCard(const std::shared_ptr<FakeCardData>& card,
                                                          Transform* parent) {
    auto* c = FromPool<CCardBattle_Card>("CCardBattle_Card", parent);
    // A reused card is finished inside this branch. The steps below serve only a new one, which
    // gets its data but no InitUI call here.
    if (c) {
        c->pCardData = card;
        c->ResetForReuse();
        c->InitUI();
        return c;
    }
    CResources* res = CMain::resources;
    Object* o = res ? res->InstantiateResource("CCardBattle_Card", parent) : nullptr;
    c = o ? o->GetComponent<CCardBattle_Card>() : nullptr;
    if (!c) {
        CDebug::LogError("CSomeObjectPoolHelper: template missing: CCardBattle_Card");
        // An instance without the card component is already under parent, so it is destroyed and
        // not left there as a stray child.
        if (o) platform::Destroy(o);
        return nullptr;
    }
    c->pCardData = card;
    return c;
}
