// The first formation panel of the big battle on its fixture template: the whole game booted
// headless, a blue and a red panel under one root with an owner's sequence table and wait
// queue, faces made by the game's face factory, then the square, the rows and the two
// formations laid out, a charge and a volley played from each side, and the damage rules
// driven through the panel's own entry with scripted draws.

#include "battle_modes/CCardBigBattle2D_FormationPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle_modes/CCardBigBattle.h"
#include "battle_modes/CCardBigBattle2D.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CBattleTextMgr.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CNumberText.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgr.h"
#include "core/CSequenceMgrEx.h"
#include "core/CSequenceWaitDequeEx.h"
#include "design_data/CDesignTables.h"
#include "platform/audio/Audio.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

using Panel = CCardBigBattle2D_FormationPanel;
constexpr const char* kTemplate = "CCardBigBattle2D_FormationPanel";
constexpr const char* kOutdated = "请勿使用过期函数";

// Answers the panel's own draws from a script: unlucky picks (Range(0, n) for a small n)
// and chances (Range(0, 1)). Every other draw (sequence slots, hit offsets) goes to the
// generator.
class PickScript : public platform::RandomOverride {
public:
    PickScript() { platform::Random::SetOverride(this); }
    ~PickScript() override { platform::Random::SetOverride(nullptr); }
    PickScript(const PickScript&) = delete;
    PickScript& operator=(const PickScript&) = delete;

    int RangeInt(int lo, int hi) override {
        if (lo != 0 || hi > 64)
            return lo + static_cast<int>(platform::Random::Bounded(static_cast<uint32_t>(hi - lo)));
        if (picks.empty()) {
            ADD_FAILURE() << "unscripted pick of [0, " << hi << ")";
            return 0;
        }
        const int v = picks.front();
        picks.pop_front();
        EXPECT_LT(v, hi);
        return v;
    }
    float RangeFloat(float lo, float hi) override {
        if (lo != 0.0f || hi != 1.0f)
            return platform::Random::UnitToRange(platform::Random::NextU32(), lo, hi);
        if (chances.empty()) {
            ADD_FAILURE() << "unscripted chance";
            return 1.0f;
        }
        const float v = chances.front();
        chances.pop_front();
        return v;
    }
    std::deque<int> picks;
    std::deque<float> chances;
};

// The first design id of each card type in the sample tables.
std::string DesignOfType(int type) {
    auto it = CCardDesignData::arrayDesignDataGroupBy.find(std::to_string(type));
    if (it == CCardDesignData::arrayDesignDataGroupBy.end() || it->second.empty()) return "";
    return it->second.front()->CardId;
}

CCardBattle_Card* MakeFace(const std::string& did, int hp, int atk, platform::Transform* parent) {
    static int serial = 0;
    auto logic = std::make_shared<CCardHeroData>(std::to_string(++serial), did);
    logic->hp = hp;
    logic->atk = atk;
    auto fake = FakeCardData::From(logic);
    CCardBattle_Card* face = nullptr;
    if (CCardBigBattle2D::createBattleCard) {
        face = CCardBigBattle2D::createBattleCard(fake, parent);
    } else if ((face = CUI::Create<CCardBattle_Card>("CCardBattle_Card", parent))) {
        face->pCardData = fake;
    }
    if (face) face->ShowCardFace(true);
    return face;
}

int ShownHp(CCardBattle_Card* f) {
    return f && f->cardAttr ? f->cardAttr->hp : -1;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos;
         p = text.find(what, p + what.size()))
        ++n;
    return n;
}

int SoundsPlayed(const std::string& clip) {
    int n = 0;
    if (platform::NullAudioBackend* rec = platform::Audio::Recorder())
        for (const auto& r : rec->requests())
            if (r.clip == clip) ++n;
    return n;
}

// Angles compare modulo a whole turn.
void ExpectAngle(float got, float want, const std::string& what) {
    EXPECT_NEAR(std::remainder(got - want, 360.0f), 0.0f, 0.01f) << what;
}

// The hit points of one side's cards, by type: melee, range, magic.
struct SideCards {
    std::vector<int> melee, range, magic;
};

