// The jumping damage numbers of the big battle: the game booted headless (the popups are
// the battle text manager's, on canvas layer 5), numbers queued at screen points and frames
// stepped in real seconds while the popups are watched.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle_modes/CJumpDamageTextCom.h"
#include "battle_view/CBattleTextMgr.h"
#include "core/CUtil.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

struct Popped {
    int frame;
    std::string kind, value;
    int size;
};

class JumpDamageTextTest : public ::testing::Test {
protected:
    JumpDamageTextTest() : driver("jumpdamage") {}
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        CJumpDamageTextCom::existsComs.clear();
        parent = CUtil::NewGameObejct("Numbers", CUI::canvas->GetLayer(CUI::LAYER_SCENE_UI));
        CBattleTextMgr::popupObserver = [this](const std::string& k, const std::string& v, int s) {
            popped.push_back({frame, k, v, s});
        };
    }
    void TearDown() override {
        CBattleTextMgr::popupObserver = nullptr;
        CAniTime::speedRate = 1.0f;
        if (HasFailure()) std::cout << driver.Log();
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            ScreenDriver::Frames(1);
        }
    }
    // Frames of the given real seconds.
    static int F(double s) { return static_cast<int>(std::lround(s / ScreenDriver::kFrame)); }
    CJumpDamageTextCom* New(glm::vec3 p) {
        return CJumpDamageTextCom::NewJumpDamageObject(&parent->transform(), p);
    }
    static platform::Object* TotalOnScreen() {
        platform::Object* layer = CUI::canvas->GetLayer(CUI::LAYER_SCENE_EFFECT);
        platform::Object* found = nullptr;
        for (std::size_t i = 0; i < layer->childCount(); ++i)
            if (layer->child(i)->name() == "TMP_Text_Container" && !layer->child(i)->IsDestroyPending())
                found = layer->child(i);
        return found;
    }
    static std::string TextOf(platform::Object* total) {
        auto* label = total ? total->GetComponentInChildren<platform::RichText>() : nullptr;
        return label ? label->text : "";
    }

    ScreenDriver driver;
    platform::Object* parent = nullptr;
    std::vector<Popped> popped;
    int frame = 0;
};

TEST_F(JumpDamageTextTest, HitsOfOneFramePopATenthApartWithAGrowingTotalAndTheObjectGoesWhenDrained) {
    // Real seconds: a faster battle clock changes nothing.
    CAniTime::speedRate = 2.0f;
    const glm::vec3 p{10, 20, 0};
    CJumpDamageTextCom* c = New(p);
    ASSERT_EQ(CJumpDamageTextCom::GetJumpDamageObject(p), c);
    platform::Handle<CJumpDamageTextCom> h(c);
    for (const char* n : {"120", "80", "50"}) c->JumpText(n);
    EXPECT_EQ(c->QueuedCount(), 3);
    Step(F(0.05));
    ASSERT_EQ(popped.size(), 1u);
    EXPECT_EQ(popped[0].value, "120");
    EXPECT_EQ(popped[0].kind, "普通");
    EXPECT_EQ(popped[0].size, 72);
    EXPECT_EQ(TotalOnScreen(), nullptr);  // no total after the first number
    Step(F(0.1));
    ASSERT_EQ(popped.size(), 2u);
    EXPECT_NEAR(popped[1].frame - popped[0].frame, F(0.1), 1);
    platform::Object* total200 = TotalOnScreen();
    ASSERT_NE(total200, nullptr);
    EXPECT_EQ(TextOf(total200), "200");
    auto* label = total200->GetComponentInChildren<platform::RichText>();
    EXPECT_FLOAT_EQ(label->fontSize, 90.0f);
    EXPECT_EQ(label->color, platform::Color(1, 1, 0, 1));
    platform::Handle<platform::Object> first(total200);
    Step(F(0.1));
    ASSERT_EQ(popped.size(), 3u);
    EXPECT_NEAR(popped[2].frame - popped[0].frame, F(0.2), 1);
    // 250 replaces 200 at once.
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(TextOf(TotalOnScreen()), "250");
    EXPECT_EQ(c->SumDamage(), 250);
    // Destroyed 0.3 s after the queueing; the total lives on, above it, on layer 5.
    Step(F(0.3) - F(0.25) - 2);
    EXPECT_NE(h.Get(), nullptr);
    Step(4);
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_EQ(CJumpDamageTextCom::GetJumpDamageObject(p), nullptr);
    EXPECT_TRUE(CJumpDamageTextCom::existsComs.empty());
    platform::Object* total = TotalOnScreen();
    ASSERT_NE(total, nullptr);
    // It grew to full size in 0.1 s, rises for a second and fades out.
    EXPECT_NEAR(total->transform().localScale().x, 1.0f, 1e-4f);
    Step(F(1.3));
    EXPECT_EQ(TotalOnScreen(), nullptr);
}

