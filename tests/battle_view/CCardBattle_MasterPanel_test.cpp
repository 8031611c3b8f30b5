// The summoner's HP bar, the HP cell bars, the card counts, the energy bar in both
// modes with its blinks, and the summoner panel from its template over a battle.
#include "battle_view/CCardBattle_MasterPanel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_Hero.h"
#include "battle_view/CCardBattle_HpBar.h"
#include "core/CSequenceMgrEx.h"
#include "design_data/CDesignData.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CPlayerData.h"
#include "tests/battle_view/HudWidgetScene.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Color;
using platform::Image;
using platform::Object;

// Turns channels of 0 to 255 into the 0 to 1 range of Color with full alpha, so 51 becomes 0.2.
Color Rgba(int r, int g, int b) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1);
}

// Takes the widgets from the real panel template instead of wiring them by hand, so the references
// between the parts are those of the resource.
class BarsTest : public HudWidgetScene {
protected:
    // The side is written right after the template is instantiated and before a frame runs, since
    // the panel's start depends on it. Null means that the resource or its component is missing.
    CCardBattle_MasterPanel* Panel(const std::string& side) {
        Object* o = cache->InstantiateResource("CCardBattle_MasterPanel", &Layer0()->transform());
        auto* p = o ? o->GetComponent<CCardBattle_MasterPanel>() : nullptr;
        if (p) p->side = side;
        return p;
    }
    CCardBattle_HpBar* Bar() {
        CCardBattle_MasterPanel* p = Panel("blue");
        return p ? p->hpBar.Get() : nullptr;
    }
    // A hidden point panel counts as 0 points, whatever children it still holds; that is the state
    // in which the bar shows a number instead.
    static int Points(CCardBattle_EnergyBar* e) {
        Object& p = e->tranEnergyPanel1->object();
        return p.activeSelf() ? static_cast<int>(p.childCount()) : 0;
    }
    static std::string PointSprite(CCardBattle_EnergyBar* e, int i) {
        Object* pt = e->tranEnergyPanel1->object().child(static_cast<std::size_t>(i));
        return pt->GetComponent<Image>()->sprite->name;
    }
    // A point gets a child when its blink overlay is added, so points with children are the
    // blinking ones.
    static int Blinking(CCardBattle_EnergyBar* e) {
        int n = 0;
        Object& p = e->tranEnergyPanel1->object();
        for (std::size_t i = 0; i < p.childCount(); ++i) n += p.child(i)->childCount() ? 1 : 0;
        return n;
    }
    static bool Blinks(CCardBattle_EnergyBar* e, int i) {
        return e->tranEnergyPanel1->object().child(static_cast<std::size_t>(i))->childCount() > 0;
    }
};

// ---- HP bar ----

TEST_F(BarsTest, PercentClampsAndTheMiddleBarFollowsInHalfASecond) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        CCardBattle_HpBar* bar = Bar();
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->W, 300);
        EXPECT_FLOAT_EQ(bar->H, 36);
        // The lowest value below is -5, so a threshold of -100 keeps the blink's colours out of
        // this test.
        bar->hpBlinkForeverValue = -100;  // no blinks here
        // The share is held between 0 and 1: 30 of 20 would be 1.5 and becomes 1. A maximum of
        // zero or less gives 0, so nothing is divided by it.
        struct Case {
            int a, b;
            float percent;
        } cases[] = {{30, 20, 1}, {-5, 20, 0}, {10, 20, 0.5f}, {7, 0, 0}, {3, -4, 0}, {20, 20, 1}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.a);
            bar->SetPercent(c.a, c.b);
            EXPECT_FLOAT_EQ(bar->PERCENT, c.percent);
            // The text shows the raw value even where the share is clamped, for example "30" or
            // "-5".
            EXPECT_EQ(bar->ttxt->text, std::to_string(c.a));
            // The inner area is 6 smaller than the 300 x 36 frame on both axes, so a share of 0.5
            // gives a width of 147.
            const glm::vec2 inner(c.percent * 294, 30);
            EXPECT_EQ(bar->fg->rectTransform().sizeDelta(), inner);
            // The front bar has jumped to its new width at once; only the middle bar needs the
            // half second.
            Run(Sec(0.5f) + 1e-4);
            EXPECT_NEAR(bar->mg->rectTransform().sizeDelta().x, inner.x, 1e-2f);
        }
        // Half way the middle bar lags behind the front one.
        bar->SetPercent(0, 20);
        Run(Sec(0.25f));
        // The last case left the bar full, so the middle one is now on its way from 294 to 0 and
        // must be strictly between them.
        EXPECT_GT(bar->mg->rectTransform().sizeDelta().x, 1.0f);
        EXPECT_LT(bar->mg->rectTransform().sizeDelta().x, 293.0f);
    }
}