class FormationPanelTest : public ::testing::Test {
protected:
    FormationPanelTest() : driver("formationpanel") {}

    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        if (CCanvas* c = CUI::canvas.Get()) c->CleanUILayers();
        for (int t = 1; t <= 3; ++t)
            ASSERT_FALSE(DesignOfType(t).empty()) << "no card of type " << t;
        // A controller that never starts: the panel only asks it for the exchange's damage.
        controllerObject = CUtil::NewSceneObject("Controller", nullptr);
        controllerObject->SetActive(false);
        controller = controllerObject->AddComponent<CCardBigBattle>();
        ScreenDriver::Frames(1);
    }
    void TearDown() override {
        CBattleTextMgr::popupObserver = nullptr;
        if (platform::Object* r = root.Get()) platform::Destroy(r);
        if (controllerObject) platform::Destroy(controllerObject);
        ScreenDriver::Frames(2);
        if (HasFailure()) std::cout << driver.Log();
    }

    // The fixture in the scene UI layer, started; the owner's table and queue on its root.
    bool Open(const std::function<void()>& beforeStart = nullptr) {
        if (platform::Object* r = root.Get()) platform::DestroyImmediate(r);
        CCanvas* canvas = CUI::canvas.Get();
        platform::Object* layer = canvas ? canvas->GetLayer(CUI::LAYER_SCENE_UI) : nullptr;
        platform::Object* o =
            layer ? CMain::resources->InstantiateResource(kTemplate, &layer->transform()) : nullptr;
        if (!o) return false;
        root = o;
        blue = PanelOf(o, "BluePanel");
        red = PanelOf(o, "RedPanel");
        if (!blue || !red) return false;
        mgr = CSequenceMgrEx::Create(o);
        queue = CSequenceWaitDequeEx::Create(o, mgr);
        bare = o->AddComponent<CSequenceMgr>();
        for (Panel* p : {blue, red}) {
            p->pSeqMgr = mgr;
            p->pSeqWaitDq = queue;
            p->pBigBattle = controller;
        }
        if (beforeStart) beforeStart();
        ScreenDriver::Frames(1);  // the panels start
        return true;
    }
    static Panel* PanelOf(platform::Object* o, const std::string& name) {
        platform::Object* p = o->FindChild(name);
        return p ? p->GetComponent<Panel>() : nullptr;
    }

    // Faces for a side, in the order melee, range, magic; attack 10 each.
    std::vector<CCardBattle_Card*> Faces(Panel* p, const SideCards& cards) {
        std::vector<CCardBattle_Card*> out;
        int type = 1;
        for (const auto* hps : {&cards.melee, &cards.range, &cards.magic}) {
            for (int hp : *hps)
                out.push_back(MakeFace(DesignOfType(type), hp, 10, &p->transform()));
            ++type;
        }
        return out;
    }

    // Opens the fixture, brings both sides' cards in and lines them up in rows.
    bool Field(const SideCards& b, const SideCards& r) {
        if (!Open()) return false;
        blue->BuChongBingLi(bare, Faces(blue, b), 0);
        red->BuChongBingLi(bare, Faces(red, r), 1);
        if (!Settle()) return false;
        blue->LieSanHang(0);
        red->LieSanHang(0);
        return Settle();
    }

    bool Idle() const {
        return (!mgr || mgr->IsIdle()) && (!queue || queue->funcs.empty()) &&
               (!bare || bare->IsIdle());
    }
    bool Settle(int cap = 60 * 60) {
        for (int i = 0; i < cap; ++i) {
            if (Idle()) return true;
            ScreenDriver::Frames(1);
        }
        return Idle();
    }

    static std::vector<CCardBattle_Card*> Live(const Panel* p, int type) {
        std::vector<CCardBattle_Card*> out;
        for (const auto& h : p->Cards(type))
            if (h.Get()) out.push_back(h.Get());
        return out;
    }
    std::vector<CCardBattle_Card*> All() const {
        std::vector<CCardBattle_Card*> out;
        for (const Panel* p : {blue, red})
            for (int t = 1; t <= 3; ++t)
                for (CCardBattle_Card* c : Live(p, t)) out.push_back(c);
        return out;
    }
    // Live objects of that name below the root.
    int Named(const std::string& name) const { return static_cast<int>(FindNamed(name).size()); }
    std::vector<platform::Object*> FindNamed(const std::string& name) const {
        std::vector<platform::Object*> out;
        std::vector<platform::Object*> todo;
        if (platform::Object* r = root.Get()) todo.push_back(r);
        while (!todo.empty()) {
            platform::Object* o = todo.back();
            todo.pop_back();
            if (o->name() == name && !o->IsDestroyPending()) out.push_back(o);
            for (std::size_t i = 0; i < o->childCount(); ++i) todo.push_back(o->child(i));
        }
        return out;
    }

    // Where LieSanHang puts face j of n in a row of the panel.
    static glm::vec3 RowSlot(const Panel* p, int type, int j, int n) {
        const float span = 720.0f - 100.0f;
        const float y =
            static_cast<float>(p->GetFuHao()) * 560.0f * (0.5f - 0.25f * static_cast<float>(type));
        return {span / static_cast<float>(n) * (static_cast<float>(j) + 0.5f) - span / 2, y, 0.0f};
    }
    void ExpectRows(const Panel* p) {
        for (int t = 1; t <= 3; ++t) {
            const auto faces = Live(p, t);
            for (std::size_t j = 0; j < faces.size(); ++j) {
                SCOPED_TRACE("side " + std::to_string(p->iSide) + " type " + std::to_string(t) +
                             " face " + std::to_string(j));
                const glm::vec3 want =
                    RowSlot(p, t, static_cast<int>(j), static_cast<int>(faces.size()));
                EXPECT_EQ(faces[j]->object().parent(), &p->object());
                EXPECT_NEAR(faces[j]->transform().localPosition().x, want.x, 0.01f);
                EXPECT_NEAR(faces[j]->transform().localPosition().y, want.y, 0.01f);
                EXPECT_NEAR(faces[j]->transform().localScale().x, CCardBigBattle2D::cardInitScale,
                            1e-4f);
                ExpectAngle(faces[j]->transform().localEulerAngles().z, 0.0f, "row rotation");
            }
        }
    }

    ScreenDriver driver;
    platform::Object* controllerObject = nullptr;
    CCardBigBattle* controller = nullptr;
    platform::Handle<platform::Object> root;
    Panel* blue = nullptr;
    Panel* red = nullptr;
    CSequenceMgrEx* mgr = nullptr;
    CSequenceWaitDequeEx* queue = nullptr;
    CSequenceMgr* bare = nullptr;
};

