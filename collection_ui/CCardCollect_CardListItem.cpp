/*
 * Feeds a card stack to the face widget it wraps and runs the short animated moves of a card
 * between list and deck. Both item classes follow the same path: OnAwake makes the sequence
 * manager, OnStart calls InitUI, which builds a card view for the widget and then has the widget
 * draw it. The flights are sequences of that manager whose last step gives the item back to the
 * pool and then calls the caller's callback. They hold objects through handles, since an item or
 * its target may go away while a flight runs. Blinking is guarded by a flag on the item, so starts
 * and stops can be repeated.
 */
#include "collection_ui/CCardCollect_CardListItem.h"

#include <fmt/format.h>

#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardCollect_CardBlinker.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CCardData.h"
#include "ui/CCanvas.h"
#include "ui/CImageClicker.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"

namespace {

using platform::Handle;
using platform::Object;
using platform::Transform;

// A new card view over the stack for the face widget; false (logged) when the stack
// has no row, so the widget keeps the face it shows.
bool FeedWidget(CCardBattle_Card* card, const std::shared_ptr<CCardData>& data) {
    if (!card || !data) return false;
    if (!data->ConfigRow()) {
        CDebug::LogErrorFormat("card list item: no card row for {0}", data->cardDId);
        return false;
    }
    card->pCardData = FakeCardData::From(std::make_shared<CCardHeroData>("", *data));
    return true;
}

void WhiteBack(CCardBattle_Card* card) {
    if (card && card->imageCardBack) card->imageCardBack->color = platform::Color::White();
}

void SetShown(Object* o, bool flag) {
    if (o) o->SetActive(flag);
}

void FollowPointer(Transform& t) {
    t.SetPosition(glm::vec3(platform::EventSystem::pointerPosition(), 0.0f));
}

// False, and logged, for a stack without a card row: the item then keeps its last face.
bool HasCardRow(const std::shared_ptr<CCardData>& data, const char* item) {
    // A null stack passes as true, so an item without data still gets as far as the widget's own
    // InitUI; only a stack lacking its row is turned down here.
    if (!data || data->ConfigRow()) return true;
    CDebug::LogErrorFormat("{0}: no card row for {1}", item, data->cardDId);
    return false;
}

// The highlight frame over an item's blink holder, added once and removed with all its
// frames; the flag says whether it is on.
void StartItemBlink(bool& blinking, Object* holder, const std::string& shape, float delay) {
    // A second start while the frame is on is ignored, along with its shape and delay. To change
    // either, stop the blink first.
    if (blinking) return;
    blinking = true;
    auto* b = CCardCollect_CardBlinker::AddBlinker(holder ? &holder->transform() : nullptr, shape,
                                                   0, 0, platform::Color::White());
    if (b) b->delayShowTime = delay;
}

void StopItemBlink(bool& blinking, Object* holder) {
    if (!blinking) return;
    blinking = false;
    if (holder) CCardCollect_CardBlinker::RemoveAllBlinker(&holder->transform());
}

// Falls back to 1 when there is no canvas, so offsets multiplied by it stay unscaled.
glm::vec3 CanvasScale() {
    CCanvas* c = CUI::canvas.Get();
    return c ? c->transform().localScale() : glm::vec3(1.0f);
}

}  // namespace

// ---- list item ----

void CCardCollect_CardListItem::OnAwake() {
    // The flights need this manager; without it CardFlyToGroup and CardFlyToGroup2 only log an
    // error and return.
    seqMgr = CSequenceMgrEx::Create(this);
    WhiteBack(cardBattle_Card.Get());
    ShowCountText("", false);
    ShowTipText("", false);
    HideRedPoint();
}

void CCardCollect_CardListItem::OnStart() {
    InitUI();
}

// The widget must get its card view before its own InitUI runs, so InitBattleCard comes first.
// When the stack has no card row both steps are skipped, which keeps the old face on screen.
void CCardCollect_CardListItem::InitUI() {
    if (HasCardRow(pCardData, "card list item")) {
        InitBattleCard();
        if (CCardBattle_Card* card = cardBattle_Card.Get()) card->InitUI();
    }
    // Replaces whatever SetBlinkerShape set earlier. As OnStart also comes through here, a caller
    // that wants another shape has to set it after InitUI.
    blinkerShaper = "rect_bold";
}

void CCardCollect_CardListItem::InitBattleCard() {
    if (pCardData) FeedWidget(cardBattle_Card.Get(), pCardData);
}

void CCardCollect_CardListItem::ShowCardFace(bool flag) {
    if (CCardBattle_Card* card = cardBattle_Card.Get()) card->ShowCardFace(flag);
}

