// Icons with parts made on demand, layered icons and their progress bar.
#include "ui/CIcon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CDebug.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CIconEx.h"
#include "ui/CImageClicker.h"
#include "ui/CScrollViewClicker.h"

namespace {

using platform::Image;
using platform::Object;
using platform::RectTransform;

// Needs no design tables: these icons are given sprite names and texts directly.
class IconTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        MakeCanvas();
    }
    Object* Layer() const { return CUI::canvas->GetLayer(0); }
    CIcon* NewIcon() { return CUI::Create<CIcon>("CIcon", &Layer()->transform()); }
    CIconEx* NewIconEx() { return CUI::Create<CIconEx>("CIconEx", &Layer()->transform()); }
    // The names of an object's children that are not on their way out, in order.
    static std::vector<std::string> Children(const Object& o) {
        // Skipping children that are due for destruction gives the list as it will be after the
        // frame, so a test can check it without running one.
        std::vector<std::string> out;
        for (std::size_t i = 0; i < o.childCount(); ++i)
            if (!o.child(i)->IsDestroyPending()) out.push_back(o.child(i)->name());
        return out;
    }
    static std::string SpriteOf(const Image* img) {
        return img && img->sprite ? img->sprite->name : std::string("(none)");
    }
};

// Each order of asking ends with the same stack.
TEST_F(IconTest, PartsStackInTheirOrderWhateverOrderTheyAreMadeIn) {
    using Step = void (*)(CIcon*);
    // Lambdas without captures convert to plain function pointers, which lets the orders below be
    // written as data.
    const Step bg = [](CIcon* i) { i->SetBackground("ui2_item_frame3"); };
    const Step frame = [](CIcon* i) { i->SetFrame("ui2_item_frame2"); };
    const Step brt = [](CIcon* i) { i->SetBottomRightText("x9"); };
    const Step bt = [](CIcon* i) { i->SetBottomText("bottom"); };
    const Step tt = [](CIcon* i) { i->SetTopText("top"); };
    const Step check = [](CIcon* i) { i->SetCheck(true); };
    // The full set forwards and backwards, then two partial sets, in which some part handles stay
    // null.
    const std::vector<std::vector<Step>> orders = {
        {bg, frame, brt, bt, tt, check},
        {check, tt, bt, brt, frame, bg},
        {frame, bg},
        {tt, check, bg, frame},
    };
    for (std::size_t n = 0; n < orders.size(); ++n) {
        CIcon* icon = NewIcon();
        for (Step s : orders[n]) s(icon);
        // Background before frame before any text before the check mark.
        auto rank = [icon](const Object* o) {
            // Compares by object and accepts null, since a partial order leaves some parts unmade.
            auto is = [o](const platform::Component* c) { return c && &c->object() == o; };
            if (is(icon->imageBackground.Get())) return 0;
            if (is(icon->imageFrame.Get())) return 1;
            if (is(icon->imageCheck.Get())) return 3;
            // The three texts share one rank, because their order among themselves is left open.
            return 2;
        };
        const Object& root = icon->object();
        // Each setter in a row must have made exactly one child.
        ASSERT_EQ(root.childCount(), orders[n].size()) << n;
        // Neighbours must not fall in rank. The reversed order starts with the check mark and
        // still has to end as 0, 1, 2, 2, 2, 3.
        for (std::size_t i = 1; i < root.childCount(); ++i)
            EXPECT_LE(rank(root.child(i - 1)), rank(root.child(i))) << "order " << n << " at " << i;
        if (icon->imageCheck.Get()) {
            EXPECT_EQ(SpriteOf(icon->imageCheck.Get()), "icon_item_check");
        }
    }
}

TEST_F(IconTest, AMissingPartTemplateIsLoggedAndTheIconGoesOn) {
    // Takes out the template of the bottom text alone, so the other parts can still be made.
    cache->cachePrefabs.erase("CIconBT");
    CIcon* icon = NewIcon();
    CMain::logLevel = 1;
    CDebug::Capture capture;
    icon->SetBottomText("lost");
    // Follows the failed creation on purpose: the label is null here and the call must pass over
    // it.
    icon->SetBottomTextSize(20);
    icon->SetFrame("ui2_item_frame2");
    CMain::logLevel = 0;
    EXPECT_NE(capture.Text().find("CIcon part template missing: CIconBT"), std::string::npos);
    EXPECT_EQ(icon->textBottom.Get(), nullptr);
    ASSERT_NE(icon->imageFrame.Get(), nullptr);
    EXPECT_EQ(SpriteOf(icon->imageFrame.Get()), "ui2_item_frame2");
}

