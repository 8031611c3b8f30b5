#include "battle_rules/CBattleDesign.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle_rules/CCardBattleSkillDefine.h"
#include "design_data/CDataTableHelper.h"

namespace {

using SkillRow = CBattleDesign::SkillRow;
using SkillRecord = CBattleDesign::SkillRecord;
using SkillRowPtr = std::shared_ptr<const SkillRow>;

// A name's length and up to sixteen of its bytes: names up to sixteen bytes long (skill
// names are a few Chinese characters) are told apart by these alone.
struct NameKey {
    std::size_t size = 0;
    uint64_t a = 0;
    uint64_t b = 0;

    static uint64_t Load(const char* p, std::size_t n) {
        uint64_t v = 0;
        std::memcpy(&v, p, n);
        return v;
    }
    NameKey() = default;
    explicit NameKey(const std::string& text) : size(text.size()) {
        const char* p = text.data();
        if (size >= 8) {
            a = Load(p, 8);
            b = Load(p + size - 8, 8);
        } else if (size >= 4) {
            a = Load(p, 4);
            b = Load(p + size - 4, 4);
        } else if (size > 0) {
            a = static_cast<unsigned char>(p[0]) |
                static_cast<uint64_t>(static_cast<unsigned char>(p[size / 2])) << 8 |
                static_cast<uint64_t>(static_cast<unsigned char>(p[size - 1])) << 16;
        }
    }
    bool operator==(const NameKey& o) const { return size == o.size && a == o.a && b == o.b; }
    uint64_t Hash() const {
        return (a * 0x9E3779B97F4A7C15ULL) ^ (b * 0xC2B2AE3D27D4EB4FULL) ^ size;
    }
};

// The skill rows of each name and level as the engine has asked for them, kept while the
// skill sheet stays as it is. Any change is seen on the next lookup: rows added change the
// sizes, and a sheet dropped and filled again has other first and last rows (the ones
// remembered are held until the change is seen, so no new row can take their address).
class SkillRowCache {
public:
    static constexpr int kMaxLevel = 64;
    static constexpr std::size_t kFirstSlots = 64;

    struct Level {
        bool firstKnown = false;
        bool atOrBelowKnown = false;
        const SkillRecord* first = nullptr;      // the first row at exactly this level
        const SkillRecord* atOrBelow = nullptr;  // the first row of the highest level up to it
    };

    // The levels of a name, kMaxLevel long. The hit is kept short: engines ask about a
    // skill several times for every action.
    [[gnu::always_inline]] Level* LevelsOf(const std::string& text) {
        if (Stale()) [[unlikely]]
            Reset();
        const NameKey key(text);
        const Slot& slot = slots[SlotOf(key)];
        if (slot.key == key && slot.levels && (key.size <= 16 || names[slot.name].text == text))
            [[likely]] {
            return slot.levels;
        }
        return FindOrAdd(text);
    }

    uint64_t Version() {
        if (Stale()) Reset();
        return version;
    }

    const SkillRecord* RecordOf(SkillRowPtr row) {
        if (!row) return nullptr;
        auto [it, added] = records.try_emplace(row.get());
        if (added) {
            it->second.record = std::make_unique<SkillRecord>(*row);
            it->second.row = std::move(row);
        }
        return it->second.record.get();
    }

private:
    struct Name {
        NameKey key;
        std::string text;
        std::unique_ptr<Level[]> levels;
    };
    struct Held {
        SkillRowPtr row;
        std::unique_ptr<SkillRecord> record;
    };

    std::size_t rowCount = 0;
    std::size_t groupCount = 0;
    SkillRowPtr frontRow;
    SkillRowPtr backRow;
    std::vector<Name> names;
    // Open addressing over the names; a slot copies its name's key so a hit reads one slot.
    struct Slot {
        NameKey key;
        Level* levels = nullptr;  // null: free
        std::size_t name = 0;
    };
    std::vector<Slot> slots = std::vector<Slot>(kFirstSlots);
    std::size_t mask = kFirstSlots - 1;
    std::unordered_map<const SkillRow*, Held> records;
    uint64_t version = 0;  // moves each time a changed sheet is seen

