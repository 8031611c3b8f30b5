#pragma once
// CCardCollect_SkillCardDetailItem: a magic card's type, energy pips, effect and duration
// texts, built from a card id and a level. Its range and status names and the support
// sentences are the game's vocabulary of support magic; the texts come from pure
// functions of a skill row so they can be checked row by row.

#include <string>
#include <vector>

#include "design_data/CDesignTables.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Label;
class RectTransform;
}  // namespace platform

class CCardCollect_SkillCardDetailItem : public platform::Component {
public:
    using SkillRow = CCardHeroSkillDesignDataDetail;
    static constexpr const char* kEnergyItemTemplate = "CCardCollect_CardDetailEnergyItem";

    std::string cardDId;
    int quality = 0;  // not read
    int level = 1;
    platform::Handle<platform::RectTransform> transEnergyPanel;
    platform::Handle<platform::Label> typeText;
    platform::Handle<platform::Label> descText;
    platform::Handle<platform::Label> timeText;

    void InitUI();
    void InitTypeText();
    void InitEnergyPanel();
    void InitDescText();
    void InitTimeText();
    // The support sentence of the level's row aimed at targetName; "" without a row.
    std::string InitSupportSkillDesc(const std::string& targetName) const;
    // The row of the level's first skill at that level; null when there is none.
    const SkillRow* GetSkillConfig(int level) const;
    // SkillConf1..3 of the card row for levels 1..3; empty otherwise.
    std::vector<std::string> GetSkillNameList(int level) const;

    // ---- the texts, from a row ----
    // The item's own short range names (eight ranges; "" for the others).
    static std::string GetSkillRangeName(const std::string& skillRange);
    // "1".."4": 准备中, 可行动, 行动结束, 已阵亡; "" otherwise.
    static std::string GetStatusName(const std::string& status);
    // "[攻击魔法]", "[回复魔法]", "[辅助魔法]" or "[]".
    static std::string TypeText(const SkillRow& row);
    // The effect line; attr is the card's level-1 attack as the card row writes it.
    static std::string DescText(const SkillRow& row, const std::string& attr);
    static std::string TimeText(const SkillRow& row);
    static std::string SupportSkillDesc(const SkillRow& row, const std::string& targetName);

protected:
    void OnStart() override;
};
