// The big battle on screen: the whole game booted headless with system 4 open, the battle
// root made by template name as the stage list makes it, frames stepped through the
// playback on the stand-in view, and the result, the pay-out and the return button.

#include "battle_modes/CCardBigBattle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle_modes/CCardBigBattle2D.h"
#include "battle_modes/CCardBigBattle3D.h"
#include "battle_modes/CCardBigBattle_Logic.h"
#include "battle_modes/CCardBigBattle_Replay.h"
#include "battle_rules/CCardHeroData.h"
#include "core/CMain.h"
#include "core/CUtil.h"
#include "design_data/CCardRewardData.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardRewardUI.h"
#include "platform/audio/Audio.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "player/CCardRewardMgr.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"

namespace {

using Replay = CCardBigBattle_Replay;
using T = CCardRewardMgr::eRewardType;

constexpr int kSpeedGem = 10033;   // battle_speed 1.5
constexpr int kRewardGem = 10037;  // battle_reward 10

// The winner of the stage's battle on the current save with that seed (the engine alone).
int WinnerOf(int stage, uint64_t seed) {
    // Reseeds the process-wide generator, so a test must seed again before it starts its own
    // battle. The outcome also depends on the cards and gems in the current save.
    platform::Random::Seed(seed);
    CCardBigBattle_Logic logic;
    logic.Init(stage);
    logic.RunUntilFinish();
    // GetRoundData adds an empty round for a number that is not stored, so this walk makes the
    // record longer. That does no harm here: the added rounds have no steps and the record goes
    // away with logic.
    for (int r = CCardBigBattle_Logic::MAX_ROUND + 1; r >= 1; --r)
        if (Replay::RoundData* round = logic.replay->GetRoundData(r))
            for (const auto& s : round->subRoundDatas)
                if (s->action == CCardBigBattle_Logic::ACT_WINLOSE) return s->iSide;
    return -1;
}

// The first seed from 1 on whose battle of the stage that side wins; 0 when none is found.
uint64_t SeedWhereWins(int stage, int side) {
    const int level = CMain::logLevel;
    // Keeps up to 200 trial battles out of the log, which several tests search for text; the old
    // level is put back afterwards.
    CMain::logLevel = 0;
    uint64_t found = 0;
    // The search starts from 1, which leaves 0 free to mean that nothing was found.
    for (uint64_t seed = 1; seed <= 200 && !found; ++seed)
        if (WinnerOf(stage, seed) == side) found = seed;
    CMain::logLevel = level;
    return found;
}

glm::ivec4 Rgba8(const glm::vec4& c) {
    // Rounds instead of cutting off, because a channel stored as 21/255 may come back as 20.9999
    // and would otherwise turn into 20.
    return glm::ivec4(glm::round(c * 255.0f));
}

class BigBattleScreenTest : public ::testing::Test {
protected:
    BigBattleScreenTest() : driver("bigbattle") {}

    // Boots twice: the first run supplies a player whose system 4 can be opened and saved, and the
    // second must find it open from the file alone.
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        // The prepared save: the big battle is open.
        CPlayerData::GetInstance()->GetCardSystemOpenMgr().AddSystemOpen(4);
        CPlayerData::GetInstance()->GetCardSystemOpenMgr().SaveDataToFile();
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ASSERT_TRUE(CPlayerData::GetInstance()->IsSystemOpen(4));
    }
    void TearDown() override {
        // The animation speed is static and would carry over into the next test if this one
        // stopped in the middle of a battle.
        CAniTime::speedRate = 1.0f;
        if (HasFailure()) std::cout << driver.Log();
    }

