/*
 * Keeps owned star gems as stacks and placed ones as separate records in numbered slots, and works
 * out what the placed ones give a card. The two maps are tied by id only: free copies are the
 * stack count minus the placed count, computed afresh when asked for. The per-card effect queries
 * share one path, in which ForEachActing filters the slots through IsCardStarEffectTarget and a
 * lambda sums or collects by EffectType. Changes to stacks and slots raise isSaveData, which
 * TrySaveData turns into a file write.
 */
#include "player/CCardStarMgr.h"

#include <algorithm>
#include <cctype>

#include "core/CDebug.h"
#include "core/CUtil.h"
#include "core/SerializeHelper.h"
#include "design_data/CCardRewardData.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CTextNumber.h"
#include "player/CCardData.h"
#include "player/CCardRewardMgr.h"
#include "player/CPlayerData.h"

namespace {

// Compared as a whole with the GkaOpt column in DecomposeCardStar, so the bytes have to match the
// table's text, encoding included.
const char* const kNoLevelGen = "关卡生成禁止";

bool IsYes(const std::string& flag) {
    // Exactly one character, y or Y, means yes; "yes" and an empty text do not. The cast is needed
    // because toupper is undefined for negative char values, which bytes of non-ASCII text can
    // have.
    return flag.size() == 1 && std::toupper(static_cast<unsigned char>(flag[0])) == 'Y';
}

// Behaviour parameters count as 0 when they are not integers.
int BehaverParam(const std::string& text) {
    return CUtil::SafeIntPaste(text, 0);
}

// Types 1 and 2 are the ones that the targets 前排 and 后排 select in IsCardStarEffectTarget; magic
// cards are type 3.
bool IsHeroType(const std::string& type) {
    return type == "1" || type == "2";
}

}  // namespace

// ---- CCardStarData ----

CCardStarData::CCardStarData(std::string id) : cardStarDId(std::move(id)) {
    // Reads the member, not the parameter: id has been moved from and its content is no longer
    // specified.
    config = CCardStarDesignData::GetData(cardStarDId);
}

CCardStarData::Config CCardStarData::Row() const {
    // A record filled through Reflect has an id but no row yet, so the look-up waits for the first
    // use; config is mutable to allow that in a const method. Once found, the row is kept, which
    // is why the id must not change afterwards. Without a row the look-up is repeated on each
    // call.
    if (!config) config = CCardStarDesignData::GetData(cardStarDId);
    return config;
}

CCardStarData::Config CCardStarData::GetConfig() const {
    Config row = Row();
    if (!row) CDebug::LogErrorFormat("cardstar:{0} config not exist", cardStarDId);
    return row;
}

// Generates one getter per column with the same body. Each call returns a copy of the text, so
// code that tests a property several times keeps it in a local.
#define CARDGAME_STAR_TEXT(property, column)      \
    std::string CCardStarData::property() const { \
        Config row = Row();                       \
        return row ? row->column : std::string(); \
    }
CARDGAME_STAR_TEXT(desc, Desc)
CARDGAME_STAR_TEXT(target, Target)
CARDGAME_STAR_TEXT(type, Type)
CARDGAME_STAR_TEXT(quality, Quality)
CARDGAME_STAR_TEXT(effectType, EffectType)
CARDGAME_STAR_TEXT(param1, Param1)
CARDGAME_STAR_TEXT(param2, Param2)
CARDGAME_STAR_TEXT(param3, Param3)
CARDGAME_STAR_TEXT(activateStrengthen, ActivateStrengthen)
CARDGAME_STAR_TEXT(activateWithJob, ActivateWithJob)
CARDGAME_STAR_TEXT(activateWithCard, ActivateWithCard)
CARDGAME_STAR_TEXT(gkaOpt, GkaOpt)
#undef CARDGAME_STAR_TEXT

// ---- stacks ----

CCardStarData* CCardStarMgr::GetCardStarData(const std::string& cardStarDId) {
    // RemoveCardStar relies on a null answer for an id without a stack. The pointer refers to the
    // stored stack, so it must not be used after that stack is erased.
    return cardStarSaveData.cardStars.get(cardStarDId);
}