void CCardCollect_CardListItem::ShowCountText(const std::string& text, bool bVisible) {
    platform::RichText* t = countText.Get();
    if (!t) return;
    // The "x" is added here, so callers pass the bare number: "3" is shown as "x3".
    t->SetText(fmt::format("x{0}", text));
    t->object().SetActive(bVisible);
}

// Uses the stack's current count at the time of the call; later changes to the stack need another
// call. Without a stack neither the text nor its visibility changes.
void CCardCollect_CardListItem::ShowCountText(bool bVisible) {
    if (pCardData) ShowCountText(std::to_string(pCardData->count), bVisible);
}

void CCardCollect_CardListItem::ShowTipText(const std::string& text, bool bVisible) {
    platform::RichText* t = tipText.Get();
    if (!t) return;
    t->SetText(text);
    t->object().SetActive(bVisible);
}

void CCardCollect_CardListItem::SetGray(bool flag) {
    if (CCardBattle_Card* card = cardBattle_Card.Get()) card->SetGray(flag);
}

void CCardCollect_CardListItem::StartBlink(float delay) {
    StartItemBlink(bIsBlinking, transBlink.Get(), blinkerShaper, delay);
}

void CCardCollect_CardListItem::StopBlink() { StopItemBlink(bIsBlinking, transBlink.Get()); }

bool CCardCollect_CardListItem::IsShowRedPoint() const {
    return redPoint && redPoint->activeSelf();
}
void CCardCollect_CardListItem::ShowRedPoint() {
    SetShown(redPoint.Get(), true);
}
void CCardCollect_CardListItem::HideRedPoint() {
    SetShown(redPoint.Get(), false);
}
bool CCardCollect_CardListItem::IsShowNewPoint() const {
    return newPoint && newPoint->activeSelf();
}
void CCardCollect_CardListItem::ShowNewPoint() {
    SetShown(newPoint.Get(), true);
}
void CCardCollect_CardListItem::HideNewPoint() {
    SetShown(newPoint.Get(), false);
}

void CCardCollect_CardListItem::SetCheck(bool flag) {
    if (!flag) {
        // The handle is cleared together with the mark, so the next SetCheck(true) builds a new
        // one.
        if (Object* o = goItemCheck.Get()) platform::Destroy(o);
        goItemCheck.Reset();
        return;
    }
    Object* parent = transCard.Get();
    // Checking an item twice reuses the mark it has. A new mark goes under transCard, or directly
    // under the item when that holder is not set.
    if (!goItemCheck) {
        goItemCheck =
            CUI::Create("CCardCollect_ItemCheck", parent ? &parent->transform() : &transform());
        if (!goItemCheck) return;
    }
    goItemCheck->transform().SetLocalPosition(glm::vec3(0.0f));
    goItemCheck->SetSiblingIndex(50);
}

void CCardCollect_CardListItem::UpdateDragPostion() {
    FollowPointer(transform());
}

// Timeline in seconds: wait until 0.1, move until 0.35, rest until 0.45, shrink to 0.88 until 0.7,
// then swap the item for the target. The target must already be in the deck, as its position is
// the destination.
void CCardCollect_CardListItem::CardFlyToGroup2(Transform* target, CardCollectCallbackFunc func,
                                                CardCollectCallbackFunc func2) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    // Without a target or a manager the flight does not begin: neither callback runs and the item
    // is not recycled.
    if (!mgr || !target) {
        CDebug::LogError("CCardCollect_CardListItem::CardFlyToGroup2: no target");
        return;
    }
    // The new deck item is shrunk to nothing so that it is not seen beside the card still flying
    // towards it.
    target->SetLocalScale(glm::vec3(0.0f));
    const float canvasScaleY = CanvasScale().y;
    // The callbacks run up to 0.7 seconds later, when either object may be gone, so they capture
    // handles and look them up again each time.
    const Handle<Object> self(&object());
    const Handle<Object> hTarget(&target->object());
    mgr->Seq(kSlotFly)
        ->AppendInterval(0.1f)
        ->AppendCallback([self, hTarget, func2, canvasScaleY] {
            // Runs before the target's position is read, so a move of the target made by func2 is
            // taken into account. It also runs when the item or the target is gone.
            if (func2) func2();
            Object* me = self.Get();
            Object* t = hTarget.Get();
            if (!me || !t) return;
            // Aims 13 units below the target, scaled with the canvas: at a canvas scale of 0.5 the
            // offset is 6.5.
            const glm::vec3 to = t->transform().position() - glm::vec3(0, 13.0f * canvasScaleY, 0);
            // This tween is started from inside a callback, as its end point is only known now,
            // and is not appended to the sequence. The interval that follows must therefore cover
            // it: 0.25 for the move plus 0.1 of rest.
            CSequenceMgrEx::SafeSlowTween(me, CTweenSafe::SafeDOMove(me->transform(), to, kFlyTime)
                                                  ->SetEase(CTweenSafe::EASE_LINEAR));
        })
        ->AppendInterval(kFlyTime + 0.1f)
        ->AppendCallback([self, hTarget] {
            Object* me = self.Get();
            if (me)
                CSequenceMgrEx::SafeSlowTween(
                    me, CTweenSafe::SafeDOScale(me->transform(), kFlyEndScale, kFlyTime));
            if (Object* t = hTarget.Get()) {
                // The target is hidden before it gets its size back, so it does not show under the
                // shrinking item. It takes the item's end scale, 0.88, which makes the later swap
                // happen at equal size.
                CUI::FakeHideTransform(t);
                t->transform().SetLocalScale(glm::vec3(kFlyEndScale));
            }
        })
        ->AppendInterval(kFlyTime)
        ->AppendCallback([self, hTarget, func] {
            // The target is shown before the item goes to the pool, so the card does not vanish in
            // between. func comes last and finds the item already recycled; it must not go on
            // using it as its own.
            if (Object* t = hTarget.Get()) CUI::FakeShowTransform(t);
            if (Object* me = self.Get()) CSomeObjectPool::Recycle(kPoolKey, me);
            if (func) func();
        });
}

