#include "battle_rules/CCardBattle.h"

#include "battle_rules/CCardBattleField.h"
#include "core/CDebug.h"

std::unique_ptr<CCardBattle> CCardBattle::instance;
std::function<void(const std::string&)> CCardBattle::popupTipsHook;

CCardBattle::CCardBattle() = default;
CCardBattle::~CCardBattle() = default;

void CCardBattle::StartCardBattle() {
    if (instance && instance->battleField) instance->battleField->BattleStart();
}

CCardBattleField* CCardBattle::GetCardBattleField() {
    return instance ? instance->battleField.get() : nullptr;
}

void CCardBattle::EndCardBattle() {
    instance.reset();
}

void CCardBattle::DestroyBattle() {
    EndCardBattle();
}

CCardBattle* CCardBattle::GetInstance() {
    return instance.get();
}

bool CCardBattle::IsInBattle() {
    return instance != nullptr;
}

void CCardBattle::Update() {
    if (CCardBattleField* field = GetCardBattleField()) field->Update();
}

CCardBattle* CCardBattle::CreateBattle() {
    if (instance) {
        CDebug::LogError("battle instance is exist");
        instance.reset();
    }
    instance = std::make_unique<CCardBattle>();
    return instance.get();
}

CCardBattleField* CCardBattle::CreateBattleField() {
    battleField = std::make_unique<CCardBattleField>();
    return battleField.get();
}

CCardBattleField* CCardBattle::GetBattleField() {
    return battleField.get();
}

// Not yet: the creators and card-list builders need the player's state and the stage
// tables; they are filled in with the battle's creation. Until then they create nothing.
CCardBattle* CCardBattle::CreateMainStorySpeedBattle(int) {
    return nullptr;
}
CCardBattle* CCardBattle::CreateUpgradeSpeedBattle(int) {
    return nullptr;
}
CCardBattle* CCardBattle::CreateEvoSpeedBattle(int) {
    return nullptr;
}
CCardBattle* CCardBattle::CreateDMainStorySpeedBattle(int) {
    return nullptr;
}
CCardBattle* CCardBattle::CreateDMainStorySpeedBattleByMatchNpc(int, const std::string&,
                                                                const std::string&) {
    return nullptr;
}
CCardBattle* CCardBattle::CreateTrainSpeedBattle(
    const std::vector<std::shared_ptr<CCardElement>>&,
    const std::vector<std::shared_ptr<CXMangElement>>&,
    const std::vector<std::shared_ptr<CCardElement>>&,
    const std::vector<std::shared_ptr<CXMangElement>>&) {
    return nullptr;
}
CCardBattle* CCardBattle::CreateTrainSpeedBattle() {
    return nullptr;
}
CCardBattle* CCardBattle::CreateTrainProBattle(const std::string&) {
    return nullptr;
}
CCardBattle::CardList CCardBattle::CreateCardListByElement(
    const std::vector<std::shared_ptr<CCardElement>>&, const StarSlotList&) {
    return {};
}
CCardBattle::StarSlotList CCardBattle::CreateCardStatList(int, int) {
    return {};
}
CCardBattle::StarSlotList CCardBattle::CreateCardStatList(const std::string&) {
    return {};
}
CCardBattle::CardList CCardBattle::CreateCardList(int, int, const StarSlotList&) {
    return {};
}
CCardBattle::CardList CCardBattle::CreateCardList(const std::string&, const StarSlotList&) {
    return {};
}
CCardBattle::CardList CCardBattle::GetPlayerCardList() {
    return {};
}
CCardBattle::CardList CCardBattle::CardListToCardHeroList(
    const std::vector<std::shared_ptr<CCardData>>&) {
    return {};
}
CCardBattle::StarSlotList CCardBattle::CardStarListToData(
    const std::vector<std::shared_ptr<CXMangElement>>&) {
    return {};
}
std::vector<std::shared_ptr<CCardData>> CCardBattle::CreateTrainBattleEnemyCardList(int, int, int,
                                                                                    int) {
    return {};
}
CCardBattle* CCardBattle::CreateSpeedBattle(const CardList&, const BuffEntryList*,
                                            const std::string&, int, int) {
    return nullptr;
}
CCardBattle* CCardBattle::CreateProBattle(CardList, const std::shared_ptr<CCardMasterElement>&,
                                          const BuffEntryList*, const std::string&, int, int) {
    return nullptr;
}
CCardBattle* CCardBattle::CreateProBattle(const std::string&, const CardList&, const std::string&) {
    return nullptr;
}
