#include "battle_rules/CBattleDesign.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "design_data/CDataTableHelper.h"

namespace {

using SkillRow = CCardHeroSkillDesignDataDetail;
using SkillRowPtr = std::shared_ptr<const SkillRow>;

// The skill rows of each name and level, looked up once per battle. Rows are held shared
// so a remembered row outlives a sheet dropped under it; the sheet's sizes are checked on
// each lookup so rows added during a battle (fixtures do) are seen. A battle knows a few
// dozen skill names, so a scan over their lengths and first bytes beats hashing them.
struct SkillRowCache {
    static constexpr int kMaxLevel = 64;
    struct Level {
        bool firstKnown = false;
        bool atOrBelowKnown = false;
        SkillRowPtr first;                    // the first row at exactly this level
        const SkillRow* atOrBelow = nullptr;  // the first row of the highest level up to it
    };
    struct Name {
        std::size_t size = 0;
        uint64_t head = 0;
        std::string text;
        std::vector<Level> levels;
    };
    int holders = 0;
    std::size_t rowCount = 0;
    std::size_t groupCount = 0;
    std::vector<Name> names;
    std::size_t last = 0;

    void Clear() {
        names.clear();
        rowCount = CCardHeroSkillDesignData::arrayDesignData.size();
        groupCount = CCardHeroSkillDesignData::arrayDesignDataGroupBy.size();
    }
    bool Stale() const {
        return rowCount != CCardHeroSkillDesignData::arrayDesignData.size() ||
               groupCount != CCardHeroSkillDesignData::arrayDesignDataGroupBy.size();
    }
    static uint64_t Head(const std::string& text) {
        uint64_t head = 0;
        if (text.size() >= sizeof head) {
            std::memcpy(&head, text.data(), sizeof head);
        } else {
            for (std::size_t i = 0; i < text.size(); ++i) {
                head |= static_cast<uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
            }
        }
        return head;
    }
    // The levels of a name, kMaxLevel long.
    std::vector<Level>& LevelsOf(const std::string& text) {
        const std::size_t size = text.size();
        const uint64_t head = Head(text);
        auto same = [&](const Name& name) {
            return name.size == size && name.head == head &&
                   (size <= sizeof head || name.text == text);
        };
        // Queries come in runs over one skill: try the last name found first.
        if (last < names.size() && same(names[last])) return names[last].levels;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (same(names[i])) {
                last = i;
                return names[i].levels;
            }
        }
        names.push_back(Name{size, head, text, std::vector<Level>(kMaxLevel)});
        last = names.size() - 1;
        return names.back().levels;
    }
};

SkillRowCache skillRowCache;

SkillRowCache& Cache() {
    return skillRowCache;
}

SkillRowPtr LookUpSkillRow(const std::string& skillName, int skillLevel) {
    const auto* rows =
        CCardHeroSkillDesignData::GetListByIndex(skillName, std::to_string(skillLevel));
    if (!rows || rows->empty()) return nullptr;
    return rows->front();
}

// The cache's levels of a name when lookups of this level may be remembered, else null.
std::vector<SkillRowCache::Level>* CachedLevels(const std::string& skillName, int skillLevel) {
    SkillRowCache& cache = Cache();
    if (cache.holders <= 0 || skillLevel < 0 || skillLevel >= SkillRowCache::kMaxLevel) {
        return nullptr;
    }
    if (cache.Stale()) cache.Clear();
    return &cache.LevelsOf(skillName);
}

const SkillRow* FirstRow(std::vector<SkillRowCache::Level>& levels, const std::string& skillName,
                         int skillLevel) {
    SkillRowCache::Level& level = levels[skillLevel];
    if (!level.firstKnown) {
        level.first = LookUpSkillRow(skillName, skillLevel);
        level.firstKnown = true;
    }
    return level.first.get();
}

}  // namespace

const CCardDesignDataDetail* CBattleDesign::GetCardRow(const std::string& cardDId) {
    return CCardDesignData::GetData(cardDId).get();
}

const CCardHeroSkillDesignDataDetail* CBattleDesign::GetFirstSkillRow(const std::string& skillName,
                                                                      int skillLevel) {
    auto* levels = CachedLevels(skillName, skillLevel);
    if (!levels) return LookUpSkillRow(skillName, skillLevel).get();
    return FirstRow(*levels, skillName, skillLevel);
}

const CCardHeroSkillDesignDataDetail* CBattleDesign::GetSkillRowAtOrBelow(
    const std::string& skillName, int skillLevel) {
    auto* levels = CachedLevels(skillName, skillLevel);
    if (!levels) {
        for (int level = skillLevel; level > 0; --level) {
            if (const SkillRow* row = LookUpSkillRow(skillName, level).get()) return row;
        }
        return nullptr;
    }
    SkillRowCache::Level& entry = (*levels)[skillLevel];
    if (!entry.atOrBelowKnown) {
        entry.atOrBelow = nullptr;
        for (int level = skillLevel; level > 0 && !entry.atOrBelow; --level) {
            entry.atOrBelow = FirstRow(*levels, skillName, level);
        }
        entry.atOrBelowKnown = true;
    }
    return entry.atOrBelow;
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
