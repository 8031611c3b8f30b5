// The card and skill detail pop-ups played through their templates in the booted game:
// opened from a test list by card kind, level rows and skill blocks, skill taps opening the
// skill pop-up over the hero pop-up, the passive's tap, the battle's blinking row, the
// button bar, the magic card's lines, the detail item and bad design rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle_rules/CCardBattleSkillDefine.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_HeroRangeTips.h"
#include "collection_ui/CCardCollect_CardDetail2.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardCollect_CardDetailByKind.h"
#include "collection_ui/CCardCollect_SkillCardDetail.h"
#include "collection_ui/CCardCollect_SkillCardDetailItem.h"
#include "collection_ui/CCardCollect_SkillDetail.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "design_data/CDesignTables.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CCardData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CCanvas.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;

// A point of the dark background outside every pop-up's box.
const glm::vec2 kBackground{360, 40};

// Every call builds a new CCardData, so two calls with the same id give separate objects; the
// tests therefore compare cards by cardDId and not by pointer.
std::shared_ptr<CCardData> Card(const std::string& did, int quality = 0) {
    return std::make_shared<CCardData>(did, quality);
}

// Null counts as inactive, so an expected false also passes for an object that does not exist.
// activeInHierarchy makes a hidden parent count too.
bool Active(const Object* o) {
    return o && o->activeInHierarchy();
}

std::string TextOf(const platform::Label* l) {
    return l ? l->text : "<none>";
}

// T may be a base class: asking for CCardCollect_CardDetailBase finds the hero and the magic
// pop-up alike, which the closing checks rely on.
template <typename T>
std::vector<T*> On(int layer) {
    return CUI::GetUIs<T>(layer);
}

class DetailPopupsTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test touches the canvas or
    // the design tables of a game that did not boot.
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }

    // A card list item on layer 8 that opens the card's pop-up on layer 9 when tapped,
    // as every card list does.
    Object* Entry(const std::shared_ptr<CCardData>& card, glm::vec2 at) {
        Object* layer = CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1);
        CCardCollect_CardListItem* item =
            CSomeObjectPoolHelper::CreateCardListItem(card, &layer->transform());
        // ASSERT_NE returns without a value and does not compile in a function that returns a
        // pointer. So the failure is recorded here and null goes back to the caller, who has to
        // check it.
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        auto& rt = platform::RectTransform::Of(item->object());
        rt.SetAnchoredPosition(at);
        rt.object().transform().SetLocalScale(glm::vec3(0.6f));
        auto* clicker = item->object().AddComponent<CImageClicker>();
        // The lambda holds its own shared_ptr copy, so the card lives as long as the callback
        // does, even though callers pass a temporary such as Card(c.did).
        clicker->SetCallback(
            [card](std::any, std::vector<std::any>&) {
                CCardCollect::ShowCardDetail(card, CUI::LAYER_UI_LAYER2, false);
            },
            nullptr);
        return &item->object();
    }
    // The pop-up opened without the list, on layer 9, started.
    template <typename T>
    T* Open(const std::shared_ptr<CCardData>& card, bool buttons = false) {
        // The cast doubles as a check of the kind: a card that opens another class of pop-up, or
        // none, gives null and is reported with its id. With the base class as T, either kind
        // passes.
        auto* ui = dynamic_cast<T*>(CCardCollect::ShowCardDetail(card, CUI::LAYER_UI_LAYER2, buttons));
        EXPECT_NE(ui, nullptr) << card->cardDId;
        // The pop-up fills its rows and texts while frames run, so a caller may read its fields
        // right after Open but should not expect later changes to show without further frames.
        ScreenDriver::Frames(3);
        return ui;
    }
    static CCardCollect_CardDetailItem2* Row(CCardCollect_CardDetail2* ui, int i) {
        // The index is not checked; callers pass 0 to 2, where row i stands for level i + 1. The
        // result is null when the row object is gone.
        return ui->detailItems[static_cast<std::size_t>(i)].Get();
    }
    // Puts a copy of a card row under a new id with changes.
    template <typename F>
    static std::string FixtureCard(const std::string& from, const std::string& id, F change) {
        // The source row must exist, as it is dereferenced unchecked. Working on a copy leaves the
        // original card's own fields alone, and CardId is changed along with the key so that the
        // row and its place in the table agree.
        auto row = std::make_shared<CCardDesignDataDetail>(*CCardDesignData::GetData(from));
        row->CardId = id;
        change(*row);
        CCardDesignData::PutRow(id, row);
        return id;
    }

    ScreenDriver driver{"detail_popups"};
};

