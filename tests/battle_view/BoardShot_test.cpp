// Both boards drawn off-screen under their cameras, mid-battle: scenery of two themes,
// a card back, characters (one gray), overlays with bars, stars, level, buffs and a
// shield, a ring and a breathing highlight, a projectile and numbers in flight. Saved as
// board_speed.png and board_4v4.png in the working folder, and probed.
#include <gtest/gtest.h>

#include "battle_rules/CCardBattleAction.h"
#include "battle_view/CodeAnimation.h"
#include "core/CUtilSpace.h"
#include "platform/render/PngFile.h"
#include "platform/ui/Image.h"
#include "tests/battle_rules/kit/BattleTestKit.h"
#include "tests/battle_view/BoardFixture.h"
#include "tests/battle_view/BoardShot.h"
#include "tests/ui/WidgetGalleryTest.h"
#include "voxel_kit/CEasySkeletonShootItem.h"

namespace {

using battle_view_test::BattleHarness;
using battle_view_test::BoardTest;
using gallery::CountNear;
using gallery::Rgb;
using platform::Object;

glm::vec2 Screen(const glm::vec3& world) {
    return glm::vec2(CUtil::WorldPointToScreenPoint(world));
}
glm::vec2 At(const Object* o) {
    return glm::vec2(o->transform().position());
}
glm::vec2 At(const platform::Component* c) {
    return At(&c->object());
}

// Pixels of a clear colour and of grey (r = g = b within 6) in a screen box.
void Colourfulness(const platform::Texture& f, glm::vec2 c, glm::vec2 half, int& grey,
                   int& colourful) {
    grey = colourful = 0;
    for (int y = static_cast<int>(c.y - half.y); y < c.y + half.y; ++y)
        for (int x = static_cast<int>(c.x - half.x); x < c.x + half.x; ++x) {
            const glm::ivec4 p = gallery::PixelAt(f, {x, y});
            const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
            if (hi - lo <= 6) ++grey;
            if (hi - lo >= 60) ++colourful;
        }
}

class BoardShotTest : public BoardTest {
protected:
    std::unique_ptr<platform::Texture> Draw(const std::string& file) {
        std::string error;
        auto frame = battle_view_test::DrawFrame(&error);
        if (!frame) {
            skip = error;
            return nullptr;
        }
        platform::WritePng(file, *frame);
        return frame;
    }
    std::shared_ptr<FakeHeroDoAttackOper> EngineAttack(CCardBattleHeroData* attacker,
                                                       const char* cell, const char* skill) {
        CCardBattleMaster* m = field->GetMasterBySide(attacker->side);
        const auto pos = battle_test::Cell(cell);
        EXPECT_TRUE(field->HeroDoAttack(m->GetHeroFromFieldCardList(attacker->cardId), pos.get(),
                                        skill, 1, "", false, ""));
        auto records = root->GetRoundActions();
        if (records)
            for (const auto& r : *records)
                if (r && r->type == CCardBattleDefine::ACTION_HERO_DO_ATTACK)
                    return r->GetValue<FakeHeroDoAttackOper>();
        return nullptr;
    }
    void Shoot(CCardBattleHeroData* attacker, const FakeHeroDoAttackOper& op) {
        CCardBattle_Hero::HeroList targets;
        for (const auto& d : op.dmgs) targets.push_back(board->GetHero(d->side, d->heroId));
        Hero(attacker)->DoRangeAttack(targets, op.dmgs, "attack", "", "", nullptr, nullptr,
                                      nullptr, op.isHit, false, "", "");
    }
    static Object* FlyingProjectile(Object* under) {
        for (auto* p : under->GetComponentsInChildren<CPhysicalCom3D_G>()) return &p->object();
        return nullptr;
    }
    std::string skip;
};

TEST_F(BoardShotTest, TheSpeedBoardMidBattle) {
    // The sea theme this time.
    root->systemIndex = 2;
    root->gkaIndex = 2;
    board->InitRandBattleFieldAround();
    auto* b1 = Place("b1", "1001");
    auto* b2 = Place("b2", "2001");
    auto* r1 = Place("r1", "1002", CCardBattleDefine::Ready);
    auto* r2 = Place("r2", "2002");
    b1->quality = 3;
    b1->level = 2;
    for (auto* l : {b1, b2, r1, r2}) l->hp = l->maxHp = 300;
    Spawn();
    for (auto* l : {b1, b2, r2}) Hero(l)->RefreshInfo();
    Hero(r2)->root2D->RefreshBuffInfo({{"钢铁护盾", "1"}, {"鼓舞", "2"}});
    b2->status = CCardBattleDefine::Finish;
    Hero(b2)->RefreshStat();
    board->GetGrid("red", 1)->HighlineAsBlink();
    board->GetGrid("blue", 1)->HighlineAsSelectBlue();
    // A number in flight over b1, then an arrow on its way to r2.
    auto first = EngineAttack(r2, "b1", "奥术飞弹");
    ASSERT_NE(first, nullptr);
    Shoot(r2, *first);
    ASSERT_GT(RunUntil([&] { return CountTexts("普通") + CountTexts("暴击") > 0; }, 5), 0);
    Run(0.25);
    auto second = EngineAttack(b2, "r2", "射击");
    ASSERT_NE(second, nullptr);
    Shoot(b2, *second);
    ASSERT_GT(RunUntil([&] { return FlyingProjectile(&board->object()) != nullptr; }, 3), 0);
    h.Frames(3);
    Object* arrow = FlyingProjectile(&board->object());
    ASSERT_NE(arrow, nullptr);

    auto frame = Draw("board_speed.png");
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skip;
    // Sea tiles around, the blue and red cells of the board.
    EXPECT_GE(CountNear(*frame, Screen({0, 0, -9}), {60, 40}, Rgb(0x3F7FBF), 70), 200);
    EXPECT_GE(CountNear(*frame, Screen({-4.5f, 0, -1.2f}), {20, 10}, Rgb(0x5A6E9A), 40) +
                  CountNear(*frame, Screen({-4.5f, 0, -1.2f}), {20, 10}, Rgb(0x7D90BC), 40),
              40);
    // The card back on r1, and the ring around its cell.
    EXPECT_GE(CountNear(*frame, Screen(Hero(r1)->cardBackGo->transform().position()), {14, 20},
                        Rgb(0x8A4A32), 40),
              80);
    // The gray hunter against the coloured knight.
    int grey = 0, colourful = 0;
    Colourfulness(*frame, Screen(Hero(b2)->transform().position() + glm::vec3(0, 0.8f, 0)),
                  {10, 18}, grey, colourful);
    EXPECT_LT(colourful, 15);
    EXPECT_GT(grey, 150);
    // Bars: blue for the player's heroes, red for the computer's.
    EXPECT_GE(CountNear(*frame, At(Hero(b1)->root2D->attrBar.Get()), {42, 6}, {80, 100, 200, 255}, 30),
              150);
    EXPECT_GE(CountNear(*frame, At(Hero(r2)->root2D->attrBar.Get()), {42, 6}, {200, 100, 80, 255}, 30),
              150);
    // Stars, buff icons and the shield hoop.
    EXPECT_GE(CountNear(*frame, At(Hero(b1)->root2D->starPanel.Get()), {40, 10}, Rgb(0xF2C230), 40),
              40);
    EXPECT_GE(CountNear(*frame, At(Hero(r2)->root2D->buffInfo.Get()), {40, 14}, Rgb(0x4A90D8), 40),
              40);
    Object* shield = Hero(r2)->root2D->object().FindChild(CodeAnimation::kShieldName);
    ASSERT_NE(shield, nullptr);
    EXPECT_GE(CountNear(*frame, At(shield), {60, 60}, Rgb(0xE8F4FF), 40), 100);
    EXPECT_EQ(Hero(b1)->root2D->attrLvText->text, "2级");
    // The first damage number drifting away from b1 in white.
    Object* texts = &CBattleTextMgr::GetBattleTextMgr()->object();
    ASSERT_GT(texts->childCount(), 0u);
    EXPECT_GE(CountNear(*frame, At(texts->child(0)), {50, 30}, {255, 255, 255, 255}, 30), 30);
}

TEST(BoardShot4v4Test, TheFourVersusFourBoardWithItsSummoners) {
    BattleHarness h;
    ASSERT_TRUE(h.booted());
    platform::RegisterRenderShaders();
    CCardBattleA* root = h.EnterBattle(6, 1, 5);
    ASSERT_NE(root, nullptr);
    CCardBattle3D* board = root->pCardBattle3D.Get();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->is4V4Battle);
    // The opening puts both summoners on their cells 5.
    ASSERT_TRUE(h.RunUntil([&] { return h.CommandCount("OnSpawnHeroOnlyWhenStart") > 0; }, 2000));
    h.Frames(3);
    CCardBattle_Hero* blue5 = board->GetGrid("blue", 5)->pHero.Get();
    CCardBattle_Hero* red5 = board->GetGrid("red", 5)->pHero.Get();
    ASSERT_NE(blue5, nullptr);
    ASSERT_NE(red5, nullptr);
    ASSERT_TRUE(blue5->IsMasterHero());
    // Summoners' overlays sit in their own container, without the name panel.
    ASSERT_NE(blue5->root2D.Get(), nullptr);
    EXPECT_EQ(blue5->root2D->object().parent()->name(), "master_root2ds");
    EXPECT_FALSE(blue5->root2D->namePanel->activeSelf());
    board->GetGrid("red", 3)->HighlineAsBlink();
    board->GetGrid("blue", 5)->HighlineAsSelectBlue();
    h.Frames(20);

