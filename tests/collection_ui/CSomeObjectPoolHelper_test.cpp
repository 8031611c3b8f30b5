// The pool-or-create factories: each, given a pooled object its previous owner left
// dirty (dots, check mark, grey, lock, highlight, clickers, face down), hands it back in
// the reset state of its table and keeps what the table leaves alone; without a pool
// every call makes a new object; a missing template is logged.
#include "collection_ui/CSomeObjectPoolHelper.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>

#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardStarListItem.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CUtil.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/collection_ui/CollectTestScene.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;

// A null parent counts as zero, so a highlight transform that is empty and one with no blinker
// under it pass the zero checks alike.
int BlinkersUnder(const Object* o) {
    return o ? static_cast<int>(o->GetComponentsInChildren<CCardCollect_CardBlinker>(true).size())
             : 0;
}
// Null reads as inactive. EXPECT_FALSE therefore also accepts a missing object, while EXPECT_TRUE
// needs one that exists and is switched on.
bool Active(const Object* o) {
    return o && o->activeSelf();
}
template <typename T>
bool Has(const Object& o) {
    return o.GetComponent<T>() != nullptr;
}

// Runs the factories with a working pool. An object is first made under parentA, dirtied and given
// back, then asked for again under parentB, so the parent check tells a re-parented object from
// one that kept its old list.
class FactoryTest : public CollectTestScene {
protected:
    void SetUp() override {
        CollectTestScene::SetUp();
        // Has to follow the base SetUp, which empties the pool and resets the canvas handle; in
        // the other order the canvas bound here would be lost again.
        MakePool();
        parentA = &Rect("ListA", {700, 600}).object();
        parentB = &Rect("ListB", {700, 600}).object();
    }
    // Hands the object to the pool and lets a frame pass, as a closing screen does.
    void GiveBack(const char* key, Object* o) {
        CSomeObjectPool::Recycle(key, o);
        // Objects marked for destruction stay in the tree until the end of the frame, so the step
        // lets such leftovers go before the object is asked for again.
        Frames(1);
        // Resting under the pool canvas shows that Recycle took the object. On failure ASSERT
        // leaves just this helper; the caller's own check for the same pointer then ends the test.
        ASSERT_EQ(o->parent(), PoolCanvas());
    }
    Object* parentA = nullptr;
    Object* parentB = nullptr;
};

// The stack goes out as 1001, quality 1, count 2 and the item comes back for 2001, quality 3,
// count 5. All three values differ, so a stale one cannot pass for the new one.
TEST_F(FactoryTest, ListItemComesBackClean) {
    auto* item =
        CSomeObjectPoolHelper::CreateCardListItem(Stack("1001", 1, 2), &parentA->transform());
    ASSERT_NE(item, nullptr);
    Frames(2);
    // The collection view's and the deck editor's leftovers.
    item->ShowRedPoint();
    item->ShowNewPoint();
    item->SetCheck(true);
    item->SetGray(true);
    item->StartBlink(0);
    // The tip is given a text and shown, because the reset has two things to undo: the label must
    // be hidden and its text cleared, and both are checked below.
    item->ShowTipText("已上阵", true);
    // The opposite case to the tip: the count label is left hidden with a foreign number, and the
    // factory has to switch it on again and write x5 over the 99.
    item->ShowCountText("99", false);
    item->ShowCardFace(false);
    item->object().AddComponent<CImageClickerDrager2>();
    CUI::AddScrollViewClicker(&item->object(), 0.9f, nullptr);
    // The scale and isAllowAdd are set to values the last two checks expect to find unchanged. A
    // factory that began to reset them would fail there.
    item->transform().SetLocalScale(glm::vec3(0.88f));
    item->isAllowAdd = false;
    Frames(1);
    // The key must be the one the factory looks under. With another key the next call would find
    // nothing to reuse, and the comparison with item would fail.
    GiveBack(CCardCollect_CardListItem::kPoolKey, &item->object());

    auto stack = Stack("2001", 3, 5);
    auto* again = CSomeObjectPoolHelper::CreateCardListItem(stack, &parentB->transform());
    // The same address proves reuse. It is an ASSERT because the checks below read item, and they
    // would say nothing about the factory if it had handed out another object.
    ASSERT_EQ(again, item);
    EXPECT_EQ(item->object().parent(), parentB);
    // This compares pointers, so an equal copy of the stack would not pass: the item must hold the
    // very stack the caller gave.
    EXPECT_EQ(item->pCardData, stack);
    // Drawn at once, not at a start that never comes again.
    EXPECT_EQ(item->cardBattle_Card->pCardData->pLogicCardData->cardDId, "2001");
    EXPECT_EQ(item->cardBattle_Card->nameText->text, CCardDesignData::GetData("2001")->Name);
    EXPECT_EQ(item->countText->text, "x5");
    EXPECT_TRUE(Active(&item->countText->object()));
    EXPECT_FALSE(Active(&item->tipText->object()));
    EXPECT_EQ(item->tipText->text, "");
    EXPECT_FALSE(item->goItemCheck);
    EXPECT_FALSE(item->IsShowRedPoint());
    EXPECT_FALSE(item->IsShowNewPoint());
    EXPECT_FALSE(item->IsBlinking());
    EXPECT_FALSE(item->cardBattle_Card->bIsGray);
    EXPECT_FALSE(Active(&item->cardBattle_Card->imageCardBack->object()));
    EXPECT_FALSE(Has<CImageClicker>(item->object()));
    EXPECT_FALSE(Has<CScrollViewClicker>(item->object()));
    // The checks above hold as soon as the factory returns. The blinkers and the check mark are
    // looked for in the tree only after a frame, since destroyed objects can still be found there
    // until then.
    Frames(1);
    EXPECT_EQ(BlinkersUnder(item->transBlink.Get()), 0);
    EXPECT_EQ(item->transCard->Find("CCardCollect_ItemCheck"), nullptr);
    // What the table leaves to the users.
    EXPECT_EQ(item->transform().localScale(), glm::vec3(0.88f));
    EXPECT_FALSE(item->isAllowAdd);
}

