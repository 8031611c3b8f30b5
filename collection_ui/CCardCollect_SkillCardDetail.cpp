/*
 * Builds the two texts of the magic card pop-up, effect and duration, from the card's level-1
 * skill row. OnStart draws the face first and then fills the labels, so pCardData must be set
 * before it runs. The text builders take plain values and touch no labels.
 */
#include "collection_ui/CCardCollect_SkillCardDetail.h"

#include <fmt/format.h>

#include "battle_rules/CCardBattleSkillDefine.h"
#include "collection_ui/CCardCollect_DetailText.h"
#include "core/CDebug.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"
#include "player/CCardData.h"

using CCardCollect_DetailText::Number;

std::string CCardCollect_SkillCardDetail::EffectText(const SkillRow& row, int atk,
                                                     const std::array<int, 3>& ext,
                                                     bool masterTarget) {
    const std::string r = CCardBattleSkillDefine::GetSkillRangeName(row.SkillRange);
    const std::string& d = row.SkillDamageType;
    if (d == "normal_dmg") return fmt::format("对{0}目标造成攻击力为{1}的伤害", r, atk);
    if (d == "direct_dmg") return fmt::format("对{0}目标造成{1}点伤害", r, atk);
    if (d == "heal") return fmt::format("为{0}目标回复{1}点HP", r, atk);
    if (d == "support") {
        // The three numbers go into the description. A skill aimed at the master shows it alone;
        // others get the range name in front.
        const std::string desc = CCardBattleSkillDefine::GetSkillDesc(row, ext[0], ext[1], ext[2]);
        return masterTarget ? desc : fmt::format("对{0}目标使用,{1}", r, desc);
    }
    // An unknown damage type gives an empty line.
    return "";
}

std::string CCardCollect_SkillCardDetail::TimeText(const SkillRow& row, int extraRounds) {
    std::string text;
    const int round = Number(row.BehaverRound);
    // The limits apply to the table value, before the extra rounds are added: "2" with 1 extra
    // shows 3, while "999" shows no line. An empty cell also adds none.
    if (!row.BehaverRound.empty() && round >= 1 && round <= 998)
        text += fmt::format("<color=#139115>·效果持续 {0}回合</color>\n", round + extraRounds);
    // The number only decides whether the line appears; the cell is printed as written.
    if (Number(row.BehaverTimes) > 0)
        text += fmt::format("<color=#139115>·效果只生效 {0}次</color>\n", row.BehaverTimes);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

void CCardCollect_SkillCardDetail::OnAwake() {
    CCardCollect_CardDetailBase::OnAwake();
    if (platform::Label* t = textTime.Get()) t->SetText("");
}

void CCardCollect_SkillCardDetail::OnStart() {
    // 1.
    SetBlackAsBack();
    // 2.
    InitCardFace();
    const SkillRow* row = pCardData ? pCardData->GetSkillConfig(1) : nullptr;
    if (!row) {
        // The lines stay empty.
        CDebug::LogErrorFormat("{0}: card {1} has no level-1 skill row", kTemplate,
                               pCardData ? pCardData->cardDId : std::string());
        return;
    }
    // 3.
    std::array<int, 3> ext{0, 0, 0};
    bool masterTarget = false;
    if (row->SkillDamageType == "support") {
        const auto behavers = pCardData->extBehaverList();
        // Without an entry for this behaviour type the three numbers stay 0.
        if (auto it = behavers.find(row->BehaverType); it != behavers.end()) ext = it->second;
        masterTarget = CCardBattleSkillDefine::IsMasterTargetSkill(row->SkillName, 1);
    }
    if (platform::Label* t = textSpecailSkill.Get())
        t->SetText(EffectText(*row, pCardData->atk(), ext, masterTarget));
    // 4.
    if (platform::Label* t = textTime.Get())
        t->SetText(TimeText(*row, pCardData->GetSkillBehaverRound(row->SkillName)));
}

PLATFORM_COMPONENT(CCardCollect_SkillCardDetail, "CCardCollect_SkillCardDetail",
                   t.Base<CCardCollect_CardDetailBase>();
                   t.Field("textTime", &CCardCollect_SkillCardDetail::textTime));
