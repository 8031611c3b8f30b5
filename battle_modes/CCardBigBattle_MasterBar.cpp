/*
 * Plays one side's draw steps on its summoner bar and keeps the bar's pile count, HP totals and
 * gem slots in step with them. OnStart fills the bar from the rules engine, while DoDrawCards
 * looks up the controller itself if need be, so it can run before OnStart. A draw step becomes one
 * delayed sequence per card face; their callbacks lower the count and raise the totals, and the
 * last one hands the faces to the field layers. Callbacks hold handles and look objects up again,
 * because the bar or a face can go while a sequence waits.
 */
#include "battle_modes/CCardBigBattle_MasterBar.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle_modes/CCardBigBattle.h"
#include "battle_modes/CCardBigBattle2D.h"
#include "battle_modes/CCardBigBattle_Logic.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_HpBar.h"
#include "core/CAudioHelper.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "design_data/CDesignTables.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace {

// Adds in 64 bits before clamping, since overflow of a signed int is undefined: 2147483647 + 5
// stays 2147483647.
int ClampedSum(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

}  // namespace

// Hides the strip through its colour and leaves the object active, because drawn faces become its
// children and have to show. DoDrawCards darkens it for the length of a draw.
void CCardBigBattle_MasterBar::OnAwake() {
    if (platform::Object* panel = drawCardPanel.Get())
        if (auto* img = panel->GetComponent<platform::Image>()) img->color = platform::Color(0, 0, 0, 0);
}

// Needs the engine's sides to be built already: without an engine, or with no pile sizes recorded,
// the bar keeps the look it was loaded with.
void CCardBigBattle_MasterBar::OnStart() {
    CCardBigBattle* battle = pBigBattle.Get();
    CCardBigBattle_Logic* logic = battle ? battle->pLogic.get() : nullptr;
    // 1.
    if (!logic || logic->origCardPileSize.empty()) return;
    // 2.
    if (iSide >= 0 && iSide < static_cast<int>(logic->origCardPileSize.size()))
        SetCardPileCount(std::to_string(logic->origCardPileSize[iSide]));
    // 3.
    if (CCardBattle_HpBar* bar = hpBar.Get()) {
        // The HP bar stays hidden until SetHpBarHpValue first runs, which happens when the first
        // drawn card has landed.
        bar->SetColorPrepared("green");
        bar->object().SetActive(false);
    }
    // 4.
    for (int i = 0; i < 2; ++i) {
        // Both slots are greyed and blanked first, so a slot that gets no gem below keeps this
        // look.
        if (i < static_cast<int>(xmangEquipedImage.size()))
            if (platform::Image* img = xmangEquipedImage[i].Get())
                img->color = platform::Color(0.25f, 0.25f, 0.25f, 0.5f);
        if (i < static_cast<int>(xmangEquipedName.size()))
            if (platform::RichText* t = xmangEquipedName[i].Get()) t->SetText("");
    }
    // 5. Only the two slots the bar has are filled.
    CCardBigBattle_MasterAttr* attr = logic->GetMasterAttr(iSide);
    if (!attr) return;
    // One index serves all three lists, so the shortest bounds the loop: 3 gems with 2 images and
    // 2 names fill 2 slots.
    const int n = std::min<int>(static_cast<int>(attr->xmangEquiped.size()),
                                std::min(xmangEquipedImage.size(), xmangEquipedName.size()));
    for (int i = 0; i < n; ++i) {
        if (platform::Image* img = xmangEquipedImage[i].Get()) img->color = platform::Color::White();
        // A gem without a design row still lights its slot, but with an empty name.
        auto row = CCardStarDesignData::GetData(attr->xmangEquiped[i]);
        if (platform::RichText* t = xmangEquipedName[i].Get()) t->SetText(row ? row->Name : "");
    }
}

