// The highlight frame and the pooled card faces of the card screens, from their real
// templates: the frame's shapes, size and pulse on the tween clock, the list item's
// texts, dots, check mark and highlight, a stack without a row, and the flights into
// and out of the deck timed against the manual clock.
#include "collection_ui/CCardCollect_CardListItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "core/CDebug.h"
#include "core/CResources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/collection_ui/CollectTestScene.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"

namespace {

using platform::Image;
using platform::Object;

// The picture is drawn by a child called blink_shape that the blinker makes once frames run. Until
// then this gives null, as it does for a null blinker.
Image* FrameOf(CCardCollect_CardBlinker* b) {
    Object* o = b ? b->object().Find("blink_shape") : nullptr;
    return o ? o->GetComponent<Image>() : nullptr;
}

// Passing true counts frames on inactive objects too, so a hidden leftover can't slip through a
// check for 0.
int BlinkersUnder(Object* o) {
    return o ? static_cast<int>(o->GetComponentsInChildren<CCardCollect_CardBlinker>(true).size())
             : 0;
}

class CollectBlinkerTest : public CollectTestScene {};

TEST_F(CollectBlinkerTest, ShapesPickTheirPreloadedImagesAndImageTypes) {
    struct Case {
        const char* shape;
        const char* sprite;  // "" for a plain rectangle
        Image::Type type;
    } cases[] = {
        {"rect", "blink_shape_rect", Image::Type::Sliced},
        {"rect_bold", "blink_shape_rect_bold", Image::Type::Sliced},
        {"six_star", "ui2_xingmang_white_highline", Image::Type::Sliced},
        {"circle", "", Image::Type::Simple},
        {"", "", Image::Type::Simple},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        // Each shape gets a parent of its own, so frames from earlier rounds don't mix with the
        // one under test.
        auto& parent = Rect(std::string("p_") + c.shape, {200, 300});
        CDebug::Capture log;
        auto* b = CCardCollect_CardBlinker::AddBlinker(&parent.transform(), c.shape, 0, 0,
                                                       platform::Color::White());
        ASSERT_NE(b, nullptr);
        Frames(1);
        Image* img = FrameOf(b);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->type, c.type);
        // Tests the first character, so "" stands for no sprite. Such shapes, the unknown "circle"
        // included, are drawn as a plain rectangle and log nothing as missing.
        if (*c.sprite) {
            ASSERT_NE(img->sprite, nullptr);
            // Compares pointers: the frame must use the very sprite held in the preload cache.
            EXPECT_EQ(img->sprite, cache->GetPreloadPng(c.sprite));
        } else {
            EXPECT_EQ(img->sprite, nullptr);
        }
        EXPECT_FALSE(log.Contains("missing")) << log.Text();
    }
}