TEST_F(IconTest, CheckMarkIsOneAndGoesAtOnce) {
    CIcon* icon = NewIcon();
    icon->SetCheck(false);  // nothing to remove
    icon->SetCheck(true);
    // Asking again while the mark is there must not add a second one.
    icon->SetCheck(true);
    EXPECT_EQ(Children(icon->object()), std::vector<std::string>{"CIconF"});
    icon->SetCheck(false);
    // The state changes with the call, while the object itself leaves at the end of the frame.
    EXPECT_FALSE(icon->IsCheck());
    Frames(1);
    EXPECT_EQ(icon->object().childCount(), 0u);
}

TEST_F(IconTest, TextSettersWorkOnlyOnMadeLabels) {
    CIcon* icon = NewIcon();
    // None of these calls may make a label as a side effect, so the icon still has no children
    // afterwards.
    icon->SetBottomTextSize(30);
    icon->SetBottomTextColor(platform::Color(1, 0, 0, 1));
    icon->OffsetBottomText(5, 5);
    icon->SetTopTextSize(12);
    EXPECT_EQ(icon->object().childCount(), 0u);

    icon->SetBottomText("7");
    platform::RichText* label = icon->textBottom.Get();
    ASSERT_NE(label, nullptr);
    // OffsetBottomText moves the label from where it is, so its position is taken first and the
    // offset is added to it in the check.
    const glm::vec3 at = label->transform().localPosition();
    icon->SetBottomTextSize(30);
    icon->SetBottomTextColor(platform::Color(1, 0, 0, 1));
    icon->OffsetBottomText(5, -2);
    // Setting a size must end automatic sizing, which could otherwise replace the 30 with a size
    // of its own.
    EXPECT_FALSE(label->autoSize);
    EXPECT_EQ(label->fontSize, 30);
    EXPECT_EQ(label->color, platform::Color(1, 0, 0, 1));
    EXPECT_EQ(label->transform().localPosition(), at + glm::vec3(5, -2, 0));
    EXPECT_EQ(label->text, "7");
}

TEST_F(IconTest, RedPointAskedBeforeStartAppearsAtStartInTheUpperRight) {
    CIcon* icon = NewIcon();
    // The icon has not started yet, so the request is just noted in bAsyncSetRedPointTrue; the
    // first frame starts the icon and makes the point.
    icon->SetRedPoint(true);
    EXPECT_EQ(icon->object().FindChild("redpoint_u2d"), nullptr);
    EXPECT_TRUE(icon->bAsyncSetRedPointTrue);
    Frames(1);
    Object* red = icon->object().FindChild("redpoint_u2d");
    ASSERT_NE(red, nullptr);
    // Positions count from the middle of the icon, so half its size leads to the upper right
    // corner: an icon of 100 by 80 would put the point at (50, 40).
    const glm::vec2 size = RectTransform::Of(icon->object()).rect().size();
    EXPECT_EQ(red->transform().localPosition(), glm::vec3(size.x / 2, size.y / 2, 0));
    EXPECT_EQ(red->transform().localScale(), glm::vec3(0.3f));
    EXPECT_EQ(SpriteOf(red->GetComponent<Image>()), "redpoint_u2d");
    icon->SetRedPoint(true);  // one only
    EXPECT_EQ(Children(icon->object()).size(), 1u);
    icon->SetRedPoint(false);
    // The handle is cleared with the call, so a later request does not mistake the departing point
    // for a live one.
    EXPECT_EQ(icon->imageRedPoint.Get(), nullptr);
    Frames(1);
    EXPECT_EQ(icon->object().FindChild("redpoint_u2d"), nullptr);
}