    // What a stage tap of the big battle's list does.
    static CCardBigBattle* StartAsTheStageListDoes(int stage, uint64_t seed) {
        if (CCanvas* c = CUI::canvas.Get()) c->CleanUILayers();
        // The battle is computed only in the first frame after this call. A seed from
        // SeedWhereWins gives the same winner only if nothing else draws from the generator in
        // between.
        platform::Random::Seed(seed);
        platform::Object* o = CMain::resources->InstantiateResource("CCardBigBattle", nullptr);
        if (!o) return nullptr;
        // Battle() finds the root by this name.
        o->SetName("CCardBigBattle");
        CCardBigBattle* b = o->GetComponent<CCardBigBattle>();
        // Has to be set before the first frame, which passes the stage number on to the engine.
        if (b) b->gkaIndex = stage;
        return b;
    }
    static CCardBigBattle* Battle() {
        platform::Object* o = platform::Scene::Current().Find("CCardBigBattle");
        // A root marked for destruction may still be in the scene, so it already counts as gone.
        return o && !o->IsDestroyPending() ? o->GetComponent<CCardBigBattle>() : nullptr;
    }
    static void Equip(int gem, int slot = 1) {
        CPlayerData* p = CPlayerData::GetInstance();
        ASSERT_TRUE(p->AddCardStar(std::to_string(gem)));
        // Each gem needs its own slot; a test that equips a second one passes another number.
        ASSERT_TRUE(p->GetCardStarMgr().EquipCardStar(std::to_string(gem), slot));
    }
    static std::vector<std::string> Clips() {
        std::vector<std::string> out;
        // Without a recorder the list stays empty, so every Requested check answers false.
        if (auto* rec = platform::Audio::Recorder())
            for (const auto& r : rec->requests()) out.push_back(r.clip);
        return out;
    }
    static bool Requested(const std::string& clip) {
        for (const auto& c : Clips())
            if (c == clip) return true;
        return false;
    }
    static CCardRewardUI* Popup() { return CUI::GetUI<CCardRewardUI>(CUI::LAYER_UI_COVER); }
    // Frames until the battle root is gone, at most cap.
    static bool RunUntilGone(int cap = 60 * 600) {
        // The cap of 36000 frames keeps a playback that hangs from blocking the test run; the
        // answer then is false.
        for (int i = 0; i < cap && Battle(); ++i) ScreenDriver::Frames(1);
        return Battle() == nullptr;
    }
    static platform::Object* HubLayer() { return CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER); }

    // The hub as it is outside a battle.
    void ExpectHubRestored() {
        // Used after a win, a loss and the return button, since each way out must undo the camera,
        // the colour, the hidden hub layer and the speed that the start frame changed.
        platform::Camera* cam = platform::Camera::main();
        ASSERT_NE(cam, nullptr);
        EXPECT_NEAR(cam->transform().position().y, 48.0f, 1e-3f);
        EXPECT_NEAR(cam->transform().position().z, -42.0f, 1e-3f);
        EXPECT_NEAR(cam->fieldOfView, 42.0f, 1e-4f);
        platform::Camera* bg = CCardBigBattle::BackgroundCamera();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(Rgba8(bg->backgroundColor), glm::ivec4(49, 77, 121, 255));
        ASSERT_NE(CMain::GetBackGroundInstance(), nullptr);
        EXPECT_TRUE(CMain::GetBackGroundInstance()->object().activeSelf());
        EXPECT_FALSE(CUI::IsFakeHided(HubLayer()));
        EXPECT_FLOAT_EQ(CAniTime::speedRate, 1.0f);
        // The battle view lives in this layer, so a child left here would be a view that outlived
        // its battle.
        EXPECT_EQ(CUI::canvas->GetLayer(CUI::LAYER_SCENE_UI)->childCount(), 0u);
    }

    ScreenDriver driver;
};

