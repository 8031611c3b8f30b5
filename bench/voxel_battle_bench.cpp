// The card battle board drawn off-screen: ten staged card characters attacking in
// a loop at battle rate 3 on a floor of scenery tiles, under the battle camera and
// sun. One iteration is a whole frame (update and draw at 720x1280); the counters
// give the draw calls and triangles of a frame.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CTweenSafer.h"
#include "core/CUtil.h"
#include "core/CUtilCamera.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderMaterial.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Screen.h"
#include "voxel_kit/CEasySkeleton.h"
#include "voxel_kit/CUtilVox.h"

namespace {

// Runs in four stages: reset the process-wide state, build the board, warm up, then time whole
// frames. The globals set on the way (voxel mode, speed rate, CMain::resources) are put back at
// the end, so that a benchmark running later in the same process does not inherit them.
void BM_BattleBoardTenCharactersAttacking(benchmark::State& state) {
    std::string error;
    // Comes before any global is touched, so the early return on failure has nothing to undo. The
    // shader registration and the renderer further down rely on this context.
    auto context = platform::OffscreenContext::Create(&error);
    if (!context) {
        state.SkipWithError(("no off-screen GL context: " + error).c_str());
        return;
    }
    platform::Scene::ResetForTests();
    platform::TweenEngine::ResetForTests();
    platform::Time::ResetForTests();
    platform::Assets::ResetForTests();
    platform::Assets::SetDataRoot(CARDGAME_TEST_DATA);
    platform::RegisterRenderShaders();
    CMain::logLevel = 0;
    CUtil::voxMode = CUtil::VoxMode::Game;
    CAniTime::SetSpeedRate(3.0f);
    auto& scene = platform::Scene::Current();
    scene.CreateObject("CTweenSafer")->AddComponent<CTweenSafer>();
    auto* res = scene.CreateObject("CResources")->AddComponent<CResources>();
    std::ifstream in(std::string(CARDGAME_TEST_DATA) + "/Txts/prefabsList.txt");
    // Each line is "key,path", split at the first comma; a line without one is skipped. If the
    // list cannot be opened, the loop body never runs and no template is loaded.
    for (std::string line; std::getline(in, line);) {
        const auto comma = line.find(',');
        if (comma == std::string::npos) continue;
        const std::string key = line.substr(0, comma), path = line.substr(comma + 1);
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test. A row is loaded when its path lies under VoxOutput/ or its key names a character
        // or a rig; the rest of the list is left out.
        if (path.rfind("VoxOutput/", 0) == 0 || key.rfind("character_", 0) == 0 || key.rfind("rig_", 0) == 0)
            res->LoadResource<CResources::TemplatePtr>(key, path);
    }
    // The component belongs to the scene object created above, so this pointer must not outlive
    // the scene: the teardown sets it to null after the scene reset.
    CMain::resources = res;

    constexpr int kW = 720, kH = 1280;
    platform::Screen::SetSize(kW, kH);
    scene.CreateObject(CSunLight::kLightName)->AddComponent<platform::Light>();
    auto* cam = scene.CreateObject("Main Camera")->AddComponent<platform::Camera>();
    cam->isMain = true;
    glm::vec3 pos, euler;
    float fov;
    CUtil::CardBattleCamera(pos, euler, fov);
    cam->transform().SetPosition(pos);
    cam->transform().SetEulerAngles(euler);
    cam->fieldOfView = 14;

    // Two rows of five cells, a hero on each, facing the other row.
    platform::Object* board = scene.CreateObject("Planes");
    const char* heroes[] = {"character_1001", "character_1003", "character_2003", "character_2002",
                            "character_5001", "character_1901", "character_2901", "character_1005",
                            "character_2011", "character_5002"};
    std::vector<CEasySkeleton*> skeletons;
    for (int i = 0; i < 10; ++i) {
        // Columns 0 to 4 give x from -6 to 6, and the rows lie at z -3 and 3. For i = 7, row is 1
        // and col is 2, which puts tile and hero at (0, 0, 3).
        const int row = i / 5, col = i % 5;
        const glm::vec3 at{(col - 2) * 3.0f, 0, (row == 0 ? -3.0f : 3.0f)};
        // The tile number cycles through 1001 to 1004, so i = 5 takes plane_green_1002.
        platform::Object* tile = CUtil::InstantiateVox("plane_green_" + std::to_string(1001 + i % 4),
                                                       &board->transform());
        tile->transform().SetLocalPosition(at);
        platform::Object* hero = CUtil::SafeInstantiateResource(heroes[i], &board->transform());
        hero->transform().SetLocalPosition(at);
        hero->transform().SetLocalScale(glm::vec3(0.75f));
        // The row at z -3 keeps its heading and the row at z 3 is turned half round, so the two
        // rows look at each other.
        hero->transform().SetLocalEulerAngles({0, row == 0 ? 0.0f : 180.0f, 0});
        skeletons.push_back(hero->GetComponent<CEasySkeleton>());
    }
    auto renderer = platform::Renderer::Create();
    constexpr double kFrame = 1.0 / 60;
    // One frame runs before the attack is requested, so that the start code of the new components
    // cannot replace the attack with its own first action.
    platform::Time::BeginFrame(kFrame);
    scene.RunFrame();
    for (CEasySkeleton* s : skeletons) s->DoAction("attack", true, nullptr);
    // Thirty frames of 1/60 s advance the scene by half a second. They run outside the state loop,
    // so the start of the attack is not measured.
    for (int i = 0; i < 30; ++i) {
        platform::Time::BeginFrame(kFrame);
        scene.RunFrame();
    }
    long long drawCalls = 0, triangles = 0, frames = 0;
    for (auto _ : state) {
        // The step is fixed, so each iteration advances the scene by the same simulated time
        // however long the machine takes to draw it.
        platform::Time::BeginFrame(kFrame);
        scene.RunFrame();
        renderer->BeginFrame(kW, kH);
        renderer->DrawScene();
        renderer->EndFrame();
        // Read after EndFrame, when the frame's drawing is complete, and summed so that frames
        // with different poses average out.
        drawCalls += renderer->stats().drawCalls;
        triangles += renderer->stats().triangles;
        ++frames;
    }
    // Divided by hand because a plain benchmark counter is reported as stored, not per iteration.
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / static_cast<double>(frames);
    state.counters["triangles"] = static_cast<double>(triangles) / static_cast<double>(frames);

    // The renderer goes first, while the context it was created under is still alive; the context
    // itself is released when the function returns.
    renderer.reset();
    platform::Scene::ResetForTests();
    platform::TweenEngine::ResetForTests();
    platform::Assets::ResetForTests();
    platform::Screen::ResetForTests();
    CMain::resources = nullptr;
    CUtil::voxMode = CUtil::VoxMode::FollowBoot;
    CAniTime::SetSpeedRate(1.0f);
}
BENCHMARK(BM_BattleBoardTenCharactersAttacking)->Unit(benchmark::kMillisecond);

}  // namespace