TEST_F(IconTest, ImageNamesResolveThroughTheCache) {
    CImage* img = CUI::Create<CImage>("CImage", &Layer()->transform());
    img->SetImage("ui2_icon_coin");
    EXPECT_EQ(SpriteOf(img->image.Get()), "ui2_icon_coin");
    // An unknown name gives the cache's placeholder, not "item_miss".
    CDebug::Capture capture;
    img->SetImage("no_such_sprite");
    // Asks the cache for the same unknown name, so the test does not have to know what the
    // placeholder is called.
    EXPECT_EQ(img->image->sprite, CResources::SafeGetSprite("no_such_sprite"));
    EXPECT_NE(SpriteOf(img->image.Get()), "item_miss");
    img->SetAlpha(0.25f);
    // SetAlpha must leave red, green and blue at white.
    EXPECT_EQ(img->image->color, platform::Color(1, 1, 1, 0.25f));
}

TEST_F(IconTest, ClickSwitchPrefersTheListClicker) {
    CIcon* icon = NewIcon();
    icon->EnableClick(false);  // neither: nothing happens
    auto* button = icon->object().AddComponent<CImageClicker>();
    icon->EnableClick(false);
    EXPECT_FALSE(button->IsEnabled());
    // From here both clickers are present. The switch then acts on the list clicker and leaves the
    // button as it was, disabled by the call above.
    auto* item = icon->object().AddComponent<CScrollViewClicker>();
    icon->EnableClick(true);
    EXPECT_TRUE(item->IsEnabled() && !button->IsEnabled());
    icon->EnableClick(false);
    EXPECT_FALSE(item->IsEnabled());
}

TEST_F(IconTest, PuzzleCountWritesTheTextAndFillsTheBar) {
    // Counts below 100 are written in red. The bar stops at full while the text keeps the real
    // number: 150 gives "150/100" and a fill of 1.
    struct Case {
        int count;
        std::string text;
        float fill;
    } cases[] = {
        {35, "<color=#FF0000>35/100</color>", 0.35f},
        {0, "<color=#FF0000>0/100</color>", 0.0f},
        {100, "100/100", 1.0f},
        {150, "150/100", 1.0f},
    };
    // One icon serves all the rows, so each call has to replace the text and bar of the one
    // before; the child counts of 1 check that.
    CIconEx* icon = NewIconEx();
    for (const Case& c : cases) {
        icon->SetPuzzleCount(c.count);
        Frames(1);
        Object& texts = icon->layerBottomText->object();
        ASSERT_EQ(texts.childCount(), 1u) << c.count;
        EXPECT_EQ(texts.child(0)->GetComponent<platform::RichText>()->text, c.text);
        Object& bars = icon->layerCombineBar->object();
        ASSERT_EQ(bars.childCount(), 1u);
        auto* bar = bars.child(0)->GetComponent<CCombineBar>();
        ASSERT_NE(bar, nullptr);
        // The fill is the right anchor of the mask, with the left one fixed at 0: a count of 35
        // uncovers the left 35% of the bar.
        EXPECT_NEAR(bar->progressMask->anchorMax().x, c.fill, 1e-6) << c.count;
        EXPECT_EQ(bar->progressMask->anchorMin(), glm::vec2(0, 0));
        // The anchors keep the bar in the lower part of the icon, 7% in from either side and from
        // 7% to 30% of the height.
        const RectTransform& rt = RectTransform::Of(*bars.child(0));
        EXPECT_EQ(rt.anchorMin(), glm::vec2(0.07f, 0.07f));
        EXPECT_EQ(rt.anchorMax(), glm::vec2(0.93f, 0.3f));
    }
    // The whole part of the share is taken.
    icon->SetCombineBar(0.999f);
    Frames(1);
    auto* bar = icon->layerCombineBar->object().child(0)->GetComponent<CCombineBar>();
    // 0.999 is cut down to 99 whole percent. Rounding would give 1 and show a full bar before the
    // count is complete.
    EXPECT_NEAR(bar->progressMask->anchorMax().x, 0.99f, 1e-6);
    // A bar without a total is empty, never infinite or NaN.
    for (int total : {0, -3}) {
        // With a total of 0 the division 5 / 0 would be infinite, and with -3 the share would be
        // negative; both must end as an empty bar.
        bar->SetProgress(5, total, std::string());
        EXPECT_EQ(bar->progressMask->anchorMax().x, 0.0f) << total;
    }
    // A bar without a mask ignores the request.
    bar->progressMask.Reset();
    // There is nothing to check afterwards: the test passes if the call returns without touching
    // the null mask.
    bar->SetProgress(50, 100, std::string());
}

