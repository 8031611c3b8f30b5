/*
 * Draws a card face from its card data and design table row, and runs its animations. InitUI is
 * the main path: it hides the optional parts, then fills in portrait, attributes, name, stars,
 * frame and cost, and finishes with the gray state. Flips and the looping question-mark star each
 * have a fixed sequence slot, so they can be cut short by renewing that slot. The template's frame
 * and job icon are remembered at wake-up, because InitUI overwrites them and a reused face needs
 * them back. The HP and attack strip keeps its numbers at any time but lays out its badges only
 * after it has started.
 */
#include "battle_view/CCardBattle_Card.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "battle_rules/CCardBattleSkillDefine.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_LinkLine.h"
#include "core/CDebug.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "design_data/CDesignTables.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageGrowCom.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Image;
using platform::Object;

// A strict decimal 32-bit integer; false (value untouched) otherwise.
bool ParseInt32(const std::string& s, int& out) {
    // Parsed into a local first, because from_chars would store 12 for "12a" before the end check
    // rejects it.
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end || s.empty()) return false;
    out = v;
    return true;
}

void SetWidth(Image* img, float w) {
    if (!img) return;
    platform::RectTransform& rt = img->rectTransform();
    rt.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, w);
}

// Length in bytes of the UTF-8 sequence starting with lead byte c.
std::size_t Utf8Len(unsigned char c) {
    // A lead byte of 0xE5 gives 3, as 0xE5 >> 4 is 0xE. Stray continuation bytes and invalid leads
    // count as 1.
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// An unknown catalog gives null, which RefreshJobIcon takes as "keep the current sprite".
const char* JobIconSprite(const std::string& catalog) {
    if (catalog == "坦克") return "jobicon_tanke";
    if (catalog == "战士") return "jobicon_zhanshi";
    if (catalog == "游侠") return "jobicon_gongjianshou";
    if (catalog == "法师") return "jobicon_fashi";
    if (catalog == "辅助") return "jobicon_mushi";
    return nullptr;
}

// The returned pointer owns nothing, so it relies on the design table keeping the row alive. Null
// stands for missing card data as well as for a missing row.
const CCardDesignDataDetail* RowOf(const std::shared_ptr<FakeCardData>& data) {
    if (!data || !data->pLogicCardData) return nullptr;
    return CCardDesignData::GetData(data->pLogicCardData->cardDId).get();
}

}  // namespace

// ---- attribute strip ----

void CCardBattle_CardAttrPanel::SetHp(const std::string& text) {
    if (!ParseInt32(text, hp))
        CDebug::LogErrorFormat("CCardBattle_CardAttrPanel: bad HP '{0}'", text);
    // Runs after a bad text too, which puts the old number back on the badge even if CleanHP had
    // blanked it.
    RefreshIfStarted();
}

void CCardBattle_CardAttrPanel::SetAtk(const std::string& text) {
    if (!ParseInt32(text, atk))
        CDebug::LogErrorFormat("CCardBattle_CardAttrPanel: bad attack '{0}'", text);
    RefreshIfStarted();
}

void CCardBattle_CardAttrPanel::SetHp(int v) {
    hp = v;
    RefreshIfStarted();
}

void CCardBattle_CardAttrPanel::SetAtk(int v) {
    atk = v;
    RefreshIfStarted();
}

void CCardBattle_CardAttrPanel::SetAttr(int h, int a) {
    hp = h;
    atk = a;
    RefreshIfStarted();
}

// Blanks only the text. The stored hp stays, so the next Refresh shows the number again.
void CCardBattle_CardAttrPanel::CleanHP() {
    if (auto* t = hpNumText.Get()) t->SetText("");
}

void CCardBattle_CardAttrPanel::CleanAtk() {
    if (auto* t = atkNumText.Get()) t->SetText("");
}

// Refresh never touches the colour, so it lasts until another one is set.
void CCardBattle_CardAttrPanel::SetHpColor(const platform::Color& c) {
    if (auto* t = hpNumText.Get()) t->color = c;
}