std::vector<CCardStarData*> CCardStarMgr::GetCardStarList() {
    std::vector<CCardStarData*> list;
    // These point at the stored stacks: a write through one changes the save data without raising
    // isSaveData.
    for (auto& [id, stack] : cardStarSaveData.cardStars) list.push_back(&stack);
    return list;
}

int CCardStarMgr::GetAllCardStarCount() const {
    int n = 0;
    // Slots are left out on purpose: a placed copy is still in its stack and would count twice.
    for (const auto& [id, stack] : cardStarSaveData.cardStars) n += stack.count;
    return n;
}

int CCardStarMgr::GetCardStarCount(const std::string& cardStarDId) const {
    auto it = cardStarSaveData.cardStars.find(cardStarDId);
    return it == cardStarSaveData.cardStars.end() ? 0 : it->second.count;
}

bool CCardStarMgr::AddCardStar(const std::string& cardStarDId) {
    // Tested before the map is touched, so an id without a row does not create a stack.
    if (!CCardStarDesignData::GetData(cardStarDId)) {
        CDebug::LogErrorFormat("AddCardStar fail, cardStarDId:{0}", cardStarDId);
        return false;
    }
    // The first argument is the key, the second builds a new stack, whose count starts at 0. A new
    // id thus ends at 1, and a stack of 4 at 5.
    auto [it, added] = cardStarSaveData.cardStars.try_emplace(cardStarDId, cardStarDId);
    // Passes the same bound that CCardStarData::Validate checks.
    it->second.count = CSavedBounds::AddCapped(it->second.count, 1, CSavedBounds::kMaxStackCount);
    isSaveData = true;
    return true;
}

bool CCardStarMgr::AddCardStar(const std::string& cardStarDId, int count) {
    // One copy at a time, so each goes through the row check and the cap; a count of 0 or less
    // adds nothing.
    for (int i = 0; i < count; ++i) AddCardStar(cardStarDId);
    return true;
}

bool CCardStarMgr::RemoveCardStar(const std::string& cardStarDId, int count) {
    CCardStarData* stack = GetCardStarData(cardStarDId);
    if (!stack || stack->count < count) return false;
    // Taking the last copy erases the stack instead of leaving it at 0: from 3 copies, removing 3
    // drops the entry and removing 2 leaves 1. IsAnyCardStarCanEquip counts on a stack having a
    // copy to place.
    if (stack->count == count) {
        cardStarSaveData.cardStars.erase(cardStarDId);
    } else {
        stack->count -= count;
    }
    isSaveData = true;
    return true;
}

// ---- the star array ----

CCardStarData* CCardStarMgr::GetSlotCardStar(int slotIndex) {
    return cardStarSaveData.cardStarSlot.get(slotIndex);
}

int CCardStarMgr::GetSlotCardStarCountByType(const std::string& cardStarType) const {
    int n = 0;
    // Counts by Type, not id, so two different star gems of one Type add up to 2.
    // CheckEquipCardStar uses this to allow one per Type.
    for (const auto& [slot, star] : cardStarSaveData.cardStarSlot) {
        if (star.type() == cardStarType) n += star.count;
    }
    return n;
}

int CCardStarMgr::GetSlotCardStarCount(const std::string& cardStarDId) const {
    int n = 0;
    for (const auto& [slot, star] : cardStarSaveData.cardStarSlot) {
        if (star.cardStarDId == cardStarDId) n += star.count;
    }
    return n;
}

int CCardStarMgr::GetLeftCount(const std::string& cardStarDId) const {
    // Owned 3 with 1 placed leaves 2. Placing does not lower the stack, so this subtraction is
    // what keeps a placed copy from being offered again.
    return GetCardStarCount(cardStarDId) - GetSlotCardStarCount(cardStarDId);
}

std::vector<CCardStarData> CCardStarMgr::GetLeftCardStarList() const {
    std::vector<CCardStarData> list;
    for (const auto& [id, stack] : cardStarSaveData.cardStars) {
        // The same sum as GetLeftCount, with the stack already at hand, so it need not be found
        // again.
        int left = stack.count - GetSlotCardStarCount(id);
        if (left <= 0) continue;
        // A fresh record with its own count; the stored stack keeps the full number.
        CCardStarData record(id);
        record.count = left;
        list.push_back(std::move(record));
    }
    return list;
}

