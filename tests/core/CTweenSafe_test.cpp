/*
 * Tests the tween factories, the registry that advances and counts their tweens, and the
 * frame-rate overlay that reads its timings. A factory wraps a platform tween in a handle and
 * registers it; the entry goes when the tween completes, is killed or loses its object, while the
 * history counters keep the highest count reached. Tweens move only when the registry updates.
 * Positions are checked against worked values, with Frames stepping a tenth of a second unless a
 * step is given.
 */
#include "core/CTweenSafe.h"

#include <gtest/gtest.h>

#include "core/CDebug.h"
#include "core/CFPS.h"
#include "core/CSequenceEx.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/core/TweenTestScene.h"

namespace {

using platform::Object;
using platform::Scene;

class CTweenSafeTest : public TweenTestScene {
protected:
    Object* o = nullptr;
    void SetUp() override {
        TweenTestScene::SetUp();
        o = Scene::Current().CreateObject("o");
    }
};

TEST_F(CTweenSafeTest, ConstantsAreTheGameCodes) {
    EXPECT_EQ(CTweenSafe::EASE_LINEAR, 1);
    EXPECT_EQ(CTweenSafe::EASE_INCUBIC, 12);
    // The number selects the curve, whatever the constant is called: code 12 plays OutQuart, which
    // a later test checks by its values.
    EXPECT_EQ(platform::EaseFromCode(CTweenSafe::EASE_INCUBIC), platform::Ease::OutQuart);
    EXPECT_EQ(CTweenSafe::EASE_OUTEXPO, 18);
    EXPECT_EQ(CTweenSafe::EASE_INCIRC, 20);
    EXPECT_EQ(CTweenSafe::EASE_OUTCIRC, 21);
    EXPECT_EQ(CTweenSafe::EASE_INBACK, 26);
    EXPECT_EQ(CTweenSafe::EASE_INFLASH, 33);
    EXPECT_EQ(CTweenSafe::ROTATE_MODE_FAST, 0);
    EXPECT_EQ(CTweenSafe::ROTATE_MODE_WORLDAXISADD, 2);
    EXPECT_EQ(CTweenSafe::ROTATE_MODE_LOCALAXISADD, 3);
    EXPECT_EQ(CTweenSafe::LOOPTYPE_YOYO, 1);
}

TEST_F(CTweenSafeTest, FactoriesRegisterAndKillUnregisters) {
    auto& t = o->transform();
    struct Made {
        CTweenExPtr h;
        const char* info;
    };
    // The handles are kept for the whole test, so the raw tween pointers used as registry keys
    // below stay valid even after a kill.
    std::vector<Made> made = {
        {CTweenSafe::SafeDOMove(t, {1, 0, 0}, 1), "DOMove"},
        {CTweenSafe::SafeDOMoveY(t, 1, 1), "DOMoveY"},
        {CTweenSafe::SafeDOLocalMove(t, {1, 0, 0}, 1), "DOLocalMove"},
        {CTweenSafe::SafeDOLocalMoveX(t, 1, 1), "DOLocalMoveX"},
        {CTweenSafe::SafeDOLocalMoveY(t, 1, 1), "DOLocalMoveY"},
        {CTweenSafe::SafeDOShakePosition(t, 1, {1, 1, 1}, 10, 90, false, true), "DOShakePosition"},
        {CTweenSafe::SafeDORotate(t, {0, 90, 0}, 1, CTweenSafe::ROTATE_MODE_FAST), "DORotate"},
        {CTweenSafe::SafeDOLocalRotate(t, {0, 90, 0}, 1, 3), "DOLocalRotate"},
        {CTweenSafe::SafeDOLocalRotateQuaternion(t, glm::quat(1, 0, 0, 0), 1),
         "DOLocalRotateQuaternion"},
        {CTweenSafe::SafeDOScale(t, glm::vec3(2), 1), "DOScale"},
        {CTweenSafe::SafeDOScale(t, 2.0f, 1), "DOScale"},
        {CTweenSafe::SafeDOScaleX(t, 2, 1), "DOScaleX"},
        {CTweenSafe::SafeDOScaleY(t, 2, 1), "DOScaleY"},
        {CTweenSafe::SafeDOJump(t, {1, 0, 0}, 1, 1, 1), "DOJump"},
        {CTweenSafe::SafeDOLookAt(t, {1, 0, 0}, 1), "DOLookAt"},
    };
    EXPECT_EQ(safer->tweenCount, static_cast<int>(made.size()));
    EXPECT_EQ(safer->historyMaxTweenCount, static_cast<int>(made.size()));
    for (const auto& m : made) {
        EXPECT_EQ(m.h->info, m.info);
        // The registry is keyed by the raw tween pointer and stores the very handle the factory
        // returned.
        EXPECT_EQ(safer->safeStoreTweens.at(m.h->tw.get()), m.h);
    }
    // Killed on the tween itself, not through CTweenSafe. The entry still goes at once, without a
    // frame, and the history count keeps its peak.
    made[0].h->tw->Kill();
    EXPECT_EQ(safer->tweenCount, static_cast<int>(made.size()) - 1);
    EXPECT_EQ(safer->historyMaxTweenCount, static_cast<int>(made.size()));
    EXPECT_EQ(safer->safeStoreTweens.count(made[0].h->tw.get()), 0u);
}

TEST_F(CTweenSafeTest, ACompletedTweenUnregistersItself) {
    auto h = CTweenSafe::SafeDOLocalMoveX(o->transform(), 5.0f, 0.25f);
    auto h2 = CTweenSafe::SafeDOLocalMoveY(o->transform(), 5.0f, 10.0f);
    EXPECT_EQ(safer->tweenCount, 2);
    // 0.3 s is past the end of the 0.25 s tween but far from that of the 10 s one, so just one
    // entry leaves.
    Frames(3);
    EXPECT_EQ(safer->tweenCount, 1);
    EXPECT_EQ(safer->historyMaxTweenCount, 2);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 5.0f);
}

