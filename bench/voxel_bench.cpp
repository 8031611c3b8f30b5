// Twenty voxel characters attacking in a loop at battle rate 3, their swords
// leaving trails: the cost of one frame (scene update, tweens, sampling, quads
// made and removed) and the trail quads alive on average. Nothing is drawn.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CTweenSafer.h"
#include "core/CUtil.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "voxel_kit/CEasySkeleton.h"
#include "voxel_kit/CMeshTrail.h"
#include "voxel_kit/CUtilVox.h"

namespace {

// Builds the characters, lets them settle into their loop and then times scene frames alone. No
// graphics context or renderer is created, so the figure holds only processor work. The
// process-wide settings changed at the top are restored at the bottom for whichever benchmark runs
// next.
void BM_TwentyCharactersAttackingWithTrails(benchmark::State& state) {
    platform::Scene::ResetForTests();
    platform::TweenEngine::ResetForTests();
    platform::Time::ResetForTests();
    platform::Assets::ResetForTests();
    platform::Assets::SetDataRoot(std::string(CARDGAME_TEST_FIXTURES) + "/voxel");
    CMain::logLevel = 0;
    CUtil::voxMode = CUtil::VoxMode::Game;
    CAniTime::SetSpeedRate(3.0f);
    platform::Scene::Current().CreateObject("CTweenSafer")->AddComponent<CTweenSafer>();
    auto* res = platform::Scene::Current().CreateObject("CResources")->AddComponent<CResources>();
    // In this data root a template's path is the same as its key, so one string serves as both.
    for (const char* key : {"character_melee", "character_ranged", "character_borrower"})
        res->LoadResource<CResources::TemplatePtr>(key, key);
    CMain::resources = res;

    const char* keys[] = {"character_melee", "character_borrower", "character_ranged"};
    std::vector<CEasySkeleton*> heroes;
    for (int i = 0; i < 20; ++i) {
        // The keys repeat every three characters, giving seven melee, seven borrower and six
        // ranged. The grid is five wide and four deep: i = 7 stands at x 6, z 3.
        platform::Object* o = CUtil::SafeInstantiateResource(keys[i % 3], nullptr);
        o->transform().SetLocalPosition({3.0f * (i % 5), 0, 3.0f * (i / 5)});
        heroes.push_back(o->GetComponent<CEasySkeleton>());
    }
    constexpr double kFrame = 1.0 / 60;
    // Their start plays "stay"; then every one attacks for ever.
    platform::Time::BeginFrame(kFrame);
    // This frame must come before DoAction, or the start action would replace the attack.
    platform::Scene::Current().RunFrame();
    for (CEasySkeleton* h : heroes) h->DoAction("attack", true, nullptr);
    for (int i = 0; i < 60; ++i) {  // settle into the loop
        platform::Time::BeginFrame(kFrame);
        platform::Scene::Current().RunFrame();
    }
    long long quadFrames = 0;
    long long frames = 0;
    for (auto _ : state) {
        platform::Time::BeginFrame(kFrame);
        platform::Scene::Current().RunFrame();
        // Sampled once the frame has run, so it counts the quads left after that frame's additions
        // and removals.
        quadFrames += CMeshTrialFull::liveCount;
        ++frames;
    }
    // The mean over the timed frames: samples of 40, 44 and 42 would report 42.
    state.counters["quads_alive"] = static_cast<double>(quadFrames) / static_cast<double>(frames);
    state.counters["characters"] = 20;

    platform::Scene::ResetForTests();
    platform::TweenEngine::ResetForTests();
    platform::Assets::ResetForTests();
    CMain::resources = nullptr;
    CUtil::voxMode = CUtil::VoxMode::FollowBoot;
    CAniTime::SetSpeedRate(1.0f);
}
BENCHMARK(BM_TwentyCharactersAttackingWithTrails)->Unit(benchmark::kMicrosecond);

}  // namespace