bool CCardStarMgr::IsCanEquipCardStar(const std::string& cardStarDId) const {
    // The row test is needed because CheckEquipCardStar answers 0 for an id without a row as long
    // as a slot is free.
    return CheckEquipCardStar(cardStarDId) == 0 && CCardStarDesignData::GetData(cardStarDId);
}

int CCardStarMgr::CheckEquipCardStar(const std::string& cardStarDId) const {
    auto row = CCardStarDesignData::GetData(cardStarDId);
    // Tested before the free slots, so a full array that already holds this Type gives -1, not -2.
    if (row && GetSlotCardStarCountByType(row->Type) > 0) return -1;
    if (static_cast<int>(cardStarSaveData.cardStarSlot.size()) >= kMaxSlotCount) return -2;
    return 0;
}

bool CCardStarMgr::IsAnyCardStarCanEquip() const {
    if (static_cast<int>(cardStarSaveData.cardStarSlot.size()) >= kMaxSlotCount) return false;
    for (const auto& [id, stack] : cardStarSaveData.cardStars) {
        // No left count is needed: a placed copy would show its own Type in the array, so a count
        // of 0 also means that no copy of this stack is placed.
        if (GetSlotCardStarCountByType(stack.type()) == 0) return true;
    }
    return false;
}

bool CCardStarMgr::EquipCardStar(const std::string& cardStarDId, int slotIndex) {
    if (!CCardStarDesignData::GetData(cardStarDId)) {
        CDebug::LogErrorFormat("EquipCardStar fail, cardStarDId:{0}", cardStarDId);
        return false;
    }
    // An occupied slot is refused, not replaced; a swap has to go through UnEquipCardStar first.
    if (cardStarSaveData.cardStarSlot.contains(slotIndex)) return false;
    CCardStarData placed(cardStarDId);
    // The constructor leaves the count at 0, and the slot counts add this field, so a record left
    // at 0 would be invisible to them.
    placed.count = 1;
    cardStarSaveData.cardStarSlot.insert_or_assign(slotIndex, std::move(placed));
    isSaveData = true;
    return true;
}

bool CCardStarMgr::UnEquipCardStar(int slotIndex) {
    // erase tells whether the slot held anything; an empty slot returns false and causes no save.
    if (!cardStarSaveData.cardStarSlot.erase(slotIndex)) return false;
    isSaveData = true;
    return true;
}

// ---- effects ----

bool CCardStarMgr::IsCardStarEffectTarget(const CCardStarData& star, const std::string& cardDId,
                                          int upLevel) {
    // Works by exclusion: each test below can only reject the card, and a card that passes them
    // all is a target. A card id without a row is never one.
    auto card = CCardDesignData::GetData(cardDId);
    if (!card) return false;
    const std::string target = star.target();
    // This test and the next two tie a target text to one card Type: 1, 2 or 3.
    if (target == "前排" && card->Type != "1") return false;
    if (target == "后排" && card->Type != "2") return false;
    if (target == "魔法卡" && card->Type != "3") return false;
    // With this flag the target column holds a card name, and with the next one a Catalog value;
    // either has to match exactly.
    if (IsYes(star.activateWithCard()) && target != card->Name) return false;
    if (IsYes(star.activateWithJob()) && target != card->Catalog) return false;
    // Star gems with this target act on no card; GetCardStarMasterBuffList collects them instead.
    if (target == "召唤师") return false;
    const std::string strengthen = star.activateStrengthen();
    // With "3" in the column, levels 0 to 2 are rejected and 3 passes. An empty text sets no
    // minimum.
    if (!strengthen.empty() && upLevel < CTextNumber::ToInt(strengthen)) return false;
    return true;
}

namespace {

// Calls f(star, cardRow) for every star gem of the array that acts on the card.
template <typename F>
void ForEachActing(const std::string& cardDId, int upLevel, const CCardStarMgr::SlotList& slots,
                   F&& f) {
    if (slots.empty()) return;  // most cards of a battle carry no gems: skip the row look-up
    // Fetched once and handed to each f, which is how GetCardStarAtk reads the card's Type without
    // a look-up of its own.
    auto card = CCardDesignData::GetData(cardDId);
    if (!card) return;
    for (const auto& [slot, star] : slots) {
        if (CCardStarMgr::IsCardStarEffectTarget(star, cardDId, upLevel)) f(star, *card);
    }
}

// A parameter that must be set: skipped when empty, an integer otherwise.
int AddParam(int sum, const std::string& text) {
    // Returns the new sum instead of changing an argument: 10 with "5" gives 15, and with an empty
    // text stays 10.
    return text.empty() ? sum : sum + CTextNumber::ToInt(text);
}

}  // namespace

