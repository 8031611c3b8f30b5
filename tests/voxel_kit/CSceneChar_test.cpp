// Town-kit character decorations on the root canvas, played through their
// templates: the touch box, speech bubbles, name plates, pictures, building
// titles, the background holder and the dialogue container.

#include "voxel_kit/CSceneChar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CCanvas.h"
#include "voxel_kit/CAStar.h"
#include "voxel_kit/CDefaultLvUpEffect.h"
#include "voxel_kit/ComCharMove.h"

namespace {

using platform::Handle;
using platform::Object;
using platform::Scene;

// Fixture for the decoration tests. Tests place characters in world space, then convert those
// points to canvas space to check positions, or to screen space to aim taps. Both conversions
// depend on the canvas and main camera made in SetUp.
class SceneCharTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        // The speed rate and the log level are statics shared by the whole test program, so each
        // test sets them again. The frame counts below rely on a rate of 1, where about 60 frames
        // make one second.
        CAniTime::SetSpeedRate(1.0f);
        CMain::logLevel = 3;
        MakeCanvas();
        Object* cam = Scene::Current().CreateObject("cam");
        camera = cam->AddComponent<platform::Camera>();
        camera->isMain = true;
        cam->transform().SetPosition({0, 2, -12});
    }
    static Object* Layer(int i) { return CUI::canvas->GetLayer(i); }
    static glm::vec3 CanvasPointOf(const glm::vec3& world) { return SceneCharLink::CanvasPoint(world); }
    Object* NewCharacter(const char* name, glm::vec3 at) {
        Object* o = Scene::Current().CreateObject(name);
        o->transform().SetPosition(at);
        return o;
    }
    // Drops the depth, because a tap needs only x and y.
    glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    // The labels of the bubbles on the dynamic layer, in order.
    static std::vector<std::string> Bubbles() {
        // Bubbles waiting to be destroyed are skipped, so the list reads empty as soon as they
        // expire. A bubble without a label still counts, as "?", which keeps the size right.
        std::vector<std::string> out;
        for (CPopoTalk* p : CUI::GetUIs<CPopoTalk>(CUI::LAYER_SCENE_DYNAMIC_UI))
            if (!p->object().IsDestroyPending()) out.push_back(p->txt ? p->txt->text : "?");
        return out;
    }
    static void ExpectAt(const Object& o, const glm::vec3& p) {
        // Compares the local position, so p has to be in the space of the object's parent. x and y
        // allow for rounding, while z must be exactly 0 because decorations lie flat on the
        // canvas.
        const glm::vec3 got = o.transform().localPosition();
        EXPECT_NEAR(got.x, p.x, 1e-3f);
        EXPECT_NEAR(got.y, p.y, 1e-3f);
        EXPECT_EQ(got.z, 0.0f);
    }
    platform::Camera* camera = nullptr;
};

TEST_F(SceneCharTest, ATapOnTheBoxShowsTheDefaultBubblesUntilTheyTimeOut) {
    Object* hero = NewCharacter("hero", {0, 0, 0});
    // The default click needs this controller to speak through. Without it a tap only writes a log
    // line, as the next test shows.
    hero->AddComponent<CSceneCharSayController>();
    auto* click = hero->AddComponent<CSceneCharClickController>();
    // The collider exists as soon as the component is added, before any frame has run.
    ASSERT_NE(click->boxc.Get(), nullptr);
    // The box is centred one unit above the character's origin, which is why the taps below aim at
    // y = 1.
    EXPECT_EQ(click->boxc->center, glm::vec3(0, 1, 0));
    Frames(1);

    // A press beside the box does nothing; the box's centre gets the bubbles.
    ui_test::TapAt(ScreenOf({5, 1, 0}));
    EXPECT_TRUE(Bubbles().empty());
    CDebug::Capture log;
    ui_test::TapAt(ScreenOf({0, 1, 0}));
    EXPECT_TRUE(log.Contains("别点我"));
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"别", "点", "我"}));
    // They share one point over the head and follow the character.
    const auto bubbles = CUI::GetUIs<CPopoTalk>(CUI::LAYER_SCENE_DYNAMIC_UI);
    hero->transform().SetPosition({1, 0, 0});
    Frames(1);
    // The anchor is 1.5 units above the origin, so a hero moved to (1, 0, 0) has the bubbles at
    // (1, 1.5, 0). All three are compared with the same point.
    for (CPopoTalk* p : bubbles) ExpectAt(p->object(), CanvasPointOf({1, 1.5f, 0}));
    // Gone after 3 s of real time.
    Frames(150);
    // 150 frames are about 2.5 s, still inside the 3 s life. The 40 frames that follow bring it to
    // about 3.2 s.
    EXPECT_EQ(Bubbles().size(), 3u);
    Frames(40);
    EXPECT_TRUE(Bubbles().empty());
    // The manager has to drop its entries too, not just lose the objects they stood for.
    EXPECT_TRUE(hero->GetComponent<CSceneCharSayController>()->popoMgr->smalls.empty());

    // A closed gate, and a removed box, take no taps.
    CGlobalRaycastHit::Disable();
    // The hero now stands at x = 1, so this tap is on target and only the closed gate can stop it.
    ui_test::TapAt(ScreenOf({1, 1, 0}));
    EXPECT_TRUE(Bubbles().empty());
    // The gate is static. Left closed, it would make the removed-box check below pass for the
    // wrong reason and would block taps in later tests.
    CGlobalRaycastHit::Enable();
    click->RemoveBoxColliderForever();
    Frames(1);
    ui_test::TapAt(ScreenOf({1, 1, 0}));
    EXPECT_TRUE(Bubbles().empty());
}

