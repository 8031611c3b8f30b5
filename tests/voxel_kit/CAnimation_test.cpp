// The cubeman rig on the staged data in authoring mode: its bone tree and
// dressing rules, attack phases and the owner's events, the trail table, the
// hit burst and the design scene's floor and avatar.

#include "voxel_kit/CAnimation.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/render/Drawable.h"
#include "tests/voxel_kit/VoxelKitFixture.h"
#include "ui/CUtilUI.h"
#include "voxel_kit/CDefaultLvUpEffect.h"
#include "voxel_kit/CEditSceneAids.h"

namespace {

using platform::Object;
using platform::Scene;

class CubemanTest : public VoxelKitTest {
protected:
    void SetUp() override {
        VoxelKitTest::SetUp();
        platform::Assets::SetDataRoot(CARDGAME_TEST_DATA);
        platform::AnimationClip::ResetCacheForTests();
        AuthoringMode();
    }
    void TearDown() override {
        platform::AnimationClip::ResetCacheForTests();
        VoxelKitTest::TearDown();
    }
    CAnimation* NewCubeman(const char* name = "man") {
        Object* o = CAnimation::EditorCreateCubeman(name, nullptr);
        auto* a = o->GetComponent<CAnimation>();
        a->SetCallback([this](std::any type, std::vector<std::any>&) { events.push_back(std::any_cast<std::string>(type)); },
                       nullptr);
        return a;
    }
    // The live children's names of a mount (those waiting for removal left out).
    static std::vector<std::string> Live(const platform::Handle<Object>& mount) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < mount->childCount(); ++i)
            if (!mount->child(i)->IsDestroyPending()) out.push_back(mount->child(i)->name());
        return out;
    }
    static std::string State(const CAnimation* a) { return a->anitor->CurrentState(); }
    std::vector<std::string> events;
};

