#include "battle_rules/CBattleDesign.h"

#include <map>

namespace {

struct Store {
    std::map<std::string, std::shared_ptr<const CCardDesignDataDetail>> cards;
    std::vector<std::shared_ptr<const CCardHeroSkillDesignDataDetail>> skillRows;
    std::vector<const CCardHeroSkillDesignDataDetail*> skillOrder;
    std::map<std::string, std::vector<const CCardHeroSkillDesignDataDetail*>> skillGroups;
};

Store& TheStore() {
    static Store store;
    return store;
}

// An empty store takes the card and skill rows of the loaded design tables.
void FillFromTablesWhenEmpty() {
    Store& store = TheStore();
    if (!store.cards.empty() || !store.skillRows.empty()) return;
    for (const auto& entry : CCardDesignData::arrayDesignData)
        CBattleDesign::AddCardRow(entry.second);
    for (const auto& entry : CCardHeroSkillDesignData::arrayDesignData) {
        CBattleDesign::AddSkillRow(entry.second);
    }
}

}  // namespace

const CCardDesignDataDetail* CBattleDesign::GetCardRow(const std::string& cardDId) {
    FillFromTablesWhenEmpty();
    const auto& cards = TheStore().cards;
    const auto it = cards.find(cardDId);
    return it == cards.end() ? nullptr : it->second.get();
}

const std::vector<const CCardHeroSkillDesignDataDetail*>* CBattleDesign::GetSkillRows(
    const std::string& skillName, const std::string& skillLevel) {
    FillFromTablesWhenEmpty();
    const auto& groups = TheStore().skillGroups;
    const auto it = groups.find(skillName + "_" + skillLevel);
    return it == groups.end() ? nullptr : &it->second;
}

const std::vector<const CCardHeroSkillDesignDataDetail*>& CBattleDesign::GetAllSkillRows() {
    FillFromTablesWhenEmpty();
    return TheStore().skillOrder;
}

int CBattleDesign::GetCardQualityIndex(const std::string& cardDId) {
    const CCardDesignDataDetail* row = GetCardRow(cardDId);
    if (!row) return 0;
    if (row->Quality == "1") return 1;
    if (row->Quality == "2") return 2;
    if (row->Quality == "3") return 3;
    return 0;
}

void CBattleDesign::AddCardRow(std::shared_ptr<const CCardDesignDataDetail> row) {
    if (!row) return;
    auto& cards = TheStore().cards;
    // A repeated key keeps the first row, as the sheet reader does.
    cards.emplace(row->CardId, std::move(row));
}

void CBattleDesign::AddSkillRow(std::shared_ptr<const CCardHeroSkillDesignDataDetail> row) {
    if (!row) return;
    Store& store = TheStore();
    store.skillOrder.push_back(row.get());
    store.skillGroups[row->SkillName + "_" + row->SkillLevel].push_back(row.get());
    store.skillRows.push_back(std::move(row));
}

void CBattleDesign::ClearRows() {
    Store& store = TheStore();
    store.cards.clear();
    store.skillGroups.clear();
    store.skillOrder.clear();
    store.skillRows.clear();
}
