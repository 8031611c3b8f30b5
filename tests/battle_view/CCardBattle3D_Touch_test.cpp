// Board touches through the event system: cells are tapped at the screen point of their
// world position once the camera fit has settled; the touch rules, drag-release placing,
// the guards, selection with its glow and order focus, highlights, hint texts, marks and
// the blink over heroes able to act.

#include <gtest/gtest.h>

#include <algorithm>

#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_view/CCardBattle2D.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_LinkLine.h"
#include "battle_view/CCardBattle_MasterPanel.h"
#include "battle_view/CCardBattle_OrderPanel.h"
#include "battle_view/CCardBattle_SequenceMgr.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle_view/BoardFixture.h"
#include "ui/CUI.h"

namespace battle_view_test {
namespace {

using platform::EventSystem;

// Each test acts through this fixture's helpers and judges the result by four things: the records
// in h.sends, the lit cells, the selected hero or card id, and the hint text. SetUp leaves the
// board in the blue player's free turn with no panel open, which is the state in which touches are
// accepted.
class BoardTouchTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // An ASSERT in the base SetUp only returns from that function, so this check keeps the
        // code below from using a root or field that was never built.
        if (HasFatalFailure()) return;
        hud = root->pCardBattle2D.Get();
        ASSERT_NE(hud, nullptr);
        battle_test::StartBlueAction(*field);
        // CellPoint projects through the camera as it stands at that moment. While the fit still
        // moves it, a point computed for the press could lie off the cell by the time of the
        // release.
        ASSERT_TRUE(h.RunUntil([&] { return board->bIsCameraFixed; }, 200));
        // An open panel makes the board ignore touches, which would fail the tests for the wrong
        // reason.
        ASSERT_TRUE(CUI::IsNoUI());
        // Order panels with their buttons when the HUD has none of its own.
        if (!hud->orderPanel.Get()) hud->orderPanel = Panel("orderPanel", 3);
        // The card panel has one button, index 0 for "use". On the hero panel index 0 is the move
        // and index i + 1 is skill i, so three buttons cover the move and two skills.
        if (!hud->cardOrderPanel.Get()) hud->cardOrderPanel = Panel("cardOrderPanel", 1);
        h.Frames(2);
        // Sends caused by starting the turn lie below this mark, so Sends() leaves them out.
        sends0 = h.sends.size();
    }

    // The buttons share one label and icon because the tests pick them by index through
    // FocusButton and never by pressing them.
    CCardBattle_OrderPanel* Panel(const char* name, int buttons) {
        auto& r = platform::RectTransform::Create(name, &hud->object());
        r.SetSizeDelta({360, 120});
        auto* panel = r.object().AddComponent<CCardBattle_OrderPanel>();
        for (int i = 0; i < buttons; ++i) panel->InsertOrderButton(i, "b", "ui2_act_icon_move", {});
        return panel;
    }

    // A card of the player's hand with its widget on the HUD.
    std::string HandCard(const char* did) {
        // The card enters the rules' hand first and the widget is then bound to that same card.
        // The returned id is the dealt card's own cardId, not the design id passed in, and it is
        // what selectCardId and the sent records hold.
        auto card = battle_test::DealToHand(*field, *field->blueBattleMaster, did);
        auto* widget = CMain::resources->InstantiateResource<CCardBattle_Card>(
            "CCardBattle_Card", HandParent());
        EXPECT_NE(widget, nullptr);
        if (widget) widget->pCardData = FakeCardData::From(card);
        return card->cardId;
    }
    platform::Transform* HandParent() { return HandOf(hud); }
    // The player's hand container when the HUD has one, else the HUD itself.
    template <typename Hud>
    static platform::Transform* HandOf(Hud* hud) {
        // The requires check works only because Hud is a template parameter: a type without
        // handCardPanel drops this branch instead of failing to compile. An empty list or an empty
        // first handle falls through to the HUD's own transform.
        if constexpr (requires { hud->handCardPanel; }) {
            if (!hud->handCardPanel.empty())
                if (auto* o = hud->handCardPanel[0].Get()) return &o->transform();
        }
        return &hud->transform();
    }
    // Writes the field directly and leaves the hero selection alone. Since SetSelectHeroId empties
    // this field, a test that wants both a hero and a card selected must select the hero first.
    void SelectCard(const std::string& id) {
        hud->selectCardId = id;
    }
    // Pass -1 for no focus, 0 for the move, i + 1 for skill i. Call it after SetSelectHeroId,
    // which resets the focus to -1.
    void FocusHero(int i) { hud->orderPanel->FocusButton(i); }
    void FocusCard(int i) { hud->cardOrderPanel->FocusButton(i); }

