// The packaged sample data as the big battle and the trial read it: every big-battle stage
// computes, its "团战" gems cover every effect, and the trial's opponent texts resolve to
// cards and to gems whose effects the battle rules apply.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle_modes/CCardBigBattle_Logic.h"
#include "battle_modes/CMatchBattle4v4_MatchLogic.h"
#include "battle_rules/CCardBattle.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignCatalog.h"
#include "platform/random/Random.h"
#include "player/CRewardManager.h"
#include "tests/battle_rules/kit/SampleBattleData.h"

namespace bigbattle_test {
namespace {

class BigBattleSampleTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        CMain::logLevel = 0;
        CDesignCatalog::Init();
        CMatchBattle4v4_MatchLogic::ResetForTests();
        platform::Random::ResetForTests();
        CMain::logLevel = 1;  // errors only
    }
    void TearDown() override {
        CMatchBattle4v4_MatchLogic::ResetForTests();
        CDesignCatalog::dict.clear();
        platform::Random::ResetForTests();
        SampleBattleTest::TearDown();
    }
};

TEST_F(BigBattleSampleTest, EveryStageComputesAndItsGemsCoverEveryEffect) {
    ASSERT_GE(CDataTable::XMAXGKA_INDEX, 1);
    std::set<std::string> effects;
    bool everyAttribute = false;
    for (int stage = 1; stage <= CDataTable::XMAXGKA_INDEX; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        platform::Random::Seed(static_cast<uint64_t>(stage));
        CDebug::Capture capture;
        CCardBigBattle_Logic logic;
        logic.Init(stage);
        logic.RunUntilFinish();
        EXPECT_EQ(capture.Text(), "");  // no error on the sample data
        EXPECT_GT(logic.origCardPileSize.at(0), 0);
        EXPECT_GT(logic.origCardPileSize.at(1), 0);
        ASSERT_NE(logic.replay, nullptr);
        EXPECT_FALSE(logic.replay->roundDatas.empty());
        const CCardBigBattle_MasterAttr& red = logic.sideMaster[1];
        for (const auto& id : red.xmangEquiped) {
            effects.insert(CCardStarDesignData::GetData(id)->Param1);
        }
        if (red.critical > 0 && red.dodge > 0 && red.resistence > 0 && red.doubleAttack > 0 &&
            red.magicCardAdd >= 2 + 3) {
            everyAttribute = true;
        }
    }
    EXPECT_EQ(effects, (std::set<std::string>{"暴击", "闪避", "减伤", "连击", "魔法卡效果I",
                                              "魔法卡效果II"}));
    EXPECT_TRUE(everyAttribute) << "one stage carries every kind of big-battle gem";
}

TEST_F(BigBattleSampleTest, TheTrialGemsExistWithEffectsTheBattleRulesApply) {
    const std::string hero = "1003";  // a front-row hero of the sample set
    for (int lv = 1; lv <= 5; ++lv) {
        SCOPED_TRACE("level " + std::to_string(lv));
        const auto gems = CDataTableHelper::GetGkaXMangEquipedNyString(
            "|星芒:全血" + std::to_string(lv) + ",1|全攻" + std::to_string(lv) + ",1|魔法卡全+" +
            std::to_string(lv) + ",1");
        ASSERT_EQ(gems.size(), 3u);
        const char* effects[] = {"attr_hp", "attr_atk", "attr_magic"};
        for (int i = 0; i < 3; ++i) {
            const auto row = CCardStarDesignData::GetData(gems[static_cast<std::size_t>(i)].did);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->EffectType, effects[i]);
            EXPECT_EQ(row->Quality, std::to_string(lv));
            EXPECT_EQ(row->GkaOpt, "关卡生成禁止");  // never drawn, dropped or generated
        }
        // A trial enemy with the gems is stronger than one without.
        const auto plain = CCardBattle::CreateCardListByElement({CCardElement(hero, lv, 1)}, {});
        const auto armed = CCardBattle::CreateCardListByElement(
            {CCardElement(hero, lv, 1)}, CCardBattle::CardStarListToData(gems));
        ASSERT_EQ(plain.size(), 1u);
        ASSERT_EQ(armed.size(), 1u);
        EXPECT_EQ(armed[0]->hp - plain[0]->hp, 10 * lv);
        EXPECT_EQ(armed[0]->atk - plain[0]->atk, 2 * lv);
    }
}

TEST_F(BigBattleSampleTest, TrialOpponentsResolveForEveryTryOfTheDay) {
    CRewardManager mgr;
    CRewardManager* saved = CMain::rewardMgr;
    CMain::rewardMgr = &mgr;
    platform::Random::Seed(5);
    CDebug::Capture capture;
    for (int c = 0; c < 10; ++c) {
        SCOPED_TRACE("tries " + std::to_string(c));
        mgr.SetTodayRewardCount4v4(c);
        std::string cards, master;
        CMatchBattle4v4_MatchLogic::RunMatch(1, 1, 1, 1, 1, 0, 0, 0, cards, master);
        const auto heroes = CDataTableHelper::GetGkaEnemyCardGroupByString(cards);
        ASSERT_EQ(heroes.size(), 4u) << cards;
        for (const auto& e : heroes) {
            EXPECT_EQ(e.star, std::min(5, c));
            EXPECT_EQ(e.cnt, 2);
            EXPECT_EQ(CDataTableHelper::GetCardQualityIndex(e.did) >= 2, true) << e.did;
        }
        EXPECT_EQ(CDataTableHelper::GetGkaXMangEquipedNyString(cards).size(), c > 0 ? 3u : 0u);
        const auto summoner = CDataTableHelper::GetGkaEnemyMasterByString(master);
        EXPECT_TRUE(summoner.has_value()) << master;
    }
    // The sample magic cards carry no Roman level in their names, so the magic base-name
    // list is empty and its unused draw is skipped; nothing else is reported.
    const std::string skipped = "error: 试炼对手：名单为空\n";
    std::string rest = capture.Text();
    for (auto at = rest.find(skipped); at != std::string::npos; at = rest.find(skipped)) {
        rest.erase(at, skipped.size());
    }
    EXPECT_EQ(rest, "");
    CMain::rewardMgr = saved;
}

}  // namespace
}  // namespace bigbattle_test