void CCardBattle_CardAttrPanel::SetAtkColor(const platform::Color& c) {
    if (auto* t = atkNumText.Get()) t->color = c;
}

// The resting positions and widths must be measured before the first Refresh, which builds on
// them. Values set earlier are only stored, since a Refresh before this point would size the
// badges from a width of 0; they are drawn here.
void CCardBattle_CardAttrPanel::OnStart() {
    started = true;
    if (Image* i = hpImg.Get()) {
        hpImgOxy = glm::vec2(i->transform().localPosition());
        hpImgWidth = i->rectTransform().rect().width;
    }
    if (Image* i = atkImg.Get()) {
        atkImgOxy = glm::vec2(i->transform().localPosition());
        atkImgWidth = i->rectTransform().rect().width;
    }
    Refresh();
}

void CCardBattle_CardAttrPanel::Refresh() {
    // Two digits or more widen a badge; three get the same width as two.
    const bool hpWide =
        static_cast<float>(hp) / 100.0f >= 1.0f || static_cast<float>(hp) / 10.0f >= 1.0f;
    // 9 gives 0.9 and stays narrow, 10 gives 1.0 and is wide. Negative numbers are never wide.
    const bool atkWide =
        static_cast<float>(atk) / 100.0f >= 1.0f || static_cast<float>(atk) / 10.0f >= 1.0f;
    // Sizes are computed from the measured width, not the current one, so repeated calls don't
    // make the badge grow further.
    SetWidth(hpImg.Get(), hpWide ? hpImgWidth + kWideExtra : hpImgWidth);
    if (Image* a = atkImg.Get()) {
        // The attack badge moves by the same 30 units that the HP badge has grown, and goes back
        // to its resting place when HP drops to one digit.
        const glm::vec2 p = hpWide ? atkImgOxy + glm::vec2(kWideExtra, 0) : atkImgOxy;
        const float z = a->transform().localPosition().z;
        a->transform().SetLocalPosition({p.x, p.y, z});
    }
    SetWidth(atkImg.Get(), atkWide ? atkImgWidth + kWideExtra : atkImgWidth);
    if (auto* t = hpNumText.Get()) t->SetText(std::to_string(hp));
    if (auto* t = atkNumText.Get()) t->SetText(std::to_string(atk));
}

// ---- card face ----

void CCardBattle_Card::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    if (Image* back = imageCardBack.Get()) back->color = platform::Color::White();
    if (Object* o = energyPoint.Get()) o->SetActive(false);
    if (Object* o = starPanel.Get()) o->SetActive(false);
    if (auto* a = cardAttr.Get()) a->object().SetActive(false);
    // RestoreTemplateLook depends on these copies, so they have to be taken before any InitUI
    // changes the frame or the icon.
    if (Image* f = cardImage.Get()) templateFrame_ = f->sprite;
    if (Image* j = jobIcon.Get()) {
        templateJobIconSize_ = j->rectTransform().sizeDelta();
        templateJobIconActive_ = j->object().activeSelf();
    }
    restScaleX_ = transform().localScale().x;
}

// Without card data this draws nothing, so a caller that assigns pCardData later has to call
// InitUI itself.
void CCardBattle_Card::OnStart() {
    InitUI();
}

void CCardBattle_Card::RestoreTemplateLook() {
    if (Image* f = cardImage.Get()) f->sprite = templateFrame_;
    if (Image* j = jobIcon.Get()) {
        j->rectTransform().SetSizeDelta(templateJobIconSize_);
        j->object().SetActive(templateJobIconActive_);
    }
}

// Only hero and super hero cards get the strip; for other cards it stays as it was, which is why
// InitUI hides it first.
void CCardBattle_Card::ShowAttr() {
    if (!pCardData || !pCardData->pLogicCardData) return;
    CCardHeroData& card = *pCardData->pLogicCardData;
    if (!card.IsHeroCard() && !card.IsSupperHeroCard()) return;
    if (auto* a = cardAttr.Get()) a->object().SetActive(true);
    ShowHpText(std::to_string(card.hp), true);
    ShowAtkText(std::to_string(card.atk), true);
}

