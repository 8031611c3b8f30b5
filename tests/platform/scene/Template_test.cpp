/*
 * Parses JSON text with Template::Parse, turns the result into live objects through Instantiate,
 * LoadScene, InstantiateDormant and InstantiateCopy, and checks names, fields, links and wake-up
 * order. Some components append to the shared list wakeOrder from their callbacks, and the fixture
 * empties that list and resets the scene before each test. Bad input is expected to be logged and
 * passed over while the rest is still built, so several tests open a LogCapture ahead of the calls
 * whose messages they look for.
 */
#include "platform/scene/Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

// Entries have the form "Tag@object name", in the order the callbacks ran. Tests compare the whole
// list, so an entry left over from another test would make them fail.
std::vector<std::string> wakeOrder;

// The body of OnAwake stands below Label, where that type is complete.
class Panel : public Component {
public:
    int layer = 0;
    float speed = 1.0f;
    std::string title;
    glm::vec3 offset{0.0f};
    Handle<Object> bar;
    Handle<class Label> label;
    std::vector<Handle<Object>> items;
    // Starts false, so the check on it fails both when a link is still empty at wake-up and when
    // OnAwake does not run at all.
    bool sawLinksAtAwake = false;

protected:
    void OnAwake() override;
};

class Label : public Component {
public:
    std::string text;

protected:
    void OnAwake() override { wakeOrder.push_back("Label@" + object().name()); }
};

void Panel::OnAwake() {
    wakeOrder.push_back("Panel@" + object().name());
    sawLinksAtAwake = bar && label;
}

// The member sawLinksAtAwake is not listed, so no template can set it and only OnAwake changes it.
PLATFORM_COMPONENT(Panel, "TestPanel", t.Field("layer", &Panel::layer);
                   t.Field("speed", &Panel::speed); t.Field("title", &Panel::title);
                   t.Field("offset", &Panel::offset); t.Field("bar", &Panel::bar);
                   t.Field("label", &Panel::label); t.Field("items", &Panel::items));
PLATFORM_COMPONENT(Label, "TestLabel", t.Field("text", &Label::text));

// TestPanel sits on the top node, and its refs are paths of names from there: "Bar/Text" reaches
// the Text below Bar and "." the top node itself. A ref that also gives a type links to that
// component on the target instead of to the object.
constexpr const char* kPanel = R"({
  "name": "CLoadingUI",
  "position": [1, 2, 3], "scale": [2, 2, 2],
  "components": [{"type": "TestPanel", "fields": {
      "layer": 15, "speed": 0.5, "title": "加载中", "offset": [4, 5, 6],
      "bar": {"ref": "Bar"},
      "label": {"ref": "Bar/Text", "type": "TestLabel"},
      "items": [{"ref": "Bar"}, {"ref": "Bar/Text"}, {"ref": "."}]}}],
  "children": [
    {"name": "Bar", "children": [
        {"name": "Text", "components": [{"type": "TestLabel", "fields": {"text": "0%"}}]}]},
    {"name": "Hidden", "active": false,
     "components": [{"type": "TestLabel"}]}
  ]
})";

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::ResetForTests();
        // Comes after the reset, so anything recorded up to this point is dropped.
        wakeOrder.clear();
    }
    void TearDown() override { Scene::ResetForTests(); }
};

TEST_F(TemplateTest, InstantiatesTreeWithFieldsLinksAndWakeOrder) {
    auto templ = Template::Parse(kPanel, "test");
    ASSERT_TRUE(templ);
    Object* parent = Scene::Current().CreateObject("layer15");
    Object* root = Instantiate(*templ, parent);

    // The suffix goes on the top object only. The children keep their authored names, which is why
    // the wake list below has plain "Label@Text".
    EXPECT_EQ(root->name(), "CLoadingUI(Clone)");
    EXPECT_EQ(root->parent(), parent);
    EXPECT_EQ(root->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(root->transform().localScale(), glm::vec3(2, 2, 2));

    auto* panel = root->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->layer, 15);
    EXPECT_FLOAT_EQ(panel->speed, 0.5f);
    EXPECT_EQ(panel->title, "加载中");
    EXPECT_EQ(panel->offset, glm::vec3(4, 5, 6));
    Object* bar = root->FindChild("Bar");
    EXPECT_EQ(panel->bar.Get(), bar);
    EXPECT_EQ(panel->label.Get(), bar->FindChild("Text")->GetComponent<Label>());
    ASSERT_EQ(panel->items.size(), 3u);
    // The ref "." resolves to the instance, not to the parent it was placed under.
    EXPECT_EQ(panel->items[2].Get(), root);
    EXPECT_TRUE(panel->sawLinksAtAwake);  // links resolve before any wake-up
    EXPECT_EQ(panel->label->text, "0%");

    // Pre-order, and the inactive child has not woken.
    EXPECT_EQ(wakeOrder, (std::vector<std::string>{"Panel@CLoadingUI(Clone)", "Label@Text"}));
    // No frame runs between this call and the next check, so the wake-up has to happen inside
    // SetActive.
    root->FindChild("Hidden")->SetActive(true);
    EXPECT_EQ(wakeOrder.back(), "Label@Hidden");
}