TEST_F(IconTest, LayersHoldTheLastSetterOnlyAndHideEmptiesAtTheFrameEnd) {
    CIconEx* icon = NewIconEx();
    // Both calls fall in the same frame, and just the sprite of the second may be left after it.
    icon->SetBackgroundU2D("ui2_item_frame3");
    icon->SetBackgroundU2D("ui2_item_frame2");
    icon->ShowRedPoint();
    icon->ShowNewPoint();
    icon->ShowSelected();
    icon->ShowFormationMark();
    Frames(1);
    Object& bg = icon->layerBg->object();
    ASSERT_EQ(bg.childCount(), 1u);
    EXPECT_EQ(SpriteOf(bg.child(0)->GetComponent<Image>()), "ui2_item_frame2");
    // The picture must not catch taps, as it lies within the icon that is to be clicked.
    EXPECT_FALSE(bg.child(0)->GetComponent<Image>()->raycastTarget);
    Object& red = *icon->layerRedPoint->object().child(0);
    EXPECT_EQ(RectTransform::Of(red).anchorMin(), glm::vec2(0.7f, 0.7f));
    // Starts further left than the red point, at 0.4 instead of 0.7, with the same lower edge.
    EXPECT_EQ(RectTransform::Of(*icon->layerNewPoint->object().child(0)).anchorMin(),
              glm::vec2(0.4f, 0.7f));
    EXPECT_EQ(SpriteOf(icon->layerSelected->object().child(0)->GetComponent<Image>()),
              "item_selected_cover");
    EXPECT_EQ(SpriteOf(icon->layerFormationCover->object().child(0)->GetComponent<Image>()),
              "hero_icon_formation_cover");

    icon->HideRedPoint();
    EXPECT_TRUE(icon->IsShowRedPoint());  // removed only at the end of the frame
    // Hiding the red point must not affect the new point, which lives in a layer of its own.
    EXPECT_TRUE(icon->IsShowNewPoint());
    icon->HideNewPoint();
    Frames(1);
    EXPECT_FALSE(icon->IsShowRedPoint());
    EXPECT_FALSE(icon->IsShowNewPoint());
}

TEST_F(IconTest, ColourSettersFindTheNewImageOrLog) {
    CIconEx* icon = NewIconEx();
    // Raises the log level so that the messages about the empty layers reach the capture; it is
    // set back to 0 right after the check.
    CMain::logLevel = 3;
    CDebug::Capture capture;
    icon->SetBackgroundColor(platform::Color(1, 0, 0, 1));
    icon->SetForegroundColor(platform::Color(0, 1, 0, 1));
    EXPECT_NE(capture.Text().find("CIconEx background no Image"), std::string::npos);
    EXPECT_NE(capture.Text().find("CIconEx foreground no Image"), std::string::npos);
    CMain::logLevel = 0;

    icon->SetBackgroundU2D("ui2_item_frame3");
    Frames(1);
    icon->SetBackgroundU2D("ui2_item_frame2");  // the old one is still there this frame
    // Two images are in the layer at this moment, the old one on its way out and the new one. The
    // colour has to go to the new one or it would vanish with the old at the end of the frame.
    icon->SetBackgroundColor(platform::Color(1, 0, 0, 1));
    icon->SetForegroundU2D("ui2_icon_coin");
    icon->SetForegroundColor(platform::Color(0, 0, 1, 0.5f));
    Frames(1);
    Image* back = icon->layerBg->object().child(0)->GetComponent<Image>();
    EXPECT_EQ(SpriteOf(back), "ui2_item_frame2");
    // The background takes over red, green and blue but has its own alpha, 80 / 255 or about 0.31,
    // in place of the 1 that was passed. The foreground below keeps the alpha it is given.
    EXPECT_EQ(back->color, platform::Color(1, 0, 0, 80.0f / 255.0f));
    EXPECT_EQ(icon->layerFg->object().child(0)->GetComponent<Image>()->color,
              platform::Color(0, 0, 1, 0.5f));
}

