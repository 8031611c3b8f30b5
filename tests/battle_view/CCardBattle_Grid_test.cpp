// Board cells through the real templates: the highlight kinds, their replacement and
// removal, the ring's and the arrow's timings at two battle speeds, the cell overlay
// and the star.
#include "battle_view/CCardBattle_Grid.h"

#include <gtest/gtest.h>

#include "core/CSequenceMgrEx.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/battle_view/BoardFixture.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"

namespace {

using battle_view_test::BoardTest;
using platform::Object;

// Drives the cells of a real board through their public calls and reads back the child objects
// that result. A highlight, be it ring, flat sprite or arrow, is a child of the cell under one
// fixed name, so the helpers find and count it by that name. Animations advance only as the tests
// step frames, and expected times are animation seconds divided by 1.5 and, where it is varied, by
// the speed rate. Tests that loop over one cell remove the old highlight first when they need an
// animation to begin anew.
class BoardCellTest : public BoardTest {
protected:
    CCardBattle_Grid* Cell(const char* side = "blue", int index = 1) const {
        return board->GetGrid(side, index);
    }
    // Counts instead of searching, because FindChild would hide a second highlight left behind by
    // a faulty replacement. The comparison adds 1 for a match and 0 otherwise.
    static int HighlineCount(const CCardBattle_Grid* g) {
        int n = 0;
        for (std::size_t i = 0; i < g->object().childCount(); ++i)
            n += g->object().child(i)->name() == CCardBattle_Grid::kHighlineName;
        return n;
    }
    // Null both when the cell has no highlight and when the child found lacks this component.
    static CCardBattle_GridHighline* Highlight(const CCardBattle_Grid* g) {
        Object* o = g->object().FindChild(CCardBattle_Grid::kHighlineName);
        return o ? o->GetComponent<CCardBattle_GridHighline>() : nullptr;
    }
    // A missing renderer or sprite reads as an empty name, so a comparison fails with a readable
    // message instead of a crash.
    static std::string SpriteName(const platform::SpriteRenderer* r) {
        return r && r->sprite ? r->sprite->name : std::string();
    }
};

// Rounding comes before the conversion because ivec4 truncates: a channel stored as 170 / 255 may
// come back as 169.99 and would turn into 169.
glm::ivec4 Bytes(const glm::vec4& c) {
    return glm::ivec4(glm::round(c * 255.0f));
}

// The rows run on one cell with no removal in between, so from the second row on they also prove
// that a kind replaces the one before. Only the blink row uses the ring, and only the two
// selections breathe.
TEST_F(BoardCellTest, EachKindColoursAndShapesItsHighlight) {
    struct Case {
        const char* name;
        void (CCardBattle_Grid::*op)();
        glm::ivec4 color;
        const char* sprite;
        bool blink;
        bool breath;
    } cases[] = {
        {"blink", &CCardBattle_Grid::HighlineAsBlink, {255, 255, 255, 255}, "cardbattle_grid_highline", true, false},
        {"select blue", &CCardBattle_Grid::HighlineAsSelectBlue, {255, 255, 255, 255}, "cardbattle_grid_highline_round", false, true},
        {"select red", &CCardBattle_Grid::HighlineAsSelectRed, {170, 50, 50, 255}, "cardbattle_grid_highline_round", false, true},
        {"placable", &CCardBattle_Grid::HighlineAsPlacable, {200, 200, 255, 255}, "cardbattle_grid_highline", false, false},
        {"can attack", &CCardBattle_Grid::HighlineAsCanAttack, {255, 255, 0, 255}, "cardbattle_grid_highline", false, false},
        {"normal", &CCardBattle_Grid::HighlineAsNormal, {255, 255, 255, 255}, "cardbattle_grid_highline", false, false},
    };
    CCardBattle_Grid* g = Cell();
    ASSERT_NE(g, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each kind replaces whatever the cell showed before.
        (g->*c.op)();
        // Lets the new highlight start before its colour and shape are read.
        h.Frame();
        ASSERT_EQ(HighlineCount(g), 1);
        EXPECT_TRUE(g->IsHighline());
        CCardBattle_GridHighline* hl = Highlight(g);
        ASSERT_NE(hl, nullptr);
        EXPECT_EQ(Bytes(hl->sprColor), c.color);
        EXPECT_EQ(hl->bBlink, c.blink);
        EXPECT_EQ(hl->bBreath, c.breath);
        EXPECT_EQ(SpriteName(hl->spr.Get()), c.sprite);
        // The ring shows instead of the flat sprite, never both.
        EXPECT_EQ(hl->blink->object().activeSelf(), c.blink);
        EXPECT_EQ(hl->spr->object().activeSelf(), !c.blink);
        // During a blink the flat renderer is hidden, so its colour is left unchecked, though its
        // sprite name was compared above.
        if (!c.blink) {
            EXPECT_EQ(Bytes(hl->spr->color), c.color);
        }
        EXPECT_EQ(g->IsBlinking(), c.blink);
    }
}

TEST_F(BoardCellTest, ASecondBlinkKeepsOneRingAndASelectionReplacesIt) {
    CCardBattle_Grid* g = Cell("red", 2);
    g->HighlineAsBlink();
    // A handle, not a pointer: the replacement may reuse the freed address.
    platform::Handle<CCardBattle_GridHighline> first = Highlight(g);
    ASSERT_TRUE(first);
    g->HighlineAsBlink();
    EXPECT_EQ(HighlineCount(g), 1);
    // The very same component must survive the second call; an equal new one would not do.
    EXPECT_EQ(Highlight(g), first.Get());
    EXPECT_TRUE(g->IsBlinking());

    g->HighlineAsSelectBlue();
    // No frame has run since the call, so the old highlight must leave the cell's children within
    // the call itself.
    EXPECT_EQ(HighlineCount(g), 1);
    EXPECT_FALSE(first);
    ASSERT_NE(Highlight(g), nullptr);
    EXPECT_TRUE(Highlight(g)->bBreath);
    EXPECT_FALSE(g->IsBlinking());

    g->RemoveHighline();
    EXPECT_FALSE(g->IsHighline());
    // Without a highlight a removal only clears the flag.
    g->bIsBlinking = true;
    g->RemoveHighline();
    EXPECT_FALSE(g->IsBlinking());
    // The cell's own child list is empty once the highlight is gone, since the 2D overlay hangs
    // under a canvas layer and not under the cell.
    EXPECT_EQ(g->object().childCount(), 0u);
}

TEST_F(BoardCellTest, TheRingGrowsFadesAndRestartsEachRoundAtBothRates) {
    for (float rate : {1.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        // Set before the highlight is made, so the whole first round runs at this rate.
        CAniTime::SetSpeedRate(rate);
        CCardBattle_Grid* g = Cell("blue", 2);
        // Needed for the second pass: a blink on a blinking cell keeps the old ring, which would
        // be somewhere inside its round when the clock below starts.
        g->RemoveHighline();
        g->HighlineAsBlink();
        h.Frame();  // its start
        CCardBattle_GridHighline* hl = Highlight(g);
        ASSERT_NE(hl, nullptr);
        platform::SpriteRenderer* ring = hl->blink.Get();
        // One round is (0.66 + 0.33) / 1.5 s of animation time: it grows from 4.8 to 6
        // while it appears, then fades out, and starts again at 4.8.
        const double round = (0.66 + 0.33) / 1.5 / rate;
        // -1 stands for not seen yet. The time starts at one step because the frame for the start
        // has already run.
        double peakAt = -1, restartAt = -1, t = kDt;
        float lastScale = ring->transform().localScale().x, lastAlpha = ring->color.a;
        // Three rounds are the limit, so a ring that never restarts ends the loop with -1 and
        // fails the checks below instead of hanging.
        while (t < 3 * round && restartAt < 0) {
            h.Frame();
            t += kDt;
            const float s = ring->transform().localScale().x;
            // The first drop in alpha marks the end of the growth. It shows one frame late, so the
            // peak is dated one step back; the small margin ignores float noise.
            if (peakAt < 0 && ring->color.a < lastAlpha - 1e-4f) {
                peakAt = t - kDt;
                EXPECT_NEAR(s, 6.0f, 0.01f);
                EXPECT_GT(lastAlpha, 0.99f);
            }
            // Within a round the scale does not shrink, so a fall of more than 0.5 can only be the
            // jump from 6 back to 4.8. The limit of 5.2 leaves room for growth already made in
            // that frame.
            if (s < lastScale - 0.5f) {
                restartAt = t;
                EXPECT_LT(s, 5.2f);
            }
            lastScale = s;
            lastAlpha = ring->color.a;
        }
        // 0.44 s at rate 1 and about 0.147 s at rate 3, give or take two frames.
        EXPECT_NEAR(peakAt, 0.66 / 1.5 / rate, 2 * kDt);
        EXPECT_NEAR(restartAt, round, 2 * kDt);
        EXPECT_FALSE(hl->spr->object().activeSelf());
    }
}

// One breath is 0.5 s of animation time down to nine tenths and 0.5 s back, about 0.33 s each way
// on the clock. Sizes are taken relative to the scale after the first frame, so the template's own
// scale does not matter.
TEST_F(BoardCellTest, ASelectedCellBreathesDownAndBack) {
    CCardBattle_Grid* g = Cell();
    g->HighlineAsSelectRed();
    h.Frame();
    platform::Transform& t = Highlight(g)->spr->transform();
    const float base = t.localScale().x;
    Run(0.5 / 1.5);
    EXPECT_NEAR(t.localScale().x, base * 0.9f, base * 0.01f);
    Run(0.5 / 1.5);
    EXPECT_NEAR(t.localScale().x, base, base * 0.01f);
}

TEST_F(BoardCellTest, TheArrowSlidesTwiceThenStaysHiddenUntilRemoved) {
    struct Case {
        bool backward;
        float x;
        float yaw;
    } cases[] = {{false, 3.5f, 0.0f}, {true, -3.5f, 180.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backward);
        CCardBattle_Grid* g = Cell("red", 1);
        // Both rows use the same cell, so the first arrow is taken away before the second one
        // starts.
        g->RemoveHighline();
        g->HighlineAsForward(c.backward);
        Object* arrow = g->object().FindChild(CCardBattle_Grid::kHighlineName);
        ASSERT_NE(arrow, nullptr);
        auto* r = arrow->GetComponent<platform::SpriteRenderer>();
        EXPECT_EQ(SpriteName(r), CCardBattle_Grid::kForwardSprite);
        EXPECT_NEAR(arrow->transform().localScale().x, 2.5f, 1e-4f);
        const glm::vec3 e = arrow->transform().localEulerAngles();
        EXPECT_NEAR(std::abs(e.x), 90.0f, 0.5f);
        // With the arrow tilted by 90 degrees, y and z turn about the same axis and the angle may
        // be split between them in more than one way, so their sum is compared.
        EXPECT_NEAR(std::abs(glm::mod(e.y + e.z, 360.0f) - c.yaw), 0.0f, 0.5f);
        // A slide lasts 1 s of animation time: at 0.5 the arrow is at its far point, and at 0.95
        // it has nearly faded.
        Run(0.5 / 1.5);
        EXPECT_NEAR(arrow->transform().localPosition().x, c.x, 0.05f);
        Run(0.45 / 1.5);
        EXPECT_LT(r->color.a, 0.2f);
        // Covers what is left of two slides, 1.05 s of animation time or 0.7 s on the clock, plus
        // 0.1 s to spare.
        Run((2.0 - 0.95) / 1.5 + 0.1);
        // After two rounds it is back at the middle, invisible, and still there.
        EXPECT_NEAR(arrow->transform().localPosition().x, 0.0f, 1e-4f);
        EXPECT_LT(r->color.a, 0.05f);
        EXPECT_TRUE(g->IsHighline());
    }
}

TEST_F(BoardCellTest, EveryCellHasItsOverlayBoxAndPositionId) {
    for (const char* side : {"blue", "red"})
        for (int i = 1; i <= 2; ++i) {
            SCOPED_TRACE(std::string(side) + std::to_string(i));
            CCardBattle_Grid* g = board->GetGrid(side, i);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->side, side);
            EXPECT_EQ(g->index, i);
            CCardBattle_GridRoot2D* overlay = g->root2D.Get();
            ASSERT_NE(overlay, nullptr);
            EXPECT_EQ(overlay->object().name(), "root2D");
            EXPECT_EQ(overlay->pGrid.Get(), g);
            // The overlay's parent is a canvas layer and not the cell, so it does not inherit the
            // cell's place; pGrid is its link back, and its position is checked against the canvas
            // point below.
            EXPECT_EQ(overlay->object().parent(), CUI::canvas->GetLayer(CUI::LAYER_SCENE_UI));
            EXPECT_FALSE(overlay->flagCanSwitch->activeSelf());
            // The overlay sits on the cell's canvas point.
            const glm::vec3 p = board->GetGridCanvasPosition(side, i);
            EXPECT_NEAR(overlay->transform().localPosition().x, p.x, 0.5f);
            EXPECT_NEAR(overlay->transform().localPosition().y, p.y, 0.5f);
            auto* box = g->object().GetComponent<platform::BoxCollider>();
            ASSERT_NE(box, nullptr);
            // With a height of 0.5 and its centre at -0.25, the box reaches from -0.5 up to 0, so
            // its top is level with the cell's origin. It covers 1.5 to either side in x and z.
            EXPECT_EQ(box->center, glm::vec3(0, -0.25f, 0));
            EXPECT_EQ(box->size, glm::vec3(3, 0.5f, 3));
        }
    // Cells count from 1, so 0 and 3 lie just outside the row of two and give null.
    EXPECT_EQ(board->GetGrid("blue", 0), nullptr);
    EXPECT_EQ(board->GetGrid("blue", 3), nullptr);
    // Any text other than "blue" reads the red row.
    EXPECT_EQ(board->GetGrid("green", 1), board->GetGrid("red", 1));
}

TEST_F(BoardCellTest, AStarIsAColouredSpriteOnTheCell) {
    CCardBattle_Grid* g = Cell();
    g->ShowStar();
    Object* star = g->object().FindChild("star");
    ASSERT_NE(star, nullptr);
    auto* s = star->GetComponent<CCardBattle_GridStar>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SpriteName(s->spr.Get()), "cardbattle_grid_star");
    s->PreSetColor({1, 0, 0, 1});
    // PreSetColor must leave the renderer white at this point, while SetColor below reaches it at
    // once; no frame runs in between.
    EXPECT_EQ(s->spr->color, glm::vec4(1.0f));
    s->SetColor({0, 1, 0, 1});
    EXPECT_EQ(s->spr->color, glm::vec4(0, 1, 0, 1));
}

}  // namespace
