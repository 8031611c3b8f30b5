// A list view described wholly by a template file: rect fields, links between
// its parts, layout settings and a scroll rect, then filled from code.

#include "platform/scene/Template.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

namespace platform {
namespace {

using uitest::ExpectVec2;

class UITemplateTest : public uitest::UITest {
protected:
    void TearDown() override {
        EventSystem::ResetForTests();
        Time::ResetForTests();
        UITest::TearDown();
    }
};

TEST_F(UITemplateTest, ListViewFromAFile) {
    Canvas* canvas = MakeCanvas();
    auto t = Template::LoadFile(std::string(CARDGAME_TEST_FIXTURES) + "/uicanvas/list_view.json");
    ASSERT_TRUE(t);
    Object* view = Instantiate(*t, &canvas->object());
    auto* scroll = view->GetComponent<ScrollRect>();
    ASSERT_TRUE(scroll);
    ASSERT_TRUE(scroll->content);
    ASSERT_TRUE(scroll->viewport);
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->elasticity, 0.2f);
    RectTransform* content = scroll->content.Get();
    EXPECT_EQ(content->object().name(), "Content");
    ExpectVec2(scroll->viewport->size(), {300, 400}, "viewport fills the view");
    ExpectVec2(glm::vec2(view->transform().position()), {20, 1260}, "view's top-left pixel");

    // Fill the content: seven 100 x 100 cells in three columns, centred.
    for (int i = 0; i < 7; ++i) {
        RectTransform& cell = RectTransform::Create("item" + std::to_string(i), &content->object());
        cell.object().AddComponent<Image>();
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    EXPECT_FLOAT_EQ(content->size().y, 5 + 3 * 100 + 2 * 10 + 5);
    // The last cell: row 2, column 0; the grid of 300 is centred in 300.
    RectTransform* last = RectTransform::Find(*content->object().child(6));
    ExpectVec2(glm::vec2(last->transform().position()), {20 + 50, 1260 - 5 - 220 - 50},
               "last cell centre");
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f) << "content 325 < 400";

    // Seven more rows' worth: now it scrolls, and the mask clips the cells below.
    for (int i = 7; i < 21; ++i) {
        RectTransform& cell = RectTransform::Create("item" + std::to_string(i), &content->object());
        cell.object().AddComponent<Image>();
    }
    scene.RunFrame();
    EXPECT_FLOAT_EQ(content->size().y, 5 + 7 * 100 + 6 * 10 + 5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);
    Object* bottomCell = content->object().child(20);
    const glm::vec2 bottom(bottomCell->transform().position());
    EXPECT_LT(bottom.y, 1260 - 400) << "below the viewport";
    EXPECT_NE(EventSystem::RaycastObject(bottom), bottomCell) << "masked away";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(EventSystem::RaycastObject(glm::vec2(bottomCell->transform().position())),
              bottomCell);
}

}  // namespace
}  // namespace platform
