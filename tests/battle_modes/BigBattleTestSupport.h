#pragma once
// Shared set-up of the big-battle engine tests: the player-state fixture (temporary data
// folder, fresh facade, rows put into the tables in code), a scripted generator that
// records every draw, a host that collects the card data the engine hands out, and
// helpers to put stage rows and hand-made cards.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle_modes/CCardBigBattle_Logic.h"
#include "battle_rules/CCardHeroData.h"
#include "core/CDebug.h"
#include "platform/random/Random.h"
#include "tests/player/PlayerTestSupport.h"

namespace bigbattle_test {

// Answers queued draws in order and writes down every draw asked, as "i[lo,hi)=v" for
// integers and "f0" or "f1" for [0, 1] numbers (0 passes every chance above 0, 1 none
// up to 1). An unqueued draw fails the test.
class DrawScript : public platform::RandomOverride {
public:
    DrawScript() { platform::Random::SetOverride(this); }
    ~DrawScript() override { platform::Random::SetOverride(nullptr); }
    DrawScript(const DrawScript&) = delete;
    DrawScript& operator=(const DrawScript&) = delete;

    DrawScript& Int(int v) {
        ints.push_back(v);
        return *this;
    }
    DrawScript& Float(float v) {
        floats.push_back(v);
        return *this;
    }

    int RangeInt(int lo, int hi) override {
        if (ints.empty()) {
            ADD_FAILURE() << "unscripted draw [" << lo << ", " << hi << ")";
            calls.push_back("i[" + std::to_string(lo) + "," + std::to_string(hi) + ")=?");
            return lo;
        }
        const int v = ints.front();
        ints.pop_front();
        calls.push_back("i[" + std::to_string(lo) + "," + std::to_string(hi) +
                        ")=" + std::to_string(v));
        return v;
    }
    float RangeFloat(float lo, float hi) override {
        EXPECT_EQ(lo, 0.0f);
        EXPECT_EQ(hi, 1.0f);
        if (floats.empty()) {
            ADD_FAILURE() << "unscripted number draw";
            calls.push_back("f=?");
            return hi;
        }
        const float v = floats.front();
        floats.pop_front();
        calls.push_back(v < 0.5f ? "f0" : "f1");
        return v;
    }

    // The draws asked so far, joined by spaces.
    std::string Calls() const {
        std::string text;
        for (const auto& c : calls) text += (text.empty() ? "" : " ") + c;
        return text;
    }
    bool Done() const { return ints.empty() && floats.empty(); }

    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::string> calls;
};

// Collects what the engine hands its owner.
class RecordingHost : public CCardBigBattle_LogicHost {
public:
    void AddCardHeroData(int Rid, std::shared_ptr<CCardHeroData> heroData) override {
        heroDatas.emplace_back(Rid, std::move(heroData));
    }
    std::vector<std::pair<int, std::shared_ptr<CCardHeroData>>> heroDatas;
};

// A star gem of the big battle: Target "召唤师", BattleType "团战".
inline void PutBigBattleGem(const std::string& id, const std::string& param1,
                            const std::string& param2) {
    player_test::Star star{.id = id,
                           .type = "7",
                           .target = "召唤师",
                           .effect = "attr_crit",
                           .p1 = param1,
                           .p2 = param2};
    player_test::PutStar(star);
    auto row = std::make_shared<CCardStarDesignDataDetail>(*CCardStarDesignData::GetData(id));
    row->BattleType = "团战";
    CCardStarDesignData::arrayDesignData.insert_or_assign(id, row);
}

// A big-battle stage row ("card" + id names the cards, "star" + id the gems).
inline void PutBigBattleStage(int index, const std::string& cardElements) {
    CXSystemGkaDetail row;
    row.gkaIndex = std::to_string(index);
    row.gkaIndexString = row.gkaIndex;
    row.cardElements = cardElements;
    row.diamond = row.gold = row.vitStone = row.soulStone = row.xmangDiam = "0";
    row.dropRate = "1";
    player_test::PutRow<CXSystemGka>(row.gkaIndex, row);
}

// The record in short: one line per step, "r<round> <side> <action>:" and its entries,
// a drawn card as its run id, a hit as "atk>def dmg (before>after)" with "+" for a death
// and the tags.
inline std::string Compact(const CCardBigBattle_Replay& replay) {
    std::string text;
    for (const auto& round : replay.roundDatas) {
        for (const auto& step : round->subRoundDatas) {
            text += "r" + std::to_string(step->roundIndex) + " " +
                    (step->iSide == 0 ? "blue" : "red") + " " + std::to_string(step->action) + ":";
            if (step->list) {
                for (const auto& entry : *step->list) {
                    if (auto* drawn = dynamic_cast<CCardBigBattle_Replay::CardData*>(entry.get())) {
                        text += " " + std::to_string(drawn->card->Rid);
                    } else if (auto* ad =
                                   dynamic_cast<CCardBigBattle_Replay::ActionData*>(entry.get())) {
                        text += " " + std::to_string(ad->atkData.cardRid) + ">" +
                                std::to_string(ad->defData.cardRid) + " " +
                                std::to_string(ad->dmgData.dmg) + " (" +
                                std::to_string(ad->dmgData.hpBefore) + ">" +
                                std::to_string(ad->dmgData.hpAfter) + ")" +
                                (ad->deadData ? "+" : "") + ad->dmgData.otherEffect;
                    }
                }
            }
            text += "\n";
        }
    }
    return text;
}

class BigBattleTest : public player_test::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        platform::Random::ResetForTests();
    }
    void TearDown() override {
        platform::Random::ResetForTests();
        PlayerTest::TearDown();
    }

    // A hand-made card of the logic: registered under the next run id and put in the
    // side's pile (onField false) or field list of its type.
    static CCardBigBattle_CardAttr* AddCard(CCardBigBattle_Logic& logic, int side, int type, int hp,
                                            int atk, bool onField) {
        auto card = std::make_unique<CCardBigBattle_CardAttr>();
        card->Rid = static_cast<int>(logic.allCards.size());
        card->Did = "9" + std::to_string(card->Rid);
        card->cardType = static_cast<CCardBigBattle_CardAttr::CardType>(type);
        card->hp = card->maxHp = hp;
        card->atk = atk;
        card->iSide = side;
        CCardBigBattle_CardAttr* raw = card.get();
        auto& lists = onField ? logic.sideBatingCards : logic.sideSpareCards;
        lists[static_cast<std::size_t>(side)][static_cast<std::size_t>(type)].push_back(raw);
        logic.allCards.push_back(std::move(card));
        return raw;
    }

    // Everything the game logs during the test (the player fixture logs at level 3).
    const CDebug::Capture& log() const { return capture_; }

    RecordingHost host;

private:
    CDebug::Capture capture_;
};

}  // namespace bigbattle_test