// Can be called again whenever pCardData changes. Without card data or an image id it returns
// before touching anything, so the face keeps what it showed before.
void CCardBattle_Card::InitUI() {
    // 1.
    if (!pCardData || pCardData->imageId.empty()) return;
    const CCardDesignDataDetail* row = RowOf(pCardData);
    if (!row)
        CDebug::LogWarningFormat(
            "CCardBattle_Card: no card row for '{0}'",
            pCardData->pLogicCardData ? pCardData->pLogicCardData->cardDId : std::string());
    // 2.
    if (Object* o = energyPoint.Get()) o->SetActive(false);
    // The later steps switch these parts on but never off, so without this a face that changes
    // cards could keep the old card's energy cost or attributes.
    if (Object* o = starPanel.Get()) o->SetActive(false);
    if (auto* a = cardAttr.Get()) a->object().SetActive(false);
    // 3. Without a row the portrait is the placeholder.
    if (Image* img = image.Get()) {
        img->sprite = row ? CUtil::SafeGetCharacterImage(pCardData->imageId)
                          : CResources::SafeGetSprite("miss_texture");
        img->color = platform::Color::White();
    }
    // 4.
    ShowAttr();
    // 5.
    if (row) ShowName(row->Name, std::string(), true);
    // The star count comes from the live card data and not from the design row, so it is shown
    // even when the row is missing.
    ShowStar(pCardData->pLogicCardData ? pCardData->pLogicCardData->quality : 0);
    // 6. - 8.
    if (row) {
        const std::string& type = row->Type;
        Image* job = jobIcon.Get();
        if (type == "1" || type == "2") {
            if (Image* f = cardImage.Get())
                f->sprite = CResources::SafeGetSprite(type == "1" ? "ui2_card_background1"
                                                                  : "ui2_card_background2");
            // The size is set again because a magic card shown earlier on this face has shrunk the
            // icon to zero.
            if (job) {
                job->rectTransform().SetSizeDelta({kJobIconSize, kJobIconSize});
                job->object().SetActive(true);
            }
        } else if (type == "3") {
            if (Image* f = cardImage.Get())
                f->sprite = CResources::SafeGetSprite("ui2_card_background3");
            if (job) {
                // The zero size matters as well as the hiding: the name layout below reads the
                // icon's width, and the name should start at the left edge when there is no icon.
                job->rectTransform().SetSizeDelta({0, 0});
                job->object().SetActive(false);
            }
            // 7. A magic card's cost is its first skill's at level 1.
            if (!row->SkillConf1.empty()) {
                const auto* skill =
                    CCardBattleSkillDefine::GetCardSkillConfig(row->SkillConf1[0], 1);
                int cost = 0;
                // With no skill, no cost text or a cost of 0, the energy point stays hidden.
                if (skill && !skill->SkillCost.empty()) {
                    if (ParseInt32(skill->SkillCost, cost)) {
                        ShowEnergyPoint(cost);
                    } else {
                        CDebug::LogErrorFormat("CCardBattle_Card: bad SkillCost '{0}'",
                                               skill->SkillCost);
                    }
                }
            }
        } else {
            // Summoner and super hero cards keep the template's frame and icon.
            RestoreTemplateLook();
        }
        // 8.
        if (CQualityMark* q = qualityMark.Get()) {
            q->SetCardQuality(row->Quality);
            // Fits the name between job icon and quality badge with a gap of 5 on both sides. With
            // J = 26, C = 200 and Q = 40 the name starts at 31 and is 200 - 40 - 5 - 31 = 124
            // wide, so it ends at 155, 5 before the badge. This has to come after the type step,
            // which sets the icon's size.
            const float J = job ? job->rectTransform().rect().width : 0.0f;
            const float C = cardImage ? cardImage->rectTransform().rect().width : 0.0f;
            const float Q = q->GetImageWidth();
            if (auto* name = nameText.Get()) {
                platform::RectTransform& rt = name->rectTransform();
                rt.SetOffsetMin({J + 5.0f, rt.offsetMin().y});
                rt.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal,
                                             C - Q - 5.0f - (J + 5.0f));
            }
        }
    }
    // 9.
    RefreshJobIcon();
    // 10.
    ApplyGray();
}