    std::string error;
    auto frame = battle_view_test::DrawFrame(&error);
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << error;
    platform::WritePng("board_4v4.png", *frame);
    // Green scenery, and the five cells a side in three rows.
    EXPECT_GE(CountNear(*frame, Screen({0, 0, -10}), {60, 40}, Rgb(0x5FAE4E), 40), 200);
    for (const char* side : {"blue", "red"})
        for (int i = 1; i <= 5; ++i) {
            SCOPED_TRACE(std::string(side) + std::to_string(i));
            const glm::vec3 p = board->GetGridWorldPosition(side, i);
            const glm::vec3 corner = p + glm::vec3(1.2f, 0, -1.2f);
            const bool blue = side[0] == 'b';
            EXPECT_GE(CountNear(*frame, Screen(corner), {6, 4}, Rgb(blue ? 0x5A6E9A : 0x9A5A5A), 40) +
                          CountNear(*frame, Screen(corner), {6, 4}, Rgb(blue ? 0x7D90BC : 0xBC7D7D), 40),
                      10);
        }
    EXPECT_GE(CountNear(*frame, At(blue5->root2D->attrBar.Get()), {42, 6}, {80, 100, 200, 255}, 30),
              150);
    EXPECT_GE(CountNear(*frame, At(red5->root2D->attrBar.Get()), {42, 6}, {200, 100, 80, 255}, 30),
              150);
}

}  // namespace