// The kind column decides which of two lists must hold one pop-up. An empty kind, as for 8001,
// means that the tap opens nothing at all, and posId is not looked at for it or for the magic
// card.
TEST_F(DetailPopupsTest, ACardOpensThePopUpOfItsKindAndTheBackgroundClosesIt) {
    struct Case {
        const char* did;
        const char* kind;  // "hero", "magic" or ""
        int posId;
    } cases[] = {{"1005", "hero", 1}, {"2011", "hero", 2}, {"5001", "hero", 1},
                 {"3001", "magic", 0}, {"8001", "", 0}};
    float x = -250;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.did);
        Object* entry = Entry(Card(c.did), {x, -500});
        ASSERT_NE(entry, nullptr);
        // Earlier entries stay on the layer, so the next one is put beside them: x runs -250,
        // -130, -10, 110, 230. At one shared position a tap could land on the wrong card.
        x += 120;
        ScreenDriver::Frames(2);
        ScreenDriver::Tap(*entry);
        ScreenDriver::Frames(2);
        const auto heroes = On<CCardCollect_CardDetail2>(CUI::LAYER_UI_LAYER2);
        const auto magics = On<CCardCollect_SkillCardDetail>(CUI::LAYER_UI_LAYER2);
        // Both counts are asserted before the first elements are read, which also proves that a
        // hero card does not open the magic pop-up as well, and the other way round.
        ASSERT_EQ(heroes.size(), std::string(c.kind) == "hero" ? 1u : 0u);
        ASSERT_EQ(magics.size(), std::string(c.kind) == "magic" ? 1u : 0u);
        if (!heroes.empty()) {
            EXPECT_EQ(heroes[0]->posId, c.posId);
            EXPECT_EQ(heroes[0]->pCardData->cardDId, c.did);
            // A read-only list: no button bar.
            EXPECT_FALSE(Active(&heroes[0]->transButtonPanel->object()));
        }
        if (!magics.empty()) {
            EXPECT_EQ(magics[0]->pCardData->cardDId, c.did);
        }
        // A tap inside the box keeps it; the background closes it.
        ScreenDriver::TapAt({100, 608});
        EXPECT_EQ(On<CCardCollect_CardDetailBase>(CUI::LAYER_UI_LAYER2).size(),
                  std::string(c.kind).empty() ? 0u : 1u);
        ScreenDriver::TapAt(kBackground);
        // The closing tap is followed by one frame before the layer is counted, so that the
        // removal has taken effect.
        ScreenDriver::Frames(1);
        EXPECT_TRUE(On<CCardCollect_CardDetailBase>(CUI::LAYER_UI_LAYER2).empty());
    }
}

