#include "battle_rules/CBattleDesign.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "design_data/CDataTableHelper.h"

namespace {

using SkillRowPtr = std::shared_ptr<const CCardHeroSkillDesignDataDetail>;

// The first row of each skill name and level, looked up once per battle. Rows are held
// shared so a remembered row outlives a sheet dropped under it; the sheet's sizes are
// checked on each lookup so rows added during a battle (fixtures do) are seen.
struct SkillRowCache {
    struct Level {
        bool known = false;
        SkillRowPtr row;
    };
    static constexpr int kMaxLevel = 64;
    int holders = 0;
    std::size_t rowCount = 0;
    std::size_t groupCount = 0;
    std::unordered_map<std::string, std::vector<Level>> byName;

    void Clear() {
        byName.clear();
        rowCount = CCardHeroSkillDesignData::arrayDesignData.size();
        groupCount = CCardHeroSkillDesignData::arrayDesignDataGroupBy.size();
    }
    bool Stale() const {
        return rowCount != CCardHeroSkillDesignData::arrayDesignData.size() ||
               groupCount != CCardHeroSkillDesignData::arrayDesignDataGroupBy.size();
    }
};

SkillRowCache& Cache() {
    static SkillRowCache cache;
    return cache;
}

SkillRowPtr LookUpSkillRow(const std::string& skillName, int skillLevel) {
    const auto* rows =
        CCardHeroSkillDesignData::GetListByIndex(skillName, std::to_string(skillLevel));
    if (!rows || rows->empty()) return nullptr;
    return rows->front();
}

}  // namespace

const CCardDesignDataDetail* CBattleDesign::GetCardRow(const std::string& cardDId) {
    return CCardDesignData::GetData(cardDId).get();
}

const CCardHeroSkillDesignDataDetail* CBattleDesign::GetFirstSkillRow(const std::string& skillName,
                                                                      int skillLevel) {
    SkillRowCache& cache = Cache();
    if (cache.holders <= 0 || skillLevel < 0 || skillLevel >= SkillRowCache::kMaxLevel) {
        return LookUpSkillRow(skillName, skillLevel).get();
    }
    if (cache.Stale()) cache.Clear();
    std::vector<SkillRowCache::Level>& levels = cache.byName[skillName];
    if (levels.size() <= static_cast<std::size_t>(skillLevel)) levels.resize(skillLevel + 1);
    SkillRowCache::Level& level = levels[skillLevel];
    if (!level.known) {
        level.row = LookUpSkillRow(skillName, skillLevel);
        level.known = true;
    }
    return level.row.get();
}

void CBattleDesign::HoldSkillRows() {
    SkillRowCache& cache = Cache();
    if (cache.holders++ == 0) cache.Clear();
}

void CBattleDesign::ReleaseSkillRows() {
    SkillRowCache& cache = Cache();
    if (cache.holders > 0 && --cache.holders == 0) cache.Clear();
}

int CBattleDesign::GetCardQualityIndex(const std::string& cardDId) {
    return CDataTableHelper::GetCardQualityIndex(cardDId);
}