TEST_F(FormationPanelTest, StartRecordsTheSquareChargeAndShootingSlotsInTheParentsSpace) {
    ASSERT_TRUE(Open()) << driver.Log();
    ScreenDriver::Frames(1);
    // The marker groups are gone, and so is every shooting slot's marker.
    for (const char* path : {"BluePanel/JianTouZhen", "BluePanel/SheJiZhen", "RedPanel/JianTouZhen",
                             "RedPanel/SheJiZhen"})
        EXPECT_EQ(root->Find(path), nullptr) << path;
    EXPECT_EQ(Named("BanJing"), 0);
    for (const Panel* p : {blue, red}) {
        EXPECT_EQ(p->FangZhenPoss().size(), 20u);
        EXPECT_EQ(p->JianTouPoss().size(), 21u);
        EXPECT_EQ(p->SheJiPoss().size(), 21u);
        EXPECT_EQ(p->SheJiAngs().size(), 21u);
    }
    // Square: 4 rows of 5 centred on the panel, row-major; red's list runs backwards.
    struct Square {
        int side, slot;
        float x, y;
    } squares[] = {
        {0, 0, -200, 210},  {0, 4, 200, 210},  {0, 7, 0, 70},      {0, 13, 100, -70},
        {0, 19, 200, -210}, {1, 0, 200, -210}, {1, 19, -200, 210}, {1, 12, 0, 70},
    };
    for (const Square& c : squares) {
        const Panel* p = c.side == 0 ? blue : red;
        const glm::vec3 got = p->FangZhenPoss()[c.slot];
        EXPECT_NEAR(got.x, c.x, 1e-3f) << "side " << c.side << " slot " << c.slot;
        EXPECT_NEAR(got.y, c.y, 1e-3f) << "side " << c.side << " slot " << c.slot;
    }
    // Charge slots: the markers' points in the root's space (blue's panel sits at y -320,
    // red's at +320; the arrow head points at the enemy).
    struct Charge {
        int side, slot;
        float x, y;
    } charges[] = {
        {0, 0, 0, -130}, {0, 2, 50, -185}, {0, 20, 250, -405}, {1, 0, 0, 130}, {1, 1, -50, 185},
    };
    for (const Charge& c : charges) {
        const Panel* p = c.side == 0 ? blue : red;
        const glm::vec3 got = p->JianTouPoss()[c.slot];
        EXPECT_NEAR(got.x, c.x, 0.01f) << "side " << c.side << " slot " << c.slot;
        EXPECT_NEAR(got.y, c.y, 0.01f) << "side " << c.side << " slot " << c.slot;
    }
    // Shooting slots: each marker's "BanJing" child, with its own lean.
    struct Shot {
        int side, slot;
        float x, y, z;
    } shots[] = {
        {0, 0, 0, -440, 0},          {0, 1, 33, -443.96f, 1.5f}, {0, 2, -33, -443.96f, -1.5f},
        {0, 20, -330, -479.6f, -15}, {1, 1, 33, 443.96f, -1.5f}, {1, 20, -330, 479.6f, 15},
    };
    for (const Shot& c : shots) {
        const Panel* p = c.side == 0 ? blue : red;
        const std::string what =
            "side " + std::to_string(c.side) + " slot " + std::to_string(c.slot);
        EXPECT_NEAR(p->SheJiPoss()[c.slot].x, c.x, 0.01f) << what;
        EXPECT_NEAR(p->SheJiPoss()[c.slot].y, c.y, 0.01f) << what;
        ExpectAngle(p->SheJiAngs()[c.slot].z, c.z, what);
    }
    EXPECT_EQ(blue->GetFuHao(), 1);
    EXPECT_EQ(red->GetFuHao(), -1);
    EXPECT_EQ(blue->GetOtherSidePanel(), red);
    EXPECT_EQ(red->GetOtherSidePanel(), blue);
    EXPECT_EQ(blue->GetMyPanel(), blue);
}

