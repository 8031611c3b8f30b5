#pragma once
// The gestures of a list card in the deck editors, written once for both: a press
// lights the card; a drag begun after the editor's lift threshold carries the card
// (when it may join the deck) and lights the deck area while over it; a drag begun
// sooner scrolls the list; a release over the deck area, or an upward flick, adds the
// card. The editor supplies the pieces that differ (thresholds, the tap, the lift, how
// a card is put away, the highlight).

#include "collection_ui/CCardCollect_CardListItem.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "ui/CImageClicker.h"
#include "ui/CPageViewContainer.h"

namespace collect_gestures {

template <typename Editor>
void AddListCardGestures(Editor* editor, CCardCollect_CardListItem* item) {
    using platform::PointerEventData;
    using platform::RectTransform;
    if (!editor || !item) return;
    auto* drager = item->object().GetComponent<CImageClickerDrager2>();
    if (!drager) drager = item->object().AddComponent<CImageClickerDrager2>();
    drager->SetScale(1.0f);
    const platform::Handle<Editor> self(editor);
    const platform::Handle<CCardCollect_CardListItem> card(item);
    const platform::Handle<CImageClickerDrager2> drag(drager);
    auto area = [](Editor* p) -> platform::Transform* {
        RectTransform* a = p->transGroupRect.Get();
        return a ? &a->transform() : nullptr;
    };
    drager->downCallback = [self, card] {
        Editor* p = self.Get();
        CCardCollect_CardListItem* c = card.Get();
        if (!p || !c) return;
        p->OnCardDown();
        c->StartBlink(p->PressBlinkDelay());
    };
    drager->upCallback = [self, card] {
        if (self && card) self->OnListItemTap(card.Get());
    };
    drager->dragCallback = nullptr;
    drager->beginDragCallback = [self, card](PointerEventData& e) {
        Editor* p = self.Get();
        CCardCollect_CardListItem* c = card.Get();
        if (!p || !c) return;
        p->ClassifyDrag();
        if (p->isDragCard && c->isAllowAdd) {
            p->LiftListItem(c);
            return;
        }
        c->StopBlink();
        if (p->isDragPageView)
            if (CPageView* v = p->ListView()) v->OnBeginDragTransparent(e);
    };
    drager->dragingCallback = [self, card, area](PointerEventData& e) {
        Editor* p = self.Get();
        CCardCollect_CardListItem* c = card.Get();
        if (!p || !c) return;
        if (p->isDragCard && c->isAllowAdd) {
            c->UpdateDragPostion();
            if (p->IsInCardGroupRect(RectTransform::Find(c->object())))
                p->StartBlink(area(p));
            else if (p->bIsBlinking)
                p->ClearAreaBlink(area(p));
        } else if (p->isDragPageView) {
            if (CPageView* v = p->ListView()) v->OnDragTransparent(e);
        }
    };
    drager->endDragCallback = [self, card, drag, area](PointerEventData& e) {
        Editor* p = self.Get();
        CCardCollect_CardListItem* c = card.Get();
        if (!p || !c) return;
        if (p->isDragCard && c->isAllowAdd) {
            p->isDragCard = false;
            c->StopBlink();
            p->StopBlink(area(p));
            const bool thrown = drag && drag->IsThrowUp();
            if (!thrown && !p->IsInCardGroupRect(RectTransform::Find(c->object()))) {
                p->RemoveCardListItem(c);
                return;
            }
            if (p->CardListToGroup(c))
                p->DoCardToGroupAni(c);
            else
                p->RemoveCardListItem(c);
        } else if (p->isDragPageView) {
            p->isDragPageView = false;
            if (CPageView* v = p->ListView()) v->OnEndDragTransparent(e);
        }
    };
}

}  // namespace collect_gestures
