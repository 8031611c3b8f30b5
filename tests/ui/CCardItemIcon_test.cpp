// Item icons: currencies, cards with stars and grade badge, star gems; one pooled
// icon shown in turn as every kind keeps nothing of the last.
#include "ui/CCardItemIcon.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CDebug.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "design_data/CDesignTables.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/UITestSupport.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Image;
using platform::Object;
using platform::RectTransform;

// Fixture with one icon per test. The readers below reduce each layer to a plain string or number,
// so a test can compare the whole visible state of the icon row by row.
class ItemIconTest : public UITestScene {
protected:
    // The order matters: the canvas must exist before the icon, which is parented to its layer 0,
    // and the tables must be loaded before a test passes an id to SetIcon. A failed ASSERT here
    // keeps the test body from running with a null icon.
    void SetUp() override {
        UITestScene::SetUp();
        MakeCanvas();
        CDataTable::ResetForTests();
        CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
        CDesignData::LoadDesignData();
        icon = CUI::Create<CCardItemIcon>("CCardItemIcon", &CUI::canvas->GetLayer(0)->transform());
        ASSERT_NE(icon, nullptr);
    }
    // The tables are static and shared between tests, so they are reset here as well as in SetUp.
    void TearDown() override {
        CDataTable::ResetForTests();
        UITestScene::TearDown();
    }
    // The first sample row of that grade.
    template <typename Table>
    static std::string IdOfQuality(const std::string& quality) {
        // Takes the first match in the table's own iteration order, so tests name a grade and do
        // not depend on particular ids in the sample data.
        for (const auto& [id, row] : Table::arrayDesignData)
            if (row->Quality == quality) return id;
        // ASSERT macros need a void function, so this records the failure and lets the caller go
        // on with an empty id.
        ADD_FAILURE() << "no sample row of quality " << quality;
        return {};
    }
    // The sprite the content layer shows, "" when it is empty.
    std::string Content() const {
        // Reads child 0 alone. "(none)" is kept apart from "" so that an image without a sprite
        // cannot pass for an empty layer.
        const Object& layer = icon->layerContent->object();
        if (layer.childCount() == 0) return "";
        const Image* img = layer.child(0)->GetComponent<Image>();
        return img && img->sprite ? img->sprite->name : "(none)";
    }
    // An inactive layer counts as zero stars, even if star children from an earlier card are still
    // under it.
    int Stars() const {
        const Object& layer = icon->layerStar->object();
        return layer.activeSelf() ? static_cast<int>(layer.childCount()) : 0;
    }
    // The badge's sprite, "" when there is none or it is fake-hidden.
    std::string Badge() const {
        // A badge that is no longer wanted may stay alive but fake-hidden, so a non-null handle
        // does not yet mean that a badge is seen.
        CQualityMark* q = icon->qualityMark.Get();
        if (!q || CUI::IsFakeHided(&q->object())) return "";
        return q->qualityImg->sprite->name;
    }
    std::string Background() const {
        const Object& layer = icon->layerBg->object();
        return layer.childCount() ? layer.child(0)->GetComponent<Image>()->sprite->name : "";
    }
    CCardItemIcon* icon = nullptr;
};