TEST_F(SceneCharTest, ASetClickFunctionReplacesTheDefaultAndNoSayControllerOnlyLogs) {
    Object* a = NewCharacter("a", {-3, 0, 0});
    int clicks = 0;
    // The function holds a reference to the local counter, so the counter has to outlive every tap
    // in this test.
    a->AddComponent<CSceneCharClickController>()->SetOnClickFunc([&] { ++clicks; });
    // b gets neither a click function nor a say controller, which leaves the default handler with
    // nothing to show.
    Object* b = NewCharacter("b", {3, 0, 0});
    b->AddComponent<CSceneCharClickController>();
    Frames(1);
    ui_test::TapAt(ScreenOf({-3, 1, 0}));
    EXPECT_EQ(clicks, 1);
    CDebug::Capture log;
    ui_test::TapAt(ScreenOf({3, 1, 0}));
    EXPECT_TRUE(log.Contains("点击=>空处理"));
    // The tap on b must not run a's function: the count stays at 1.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Bubbles().empty());
}

// Setter calls before and after start, and the plate's label.
TEST_F(SceneCharTest, PlateLabelsForEveryOrderOfSetters) {
    using Step = std::function<void(CSceneCharNameController*)>;
    // The string is captured by value, so a step stored in the table keeps its own copy.
    auto name = [](std::string n) { return Step([n](CSceneCharNameController* c) { c->SetCharName(n); }); };
    auto level = [](int l) { return Step([l](CSceneCharNameController* c) { c->SetCharLevel(l); }); };
    // The steps in before run while there is no plate yet, and those in after run on a live plate.
    // Both routes must end in the same label for the same name and level.
    struct Case {
        const char* what;
        std::vector<Step> before, after;
        std::string label;
    } cases[] = {
        {"defaults", {}, {}, "无名"},
        {"name and level before start", {name("铁匠"), level(3)}, {}, "铁匠Lv.3"},
        {"level then name before start", {level(3), name("铁匠")}, {}, "铁匠Lv.3"},
        {"level 0 shows the name alone", {name("铁匠"), level(0)}, {}, "铁匠"},
        {"the air ship's name is hidden", {name("飞空艇"), level(2)}, {}, "Lv.2"},
        {"the air ship at level 0", {name("飞空艇")}, {}, ""},
        {"level after start", {name("铁匠")}, {level(7)}, "铁匠Lv.7"},
        {"name after a shown level keeps it", {level(5)}, {name("猎人")}, "猎人Lv.5"},
        {"name then level after start", {}, {name("猎人"), level(12)}, "猎人Lv.12"},
        {"level back to 0 after start", {level(5)}, {level(0)}, "无名"},
        {"negative level", {level(-2)}, {}, "无名"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* o = NewCharacter("npc", {0, 0, 0});
        auto* ctl = o->AddComponent<CSceneCharNameController>();
        for (const Step& s : c.before) s(ctl);
        // Neither adding the component nor calling its setters makes the plate; it appears when
        // the component starts, on the next frame.
        EXPECT_EQ(ctl->npcNamePlate.Get(), nullptr);
        Frames(1);
        ASSERT_NE(ctl->npcNamePlate.Get(), nullptr);
        // No frame runs between these setters and the label check, so they have to rewrite the
        // plate's text themselves.
        for (const Step& s : c.after) s(ctl);
        ASSERT_NE(ctl->npcNamePlate->txt.Get(), nullptr);
        EXPECT_EQ(ctl->npcNamePlate->txt->text, c.label);
        // The static helper must agree with the live label. With the name 铁匠, level 3 gives
        // 铁匠Lv.3, while a level of 0 or below gives the name alone.
        EXPECT_EQ(CSceneCharNameController::PlateLabel(ctl->charName, ctl->charLevel), c.label);
        // Destroying the character has to take its plate along. The frame after it lets that
        // finish before the next case adds another plate.
        Scene::Current().Destroy(o);
        Frames(1);
    }
    // Eleven cases made eleven plates, and none may be left on the layer.
    EXPECT_TRUE(CUI::GetUIs<CNpcNamePlate>(CUI::LAYER_SCENE_UI).empty());
}

TEST_F(SceneCharTest, ThePlateFollowsWithColourBackgroundAndHeadImage) {
    Object* o = NewCharacter("npc", {2, 0, 1});
    auto* ctl = o->AddComponent<CSceneCharNameController>();
    CDebug::Capture log;
    // There is no plate to colour yet, so the call logs that and keeps the value, which the plate
    // picks up at start.
    ctl->SetCharNameColor({1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_TRUE(log.Contains("SetCharNameColor 颜色"));
    EXPECT_TRUE(log.Contains("cant find CNpcNamePlate"));
    ctl->CreateHeadImage("ui2_task_mark");
    ctl->SetNameBackground();
    Frames(1);
    CNpcNamePlate* plate = ctl->npcNamePlate.Get();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->object().name(), "NamePlate");
    EXPECT_EQ(plate->object().parent(), Layer(CUI::LAYER_SCENE_UI));
    // The plate hangs two units above the character's origin: (2, 0, 1) gives (2, 2, 1).
    ExpectAt(plate->object(), CanvasPointOf({2, 2, 1}));
    o->transform().SetPosition({-2, 0, 3});
    Frames(1);
    ExpectAt(plate->object(), CanvasPointOf({-2, 2, 3}));
    // The colour is kept to bytes: 0.5 becomes 128/255.
    EXPECT_NEAR(plate->txt->color.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(plate->textBg->object().activeSelf());
    // The head image asked for before start is there, raised and pulsing.
    platform::Image* head = plate->HeadImage();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->object().name(), "ui2_task_mark");
    EXPECT_EQ(head->transform().localPosition().y, 15.0f);
    Frames(30);
    // Half a second into the pulse the scale has to be below its full size.
    EXPECT_LT(head->transform().localScale().x, 1.0f);
    // Another sprite reuses the image; removing forgets it; an empty name makes none.
    ctl->CreateHeadImage("ui2_task_done");
    // Same pointer as before: only the sprite and the stored name change, so references to the
    // image stay good.
    EXPECT_EQ(plate->HeadImage(), head);
    EXPECT_EQ(ctl->GetHeadImageName(), "ui2_task_done");
    ctl->RemoveHeadImage();
    EXPECT_EQ(plate->HeadImage(), nullptr);
    EXPECT_TRUE(ctl->GetHeadImageName().empty());
    ctl->CreateHeadImage("");
    EXPECT_EQ(plate->HeadImage(), nullptr);
    // The capture still holds the message from the call made before start, which would fail the
    // check that it is absent.
    log.Clear();
    ctl->SetCharNameColor({0, 0, 1, 1});
    EXPECT_FALSE(log.Contains("cant find CNpcNamePlate"));
    EXPECT_EQ(plate->txt->color.b, 1.0f);

    // A plate whose background was never asked for keeps it hidden.
    Object* other = NewCharacter("npc2", {0, 0, 0});
    auto* plain = other->AddComponent<CSceneCharNameController>();
    Frames(1);
    EXPECT_FALSE(plain->npcNamePlate->textBg->object().activeSelf());
    EXPECT_EQ(plain->npcNamePlate->HeadImage(), nullptr);
}

TEST_F(SceneCharTest, LevelUpEffectRidesOnThePlateLayerAndGoes) {
    Object* o = NewCharacter("npc", {0, 0, 0});
    auto* ctl = o->AddComponent<CSceneCharNameController>();
    CDebug::Capture log;
    ctl->HelperDoLevelUpEffect2D();  // no plate before start: only logged
    // An effect requested too early is dropped, not kept for later as the colour and the head
    // image are.
    EXPECT_TRUE(CUI::GetUIs<CDefaultLvUpEffect2D>(CUI::LAYER_SCENE_EFFECT).empty());
    EXPECT_GT(log.Count(), 0);
    Frames(1);
    ctl->HelperDoLevelUpEffect2D();
    auto fx = CUI::GetUIs<CDefaultLvUpEffect2D>(CUI::LAYER_SCENE_EFFECT);
    ASSERT_EQ(fx.size(), 1u);
    // The plate and the effect are both entries of the same manager, which is how the effect comes
    // to follow the character.
    ASSERT_EQ(ctl->namePlateMgr->smalls.size(), 2u);
    o->transform().SetPosition({1, 0, 0});
    Frames(1);
    ExpectAt(fx[0]->object(), CanvasPointOf({1, 2, 0}));
    Frames(100);
    EXPECT_TRUE(CUI::GetUIs<CDefaultLvUpEffect2D>(CUI::LAYER_SCENE_EFFECT).empty());
    // The finished effect leaves the manager, and the plate's entry remains.
    EXPECT_EQ(ctl->namePlateMgr->smalls.size(), 1u);
}

TEST_F(SceneCharTest, PicturesAreFoundByNameAndDieWithTheirOwner) {
    Object* o = NewCharacter("npc", {1, 0, 0});
    auto* pics = o->AddComponent<CSceneCharPicture2DController>();
    platform::Image* a = pics->Add("mark", "ui2_task_mark");
    platform::Image* b = pics->Add("done", "ui2_task_done", 2.0f);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pics->Get("mark"), a);
    EXPECT_EQ(pics->Get("done"), b);
    EXPECT_EQ(pics->Get("none"), nullptr);
    // The picture hangs on the canvas's effect layer, not under the character, so it does not go
    // with the character through the object tree. Its removal depends on the controller.
    EXPECT_EQ(pics->FindChildNamed("mark")->object().parent(), Layer(CUI::LAYER_SCENE_EFFECT));
    // Pictures get no height offset here: they sit at the character's own origin.
    ExpectAt(pics->FindChildNamed("done")->object(), CanvasPointOf({1, 0, 0}));
    pics->Remove("mark");
    Frames(1);
    EXPECT_EQ(pics->Get("mark"), nullptr);
    EXPECT_EQ(pics->attachMgr->smalls.size(), 1u);
    // A handle reads as null once its object is destroyed, so it can be tested afterwards, where a
    // raw pointer would dangle.
    Handle<Object> left(&pics->FindChildNamed("done")->object());
    Scene::Current().Destroy(o);
    Frames(1);
    EXPECT_FALSE(left);
}

TEST_F(SceneCharTest, BuildingTitleSitsOverTheBuildingAndGoesWithDestroyAll) {
    Object* building = NewCharacter("smithy", {-2, 0, 2});
    platform::Transform* t = CSceneText::BuildingTitle(&building->transform(), "铁匠铺");
    ASSERT_NE(t, nullptr);
    // The title's parent is the canvas object itself, not one of its layers.
    EXPECT_EQ(t->object().parent(), &CUI::canvas->object());
    // The title stands three units above the building: (-2, 0, 2) gives (-2, 3, 2).
    ExpectAt(t->object(), CanvasPointOf({-2, 3, 2}));
    Frames(1);
    auto* title = t->object().GetComponent<CSceneText>();
    ASSERT_NE(title->Title(), nullptr);
    EXPECT_EQ(title->Title()->GetComponentInChildren<platform::RichText>()->text, "铁匠铺");
    // DestroyAll has two objects to remove, the text object and the one carrying the component, so
    // each gets its own handle.
    Handle<Object> text2d(title->Title()), self(&t->object());
    title->DestroyAll();
    Frames(1);
    EXPECT_FALSE(text2d);
    EXPECT_FALSE(self);
}

TEST_F(SceneCharTest, BackgroundHolderKeepsTheTemplatesRenderer) {
    auto* bg = Scene::Current().CreateObject("bg")->AddComponent<CSceneBackground>();
    ASSERT_NE(bg->TownBg(), nullptr);
    Frames(1);
    // The held copy never wakes: it is not drawn in the scene.
    EXPECT_FALSE(bg->TownBg()->object().activeInHierarchy());
}

// Adds a speaker, a finish counter and a handle on the open dialogue. Each call to Open replaces
// the speaker and, if a container was made, the handle, while the counter runs on through the
// whole test.
class DialogueTest : public SceneCharTest {
protected:
    // The list is taken by reference and shrinks as lines are shown, so a caller must not expect
    // to find it whole afterwards.
    CDefaultPopoTalkContainer* Open(std::vector<std::string>& lines, bool withCallback = true) {
        target = NewCharacter("speaker", {0, 0, 0});
        CDefaultPopoTalkContainer::FinishFunc f;
        // Without this assignment the function stays empty, which is how a missing callback is
        // passed on.
        if (withCallback) f = [this] { ++finished; };
        CDefaultPopoTalkContainer* c = CUtil::CreatePopoTalkContainer(lines, &target->transform(), f);
        if (c) container = &c->object();
        return c;
    }
    // The line on screen (bubbles being destroyed are gone already).
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        // Once the container has gone the result is simply empty, so this can be called at any
        // point.
        if (Object* o = container.Get())
            for (auto* n : o->GetComponentsInChildren<CDefaultPopoTalkNode>())
                if (!n->object().IsDestroyPending()) out.push_back(n->talkString);
        return out;
    }
    // A fixed screen point, not aimed at the bubble: a tap away from the text has to advance the
    // dialogue too.
    void Tap() { ui_test::TapAt({360, 640}); }
    Object* target = nullptr;
    Handle<Object> container;
    int finished = 0;
};

