/*
 * Builds the one current battle, owns it in a static pointer and lends out raw pointers to it and
 * its field. A creator first gathers the cards and master buffs of both sides, then goes through
 * CreateBattle and CreateBattleField, fills the blue side, then the red, and sets who moves first.
 * StartCardBattle and Update then drive that field. Gem elements become numbered slots, which feed
 * both the card bonuses and the buffs of that side's master. Creators that return null do so
 * before CreateBattle, so a battle already in progress is left as it was.
 */
#include "battle_rules/CCardBattle.h"

#include <unordered_map>

#include "battle_rules/CCardBattleField.h"
#include "core/CDebug.h"
#include "core/CTipHook.h"
#include "core/CUtil.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "player/CCardGroup.h"
#include "player/CPlayerData.h"

std::unique_ptr<CCardBattle> CCardBattle::instance;

namespace {

// The one player deck GetPlayerCardList reads, for speed and pro battles alike.
constexpr const char* kSpeedDeckId = "spd_01";
constexpr const char* kSummonerCardId = "8001";

// The gemless first copy of each design id at each upgrade level, kept from one battle to
// the next: making one reads and parses its card row and quality row. A model stands while
// both rows are still the sheets' own; it holds them, so no later row can take their
// address, and a sheet read again gives new rows and so a new model.
class GemlessModels {
public:
    // Null tells the caller to build the card itself, either because none was kept for this id and
    // level or because a sheet row has changed since. An outdated model stays in its slot until
    // Keep overwrites it.
    const CCardHeroData* Find(const std::string& did, int star) const {
        const auto it = models.find(did);
        if (it == models.end()) return nullptr;
        for (const Model& model : it->second) {
            if (model.star != star) continue;
            // Rows are compared by address, not by content, so the check costs two lookups and no
            // parsing.
            if (model.cardRow != CCardDesignData::GetData(did)) return nullptr;
            if (model.qualityRow != CCardQLevelDesignData::GetData(did)) return nullptr;
            return model.card.get();
        }
        return nullptr;
    }

