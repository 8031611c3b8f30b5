// The settings panel played headless through its real template: opened from the top
// bar's menu, the music and sound toggles (stored, heard through the null audio
// recorder), the frame choices, the version counter and the contact tip, the iPhone's
// missing 45 fps button, and the save deletion that starts a new game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/CAudio.h"
#include "core/CAudioHelper.h"
#include "core/SerializeHelper.h"
#include "hub_ui/CCardMainUI.h"
#include "hub_ui/CCardSettingsUI.h"
#include "platform/app/Device.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/CPopupTips.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;
using platform::Preferences;

// Looked up afresh on each call, so null means that no settings panel stands in layer 1; the tests
// read a close from that.
CCardSettingsUI* Panel() {
    return CUI::GetUI<CCardSettingsUI>(CUI::LAYER_UI_LAYER1);
}

// The -1 for a button without an Image lies outside the 0 to 1 the tests compare with, so a lost
// picture does not read as one faded out.
float AlphaOf(CCardSettingsUI& ui, int button) {
    auto* image = ui.buttons[button]->GetComponent<platform::Image>();
    return image ? image->color.a : -1.0f;
}

// A dead handle and an Image without a sprite both give the placeholder, so a comparison fails
// with readable text instead of following a null pointer.
std::string SpriteOf(const platform::Handle<platform::Image>& box) {
    return box && box->sprite ? box->sprite->name : "<none>";
}

// A running total over the recorder's list, so the tests compare readings from before and after a
// tap rather than absolute numbers. Without a recorder it is 0.
int Count(platform::AudioRequest::Op op) {
    int n = 0;
    if (auto* rec = platform::Audio::Recorder())
        for (const auto& r : rec->requests()) n += r.op == op;
    return n;
}

// Removes every new-player guide overlay in the way of the screens under test.
void SkipGuides() {
    // Stops at the first call that finds no guide. The limit of 20 keeps a guide that comes back
    // each time from hanging the test.
    for (int i = 0; i < 20 && ScreenDriver::SkipGuide(); ++i) {
    }
}

// gtest builds a new fixture for each test, so each one boots its own game through its own driver.
// State held in statics outlives the fixture and has to be put back in TearDown.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs on a half-booted
        // game; TearDown still runs and prints the log.
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        // The device platform and the debug switch are static. They are reset here and not at the
        // end of the tests that set them, because a failed ASSERT leaves a test early.
        platform::Device::ResetForTests();
        CMain::backDoorOpen = false;
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // Opens the panel by the menu and lets it start.
    CCardSettingsUI* Open() {
        // Done on each opening and not just in SetUp, since tests also come here after closing the
        // panel or after a second boot.
        SkipGuides();
        // Null when the menu button can't be tapped, so callers assert the result before they use
        // it.
        if (!ScreenDriver::Tap("CCardTopBarUI/Menu")) return nullptr;
        ScreenDriver::Frames(2);
        return Panel();
    }
    // The ASSERT macros return from the function they stand in and need it to be void. A failed
    // check here therefore ends this helper, while the calling test goes on.
    static void TapButton(CCardSettingsUI& ui, int index) {
        ASSERT_LT(index, static_cast<int>(ui.buttons.size()));
        ASSERT_TRUE(ui.buttons[index]);
        ScreenDriver::Tap(*ui.buttons[index].Get());
    }
    ScreenDriver driver{"settings"};
};

