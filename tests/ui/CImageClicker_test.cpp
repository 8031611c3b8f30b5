// Image clickers, draggers, the 3D-touch gate and touch boxes, pressed through the
// event system on the root canvas.
#include "ui/CImageClicker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "tests/core/HeadlessBoot.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CGlobalRaycastHit.h"
#include "ui/CNewCommerGuide.h"
#include "ui/ComTouch.h"

namespace {

using platform::Object;
using platform::Scene;
using namespace ui_test;

// A 100 x 100 button centred on the screen of layer 0, recording its clicks and sounds.
class ClickerTest : public UITestScene {
protected:
    // The base scene is set up first and the canvas second, because MakeButton and the tests
    // parent everything under CUI::canvas.
    void SetUp() override {
        UITestScene::SetUp();
        MakeCanvas();
    }
    template <typename T = CImageClicker>
    T* MakeButton(const std::string& name, glm::vec2 anchored = {0, 0}, int layer = 0) {
        auto& rt = platform::RectTransform::Create(name, CUI::canvas->GetLayer(layer));
        rt.SetSizeDelta({100, 100});
        rt.SetAnchoredPosition(anchored);
        // The image has to be on the object before T is added: the clicker looks for it while it
        // is being added, and one that finds none logs an error and ignores presses.
        rt.object().AddComponent<platform::Image>();
        T* c = rt.object().template AddComponent<T>();
        // Clicks and sounds go into the same list, so a test that compares events checks their
        // order as well as their number. The callback's type argument must hold a std::string
        // here, or any_cast throws.
        c->SetCallback(
            [this, name](std::any type, std::vector<std::any>&) {
                events.push_back(name + " " + std::any_cast<std::string>(type));
            },
            nullptr);
        c->clickerSound->SetSoundFunc([this, name] { events.push_back(name + " sound"); });
        return c;
    }
    static bool GateOpen() { return CGlobalRaycastHit::bEnableFlagClicker; }
    // Shared by all callbacks of a test, which append through the captured fixture. Tests that
    // loop over cases clear it at the start of each pass.
    std::vector<std::string> events;
};

TEST_F(ClickerTest, WakeUpTurnsHitTestingOnAndAppendsToTheListener) {
    auto& rt = platform::RectTransform::Create("b", CUI::canvas->GetLayer(0));
    auto* img = rt.object().AddComponent<platform::Image>();
    // Switched off by hand so that finding it on below can only be the work of the added clicker.
    img->raycastTarget = false;
    auto& listener = platform::PointerListener::Of(rt.object());
    listener.Add(platform::PointerEventKind::Down, [](platform::PointerEventData&) {});
    auto* c = rt.object().AddComponent<CImageClicker>();
    EXPECT_TRUE(img->raycastTarget);
    EXPECT_EQ(c->img.Get(), img);
    // One entry added by the test plus three by the clicker. This is an ASSERT because the next
    // lines index entries 1 to 3.
    ASSERT_EQ(listener.entries().size(), 4u);
    EXPECT_EQ(listener.entries()[1].kind, platform::PointerEventKind::Down);
    EXPECT_EQ(listener.entries()[2].kind, platform::PointerEventKind::Up);
    EXPECT_EQ(listener.entries()[3].kind, platform::PointerEventKind::Exit);
    ASSERT_NE(c->clickerSound.Get(), nullptr);
    EXPECT_EQ(c->clickerSound->GetSoundType(), CClickerSound::ClickSoundType::Click);
}

// Press at the centre, the moves, then the release; offsets from the centre of the
// 100 x 100 button, which shrinks to 75 x 75 while held (margin 37.5 .. 50).
TEST_F(ClickerTest, ReleaseInsideThePressTimeRectClicksAndEveryReleaseSounds) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> moves;
        glm::vec2 release;
        std::vector<std::string> expected;
    };
    // The half width is 50 at press time and 37.5 while shrunk. Moving to 80 leaves both areas and
    // ends the press, so coming back brings neither click nor sound. Moving to 45 leaves only the
    // shrunk button and the press lives on: a release at 45 clicks, while one at 80 only sounds.
    // The edge at exactly 50 counts as inside.
    const Case cases[] = {
        {"tap", {}, {0, 0}, {"b Click", "b sound"}},
        {"off and back", {{80, 0}, {0, 0}}, {0, 0}, {}},
        {"margin then beyond", {{45, 0}}, {80, 0}, {"b sound"}},
        {"margin and released there", {{45, 0}}, {45, 0}, {"b Click", "b sound"}},
        {"released on the edge", {{50, 50}}, {50, 50}, {"b Click", "b sound"}},
    };
    CImageClicker* b = MakeButton("b");
    const glm::vec2 centre = ScreenPointOf(b->object());
    for (const Case& c : cases) {
        // One button serves all cases, so the events of the previous case have to go.
        events.clear();
        PressAt(centre);
        // The press scales z along with x and y, hence a vector of three equal values.
        EXPECT_EQ(b->transform().localScale(), glm::vec3(0.75f)) << c.name;
        EXPECT_FALSE(GateOpen()) << c.name;
        for (glm::vec2 m : c.moves) MoveTo(centre + m);
        ReleaseAt(centre + c.release);
        EXPECT_EQ(events, c.expected) << c.name;
        EXPECT_EQ(b->transform().localScale(), glm::vec3(1.0f)) << c.name;
        EXPECT_TRUE(GateOpen()) << c.name;
    }
}