// Turns the card face down and hides the overlays. pCardData, portrait and name are kept, so
// InitUI can fill the face again, but the back stays up until ShowCardFace(true) or a flip removes
// it.
void CCardBattle_Card::ClearUI() {
    if (Image* back = imageCardBack.Get()) back->color = platform::Color::White();
    ShowCardFace(false);
    if (auto* a = cardAttr.Get()) a->object().SetActive(false);
    if (Object* o = energyPoint.Get()) o->SetActive(false);
    if (Object* o = starPanel.Get()) o->SetActive(false);
}

void CCardBattle_Card::ShowCardFace(bool flag) {
    if (Image* back = imageCardBack.Get()) back->object().SetActive(!flag);
}

// Squeezes the card to zero width, removes the back while nothing can be seen, then widens it
// again. With sec = 0.4 each half takes 0.2. Without a sequence manager, which OnAwake creates,
// the call does nothing.
void CCardBattle_Card::FlipToCardFace(float sec) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // A flip still running has the card half turned: aim at the resting width instead.
    if (!flipping_) restScaleX_ = transform().localScale().x;
    const float restX = restScaleX_;
    flipping_ = true;
    // The callbacks hold a handle instead of this, because the card may be destroyed while the
    // flip is running.
    const platform::Handle<CCardBattle_Card> self(this);
    mgr->Seq(kSlotFlip)
        ->Append(
            CTweenSafe::SafeDOScaleX(transform(), 0.0f, sec / 2)->SetEase(CTweenSafe::EASE_LINEAR))
        ->AppendCallback([self] {
            if (CCardBattle_Card* c = self.Get()) c->ShowCardFace(true);
        })
        ->Append(
            CTweenSafe::SafeDOScaleX(transform(), restX, sec / 2)->SetEase(CTweenSafe::EASE_LINEAR))
        ->AppendCallback([self] {
            // Cleared only when the full width is back; ResetForReuse reads the flag to tell
            // whether the scale needs repair.
            if (CCardBattle_Card* c = self.Get()) c->flipping_ = false;
        });
}

// The lift is relative to the current position, so the flag is what stops a second call from
// raising the card by another 20. Code that places a lifted card afresh should call ShowAsNormal
// first, or the later drop starts from the wrong height.
void CCardBattle_Card::ShowAsPick() {
    if (bIsPickUp) return;
    bIsPickUp = true;
    transform().SetLocalPosition(transform().localPosition() + GetPickUpPosOffset());
}

void CCardBattle_Card::ShowAsNormal() {
    if (!bIsPickUp) return;
    bIsPickUp = false;
    transform().SetLocalPosition(transform().localPosition() - GetPickUpPosOffset());
}

// Reaches only the images that exist now. Stars created later don't take on the gray state until
// this runs again, which is why InitUI calls it last.
void CCardBattle_Card::ApplyGray() {
    for (Image* img : object().GetComponentsInChildren<Image>(false)) CUtil::SetGray(img, bIsGray);
}

void CCardBattle_Card::SetGray(bool flag) {
    bIsGray = flag;
    ApplyGray();
}

void CCardBattle_Card::StartBlink() {
    if (bIsBlinking) return;
    bIsBlinking = true;
    CCardBattle_Blinker::AddBlinker(&transform(), "rect", 0, 0);
}

void CCardBattle_Card::StopBlink() {
    if (!bIsBlinking) return;
    bIsBlinking = false;
    CCardBattle_Blinker::RemoveAllBlinker(&transform());
}

