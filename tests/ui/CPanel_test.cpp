/*
 * Checks how a panel wires its lists when it wakes: buttons to clickers, blockers to silent ones,
 * containers to their indexes. Most of the work starts from MakePanel, after which a clicker's
 * callback is called directly, so a click reaches the panel without pointer events. The result is
 * read from the indexes RecordingPanel collects, from callbacks, or from log text caught by the
 * fixture's sink.
 */
#include "ui/CPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CDebug.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CImageClicker.h"
#include "ui/CPageViewContainer.h"
#include "ui/CScrollViewContainer.h"

namespace {

using platform::Object;
using platform::Scene;

// Records the index a button click arrives with. Overriding one OnClickButton hides the base
// class's other overloads, so the using line brings them back.
class RecordingPanel : public CPanel {
public:
    using CPanel::OnClickButton;
    void OnClickButton(int index) override { clicked.push_back(index); }
    std::vector<int> clicked;
};

class CPanelTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        // Text from all channels is kept, since the expected messages are compared without regard
        // to their channel.
        CDebug::SetSink(
            [this](CDebug::Channel, std::string_view text) { logs.emplace_back(text); });
        CMain::logLevel = 3;
    }
    void TearDown() override {
        CDebug::SetSink(nullptr);
        CMain::logLevel = 0;
        UITestScene::TearDown();
    }
    // A panel with three buttons, a blocker and two containers of each kind,
    // woken the way a template instance wakes: lists first, then activation.
    RecordingPanel* MakePanel() {
        Object* root = Scene::Current().CreateObject("Panel");
        // On an active root the panel would wake as soon as it is added, with empty lists and
        // nothing to wire.
        root->SetActive(false);
        auto* p = root->AddComponent<RecordingPanel>();
        for (int i = 0; i < 3; ++i)
            p->buttons.emplace_back(Scene::Current().CreateObject("b" + std::to_string(i), root));
        p->preventClicks.emplace_back(Scene::Current().CreateObject("blocker", root));
        for (int i = 0; i < 2; ++i) {
            p->scrollViewContainers.emplace_back(
                Scene::Current().CreateObject("s", root)->AddComponent<CScrollViewContainer>());
            p->pageViewContainers.emplace_back(
                Scene::Current().CreateObject("p", root)->AddComponent<CPageViewContainer>());
        }
        root->SetActive(true);
        return p;
    }
    std::vector<std::string> logs;
};

TEST_F(CPanelTest, EveryButtonGetsAClickerAndAClickNamesItsIndex) {
    RecordingPanel* p = MakePanel();
    ASSERT_EQ(p->clickers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(p->GetButtonClicker(i), nullptr);
        EXPECT_EQ(&p->GetButtonClicker(i)->object(), p->buttons[i].Get());
        EXPECT_FLOAT_EQ(p->GetButtonClicker(i)->scale, 0.75f);
    }
    // Just outside either end of the three buttons the answer is null.
    EXPECT_EQ(p->GetButtonClicker(-1), nullptr);
    EXPECT_EQ(p->GetButtonClicker(3), nullptr);

    p->GetButtonClicker(1)->CallCallback(std::string("Click"));
    p->GetButtonClicker(2)->CallCallback(std::string("Click"));
    EXPECT_EQ(p->clicked, (std::vector<int>{1, 2}));
}

TEST_F(CPanelTest, ContainersLearnTheirIndexes) {
    RecordingPanel* p = MakePanel();
    for (int i = 0; i < 2; ++i) {
        // Each kind is numbered on its own, from 0.
        EXPECT_EQ(p->GetScrollViewContainer(i)->iContainer, i);
        EXPECT_EQ(p->GetPageViewContainer(i)->iContainer, i);
    }
    EXPECT_EQ(p->GetScrollViewContainer(2), nullptr);
    EXPECT_EQ(p->GetPageViewContainer(-1), nullptr);
}