TEST_F(CTweenSafeTest, NothingMovesWhileTheRegistryDoesNotRun) {
    CTweenSafe::SafeDOLocalMoveX(o->transform(), 5.0f, 1.0f)->SetEase(CTweenSafe::EASE_LINEAR);
    // With the registry off, time doesn't pile up for its tweens: after it is switched on again,
    // five frames give exactly half of 5.0, not a jump ahead.
    safer->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(o->transform().localPosition().x, 0.0f);
    safer->SetEnabled(true);
    Frames(5);
    EXPECT_NEAR(o->transform().localPosition().x, 2.5f, 1e-4f);
}

TEST_F(CTweenSafeTest, SetEaseTakesTheNumberedCurve) {
    auto h = CTweenSafe::SafeDOLocalMoveX(o->transform(), 1.0f, 1.0f)->SetEase(12);
    EXPECT_EQ(h->tw->ease(), platform::Ease::OutQuart);
    Frames(5);
    // OutQuart at half time is 1 - (1 - 0.5)^4 = 1 - 0.0625.
    EXPECT_NEAR(o->transform().localPosition().x, 1.0f - 0.0625f, 1e-4f);
}

TEST_F(CTweenSafeTest, SetLoopsThreeWithTheDefaultType) {
    auto h = CTweenSafe::SafeDOLocalMoveX(o->transform(), 1.0f, 0.5f)
                 ->SetEase(CTweenSafe::EASE_LINEAR)
                 ->SetLoops(3, 0);
    EXPECT_EQ(h->tw->loops(), 3);
    EXPECT_EQ(h->tw->loopType(), platform::LoopType::Restart);
    Frames(7);  // 0.7 s: restarted, 0.2 into the second loop
    // 0.7 s less one loop of 0.5 s leaves 0.2 s, and 0.2 / 0.5 = 0.4 of the way from the start.
    EXPECT_NEAR(o->transform().localPosition().x, 0.4f, 1e-4f);
    // The end of one loop isn't completion, so the tween stays registered until the third is done.
    EXPECT_EQ(safer->tweenCount, 1);
    // 16 frames in all make 1.6 s, past the three loops of 0.5 s.
    Frames(9);  // past 1.5 s
    EXPECT_EQ(safer->tweenCount, 0);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 1.0f);
}