TEST_F(DialogueTest, LinesAdvanceByTapAndByTimeAndFinishOnce) {
    std::vector<std::string> lines{"你好", "欢迎来到小镇", "再见"};
    CDebug::Capture log;
    CDefaultPopoTalkContainer* c = Open(lines);
    ASSERT_NE(c, nullptr);
    // The lines are queued while the container is being created, so the second one is logged
    // before any frame has run.
    EXPECT_TRUE(log.Contains("AddTalk 欢迎来到小镇"));
    EXPECT_EQ(container->parent(), Layer(CUI::LAYER_SCENE_JIAOHU_UI));
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"你好"}));
    EXPECT_EQ(lines.size(), 2u);  // the caller's own list is consumed
    // Placed 60 units above the target's canvas point, and left there.
    auto nodes = container->GetComponentsInChildren<CDefaultPopoTalkNode>();
    ASSERT_EQ(nodes.size(), 1u);
    ExpectAt(nodes[0]->object(), CanvasPointOf({0, 0, 0}) + glm::vec3(0, 60, 0));
    Tap();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"欢迎来到小镇"}));
    // 5 s later the last line comes by itself.
    Frames(290);
    // 290 frames are about 4.8 s, just short of the limit. The next 20 pass 5 s.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"欢迎来到小镇"}));
    Frames(20);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"再见"}));
    EXPECT_TRUE(log.Contains("Talk 再见"));
    // Showing the last line does not finish the dialogue; that line has to have its time first.
    EXPECT_EQ(finished, 0);
    // The line's label shows once the bubble has started.
    auto last = container->GetComponentsInChildren<CDefaultPopoTalkNode>();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back()->talkText->text, "再见");
    Frames(270);
    // The last line has been up for at most 290 frames, under 5 s. The 40 frames that follow carry
    // it past the limit.
    EXPECT_EQ(finished, 0);
    Frames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(container);
    Frames(10);
    // Ten more frames make sure the callback does not run again after the container has gone.
    EXPECT_EQ(finished, 1);
}

