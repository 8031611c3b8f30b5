/*
 * Builds the panel, keeps the card list in step with the player's stacks and takes the panel down
 * again, while the subclass decides which cards are listed and what a tap does. List entries come
 * from GetDataList by way of OnScrollViewCreated, and OnScrollItemCreated turns them into items
 * whose taps go to OnTapListItem. After a change, ReconcileList rebinds the list. Close only
 * begins the end: it sets startRecycle, and OnUpdate then steps closing_ until the panel can be
 * destroyed.
 */
#include "collection_ui/CCardGrowthUIBase.h"

#include <glm/gtc/quaternion.hpp>

#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardCollect_CardDetailBase.h"
#include "collection_ui/CCardCollect_CardDetailByKind.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "core/CAudioHelper.h"
#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CResources.h"
#include "platform/assets/Assets.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "player/CCardData.h"
#include "player/CUtilHub.h"
#include "ui/CCanvas.h"
#include "ui/CImageClicker.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

platform::Color Tint(glm::u8vec4 c) {
    return platform::Color::FromBytes(c.r, c.g, c.b, c.a);
}

// Loops that start over from the beginning.
constexpr int kLoopRestart = 0;

void SetShown(platform::Object* o, bool flag) {
    if (o) o->SetActive(flag);
}

void SetShown(platform::Component* c, bool flag) {
    if (c) c->object().SetActive(flag);
}

platform::Image* ImageOf(platform::Object* o) {
    return o ? o->GetComponent<platform::Image>() : nullptr;
}

}  // namespace

// The shared miss sprite counts as absent too, since an image showing it would pass a plain null
// check. The result is only logged, so the screen still opens without the art.
void CCardGrowthUIBase::LogIfSpriteMissing(platform::Image* image, const char* what) const {
    if (!image) {
        CDebug::LogErrorFormat("{0}: no {1}", object().name(), what);
        return;
    }
    if (!image->sprite || image->sprite == platform::Assets::LoadSprite(CResources::kMissSprite))
        CDebug::LogErrorFormat("{0}: sprite missing: {1}", object().name(), what);
}

void CCardGrowthUIBase::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(this);
    const struct {
        platform::Image* image;
        const char* what;
    } art[] = {{ImageOf(tranEffect.Get()), "burst"},
               {ImageOf(tranArrow.Get()), "arrow"},
               {imageAdd.Get(), "plus mark"},
               {image1.Get(), "cost icon 1"},
               {image2.Get(), "cost icon 2"}};
    for (const auto& a : art) LogIfSpriteMissing(a.image, a.what);
    // The index is captured by value, so icon 1 calls PopCostTip(1, ...) and icon 2 calls
    // PopCostTip(2, ...). An icon absent from the template is passed over.
    for (int i : {1, 2}) {
        platform::Image* icon = (i == 1 ? image1 : image2).Get();
        if (!icon) continue;
        platform::Object* o = &icon->object();
        auto* clicker = o->GetComponent<CImageClicker>();
        if (!clicker) clicker = o->AddComponent<CImageClicker>();
        platform::Handle<CCardGrowthUIBase> self(this);
        platform::Handle<platform::Object> target(o);
        clicker->SetCallback(
            [self, target, i](std::any, std::vector<std::any>&) {
                CCardGrowthUIBase* me = self.Get();
                platform::Object* t = target.Get();
                if (me && t) me->PopCostTip(i, t);
            },
            nullptr);
    }
}

void CCardGrowthUIBase::OnStart() {
    CUtil::HideMainUI();
    SetBackgroundTint();
    CScrollViewContainer* container = GetScrollViewContainer(0);
    if (container) {
        container->SetGridLayout(kCellW, kCellH, kSpacing, kSpacing, kBorderX, kBorderY);
        if (CScrollView* view = container->GetScrollView(0)) {
            view->SetAddOptOnceLimit(kBuildPerFrame);
            view->AutoFixPaddingX();
        }
        ShowScrollView(0, 0);
    } else {
        CDebug::LogErrorFormat("{0}: no card list", object().name());
    }
    OnStartBeforeFirstLook();
    InitUINotCheckItem();
    DoEffectAni();
    DoAddAni();
    if (CCardTopTitleUI* title = cardTopTitleUI.Get()) {
        platform::Handle<CCardGrowthUIBase> self(this);
        title->SetQuestionCallBack([self] {
            if (CCardGrowthUIBase* me = self.Get()) me->ShowSystemQuestion();
        });
    }
    if (CImageClicker* back = GetButtonClicker(0))
        if (CClickerSound* s = back->clickerSound.Get()) s->SetBackSoundType();
    if (CImageClicker* action = GetButtonClicker(1))
        if (CClickerSound* s = action->clickerSound.Get())
            s->SetSoundFunc([] { CAudioHelper::PlayRewardSound1(); });
}

