/*
 * Checks the life of objects and components in a scene: the order of callbacks, deferred and
 * immediate destruction, lookups, the transform tree and messages sent by name. Probe components
 * write their callbacks into one journal, which tests compare with the exact sequence expected.
 * Waking and enabling happen inside the call that causes them, while starts and updates wait until
 * a test runs a frame or that phase of it. Scene and journal are shared, so the fixture empties
 * both before each test.
 */
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/Messages.h"

namespace platform {
namespace {

// Every hook appends "<tag>:<hook>" to one shared journal.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public Component {
public:
    explicit Probe(std::string tag = "p") : tag_(std::move(tag)) {}
    std::string tag_;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onAwake;
    int updates = 0;

protected:
    void OnAwake() override {
        Journal().push_back(tag_ + ":awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Journal().push_back(tag_ + ":enable"); }
    void OnStart() override { Journal().push_back(tag_ + ":start"); }
    void OnUpdate() override {
        // Counted before the callback runs, so a callback sees 1 on the first update, and an
        // update that throws still counts.
        ++updates;
        Journal().push_back(tag_ + ":update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Journal().push_back(tag_ + ":disable"); }
    void OnDestroy() override { Journal().push_back(tag_ + ":destroy"); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the clearing because destroying leftover components writes
        // entries into the journal.
        Scene::ResetForTests();
        Journal().clear();
    }
    void TearDown() override { Scene::ResetForTests(); }
    // Bound when the fixture is built, before SetUp resets the scene. This works because a reset
    // empties the same scene and does not replace it.
    Scene& scene = Scene::Current();
};

TEST_F(SceneTest, AddComponentWakesAtOnceAndStartsBeforeFirstUpdate) {
    Object* o = scene.CreateObject("o");
    o->AddComponent<Probe>("a");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:awake", "a:enable"}));
    scene.RunFrame();
    // The second frame adds an update but no start, as a component starts once.
    scene.RunFrame();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST_F(SceneTest, ComponentCreatedDuringUpdateStartsOnlyNextFrame) {
    Object* o = scene.CreateObject("o");
    auto* a = o->AddComponent<Probe>("a");
    a->onUpdate = [](Probe& self) {
        if (self.updates == 1) self.object().AddComponent<Probe>("b");
    };
    scene.RunFrame();
    EXPECT_EQ(Journal().back(), "b:enable");  // woke inside a's update, no start yet
    Journal().clear();
    scene.RunFrame();
    // Pending starts run ahead of the updates, so b:start comes before a:update although a is the
    // older component.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"b:start", "a:update", "b:update"}));
}

TEST_F(SceneTest, InactiveObjectWakesOnFirstActivationAndGetsNoUpdate) {
    Object* parent = scene.CreateObject("parent");
    // Switched off before the child exists, so the component added below has to wait even for its
    // awake.
    parent->SetActive(false);
    Object* child = scene.CreateObject("child", parent);
    child->AddComponent<Probe>("c");
    scene.RunFrame();
    EXPECT_TRUE(Journal().empty());
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c:awake", "c:enable"}));
    parent->SetActive(false);
    EXPECT_EQ(Journal().back(), "c:disable");
    // The parent's state does not touch the child's own flag; being active in the hierarchy takes
    // both.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(SceneTest, DeferredDestructionStaysVisibleUntilEndOfFrame) {
    Object* root = scene.CreateObject("root");
    Object* victim = scene.CreateObject("victim", root);
    auto* probe = victim->AddComponent<Probe>("v");
    Handle<Object> h(victim);
    Handle<Probe> hp(probe);
    // Gets the start out of the way, so that only an update can follow later.
    scene.RunFrame();

    scene.Destroy(victim);
    EXPECT_TRUE(victim->IsDestroyPending());
    EXPECT_EQ(root->childCount(), 1u);
    EXPECT_EQ(scene.Find("victim"), victim);
    EXPECT_TRUE(h);
    Journal().clear();
    scene.RunStartsAndUpdates();  // still runs this frame
    EXPECT_EQ(Journal(), (std::vector<std::string>{"v:update"}));
    // Here the deferred destruction takes effect: the callbacks run, the parent drops the child,
    // and the handles to object and component go empty. The raw pointers must not be followed
    // after this.
    scene.ProcessDestructions();
    EXPECT_EQ(root->childCount(), 0u);
    EXPECT_FALSE(h);
    EXPECT_FALSE(hp);
    EXPECT_EQ(scene.Find("victim"), nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"v:update", "v:disable", "v:destroy"}));
}

TEST_F(SceneTest, ImmediateDestructionRunsCallbacksAtOnceForTheSubtree) {
    Object* root = scene.CreateObject("root");
    Object* a = scene.CreateObject("a", root);
    Object* b = scene.CreateObject("b", a);
    a->AddComponent<Probe>("a");
    b->AddComponent<Probe>("b");
    Handle<Object> hb(b);
    Journal().clear();
    // Callbacks run from the parent down, and a component gets both disable and destroy before the
    // child's turn comes.
    scene.DestroyImmediate(a);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"a:disable", "a:destroy", "b:disable", "b:destroy"}));
    EXPECT_FALSE(hb);
    EXPECT_EQ(root->childCount(), 0u);
}

TEST_F(SceneTest, DestroyingAComponentRemovesOnlyIt) {
    Object* o = scene.CreateObject("o");
    auto* a = o->AddComponent<Probe>("a");
    o->AddComponent<Probe>("b");
    scene.Destroy(a);
    EXPECT_EQ(o->GetComponents<Probe>().size(), 2u);
    scene.ProcessDestructions();
    ASSERT_EQ(o->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(o->GetComponent<Probe>()->tag_, "b");
}

TEST_F(SceneTest, HandleReusedSlotDoesNotResurrect) {
    Object* o = scene.CreateObject("o");
    Handle<Object> h(o);
    scene.DestroyImmediate(o);
    Object* fresh = scene.CreateObject("fresh");  // likely takes the freed slot
    // The old handle must stay empty even if the new object sits in the same slot, so the slot
    // alone cannot identify an object.
    EXPECT_FALSE(h);
    EXPECT_EQ(Handle<Object>(fresh).Get(), fresh);
}

TEST_F(SceneTest, FailingCallbackIsLoggedAndOthersStillUpdate) {
    LogCapture log;
    Object* bad = scene.CreateObject("broken one");
    auto* b = bad->AddComponent<Probe>("bad");
    // This object was created first and updates first, so an exception that escaped would keep the
    // good one from updating.
    b->onUpdate = [](Probe&) { throw std::runtime_error("bad cell"); };
    Object* good = scene.CreateObject("good");
    auto* g = good->AddComponent<Probe>("good");
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_EQ(g->updates, 2);
    // A failure does not switch the component off; it is called again in the next frame.
    EXPECT_EQ(b->updates, 2);
    EXPECT_TRUE(log.Contains("OnUpdate failed on 'broken one': bad cell"));
}

TEST_F(SceneTest, LookupsByNamePathAndType) {
    Object* canvas = scene.CreateObject("Background Canvas");
    Object* bg = scene.CreateObject("CCardGameBackGround", canvas);
    Object* hidden = scene.CreateObject("hidden", canvas);
    hidden->SetActive(false);
    Object* deep = scene.CreateObject("deep", hidden);
    deep->AddComponent<Probe>("d");
    Object* second = scene.CreateObject("CCardGameBackGround");  // a later root, same name

    EXPECT_EQ(scene.Find("CCardGameBackGround"), bg);  // first active in pre-order
    EXPECT_EQ(scene.Find("Background Canvas/CCardGameBackGround"), bg);
    EXPECT_EQ(scene.Find("Background Canvas/hidden/deep"), nullptr);  // inactive
    EXPECT_EQ(scene.Find("nothing"), nullptr);
    EXPECT_EQ(canvas->Find("hidden/deep"), deep);  // below an object: inactive found too
    EXPECT_EQ(canvas->FindChild("hidden"), hidden);
    EXPECT_EQ(canvas->FindChild("deep"), nullptr);  // direct children only
    EXPECT_EQ(canvas->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(canvas->GetComponentInChildren<Probe>(true), nullptr);
    // The search upward begins with the object itself, and here it finds the component although
    // the object is inactive.
    EXPECT_EQ(deep->GetComponentInParent<Probe>(), deep->GetComponent<Probe>());
    (void)second;
}

class Derived : public Probe {
public:
    Derived() : Probe("derived") {}
};

TEST_F(SceneTest, GetComponentMatchesSubclassesInListOrder) {
    Object* o = scene.CreateObject("o");
    o->AddComponent<Derived>();
    o->AddComponent<Probe>("plain");
    EXPECT_EQ(o->GetComponent<Probe>()->tag_, "derived");
    EXPECT_EQ(o->GetComponents<Probe>().size(), 2u);
    EXPECT_EQ(o->GetComponents<Derived>().size(), 1u);
}

TEST_F(SceneTest, SiblingIndexAndReparenting) {
    Object* p = scene.CreateObject("p");
    Object* a = scene.CreateObject("a", p);
    Object* b = scene.CreateObject("b", p);
    Object* c = scene.CreateObject("c", p);
    // The order becomes c, a, b. Moving a to the end then gives c, b, a, which leaves b at index
    // 1.
    c->SetSiblingIndex(0);
    EXPECT_EQ(p->child(0), c);
    a->SetSiblingIndex(99);  // beyond the end: last
    EXPECT_EQ(p->child(2), a);
    EXPECT_EQ(b->siblingIndex(), 1);

    Object* q = scene.CreateObject("q");
    q->transform().SetLocalPosition({10, 0, 0});
    q->transform().SetLocalScale({2, 2, 2});
    b->transform().SetLocalPosition({1, 2, 3});
    // To stay at world x = 1 under a parent at 10 with scale 2, the local x becomes (1 - 10) / 2 =
    // -4.5 and the scale 1 / 2.
    b->SetParent(q, true);  // keep world
    EXPECT_NEAR(b->transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b->transform().localPosition().x, -4.5f, 1e-5f);
    EXPECT_NEAR(b->transform().localScale().x, 0.5f, 1e-5f);
    a->transform().SetLocalPosition({1, 0, 0});
    // The local x of 1 is kept, so the world x becomes 10 + 2 x 1 = 12.
    a->SetParent(q, false);  // keep local
    EXPECT_NEAR(a->transform().position().x, 12.0f, 1e-5f);
    EXPECT_EQ(p->childCount(), 1u);
}

TEST_F(SceneTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {0, 270, 0}, {350, 10, 180}, {0, 0, 90}};
    for (const glm::vec3& e : cases) {
        const glm::vec3 back = Transform::EulerFromQuat(Transform::QuatFromEuler(e));
        const glm::quat q1 = Transform::QuatFromEuler(e), q2 = Transform::QuatFromEuler(back);
        // Angles are not compared directly, as different triples can mean one rotation, such as
        // 270 and -90. A quaternion and its negative are the same rotation too, so a dot product
        // of -1 also passes.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
    Object* o = scene.CreateObject("o");
    o->transform().SetLocalEulerAngles({0, 0, 90});
    const glm::vec3 r = o->transform().right();
    EXPECT_NEAR(r.y, 1.0f, 1e-5f);  // z rotation turns right into up
}

// ---- messages ----

class Listener : public Component {
public:
    PLATFORM_MESSAGES(Listener);
    int hits = 0;
    int last = -1;
    void OnExitCardBattle() { ++hits; }
    void ShowNumber(int v) { last = v; }
};

// Maps names to member functions that take nothing or an int. The second macro argument is the
// base class's table, and nullptr ends the chain.
PLATFORM_MESSAGE_TABLE(Listener, nullptr) {
    return {{"OnExitCardBattle", &Listener::OnExitCardBattle},
            {"ShowNumber", &Listener::ShowNumber}};
}

class SubListener : public Listener {
public:
    PLATFORM_MESSAGES(SubListener);
    int own = 0;
    void OnFakeShow() { ++own; }
};

// The link to the base table lets this class answer the inherited names without listing them
// again.
PLATFORM_MESSAGE_TABLE(SubListener, &Listener::StaticMessages()) {
    return {{"OnFakeShow", &SubListener::OnFakeShow}};
}

TEST_F(SceneTest, MessagesByNameReachEveryComponentThatHasThem) {
    LogCapture log;
    Object* o = scene.CreateObject("o");
    auto* a = o->AddComponent<Listener>();
    auto* b = o->AddComponent<SubListener>();
    o->AddComponent<Probe>("no table");
    // The probe has no table and is passed over without a log line.
    scene.Send(o, "OnExitCardBattle", 5);  // argument ignored by a no-argument operation
    EXPECT_EQ(a->hits, 1);
    EXPECT_EQ(b->hits, 1);  // inherited
    scene.Send(o, "ShowNumber", 7);
    EXPECT_EQ(a->last, 7);
    scene.Send(o, "OnFakeShow");
    EXPECT_EQ(b->own, 1);
    EXPECT_TRUE(log.Text().empty()) << log.Text();

    Object* other = scene.CreateObject("other");
    scene.Send(other, "OnFakeShow");  // known name, no handler: skipped silently
    EXPECT_TRUE(log.Text().empty());
    // No table holds this name, unlike the one sent before, so it is logged.
    scene.Send(o, "NoSuchOperation");
    EXPECT_TRUE(log.Contains("NoSuchOperation"));
}

TEST_F(SceneTest, ResetClearsEverythingAndRunsDestroyCallbacks) {
    Object* o = scene.CreateObject("o");
    o->AddComponent<Probe>("r");
    // The object and its component are counted separately, so the reset has to lower the number by
    // 2.
    const std::size_t before = LiveTrackedCount();
    Scene::ResetForTests();
    EXPECT_EQ(scene.rootCount(), 0u);
    EXPECT_EQ(Journal().back(), "r:destroy");
    EXPECT_EQ(LiveTrackedCount(), before - 2);
}

}  // namespace
}  // namespace platform