TEST_F(BigBattleScreenTest, TheStartFrameComputesTheBattleCoversTheHubAndSetsCameraColourAndSpeed) {
    Equip(kSpeedGem);
    CCardBigBattle* b = StartAsTheStageListDoes(1, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(driver.Log().find("【团战】玩法") != std::string::npos);
    // Creating the root computes nothing yet, which is what leaves time to set the stage number.
    EXPECT_EQ(b->pLogic, nullptr);
    ScreenDriver::Frames(1);
    // All of it in the start frame.
    ASSERT_NE(b->pLogic, nullptr);
    ASSERT_NE(b->pLogic->replay, nullptr);
    EXPECT_EQ(b->pLogic->gkaIndex, 1);
    EXPECT_FALSE(b->heroDatas.empty());
    EXPECT_EQ(b->heroDatas.size(), b->pLogic->allCards.size());
    EXPECT_TRUE(CUI::IsFakeHided(HubLayer()));
    ASSERT_NE(b->pBigBattle2D.Get(), nullptr);
    EXPECT_EQ(b->pBigBattle2D->object().parent(), CUI::canvas->GetLayer(CUI::LAYER_SCENE_UI));
    EXPECT_EQ(b->pBigBattle2D->pBigBattle.Get(), b);
    ASSERT_NE(b->pBigBattle3D.Get(), nullptr);
    EXPECT_EQ(b->pBigBattle3D->object().parent(), &b->object());
    EXPECT_TRUE(Requested("music_bg1"));
    EXPECT_FLOAT_EQ(CAniTime::speedRate, 1.5f);
    platform::Camera* cam = platform::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->object().parent(), nullptr);
    // The height of 42.42 is about 30 times the square root of 2, the horizontal distance from the
    // origin, which agrees with the 45 degree tilt checked below. Changing one of these values
    // alone moves the point the camera looks at.
    EXPECT_NEAR(cam->transform().position().x, -30.0f, 1e-3f);
    EXPECT_NEAR(cam->transform().position().y, 42.42f, 1e-3f);
    EXPECT_NEAR(cam->transform().position().z, -30.0f, 1e-3f);
    EXPECT_NEAR(cam->fieldOfView, 14.5f, 1e-4f);
    const glm::vec3 e = cam->transform().eulerAngles();
    EXPECT_NEAR(e.x, 45.0f, 1e-2f);
    EXPECT_NEAR(e.y, 45.0f, 1e-2f);
    EXPECT_NEAR(e.z, 0.0f, 1e-2f);
    platform::Camera* bg = CCardBigBattle::BackgroundCamera();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(Rgba8(bg->backgroundColor), glm::ivec4(21, 39, 57, 255));
    EXPECT_FALSE(CMain::GetBackGroundInstance()->object().activeSelf());
    // The summoner bars know their side once the view has started.
    ScreenDriver::Frames(1);
    ASSERT_EQ(b->pBigBattle2D->masterBars.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(b->pBigBattle2D->masterBars[i].Get(), nullptr);
        EXPECT_EQ(b->pBigBattle2D->masterBars[i]->iSide, i);
        EXPECT_EQ(b->pBigBattle2D->masterBars[i]->pBigBattle.Get(), b);
    }
}

// The least time a step of the view takes, before the animation clock: the staggered draw
// and the rows; the lift and staggered flights; formation, charge and the row again;
// formation, at least 0.01 s of volley and the row again.
float MinSeconds(const Replay::SubRoundData& step) {
    using S = CCardBigBattle_SecConf;
    // The number of gaps between entries: 4 cards have 3. Taking at least 1 first keeps an empty
    // list from wrapping the unsigned size around. The list itself must exist, so a result step
    // cannot be passed in.
    const float k = static_cast<float>(std::max<std::size_t>(1, step.list->size()) - 1);
    switch (step.action) {
        case CCardBigBattle_Logic::ACT_DRAW_CARD:
            return S::drawCardSpacingSec * k + S::drawCardEachSec + S::buzhenSec;
        case CCardBigBattle_Logic::ACT_MAGIC_ATTACK:
            // The magic step has no time for formation, unlike the melee and range steps, which
            // pay for it twice.
            return S::magicCardFlyOutSpacing * k + S::magicCardPrepareFlySec;
        case CCardBigBattle_Logic::ACT_MELEE_ATTACK:
            // Distance divided by speed gives the length of the charge in seconds.
            return S::buzhenSec + 0.01f + CCardBigBattle2D::lengthMeleeAttack / S::cardRushSpeed +
                   S::buzhenSec;
        case CCardBigBattle_Logic::ACT_RANGE_ATTACK:
            return S::buzhenSec + 0.01f + 0.01f + S::buzhenSec;
        default:
            return 0.0f;
    }
}
// Flights, hit flashes and deaths come on top of that, at most this much.
constexpr float kFlightSlackSec = 1.6f;