// Expected values come from the card's own getters at levels 1 to 3, so the test checks that each
// row asks for its own level and does not depend on the numbers in the design tables.
TEST_F(DetailPopupsTest, HeroRowsShowEachLevelsHpAndItsFirstTwoSkills) {
    auto card = Card("1005", 2);
    auto* ui = Open<CCardCollect_CardDetail2>(card);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->detailItems.size(), 3u);
    // The card face shows this card.
    ASSERT_NE(ui->cardBattle_Card.Get(), nullptr);
    EXPECT_EQ(ui->cardBattle_Card->pCardData->imageId, "1005");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CCardCollect_CardDetailItem2* row = Row(ui, i);
        ASSERT_NE(row, nullptr);
        const int lv = i + 1;
        EXPECT_EQ(row->level, lv);
        EXPECT_TRUE(Active(row->goContentPanel.Get()));
        EXPECT_FALSE(Active(row->emptyContentPanel.Get()));
        EXPECT_EQ(TextOf(row->textLevel.Get()), std::to_string(lv));
        // The shown HP is the configured HP of the level plus the card's extra HP, which does not
        // depend on the level. A row showing just the configured value would fail for a card with
        // a bonus.
        EXPECT_EQ(TextOf(row->textHp.Get()),
                  std::to_string(card->GetConfigHPByLevel(lv) + card->extHP()));
        const std::vector<std::string> names = card->GetSkillNameList(lv);
        // Two names are needed before names[0] and names[1] may be read.
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(TextOf(row->textSkillName1.Get()), CUtil::ReplaceSkillName(names[0]));
        EXPECT_EQ(TextOf(row->textSkillName2.Get()), CUtil::ReplaceSkillName(names[1]));
        EXPECT_EQ(TextOf(row->textSkillValue2.Get()),
                  std::to_string(card->GetSkillAtk(names[1], lv)));
        const auto* second = CCardBattleSkillDefine::GetCardSkillConfig(names[1], lv);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(TextOf(row->textRange2.Get()),
                  CCardBattleSkillDefine::GetSkillRangeName(second->SkillRange));
        // Only the plain melee attack has no range-tips mark; every range is named.
        const auto* first = CCardBattleSkillDefine::GetCardSkillConfig(names[0], lv);
        ASSERT_NE(first, nullptr);
        const bool plainMelee = first->SkillType == "normal" && first->SkillRange == "melee";
        EXPECT_TRUE(Active(&row->textRange1->object()));
        EXPECT_EQ(Active(row->goRangeTips1.Get()), !plainMelee);
        EXPECT_TRUE(Active(row->goRangeTips2.Get()));
        // The row frame belongs to the battle view. No level was set on this pop-up, so it stays
        // hidden in all three rows.
        EXPECT_FALSE(Active(row->goRect.Get()));
    }
    // Level 3 lists three skills; the row has two blocks.
    EXPECT_EQ(card->GetSkillNameList(3).size(), 3u);
    // The passive: its text and the details mark of a passive that casts a skill.
    EXPECT_EQ(TextOf(ui->textSpecailSkill.Get()).rfind("守护之光：", 0), 0u)
        << TextOf(ui->textSpecailSkill.Get());
    EXPECT_TRUE(Active(&ui->imgDetail->object()));
}

TEST_F(DetailPopupsTest, ATappedSkillOpensTheSkillPopUpOverTheHeroPopUp) {
    // The plain melee attack of a front-row hero takes no tap and shows no mark.
    auto* melee = Open<CCardCollect_CardDetail2>(Card("1001"));
    ASSERT_NE(melee, nullptr);
    const auto* attack = CCardBattleSkillDefine::GetCardSkillConfig(Card("1001")->GetSkillNameList(1)[0], 1);
    // This guards the premise: should the design data give 1001 another first skill, the test
    // stops here and not at a puzzling failure of the tap check below.
    ASSERT_TRUE(attack && attack->SkillType == "normal" && attack->SkillRange == "melee");
    EXPECT_FALSE(Active(Row(melee, 0)->goRangeTips1.Get()));
    ScreenDriver::Tap(*Row(melee, 0)->goDetail1.Get());
    ScreenDriver::Frames(2);
    EXPECT_TRUE(On<CCardCollect_SkillDetail>(CUI::LAYER_UI_COVER).empty());
    // The first pop-up has to go before the next opens, since the count of hero pop-ups further
    // down expects exactly one on this layer.
    melee->DestroySelf();
    ScreenDriver::Frames(1);

    auto* ui = Open<CCardCollect_CardDetail2>(Card("2011"));
    ASSERT_NE(ui, nullptr);
    // Set before the tap, because the value is handed on when the skill pop-up opens: it is found
    // again in the skill pop-up and in its range tips.
    ui->battleType = 2;
    // Row index 1 is level 2, and goDetail2 is the second block, hence the name from
    // GetSkillNameList(2)[1] and the expected skill level 2.
    CCardCollect_CardDetailItem2* row = Row(ui, 1);

    const std::string name = Card("2011")->GetSkillNameList(2)[1];
    ScreenDriver::Tap(*row->goDetail2.Get());
    ScreenDriver::Frames(3);
    auto skills = On<CCardCollect_SkillDetail>(CUI::LAYER_UI_COVER);
    ASSERT_EQ(skills.size(), 1u);
    CCardCollect_SkillDetail* skill = skills[0];
    EXPECT_EQ(skill->skillName, name);
    EXPECT_EQ(skill->skillLevel, 2);
    EXPECT_EQ(skill->posId, 2);
    EXPECT_EQ(skill->battleType, 2);
    EXPECT_EQ(TextOf(skill->textSkillName.Get()), name);
    const auto* srow = CCardBattleSkillDefine::GetCardSkillConfig(name, 2);
    ASSERT_NE(srow, nullptr);
    // InfoText builds the expected string as well, so this proves which skill row reached the
    // label, not the wording of the text.
    EXPECT_EQ(TextOf(skill->textSkillInfo.Get()), CCardCollect_SkillDetail::InfoText(*srow));
    // Its energy cost, in the shadow text.
    ASSERT_GT(std::stoi(srow->SkillCost), 0);
    EXPECT_TRUE(Active(&skill->tranEnergyPanel->object()));
    EXPECT_EQ(skill->textEnergy->text(), srow->SkillCost);
    CCardBattle_HeroRangeTips* tips = skill->heroRangeTips.Get();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(Active(&tips->object()));
    EXPECT_EQ(tips->skillName, name);
    EXPECT_EQ(tips->posId, 2);
    EXPECT_EQ(tips->battleType, 2);
    EXPECT_GT(tips->SetCount(), 0);

    // The background closes the skill pop-up alone.
    ScreenDriver::TapAt(kBackground);
    ScreenDriver::Frames(1);
    EXPECT_TRUE(On<CCardCollect_SkillDetail>(CUI::LAYER_UI_COVER).empty());
    EXPECT_EQ(On<CCardCollect_CardDetail2>(CUI::LAYER_UI_LAYER2).size(), 1u);

    // A range panel the pop-up holds is closed before a skill pop-up opens.
    Object* range = CUtil::NewSceneObject("range", CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER2));
    ui->cardDetailRange = range;
    // The handle gives null once the object is destroyed, so the check at the end can ask about
    // it; the raw pointer would dangle by then.
    platform::Handle<Object> rangeHandle(range);
    // The passive that casts a skill opens that skill at its level.
    ScreenDriver::Tap(ui->transPassivePanel->object());
    ScreenDriver::Frames(3);
    skills = On<CCardCollect_SkillDetail>(CUI::LAYER_UI_COVER);
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->skillName, "雷霆一击");
    // The level belongs to the passive's own cast, not to a row: level 2 was tapped before, yet
    // level 1 is expected here.
    EXPECT_EQ(skills[0]->skillLevel, 1);
    EXPECT_EQ(rangeHandle.Get(), nullptr);
}

