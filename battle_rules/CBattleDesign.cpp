#include "battle_rules/CBattleDesign.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/CDebug.h"
#include "design_data/CDataTableHelper.h"

namespace {

using SkillRow = CBattleDesign::SkillRow;
using SkillRecord = CBattleDesign::SkillRecord;

// The level a skill group's key names after its last "_", when the level's text is the one
// std::to_string gives (the only form a look-up by level asks for).
std::optional<int> LevelOfKey(std::string_view levelText) {
    int level = 0;
    const auto [end, ec] =
        std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
    if (ec != std::errc() || end != levelText.data() + levelText.size()) return std::nullopt;
    if (std::to_string(level) != levelText) return std::nullopt;
    return level;
}

// The levels of one skill name: the first row of each level and, for each level, the one
// the look-up "at or below" answers.
struct SkillLevels {
    static constexpr int kMostDirectLevels = 256;  // higher levels are kept in `sparse`
    std::vector<const SkillRecord*> first;         // index: level 0 .. kMostDirectLevels-1
    std::vector<const SkillRecord*> atOrBelow;     // the same index; null for level 0
    std::map<int, const SkillRecord*> sparse;      // negative and high levels

    const SkillRecord* First(int level) const {
        if (level >= 0 && level < static_cast<int>(first.size())) return first[level];
        if (level >= 0 && level < kMostDirectLevels) return nullptr;
        const auto it = sparse.find(level);
        return it == sparse.end() ? nullptr : it->second;
    }
    const SkillRecord* AtOrBelow(int level) const {
        if (level <= 0) return nullptr;
        if (level < static_cast<int>(atOrBelow.size())) return atOrBelow[level];
        // The highest level up to `level` among the high ones, else the highest direct one.
        auto it = sparse.upper_bound(level);
        while (it != sparse.begin()) {
            --it;
            if (it->first < kMostDirectLevels) break;
            return it->second;
        }
        return atOrBelow.empty() ? nullptr : atOrBelow.back();
    }
};

// FNV-1a over the whole name.
struct NameHash {
    std::size_t operator()(const std::string& text) const noexcept {
        uint64_t h = 0xcbf29ce484222325ULL;
        for (const char c : text) {
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001b3ULL;
        }
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// The catalogue of one version of the skill sheet.
class Catalogue {
public:
    explicit Catalogue(uint64_t sheetVersion) : version(sheetVersion) { Build(); }

    const uint64_t version;

    const SkillLevels* LevelsOf(const std::string& name) const {
        const auto it = skills.find(name);
        return it == skills.end() ? nullptr : &it->second;
    }
    const CBattleDesign::CardPairs& Pairs() const { return pairs; }

private:
    std::vector<std::unique_ptr<SkillRecord>> records;
    std::unordered_map<std::string, SkillLevels, NameHash> skills;
    CBattleDesign::CardPairs pairs;

    void Build() {
        // Look-ups by name and level read the groups, each group's first row answering.
        for (const auto& [key, rows] : CCardHeroSkillDesignData::arrayDesignDataGroupBy) {
            if (rows.empty() || !rows.front()) continue;
            const std::size_t cut = key.rfind('_');
            if (cut == std::string::npos) continue;
            const std::optional<int> level = LevelOfKey(std::string_view(key).substr(cut + 1));
            if (!level) continue;
            records.push_back(std::make_unique<SkillRecord>(rows.front()));
            const SkillRecord* record = records.back().get();
            if (record->HasBrokenNumber()) {
                CDebug::LogWarningFormat("skill row {0} level {1}: a number column is no integer",
                                         record->row.SkillName, record->row.SkillLevel);
            }
            SkillLevels& levels = skills[key.substr(0, cut)];
            if (*level >= 0 && *level < SkillLevels::kMostDirectLevels) {
                if (static_cast<int>(levels.first.size()) <= *level) {
                    levels.first.resize(static_cast<std::size_t>(*level) + 1, nullptr);
                }
                levels.first[static_cast<std::size_t>(*level)] = record;
            } else {
                levels.sparse[*level] = record;
            }
        }
        for (auto& [name, levels] : skills) {
            levels.atOrBelow.assign(levels.first.size(), nullptr);
            const SkillRecord* best = nullptr;
            for (std::size_t level = 1; level < levels.first.size(); ++level) {
                if (levels.first[level]) best = levels.first[level];
                levels.atOrBelow[level] = best;
            }
        }
        // The pairs the computer player places together, in sheet order.
        pairs.pairs = {{"2017", "2018"}};
        constexpr std::string_view kPairBehaver = "passive_blade_and_sword";
        for (const auto& entry : CCardHeroSkillDesignData::arrayDesignData) {
            const auto& row = entry.second;
            if (!row || std::string_view(row->BehaverType) != kPairBehaver) continue;
            pairs.pairs.push_back({row->BehaverParam1, row->BehaverParam2});
            // One partner per design id: a later row naming the id again wins.
            pairs.partners[row->BehaverParam1] = row->BehaverParam2;
            pairs.partners[row->BehaverParam2] = row->BehaverParam1;
        }
    }
};

// The catalogue of the skill sheet's current version, built on first use after a change.
const Catalogue& Current() {
    static std::unique_ptr<Catalogue> current;
    const uint64_t version = CCardHeroSkillDesignData::Version();
    if (!current || current->version != version) [[unlikely]] {
        current.reset();
        current = std::make_unique<Catalogue>(version);
    }
    return *current;
}

}  // namespace

CBattleDesign::SkillRecord::SkillRecord(std::shared_ptr<const SkillRow> row_) : SkillRecord(*row_) {
    held = std::move(row_);
}

CBattleDesign::SkillRecord::SkillRecord(const SkillRow& row_) : row(row_) {
    auto read = [](const std::string& text, Number& number) {
        if (text.empty()) return;
        const auto value = CBattleText::TryParseInt(text);
        number.ok = value.has_value();
        if (value) number.value = *value;
    };
    read(row.SkillPowAtk, powAtk);
    read(row.SkillExtraAtk, extraAtk);
    read(row.SkillAddAtk, addAtk);
    read(row.SkillReplaceAtk, replaceAtk);
    read(row.SkillCost, cost);
    powAtkPercent = static_cast<float>(powAtk.value) * 0.01f;
    roundsUp = row.SkillPowAtkRound == "ceil";
    hasReplaceAtk = !row.SkillReplaceAtk.empty();
    hasCost = !row.SkillCost.empty();
    range = CCardBattlePosDefine::RangeFromName(row.SkillRange);
    kind = row.SkillType == "normal"  ? SkillKind::normal
           : row.SkillType == "skill" ? SkillKind::skill
                                      : SkillKind::other;
    damage = CCardBattleSkillDefine::GetDamageType(row);
    const std::string& type = row.BehaverType;
    if (!type.empty()) buff = CCardBattleSkillDefine::BuffTypeFromName(type);
    powerBuff = CCardBattleSkillDefine::IsPowerBuff(type);
    addPowerBuff = CCardBattleSkillDefine::IsAddPowerBuff(type);
    shieldBuff = CCardBattleSkillDefine::IsShieldBuff(type);
    rangeBuff = CCardBattleSkillDefine::IsRangeBuff(type);
    forbidFront = buff ? *buff == BuffType::passive_silence_front
                       : type.find("passive_silence_front") != std::string::npos;
    enemyMaster = row.SkillRange == "enemy_master";
    selfMaster = row.SkillRange == "self_master";
}

const CCardDesignDataDetail* CBattleDesign::GetCardRow(const std::string& cardDId) {
    return CCardDesignData::GetData(cardDId).get();
}

const CBattleDesign::SkillRecord* CBattleDesign::GetFirstSkillRecord(const std::string& skillName,
                                                                     int skillLevel) {
    const SkillLevels* levels = Current().LevelsOf(skillName);
    return levels ? levels->First(skillLevel) : nullptr;
}

const CBattleDesign::SkillRecord* CBattleDesign::GetSkillRecordAtOrBelow(
    const std::string& skillName, int skillLevel) {
    const SkillLevels* levels = Current().LevelsOf(skillName);
    return levels ? levels->AtOrBelow(skillLevel) : nullptr;
}

const CBattleDesign::CardPairs& CBattleDesign::GetCardPairs() {
    return Current().Pairs();
}

int CBattleDesign::GetCardQualityIndex(const std::string& cardDId) {
    return CDataTableHelper::GetCardQualityIndex(cardDId);
}