TEST_F(DialogueTest, OneLineEndsOnTheTapAfterIt) {
    std::vector<std::string> lines{"只有一句"};
    Open(lines);
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"只有一句"}));
    Tap();
    // With no line left the tap itself runs the callback. The container needs one more frame to
    // go.
    EXPECT_EQ(finished, 1);
    Frames(1);
    EXPECT_FALSE(container);
    // A tap after the end must find nothing to advance, so the count stays at 1.
    Tap();
    EXPECT_EQ(finished, 1);
}

TEST_F(DialogueTest, EmptyListsAndMissingCallbacksEndCleanly) {
    std::vector<std::string> none;
    Open(none);
    Frames(1);
    // With nothing to show, the first frame already finishes the dialogue, and the callback still
    // runs once.
    EXPECT_EQ(finished, 1);
    Frames(1);
    EXPECT_FALSE(container);

    std::vector<std::string> lines{"a", "b"};
    CDefaultPopoTalkContainer* c = Open(lines, false);
    Frames(1);
    // Moves on to "b", which uses up the list.
    Tap();
    // Next with no line left and no callback set: the container just goes.
    c->Next();
    Frames(1);
    EXPECT_FALSE(container);
    // This 1 comes from the empty list above; the second dialogue added nothing.
    EXPECT_EQ(finished, 1);
}