    glm::vec2 CellPoint(const char* side, int index) const {
        // The projected z is dropped, as the event system takes a flat screen point.
        const glm::vec3 p =
            platform::Camera::main()->WorldToScreenPoint(board->GetGridWorldPosition(side, index));
        return {p.x, p.y};
    }
    // A press and release one frame apart on the cell (or at a screen point).
    void Tap(const char* side, int index) { TapAt(CellPoint(side, index)); }
    // The frame between press and release lets the board react to the press on its own, and the
    // frame after lets it handle the release before the caller checks anything.
    void TapAt(glm::vec2 p) {
        EventSystem::PointerDown(p);
        h.Frame();
        EventSystem::PointerUp(p);
        h.Frame();
    }

    // The sends since the set-up, each as "type side ..." with its payload's fields.
    std::vector<std::string> Sends() const {
        // Each payload type is tried in turn and only one that yields a value adds its fields. A
        // move reads "SwitchHero blue1>blue2"; an attack lists its targets as " side:heroId" after
        // the ids, so a card used on an empty cell ends with the card id.
        std::vector<std::string> out;
        for (std::size_t i = sends0; i < h.sends.size(); ++i) {
            const FakeActionDataPtr& r = h.sends[i].record;
            std::string s = r->type;
            if (auto p = r->GetValue<FakePlaceCardOper>())
                s += " " + p->cardId + " " + p->pos->side + std::to_string(p->pos->index);
            if (auto p = r->GetValue<FakeCardDoAttackOper>()) {
                s += " " + p->cardId;
                for (const auto& d : p->dmgs) s += " " + d->side + ":" + d->heroId;
            }
            if (auto p = r->GetValue<FakeSwitchHeroOper>())
                s += " " + p->pos1->side + std::to_string(p->pos1->index) + ">" + p->pos2->side +
                     std::to_string(p->pos2->index);
            if (auto p = r->GetValue<FakeHeroDoAttackOper>()) {
                s += " " + p->heroId + " " + p->skillName;
                for (const auto& d : p->dmgs) s += " " + d->side + ":" + d->heroId;
            }
            out.push_back(s);
        }
        return out;
    }
    // Until the director has played what the sends caused.
    void Settle() {
        // Both the director and the main sequence manager must be idle, because either one still
        // playing makes the board ignore the next tap. A timeout ends only this helper, not the
        // test that called it.
        ASSERT_TRUE(h.RunUntil(
            [&] { return h.DirectorIdle() && root->mainSeqMgr->IsIdle(); }, 900));
    }
    bool Highlighted(const char* side, int index) const {
        return board->GetGrid(side, index)->IsHighline();
    }
    std::vector<std::string> HighlightedCells() const {
        // Blue cells come before red ones and lower indices first, so literal expectations must be
        // written in that order, for example {"blue1", "red2"}.
        std::vector<std::string> out;
        for (const char* side : {"blue", "red"})
            for (int i = 1; i <= 2; ++i)
                if (Highlighted(side, i)) out.push_back(std::string(side) + std::to_string(i));
        return out;
    }
    // A HUD without a hint label reads the same as one whose label is blank.
    std::string Tip() const {
        const platform::Label* l = hud->tipsText.Get();
        return l ? l->text : std::string();
    }
    // The count runs over the sounds played so far, so a test takes a reading beforehand and
    // compares against it plus one.
    int SelectSounds() const {
        const auto s = BattleHarness::SoundsPlayed();
        return static_cast<int>(std::count(s.begin(), s.end(), "sound_button_select"));
    }
    // The glow object hangs at the end of a chain from hero to 2D root to attribute bar. A break
    // anywhere in the chain counts as not glowing.
    bool Glowing(const CCardBattleHeroData* logic) const {
        const CCardBattle_Hero* hero = Hero(logic);
        const CCardBattle_HeroRoot2D* o = hero ? hero->root2D.Get() : nullptr;
        const CCardBattle_AttrBar2D* bar = o ? o->attrBar.Get() : nullptr;
        return bar && bar->grow.Get() && bar->grow->object().activeSelf();
    }
    // Skill i belongs to order button i + 1. The at() call throws if the hero has fewer skills,
    // rather than reading past the list.
    const std::string& SkillOf(CCardBattleHeroData* hero, int i) const {
        return hero->GetSkillNameList().at(static_cast<std::size_t>(i));
    }

    CCardBattle2D* hud = nullptr;
    // Index of the first record Sends() reports. A test that loops over cases can move it forward
    // so that each pass sees its own sends alone.
    std::size_t sends0 = 0;
};

using V = std::vector<std::string>;

// ---- the six rules of a press on a cell ----