void CCardGrowthUIBase::OnUpdate() {
    if (!startRecycle) return;
    // List updates are turned off before the closing step, so the view does not work on content
    // that closing_ is emptying.
    if (CScrollView* view = ListView()) view->SetUpdateView(false);
    if (closing_.Step()) {
        // Cleared together with DestroySelf, so a further update before the panel is gone neither
        // steps nor destroys again.
        startRecycle = false;
        DestroySelf();
    }
}

void CCardGrowthUIBase::OnClickButton(int index) {
    switch (index) {
        case 0:
            Close();
            break;
        case 1:
            OnClickAction();
            break;
        default:
            break;
    }
}

void CCardGrowthUIBase::Close() {
    // A second tap on back during closing ends here; otherwise closing_ would be started afresh
    // and the main UI shown twice.
    if (startRecycle) return;
    if (CCanvas* canvas = CUI::canvas.Get()) canvas->CleanUILayersWithout(&object());
    CUI::FakeHideTransformDoAlpha(&object());
    CScrollView* view = ListView();
    closing_ = collect_list::ClosingLoop();
    if (view && view->tranScrollContent)
        closing_.Add<CCardCollect_CardListItem>(&view->tranScrollContent->object(),
                                                CCardCollect_CardListItem::kPoolKey);
    startRecycle = true;
    CUtil::ShowMainUI();
    RestoreBackgroundTint();
    CUtil::UpadteUIRedNewPoint();
}

// ---- list ----

CScrollView* CCardGrowthUIBase::ListView() const {
    CScrollViewContainer* container = GetScrollViewContainer(0);
    return container ? container->GetScrollView(0) : nullptr;
}

// An object waiting for destruction can still be a child of the content, so it is skipped;
// otherwise GetListItem could return an item about to vanish.
std::vector<platform::Object*> CCardGrowthUIBase::ListChildren() const {
    std::vector<platform::Object*> out;
    CScrollView* view = ListView();
    if (!view || !view->tranScrollContent) return out;
    platform::Object& content = view->tranScrollContent->object();
    for (std::size_t i = 0; i < content.childCount(); ++i)
        if (platform::Object* c = content.child(i); c && !c->IsDestroyPending()) out.push_back(c);
    return out;
}

std::vector<std::any> CCardGrowthUIBase::OnScrollViewCreated(int iContainer, int iScrollView) {
    std::vector<std::any> list;
    if (iContainer != 0 || iScrollView != 0) return list;
    for (auto& card : GetDataList()) list.emplace_back(card);
    return list;
}

platform::Transform* CCardGrowthUIBase::OnScrollItemCreated(platform::Transform* tranParent,
                                                             int iContainer, int, int iItem,
                                                             std::any p) {
    if (iContainer != 0) return nullptr;
    const auto* card = std::any_cast<std::shared_ptr<CCardData>>(&p);
    if (!card || !*card) return nullptr;
    CCardCollect_CardListItem* item = CSomeObjectPoolHelper::CreateCardListItem(*card, tranParent);
    if (!item) return nullptr;
    platform::Object* o = &item->object();
    // A pooled item may still have its clicker from an earlier use, so the component and its scale
    // are set up once. The callback is replaced on each build because it must point to this panel.
    auto* clicker = o->GetComponent<CScrollViewClicker>();
    if (!clicker) {
        clicker = o->AddComponent<CScrollViewClicker>();
        clicker->SetScale(0.95f);
    }
    platform::Handle<CCardGrowthUIBase> self(this);
    platform::Handle<CCardCollect_CardListItem> hItem(item);
    clicker->SetCallback(
        [self, hItem](std::any, std::vector<std::any>&) {
            CCardGrowthUIBase* me = self.Get();
            CCardCollect_CardListItem* it = hItem.Get();
            // Taps are dropped once closing has begun, since the item may be on its way back to
            // the pool.
            if (me && it && !me->startRecycle) me->OnTapListItem(*it);
        },
        nullptr);
    if (auto* group = o->GetComponent<platform::CanvasGroup>()) group->blocksRaycasts = false;
    DressListItem(*item, iItem);
    return &item->transform();
}

