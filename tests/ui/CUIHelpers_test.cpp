// The sprite, image and list-clicker helpers of the UI facade, and the hooks it
// installs when the root canvas is bound.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "design_data/CUtilVocabulary.h"
#include "platform/ui/Image.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CPopupTips.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CUI.h"

namespace {

using platform::Object;

class CUIHelpersTest : public UITestScene {
protected:
    // Both hooks are static and would outlive the scene, so they are emptied before the base class
    // takes the scene down. Otherwise a later test could reach this one's canvas or atlas through
    // them.
    void TearDown() override {
        CUtil::popupTipsItemHook = nullptr;
        platform::Image::SetSpriteLookup(nullptr);
        UITestScene::TearDown();
    }
};

TEST_F(CUIHelpersTest, GetSpriteTakesTheAtlasSpriteAndFallsBackToThePlaceholder) {
    PreloadEverything();
    auto atlas = cache->GetPrefabCached<CResources::AtlasPtr>(CResources::kAtlasKey);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(CUI::GetSprite("ui2_icon_coin"), atlas->GetSprite("ui2_icon_coin"));
    // An unknown name must still give something to draw, and it must not be a sprite that could
    // pass for the one asked for.
    auto miss = CUI::GetSprite("no_such_sprite");
    ASSERT_NE(miss, nullptr);
    EXPECT_NE(miss, atlas->GetSprite("ui2_icon_coin"));
}

TEST_F(CUIHelpersTest, TemplateSpritesWaitForTheAtlas) {
    // Before the preload list is read, names draw in plain colour and raise no tip.
    int tips = 0;
    // The counter takes the place of the message hook, so a lookup that complained about the
    // missing atlas would show up as a number above 0.
    CResources::popupTips = [&](const std::string&) { ++tips; };
    EXPECT_EQ(CUI::LookupTemplateSprite("ui2_icon_coin"), nullptr);
    EXPECT_EQ(tips, 0);
    MakeCanvas();
    auto atlas = cache->GetPrefabCached<CResources::AtlasPtr>(CResources::kAtlasKey);
    // Making the canvas has loaded the atlas and installed the lookup, so the same name that gave
    // null above now resolves.
    EXPECT_EQ(platform::Image::FindSprite("ui2_icon_coin"), atlas->GetSprite("ui2_icon_coin"));
    // A template naming a sprite gets it when it is instantiated.
    Object* bar = CUI::Create("CCardTopBarUI", CUI::LAYER_ENTRY_LAYER);
    ASSERT_NE(bar, nullptr);
    auto* icon = bar->Find("Gold/Icon")->GetComponent<platform::Image>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite, atlas->GetSprite("ui2_icon_coin"));
}

TEST_F(CUIHelpersTest, CreateImageMakesAnImageThatIgnoresTouches) {
    MakeCanvas();
    Object* layer = CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1);
    platform::Image* img = CUI::CreateImage("Made", &layer->transform());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->object().name(), "Made");
    EXPECT_EQ(img->object().parent(), layer);
    EXPECT_FALSE(img->raycastTarget);
    // A null parent is allowed and leaves the image at the root of the scene.
    platform::Image* root = CUI::CreateImage("Root", nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->object().parent(), nullptr);
}

TEST_F(CUIHelpersTest, ScrollViewClickerCarriesItsScaleCallbackAndParameters) {
    struct Case {
        const char* name;
        float scale;
        std::vector<std::any> objs;
        std::vector<int> expected;
    } cases[] = {
        {"no parameters", 0.95f, {}, {}},
        {"two parameters in order", 0.9f, {std::any(7), std::any(3)}, {7, 3}},
    };
    for (const Case& c : cases) {
        Object* item = platform::Scene::Current().CreateObject(c.name);
        std::string type;
        std::vector<int> got;
        // The parameters are handed over here and come back through the callback as one list. The
        // second case uses 7 and 3, out of sorted order, so that any reordering would be noticed.
        CScrollViewClicker* clicker = CUI::AddScrollViewClicker(
            item, c.scale,
            [&](std::any t, std::vector<std::any>& params) {
                // The event type arrives as a std::string inside the any. A cast to another type,
                // such as a character pointer, would throw.
                type = std::any_cast<std::string>(t);
                for (auto& p : params) got.push_back(std::any_cast<int>(p));
            },
            c.objs);
        ASSERT_NE(clicker, nullptr) << c.name;
        EXPECT_EQ(item->GetComponent<CScrollViewClicker>(), clicker) << c.name;
        EXPECT_FLOAT_EQ(clicker->scale, c.scale) << c.name;
        // A click needs both halves, the press and then the release on the same clicker.
        clicker->OnPointerDown();
        clicker->OnPointerUp();
        EXPECT_EQ(type, "Click") << c.name;
        EXPECT_EQ(got, c.expected) << c.name;
    }
    // A null item gives null back instead of a clicker, and the null callback is never reached.
    EXPECT_EQ(CUI::AddScrollViewClicker(nullptr, 1.0f, nullptr), nullptr);
}

TEST_F(CUIHelpersTest, CurrencyTipsReachTheItemTipPanel) {
    MakeCanvas();
    // An empty hook could not be called, so the test stops here if making the canvas did not
    // install it.
    ASSERT_TRUE(CUtil::popupTipsItemHook);
    Object* target = CUI::Create("CCardMainUI", CUI::LAYER_ENTRY_LAYER);
    // The caller knows only the hook, an object and a text. The panel it opens is then looked up
    // on the tips layer.
    CUtil::popupTipsItemHook(target, "金币说明");
    CItemPopupTips* tip = CUI::GetUI<CItemPopupTips>(CUI::LAYER_TIPS);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->textTips->text, "金币说明");
}

}  // namespace
