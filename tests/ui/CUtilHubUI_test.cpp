// The hub hooks as the rest of the game calls them, reaching stand-in hub panels
// on canvas layer 0 by their operations' names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/Messages.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/CanvasGroup.h"
#include "player/CPlayerData.h"
#include "player/CUtilHub.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Object;
namespace fs = std::filesystem;

// Shared by all the probes, so the entries keep the order in which the panels were called, across
// panels as well as within one. SetUp empties it before each test.
std::vector<std::string> calls;

// Records every hub operation it receives as "<panel>.<operation>[ argument]".
class HubProbe : public platform::Component {
public:
    PLATFORM_MESSAGES(HubProbe);
    // The prefix is the name of the object the probe sits on, which tells apart five panels with
    // the same component. A gold update gives "CCardTopBarUI.UpdateGoldText 1010", and an
    // operation without argument leaves no space at the end.
    void Note(const std::string& op, const std::string& arg = "") {
        calls.push_back(object().name() + "." + op + (arg.empty() ? "" : " " + arg));
    }
    void OnFakeShow() { Note("OnFakeShow"); }
    void UpdateGoldText(std::string t) { Note("UpdateGoldText", t); }
    void UpdateDiamondText(std::string t) { Note("UpdateDiamondText", t); }
    void UpdateVitStoneText(std::string t) { Note("UpdateVitStoneText", t); }
    void UpdateSoulStoneText(std::string t) { Note("UpdateSoulStoneText", t); }
    void UpdateStarStoneText(std::string t) { Note("UpdateStarStoneText", t); }
    void UpdateMasterExpText(std::string t) { Note("UpdateMasterExpText", t); }
    // Flags are written as 1 or 0, so an expected entry ending in 0 means that a mark was cleared.
    void UpdateUpgradeButtonFlag(bool f) { Note("UpdateUpgradeButtonFlag", f ? "1" : "0"); }
    void UpdateEvoButtonFlag(bool f) { Note("UpdateEvoButtonFlag", f ? "1" : "0"); }
    void UpdateButtonLock(int id) { Note("UpdateButtonLock", std::to_string(id)); }
    void UpdateMainStoryTitle() { Note("UpdateMainStoryTitle"); }
    void UpdateButtonRedPoint() { Note("UpdateButtonRedPoint"); }
    void UpadteUINewPoint() { Note("UpadteUINewPoint"); }
};

PLATFORM_MESSAGE_TABLE(HubProbe, nullptr) {
    // Operations are found by these strings, not by the C++ names. Each must match the sender
    // letter for letter, odd spellings such as UpadteUINewPoint included, or the call is ignored
    // without an error and no entry is recorded.
    return {{"OnFakeShow", &HubProbe::OnFakeShow},
            {"UpdateGoldText", &HubProbe::UpdateGoldText},
            {"UpdateDiamondText", &HubProbe::UpdateDiamondText},
            {"UpdateVitStoneText", &HubProbe::UpdateVitStoneText},
            {"UpdateSoulStoneText", &HubProbe::UpdateSoulStoneText},
            {"UpdateStarStoneText", &HubProbe::UpdateStarStoneText},
            {"UpdateMasterExpText", &HubProbe::UpdateMasterExpText},
            {"UpdateUpgradeButtonFlag", &HubProbe::UpdateUpgradeButtonFlag},
            {"UpdateEvoButtonFlag", &HubProbe::UpdateEvoButtonFlag},
            {"UpdateButtonLock", &HubProbe::UpdateButtonLock},
            {"UpdateMainStoryTitle", &HubProbe::UpdateMainStoryTitle},
            {"UpdateButtonRedPoint", &HubProbe::UpdateButtonRedPoint},
            {"UpadteUINewPoint", &HubProbe::UpadteUINewPoint}};
}

// The panels are created in this order, and the covering test expects their OnFakeShow calls in
// the same order.
const char* const kHub[] = {"CCardMainUI", "CCardBottomBarUI", "CCardRightBarUI", "CCardLeftBarUI",
                            "CCardTopBarUI"};

class CUtilHubUITest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        // The process id keeps test programs that run at the same time out of each other's data.
        dir = fs::temp_directory_path() / ("hub_hooks_test_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The folder has to be set before the preferences and the player data are reset, so that
        // whatever they read or write afterwards belongs to this test alone. The log is emptied
        // last but one, ahead of the canvas.
        platform::DataFolder::SetRoot(dir);
        platform::Preferences::ResetForTests();
        CPlayerData::ResetForTests();
        calls.clear();
        MakeCanvas();
    }
    void TearDown() override {
        // The player goes first, while the folder still exists. The root is moved away before the
        // folder is deleted, so nothing is left pointing at it.
        CPlayerData::ResetForTests();
        UITestScene::TearDown();
        platform::Preferences::ResetForTests();
        platform::DataFolder::SetRoot({});
        fs::remove_all(dir);
    }
    void MakeHub() {
        for (const char* name : kHub) {
            Object* o = CUI::Create(name, CUI::LAYER_ENTRY_LAYER);
            ASSERT_NE(o, nullptr) << name;
            // The probe is added beside the template's own components, on the object whose name
            // the hooks look for.
            o->AddComponent<HubProbe>();
        }
    }
    fs::path dir;
};

