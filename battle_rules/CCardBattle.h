#pragma once
// CCardBattle: the static entry point of the rules engine. It holds the one current
// battle (CCardBattle::instance), creates it for each stage system from the player's
// state and the stage's design rows, starts and drops it, and gives the rest of the game
// the current CCardBattleField. It also builds the card-instance lists of a side.

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle_rules/CCardHeroData.h"

class CCardBattleField;
class CCardData;
class CCardElement;
class CXMangElement;
class CCardStarData;
class CCardMasterElement;

class CCardBattle {
public:
    using CardPtr = std::shared_ptr<CCardHeroData>;
    using CardList = std::vector<CardPtr>;
    // Slot number to the star gem in it: one side's equipped star array.
    using StarSlotList = std::map<int, std::shared_ptr<CCardStarData>>;
    using BuffEntryList = std::vector<std::vector<std::string>>;

    static constexpr int BATTLE_TYPE_SPEED = 1;
    static constexpr int BATTLE_TYPE_PRO = 2;

    // The current battle, or null; creating a battle replaces it.
    static std::unique_ptr<CCardBattle> instance;
    // The screens' popup tip ("卡组缺少召唤师卡牌"); does nothing while unset.
    static std::function<void(const std::string&)> popupTipsHook;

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
    static CCardBattle* CreateTrainSpeedBattle(
        const std::vector<std::shared_ptr<CCardElement>>& listCardElementA,
        const std::vector<std::shared_ptr<CXMangElement>>& cardStarListA,
        const std::vector<std::shared_ptr<CCardElement>>& listCardElementB,
        const std::vector<std::shared_ptr<CXMangElement>>& cardStarListB);
    static CCardBattle* CreateTrainSpeedBattle();
    static CCardBattle* CreateTrainProBattle(const std::string& cardGroupId);

    // --- Card lists ---
    static CardList CreateCardListByElement(
        const std::vector<std::shared_ptr<CCardElement>>& listCardElement,
        const StarSlotList& cardStarSlotList);
    static StarSlotList CreateCardStatList(int systemIndex, int gkaIndex);
    static StarSlotList CreateCardStatList(const std::string& str);
    static CardList CreateCardList(int systemIndex, int gkaIndex,
                                   const StarSlotList& cardStarSlotList);
    static CardList CreateCardList(const std::string& str, const StarSlotList& cardStarSlotList);
    static CardList GetPlayerCardList();
    static CardList CardListToCardHeroList(const std::vector<std::shared_ptr<CCardData>>& cardList);
    static StarSlotList CardStarListToData(
        const std::vector<std::shared_ptr<CXMangElement>>& cardStarList);
    static std::vector<std::shared_ptr<CCardData>> CreateTrainBattleEnemyCardList(int front,
                                                                                  int back,
                                                                                  int skill,
                                                                                  int master);

    // --- Shared creation steps ---
    static CCardBattle* CreateSpeedBattle(const CardList& enemyCardList,
                                          const BuffEntryList* enemyMasterBuffList,
                                          const std::string& firstTurn, int initBlueHp,
                                          int initRedHp);
    static CCardBattle* CreateProBattle(
        CardList enemyCardList, const std::shared_ptr<CCardMasterElement>& cardMasterElement,
        const BuffEntryList* enemyMasterBuffList, const std::string& firstTurn, int initBlueHp,
        int initRedHp);
    static CCardBattle* CreateProBattle(const std::string& cardGroupId,
                                        const CardList& enemyCardList,
                                        const std::string& firstTurn);
    static CCardBattle* CreateBattle();
    CCardBattleField* CreateBattleField();
    CCardBattleField* GetBattleField();
};