TEST_F(BarsTest, BlinkStartsAtTheThresholdOncePerChange) {
    CCardBattle_HpBar* bar = Bar();
    bar->hpBlinkForeverValue = 1;
    bar->SetColorPrepared("green");
    bar->SetPercent(5, 10);
    EXPECT_EQ(bar->BlinkCount(), 0);
    bar->SetPercent(1, 10);
    EXPECT_EQ(bar->BlinkCount(), 1);
    // The threshold changes the colours as well: the green set above is replaced by the red
    // preset, without a call from outside.
    EXPECT_EQ(bar->fg->color, Rgba(200, 100, 80));
    EXPECT_EQ(bar->mgColor, Rgba(255, 220, 220));
    bar->SetPercent(1, 10);
    EXPECT_EQ(bar->BlinkCount(), 1);  // the same value again
    bar->SetPercent(0, 10);
    EXPECT_EQ(bar->BlinkCount(), 2);  // each change at or below adds one

    // A fresh bar with the default threshold 0 at value 0 does not blink.
    CCardBattle_HpBar* fresh = Bar();
    // A value of 0 is no change for a bar that already stands at 0, so no blink is added even
    // though 0 meets the threshold. The next value, -5, is a change and does count.
    fresh->SetPercent(0, 10);
    EXPECT_EQ(fresh->BlinkCount(), 0);
    fresh->SetPercent(-5, 20);
    EXPECT_EQ(fresh->BlinkCount(), 1);
    // The blink takes the frame's colour to white and back without end.
    Image* own = fresh->object().GetComponent<Image>();
    const Color start = own->color;
    Run(Sec(0.5f));
    EXPECT_NEAR(own->color.r, 1.0f, 1e-3f);
    Run(Sec(0.5f));
    EXPECT_NEAR(own->color.r, start.r, 1e-3f);
    // Half a second leads to white and half a second back. The third half reaches white again,
    // which shows that the blink repeats.
    Run(Sec(0.5f));
    EXPECT_NEAR(own->color.r, 1.0f, 1e-3f);
    // CleanBlink puts the bars back at once; the blink itself goes on.
    fresh->mg->rectTransform().SetSizeDelta({100, 30});
    fresh->CleanBlink();
    EXPECT_EQ(fresh->mg->rectTransform().sizeDelta(), fresh->InnerSize());
    EXPECT_EQ(fresh->mg->color, fresh->mgColor);
}