TEST_F(CollectBlinkerTest, FrameLiesOverTheParentLessTheSpacesAwayFromThePivot) {
    // The frame's size is the parent's less the space, and the parent's pivot stays the fixed
    // point. With pivot (0,0) and space (10,20), 200x300 becomes 190x280, so the corners are (0,0)
    // and (190,280). A negative space makes the frame larger: -5 on both axes gives 205x305 round
    // the centre, or 102.5 and 152.5 to each side.
    struct Case {
        glm::vec2 pivot;
        glm::vec2 space;
        // The frame's corners in the parent's local space.
        glm::vec2 min, max;
    } cases[] = {
        {{0.5f, 0.5f}, {0, 0}, {-100, -150}, {100, 150}},
        {{0.5f, 0.5f}, {-5, -5}, {-102.5f, -152.5f}, {102.5f, 152.5f}},
        {{0, 0}, {10, 20}, {0, 0}, {190, 280}},
        {{1, 1}, {0, 5}, {-200, -295}, {0, 0}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        auto& parent = Rect("parent" + std::to_string(n++), {200, 300});
        parent.SetPivot(c.pivot);
        // Moves the parent off the origin, so a frame placed in the wrong space would show up in
        // the corner values.
        parent.transform().SetLocalPosition({30, -40, 0});
        auto* b = CCardCollect_CardBlinker::AddBlinker(&parent.transform(), "rect", c.space.x,
                                                       c.space.y, platform::Color::White());
        Frames(1);
        Image* img = FrameOf(b);
        ASSERT_NE(img, nullptr);
        const platform::Rect r = img->rectTransform().rect();
        // Each corner goes from the frame's space to world space and back into the parent's, which
        // makes the result independent of where the parent stands.
        const glm::vec3 lo = parent.transform().InverseTransformPoint(
            img->transform().TransformPoint(glm::vec3(r.xMin(), r.yMin(), 0)));
        const glm::vec3 hi = parent.transform().InverseTransformPoint(
            img->transform().TransformPoint(glm::vec3(r.xMax(), r.yMax(), 0)));
        EXPECT_NEAR(lo.x, c.min.x, 1e-3);
        EXPECT_NEAR(lo.y, c.min.y, 1e-3);
        EXPECT_NEAR(hi.x, c.max.x, 1e-3);
        EXPECT_NEAR(hi.y, c.max.y, 1e-3);
        // The blinker must be the last child, since later siblings are drawn over earlier ones.
        EXPECT_EQ(b->object().siblingIndex(), static_cast<int>(parent.object().childCount()) - 1);
    }
}

TEST_F(CollectBlinkerTest, SteadyFrameShowsAtOnceInItsColour) {
    auto& parent = Rect("p", {100, 100});
    // The colour is passed with alpha 0, yet the frame must show with alpha 1: the blinker takes
    // red, green and blue from it and sets the opacity itself.
    auto* b = CCardCollect_CardBlinker::AddBlinker(&parent.transform(), "rect", 0, 0,
                                                   platform::Color::FromBytes(255, 0, 0, 0));
    // Must be set before the first frame, as the blinker starts its pulse, or doesn't, while that
    // frame runs.
    b->isAni = false;
    Frames(1);
    Image* img = FrameOf(b);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->color, platform::Color(1, 0, 0, 1));
    // Two seconds cover two full pulse periods, so a frame that still pulsed would also have had
    // to go dark in between.
    Run(2.0);
    EXPECT_EQ(img->color, platform::Color(1, 0, 0, 1));
}

// The pulse: shown after the delay, held 0.2 s, then out in 0.3, 0.1 dark, in over 0.6,
// again and again (a period of 1.0 s).
TEST_F(CollectBlinkerTest, PulseKeepsItsTimesOnTheTweenClock) {
    for (float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        auto& parent = Rect("p", {100, 100});
        auto* b = CCardCollect_CardBlinker::AddBlinker(&parent.transform(), "rect_bold", 0, 0,
                                                       platform::Color::White());
        b->delayShowTime = delay;
        // Taken before any frame has run, so the times below count from the blinker's creation and
        // include its start.
        const double t0 = Now();
        Image* img = nullptr;
        // Looks the image up until it exists, then keeps it. The -1 given before that would
        // satisfy the "below" checks, but the first event waits for full opacity and so rules this
        // out.
        auto alpha = [&] {
            img = img ? img : FrameOf(b);
            return img ? img->color.a : -1.0f;
        };
        // The times add up from the delay: 0.2 held, 0.3 fading out to 0.5, 0.1 dark to 0.6, then
        // 0.6 fading in to 1.2. The second fade starts there, one period of 1.0 after the first,
        // and ends at 1.5.
        struct Event {
            const char* what;
            std::function<bool()> holds;
            double at;
        } events[] = {
            {"shown", [&] { return alpha() > 0.999f; }, delay},
            {"pulse starts", [&] { return alpha() < 0.99f; }, delay + 0.2},
            {"transparent", [&] { return alpha() < 0.001f; }, delay + 0.5},
            {"rises", [&] { return alpha() > 0.01f; }, delay + 0.6},
            {"opaque again", [&] { return alpha() > 0.999f; }, delay + 1.2},
            {"second pulse", [&] { return alpha() < 0.99f; }, delay + 1.2},
            {"transparent again", [&] { return alpha() < 0.001f; }, delay + 1.5},
        };
        // The order of the events matters, because each wait starts where the last one ended. That
        // is how the same alpha test can stand for the first pulse and later for the second.
        for (const Event& e : events) {
            SCOPED_TRACE(e.what);
            ASSERT_GE(RunUntil(e.holds, 5.0), 0.0);
            // Checks the time since t0 and not the length of the single wait, so small delays
            // can't add up unnoticed from event to event.
            EXPECT_NEAR(Now() - t0, e.at, 2 * kSlack);
        }
        platform::Destroy(&parent.object());
        Frames(1);
    }
}