TEST_F(BoardTouchTest, AHeroCardIsPlacedOnPressOntoAnEmptyOwnCellAndTheReleaseAddsNothing) {
    const std::string card = HandCard("1001");
    SelectCard(card);
    board->RefreshHighline();
    EXPECT_EQ(Tip(), "请选择上阵地点");
    EXPECT_FALSE(HighlightedCells().empty());
    EventSystem::PointerDown(CellPoint("blue", 1));
    h.Frame();
    // Checked before the release, so the record can only come from the press. A release on an
    // empty own cell can place a card too, which is why the count is checked again after it.
    EXPECT_EQ(Sends(), V{"PlaceCard " + card + " blue1"});
    EXPECT_TRUE(hud->selectCardId.empty());
    EXPECT_EQ(HighlightedCells(), V{});
    EventSystem::PointerUp(CellPoint("blue", 1));
    h.Frame();
    EXPECT_EQ(Sends().size(), 1u);
    EXPECT_TRUE(h.Logged("OnTouchOnGrid"));
}

TEST_F(BoardTouchTest, AHeroCardOnAnEnemyCellClearsBothSelections) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    // The hero is selected before the card because this call empties selectCardId. In the other
    // order only one selection would be left for the tap to clear.
    board->SetSelectHeroId(b1->cardId);
    const std::string card = HandCard("1001");
    SelectCard(card);
    Tap("red", 1);
    EXPECT_EQ(Sends(), V{});
    EXPECT_TRUE(hud->selectCardId.empty());
    EXPECT_FALSE(board->IsSelectHero());
}

TEST_F(BoardTouchTest, AMagicCardWithUseFocusedGoesToTheTouchedCell) {
    auto* r1 = Place("r1", "1002");
    Spawn();
    struct Case {
        const char* side;
        int index;
        std::string target;  // the hero id the record names, "" for none
    };
    // The empty cell red2 gives a record with no target, while red1 holds r1 and gives one ending
    // in " red:" and r1's id. Both are sent, so the card does not need a hero under the touch.
    for (const Case& c : {Case{"red", 2, ""}, Case{"red", 1, r1->cardId}}) {
        SCOPED_TRACE(std::string(c.side) + std::to_string(c.index));
        sends0 = h.sends.size();
        const std::string card = HandCard("3001");
        SelectCard(card);
        FocusCard(0);
        Tap(c.side, c.index);
        const V want{"CardDoAttack " + card + (c.target.empty() ? "" : " red:" + c.target)};
        EXPECT_EQ(Sends(), want);
        EXPECT_EQ(HighlightedCells(), V{});
        // The first card's animations must finish before the next pass, or its tap would fall into
        // a busy board and be ignored.
        Settle();
        hud->selectCardId.clear();
        FocusCard(-1);
    }
}

TEST_F(BoardTouchTest, AMagicCardWithoutUseFocusedIsNotSent) {
    // An enemy stands on the board so that the missing highlights below come from the missing
    // focus and not from a lack of targets.
    Place("r1", "1002");
    Spawn();
    SelectCard(HandCard("3001"));
    board->RefreshHighline();
    EXPECT_EQ(HighlightedCells(), V{});  // nothing until "使用" is chosen
    Tap("red", 2);
    EXPECT_EQ(Sends(), V{});
    EXPECT_TRUE(hud->selectCardId.empty());  // an empty cell clears it (rule 5)
}

TEST_F(BoardTouchTest, MoveWithMoveFocusedAndNotOntoTheHerosOwnCell) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    board->SetSelectHeroId(b1->cardId);
    FocusHero(0);
    board->RefreshHighline();
    EXPECT_EQ(Tip(), "请选择目标");
    EXPECT_TRUE(Highlighted("blue", 2));
    // The own cell: selected again, the focus back to none, nothing sent.
    Tap("blue", 1);
    EXPECT_EQ(Sends(), V{});
    EXPECT_EQ(board->GetSelectHeroId(), b1->cardId);
    EXPECT_EQ(hud->GetOrderIndex(), -1);
    // Another own cell: the move goes, the selection stays for its animation.
    FocusHero(0);
    // The move was focused again just before this because the tap on the own cell had reset the
    // focus to -1. Without it this tap would meet an empty cell with no order and clear the
    // selection.
    Tap("blue", 2);
    EXPECT_EQ(Sends(), V{"SwitchHero blue1>blue2"});
    EXPECT_EQ(board->GetSelectHeroId(), b1->cardId);
}