TEST_F(CTweenSafeTest, SetLoopsForeverYoyo) {
    auto h = CTweenSafe::SafeDOLocalMoveX(o->transform(), 1.0f, 0.5f)
                 ->SetEase(CTweenSafe::EASE_LINEAR)
                 ->SetLoops(-1, CTweenSafe::LOOPTYPE_YOYO);
    EXPECT_EQ(h->tw->loopType(), platform::LoopType::Yoyo);
    Frames(7);  // 0.7 s: 0.2 on the way back
    // The second loop runs backwards: 0.4 of the way back from 1.0 is 0.6.
    EXPECT_NEAR(o->transform().localPosition().x, 0.6f, 1e-4f);
    // A loop count of -1 never completes, so the entry is still there after more than twenty
    // loops.
    Frames(100);
    EXPECT_EQ(safer->tweenCount, 1);
    EXPECT_TRUE(h->tw->IsPlaying());
}

TEST_F(CTweenSafeTest, ATweenOnADestroyedObjectIsKilledAndUnregistered) {
    CTweenSafe::SafeDOLocalMoveX(o->transform(), 1.0f, 1.0f);
    Frames(1);
    // Only the object is destroyed; the test never kills the tween, so the registry has to notice
    // and drop it by itself.
    Scene::Current().Destroy(o);
    Frames(2);
    EXPECT_EQ(safer->tweenCount, 0);
}

TEST_F(CTweenSafeTest, UnregisteringAnUnknownHandleIsLogged) {
    CMain::logLevel = 3;
    CDebug::Capture log;
    // This handle holds no tween at all, so there is nothing to look up; Unreg must log that and
    // return.
    auto stray = std::make_shared<CTweenEx>();
    stray->info = "stray";
    CTweenSafe::Unreg(stray);
    EXPECT_TRUE(log.Contains("无法注销CTweenEx:stray"));
    auto h = CTweenSafe::SafeDOLocalMoveX(o->transform(), 1.0f, 1.0f);
    CTweenSafe::Reg(h);  // the same tween again: one entry
    EXPECT_TRUE(log.Contains("[???]Tween重用:"));
    EXPECT_EQ(safer->tweenCount, 1);
    auto twin = std::make_shared<CTweenEx>();
    twin->tw = h->tw;
    twin->info = "twin";
    // The twin is another handle around the same tween. Entries are found by tween, so this
    // removes the one that h registered.
    CTweenSafe::Unreg(twin);
    EXPECT_TRUE(log.Contains("DOLocalMoveX"));
    EXPECT_EQ(safer->tweenCount, 0);
    CMain::logLevel = 0;
}

TEST_F(CTweenSafeTest, UIFadesColoursAndSizes) {
    auto* image = o->AddComponent<platform::Image>();
    auto* group = o->AddComponent<platform::CanvasGroup>();
    auto* rect = &platform::RectTransform::Of(*o);
    rect->SetSizeDelta({100, 100});
    CTweenSafe::SafeDOFade(image, 0.0f, 1.0f)->SetEase(1);
    CTweenSafe::SafeDOFade(group, 0.5f, 1.0f)->SetEase(1);
    CTweenSafe::SafeDOSizeDelta(rect, {200, 50}, 1.0f)->SetEase(1);
    auto* sprite = Scene::Current().CreateObject("s")->AddComponent<platform::SpriteRenderer>();
    CTweenSafe::SafeDOFade(sprite, 0.0f, 1.0f)->SetEase(1);
    // Half of each 1 s linear tween: the sprite and image fade from 1 to 0.5, the group goes from
    // 1 halfway to 0.5, which is 0.75, and the size from 100 by 100 to 150 by 75.
    Frames(5);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(group->alpha, 0.75f, 1e-4f);
    EXPECT_NEAR(rect->sizeDelta().x, 150.0f, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta().y, 75.0f, 1e-3f);
    CTweenSafe::SafeDOColor(image, {0, 0, 0, 1}, 1.0f)->SetEase(1);
    // The image's fade still has 0.5 s to run and overlaps the colour tween. The colour tween ends
    // later, so its alpha of 1 is the one that stays.
    Frames(10);
    EXPECT_NEAR(image->color.r, 0.0f, 1e-4f);
    EXPECT_NEAR(image->color.a, 1.0f, 1e-4f);
    EXPECT_EQ(safer->tweenCount, 0);
}