// Frames from the playback's first step to each later step, against the view's timings.
void ExpectPlaybackPace(CCardBigBattle* b, float speedRate, int* framesOut) {
    struct Started {
        int frame, round, step;
    };
    // The steps in the order they began, with the frame in which each was first seen.
    std::vector<Started> starts;
    int frame = 0;
    int lastRound = b->roundIndex, lastStep = b->subRoundIndex;
    while (!b->stopReplay && frame < 60 * 600) {
        ScreenDriver::Frames(1);
        ++frame;
        // subRoundIndex names the next step to play. If it goes from 0 to 2 within one frame,
        // steps 0 and 1 both began in that frame, so the loop below records both.
        if (b->roundIndex == lastRound && b->subRoundIndex == lastStep) continue;
        // Record every step played in this frame; a change of round plays none.
        if (b->roundIndex == lastRound)
            for (int s = lastStep; s < b->subRoundIndex; ++s)
                starts.push_back({frame, lastRound, s});
        else
            EXPECT_EQ(b->subRoundIndex, 0) << "round " << b->roundIndex;
        lastRound = b->roundIndex;
        lastStep = b->subRoundIndex;
    }
    // Checked first, since a playback that merely ran into the frame cap has no complete list of
    // starts to measure.
    ASSERT_TRUE(b->stopReplay);
    *framesOut = frame;
    ASSERT_GT(starts.size(), 3u);
    const float dt = static_cast<float>(ScreenDriver::kFrame);
    int pairs = 0;
    // Stops one short of the end, so the last step started is never measured. There is no later
    // start to compare it with.
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        const Started& a = starts[i];
        const Started& n = starts[i + 1];
        const Replay::SubRoundData& step =
            *b->pLogic->replay->GetRoundData(a.round)->subRoundDatas[a.step];
        if (n.frame == a.frame) {
            // Only the two draws of one round start together.
            EXPECT_EQ(n.round, a.round);
            EXPECT_EQ(step.action, CCardBigBattle_Logic::ACT_DRAW_CARD);
            EXPECT_EQ(b->pLogic->replay->GetRoundData(n.round)->subRoundDatas[n.step]->action,
                      CCardBigBattle_Logic::ACT_DRAW_CARD);
            ++pairs;
            continue;
        }
        // The longer of two draws started together sets the pace.
        float seconds = MinSeconds(step);
        // Here a is the second draw of a pair, so the wait until the next step must also cover the
        // first. With 2 cards on one side and 4 on the other, the 4 decide.
        if (i > 0 && starts[i - 1].frame == a.frame) {
            const auto& other =
                *b->pLogic->replay->GetRoundData(a.round)->subRoundDatas[starts[i - 1].step];
            seconds = std::max(seconds, MinSeconds(other));
        }
        // The 1.5 applies with or without the gem, and speedRate comes on top: 0.9 s of view time
        // lasts 0.6 s without the gem and 0.4 s with it.
        const float least = seconds / 1.5f / speedRate / dt;
        const float most = (seconds + kFlightSlackSec) / 1.5f / speedRate / dt;
        // A change of round costs one frame more.
        const int roundFrames = n.round - a.round;
        // The frames spent on changing rounds are taken off, so that steps at the end of a round
        // are held to the same bounds as the others.
        const int gap = n.frame - a.frame - roundFrames;
        // One frame of tolerance on either side, since a step can be seen to start only at a whole
        // frame.
        EXPECT_GE(gap, static_cast<int>(std::floor(least)) - 1) << i << " action " << step.action;
        EXPECT_LE(gap, static_cast<int>(std::ceil(most)) + 1) << i << " action " << step.action;
    }
    // Ensures that the branch for draws starting together was reached at all.
    EXPECT_GT(pairs, 0);
}