TEST_F(CollectBlinkerTest, RemoveAllFindsBlinkersAtAnyDepth) {
    auto& parent = Rect("p", {100, 100});
    auto& inner = Rect("inner", {50, 50}, &parent.object());
    CCardCollect_CardBlinker::AddBlinker(&parent.transform(), "rect", 0, 0,
                                         platform::Color::White());
    CCardCollect_CardBlinker::AddBlinker(&inner.transform(), "rect", 0, 0,
                                         platform::Color::White());
    Frames(1);
    ASSERT_EQ(BlinkersUnder(&parent.object()), 2);
    CCardCollect_CardBlinker::RemoveAllBlinker(&parent.transform());
    Frames(1);
    EXPECT_EQ(BlinkersUnder(&parent.object()), 0);
    // The nested blinker's whole object must be gone, not just its component.
    EXPECT_EQ(inner.object().childCount(), 0u);
    CDebug::Capture log;
    // Without a parent no blinker is made: the caller gets null, and the log says why.
    EXPECT_EQ(CCardCollect_CardBlinker::AddBlinker(nullptr, "rect", 0, 0, platform::Color::White()),
              nullptr);
    EXPECT_TRUE(log.Contains("no parent"));
}

// ---- list and deck items ----

class CardItemTest : public CollectTestScene {
protected:
    // Goes through the pool helper, as a plain Create would skip the set-up that pooled items get.
    // The two frames must run before a test reads the face.
    CCardCollect_CardListItem* NewListItem(const std::shared_ptr<CCardData>& card) {
        auto* item = CSomeObjectPoolHelper::CreateCardListItem(card, &Layer0()->transform());
        EXPECT_NE(item, nullptr);
        Frames(2);  // the item's start, then the face's
        return item;
    }
    CCardCollect_CardGroupItem* NewGroupItem(const std::shared_ptr<CCardData>& card) {
        auto* item = CSomeObjectPoolHelper::CreateCardGroupItem(card, &Layer0()->transform());
        EXPECT_NE(item, nullptr);
        Frames(2);
        return item;
    }
    // Needs an item whose face is already built, which holds after NewListItem; there is no null
    // check on the way.
    static std::string NameOnFace(CCardCollect_CardListItem* item) {
        return item->cardBattle_Card->nameText->text;
    }
    // Reads the object's own switch, not whether its parents are active too, and takes null as
    // inactive.
    static bool Active(Object* o) { return o && o->activeSelf(); }
};

TEST_F(CardItemTest, FreshItemDrawsItsStackAndStartsClean) {
    auto item = NewListItem(Stack("1001", 2, 3));
    ASSERT_NE(item, nullptr);
    CCardBattle_Card* face = item->cardBattle_Card.Get();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->pCardData, nullptr);
    EXPECT_EQ(face->pCardData->pLogicCardData->cardDId, "1001");
    EXPECT_EQ(face->pCardData->pLogicCardData->quality, 2);
    EXPECT_EQ(NameOnFace(item), CCardDesignData::GetData("1001")->Name);
    EXPECT_EQ(face->imageCardBack->color, platform::Color::White());
    EXPECT_EQ(item->blinkerShaper, "rect_bold");
    EXPECT_EQ(item->countText->text, "x3");
    EXPECT_TRUE(Active(&item->countText->object()));
    EXPECT_FALSE(Active(&item->tipText->object()));
    EXPECT_FALSE(item->IsShowRedPoint());
    EXPECT_FALSE(item->IsShowNewPoint());
    EXPECT_TRUE(item->isAllowAdd);
}