TEST_F(ClickerTest, ScaleOneKeepsTheLookAndAScaledButtonReturnsToItsOwnScale) {
    // The two buttons stand 400 units apart and are 100 wide, so a press on one can't touch the
    // other.
    CImageClicker* flat = MakeButton("flat", {-200, 0});
    flat->SetScale(1.0f);
    CImageClicker* big = MakeButton("big", {200, 0});
    big->transform().SetLocalScale({2, 2, 1});
    PressAt(ScreenPointOf(flat->object()));
    EXPECT_EQ(flat->transform().localScale(), glm::vec3(1.0f));
    ReleaseAt(ScreenPointOf(flat->object()));
    PressAt(ScreenPointOf(big->object()));
    // The press factor multiplies the button's own scale: 2 * 0.75 = 1.5 in x and y, 1 * 0.75 =
    // 0.75 in z. The release must bring back (2, 2, 1) and not a plain 1.
    EXPECT_EQ(big->transform().localScale(), glm::vec3(1.5f, 1.5f, 0.75f));
    ReleaseAt(ScreenPointOf(big->object()));
    EXPECT_EQ(big->transform().localScale(), glm::vec3(2, 2, 1));
    EXPECT_EQ(events,
              (std::vector<std::string>{"flat Click", "flat sound", "big Click", "big sound"}));
}

TEST_F(ClickerTest, TheGuideOnAButtonIsGoneBeforeItsCallback) {
    CImageClicker* b = MakeButton("b");
    Object* guide = Scene::Current().CreateObject("guide");
    b->guideSupport = guide->AddComponent<CNewCommerGuide>();
    // The handle turns false once the guide is destroyed, which a raw pointer could not tell.
    platform::Handle<Object> g(guide);
    // Starts false, so the test also fails if the callback is never called.
    bool goneAtCallback = false;
    b->SetCallback([&](std::any, std::vector<std::any>&) { goneAtCallback = !g; }, nullptr);
    TapAt(ScreenPointOf(b->object()));
    EXPECT_TRUE(goneAtCallback);
}