TEST_F(BigBattleScreenTest, StepsPlayAtTheViewsPaceAndAFasterClockShortensThem) {
    int frames[2] = {0, 0};
    // The run without the gem must come first, because the gem stays equipped once it has been
    // added.
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "speed gem 1.5" : "no gem");
        if (fast) Equip(kSpeedGem);
        // Both runs use the same seed, so the frame counts describe the same battle and can be
        // compared.
        CCardBigBattle* b = StartAsTheStageListDoes(1, 3);
        ASSERT_NE(b, nullptr);
        ExpectPlaybackPace(b, fast ? 1.5f : 1.0f, &frames[fast]);
        ASSERT_TRUE(RunUntilGone());
        // Removes the result window at once, so that the second battle does not start with the
        // first one's window still open.
        if (CCardRewardUI* p = Popup()) platform::DestroyImmediate(&p->object());
    }
    // The same battle, played about 1.5 times as fast.
    EXPECT_LT(frames[1], frames[0] * 0.8);
    EXPECT_GT(frames[1], frames[0] * 0.55);
}

TEST_F(BigBattleScreenTest, AWinPaysTheStageRecordsTheFirstClearAndShowsItsLinesOneSecondLater) {
    // The search runs before the gems are equipped, so the test relies on the reward and speed
    // gems leaving the fight itself unchanged.
    const uint64_t seed = SeedWhereWins(1, 0);
    ASSERT_NE(seed, 0u) << "no seed in 1..200 gives blue stage 1";
    Equip(kRewardGem);
    // A faster clock leaves the result's delay as it is.
    Equip(kSpeedGem, 2);
    CPlayerData* p = CPlayerData::GetInstance();
    // Read while no stage is cleared yet. A cleared stage pays no diamonds, so reading it after
    // the battle could give another bundle.
    const CSheep bundle = CMain::rewardMgr->GetRewardSheep(4, 1);
    ASSERT_GT(bundle.gold, 0);
    const int gold = p->GetGold(), diamond = p->GetDiamond();
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(4), 0);
    CCardBigBattle* b = StartAsTheStageListDoes(1, seed);
    ASSERT_NE(b, nullptr);
    for (int i = 0; i < 60 * 600 && !b->stopReplay; ++i) ScreenDriver::Frames(1);
    ASSERT_TRUE(b->stopReplay);
    // The result waits one second of the unscaled clock.
    ScreenDriver::Run(0.9);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(4), 0);
    ScreenDriver::Run(0.2);
    CCardRewardUI* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->winLoseValue, 1);
    // Ten per cent more of every currency, rounded up, gold first.
    std::vector<CCardRewardData> expected;
    auto add = [&](T type, int amount) {
        // Leaves out currencies without an amount. An amount of 101 becomes 111.1 and is rounded
        // up to 112.
        if (amount > 0)
            expected.emplace_back(type, "", static_cast<int>(std::ceil(amount * 1.1f)), 0, 1);
    };
    add(T::Gold, bundle.gold);
    add(T::Diamond, bundle.diamond);
    add(T::VitStone, bundle.vitStone);
    add(T::SoulStone, bundle.soulStone);
    add(T::StarStone, bundle.xmangDiam);
    add(T::MasterExp, bundle.masterExp);
    ASSERT_EQ(popup->rewards.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(*popup->rewards[i], expected[i]) << i;
    // The first line is gold because gold is added first and was checked to be above 0.
    EXPECT_EQ(p->GetGold(), gold + expected[0].count);
    if (bundle.diamond > 0) {
        EXPECT_GT(p->GetDiamond(), diamond);
    }
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(4), 1);
    EXPECT_TRUE(Requested("music_bg_victory"));
    // The root goes only in the frame after the window appears, so the hub is checked after one
    // more step.
    ScreenDriver::Frames(1);
    EXPECT_EQ(Battle(), nullptr);
    ExpectHubRestored();
    // The next run keeps the clear.
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(4), 1);
    // Asks for the player again instead of using p, which was fetched before the reboot.
    EXPECT_EQ(CPlayerData::GetInstance()->GetGold(), gold + expected[0].count);
}