// Timeline in seconds: drift along the drag until 0.1, move and shrink together until 0.35, rest
// on the target until 0.6, then swap. Unlike CardFlyToGroup2 it lands on the target's exact
// position, with no offset.
void CCardCollect_CardListItem::CardFlyToGroup(Transform* target, CardCollectCallbackFunc func,
                                               CardCollectCallbackFunc func2) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr || !target) {
        CDebug::LogError("CCardCollect_CardListItem::CardFlyToGroup: no target");
        return;
    }
    target->SetLocalScale(glm::vec3(0.0f));
    const Handle<Object> self(&object());
    const Handle<Object> hTarget(&target->object());
    auto seq = mgr->Seq(kSlotFly);
    if (auto* drag = object().GetComponent<CImageClickerDrager2>()) {
        // The direction runs from where the drag began to where the item is now, flattened to the
        // screen plane.
        glm::vec3 dir = transform().position() - drag->GetDragOrgPos();
        dir.z = 0.0f;
        // Normalizing a zero vector would divide by zero. An item that has not moved keeps a zero
        // direction, and the drift then takes its 0.1 seconds on the spot.
        if (glm::length(dir) > 0.0f) dir = glm::normalize(dir);
        // A speed of 1000 units per second over 0.1 seconds, so 100 units whatever the length of
        // the drag. A drag of (30, 40) gives the direction (0.6, 0.8) and a drift of (60, 80).
        const glm::vec3 to = transform().position() + dir * 1000.0f * 0.1f;
        seq->Append(
            CTweenSafe::SafeDOMove(transform(), to, 0.1f)->SetEase(CTweenSafe::EASE_LINEAR));
    } else {
        // An item without the drag component waits as long as the drift would take, which keeps
        // the later steps at the same times.
        seq->AppendInterval(0.1f);
    }
    seq->AppendCallback([self, hTarget, func2] {
           if (func2) func2();
           Object* me = self.Get();
           Object* t = hTarget.Get();
           if (!me || !t) return;
           // Move and shrink are joined, so both end after kFlyTime, the length of the interval
           // appended below.
           CSequenceMgrEx::SafeSlowTween(
               me, CTweenSafe::SafeDOMove(me->transform(), t->transform().position(), kFlyTime)
                       ->SetEase(CTweenSafe::EASE_INCUBIC))
               ->Join(CTweenSafe::SafeDOScale(me->transform(), kFlyEndScale, kFlyTime));
       })
        ->AppendInterval(kFlyTime)
        ->AppendCallback([hTarget] {
            if (Object* t = hTarget.Get()) {
                CUI::FakeHideTransform(t);
                t->transform().SetLocalScale(glm::vec3(kFlyEndScale));
            }
        })
        ->AppendInterval(kFlyTime)
        ->AppendCallback([self, hTarget, func] {
            // Same order as in CardFlyToGroup2: show the target, recycle the item, then tell the
            // caller.
            if (Object* t = hTarget.Get()) CUI::FakeShowTransform(t);
            if (Object* me = self.Get()) CSomeObjectPool::Recycle(kPoolKey, me);
            if (func) func();
        });
}

// ---- deck item ----

void CCardCollect_CardGroupItem::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    WhiteBack(cardBattle_Card.Get());
}

void CCardCollect_CardGroupItem::OnStart() {
    InitUI();
}