// A stack may be present only as a placeholder that carries its data in obj, so both forms are
// searched. Id and quality must both match, because the same card at another quality is a
// different entry.
platform::Object* CCardGrowthUIBase::GetListItem(const std::vector<platform::Object*>& objs,
                                                 const std::string& cardDId, int quality) {
    for (platform::Object* o : objs) {
        if (!o) continue;
        std::shared_ptr<CCardData> held;
        if (auto* item = o->GetComponent<CCardCollect_CardListItem>()) {
            held = item->pCardData;
        } else if (auto* ph = o->GetComponent<lazy_grid::Placeholder>()) {
            if (const auto* d = std::any_cast<std::shared_ptr<CCardData>>(&ph->obj)) held = *d;
        }
        if (held && held->cardDId == cardDId && held->quality == quality) return o;
    }
    return nullptr;
}

// The list is brought up to date even when keepDId is empty; only the search is skipped then. Call
// it after the player's data has changed, as it reads GetDataList afresh.
CCardCollect_CardListItem* CCardGrowthUIBase::ReconcileList(const std::string& keepDId,
                                                            int keepQuality, bool rechoose) {
    CScrollView* view = ListView();
    if (!view) return nullptr;
    auto reconciler = collect_list::CardListReconciler(
        [](CCardCollect_CardListItem& item, const std::shared_ptr<CCardData>& d) {
            item.pCardData = d;
            item.InitUI();
            item.ShowCountText(true);
        });
    reconciler.Run(view, GetDataList());
    if (keepDId.empty()) return nullptr;
    platform::Object* o = GetListItem(ListChildren(), keepDId, keepQuality);
    // A match that is still a placeholder has no list item component, so the answer is null
    // although the stack is in the list, and nothing is rechosen or scrolled to.
    CCardCollect_CardListItem* kept = o ? o->GetComponent<CCardCollect_CardListItem>() : nullptr;
    if (rechoose && kept) {
        checkCardListItem = kept;
        kept->SetCheck(true);
        if (auto* rt = platform::RectTransform::Find(kept->object()))
            view->GoScrollRectChildCenterPosition(rt);
    }
    return kept;
}

// The old item is unchecked before the new one is checked. In the other order, choosing the item
// that is already chosen would leave it unchecked. Null clears the choice.
void CCardGrowthUIBase::SetCheckCardListItem(CCardCollect_CardListItem* cardListItem) {
    if (CCardCollect_CardListItem* old = checkCardListItem.Get()) old->SetCheck(false);
    if (cardListItem) cardListItem->SetCheck(true);
    checkCardListItem = cardListItem;
}

void CCardGrowthUIBase::ShowCardDetail(const std::shared_ptr<CCardData>& pCardData) {
    if (!pCardData) return;
    CCardCollect::ShowCardDetail(pCardData, CUI::LAYER_UI_LAYER2, false);
}

// ---- look ----

void CCardGrowthUIBase::ShowCardOn(CCardBattle_Card* w, const std::shared_ptr<CCardData>& card,
                                   bool clear, bool unknownStar) {
    if (!w || !card) return;
    if (!card->ConfigRow()) {
        CDebug::LogErrorFormat("{0}: no card row for {1}", object().name(), card->cardDId);
        return;
    }
    if (clear) w->ClearUI();
    // The widget takes battle data, so the stack is wrapped as CCardHeroData and then as
    // FakeCardData. The data and the star flag are set before InitUI so that it can draw from
    // them.
    w->pCardData = FakeCardData::From(std::make_shared<CCardHeroData>("", *card));
    w->bIsShowUnknownStar = unknownStar;
    w->InitUI();
    w->ShowCardFace(true);
    platform::Object* o = &w->object();
    auto* clicker = o->GetComponent<CImageClicker>();
    if (!clicker) {
        clicker = o->AddComponent<CImageClicker>();
        clicker->SetScale(1.0f);
    }
    // Replaced on each call, so a tap opens the card shown last. The callback shares ownership of
    // the stack, which stays alive as long as the callback does, and needs nothing from the panel.
    clicker->SetCallback([card](std::any, std::vector<std::any>&) { ShowCardDetail(card); },
                         nullptr);
}

void CCardGrowthUIBase::ShowCards(bool flag) {
    SetShown(oldCard.Get(), flag);
    SetShown(tranNewCard.Get(), flag);
}

void CCardGrowthUIBase::ShowCostTexts(bool flag) {
    SetShown(textItem1.Get(), flag);
    SetShown(textItem2.Get(), flag);
}