TEST_F(TemplateTest, SubTemplateAndBadInputAreHandled) {
    auto templ = Template::Parse(kPanel, "test");
    // Child gives a template for the part of the tree below that name. Bar is the top node of what
    // gets built from it, so it takes the clone suffix and brings its one child, Text.
    auto bar = templ->Child("Bar");
    ASSERT_TRUE(bar);
    Object* o = Instantiate(*bar);
    EXPECT_EQ(o->name(), "Bar(Clone)");
    EXPECT_EQ(o->childCount(), 1u);
    EXPECT_EQ(templ->Child("Nope"), nullptr);

    LogCapture log;
    // The second argument of Parse names the source, and the message must carry it so that a
    // reader of the log can tell which input failed.
    EXPECT_EQ(Template::Parse("not json", "broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken"));
    // Four faults in one template: an unknown component type, text for a number, an unknown field
    // and a link to an object that is not there. None of them stops the build, and TestPanel is
    // still added after the unknown type.
    auto odd = Template::Parse(R"({"name": "x", "components": [
        {"type": "NoSuchType"},
        {"type": "TestPanel", "fields": {"layer": "fifteen", "nosuch": 1, "bar": {"ref": "Missing"}}}]})",
                               "odd");
    Object* x = Instantiate(*odd);
    auto* p = x->GetComponent<Panel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->layer, 0);  // wrong type keeps the default
    EXPECT_FALSE(p->bar);
    EXPECT_TRUE(log.Contains("NoSuchType"));
    EXPECT_TRUE(log.Contains("nosuch"));
    EXPECT_TRUE(log.Contains("Missing"));
}

// Names and types of another kind than text are taken as absent, never thrown on.
TEST_F(TemplateTest, NamesAndTypesThatAreNoTextAreTakenAsAbsent) {
    auto templ = Template::Parse(R"({"name": ["CPopupText"], "components": [{"type": 7}],
        "children": [{"name": 3}, {"name": "Bar"}]})",
                                 "odd");
    ASSERT_TRUE(templ);
    EXPECT_EQ(templ->name(), "");
    // The search has to pass the child whose name is the number 3 before it reaches Bar.
    EXPECT_TRUE(templ->Child("Bar"));
    LogCapture log;
    Object* o = Instantiate(*templ);
    ASSERT_NE(o, nullptr);
    // With no usable name the object is called "Object", and as the top of the instance it gets
    // the suffix too. The child at index 0 below gets the same fallback without the suffix.
    EXPECT_EQ(o->name(), "Object(Clone)");
    ASSERT_EQ(o->childCount(), 2u);
    EXPECT_EQ(o->child(0)->name(), "Object");
    EXPECT_EQ(o->child(1)->name(), "Bar");
    // The type 7 counts as absent, so the message quotes an empty name.
    EXPECT_TRUE(log.Contains("unknown component type ''"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {
// The top node "scene" becomes no object itself: its three children turn into the scene's roots,
// in file order and without the clone suffix. Two of them share a name on purpose.
TEST_F(TemplateTest, LoadSceneMakesNamedRootsInOrder) {
    auto scene = Template::Parse(R"({"name": "scene", "children": [
        {"name": "====UI编辑===="}, {"name": "Background Canvas", "children": [{"name": "CCardGameBackGround"}]},
        {"name": "====UI编辑===="}]})",
                                 "scene");
    auto roots = LoadScene(*scene);
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(Scene::Current().root(0)->name(), "====UI编辑====");
    // The path given to Find starts with the name of a root and goes down from there.
    EXPECT_EQ(Scene::Current().Find("Background Canvas/CCardGameBackGround"),
              roots[1]->FindChild("CCardGameBackGround"));
    // Equal names do not merge: the first and the third root are separate objects.
    EXPECT_NE(roots[0], roots[2]);
}
}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Records OnStart as well as OnAwake, so a test that runs frames also notices a late start.
class Rig : public Component {
public:
    std::vector<glm::quat> rots;
    std::vector<glm::ivec3> turns;

protected:
    void OnAwake() override { wakeOrder.push_back("Rig@" + object().name()); }
    void OnStart() override { wakeOrder.push_back("RigStart@" + object().name()); }
};
PLATFORM_COMPONENT(Rig, "TestRig", t.Field("rots", &Rig::rots); t.Field("turns", &Rig::turns));