TEST_F(BoardTouchTest, ASkillOnATargetInRangeAttacksOtherwiseTheEnemyIsSelected) {
    auto* b1 = Place("b1", "1001");
    auto* r1 = Place("r1", "1002");
    auto* r2 = Place("r2", "2002");
    Spawn();
    const std::string skill = SkillOf(b1, 0);
    // Reach is asked from the rules instead of being written into the test, so the two enemies
    // take their roles from the answer. If red1 is reachable then r1 is the target and r2 the one
    // out of range, otherwise the reverse.
    const bool r1InRange = root->IsHeroCanAttackGrid("blue", 1, "red", 1, skill, b1->level);
    const bool r2InRange = root->IsHeroCanAttackGrid("blue", 1, "red", 2, skill, b1->level);
    ASSERT_NE(r1InRange, r2InRange) << "the sample melee skill reaches exactly one cell";
    CCardBattleHeroData* inRange = r1InRange ? r1 : r2;
    CCardBattleHeroData* outOfRange = r1InRange ? r2 : r1;

    board->SetSelectHeroId(b1->cardId);
    FocusHero(1);
    Tap("red", outOfRange->posId);
    EXPECT_EQ(Sends(), V{});
    EXPECT_EQ(board->GetSelectHeroId(), outOfRange->cardId);

    // The previous tap moved the selection to the enemy, so the attacker is selected again, and
    // its skill focused afterwards because selecting resets the focus.
    board->SetSelectHeroId(b1->cardId);
    FocusHero(1);
    board->RefreshHighline();
    // The attacker's own cell is lit along with the one target in range.
    EXPECT_EQ(HighlightedCells(), (V{"blue1", "red" + std::to_string(inRange->posId)}));
    Tap("red", inRange->posId);
    EXPECT_EQ(Sends(), V{"HeroDoAttack " + b1->cardId + " " + skill + " red:" + inRange->cardId});
    EXPECT_FALSE(board->IsSelectHero());
    EXPECT_EQ(HighlightedCells(), V{});
}

TEST_F(BoardTouchTest, EmptyCellsClearTheSelectionWithOrWithoutASkill) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    // No order, the move and the first skill, each tried on an empty enemy cell where none of them
    // applies.
    for (int focus : {-1, 0, 1}) {
        SCOPED_TRACE(focus);
        board->SetSelectHeroId(b1->cardId);
        FocusHero(focus);
        Tap("red", 2);
        EXPECT_FALSE(board->IsSelectHero());
        EXPECT_EQ(Sends(), V{});
    }
}

TEST_F(BoardTouchTest, HeroesAreSelectedByTouchExceptOnesPlacedThisTurn) {
    auto* b1 = Place("b1", "1001");
    // The Ready state stands for a hero placed this turn, which a touch must not select.
    auto* b2 = Place("b2", "2001", CCardBattleDefine::Ready);
    auto* r1 = Place("r1", "1002");
    Spawn();
    const int sounds = SelectSounds();
    Tap("blue", 1);
    EXPECT_EQ(board->GetSelectHeroId(), b1->cardId);
    EXPECT_TRUE(Highlighted("blue", 1));
    EXPECT_EQ(SelectSounds(), sounds + 1);
    EXPECT_TRUE(Glowing(b1));
    // A ready hero: everything stays as it was.
    Tap("blue", 2);
    EXPECT_EQ(board->GetSelectHeroId(), b1->cardId);
    EXPECT_EQ(SelectSounds(), sounds + 1);
    EXPECT_FALSE(Glowing(b2));
    // An enemy is shown, marked red, not commanded.
    Tap("red", 1);
    EXPECT_EQ(board->GetSelectHeroId(), r1->cardId);
    EXPECT_EQ(HighlightedCells(), V{"red1"});
    // GetSelectHeroId names a selected enemy as well, but GetSelectHero gives null for it. Code
    // that issues orders must go by the latter.
    EXPECT_EQ(board->GetSelectHero(), nullptr);
    EXPECT_EQ(Sends(), V{});
}

// ---- drag release, the drag line and the guards ----

TEST_F(BoardTouchTest, PressingOffTheBoardAndReleasingOnAnEmptyOwnCellPlacesTheCard) {
    const std::string card = HandCard("1001");
    SelectCard(card);
    FocusCard(0);  // the release does not look at the card focus
    hud->linkingLine = CCardBattle_LinkLine::CreateLinkLine();
    // A second handle watches the line object itself. The HUD's handle reading null could mean
    // that it was merely reset, whereas this one reads null only once the object is gone.
    const platform::Handle<CCardBattle_LinkLine> line(hud->linkingLine);
    // This point lies off the board, so the press hits no cell and the placing is left to the
    // release.
    EventSystem::PointerDown({5, 5});
    h.Frame();
    EventSystem::PointerMove(CellPoint("blue", 2));
    h.Frame();
    EventSystem::PointerUp(CellPoint("blue", 2));
    h.Frame();
    EXPECT_EQ(Sends(), V{"PlaceCard " + card + " blue2"});
    EXPECT_TRUE(hud->selectCardId.empty());
    EXPECT_EQ(hud->linkingLine.Get(), nullptr);
    EXPECT_EQ(line.Get(), nullptr);
    EXPECT_TRUE(h.Logged("OnTouchUpOnNothing"));
}