int CCardStarMgr::GetCardStarAtk(const std::string& cardDId, int upLevel, const SlotList& slots) {
    int sum = 0;
    ForEachActing(cardDId, upLevel, slots, [&](const CCardStarData& star, const auto& card) {
        const std::string effect = star.effectType();
        if (effect == "attr_atk") {
            // attr_atk keeps its attack in Param1. attr_hp_atk below holds HP there and attack in
            // Param2, so GetCardStarHP and this method read different columns of the same star
            // gem.
            if (IsHeroType(card.Type)) sum = AddParam(sum, star.param1());
        } else if (effect == "attr_hp_atk") {
            if (IsHeroType(card.Type)) sum = AddParam(sum, star.param2());
        } else if (effect == "attr_magic" && card.Type == "3") {
            // The skill questions need a card record, so a temporary one is built at the same
            // level, and only for a magic card. An attack skill takes Param1, a heal skill Param2,
            // any other skill nothing.
            CCardData magic(cardDId, upLevel);
            if (magic.IsAttackSkillCard()) {
                sum = AddParam(sum, star.param1());
            } else if (magic.IsHealSkillCard()) {
                sum = AddParam(sum, star.param2());
            }
        }
    });
    return sum;
}

int CCardStarMgr::GetCardStarHP(const std::string& cardDId, int upLevel, const SlotList& slots) {
    int sum = 0;
    ForEachActing(cardDId, upLevel, slots, [&](const CCardStarData& star, const auto&) {
        const std::string effect = star.effectType();
        // There is no Type test as in GetCardStarAtk: whichever card the star gem acts on gets the
        // HP, and both effects keep it in Param1.
        if (effect == "attr_hp_atk" || effect == "attr_hp") sum = AddParam(sum, star.param1());
    });
    return sum;
}

int CCardStarMgr::GetCardStarCrit(const std::string& cardDId, int upLevel, const SlotList& slots) {
    int sum = 0;
    ForEachActing(cardDId, upLevel, slots, [&](const CCardStarData& star, const auto&) {
        // Acting star gems add up: "5" and "3" give 8. GetCardStarDodge works the same way.
        if (star.effectType() == "attr_crit") sum = AddParam(sum, star.param1());
    });
    return sum;
}

int CCardStarMgr::GetCardStarDodge(const std::string& cardDId, int upLevel, const SlotList& slots) {
    int sum = 0;
    ForEachActing(cardDId, upLevel, slots, [&](const CCardStarData& star, const auto&) {
        if (star.effectType() == "attr_dodge") sum = AddParam(sum, star.param1());
    });
    return sum;
}

CCardStarMgr::BehaverList CCardStarMgr::GetCardStarBehaverList(const std::string& cardDId,
                                                               int upLevel, const SlotList& slots) {
    BehaverList list;
    ForEachActing(cardDId, upLevel, slots, [&](const CCardStarData& star, const auto&) {
        const std::string effect = star.effectType();
        if (effect == "skill_param") {
            const std::string name = star.param1();
            // Leaves the lambda for this star gem only; ForEachActing goes on with the next slot.
            if (name.empty()) return;
            int p2 = BehaverParam(star.param2());
            int p3 = BehaverParam(star.param3());
            // Star gems naming the same behaviour share one entry, summed place by place: 1 and 2
            // from one, 3 and 4 from another give {4, 6, 0}. The third number is not written in
            // this method.
            auto [it, added] = list.try_emplace(name, std::array<int, 3>{0, 0, 0});
            it->second[0] += p2;
            it->second[1] += p3;
        } else if (effect == "attr_magic") {
            const std::string p3 = star.param3();
            if (p3.empty()) return;
            // Param3 of attr_magic goes under this fixed name and uses the first number only. A
            // skill_param star gem with the same name in Param1 adds to the same entry.
            auto [it, added] = list.try_emplace("hero_add_dmg_reduce", std::array<int, 3>{0, 0, 0});
            it->second[0] += BehaverParam(p3);
        }
    });
    return list;
}

