#pragma once
// CCardBattle: the static entry point of the rules engine. It holds the one current
// battle (CCardBattle::instance), creates it for each stage system from the player's
// state and the stage's design rows, starts and drops it, and gives the rest of the game
// the current CCardBattleField. It also builds the card-instance lists of a side.

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle_rules/CCardHeroData.h"
#include "design_data/CCardElement.h"
#include "design_data/CCardMasterElement.h"
#include "design_data/CXMangElement.h"
#include "player/CCardData.h"
#include "player/CCardStarMgr.h"

class CCardBattleField;

class CCardBattle {
public:
    using CardPtr = std::shared_ptr<CCardHeroData>;
    using CardList = std::vector<CardPtr>;
    // Slot number to the star gem in it: one side's equipped star array.
    using StarSlotList = CCardStarMgr::SlotList;
    using BuffEntryList = std::vector<std::vector<std::string>>;

    static constexpr int BATTLE_TYPE_SPEED = 1;
    static constexpr int BATTLE_TYPE_PRO = 2;

    // The current battle, or null; creating a battle replaces it.
    static std::unique_ptr<CCardBattle> instance;

    bool bDebugMode = false;
    std::unique_ptr<CCardBattleField> battleField;

    CCardBattle();
    ~CCardBattle();

    // --- Facade ---
    static void StartCardBattle();
    static CCardBattleField* GetCardBattleField();
    static void EndCardBattle();
    static void DestroyBattle();
    static CCardBattle* GetInstance();
    static bool IsInBattle();
    static void Update();
    // The battle's trace hook: both discard what they are given.
    static void BattleLog(const std::string&) {}
    template <typename... Args>
    static void BattleLogFormat(fmt::format_string<Args...>, Args&&...) {}

    // --- Creation by stage system ---
    static CCardBattle* CreateMainStorySpeedBattle(int gkaIndex);
    static CCardBattle* CreateUpgradeSpeedBattle(int gkaIndex);
    static CCardBattle* CreateEvoSpeedBattle(int gkaIndex);
    static CCardBattle* CreateDMainStorySpeedBattle(int gkaIndex);
    static CCardBattle* CreateDMainStorySpeedBattleByMatchNpc(int gkaIndex,
                                                              const std::string& mbStrCardAndStar,
                                                              const std::string& mbStrMasterInfo);
    static CCardBattle* CreateTrainSpeedBattle(const std::vector<CCardElement>& listCardElementA,
                                               const std::vector<CXMangElement>& cardStarListA,
                                               const std::vector<CCardElement>& listCardElementB,
                                               const std::vector<CXMangElement>& cardStarListB);
    static CCardBattle* CreateTrainSpeedBattle();
    static CCardBattle* CreateTrainProBattle(const std::string& cardGroupId);

    // --- Card lists ---
    static CardList CreateCardListByElement(const std::vector<CCardElement>& listCardElement,
                                            const StarSlotList& cardStarSlotList);
    static StarSlotList CreateCardStatList(int systemIndex, int gkaIndex);
    static StarSlotList CreateCardStatList(const std::string& str);
    static CardList CreateCardList(int systemIndex, int gkaIndex,
                                   const StarSlotList& cardStarSlotList);
    static CardList CreateCardList(const std::string& str, const StarSlotList& cardStarSlotList);
    static CardList GetPlayerCardList();
    static CardList CardListToCardHeroList(const std::vector<CCardData>& cardList);
    static StarSlotList CardStarListToData(const std::vector<CXMangElement>& cardStarList);
    static std::vector<CCardData> CreateTrainBattleEnemyCardList(int front, int back, int skill,
                                                                 int master);

    // --- Shared creation steps ---
    static CCardBattle* CreateSpeedBattle(const CardList& enemyCardList,
                                          const BuffEntryList* enemyMasterBuffList,
                                          const std::string& firstTurn, int initBlueHp,
                                          int initRedHp);
    static CCardBattle* CreateProBattle(CardList enemyCardList,
                                        const std::optional<CCardMasterElement>& cardMasterElement,
                                        const BuffEntryList* enemyMasterBuffList,
                                        const std::string& firstTurn, int initBlueHp,
                                        int initRedHp);
    static CCardBattle* CreateProBattle(const std::string& cardGroupId,
                                        const CardList& enemyCardList,
                                        const std::string& firstTurn);
    static CCardBattle* CreateBattle();
    CCardBattleField* CreateBattleField();
    CCardBattleField* GetBattleField();
};