TEST_F(FormationPanelTest, ReinforcementsGrowIntoTheSquareAndTheRowsLineUpByType) {
    ASSERT_TRUE(Open()) << driver.Log();
    const int drawBefore = SoundsPlayed("sound_draw_card");
    // New faces come in any order; the square takes them by type list, then the new ones.
    std::vector<CCardBattle_Card*> first = Faces(blue, {{30, 40}, {50}, {}});
    blue->BuChongBingLi(bare, first, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(blue->GetTotalCardCount(), 3);
    EXPECT_EQ(SoundsPlayed("sound_draw_card") - drawBefore, 3);
    const std::string magicId = DesignOfType(3);
    std::vector<CCardBattle_Card*> more = {MakeFace(magicId, 60, 7, &blue->transform()),
                                           MakeFace(DesignOfType(1), 70, 9, &blue->transform())};
    blue->BuChongBingLi(bare, more, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(SoundsPlayed("sound_draw_card") - drawBefore, 3 + 5);
    // Lists 1, 2, 3 as they were, then the new ones in the order given.
    const std::vector<CCardBattle_Card*> order = {first[0], first[1], first[2], more[0], more[1]};
    for (std::size_t j = 0; j < order.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(order[j]->object().parent(), &blue->object());
        EXPECT_NEAR(order[j]->transform().localPosition().x, blue->FangZhenPoss()[j].x, 0.01f);
        EXPECT_NEAR(order[j]->transform().localPosition().y, blue->FangZhenPoss()[j].y, 0.01f);
        EXPECT_NEAR(order[j]->transform().localScale().x, CCardBigBattle2D::cardInitScale, 1e-4f);
    }
    EXPECT_EQ(Live(blue, 1), (std::vector<CCardBattle_Card*>{first[0], first[1], more[1]}));
    EXPECT_EQ(Live(blue, 2), (std::vector<CCardBattle_Card*>{first[2]}));
    EXPECT_EQ(Live(blue, 3), (std::vector<CCardBattle_Card*>{more[0]}));
    EXPECT_EQ(blue->GetCardTotalAtk(1), 10 + 10 + 9);
    EXPECT_EQ(blue->GetCardTotalAtk(3), 7);
    // Quality counts from 1: the card table's quality + 1 per card.
    const auto& magicRow = CCardDesignData::arrayDesignData.at(magicId);
    ASSERT_NE(magicRow, nullptr);
    EXPECT_EQ(blue->GetCardTotalQuality(3), std::stoi(magicRow->Quality) + 1);
    // Red's square draws no sound.
    const int drawRed = SoundsPlayed("sound_draw_card");
    red->BuChongBingLi(bare, Faces(red, {{20}, {20, 20}, {20}}), 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(SoundsPlayed("sound_draw_card"), drawRed);
    EXPECT_NEAR(Live(red, 1)[0]->transform().localPosition().y, -210.0f, 0.01f);

    // Rows: melee toward the enemy, magic at the back, each row spread over the panel.
    blue->LieSanHang(0);
    red->LieSanHang(0);
    ASSERT_TRUE(Settle());
    ExpectRows(blue);
    ExpectRows(red);
    EXPECT_NEAR(blue->RowCenter(1).y, -320.0f + 140.0f, 0.01f);
    EXPECT_NEAR(blue->RowCenter(2).y, -320.0f, 0.01f);
    EXPECT_NEAR(blue->RowCenter(3).y, -320.0f - 140.0f, 0.01f);
    EXPECT_NEAR(red->RowCenter(1).y, 320.0f - 140.0f, 0.01f);
    EXPECT_NEAR(red->RowCenter(3).y, 320.0f + 140.0f, 0.01f);
}

TEST_F(FormationPanelTest, AFaceWithoutAListAndASquareOverflowAreLoggedAndLeftOut) {
    ASSERT_TRUE(Open()) << driver.Log();
    // A face whose design id has no card row has no type.
    CCardBattle_Card* stray = MakeFace("no_such_card", 10, 1, &blue->transform());
    ASSERT_NE(stray, nullptr);
    blue->PushToVsing(stray);
    EXPECT_EQ(blue->GetTotalCardCount(), 0);
    EXPECT_NE(driver.Log().find("has no list"), std::string::npos);
    // Twenty-one faces: the square lays out twenty and says so.
    SideCards many;
    many.melee.assign(21, 5);
    std::vector<CCardBattle_Card*> faces = Faces(blue, many);
    const glm::vec3 lastBefore = faces.back()->transform().localPosition();
    blue->BuChongBingLi(bare, faces, 0);
    ASSERT_TRUE(Settle());
    EXPECT_NE(driver.Log().find("the square formation holds 20 cards, not 21"), std::string::npos);
    EXPECT_NEAR(faces[19]->transform().localPosition().x, blue->FangZhenPoss()[19].x, 0.01f);
    EXPECT_NEAR(faces.back()->transform().localPosition().x, lastBefore.x, 0.01f);
}

TEST_F(FormationPanelTest, NumberPopsShowTheirNumberAndFadeAway) {
    ASSERT_TRUE(Field({{30}, {}, {}}, {{30}, {}, {}})) << driver.Log();
    CCardBattle_Card* face = Live(blue, 1)[0];
    blue->JumpNumber(-7, face);
    blue->JumpDamage(120);
    std::vector<platform::Object*> pops = FindNamed("dmgNumBg");
    ASSERT_EQ(pops.size(), 2u);
    platform::Object* onCard = pops[0]->parent() == &blue->object() ? pops[0] : pops[1];
    platform::Object* onPanel = onCard == pops[0] ? pops[1] : pops[0];
    // A small number on the card, a big one over the panel.
    EXPECT_EQ(onCard->transform().localPosition(), face->transform().localPosition());
    EXPECT_EQ(onPanel->parent(), root.Get());
    EXPECT_EQ(onPanel->transform().localPosition(), blue->transform().localPosition());
    auto* small = onCard->GetComponentInChildren<CNumberText>(true);
    auto* big = onPanel->GetComponentInChildren<CNumberText>(true);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(small->GetNumber(), -7);
    EXPECT_EQ(small->fontSize, 24);
    EXPECT_EQ(big->GetNumber(), 120);
    EXPECT_EQ(big->fontSize, 80);
    // The big one waits and fades faster (animation time); the small one fades over 2 s.
    platform::Handle<platform::Object> smallPop(onCard), bigPop(onPanel);
    ScreenDriver::Run(1.5);
    EXPECT_EQ(bigPop.Get(), nullptr);
    ASSERT_NE(smallPop.Get(), nullptr);
    const float alpha = smallPop->GetComponent<platform::CanvasGroup>()->alpha;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    ScreenDriver::Run(0.6);
    EXPECT_EQ(smallPop.Get(), nullptr);
    blue->JumpNumber(3, nullptr);  // no card, no number
    EXPECT_EQ(Named("dmgNumBg"), 0);
}

// What one attack showed, frame by frame.
struct Watch {
    bool reachedFormation = false;
    int hits = 0;
    int shots = 0;
    bool shotHasSprite = true;
    float farthestJolt = 0.0f;
};

TEST_F(FormationPanelTest, ChargesAndVolleysOfBothSidesPlayAndChangeNoHp) {
    ASSERT_TRUE(Field({{30, 40, 50}, {25, 35}, {60}}, {{45, 55}, {20, 30, 40}, {70}}))
        << driver.Log();
    int popups = 0;
    CBattleTextMgr::popupObserver = [&](const std::string&, const std::string&, int) { ++popups; };
    struct Case {
        int side, type;
    } cases[] = {{0, 1}, {0, 2}, {1, 1}, {1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("side " + std::to_string(c.side) + " type " + std::to_string(c.type));
        Panel* atk = c.side == 0 ? blue : red;
        Panel* def = c.side == 0 ? red : blue;
        struct Hp {
            CCardBattle_Card* face;
            int hp, shown;
        };
        std::vector<Hp> hpBefore;
        for (CCardBattle_Card* f : All())
            hpBefore.push_back({f, f->pCardData->pLogicCardData->hp, ShownHp(f)});
        const int outdatedBefore = Count(driver.Log(), kOutdated);
        const char* sound = c.type == 1 ? "sound_sword_hit" : "sound_bow_hit";
        const int soundsBefore = SoundsPlayed(sound);
        const glm::vec3 defStart = def->transform().localPosition();
        const std::vector<CCardBattle_Card*> faces = Live(atk, c.type);
        const auto& slots = c.type == 1 ? atk->JianTouPoss() : atk->SheJiPoss();
        if (c.type == 1)
            atk->QianPaiTuJi();
        else
            atk->HouPaiSheJi();
        EXPECT_EQ(atk->LastAttackAction(), c.type == 1 ? "melee" : "range");
        EXPECT_NEAR(faces[0]->transform().localScale().x, CCardBigBattle2D::cardInitScale * 1.25f,
                    1e-4f);
        Watch w;
        std::vector<bool> atSlot(faces.size(), false);
        for (int k = 0; k < 60 * 30 && !Idle(); ++k) {
            ScreenDriver::Frames(1);
            for (std::size_t i = 0; i < faces.size(); ++i) {
                const glm::vec3 slot = slots[faces.size() - 1 - i];
                const glm::vec3 p = faces[i]->transform().localPosition();
                if (faces[i]->object().parent() == root.Get() && std::abs(p.x - slot.x) < 0.01f &&
                    std::abs(p.y - slot.y) < 0.01f)
                    atSlot[i] = true;
            }
            w.hits = std::max(w.hits, Named("hit"));
            for (platform::Object* o : FindNamed("shootItem")) {
                ++w.shots;
                auto* img = o->GetComponent<platform::Image>();
                if (!img || !img->sprite) w.shotHasSprite = false;
            }
            w.farthestJolt =
                std::max(w.farthestJolt, glm::length(def->transform().localPosition() - defStart));
        }
        ASSERT_TRUE(Idle()) << "the attack never ended";
        ScreenDriver::Frames(1);
        for (std::size_t i = 0; i < faces.size(); ++i)
            EXPECT_TRUE(atSlot[i]) << "face " << i << " never took its slot";
        EXPECT_GT(w.hits, 0);
        EXPECT_GT(w.farthestJolt, 0.0f);
        if (c.type == 2) {
            EXPECT_GT(w.shots, 0);
            EXPECT_TRUE(w.shotHasSprite);
        }
        // The flashes and shots are gone, the defender is back, the row formed again.
        EXPECT_EQ(Named("hit"), 0);
        EXPECT_EQ(Named("shootItem"), 0);
        EXPECT_EQ(def->transform().localPosition(), defStart);
        ExpectRows(atk);
        // The two leading cards sounded each hit: three per charging card, one per shot.
        EXPECT_EQ(SoundsPlayed(sound) - soundsBefore, c.type == 1 ? 6 : 2);
        // One exchange, its damage from the controller: nothing, so every HP is as it was.
        EXPECT_EQ(Count(driver.Log(), kOutdated) - outdatedBefore, 1);
        for (const Hp& h : hpBefore) {
            EXPECT_EQ(h.face->pCardData->pLogicCardData->hp, h.hp);
            EXPECT_EQ(ShownHp(h.face), h.shown);
        }
        EXPECT_EQ(All().size(), hpBefore.size());
    }
    EXPECT_EQ(popups, 0);
}

TEST_F(FormationPanelTest, NoAttackWithoutCardsOfTheTypeOrWithoutEnemiesAndAgainRepeatsTheLast) {
    ASSERT_TRUE(Field({{30}, {}, {60}}, {{}, {}, {}})) << driver.Log();
    // Red has no cards: blue's charge only remembers what it was.
    blue->QianPaiTuJi();
    EXPECT_EQ(blue->LastAttackAction(), "melee");
    EXPECT_TRUE(queue->funcs.empty());
    // Blue has no range card.
    red->BuChongBingLi(bare, Faces(red, {{40}, {}, {}}), 1);
    ASSERT_TRUE(Settle());
    blue->HouPaiSheJi();
    EXPECT_EQ(blue->LastAttackAction(), "range");
    EXPECT_TRUE(queue->funcs.empty());
    blue->AttackAgain();  // a volley again: still none
    EXPECT_TRUE(queue->funcs.empty());
    blue->MoFaHongZha();
    EXPECT_TRUE(Idle());
    // A repeat of a charge charges.
    const int outdatedBefore = Count(driver.Log(), kOutdated);
    blue->QianPaiTuJi();
    ASSERT_TRUE(Settle());
    blue->AttackAgain();
    EXPECT_EQ(queue->funcs.size(), 1u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count(driver.Log(), kOutdated) - outdatedBefore, 2);
}

// The damage rules on red, attacked by blue, with scripted unlucky picks.
struct Hit {
    const char* name;
    SideCards red;
    int dmg;
    std::vector<std::string> tags;
    std::string type;
    std::deque<int> picks;
    std::deque<float> chances;
    std::vector<int> meleeAfter, rangeAfter;  // HP of the surviving faces, in list order
    std::string popup;                        // kind:value:size, "" for none
};

TEST_F(FormationPanelTest, DamageIsSpentOnUnluckyCardsAsTheAttackTypeSays) {
    const Hit cases[] = {
        {"a light melee hit",
         {{10, 20}, {15}, {}},
         4,
         {},
         "melee",
         {1},
         {},
         {10, 16},
         {15},
         "普通:-4:72"},
        {"a kill goes on to the next",
         {{10, 20}, {15}, {}},
         25,
         {"暴击"},
         "melee",
         {1, 0},
         {},
         {5},
         {15},
         "暴击:-25:72"},
        {"melee spills into the range row",
         {{10}, {15, 5}, {}},
         14,
         {},
         "melee",
         {0, 1},
         {},
         {},
         {15, 1},
         "普通:-14:72"},
        {"everything dies, the rest is lost",
         {{3}, {4}, {}},
         50,
         {},
         "melee",
         {0, 0},
         {},
         {},
         {},
         "普通:-50:72"},
        {"a range hit lands on a coin",
         {{10}, {15}, {}},
         5,
         {},
         "range",
         {0},
         {0.2f},
         {10},
         {10},
         "普通:-5:72"},
        {"the coin can pick melee",
         {{10}, {15}, {}},
         5,
         {},
         "range",
         {0},
         {0.9f},
         {5},
         {15},
         "普通:-5:72"},
        {"without melee the range row takes all",
         {{}, {8, 9}, {}},
         12,
         {},
         "range",
         {0, 0},
         {},
         {},
         {5},
         "普通:-12:72"},
        {"a dodge changes nothing",
         {{10}, {15}, {}},
         0,
         {"闪避"},
         "melee",
         {},
         {},
         {10},
         {15},
         "其他:闪避:42"},
        {"zero damage picks nobody", {{10}, {15}, {}}, 0, {}, "range", {}, {}, {10}, {15}, ""},
    };
    for (const Hit& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Field({{30}, {30}, {}}, c.red)) << driver.Log();
        std::vector<std::string> shown;
        CBattleTextMgr::popupObserver = [&](const std::string& k, const std::string& v, int size) {
            shown.push_back(k + ":" + v + ":" + std::to_string(size));
        };
        std::vector<CCardBattle_Card*> melee = Live(red, 1), range = Live(red, 2);
        {
            PickScript script;
            script.picks = c.picks;
            script.chances = c.chances;
            red->DoDamageTo2({c.dmg, 0, 0}, c.tags, c.type);
            EXPECT_TRUE(script.picks.empty() && script.chances.empty()) << "draws left over";
        }
        CBattleTextMgr::popupObserver = nullptr;
        if (c.popup.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.front(), c.popup);
        }
        std::vector<int> meleeHp, rangeHp;
        for (CCardBattle_Card* f : Live(red, 1))
            meleeHp.push_back(f->pCardData->pLogicCardData->hp);
        for (CCardBattle_Card* f : Live(red, 2))
            rangeHp.push_back(f->pCardData->pLogicCardData->hp);
        EXPECT_EQ(meleeHp, c.meleeAfter);
        EXPECT_EQ(rangeHp, c.rangeAfter);
        // Survivors show their HP; a dead face shows 0, fades and is gone.
        for (int t : {1, 2})
            for (CCardBattle_Card* f : Live(red, t))
                EXPECT_EQ(ShownHp(f), f->pCardData->pLogicCardData->hp);
        std::vector<platform::Handle<CCardBattle_Card>> dead;
        for (const auto* list : {&melee, &range})
            for (CCardBattle_Card* f : *list)
                if (f->pCardData->pLogicCardData->hp == 0) {
                    EXPECT_EQ(ShownHp(f), 0);
                    dead.emplace_back(f);
                }
        ASSERT_TRUE(Settle());
        ScreenDriver::Frames(1);
        for (const auto& h : dead) EXPECT_EQ(h.Get(), nullptr) << "a dead face stayed";
        EXPECT_TRUE(queue->funcs.empty());
    }
}

TEST_F(FormationPanelTest, AWoundedFacesHpTurnsRedAndTheMarkStaysOnItUntilItDies) {
    ASSERT_TRUE(Field({{30}, {30}, {}}, {{10, 20, 30}, {}, {}})) << driver.Log();
    PickScript script;
    script.picks = {2, 1};
    red->DoDamageTo2({7}, {}, "melee");
    CCardBattle_Card* hurt = Live(red, 1)[2];
    EXPECT_EQ(ShownHp(hurt), 23);
    EXPECT_EQ(hurt->cardAttr->hpNumText->color, platform::Color(1, 0, 0, 1));
    EXPECT_EQ(red->DaoMeiIndex(1), 2);
    // The next hit goes to the marked face without a draw; its death clears the mark and
    // the rest of the damage draws the next one.
    red->DoDamageTo2({30}, {}, "melee");
    EXPECT_TRUE(script.picks.empty());
    EXPECT_EQ(red->DaoMeiIndex(1), 1);
    ASSERT_EQ(Live(red, 1).size(), 2u);
    EXPECT_EQ(Live(red, 1)[0]->pCardData->pLogicCardData->hp, 10);
    EXPECT_EQ(Live(red, 1)[1]->pCardData->pLogicCardData->hp, 13);
    // Picks and deaths by hand: a pick over an empty list marks nothing.
    red->DaoMeiGuiDead(1);
    EXPECT_EQ(red->DaoMeiIndex(1), -1);
    EXPECT_EQ(Live(red, 1).size(), 1u);
    red->SelectDaoMeiGui(2);
    EXPECT_EQ(red->DaoMeiIndex(2), -1);
}

TEST_F(FormationPanelTest,
       ADoubleAttackRepeatsTheChargeOnceAndACounterAnswersWithTheRowThatWasHit) {
    ASSERT_TRUE(Field({{30, 30}, {30}, {}}, {{40}, {40}, {}})) << driver.Log();
    std::vector<std::string> shown;
    CBattleTextMgr::popupObserver = [&](const std::string& k, const std::string& v, int size) {
        shown.push_back(k + ":" + v + ":" + std::to_string(size));
    };
    blue->QianPaiTuJi();
    ASSERT_TRUE(Settle());
    int outdated = Count(driver.Log(), kOutdated);
    // Double attack: the text at once, the repeat through the front of the queue.
    red->DoDamageTo2({0}, {"连击"}, "melee");
    EXPECT_EQ(shown, (std::vector<std::string>{"技能:连击:42"}));
    EXPECT_EQ(queue->funcs.size(), 1u);
    EXPECT_EQ(blue->LastSkillAction(), "");
    bool sawDouble = false;
    for (int k = 0; k < 60 * 30 && !Idle(); ++k) {
        ScreenDriver::Frames(1);
        if (blue->LastSkillAction() == "连击") sawDouble = true;
    }
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(sawDouble);
    EXPECT_EQ(blue->LastSkillAction(), "");  // the repeat clears it and chains nothing
    EXPECT_EQ(Count(driver.Log(), kOutdated) - outdated, 1);
    outdated += 1;

    // Counter-attack: a hit melee row of red answers blue's charge.
    shown.clear();
    {
        PickScript script;
        script.picks = {0};
        red->DoDamageTo2({5}, {"反击"}, "melee");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"普通:-5:72", "技能:反击:42"}));
    EXPECT_EQ(red->LastSkillAction(), "反击");
    EXPECT_EQ(queue->funcs.size(), 1u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(red->LastAttackAction(), "melee");
    EXPECT_EQ(red->LastSkillAction(), "");
    EXPECT_EQ(Count(driver.Log(), kOutdated) - outdated, 1);
    outdated += 1;

    // With both tags there is no double attack, and without a hit no counter either.
    shown.clear();
    red->DoDamageTo2({0}, {"连击", "反击"}, "melee");
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(queue->funcs.empty());

    // A counter by the range row answers a volley, not a charge.
    blue->HouPaiSheJi();
    ASSERT_TRUE(Settle());
    outdated += 1;
    {
        PickScript script;
        script.picks = {0};
        script.chances = {0.2f};
        red->DoDamageTo2({5}, {"反击"}, "range");
    }
    EXPECT_EQ(red->LastSkillAction(), "反击");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(red->LastAttackAction(), "range");
    EXPECT_EQ(Count(driver.Log(), kOutdated) - outdated, 1);
    // A hit melee row does not answer a volley.
    shown.clear();
    {
        PickScript script;
        script.picks = {0};
        script.chances = {0.9f};
        red->DoDamageTo2({1}, {"反击"}, "range");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"普通:-1:72"}));
    EXPECT_TRUE(queue->funcs.empty());
}