// The same round trip for the deck item, with a shorter list of leftovers: highlight, face down
// and the two clickers.
TEST_F(FactoryTest, DeckItemComesBackClean) {
    auto* item =
        CSomeObjectPoolHelper::CreateCardGroupItem(Stack("1001", 0, 1), &parentA->transform());
    ASSERT_NE(item, nullptr);
    Frames(2);
    item->StartBlink(0);
    item->ShowCardFace(false);
    item->object().AddComponent<CImageClickerDrager2>();
    CUI::AddScrollViewClicker(&item->object(), 0.9f, nullptr);
    Frames(1);
    GiveBack(CCardCollect_CardGroupItem::kPoolKey, &item->object());

    auto stack = Stack("3001", 2, 1);
    auto* again = CSomeObjectPoolHelper::CreateCardGroupItem(stack, &parentB->transform());
    ASSERT_EQ(again, item);
    EXPECT_EQ(item->object().parent(), parentB);
    EXPECT_EQ(item->cardBattle_Card->pCardData->pLogicCardData->cardDId, "3001");
    EXPECT_FALSE(item->IsBlinking());
    EXPECT_FALSE(Active(&item->cardBattle_Card->imageCardBack->object()));
    EXPECT_FALSE(Has<CImageClicker>(item->object()));
    EXPECT_FALSE(Has<CScrollViewClicker>(item->object()));
    Frames(1);
    EXPECT_EQ(BlinkersUnder(item->transBlink.Get()), 0);
}

