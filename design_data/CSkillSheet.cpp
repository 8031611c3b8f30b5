/*
 * Answers skill look-ups by name and level from one index built on first use. Current() compares
 * the sheet's version with that of the held index and rebuilds on a difference; NameTable maps a
 * skill name to its position in the index, and LevelOfKey decides which group keys are filed.
 * Returned pointers belong to the index, so they last only until a look-up after a version change
 * replaces it.
 */
#include "design_data/CSkillSheet.h"

#include <charconv>
#include <utility>

std::optional<CSkillDamageType> SkillDamageTypeFromName(std::string_view name) {
    // Read for every skill a hero weighs: the four names differ in length but for two.
    switch (name.size()) {
        case 10:
            if (name == "normal_dmg") return CSkillDamageType::normal_dmg;
            if (name == "direct_dmg") return CSkillDamageType::direct_dmg;
            break;
        case 4:
            if (name == "heal") return CSkillDamageType::heal;
            break;
        case 7:
            if (name == "support") return CSkillDamageType::support;
            break;
        default:
            break;
    }
    return std::nullopt;
}

namespace skill_sheet {

std::optional<int> LevelOfKey(std::string_view levelText) {
    int level = 0;
    const auto [end, ec] =
        std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
    if (ec != std::errc() || end != levelText.data() + levelText.size()) return std::nullopt;
    // Printing the number back refuses other spellings of it: "07" parses to 7 but prints as "7",
    // so that key gets no level.
    if (std::to_string(level) != levelText) return std::nullopt;
    return level;
}

std::size_t NameTable::FindOrAdd(const std::string& name, std::size_t next) {
    // Growing before the probe guarantees an empty slot, which is what ends the loop for a new
    // name. With 64 slots the 33rd name doubles the table.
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

void NameTable::Grow() {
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

}  // namespace skill_sheet

namespace {

// A row's numbers, keeping the row while the index lives.
struct HeldNumbers : CSkillNumbers {
    // The base is initialised before held, so the row is read through row_ before the move empties
    // it.
    explicit HeldNumbers(std::shared_ptr<const CSkillSheet::SkillRow> row_)
        : CSkillNumbers(*row_), held(std::move(row_)) {}
    std::shared_ptr<const CSkillSheet::SkillRow> held;
};

struct Index {
    uint64_t version = 0;
    CSkillLevelIndex<HeldNumbers> levels;
};
std::unique_ptr<Index> current;

const CSkillLevelIndex<HeldNumbers>& Current() {
    const uint64_t version = CCardHeroSkillDesignData::Version();
    if (!current || current->version != version) [[unlikely]] {
        // The old index goes first, so if building throws, current stays null and the next look-up
        // tries again.
        current.reset();
        current = std::make_unique<Index>(
            Index{version, CSkillLevelIndex<HeldNumbers>(
                               [](const std::shared_ptr<const CSkillSheet::SkillRow>& row) {
                                   return std::make_unique<HeldNumbers>(row);
                               })});
    }
    return current->levels;
}

}  // namespace

const CSkillNumbers* CSkillSheet::GetNumbersAtOrBelow(const std::string& skillName,
                                                      int skillLevel) {
    const auto* levels = Current().LevelsOf(skillName);
    return levels ? levels->AtOrBelow(skillLevel) : nullptr;
}
