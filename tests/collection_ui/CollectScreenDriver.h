#pragma once
// Plays the full-screen collection panels through their hub buttons in the booted game:
// a save prepared with every system open and chosen cards and gems, taps on the panel's
// objects by path, steps frames until the lazy list is built, and counts what the
// object pool holds.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "hub_ui/CCardRewardUI.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CCanvas.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"

class CollectScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        SkipGuides();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }

    static void SkipGuides() {
        for (int i = 0; i < 10 && ScreenDriver::SkipGuide(); ++i) ScreenDriver::Frames(1);
    }
    // Every system open, then change; written to disk and booted again.
    void Prepare(const std::function<void(CPlayerData&)>& change) {
        CPlayerData* p = CPlayerData::GetInstance();
        p->DebugAllSystemOpen();
        p->GetCardSystemOpenMgr().SaveData();
        if (change) change(*p);
        ScreenDriver::Frames(2);
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        SkipGuides();
    }
    // The next run of the game on the same folder.
    void Reboot() {
        ScreenDriver::Frames(2);
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        SkipGuides();
    }

    // Taps the hub button and steps until the panel T on layer 8 has built its list
    // (at most 5 items a frame).
    template <typename T>
    T* OpenFromHub(const std::string& button) {
        EXPECT_TRUE(ScreenDriver::Tap(button)) << button;
        T* ui = nullptr;
        for (int i = 0; i < 300 && !(ui = CUI::GetUI<T>(CUI::LAYER_UI_LAYER1)); ++i)
            ScreenDriver::Frames(1);
        EXPECT_NE(ui, nullptr) << button;
        SkipGuides();
        if (ui) Settle(ui);
        return ui;
    }
    // Steps until no placeholder of list 0 waits to be built (capped).
    template <typename T>
    static void Settle(T* ui) {
        for (int i = 0; i < 300; ++i) {
            ScreenDriver::Frames(1);
            if (Pending(ui) == 0 && i > 2) break;
        }
    }
    template <typename T>
    static int Pending(T* ui) {
        CScrollViewContainer* c = ui ? ui->GetScrollViewContainer(0) : nullptr;
        CScrollView* v = c ? c->GetScrollView(0) : nullptr;
        if (!v || !v->tranScrollContent) return 0;
        int n = static_cast<int>(v->addWaiting.size());
        platform::Object& content = v->tranScrollContent->object();
        for (std::size_t i = 0; i < content.childCount(); ++i)
            if (auto* p = content.child(i)->GetComponent<lazy_grid::Placeholder>(); p && !p->bFinish)
                ++n;
        return n;
    }
    // The built items of list 0, in order.
    template <typename Item, typename T>
    static std::vector<Item*> ListItems(T* ui) {
        std::vector<Item*> out;
        CScrollViewContainer* c = ui ? ui->GetScrollViewContainer(0) : nullptr;
        CScrollView* v = c ? c->GetScrollView(0) : nullptr;
        if (!v || !v->tranScrollContent) return out;
        platform::Object& content = v->tranScrollContent->object();
        for (std::size_t i = 0; i < content.childCount(); ++i) {
            platform::Object* o = content.child(i);
            if (o->IsDestroyPending()) continue;
            if (Item* item = o->GetComponent<Item>()) out.push_back(item);
        }
        return out;
    }
    // The reward pop-ups asked for so far: those on layer 11 and, while the pop-up's
    // template is not there, those logged as missing.
    int RewardRequests() const {
        const std::string log = driver.Log();
        const std::string missing = "CCardRewardUI can not be created";
        int n = dropped_ + static_cast<int>(CUI::GetUIs<CCardRewardUI>(CUI::LAYER_UI_COVER).size());
        for (std::size_t at = log.find(missing); at != std::string::npos;
             at = log.find(missing, at + missing.size()))
            ++n;
        return n;
    }
    // Takes the reward pop-ups away (they cover the screen), still counted as asked for.
    void DropRewards() {
        for (CCardRewardUI* r : CUI::GetUIs<CCardRewardUI>(CUI::LAYER_UI_COVER)) {
            platform::DestroyImmediate(&r->object());
            ++dropped_;
        }
    }
    static std::size_t Pooled(const std::string& key) {
        auto it = CSomeObjectPool::pool.find(key);
        return it == CSomeObjectPool::pool.end() ? 0 : it->second.size();
    }
    static std::size_t LayerChildren(int layer) {
        platform::Object* l = CUI::canvas->GetLayer(layer);
        std::size_t n = 0;
        for (std::size_t i = 0; l && i < l->childCount(); ++i)
            if (!l->child(i)->IsDestroyPending()) ++n;
        return n;
    }
    // Taps the object at path under root; false when there is none.
    static bool TapIn(platform::Object* root, const std::string& path) {
        platform::Object* o = root ? root->Find(path) : nullptr;
        if (!o) return false;
        ScreenDriver::Tap(*o);
        return true;
    }
    // Closes through button 0 and steps until the panel is gone (capped).
    template <typename T>
    static bool CloseAndWait(T* ui, const std::string& backPath) {
        EXPECT_TRUE(TapIn(&ui->object(), backPath)) << backPath;
        for (int i = 0; i < 200; ++i) {
            ScreenDriver::Frames(1);
            if (!CUI::GetUI<T>(CUI::LAYER_UI_LAYER1)) return true;
        }
        return false;
    }

    ScreenDriver driver{"collect_screen"};
    int dropped_ = 0;
};
