#include "tests/battle_rules/kit/SampleBattleData.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "core/CMain.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "player/CCardGroup.h"

namespace battle_test {

void SampleBattleTest::SetUp() {
    savedLogLevel_ = CMain::logLevel;
    savedDataRoot_ = CDesignData::GetDataRoot();
    root_ = std::filesystem::temp_directory_path() /
            ("battle_sample_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    platform::DataFolder::SetRoot(root_);
    platform::Preferences::ResetForTests();
    CCardBattle::EndCardBattle();
    CPlayerData::ResetForTests();
    CDesignData::ClearAllTables();
    CDataTable::ResetForTests();
    // The designers' reports of the index build are not what these tests look at.
    CMain::logLevel = 0;
    CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
    CDesignData::LoadDesignData();
    CDataTable::Init();
    Player()->SimHeroSystem();
    // The new player's own set-up builds the speed deck from the two starting cards of each
    // row; the automatic building leaves out the lowest quality, so the sample data must not
    // give the starting cards that quality.
    CCardGroup* deck = Player()->GetCardGroup("spd_01");
    ASSERT_NE(deck, nullptr);
    ASSERT_EQ(deck->GetAllCardCount(), 4);
    ASSERT_EQ(deck->GetCardCount("1003", 0), 2);
    ASSERT_EQ(deck->GetCardCount("2003", 0), 2);
    CMain::logLevel = 3;
}

void SampleBattleTest::TearDown() {
    CCardBattle::EndCardBattle();
    CPlayerData::ResetForTests();
    CDesignData::ClearAllTables();
    CDataTable::ResetForTests();
    CDesignData::SetDataRoot(savedDataRoot_);
    platform::Preferences::ResetForTests();
    platform::DataFolder::SetRoot({});
    std::filesystem::remove_all(root_);
    CMain::logLevel = savedLogLevel_;
}

std::string SampleBattleTest::DeckIds(const CCardBattleMaster::CardList& cards) {
    std::vector<std::string> ids;
    for (const auto& card : cards) ids.push_back(card ? card->cardDId : "null");
    std::sort(ids.begin(), ids.end());
    std::string text;
    for (const auto& id : ids) text += (text.empty() ? "" : " ") + id;
    return text;
}

std::string SampleBattleTest::AllIds(const CCardBattleMaster& side) {
    CCardBattleMaster::CardList all = side.cardList;
    all.insert(all.end(), side.handCardList.begin(), side.handCardList.end());
    all.insert(all.end(), side.removeCardList.begin(), side.removeCardList.end());
    for (const auto& hero : side.fieldCardList) {
        all.push_back(std::make_shared<CCardHeroData>(hero->cardId, hero->cardDId));
    }
    return DeckIds(all);
}

}  // namespace battle_test
