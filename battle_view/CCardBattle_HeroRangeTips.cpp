/*
 * Drives a grid diagram that shows which cells a skill can hit, always with the user on the blue
 * side. The caller sets the battle type, position, skill name and level, then calls Show, which
 * picks a layout, clears it, marks the user's cell and builds the blink sequence. The sequence
 * comes from the skill's config row: its possible targets are turned into hit sets, repeated sets
 * are dropped, and the rest are appended one after another. Position and battle type are read
 * while building, so a later change needs another Show.
 */
#include "battle_view/CCardBattle_HeroRangeTips.h"

#include <optional>

#include "battle_rules/CCardBattlePosDefine.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Handle;
using platform::Image;

// A null image gives a null label, so handle results can be passed in unchecked.
platform::RichText* LabelOf(Image* img) {
    return img ? img->object().GetComponentInChildren<platform::RichText>(true) : nullptr;
}

// Highlight cells are hidden through alpha alone, keeping their colour and active state, because
// the blink fades that same alpha back up.
void ClearAlpha(platform::Graphic* g) {
    if (g) g->color.a = 0.0f;
}

}  // namespace

void CCardBattle_HeroRangeTips::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    Reset();
}

// Battle types other than 1 and 2 have no markers, which turns Reset and InitSelf into no-ops.
const CCardBattle_HeroRangeTips::Images* CCardBattle_HeroRangeTips::Markers() const {
    return battleType == 1 ? &imagesBlue1 : battleType == 2 ? &imagesBlue2 : nullptr;
}

const CCardBattle_HeroRangeTips::Images* CCardBattle_HeroRangeTips::Highlights(
    const std::string& side) const {
    if (side == "blue")
        return battleType == 1   ? &imagesActionBlue1
               : battleType == 2 ? &imagesActionBlue2
                                 : nullptr;
    if (side == "red")
        return battleType == 1 ? &imagesActionRed1 : battleType == 2 ? &imagesActionRed2 : nullptr;
    return nullptr;
}

// Order matters: Reset switches off all markers of the current layout, so InitSelf has to follow
// it or the user's cell would stay unmarked.
void CCardBattle_HeroRangeTips::Show() {
    const bool pro = battleType == 2;
    if (auto* t = tran4v4.Get()) t->object().SetActive(pro);
    if (auto* t = tran2v2.Get()) t->object().SetActive(!pro);
    Reset();
    InitSelf();
    InitSkillTargetAni();
    object().SetActive(true);
}

// The blink sequence is not ended here; its slot is renewed by the next InitSkillTargetAni.
void CCardBattle_HeroRangeTips::Hide() {
    object().SetActive(false);
}

void CCardBattle_HeroRangeTips::Reset() {
    const Images* markers = Markers();
    if (!markers) return;
    const int cells = battleType == 1 ? 2 : 5;
    for (int i = 0; i < cells; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Each array is checked against its own size, so one with fewer entries than the layout
        // has cells is tolerated.
        if (k < markers->size())
            if (Image* m = (*markers)[k].Get()) m->object().SetActive(false);
        for (const char* side : {"blue", "red"}) {
            const Images* h = Highlights(side);
            Image* img = h && k < h->size() ? (*h)[k].Get() : nullptr;
            ClearAlpha(img);
            ClearAlpha(LabelOf(img));
        }
    }
}

void CCardBattle_HeroRangeTips::InitSelf() {
    const Images* markers = Markers();
    // Positions count from 1: posId 2 lights entry 1, while posId 3 in a layout of two markers
    // lights nothing.
    if (!markers || posId < 1 || posId > static_cast<int>(markers->size())) return;
    if (Image* m = (*markers)[static_cast<std::size_t>(posId - 1)].Get())
        m->object().SetActive(true);
}

// Cells count from 1 here too. An unknown side, a cell out of range or an empty handle gives null,
// and the caller leaves that cell out of the blink.
Image* CCardBattle_HeroRangeTips::GetImage(const std::string& side, int cell) const {
    const Images* h = Highlights(side);
    if (!h || cell < 1 || cell > static_cast<int>(h->size())) return nullptr;
    return (*h)[static_cast<std::size_t>(cell - 1)].Get();
}

// The comparison depends on order: the same cells listed in another order count as a different
// set.
bool CCardBattle_HeroRangeTips::IsIncludeSameList(const std::vector<Signature>& lists,
                                                  const Signature& one) {
    for (const Signature& s : lists)
        if (s == one) return true;
    return false;
}

void CCardBattle_HeroRangeTips::ResetColor() {}

void CCardBattle_HeroRangeTips::SetFirstTargetColor(Image* /*image*/, bool /*flag*/) {}