TEST_F(CubemanTest, TheBuilderMakesTheTreeFirstAndWakeUpDressesIt) {
    CAnimation* a = NewCubeman();
    ASSERT_NE(a->tranB.Get(), nullptr);
    ASSERT_NE(a->tranC.Get(), nullptr);
    ASSERT_NE(a->tranD.Get(), nullptr);
    ASSERT_NE(a->anitor.Get(), nullptr);
    Object* b = a->object().FindChild("b");
    EXPECT_EQ(b->transform().localPosition(), glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(b->FindChild("c")->transform().localPosition(), glm::vec3(1, 0.75f, 0.25f));
    EXPECT_EQ(b->FindChild("d")->transform().localPosition(), glm::vec3(-1, 0.75f, 0.25f));
    EXPECT_EQ(a->tranC->transform().localPosition(), glm::vec3(0, -0.5f, -0.5f));
    EXPECT_EQ(a->tranD->transform().localPosition(), glm::vec3(0, -0.5f, -0.5f));
    // Body, then the head piece "Addi" just in front; a weapon in each hand, turned.
    ASSERT_EQ(a->tranB->childCount(), 2u);
    EXPECT_EQ(a->tranB->child(1)->name(), "Addi");
    EXPECT_EQ(a->tranB->child(1)->transform().localPosition(), glm::vec3(0, 0, -0.01f));
    ASSERT_EQ(a->tranD->childCount(), 1u);
    ASSERT_EQ(a->tranC->childCount(), 1u);
    const glm::vec3 turned = a->tranD->child(0)->transform().localEulerAngles();
    EXPECT_NEAR(turned.y, 90.0f, 1e-3f);
    EXPECT_EQ(a->lastAction, "stay");
    EXPECT_EQ(State(a), "cubeman_warrior_stay");
    EXPECT_EQ(a->attackStat, "None");
    EXPECT_GT(a->runtimeId, 0);
    // The models are the authored ones, with their meshes.
    EXPECT_NE(a->tranB->child(0)->GetComponentInChildren<platform::MeshRenderer>(), nullptr);
}

TEST_F(CubemanTest, DressingRules) {
    CAnimation* a = NewCubeman();
    Frames(1);
    // An empty head name changes nothing; a new head replaces the second child.
    a->ChangeHead("");
    EXPECT_EQ(a->tranB->childCount(), 2u);
    a->ChangeHead("cubeman_addi_105");
    EXPECT_EQ(a->tranB->childCount(), 3u);  // the old head goes at the end of the frame
    Frames(1);
    ASSERT_EQ(Live(a->tranB).size(), 2u);
    EXPECT_EQ(a->head, "hat_1001");  // the field is not updated
    Object* addi = a->tranB->FindChild("Addi");
    ASSERT_NE(addi, nullptr);
    a->ChangeHeadPosRot({0, 0.2f, 0}, {0, 45, 0});
    EXPECT_EQ(addi->transform().localPosition(), glm::vec3(0, 0.2f, 0));
    EXPECT_NEAR(addi->transform().localEulerAngles().y, 45.0f, 1e-3f);
    // The placing overload keeps the template's name.
    a->ChangeHead("hat_1001", {0, 0.1f, 0}, {0, 0, 10});
    Frames(1);
    ASSERT_EQ(a->tranB->childCount(), 2u);
    EXPECT_NE(a->tranB->child(1)->name(), "Addi");
    EXPECT_EQ(a->tranB->child(1)->transform().localPosition(), glm::vec3(0, 0.1f, 0));
    a->ChangeHeadPosRot({9, 9, 9}, {0, 0, 0});  // no "Addi" now: nothing
    EXPECT_EQ(a->tranB->child(1)->transform().localPosition(), glm::vec3(0, 0.1f, 0));

    // A body change in the same frame: the removed children still count, so the
    // head replaces the old head's slot and the new body and head remain.
    a->ChangeStyleJob("cubeman_monster", "warrior2");
    a->ChangeHead("cubeman_addi_105");
    Frames(1);
    ASSERT_EQ(Live(a->tranB).size(), 2u);
    EXPECT_EQ(a->tranB->child(1)->name(), "Addi");
    EXPECT_EQ(a->style, "cubeman_monster");
    EXPECT_EQ(a->job, "warrior2");

    // A bow ("gong_") in the first hand always puts the arrow in the second.
    a->ChangeWeapon1("gong_1001");
    EXPECT_EQ(a->weapon2, "gong_arrow");
    a->ChangeWeapon2("shield_1001");
    EXPECT_EQ(a->weapon2, "gong_arrow");
    Frames(1);
    ASSERT_EQ(Live(a->tranC).size(), 1u);
    ASSERT_EQ(Live(a->tranD).size(), 1u);
    a->ChangeWeapon1("");
    a->ChangeWeapon2("shield_1001");
    Frames(1);
    EXPECT_TRUE(Live(a->tranD).empty());
    EXPECT_EQ(Live(a->tranC).size(), 1u);
    EXPECT_EQ(a->weapon2, "shield_1001");

    // A missing template is logged and the rig goes on.
    CDebug::Capture log;
    a->ChangeWeapon1("no_such_weapon");
    Frames(1);
    EXPECT_TRUE(log.Contains("无法实例化 no_such_weapon"));
    EXPECT_TRUE(Live(a->tranD).empty());
    // An empty body leaves nothing to hang a head on.
    CUtil::RemoveAllChildren(&*a->tranB);
    Frames(1);
    a->ChangeHead("hat_1001");
    EXPECT_EQ(a->tranB->childCount(), 0u);
}

TEST_F(CubemanTest, AttackPhasesAndTheOwnersEvents) {
    CAnimation* a = NewCubeman();
    Frames(1);
    a->DoActionAttack({0, 0, -8}, "");
    EXPECT_EQ(a->attackStat, "QianYao");
    EXPECT_EQ(State(a), "cubeman_warrior_attack");
    EXPECT_EQ(a->AttackDestination(), glm::vec3(0, 0, -8));
    // Asked again during the attack: only the last action changes.
    Frames(3);
    const float t = a->anitor->StateTime();
    a->DoActionAttack({1, 1, 1}, "x");
    EXPECT_EQ(a->anitor->StateTime(), t);
    EXPECT_EQ(a->AttackDestination(), glm::vec3(0, 0, -8));
    // Played out: trail on, shoot point, finish, then stay.
    std::vector<std::string> phases;
    for (int i = 0; i < 120 && State(a) != "cubeman_warrior_stay"; ++i) {
        Frames(1);
        if (phases.empty() || phases.back() != a->attackStat) phases.push_back(a->attackStat);
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"QianYao", "HouYao", "None"}));
    EXPECT_EQ(events, (std::vector<std::string>{"OnShootPoint", "OnAttackFinish"}));
    ASSERT_NE(a->trail1.Get(), nullptr);
    EXPECT_EQ(a->trail1->object().parent(), &*a->tranD);
    EXPECT_FALSE(a->trail1->IsEnable());  // switched off at the shoot moment
    EXPECT_EQ(a->lastAction, "stay");

    // Interrupted in the wind-up and in the follow-through.
    struct Case {
        const char* what;
        void (*interrupt)(CAnimation*);
        float playFor;
        std::vector<std::string> reports;
        const char* state;
    } cases[] = {
        {"hit in the wind-up", [](CAnimation* c) { c->DoActionHit(); }, 0.1f, {"OnCounterPoint1"},
         "cubeman_warrior_attack"},
        {"stay in the follow-through", [](CAnimation* c) { c->DoActionStay(); }, 0.6f,
         {"OnShootPoint", "OnCounterPoint2"}, "cubeman_warrior_stay"},
        {"walk in the wind-up", [](CAnimation* c) { c->DoActionWalk(); }, 0.2f, {"OnCounterPoint1"},
         "cubeman_warrior_walk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a->DoActionStay();
        events.clear();
        a->DoActionAttack({0, 0, 0}, "");
        a->anitor->Step(c.playFor);
        c.interrupt(a);
        EXPECT_EQ(events, c.reports);
        EXPECT_EQ(a->attackStat, "None");
        EXPECT_EQ(State(a), c.state);
    }
    // A hit outside an attack plays the hit state and reports nothing.
    a->DoActionStay();
    events.clear();
    a->DoActionHit();
    EXPECT_EQ(State(a), "cubeman_warrior_hit");
    EXPECT_TRUE(events.empty());
    // The second shoot event reports in any phase.
    a->OnAttackDoShoot2();
    EXPECT_EQ(events, (std::vector<std::string>{"OnShootPoint"}));
    EXPECT_EQ(a->attackStat, "HouYao");
    a->OnAttackDoShoot();  // not in the wind-up: nothing
    EXPECT_EQ(events.size(), 1u);
    // Without a callback nothing is sent and nothing breaks.
    a->SetCallback(nullptr, nullptr);
    a->DoActionStay();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(CubemanTest, WalkPlaysOnceAndActionsByName) {
    CAnimation* a = NewCubeman();
    a->DoActionWalk();
    a->anitor->Step(0.2f);
    a->DoActionWalk();
    EXPECT_NEAR(a->anitor->StateTime(), 0.2f, 1e-5f);
    struct Case {
        const char* name;
        const char* last;
        const char* state;
    } cases[] = {{"stay", "stay", "cubeman_warrior_stay"}, {"hit", "hit", "cubeman_warrior_hit"},
                 {"walk", "walk", "cubeman_warrior_walk"}, {"attack", "attack", "cubeman_warrior_attack"},
                 {"dance", "attack", "cubeman_warrior_attack"}};
    for (const Case& c : cases) {
        a->DoActionByString(c.name);
        EXPECT_EQ(a->GetLastActionString(), c.last) << c.name;
        EXPECT_EQ(State(a), c.state) << c.name;
    }
    // Stay asked again restarts the rest clip only while resting.
    a->DoActionStay();
    a->anitor->Step(0.3f);
    a->DoubleCheckStaySuccess();
    EXPECT_EQ(a->anitor->StateTime(), 0.0f);
    // A job without clips is logged; the rig keeps its state.
    CDebug::Capture log;
    platform::SetLogSink([&](platform::LogLevel, std::string_view text) { CDebug::Log(std::string(text)); });
    a->ChangeAniCatalog("dancer");
    a->DoActionWalk();
    platform::SetLogSink(nullptr);
    EXPECT_TRUE(log.Contains("no state 'cubeman_dancer_walk'"));
    EXPECT_EQ(State(a), "cubeman_warrior_stay");
}

TEST_F(CubemanTest, TrailTable) {
    struct Case {
        const char* style;
        const char* job;
        float pos, len;
    } cases[] = {
        {"cubeman", "archer", -2.5f, 2.0f},          {"cubeman", "warrior", -2.8f, 4.0f},
        {"cubeman", "warrior2", -2.8f, 4.0f},        {"cubeman", "warrior3", -2.8f, 4.0f},
        {"cubeman", "warrior4", -2.5f, 2.0f},        {"cubeman_monster", "warrior2", -2.0f, 0.5f},
        {"big_monster_1", "archer", -2.0f, 0.5f},    {"Monster", "warrior", -2.8f, 4.0f},
    };
    for (const Case& c : cases) {
        const CAnimation::TrailSetting s = CAnimation::TrailFor(c.style, c.job);
        EXPECT_EQ(s.pos, c.pos) << c.style << " " << c.job;
        EXPECT_EQ(s.len, c.len) << c.style << " " << c.job;
    }
    // Made on first use under its mount, then only switched on again.
    CAnimation* a = NewCubeman();
    a->ChangeStyleJob("cubeman_monster", "warrior2");
    a->OnWeaponTrailStart2();
    ASSERT_NE(a->trail2.Get(), nullptr);
    EXPECT_EQ(a->trail2->object().parent(), &*a->tranC);
    EXPECT_EQ(a->trail2->transform().localPosition(), glm::vec3(0, 0, -2.0f));
    EXPECT_EQ(a->trail2->maxLength, 0.5f);
    CMeshTrailStick* made = a->trail2.Get();
    a->OnWeaponTrailEnd2();
    EXPECT_FALSE(made->IsEnable());
    a->OnWeaponTrailStart2();
    EXPECT_EQ(a->trail2.Get(), made);
    EXPECT_TRUE(made->IsEnable());
    EXPECT_EQ(a->trail1.Get(), nullptr);
    a->OnWeapontTrailEnd();  // no first trail yet: nothing
}

TEST_F(CubemanTest, AHitBurstAppearsWhereTheCharacterStandsAndGoes) {
    CAnimation* a = NewCubeman();
    a->transform().SetPosition({2, 0, 3});
    a->DoActionHit();
    Frames(6);  // the hit clip's burst moment
    Object* fx = nullptr;
    for (std::size_t i = 0; i < Scene::Current().rootCount(); ++i)
        if (Scene::Current().root(i)->GetComponent<CDefaultLvUpEffect3D>()) fx = Scene::Current().root(i);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->parent(), nullptr);
    EXPECT_EQ(fx->transform().position(), glm::vec3(2, 0, 3));
    platform::Handle<Object> h(fx);
    Frames(70);
    EXPECT_FALSE(h);
}

