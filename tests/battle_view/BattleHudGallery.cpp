// The gallery page "battlehud": the battle HUD's widgets from their real templates:
// card faces of every type and state, both summoner panels, an order panel, a full
// turn line, a banner mid-sweep, a link line, four hint frames, digit numbers, both
// range layouts and the first-turn coin over a board seen by the main camera.

#include <memory>
#include <string>

#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_FortuneCoin3D.h"
#include "battle_view/CCardBattle_HeroRangeTips.h"
#include "battle_view/CCardBattle_HpBar.h"
#include "battle_view/CCardBattle_LinkLine.h"
#include "battle_view/CCardBattle_MasterPanel.h"
#include "battle_view/CCardBattle_OrderPanel.h"
#include "battle_view/CCardBattle_RoundTurn.h"
#include "battle_view/CNumberText.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CUtil.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/WidgetGallery.h"

namespace {

using gallery::Gallery;
using platform::Object;
using platform::RectTransform;

// Builds the view data around a logic card. All gallery cards share the card id "1"; the design id
// did also serves as the image id. The given hp, atk and quality are written after construction,
// so they replace whatever the constructor set.
std::shared_ptr<FakeCardData> CardData(const std::string& did, int hp, int atk, int quality) {
    auto logic = std::make_shared<CCardHeroData>("1", did);
    logic->hp = hp;
    logic->atk = atk;
    logic->quality = quality;
    auto data = std::make_shared<FakeCardData>();
    data->imageId = did;
    data->pLogicCardData = logic;
    return data;
}

// Answers null if the template cannot be placed or has no card component. The data is assigned
// before any frame runs, so it is there when the card starts. The name labels both the object and
// the remembered entry.
CCardBattle_Card* PlaceCard(Gallery& g, const std::string& name, glm::vec2 at,
                            const std::shared_ptr<FakeCardData>& data, bool unknownStar = false) {
    Object* o = g.PlaceTemplate("CCardBattle_Card", at);
    auto* card = o ? o->GetComponent<CCardBattle_Card>() : nullptr;
    if (!card) return nullptr;
    o->SetName(name);
    o->transform().SetLocalScale(glm::vec3(0.62f, 0.62f, 1));
    card->bIsShowUnknownStar = unknownStar;
    card->pCardData = data;
    g.Remember(name, o);
    return card;
}

void HudPage(Gallery& g) {
    // The clock rate is process-wide, so it is set here to make the frame counts below stand for
    // normal speed.
    CAniTime::SetSpeedRate(1.0f);
    CDataTable::ResetForTests();
    CDesignData::SetDataRoot(platform::Assets::DataRoot().string());
    CDesignData::LoadDesignData();
    // The main camera draws the coin under the canvas, so the background moves to it.
    if (Object* bg = g.layer()->FindChild("Background")) bg->SetActive(false);
    Object* cam = platform::Scene::Current().CreateObject("Main Camera");
    auto* camera = cam->AddComponent<platform::Camera>();
    camera->isMain = true;
    camera->backgroundColor = gallery::kBackground.vec();
    // The camera stands about 13.4 units from the origin and looks down at it by about 27 degrees.
    cam->transform().SetPosition({0, 6, -12});
    cam->transform().LookAt({0, 0, 0});

    // Faces of every type, then every state.
    const char* types[5] = {"1001", "2001", "3001", "8001", "5001"};
    // The five cards stand 140 apart, from x = -280 to 280, with qualities 1 to 5. The first has
    // hp 9 and the others 120, which shows both one-digit and three-digit values.
    for (int i = 0; i < 5; ++i)
        PlaceCard(g, std::string("Type") + types[i], {-280.0f + 140 * i, 540},
                  CardData(types[i], i == 0 ? 9 : 120, 12, i + 1));
    // These calls only place the cards; their states are applied after the first frames, further
    // down.
    CCardBattle_Card* back = PlaceCard(g, "Back", {-300, 380}, CardData("1003", 30, 6, 2));
    CCardBattle_Card* gray = PlaceCard(g, "Gray", {-180, 380}, CardData("1004", 32, 8, 2));
    CCardBattle_Card* lifted = PlaceCard(g, "Lifted", {-60, 380}, CardData("2003", 20, 7, 1));
    CCardBattle_Card* blink = PlaceCard(g, "Blinking", {60, 380}, CardData("3006", 0, 0, 0));
    CCardBattle_Card* glow = PlaceCard(g, "Glowing", {180, 380}, CardData("2011", 22, 10, 3));
    PlaceCard(g, "Unknown", {300, 380}, CardData("1011", 42, 9, 2), true);

    // The summoner panels: the player's in points mode with a tail blink, the
    // computer's mirrored in count mode.
    CCardBattle_MasterPanel* panels[2] = {};
    const char* sides[2] = {"blue", "red"};
    for (int i = 0; i < 2; ++i) {
        Object* o = g.PlaceTemplate("CCardBattle_MasterPanel", {-180.0f + 360 * i, 210});
        if (!o) continue;
        o->SetName(std::string("Panel_") + sides[i]);
        // A panel whose template is missing leaves its slot null, and the later loop skips it.
        panels[i] = o->GetComponent<CCardBattle_MasterPanel>();
        panels[i]->side = sides[i];
        g.Remember(o->name(), o);
    }

    // An order panel: focus, a refused button, a badge and a tips text.
    RectTransform& row = RectTransform::Of(*g.Place("Orders", {0, 50}, {420, 120}));
    auto* layout = row.object().AddComponent<platform::HorizontalLayoutGroup>();
    layout->spacing = 30;
    layout->childAlignment = platform::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* orders = row.object().AddComponent<CCardBattle_OrderPanel>();
    // The first argument is the index that the focus, clickable, energy and tips calls below use
    // to address a button.
    orders->InsertOrderButton(0, "移动", "ui2_act_icon_move", nullptr);
    orders->InsertOrderButton(1, "攻击", "ui2_act_icon_attack", nullptr);
    orders->InsertOrderButton(2, "技能", "ui2_act_icon_skill", nullptr);
    g.Remember("Orders", &row.object());

    // The turn line and a banner.
    Object* line = g.PlaceTemplate("CCardBattle_RoundTurnLine", {0, -110});
    if (line) g.Remember("TurnLine", line);

    // Hint frames over four buttons.
    const char* shapes[4] = {"rect", "circle", "diamond", "endturn"};
    const float spaces[4] = {0, 5, 0, -12};
    for (int i = 0; i < 4; ++i) {
        // The targets run from x = -60 to 270 in steps of 110, one for each shape.
        Object* target =
            g.Place(std::string("Hint_") + shapes[i], {-60.0f + 110 * i, -360}, {90, 90});
        CCardBattle_Blinker::AddBlinker(&target->transform(), shapes[i], spaces[i], spaces[i]);
    }

    // Digits and the range diagrams.
    Object* digits = g.Place("Digits", {-250, -470}, {0, 0});
    auto* number = digits->AddComponent<CNumberText>();
    number->isCrit = true;
    number->SetNumber(-120, 40);
    CCardBattle_HeroRangeTips* tips[2] = {};
    for (int i = 0; i < 2; ++i) {
        Object* o = g.PlaceTemplate("CCardBattle_HeroRangeTips", {-10.0f + 230 * i, -520});
        if (!o) continue;
        o->transform().SetLocalScale(glm::vec3(0.62f, 0.62f, 1));
        o->SetName(i == 0 ? "Range1" : "Range2");
        tips[i] = o->GetComponent<CCardBattle_HeroRangeTips>();
        // The two diagrams differ only in battle type, 1 and 2; skill, level and position are the
        // same, so any difference in the picture comes from the layout.
        tips[i]->battleType = i + 1;
        tips[i]->skillName = "射击";
        tips[i]->skillLevel = 1;
        tips[i]->posId = 1;
        g.Remember(o->name(), o);
    }

    // The setters below reach into child widgets such as the bars, so they wait until the
    // components have started.
    Gallery::Frames(2);  // starts

    for (int i = 0; i < 2; ++i) {
        CCardBattle_MasterPanel* p = panels[i];
        if (!p) continue;
        CCardBattle_HpBar* bar = p->hpBar.Get();
        // Only the width changes; the bar's own height is passed back in.
        bar->SetSize(300, bar->H);
        bar->SetColorPrepared("green");
        bar->SetTextSize(30);
        // Blue shows 24 of 30, which is 80%, and red 11 of 30, about 37%.
        bar->SetPercent(i == 0 ? 24 : 11, 30);
        if (i == 0) {
            p->energyBar->SetValue(3, 5);
            p->energyBar->BlinkTailPoint(2);
            p->infoStatBar->pPile->SetCount(12);
        } else {
            p->energyBar->SetValue(7, 8);
            p->infoStatBar->pPile->SetCount(9);
            // The folder may be absent, so it is tested first; the pile is used without a test.
            if (p->infoStatBar->pFolder) p->infoStatBar->pFolder->SetCount(0);
        }
    }
    back->ClearUI();
    gray->SetGray(true);
    lifted->ShowAsPick();
    blink->StartBlink();
    glow->ShowGrow(true, platform::Color(1, 0.85f, 0.2f, 1));
    orders->FocusButton(0);
    orders->SetOrderButtonClickable(1, false);
    orders->ShowOrderButtonEnergy(2, 3);
    orders->ShowOrderButtonTipsText(1, "能量不足");
    for (CCardBattle_HeroRangeTips* t : tips)
        if (t) t->Show();
    if (line) {
        auto* l = line->GetComponent<CCardBattle_RoundTurnLine>();
        l->AddRoundTurn("blue");
        // The first turn gets 70 frames alone before two more are added back to back, so the line
        // is caught with entries of different ages. These frames also advance everything placed
        // above: the card states have run 110 frames by the end, or just 40 if the line's template
        // is missing.
        Gallery::Frames(70);
        l->AddRoundTurn("red");
        l->AddRoundTurn("blue");
    }
    // The link line from the lifted card to a point on the right.
    CCardBattle_LinkLine* link = CCardBattle_LinkLine::CreateLinkLine();
    link->object().SetParent(g.layer(), false);
    link->transform().SetPosition({0, 0, 0});
    // The start is read only now, after the card has been lifted and frames have run, so the line
    // begins where the card stands at this point. It ends 260 to the right and 110 down, at the
    // same depth.
    const glm::vec3 from = lifted->transform().position();
    link->DrawLine(from, from + glm::vec3(260, -110, 0));
    g.Remember("Link", &link->object());

    // Without a resource loader, template or coin component, the page is drawn without the coin.
    Object* coinObj = CMain::resources ? CMain::resources->InstantiateResource(
                                             "CCardBattle_FortuneCoin3D", nullptr)
                                       : nullptr;
    if (auto* coin = coinObj ? coinObj->GetComponent<CCardBattle_FortuneCoin3D>() : nullptr) {
        coin->StartDropCoin("red");
        // The inner coin object is remembered, not the root that carries the component.
        g.Remember("Coin", coin->coin.Get());
    }
    // The banner is made after the turn line's 70 frames, since those would otherwise count
    // towards its sweep; it gets only the last 40.
    Object* banner = g.PlaceTemplate("CCardBattle_RoundTurn", {0, -240});
    if (banner) {
        banner->GetComponent<CCardBattle_RoundTurn>()->SetRoundTurnText("你的回合");
        g.Remember("Banner", banner);
        g.Remember("BannerText", banner->FindChild("Text"));
    }
    Gallery::Frames(40);  // the banner mid-sweep, the coin spinning, the diagrams blinking
}

// The page is registered as a side effect of initialising this constant during static
// initialisation. The value itself is not read; it just gives the lambda a place to run.
const bool kPageAdded = [] {
    Gallery::AddPage("battlehud", HudPage);
    return true;
}();

}  // namespace
