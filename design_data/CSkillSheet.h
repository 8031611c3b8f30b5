#pragma once
// CSkillSheet: the hero-skill sheet's look-ups by name and level, for every floor that
// reads skills. CSkillLevelIndex files the sheet's groups ("name_level") by name and level,
// making each level's first row into a record once; the battle's catalogue and the player
// state each keep one, built once per version of the sheet.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_data/CDesignTables.h"
#include "design_data/CSkillAttack.h"

// SkillDamageType of a row.
enum class CSkillDamageType { normal_dmg = 0, direct_dmg = 1, heal = 2, support = 3 };
// None for a text naming no type.
std::optional<CSkillDamageType> SkillDamageTypeFromName(std::string_view name);
// For CUtil::StringToEnum.
inline bool TryParseEnum(std::string_view text, CSkillDamageType& value) {
    const auto parsed = SkillDamageTypeFromName(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

namespace skill_sheet {

// The level a group's key names after its last "_", when its text is the one
// std::to_string gives (the only form a look-up by level asks for).
std::optional<int> LevelOfKey(std::string_view levelText);

// Skill names in an open-addressed table of a power-of-two size, at most half full. A name
// hashes by its length and its first and last bytes; a slot keeps its name's hash, and a
// hit compares the whole name.
class NameTable {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // Inline: the battle looks skills up by name in every scan.
    std::size_t Find(std::string_view name) const {
        if (slots.empty()) return kNone;
        const uint64_t hash = Hash(name);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (slot.entry == kNone) return kNone;
            if (slot.hash == hash && slot.name == name) return slot.entry;
        }
    }
    // The entry of a name, added as `next` when it is new.
    std::size_t FindOrAdd(const std::string& name, std::size_t next);

private:
    struct Slot {
        std::string name;
        uint64_t hash = 0;
        std::size_t entry = kNone;
    };
    std::vector<Slot> slots;
    std::size_t mask = 0;
    std::size_t count = 0;
    static uint64_t Hash(std::string_view name) {
        const char* p = name.data();
        const std::size_t n = name.size();
        uint64_t a = 0;
        uint64_t b = 0;
        if (n >= 8) {
            std::memcpy(&a, p, 8);
            std::memcpy(&b, p + n - 8, 8);
        } else if (n >= 4) {
            uint32_t x = 0;
            uint32_t y = 0;
            std::memcpy(&x, p, 4);
            std::memcpy(&y, p + n - 4, 4);
            a = x;
            b = y;
        } else {
            for (std::size_t i = 0; i < n; ++i) a = a << 8 | static_cast<unsigned char>(p[i]);
        }
        const uint64_t h = (a * 0x9E3779B97F4A7C15ULL) ^ (b * 0xC2B2AE3D27D4EB4FULL) ^ n;
        return h ^ (h >> 29);
    }
    void Grow();
};

}  // namespace skill_sheet

template <typename Record>
class CSkillLevelIndex {
public:
    // The levels of one skill name: the first row of each level and, for each level, the
    // one the look-up "at or below" answers.
    struct Levels {
        static constexpr int kMostDirectLevels = 256;  // higher levels are kept in `sparse`
        std::vector<const Record*> first;              // index: level 0 .. kMostDirectLevels-1
        std::vector<const Record*> atOrBelow;          // the same index; null for level 0
        std::map<int, const Record*> sparse;           // negative and high levels

        const Record* First(int level) const {
            if (level >= 0 && level < static_cast<int>(first.size())) return first[level];
            if (level >= 0 && level < kMostDirectLevels) return nullptr;
            const auto it = sparse.find(level);
            return it == sparse.end() ? nullptr : it->second;
        }
        // The highest level from `level` down to 1; null at or below level 0.
        const Record* AtOrBelow(int level) const {
            if (level <= 0) return nullptr;
            if (level < static_cast<int>(atOrBelow.size())) return atOrBelow[level];
            auto it = sparse.upper_bound(level);
            while (it != sparse.begin()) {
                --it;
                if (it->first < kMostDirectLevels) break;
                return it->second;
            }
            return atOrBelow.empty() ? nullptr : atOrBelow.back();
        }
    };

    // Files the sheet as it is now; make(row) gives the record of a level's first row.
    template <typename Make>
    explicit CSkillLevelIndex(Make make) {
        for (const auto& [key, rows] : CCardHeroSkillDesignData::arrayDesignDataGroupBy) {
            if (rows.empty() || !rows.front()) continue;
            const std::size_t cut = key.rfind('_');
            if (cut == std::string::npos) continue;
            const std::optional<int> level =
                skill_sheet::LevelOfKey(std::string_view(key).substr(cut + 1));
            if (!level) continue;
            records.push_back(make(rows.front()));
            const Record* record = records.back().get();
            const std::size_t entry = names.FindOrAdd(key.substr(0, cut), skills.size());
            if (entry == skills.size()) skills.emplace_back();
            Levels& levels = skills[entry];
            if (*level >= 0 && *level < Levels::kMostDirectLevels) {
                if (static_cast<int>(levels.first.size()) <= *level) {
                    levels.first.resize(static_cast<std::size_t>(*level) + 1, nullptr);
                }
                levels.first[static_cast<std::size_t>(*level)] = record;
            } else {
                levels.sparse[*level] = record;
            }
        }
        for (Levels& levels : skills) {
            levels.atOrBelow.assign(levels.first.size(), nullptr);
            const Record* best = nullptr;
            for (std::size_t level = 1; level < levels.first.size(); ++level) {
                if (levels.first[level]) best = levels.first[level];
                levels.atOrBelow[level] = best;
            }
        }
    }

    const Levels* LevelsOf(std::string_view name) const {
        const std::size_t entry = names.Find(name);
        return entry == skill_sheet::NameTable::kNone ? nullptr : &skills[entry];
    }
    // Every record, in the sheet's group order.
    const std::vector<std::unique_ptr<Record>>& Records() const { return records; }

private:
    std::vector<std::unique_ptr<Record>> records;
    skill_sheet::NameTable names;
    std::vector<Levels> skills;  // by the names' entries
};

class CSkillSheet {
public:
    using SkillRow = CCardHeroSkillDesignDataDetail;
    // The row at that level, else at the highest defined level below it, with its
    // numbers; null at or below level 0 and for a skill without any such row.
    static const CSkillNumbers* GetNumbersAtOrBelow(const std::string& skillName, int skillLevel);
    static const SkillRow* GetRowAtOrBelow(const std::string& skillName, int skillLevel) {
        const CSkillNumbers* numbers = GetNumbersAtOrBelow(skillName, skillLevel);
        return numbers ? &numbers->row : nullptr;
    }
};