    bool Stale() const {
        const auto& rows = CCardHeroSkillDesignData::arrayDesignData;
        if (rows.size() != rowCount ||
            CCardHeroSkillDesignData::arrayDesignDataGroupBy.size() != groupCount) {
            return true;
        }
        return rowCount != 0 && (rows.front().second != frontRow || rows.back().second != backRow);
    }
    [[gnu::noinline]] void Reset() {
        const auto& rows = CCardHeroSkillDesignData::arrayDesignData;
        rowCount = rows.size();
        groupCount = CCardHeroSkillDesignData::arrayDesignDataGroupBy.size();
        frontRow = rowCount ? rows.front().second : nullptr;
        backRow = rowCount ? rows.back().second : nullptr;
        names.clear();
        slots.assign(kFirstSlots, Slot{});
        mask = kFirstSlots - 1;
        records.clear();
        ++version;
    }
    std::size_t SlotOf(const NameKey& key) const {
        const uint64_t h = key.Hash();
        return static_cast<std::size_t>(h ^ (h >> 32)) & mask;
    }
    // The key is made again here so that the hit never has to keep it in memory.
    [[gnu::noinline]] Level* FindOrAdd(const std::string& text) {
        const NameKey key(text);
        for (std::size_t i = SlotOf(key);; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (!slot.levels) return Add(i, key, text);
            if (slot.key == key && (key.size <= 16 || names[slot.name].text == text)) {
                return slot.levels;
            }
        }
    }
    Level* Add(std::size_t free, const NameKey& key, const std::string& text) {
        names.push_back(Name{key, text, std::make_unique<Level[]>(kMaxLevel)});
        if (names.size() * 2 > slots.size()) {
            // Keep the table at most half full: place every name again.
            slots.assign(slots.size() * 2, Slot{});
            mask = slots.size() - 1;
            for (std::size_t n = 0; n < names.size(); ++n) Place(n);
        } else {
            slots[free] = Slot{key, names.back().levels.get(), names.size() - 1};
        }
        return names.back().levels.get();
    }
    void Place(std::size_t n) {
        std::size_t i = SlotOf(names[n].key);
        while (slots[i].levels) i = (i + 1) & mask;
        slots[i] = Slot{names[n].key, names[n].levels.get(), n};
    }
};

SkillRowCache cache;

SkillRowCache& Cache() {
    return cache;
}

}  // namespace

uint64_t CBattleDesign::SkillSheetVersion() {
    return Cache().Version();
}

namespace {

SkillRowPtr LookUpSkillRow(const std::string& skillName, int skillLevel) {
    const auto* rows =
        CCardHeroSkillDesignData::GetListByIndex(skillName, std::to_string(skillLevel));
    if (!rows || rows->empty()) return nullptr;
    return rows->front();
}

bool Cacheable(int skillLevel) {
    return skillLevel >= 0 && skillLevel < SkillRowCache::kMaxLevel;
}

const SkillRecord* FirstRecord(SkillRowCache::Level* levels, const std::string& skillName,
                               int skillLevel) {
    SkillRowCache::Level& level = levels[skillLevel];
    if (!level.firstKnown) {
        level.first = Cache().RecordOf(LookUpSkillRow(skillName, skillLevel));
        level.firstKnown = true;
    }
    return level.first;
}

[[gnu::noinline]] const SkillRecord* FindAtOrBelow(SkillRowCache::Level* levels,
                                                   const std::string& skillName, int skillLevel) {
    SkillRowCache::Level& entry = levels[skillLevel];
    entry.atOrBelow = nullptr;
    for (int level = skillLevel; level > 0 && !entry.atOrBelow; --level) {
        entry.atOrBelow = FirstRecord(levels, skillName, level);
    }
    entry.atOrBelowKnown = true;
    return entry.atOrBelow;
}

[[gnu::noinline]] const SkillRecord* AtOrBelowUncached(const std::string& skillName,
                                                       int skillLevel) {
    if (skillLevel <= 0) return nullptr;
    // Levels beyond the cache's are looked up one by one down to it.
    for (int level = skillLevel; level >= SkillRowCache::kMaxLevel; --level) {
        if (SkillRowPtr row = LookUpSkillRow(skillName, level)) {
            return Cache().RecordOf(std::move(row));
        }
    }
    SkillRowCache::Level* levels = Cache().LevelsOf(skillName);
    return FindAtOrBelow(levels, skillName, SkillRowCache::kMaxLevel - 1);
}

}  // namespace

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
    normalType = row.SkillType == "normal";
    skillType = row.SkillType == "skill";
    using DamageType = CCardBattleSkillDefine::CardBattleDamageType;
    const auto damage = CCardBattleSkillDefine::GetDamageType(row);
    attackDamage = damage == DamageType::normal_dmg || damage == DamageType::direct_dmg;
    supportDamage = damage == DamageType::support;
}

const CCardDesignDataDetail* CBattleDesign::GetCardRow(const std::string& cardDId) {
    return CCardDesignData::GetData(cardDId).get();
}

const CBattleDesign::SkillRow* CBattleDesign::GetFirstSkillRow(const std::string& skillName,
                                                               int skillLevel) {
    if (!Cacheable(skillLevel)) return LookUpSkillRow(skillName, skillLevel).get();
    const SkillRecord* record = FirstRecord(Cache().LevelsOf(skillName), skillName, skillLevel);
    return record ? &record->row : nullptr;
}

const CBattleDesign::SkillRecord* CBattleDesign::GetSkillRecordAtOrBelow(
    const std::string& skillName, int skillLevel) {
    if (skillLevel <= 0 || skillLevel >= SkillRowCache::kMaxLevel) [[unlikely]] {
        return AtOrBelowUncached(skillName, skillLevel);
    }
    SkillRowCache::Level* levels = Cache().LevelsOf(skillName);
    const SkillRowCache::Level& entry = levels[skillLevel];
    if (entry.atOrBelowKnown) [[likely]]
        return entry.atOrBelow;
    return FindAtOrBelow(levels, skillName, skillLevel);
}

int CBattleDesign::GetCardQualityIndex(const std::string& cardDId) {
    return CDataTableHelper::GetCardQualityIndex(cardDId);
}
