/*
 * Puts the process-wide state the voxel tests share (scene, tweens, clock, assets, CMain's
 * pointers) back to a known start before and after each test, then offers a choice of mode. A test
 * calls one of the mode methods first, which sets CUtil::voxMode and creates the tween registry,
 * then spawns characters by key and steps time by hand. Nothing moves between calls to Frames, so
 * what a test sees depends on the number of steps and not on the machine's speed.
 */
#pragma once
// A scene with the tween registry over the voxel fixtures (tests/fixtures/voxel),
// in game mode (a resource cache holding the character keys) or authoring mode.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CTweenSafer.h"
#include "core/CUtil.h"
#include "platform/assets/Assets.h"
#include "platform/render/RenderMaterial.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "voxel_kit/CEasySkeleton.h"
#include "voxel_kit/CUtilVox.h"

class VoxelKitTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr const char* kCharacters[] = {"character_melee", "character_ranged",
                                                  "character_borrower"};

    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        platform::Assets::ResetForTests();
    }

    // Runs both before and after a test, so it may not rely on a mode having been chosen. The data
    // root is set after the assets reset, and the CMain pointers are nulled after the scene reset:
    // CMain::resources is a plain pointer to a component of the old scene and would dangle
    // otherwise.
    static void Reset() {
        platform::Scene::ResetForTests();
        platform::TweenEngine::ResetForTests();
        platform::Time::ResetForTests();
        platform::Assets::ResetForTests();
        platform::Assets::SetDataRoot(std::string(CARDGAME_TEST_FIXTURES) + "/voxel");
        platform::RegisterRenderShaders();
        CMain::tweenSafer = nullptr;
        CMain::fps = nullptr;
        CMain::resources = nullptr;
        CMain::logLevel = 3;
        CAniTime::SetSpeedRate(1.0f);
        CUtil::voxMode = CUtil::VoxMode::FollowBoot;
    }

    // Game mode: the tween registry and a resource cache holding the three
    // characters and the models.
    void GameMode() {
        CUtil::voxMode = CUtil::VoxMode::Game;
        Registry();
        auto* res = platform::Scene::Current().CreateObject("CResources")->AddComponent<CResources>();
        // A constant clock: by the cache's own time nothing ever gets older.
        res->realtime = [] { return 0.0; };
        for (const char* key : kCharacters) res->LoadResource<CResources::TemplatePtr>(key, key);
        for (const char* model : {"body_01", "body_02", "sword_01", "bow_01", "arrow_01"})
            res->LoadResource<CResources::TemplatePtr>(model, std::string("VoxOutput/") + model);
        CMain::resources = res;
    }
    // Game mode on the staged game data: a resource cache holding every voxel model,
    // rig and character line of the staged preload list. Returns the keys loaded.
    std::vector<std::string> GameModeOnStagedData() {
        platform::Assets::SetDataRoot(CARDGAME_TEST_DATA);
        CUtil::voxMode = CUtil::VoxMode::Game;
        Registry();
        auto* res = platform::Scene::Current().CreateObject("CResources")->AddComponent<CResources>();
        res->realtime = [] { return 0.0; };
        std::vector<std::string> keys;
        std::ifstream in(std::string(CARDGAME_TEST_DATA) + "/Txts/prefabsList.txt");
        std::string line;
        while (std::getline(in, line)) {
            const auto comma = line.find(',');
            if (comma == std::string::npos) continue;
            // Splits at the first comma, so "bow_01,VoxOutput/bow_01" gives the key "bow_01" and
            // the path "VoxOutput/bow_01". The rfind calls with position 0 are starts-with tests;
            // one match of the three is enough.
            const std::string key = line.substr(0, comma), path = line.substr(comma + 1);
            if (path.rfind("VoxOutput/", 0) == 0 || key.rfind("character_", 0) == 0 ||
                key.rfind("rig_", 0) == 0) {
                res->LoadResource<CResources::TemplatePtr>(key, path);
                keys.push_back(key);
            }
        }
        CMain::resources = res;
        return keys;
    }
    void AuthoringMode() {
        CUtil::voxMode = CUtil::VoxMode::Authoring;
        Registry();
    }
    static void Registry() {
        platform::Scene::Current().CreateObject("CTweenSafer")->AddComponent<CTweenSafer>();
    }

    static platform::Object* Spawn(const std::string& key, platform::Object* parent = nullptr) {
        return CUtil::SafeInstantiateResource(key, parent ? &parent->transform() : nullptr);
    }
    // Time advances before the scene runs, so each step sees its own dt. Frames(60) at the default
    // dt passes one second.
    static void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            platform::Time::BeginFrame(dt);
            platform::Scene::Current().RunFrame();
        }
    }
};
