// A hero's 2D overlay through its real template: the attribute bar's values and widths,
// colours and alpha, the target marks, stars and job icon, the skill shout, and the buff
// icons with their shield and sleep effects across refreshes.
#include "battle_view/CCardBattle_HeroRoot2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle_view/CodeAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle_view/BoardFixture.h"

namespace {

using battle_view_test::BoardTest;
using platform::Object;

// Exercises one hero's overlay on a real board, from the logic hero's numbers to the texts, widths
// and icons on screen. SetUp places a blue and a red hero, spawns their views and keeps the blue
// one's overlay and bar; the red hero only serves as a contrast for colour and job icon. The tests
// then call the overlay directly and read its child objects. Bar and pulse animations need time to
// run before they are read, while buff icons and their effects must be right straight after a
// refresh.
class HeroOverlayTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code below would go on with a board that may not exist.
        if (HasFatalFailure()) return;
        tank = Place("b1", "1001");
        hunter = Place("r1", "2001");
        // Has to be set before Spawn, because the stars are expected to match it as soon as the
        // overlay exists.
        tank->quality = 2;  // hand-dealt cards carry none
        Spawn();
        overlay = Hero(tank)->root2D.Get();
        ASSERT_NE(overlay, nullptr);
        bar = overlay->attrBar.Get();
        ASSERT_NE(bar, nullptr);
    }
    // The bars show their share by rect width, so sizeDelta is what the tests measure.
    static float Width(const platform::Handle<platform::Image>& img) {
        return platform::RectTransform::Of(img->object()).sizeDelta().x;
    }
    // Buff ids of the live icons, in order.
    std::vector<int> Icons() const {
        std::vector<int> ids;
        Object* holder = overlay->buffInfo.Get();
        for (std::size_t i = 0; i < holder->childCount(); ++i) {
            Object* c = holder->child(i);
            // A removed icon can remain a child until the frame ends. Skipping it lets the same
            // check hold before and after a frame.
            if (c->IsDestroyPending()) continue;
            // Children of the holder without this component are not icons and are passed over.
            if (auto* item = c->GetComponent<CCardBattle_BuffItem>()) ids.push_back(item->buffId);
        }
        return ids;
    }
    // Counts direct children by name and, unlike Icons, includes those waiting to be destroyed.
    int Children(const char* name) const {
        int n = 0;
        for (std::size_t i = 0; i < overlay->object().childCount(); ++i)
            n += overlay->object().child(i)->name() == name;
        return n;
    }

    CCardBattleHeroData* tank = nullptr;
    CCardBattleHeroData* hunter = nullptr;
    CCardBattle_HeroRoot2D* overlay = nullptr;
    CCardBattle_AttrBar2D* bar = nullptr;
};

TEST_F(HeroOverlayTest, TheOverlayShowsTheLogicHeroFromTheStart) {
    EXPECT_EQ(overlay->object().name(), "root2D");
    EXPECT_EQ(overlay->object().parent()->name(), "root2ds");
    EXPECT_EQ(bar->hpCurValue, tank->hp);
    // The maximum and the attack value come from the logic hero's total getters, not from raw
    // fields.
    EXPECT_EQ(bar->hpMaxValue, tank->GetTotalMaxHP());
    EXPECT_EQ(bar->hpText->text, std::to_string(tank->hp));
    EXPECT_EQ(bar->GetAtkValue(), tank->GetTotalAtk());
    // The player's heroes are blue, the computer's red.
    EXPECT_EQ(bar->hpFg->color, platform::Color::FromBytes(80, 100, 200));
    EXPECT_EQ(Hero(hunter)->root2D->attrBar->hpFg->color, platform::Color::FromBytes(200, 100, 80));
    // Stars by quality, the job icon by the card's catalog, marks hidden, glow off.
    EXPECT_TRUE(overlay->starPanel->activeSelf());
    EXPECT_EQ(static_cast<int>(overlay->starPanel->childCount()), tank->quality);
    EXPECT_EQ(overlay->flagJob->sprite->name, "jobicon_tanke");
    EXPECT_EQ(Hero(hunter)->root2D->flagJob->sprite->name, "jobicon_gongjianshou");
    EXPECT_TRUE(overlay->namePanel->activeSelf());
    EXPECT_FALSE(overlay->IsCanAttackFlag());
    EXPECT_FALSE(overlay->IsCanSkillFlag());
    EXPECT_FALSE(overlay->IsCanSwitchFlag());
    EXPECT_FALSE(bar->grow->object().activeSelf());
    // It follows its hero's canvas point.
    const glm::vec3 p = Hero(tank)->TextPoint();
    // The hero was placed as "b1", so its text point must lie within half a unit of blue cell 1.
    const glm::vec3 cell = board->GetGridCanvasPosition("blue", 1);
    EXPECT_NEAR(p.x, cell.x, 0.5f);
    EXPECT_NEAR(p.y, cell.y, 0.5f);
}