TEST_F(CPanelTest, ABlockerSwallowsSilentlyWithoutShrinking) {
    RecordingPanel* p = MakePanel();
    auto* c = p->preventClicks[0]->GetComponent<CImageClicker>();
    ASSERT_NE(c, nullptr);
    // Scale 1 means no shrink on press, where an ordinary button here has 0.75.
    EXPECT_FLOAT_EQ(c->scale, 1.0f);
    EXPECT_EQ(c->clickerSound->GetSoundType(), CClickerSound::ClickSoundType::None);
    c->CallCallback(std::string("Click"));
    EXPECT_TRUE(p->clicked.empty());
    // The click ends in this message and does not reach OnClickButton.
    EXPECT_NE(std::find(logs.begin(), logs.end(), "别点我"), logs.end());
}

TEST_F(CPanelTest, ButtonCallbackReplacesTheRouteToThePanel) {
    RecordingPanel* p = MakePanel();
    std::vector<int> got;
    // The stored parameters arrive as ps, so 42 shows that the list given here was passed on.
    p->SetButtonCallback(
        0, [&](std::any, std::vector<std::any>& ps) { got.push_back(std::any_cast<int>(ps[0])); },
        {42});
    // Index 9 has no button; the call is expected to do nothing.
    p->SetButtonCallback(9, [&](std::any, std::vector<std::any>&) { got.push_back(-1); }, {});
    p->GetButtonClicker(0)->CallCallback(std::string("Click"));
    EXPECT_EQ(got, (std::vector<int>{42}));
    EXPECT_TRUE(p->clicked.empty());
}

TEST_F(CPanelTest, DarkBackgroundActsAsAButtonWithItsSound) {
    RecordingPanel* p = MakePanel();
    // Set before SetBlackAs, so that the Confirm found on the root below must come from the
    // button.
    p->GetButtonClicker(2)->clickerSound->SetConfirmSoundType();
    p->SetBlackAs(p->buttons[2].Get());
    auto* black = p->object().GetComponent<CImageClicker>();
    ASSERT_NE(black, nullptr);
    EXPECT_FLOAT_EQ(black->scale, 1.0f);
    EXPECT_EQ(black->clickerSound->GetSoundType(), CClickerSound::ClickSoundType::Confirm);
    black->CallCallback(std::string("Click"));
    EXPECT_EQ(p->clicked, (std::vector<int>{2}));

    // A second call reuses the root's clicker and says so.
    int delegateCalls = 0;
    // The delegate takes the place of button 2 on the same clicker, which is why black stays
    // valid, and the sound changes to Back.
    p->SetBlackAs([&] { ++delegateCalls; });
    EXPECT_EQ(p->object().GetComponents<CImageClicker>().size(), 1u);
    EXPECT_NE(
        std::find(logs.begin(), logs.end(), "使用SetBlackAs的CPanel无需手动添加CImageClicker"),
        logs.end());
    black->CallCallback(std::string("Click"));
    EXPECT_EQ(delegateCalls, 1);
    EXPECT_EQ(black->clickerSound->GetSoundType(), CClickerSound::ClickSoundType::Back);
}

TEST_F(CPanelTest, BackgroundBackAndDestroySelfCloseAtTheEndOfTheFrameWithTheCallback) {
    RecordingPanel* p = MakePanel();
    int closed = 0;
    p->SetDestroyCallback([&] { ++closed; });
    p->SetBlackAsBack();
    platform::Handle<Object> root(&p->object());
    p->object().GetComponent<CImageClicker>()->CallCallback(std::string("Click"));
    // The click only marks the panel; ProcessDestructions removes it, and by then the callback has
    // run once.
    EXPECT_NE(root.Get(), nullptr);
    Scene::Current().ProcessDestructions();
    EXPECT_EQ(root.Get(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(CPanelTest, TheDefaultClickOnlyAdvises) {
    Object* root = Scene::Current().CreateObject("Plain");
    auto* p = root->AddComponent<CPanel>();
    // The braces make one std::any holding the int 0, not an empty vector.
    std::vector<std::any> params{0};
    p->OnClickButton(std::string("Click"), params);
    EXPECT_NE(std::find(logs.begin(), logs.end(), "建议重写 OnClickButton 函数"), logs.end());
}

}  // namespace