// The rows are a sequence, not independent cases: each follows an item of another kind or with
// another star count. After cardA with four stars, for example, gemS must bring the star count to
// 0 and turn the badge from sabcd_a to sabcd_s.
TEST_F(ItemIconTest, OnePooledIconShowsOnlyTheNewItemEachTime) {
    const std::string cardA = IdOfQuality<CCardDesignData>("3");
    const std::string cardC = IdOfQuality<CCardDesignData>("1");
    const std::string gemS = IdOfQuality<CCardStarDesignData>("5");
    const std::string gemD = IdOfQuality<CCardStarDesignData>("1");
    const std::string gemSSprite = CCardStarDesignData::GetData(gemS)->Sprite;
    const std::string gemDSprite = CCardStarDesignData::GetData(gemD)->Sprite;
    // For a card, runtime is the star count as text: "4" must give four star children. Gems and
    // currencies leave it empty.
    struct Case {
        std::string did, runtime;
        std::string content;
        int stars;
        std::string badge;
    } cases[] = {
        {cardA, "4", "character_" + cardA, 4, "sabcd_a"},
        {gemS, "", gemSSprite, 0, "sabcd_s"},
        {cardA, "3", "character_" + cardA, 3, "sabcd_a"},
        {cardC, "", "character_" + cardC, 0, "sabcd_c"},  // no star count: no stars
        {gemD, "", gemDSprite, 0, "sabcd_d"},
        {"103", "", "ui2_icon_diamond_noshadow", 0, ""},
        {cardA, "5", "character_" + cardA, 5, "sabcd_a"},
        {"101", "", "", 0, ""},
        {gemS, "", gemSSprite, 0, "sabcd_s"},
        {"999999", "", "", 0, ""},  // in no sheet
        {cardA, "2", "character_" + cardA, 2, "sabcd_a"},
        {"100", "", "ui2_icon_coin", 0, ""},
        {"104", "", "ui2_icon_vitalitystone_noshadow", 0, ""},
        {"105", "", "ui2_icon_soulstone_noshadow", 0, ""},
        {"106", "", "ui2_icon_xmangcoin", 0, ""},
        {"107", "", "ui2_icon_exp", 0, ""},
    };
    for (const Case& c : cases) {
        icon->SetIcon(CStringId(c.did, c.runtime, {}));
        // Lets the children of the previous item go before the check, as Content() and
        // Background() look at child 0.
        Frames(1);
        EXPECT_EQ(Content(), c.content) << c.did;
        EXPECT_EQ(Stars(), c.stars) << c.did;
        EXPECT_EQ(Badge(), c.badge) << c.did;
        // The frame sprite is required where there is content; rows with an empty picture leave
        // the background unchecked.
        if (!c.content.empty()) {
            EXPECT_EQ(Background(), "ui2_item_frame2") << c.did;
        }
        if (c.stars > 0) {
            for (std::size_t i = 0; i < icon->layerStar->object().childCount(); ++i) {
                const Object& star = *icon->layerStar->object().child(i);
                EXPECT_EQ(star.name(), "Star");
                EXPECT_EQ(star.GetComponent<Image>()->sprite->name, "ui2_star");
            }
        }
    }
    // The badge is made once and reused.
    EXPECT_EQ(icon->object().GetComponentsInChildren<CQualityMark>(true).size(), 1u);
}

TEST_F(ItemIconTest, ANewIconShowsGoldWithoutStarsOrBadgeAnd101LeavesItEmpty) {
    icon->SetIcon("101");
    Frames(1);
    EXPECT_EQ(Content(), "");
    EXPECT_EQ(Background(), "");
    EXPECT_FALSE(icon->layerStar->object().activeSelf());  // off from wake-up
    icon->SetIcon("100");
    Frames(1);
    EXPECT_EQ(Background(), "ui2_item_frame2");
    EXPECT_EQ(Content(), "ui2_icon_coin");
    EXPECT_EQ(Stars(), 0);
    // Stricter than Badge() being "", which a hidden badge would satisfy too: for a currency on a
    // new icon no badge may have been made at all.
    EXPECT_EQ(icon->qualityMark.Get(), nullptr);
}

