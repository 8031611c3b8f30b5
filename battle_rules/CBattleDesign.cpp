#include "battle_rules/CBattleDesign.h"

#include "design_data/CDataTableHelper.h"

const CCardDesignDataDetail* CBattleDesign::GetCardRow(const std::string& cardDId) {
    return CCardDesignData::GetData(cardDId).get();
}

const CCardHeroSkillDesignDataDetail* CBattleDesign::GetFirstSkillRow(const std::string& skillName,
                                                                      int skillLevel) {
    const auto* rows =
        CCardHeroSkillDesignData::GetListByIndex(skillName, std::to_string(skillLevel));
    if (!rows || rows->empty()) return nullptr;
    return rows->front().get();
}

int CBattleDesign::GetCardQualityIndex(const std::string& cardDId) {
    return CDataTableHelper::GetCardQualityIndex(cardDId);
}