TEST_F(HeroOverlayTest, TheBarsFollowTheShareAndStayEmptyWithoutAMaximum) {
    // A share above 1 is not clamped: 120 of 100 gives 1.2 and a bar wider than its original. A
    // maximum of zero or below gives 0, where plain division would give infinity for 7/0 and about
    // -1.67 for 5/-3.
    struct Case {
        int a, b;
        float share;
    } cases[] = {{50, 100, 0.5f}, {120, 100, 1.2f}, {0, 40, 0.0f}, {7, 0, 0.0f}, {5, -3, 0.0f}};
    for (float rate : {1.0f, 3.0f}) {
        CAniTime::SetSpeedRate(rate);
        // One bar goes through all rows, so each starts from the widths the row before left. After
        // 50 of 100 the front bar must jump straight to 1.2 while the middle one still has to move
        // there.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b) + " rate " +
                         std::to_string(rate));
            bar->SetPercent(c.a, c.b);
            EXPECT_EQ(bar->hpCurValue, c.a);
            EXPECT_EQ(bar->hpMaxValue, c.b);
            EXPECT_EQ(bar->hpText->text, std::to_string(c.a));
            EXPECT_FALSE(std::isnan(bar->percent));
            EXPECT_FLOAT_EQ(bar->percent, c.share);
            // The front bar at once, the middle one after 0.5 s of animation time.
            EXPECT_NEAR(Width(bar->hpFg), bar->fgOrigSize.x * c.share, 1e-3f);
            // About 0.33 s at rate 1 and 0.11 s at rate 3, with two frames to spare.
            Run(0.5 / 1.5 / rate + 2 * kDt);
            EXPECT_NEAR(Width(bar->hpMg), bar->mgOrigSize.x * c.share, 1e-3f);
        }
    }
    // With an original width of 0 the width checks above would pass for any share, so this proves
    // that they measured something.
    EXPECT_GT(bar->fgOrigSize.x, 0.0f);
}

TEST_F(HeroOverlayTest, AttackColoursAlphaAndGlow) {
    bar->SetAtkValue(37);
    EXPECT_EQ(bar->GetAtkValue(), 37);
    // The value is read back from the label's text, so clearing the label turns it into 0.
    bar->atkText->SetText("");
    EXPECT_EQ(bar->GetAtkValue(), 0);
    struct Case {
        const char* name;
        platform::Color color;
    } cases[] = {{"blue", platform::Color::FromBytes(80, 100, 200)},
                 {"red", platform::Color::FromBytes(200, 100, 80)},
                 {"green", platform::Color::FromBytes(100, 200, 80)},
                 {"purple", platform::Color::FromBytes(200, 70, 200)},
                 {"orange", platform::Color::FromBytes(200, 70, 200)}};  // unchanged
    // Order matters: "orange" is no known name and must keep the colour before it, so its row
    // expects purple's and has to follow that row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->SetColorPrepared(c.name);
        EXPECT_EQ(bar->hpFg->color, c.color);
    }
    // Alpha is given in bytes, so 51 / 255 gives the 0.2 expected below. The two calls show that
    // the second reuses the CanvasGroup instead of adding another.
    overlay->SetAlpha(128);
    overlay->SetAlpha(51);
    EXPECT_EQ(bar->object().GetComponents<platform::CanvasGroup>().size(), 1u);
    EXPECT_FLOAT_EQ(bar->object().GetComponent<platform::CanvasGroup>()->alpha, 0.2f);
    overlay->SetGrow(true);
    EXPECT_TRUE(bar->grow->object().activeSelf());
}

TEST_F(HeroOverlayTest, MarksKeepTheirFirstTextUntilCleaned) {
    overlay->ShowCanAttackFlag(12);
    // The mark is already up, so the text stays at 12.
    overlay->ShowCanAttackFlag(30);
    EXPECT_TRUE(overlay->IsCanAttackFlag());
    EXPECT_EQ(overlay->flagPreDamageText->text, "12");
    // A value of 0 still shows the mark but leaves its text empty.
    overlay->ShowCanSkillFlag(0);  // a support skill
    EXPECT_TRUE(overlay->IsCanSkillFlag());
    EXPECT_EQ(overlay->flagPreSkillText->text, "");
    // Raised by hand so that CleanFlags has something to hide.
    overlay->headPointer->SetActive(true);
    overlay->CleanFlags();
    EXPECT_FALSE(overlay->IsCanAttackFlag());
    EXPECT_FALSE(overlay->IsCanSkillFlag());
    EXPECT_FALSE(overlay->headPointer->activeSelf());
    // After the cleaning the mark counts as new and takes the new number.
    overlay->ShowCanSkillFlag(15);
    EXPECT_EQ(overlay->flagPreSkillText->text, "15");
    // The marks pulse down to 0.8 and back.
    Run(0.5 / 1.5);
    EXPECT_NEAR(overlay->flagCanSkill->transform().localScale().x, 0.8f, 0.02f);
    overlay->ShowStar(0);
    // Stars are added to those already there: 0 adds none and 2 adds two, so the tank's quality of
    // 2 ends at four.
    overlay->ShowStar(2);
    EXPECT_EQ(static_cast<int>(overlay->starPanel->childCount()), tank->quality + 2);
}

