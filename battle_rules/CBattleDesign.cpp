#include "battle_rules/CBattleDesign.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/CDebug.h"
#include "design_data/CDataTableHelper.h"

// The levels of one skill name: the first row of each level and, for each level, the one
// the look-up "at or below" answers.
struct CBattleDesign::SkillLevels {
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

using SkillLevels = CBattleDesign::SkillLevels;

// The skill names of a catalogue in an open-addressed table of a power-of-two size, at most
// half full. A name hashes by its length and its first and last bytes; a slot keeps its
// name's hash, and a hit compares the whole name.
class NameTable {
public:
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
    std::size_t FindOrAdd(const std::string& name, std::size_t next) {
        if ((count + 1) * 2 > slots.size()) Grow();
        const uint64_t hash = Hash(name);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots[i];
            if (slot.entry == kNone) {
                slot = Slot{name, hash, next};
                ++count;
                return next;
            }
            if (slot.hash == hash && slot.name == name) return slot.entry;
        }
    }
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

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
    void Grow() {
        std::vector<Slot> old = std::move(slots);
        slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        mask = slots.size() - 1;
        for (Slot& slot : old) {
            if (slot.entry == kNone) continue;
            std::size_t i = slot.hash & mask;
            while (slots[i].entry != kNone) i = (i + 1) & mask;
            slots[i] = std::move(slot);
        }
    }
};

// The catalogue of one version of the skill sheet.
class Catalogue {
public:
    explicit Catalogue(uint64_t sheetVersion) : version(sheetVersion) { Build(); }

    const uint64_t version;

    const SkillLevels* LevelsOf(const std::string& name) const {
        const std::size_t entry = names.Find(name);
        return entry == NameTable::kNone ? nullptr : &skills[entry];
    }
    const std::shared_ptr<const CBattleDesign::CardPairs>& Pairs() const { return pairs; }

private:
    std::vector<std::unique_ptr<SkillRecord>> records;
    NameTable names;
    std::vector<SkillLevels> skills;  // by the names' entries
    std::shared_ptr<const CBattleDesign::CardPairs> pairs;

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
            const std::size_t entry = names.FindOrAdd(key.substr(0, cut), skills.size());
            if (entry == skills.size()) skills.emplace_back();
            SkillLevels& levels = skills[entry];
            if (*level >= 0 && *level < SkillLevels::kMostDirectLevels) {
                if (static_cast<int>(levels.first.size()) <= *level) {
                    levels.first.resize(static_cast<std::size_t>(*level) + 1, nullptr);
                }
                levels.first[static_cast<std::size_t>(*level)] = record;
            } else {
                levels.sparse[*level] = record;
            }
        }
        for (SkillLevels& levels : skills) {
            levels.atOrBelow.assign(levels.first.size(), nullptr);
            const SkillRecord* best = nullptr;
            for (std::size_t level = 1; level < levels.first.size(); ++level) {
                if (levels.first[level]) best = levels.first[level];
                levels.atOrBelow[level] = best;
            }
        }
        // The pairs the computer player places together, in sheet order.
        auto table = std::make_shared<CBattleDesign::CardPairs>();
        table->pairs = {{"2017", "2018"}};
        constexpr std::string_view kPairBehaver = "passive_blade_and_sword";
        for (const auto& entry : CCardHeroSkillDesignData::arrayDesignData) {
            const auto& row = entry.second;
            if (!row || std::string_view(row->BehaverType) != kPairBehaver) continue;
            table->pairs.push_back({row->BehaverParam1, row->BehaverParam2});
            // One partner per design id: a later row naming the id again wins.
            table->partners[row->BehaverParam1] = row->BehaverParam2;
            table->partners[row->BehaverParam2] = row->BehaverParam1;
        }
        pairs = std::move(table);
    }
};

// The catalogue of the skill sheet's current version, built on first use after a change.
std::unique_ptr<Catalogue> current;

[[gnu::noinline]] const Catalogue& Rebuild(uint64_t version) {
    current.reset();
    current = std::make_unique<Catalogue>(version);
    return *current;
}

const Catalogue& Current() {
    const uint64_t version = CCardHeroSkillDesignData::Version();
    if (!current || current->version != version) [[unlikely]] {
        return Rebuild(version);
    }
    return *current;
}

// The skills every card row lists for each card level, resolved against one catalogue and
// one version of the card sheet.
struct CardSkills {
    const Catalogue* catalogue = nullptr;
    uint64_t skillVersion = 0;
    uint64_t cardVersion = 0;
    using Lists = std::array<std::vector<const SkillLevels*>, 3>;  // SkillConf1 to SkillConf3
    std::unordered_map<const CCardDesignDataDetail*, Lists> byRow;
};
CardSkills cardSkills;

const CardSkills& CurrentCardSkills() {
    const Catalogue& catalogue = Current();
    const uint64_t cardVersion = CCardDesignData::Version();
    if (cardSkills.catalogue != &catalogue || cardSkills.skillVersion != catalogue.version ||
        cardSkills.cardVersion != cardVersion) [[unlikely]] {
        cardSkills.byRow.clear();
        for (const auto& entry : CCardDesignData::arrayDesignData) {
            const auto& row = entry.second;
            if (!row) continue;
            CardSkills::Lists& lists = cardSkills.byRow[row.get()];
            const std::vector<std::string>* confs[] = {&row->SkillConf1, &row->SkillConf2,
                                                       &row->SkillConf3};
            for (std::size_t level = 0; level < lists.size(); ++level) {
                for (const std::string& name : *confs[level]) {
                    lists[level].push_back(catalogue.LevelsOf(name));
                }
            }
        }
        cardSkills.catalogue = &catalogue;
        cardSkills.skillVersion = catalogue.version;
        cardSkills.cardVersion = cardVersion;
    }
    return cardSkills;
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

const CBattleDesign::SkillRecord* CBattleDesign::GetSkillRecordAtOrBelow(const SkillLevels* skill,
                                                                         int skillLevel) {
    return skill ? skill->AtOrBelow(skillLevel) : nullptr;
}

const std::vector<const CBattleDesign::SkillLevels*>* CBattleDesign::GetCardSkills(
    const CCardDesignDataDetail& card, int cardLevel) {
    static const std::vector<const SkillLevels*> none;
    const CardSkills& table = CurrentCardSkills();
    const auto found = table.byRow.find(&card);
    if (found == table.byRow.end()) return nullptr;
    if (cardLevel < 1 || cardLevel > 3) return &none;
    return &found->second[static_cast<std::size_t>(cardLevel - 1)];
}

void CBattleDesign::CardSkillRefs::Find(const CCardDesignDataDetail* card, int cardLevel,
                                        bool hasSkills) {
    skills = card && hasSkills ? GetCardSkills(*card, cardLevel) : nullptr;
    row = card;
    level = cardLevel;
    skillVersion = CatalogueVersion();
    cardVersion = CCardDesignData::Version();
}

std::shared_ptr<const CBattleDesign::CardPairs> CBattleDesign::GetCardPairs() {
    return Current().Pairs();
}

int CBattleDesign::GetCardQualityIndex(const std::string& cardDId) {
    return CDataTableHelper::GetCardQualityIndex(cardDId);
}