TEST_F(CardItemTest, TextsAndDots) {
    auto item = NewListItem(Stack("1001", 0, 1));
    item->ShowCountText("12", true);
    EXPECT_EQ(item->countText->text, "x12");
    // The text is written even when the label is hidden by the same call, so the label holds "x7"
    // when it is next shown.
    item->ShowCountText("7", false);
    EXPECT_EQ(item->countText->text, "x7");
    EXPECT_FALSE(Active(&item->countText->object()));
    item->ShowTipText("已上阵", true);
    EXPECT_EQ(item->tipText->text, "已上阵");
    EXPECT_TRUE(Active(&item->tipText->object()));
    // Without a stack the count form leaves the label as it was.
    item->pCardData.reset();
    // This form takes the number from the stack. With no stack there is no number to write, but
    // the flag still counts, so the label becomes visible with its old text.
    item->ShowCountText(true);
    EXPECT_EQ(item->countText->text, "x7");
    EXPECT_FALSE(Active(&item->countText->object()));

    item->ShowRedPoint();
    EXPECT_TRUE(item->IsShowRedPoint());
    EXPECT_FALSE(item->IsShowNewPoint());
    item->ShowNewPoint();
    // Both dots are on at this point. Hiding one must leave the other alone, which a shared switch
    // would fail.
    item->HideRedPoint();
    EXPECT_FALSE(item->IsShowRedPoint());
    EXPECT_TRUE(item->IsShowNewPoint());
    item->HideNewPoint();
    EXPECT_FALSE(item->IsShowNewPoint());
}

TEST_F(CardItemTest, CheckMarkIsMadeOnceAboveTheFaceAndGoesOnFalse) {
    auto item = NewListItem(Stack("1001", 0, 1));
    item->SetCheck(false);  // nothing to remove
    EXPECT_FALSE(item->goItemCheck);
    item->SetCheck(true);
    Object* check = item->goItemCheck.Get();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->name(), "CCardCollect_ItemCheck");
    EXPECT_EQ(check->parent(), item->transCard.Get());
    EXPECT_EQ(check->siblingIndex(), static_cast<int>(check->parent()->childCount()) - 1);
    // Pushes the mark out of place, so the second SetCheck(true) can be seen to move it back to
    // the centre while keeping the same object.
    check->transform().SetLocalPosition({9, 9, 0});
    item->SetCheck(true);
    EXPECT_EQ(item->goItemCheck.Get(), check);
    EXPECT_EQ(check->transform().localPosition(), glm::vec3(0.0f));
    int marks = 0;
    // Counts the marks by name, since goItemCheck alone would not reveal a second one made beside
    // it. The comparison adds 1 for each match.
    for (std::size_t i = 0; i < check->parent()->childCount(); ++i)
        marks += check->parent()->child(i)->name() == "CCardCollect_ItemCheck";
    EXPECT_EQ(marks, 1);
    item->SetCheck(false);
    // The handle is empty straight after the call, while the object is looked for under the card
    // only after a frame has let the destruction finish.
    EXPECT_FALSE(item->goItemCheck);
    Frames(1);
    EXPECT_EQ(item->transCard->Find("CCardCollect_ItemCheck"), nullptr);
}

TEST_F(CardItemTest, HighlightStartsOnceAndStopRemovesEveryFrameUnderIt) {
    auto item = NewListItem(Stack("1001", 0, 1));
    item->StartBlink(0.3f);
    // The delay must still be 0.3 afterwards: a second start neither adds a frame nor restarts the
    // one that is there.
    item->StartBlink(0.0f);  // ignored while blinking
    auto blinkers = item->transBlink->GetComponentsInChildren<CCardCollect_CardBlinker>(true);
    ASSERT_EQ(blinkers.size(), 1u);
    EXPECT_EQ(blinkers[0]->shapeStr, "rect_bold");
    EXPECT_FLOAT_EQ(blinkers[0]->delayShowTime, 0.3f);
    EXPECT_TRUE(item->IsBlinking());
    // A frame someone else put there goes too.
    CCardCollect_CardBlinker::AddBlinker(&item->transBlink->transform(), "rect", 0, 0,
                                         platform::Color::White());
    item->StopBlink();
    EXPECT_FALSE(item->IsBlinking());
    Frames(1);
    EXPECT_EQ(BlinkersUnder(item->transBlink.Get()), 0);
    // The shape is used when the next highlight is made, so set it before StartBlink.
    item->SetBlinkerShape("six_star");
    item->StartBlink(0);
    EXPECT_EQ(item->transBlink->GetComponentInChildren<CCardCollect_CardBlinker>()->shapeStr,
              "six_star");
}

