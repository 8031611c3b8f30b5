// The gallery page "collection": the collection screens' pooled widgets from their real
// templates: card list items plain, marked (dots, check, tip), grey and highlighted;
// deck items face up and down; star-gem items with badge, lock and check; an effect
// line; and the gem pop-up held to the lower part of the screen. The page
// "collectionmenu": the bag's slide-in menu over a gem.

#include <memory>
#include <string>

#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardStarDetail.h"
#include "collection_ui/CCardStarListItem.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "player/CCardStarMgr.h"
#include "tests/ui/WidgetGallery.h"
#include "ui/CUI.h"

namespace {

using gallery::Gallery;
using platform::Object;

std::shared_ptr<CCardData> Stack(const std::string& did, int quality, int count) {
    auto c = std::make_shared<CCardData>(did, quality);
    c->count = count;
    return c;
}

std::shared_ptr<CCardStarData> Gem(const std::string& did, int count) {
    auto g = std::make_shared<CCardStarData>(did);
    g->count = count;
    return g;
}

// Places a named slot and parents the item to it, so the name given here is the one a test uses to
// find the widget. The result is null when the item can't be created; callers that go on to change
// the item check for that first.
CCardCollect_CardListItem* ListItem(Gallery& g, const std::string& name, glm::vec2 at,
                                    const std::shared_ptr<CCardData>& card) {
    Object* slot = g.Place(name, at, {160, 220});
    auto* item = CSomeObjectPoolHelper::CreateCardListItem(card, &slot->transform());
    // Zero puts the item at its slot's own origin, so that offsets measured from the slot also
    // hold for the item.
    if (item) item->transform().SetLocalPosition(glm::vec3(0.0f));
    return item;
}

// Works like ListItem, but with a smaller square slot and a gem stack instead of a card stack.
CCardStarListItem* GemItem(Gallery& g, const std::string& name, glm::vec2 at,
                           const std::shared_ptr<CCardStarData>& gem) {
    Object* slot = g.Place(name, at, {120, 120});
    auto* item = CSomeObjectPoolHelper::CreateCardStarListItem(gem, &slot->transform());
    if (item) item->transform().SetLocalPosition(glm::vec3(0.0f));
    return item;
}

void CollectionPage(Gallery& g) {
    // Old tables are dropped first, then the root is set, then the sheets are loaded from it. The
    // items below are built from card ids, so this has to come before them.
    CDataTable::ResetForTests();
    CDesignData::SetDataRoot(platform::Assets::DataRoot().string());
    CDesignData::LoadDesignData();

    // The four list slots stand 180 apart (-270, -90, 90, 270) and are 160 wide, which leaves a
    // gap of 20 between neighbours.
    ListItem(g, "List_plain", {-270, 440}, Stack("1001", 2, 3));
    if (auto* marked = ListItem(g, "List_marked", {-90, 440}, Stack("2001", 0, 1))) {
        marked->ShowRedPoint();
        marked->ShowNewPoint();
        marked->SetCheck(true);
        marked->ShowTipText("已上阵", true);
    }
    if (auto* gray = ListItem(g, "List_gray", {90, 440}, Stack("3001", 1, 2))) gray->SetGray(true);
    if (auto* lit = ListItem(g, "List_blink", {270, 440}, Stack("5001", 0, 1))) {
        lit->StartBlink(0);
        // Steady, so that the picture does not depend on the pulse's phase.
        if (auto* b = lit->transBlink->GetComponentInChildren<CCardCollect_CardBlinker>())
            b->isAni = false;
    }
    // The two passes differ in name, place and face: i = 0 gives "Deck_up" at x = -270, i = 1
    // gives "Deck_down" at x = -90. Both show the same kind of stack.
    for (int i = 0; i < 2; ++i) {
        Object* slot =
            g.Place(i == 0 ? "Deck_up" : "Deck_down", {-270.0f + 180.0f * i, 170}, {160, 220});
        auto* d =
            CSomeObjectPoolHelper::CreateCardGroupItem(Stack("1001", 1, 1), &slot->transform());
        if (!d) continue;
        d->transform().SetLocalPosition(glm::vec3(0.0f));
        // Only the second item is turned over; the first keeps the face it was created with.
        if (i == 1) d->ShowCardFace(false);
    }
    if (auto* gem = GemItem(g, "Gem_plain", {110, 200}, Gem("10001", 3))) {
        gem->ShowQualityMark(true);
        gem->ShowCountText(true);
    }
    if (auto* gem = GemItem(g, "Gem_locked", {250, 200}, Gem("10002", 1))) {
        gem->SetLock(true);
        gem->SetGray(true);
    }
    if (auto* gem = GemItem(g, "Gem_checked", {110, 60}, Gem("10004", 1))) gem->SetCheck(true);
    if (Object* line = g.PlaceTemplate("CCardStarDescItem", {0, -10})) {
        // The gem is assigned before the frames at the end of the page run, so the line has its
        // data by then.
        line->GetComponent<CCardStarDescItem>()->cardStarData = Gem("10003", 1);
        g.Remember("DescLine", line);
    }
    Object* holder = g.Place("PopupHolder", {0, -350}, {720, 560});
    if (auto* d = CUI::Create<CCardStarDetail>("CCardStarDetail", &holder->transform())) {
        d->cardStarData = Gem("10002", 1);
        d->ShowOperButton(true);
        // These names let a test aim its probes at inner parts of the pop-up, wherever the
        // template puts them, instead of at fixed screen points.
        g.Remember("Popup", &d->object());
        g.Remember("PopupContent", &d->transContentPanel->object());
        g.Remember("PopupGem", &d->cardStarListItem->object());
        g.Remember("PopupText", &d->textSpecailSkill->object());
        g.Remember("PopupButton", d->transButtonPanel.Get());
    }
    // Frames run only once every widget is placed and configured, so the picture is taken of the
    // finished page.
    Gallery::Frames(3);
}

// The bag's "more" menu after its buttons slid in, over a gem list.
void MenuPage(Gallery& g) {
    // The tables are loaded again here so that this page doesn't depend on the other one having
    // been opened before it.
    CDataTable::ResetForTests();
    CDesignData::SetDataRoot(platform::Assets::DataRoot().string());
    CDesignData::LoadDesignData();
    // The gem is placed before the menu, because the menu has to cover it: the test looks for the
    // gem's colour darkened by the menu's veil.
    GemItem(g, "Gem_under", {-200, 0}, Gem("10001", 2));
    if (auto* menu = CUI::Create<CCardBagMenuUI>("CCardBagMenuUI", &g.layer()->transform())) {
        // One frame passes between creating the menu and starting its animation. The 60 frames at
        // the end then give the buttons time to arrive, since the test expects the first one
        // opaque and in its place.
        Gallery::Frames(1);
        menu->DoButtonShowAni();
        g.Remember("Menu", &menu->object());
        if (!menu->buttons.empty()) g.Remember("MenuButton0", menu->buttons[0].Get());
    }
    Gallery::Frames(60);
}

// The lambda runs while the program's static objects are initialised, which registers both pages
// without a call from elsewhere. The constant only gives that call a place to stand.
const bool kPageAdded = [] {
    Gallery::AddPage("collection", CollectionPage);
    Gallery::AddPage("collectionmenu", MenuPage);
    return true;
}();

}  // namespace