TEST_F(BoardTouchTest, ReleasingOnAnEnemyOrOccupiedCellPlacesNothing) {
    Place("b1", "1001");
    Spawn();
    // red1 is empty but belongs to the enemy, and blue1 is an own cell already taken by b1. Each
    // breaks one of the two conditions for placing.
    for (auto [side, index] : {std::pair{"red", 1}, std::pair{"blue", 1}}) {
        SCOPED_TRACE(std::string(side) + std::to_string(index));
        SelectCard(HandCard("1001"));
        EventSystem::PointerDown({5, 5});
        h.Frame();
        EventSystem::PointerUp(CellPoint(side, index));
        h.Frame();
        EXPECT_EQ(Sends(), V{});
    }
}

TEST_F(BoardTouchTest, TheDragLineGoesOnEveryReleaseEvenWhileTouchesAreIgnored) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    // Busy: an animation holds the director.
    root->mainSeqMgr->Seq(CCardBattle_SequenceMgr::kSeqIndexOne)->AppendInterval(5.0f);
    hud->linkingLine = CCardBattle_LinkLine::CreateLinkLine();
    // In a free turn this tap would select b1. The selection staying empty shows the touch was
    // ignored, while the line is still removed by the release.
    Tap("blue", 1);
    EXPECT_EQ(hud->linkingLine.Get(), nullptr);
    EXPECT_FALSE(board->IsSelectHero());
    (void)b1;
}

TEST_F(BoardTouchTest, TouchesOutsideThePlayersFreeTurnAreIgnored) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    const std::string card = HandCard("1001");
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<void()> undo;
    };
    // Declared outside the case list because the lambdas capture it by reference: make stores the
    // new object here and undo destroys that same one.
    platform::Object* panel = nullptr;
    const std::vector<Case> cases{
        {"opponent's turn", [&] { field->blueBattleMaster->StopAction(); },
         [&] { field->blueBattleMaster->StartAction(); }},
        {"auto", [&] { root->SetAutoAction("blue", true); },
         [&] { root->SetAutoAction("blue", false); }},
        {"panel open",
         [&] {
             panel = &platform::RectTransform::Create("dialog", CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1))
                          .object();
         },
         [&] { platform::DestroyImmediate(panel); }},
        {"animation", [&] {
             root->mainSeqMgr->Seq(CCardBattle_SequenceMgr::kSeqIndexSwitchHero)->AppendInterval(9.0f);
         },
         [&] { root->mainSeqMgr->Seq(CCardBattle_SequenceMgr::kSeqIndexSwitchHero)->Kill(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        // Two taps that both work in a free turn: without a card on b1's cell, which would select
        // it, and with a card on the empty blue2, which would place it.
        for (auto [cardId, side, index] : {std::tuple{std::string(), "blue", 1},
                                           std::tuple{card, "blue", 2}}) {
            SelectCard(cardId);
            Tap(side, index);
        }
        EXPECT_EQ(Sends(), V{});
        EXPECT_FALSE(board->IsSelectHero());
        // An ignored touch must not clear the card either, so the id set for the second tap is
        // still there.
        EXPECT_EQ(hud->selectCardId, card);
        hud->selectCardId.clear();
        c.undo();
        h.Frame();
    }
    // Back in the free turn, once the HUD's card animations are over, the same tap selects.
    ASSERT_TRUE(h.RunUntil([&] { return root->mainSeqMgr->IsIdle(); }, 600));
    Tap("blue", 1);
    EXPECT_EQ(board->GetSelectHeroId(), b1->cardId);
}

TEST_F(BoardTouchTest, ATapOnNothingIsIgnored) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    board->SetSelectHeroId(b1->cardId);
    // This point hits no cell at all. That differs from a tap on an empty cell, which clears the
    // selection.
    TapAt({2, 2});
    EXPECT_EQ(board->GetSelectHeroId(), b1->cardId);
    EXPECT_EQ(Sends(), V{});
}

// ---- selection ----

TEST_F(BoardTouchTest, SelectingMovesTheGlowResetsTheFocusAndClearsTheCard) {
    auto* b1 = Place("b1", "1001");
    auto* r1 = Place("r1", "1002");
    Spawn();
    // A card and an order focus are set first so that the resets checked below have something to
    // undo.
    SelectCard(HandCard("1001"));
    FocusHero(2);
    board->SetSelectHeroId(b1->cardId);
    EXPECT_TRUE(Glowing(b1));
    EXPECT_TRUE(hud->selectCardId.empty());
    EXPECT_EQ(hud->GetOrderIndex(), -1);
    board->SetSelectHeroId(r1->cardId);
    EXPECT_FALSE(Glowing(b1));
    EXPECT_TRUE(Glowing(r1));
    // An unknown id still clears the card; clearing drops the glow.
    SelectCard("99");
    board->SetSelectHeroId("no such hero");
    EXPECT_TRUE(hud->selectCardId.empty());
    EXPECT_FALSE(Glowing(r1));
    board->SetSelectHeroId({});
    EXPECT_FALSE(board->IsSelectHero());
}