TEST_F(IconTest, ContentIsOneImageOrAMaskedPair) {
    CIconEx* icon = NewIconEx();
    // The empty second name means no mask, so the image is a direct child of the content layer.
    Image* plain = icon->SetImageU2D("ui2_icon_coin", "");
    Frames(1);
    Object& content = icon->layerContent->object();
    ASSERT_EQ(Children(content), std::vector<std::string>{"Image"});
    EXPECT_EQ(content.child(0)->GetComponent<Image>(), plain);

    // With a mask name the call still returns the picture, not the mask around it, so callers can
    // treat both forms alike.
    Image* inner = icon->SetImageU2D("ui2_icon_diamond_noshadow", "ui2_weak_rect_white");
    Frames(1);
    ASSERT_EQ(Children(content), std::vector<std::string>{"ImageMask"});
    Object& maskObject = *content.child(0);
    auto* mask = maskObject.GetComponent<platform::Mask>();
    ASSERT_NE(mask, nullptr);
    // The mask image cuts the picture to its shape without being drawn itself.
    EXPECT_FALSE(mask->showMaskGraphic);
    EXPECT_EQ(SpriteOf(maskObject.GetComponent<Image>()), "ui2_weak_rect_white");
    ASSERT_EQ(Children(maskObject), std::vector<std::string>{"Image"});
    EXPECT_EQ(maskObject.child(0)->GetComponent<Image>(), inner);
    EXPECT_EQ(SpriteOf(inner), "ui2_icon_diamond_noshadow");
    EXPECT_FALSE(inner->raycastTarget);
    // The mask must fill the whole content layer, so that the picture gets the same room as it has
    // without a mask.
    EXPECT_EQ(RectTransform::Of(maskObject).rect().size(),
              RectTransform::Of(content).rect().size());
}

TEST_F(IconTest, SizeAddGrowsOverTheParentCentred) {
    // A parent of known size, 100 by 80, makes the expected numbers exact.
    Object* holder = &RectTransform::Create("Holder", Layer()).object();
    RectTransform::Of(*holder).SetSizeDelta({100, 80});
    CIconEx* icon = CUI::Create<CIconEx>("CIconEx", &holder->transform());
    // The additions count for the whole width and height: 100 + 20 and 80 + 10 give 120 by 90. The
    // centre stays at 0, so the icon stands out by 10 at the left and right and by 5 above and
    // below.
    icon->SetSizeAdd(20, 10);
    const platform::Rect r = RectTransform::Of(icon->object()).rect();
    EXPECT_EQ(r.size(), glm::vec2(120, 90));
    EXPECT_EQ(r.center(), glm::vec2(0, 0));
}

// No frame is run in this test: the labels and their anchors must be in place as soon as the
// setters return.
TEST_F(IconTest, TextLayersTakeTheirAnchorsAndAlignment) {
    CIconEx* icon = NewIconEx();
    icon->SetTopText("上");
    icon->SetBottomText("下");
    icon->SetBottomRightText("x3");
    struct Case {
        RectTransform* layer;
        glm::vec2 min, max;
        platform::TextAnchor align;
        const char* text;
    } cases[] = {
        {icon->layerTopText.Get(),
         {0.1f, 0.7f},
         {0.9f, 0.925f},
         platform::TextAnchor::LowerCenter,
         "上"},
        {icon->layerBottomText.Get(),
         {0.1f, 0.075f},
         {0.9f, 0.3f},
         platform::TextAnchor::LowerCenter,
         "下"},
        {icon->layerBottomRightText.Get(),
         {0.1f, 0.075f},
         {0.9f, 0.3f},
         platform::TextAnchor::LowerRight,
         "x3"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.layer->object().childCount(), 1u);
        Object& o = *c.layer->object().child(0);
        auto* label = o.GetComponent<platform::RichText>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(label->alignment, c.align);
        EXPECT_EQ(RectTransform::Of(o).anchorMin(), c.min);
        EXPECT_EQ(RectTransform::Of(o).anchorMax(), c.max);
        // A zero offset means that the lower left corner lies exactly on its anchor, without a
        // margin in units.
        EXPECT_EQ(RectTransform::Of(o).offsetMin(), glm::vec2(0, 0));
    }
    // The two numbers are margins taken off at both ends: 0.1 leaves 0.1 to 0.9 across, and 0.2
    // leaves an upper edge of 0.8.
    platform::Text* plain = CIconEx::AddTextTo(icon->layerFg.Get(), 0.1f, 0.2f);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->rectTransform().anchorMax(), glm::vec2(0.9f, 0.8f));
    EXPECT_FALSE(plain->raycastTarget);
}

}  // namespace
