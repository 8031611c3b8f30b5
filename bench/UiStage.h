/*
 * Rebuilds in one call the shared state that the UI benchmarks build on. The resets come first,
 * then the scene's service objects and the templates, then the design tables, and the item pool
 * last. What it sets up is global or hangs on the current scene, so a second call starts over
 * instead of adding to the first.
 */
#pragma once
// The staged game data, the root canvas and the item pool, as the UI benchmarks start
// from: a fresh scene at 720 x 1280 with every template loaded and the pool ready.

#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CTweenSafer.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "ui/CGlobalRaycastHit.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"

// Inline because the definition sits in a header that several benchmark sources may include.
inline void StageUiWithPool() {
    platform::Scene::ResetForTests();
    platform::TweenEngine::ResetForTests();
    platform::Time::ResetForTests();
    platform::Assets::ResetForTests();
    platform::EventSystem::ResetForTests();
    CGlobalRaycastHit::ResetForTests();
    platform::Screen::SetSize(720, 1280);
    platform::Assets::SetDataRoot(CARDGAME_TEST_DATA);
    auto& scene = platform::Scene::Current();
    scene.CreateObject("CTweenSafer")->AddComponent<CTweenSafer>();
    CResources* cache = scene.CreateObject("CResources")->AddComponent<CResources>();
    // The clock handed to the cache stands still at 0, so real time does not enter into the
    // staging.
    cache->realtime = [] { return 0.0; };
    // The global points at a component of the scene made above, so it has to be set anew after
    // each scene reset.
    CMain::resources = cache;
    cache->SetCallback(nullptr, nullptr);
    cache->PreloadAll();
    for (int i = 0; i < 5; ++i) cache->LoadSlice();
    CUI::InitCUI();
    CDataTable::ResetForTests();
    CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
    CDesignData::LoadDesignData();
    // The canvas exists and is already switched off by the time the pool is initialised.
    platform::Object* poolCanvas = scene.CreateObject("ObjectPoolCanvas");
    poolCanvas->AddComponent<platform::Canvas>();
    poolCanvas->SetActive(false);
    CSomeObjectPool::InitoObjectPool();
}