void CCardBattle_HeroRangeTips::InitSkillTargetAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // Cleared before the early returns below, so a skill without a config row or targets reports
    // zero sets.
    setCount_ = 0;
    // An earlier loop ends whatever this call finds.
    mgr->RenewSeq(kSlotBlink);
    // 1.
    const auto* row = CCardBattleSkillDefine::GetCardSkillConfig(skillName, skillLevel);
    if (!row) return;
    const bool isCard = row->SkillType == "magic";
    const std::string& range = row->SkillRange;
    // 2.
    std::optional<CCardBattlePosDefine::PosList> targets;
    if (isCard) {
        // Magic cards are aimed without a position of origin. When the lookup has no list for
        // range "self", the user's own cell becomes the single target.
        targets = CCardBattlePosDefine::GetCardCanAttackPosList(battleType, "blue", range);
        if (!targets && range == "self")
            targets = CCardBattlePosDefine::PosList{
                std::make_shared<const FakeGridPosition>("blue", posId)};
    } else {
        targets = CCardBattlePosDefine::GetHeroCanAttackPosList(battleType, "blue", posId, range,
                                                                nullptr);
    }
    if (!targets) return;
    // 3.
    CSequenceExPtr seq = mgr->Seq(kSlotBlink);
    // An attack skill that doesn't hit all targets is not aimed at blue cells, so those candidates
    // are skipped before their hits are computed.
    const bool skipOwnSide = CCardBattleSkillDefine::IsAttackSkill(skillName, skillLevel) &&
                             !CCardBattleSkillDefine::IsAllTargetSkill(skillName, skillLevel);
    const std::string& damageType = row->SkillDamageType;
    const FakeGridPosition self("blue", posId);
    std::vector<Signature> seen;
    // 4.
    for (const auto& target : *targets) {
        if (!target) continue;
        // 4.1
        if (skipOwnSide && target->side == "blue") continue;
        // 4.2
        const auto hits = isCard ? CCardBattlePosDefine::GetCardAttackPosList(battleType, "blue",
                                                                              target.get(), range)
                                 : CCardBattlePosDefine::GetHeroAttackPosList(battleType, &self,
                                                                              target.get(), range);
        if (!hits) continue;
        // 4.3 Walked from the last entry: the signature holds the kept entries reversed.
        std::vector<FakeDeltaDamageData> kept;
        Signature signature;
        for (auto it = hits->rbegin(); it != hits->rend(); ++it) {
            const bool blue = it->pos.side == "blue";
            // Damage sets keep red cells and heal sets keep blue ones; other damage types keep
            // both sides.
            if ((damageType == "normal_dmg" || damageType == "direct_dmg") && blue) continue;
            if (damageType == "heal" && !blue) continue;
            // Inserting at the front undoes the backward walk. With hits A, B, C and B filtered
            // out, kept is A, C and the signature is C, A.
            kept.insert(kept.begin(), *it);
            signature.push_back({it->pos.side, it->pos.index, it->deltaDamage});
        }
        // 4.4
        if (IsIncludeSameList(seen, signature)) continue;
        seen.push_back(signature);
        ++setCount_;
        // 4.5
        std::vector<Handle<Image>> cells;
        for (const FakeDeltaDamageData& e : kept) {
            Image* img = GetImage(e.pos.side, e.pos.index);
            if (!img) continue;
            cells.emplace_back(img);
            const Handle<Image> h(img);
            const bool weak = e.deltaDamage < 0;
            // The text is set during playback, since sets share labels: a cell can read "-50%" in
            // one set and be blank in the next. Any negative deltaDamage gives the same text.
            seq->AppendCallback([h, weak] {
                if (auto* label = LabelOf(h.Get())) label->SetText(weak ? "-50%" : "");
            });
        }
        // 4.6
        for (int k = 1; k <= 6; ++k) {
            const float alpha = k % 2 == 1 ? 1.0f : 0.0f;
            bool first = true;
            for (const Handle<Image>& h : cells) {
                Image* img = h.Get();
                if (!img) continue;
                CTweenExPtr fade = CTweenSafe::SafeDOFade(img, alpha, 0.2f);
                // The first live cell opens a new time step and the others join it, so the whole
                // set fades together. A flag is used instead of the index because dead handles are
                // skipped.
                if (first) {
                    seq->Append(fade);
                } else {
                    seq->Join(fade);
                }
                first = false;
                if (auto* label = LabelOf(img))
                    seq->Join(CTweenSafe::SafeDOFade(label, alpha, 0.2f));
            }
        }
        // 4.7
        const Handle<CCardBattle_HeroRangeTips> me(this);
        // The pause brings a set to 1.7 s (1.2 + 0.5), so two sets make a round of 3.4 s. It also
        // gives a set without images some duration.
        seq->AppendCallback([me] {
               if (auto* t = me.Get()) t->ResetColor();
           })
            ->AppendInterval(0.5f);
    }
    // 5. A loop with no set to show would restart without end in one frame.
    if (setCount_ > 0) seq->SetLoops(-1, 0);
}

// The skill name and level are not among these fields, so code has to assign them before Show.
PLATFORM_COMPONENT(CCardBattle_HeroRangeTips, "CCardBattle_HeroRangeTips",
                   t.Field("tran2v2", &CCardBattle_HeroRangeTips::tran2v2);
                   t.Field("imagesBlue1", &CCardBattle_HeroRangeTips::imagesBlue1);
                   t.Field("imagesActionBlue1", &CCardBattle_HeroRangeTips::imagesActionBlue1);
                   t.Field("imagesActionRed1", &CCardBattle_HeroRangeTips::imagesActionRed1);
                   t.Field("tran4v4", &CCardBattle_HeroRangeTips::tran4v4);
                   t.Field("imagesBlue2", &CCardBattle_HeroRangeTips::imagesBlue2);
                   t.Field("imagesActionBlue2", &CCardBattle_HeroRangeTips::imagesActionBlue2);
                   t.Field("imagesActionRed2", &CCardBattle_HeroRangeTips::imagesActionRed2);
                   t.Field("battleType", &CCardBattle_HeroRangeTips::battleType);
                   t.Field("posId", &CCardBattle_HeroRangeTips::posId));