// ---- highlights, marks and blinks ----

TEST_F(BoardTouchTest, NeutralHighlightsBlinkHeroesAbleToActOnlyWhenNothingCanBePlaced) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    HandCard("1001");
    ASSERT_TRUE(root->IsPlacable("blue"));
    board->RefreshHighline();
    EXPECT_EQ(HighlightedCells(), V{});
    // With the hand empty nothing can be placed any more, so the same neutral refresh now turns to
    // b1, who can act.
    field->blueBattleMaster->handCardList.clear();
    ASSERT_FALSE(root->IsPlacable("blue"));
    board->RefreshHighline();
    EXPECT_EQ(HighlightedCells(), V{"blue1"});
    EXPECT_EQ(Tip(), "");
    (void)b1;
}

TEST_F(BoardTouchTest, GridBlinkStartsOnceAndStopsOnlyWhenBlinking) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    ASSERT_EQ(root->GetCanActionHeroList("blue"), V{b1->cardId});
    board->StartGridBlink("blue");
    EXPECT_TRUE(board->bIsGridBlinking);
    EXPECT_EQ(HighlightedCells(), V{"blue1"});
    EXPECT_TRUE(h.Logged("可以进行行动的英雄有:" + b1->cardId));
    // The highlight is taken off by hand as a probe: if the second start did any work, blue1 would
    // light up again.
    board->GetGrid("blue", 1)->RemoveHighline();
    board->StartGridBlink("blue");  // already blinking: nothing more
    EXPECT_EQ(HighlightedCells(), V{});
    // red2 is no part of the blink. Lighting it shows that stopping a running blink clears other
    // highlights too, and the same cell then shows that a stop without a blink touches nothing.
    board->GetGrid("red", 2)->HighlineAsNormal();
    board->StopGridBlink("blue");
    EXPECT_FALSE(board->bIsGridBlinking);
    EXPECT_EQ(HighlightedCells(), V{});  // every highlight goes
    board->GetGrid("red", 2)->HighlineAsNormal();
    board->StopGridBlink("blue");  // not blinking: the highlight stays
    EXPECT_EQ(HighlightedCells(), V{"red2"});
}

TEST_F(BoardTouchTest, NoHighlightsOutsideThePlayersTurnOrInAuto) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    // With a hero selected, a refresh in the free turn lights blue1, as the last check confirms.
    // The empty results in between therefore come from auto play and the ended turn.
    board->SetSelectHeroId(b1->cardId);
    root->SetAutoAction("blue", true);
    board->RefreshHighline();
    EXPECT_EQ(HighlightedCells(), V{});
    root->SetAutoAction("blue", false);
    field->blueBattleMaster->StopAction();
    board->RefreshHighline();
    EXPECT_EQ(HighlightedCells(), V{});
    field->blueBattleMaster->StartAction();
    board->RefreshHighline();
    EXPECT_EQ(HighlightedCells(), V{"blue1"});
}

TEST_F(BoardTouchTest, TheSelectedSkillMarksItsTargetsWithTheirPredictedDamage) {
    auto* b1 = Place("b1", "1001");
    auto* r1 = Place("r1", "1002");
    auto* r2 = Place("r2", "2002");
    Spawn();
    const std::string skill = SkillOf(b1, 0);
    board->SetSelectHeroId(b1->cardId);
    FocusHero(1);
    board->RefreshTipFlags();
    int marked = 0;
    for (CCardBattleHeroData* t : {r1, r2}) {
        CCardBattle_HeroRoot2D* o = board->GetHero("red", t->cardId)->root2D.Get();
        const bool inRange = root->IsHeroCanAttackGrid("blue", 1, "red", t->posId, skill, b1->level);
        EXPECT_EQ(o->IsCanAttackFlag(), inRange) << t->posId;
        marked += o->IsCanAttackFlag();
    }
    // The loop compares the flags with the rules, which would also hold if no enemy were marked.
    // This makes sure exactly one was.
    EXPECT_EQ(marked, 1);
    // Without a skill focused the marks go.
    FocusHero(0);
    board->RefreshTipFlags();
    for (CCardBattleHeroData* t : {r1, r2})
        EXPECT_FALSE(board->GetHero("red", t->cardId)->root2D->IsCanAttackFlag());
    // The marks are put back first so that CleanAllFlags has something to remove.
    FocusHero(1);
    board->RefreshTipFlags();
    board->CleanAllFlags();
    for (CCardBattleHeroData* t : {r1, r2})
        EXPECT_FALSE(board->GetHero("red", t->cardId)->root2D->IsCanAttackFlag());
}