// The button numbers used in these tests: 0 goes back, 1 and 2 are music on and off, 3 and 4 sound
// on and off, 5 deletes the save, 7 to 9 choose 30, 45 and 60 fps, 10 is the version and 11 the
// contact. Button 6 has no effect.
TEST_F(SettingsTest, TheMenuOpensThePanelOverTheHiddenHubAndBackBringsTheHubBack) {
    CCardSettingsUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Asserted before the loop because the test then indexes up to 11.
    ASSERT_EQ(ui->buttons.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(ui->buttons[i]) << i;
    auto* hub = CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(hub, nullptr);
    // The hub's layer is made transparent through its CanvasGroup, not destroyed, so this pointer
    // can be read again after the panel has closed.
    EXPECT_EQ(hub->alpha, 0.0f);
    ASSERT_TRUE(ui->versionStr);
    EXPECT_EQ(ui->versionStr->text(), "版本\n" + CGameVersion::version);
    EXPECT_EQ(ui->clickVersionCount, 0);
    EXPECT_TRUE(ui->seqMgr);
    // A new game's preferences: music and sound on, 60 fps.
    EXPECT_EQ(AlphaOf(*ui, 1), 1.0f);
    // A pair shows its state by which picture is opaque: 1 and 0 mean on, 0 and 1 mean off.
    EXPECT_EQ(AlphaOf(*ui, 2), 0.0f);
    EXPECT_EQ(AlphaOf(*ui, 3), 1.0f);
    EXPECT_EQ(AlphaOf(*ui, 4), 0.0f);
    EXPECT_EQ(SpriteOf(ui->imgHigh), "ui2_checkbox_selected");
    EXPECT_EQ(SpriteOf(ui->imgLow), "ui2_checkbox_noselected");
    EXPECT_TRUE(ui->buttons[8]->activeSelf());
    for (int i : {6, 7, 8, 9}) EXPECT_FLOAT_EQ(ui->GetButtonClicker(i)->scale, 0.95f) << i;
    EXPECT_EQ(ui->GetButtonClicker(0)->clickerSound->GetSoundType(),
              CClickerSound::ClickSoundType::Back);
    EXPECT_EQ(ui->GetButtonClicker(10)->clickerSound->GetSoundType(),
              CClickerSound::ClickSoundType::None);

    TapButton(*ui, 0);
    // Two frames let the close take effect before the panel is looked up again.
    ScreenDriver::Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(hub->alpha, 1.0f);
}

// A tap on the state already in force must leave the preference, the picture and the music
// requests alone. A tap that changes the state writes the preference and fades the pair.
TEST_F(SettingsTest, TogglesActOnlyOnAChangeAndAreStoredHeardAndShown) {
    CCardSettingsUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    auto* rec = platform::Audio::Recorder();
    // Count gives 0 without a recorder, and the checks for no new request would then compare 0
    // with 0.
    ASSERT_NE(rec, nullptr);
    using Op = platform::AudioRequest::Op;
    struct Step {
        int button;
        const char* key;
        int stored;      // the preference after the tap
        bool acts;       // a fade and a write
        int onButton;    // the pair's "on" button
        float onAlpha;   // its alpha after the fade
    } steps[] = {
        {1, "music", 1, false, 1, 1.0f},  // on while on
        {2, "music", 0, true, 1, 0.0f},   // off
        {2, "music", 0, false, 1, 0.0f},  // off while off
        {1, "music", 1, true, 1, 1.0f},   // on again
        {3, "sound", 1, false, 3, 1.0f},
        {4, "sound", 0, true, 3, 0.0f},
        {4, "sound", 0, false, 3, 0.0f},
        {3, "sound", 1, true, 3, 1.0f},
    };
    // The steps form a chain, each starting from the state the one before left. Reordering them
    // changes which taps are real changes.
    for (const Step& s : steps) {
        SCOPED_TRACE("button " + std::to_string(s.button));
        const int pauses = Count(Op::Pause), plays = Count(Op::Play);
        // Read before the tap, because the tap may start the fade.
        const float before = AlphaOf(*ui, s.onButton);
        TapButton(*ui, s.button);
        // Checked before the fade is run out, so the write doesn't wait for the animation. The
        // default -1 tells a missing key from a stored 0.
        EXPECT_EQ(Preferences::GetInt(s.key, -1), s.stored);
        // Midway through a fade the alpha is between its ends; without one it stays.
        ScreenDriver::Run(0.05);
        const float mid = AlphaOf(*ui, s.onButton);
        if (s.acts) {
            EXPECT_GT(mid, 0.0f);
            EXPECT_LT(mid, 1.0f);
        } else {
            EXPECT_EQ(mid, before);
        }
        // Pause and Play are expected of the music pair alone; for the sound pair the stored value
        // and the fade are checked.
        if (s.button == 2 && s.acts) {
            EXPECT_EQ(Count(Op::Pause), pauses + 1);
        }
        if (s.button == 1 && s.acts) {
            EXPECT_EQ(Count(Op::Play), plays + 1);
        }
        if (!s.acts) {
            EXPECT_EQ(Count(Op::Pause), pauses);
            EXPECT_EQ(Count(Op::Play), plays);
        }
        ScreenDriver::Run(0.2);
        EXPECT_NEAR(AlphaOf(*ui, s.onButton), s.onAlpha, 1e-3f);
        // The off button follows its on button, 1 with 2 and 3 with 4, and the two alphas add up
        // to 1 once the fade has ended.
        EXPECT_NEAR(AlphaOf(*ui, s.onButton + 1), 1.0f - s.onAlpha, 1e-3f);
    }
    // Sound off: effects are no longer played.
    TapButton(*ui, 4);
    // The steps ended with both pairs on, so the tap on 4 and the later one on 2 are real changes
    // and not ignored ones.
    EXPECT_TRUE(CMain::audios->isMuteSound);
    const int shots = Count(Op::PlayOneShot);
    // Called directly and not through a tap, so an unchanged count speaks for the mute and not for
    // a tap that missed.
    CAudioHelper::PlayClickButtonSound();
    EXPECT_EQ(Count(Op::PlayOneShot), shots);
    TapButton(*ui, 2);
    EXPECT_TRUE(CMain::audios->isMuteMusic);

    // Reopened, the panel shows the stored states.
    TapButton(*ui, 0);
    ScreenDriver::Frames(2);
    ui = Open();
    ASSERT_NE(ui, nullptr);
    // Compared exactly and without running a fade: a newly opened panel has to stand at its end
    // values already.
    EXPECT_EQ(AlphaOf(*ui, 1), 0.0f);
    EXPECT_EQ(AlphaOf(*ui, 2), 1.0f);
    EXPECT_EQ(AlphaOf(*ui, 3), 0.0f);
    EXPECT_EQ(AlphaOf(*ui, 4), 1.0f);
}

TEST_F(SettingsTest, AStoredValueOtherThanZeroOrOneIsLeftByBothButtons) {
    // Written before the panel opens, so it is already there when the panel sets itself up. With 2
    // stored, the on button doesn't find its 0 and the off button doesn't find its 1.
    Preferences::SetInt("music", 2);
    CCardSettingsUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    using Op = platform::AudioRequest::Op;
    const int pauses = Count(Op::Pause), plays = Count(Op::Play);
    TapButton(*ui, 1);
    TapButton(*ui, 2);
    EXPECT_EQ(Preferences::GetInt("music"), 2);
    EXPECT_EQ(Count(Op::Pause), pauses);
    EXPECT_EQ(Count(Op::Play), plays);
}

TEST_F(SettingsTest, FrameChoicesAreStoredCheckedAndSetTheFrameRate) {
    CCardSettingsUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    struct Case {
        int button;
        int frame;
        int fps;
        const char* low;
        const char* mid;
        const char* high;
    } cases[] = {
        {7, 1, 30, "ui2_checkbox_selected", "ui2_checkbox_noselected", "ui2_checkbox_noselected"},
        {8, 2, 45, "ui2_checkbox_noselected", "ui2_checkbox_selected", "ui2_checkbox_noselected"},
        {9, 3, 60, "ui2_checkbox_noselected", "ui2_checkbox_noselected", "ui2_checkbox_selected"},
    };
    // The stored values 1, 2 and 3 stand for 30, 45 and 60 fps. Each case checks all three boxes,
    // so a box left selected by the case before shows up.
    for (const Case& c : cases) {
        TapButton(*ui, c.button);
        EXPECT_EQ(Preferences::GetInt("frame"), c.frame) << c.button;
        EXPECT_EQ(platform::Time::TargetFrameRate(), c.fps) << c.button;
        EXPECT_EQ(SpriteOf(ui->imgLow), c.low) << c.button;
        EXPECT_EQ(SpriteOf(ui->imgMid), c.mid) << c.button;
        EXPECT_EQ(SpriteOf(ui->imgHigh), c.high) << c.button;
    }
    // Button 6 does nothing.
    TapButton(*ui, 6);
    // The last case left 3 stored, and that value has to survive the tap.
    EXPECT_EQ(Preferences::GetInt("frame"), 3);
}

TEST_F(SettingsTest, AnUnknownFrameValueLeavesTheBoxesAsTheTemplateMadeThemAt45Fps) {
    // The values just outside the valid 1 to 3. Each is stored before the panel opens, and the
    // panel is closed again for the next round.
    for (int bad : {0, 4}) {
        Preferences::SetInt("frame", bad);
        CCardSettingsUI* ui = Open();
        ASSERT_NE(ui, nullptr);
        for (const auto* box : {&ui->imgLow, &ui->imgMid, &ui->imgHigh})
            EXPECT_EQ(SpriteOf(*box), "ui2_checkbox_noselected") << bad;
        // The frame rate falls back to 45 although no box, not even the middle one, is selected.
        EXPECT_EQ(CUtil::GetFrameRate(), 45) << bad;
        TapButton(*ui, 0);
        ScreenDriver::Frames(2);
    }
}

TEST_F(SettingsTest, OnAnIPhoneThe45FpsButtonIsHidden) {
    // Set before the panel opens so that it is in force when the buttons are set up.
    platform::Device::SetPlatformForTests(platform::DevicePlatform::IPhone);
    CCardSettingsUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->buttons[8]->activeSelf());
    EXPECT_TRUE(ui->buttons[7]->activeSelf());
    EXPECT_TRUE(ui->buttons[9]->activeSelf());
}

