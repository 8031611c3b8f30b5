/*
 * Runs a dialog that shows one card in one of two pop-ups. The caller sets a card or a hero record
 * before the start. OnAwake fills both pop-up handles and hides them; OnStart then builds a
 * CCardData from the record's id and quality, picks the pop-up by the card's kind, lets a hook
 * fill it and shows it last. Each SetData clears the other record, so the getters have one source.
 * Hook entries may be unset and are tested before each call.
 */
#include "battle_view/CCardBattle_CardDetail.h"

#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "core/CDebug.h"
#include "platform/scene/Template.h"
#include "player/CCardData.h"

// One table serves every dialog. Being a local static, it is built on first use, so setting hooks
// does not depend on static initialization order.
CCardBattle_CardDetail::PopupHooks& CCardBattle_CardDetail::Hooks() {
    static PopupHooks hooks;
    return hooks;
}

void CCardBattle_CardDetail::OnAwake() {
    // Both pop-ups, hidden until the start picks one.
    const auto make = [this](const char* name, platform::Handle<platform::Object>& slot) {
        // A handle that already resolves is kept; only an empty one is created here.
        if (!slot.Get()) {
            // Without a holder of that name the pop-up goes under the dialog itself.
            platform::Object* holder = object().FindChild(name);
            platform::Transform* parent = holder ? &holder->transform() : &transform();
            if (Hooks().create) slot = Hooks().create(name, parent);
            if (!slot.Get()) CDebug::LogErrorFormat("CCardBattle_CardDetail: no pop-up {0}", name);
        }
        if (platform::Object* o = slot.Get()) o->SetActive(false);
    };
    make(kHeroPopup, cardDetail);
    make(kSkillPopup, skillCardDetail);
}

void CCardBattle_CardDetail::SetData(const std::shared_ptr<FakeCardData>& cardData) {
    pCardData = cardData;
    pHeroData = nullptr;
    // A card record brings no level, so a hero card shown from one is filled with level 0.
    level = 0;
}

void CCardBattle_CardDetail::SetData(const std::shared_ptr<FakeHeroData>& heroData) {
    pHeroData = heroData;
    pCardData = nullptr;
    const CCardBattleHeroData* logic = heroData ? heroData->pLogicHeroData.get() : nullptr;
    level = logic ? logic->level : 0;
}

void CCardBattle_CardDetail::ClearData() {
    pCardData = nullptr;
    pHeroData = nullptr;
}

void CCardBattle_CardDetail::SetPosId(int posId) {
    if (platform::Object* o = cardDetail.Get(); o && Hooks().setPosId) Hooks().setPosId(o, posId);
}

void CCardBattle_CardDetail::SetBattleType(int battleType) {
    if (platform::Object* o = cardDetail.Get(); o && Hooks().setBattleType)
        Hooks().setBattleType(o, battleType);
}

// A record without logic data counts as absent and the next one is tried. The empty result makes
// OnStart stop with both pop-ups hidden.
std::string CCardBattle_CardDetail::GetCardDId() const {
    if (pCardData && pCardData->pLogicCardData) return pCardData->pLogicCardData->cardDId;
    if (pHeroData && pHeroData->pLogicHeroData) return pHeroData->pLogicHeroData->cardDId;
    return {};
}

int CCardBattle_CardDetail::GetCardQuality() const {
    if (pCardData && pCardData->pLogicCardData) return pCardData->pLogicCardData->quality;
    if (pHeroData && pHeroData->pLogicHeroData) return pHeroData->pLogicHeroData->quality;
    return 0;
}

void CCardBattle_CardDetail::OnStart() {
    const std::string did = GetCardDId();
    if (did.empty()) return;
    // 1.
    auto card = std::make_shared<CCardData>(did, GetCardQuality());
    // 2.
    if (card->IsHeroCard() || card->IsSupperHeroCard()) {
        platform::Object* popup = cardDetail.Get();
        if (!popup || !Hooks().fillHero) return;
        // Type "2" gives position 2; any other hero type gives 1.
        Hooks().fillHero(popup, card, card->type() == "2" ? 2 : 1, level);
        popup->SetActive(true);
        return;
    }
    // 3.
    if (card->IsSkillCard()) {
        platform::Object* popup = skillCardDetail.Get();
        if (!popup || !Hooks().fillSkill) return;
        Hooks().fillSkill(popup, card);
        popup->SetActive(true);
    }
    // 4. A summoner card shows nothing.
}

PLATFORM_COMPONENT(CCardBattle_CardDetail, "CCardBattle_CardDetail",
                   t.Field("cardDetail", &CCardBattle_CardDetail::cardDetail);
                   t.Field("skillCardDetail", &CCardBattle_CardDetail::skillCardDetail));