    // Keeps a copy, with lists of its own, of a card just made without a word to the log,
    // in place of an outdated one.
    const CCardHeroData* Keep(const std::string& did, int star, const CCardHeroData& card) {
        // Creates the empty list on the first use of this design id. Find reads an empty or
        // unmatched list as no model.
        auto& list = models[did];
        Model* slot = nullptr;
        for (Model& model : list) {
            if (model.star == star) slot = &model;
        }
        // There is one slot per level, so Find can stop at the first match. Growing the list moves
        // its Model entries, but each card sits behind its own pointer, so card addresses handed
        // out earlier stay valid.
        if (!slot) slot = &list.emplace_back();
        slot->star = star;
        slot->cardRow = CCardDesignData::GetData(did);
        slot->qualityRow = CCardQLevelDesignData::GetData(did);
        auto copy = std::make_unique<CCardHeroData>(card);
        // Copying the card copies only its list pointers. Without fresh lists the model would
        // share them with a card that is about to go into battle, and changes made there would
        // show up in later battles.
        copy->extBuffList = std::make_shared<CardExtBuffList>(*card.extBuffList);
        copy->extBehaverList = std::make_shared<CardExtBehaverList>(*card.extBehaverList);
        slot->card = std::move(copy);
        // The pointer holds until the same id and level are kept again, which destroys the card it
        // points to.
        return slot->card.get();
    }

private:
    struct Model {
        int star = 0;
        CCardDesignData::DetailPtr cardRow;
        CCardQLevelDesignData::DetailPtr qualityRow;
        // Const because one model serves many battles; callers copy it and change the copy.
        std::unique_ptr<const CCardHeroData> card;
    };
    // Design id to its models, one per upgrade level. Entries are replaced but not removed, so
    // they last as long as the program.
    std::unordered_map<std::string, std::vector<Model>> models;
};

GemlessModels& Models() {
    // Built on the first call rather than at program start, and shared by every later battle.
    static GemlessModels models;
    return models;
}

CCardBattle::BuffEntryList ToBuffEntries(const CCardStarMgr::BuffList& list) {
    CCardBattle::BuffEntryList entries;
    entries.reserve(list.size());
    // Takes only the first two fields of an entry, so each entry must have at least two.
    for (const auto& entry : list) entries.push_back({entry[0], entry[1]});
    return entries;
}

// The summoner card of a pro side: card "8001" at level 0 carrying the summoner's attack
// and defence (each truncated toward zero) when there is a summoner.
CCardBattle::CardPtr SummonerCard(int ownerId, std::optional<double> atk,
                                  std::optional<double> def) {
    CCardData stack(kSummonerCardId, 0);
    // The callers pass 0 for the player's side and -1 for the enemy's.
    stack.pId = ownerId;
    stack.count = 1;
    auto card = std::make_shared<CCardHeroData>("", stack);
    // Both values must be present; with only one of them the card keeps its plain numbers. The
    // attack goes into atk and extAtk alike, as gem attack does in CreateCardListByElement. For
    // example, attack 12.9 and defence 7.5 add 12 to both attack fields and 7 to def.
    if (atk && def) {
        const int a = static_cast<int>(*atk);
        const int d = static_cast<int>(*def);
        card->atk += a;
        card->extAtk += a;
        card->def += d;
    }
    return card;
}

// Whether the stage system has a row for the stage: a stage that does not exist is no
// battle (it would be an empty enemy, a free win paying nothing).
bool IsStageKnown(int systemIndex, int gkaIndex) {
    if (CDataTableHelper::GetXMLCardElemets(systemIndex, gkaIndex)) return true;
    CDebug::LogErrorFormat("stage not exist, system:{0}, gkaIndex:{1}", systemIndex, gkaIndex);
    return false;
}

// Shared path of the three speed stage systems: the player's deck as blue against the stage's
// cards as red, blue moving first. Returns null for an unknown stage, before the current battle is
// touched.
CCardBattle* CreateSpeedStageBattle(int systemIndex, int gkaIndex) {
    if (!IsStageKnown(systemIndex, gkaIndex)) return nullptr;
    // The same slots are used twice, for the bonuses on each enemy card and for the enemy master's
    // buffs.
    const auto slots = CCardBattle::CardStarListToData(
        CDataTableHelper::GetGkaXMangEquiped(systemIndex, gkaIndex));
    const auto enemy = CCardBattle::CreateCardListByElement(
        CDataTableHelper::GetGkaEnemyCardGroup(systemIndex, gkaIndex), slots);
    const auto buffs = ToBuffEntries(CCardStarMgr::GetCardStarMasterBuffList(slots));
    CCardBattle* battle = CCardBattle::CreateSpeedBattle(enemy, &buffs, "blue", 0, 0);
    // CreateSpeedBattle knows nothing of stages, so the stage is written into the field
    // afterwards, before anyone starts the battle.
    battle->battleField->battleSubType = systemIndex;
    battle->battleField->gkaIndex = gkaIndex;
    return battle;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares CCardBattleField,
// and destroying the unique_ptr to it needs the full type.
CCardBattle::CCardBattle() = default;
CCardBattle::~CCardBattle() = default;

// Creating a battle does not start it; this call does. Without a battle, or with one that has no
// field yet, nothing happens.
void CCardBattle::StartCardBattle() {
    if (instance && instance->battleField) instance->battleField->BattleStart();
}

// Null both when there is no battle and when its field has not been created. The battle keeps
// ownership, so the pointer must not be held past EndCardBattle or the creation of another battle.
CCardBattleField* CCardBattle::GetCardBattleField() {
    return instance ? instance->battleField.get() : nullptr;
}

// Destroys the battle together with its field, which ends every pointer to either. Calling it with
// no battle is harmless.
void CCardBattle::EndCardBattle() {
    instance.reset();
}

void CCardBattle::DestroyBattle() {
    EndCardBattle();
}

CCardBattle* CCardBattle::GetInstance() {
    return instance.get();
}

// True from CreateBattle on, even before the field exists or StartCardBattle has run.
bool CCardBattle::IsInBattle() {
    return instance != nullptr;
}

void CCardBattle::Update() {
    if (CCardBattleField* field = GetCardBattleField()) field->Update();
}

// A battle still present is reported as an error but does not block the new one. It is destroyed
// before its successor is made, so the two do not exist side by side. The returned battle has no
// field until CreateBattleField is called.
CCardBattle* CCardBattle::CreateBattle() {
    if (instance) {
        CDebug::LogError("battle instance is exist");
        instance.reset();
    }
    instance = std::make_unique<CCardBattle>();
    return instance.get();
}

// A second call replaces the field, and pointers to the earlier one become invalid.
CCardBattleField* CCardBattle::CreateBattleField() {
    battleField = std::make_unique<CCardBattleField>();
    return battleField.get();
}

CCardBattleField* CCardBattle::GetBattleField() {
    return battleField.get();
}

// --- Creation by stage system ---

CCardBattle* CCardBattle::CreateMainStorySpeedBattle(int gkaIndex) {
    // This creator and the next two differ only in the system index, which selects the stage's
    // rows and is stored as the field's battleSubType.
    return CreateSpeedStageBattle(CDataTable::ZSYSTEMINDEX, gkaIndex);
}

CCardBattle* CCardBattle::CreateUpgradeSpeedBattle(int gkaIndex) {
    return CreateSpeedStageBattle(CDataTable::QSYSTEMINDEX, gkaIndex);
}

CCardBattle* CCardBattle::CreateEvoSpeedBattle(int gkaIndex) {
    return CreateSpeedStageBattle(CDataTable::JSYSTEMINDEX, gkaIndex);
}

// Despite the name this makes a pro battle: the stage's enemy master is read as well, and both
// sides get a summoner card. An unknown stage gives null and leaves the current battle alone.
CCardBattle* CCardBattle::CreateDMainStorySpeedBattle(int gkaIndex) {
    const int system = CDataTable::DZSYSTEMINDEX;
    if (!IsStageKnown(system, gkaIndex)) return nullptr;
    const auto slots = CardStarListToData(CDataTableHelper::GetGkaXMangEquiped(system, gkaIndex));
    auto enemy =
        CreateCardListByElement(CDataTableHelper::GetGkaEnemyCardGroup(system, gkaIndex), slots);
    const auto master = CDataTableHelper::GetGkaEnemyMaster(system, gkaIndex);
    const auto buffs = ToBuffEntries(CCardStarMgr::GetCardStarMasterBuffList(slots));
    // The list is handed over rather than copied, because CreateProBattle adds the enemy's
    // summoner card to it.
    CCardBattle* battle = CreateProBattle(std::move(enemy), master, &buffs, "blue", 0, 0);
    battle->battleField->battleSubType = system;
    battle->battleField->gkaIndex = gkaIndex;
    return battle;
}

// Like CreateDMainStorySpeedBattle, but the enemy comes from two texts instead of stage rows. One
// text supplies both the gems and the cards, the other the summoner. No stage is looked up, so
// gkaIndex is merely recorded and there is no null result for an unknown one.
CCardBattle* CCardBattle::CreateDMainStorySpeedBattleByMatchNpc(
    int gkaIndex, const std::string& mbStrCardAndStar, const std::string& mbStrMasterInfo) {
    const auto slots =
        CardStarListToData(CDataTableHelper::GetGkaXMangEquipedNyString(mbStrCardAndStar));
    auto enemy = CreateCardListByElement(
        CDataTableHelper::GetGkaEnemyCardGroupByString(mbStrCardAndStar), slots);
    CDebug::Log(">>" + mbStrCardAndStar);
    // Must run before the list is moved into CreateProBattle below. A card without a name is
    // logged with an empty one.
    for (const auto& card : enemy) {
        CDebug::LogFormat("匹配模式，敌方卡片：{0}",
                          CDataTable::GetCardName(card->cardDId).value_or(std::string()));
    }
    const auto master = CDataTableHelper::GetGkaEnemyMasterByString(mbStrMasterInfo);
    const auto buffs = ToBuffEntries(CCardStarMgr::GetCardStarMasterBuffList(slots));
    CCardBattle* battle = CreateProBattle(std::move(enemy), master, &buffs, "blue", 0, 0);
    battle->battleField->battleSubType = CDataTable::DZMBSYSTEMINDEX;
    battle->battleField->gkaIndex = gkaIndex;
    return battle;
}

// Side A becomes blue and side B red. Both come entirely from the arguments, so neither the
// player's deck nor the player's gems are read.
CCardBattle* CCardBattle::CreateTrainSpeedBattle(const std::vector<CCardElement>& listCardElementA,
                                                 const std::vector<CXMangElement>& cardStarListA,
                                                 const std::vector<CCardElement>& listCardElementB,
                                                 const std::vector<CXMangElement>& cardStarListB) {
    const auto slotsA = CardStarListToData(cardStarListA);
    const auto slotsB = CardStarListToData(cardStarListB);
    const auto cardsA = CreateCardListByElement(listCardElementA, slotsA);
    const auto cardsB = CreateCardListByElement(listCardElementB, slotsB);
    const auto buffsA = ToBuffEntries(CCardStarMgr::GetCardStarMasterBuffList(slotsA));
    const auto buffsB = ToBuffEntries(CCardStarMgr::GetCardStarMasterBuffList(slotsB));
    // Everything above is ready before the current battle is replaced.
    CCardBattle* battle = CreateBattle();
    CCardBattleField* field = battle->CreateBattleField();
    field->battleType = BATTLE_TYPE_SPEED;
    field->CreateBlueMaster(cardsA, &buffsA, 0);
    field->CreateRedMaster(cardsB, &buffsB, 0);
    field->firstRoundTurn = "blue";
    // Both sides play automatically here, whatever the player's own auto-battle setting says.
    field->InitAutoAction("blue", true);
    field->InitAutoAction("red", true);
    return battle;
}

CCardBattle* CCardBattle::CreateTrainSpeedBattle() {
    // The player's deck against up to 6 + 8 + 6 + 0 = 20 random cards, with no buffs for the enemy
    // master.
    return CreateSpeedBattle(CardListToCardHeroList(CreateTrainBattleEnemyCardList(6, 8, 6, 0)),
                             nullptr, "blue", 0, 0);
}

CCardBattle* CCardBattle::CreateTrainProBattle(const std::string& cardGroupId) {
    // Red starts when the draw gives 1, otherwise blue.
    const std::string firstTurn = CUtil::Rand(0, 2) == 1 ? "red" : "blue";
    // Up to 8 + 15 + 7 + 1 = 31 cards. They are drawn before the deck is checked, so random
    // numbers are used up even when CreateProBattle refuses and returns null.
    const auto enemy = CardListToCardHeroList(CreateTrainBattleEnemyCardList(8, 15, 7, 1));
    return CreateProBattle(cardGroupId, enemy, firstTurn);
}

// --- Card lists ---

CCardBattle::CardList CCardBattle::CreateCardListByElement(
    const std::vector<CCardElement>& listCardElement, const StarSlotList& cardStarSlotList) {
    // Makes one card object per copy, in element order. Counts are summed first so the list is
    // allocated once; counts of 3, -1 and 2 reserve 5 places. Negative ones must be left out, as
    // converting them to size_t would give a huge number.
    CardList list;
    std::size_t copies = 0;
    for (const CCardElement& element : listCardElement) {
        if (element.cnt > 0) copies += static_cast<std::size_t>(element.cnt);
    }
    list.reserve(copies);
    // Models hold cards without gem bonuses, so they can stand in only when this side has no gem
    // at all.
    const bool gemless = cardStarSlotList.empty();
    for (const CCardElement& element : listCardElement) {
        if (element.cnt <= 0) continue;
        // The copies of one element are alike: once one is made without a word to the log
        // (its row is known, no gem to read), the others copy it, each with lists of its
        // own; the model is kept for the next battle.
        const CCardHeroData* model = gemless ? Models().Find(element.did, element.star) : nullptr;
        // For a gemless element with count 3 and no model yet, the first pass builds the card and
        // keeps it, and the other two copy it. In the next battle all three are copies, as long as
        // the rows are unchanged.
        for (int i = 0; i < element.cnt; ++i) {
            if (model) {
                auto card = std::make_shared<CCardHeroData>(*model);
                // The copied card still points to the model's lists; each card needs its own so
                // that a change to one stays out of the model and the other copies.
                card->extBuffList = std::make_shared<CardExtBuffList>(*model->extBuffList);
                // Copying a map, even an empty one, builds its index again.
                card->extBehaverList =
                    model->extBehaverList->empty()
                        ? std::make_shared<CardExtBehaverList>()
                        : std::make_shared<CardExtBehaverList>(*model->extBehaverList);
                list.push_back(std::move(card));
                continue;
            }
            CCardData stack(element.did, element.star);
            // The owner is -1 for whichever side the list is made, including the blue side of a
            // training battle between two given lists.
            stack.pId = -1;
            stack.count = 1;
            auto card = std::make_shared<CCardHeroData>("", stack);
            card->hp += CCardStarMgr::GetCardStarHP(element.did, element.star, cardStarSlotList);
            // Kept in a variable because the same bonus goes into both atk and extAtk.
            const int a = CCardStarMgr::GetCardStarAtk(element.did, element.star, cardStarSlotList);
            card->atk += a;
            card->extAtk += a;
            card->crit +=
                CCardStarMgr::GetCardStarCrit(element.did, element.star, cardStarSlotList);
            card->dodge +=
                CCardStarMgr::GetCardStarDodge(element.did, element.star, cardStarSlotList);
            card->extBuffList = std::make_shared<CardExtBuffList>(
                CCardStarMgr::GetCardStarBuffList(element.did, element.star, cardStarSlotList));
            card->extBehaverList = std::make_shared<CardExtBehaverList>(
                CCardStarMgr::GetCardStarBehaverList(element.did, element.star, cardStarSlotList));
            // A card without a config is not kept, so model stays null and each further copy is
            // built in full.
            if (card->config && gemless) model = Models().Keep(element.did, element.star, *card);
            list.push_back(std::move(card));
        }
    }
    return list;
}

// Reads a stage's gem slots without creating a battle. The result fits the cardStarSlotList
// parameter of CreateCardList, which then gives the same enemy cards the stage creators build.
CCardBattle::StarSlotList CCardBattle::CreateCardStatList(int systemIndex, int gkaIndex) {
    return CardStarListToData(CDataTableHelper::GetGkaXMangEquiped(systemIndex, gkaIndex));
}

CCardBattle::StarSlotList CCardBattle::CreateCardStatList(const std::string& str) {
    return CardStarListToData(CDataTableHelper::GetGkaXMangEquipedNyString(str));
}

CCardBattle::CardList CCardBattle::CreateCardList(int systemIndex, int gkaIndex,
                                                  const StarSlotList& cardStarSlotList) {
    return CreateCardListByElement(CDataTableHelper::GetGkaEnemyCardGroup(systemIndex, gkaIndex),
                                   cardStarSlotList);
}

// Takes the same kind of text as CreateCardStatList, so one text can supply first the slots and
// then the cards.
CCardBattle::CardList CCardBattle::CreateCardList(const std::string& str,
                                                  const StarSlotList& cardStarSlotList) {
    return CreateCardListByElement(CDataTableHelper::GetGkaEnemyCardGroupByString(str),
                                   cardStarSlotList);
}

CCardBattle::CardList CCardBattle::GetPlayerCardList() {
    std::vector<CCardData> stacks;
    // The group may contain null entries, which are skipped; the stacks are copied before being
    // expanded into cards.
    for (const CCardData* stack : CPlayerData::GetInstance()->GetCardListByGroupId(kSpeedDeckId)) {
        if (stack) stacks.push_back(*stack);
    }
    return CardListToCardHeroList(stacks);
}

// Expands each stack into single cards, so a stack of 3 gives three objects in a row and a count
// of 0 or less gives none.
CCardBattle::CardList CCardBattle::CardListToCardHeroList(const std::vector<CCardData>& cardList) {
    CardList list;
    for (const CCardData& stack : cardList) {
        // One pair of star-gem lists per stack, shared by all its copies.
        auto buffs = std::make_shared<CardExtBuffList>(stack.extBuffList());
        auto behavers = std::make_shared<CardExtBehaverList>(stack.extBehaverList());
        for (int i = 0; i < stack.count; ++i) {
            auto card = std::make_shared<CCardHeroData>("", stack);
            // Unlike in CreateCardListByElement, the copies point to the same two lists, so a
            // change made through one copy's list is seen by the others of its stack.
            card->extBuffList = buffs;
            card->extBehaverList = behavers;
            list.push_back(std::move(card));
        }
    }
    return list;
}

// Numbers the gems from 0 without gaps, one slot per copy. Counts of 2 and 1 fill slots 0 and 1
// with the first gem and slot 2 with the second; a count of 0 or less takes no slot. An empty
// result is what lets CreateCardListByElement use its models.
CCardBattle::StarSlotList CCardBattle::CardStarListToData(
    const std::vector<CXMangElement>& cardStarList) {
    StarSlotList slots;
    int slot = 0;
    for (const CXMangElement& element : cardStarList) {
        for (int i = 0; i < element.cnt; ++i) {
            CCardStarData star(element.did);
            star.count = 1;
            slots.insert_or_assign(slot++, star);
        }
    }
    return slots;
}

// Draws random level 0 cards from the design groups "1" to "4", in that order. The result can be
// shorter than the four counts together, because a group with no usable card adds nothing.
std::vector<CCardData> CCardBattle::CreateTrainBattleEnemyCardList(int front, int back, int skill,
                                                                   int master) {
    std::vector<CCardData> list;
    const auto draw = [&list](const std::string& group, int count) {
        std::vector<std::string> ids;
        if (const auto* rows = CCardDesignData::GetListByIndex(group)) {
            for (const auto& row : *rows) {
                // Null rows and the id "0" are left out of the draw.
                if (row && row->CardId != "0") ids.push_back(row->CardId);
            }
        } else if (group == "1") {
            CDebug::LogError("cards is NULL");
        }
        // Leaves before the random pick, which needs at least one id. Only a missing group "1" is
        // logged; the others are skipped quietly.
        if (ids.empty()) return;
        for (int i = 0; i < count; ++i) {
            // Each draw is made from the full id list, so the same card can come up more than
            // once. Every draw is a stack of one, which CardListToCardHeroList turns into one
            // card.
            CCardData card(CUtil::RandomGetItem(ids), 0);
            card.pId = -1;
            card.count = 1;
            list.push_back(std::move(card));
        }
    };
    draw("1", front);
    draw("2", back);
    draw("3", skill);
    draw("4", master);
    return list;
}

// --- Shared creation steps ---

CCardBattle* CCardBattle::CreateSpeedBattle(const CardList& enemyCardList,
                                            const BuffEntryList* enemyMasterBuffList,
                                            const std::string& firstTurn, int initBlueHp,
                                            int initRedHp) {
    // The player is always blue here. Deck and buffs are read before CreateBattle, so the old
    // battle is dropped only once the new side is ready.
    CPlayerData* player = CPlayerData::GetInstance();
    const CardList playerCards = GetPlayerCardList();
    const BuffEntryList playerBuffs = ToBuffEntries(player->GetCardStarMasterBuffList());
    CCardBattle* battle = CreateBattle();
    CCardBattleField* field = battle->CreateBattleField();
    field->battleType = BATTLE_TYPE_SPEED;
    field->CreateBlueMaster(playerCards, &playerBuffs, initBlueHp);
    field->CreateRedMaster(enemyCardList, enemyMasterBuffList, initRedHp);
    field->firstRoundTurn = firstTurn;
    // Only blue follows the player's auto-battle setting; nothing is set for red in this step.
    if (player->IsAutoBattle()) field->InitAutoAction("blue", true);
    return battle;
}

// The enemy list is taken by value because a summoner card is appended to it; the caller's own
// list stays unchanged unless it was moved in.
CCardBattle* CCardBattle::CreateProBattle(
    CardList enemyCardList, const std::optional<CCardMasterElement>& cardMasterElement,
    const BuffEntryList* enemyMasterBuffList, const std::string& firstTurn, int initBlueHp,
    int initRedHp) {
    CPlayerData* player = CPlayerData::GetInstance();
    CardList playerCards = GetPlayerCardList();
    const BuffEntryList playerBuffs = ToBuffEntries(player->GetCardStarMasterBuffList());
    const CCardMasterData* summoner = player->GetCardMasterData();
    // The card is added even without a summoner, then with its plain numbers. It has to be in the
    // list before CreateBlueMaster receives it.
    playerCards.push_back(summoner ? SummonerCard(0, summoner->GetAtk(), summoner->GetDef())
                                   : SummonerCard(0, std::nullopt, std::nullopt));
    // The enemy's summoner card is an enemy card: the player's star gems do not reach it.
    enemyCardList.push_back(cardMasterElement ? SummonerCard(-1, cardMasterElement->GetAtk(),
                                                             cardMasterElement->GetDef())
                                              : SummonerCard(-1, std::nullopt, std::nullopt));
    CCardBattle* battle = CreateBattle();
    CCardBattleField* field = battle->CreateBattleField();
    field->battleType = BATTLE_TYPE_PRO;
    field->CreateBlueMaster(playerCards, &playerBuffs, initBlueHp);
    field->CreateRedMaster(enemyCardList, enemyMasterBuffList, initRedHp);
    field->firstRoundTurn = firstTurn;
    // Done after both masters are created, since it sets values on the blue one. Fractions are cut
    // off, so 30.8 health becomes 30. Without a summoner the call is skipped and the master stays
    // as CreateBlueMaster made it.
    if (summoner) {
        field->SetBlueMaster(static_cast<int>(summoner->GetHP()), 0,
                             static_cast<int>(summoner->GetEnergy()),
                             static_cast<int>(summoner->GetEnergyRecover()));
    }
    if (cardMasterElement) {
        field->SetRedMaster(static_cast<int>(cardMasterElement->GetHP()), 0,
                            static_cast<int>(cardMasterElement->GetEnergy()),
                            static_cast<int>(cardMasterElement->GetEnergyRecover()));
    }
    if (player->IsAutoBattle()) field->InitAutoAction("blue", true);
    return battle;
}

// Refuses before CreateBattle: an unknown group gives null silently, a group without a summoner
// card also shows the player a tip. In both cases the current battle continues.
CCardBattle* CCardBattle::CreateProBattle(const std::string& cardGroupId,
                                          const CardList& enemyCardList,
                                          const std::string& firstTurn) {
    CCardGroup* group = CPlayerData::GetInstance()->GetCardGroup(cardGroupId);
    if (!group) return nullptr;
    if (!group->IsCantainMasterCard()) {
        CTipHook::Show("卡组缺少召唤师卡牌");
        return nullptr;
    }
    const CardList playerCards = GetPlayerCardList();
    CCardBattle* battle = CreateBattle();
    CCardBattleField* field = battle->CreateBattleField();
    field->battleType = BATTLE_TYPE_PRO;
    // Null buffs and zero starting health are passed for both sides.
    field->CreateBlueMaster(playerCards, nullptr, 0);
    field->CreateRedMaster(enemyCardList, nullptr, 0);
    field->firstRoundTurn = firstTurn;
    return battle;
}