// However a held press ends, the gate opens by the release at the latest and
// nothing clicks or sounds.
TEST_F(ClickerTest, APressEndedWithoutAReleaseLeavesTheGateOpen) {
    // A plain function pointer is enough for the ways to end a press, since none of the lambdas
    // captures anything.
    struct Case {
        const char* name;
        void (*end)(CImageClicker*);
        bool endsAtOnce;  // the press is over (scale back) before the release
        bool gateOpenBeforeRelease;
    };
    // Two cases stand out. Writing isEnabled directly ends nothing by itself: the gate stays shut
    // until the release, which then restores the scale without a click. ManualCancelClick restores
    // the scale at once but leaves the gate shut until the release. The qualified
    // Component::SetEnabled call goes to the base class and not through the clicker's own
    // function.
    const Case cases[] = {
        {"disabled", [](CImageClicker* c) { c->SetEnabled(false); }, true, true},
        {"flag written", [](CImageClicker* c) { c->isEnabled = false; }, false, false},
        {"component disabled", [](CImageClicker* c) { c->platform::Component::SetEnabled(false); },
         true, true},
        {"object hidden", [](CImageClicker* c) { c->object().SetActive(false); }, true, true},
        {"cancelled by code", [](CImageClicker* c) { c->ManualCancelClick(); }, true, false},
    };
    for (const Case& c : cases) {
        events.clear();
        // Each case needs a new button, because some leave theirs disabled or hidden.
        CImageClicker* b = MakeButton(c.name);
        const glm::vec2 p = ScreenPointOf(b->object());
        PressAt(p);
        ASSERT_FALSE(GateOpen()) << c.name;
        c.end(b);
        // The case that only writes the flag makes no claim about scale or isDown at this point;
        // its scale is checked after the release.
        if (c.endsAtOnce) {
            EXPECT_EQ(b->transform().localScale(), glm::vec3(1.0f)) << c.name;
            EXPECT_FALSE(b->isDown) << c.name;
        }
        EXPECT_EQ(GateOpen(), c.gateOpenBeforeRelease) << c.name;
        ReleaseAt(p);
        EXPECT_TRUE(events.empty()) << c.name;
        EXPECT_EQ(b->transform().localScale(), glm::vec3(1.0f)) << c.name;
        EXPECT_TRUE(GateOpen()) << c.name;
        // All buttons of this loop are made at the same spot, so the old one must be gone at once
        // or it would still lie under the next press.
        platform::DestroyImmediate(&b->object());
    }
}

TEST_F(ClickerTest, DestroyingAHeldButtonReopensTheGate) {
    CImageClicker* b = MakeButton("b");
    // Kept as a value because the release below comes after the button is destroyed, when b may no
    // longer be used.
    const glm::vec2 p = ScreenPointOf(b->object());
    PressAt(p);
    ASSERT_FALSE(GateOpen());
    platform::Destroy(&b->object());
    // Destroy is deferred, so a frame has to pass before the held button is gone and the gate is
    // open again.
    Step();
    EXPECT_TRUE(GateOpen());
    ReleaseAt(p);
    EXPECT_TRUE(events.empty());
}

TEST_F(ClickerTest, ADisabledButtonTakesNoPress) {
    CImageClicker* b = MakeButton("b");
    b->SetEnabled(false);
    PressAt(ScreenPointOf(b->object()));
    // The press itself is refused, not just the click: the gate stays open and the scale doesn't
    // change.
    EXPECT_TRUE(GateOpen());
    EXPECT_EQ(b->transform().localScale(), glm::vec3(1.0f));
    ReleaseAt(ScreenPointOf(b->object()));
    EXPECT_TRUE(events.empty());
}

TEST_F(ClickerTest, AClickerWithoutAnImageIsLoggedAndInert) {
    // Raised before the clicker is added, because the message is written during AddComponent and
    // not in a later frame.
    CMain::logLevel = 1;
    CDebug::Capture log;
    // Built by hand and not with MakeButton, which would add the image whose absence is tested.
    auto& rt = platform::RectTransform::Create("bare", CUI::canvas->GetLayer(0));
    rt.SetSizeDelta({100, 100});
    // A child image takes the hit; the press bubbles up to the bare clicker.
    auto& face = platform::RectTransform::Create("face", &rt.object());
    face.SetSizeDelta({100, 100});
    face.object().AddComponent<platform::Image>();
    auto* c = rt.object().AddComponent<CImageClicker>();
    CMain::logLevel = 0;
    EXPECT_TRUE(log.Contains("CImageClicker needs an image: bare"));
    bool clicked = false;
    c->SetCallback([&](std::any, std::vector<std::any>&) { clicked = true; }, nullptr);
    TapAt(ScreenPointOf(rt.object()));
    EXPECT_FALSE(clicked);
    EXPECT_FALSE(c->isDown);
    EXPECT_TRUE(GateOpen());
}