TEST_F(BigBattleScreenTest, AWinOfAClearedStagePaysItsCurrenciesWithoutDiamonds) {
    const uint64_t seed = SeedWhereWins(1, 0);
    ASSERT_NE(seed, 0u) << "no seed in 1..200 gives blue stage 1";
    // Marks the stage as cleared before the battle starts, so this win counts as a repeat.
    CMain::rewardMgr->SetLastGkaIndex(4, 1);
    const int diamond = CPlayerData::GetInstance()->GetDiamond();
    CCardBigBattle* b = StartAsTheStageListDoes(1, seed);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(RunUntilGone());
    CCardRewardUI* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->winLoseValue, 1);
    ASSERT_FALSE(popup->rewards.empty());
    EXPECT_EQ(popup->rewards[0]->type, T::Gold);
    // The diamond line must be missing altogether, not shown with a count of 0.
    for (const auto& line : popup->rewards) EXPECT_NE(line->type, T::Diamond);
    EXPECT_EQ(CPlayerData::GetInstance()->GetDiamond(), diamond);
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(4), 1);
}

TEST_F(BigBattleScreenTest, ALossPaysNothingAndShowsTheLossState) {
    const uint64_t seed = SeedWhereWins(1, 1);
    ASSERT_NE(seed, 0u) << "no seed in 1..200 gives red stage 1";
    CPlayerData* p = CPlayerData::GetInstance();
    const int gold = p->GetGold();
    CCardBigBattle* b = StartAsTheStageListDoes(1, seed);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(RunUntilGone());
    CCardRewardUI* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // The window's value is 1 for a win and 2 for a loss.
    EXPECT_EQ(popup->winLoseValue, 2);
    EXPECT_TRUE(popup->rewards.empty());
    EXPECT_EQ(p->GetGold(), gold);
    // A loss must not count as a clear, or the first-clear diamonds would be gone.
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(4), 0);
    EXPECT_TRUE(Requested("sound_battle_lose"));
    EXPECT_FALSE(Requested("music_bg_victory"));
    ExpectHubRestored();
}

TEST_F(BigBattleScreenTest, TheReturnButtonMidPlaybackLeavesAtOnceAndPaysNothing) {
    Equip(kSpeedGem);
    const int gold = CPlayerData::GetInstance()->GetGold();
    // Uses a battle that blue would win, so that a pay-out made by mistake would show in the gold.
    CCardBigBattle* b = StartAsTheStageListDoes(1, SeedWhereWins(1, 0));
    ASSERT_NE(b, nullptr);
    ScreenDriver::Frames(1);
    while (b->roundIndex < 2) ScreenDriver::Frames(1);
    ASSERT_FALSE(b->stopReplay);
    platform::Object* ret = ScreenDriver::InLayer(CUI::LAYER_SCENE_UI, "CCardBigBattle2D/Return");
    ASSERT_NE(ret, nullptr);
    // Clears the earlier requests, so the hub music found below can only have been asked for after
    // the tap.
    if (auto* rec = platform::Audio::Recorder()) rec->ClearRequests();
    ScreenDriver::Tap(*ret);
    // Checked without stepping a frame, so the tap itself must have ended the battle.
    EXPECT_EQ(Battle(), nullptr);
    ExpectHubRestored();
    EXPECT_TRUE(Requested("music_bg2"));
    // Nothing comes later either.
    ScreenDriver::Run(3.0);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(CPlayerData::GetInstance()->GetGold(), gold);
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(4), 0);
}