// MaxLevel is text in the design row. "2" fills two rows and leaves the third empty; "二" is not a
// number, so nothing is filled and the log tells of it; "5" is cut to the three rows there are and
// is logged too.
TEST_F(DetailPopupsTest, ThePopUpFillsOnlyTheLevelsTheCardHas) {
    struct Case {
        const char* maxLevel;
        int filled;
        bool logged;
    } cases[] = {{"2", 2, false}, {"1", 1, false}, {"二", 0, true}, {"5", 3, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLevel);
        const std::string id = FixtureCard("1005", "99" + std::to_string(n++),
                                           [&](CCardDesignDataDetail& r) { r.MaxLevel = c.maxLevel; });
        // The search starts at the log's present end. Without this offset the message from the "二"
        // case would still be found in the "5" case and would hide a missing one.
        const std::size_t logBefore = driver.Log().size();
        auto* ui = Open<CCardCollect_CardDetail2>(Card(id));
        ASSERT_NE(ui, nullptr);
        for (int i = 0; i < 3; ++i) {
            CCardCollect_CardDetailItem2* row = Row(ui, i);
            const bool filled = i < c.filled;
            // Level 0 marks a row that was not filled; such a row shows its empty panel in place
            // of the content panel.
            EXPECT_EQ(row->level, filled ? i + 1 : 0) << i;
            EXPECT_EQ(Active(row->goContentPanel.Get()), filled) << i;
            EXPECT_EQ(Active(row->emptyContentPanel.Get()), !filled) << i;
        }
        EXPECT_EQ(driver.Log().find("MaxLevel", logBefore) != std::string::npos, c.logged);
        ui->DestroySelf();
        ScreenDriver::Frames(1);
    }
}