TEST_F(ClickerTest, ADraggerReportsPressExitAndReleaseWithoutClicking) {
    // MakeButton also installs the click callback, so the missing "d Click" in the list below
    // shows that a dragger doesn't click.
    auto* d = MakeButton<CImageClickerDrager>("d");
    d->downCallback = [&] { events.push_back("down"); };
    d->upCallback = [&] { events.push_back("up"); };
    d->dragCallback = [&] { events.push_back("exit"); };
    const glm::vec2 p = ScreenPointOf(d->object());
    PressAt(p);
    MoveTo(p + glm::vec2(200, 0));
    EXPECT_TRUE(d->isDown);  // the exit leaves the press under way and shrunk
    EXPECT_EQ(d->transform().localScale(), glm::vec3(0.75f));
    // The release lands 200 units away, far outside the button, and still brings the up callback,
    // followed by the sound.
    ReleaseAt(p + glm::vec2(200, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "exit", "up", "d sound"}));
    EXPECT_EQ(d->transform().localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(GateOpen());
}

// A card dragged 300 units up, following the pointer, in a number of frames.
TEST_F(ClickerTest, AQuickUpwardFlickIsAThrowAndASlowOneIsNot) {
    struct Case {
        int frames;
        bool throwUp;
    };
    // Both cards travel the same 300 units. Twelve frames make steps of 25 units, thirty make
    // steps of 10, so speed alone decides whether it is a throw.
    const Case cases[] = {{12, true}, {30, false}};
    for (const Case& c : cases) {
        events.clear();
        auto* d = MakeButton<CImageClickerDrager2>("card" + std::to_string(c.frames));
        d->upCallback = [&] { events.push_back("up"); };
        // Moves the card to the pointer on each drag event, so the card's own position changes
        // during the drag.
        d->dragingCallback = [d](platform::PointerEventData& e) {
            d->transform().SetPosition(glm::vec3(e.position, 0.0f));
        };
        // The start values are chosen so that throwDown fails its check if the end of the drag is
        // never reported.
        bool throwUp = false, throwDown = true;
        float speed = 0.0f;
        // The throw is asked for inside the callback, while the drag is ending. The lambda refers
        // to locals of this pass, so the card must not outlive it; it is destroyed at the bottom
        // of the loop.
        d->endDragCallback = [&](platform::PointerEventData&) {
            throwUp = d->IsThrowUp();
            throwDown = d->IsThrowDown();
            speed = d->GetDragSpeed();
            events.push_back("end drag");
        };
        const glm::vec2 start = ScreenPointOf(d->object());
        PressAt(start);
        // The product is computed in float before the division, so no step is truncated and the
        // last move ends at 300.
        for (int i = 1; i <= c.frames; ++i) MoveTo(start + glm::vec2(0, 300.0f * i / c.frames));
        // The drag origin stays at the point of the press although the card has moved away from
        // it.
        EXPECT_EQ(glm::vec2(d->GetDragOrgPos()), start) << c.frames;
        ReleaseAt(start + glm::vec2(0, 300));
        EXPECT_EQ(throwUp, c.throwUp) << c.frames << " frames, speed " << speed;
        EXPECT_FALSE(throwDown) << c.frames;
        // After a drag the release calls no up callback and plays no sound.
        EXPECT_EQ(events, (std::vector<std::string>{"end drag"})) << c.frames;
        EXPECT_TRUE(GateOpen()) << c.frames;
        platform::DestroyImmediate(&d->object());
    }
}

TEST_F(ClickerTest, AnyNumberOfButtonsPressedInTurnLeaveTheGateOpen) {
    std::vector<CImageClicker*> bs;
    for (int i = 0; i < 4; ++i)
        bs.push_back(MakeButton("b" + std::to_string(i), {-240.0f + 160.0f * i, 0}));
    for (int round = 0; round < 2; ++round)
        for (CImageClicker* b : bs) TapAt(ScreenPointOf(b->object()));
    // Four buttons, two rounds, and a click and a sound for each tap: 4 * 2 * 2 = 16. A gate left
    // shut by one button would show in the last check.
    EXPECT_EQ(events.size(), 16u);
    EXPECT_TRUE(GateOpen());
}

// ---- touch boxes on 3D objects ----

