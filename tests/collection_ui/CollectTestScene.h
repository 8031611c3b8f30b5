#pragma once
// A scene for the pooled collection widgets: the HUD widget scene (manual clock, canvas,
// preloaded data, design tables) with the list-item pool bound to a pool canvas of its
// own, and small makers of card stacks and star gems.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "player/CCardData.h"
#include "player/CCardStarMgr.h"
#include "tests/battle_view/HudWidgetScene.h"
#include "ui/CSomeObjectPool.h"

class CollectTestScene : public HudWidgetScene {
protected:
    void SetUp() override {
        HudWidgetScene::SetUp();
        CSomeObjectPool::pool = {};
        CSomeObjectPool::objectPoolCanvas.Reset();
    }
    void TearDown() override {
        CSomeObjectPool::pool = {};
        CSomeObjectPool::objectPoolCanvas.Reset();
        HudWidgetScene::TearDown();
    }
    // The inactive "ObjectPoolCanvas" and the pool's keys.
    void MakePool() {
        platform::Object* o = platform::Scene::Current().CreateObject("ObjectPoolCanvas");
        o->AddComponent<platform::Canvas>();
        o->SetActive(false);
        CSomeObjectPool::InitoObjectPool();
        ASSERT_NE(CSomeObjectPool::objectPoolCanvas.Get(), nullptr);
    }
    static platform::Object* PoolCanvas() {
        platform::Canvas* c = CSomeObjectPool::objectPoolCanvas.Get();
        return c ? &c->object() : nullptr;
    }
    static std::shared_ptr<CCardData> Stack(const std::string& did, int quality, int count) {
        auto c = std::make_shared<CCardData>(did, quality);
        c->count = count;
        return c;
    }
    static std::shared_ptr<CCardStarData> Gem(const std::string& did, int count) {
        auto g = std::make_shared<CCardStarData>(did);
        g->count = count;
        return g;
    }
};