// A walker on a found path, its name plate over it on the canvas every frame.
TEST_F(SceneCharTest, AWalkerFollowsAFoundPathWithItsPlate) {
    CodeFindPath finder;
    std::vector<glm::vec3> cells;
    // Leaves 10 of the 12 cells. Cells (1, 0, 0) and (1, 0, 1) are missing, so the one way across
    // is through (1, 0, 2).
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 3; ++z)
            if (!(x == 1 && z < 2)) cells.emplace_back(x, 0, z);  // a wall at x = 1
    finder.funcGetAllGridCoord = [&] { return cells; };
    const auto path = finder.FindPath({0, 0, 0}, {3, 0, 0});
    // Even with diagonal steps the detour takes five cells, counting both ends: (0,0,0), (0,0,1),
    // (1,0,2), (2,0,1), (3,0,0).
    ASSERT_GE(path.size(), 5u);

    static CodeCharMove logic;  // outlives the scene's teardown
    // A static keeps its state when the test is repeated in one process, so it is reset here.
    logic = CodeCharMove();
    Object* o = NewCharacter("walker", {0, 0, 0});
    auto* name = o->AddComponent<CSceneCharNameController>();
    name->SetCharName("旅人");
    auto* w = o->AddComponent<ComCharMove>();
    w->pMoveLogic = &logic;
    std::vector<glm::vec3> arrived;
    w->playStayFunc = [] {};
    w->playWalkFunc = [] {};
    w->lookAtFunc = [](std::any) {};
    w->towardsCallback = [](std::any) { return std::any(ComCharMove::kMoveContinue); };
    w->arrivedCallback = [&](std::any p) { arrived.push_back(std::any_cast<glm::vec3>(p)); };
    Frames(1);
    // Orders are in world units, three to a cell: cell (3, 0, 0) becomes (9, 0, 0), the last
    // arrival checked below.
    for (const glm::vec3& cell : path) w->PushOrder(w->GridCoordToPosition(cell));
    // The cap makes a stuck walker fail the arrival count below instead of looping for ever.
    for (int i = 0; i < 3000 && arrived.size() < path.size(); ++i) {
        Frames(1);
        ExpectAt(name->npcNamePlate->object(), CanvasPointOf(o->transform().position() + glm::vec3(0, 2, 0)));
        // Never inside the wall.
        const glm::vec3 p = o->transform().position();
        // The missing cells lie around x = 3, at z = 0 and z = 3, and the bounds are slightly
        // smaller than those cells. A diagonal from (0, 3) to (3, 6) is at z = 4.6 when x reaches
        // 1.6, so cutting the corner is allowed.
        EXPECT_FALSE(p.x > 1.6f && p.x < 4.4f && p.z < 4.0f) << p.x << "," << p.z;
    }
    ASSERT_EQ(arrived.size(), path.size());
    EXPECT_EQ(arrived.back(), glm::vec3(9, 0, 0));
    EXPECT_EQ(name->npcNamePlate->txt->text, "旅人");
}

}  // namespace