void CCardGrowthUIBase::TintArrow(glm::u8vec4 color) {
    platform::Object* arrow = tranArrow.Get();
    if (auto* img = arrow ? arrow->GetComponent<platform::Image>() : nullptr) img->color = Tint(color);
}

// Owning exactly the cost counts as enough: with amount 200, having 200 gives white and having 199
// gives red.
void CCardGrowthUIBase::SetCostText(DefaultShadowText* text, int amount, int have) {
    if (!text) return;
    text->SetText(std::to_string(amount));
    text->SetColor(have < amount ? platform::Color::FromBytes(255, 0, 0)
                                 : platform::Color::White());
    text->InitUI();
}

void CCardGrowthUIBase::SetActionButtonStatus(bool flag) {
    if (buttons.size() > 1) CUtil::SetButtonEnabled(buttons[1].Get(), flag);
}

// Turns 180 degrees in 5 s, or 36 degrees a second, then starts over. The restart is invisible
// only with art that looks the same after half a turn.
void CCardGrowthUIBase::DoEffectAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    platform::Object* burst = tranEffect.Get();
    if (!mgr || !burst) return;
    mgr->Seq(kSlotEffect)
        ->Append(CTweenSafe::SafeDOLocalRotate(burst->transform(), glm::vec3(0, 0, 180), 5.0f,
                                                  CTweenSafe::ROTATE_MODE_FAST)
                     ->SetEase(CTweenSafe::EASE_LINEAR))
        ->SetLoops(-1, kLoopRestart);
}

void CCardGrowthUIBase::DoAddAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    platform::Image* plus = imageAdd.Get();
    if (!mgr || !plus) return;
    mgr->Seq(kSlotAdd)
        ->Append(CTweenSafe::SafeDOFade(plus, 0.2f, 0.5f)->SetEase(CTweenSafe::EASE_LINEAR))
        ->Append(CTweenSafe::SafeDOFade(plus, 0.4f, 0.5f)->SetEase(CTweenSafe::EASE_LINEAR))
        ->SetLoops(-1, kLoopRestart);
}

void CCardGrowthUIBase::HideEffectAni() {
    SetShown(tranEffect.Get(), false);
}

void CCardGrowthUIBase::FlareBurst(float fadeTo, float fadeTime, bool scaleAfterFade) {
    platform::Object* burst = tranEffect.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!burst || !mgr) return;
    burst->SetActive(true);
    auto* img = burst->GetComponent<platform::Image>();
    if (img) img->color.a = 100.0f / 255.0f;
    platform::Transform& t = burst->transform();
    auto seq = mgr->Auto();
    if (img) seq->Append(CTweenSafe::SafeDOFade(img, 1.0f, 0.1f)->SetEase(CTweenSafe::EASE_OUTEXPO));
    seq->Join(CTweenSafe::SafeDOScale(t, 2.0f, 0.1f)->SetEase(CTweenSafe::EASE_OUTEXPO));
    if (img) seq->Append(CTweenSafe::SafeDOFade(img, fadeTo, fadeTime));
    if (scaleAfterFade)
        seq->Append(CTweenSafe::SafeDOScale(t, 2.0f, 1.0f));
    else
        seq->Join(CTweenSafe::SafeDOScale(t, 2.0f, 1.0f));
}

// The four scale steps take 0.1 + 0.1 + 0.05 + 0.05 = 0.3 s, so middle runs at 0.3 s and done at
// 0.3 s plus hold; a hold of 0.5 gives 0.8 s. The animation leaves the card at scale 1.2. Either
// callback may be empty.
void CCardGrowthUIBase::SquashNewCard(CUtil::NormalCallbackFunc middle, float hold,
                                      CUtil::NormalCallbackFunc done) {
    platform::Object* card = tranNewCard.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    // With nothing to animate both callbacks still run, in the same order, so a flow waiting for
    // done is not left hanging. They then run before this function returns.
    if (!card || !mgr) {
        if (middle) middle();
        if (done) done();
        return;
    }
    platform::Transform& t = card->transform();
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOScale(t, glm::vec3(0.6f, 1.8f, 1.0f), 0.1f))
        ->Append(CTweenSafe::SafeDOScale(t, 1.2f, 0.1f))
        ->Append(CTweenSafe::SafeDOScale(t, glm::vec3(1.4f, 1.0f, 1.0f), 0.05f))
        ->Append(CTweenSafe::SafeDOScale(t, 1.2f, 0.05f))
        ->AppendCallback([middle] {
            if (middle) middle();
        })
        ->AppendInterval(hold)
        ->AppendCallback([done] {
            if (done) done();
        });
}