TEST_F(HeroOverlayTest, TheSkillShoutPopsOverTheOverlay) {
    overlay->PopSkillName("劈砍");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].kind, "技能");
    EXPECT_EQ(texts[0].value, "劈砍");
    EXPECT_EQ(texts[0].size, 28);
    // The text holder must sit under the overlay itself, where the last test also expects it to be
    // the topmost child.
    EXPECT_NE(overlay->object().FindChild("CBattleTextMgr"), nullptr);
}

// The steps build on one another, as each refresh is applied to what the previous one left. An
// effect is one shared child for its kind, so two shields still count as 1.
TEST_F(HeroOverlayTest, BuffIconsFollowTheListAndEffectsStayWhileAnyBuffOfTheirKindRemains) {
    using List = std::vector<std::vector<std::string>>;
    struct Step {
        // Each entry holds a skill name and the buff id as text; the id tells two buffs of the
        // same skill apart.
        List list;
        // Order is that of arrival, not of the list: the second step lists 1, 4, 2, but icon 2
        // keeps its place and 4 is appended, giving 1, 2, 4.
        std::vector<int> icons;
        bool shield;
        bool sleep;
    } steps[] = {
        // A skill without a buff sprite gets no icon.
        {{{"钢铁护盾", "1"}, {"鼓舞", "2"}, {"劈砍", "3"}}, {1, 2}, true, false},
        {{{"钢铁护盾", "1"}, {"格挡", "4"}, {"鼓舞", "2"}}, {1, 2, 4}, true, false},
        // One of two shields goes: the shared effect stays.
        {{{"格挡", "4"}, {"鼓舞", "2"}}, {2, 4}, true, false},
        {{{"鼓舞", "2"}, {"催眠", "5"}}, {2, 5}, false, true},
        // The same skill twice gives two icons.
        {{{"鼓舞", "2"}, {"鼓舞", "6"}, {"催眠", "5"}}, {2, 5, 6}, false, true},
        {{{"鼓舞", "6"}}, {6}, false, false},
        {{}, {}, false, false},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++n);
        overlay->RefreshBuffInfo(s.list);
        // Checked before and after a frame: first with removed icons possibly still waiting to be
        // destroyed, then once the frame has dealt with them.
        EXPECT_EQ(Icons(), s.icons);
        h.Frame();
        EXPECT_EQ(Icons(), s.icons);
        EXPECT_EQ(Children(CodeAnimation::kShieldName), s.shield ? 1 : 0);
        EXPECT_EQ(Children(CodeAnimation::kSleepTemplate), s.sleep ? 1 : 0);
    }
}

TEST_F(HeroOverlayTest, AnItemRemovedBeforeItsStartStillTakesItsEffectAway) {
    // No frame runs before the removal, so the icon's type, sprite and shield must all be in place
    // when the refresh returns.
    overlay->RefreshBuffInfo({{"钢铁护盾", "9"}});
    Object* holder = overlay->buffInfo.Get();
    // New icons are appended, so the last child is the one just made.
    auto* item = holder->child(holder->childCount() - 1)->GetComponent<CCardBattle_BuffItem>();
    EXPECT_EQ(item->buffType, "hero_add_dmg_reduce");
    EXPECT_EQ(item->icon->sprite->name, "buff_shield");
    EXPECT_EQ(Children(CodeAnimation::kShieldName), 1);
    overlay->RefreshBuffInfo({});
    // Children also counts objects waiting to be destroyed, so the shield must have left the
    // overlay already when the refresh returns.
    EXPECT_EQ(Children(CodeAnimation::kShieldName), 0);
    // A blue hero's sleep mark is mirrored to the left; the texts stay on top.
    overlay->PopSkillName("x");
    overlay->RefreshBuffInfo({{"催眠", "3"}});
    // The sleep effect is added after the text holder, yet the holder must still come last, since
    // later siblings are drawn over earlier ones.
    Object* last = overlay->object().child(overlay->object().childCount() - 1);
    EXPECT_EQ(last->name(), "CBattleTextMgr");
    Object* sleep = overlay->object().FindChild(CodeAnimation::kSleepTemplate);
    ASSERT_NE(sleep, nullptr);
    EXPECT_LT(sleep->FindChild("3")->transform().localPosition().x, 0.0f);
    // With nothing to search, the lookup gives null.
    EXPECT_EQ(CCardBattle_HeroRoot2D::GetBuffItem({}, 3), nullptr);
}

}  // namespace