void CCardBattle_Card::ShowGrow(bool flag, const platform::Color& color) {
    Image* frame = cardImage.Get();
    if (!frame) {
        CDebug::LogError("CCardBattle_Card::ShowGrow: no card image");
        return;
    }
    CImageGrowCom* grow = frame->object().GetComponent<CImageGrowCom>();
    if (flag) {
        // A glow that is already there keeps its colour, whatever colour is passed.
        if (grow) return;  // one glow at most
        grow = frame->object().AddComponent<CImageGrowCom>();
        grow->growWidth = CImageGrowCom::GROW_WIDTH::GROW40;
        grow->growColor = color;
    } else if (grow) {
        platform::Destroy(grow);
    }
}

void CCardBattle_Card::ShowHpText(const std::string& str, bool /*bVisible*/) {
    CCardBattle_CardAttrPanel* a = cardAttr.Get();
    if (!a) return;
    if (str.empty()) {
        a->CleanHP();
    } else {
        a->SetHp(str);
    }
}

// The colour outlasts this call: the overload without a colour changes the number only.
void CCardBattle_Card::ShowHpText(const std::string& str, const platform::Color& color) {
    CCardBattle_CardAttrPanel* a = cardAttr.Get();
    if (!a) return;
    if (str.empty()) {
        a->CleanHP();
        return;
    }
    a->SetHp(str);
    a->SetHpColor(color);
}

void CCardBattle_Card::ShowAtkText(const std::string& str, bool /*bVisible*/) {
    CCardBattle_CardAttrPanel* a = cardAttr.Get();
    if (!a) return;
    if (str.empty()) {
        a->CleanAtk();
    } else {
        a->SetAtk(str);
    }
}

// "A[x]B" becomes "AB", while "[ab]" stays because the byte after "a" is not a closing bracket.
std::string CCardBattle_Card::StripBracketGroups(const std::string& name) {
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        if (name[i] == '[' && i + 1 < name.size()) {
            // The character may take several bytes. For a three-byte one after a "[" at index 0,
            // the closing bracket is expected at index 4.
            const std::size_t len = Utf8Len(static_cast<unsigned char>(name[i + 1]));
            const std::size_t close = i + 1 + len;
            if (close < name.size() && name[close] == ']') {
                i = close + 1;
                continue;
            }
        }
        // Copying single bytes can't split a character wrongly, since the byte for "[" never
        // occurs inside a multi-byte UTF-8 sequence.
        out += name[i];
        ++i;
    }
    return out;
}

void CCardBattle_Card::ShowName(const std::string& name, const std::string& /*job*/,
                                bool /*bVisible*/) {
    if (auto* t = nameText.Get()) t->SetText(StripBracketGroups(name));
}

// Rebuilds the row from nothing, so repeated calls don't add up. A quality of 0 leaves an empty
// but active panel.
void CCardBattle_Card::ShowStar(int quality) {
    Object* panel = starPanel.Get();
    if (!panel) return;
    panel->SetActive(true);
    CUtil::RemoveAllChildrenImmediate(panel);
    for (int i = 0; i < quality; ++i) {
        Image* star = CUtil::NewImage("Star", panel);
        // Keeps the stars from catching clicks meant for the card.
        star->raycastTarget = false;
        star->sprite = CResources::SafeGetSprite("ui2_star");
        star->SetNativeSize();
        star->transform().SetLocalScale(glm::vec3(1.0f));
    }
    // The question mark must be added after the normal stars, because StopUnknownStarAni and
    // ShowUnknowntarResultAni find it as the panel's last child.
    if (bIsShowUnknownStar) ShowUnknownStarAni();
}

void CCardBattle_Card::ShowUnknownStarAni() {
    Object* panel = starPanel.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!panel || !mgr) return;
    Image* star = CUtil::NewImage("Star", panel);
    star->raycastTarget = false;
    star->sprite = CResources::SafeGetSprite("ui2_star_wenhao");
    star->SetNativeSize();
    star->transform().SetLocalScale(glm::vec3(1.0f));
    // Pulses from 1.0 to 1.5 and back in one second, without end. It keeps its own slot so that it
    // can be stopped by renewing that slot.
    mgr->Seq(kSlotUnknownStar)
        ->Append(CTweenSafe::SafeDOScale(star->transform(), 1.5f, 0.5f)
                     ->SetEase(CTweenSafe::EASE_LINEAR))
        ->Append(CTweenSafe::SafeDOScale(star->transform(), 1.0f, 0.5f)
                     ->SetEase(CTweenSafe::EASE_LINEAR))
        ->SetLoops(-1, 0);
}