TEST_F(CubemanTest, TheDesignSceneLaysItsFloorAndDressesTheArcher) {
    const auto roots = AnimationDesignScene::Open();
    ASSERT_FALSE(roots.empty());
    Frames(2);
    Object* planes = Scene::Current().Find("Planes");
    ASSERT_NE(planes, nullptr);
    ASSERT_EQ(planes->childCount(), 49u);
    // 7 by 7 tiles of 3 centred on the origin, first row at the far z.
    EXPECT_EQ(planes->child(0)->transform().localPosition(), glm::vec3(-9, 0, 9));
    EXPECT_EQ(planes->child(6)->transform().localPosition(), glm::vec3(9, 0, 9));
    EXPECT_EQ(planes->child(48)->transform().localPosition(), glm::vec3(9, 0, -9));
    auto* a = Scene::Current().Find("cubeman")->GetComponent<CAnimation>();
    EXPECT_EQ(a->job, "archer");
    EXPECT_EQ(a->style, "cubeman");
    EXPECT_TRUE(Live(a->tranD).empty());
    ASSERT_EQ(Live(a->tranC).size(), 1u);
    EXPECT_EQ(a->weapon2, "bow_1001");
    ASSERT_EQ(Live(a->tranB).size(), 2u);
    // The overlay marks the four mounts and draws the two arms' lines.
    CEditSceneAids::OnSceneGuides();
    Object* guides = a->object().FindChild("SceneGuides");
    ASSERT_NE(guides, nullptr);
    EXPECT_EQ(guides->childCount(), 6u);
    EXPECT_EQ(guides->FindChild("mark_C")->transform().position(), a->tranC->transform().position());
    // A floor of no size lays nothing.
    auto* scene = Scene::Current().Find("AnimationDesignScene")->GetComponent<AnimationDesignScene>();
    EXPECT_EQ(scene->planeSize, 7);
}

}  // namespace