TEST_F(SettingsTest, VersionTapsCountPerPanelAndTheFifthGrantsOnlyThroughTheDebugSwitch) {
    CPlayerData* player = CPlayerData::GetInstance();
    const int gold = player->GetGold();
    CCardSettingsUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Four taps here, then one after reopening. Had the count outlived the panel, that tap would
    // have been the fifth; instead it reads 1, and four more bring it to the fifth, which sets it
    // back to 0.
    for (int i = 0; i < 4; ++i) TapButton(*ui, 10);
    EXPECT_EQ(ui->clickVersionCount, 4);
    EXPECT_NE(driver.Log().find("累计点击次数:4"), std::string::npos);
    TapButton(*ui, 0);
    ScreenDriver::Frames(2);
    ui = Open();
    ASSERT_NE(ui, nullptr);
    TapButton(*ui, 10);
    EXPECT_EQ(ui->clickVersionCount, 1);
    for (int i = 0; i < 4; ++i) TapButton(*ui, 10);
    EXPECT_EQ(ui->clickVersionCount, 0);
    EXPECT_EQ(player->GetGold(), gold);
    // The next five count from 0 again; with the switch open the fifth grants.
    CMain::backDoorOpen = true;
    for (int i = 0; i < 4; ++i) TapButton(*ui, 10);
    EXPECT_EQ(ui->clickVersionCount, 4);
    // The open switch alone grants nothing; the gold comes with the fifth tap.
    EXPECT_EQ(player->GetGold(), gold);
    TapButton(*ui, 10);
    EXPECT_EQ(ui->clickVersionCount, 0);
    EXPECT_EQ(player->GetGold(), gold + 1000000);
}