TEST_F(CardItemTest, StackWithoutARowKeepsTheLastFace) {
    auto item = NewListItem(Stack("1001", 1, 1));
    const std::string name = NameOnFace(item);
    // Kept to compare pointers later: the face must go on using the same data object, not an equal
    // new one.
    auto view = item->cardBattle_Card->pCardData;
    CDebug::Capture log;
    item->pCardData = Stack("no_such_card", 0, 4);
    item->InitUI();
    EXPECT_EQ(NameOnFace(item), name);
    EXPECT_EQ(item->cardBattle_Card->pCardData, view);
    EXPECT_TRUE(log.Contains("no_such_card")) << log.Text();
    // The count comes from the item's own stack and not from the face, so it shows the 4 of the
    // new stack while the old card is still drawn.
    item->ShowCountText(true);
    EXPECT_EQ(item->countText->text, "x4");
}

TEST_F(CardItemTest, FaceSideAndGrayGoToTheWidget) {
    auto item = NewListItem(Stack("1001", 0, 1));
    item->ShowCardFace(false);
    // The back is an image over the face: showing the face switches it off, and turning the card
    // over switches it on.
    EXPECT_TRUE(Active(&item->cardBattle_Card->imageCardBack->object()));
    item->ShowCardFace(true);
    EXPECT_FALSE(Active(&item->cardBattle_Card->imageCardBack->object()));
    item->SetGray(true);
    EXPECT_TRUE(item->cardBattle_Card->bIsGray);
    item->SetGray(false);
    EXPECT_FALSE(item->cardBattle_Card->bIsGray);
}

TEST_F(CardItemTest, DraggedItemsFollowThePointer) {
    auto item = NewListItem(Stack("1001", 0, 1));
    auto group = NewGroupItem(Stack("2001", 0, 1));
    platform::EventSystem::PointerDown({210, 640});
    platform::EventSystem::PointerMove({250, 700});
    // Lets the event system take in the move first, as UpdateDragPostion places the items at the
    // pointer position it holds.
    Frames(1);
    item->UpdateDragPostion();
    group->UpdateDragPostion();
    // Cut down to x and y, as the pointer has no depth to compare with the item's z.
    EXPECT_EQ(glm::vec2(item->transform().position()), platform::EventSystem::pointerPosition());
    EXPECT_EQ(glm::vec2(group->transform().position()), platform::EventSystem::pointerPosition());
    // The event system is static, so the press is ended here and doesn't stay behind for a later
    // test.
    platform::EventSystem::PointerUp({250, 700});
    Frames(1);
}

TEST_F(CardItemTest, DeckItemWithoutStackLogsAndKeepsItsFace) {
    auto group = NewGroupItem(Stack("2001", 0, 1));
    auto view = group->cardBattle_Card->pCardData;
    CDebug::Capture log;
    group->pCardData.reset();
    group->InitBattleCard();
    EXPECT_EQ(group->cardBattle_Card->pCardData, view);
    EXPECT_TRUE(log.Contains("no card data"));
    // The highlight doesn't depend on the stack, so it must still start and stop on an item that
    // has none.
    group->StartBlink(0);
    EXPECT_EQ(BlinkersUnder(group->transBlink.Get()), 1);
    group->StopBlink();
    Frames(1);
    EXPECT_EQ(BlinkersUnder(group->transBlink.Get()), 0);
}

// ---- flights ----

class FlightTest : public CardItemTest {
protected:
    void SetUp() override {
        CardItemTest::SetUp();
        // The flights end by giving the item back to the pool, so the pool has to exist before one
        // starts.
        MakePool();
    }
    // Runs until done holds; the time since t0, or -1 when it never did.
    double At(double t0, const std::function<bool()>& done) {
        // Gives the time from t0 to now, not the time waited. A condition that already holds
        // therefore reports the current moment, and steps have to be asked for in the order they
        // happen.
        return RunUntil(done, 3.0) < 0 ? -1.0 : Now() - t0;
    }
    static bool InPool(Object* o) { return o && o->parent() == PoolCanvas(); }
};

