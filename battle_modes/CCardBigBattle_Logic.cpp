/*
 * Computes an entire big battle in one go and leaves a replay of it. Init turns the player's cards
 * and the stage's enemy cards into a pile per side and sums up each side's star gems;
 * RunUntilFinish then draws and attacks round by round, recording draws, attacks and the winner.
 * allCards owns the cards, while piles and field lists hold plain pointers, so a card that has
 * died can still be looked up by its Rid. Init must come first, and since RunUntilFinish clears
 * the side lists at its end, one object fights one battle.
 */
#include "battle_modes/CCardBigBattle_Logic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardHeroData.h"
#include "core/CDebug.h"
#include "core/CUtil.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "design_data/CTextNumber.h"
#include "player/CCardData.h"
#include "player/CPlayerData.h"

namespace {

constexpr int kSides = 2;

// A float cut toward zero, held inside the int range.
int TruncToInt(float value) {
    if (!(value == value)) return 0;  // NaN
    // 2147483520 is the largest float below 2 to the power 31. Casting a float outside the int
    // range is undefined, so both ends are caught before the cast; 2.9 becomes 2 and -2.9 becomes
    // -2.
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The gem ids of a star array, by slot number.
std::vector<std::string> BySlot(const CCardStarMgr::SlotList& slots) {
    std::vector<std::pair<int, std::string>> sorted;
    sorted.reserve(slots.size());
    for (const auto& [slot, star] : slots) sorted.emplace_back(slot, star.cardStarDId);
    // Compares slot numbers only; being stable, it keeps entries with the same slot in the order
    // they came in.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> ids;
    ids.reserve(sorted.size());
    for (auto& entry : sorted) ids.push_back(std::move(entry.second));
    return ids;
}

}  // namespace

// ---- star-gem attributes ----

void CCardBigBattle_MasterAttr::AddAttrWithXMangDid(const std::string& did) {
    // Adds one gem to the side's totals. An unknown gem is logged, one meant for another battle
    // type is passed over silently, and one with an effect not listed below is still noted as
    // equipped but changes no attribute. The same gem given twice counts twice.
    const auto row = CCardStarDesignData::GetData(did);
    if (!row) {
        CDebug::LogErrorFormat("团战星芒{0}不存在", did);
        return;
    }
    if (row->BattleType != "团战") return;
    xmangEquiped.push_back(did);
    std::sort(xmangEquiped.begin(), xmangEquiped.end());
    const int amount = CDataTableHelper::ParseInt(row->Param2);
    const float value = static_cast<float>(amount);
    const std::string& effect = row->Param1;
    // Rates are stored as fractions, so a parameter of 15 adds 0.15. The magic card bonus is the
    // exception: it is added as a whole number, because UtilCalcAtk adds it straight to a card's
    // quality.
    if (effect == "暴击") {
        critical += value / 100.0f;
    } else if (effect == "闪避") {
        dodge += value / 100.0f;
    } else if (effect == "减伤") {
        resistence += value / 100.0f;
    } else if (effect == "魔法卡效果I" || effect == "魔法卡效果II") {
        magicCardAdd += static_cast<float>(amount);
    } else if (effect == "连击") {
        doubleAttack += value / 100.0f;
    }
}

void CCardBigBattle_MasterAttr::Dump() const {
    CDebug::LogFormat("团战属性: 暴{0} 连{1} 减{2} 闪{3} 魔{4}", critical, doubleAttack, resistence,
                      dodge, magicCardAdd);
}

// ---- the logic ----

CCardBigBattle_Logic::CCardBigBattle_Logic()
    : sideMaster(kSides), sideSpareCards(kSides), sideBatingCards(kSides) {}

// Blue goes first because both steps append to origCardPileSize, which makes entry 0 blue and
// entry 1 red. It also gives blue the lower Rids. gkaIndex has to be set before the red side is
// built from it, and pBigBattle before either, or AddToPile has nobody to hand the hero data to.
void CCardBigBattle_Logic::Init(int gkaIndex_) {
    gkaIndex = gkaIndex_;
    InitBlueData();
    InitRedData();
}

// The Rid is the card's index in allCards. Cards are not taken out of that list when they die, so
// their Rids stay valid.
CCardBigBattle_CardAttr* CCardBigBattle_Logic::GetCardAttr(int Rid) const {
    if (Rid < 0 || static_cast<std::size_t>(Rid) >= allCards.size()) return nullptr;
    return allCards[static_cast<std::size_t>(Rid)].get();
}

CCardBigBattle_MasterAttr* CCardBigBattle_Logic::GetMasterAttr(int iSide) {
    if (iSide < 0 || static_cast<std::size_t>(iSide) >= sideMaster.size()) return nullptr;
    return &sideMaster[static_cast<std::size_t>(iSide)];
}

// Null for a side out of range, and for both sides once RunUntilFinish has cleared the lists, so
// callers have to test the result.
CCardBigBattle_Logic::SideCards* CCardBigBattle_Logic::Spare(int iSide) {
    if (iSide < 0 || static_cast<std::size_t>(iSide) >= sideSpareCards.size()) return nullptr;
    return &sideSpareCards[static_cast<std::size_t>(iSide)];
}
CCardBigBattle_Logic::SideCards* CCardBigBattle_Logic::Bating(int iSide) {
    if (iSide < 0 || static_cast<std::size_t>(iSide) >= sideBatingCards.size()) return nullptr;
    return &sideBatingCards[static_cast<std::size_t>(iSide)];
}
// Reuses the bounds check of the non-const overload; the cast changes nothing, as the list is
// handed back as const.
const CCardBigBattle_Logic::SideCards* CCardBigBattle_Logic::Spare(int iSide) const {
    return const_cast<CCardBigBattle_Logic*>(this)->Spare(iSide);
}
const CCardBigBattle_Logic::SideCards* CCardBigBattle_Logic::Bating(int iSide) const {
    return const_cast<CCardBigBattle_Logic*>(this)->Bating(iSide);
}

// The gems are summed before the cards enter the pile, because AddToPile fixes a magic card's
// attack from the side's bonus at that moment; a gem added later would not reach it.
void CCardBigBattle_Logic::InitBlueData() {
    // 1.
    std::vector<std::shared_ptr<CCardHeroData>> heroes;
    for (const CCardData& entry : CPlayerData::GetInstance()->GetBigBattleCardList()) {
        // Built from id and quality alone, with a count of 1, so each entry of the list puts one
        // card into the battle.
        CCardData card(entry.cardDId, entry.quality);
        card.count = 1;
        card.pId = 0;
        heroes.push_back(std::make_shared<CCardHeroData>("", card));
    }
    // 3. In slot order, whatever order the gems were equipped in: the attributes are
    // float sums, so the same star array always gives the same battle.
    CCardBigBattle_MasterAttr& master = sideMaster[0];
    for (const std::string& did : BySlot(CPlayerData::GetInstance()->GetCardStarSlotList())) {
        master.AddAttrWithXMangDid(did);
    }
    master.Dump();
    // 4.
    for (auto& hero : heroes) AddToPile(0, std::move(hero));
    // 2. The pile as built: a card left out for its type is not in it.
    origCardPileSize.push_back(UtilGetSpareCount(0));
}

void CCardBigBattle_Logic::InitRedData() {
    // 1.
    if (!CDataTableHelper::GetXMLCardElemets(CDataTable::XSYSTEMINDEX, gkaIndex)) {
        // Only logged: the build goes on with whatever the stage lookups below return.
        CDebug::LogErrorFormat("团战关卡{0}不存在", gkaIndex);
    }
    // The enemy's star slots are used twice, for creating the cards here and for the side's
    // attributes below.
    const auto slots = CCardBattle::CreateCardStatList(CDataTable::XSYSTEMINDEX, gkaIndex);
    auto heroes = CCardBattle::CreateCardListByElement(
        CDataTableHelper::GetGkaEnemyCardGroup(CDataTable::XSYSTEMINDEX, gkaIndex), slots);
    // 3.
    CCardBigBattle_MasterAttr& master = sideMaster[1];
    for (const std::string& did : BySlot(slots)) master.AddAttrWithXMangDid(did);
    master.Dump();
    // 4.
    for (auto& hero : heroes) AddToPile(1, std::move(hero));
    // 2.
    origCardPileSize.push_back(UtilGetSpareCount(1));
}

// Makes the battle's own record of a hero card and puts it into the list of its type. The type
// must be 1, 2 or 3, because it is used directly as the index into the side's lists; list 0 stays
// empty. Null hero data is ignored.
void CCardBigBattle_Logic::AddToPile(int iSide, std::shared_ptr<CCardHeroData> heroData) {
    if (!heroData) return;
    int type = 0;
    const std::string& typeText = heroData->type();
    if (!CTextNumber::TryInt(typeText, type) || type < TYPE_MELEE || type > TYPE_MAGIC) {
        // Summoner and super-hero cards (and rows without a type) have no place here.
        CDebug::LogErrorFormat("团战卡片{0}的类型\"{1}\"不是近战、远程或魔法，不参战",
                               heroData->cardDId, typeText);
        return;
    }
    auto card = std::make_unique<CCardBigBattle_CardAttr>();
    card->cardType = static_cast<CCardBigBattle_CardAttr::CardType>(type);
    card->hp = heroData->hp;
    card->maxHp = heroData->hp;
    card->atk = UtilCalcAtk(iSide, *heroData);
    card->iSide = iSide;
    card->Did = heroData->cardDId;
    (*Spare(iSide))[static_cast<std::size_t>(type)].push_back(card.get());
    // Taken before the push below, so the size is exactly the index the card is about to get. The
    // pointer already in the pile stays good, since moving a unique_ptr does not move the card.
    card->Rid = static_cast<int>(allCards.size());
    // Copied out because card is empty after the move into allCards.
    const int rid = card->Rid;
    allCards.push_back(std::move(card));
    if (pBigBattle) pBigBattle->AddCardHeroData(rid, std::move(heroData));
}

// A magic card does not use its own atk: its attack is its quality plus the side's magic bonus, so
// quality 4 with a bonus of 2.0 gives 6. The sum is made in 64 bits and clamped, so a huge bonus
// cannot overflow. Melee and ranged cards keep their atk.
int CCardBigBattle_Logic::UtilCalcAtk(int iSide, CCardHeroData& heroData) {
    if (heroData.type() == "3") {
        const CCardBigBattle_MasterAttr* master = GetMasterAttr(iSide);
        const int add = master ? TruncToInt(master->magicCardAdd) : 0;
        return static_cast<int>(std::clamp<int64_t>(int64_t{heroData.configQuality()} + add,
                                                    std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
    }
    return heroData.atk;
}

// Adds up lists 1 to 3, since list 0 holds no cards. A missing side counts as 0, which is also the
// answer for both sides after the battle.
int CCardBigBattle_Logic::UtilGetBatingCount(int iSide) const {
    const SideCards* field = Bating(iSide);
    if (!field) return 0;
    return static_cast<int>((*field)[1].size() + (*field)[2].size() + (*field)[3].size());
}

int CCardBigBattle_Logic::UtilGetSpareCount(int iSide) const {
    const SideCards* pile = Spare(iSide);
    if (!pile) return 0;
    return static_cast<int>((*pile)[1].size() + (*pile)[2].size() + (*pile)[3].size());
}

// Plays at most MAX_ROUND rounds. Blue opens the first one and the opening side changes each
// round. Both sides draw before anyone attacks; then come magic, melee and ranged attacks, the
// opener first in each.
void CCardBigBattle_Logic::RunUntilFinish() {
    // 1.
    replay = std::make_unique<CCardBigBattle_Replay>();
    int first = 0;
    // 2.
    for (int round = 0; round < MAX_ROUND; ++round) {
        ++iRound;
        const int second = UtilFlipSide(first);
        LogicDrawCard(first);
        LogicDrawCard(second);
        LogicAttack(first, TYPE_MAGIC, ACT_MAGIC_ATTACK);
        // Magic cards act once and leave, which frees their places for the next draw.
        LogicRemoveCards(first, TYPE_MAGIC);
        LogicAttack(second, TYPE_MAGIC, ACT_MAGIC_ATTACK);
        LogicRemoveCards(second, TYPE_MAGIC);
        // Losses count at once: a card killed in an earlier step has left its list and no longer
        // strikes in this round.
        LogicAttack(first, TYPE_MELEE, ACT_MELEE_ATTACK);
        LogicAttack(second, TYPE_MELEE, ACT_MELEE_ATTACK);
        LogicAttack(first, TYPE_RANGE, ACT_RANGE_ATTACK);
        LogicAttack(second, TYPE_RANGE, ACT_RANGE_ATTACK);
        // Looks at the field only. A side with nothing left on it ends the battle here even if its
        // pile still holds cards, because drawing happens only at the start of a round.
        if (UtilGetBatingCount(0) == 0 || UtilGetBatingCount(1) == 0) break;
        first = second;
    }
    // 3.
    replay->PlayWithDebugLog();
    // 4.
    int winner = 0;
    // The order of the test settles the odd cases: if both fields are empty, red wins; if the
    // rounds run out with cards on both fields, blue wins.
    if (UtilGetBatingCount(0) == 0) {
        winner = 1;
        LogicWin(1);
        CDebug::Log("敌方胜利");
    } else {
        LogicWin(0);
        CDebug::Log("我方胜利");
    }
    // A second call finds no side lists: nothing is left on any field.
    const SideCards* field = Bating(winner);
    auto left = [field](int type) {
        return field ? (*field)[static_cast<std::size_t>(type)].size() : std::size_t{0};
    };
    CDebug::LogFormat("剩余近战卡{0} 远程卡{1} 魔法卡{2}", left(TYPE_MELEE), left(TYPE_RANGE),
                      left(TYPE_MAGIC));
    // 5.
    sideSpareCards.clear();
    // Drops pointers only; the cards themselves live on in allCards.
    sideBatingCards.clear();
}

// Fills the field from the pile, up to MAX_BATING_CARD: with 3 free places and 10 spare cards it
// draws 3, with 3 free places and 2 spare cards it draws 2. With a full field or an empty pile
// nothing is drawn or recorded.
void CCardBigBattle_Logic::LogicDrawCard(int iSide) {
    SideCards* pile = Spare(iSide);
    SideCards* field = Bating(iSide);
    if (!pile || !field) return;
    // 1.
    const int n = std::min(UtilGetSpareCount(iSide), MAX_BATING_CARD - UtilGetBatingCount(iSide));
    if (n <= 0) return;
    // 2.
    CardList drawn;
    drawn.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        int type = 0;
        // Ends because n is no larger than the pile, so at least one list still has a card on
        // every pass. The type is drawn before the card, so the chance of a type does not follow
        // how many cards it has left.
        do {
            type = CUtil::Rand(1, 4);
        } while (type < TYPE_MELEE || type > TYPE_MAGIC || (*pile)[type].empty());
        CardList& from = (*pile)[static_cast<std::size_t>(type)];
        const int position = CUtil::Rand(0, static_cast<int>(from.size()));
        CCardBigBattle_CardAttr* card = from[static_cast<std::size_t>(position)];
        // The card leaves the pile before the next pass, so it cannot be drawn twice.
        from.erase(from.begin() + position);
        (*field)[static_cast<std::size_t>(type)].push_back(card);
        drawn.push_back(card);
    }
    // 3.
    if (replay) replay->AddDrawCard(iRound, iSide, drawn);
}

// Lets each card of one type spend its damage on the other side, carrying what is left over to the
// next target. Example: attack 10 against a resistence of 0.25 loses floor(2.5) = 2 and leaves 8;
// a critical makes 16, a double attack 32. A target with 20 hp dies and the other 12 go to the
// next one.
void CCardBigBattle_Logic::LogicAttack(int iSide, int iType, int iAction) {
    SideCards* field = Bating(iSide);
    const int defSide = UtilFlipSide(iSide);
    SideCards* defField = Bating(defSide);
    if (!field || !defField || iType < TYPE_MELEE || iType > TYPE_MAGIC) return;
    const CCardBigBattle_MasterAttr& attacker = sideMaster[static_cast<std::size_t>(iSide)];
    const CCardBigBattle_MasterAttr& defender = sideMaster[static_cast<std::size_t>(defSide)];
    CCardBigBattle_Replay::ActionList entries;
    // The attackers' list is never changed here: only the other side's cards die.
    for (CCardBigBattle_CardAttr* card : (*field)[static_cast<std::size_t>(iType)]) {
        // 1.
        int a = card->atk;
        // Both are rolled once per attacking card, not per hit, and they stack to four times the
        // damage.
        const bool crit = CUtil::RandomTrueFalse(attacker.critical, 1.0f);
        const bool twice = CUtil::RandomTrueFalse(attacker.doubleAttack, 1.0f);
        if (defender.resistence > 0) {
            // The cut is rounded down, so small attacks may lose nothing: 3 at 0.25 gives
            // floor(0.75) = 0. The subtraction is done in double, which holds every int exactly,
            // and a resistence of 1 or more leaves 0.
            const float cut = std::floor(defender.resistence * static_cast<float>(a));
            const double left = static_cast<double>(a) - static_cast<double>(cut);
            a = left > 0 ? static_cast<int>(left) : 0;
        }
        // 64 bits, because two doublings can exceed the int range.
        int64_t damage = a;
        if (crit) damage *= 2;
        if (twice) damage *= 2;
        // 2.
        int hits = 0;
        while (damage > 0) {
            // Bounds the loop: a dodged hit leaves its target on the field, so a card can make
            // more hits than there are defenders.
            if (hits == MAX_HITS_PER_CARD) {
                CDebug::LogError("死循环,value一直大于0");
                break;
            }
            CCardBigBattle_CardAttr* target = UtilGetInjured(defSide);
            if (!target) break;
            const bool dodged = CUtil::RandomTrueFalse(defender.dodge, 1.0f);
            // Never more than the target's hp, so hp stops at exactly 0, which the death test
            // below relies on. It also keeps the value within int.
            const int hit = static_cast<int>(std::min<int64_t>(damage, target->hp));
            const int before = target->hp;
            if (!dodged) {
                target->injured = true;
                target->hp -= hit;
            }
            auto entry = std::make_unique<CCardBigBattle_Replay::ActionData>();
            entry->atkData = {card->Rid, card};
            entry->defData = {target->Rid, target};
            entry->dmgData.dmg = dodged ? 0 : hit;
            // The hp values are stored as numbers because the card itself goes on changing in
            // later hits.
            entry->dmgData.hpBefore = before;
            entry->dmgData.hpAfter = target->hp;
            if (dodged) entry->dmgData.otherEffect += "闪避";
            if (crit) entry->dmgData.otherEffect += "暴击";
            // A magic card's double attack still raises its damage but is not tagged.
            if (twice && card->cardType != CCardBigBattle_CardAttr::MAGIC) {
                entry->dmgData.otherEffect += "连击";
            }
            if (target->hp == 0) {
                entry->deadData = CCardBigBattle_Replay::DeadData{target->Rid, target};
                // The dead card leaves its list at once, so the next search cannot pick it again.
                // The find succeeds because the target was taken from the list of its own type.
                CardList& list = (*defField)[static_cast<std::size_t>(target->cardType)];
                list.erase(std::find(list.begin(), list.end(), target));
            }
            entries.push_back(std::move(entry));
            // Also spent on a dodge: with 32 damage against a dodging card of 20 hp, the card
            // loses nothing and 12 damage remain.
            damage -= hit;
            ++hits;
        }
    }
    // 4.
    if (!entries.empty() && replay) {
        replay->AddAttack(iRound, iSide, iAction, std::move(entries));
    }
}

// A wounded card comes before a random one, so damage finishes off one card before it opens
// another. Null when the list is empty.
CCardBigBattle_CardAttr* CCardBigBattle_Logic::UtilGetInjured(int iSide, int iType) {
    SideCards* field = Bating(iSide);
    if (!field || iType < 0 || iType > TYPE_MAGIC) return nullptr;
    const CardList& list = (*field)[static_cast<std::size_t>(iType)];
    if (list.empty()) return nullptr;
    for (CCardBigBattle_CardAttr* card : list) {
        if (card->injured) return card;
    }
    return list[static_cast<std::size_t>(CUtil::Rand(0, static_cast<int>(list.size())))];
}

// Chooses among melee and ranged cards only; magic cards are never hit, so a side with nothing
// else on the field offers no target. A wounded card of either type goes first, and when neither
// or both are wounded the choice is random.
CCardBigBattle_CardAttr* CCardBigBattle_Logic::UtilGetInjured(int iSide) {
    CCardBigBattle_CardAttr* melee = UtilGetInjured(iSide, TYPE_MELEE);
    CCardBigBattle_CardAttr* range = UtilGetInjured(iSide, TYPE_RANGE);
    if (!melee) return range;
    if (!range) return melee;
    if (melee->injured != range->injured) return melee->injured ? melee : range;
    return CUtil::Rand(0, 2) == 0 ? melee : range;
}

// Empties the list without marking the cards as dead or recording anything in the replay.
void CCardBigBattle_Logic::LogicRemoveCards(int iSide, int iType) {
    SideCards* field = Bating(iSide);
    if (!field || iType < 0 || iType > TYPE_MAGIC) return;
    (*field)[static_cast<std::size_t>(iType)].clear();
}

// Stored under the current iRound, so after the loop it carries the number of the last round
// played.
void CCardBigBattle_Logic::LogicWin(int iSide) {
    if (replay) replay->AddWinLose(iRound, iSide);
}