TEST_F(SettingsTest, TheContactTipShowsTheAddressAboveWhereTipsUsuallySit) {
    CCardSettingsUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // A search from the back limited to position 0 succeeds only when the text starts with the
    // prefix; the next check asks for something after it.
    EXPECT_EQ(CCardSettingsUI::ContactText().rfind("    邮箱:", 0), 0u);
    EXPECT_GT(CCardSettingsUI::ContactText().size(), std::string("    邮箱:").size());
    TapButton(*ui, 11);
    CItemPopupTips* tip = CUI::GetUI<CItemPopupTips>(CUI::LAYER_TIPS);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->textTips->text, CCardSettingsUI::ContactText());
    // Copied before PopTips runs, since that call moves the content of this same tip.
    const glm::vec3 raised = tip->goContent->transform().localPosition();
    // Where an ordinary tip at the contact line sits.
    tip->PopTips(ui->buttons[11].Get(), "x");
    const glm::vec3 usual = tip->goContent->transform().localPosition();
    // Up is positive y, so the contact tip sits 110 units higher than an ordinary one while its x
    // stays the same.
    EXPECT_NEAR(raised.y - usual.y, 110.0f, 1e-3f);
    EXPECT_NEAR(raised.x, usual.x, 1e-3f);
}

TEST_F(SettingsTest, DeletingTheSaveRebuildsANewGameHubAndTheNextBootIsFresh) {
    const int64_t freshGold = CPlayerData::GetInstance()->GetGold();
    // A played save: progress, gold, and sound settings of the player's own.
    CMain::rewardMgr->SetLastGkaIndex(1, 12);
    CMain::rewardMgr->Save();
    CPlayerData::GetInstance()->ModifyGold(5000, false);
    // Saved at once because the next boot follows without a frame in between.
    CPlayerData::GetInstance()->SaveModuleDataImmediate();
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    // Shows that the played save really came back from disk; without that, the fresh values after
    // the deletion would prove little.
    ASSERT_EQ(CPlayerData::GetInstance()->GetGold(), freshGold + 5000);
    // Both differ from a new game's 1 and 3, so the checks after the deletion can tell kept
    // preferences from reset ones.
    Preferences::SetInt("music", 0);
    Preferences::SetInt("frame", 1);
    CCardSettingsUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Handles and not plain pointers: the deletion destroys the panel and the hub, and a handle
    // then tests false where a pointer would dangle.
    platform::Handle<CCardSettingsUI> panel(ui);
    platform::Handle<CCardMainUI> oldHub(CUI::GetUI<CCardMainUI>(CUI::LAYER_ENTRY_LAYER));
    ASSERT_TRUE(oldHub);

    // Cancel keeps everything.
    TapButton(*ui, 5);
    auto* dialog = CUI::GetUI<CCardConfirmDialog>(CUI::LAYER_MSG_BOX);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(ScreenDriver::InLayer(CUI::LAYER_MSG_BOX, "CCardConfirmDialog/Box/buttonPanel/Cancel"),
              nullptr);
    ScreenDriver::Tap(*ScreenDriver::InLayer(CUI::LAYER_MSG_BOX,
                                             "CCardConfirmDialog/Box/buttonPanel/Cancel"));
    ScreenDriver::Frames(2);
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(1), 12);
    EXPECT_TRUE(panel);

    // OK deletes.
    TapButton(*ui, 5);
    Object* ok =
        ScreenDriver::InLayer(CUI::LAYER_MSG_BOX, "CCardConfirmDialog/Box/buttonPanel/OK");
    ASSERT_NE(ok, nullptr);
    ScreenDriver::Tap(*ok);
    ScreenDriver::Frames(3);
    // From here on ui must not be used, as its panel is gone.
    EXPECT_FALSE(panel);
    EXPECT_FALSE(oldHub);
    EXPECT_EQ(CUI::GetUI<CCardConfirmDialog>(CUI::LAYER_MSG_BOX), nullptr);
    EXPECT_NE(driver.Log().find("deleted"), std::string::npos);
    EXPECT_EQ(CPlayerData::GetInstance()->GetSaveSlot(), "1");
    EXPECT_EQ(Preferences::GetString("saveslot", ""), "1");
    // A new game's hub: stage 1 next, every system but the main line locked.
    auto* hub = CUI::GetUI<CCardMainUI>(CUI::LAYER_ENTRY_LAYER);
    ASSERT_NE(hub, nullptr);
    // The played save had 12 here and 5000 more gold, so both values show that the progress in
    // memory was replaced too.
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(1), 0);
    EXPECT_EQ(static_cast<int64_t>(CPlayerData::GetInstance()->GetGold()), freshGold);
    for (const char* b : {"Upgrade", "Evo", "Star", "Big"}) {
        auto* item = ScreenDriver::Find(std::string("CCardMainUI/") + b)
                         ->GetComponent<CCardMainUIItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->goLockPanel->activeSelf()) << b;
    }
    auto* hubGroup =
        CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(hubGroup, nullptr);
    // The open panel had set this layer's alpha to 0. It has to be back at 1, or the rebuilt hub
    // would be invisible.
    EXPECT_EQ(hubGroup->alpha, 1.0f);
    // The deletion takes the save but leaves the player's own preferences.
    EXPECT_EQ(Preferences::GetInt("music"), 0);
    EXPECT_EQ(Preferences::GetInt("frame"), 1);
    // The new hub works, once its new game's first guide is skipped.
    ScreenDriver::Run(1.0);
    // Here the guide is required and not merely cleared away: its coming up belongs to a new game.
    EXPECT_TRUE(ScreenDriver::SkipGuide());
    ASSERT_NE(Open(), nullptr);

    // The next run of the game is a fresh game too.
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    // Read after another boot: had the old save stayed on disk, 12 and the extra gold would be
    // back.
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(1), 0);
    EXPECT_EQ(static_cast<int64_t>(CPlayerData::GetInstance()->GetGold()), freshGold);
    EXPECT_EQ(Preferences::GetInt("music"), 0);
}

}  // namespace