TEST_F(TemplateTest, QuaternionAndIntVectorListsReadInFileOrder) {
    struct Case {
        const char* fields;
        // True when the fields should be taken without complaint, false when a "bad value" message
        // is expected.
        bool read;
    };
    const Case cases[] = {
        {R"({"rots": [[0, 0, 0.7071068, 0.7071068], [1, 0, 0, 0]], "turns": [[0, -1, 2]]})", true},
        {R"({"rots": [[0, 0, 1]]})", false},          // three numbers are no quaternion
        {R"({"turns": [[0, 1.5, 0]]})", false},       // a fraction is no whole-turn count
        {R"({"rots": [[0, 0, "a", 1]]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        auto t = Template::Parse(std::string(R"({"name": "r", "components": [{"type": "TestRig", "fields": )") +
                                     c.fields + "}]}",
                                 "rig");
        // Opened anew for each case, so a message from one case does not count for the next.
        LogCapture log;
        Rig* rig = Instantiate(*t)->GetComponent<Rig>();
        // Checks both directions: a refused list must be logged, and a good one must not be.
        EXPECT_EQ(log.Contains("bad value"), !c.read);
        if (!c.read) continue;
        ASSERT_EQ(rig->rots.size(), 2u);
        // x, y, z, w in the file.
        EXPECT_FLOAT_EQ(rig->rots[0].z, 0.7071068f);
        // Read with w first, the file's [0, 0, 0.7071068, 0.7071068] would give w = 0 here, and
        // [1, 0, 0, 0] would give x = 0 below.
        EXPECT_FLOAT_EQ(rig->rots[0].w, 0.7071068f);
        EXPECT_FLOAT_EQ(rig->rots[1].x, 1.0f);
        EXPECT_FLOAT_EQ(rig->rots[1].w, 0.0f);
        EXPECT_EQ(rig->turns, (std::vector<glm::ivec3>{{0, -1, 2}}));
    }
}

TEST_F(TemplateTest, DormantInstanceNeverWakesAndCopiesComeFromTheNode) {
    auto t = Template::Parse(R"({"name": "proto", "children": [
        {"name": "arm", "position": [1, 0, 0], "components": [
            {"type": "TestRig", "fields": {"rots": [[0, 0, 0, 1]]}}]}]})",
                             "proto");
    Object* dormant = InstantiateDormant(*t);
    // Unlike Instantiate, the dormant form keeps the authored name without a suffix, and its top
    // object is inactive.
    EXPECT_EQ(dormant->name(), "proto");
    EXPECT_FALSE(dormant->activeSelf());
    Rig* rig = dormant->Find("arm")->GetComponent<Rig>();
    ASSERT_NE(rig, nullptr);
    // The fields are filled in although OnAwake has not run, so the data of a dormant instance can
    // be read.
    EXPECT_EQ(rig->rots.size(), 1u);
    // Several frames, so that a wake-up or start put off to a later frame would show as well.
    for (int i = 0; i < 3; ++i) Scene::Current().RunFrame();
    EXPECT_TRUE(wakeOrder.empty());
    EXPECT_EQ(Scene::Current().Find("arm"), nullptr);

    // A copy of a live object is built from its authored node, not its current values.
    Object* arm = dormant->Find("arm");
    // Moves the live arm away from its authored [1, 0, 0]. The copy below must still stand at (1,
    // 0, 0), not at (5, 5, 5).
    arm->transform().SetLocalPosition({5, 5, 5});
    Object* parent = Scene::Current().CreateObject("holder");
    Object* copy = InstantiateCopy(*arm, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->name(), "arm(Clone)");
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 0, 0));
    // Only the copy woke, and the dormant arm it came from did not. There is no "RigStart" entry
    // because no frame has run since the copy was made.
    EXPECT_EQ(wakeOrder, (std::vector<std::string>{"Rig@arm(Clone)"}));

    LogCapture log;
    // The object "holder" was made in code and has no authored node to build from, so the copy is
    // refused and the log names the object.
    EXPECT_EQ(InstantiateCopy(*parent), nullptr);
    EXPECT_TRUE(log.Contains("holder"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A derived type registered before its base, as happens across files.
class LateBase : public Component {
public:
    int hp = 0;
};
class EarlyDerived : public LateBase {
public:
    int armour = 0;
};
// Takes in the fields of LateBase, whose own registration stands below this one. The field hp
// therefore has to be found when a template is applied, not when this line is registered.
PLATFORM_COMPONENT(EarlyDerived, "TestEarlyDerived", t.Base<LateBase>();
                   t.Field("armour", &EarlyDerived::armour));
PLATFORM_COMPONENT(LateBase, "TestLateBase", t.Field("hp", &LateBase::hp));

TEST_F(TemplateTest, BaseFieldsApplyEvenWhenTheBaseRegistersLater) {
    auto t = Template::Parse(R"({"name": "u", "components": [{"type": "TestEarlyDerived",
        "fields": {"hp": 7, "armour": 3}}]})",
                             "derived");
    LogCapture log;
    auto* d = Instantiate(*t)->GetComponent<EarlyDerived>();
    ASSERT_NE(d, nullptr);
    // The template names hp on the derived type, and the value 7 has to reach the member inherited
    // from LateBase.
    EXPECT_EQ(d->hp, 7);
    EXPECT_EQ(d->armour, 3);
    // An inherited field that could not be found would leave this text in the log.
    EXPECT_FALSE(log.Contains("no field"));
}

}  // namespace
}  // namespace platform