TEST_F(CTweenSafeTest, SequencesRegisterAndLeaveWhenTheyEnd) {
    auto s = std::make_shared<CSequenceEx>()->Create();
    EXPECT_EQ(safer->sequenceCount, 1);
    // Being appended doesn't take the tween out of the registry: it remains counted beside its
    // sequence, and both leave when the sequence ends.
    s->Append(CTweenSafe::SafeDOLocalMoveX(o->transform(), 1.0f, 0.2f));
    EXPECT_EQ(safer->tweenCount, 1);
    Frames(3);
    EXPECT_TRUE(s->IsComplete());
    EXPECT_EQ(safer->sequenceCount, 0);
    EXPECT_EQ(safer->tweenCount, 0);
    EXPECT_EQ(safer->historyMaxSequenceCount, 1);
}

TEST_F(CTweenSafeTest, OverlayCountsTweenUpdates) {
    auto* fps = Scene::Current().CreateObject("CFPS")->AddComponent<CFPS>();
    Frames(1);  // the overlay starts in its first frame
    EXPECT_EQ(CMain::fps, fps);
    EXPECT_EQ(fps->showVersionText, "开启中");
    const float before = fps->tweenUpdateCount;
    Frames(4);
    // No tween exists here, yet the count rises by one per frame: it counts passes of the
    // registry, not tweens.
    EXPECT_EQ(fps->tweenUpdateCount, before + 4);
    EXPECT_GE(fps->tweenUpdateMax, 0.0f);
    EXPECT_GE(fps->tweenUpdateSum, fps->tweenUpdateMax);
}

}  // namespace

namespace {

class CFPSTest : public TweenTestScene {};

TEST_F(CFPSTest, MeasuresOverItsWindowAndRefreshesOnlyAfterItsSpacing) {
    auto* fps = platform::Scene::Current().CreateObject("CFPS")->AddComponent<CFPS>();
    Frames(1, 0.125);
    EXPECT_EQ(fps->debugText, "...");
    Frames(11, 0.125);  // 1.5 s of frame time in 12 frames
    // 12 frames over 1.5 s give 8 per second. Closing the window also sets frameCount back to 0
    // for the next one.
    EXPECT_FLOAT_EQ(fps->realtimeFPS, 8.0f);
    EXPECT_EQ(fps->showVersionText, "Version: 1.1.1");
    EXPECT_EQ(fps->frameCount, 0);
    EXPECT_NEAR(fps->smoothFPS, 8.0f, 1e-3f);
    // Frames run far faster than real time: no refresh yet.
    EXPECT_EQ(fps->debugText, "...");
    fps->tweenUpdateCount = 4;
    fps->tweenUpdateSum = 0.004f;
    fps->tweenUpdateMax = 0.0123456f;
    // The refresh is spaced by real time, so the last one is moved far back instead of waiting.
    fps->calcSpacing.lastTime = -10.0f;  // long ago
    fps->ShowText();
    // The mean is 0.004 s / 4 = 1 ms. The maximum of 12.3456 ms is cut to two decimals, not
    // rounded, which would give 12.35.
    EXPECT_EQ(fps->debugText, "FPS: 8\nTween: 1/12.34\n");
    EXPECT_EQ(fps->tweenUpdateCount, 0.0f);
    EXPECT_EQ(fps->tweenUpdateMax, 0.0f);
    // The refresh above started a new wait, so the time has to be moved back again.
    fps->calcSpacing.lastTime = -10.0f;
    fps->ShowText();
    EXPECT_EQ(fps->debugText, "FPS: 8\nTween: 0/0\n");  // no update counted: mean 0
}

TEST_F(CFPSTest, WithoutTheOverlayTheRegistryStillAdvances) {
    // The registry reports its timings to this static when it is set; with none it must skip that
    // and still move its tweens.
    EXPECT_EQ(CMain::fps, nullptr);
    platform::Object* o = platform::Scene::Current().CreateObject("o");
    CTweenSafe::SafeDOLocalMoveX(o->transform(), 1.0f, 0.2f);
    Frames(3);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 1.0f);
}

}  // namespace