void CCardBattle_Card::ShowEnergyPoint(int cnt) {
    // A cost of zero or less does not hide a point that is already showing; InitUI does that
    // beforehand.
    if (cnt <= 0) return;
    if (Object* o = energyPoint.Get()) o->SetActive(true);
    if (DefaultShadowText* t = energyText.Get()) t->SetText(std::to_string(cnt));
}

// Changes the sprite only, not size or visibility, so a magic card's hidden icon stays hidden.
void CCardBattle_Card::RefreshJobIcon() {
    const CCardDesignDataDetail* row = RowOf(pCardData);
    if (!row) return;
    const char* sprite = JobIconSprite(row->Catalog);
    if (!sprite) return;
    if (Image* j = jobIcon.Get()) j->sprite = CResources::SafeGetSprite(sprite);
}

void CCardBattle_Card::StopUnknownStarAni() {
    Object* panel = starPanel.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!panel || !mgr || panel->childCount() == 0) return;
    Object* last = panel->child(panel->childCount() - 1);
    // The slot is renewed first so that the closing tween doesn't queue behind the endless pulse.
    // The star may be caught anywhere between 1.0 and 1.5, and the tween brings it back to 1.0.
    mgr->RenewSeq(kSlotUnknownStar);
    mgr->Seq(kSlotUnknownStar)->Append(CTweenSafe::SafeDOScale(last->transform(), 1.0f, 0.5f));
}

// Turns the question mark into a real star, then shows the attributes and fades the stars out. The
// mark swells and fades until 0.15 s, the new star appears until 0.30, the attributes come on at
// 0.30, and the stars fade from 0.45 to 0.60. HP and attack are read from pCardData at 0.30, so
// values stored there before that moment are the ones shown.
void CCardBattle_Card::ShowUnknowntarResultAni() {
    Object* panel = starPanel.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!bIsShowUnknownStar || !panel || !mgr || panel->childCount() == 0) return;
    Object* last = panel->child(panel->childCount() - 1);
    Image* lastImg = last->GetComponent<Image>();
    const platform::Handle<Object> hLast(last);
    const platform::Handle<CCardBattle_Card> self(this);
    CSequenceExPtr seq = mgr->Auto();
    seq->Append(CTweenSafe::SafeDOScale(last->transform(), 2.0f, 0.15f));
    if (lastImg) seq->Join(CTweenSafe::SafeDOFade(lastImg, 0.0f, 0.15f));
    seq->AppendCallback([self, hLast] {
           CCardBattle_Card* c = self.Get();
           if (!c) return;
           Object* p = c->starPanel.Get();
           CSequenceMgrEx* m = c->seqMgr.Get();
           // Removed at once, so that the new star takes its place as the last child and the final
           // fade doesn't meet the old one.
           if (Object* o = hLast.Get()) platform::DestroyImmediate(o);
           if (!p || !m) return;
           Image* star = CUtil::NewImage("Star", p);
           star->raycastTarget = false;
           star->sprite = CResources::SafeGetSprite("ui2_star");
           star->SetNativeSize();
           // Starts transparent and at double size, where the question mark ended, so the two read
           // as one movement.
           star->color.a = 0.0f;
           star->transform().SetLocalScale(glm::vec3(2.0f));
           // A separate sequence, as the outer one is already playing; its next interval of 0.15
           // covers this animation.
           m->Auto()
               ->Append(CTweenSafe::SafeDOFade(star, 1.0f, 0.15f))
               ->Join(CTweenSafe::SafeDOScale(star->transform(), 1.0f, 0.15f));
       })
        ->AppendInterval(0.15f)
        ->AppendCallback([self] {
            if (CCardBattle_Card* c = self.Get()) c->ShowAttr();
        })
        ->AppendInterval(0.15f)
        ->AppendCallback([self] {
            CCardBattle_Card* c = self.Get();
            Object* p = c ? c->starPanel.Get() : nullptr;
            CSequenceMgrEx* m = c ? c->seqMgr.Get() : nullptr;
            if (!p || !m) return;
            CSequenceExPtr fade = m->Auto();
            bool first = true;
            for (std::size_t i = 0; i < p->childCount(); ++i) {
                Image* s = p->child(i)->GetComponent<Image>();
                if (!s) continue;
                CTweenExPtr t = CTweenSafe::SafeDOFade(s, 0.0f, 0.15f);
                // The first fade is appended and the others join it, so they run together.
                // Appending them all would take 0.45 s for three stars instead of 0.15.
                if (first) {
                    fade->Append(t);
                } else {
                    fade->Join(t);
                }
                first = false;
            }
        })
        ->AppendInterval(0.15f);
}