TEST_F(FormationPanelTest, MissingMarkersAndSpritesAreLoggedAndTheAttacksStillEnd) {
    struct Restore {
        ~Restore() {
            CCardBigBattle2D::kHitSprite = "effect_hit_1";
            Panel::kShootSprite = "ui2_effect_shoot";
        }
    } restore;
    CCardBigBattle2D::kHitSprite = "effect_hit_missing";
    Panel::kShootSprite = "ui2_effect_shoot_missing";
    ASSERT_TRUE(Open([this] {
        platform::DestroyImmediate(root->Find("BluePanel/JianTouZhen/Image (20)"));
        platform::DestroyImmediate(root->Find("RedPanel/SheJiZhen/YuanXin (3)/BanJing"));
        blue->sheJiZhen = {};
    })) << driver.Log();
    EXPECT_NE(driver.Log().find("can not find Image (20)"), std::string::npos);
    EXPECT_NE(driver.Log().find("can not find YuanXin (3)/BanJing"), std::string::npos);
    EXPECT_NE(driver.Log().find("can not find sheJiZhen"), std::string::npos);
    EXPECT_EQ(blue->JianTouPoss().size(), 20u);
    EXPECT_EQ(red->SheJiPoss().size(), 20u);
    EXPECT_TRUE(blue->SheJiPoss().empty());
    blue->BuChongBingLi(bare, Faces(blue, {{30}, {30}, {}}), 0);
    red->BuChongBingLi(bare, Faces(red, {{30}, {30}, {}}), 1);
    ASSERT_TRUE(Settle());
    // Blue's volley has no slots to take; it is logged and the volley still plays.
    const int outdated = Count(driver.Log(), kOutdated);
    blue->HouPaiSheJi();
    ASSERT_TRUE(Settle());
    EXPECT_NE(driver.Log().find("formation slot 0 was not recorded"), std::string::npos);
    EXPECT_NE(driver.Log().find("sprite effect_hit_missing is missing"), std::string::npos);
    EXPECT_NE(driver.Log().find("sprite ui2_effect_shoot_missing is missing"), std::string::npos);
    blue->QianPaiTuJi();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count(driver.Log(), kOutdated) - outdated, 2);
    // Without a controller the exchange is logged and deals nothing.
    blue->pBigBattle = {};
    blue->QianPaiTuJi();
    ASSERT_TRUE(Settle());
    EXPECT_NE(driver.Log().find("pBigBattle is NULL"), std::string::npos);
}