TEST_F(DetailPopupsTest, InABattleOnlyTheHerosLevelRowPulses) {
    // Created directly and not through Open, because Open runs frames at once; card and level must
    // be in place before the first frame, when the pop-up sets up its rows.
    auto* ui = CUI::Create<CCardCollect_CardDetail2>(CCardCollect_CardDetail2::kTemplate,
                                                     CUI::LAYER_UI_LAYER2);
    ASSERT_NE(ui, nullptr);
    ui->pCardData = Card("1005");
    ui->level = 2;
    ScreenDriver::Frames(3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(Row(ui, i)->goRect.Get()), i == 1) << i;
    Object* rect = Row(ui, 1)->goRect.Get();
    // Scale 1.02 at 0.5 s, back to 1 at 1 s, and on again: a back-and-forth loop.
    const auto scaleAt = [&](double t, double& now) {
        ScreenDriver::Run(t - now);
        now = t;
        return rect->transform().localScale().x;
    };
    double now = 0;
    const float half = scaleAt(0.5, now);
    const float whole = scaleAt(1.0, now);
    const float again = scaleAt(1.5, now);
    // The pulse is 0.02 high and the tolerance 0.004, so a row resting at 1.0 cannot pass as 1.02.
    // The slack also takes in the three frames that ran before the clock was set to zero.
    EXPECT_NEAR(half, 1.02f, 0.004f);
    EXPECT_NEAR(whole, 1.0f, 0.004f);
    EXPECT_NEAR(again, 1.02f, 0.004f);
    // The last reading left the row near its largest size, so a scale of exactly 1 afterwards
    // shows that stopping resets it and does not just hide it.
    Row(ui, 1)->ShowBlink(false);
    EXPECT_FALSE(Active(rect));
    EXPECT_FLOAT_EQ(rect->transform().localScale().x, 1.0f);
}

TEST_F(DetailPopupsTest, TheButtonBarOfBothPopUps) {
    struct Case {
        const char* did;
        float lowering;
    } cases[] = {{"1005", 130.0f}, {"3001", 110.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.did);
        auto* ui = Open<CCardCollect_CardDetailBase>(Card(c.did), true);
        ASSERT_NE(ui, nullptr);
        ASSERT_EQ(ui->buttons.size(), 2u);
        Object* b0 = ui->buttons[0].Get();
        Object* b1 = ui->buttons[1].Get();
        EXPECT_TRUE(Active(b0));
        EXPECT_FALSE(Active(b1));
        auto* content = ui->transContentPanel.Get();
        // A copy taken before the first change; all later heights are measured from it.
        const glm::vec2 size = content->sizeDelta();
        // Two hides in a row show that the lowering adds up: the hero pop-up loses 2 * 130 = 260
        // of its height, the magic one 2 * 110 = 220.
        ui->ShowOperButton(false);
        ui->ShowOperButton(false);
        EXPECT_FALSE(Active(&ui->transButtonPanel->object()));
        EXPECT_FLOAT_EQ(content->sizeDelta().y, size.y - 2 * c.lowering);
        EXPECT_FLOAT_EQ(content->sizeDelta().x, size.x);
        ui->ShowOperButton(true);
        EXPECT_TRUE(Active(&ui->transButtonPanel->object()));
        // Showing the bar again leaves the height as it is, so a caller cannot use it to undo a
        // hide.
        EXPECT_FLOAT_EQ(content->sizeDelta().y, size.y - 2 * c.lowering);

        ui->SetButtonText(0, "移出");
        EXPECT_EQ(b0->GetComponentInChildren<DefaultShadowText>(true)->text(), "移出");
        // There are two buttons, so index 2 is one past the end. The call must pass without
        // effect, as must SetButtonEnabled with index 5 below.
        ui->SetButtonText(2, "越界");
        ui->SetButtonEnabled(0, false);
        EXPECT_FALSE(ui->GetButtonClicker(0)->IsEnabled());
        ui->SetButtonEnabled(5, false);
        ui->SetButtonEnabled(0, true);
        EXPECT_TRUE(ui->GetButtonClicker(0)->IsEnabled());
        // The decompose button takes the place of the first one: button 0 is hidden and button 1
        // shown, which is why the tap below goes to b1.
        ui->ShowDecomposeButton();
        EXPECT_FALSE(Active(b0));
        EXPECT_TRUE(Active(b1));
        // The pop-up does nothing with its own buttons: the opener hooks them.
        int hooked = 0;
        // The callback refers to a local of this loop pass, so the pop-up is destroyed before the
        // pass ends and cannot call it later.
        ui->GetButtonClicker(1)->SetCallback([&](std::any, std::vector<std::any>&) { ++hooked; },
                                             nullptr);
        ScreenDriver::Tap(*b1);
        EXPECT_EQ(hooked, 1);
        EXPECT_EQ(On<CCardCollect_CardDetailBase>(CUI::LAYER_UI_LAYER2).size(), 1u);
        ui->SetScale(glm::vec3(0.5f));
        EXPECT_FLOAT_EQ(content->object().transform().localScale().y, 0.5f);
        ui->DestroySelf();
        ScreenDriver::Frames(1);
    }
}