TEST_F(FactoryTest, StarItemComesBackCleanWhicheverHighlightWasOn) {
    // The two highlights sit under separate transforms. One pass starts the slot highlight and the
    // other the list highlight, and both transforms are checked each time.
    for (bool slot : {true, false}) {
        SCOPED_TRACE(slot ? "slot highlight" : "list highlight");
        auto* item =
            CSomeObjectPoolHelper::CreateCardStarListItem(Gem("10001", 1), &parentA->transform());
        ASSERT_NE(item, nullptr);
        Frames(1);
        if (slot)
            item->StartSlotBlink();
        else
            item->StartListBlink();
        item->SetCheck(true);
        item->SetGray(true);
        item->SetLock(true);
        item->slotIndex = 3;
        item->object().AddComponent<CImageClicker>();
        CUI::AddScrollViewClicker(&item->object(), 0.9f, nullptr);
        Frames(1);
        GiveBack(CCardStarListItem::kPoolKey, &item->object());

        auto gem = Gem("10002", 4);
        auto* again = CSomeObjectPoolHelper::CreateCardStarListItem(gem, &parentB->transform());
        ASSERT_EQ(again, item);
        EXPECT_EQ(item->cardStarData, gem);
        auto row = CCardStarDesignData::GetData("10002");
        // The expected picture and name come from the design row, not from literals, so the test
        // follows the table. A missing row stops here, before it is read.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(item->image->sprite, CUI::GetSprite(row->Sprite));
        EXPECT_EQ(item->nameText->text, row->Name);
        EXPECT_FALSE(item->IsBlinking());
        EXPECT_FALSE(item->goItemCheck);
        EXPECT_EQ(item->image->material, "");
        EXPECT_FALSE(Active(item->goLock.Get()));
        EXPECT_FALSE(Has<CImageClicker>(item->object()));
        EXPECT_FALSE(Has<CScrollViewClicker>(item->object()));
        EXPECT_EQ(item->slotIndex, 3);  // only the star array reads it
        Frames(1);
        EXPECT_EQ(BlinkersUnder(item->tranListBlink.Get()), 0);
        EXPECT_EQ(BlinkersUnder(item->tranSlotBlink.Get()), 0);
        EXPECT_EQ(item->object().Find("CCardCollect_ItemCheck"), nullptr);
        // The item is given back and then destroyed, so the second pass cannot start from the
        // object the first one used. Its first create call must still return a usable item
        // although the one given back under this key is gone.
        CSomeObjectPool::Recycle(CCardStarListItem::kPoolKey, &item->object());
        Frames(1);
        platform::Destroy(&item->object());
        Frames(1);
    }
}

// The cases share one icon, so each inherits the label and scale of the one before: the first has
// no label checked, the second must show 3, and the third must show 120 in place of that 3.
TEST_F(FactoryTest, ItemIconsComeBackAtScaleOneWithTheirAmount) {
    struct Case {
        const char* did;
        // The amount travels as std::any, so its exact type matters: the cases pass an int and a
        // long long, and the call after the loop passes a string, which is not accepted as a
        // number.
        std::any amount;
        const char* text;  // the bottom-right label; null when the design-id form is used
    } cases[] = {
        {"1001", {}, nullptr},
        {"10001", std::any(3), "3"},
        {"1001", std::any(120LL), "120"},
    };
    CCardItemIcon* icon = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.did);
        CCardItemIcon* got =
            c.text ? CSomeObjectPoolHelper::CreateCardItemIcon(CStringId(c.did, "", c.amount),
                                                               &parentA->transform())
                   : CSomeObjectPoolHelper::CreateCardItemIcon(c.did, &parentA->transform());
        ASSERT_NE(got, nullptr);
        // The first case has no earlier icon to compare with; from the second on, the pool must
        // return the same one.
        if (icon) {
            EXPECT_EQ(got, icon);
        }
        icon = got;
        EXPECT_EQ(icon->transform().localScale(), glm::vec3(1.0f));
        EXPECT_EQ(icon->sid.designId, c.did);
        if (c.text) {
            ASSERT_TRUE(icon->layerBottomRightText);
            // The label of this call (one replaced earlier goes at the end of the frame).
            DefaultShadowText* label = nullptr;
            for (auto* l :
                 icon->layerBottomRightText->object().GetComponentsInChildren<DefaultShadowText>())
                if (!l->object().IsDestroyPending()) label = l;
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), c.text);
        }
        Frames(1);
        // Shrunk before it goes back, so the next case sees the factory restore scale one. The
        // list item differs here: its scale is kept.
        icon->transform().SetLocalScale(glm::vec3(0.4f));
        GiveBack("CCardItemIcon", &icon->object());
    }
    // Capturing starts after the loop, so the message can only come from the call below and not
    // from the valid amounts.
    CDebug::Capture log;
    CSomeObjectPoolHelper::CreateCardItemIcon(CStringId("1001", "", std::string("x")),
                                              &parentA->transform());
    EXPECT_TRUE(log.Contains("not a number")) << log.Text();
}