class ComTouchTest : public ClickerTest {
protected:
    // The size is set before the frame runs, because the touch box is made when the component
    // starts; a component without a size logs and gets no collider.
    void SetUp() override {
        ClickerTest::SetUp();
        Object* cam = Scene::Current().CreateObject("Main Camera");
        cam->AddComponent<platform::Camera>()->isMain = true;
        cam->transform().SetPosition({0, 0, -10});
        cube = Scene::Current().CreateObject("cube");
        cube->transform().SetPosition({0, 2, 0});  // its box hangs down to the origin
        touch = cube->AddComponent<ComTouch>();
        touch->SetSize({2, 4, 2});
        touch->funcOnTouchDown = [this](const glm::vec3& p) { hits.push_back(p); };
        Step();  // started
    }
    // Projects the world origin, which is the middle of the touch box: the cube stands at y 2 and
    // its box is centred 2 below it.
    glm::vec2 CubeOnScreen() const {
        return glm::vec2(platform::Camera::main()->WorldToScreenPoint({0, 0, 0}));
    }
    Object* cube = nullptr;
    ComTouch* touch = nullptr;
    // One hit point for each touch reported, so its size is the number of touches.
    std::vector<glm::vec3> hits;
};

TEST_F(ComTouchTest, TheBoxHangsBelowTheObjectAndATapReportsTheHitPoint) {
    auto* box = cube->GetComponent<platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The centre is lowered by half the height, 4 / 2 = 2. With the cube at y 2 the box spans
    // world y from -2 to 2.
    EXPECT_EQ(box->center, glm::vec3(0, -2, 0));
    EXPECT_EQ(box->size, glm::vec3(2, 4, 2));
    TapAt(CubeOnScreen());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(hits[0].y, 0.0f, 1e-3f);
    // The box is 2 deep around z 0 and the camera looks from z -10, so the ray meets it at z -1.
    EXPECT_NEAR(hits[0].z, -1.0f, 1e-3f);  // the box's near face
    // Holding the pointer is not a new touch.
    PressAt(CubeOnScreen());
    Step();
    Step();
    ReleaseAt(CubeOnScreen());
    // One hit from the tap and one from the press; the two frames held add none.
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(ComTouchTest, NoTouchWhileAWindowIsOpenOrThroughAButton) {
    // An empty child of this layer is enough to count as an open window. It has no image, so it
    // isn't a UI hit that stops the touch.
    platform::RectTransform::Create("window", CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER2));
    TapAt(CubeOnScreen());
    EXPECT_TRUE(hits.empty());
    platform::DestroyImmediate(CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER2)->child(0));

    CImageClicker* over = MakeButton("over");
    // Makes sure the button really covers the cube on screen; otherwise the missing hit would
    // prove nothing about buttons.
    ASSERT_LT(glm::distance(ScreenPointOf(over->object()), CubeOnScreen()), 1.0f);
    TapAt(CubeOnScreen());
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"over Click", "over sound"}));

    // Code closes the gate too.
    platform::DestroyImmediate(&over->object());
    CGlobalRaycastHit::Disable();
    TapAt(CubeOnScreen());
    EXPECT_TRUE(hits.empty());
    CGlobalRaycastHit::Enable();
    // The same tap now gets through, which shows that the earlier misses came from what blocked
    // them and not from a wrong screen point.
    TapAt(CubeOnScreen());
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(ComTouchTest, WithoutASizeItLogsAndCanNeverBeHit) {
    CMain::logLevel = 1;
    CDebug::Capture log;
    Object* o = Scene::Current().CreateObject("sizeless");
    o->AddComponent<ComTouch>();
    // The size is checked when the component starts, so the message appears only after a frame.
    Step();
    CMain::logLevel = 0;
    EXPECT_TRUE(log.Contains("size不可以为0,请使用SetSize函数设置触摸大小"));
    // With no collider on the object there is nothing for a touch ray to meet.
    EXPECT_EQ(o->GetComponent<platform::BoxCollider>(), nullptr);
}

// ---- the hub's buttons after a real boot ----

class HubButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory. Leftovers are removed first; remove_all accepts a path that doesn't exist.
        dir = std::filesystem::temp_directory_path() /
              ("hub_button_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
    }
    // Runs even when an ASSERT leaves the test early, so the log level is put back here and not in
    // the test body.
    void TearDown() override {
        HeadlessBoot::ResetProcess();
        CMain::logLevel = 0;
        std::filesystem::remove_all(dir);
    }
    // Counts every request recorded so far, so callers compare with an earlier count. The recorder
    // must exist, which the test asserts before the first call.
    static int ClickCues() {
        int n = 0;
        for (const auto& r : platform::Audio::Recorder()->requests())
            n += r.clip == "sound_click_button";
        return n;
    }
    std::filesystem::path dir;
};

TEST_F(HubButtonTest, TappingDeckShrinksItThenClicksOnceThenSounds) {
    HeadlessBoot boot(dir);
    ASSERT_TRUE(boot.loaded());
    ASSERT_TRUE(HeadlessBoot::RunToMainScreen());
    HeadlessBoot::DropGuide();
    ASSERT_NE(platform::Audio::Recorder(), nullptr);
    Object* deck = CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)->Find("CCardBottomBarUI/Deck");
    ASSERT_NE(deck, nullptr);
    auto* clicker = deck->GetComponent<CImageClicker>();
    ASSERT_NE(clicker, nullptr);
    Object* guide = Scene::Current().CreateObject("guide");
    clicker->guideSupport = guide->AddComponent<CNewCommerGuide>();
    platform::Handle<Object> guideHandle(guide);

    // The panel's own route stays; the wrapper sees what reaches it and when.
    std::vector<int> indexes;
    // Starts at -1, a value no count can have, so a callback that never ran can't pass as one that
    // saw no new sound.
    int cuesAtClick = -1;
    // Copied before the member is overwritten, so the wrapper can pass the click on to the panel.
    auto route = clicker->cacheCallbackFunc;
    clicker->cacheCallbackFunc = [&](std::any type, std::vector<std::any>& params) {
        indexes.push_back(std::any_cast<int>(params.at(0)));
        // Counted before the route runs, so the number shows what had been played when the click
        // arrived.
        cuesAtClick = ClickCues();
        route(std::move(type), params);
    };
    // Without the deck editor's template the hub stays in front for the whole test.
    CMain::resources->cachePrefabs.erase("CCardCollectEditUI2");
    CMain::logLevel = 3;
    CDebug::Capture log;
    const int cuesBefore = ClickCues();
    const glm::vec2 p = ScreenPointOf(*deck);

    PressAt(p);
    EXPECT_EQ(deck->transform().localScale(), glm::vec3(0.75f, 0.75f, 0.75f));
    EXPECT_FALSE(CGlobalRaycastHit::bEnableFlagClicker);
    // A frame in between shows that holding neither clicks nor restores the scale.
    HeadlessBoot::Frame();  // held
    EXPECT_EQ(deck->transform().localScale(), glm::vec3(0.75f, 0.75f, 0.75f));
    ReleaseAt(p);
    EXPECT_EQ(indexes, std::vector<int>{1});
    // No new cue existed when the callback ran and exactly one exists afterwards, so the sound
    // follows the click.
    EXPECT_EQ(cuesAtClick, cuesBefore);
    EXPECT_EQ(ClickCues(), cuesBefore + 1);
    EXPECT_EQ(deck->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(guideHandle);
    EXPECT_TRUE(CGlobalRaycastHit::bEnableFlagClicker);
    // Button 1 opens the deck editor, whose template was taken out: one logged miss.
    std::size_t misses = 0;
    // Stepping one character past the start of a match lets the next search find a later one
    // instead of the same one again.
    for (std::size_t at = 0;
         (at = log.Text().find("CCardCollectEditUI2 can not be created", at)) != std::string::npos;
         ++at)
        ++misses;
    EXPECT_EQ(misses, 1u);

    // Pressed, dragged off and released away: nothing.
    PressAt(p);
    MoveTo(p + glm::vec2(0, 300));
    ReleaseAt(p + glm::vec2(0, 300));
    // The counts run on from the first tap, so unchanged values mean that this press added neither
    // click nor sound.
    EXPECT_EQ(indexes.size(), 1u);
    EXPECT_EQ(ClickCues(), cuesBefore + 1);
    EXPECT_EQ(deck->transform().localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(CGlobalRaycastHit::bEnableFlagClicker);
}

}  // namespace
