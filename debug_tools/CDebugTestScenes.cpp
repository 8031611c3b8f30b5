/*
 * Drives the test scenes: a GUI panel fills and empties one named object, a cube slides in a loop,
 * and a start-up hook binds the UI canvas. The panel's draw callback lives in the overlay from
 * OnEnable to OnDisable, with guiKey_ linking the two calls. The button actions are static and
 * look up the named object afresh on each press, so they keep no pointer to it.
 */
#include "debug_tools/CDebugTestScenes.h"

#include <imgui.h>

#include <cmath>

#include "core/CDebug.h"
#include "platform/assets/Assets.h"
#include "platform/gui/ImGuiOverlay.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"

std::string TestScene::CreateCaption() {
    // Our scene objects are platform::Object.
    return "创建Object";
}

void TestScene::OnGUI() {
    const ImVec2 size(kButtonWidth, kButtonHeight);
    if (ImGui::Button(CreateCaption().c_str(), size)) CreateItem();
    if (ImGui::Button("清理", size)) ClearCenter();
    if (ImGui::Button("清理MEM", size)) ClearMemory();
}

void TestScene::OnEnable() {
    // The callback captures a handle instead of this; once the component is gone, Get gives null
    // and the callback returns before it opens a GUI window.
    platform::Handle<TestScene> self(this);
    guiKey_ = platform::ImGuiOverlay::Add([self] {
        TestScene* scene = self.Get();
        if (!scene) return;
        ImGui::Begin("TestScene", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
        scene->OnGUI();
        ImGui::End();
    });
}

void TestScene::OnDisable() {
    platform::ImGuiOverlay::Remove(guiKey_);
    guiKey_ = 0;
}

void TestScene::CreateItem() {
    platform::Object* center = platform::Scene::Current().Find(kCenter);
    if (!center) {
        CDebug::LogErrorFormat("TestScene: no object named {0}", kCenter);
        return;
    }
    // Loaded only after the parent was found, so a scene without it costs no load.
    auto templ = platform::Assets::LoadTemplate(kItemTemplate);
    if (!templ) {
        CDebug::LogErrorFormat("TestScene: no template {0}", kItemTemplate);
        return;
    }
    platform::Instantiate(*templ, center);
}

void TestScene::ClearCenter() {
    platform::Object* center = platform::Scene::Current().Find(kCenter);
    if (!center) return;
    // Goes from the last child down, because each one is destroyed at once and the indexes above
    // it shift. The test comes before the decrement, so a count of 0 ends the loop without
    // wrapping the unsigned index.
    for (std::size_t i = center->childCount(); i-- > 0;)
        platform::DestroyImmediate(center->child(i));
}

void TestScene::ClearMemory() {
    platform::Assets::UnloadUnused();
}

void TestSceneCube::OnUpdate() {
    platform::Transform& t = transform();
    glm::vec3 p = t.localPosition();
    // fmod keeps the overshoot: 9.9 plus a step of 0.3 gives 10.2, which becomes 0.2, so the speed
    // stays even across the wrap.
    p.x = std::fmod(p.x + platform::Time::DeltaTime() * 10.0f, 10.0f);
    t.SetLocalPosition(p);
}

void Test_CBaseElement::OnStart() {
    if (platform::Object* existing = platform::Scene::Current().Find("CCanvas")) {
        CUI::canvas = existing->GetComponent<CCanvas>();
        return;
    }
    CUI::Create("CCanvas", static_cast<platform::Transform*>(nullptr));
}

PLATFORM_COMPONENT(CGameDesignerDirtyHardWork, "CGameDesignerDirtyHardWork");
PLATFORM_COMPONENT(TestScene, "TestScene");
PLATFORM_COMPONENT(TestSceneCube, "TestSceneCube");
PLATFORM_COMPONENT(Test_CBaseElement, "Test_CBaseElement");
PLATFORM_COMPONENT(TestSequenceScene, "TestSequenceScene");
PLATFORM_COMPONENT(SampleScene, "SampleScene");