void CCardBattle_Card::ShowType(const std::string&, bool) {}
void CCardBattle_Card::ShowDefText(const std::string&, bool) {}
void CCardBattle_Card::ShowJobIcon(const std::string&) {}
void CCardBattle_Card::ShowAsResourceCard(int) {}

// Undoes states that would carry over to the next card. pCardData and the card back are left
// alone. The lift is taken back relative to the current position, so call this before the card is
// placed anew.
void CCardBattle_Card::ResetForReuse() {
    ShowAsNormal();
    StopBlink();
    ShowGrow(false, platform::Color::White());
    bIsShowUnknownStar = false;
    if (CSequenceMgrEx* mgr = seqMgr.Get()) {
        // Ends the endless pulse before the next ShowStar removes the star it works on.
        mgr->RenewSeq(kSlotUnknownStar);
        // A flip cut short leaves the card at some width between zero and full, and its last
        // callback will not run. The flag and the width are therefore reset here; otherwise the
        // next flip would aim at an outdated resting width.
        if (flipping_) {
            mgr->RenewSeq(kSlotFlip);
            flipping_ = false;
            glm::vec3 s = transform().localScale();
            s.x = restScaleX_;
            transform().SetLocalScale(s);
        }
    }
    // Clears the stored flag as well as the images, so the ApplyGray at the end of the next InitUI
    // doesn't bring the gray back.
    SetGray(false);
    RestoreTemplateLook();
}

PLATFORM_COMPONENT(CCardBattle_CardAttrPanel, "CCardBattle_CardAttrPanel",
                   t.Field("hpImg", &CCardBattle_CardAttrPanel::hpImg);
                   t.Field("atkImg", &CCardBattle_CardAttrPanel::atkImg);
                   t.Field("hpNumText", &CCardBattle_CardAttrPanel::hpNumText);
                   t.Field("atkNumText", &CCardBattle_CardAttrPanel::atkNumText));
// pCardData is not among the registered fields: code has to assign it, either before OnStart or
// followed by a call to InitUI.
PLATFORM_COMPONENT(CCardBattle_Card, "CCardBattle_Card",
                   t.Field("bIsShowUnknownStar", &CCardBattle_Card::bIsShowUnknownStar);
                   t.Field("image", &CCardBattle_Card::image);
                   t.Field("imageCardBack", &CCardBattle_Card::imageCardBack);
                   t.Field("jobIcon", &CCardBattle_Card::jobIcon);
                   t.Field("nameText", &CCardBattle_Card::nameText);
                   t.Field("energyPoint", &CCardBattle_Card::energyPoint);
                   t.Field("energyText", &CCardBattle_Card::energyText);
                   t.Field("cardImage", &CCardBattle_Card::cardImage);
                   t.Field("cardCover", &CCardBattle_Card::cardCover);
                   t.Field("starPanel", &CCardBattle_Card::starPanel);
                   t.Field("cardAttr", &CCardBattle_Card::cardAttr);
                   t.Field("qualityMark", &CCardBattle_Card::qualityMark));
