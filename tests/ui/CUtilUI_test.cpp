#include "ui/CUtilUI.h"

#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/ui/UITestSupport.h"

namespace {

using platform::Object;
using platform::Scene;

using CUtilUITest = UITestScene;

TEST_F(CUtilUITest, DottedPathsWalkDirectChildrenByName) {
    auto& s = Scene::Current();
    Object* root = s.CreateObject("Dialog");
    Object* panel = s.CreateObject("IconPanel", root);
    Object* text = s.CreateObject("Title", panel);
    text->AddComponent<platform::Label>();
    Object* icon = s.CreateObject("Icon", panel);
    icon->AddComponent<platform::Image>();
    s.CreateObject("Deep", s.CreateObject("Other", root));
    struct Case {
        const char* path;
        Object* expected;
    } cases[] = {
        {"IconPanel", panel},
        {"IconPanel.Title", text},
        {"IconPanel.Icon", icon},
        {"IconPanel.Missing", nullptr},
        {"Missing.Title", nullptr},
        {"Deep", nullptr},  // not a direct child
        {"Other.Deep", root->FindChild("Other")->FindChild("Deep")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUtil::GetTransformInChildren(root, c.path), c.expected) << c.path;
    EXPECT_EQ(CUtil::GetTransformInChildren(nullptr, "IconPanel"), nullptr);
    EXPECT_EQ(CUtil::GetTextInChildren(root, "IconPanel.Title"),
              text->GetComponent<platform::Label>());
    EXPECT_EQ(CUtil::GetTextInChildren(root, "IconPanel.Icon"), nullptr);
    EXPECT_EQ(CUtil::GetImageInChildren(root, "IconPanel.Icon"),
              icon->GetComponent<platform::Image>());
    EXPECT_EQ(CUtil::GetImageInChildren(root, "IconPanel.Gone"), nullptr);
    EXPECT_EQ(CUtil::GetRichTextInChildren(root, "IconPanel.Title"), nullptr);  // a plain label
}

TEST_F(CUtilUITest, NewObjectsSitAtTheParentsOrigin) {
    Object* parent = Scene::Current().CreateObject("Parent");
    parent->transform().SetLocalPosition({10, 20, 0});
    Object* o = CUtil::NewSceneObject("Child", parent);
    EXPECT_EQ(o->name(), "Child");
    EXPECT_EQ(o->parent(), parent);
    EXPECT_EQ(o->transform().localPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(CUtil::UIDesignSize(), glm::vec2(720, 1280));
}

TEST_F(CUtilUITest, ImageObjectsShowTheirSpriteOrThePlaceholder) {
    PreloadEverything();
    auto atlas = cache->GetPrefabCached<CResources::AtlasPtr>(CResources::kAtlasKey);
    ASSERT_NE(atlas, nullptr);
    Object* parent = Scene::Current().CreateObject("Parent");
    platform::Image* coin = CUtil::CreateImageObject("ui2_icon_coin", parent);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->object().name(), "ui2_icon_coin");
    EXPECT_EQ(coin->object().parent(), parent);
    EXPECT_EQ(coin->sprite, atlas->GetSprite("ui2_icon_coin"));
    platform::Image* miss = CUtil::CreateImageObject("no_such_sprite", parent);
    ASSERT_NE(miss->sprite, nullptr);
    EXPECT_NE(miss->sprite, coin->sprite);
}

}  // namespace