TEST_F(FactoryTest, BattleCardComesBackAsItsInitUILeavesIt) {
    auto first = FakeCardData::From(std::make_shared<CCardHeroData>("1", "1001"));
    CCardBattle_Card* card = CSomeObjectPoolHelper::CreateBattleCard(first, &parentA->transform());
    ASSERT_NE(card, nullptr);
    // Position 0 means the name starts with this text; a suffix after it is allowed.
    EXPECT_EQ(card->object().name().find("CCardBattle_Card"), 0u);
    Frames(2);
    card->SetGray(true);
    card->ShowAsPick();
    card->StartBlink();
    Frames(1);
    GiveBack("CCardBattle_Card", &card->object());
    auto next = FakeCardData::From(std::make_shared<CCardHeroData>("2", "2001"));
    ASSERT_EQ(CSomeObjectPoolHelper::CreateBattleCard(next, &parentB->transform()), card);
    EXPECT_EQ(card->pCardData, next);
    EXPECT_EQ(card->nameText->text, CCardDesignData::GetData("2001")->Name);
    EXPECT_FALSE(card->bIsGray);
    EXPECT_FALSE(card->IsPickUp());
    EXPECT_FALSE(card->IsBlinking());
}

// The base SetUp leaves the pool canvas handle empty and MakePool is not called here, so the
// factories have no pool to draw from.
class FactoryWithoutPoolTest : public CollectTestScene {};

TEST_F(FactoryWithoutPoolTest, EveryCallMakesANewObject) {
    Object* list = &Rect("List", {700, 600}).object();
    // The key serves both as the pool key and as the exact name expected of the new object. The
    // lambdas reduce the different widget types to Object, passing a null result on as null.
    struct Case {
        const char* key;
        std::function<Object*()> make;
    } cases[] = {
        {"CCardCollect_CardListItem",
         [&] {
             auto* i =
                 CSomeObjectPoolHelper::CreateCardListItem(Stack("1001", 0, 1), &list->transform());
             return i ? &i->object() : nullptr;
         }},
        {"CCardCollect_CardGroupItem",
         [&] {
             auto* i = CSomeObjectPoolHelper::CreateCardGroupItem(Stack("1001", 0, 1),
                                                                  &list->transform());
             return i ? &i->object() : nullptr;
         }},
        {"CCardStarListItem",
         [&] {
             auto* i =
                 CSomeObjectPoolHelper::CreateCardStarListItem(Gem("10001", 1), &list->transform());
             return i ? &i->object() : nullptr;
         }},
        {"CCardItemIcon",
         [&] {
             auto* i = CSomeObjectPoolHelper::CreateCardItemIcon("1001", &list->transform());
             return i ? &i->object() : nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Object* a = c.make();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->name(), c.key);
        EXPECT_EQ(a->parent(), list);
        CSomeObjectPool::Recycle(c.key, a);  // no pool canvas: nothing happens
        EXPECT_EQ(a->parent(), list);
        // The first object is still alive under the list, so a different address really means a
        // second object and not reused memory.
        Object* b = c.make();
        EXPECT_NE(b, a);
    }
}

TEST_F(FactoryWithoutPoolTest, MissingTemplatesAreLogged) {
    CResources* saved = CMain::resources;
    // CMain::resources is shared by the whole program, so it is put back before the test ends. The
    // checks in between are EXPECT, which go on after a failure, so the restoring line is still
    // reached.
    CMain::resources = nullptr;
    CDebug::Capture log;
    EXPECT_EQ(CSomeObjectPoolHelper::CreateCardListItem(Stack("1001", 0, 1), nullptr), nullptr);
    EXPECT_EQ(CSomeObjectPoolHelper::CreateCardStarListItem(Gem("10001", 1), nullptr), nullptr);
    // The card data is null as well: the factory must report the missing template and return null
    // without needing the data.
    EXPECT_EQ(CSomeObjectPoolHelper::CreateBattleCard(nullptr, nullptr), nullptr);
    CMain::resources = saved;
    EXPECT_TRUE(log.Contains("template missing: CCardCollect_CardListItem")) << log.Text();
    EXPECT_TRUE(log.Contains("template missing: CCardStarListItem"));
    EXPECT_TRUE(log.Contains("template missing: CCardBattle_Card"));
}

}  // namespace