TEST_F(BarsTest, PresetsSizeTextFlipAlphaAndTest) {
    CCardBattle_HpBar* bar = Bar();
    struct Case {
        const char* name;
        Color fg, mg;
    } cases[] = {
        {"blue", Rgba(80, 100, 200), Rgba(220, 220, 255)},
        {"red", Rgba(200, 100, 80), Rgba(255, 220, 220)},
        {"green", Rgba(100, 200, 80), Rgba(200, 255, 200)},
        {"purple", Rgba(200, 70, 200), Rgba(255, 128, 255)},
    };
    for (const Case& c : cases) {
        bar->SetColorPrepared(c.name);
        EXPECT_EQ(bar->fg->color, c.fg) << c.name;
        EXPECT_EQ(bar->mg->color, c.mg) << c.name;
        EXPECT_EQ(bar->mgColor, c.mg) << c.name;
    }
    // An unknown name leaves all colours as the last valid preset set them, here purple.
    bar->SetColorPrepared("orange");
    EXPECT_EQ(bar->fg->color, cases[3].fg);
    EXPECT_EQ(bar->mgColor, cases[3].mg);

    bar->SetPercent(1, 2);
    // A share of 0.5 of the inner width, 200 - 6 = 194, gives 97, and the height is 20 - 6 = 14.
    // The middle bar follows a new size at once, without the delay it has for a new value.
    bar->SetSize(200, 20);
    EXPECT_EQ(platform::RectTransform::Of(bar->object()).rect().size(), glm::vec2(200, 20));
    for (Image* i : {bar->bg.Get(), bar->mg.Get(), bar->fg.Get()})
        EXPECT_EQ(i->rectTransform().sizeDelta(), glm::vec2(97, 14));

    bar->SetTextSize(30);
    EXPECT_TRUE(bar->ttxt->object().activeSelf());
    EXPECT_FLOAT_EQ(bar->ttxt->fontSize, 30);
    bar->SetFlipText(true);
    EXPECT_EQ(bar->ttxt->transform().localScale(), glm::vec3(-1, 1, 1));
    bar->SetFlipText(false);
    EXPECT_EQ(bar->ttxt->transform().localScale(), glm::vec3(1, 1, 1));
    // A text size of 0 hides the number; a size above 0 shows it.
    bar->SetTextSize(0);
    EXPECT_FALSE(bar->ttxt->object().activeSelf());
    bar->SetFlipText(true);  // a hidden number is left alone
    EXPECT_EQ(bar->ttxt->transform().localScale(), glm::vec3(1, 1, 1));

    // Alpha is given as 0 to 255, so 51 / 255 = 0.2. It is written to the frame and its bars and
    // leaves their colour channels alone.
    bar->SetAlpha(51);
    for (Image* i :
         {bar->object().GetComponent<Image>(), bar->bg.Get(), bar->mg.Get(), bar->fg.Get()})
        EXPECT_NEAR(i->color.a, 0.2f, 1e-4f);
    EXPECT_EQ(bar->fg->color.r, cases[3].fg.r);

    bar->PERCENT = 1.0f;
    // A share of 1 gives 50 of 100, which leaves the share at 0.5 for the second call.
    bar->Test();
    EXPECT_EQ(bar->hpCurValue, 50);
    EXPECT_EQ(bar->hpMaxValue, 100);
    bar->Test();  // 0.5 truncates to 0
    EXPECT_EQ(bar->hpCurValue, 0);
}

TEST_F(BarsTest, GridCellsFillTheRectangleAndGrayAboveTheValue) {
    auto& root = Rect("Grid", {110, 20});
    auto& content = Rect("Content", {110, 20}, &root.object());
    auto* layout = content.object().AddComponent<platform::GridLayoutGroup>();
    auto& cell = Rect("Cell", {10, 10}, &content.object());
    CUtil::NewImage("Image", &cell.object());
    // A component added to an active object would wake at once with empty references. The root is
    // therefore switched off until the panel and the layout are assigned.
    root.object().SetActive(false);
    auto* grid = root.object().AddComponent<CCardBattle_HpBarGridStyle>();
    grid->contentPanel = &content;
    grid->gridLayoutGroup = layout;
    root.object().SetActive(true);  // wakes: 5 cells, 3 filled
    ASSERT_EQ(content.object().childCount(), 5u);
    // The width loses 6 for the border and 2 for each gap: (110 - 6 - 4 * 2) / 5 = 19.2. The
    // height is 20 - 6 = 14.
    EXPECT_FLOAT_EQ(layout->cellSize.x, 19.2f);
    EXPECT_FLOAT_EQ(layout->cellSize.y, 14.0f);
    auto cellColor = [&](int i) {
        return content.object()
            .child(static_cast<std::size_t>(i))
            ->child(0)
            ->GetComponent<Image>()
            ->color;
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cellColor(i), i < 3 ? CCardBattle_HpBarGridStyle::kHpColor
                                      : CCardBattle_HpBarGridStyle::kGrayColor);
    // The picture inside a cell does not grow with the grid by itself, so its size is checked
    // against the cell size.
    EXPECT_EQ(
        content.object().child(4)->child(0)->GetComponent<Image>()->rectTransform().sizeDelta(),
        glm::vec2(19.2f, 14.0f));
    grid->SetMaxValue(2);
    EXPECT_EQ(content.object().childCount(), 2u);
    // Two cells have a single gap: (110 - 6 - 2) / 2 = 51.
    EXPECT_FLOAT_EQ(layout->cellSize.x, (110 - 6 - 2) / 2.0f);
    grid->SetColor(Rgba(10, 20, 30));
    // SetValue only repaints the cells here; the stored value stays 3, so code that reads the
    // field afterwards does not see the 1.
    grid->SetValue(1);
    EXPECT_EQ(grid->value, 3);  // the field is not changed
    EXPECT_EQ(cellColor(0), Rgba(10, 20, 30));
    EXPECT_EQ(cellColor(1), CCardBattle_HpBarGridStyle::kGrayColor);
}