CCardStarMgr::BuffList CCardStarMgr::GetCardStarBuffList(const std::string& cardDId, int upLevel,
                                                         const SlotList& slots) {
    BuffList list;
    ForEachActing(cardDId, upLevel, slots, [&](const CCardStarData& star, const auto&) {
        // One pair per star gem, unmerged: two with the same skill give two pairs. Both texts are
        // passed on unconverted.
        if (star.effectType() == "battle_skill") list.push_back({star.param1(), star.param2()});
    });
    return list;
}

CCardStarMgr::BuffList CCardStarMgr::GetCardStarMasterBuffList(const SlotList& slots) {
    BuffList list;
    // Walks the slots directly, since ForEachActing needs a card row and its filter rejects
    // exactly this target.
    for (const auto& [slot, star] : slots) {
        if (star.target() == "召唤师" && star.effectType() == "battle_skill") {
            list.push_back({star.param1(), star.param2()});
        }
    }
    return list;
}

int CCardStarMgr::GetCardStarAtk(const std::string& cardDId, int upLevel) const {
    // Three arguments select the static overload, so this does not call itself. The wrappers below
    // follow the same pattern.
    return GetCardStarAtk(cardDId, upLevel, cardStarSaveData.cardStarSlot);
}
int CCardStarMgr::GetCardStarHP(const std::string& cardDId, int upLevel) const {
    return GetCardStarHP(cardDId, upLevel, cardStarSaveData.cardStarSlot);
}
int CCardStarMgr::GetCardStarCrit(const std::string& cardDId, int upLevel) const {
    return GetCardStarCrit(cardDId, upLevel, cardStarSaveData.cardStarSlot);
}
int CCardStarMgr::GetCardStarDodge(const std::string& cardDId, int upLevel) const {
    return GetCardStarDodge(cardDId, upLevel, cardStarSaveData.cardStarSlot);
}
CCardStarMgr::BuffList CCardStarMgr::GetCardStarBuffList(const std::string& cardDId,
                                                         int upLevel) const {
    return GetCardStarBuffList(cardDId, upLevel, cardStarSaveData.cardStarSlot);
}
CCardStarMgr::BehaverList CCardStarMgr::GetCardStarBehaverList(const std::string& cardDId,
                                                               int upLevel) const {
    return GetCardStarBehaverList(cardDId, upLevel, cardStarSaveData.cardStarSlot);
}
CCardStarMgr::BuffList CCardStarMgr::GetCardStarMasterBuffList() const {
    return GetCardStarMasterBuffList(cardStarSaveData.cardStarSlot);
}

double CCardStarMgr::GetCardStarBattleSpeed() const {
    for (const auto& [slot, star] : cardStarSaveData.cardStarSlot) {
        // Leaves at the first match, so unlike the sums above a second such star gem adds nothing.
        // No card is involved, hence no target or level test.
        if (star.effectType() == "battle_speed") return CTextNumber::ToDecimal(star.param1());
    }
    return 1;
}

int CCardStarMgr::GetCardStarBattleRewardPercent() const {
    for (const auto& [slot, star] : cardStarSaveData.cardStarSlot) {
        if (star.effectType() == "battle_reward") return CTextNumber::ToInt(star.param1());
    }
    return 0;
}

// ---- decomposing and exchanging ----

bool CCardStarMgr::IsCanDecomposeCardStar(const std::string& cardStarDId, int count) const {
    if (!CCardStarDesignData::GetData(cardStarDId)) return false;
    int owned = GetCardStarCount(cardStarDId);
    // The first test is not covered by the second: with 0 owned and a count of 0, owned >= count
    // would hold.
    return owned > 0 && owned >= count;
}

bool CCardStarMgr::IsDecomposeInclueSlotCardStar(const std::string& cardStarDId, int count) const {
    // With 3 owned and 1 placed, 2 are free: a count of 3 answers true, a count of 2 false.
    return GetLeftCount(cardStarDId) < count;
}