TEST_F(DetailPopupsTest, MagicCardLinesFromItsLevelOneSkill) {
    for (const char* did : {"3001", "3002", "3003"}) {
        SCOPED_TRACE(did);
        auto card = Card(did);
        auto* ui = Open<CCardCollect_SkillCardDetail>(card);
        ASSERT_NE(ui, nullptr);
        const auto* row = card->GetSkillConfig(1);
        ASSERT_NE(row, nullptr);
        // Zeros stand for a card without a bonus on this skill's behaviour; they are replaced only
        // if the card's list has an entry under the same BehaverType.
        std::array<int, 3> ext{0, 0, 0};
        const auto behavers = card->extBehaverList();
        if (auto it = behavers.find(row->BehaverType); it != behavers.end()) ext = it->second;
        const std::string effect = CCardCollect_SkillCardDetail::EffectText(
            *row, card->atk(), ext, CCardBattleSkillDefine::IsMasterTargetSkill(row->SkillName, 1));
        EXPECT_FALSE(effect.empty());
        EXPECT_EQ(TextOf(ui->textSpecailSkill.Get()), effect);
        EXPECT_EQ(TextOf(ui->textTime.Get()),
                  CCardCollect_SkillCardDetail::TimeText(*row, card->GetSkillBehaverRound(row->SkillName)));
        EXPECT_EQ(ui->cardBattle_Card->pCardData->imageId, did);
        ui->DestroySelf();
        ScreenDriver::Frames(1);
    }
    // The fireball aims at any enemy hero with the card's attack.
    auto fire = Card("3001");
    auto* ui = Open<CCardCollect_SkillCardDetail>(fire);
    EXPECT_EQ(TextOf(ui->textSpecailSkill.Get()),
              "对任意敌方目标造成攻击力为" + std::to_string(fire->atk()) + "的伤害");
}

TEST_F(DetailPopupsTest, AMissingSkillRowLeavesItsBlocksHidden) {
    const std::string hero = FixtureCard("1005", "9901", [](CCardDesignDataDetail& r) {
        // The braces read the old first skill before the list is replaced, so it moves to the
        // second place behind the unknown name.
        r.SkillConf1 = {"不存在的技能", r.SkillConf1[0]};
        r.PassiveSkillConf = {"不存在的被动"};
    });
    auto* ui = Open<CCardCollect_CardDetail2>(Card(hero));
    ASSERT_NE(ui, nullptr);
    // A missing skill hides its own block and nothing else: the second block stays in its place
    // and does not move up.
    EXPECT_FALSE(Active(Row(ui, 0)->goSkill1.Get()));
    EXPECT_TRUE(Active(Row(ui, 0)->goSkill2.Get()));
    EXPECT_EQ(TextOf(ui->textSpecailSkill.Get()), "无");
    EXPECT_FALSE(Active(&ui->imgDetail->object()));
    EXPECT_NE(driver.Log().find("不存在的技能"), std::string::npos);

    const std::string magic = FixtureCard("3001", "9902", [](CCardDesignDataDetail& r) {
        r.SkillConf1 = {"不存在的魔法"};
    });
    auto* m = Open<CCardCollect_SkillCardDetail>(Card(magic));
    ASSERT_NE(m, nullptr);
    // Without a skill row both lines are emptied, so no sample text of the template is left to be
    // taken for the card's own.
    EXPECT_EQ(TextOf(m->textSpecailSkill.Get()), "");
    EXPECT_EQ(TextOf(m->textTime.Get()), "");

    // A skill pop-up of a name without a row stays as its template.
    ui->ShowRangeTips("不存在的技能", 1, nullptr);
    ScreenDriver::Frames(3);
    auto skills = On<CCardCollect_SkillDetail>(CUI::LAYER_UI_COVER);
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(TextOf(skills[0]->textSkillInfo.Get()), "");
    EXPECT_FALSE(Active(&skills[0]->tranEnergyPanel->object()));
}

