/*
 * Fills a magic card's panel with its type, energy pips, effect and duration, once, when the
 * component starts. Every Init step fetches the skill row again through GetSkillConfig, which goes
 * from the card id to the level's skill names and takes the first one. The static text functions
 * then turn that row into strings without touching the component, so they can be called without
 * one. cardDId and level must be set before OnStart, because nothing here watches them for later
 * changes. Without a row the labels are blanked and no pips are added.
 */
#include "collection_ui/CCardCollect_SkillCardDetailItem.h"

#include <fmt/format.h>

#include <utility>

#include "collection_ui/CCardCollect_DetailText.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "core/CDebug.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUI.h"

using CCardCollect_DetailText::Number;

namespace {

// Both members point at string literals, so the tables are compile-time constants and own no
// memory.
struct Pair {
    const char* key;
    const char* text;
};

// Keys must match the row's SkillRange exactly. The two master ranges name just the side, so a
// sentence reads 使敌方… with no hero mentioned.
constexpr Pair kRangeNames[] = {
    {"all", "全体英雄"},           {"all_enemy", "敌方全体英雄"},
    {"enemy_master", "敌方"},      {"any", "任意1名英雄"},
    {"any_enemy", "敌方任意1名英雄"}, {"any_self", "己方任意1名英雄"},
    {"all_self", "己方全体英雄"},     {"self_master", "己方"},
};

// The keys are digits kept as text because behaviour parameters arrive from the row as strings and
// are looked up unparsed.
constexpr Pair kStatusNames[] = {
    {"1", "准备中"}, {"2", "可行动"}, {"3", "行动结束"}, {"4", "已阵亡"}};

// Taking the array by reference lets N be deduced, so a table can grow without an end marker or a
// separate count.
template <std::size_t N>
std::string Lookup(const Pair (&table)[N], const std::string& key) {
    // The first matching key wins, so a duplicate key further down a table would never be reached.
    for (const Pair& p : table)
        if (key == p.key) return p.text;
    return "";
}

// A sentence with its first text when P1 is above 0, else its second; both take P1.
std::string ByP1(const std::string& p1, fmt::format_string<const std::string&> up,
                 fmt::format_string<const std::string&> down) {
    // Zero takes the second text. The number is parsed just to choose the sentence; what gets
    // printed is the parameter as the row spells it, so "3" under hero_m_atk reads 攻击力增加3.
    return Number(p1) > 0 ? fmt::format(up, p1) : fmt::format(down, p1);
}

// The behaviour types whose effect lands on the hand, not on a target.
bool IsHandEffect(const std::string& type) {
    // SupportSkillDesc asks this to decide whether to put the target in front. A new behaviour
    // about drawing or discarding has to be added here as well as in SupportSentence, or its text
    // will start with 使 and a target name.
    return type == "master_m_draw_card" || type == "master_draw_card" ||
           type == "master_redraw_card" || type == "master_remove_and_draw_card";
}

// Gives the part of the sentence that follows the target, chosen by exact match on the behaviour
// type. An unlisted type gives "", which leaves SupportSkillDesc with just 使 and the target name.
std::string SupportSentence(const CCardHeroSkillDesignDataDetail& row) {
    const std::string& t = row.BehaverType;
    const std::string& p1 = row.BehaverParam1;
    const std::string& p2 = row.BehaverParam2;
    if (t == "hero_m_skill_cost") return ByP1(p1, "技能消耗增加{0}", "技能消耗减少{0}");
    if (t == "hero_m_skill_cost_per") return ByP1(p1, "技能消耗增加{0}%", "技能消耗减少{0}%");
    if (t == "master_rm_energy") {
        // The sign of the first parameter picks the wording for both ends of the range.
        if (Number(p1) > 0) return fmt::format("行动点随机增加{0}~{1}", p1, p2);
        // Both ends are negated because the verb already says "reduce": "-1" and "-3" read
        // 行动点随机减少1~3.
        return fmt::format("行动点随机减少{0}~{1}", -Number(p1), -Number(p2));
    }
    if (t == "hero_not_allow_move") return "无法移动位置";
    if (t == "hero_m_dmg_reduce") return fmt::format("受到攻击时抵消{0}点伤害", p1);
    if (t == "hero_m_dmg_reduce_per") return fmt::format("受到攻击时抵消{0}%伤害", p1);
    if (t == "master_remove_and_draw_card") return "丢弃手牌后抽取相同数量的手牌";
    if (t == "hero_level") return fmt::format("等级变为{0}", p1);
    // Only the exact text "true" enters the charging state; every other value, an empty one
    // included, reads as cancelling it.
    if (t == "hero_c_charge") return p1 == "true" ? "进入蓄力状态" : "取消蓄力状态";
    if (t == "master_m_hp") return ByP1(p1, "HP增加{0}", "HP减少{0}");
    if (t == "master_hero_escape") return "场上的英雄逃跑";
    // The parameter is a range key, not display text, so it goes through the same table as the
    // skill's own range. An unlisted key leaves the brackets empty.
    if (t == "hero_m_skill_range")
        return fmt::format("攻击范围变为「{0}」",
                           CCardCollect_SkillCardDetailItem::GetSkillRangeName(p1));
    if (t == "master_draw_card") return fmt::format("抽取手牌到{0}张为止", p1);
    if (t == "hero_not_allow_escape") return "无法逃走";
    if (t == "hero_m_level") return ByP1(p1, "等级上升{0}", "等级下降{0}");
    if (t == "master_c_hero_hero") return "场上的英雄位置互换";
    if (t == "master_c_handcard_hero") return "场上的英雄和手牌中的英雄交换";
    if (t == "master_energy") return fmt::format("行动点变为{0}", p1);
    if (t == "master_m_draw_card") return ByP1(p1, "抽取{0}张手牌", "丢弃{0}张手牌");
    if (t == "master_removecard_to_top") return "已阵亡的英雄回到到卡组上方";
    if (t == "hero_atk") return fmt::format("攻击力变为{0}", p1);
    if (t == "hero_m_atk") return ByP1(p1, "攻击力增加{0}", "攻击力减少{0}");
    if (t == "hero_not_allow_change_level") return "无法被改变等级";
    if (t == "master_rotate_wood_horse") return "场上所有英雄位置回转1格";
    if (t == "master_redraw_card") return "将手牌放回卡组洗牌后重新抽取";
    if (t == "master_readyhero_to_bottom") return "场上准备中的英雄回到卡组底部";
    if (t == "master_m_energy") return ByP1(p1, "行动点增加{0}", "行动点减少{0}");
    if (t == "master_m_energy_per") return ByP1(p1, "行动点增加{0}%", "行动点减少{0}%");
    if (t == "hero_not_allow_attack") return "无法攻击";
    if (t == "hero_rm_level") return fmt::format("等级随机升降{0}", p1);
    // The two parameters are the status before and the status after, in that order: "1" and "2"
    // read 由「准备中」状态转为「可行动」状态.
    if (t == "hero_c_status")
        return fmt::format("由「{0}」状态转为「{1}」状态",
                           CCardCollect_SkillCardDetailItem::GetStatusName(p1),
                           CCardCollect_SkillCardDetailItem::GetStatusName(p2));
    if (t == "hero_not_allow_underattack") return "不会受到攻击";
    return "";
}

// A null label is skipped, so a panel that lacks one of the texts still gets the others.
void SetLabel(platform::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

// ---- texts ----

std::string CCardCollect_SkillCardDetailItem::GetSkillRangeName(const std::string& skillRange) {
    return Lookup(kRangeNames, skillRange);
}

std::string CCardCollect_SkillCardDetailItem::GetStatusName(const std::string& status) {
    return Lookup(kStatusNames, status);
}

std::string CCardCollect_SkillCardDetailItem::TypeText(const SkillRow& row) {
    const std::string& d = row.SkillDamageType;
    const char* kind = "";
    // Normal and direct damage share one label here; DescText is where they read differently.
    if (d == "normal_dmg" || d == "direct_dmg") {
        kind = "攻击魔法";
    } else if (d == "heal") {
        kind = "回复魔法";
    } else if (d == "support") {
        kind = "辅助魔法";
    }
    return fmt::format("[{0}]", kind);
}

// The range name and attr are inserted unchecked, so an unknown range or empty attr leaves a gap
// in the sentence. With any_enemy and "3", normal_dmg reads 对敌方任意1名英雄造成攻击力为3的伤害. Support skills
// ignore attr.
std::string CCardCollect_SkillCardDetailItem::DescText(const SkillRow& row,
                                                       const std::string& attr) {
    const std::string n = GetSkillRangeName(row.SkillRange);
    const std::string& d = row.SkillDamageType;
    if (d == "normal_dmg") return fmt::format("对{0}造成攻击力为{1}的伤害", n, attr);
    if (d == "direct_dmg") return fmt::format("对{0}造成{1}点伤害", n, attr);
    if (d == "heal") return fmt::format("为{0}回复{1}点HP", n, attr);
    if (d == "support") return SupportSkillDesc(row, n);
    return "";
}

// The round clause ends with a line feed so that the times clause starts on its own line. With
// rounds alone the text keeps that trailing line feed; with neither value above 0 it is empty.
std::string CCardCollect_SkillCardDetailItem::TimeText(const SkillRow& row) {
    std::string text;
    if (Number(row.BehaverRound) > 0) text += fmt::format("·效果持续 {0}回合\n", row.BehaverRound);
    if (Number(row.BehaverTimes) > 0) text += fmt::format("·效果只生效 {0}次", row.BehaverTimes);
    return text;
}

std::string CCardCollect_SkillCardDetailItem::SupportSkillDesc(const SkillRow& row,
                                                               const std::string& targetName) {
    std::string text = SupportSentence(row);
    // Hand effects are complete sentences: master_m_draw_card with "2" stays 抽取2张手牌, while
    // hero_m_atk with "2" on any_self becomes 使己方任意1名英雄攻击力增加2.
    if (IsHandEffect(row.BehaverType)) return text;
    return fmt::format("使{0}{1}", targetName, text);
}

// ---- the component ----

void CCardCollect_SkillCardDetailItem::OnStart() {
    InitUI();
}

void CCardCollect_SkillCardDetailItem::InitUI() {
    InitTypeText();
    InitEnergyPanel();
    InitDescText();
    InitTimeText();
}

std::vector<std::string> CCardCollect_SkillCardDetailItem::GetSkillNameList(int lv) const {
    // An unknown card id ends as an empty list, which GetSkillConfig reports as null, the same as
    // a level out of range.
    const auto row = CCardDesignData::GetData(cardDId);
    if (!row) return {};
    switch (lv) {
        case 1: return row->SkillConf1;
        case 2: return row->SkillConf2;
        case 3: return row->SkillConf3;
        default: return {};
    }
}

const CCardCollect_SkillCardDetailItem::SkillRow* CCardCollect_SkillCardDetailItem::GetSkillConfig(
    int lv) const {
    const std::vector<std::string> names = GetSkillNameList(lv);
    // This check must come before front(), which is undefined on an empty vector.
    if (names.empty()) return nullptr;
    return CCardBattleSkillDefine::GetCardSkillConfig(names.front(), lv);
}

// Unlike the other Init methods this one changes no label. The caller supplies the target name, so
// the row's own range is not consulted.
std::string CCardCollect_SkillCardDetailItem::InitSupportSkillDesc(
    const std::string& targetName) const {
    const SkillRow* row = GetSkillConfig(level);
    return row ? SupportSkillDesc(*row, targetName) : "";
}

void CCardCollect_SkillCardDetailItem::InitTypeText() {
    const SkillRow* row = GetSkillConfig(level);
    // A missing row clears the label, so text left in the template does not show through.
    SetLabel(typeText.Get(), row ? TypeText(*row) : "");
}

// Adds one item per point of SkillCost, so a cost of 3 makes three and a cost of 0 makes none.
// Items are appended to whatever the panel already holds.
void CCardCollect_SkillCardDetailItem::InitEnergyPanel() {
    const SkillRow* row = GetSkillConfig(level);
    platform::RectTransform* panel = transEnergyPanel.Get();
    if (!row || !panel) return;
    const int cost = Number(row->SkillCost);
    for (int i = 0; i < cost; ++i) {
        // Every pip uses the same template, so the loop stops at the first failure and logs once,
        // not once per point.
        if (!CUI::Create(kEnergyItemTemplate, &panel->object().transform())) {
            CDebug::LogErrorFormat("{0} can not be created", kEnergyItemTemplate);
            return;
        }
    }
}

void CCardCollect_SkillCardDetailItem::InitDescText() {
    const SkillRow* row = GetSkillConfig(level);
    const auto card = CCardDesignData::GetData(cardDId);
    // The attack is the first AttrLv1 entry whatever the level, while the skill row does follow
    // the level. The card pointer and the list are both tested before front() is reached.
    const std::string attr = card && !card->AttrLv1.empty() ? card->AttrLv1.front() : "";
    SetLabel(descText.Get(), row ? DescText(*row, attr) : "");
}

void CCardCollect_SkillCardDetailItem::InitTimeText() {
    const SkillRow* row = GetSkillConfig(level);
    SetLabel(timeText.Get(), row ? TimeText(*row) : "");
}

PLATFORM_COMPONENT(CCardCollect_SkillCardDetailItem, "CCardCollect_SkillCardDetailItem",
                   t.Field("cardDId", &CCardCollect_SkillCardDetailItem::cardDId);
                   t.Field("quality", &CCardCollect_SkillCardDetailItem::quality);
                   t.Field("level", &CCardCollect_SkillCardDetailItem::level);
                   t.Field("transEnergyPanel", &CCardCollect_SkillCardDetailItem::transEnergyPanel);
                   t.Field("typeText", &CCardCollect_SkillCardDetailItem::typeText);
                   t.Field("descText", &CCardCollect_SkillCardDetailItem::descText);
                   t.Field("timeText", &CCardCollect_SkillCardDetailItem::timeText));