TEST_F(BoardTouchTest, ASkillWithACostBlinksTheEnergyTail) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    // The turning side's summoner panel.
    auto* panel = CMain::resources->InstantiateResource<CCardBattle_MasterPanel>(
        "CCardBattle_MasterPanel", &hud->transform());
    ASSERT_NE(panel, nullptr);
    panel->side = "blue";
    hud->masterPanel = {panel, nullptr};
    h.Frames(2);
    CCardBattle_EnergyBar* bar = panel->energyBar.Get();
    ASSERT_NE(bar, nullptr);
    int costly = -1;
    const auto& skills = b1->GetSkillNameList();
    // Only the first two skills are looked at because the order panel made in SetUp has buttons
    // for no more. If both cost energy the second is taken, so costly is 1 and button 2 gets the
    // focus.
    for (std::size_t i = 0; i < skills.size() && i < 2; ++i) {
        const auto* row = CCardBattleSkillDefine::GetCardSkillConfig(skills[i], b1->level);
        if (row && CUtil::SafeIntPaste(row->SkillCost, 0) > 0) costly = static_cast<int>(i);
    }
    board->SetSelectHeroId(b1->cardId);
    // Leaving here also keeps the -1 from being used as an index into the skills below.
    if (costly < 0) GTEST_SKIP() << "the sample hero has no skill with a cost";
    FocusHero(costly + 1);
    board->RefreshHighline();
    const auto* row = CCardBattleSkillDefine::GetCardSkillConfig(skills[costly], b1->level);
    // The tail blinks as many points as the skill costs, and goes back to 0 once no skill is
    // focused.
    EXPECT_EQ(bar->tailBlinkCount, CUtil::SafeIntPaste(row->SkillCost, 0));
    FocusHero(-1);
    board->RefreshHighline();
    EXPECT_EQ(bar->tailBlinkCount, 0);
}

}  // namespace
}  // namespace battle_view_test

namespace battle_view_test {
namespace {

// ---- the root's action hints over the board ----

class ActionHintTest : public BoardTouchTest {
protected:
    // Starts from a blinking board so a case that stops the blink shows.
    void BlinkFirst() {
        // StartGridBlink does nothing while a blink is on, so stopping first gives a fresh start
        // with the cells lit again.
        board->StopGridBlink("blue");
        board->StartGridBlink("blue");
        ASSERT_TRUE(board->bIsGridBlinking);
    }
};

TEST_F(ActionHintTest, TheCellsOfHeroesAbleToActBlinkOnlyWhenNothingElseIsToDo) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    ASSERT_TRUE(root->IsAnyHeroCanAction("blue"));
    platform::Object* dialog = nullptr;
    struct Case {
        const char* name;
        std::function<void()> make, undo;
        bool blinking;
    };
    // b1 can act throughout, so the first case is the only one that should blink. Each of the
    // others adds a single reason against it and takes that reason away again in undo.
    const std::vector<Case> cases{
        {"a hero can act, none selected", [] {}, [] {}, true},
        {"a card can be placed", [&] { HandCard("1001"); },
         [&] { field->blueBattleMaster->handCardList.clear(); }, false},
        {"a hero is selected", [&] { board->SetSelectHeroId(b1->cardId); },
         [&] { board->SetSelectHeroId({}); }, false},
        {"the opponent's turn", [&] { field->blueBattleMaster->StopAction(); },
         [&] { field->blueBattleMaster->StartAction(); }, false},
        {"a dialog is open",
         [&] {
             dialog = &platform::RectTransform::Create(
                           "dialog", CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER2))
                           .object();
         },
         [&] { platform::DestroyImmediate(dialog); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->blueBattleMaster->handCardList.clear();
        c.make();
        // BlinkBlink is tried from both states, first with the blink off, to see whether it starts
        // one, and then with it on.
        board->StopGridBlink("blue");
        root->BlinkBlink();
        EXPECT_EQ(board->bIsGridBlinking, c.blinking);
        EXPECT_EQ(HighlightedCells(), c.blinking ? V{"blue1"} : V{});
        // A blink already on is stopped, or kept, the same way.
        BlinkFirst();
        root->BlinkBlink();
        EXPECT_EQ(board->bIsGridBlinking, c.blinking);
        c.undo();
    }
}

TEST_F(ActionHintTest, AutoPlayAndAFinishedBattleLeaveTheBlinksAlone) {
    Place("b1", "1001");
    HandCard("1001");  // would stop the blink
    Spawn();
    // Step 0 tests auto play alone; step 1 turns it off again and tests the finished battle alone.
    // The card in hand would normally end the blink, so a blink still running shows that
    // BlinkBlink left it untouched.
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        if (step == 0) root->SetAutoAction("blue", true);
        if (step == 1) {
            root->SetAutoAction("blue", false);
            field->isFinish = true;
        }
        BlinkFirst();
        root->BlinkBlink();
        EXPECT_TRUE(board->bIsGridBlinking);
    }
}

TEST_F(ActionHintTest, ABackRowHeroInFrontOfAnEmptyCellGetsTheBackwardArrow) {
    struct Case {
        const char* front;  // design id on the first own cell, "" for none
        const char* back;   // design id on the second, "" for none
        bool arrow;
    };
    // Only a 2001 on the first cell with the second one free gets the arrow. The other cases
    // change one thing each: a different hero, an occupied second cell, and the hero already
    // standing on the second cell.
    for (const Case& c : {Case{"2001", "", true}, Case{"1001", "", false},
                          Case{"2001", "1001", false}, Case{"", "2001", false}}) {
        SCOPED_TRACE(std::string(c.front) + "/" + c.back);
        // The digit in the name gives the cell, so "b2" yields index 2. The board's heroes are
        // removed here and the rules' field list is emptied after, so that no case inherits heroes
        // from the one before.
        for (auto* b : {"b1", "b2"})
            if (CCardBattle_Hero* hero = board->GetGrid("blue", b[1] - '0')->pHero.Get())
                board->RemoveHero(hero);
        field->blueBattleMaster->fieldCardList.clear();
        board->CleanAllHighline();
        h.Frame();
        if (*c.front) Place("b1", c.front);
        if (*c.back) Place("b2", c.back);
        Spawn();
        root->BlinkForwardBackward();
        EXPECT_EQ(Highlighted("blue", 1), c.arrow);
        EXPECT_FALSE(Highlighted("blue", 2));
    }
    // Outside the player's turn the cells' blink stops instead.
    board->StartGridBlink("blue");
    field->blueBattleMaster->StopAction();
    root->BlinkForwardBackward();
    EXPECT_FALSE(board->bIsGridBlinking);
}

}  // namespace
}  // namespace battle_view_test