TEST_F(ItemIconTest, ACardShowsItsPictureLargerAndTheBadgeInTheCorner) {
    const std::string card = IdOfQuality<CCardDesignData>("3");
    icon->SetIcon(CStringId(card, "3", {}));
    Frames(1);
    const Object& picture = *icon->layerContent->object().child(0);
    EXPECT_EQ(picture.transform().localScale(), glm::vec3(1.3f));
    // Compares the sprite pointers, so the icon must show the very sprite that the shared lookup
    // returns for this card.
    EXPECT_EQ(picture.GetComponent<Image>()->sprite, CUtil::SafeGetCharacterImage(card));
    CQualityMark* q = icon->qualityMark.Get();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->qualityImg->sprite->name, "sabcd_a");
    EXPECT_EQ(q->transform().localScale(), glm::vec3(0.4f));
    // Its upper right corner 4 units left of the icon's.
    glm::vec3 iconCorners[4], badgeCorners[4];
    // Corners run from lower left over upper left and upper right to lower right, so index 2 is
    // the upper right corner and 2 minus 0 spans the box.
    RectTransform::Of(icon->object()).GetWorldCorners(iconCorners);
    RectTransform::Of(q->object()).GetWorldCorners(badgeCorners);
    EXPECT_NEAR(badgeCorners[2].x, iconCorners[2].x - 4, 1e-3);
    EXPECT_NEAR(badgeCorners[2].y, iconCorners[2].y, 1e-3);
    // The badge is 48 wide before scaling, so 48 * 0.4 = 19.2 on screen; GetImageWidth must report
    // the scaled width as well.
    EXPECT_NEAR(badgeCorners[2].x - badgeCorners[0].x, 48 * 0.4f, 1e-3);
    EXPECT_FLOAT_EQ(q->GetImageWidth(), 48 * 0.4f);

    // A grade the table lacks keeps the sprite; an empty one empties the badge's children.
    icon->SetCardQualityMark("7");
    // The two setters look in different tables: "7" is unknown to the card grades and changes
    // nothing, while the star grades map it to sabcd_sss.
    EXPECT_EQ(q->qualityImg->sprite->name, "sabcd_a");
    icon->SetCardStarQualityMark("7");
    EXPECT_EQ(q->qualityImg->sprite->name, "sabcd_sss");
    // Gives the empty grade a child to remove. The badge's own sprite is not a child and therefore
    // survives.
    platform::Scene::Current().CreateObject("Extra", &q->object());
    icon->SetCardQualityMark("");
    Frames(1);
    EXPECT_EQ(q->object().childCount(), 0u);
    EXPECT_EQ(q->qualityImg->sprite->name, "sabcd_sss");
}

TEST_F(ItemIconTest, StarsOffForZeroOrLess) {
    for (int q : {0, -1}) {
        // Switches the layer on first, since it is off from wake-up and the check after
        // ShowStar(q) would otherwise prove nothing.
        icon->ShowStar(3);
        EXPECT_TRUE(icon->layerStar->object().activeSelf());
        icon->ShowStar(q);
        EXPECT_FALSE(icon->layerStar->object().activeSelf()) << q;
    }
}

TEST_F(ItemIconTest, AmountIsAShadowTextTheCallerCanColour) {
    DefaultShadowText* amount = icon->SetBottomRightText("x12");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text(), "x12");
    EXPECT_EQ(amount->alignment(), platform::TextAnchor::LowerRight);
    EXPECT_EQ(amount->fontSizeMin(), 15);
    EXPECT_EQ(amount->fontSizeMax(), 24);
    // Anchors are fractions of the parent: the amount spans 10% to 95% of the width and 1.5% to
    // 24% of the height, and so scales with the icon.
    const RectTransform& rt = RectTransform::Of(amount->object());
    EXPECT_EQ(rt.anchorMin(), glm::vec2(0.1f, 0.015f));
    EXPECT_EQ(rt.anchorMax(), glm::vec2(0.95f, 0.24f));
    amount->SetColor(platform::Color(1, 0, 0, 1));
    EXPECT_EQ(amount->color(), platform::Color(1, 0, 0, 1));
    icon->ShowSelected();
    ASSERT_EQ(icon->layerSelected->object().childCount(), 1u);
    EXPECT_EQ(icon->layerSelected->object().child(0)->name(), "CCardCollect_ItemCheck");
}

TEST_F(ItemIconTest, RawContentShowsTheSpritesPartOfItsTexture) {
    // With a mask name the picture is called RawImage and sits inside an ImageMask object; with an
    // empty one, as below, it is called Image.
    platform::RawImage* raw = icon->SetRawImageU2D("ui2_icon_coin", "ui2_weak_rect_white");
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->object().name(), "RawImage");
    EXPECT_EQ(raw->object().parent()->name(), "ImageMask");
    auto sprite = CUI::GetSprite("ui2_icon_coin");
    EXPECT_EQ(raw->texture, sprite->texture);
    // uv() holds the two corners as (min x, min y, max x, max y), while uvRect wants a position
    // and a size, so its z is the difference. A sprite from 0.25 to 0.75 would give 0.5.
    const glm::vec4 uv = sprite->uv();
    EXPECT_FLOAT_EQ(raw->uvRect.z, uv.z - uv.x);
    Frames(1);
    platform::RawImage* plain = icon->SetRawImageU2D("ui2_icon_coin", "");
    EXPECT_EQ(plain->object().name(), "Image");
}

}  // namespace