TEST_F(DetailPopupsTest, MissingTemplatesAreLoggedAndThePopUpsGoOnWithout) {
    // A reference is needed here: erasing from a copy would leave the game's templates in place.
    // The entries go before the pop-up opens, since that is when they are looked up.
    auto& cache = CMain::resources->cachePrefabs;
    cache.erase("CCardBattle_Card");
    cache.erase("CCardBattle_HeroRangeTips");
    auto* ui = Open<CCardCollect_CardDetail2>(Card("2011"));
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(driver.Log().find("CCardBattle_Card can not be created"), std::string::npos);
    EXPECT_EQ(ui->cardBattle_Card.Get(), nullptr);
    // The rows are still filled although the card face is missing, so one absent part does not
    // stop the rest of the setup.
    EXPECT_EQ(TextOf(Row(ui, 0)->textLevel.Get()), "1");

    // The skill pop-up without its diagram still shows its texts.
    const std::string name = Card("2011")->GetSkillNameList(2)[1];
    ui->ShowRangeTips(name, 2, nullptr);
    ScreenDriver::Frames(3);
    auto* skill = CUI::GetUI<CCardCollect_SkillDetail>(CUI::LAYER_UI_COVER);
    ASSERT_NE(skill, nullptr);
    EXPECT_NE(driver.Log().find("CCardBattle_HeroRangeTips can not be created"), std::string::npos);
    EXPECT_FALSE(TextOf(skill->textSkillInfo.Get()).empty());
    // Closed before its template is removed, so that the empty layer checked afterwards proves
    // that no new pop-up was made.
    skill->DestroySelf();
    ScreenDriver::Frames(1);

    cache.erase(CCardCollect_SkillDetail::kTemplate);
    ui->ShowRangeTips(name, 2, nullptr);
    ScreenDriver::Frames(2);
    EXPECT_NE(driver.Log().find("CCardCollect_SkillDetail can not be created"), std::string::npos);
    EXPECT_TRUE(On<CCardCollect_SkillDetail>(CUI::LAYER_UI_COVER).empty());

    cache.erase(CCardCollect_SkillCardDetail::kTemplate);
    // Null is the answer when the pop-up's template is missing, so callers of ShowCardDetail have
    // to check the result before using it.
    EXPECT_EQ(CCardCollect::ShowCardDetail(Card("3001"), CUI::LAYER_UI_LAYER2, false), nullptr);
    EXPECT_NE(driver.Log().find("the detail pop-up of card 3001 can not be created"),
              std::string::npos);
}

// The item is put together by hand, without a template: labels and energy panel are plain scene
// objects hooked to its fields.
TEST_F(DetailPopupsTest, TheDetailItemBuildsAMagicCardsTexts) {
    Object* layer = CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER2);
    Object* o = CUtil::NewSceneObject("item", layer);
    platform::RectTransform::Of(*o);
    auto* item = o->AddComponent<CCardCollect_SkillCardDetailItem>();
    auto text = [&](const char* name) {
        auto* t = CUtil::NewSceneObjectWithComponent<platform::Text>(name, o);
        return platform::Handle<platform::Label>(t);
    };
    item->typeText = text("type");
    item->descText = text("desc");
    item->timeText = text("time");
    item->transEnergyPanel = &platform::RectTransform::Of(*CUtil::NewSceneObject("energy", o));
    // Card id and level are set before any frame runs, because the item builds its texts from them
    // when it starts.
    item->cardDId = "3003";
    item->level = 1;
    ScreenDriver::Frames(2);
    const auto* row = item->GetSkillConfig(1);
    ASSERT_NE(row, nullptr);
    const auto card = CCardDesignData::GetData("3003");
    EXPECT_EQ(TextOf(item->typeText.Get()), "[辅助魔法]");
    EXPECT_EQ(TextOf(item->descText.Get()),
              CCardCollect_SkillCardDetailItem::DescText(*row, card->AttrLv1[0]));
    EXPECT_EQ(TextOf(item->timeText.Get()), CCardCollect_SkillCardDetailItem::TimeText(*row));
    // The energy panel gets one child for each point of the cost, so a cost of "3" would give
    // three. The panel was created empty, so no others are counted.
    EXPECT_EQ(static_cast<int>(item->transEnergyPanel->object().childCount()),
              std::stoi(row->SkillCost));
    // Levels outside the card's range are answered with null or an empty list, as with 4 here and
    // 0 below, so a caller may ask first and check afterwards.
    EXPECT_EQ(item->GetSkillConfig(4), nullptr);
    EXPECT_TRUE(item->GetSkillNameList(0).empty());
}

}  // namespace