// Reads the member totals, so totalHp and totalMaxHp must be updated before the call.
void CCardBigBattle_MasterBar::SetHpBarHpValue(int, int) {
    CCardBattle_HpBar* bar = hpBar.Get();
    if (!bar) return;
    if (!bar->object().activeSelf()) bar->object().SetActive(true);
    bar->SetPercent(totalHp, totalMaxHp);
}

void CCardBigBattle_MasterBar::SetCardPileCount(const std::string& count) {
    if (platform::RichText* t = cardPileCount.Get()) t->SetText(count);
}

// Parses the shown label, which is the running count's only store: whatever writes that text sets
// the number the next drawn card counts down from. Without a label the count is 0.
int CCardBigBattle_MasterBar::GetCardPileCount() const {
    const platform::RichText* t = cardPileCount.Get();
    return t ? CUtil::SafeIntPaste(t->text, 0) : 0;
}

// Start delays grow with the card's index while the move time is the same, so the last card lands
// last and its sequence carries the closing steps. They need at least one drawn card with a face
// to run.
void CCardBigBattle_MasterBar::DoDrawCards(const CCardBigBattle_Replay::TDataList& pList,
                                           CUtil::NormalCallbackFunc) {
    using S = CCardBigBattle_SecConf;
    // 1. The controller plays its first draws in its own start frame, before the view's
    // start has handed the bars their controller: the view already knows it then.
    CCardBigBattle* battle = pBigBattle.Get();
    // The bar's place in the view's masterBars gives its side. It is set here too because the
    // closing step picks layers and rows by iSide.
    if (!battle)
        if (CCardBigBattle2D* owner = object().GetComponentInParent<CCardBigBattle2D>()) {
            battle = owner->pBigBattle.Get();
            pBigBattle = battle;
            for (int i = 0; i < static_cast<int>(owner->masterBars.size()); ++i)
                if (owner->masterBars[i].Get() == this) iSide = i;
        }
    if (!battle) {
        CDebug::LogError("pBigBattle is NULL");
        return;
    }
    CCardBigBattle2D* view = battle->pBigBattle2D.Get();
    CSequenceMgrEx* mgr = view ? view->seqMgr.Get() : nullptr;
    platform::Object* panel = drawCardPanel.Get();
    if (!view || !mgr || !panel) {
        CDebug::LogError("团战召唤师栏缺少视图或发牌条");
        return;
    }
    // 2.
    auto* panelImg = panel->GetComponent<platform::Image>();
    if (panelImg) panelImg->color = platform::Color(0, 0, 0, 0.5f);
    const platform::RectTransform* panelRect = platform::RectTransform::Find(*panel);
    const float width = panelRect ? panelRect->rect().width : 0.0f;
    // The drawn cards with a face, in list order.
    struct Drawn {
        CCardBigBattle_CardAttr* card;
        platform::Handle<CCardBattle_Card> face;
    };
    // Shared ownership keeps the list alive for the closing callback, which runs after this method
    // has returned. The card pointers in it are raw, so the engine's cards must live until then.
    auto drawn = std::make_shared<std::vector<Drawn>>();
    // Entries without a card or a face are passed over; such a card neither lowers the count nor
    // adds health.
    for (const auto& t : pList)
        if (auto* cd = dynamic_cast<const CCardBigBattle_Replay::CardData*>(t.get()); cd && cd->card)
            if (CCardBattle_Card* face = view->GetCardRender(cd->card->Rid))
                drawn->push_back({cd->card, face});
    platform::Handle<CCardBigBattle_MasterBar> self(this);
    const int count = static_cast<int>(drawn->size());
    // 3.
    for (int i = 0; i < count; ++i) {
        CCardBattle_Card* face = (*drawn)[i].face.Get();
        CCardBigBattle_CardAttr* card = (*drawn)[i].card;
        platform::Transform& ft = face->transform();
        face->object().SetParent(panel, true);
        ft.SetLocalScale(glm::vec3(0.0f));
        // The face is already a child here, so n is 1 for the first card on an empty strip. With a
        // width of 1060 a step is 50: the first card lands at p.x - 530 + 50 = p.x - 480, the
        // twentieth at p.x + 470.
        const float n = static_cast<float>(panel->childCount());
        const glm::vec3 p = panel->transform().position();
        const glm::vec3 target{p.x - width * 0.5f + (width / 21.2f) * n, p.y, 0.0f};
        // Health at creation is what the card brings; card->hp already holds its end state, as the
        // battle was computed in full before playback.
        const int maxHp = card->maxHp;
        auto seq = mgr->Auto();
        // Card i waits i spacings, so the first has no delay. The count drops as a card leaves the
        // pile, but its health is added only after the move.
        seq->AppendInterval(CAniTime::Sec(S::drawCardSpacingSec) * static_cast<float>(i))
            ->AppendCallback([self] {
                CCardBigBattle_MasterBar* bar = self.Get();
                if (!bar) return;
                bar->SetCardPileCount(std::to_string(bar->GetCardPileCount() - 1));
                CAudioHelper::PlayDrawCardSound2(0.1f);
            })
            ->Join(CTweenSafe::SafeDOJump(ft, target, 100.0f, 1, CAniTime::Sec(S::drawCardEachSec)))
            ->Join(CTweenSafe::SafeDOScale(ft, glm::vec3(cardDrawScale), CAniTime::Sec(S::drawCardEachSec)))
            ->AppendCallback([self, maxHp] {
                CCardBigBattle_MasterBar* bar = self.Get();
                if (!bar) return;
                // Both totals grow by the same amount, so health already lost stays lost: 250 of
                // 300 plus a card of 100 gives 350 of 400.
                bar->totalHp = ClampedSum(bar->totalHp, maxHp);
                bar->totalMaxHp = ClampedSum(bar->totalMaxHp, maxHp);
                bar->SetHpBarHpValue(bar->totalHp, bar->totalMaxHp);
            });
        if (i + 1 < count) continue;
        // The last card closes the draw: the strip clears and the faces take their rows.
        seq->AppendCallback([self] {
               CCardBigBattle_MasterBar* bar = self.Get();
               platform::Object* p = bar ? bar->drawCardPanel.Get() : nullptr;
               if (auto* img = p ? p->GetComponent<platform::Image>() : nullptr)
                   img->color = platform::Color(0, 0, 0, 0);
           })
            ->AppendCallback([self, drawn] {
                CCardBigBattle_MasterBar* bar = self.Get();
                CCardBigBattle* b = bar ? bar->pBigBattle.Get() : nullptr;
                CCardBigBattle2D* v = b ? b->pBigBattle2D.Get() : nullptr;
                if (!v) return;
                for (const Drawn& d : *drawn) {
                    CCardBattle_Card* f = d.face.Get();
                    const int type = d.card->cardType;
                    // Melee and range cards go to the layer of their type number, the rest to
                    // layer 3. Leaving the strip also lowers its child count, so the next draw can
                    // start from the left again.
                    platform::Object* layer = v->GetLayer(bar->iSide, type == 1 || type == 2 ? type : 3);
                    if (f && layer) f->object().SetParent(layer, true);
                }
                // Called once after the loop, when the faces already sit in their layers.
                v->DoLieHangZhen(bar->iSide, 0);
            });
    }
}

PLATFORM_COMPONENT(CCardBigBattle_MasterBar, "CCardBigBattle_MasterBar",
                   t.Field("iSide", &CCardBigBattle_MasterBar::iSide);
                   t.Field("cardPileImage", &CCardBigBattle_MasterBar::cardPileImage);
                   t.Field("cardPileCount", &CCardBigBattle_MasterBar::cardPileCount);
                   t.Field("hpBar", &CCardBigBattle_MasterBar::hpBar);
                   t.Field("drawCardPanel", &CCardBigBattle_MasterBar::drawCardPanel);
                   t.Field("xmangEquipedImage", &CCardBigBattle_MasterBar::xmangEquipedImage);
                   t.Field("xmangEquipedName", &CCardBigBattle_MasterBar::xmangEquipedName));