TEST_F(CUtilHubUITest, CurrencyGainsRefreshTheTopBarAndClearTheRightBarMarks) {
    MakeHub();
    CPlayerData* p = CPlayerData::GetInstance();
    // A new player has 1000 gold, so a gain of 10 shows 1010. The text goes out first, and then
    // both marks on the right bar are cleared.
    ASSERT_TRUE(p->ModifyGold(10, true));
    EXPECT_EQ(calls, (std::vector<std::string>{"CCardTopBarUI.UpdateGoldText 1010",
                                               "CCardRightBarUI.UpdateUpgradeButtonFlag 0",
                                               "CCardRightBarUI.UpdateEvoButtonFlag 0"}));
    calls.clear();
    ASSERT_TRUE(p->ModifyDiamond(5, false));  // no text asked, no mark to clear
    EXPECT_TRUE(calls.empty());
}

TEST_F(CUtilHubUITest, ResourceTextAndTitleAndLocksReachTheirPanels) {
    MakeHub();
    // All six amounts are sent in a fixed order, starting with the gold, whatever their value. A
    // new player's zeros are sent as well.
    CUtil::UpadteTopBarUIResourceText();
    EXPECT_EQ(calls,
              (std::vector<std::string>{
                  "CCardTopBarUI.UpdateGoldText 1000", "CCardTopBarUI.UpdateDiamondText 0",
                  "CCardTopBarUI.UpdateVitStoneText 0", "CCardTopBarUI.UpdateSoulStoneText 0",
                  "CCardTopBarUI.UpdateStarStoneText 0", "CCardTopBarUI.UpdateMasterExpText 0"}));
    calls.clear();
    CUtil::UpdateMainStoryTitle();
    // The lock update goes to four panels and leaves out the top bar. It visits the right bar
    // before the bottom bar, unlike the order in kHub.
    CPlayerHubHooks::unlockSystemButtons(4);
    EXPECT_EQ(calls,
              (std::vector<std::string>{
                  "CCardMainUI.UpdateMainStoryTitle", "CCardMainUI.UpdateButtonLock 4",
                  "CCardRightBarUI.UpdateButtonLock 4", "CCardBottomBarUI.UpdateButtonLock 4",
                  "CCardLeftBarUI.UpdateButtonLock 4"}));
}

TEST_F(CUtilHubUITest, DotsRefreshTheBottomBarThenTheRightBar) {
    MakeHub();
    // The bottom bar gets both kinds of dot, the right bar only the red one.
    CUtil::UpadteUIRedNewPoint();
    EXPECT_EQ(calls, (std::vector<std::string>{"CCardBottomBarUI.UpdateButtonRedPoint",
                                               "CCardBottomBarUI.UpadteUINewPoint",
                                               "CCardRightBarUI.UpdateButtonRedPoint"}));
}

TEST_F(CUtilHubUITest, CoveringAndUncoveringMoveLayersZeroAndFifteenOnce) {
    MakeHub();
    Object* hub = CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER);
    Object* top = CUI::canvas->GetLayer(CUI::LAYER_TOP);
    Object* other = CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1);
    auto* group = hub->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The place is compared with this start value because covering shifts the layer sideways and
    // does not deactivate it.
    const float x0 = hub->transform().localPosition().x;
    CUtil::HideMainUI();
    CUtil::HideMainUI();  // twice changes nothing more
    // One shift is 100000 units. If the second call had moved the layer again, it would stand
    // 200000 away and a single ShowMainUI could not bring it back.
    EXPECT_FLOAT_EQ(hub->transform().localPosition().x, x0 - 100000.0f);
    EXPECT_FALSE(CUI::IsFakeShowed(top));
    // Only the hub and the top layer are covered. A layer between them keeps showing, so a screen
    // opened there stays visible.
    EXPECT_TRUE(CUI::IsFakeShowed(other));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // Covering is silent; the panels hear only about being shown again.
    EXPECT_TRUE(calls.empty());

    // One call undoes both hides, since the layers are either covered or not and no count is kept.
    CUtil::ShowMainUI();
    EXPECT_FLOAT_EQ(hub->transform().localPosition().x, x0);
    EXPECT_TRUE(CUI::IsFakeShowed(top));
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    std::vector<std::string> shown;
    for (const char* name : kHub) shown.push_back(std::string(name) + ".OnFakeShow");
    EXPECT_EQ(calls, shown);
    // Uncovering a visible hub moves nothing but still tells the panels.
    calls.clear();
    CUtil::ShowMainUI();
    EXPECT_FLOAT_EQ(hub->transform().localPosition().x, x0);
    EXPECT_EQ(calls, shown);
}

TEST_F(CUtilHubUITest, WithoutTheHubTheHooksChangeNothing) {
    CPlayerData* p = CPlayerData::GetInstance();
    // The player's data must change even when no panel is there to show it, so the missing hub may
    // not turn the result into a failure.
    EXPECT_TRUE(p->ModifyGold(10, true));
    EXPECT_EQ(p->GetGold(), 1010);
    CUtil::UpadteTopBarUIResourceText();
    CUtil::UpdateMainStoryTitle();
    CUtil::UpadteUIRedNewPoint();
    CUtil::ShowMainUI();
    EXPECT_TRUE(calls.empty());
    // A hub panel without the operations ignores them.
    ASSERT_NE(CUI::Create("CCardTopBarUI", CUI::LAYER_ENTRY_LAYER), nullptr);
    EXPECT_TRUE(p->ModifyGold(1, true));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