// The frame at a point of the root canvas (world units are screen pixels from the bottom
// left; the picture's rows run from the top).
glm::ivec4 PixelAtWorld(const platform::Texture& frame, const glm::vec3& p) {
    return ScreenDriver::PixelAt(frame, {p.x, 1280.0f - p.y});
}

TEST_F(FormationPanelTest, ScreenshotOfAChargeAndAVolley) {
    // The hit flashes land at drawn offsets and may overlap, an outline over another's
    // centre: a fixed seed keeps the shot and its probes the same on every run.
    platform::Random::Seed(3);
    std::string error;
    if (!ScreenDriver::Screenshot("", &error)) GTEST_SKIP() << error;
    ASSERT_TRUE(Field({{30, 40, 50}, {25, 35, 45}, {60, 70}}, {{45, 55, 65}, {20, 30, 40}, {70}}))
        << driver.Log();
    {
        auto shot = ScreenDriver::Screenshot("formation_panel_rows.png");
        ASSERT_NE(shot, nullptr);
        // Every face is drawn where it stands (its portrait's orange), on its side's half.
        for (CCardBattle_Card* f : All()) {
            const glm::ivec4 c =
                PixelAtWorld(*shot, f->transform().position() + glm::vec3(0, 30, 0));
            EXPECT_GT(c.r, 150) << "no face at its place";
            EXPECT_LT(c.b, 120) << "no face at its place";
            EXPECT_EQ(f->transform().position().y > 640.0f, f->object().parent() == &red->object());
        }
        // Between the panels the backdrop shows.
        EXPECT_EQ(ScreenDriver::PixelAt(*shot, {360.0f, 640.0f}), glm::ivec4(21, 39, 57, 255));
        const glm::vec3 bluePoint = blue->transform().position() + glm::vec3(330, -260, 0);
        const glm::vec3 redPoint = red->transform().position() + glm::vec3(330, 260, 0);
        const glm::ivec4 b = PixelAtWorld(*shot, bluePoint), r = PixelAtWorld(*shot, redPoint);
        EXPECT_GT(b.b, b.r) << "blue's panel is bluish";
        EXPECT_GT(r.r, r.b) << "red's panel is reddish";
    }
    // Mid-charge: blue's melee faces pushed into red's half, a flash on red.
    blue->QianPaiTuJi();
    CCardBattle_Card* lead = Live(blue, 1)[0];
    bool pushed = false;
    for (int k = 0; k < 60 * 10 && !pushed; ++k) {
        ScreenDriver::Frames(1);
        pushed = lead->transform().position().y > red->transform().position().y - 300.0f &&
                 Named("hit") > 0;
    }
    ASSERT_TRUE(pushed);
    platform::Object* flash = nullptr;
    for (int k = 0; k < 60 && !flash; ++k) {
        for (platform::Object* o : FindNamed("hit"))
            if (o->transform().localScale().x > 3.0f) flash = o;
        if (!flash) ScreenDriver::Frames(1);
    }
    ASSERT_NE(flash, nullptr);
    {
        auto shot = ScreenDriver::Screenshot("formation_panel_charge.png");
        ASSERT_NE(shot, nullptr);
        // The flash's pale yellow, over red's half.
        const glm::ivec4 c = PixelAtWorld(*shot, flash->transform().position());
        EXPECT_GT(c.r, 220);
        EXPECT_GT(c.g, 200);
        EXPECT_GT(flash->transform().position().y, 640.0f);
        // The charging faces are drawn, each over its own colour, not the backdrop.
        for (CCardBattle_Card* f : Live(blue, 1))
            EXPECT_NE(PixelAtWorld(*shot, f->transform().position() + glm::vec3(0, 30, 0)),
                      glm::ivec4(21, 39, 57, 255));
    }
    ASSERT_TRUE(Settle());
    // Mid-volley: a shot on its way.
    blue->HouPaiSheJi();
    platform::Object* flying = nullptr;
    for (int k = 0; k < 60 * 10 && !flying; ++k) {
        ScreenDriver::Frames(1);
        for (platform::Object* o : FindNamed("shootItem")) flying = o;
    }
    ASSERT_NE(flying, nullptr);
    ScreenDriver::Frames(2);
    {
        auto shot = ScreenDriver::Screenshot("formation_panel_volley.png");
        ASSERT_NE(shot, nullptr);
        const glm::ivec4 c = PixelAtWorld(*shot, flying->transform().position());
        // The shot's orange.
        EXPECT_GT(c.r, 180);
        EXPECT_GT(c.g, 90);
        EXPECT_LT(c.b, 110);
    }
    ASSERT_TRUE(Settle());
}

}  // namespace