void CCardCollect_CardGroupItem::InitUI() {
    if (HasCardRow(pCardData, "card deck item")) {
        InitBattleCard();
        if (CCardBattle_Card* card = cardBattle_Card.Get()) card->InitUI();
    }
    blinkerShaper = "rect_bold";
}

void CCardCollect_CardGroupItem::InitBattleCard() {
    // A null stack gets through HasCardRow in InitUI, so this is where a deck item without data is
    // reported; a list item passes over it silently.
    if (!pCardData) {
        CDebug::LogError("CCardCollect_CardGroupItem::InitBattleCard: no card data");
        return;
    }
    FeedWidget(cardBattle_Card.Get(), pCardData);
}

void CCardCollect_CardGroupItem::ShowCardFace(bool flag) {
    if (CCardBattle_Card* card = cardBattle_Card.Get()) card->ShowCardFace(flag);
}

void CCardCollect_CardGroupItem::StartBlink(float delay) {
    StartItemBlink(bIsBlinking, transBlink.Get(), blinkerShaper, delay);
}

void CCardCollect_CardGroupItem::StopBlink() { StopItemBlink(bIsBlinking, transBlink.Get()); }

void CCardCollect_CardGroupItem::UpdateDragPostion() {
    FollowPointer(transform());
}

void CCardCollect_CardGroupItem::CardFlyToList2(CardCollectCallbackFunc func) {
    auto* group = object().GetComponent<platform::CanvasGroup>();
    CSequenceMgrEx* mgr = seqMgr.Get();
    // With no canvas group to fade or no manager there is no animation, but the item is still
    // recycled and func still runs, so the caller's flow goes on.
    if (!group || !mgr) {
        CSomeObjectPool::Recycle(kPoolKey, &object());
        if (func) func();
        return;
    }
    // Takes the item out of its deck parent for the drop; without a canvas or that layer it falls
    // from where it is.
    if (CCanvas* c = CUI::canvas.Get())
        if (Object* layer = c->GetLayer(CUI::LAYER_UI_LAYER1)) object().SetParent(layer, true);
    const Handle<Object> self(&object());
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOFade(group, 0.5f, 0.5f)->SetEase(CTweenSafe::EASE_LINEAR))
        ->Join(CTweenSafe::SafeDOMoveY(transform(), transform().position().y - 400.0f, 0.5f)
                   ->SetEase(CTweenSafe::EASE_OUTCIRC))
        ->AppendCallback([self, func] {
            if (Object* me = self.Get()) CSomeObjectPool::Recycle(kPoolKey, me);
            if (func) func();
        });
}

void CCardCollect_CardGroupItem::CardFlyToList(CardCollectCallbackFunc func) {
    auto* group = object().GetComponent<platform::CanvasGroup>();
    CSequenceMgrEx* mgr = seqMgr.Get();
    // Same fallback as in CardFlyToList2: recycle at once and report the end.
    if (!group || !mgr) {
        CSomeObjectPool::Recycle(kPoolKey, &object());
        if (func) func();
        return;
    }
    const Handle<Object> self(&object());
    // Fades in place within 0.15 seconds, without changing parent or position.
    mgr->Seq(kSlotFly)
        ->Append(CTweenSafe::SafeDOFade(group, 0.0f, 0.15f))
        ->AppendCallback([self, func] {
            if (Object* me = self.Get()) CSomeObjectPool::Recycle(kPoolKey, me);
            if (func) func();
        });
}

// The card data, the blink flag, the check mark and the sequence manager are not registered; they
// are filled in at run time.
PLATFORM_COMPONENT(CCardCollect_CardListItem, "CCardCollect_CardListItem",
                   t.Field("cardBattle_Card", &CCardCollect_CardListItem::cardBattle_Card);
                   t.Field("countText", &CCardCollect_CardListItem::countText);
                   t.Field("tipText", &CCardCollect_CardListItem::tipText);
                   t.Field("transCard", &CCardCollect_CardListItem::transCard);
                   t.Field("transBlink", &CCardCollect_CardListItem::transBlink);
                   t.Field("redPoint", &CCardCollect_CardListItem::redPoint);
                   t.Field("newPoint", &CCardCollect_CardListItem::newPoint);
                   t.Field("isAllowAdd", &CCardCollect_CardListItem::isAllowAdd);
                   t.Field("blinkerShaper", &CCardCollect_CardListItem::blinkerShaper));
PLATFORM_COMPONENT(CCardCollect_CardGroupItem, "CCardCollect_CardGroupItem",
                   t.Field("cardBattle_Card", &CCardCollect_CardGroupItem::cardBattle_Card);
                   t.Field("transBlink", &CCardCollect_CardGroupItem::transBlink);
                   t.Field("blinkerShaper", &CCardCollect_CardGroupItem::blinkerShaper));
