/*
 * Drives Slider and InputField as a user or a template would, and checks the value, the events and
 * the visuals that result. The fixture builds a canvas and a slider whose callback appends to a
 * shared list, so a test can count change events as well as read the final value. Pointer input
 * goes in through static EventSystem calls, then the scene runs a frame, and only then are the
 * widgets checked. Typed text also goes through static calls, and reaches a field only once a
 * press has given it focus.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace platform {
namespace {

class WidgetTest : public uitest::UITest {
protected:
    // EventSystem is used through static calls, so it is reset before and after each test;
    // otherwise a press or focus could leak from one test into the next. The base set-up comes
    // first because the canvas is created in the scene it resets.
    void SetUp() override {
        UITest::SetUp();
        EventSystem::ResetForTests();
        canvas = MakeCanvas();
    }
    void TearDown() override {
        EventSystem::ResetForTests();
        UITest::TearDown();
    }
    // A 200 x 20 slider at (100, 100) with a fill and a handle.
    Slider* MakeSlider() {
        RectTransform& rt =
            Child(&canvas->object(), "slider", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 20});
        rt.object().AddComponent<Image>();
        auto* s = rt.object().AddComponent<Slider>();
        // The area stretches over the whole slider with no margin, so a fraction of the slider's
        // width is the same fraction of the area. The pointer test relies on this when it compares
        // anchors with the value.
        RectTransform& area =
            Child(&rt.object(), "area", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The fill starts with both x anchors at 0 and no extra width, so it is empty until the
        // slider moves its right anchor. The handle is anchored the same way but stays 10 wide.
        s->fillRect = &Child(&area.object(), "fill", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        s->handleRect =
            &Child(&area.object(), "handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {10, 0});
        // Each event is recorded with the value it carried, so a test sees both how often the
        // slider fired and what it reported.
        s->onValueChanged.push_back([this](float v) { changes.push_back(v); });
        return s;
    }
    Canvas* canvas = nullptr;
    std::vector<float> changes;
};

TEST_F(WidgetTest, SliderFiresOnlyOnARealChange) {
    Slider* s = MakeSlider();
    struct Step {
        const char* what;
        std::function<void()> write;
        float value;
        bool fires;
    };
    // The steps share one slider, so their order matters: each starts from the value and range the
    // one before it left. For example, 2.6 becomes 3 only because the maximum is already 10 and
    // whole numbers are on, and raising the minimum to 4 then pushes that 3 up to 4 and fires.
    const Step steps[] = {
        {"same value", [&] { s->SetValue(0); }, 0, false},
        {"new value", [&] { s->SetValue(0.5f); }, 0.5f, true},
        {"again", [&] { s->SetValue(0.5f); }, 0.5f, false},
        {"above max clamps", [&] { s->SetValue(5); }, 1, true},
        {"still clamped", [&] { s->SetValue(7); }, 1, false},
        {"max raised keeps", [&] { s->SetMaxValue(10); }, 1, false},
        {"whole numbers", [&] { s->SetWholeNumbers(true); }, 1, false},
        {"rounds to the same", [&] { s->SetValue(1.4f); }, 1, false},
        {"rounds up", [&] { s->SetValue(2.6f); }, 3, true},
        {"min above value", [&] { s->SetMinValue(4); }, 4, true},
        {"max below value", [&] { s->SetMaxValue(4); }, 4, false},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        // Clearing just before the write limits the count to what this one step caused.
        changes.clear();
        st.write();
        EXPECT_FLOAT_EQ(s->value(), st.value);
        EXPECT_EQ(changes.size(), st.fires ? 1u : 0u);
        // EXPECT_EQ does not stop the test, so the list may still be empty here; the check keeps
        // changes[0] from reading past its end.
        if (st.fires && !changes.empty()) {
            EXPECT_FLOAT_EQ(changes[0], st.value);
        }
    }
}

TEST_F(WidgetTest, SliderFollowsThePointerAndMovesItsFillAndHandle) {
    Slider* s = MakeSlider();
    // The slider spans x from 100 to 300, so 150 gives (150 - 100) / 200 = 0.25 and 250 gives
    // 0.75.
    EventSystem::PointerDown({150, 110});  // a quarter along
    scene.RunFrame();
    EXPECT_NEAR(s->value(), 0.25f, 1e-4f);
    EventSystem::PointerMove({250, 110});  // drags to three quarters
    scene.RunFrame();
    EventSystem::PointerUp({250, 110});
    scene.RunFrame();
    EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
    // One event for the press and one for the drag; the release at the same point adds none.
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_NEAR(s->fillRect->anchorMax().x, 0.75f, 1e-4f);
    EXPECT_NEAR(s->handleRect->anchorMin().x, 0.75f, 1e-4f);
    // Not interactable (itself or through a group): the pointer does nothing.
    s->object().AddComponent<CanvasGroup>()->interactable = false;
    // If this press were taken, the value would drop to 10 / 200 = 0.05.
    EventSystem::PointerDown({110, 110});
    scene.RunFrame();
    EventSystem::PointerUp({110, 110});
    scene.RunFrame();
    EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
}

TEST_F(WidgetTest, SliderTemplateValuesAreClampedOnce) {
    // The value stands before its range in the template. Clamped as soon as it was read, 12 would
    // be cut to the default maximum of 1; clamped after the fields are in, it becomes 10.
    auto t = Template::Parse(R"({"name": "S", "components": [
        {"type": "RectTransform"},
        {"type": "Slider", "fields": {"value": 12, "minValue": 2, "maxValue": 10,
                                       "wholeNumbers": true}}]})",
                             "s");
    auto* s = Instantiate(*t, &canvas->object())->GetComponent<Slider>();
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->value(), 10.0f);
    EXPECT_FLOAT_EQ(s->minValue(), 2.0f);
    EXPECT_TRUE(s->wholeNumbers());
}

TEST_F(WidgetTest, InputFieldTakesTypedTextWhileFocused) {
    RectTransform& rt =
        Child(&canvas->object(), "input", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 40});
    rt.object().AddComponent<Image>();
    auto* field = rt.object().AddComponent<InputField>();
    RectTransform& textRt =
        Child(&rt.object(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* label = textRt.object().AddComponent<Text>();
    // The label and the placeholder cover the whole field, so they are taken out of raycasts to
    // let a press reach the field's own image.
    label->raycastTarget = false;
    RectTransform& phRt =
        Child(&rt.object(), "Placeholder", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* ph = phRt.object().AddComponent<Text>();
    ph->raycastTarget = false;
    field->textComponent = label;
    field->placeholder = ph;
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->onEndEdit.push_back([&](const std::string& t) { ended.push_back(t); });
    RectTransform& other =
        Child(&canvas->object(), "other", {0, 0}, {0, 0}, {0, 0}, {300, 300}, {50, 50});
    other.object().AddComponent<Image>();

    // Text typed while no field has focus is dropped, not kept for the field that is focused next.
    InputField::TypeText("x");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    EventSystem::PointerDown({10, 10});
    EventSystem::PointerUp({10, 10});
    scene.RunFrame();
    ASSERT_TRUE(field->isFocused());
    InputField::TypeText("兑换");
    // The limit counts characters, not UTF-8 bytes: two are in, three more arrive, and the fifth,
    // "2", is cut. Backspace below likewise removes one whole three-byte character.
    InputField::TypeText("码12");
    EXPECT_EQ(field->text(), "兑换码1") << "cut to four characters";
    EXPECT_EQ(label->text, "兑换码1");
    EXPECT_FALSE(ph->object().activeSelf());
    InputField::Backspace();
    EXPECT_EQ(field->text(), "兑换码");
    EventSystem::PointerDown({310, 310});  // a press elsewhere ends the edit
    scene.RunFrame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"兑换码"}));
    // Text set from code also updates the placeholder, though the field no longer has focus.
    field->SetText("");
    EXPECT_TRUE(ph->object().activeSelf());
}

}  // namespace
}  // namespace platform
