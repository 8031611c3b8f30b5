/*
 * Resolves the skill and card sheets into typed entries and answers the battle's look-ups from
 * them. Two caches are stacked: the skill catalogue, and above it the card records, which hold
 * bare pointers into that catalogue. Look-ups go through Current or CurrentCardRecords, which
 * compare sheet versions and rebuild what is out of date before answering. Pointers handed out
 * earlier therefore dangle after a rebuild, and CardSkillRefs stores the versions so its holder
 * can tell when to search again. The caches are plain globals without a lock, so look-ups must not
 * run concurrently with a rebuild.
 */
#include "battle_rules/CBattleDesign.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/CDebug.h"
#include "core/CDesignNumber.h"
#include "design_data/CDataTableHelper.h"

namespace {

using SkillRow = CBattleDesign::SkillRow;
using SkillRecord = CBattleDesign::SkillRecord;
using SkillLevels = CBattleDesign::SkillLevels;

// The catalogue of one version of the skill sheet.
class Catalogue {
public:
    explicit Catalogue(uint64_t sheetVersion) : version(sheetVersion) { Build(); }

    const uint64_t version;

    const SkillLevels* LevelsOf(const std::string& name) const { return index.LevelsOf(name); }
    const std::shared_ptr<const CBattleDesign::CardPairs>& Pairs() const { return pairs; }

private:
    // Makes the entry for one sheet row. A row with an unreadable number is only reported here;
    // its entry is still returned and used.
    CSkillLevelIndex<SkillRecord> index{[](const std::shared_ptr<const SkillRow>& row) {
        auto record = std::make_unique<SkillRecord>(row);
        if (record->HasBrokenNumber()) {
            CDebug::LogWarningFormat("skill row {0} level {1}: a number column is no integer",
                                     record->row.SkillName, record->row.SkillLevel);
        }
        return record;
    }};
    std::shared_ptr<const CBattleDesign::CardPairs> pairs;