TEST_F(BarsTest, HeroCellsClampTheBarAndColourBySide) {
    // The bar's width is n cells, 2 between neighbours and 4 for the border: 10 * 10 + 9 * 2 + 4 =
    // 122, 22 + 4 = 26, and 3 * 22 + 2 * 2 + 4 = 74. Few cells are 22 wide, while ten are narrowed
    // to 10.
    struct Case {
        const char* side;
        int n;
        float width, cell;
        Color bg;
    } cases[] = {
        {"blue", 10, 122, 10, Rgba(50, 100, 255)},
        {"red", 1, 26, 22, Rgba(128, 0, 0)},
        {"", 3, 74, 22, Rgba(128, 128, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        auto& root = Rect("HeroBar", {50, 20});
        CUtil::NewImage("bg", &root.object());
        root.object().AddComponent<Image>();
        Image* templ[3];
        for (int k = 0; k < 3; ++k) templ[k] = CUtil::NewImage("cell", &root.object());
        auto* bar = root.object().AddComponent<CCardBattle_HeroHpBar2D>();
        bar->blue = templ[0];
        bar->red = templ[1];
        bar->gray = templ[2];
        // The bar reads its side and HP through the shown hero and its logic data, so this chain
        // has to be complete before the first frame.
        auto hero = std::make_shared<FakeHeroData>();
        hero->pLogicHeroData = std::make_shared<CCardBattleHeroData>();
        hero->pLogicHeroData->side = c.side;
        auto* shown =
            platform::Scene::Current().CreateObject("Hero")->AddComponent<CCardBattle_Hero>();
        shown->pHeroData = hero;
        bar->pHero = shown;
        Frames(1);
        // The cells in the bar are copies; the three templates themselves must be hidden once the
        // bar has started.
        for (Image* t : templ) EXPECT_FALSE(t->object().activeSelf());
        EXPECT_EQ(bar->bg->color, c.bg);
        // The background and the templates are children as well, so the first new cell is found
        // behind the ones counted here.
        const std::size_t before = root.object().childCount();
        bar->SetValue(c.n);
        EXPECT_FLOAT_EQ(root.rect().width, c.width);
        EXPECT_FLOAT_EQ(root.rect().height, 20);
        ASSERT_EQ(root.object().childCount(), before + static_cast<std::size_t>(c.n));
        Object* first = root.object().child(before);
        EXPECT_TRUE(first->activeSelf());
        EXPECT_FLOAT_EQ(platform::RectTransform::Of(*first).sizeDelta().x, c.cell);
        // Cells start 2 inside the left edge. For three cells the first centre is 2 - 37 + 11 =
        // -24; for one cell it is 2 - 13 + 11 = 0, the middle.
        EXPECT_FLOAT_EQ(first->transform().localPosition().x, 2 - c.width / 2 + c.cell / 2);
        // The template is chosen by the side, and anything other than blue or red falls to the
        // gray one.
        const int k = std::string(c.side) == "blue" ? 0 : std::string(c.side) == "red" ? 1 : 2;
        EXPECT_EQ(first->GetComponent<Image>()->color, templ[k]->color);
        bar->SetValue(0);  // nothing, and no division by zero
        EXPECT_EQ(root.object().childCount(), before + static_cast<std::size_t>(c.n));
        hero->pLogicHeroData->hp = 2;
        bar->Refresh();  // at least five cells
        // No frame has run since SetValue, so the earlier cells are still among the children. With
        // an HP of 2 the refresh adds five new ones, its minimum.
        EXPECT_EQ(root.object().childCount(), before + static_cast<std::size_t>(c.n) + 5);
        bar->SetAlpha(128);
        EXPECT_NEAR(first->GetComponent<Image>()->color.a, 128 / 255.0f, 1e-4f);
    }
}

// ---- counts ----

TEST_F(BarsTest, PileAndFolderCountsDimTheEmptyFolder) {
    CCardBattle_MasterPanel* p = Panel("red");
    CCardBattle_CardPile* pile = p->infoStatBar->pPile.Get();
    CCardBattle_CardFolder* folder = p->infoStatBar->pFolder.Get();
    ASSERT_NE(pile, nullptr);
    ASSERT_NE(folder, nullptr);
    EXPECT_NE(folder->cardContainer.Get(), nullptr);
    const Color dark(48 / 255.0f, 48 / 255.0f, 48 / 255.0f, 1);
    // The picture is white above zero and dark otherwise, so -3 is treated like an empty hand,
    // while the text still shows the number as given.
    struct Case {
        int n;
        const char* text;
        bool white;
    } cases[] = {{0, "0", false}, {1, "1", true}, {-3, "-3", false}, {12, "12", true}};
    Image* pic = folder->object().GetComponent<Image>();
    for (const Case& c : cases) {
        folder->SetCount(c.n);
        pile->SetCount(c.n);
        EXPECT_EQ(folder->GetCount(), c.n);
        EXPECT_EQ(folder->ttxt->text, c.text);
        EXPECT_EQ(pile->ttxt->text, c.text);
        EXPECT_EQ(pile->GetCount(), c.n);
        EXPECT_EQ(pic->color, c.white ? Color::White() : dark) << c.n;
    }
}

// ---- energy bar ----

TEST_F(BarsTest, EnergyPointsAndCountMode) {
    CCardBattle_EnergyBar* e = Panel("blue")->energyBar.Get();
    ASSERT_NE(e, nullptr);
    // The checks wait for one frame, so the bar has started and knows its size.
    Frames(1);
    EXPECT_EQ(e->columnCount, 5);
    EXPECT_FLOAT_EQ(e->barWidth, 150);
    EXPECT_FLOAT_EQ(e->barHeight, 30);
    auto& rect = platform::RectTransform::Of(e->object());
    // Up to a maximum of 5 the bar draws one point per unit; the cases with 6 and 7 switch to an
    // icon with a count. It is the maximum that decides, not the energy: 2 of 6 already shows
    // "x2". A maximum of 0 collapses the bar to height 0.
    struct Case {
        int energy, max, points, filled;
        float height;
        bool count;
    } cases[] = {
        {3, 5, 5, 3, 30, false}, {0, 0, 0, 0, 0, false}, {5, 5, 5, 5, 30, false},
        {7, 7, 0, 0, 30, true},  {2, 6, 0, 0, 30, true}, {0, 3, 3, 0, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        e->SetValue(c.energy, c.max);
        EXPECT_EQ(Points(e), c.points);
        int filled = 0;
        // Filled and empty points differ by their sprite alone, so the sprite's name tells them
        // apart.
        for (int i = 0; i < c.points; ++i) filled += PointSprite(e, i) == "master_energy_point";
        EXPECT_EQ(filled, c.filled);
        EXPECT_FLOAT_EQ(rect.rect().height, c.height);
        EXPECT_EQ(e->tranEnergyPanel2->object().activeSelf(), c.count);
        if (c.count) {
            EXPECT_EQ(e->energyText->text, "x" + std::to_string(c.energy));
        }
    }
    // Points sit centred in their cells of a 150 x 30 row.
    e->SetValue(3, 5);
    Object& row = e->tranEnergyPanel1->object();
    // Five columns in a width of 150 make cells of 30, so the first centre is -75 + 15 = -60 and
    // the last one is 60.
    EXPECT_FLOAT_EQ(row.child(0)->transform().localPosition().x, -60);
    EXPECT_FLOAT_EQ(row.child(4)->transform().localPosition().x, 60);
    EXPECT_FLOAT_EQ(row.child(0)->transform().localPosition().y, 0);
    EXPECT_EQ(platform::RectTransform::Of(*row.child(0)).sizeDelta(), glm::vec2(30, 30));
    EXPECT_EQ(row.child(0)->name(), "master_energy_point");
}

TEST_F(BarsTest, TwoRowsWhenTheColumnsAreFewer) {
    CCardBattle_EnergyBar* e = Panel("blue")->energyBar.Get();
    Frames(1);
    e->columnCount = 2;
    // Three points in two columns need two rows of 30, so the height is 60. Having more points
    // than columns wraps them and does not start the count mode.
    e->SetValue(1, 3);
    auto& rect = platform::RectTransform::Of(e->object());
    EXPECT_FLOAT_EQ(rect.rect().height, 60);
    Object& row = e->tranEnergyPanel1->object();
    EXPECT_FLOAT_EQ(row.child(0)->transform().localPosition().y, 15);
    EXPECT_FLOAT_EQ(row.child(2)->transform().localPosition().y, -15);
    // Cells are now 150 / 2 = 75 wide. The third point opens the second row at -75 + 37.5 = -37.5,
    // with y at -15 below the middle.
    EXPECT_FLOAT_EQ(row.child(2)->transform().localPosition().x, -37.5f);
}

TEST_F(BarsTest, TailBlinksSurviveRefreshesAndStopForgetsThem) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        CCardBattle_EnergyBar* e = Panel("blue")->energyBar.Get();
        Frames(1);
        e->SetValue(3, 5);
        // The tail is counted back from the last filled point: with 3 filled, points 1 and 2 blink
        // and point 0 does not.
        e->BlinkTailPoint(2);
        EXPECT_EQ(Blinking(e), 2);
        EXPECT_TRUE(Blinks(e, 1));
        EXPECT_TRUE(Blinks(e, 2));
        EXPECT_FALSE(Blinks(e, 0));
        e->BlinkTailPoint(2);  // no second overlay
        for (int i = 0; i < 5; ++i)
            EXPECT_LE(
                e->tranEnergyPanel1->object().child(static_cast<std::size_t>(i))->childCount(), 1u);
        Object* blink = e->tranEnergyPanel1->object().child(2)->child(0);
        EXPECT_EQ(blink->name(), "blink");
        Image* overlay = blink->GetComponent<Image>();
        // The overlay's alpha rises evenly over one second: 0.5 half way and 1 at the end.
        Run(Sec(0.5f));
        EXPECT_NEAR(overlay->color.a, 0.5f, 1e-3f);
        Run(Sec(0.5f));
        EXPECT_NEAR(overlay->color.a, 1.0f, 1e-3f);

        // Too little energy: nothing blinks, the count is remembered.
        e->SetValue(1, 5);
        EXPECT_EQ(Blinking(e), 0);
        // The number asked for outlives a refresh that cannot show it. The caller therefore need
        // not ask again when the energy returns.
        EXPECT_EQ(e->tailBlinkCount, 2);
        // The tail moves with the new value: with 4 filled, the remembered two are now points 2
        // and 3.
        e->SetValue(4, 5);
        EXPECT_EQ(Blinking(e), 2);
        EXPECT_TRUE(Blinks(e, 3));
        EXPECT_TRUE(Blinks(e, 2));

        e->StopBlink();
        EXPECT_EQ(Blinking(e), 0);
        // Stopping clears the remembered number as well as the overlays, so the refresh below
        // cannot bring the blink back.
        EXPECT_EQ(e->tailBlinkCount, 0);
        e->SetValue(4, 5);
        EXPECT_EQ(Blinking(e), 0);

        // Count mode neither blinks nor remembers, and its stop still forgets.
        e->SetValue(8, 8);
        e->BlinkTailPoint(3);
        EXPECT_EQ(e->tailBlinkCount, 0);
        e->SetValue(3, 5);
        // The request is made while points are shown and stopped in count mode. If the stop
        // cleared nothing there, the blink would return with the points.
        e->BlinkTailPoint(1);
        e->SetValue(8, 8);
        e->StopBlink();
        e->SetValue(3, 5);
        EXPECT_EQ(Blinking(e), 0);
    }
}

TEST_F(BarsTest, FlipMirrorsThePointsAndRightAlignsTheCount) {
    CCardBattle_EnergyBar* e = Panel("blue")->energyBar.Get();
    auto* layout = e->tranEnergyPanel2->object().GetComponent<platform::HorizontalLayoutGroup>();
    e->SetFlipEnergy(true);
    EXPECT_EQ(e->tranEnergyPanel1->transform().localScale(), glm::vec3(-1, 1, 1));
    // The count is moved by its alignment; a negative scale would turn its text into mirror
    // writing.
    EXPECT_EQ(layout->childAlignment, platform::TextAnchor::MiddleRight);
    e->SetFlipEnergy(false);
    EXPECT_EQ(e->tranEnergyPanel1->transform().localScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(layout->childAlignment, platform::TextAnchor::MiddleLeft);
}

// ---- summoner panel over a battle ----

class MasterPanelTest : public BarsTest {
protected:
    // The battle and the player are process-wide, so each test starts them anew. The data folder
    // is set before the preferences and the player are reset, and the data tables are loaded
    // before the player's heroes are built.
    void SetUp() override {
        BarsTest::SetUp();
        // Process id and test name make the folder unique, so test processes running side by side
        // do not share files. A folder left by an earlier run is removed first.
        root_ = std::filesystem::temp_directory_path() /
                ("hud_panel_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        platform::DataFolder::SetRoot(root_);
        platform::Preferences::ResetForTests();
        CCardBattle::EndCardBattle();
        CPlayerData::ResetForTests();
        CDataTable::Init();
        CPlayerData::GetInstance()->SimHeroSystem();
    }
    // The battle ends before the player is reset, and the data root is released before its folder
    // is deleted. The base class comes last because it set up the scene first.
    void TearDown() override {
        CCardBattle::EndCardBattle();
        CPlayerData::ResetForTests();
        platform::Preferences::ResetForTests();
        platform::DataFolder::SetRoot({});
        std::filesystem::remove_all(root_);
        BarsTest::TearDown();
    }
    // Creates and starts a story battle and returns its field, so each test reads the expected
    // numbers from the rules instead of fixing them.
    CCardBattleField* StartBattle() {
        EXPECT_NE(CCardBattle::CreateMainStorySpeedBattle(1), nullptr);
        CCardBattle::StartCardBattle();
        return CCardBattle::GetCardBattleField();
    }
    std::filesystem::path root_;
};

TEST_F(MasterPanelTest, StartShowsTheSnapshotAndRedIsMirrored) {
    CCardBattleField* field = StartBattle();
    ASSERT_NE(field, nullptr);
    for (const char* side : {"blue", "red"}) {
        SCOPED_TRACE(side);
        CCardBattle_MasterPanel* p = Panel(side);
        Frames(2);
        const auto data = field->GetMasterData(side);
        CCardBattle_HpBar* bar = p->hpBar.Get();
        // The panel raises the threshold from its default 0 to 1 when it starts with battle data.
        EXPECT_EQ(bar->hpBlinkForeverValue, 1);
        EXPECT_EQ(bar->hpCurValue, data->hp);
        EXPECT_EQ(bar->ttxt->text, std::to_string(data->hp));
        EXPECT_FLOAT_EQ(bar->W, 300);
        EXPECT_EQ(bar->fg->color, Rgba(100, 200, 80));
        EXPECT_FLOAT_EQ(bar->ttxt->fontSize, 30);
        const bool red = std::string(side) == "red";
        EXPECT_EQ(bar->transform().localScale(), red ? glm::vec3(-1, 1, 1) : glm::vec3(1, 1, 1));
        // The number is mirrored a second time inside the mirrored bar. The two factors of -1
        // cancel out, so the text reads the right way round.
        EXPECT_EQ(bar->ttxt->transform().localScale(),
                  red ? glm::vec3(-1, 1, 1) : glm::vec3(1, 1, 1));
        EXPECT_EQ(p->energyBar->tranEnergyPanel1->transform().localScale(),
                  red ? glm::vec3(-1, 1, 1) : glm::vec3(1, 1, 1));
        EXPECT_EQ(p->energyBar->energy, data->energy);
        // The player's side shows no hand count.
        EXPECT_EQ(p->infoStatBar->pFolder.Get() == nullptr, !red);
        p->RefreshAll();
        EXPECT_EQ(p->infoStatBar->pPile->GetCount(), data->cardGroupCount);
        // With a maximum above 5 the bar is in count mode and Points gives 0, so the check holds
        // for either kind of battle data.
        EXPECT_EQ(Points(p->energyBar.Get()), data->maxEnergy <= 5 ? data->maxEnergy : 0);
        if (red) {
            EXPECT_EQ(p->infoStatBar->pFolder->GetCount(),
                      static_cast<int>(field->GetCardList("red").size()));
        }
    }
}

TEST_F(MasterPanelTest, RefreshesFollowTheField) {
    CCardBattleField* field = StartBattle();
    CCardBattle_MasterPanel* p = Panel("red");
    Frames(2);
    CCardBattleMaster* m = field->GetMasterBySide("red");
    // The master is changed directly, without an event, so the panel shows the old HP until it is
    // told to refresh.
    m->masterHP = 1;
    p->RefreshHp();
    EXPECT_EQ(p->hpBar->hpCurValue, 1);
    EXPECT_EQ(p->hpBar->BlinkCount(), 1);  // the summoner at 1 HP blinks red
    m->masterEnergy = 2;
    m->maxMasterEnergy = 4;
    p->RefreshEnergy();
    EXPECT_EQ(Points(p->energyBar.Get()), 4);
    // GetCardList gives access to the field's own list, so clearing it empties the real hand and
    // not a copy.
    field->GetCardList("red").clear();
    p->RefreshCardGroupCount();
    p->RefreshHandCardCount();
    EXPECT_EQ(p->infoStatBar->pFolder->GetCount(), 0);
    EXPECT_EQ(p->infoStatBar->pPile->GetCount(), field->GetMasterData("red")->cardGroupCount);
}

TEST_F(MasterPanelTest, WithoutABattleThePanelStartsAndRefreshesSafely) {
    CCardBattle_MasterPanel* p = Panel("red");
    Frames(2);
    EXPECT_EQ(p->hpBar->hpCurValue, 0);
    EXPECT_EQ(p->hpBar->hpBlinkForeverValue, 0);  // no snapshot: not set up
    // Mirroring depends on the side alone and is done even when there is no battle to read from.
    EXPECT_EQ(p->hpBar->transform().localScale(), glm::vec3(-1, 1, 1));
    p->RefreshAll();
    EXPECT_EQ(p->infoStatBar->pPile->GetCount(), 0);
    CCardBattle_MasterPanel* blue = Panel("blue");
    Frames(2);
    EXPECT_EQ(blue->infoStatBar->pFolder.Get(), nullptr);
    // The blue panel has no folder widget any more, so this refresh must cope with a null one.
    blue->RefreshHandCardCount();
}

}  // namespace