TEST_F(FlightTest, ListToDeckFlightTimes) {
    auto item = NewListItem(Stack("1001", 0, 1));
    auto& target = Rect("deckSlot", {160, 220});
    target.transform().SetPosition({500, 300, 0});
    item->transform().SetPosition({100, 900, 0});
    // The 13 units are in canvas space, so they are scaled by the canvas to get the world distance
    // by which the card lands below the slot.
    const float sy = CUI::canvas->transform().localScale().y;
    const glm::vec3 dest = glm::vec3(500, 300, 0) - glm::vec3(0, 13 * sy, 0);
    // Starting at -1 makes a callback that never runs fail the time checks below.
    double func2At = -1, funcAt = -1;
    const double t0 = Now();
    item->CardFlyToGroup2(
        &target.transform(), [&] { funcAt = Now() - t0; }, [&] { func2At = Now() - t0; });
    // The slot is scaled to nothing in the same call, before any frame, so it can't be seen while
    // the card is still on its way.
    EXPECT_EQ(target.transform().localScale(), glm::vec3(0.0f));
    Object* me = &item->object();
    struct Step {
        const char* what;
        std::function<bool()> holds;
        double at;
    } steps[] = {
        {"starts moving", [&] { return me->transform().position() != glm::vec3(100, 900, 0); },
         0.1},
        {"arrives", [&] { return glm::distance(me->transform().position(), dest) < 0.01f; }, 0.35},
        {"target fake-hidden", [&] { return CUI::IsFakeHided(&target.object()); }, 0.45},
        {"shrunk", [&] { return me->transform().localScale().x < 0.8801f; }, 0.7},
        {"in the pool", [&] { return InPool(me); }, 0.7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_NEAR(At(t0, s.holds), s.at, 2 * kSlack);
    }
    // The second callback comes early, when the card sets off at 0.1, and the first one at the
    // end, when the card is back in the pool at 0.7.
    EXPECT_NEAR(func2At, 0.1, 2 * kSlack);
    EXPECT_NEAR(funcAt, 0.7, 2 * kSlack);
    EXPECT_TRUE(CUI::IsFakeShowed(&target.object()));
    EXPECT_EQ(target.transform().localScale(), glm::vec3(0.88f));
    // The pool keeps the flight's scale.
    EXPECT_NEAR(me->transform().localScale().x, 0.88f, 1e-4);
}

TEST_F(FlightTest, FlickFlightFollowsTheDragThenFliesEaseOut) {
    for (bool dragged : {true, false}) {
        SCOPED_TRACE(dragged);
        auto item = NewListItem(Stack("1001", 0, 1));
        auto& target = Rect("deckSlot", {160, 220});
        target.transform().SetPosition({500, 300, 0});
        item->transform().SetPosition({300, 900, 0});
        glm::vec3 flickEnd(300, 900, 0);
        if (dragged) {
            auto* drag = item->object().AddComponent<CImageClickerDrager2>();
            // The drag went from y 860 to 900, straight up. The card first flies on 100 units in
            // that direction, to y 1000, and then turns towards the slot. Without the drag
            // component it stays where it is for that time.
            drag->orgPos = {300, 860, 0};  // dragged straight up
            flickEnd = {300, 1000, 0};
        }
        double func2At = -1, funcAt = -1;
        const double t0 = Now();
        item->CardFlyToGroup(
            &target.transform(), [&] { funcAt = Now() - t0; }, [&] { func2At = Now() - t0; });
        Object* me = &item->object();
        EXPECT_EQ(target.transform().localScale(), glm::vec3(0.0f));
        // The second callback marks the end of the first 0.1 s, so the position checked next is
        // where the flick ends, or the start if there was no drag.
        EXPECT_NEAR(At(t0, [&] { return func2At >= 0; }), 0.1, 2 * kSlack);
        EXPECT_NEAR(glm::distance(me->transform().position(), flickEnd), 0.0f, 1.0f);
        // Out-quart: well past half way at half time.
        Run(0.125);
        // The flight from 0.1 to 0.35 takes 0.25 s, so this is its middle. Out-quart has covered 1
        // - 0.5^4 = 0.94 of the way by then, where an even speed would give 0.5; the limit of 0.8
        // tells them apart and leaves room for frame steps.
        const float done = 1.0f - glm::distance(me->transform().position(), {500, 300, 0}) /
                                      glm::distance(flickEnd, {500, 300, 0});
        EXPECT_GT(done, 0.8f);
        struct Step {
            const char* what;
            std::function<bool()> holds;
            double at;
        } steps[] = {
            {"arrives",
             [&] {
                 return glm::distance(me->transform().position(), {500, 300, 0}) < 0.01f;
             },
             0.35},
            {"target fake-hidden", [&] { return CUI::IsFakeHided(&target.object()); }, 0.35},
            {"in the pool", [&] { return InPool(me); }, 0.6},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            EXPECT_NEAR(At(t0, s.holds), s.at, 2 * kSlack);
        }
        EXPECT_NEAR(funcAt, 0.6, 2 * kSlack);
        EXPECT_NEAR(me->transform().localScale().x, 0.88f, 1e-4);
        EXPECT_TRUE(CUI::IsFakeShowed(&target.object()));
        // Each round makes its own slot, so the old one is removed before the next flight starts.
        platform::Destroy(&target.object());
        Frames(1);
    }
}

TEST_F(FlightTest, DeckToListDropsAndFadesOnLayerEight) {
    auto group = NewGroupItem(Stack("2001", 0, 1));
    group->transform().SetPosition({360, 800, 0});
    auto* cg = group->object().GetComponent<platform::CanvasGroup>();
    ASSERT_NE(cg, nullptr);
    double funcAt = -1;
    const double t0 = Now();
    group->CardFlyToList2([&] { funcAt = Now() - t0; });
    Object* me = &group->object();
    // The card changes its parent at once, before any frame, and must keep its world position as
    // it does, or it would jump as the flight begins.
    EXPECT_EQ(me->parent(), CUI::canvas->GetLayer(8));
    EXPECT_LT(glm::distance(me->transform().position(), glm::vec3(360, 800, 0)), 1e-3f);
    Run(0.25);
    // Out-circular: more than half of the drop at half time; the fade is linear.
    EXPECT_LT(me->transform().position().y, 600.0f);
    EXPECT_NEAR(cg->alpha, 0.75f, 0.02f);
    EXPECT_NEAR(At(t0, [&] { return InPool(me); }), 0.5, 2 * kSlack);
    EXPECT_NEAR(funcAt, 0.5, 2 * kSlack);
    // The item goes into the pool half transparent, so the alpha, like the scale in the other
    // flights, has to be set again on reuse.
    EXPECT_NEAR(cg->alpha, 0.5f, 1e-4);
    EXPECT_NEAR(me->transform().position().y, 400.0f, 0.01f);
}

TEST_F(FlightTest, FadeOutAndTheNoCanvasGroupShortcut) {
    auto group = NewGroupItem(Stack("2001", 0, 1));
    auto* cg = group->object().GetComponent<platform::CanvasGroup>();
    double funcAt = -1;
    const double t0 = Now();
    group->CardFlyToList([&] { funcAt = Now() - t0; });
    Object* me = &group->object();
    EXPECT_NEAR(At(t0, [&] { return InPool(me); }), 0.15, 2 * kSlack);
    EXPECT_NEAR(funcAt, 0.15, 2 * kSlack);
    EXPECT_NEAR(cg->alpha, 0.0f, 1e-4);

    // Without a canvas group both flights end in the same frame.
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        auto g = NewGroupItem(Stack("2001", 0, 1));
        // Removed immediately and not at the end of the frame, because the flight is started in
        // this same frame and would still find the group.
        platform::DestroyImmediate(g->object().GetComponent<platform::CanvasGroup>());
        bool called = false;
        if (which == 0)
            g->CardFlyToList2([&] { called = true; });
        else
            g->CardFlyToList([&] { called = true; });
        // No frame runs between the call and these checks, so the callback and the return to the
        // pool must both happen inside the call. A caller must expect its callback before the
        // flight function returns.
        EXPECT_TRUE(called);
        EXPECT_TRUE(InPool(&g->object()));
    }
}

}  // namespace