namespace battle_view_test {
namespace {

// ---- magic cards in the highlights ----

// The first sample magic card whose first skill aims at a summoner, and one that aims at
// heroes.
std::string SampleMagicCard(bool masterTarget) {
    // Ids are tried in ascending order with both ends included. No match gives an empty string,
    // which the callers assert against before using it as a design id.
    for (int id = 3001; id <= 3106; ++id) {
        CCardHeroData card("", std::to_string(id));
        if (card.IsSkillCard() && card.IsMasterSkillCard() == masterTarget)
            return std::to_string(id);
    }
    return {};
}

TEST_F(BoardTouchTest, ASummonersMagicCardIsNeverSentByTheHighlights) {
    const std::string did = SampleMagicCard(true);
    ASSERT_FALSE(did.empty());
    SelectCard(HandCard(did.c_str()));
    for (int focus : {-1, 0}) {
        SCOPED_TRACE(focus);
        FocusCard(focus);
        // Refreshing twice in a row checks that a repeated refresh sends nothing either, both with
        // and without "use" focused.
        board->RefreshHighline();
        board->RefreshHighline();
        EXPECT_EQ(Sends(), V{});
        EXPECT_EQ(HighlightedCells(), V{});
        EXPECT_EQ(Tip(), "");
    }
}

TEST_F(BoardTouchTest, AHeroMagicCardLightsItsTargetsOnceUseIsChosen) {
    auto* r1 = Place("r1", "1002");
    Spawn();
    const std::string did = SampleMagicCard(false);
    ASSERT_FALSE(did.empty());
    const std::string card = HandCard(did.c_str());
    SelectCard(card);
    board->RefreshHighline();
    EXPECT_EQ(HighlightedCells(), V{});
    FocusCard(0);
    board->RefreshHighline();
    std::vector<std::string> want;
    // The expected cells come from the rules' own target list, so the test follows the sample
    // data. An empty list would match an unlit board, hence the check that it has entries.
    for (const auto& p : root->GetCanAttackGrids(card))
        want.push_back(p->side + std::to_string(p->index));
    ASSERT_FALSE(want.empty()) << "the card reaches the hero on the board";
    // Both lists are sorted because the rules' order of targets need not be the blue-then-red
    // order of HighlightedCells.
    std::sort(want.begin(), want.end());
    auto got = HighlightedCells();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
    EXPECT_EQ(Tip(), "请选择目标");
    (void)r1;
}

}  // namespace
}  // namespace battle_view_test