TEST_F(JumpDamageTextTest, FlagsAreReadWhenANumberPopsAndAShoutTakesASlotWithoutTotal) {
    const glm::vec3 p{0, 0, 0};
    CJumpDamageTextCom* c = New(p);
    c->JumpText("30");
    c->isCri = true;  // set before the first pops: both pop as critical hits
    c->JumpText("40");
    Step(F(0.15));
    ASSERT_EQ(popped.size(), 2u);
    EXPECT_EQ(popped[0].kind, "暴击");
    EXPECT_EQ(popped[1].kind, "暴击");

    CJumpDamageTextCom* d = New({5, 5, 0});
    popped.clear();
    d->JumpText("10");
    d->JumpShout("whatever");
    d->JumpText("abc");  // popped as text, left out of the total
    d->JumpText("5");
    Step(F(0.35));
    ASSERT_EQ(popped.size(), 4u);
    EXPECT_EQ(popped[1].kind, "闪避");
    EXPECT_EQ(popped[2].value, "abc");
    EXPECT_EQ(popped[2].kind, "普通");
    EXPECT_EQ(d->SumDamage(), 15);
}

TEST_F(JumpDamageTextTest, EachFlagCombinationPopsItsKind) {
    // A double attack shows two halves, the larger first; a dodge wins over everything.
    struct Case {
        bool cri, lji, dod;
        std::vector<std::string> shown;  // kind:value
    } cases[] = {
        {false, false, false, {"普通:101"}},
        {true, false, false, {"暴击:101"}},
        {false, true, false, {"普通:51", "普通:50"}},
        {true, true, false, {"暴击:51", "暴击:50"}},
        {true, true, true, {"闪避:0"}},
    };
    float x = 100;
    for (const Case& k : cases) {
        popped.clear();
        CJumpDamageTextCom* c = New({x++, 0, 0});
        c->isCri = k.cri;
        c->isLji = k.lji;
        c->isDod = k.dod;
        c->JumpText("101");
        Step(F(0.3));
        std::vector<std::string> shown;
        for (const Popped& p : popped) shown.push_back(p.kind + ":" + p.value);
        EXPECT_EQ(shown, k.shown) << k.cri << k.lji << k.dod;
    }
}

TEST_F(JumpDamageTextTest, PointsDifferingInAnyCoordinateGetTwoObjects) {
    CJumpDamageTextCom* a = New({1, 2, 3});
    CJumpDamageTextCom* b = New({1, 2, 3.0001f});
    EXPECT_NE(a, b);
    EXPECT_EQ(CJumpDamageTextCom::GetJumpDamageObject({1, 2, 3}), a);
    EXPECT_EQ(CJumpDamageTextCom::GetJumpDamageObject({1, 2, 3.0001f}), b);
    EXPECT_EQ(CJumpDamageTextCom::GetJumpDamageObject({1, 2.0001f, 3}), nullptr);
}

TEST_F(JumpDamageTextTest, TheRegistryNeverHandsOutOrKeepsAnObjectThatIsGone) {
    const glm::vec3 p{7, 7, 0};
    CJumpDamageTextCom* c = New(p);
    c->JumpText("10");
    c->JumpText("20");
    // The screen goes while numbers are still queued.
    platform::DestroyImmediate(parent);
    EXPECT_EQ(CJumpDamageTextCom::GetJumpDamageObject(p), nullptr);
    EXPECT_TRUE(CJumpDamageTextCom::existsComs.empty());
    Step(F(0.5));
    EXPECT_TRUE(popped.empty());

    // A second object at an owned point: it is not registered, and when its queue drains it
    // goes without taking the owner's entry along.
    parent = CUtil::NewGameObejct("Numbers", CUI::canvas->GetLayer(CUI::LAYER_SCENE_UI));
    CJumpDamageTextCom* owner = New(p);
    CJumpDamageTextCom* other = New(p);
    platform::Handle<CJumpDamageTextCom> otherHandle(other);
    EXPECT_EQ(CJumpDamageTextCom::GetJumpDamageObject(p), owner);
    other->JumpText("1");
    Step(F(0.2));
    EXPECT_EQ(otherHandle.Get(), nullptr);
    EXPECT_EQ(CJumpDamageTextCom::GetJumpDamageObject(p), owner);
    // A stale entry is replaced by the next registration.
    platform::DestroyImmediate(&owner->object());
    CJumpDamageTextCom* next = New(p);
    EXPECT_EQ(CJumpDamageTextCom::GetJumpDamageObject(p), next);
}

}  // namespace