bool CCardStarMgr::DecomposeCardStar(const std::string& cardStarDId, int count,
                                     std::vector<CCardRewardData>& outRewards) {
    // 1.
    outRewards.clear();
    // 2.
    if (!IsCanDecomposeCardStar(cardStarDId, count)) return false;
    // The check above has already found this row, so it is read further down without a null test.
    auto row = CCardStarDesignData::GetData(cardStarDId);
    if (!RemoveCardStar(cardStarDId, count)) return false;
    // 3.
    RemoveCardStarFromSlot(cardStarDId);
    // 4. Only star gems that stages never hand out give another one back.
    if (row->GkaOpt == kNoLevelGen) {
        int quality = CTextNumber::ToInt(row->Quality);
        for (int i = 0; i < count; ++i) {
            std::string drawn = CDataTableHelper::RandomOneDidByXMangQuality(quality);
            // An empty draw is passed over, so outRewards can hold fewer lines than count.
            if (drawn.empty()) continue;
            AddCardStar(drawn);
            // A report for display: the copy was credited in the line above, so passing this list
            // to SendReward would add it a second time. The numbers are count 1, quality 0 and
            // level 1.
            outRewards.emplace_back(CCardRewardMgr::eRewardType::CardStar, drawn, 1, 0, 1);
        }
    }
    // 5.
    return true;
}

void CCardStarMgr::RemoveCardStarFromSlot(const std::string& cardStarDId) {
    if (GetCardStarCount(cardStarDId) == 0) {
        // Slot numbers are gathered first and erased after the loop, because erasing from the map
        // while iterating over it would disturb the walk.
        std::vector<int> emptied;
        for (const auto& [slot, star] : cardStarSaveData.cardStarSlot) {
            if (star.cardStarDId == cardStarDId) emptied.push_back(slot);
        }
        for (int slot : emptied) cardStarSaveData.cardStarSlot.erase(slot);
    }
    isSaveData = true;
}

bool CCardStarMgr::IsCanExchangeCardStar(const std::string& cardStarDId, int count) const {
    // Goes by free copies, where decomposing goes by owned ones: with 3 owned and 1 placed, an
    // offer of 3 is refused.
    return CCardStarDesignData::GetData(cardStarDId) && GetLeftCount(cardStarDId) >= count;
}

bool CCardStarMgr::ExchangeCardStar(const ExchangeList& cardStarDIdList,
                                    std::string& newCardStarDId) {
    // 1.
    newCardStarDId.clear();
    // 2.
    int q = 0;
    // The whole list is checked before anything is removed, so a refusal leaves the stacks as they
    // were. An empty list leaves q at 0, which is refused below, as is quality 5, which has no
    // next one.
    for (const auto& [id, count] : cardStarDIdList) {
        if (!IsCanExchangeCardStar(id, count)) return false;
        q = CTextNumber::ToInt(CCardStarDesignData::GetData(id)->Quality);
    }
    // 3.
    if (q == 0 || q + 1 > 5) return false;
    // 4.
    std::string drawn = CDataTableHelper::RandomOneDidByXMangQuality(q + 1);
    // The draw comes before the removal, so when nothing can be drawn the offered star gems are
    // kept.
    if (drawn.empty()) return false;
    // 5.
    for (const auto& [id, count] : cardStarDIdList) RemoveCardStar(id, count);
    // 6.
    AddCardStar(drawn);
    // Set only on success; on every earlier return the caller finds an empty text.
    newCardStarDId = drawn;
    return true;
}

// ---- load and save ----

bool CCardStarMgr::LoadData() {
    // SaveDataToFile builds its name from the same constant through the same call, so both meet at
    // one file.
    SerializeHelper::FileToObject(
        CPlayerData::GetInstance()->GetSaveFileName(CCardStarSaveData::saveFileName),
        cardStarSaveData);
    return true;
}

bool CCardStarMgr::TrySaveData() {
    if (!isSaveData) return false;
    SaveDataToFile();
    // Lowered only after the write has returned, so an exception thrown from it would leave the
    // flag up for the next try.
    isSaveData = false;
    return true;
}

void CCardStarMgr::SaveDataToFile() {
    // Writes whether or not the flag is raised and does not lower it; that is left to TrySaveData.
    SerializeHelper::ObjectToFile(cardStarSaveData, CPlayerData::GetInstance()->GetSaveFileName(
                                                        CCardStarSaveData::saveFileName));
}
