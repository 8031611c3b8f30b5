#pragma once
// The battle board over a hand-built field: the game booted by the battle harness, a
// system-0 root (its board is the speed template, its director idle, no logic battle of
// its own), then a logic battle whose two sides are made anew and whose heroes are put
// on cells by hand. Heroes reach the board through the board's own spawn command.

#include <gtest/gtest.h>

#include <string>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_view/CBattleTextMgr.h"
#include "battle_view/CCardBattle3D.h"
#include "battle_view/CCardBattle_Grid.h"
#include "battle_view/CCardBattle_Hero.h"
#include "battle_view/CCardBattle_HeroRoot2D.h"
#include "platform/render/RenderMaterial.h"
#include "tests/battle_rules/kit/HandBuiltField.h"
#include "tests/battle_view/BattleHarness.h"

namespace battle_view_test {

class BoardTest : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60;

    void SetUp() override {
        ASSERT_TRUE(h.booted());
        // The shaders a renderer would register: the gray look names one.
        platform::RegisterRenderShaders();
        root = h.EnterBattle(0, 1);
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(h.RunUntil([&] { return h.DirectorIdle() && h.commands.size() == 7; }, 200));
        board = root->pCardBattle3D.Get();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(CCardBattle::CreateMainStorySpeedBattle(1), nullptr);
        field = BattleHarness::Field();
        ASSERT_NE(field, nullptr);
        battle_test::MakeSides(*field, CCardBattle::BATTLE_TYPE_SPEED, {.hp = 20, .maxEnergy = 9, .energy = 9});
        CBattleTextMgr::popupObserver = [this](const std::string& kind, const std::string& value,
                                               int size) {
            texts.push_back({kind, value, size});
        };
    }
    void TearDown() override {
        CBattleTextMgr::popupObserver = nullptr;
        CAniTime::SetSpeedRate(1.0f);
    }

    // A hero of the design id on the cell ("b1", "r2") with the status.
    CCardBattleHeroData* Place(const char* cell, const char* did,
                               int status = CCardBattleDefine::Idle) {
        const bool blue = cell[0] == 'b';
        CCardBattleMaster& m = blue ? *field->blueBattleMaster : *field->redBattleMaster;
        auto card = battle_test::DealToHand(*field, m, did);
        auto hero = battle_test::PlayOnto(*field, cell, card->cardId, status);
        return hero.get();
    }
    // The board's opening spawn, then frames for the heroes' starts and their overlays'.
    void Spawn() {
        board->DoAniSpawnHeroBothSideOnce();
        h.Frames(2);
    }
    CCardBattle_Hero* Hero(const CCardBattleHeroData* logic) const {
        return logic ? board->GetHero(logic->side, logic->cardId) : nullptr;
    }
    // Frames of 1/60 s for `seconds`.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i) h.Frame();
    }
    // Seconds of frames until done() holds (negative when it never did within cap).
    double RunUntil(const std::function<bool()>& done, double cap = 10.0) {
        for (int i = 1; i <= static_cast<int>(cap / kDt); ++i) {
            h.Frame();
            if (done()) return i * kDt;
        }
        return -1.0;
    }

    struct Text {
        std::string kind;
        std::string value;
        int size;
    };
    int CountTexts(const std::string& kind, const std::string& value = {}) const {
        int n = 0;
        for (const Text& t : texts) n += t.kind == kind && (value.empty() || t.value == value);
        return n;
    }

    BattleHarness h;
    CCardBattleA* root = nullptr;
    CCardBattle3D* board = nullptr;
    CCardBattleField* field = nullptr;
    std::vector<Text> texts;
};

}  // namespace battle_view_test