TEST_F(BigBattleScreenTest, TheDebugPanelShowsOnlyTheDrawsAndAnUnknownActionEndsThePlayback) {
    CCardBigBattle* b = StartAsTheStageListDoes(1, 1);
    ASSERT_NE(b, nullptr);
    ScreenDriver::Frames(1);
    // Switched on after the first frame, because the view does not exist before it.
    b->pBigBattle2D->debugPanel->SetActive(true);
    for (int i = 0; i < 600 && !b->stopReplay; ++i) ScreenDriver::Frames(1);
    ASSERT_TRUE(b->stopReplay);
    EXPECT_TRUE(driver.Log().find("调试模式,仅发卡") != std::string::npos);
    // Halted on the first step that is not a draw: the battle stays until the return button.
    const Replay::RoundData* round = b->pLogic->replay->GetRoundData(b->roundIndex);
    // The index still points at the step that was refused; it has not moved past it.
    EXPECT_NE(round->subRoundDatas[b->subRoundIndex]->action, CCardBigBattle_Logic::ACT_DRAW_CARD);
    ScreenDriver::Run(2.0);
    EXPECT_NE(Battle(), nullptr);
    EXPECT_EQ(Popup(), nullptr);
    // A playback halted this way does not end the battle by itself, so the test must leave it
    // before starting another.
    b->Exit();
    ScreenDriver::Frames(1);

    b = StartAsTheStageListDoes(1, 1);
    ScreenDriver::Frames(1);
    // An action the playback does not know, at the start of the next round.
    const int r = b->roundIndex + 1;
    Replay::RoundData* next = b->pLogic->replay->GetRoundData(r);
    ASSERT_NE(next, nullptr);
    auto odd = std::make_unique<Replay::SubRoundData>();
    odd->roundIndex = r;
    // Known actions go from 1 to 5, so 9 is outside them. The step also has no list, so the
    // playback has to refuse it by its action number.
    odd->action = 9;
    // Put in front, so the playback meets it at index 0 of the round, as the log text below
    // expects.
    next->subRoundDatas.insert(next->subRoundDatas.begin(), std::move(odd));
    for (int i = 0; i < 600 && !b->stopReplay; ++i) ScreenDriver::Frames(1);
    EXPECT_TRUE(b->stopReplay);
    EXPECT_EQ(b->roundIndex, r);
    EXPECT_EQ(b->subRoundIndex, 0);
    EXPECT_TRUE(driver.Log().find("第" + std::to_string(r) + "回合的第0子回合 播放结束") !=
                std::string::npos);
    ScreenDriver::Run(2.0);
    EXPECT_EQ(Popup(), nullptr);
    b->Exit();
}