    void Build() {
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
    // The old catalogue is destroyed before the new one is built, so the two never coexist and
    // every SkillRecord and SkillLevels pointer into the old one ends here. The new object may
    // land at the same address, which is why an address alone cannot show that a catalogue is
    // unchanged.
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

// Every card row's entry, resolved against one catalogue and one version of the card sheet.
struct CardRecords {
    const Catalogue* catalogue = nullptr;
    uint64_t skillVersion = 0;
    uint64_t cardVersion = 0;
    // Keyed by the row's address, not its id, so a copy of a row is not found.
    std::unordered_map<const CCardDesignDataDetail*, CBattleDesign::CardRecord> byRow;
};
CardRecords cardRecords;

void ReadCardNumbers(const CCardDesignDataDetail& row, CBattleDesign::CardRecord& record) {
    record.skillWeights.reserve(row.SkillWeightRatio.size());
    for (const std::string& text : row.SkillWeightRatio) {
        // An unreadable weight stays as an empty optional, distinct from a real 0, whereas the
        // spread and the random rates below turn it into 0. One element is pushed per text either
        // way, so indexes keep matching the sheet's columns.
        record.skillWeights.push_back(CDesignNumber::Float(text));
    }
    record.weightSpread = CDesignNumber::Float(row.SkillWeightDValue).value_or(0.0f);
    record.randomRates.reserve(row.SkillRandomRatio.size());
    for (const std::string& text : row.SkillRandomRatio) {
        record.randomRates.push_back(CDesignNumber::Float(text).value_or(0.0f));
    }
}

const CardRecords& CurrentCardRecords() {
    // Fetched first, because this call may itself replace the catalogue that the cached pointers
    // are checked against.
    const Catalogue& catalogue = Current();
    const uint64_t cardVersion = CCardDesignData::Version();
    // The version is compared along with the address because a rebuilt catalogue can reuse the old
    // address.
    if (cardRecords.catalogue != &catalogue || cardRecords.skillVersion != catalogue.version ||
        cardRecords.cardVersion != cardVersion) [[unlikely]] {
        cardRecords.byRow.clear();
        for (const auto& entry : CCardDesignData::arrayDesignData) {
            const auto& row = entry.second;
            if (!row) continue;
            CBattleDesign::CardRecord& record = cardRecords.byRow[row.get()];
            auto& lists = record.skills;
            const std::vector<std::string>* confs[] = {&row->SkillConf1, &row->SkillConf2,
                                                       &row->SkillConf3};
            for (std::size_t level = 0; level < lists.size(); ++level) {
                for (const std::string& name : *confs[level]) {
                    // A name without a skill is pushed as null instead of being skipped, so
                    // position i here is still position i in the row's own list.
                    lists[level].push_back(catalogue.LevelsOf(name));
                }
            }
            ReadCardNumbers(*row, record);
        }
        // The stamps are written last: if building throws midway, they still mismatch and the next
        // call starts over.
        cardRecords.catalogue = &catalogue;
        cardRecords.skillVersion = catalogue.version;
        cardRecords.cardVersion = cardVersion;
    }
    return cardRecords;
}

}  // namespace

// Delegation reads the row through the pointer before it is moved into held, so row_ must not be
// null. Holding it keeps the row alive as long as the entry.
CBattleDesign::SkillRecord::SkillRecord(std::shared_ptr<const SkillRow> row_) : SkillRecord(*row_) {
    held = std::move(row_);
}

CBattleDesign::SkillRecord::SkillRecord(const SkillRow& row_) : CSkillNumbers(row_) {
    range = CCardBattlePosDefine::RangeFromName(row.SkillRange);
    kind = row.SkillType == "normal"  ? SkillKind::normal
           : row.SkillType == "skill" ? SkillKind::skill
                                      : SkillKind::other;
    damage = CCardBattleSkillDefine::GetDamageType(row);
    const std::string& type = row.BehaverType;
    // An empty text skips the look-up, leaving buff without a value.
    if (!type.empty()) buff = CCardBattleSkillDefine::BuffTypeFromName(type);
    powerBuff = CCardBattleSkillDefine::IsPowerBuff(type);
    addPowerBuff = CCardBattleSkillDefine::IsAddPowerBuff(type);
    shieldBuff = CCardBattleSkillDefine::IsShieldBuff(type);
    rangeBuff = CCardBattleSkillDefine::IsRangeBuff(type);
    // Once the text names a known buff type, only that exact type counts. The substring search
    // applies just to texts that resolve to no type, so a longer text containing the name still
    // bars front skills.
    forbidFront = buff ? *buff == BuffType::passive_silence_front
                       : type.find("passive_silence_front") != std::string::npos;
    enemyMaster = row.SkillRange == "enemy_master";
    selfMaster = row.SkillRange == "self_master";
}

const CCardDesignDataDetail* CBattleDesign::GetCardRow(const std::string& cardDId) {
    // The bare pointer shares no ownership, so it is good only while the row is held elsewhere, as
    // by the sheet.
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
    // Skips the name look-up and also the version check, so the caller must know that skill still
    // belongs to the current catalogue.
    return skill ? skill->AtOrBelow(skillLevel) : nullptr;
}

const std::vector<const CBattleDesign::SkillLevels*>* CBattleDesign::GetCardSkills(
    const CCardDesignDataDetail& card, int cardLevel) {
    static const std::vector<const SkillLevels*> none;
    const CardRecords& table = CurrentCardRecords();
    const auto found = table.byRow.find(&card);
    // The row is tested before the level: an unknown row gives null even for a bad level, while a
    // known row at level 4 gives the empty list. That list is static, so its address stays valid.
    if (found == table.byRow.end()) return nullptr;
    if (cardLevel < 1 || cardLevel > 3) return &none;
    return &found->second.skills[static_cast<std::size_t>(cardLevel - 1)];
}

const CBattleDesign::CardRecord* CBattleDesign::GetCardRecord(const CCardDesignDataDetail& card) {
    const CardRecords& table = CurrentCardRecords();
    const auto found = table.byRow.find(&card);
    return found == table.byRow.end() ? nullptr : &found->second;
}

void CBattleDesign::CardSkillRefs::Find(const CCardDesignDataDetail* card, int cardLevel,
                                        bool hasSkills) {
    // Without skills the pointer stays null and Holds is false for every index, yet the entry
    // below is still resolved for its weights.
    skills = card && hasSkills ? GetCardSkills(*card, cardLevel) : nullptr;
    entry = card ? GetCardRecord(*card) : nullptr;
    row = card;
    level = cardLevel;
    // Recorded after the look-ups, which have brought both caches up to date. A null card is
    // stamped too, so Fresh accepts it and it is not searched for again.
    skillVersion = CatalogueVersion();
    cardVersion = CCardDesignData::Version();
}

std::shared_ptr<const CBattleDesign::CardPairs> CBattleDesign::GetCardPairs() {
    return Current().Pairs();
}

int CBattleDesign::GetCardQualityIndex(const std::string& cardDId) {
    return CDataTableHelper::GetCardQualityIndex(cardDId);
}
