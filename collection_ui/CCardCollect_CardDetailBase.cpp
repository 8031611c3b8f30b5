/*
 * Holds what the card pop-ups built on it share: the card face, the bar with its buttons and the
 * scale of the content frame. OnAwake makes sure a face exists, and the derived class calls
 * InitCardFace once pCardData is set, as CCardCollect_CardDetail2 does in OnStart. The button
 * methods go through one checked lookup, so they ignore an index the template has no button for.
 */
#include "collection_ui/CCardCollect_CardDetailBase.h"

#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_Card.h"
#include "core/CDebug.h"
#include "core/CSequenceMgr.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

// Null for an index out of range as well as for an unbound entry, so callers need a single test.
platform::Object* Button(const CPanel& panel, int index) {
    if (index < 0 || index >= static_cast<int>(panel.buttons.size())) return nullptr;
    return panel.buttons[static_cast<std::size_t>(index)].Get();
}

}  // namespace

void CCardCollect_CardDetailBase::OnAwake() {
    CPanel::OnAwake();
    seqMgr = object().AddComponent<CSequenceMgr>();
    if (platform::Label* t = textSpecailSkill.Get()) t->SetText("");
    if (platform::Object* b = Button(*this, 0)) b->SetActive(true);
    if (platform::Object* b = Button(*this, 1)) b->SetActive(false);
    // A face already bound by the template is kept. Set-up that every pop-up needs has to stand
    // above this return.
    if (cardBattle_Card.Get()) return;
    platform::RectTransform* content = transContentPanel.Get();
    platform::Object* holder = content ? content->object().FindChild(kCardFaceHolder) : nullptr;
    if (!holder) {
        CDebug::LogErrorFormat("{0}: no {1} for the card face", object().name(), kCardFaceHolder);
        return;
    }
    cardBattle_Card = CUI::Create<CCardBattle_Card>("CCardBattle_Card", &holder->transform());
    if (!cardBattle_Card.Get()) CDebug::LogError("CCardBattle_Card can not be created");
}

void CCardCollect_CardDetailBase::InitCardFace() {
    CCardBattle_Card* face = cardBattle_Card.Get();
    if (!face || !pCardData) return;
    // The battle card draws battle-side data, so the collection card is wrapped as hero data
    // first; InitUI then reads it, which fixes the order of these lines.
    face->pCardData = FakeCardData::From(std::make_shared<CCardHeroData>("", *pCardData));
    face->InitUI();
    face->ShowCardFace(true);
}

void CCardCollect_CardDetailBase::ShowOperButton(bool flag) {
    if (platform::RectTransform* bar = transButtonPanel.Get()) bar->object().SetActive(flag);
    if (flag) return;
    if (platform::RectTransform* content = transContentPanel.Get()) {
        // Only the height changes: a frame 900 high with a bar of 130 becomes 770. The cut is
        // taken from the current height, and showing the bar leaves the height alone.
        const glm::vec2 size = content->sizeDelta();
        content->SetSizeDelta({size.x, size.y - barHeight_});
    }
}

// Swaps the two buttons that OnAwake set up the other way round.
void CCardCollect_CardDetailBase::ShowDecomposeButton() {
    if (platform::Object* b = Button(*this, 0)) b->SetActive(false);
    if (platform::Object* b = Button(*this, 1)) b->SetActive(true);
}

void CCardCollect_CardDetailBase::SetButtonEnabled(int index, bool flag) {
    if (platform::Object* b = Button(*this, index)) CUtil::SetButtonEnabled(b, flag);
}

void CCardCollect_CardDetailBase::SetButtonText(int index, const std::string& str) {
    platform::Object* b = Button(*this, index);
    if (!b) return;
    if (DefaultShadowText* t = b->GetComponentInChildren<DefaultShadowText>(true)) {
        t->SetText(str);
    } else {
        // A button without a text is logged, while a missing button is passed over silently above.
        CDebug::LogErrorFormat("{0}: button {1} has no shadow text", object().name(), index);
    }
}

void CCardCollect_CardDetailBase::SetScale(const glm::vec3& scale) {
    if (platform::RectTransform* content = transContentPanel.Get())
        content->object().transform().SetLocalScale(scale);
}

void CCardCollect_CardDetailBase::OnClickButton(int /*index*/) {}

// barHeight_ is not a template field; the derived class passes it to the constructor.
PLATFORM_COMPONENT(CCardCollect_CardDetailBase, "CCardCollect_CardDetailBase", t.Base<CPanel>();
                   t.Field("cardBattle_Card", &CCardCollect_CardDetailBase::cardBattle_Card);
                   t.Field("transButtonPanel", &CCardCollect_CardDetailBase::transButtonPanel);
                   t.Field("transContentPanel", &CCardCollect_CardDetailBase::transContentPanel);
                   t.Field("textSpecailSkill", &CCardCollect_CardDetailBase::textSpecailSkill));
