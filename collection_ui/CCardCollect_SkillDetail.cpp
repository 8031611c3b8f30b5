/*
 * Shows one hero skill in two stages. OnAwake hides the energy panel and makes sure a range
 * diagram exists; OnStart looks the row up by skill name and level, writes the texts, reveals the
 * energy panel for a positive cost and hands the skill to the diagram. The opener has to fill in
 * skillName, skillLevel, posId and battleType before OnStart runs. If no row is found, OnStart
 * logs and stops before any text is set.
 */
#include "collection_ui/CCardCollect_SkillDetail.h"

#include <fmt/format.h>

#include "battle_rules/CCardBattlePosDefine.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "battle_view/CCardBattle_HeroRangeTips.h"
#include "collection_ui/CCardCollect_DetailText.h"
#include "core/CDebug.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

using CCardCollect_DetailText::Number;
using CCardCollect_DetailText::Signed;

namespace {

// A format pattern, not finished text. It goes through fmt::runtime, so a broken placeholder would
// throw when the text is built instead of failing to compile. The percent sign belongs to the
// pattern.
constexpr const char* kGreen = "<color=#139115>{0}%</color>";

// A range name that RangeFromName does not know gives "", and the sentence is built around the
// gap.
std::string RangeDesc(const std::string& range) {
    const auto r = CCardBattlePosDefine::RangeFromName(range);
    return r ? CCardBattleSkillDefine::GetSkillRangeShortDesc(static_cast<int>(*r)) : "";
}

// Lays out the object's parent now, so the block fits a new text in this frame.
void RebuildAround(platform::Object& o) {
    // The label's own size depends on its parent's layout, so the parent is rebuilt; an object
    // without a parent is laid out itself.
    platform::Object* parent = o.parent();
    if (platform::RectTransform* rt = platform::RectTransform::Find(parent ? *parent : o))
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

bool EndsWithLineFeed(const std::string& s) {
    return !s.empty() && s.back() == '\n';
}

}  // namespace

// A SkillPowAtk of "120" with no addition and no extra gives a green 120% followed by 攻击力. A
// nonzero addition puts 攻击力 and the signed number in brackets instead, and a nonzero extra is
// appended as a second green percentage.
std::string CCardCollect_SkillDetail::PowerText(const SkillRow& row) {
    const int add = Number(row.SkillAddAtk);
    std::string p = fmt::format(fmt::runtime(kGreen), row.SkillPowAtk);
    p += add == 0 ? std::string("攻击力") : fmt::format("(攻击力{0})", Signed(add));
    const int extra = Number(row.SkillExtraAtk);
    if (extra != 0) p += fmt::format(fmt::runtime(kGreen), Signed(extra));
    return p;
}

std::string CCardCollect_SkillDetail::InfoText(const SkillRow& row) {
    const std::string t = RangeDesc(row.SkillRange);
    const std::string p = PowerText(row);
    // This behaviour is worded inside the normal damage sentence as a multiplication by the
    // target's level, so the general behaviour clause further down leaves it out to avoid saying
    // it twice.
    const bool levelDamage = row.BehaverType == "hero_level_damage";
    std::string s;
    // A hero skill's damage type is one of the four; another leaves the main text empty.
    const auto type = CCardBattleSkillDefine::GetDamageType(row);
    if (type) switch (*type) {
        case CCardBattleSkillDefine::CardBattleDamageType::normal_dmg:
            s = fmt::format("攻击{0}，", t);
            s += levelDamage
                     ? fmt::format("对目标造成{0}乘以<color=#139115>目标等级</color>的伤害", p)
                     : fmt::format("对目标造成{0}的伤害", p);
            break;
        case CCardBattleSkillDefine::CardBattleDamageType::direct_dmg:
            s = fmt::format("攻击{0}，", t) + fmt::format("对目标造成{0}的直接伤害", p);
            break;
        case CCardBattleSkillDefine::CardBattleDamageType::heal:
            s = fmt::format("治疗{0}，", t) + fmt::format("回复{0}的生命值", p);
            break;
        case CCardBattleSkillDefine::CardBattleDamageType::support:
            s = fmt::format("对{0}使用", t);
            break;
    }
    if (!row.BehaverType.empty() && !levelDamage) {
        if (!EndsWithLineFeed(s)) s += "，";
        s += CCardBattleSkillDefine::GetSkillDesc(row, 0, 0, 0);
    }
    const int round = Number(row.BehaverRound);
    // Rounds outside 1 to 98 add no clause: 98 is printed, 99 is not. With 2 rounds and 1 use the
    // text ends in ，持续 2回合，只生效 1次。
    if (round >= 1 && round <= 98) s += fmt::format("，持续 {0}回合", row.BehaverRound);
    if (Number(row.BehaverTimes) > 0) s += fmt::format("，只生效 {0}次", row.BehaverTimes);
    // The note depends on the skill's display name containing these characters, not on a column of
    // its own, so renaming a skill in the design data can add or remove it.
    if (row.SkillName.find("收割") != std::string::npos) s += "(无法对召唤师使用)";
    return s + "。";
}

void CCardCollect_SkillDetail::OnAwake() {
    CPanel::OnAwake();
    // Hidden first, so a skill that costs nothing, or one without a row, never shows an energy
    // panel.
    if (platform::RectTransform* e = tranEnergyPanel.Get()) e->object().SetActive(false);
    // A diagram that is already bound is kept; otherwise one is created under the holder in the
    // skill area.
    if (heroRangeTips.Get()) return;
    platform::RectTransform* area = tranSkillPanel.Get();
    platform::Object* holder = area ? area->object().FindChild(kRangeTipsHolder) : nullptr;
    if (!holder) {
        // Not fatal: heroRangeTips stays null, and OnStart still writes the texts and skips the
        // diagram.
        CDebug::LogErrorFormat("{0}: no {1} for the range diagram", kTemplate, kRangeTipsHolder);
        return;
    }
    heroRangeTips =
        CUI::Create<CCardBattle_HeroRangeTips>("CCardBattle_HeroRangeTips", &holder->transform());
    if (!heroRangeTips.Get()) CDebug::LogError("CCardBattle_HeroRangeTips can not be created");
}

void CCardCollect_SkillDetail::OnStart() {
    // Comes before the row lookup, so it also applies to a pop-up that ends up without texts.
    SetBlackAsBack();
    // 1.
    const SkillRow* row = CCardBattleSkillDefine::GetCardSkillConfig(skillName, skillLevel);
    if (!row) {
        CDebug::LogErrorFormat("{0}: no skill row {1} at level {2}", kTemplate, skillName,
                               skillLevel);
        return;
    }
    // 3.
    if (pCardData &&
        pCardData->GetSkillAtk(skillName, skillLevel) != pCardData->GetSkillAtk2(skillName, skillLevel))
        CDebug::LogErrorFormat("skill atk wrong, {0},{1}", skillName, skillLevel);
    // 2., 4. to 10.
    if (platform::Label* name = textSkillName.Get()) name->SetText(skillName);
    // The description comes from the row alone. The comparison of the two attack values above only
    // logs a mismatch and does not change what is shown.
    if (platform::Label* info = textSkillInfo.Get()) info->SetText(InfoText(*row));
    // 11.
    if (const int cost = Number(row->SkillCost); cost > 0) {
        // Undoes the hiding done in OnAwake, now that the cost is known to be above 0.
        if (platform::RectTransform* e = tranEnergyPanel.Get()) e->object().SetActive(true);
        if (DefaultShadowText* t = textEnergy.Get()) t->SetText(std::to_string(cost));
    }
    // 12.
    if (platform::Label* name = textSkillName.Get()) RebuildAround(name->object());
    // The diagram gets its own copy of the four values, and Show comes last so that they are in
    // place when it runs.
    if (CCardBattle_HeroRangeTips* tips = heroRangeTips.Get()) {
        tips->skillName = skillName;
        tips->skillLevel = skillLevel;
        tips->posId = posId;
        tips->battleType = battleType;
        tips->Show();
    }
}

// pCardData is not among these fields; it arrives through SetData and may stay null, in which case
// OnStart skips the attack comparison.
PLATFORM_COMPONENT(CCardCollect_SkillDetail, "CCardCollect_SkillDetail", t.Base<CPanel>();
                   t.Field("heroRangeTips", &CCardCollect_SkillDetail::heroRangeTips);
                   t.Field("tranSkillPanel", &CCardCollect_SkillDetail::tranSkillPanel);
                   t.Field("textSkillName", &CCardCollect_SkillDetail::textSkillName);
                   t.Field("textSkillInfo", &CCardCollect_SkillDetail::textSkillInfo);
                   t.Field("tranEnergyPanel", &CCardCollect_SkillDetail::tranEnergyPanel);
                   t.Field("textEnergy", &CCardCollect_SkillDetail::textEnergy);
                   t.Field("skillName", &CCardCollect_SkillDetail::skillName);
                   t.Field("skillLevel", &CCardCollect_SkillDetail::skillLevel);
                   t.Field("posId", &CCardCollect_SkillDetail::posId);
                   t.Field("battleType", &CCardCollect_SkillDetail::battleType));
