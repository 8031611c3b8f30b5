#pragma once
// A scene for the battle HUD's widgets: the effect scene's manual clock and canvas,
// the design tables of the staged data, and helpers to make widgets from their
// real templates on layer 0.

#include <gtest/gtest.h>

#include <string>

#include "core/CMain.h"
#include "core/CResources.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle_view/EffectTestScene.h"
#include "ui/CUI.h"

class HudWidgetScene : public EffectTestScene {
protected:
    static constexpr float kRates[] = {1.0f, 3.0f};

    void SetUp() override {
        EffectTestScene::SetUp();
        CDataTable::ResetForTests();
        CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
        CDesignData::LoadDesignData();
    }
    void TearDown() override {
        CDataTable::ResetForTests();
        EffectTestScene::TearDown();
    }
    platform::Object* Layer0() const { return CUI::canvas->GetLayer(0); }
    // An instance of a preloaded template on layer 0 (or under parent), woken.
    platform::Object* Make(const std::string& templ, platform::Object* parent = nullptr) {
        platform::Object* o =
            cache->InstantiateResource(templ, &(parent ? parent : Layer0())->transform());
        EXPECT_NE(o, nullptr) << templ;
        return o;
    }
    template <typename T>
    T* MakeWith(const std::string& templ, platform::Object* parent = nullptr) {
        platform::Object* o = Make(templ, parent);
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << templ;
        return c;
    }
    // A plain rectangle of that size on layer 0 (or under parent).
    platform::RectTransform& Rect(const std::string& name, glm::vec2 size,
                                  platform::Object* parent = nullptr) {
        platform::RectTransform& r =
            platform::RectTransform::Create(name, parent ? parent : Layer0());
        r.SetSizeDelta(size);
        return r;
    }
    static double Sec(float s) { return CAniTime::Sec(s); }
};
