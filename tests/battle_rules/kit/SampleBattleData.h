#pragma once
// Battles over the packaged sample tables: a scratch data folder, empty preferences, the
// sample design data with its derived indexes, and a new player with summoner "1" and a
// speed deck of two cards "1003" and two cards "2003". No battle is current before or after a test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleMaster.h"
#include "player/CPlayerData.h"

namespace battle_test {

class SampleBattleTest : public ::testing::Test {
public:
    // The design ids of a card list, sorted, joined by spaces.
    static std::string DeckIds(const CCardBattleMaster::CardList& cards);
    // Every card the side holds: deck, hand, removed pile and grid.
    static std::string AllIds(const CCardBattleMaster& side);

protected:
    void SetUp() override;
    void TearDown() override;

    static CPlayerData* Player() { return CPlayerData::GetInstance(); }
    static CCardBattleField* Field() { return CCardBattle::GetCardBattleField(); }

private:
    std::filesystem::path root_;
    std::string savedDataRoot_;
    int savedLogLevel_ = 0;
};

}  // namespace battle_test