TEST_F(BigBattleScreenTest, CardDataAndFacesAreFoundByRunId) {
    CCardBigBattle* b = StartAsTheStageListDoes(1, 1);
    ASSERT_NE(b, nullptr);
    ScreenDriver::Frames(1);
    // Rids start at 0, so 0 is a real card and must not be taken for a missing one.
    ASSERT_NE(b->GetCardHeroData(0), nullptr);
    EXPECT_EQ(b->GetCardHeroData(0)->cardDId, b->GetCardAttr(0)->Did);
    EXPECT_EQ(b->GetCardHeroData(99999), nullptr);
    EXPECT_TRUE(driver.Log().find("无法获得Rid:99999的CCardHeroData") != std::string::npos);
    EXPECT_EQ(b->GetCardAttr(99999), nullptr);
    CCardBattle_Card* face = b->GetCardRender(0);
    ASSERT_NE(face, nullptr);
    // The same face must come back on each request; a new one every time would leave duplicates of
    // a card in the view.
    EXPECT_EQ(b->GetCardRender(0), face);
    EXPECT_NE(b->GetCardRender(1), face);
    EXPECT_EQ(b->GetCardRender(99999), nullptr);
    // The operations the flow never calls answer their fixed values.
    std::vector<int> damage = {7};
    std::vector<std::string> effects = {"x"};
    b->CalcDamage(0, 1, {face}, {}, "melee", damage, effects);
    EXPECT_EQ(damage, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(effects.empty());
    EXPECT_TRUE(driver.Log().find("请勿使用过期函数") != std::string::npos);
    EXPECT_EQ(b->GetMasterCardPoolCardCount(0), 0);
    EXPECT_EQ(b->RandomPickOneCard(0, "3"), nullptr);
    // Zero can never hit and anything above 1 always does, so neither check depends on the random
    // draw.
    EXPECT_FALSE(CCardBigBattle::RandomBingo(0.0f));
    EXPECT_TRUE(CCardBigBattle::RandomBingo(1.01f));
    const auto& data = *b->GetCardHeroData(0);
    // The null entry is skipped and the repeated face counts twice, which gives twice its attack.
    EXPECT_EQ(CCardBigBattle::GetCardTotalAtk({face, nullptr, face}), 2 * data.atk);
    // Each card counts for at least 1, even if its configured quality is lower.
    EXPECT_EQ(CCardBigBattle::GetCardTotalQuality({face}), std::max(1, data.configQuality()));
    b->Exit();
}

TEST_F(BigBattleScreenTest, TheBattleClearsBehindItsViewInItsColourAndTheHubLooksTheSameAfter) {
    const glm::vec2 kMiddle{360.0f, 640.0f}, kLow{360.0f, 1000.0f};
    std::string error;
    // Taken before the battle as the reference for the last comparison. Where no picture can be
    // made, the test is skipped, not failed.
    auto hub = ScreenDriver::Screenshot("", &error);
    if (!hub) GTEST_SKIP() << error;
    CCardBigBattle* b = StartAsTheStageListDoes(1, 1);
    ASSERT_NE(b, nullptr);
    ScreenDriver::Frames(2);
    // Written to the working folder to be looked at.
    auto battle = ScreenDriver::Screenshot("bigbattle_playing.png");
    ASSERT_NE(battle, nullptr);
    // The same bytes that the start-frame test reads from the background camera, here seen in the
    // finished picture. The two points must lie where the battle view draws nothing in front.
    for (glm::vec2 p : {kMiddle, kLow})
        EXPECT_EQ(ScreenDriver::PixelAt(*battle, p), glm::ivec4(21, 39, 57, 255)) << p.y;
    b->Exit();
    ScreenDriver::Frames(2);
    auto after = ScreenDriver::Screenshot();
    ASSERT_NE(after, nullptr);
    for (glm::vec2 p : {kMiddle, kLow})
        EXPECT_EQ(ScreenDriver::PixelAt(*after, p), ScreenDriver::PixelAt(*hub, p)) << p.y;
}

// ---- pure parts ----

TEST(BigBattleRewardTest, RewardLinesScaleEachCurrencyInSinglePrecisionAndRoundUp) {
    // In the third case the exact product is 107, but in single precision it lands just above that
    // and rounds up to 108; double precision could give another count. In the last case the raised
    // amount no longer fits an int and must stop at 2147483647.
    struct Case {
        int pct;
        int amount;
        int count;
    } cases[] = {
        {0, 101, 101}, {50, 101, 152}, {7, 100, 108},
        {10, 3, 4},    {100, 1, 2},    {10, 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        CSheep bundle;
        bundle.gold = c.amount;
        auto lines = CCardBigBattle::RewardLinesOf(bundle, c.pct);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].count, c.count) << c.pct << "% of " << c.amount;
    }
    // Every currency in its order, empty id, quality 0, level 1; no amount, no line.
    CSheep all;
    all.masterExp = 6;
    all.xmangDiam = 5;
    all.soulStone = 4;
    all.vitStone = 3;
    all.diamond = 2;
    all.gold = 1;
    // The black hole amount and the card are set on purpose: neither may produce a line or disturb
    // the six currencies.
    all.blackHole = 9;
    all.cards.emplace();
    all.cards->emplace_back("1", 1, 1);
    const std::vector<CCardRewardData> expected = {
        {T::Gold, "", 1, 0, 1},      {T::Diamond, "", 2, 0, 1},   {T::VitStone, "", 3, 0, 1},
        {T::SoulStone, "", 4, 0, 1}, {T::StarStone, "", 5, 0, 1}, {T::MasterExp, "", 6, 0, 1},
    };
    EXPECT_EQ(CCardBigBattle::RewardLinesOf(all, 0), expected);
    EXPECT_TRUE(CCardBigBattle::RewardLinesOf(CSheep(), 50).empty());
}

}  // namespace
