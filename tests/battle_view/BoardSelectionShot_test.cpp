// A hero selected by a tap with its first skill chosen, drawn off-screen: the breathing
// mark on its cell, blinking rings on the cells it can reach, the glow on its bar and the
// predicted damage over the target in range. Saved as board_selection.png in the working
// folder, and probed against the same board drawn before the tap.
#include <gtest/gtest.h>

#include "battle_view/CCardBattle2D.h"
#include "battle_view/CCardBattle_OrderPanel.h"
#include "platform/render/Camera.h"
#include "platform/render/PngFile.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle_view/BoardFixture.h"
#include "tests/battle_view/BoardShot.h"
#include "tests/ui/WidgetGalleryTest.h"

namespace {

using battle_view_test::BoardTest;

// Pixels in the screen box whose colour moved by more than 40 between the frames.
int Changed(const platform::Texture& before, const platform::Texture& after, glm::vec2 c,
            glm::vec2 half) {
    int n = 0;
    for (int y = static_cast<int>(c.y - half.y); y < c.y + half.y; ++y)
        for (int x = static_cast<int>(c.x - half.x); x < c.x + half.x; ++x) {
            const glm::ivec4 a = gallery::PixelAt(before, {x, y});
            const glm::ivec4 b = gallery::PixelAt(after, {x, y});
            n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
        }
    return n;
}

// Pixels in the screen box that turned near-white (the rings and marks are white).
int Whitened(const platform::Texture& before, const platform::Texture& after, glm::vec2 c,
             glm::vec2 half) {
    const auto white = [](const glm::ivec4& p) { return p.r > 220 && p.g > 220 && p.b > 220; };
    int n = 0;
    for (int y = static_cast<int>(c.y - half.y); y < c.y + half.y; ++y)
        for (int x = static_cast<int>(c.x - half.x); x < c.x + half.x; ++x)
            n += !white(gallery::PixelAt(before, {x, y})) && white(gallery::PixelAt(after, {x, y}));
    return n;
}

class BoardSelectionShotTest : public BoardTest {};

TEST_F(BoardSelectionShotTest, ASelectedHeroWithItsSkillChosen) {
    auto* b1 = Place("b1", "1001");
    auto* r1 = Place("r1", "1002");
    auto* r2 = Place("r2", "2002");
    for (auto* l : {b1, r1, r2}) l->hp = l->maxHp = 300;
    battle_test::StartBlueAction(*field);
    Spawn();
    ASSERT_TRUE(h.RunUntil([&] { return board->bIsCameraFixed; }, 200));
    CCardBattle2D* hud = root->pCardBattle2D.Get();
    ASSERT_NE(hud, nullptr);
    if (!hud->orderPanel.Get()) {
        // A stand-in panel off the screen: only its focus is read.
        auto& r = platform::RectTransform::Create("orderPanel", &hud->object());
        r.transform().SetLocalPosition({0, -5000, 0});
        auto* panel = r.object().AddComponent<CCardBattle_OrderPanel>();
        for (int i = 0; i < 3; ++i) panel->InsertOrderButton(i, "b", "ui2_act_icon_move", {});
        hud->orderPanel = panel;
    }
    h.Frames(2);
    std::string error;
    auto before = battle_view_test::DrawFrame(&error);
    if (!before) GTEST_SKIP() << "no off-screen GL context: " << error;

    const auto screen = [](const glm::vec3& w) {
        const glm::vec3 p = platform::Camera::main()->WorldToScreenPoint(w);
        return glm::vec2(p.x, p.y);
    };
    const glm::vec2 tap = screen(board->GetGridWorldPosition("blue", 1));
    platform::EventSystem::PointerDown(tap);
    h.Frame();
    platform::EventSystem::PointerUp(tap);
    h.Frame();
    ASSERT_EQ(board->GetSelectHeroId(), b1->cardId);
    // The first skill chosen, as its order button does.
    hud->orderPanel->FocusButton(1);
    board->RefreshHighline();
    board->RefreshTipFlags();
    Run(0.3);
    auto after = battle_view_test::DrawFrame(&error);
    ASSERT_NE(after, nullptr) << error;
    platform::WritePng("board_selection.png", *after);

    const std::string skill = b1->GetSkillNameList().at(0);
    CCardBattleHeroData* inRange =
        root->IsHeroCanAttackGrid("blue", 1, "red", 1, skill, b1->level) ? r1 : r2;
    CCardBattleHeroData* outOfRange = inRange == r1 ? r2 : r1;
    // Rings and marks where the choice reaches; the cell out of range stays as it was.
    const auto cellBox = [&](const char* side, int i) {
        // Both rim points of the cell across the board (never shared with a neighbour).
        const glm::vec3 c = board->GetGridWorldPosition(side, i);
        int n = 0;
        for (float dz : {-1.2f, 1.2f}) n += Whitened(*before, *after, screen(c + glm::vec3(0, 0, dz)), {12, 8});
        return n;
    };
    const int ownCell = cellBox("blue", 1), reached = cellBox("red", inRange->posId),
              unreached = cellBox("red", outOfRange->posId);
    EXPECT_GT(ownCell, 40) << reached << " " << unreached;
    EXPECT_GT(reached, 40);
    EXPECT_LT(unreached, 5);
    // The predicted damage over the target and the glow around the attacker's bar.
    CCardBattle_HeroRoot2D* target = Hero(inRange)->root2D.Get();
    ASSERT_TRUE(target->IsCanAttackFlag());
    EXPECT_GT(Changed(*before, *after, glm::vec2(target->flagCanAttack->transform().position()),
                      {20, 14}),
              30);
    EXPECT_FALSE(Hero(outOfRange)->root2D->IsCanAttackFlag());
    CCardBattle_AttrBar2D* bar = Hero(b1)->root2D->attrBar.Get();
    EXPECT_GT(Changed(*before, *after, glm::vec2(bar->transform().position()) + glm::vec2(0, 14),
                      {60, 6}),
              20);
}

}  // namespace
