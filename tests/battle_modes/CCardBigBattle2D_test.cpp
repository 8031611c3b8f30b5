// The big battle's playback view on its real template: the whole game booted headless with
// the big battle open, the battle root made as the stage list makes it, and the record
// played step by step through the view while faces, rows, charges, volleys, deaths, the
// summoner bars and the face pool are checked against the record.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle_modes/CCardBigBattle.h"
#include "battle_modes/CCardBigBattle2D.h"
#include "battle_modes/CCardBigBattle2D_EffectShoot.h"
#include "battle_modes/CCardBigBattle2D_FormationPanel2.h"
#include "battle_modes/CCardBigBattle_Logic.h"
#include "battle_modes/CCardBigBattle_MasterBar.h"
#include "battle_modes/CCardBigBattle_Replay.h"
#include "battle_modes/CJumpDamageTextCom.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_view/CBattleTextMgr.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_HpBar.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CUtil.h"
#include "design_data/CDesignTables.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CCanvas.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

using Replay = CCardBigBattle_Replay;
using L = CCardBigBattle_Logic;

constexpr int kSpeedGem = 10033;  // battle_speed 1.5

// Every step of the record in order, the result step last.
std::vector<const Replay::SubRoundData*> Steps(CCardBigBattle* b) {
    std::vector<const Replay::SubRoundData*> out;
    for (int r = 1; const Replay::RoundData* round = b->pLogic->replay->GetRoundData(r); ++r) {
        if (round->subRoundDatas.empty()) break;
        for (const auto& s : round->subRoundDatas) out.push_back(s.get());
    }
    return out;
}
std::vector<const Replay::ActionData*> Entries(const Replay::SubRoundData& s) {
    std::vector<const Replay::ActionData*> out;
    for (const auto& t : *s.list)
        if (auto* a = dynamic_cast<const Replay::ActionData*>(t.get())) out.push_back(a);
    return out;
}
platform::Object* PoolRoot();
// Faces outside the pool.
int FacesOutsidePool() {
    int n = 0;
    platform::Object* pool = PoolRoot();
    for (std::size_t i = 0; i < platform::Scene::Current().rootCount(); ++i) {
        platform::Object* root = platform::Scene::Current().root(i);
        if (root == pool) continue;
        n += static_cast<int>(root->GetComponentsInChildren<CCardBattle_Card>(true).size());
    }
    return n;
}
platform::Object* PoolRoot() {
    platform::Canvas* c = CSomeObjectPool::objectPoolCanvas.Get();
    return c ? &c->object() : nullptr;
}
std::size_t Pooled() {
    auto it = CSomeObjectPool::pool.find("CCardBattle_Card");
    return it == CSomeObjectPool::pool.end() ? 0 : it->second.size();
}


class BigBattleViewTest : public ::testing::Test {
protected:
    BigBattleViewTest() : driver("bigbattle2d") {}

    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        CPlayerData::GetInstance()->GetCardSystemOpenMgr().AddSystemOpen(4);
        CPlayerData::GetInstance()->GetCardSystemOpenMgr().SaveDataToFile();
        ASSERT_TRUE(driver.Boot()) << driver.Log();
    }
    void TearDown() override {
        CAniTime::speedRate = 1.0f;
        if (HasFailure()) std::cout << driver.Log();
    }

    // What a stage tap of the big battle's list does, then its start frame. A manual battle
    // plays nothing by itself: the test hands the view its steps.
    static CCardBigBattle* Start(int stage, uint64_t seed, bool manual = false) {
        if (CCanvas* c = CUI::canvas.Get()) c->CleanUILayers();
        platform::Random::Seed(seed);
        platform::Object* o = CMain::resources->InstantiateResource("CCardBigBattle", nullptr);
        if (!o) return nullptr;
        o->SetName("CCardBigBattle");
        CCardBigBattle* b = o->GetComponent<CCardBigBattle>();
        if (!b) return nullptr;
        b->gkaIndex = stage;
        b->stopReplay = manual;
        ScreenDriver::Frames(2);  // the controller's start, then the view's
        return b;
    }
    static CCardBigBattle* Battle() {
        platform::Object* o = platform::Scene::Current().Find("CCardBigBattle");
        return o && !o->IsDestroyPending() ? o->GetComponent<CCardBigBattle>() : nullptr;
    }
    static void Equip(int gem) {
        CPlayerData* p = CPlayerData::GetInstance();
        ASSERT_TRUE(p->AddCardStar(std::to_string(gem)));
        ASSERT_TRUE(p->GetCardStarMgr().EquipCardStar(std::to_string(gem), 1));
    }
    ScreenDriver driver;
};

// Plays each step through the view until its table is idle, checking what it shows.
struct Playback {
    Playback(CCardBigBattle* b_, CCardBigBattle2D* v_) : b(b_), v(v_), alive(v_) {}
    CCardBigBattle* b;
    CCardBigBattle2D* v;
    platform::Handle<CCardBigBattle2D> alive;  // the view goes with the result
    std::map<int, int> drawnHp[2];   // run id -> max HP, per side
    int shownDamage[2] = {0, 0};     // per side, dodges left out
    double meleeShift[2] = {0, 0};   // where each melee container should be by now
    int frames = 0;
    int stepsChecked[6] = {};
    int shotsSeen = 0, hitsSeen = 0;
    // Pooled faces must not move: their positions when first seen in the pool.
    std::map<const platform::Object*, glm::vec3> pooledAt;

    void WatchPool() {
        platform::Object* pool = PoolRoot();
        if (!pool) return;
        std::map<const platform::Object*, glm::vec3> now;
        for (CCardBattle_Card* f : pool->GetComponentsInChildren<CCardBattle_Card>(true)) {
            const glm::vec3 p = f->transform().position();
            auto it = pooledAt.find(&f->object());
            if (it != pooledAt.end()) {
                EXPECT_NEAR(p.x, it->second.x, 1e-3f) << "a pooled face moved";
                EXPECT_NEAR(p.y, it->second.y, 1e-3f) << "a pooled face moved";
            }
            now[&f->object()] = p;
        }
        pooledAt = std::move(now);
    }
    void Frame() {
        ScreenDriver::Frames(1);
        ++frames;
        WatchPool();
        if (!alive.Get()) return;
        for (std::size_t i = 0; i < v->object().childCount(); ++i) {
            platform::Object* c = v->object().child(i);
            if (c->GetComponent<CCardBigBattle2D_EffectShoot>()) ++shotsSeen;
            if (c->name() == "hit") ++hitsSeen;
        }
    }
    bool RunUntilIdle(int cap = 60 * 30) {
        for (int i = 0; i < cap; ++i) {
            if (v->seqMgr->IsIdle()) return true;
            Frame();
        }
        return v->seqMgr->IsIdle();
    }
};

// The row marker of a side's type, as the view looks it up.
platform::Object* Marker(CCardBigBattle2D* v, int side, int type) {
    platform::Object* holder = v->formationPanel->hangZhen[side].Get();
    return holder ? holder->child(side == 0 ? type - 1 : 3 - type) : nullptr;
}

void ExpectRowsFormed(CCardBigBattle2D* v, int side, int type) {
    const std::vector<CCardBattle_Card*> faces = v->FacesOf(side, type);
    if (faces.empty()) return;
    platform::Object* m = Marker(v, side, type);
    ASSERT_NE(m, nullptr);
    const float w = platform::RectTransform::Find(*m)->rect().width * CUtil::RootCanvasScale().x;
    const float n = static_cast<float>(faces.size());
    const float total = std::min(w, CCardBigBattle2D::cardWidth * n);
    const glm::vec3 base = m->transform().position();
    for (std::size_t j = 0; j < faces.size(); ++j) {
        const glm::vec3 p = faces[j]->transform().position();
        const float x = base.x - total / 2 + total / n * (static_cast<float>(j) + 0.5f);
        EXPECT_NEAR(p.x, x, 0.05f) << "side " << side << " type " << type << " face " << j;
        EXPECT_NEAR(p.y, base.y, 0.05f) << "side " << side << " type " << type << " face " << j;
        EXPECT_NEAR(faces[j]->transform().localScale().x, CCardBigBattle2D::cardInitScale, 1e-4f);
    }
}

void PlayAndCheck(Playback& pb, const std::vector<const Replay::SubRoundData*>& steps) {
    CCardBigBattle* b = pb.b;
    CCardBigBattle2D* v = pb.v;
    for (const Replay::SubRoundData* s : steps) {
        if (s->action == L::ACT_WINLOSE) break;
        const int side = s->iSide;
        const int enemy = 1 - side;
        const int shotsBefore = pb.shotsSeen;
        std::set<int> faceBefore;
        for (const auto& [rid, f] : v->cardRenders)
            if (f.Get()) faceBefore.insert(rid);
        b->PlayASubRound(*s);
        ASSERT_TRUE(pb.RunUntilIdle()) << "step never ended";
        pb.stepsChecked[s->action] += 1;
        if (s->action == L::ACT_DRAW_CARD) {
            for (const auto& t : *s->list) {
                auto* cd = dynamic_cast<const Replay::CardData*>(t.get());
                ASSERT_NE(cd, nullptr);
                pb.drawnHp[side][cd->card->Rid] = cd->card->maxHp;
                CCardBattle_Card* f = v->FindCardRender(cd->card->Rid);
                ASSERT_NE(f, nullptr) << "drawn card " << cd->card->Rid << " has no face";
                // In the side's container of its type.
                EXPECT_EQ(f->object().parent(), v->GetLayer(side, static_cast<int>(cd->card->cardType)));
            }
            for (int t = 1; t <= 3; ++t) ExpectRowsFormed(v, side, t);
        } else {
            const auto entries = Entries(*s);
            for (const Replay::ActionData* e : entries) {
                if (e->dmgData.otherEffect.find("闪避") == std::string::npos)
                    pb.shownDamage[enemy] += e->dmgData.dmg;
                // A card dies as the record says, and only then.
                if (e->deadData) {
                    EXPECT_EQ(v->FindCardRender(e->deadData->cardRid), nullptr) << "dead card keeps its face";
                }
            }
            for (const Replay::ActionData* e : entries) {
                if (!e->deadData && faceBefore.contains(e->defData.cardRid) && e->defData.card->hp > 0 &&
                    s->action != L::ACT_MAGIC_ATTACK) {
                    EXPECT_NE(v->FindCardRender(e->defData.cardRid), nullptr);
                }
            }
            if (s->action == L::ACT_MAGIC_ATTACK) {
                for (const Replay::ActionData* e : entries) {
                    EXPECT_EQ(v->FindCardRender(e->atkData.cardRid), nullptr) << "a magic face outlived its flight";
                }
            }
            if (s->action == L::ACT_MELEE_ATTACK) {
                // The charge moved the whole melee container toward the enemy, and the row formed again.
                pb.meleeShift[side] += side == 0 ? 200.0 : -200.0;
                ExpectRowsFormed(v, side, 1);
            }
            if (s->action == L::ACT_RANGE_ATTACK) {
                ExpectRowsFormed(v, side, 2);
                if (!entries.empty()) {
                    EXPECT_GT(pb.shotsSeen, shotsBefore) << "a volley without projectiles";
                }
            }
        }
        // Each bar shows its side's drawn HP minus the damage shown on it.
        for (int k = 0; k < 2; ++k) {
            int hp = 0;
            for (const auto& [rid, m] : pb.drawnHp[k]) hp += m;
            EXPECT_EQ(v->masterBars[k]->totalMaxHp, hp);
            EXPECT_EQ(v->masterBars[k]->totalHp, hp - pb.shownDamage[k]) << "action " << s->action << " side " << k;
        }
    }
}

TEST_F(BigBattleViewTest, FacesLineUpChargeShootAndDieAsTheRecordSaysAndAllGoBackToThePool) {
    const int outsideBefore = FacesOutsidePool();
    const std::size_t pooledBefore = Pooled();
    CCardBigBattle* b = Start(1, 3, true);
    ASSERT_NE(b, nullptr);
    CCardBigBattle2D* v = b->pBigBattle2D.Get();
    ASSERT_NE(v, nullptr);
    b->stopReplay = true;  // this test hands the view its steps
    // The pile shows the side's pile and the HP bar waits for the first card.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(v->masterBars[k]->GetCardPileCount(), b->pLogic->origCardPileSize[k]);
        EXPECT_FALSE(v->masterBars[k]->hpBar->object().activeSelf());
    }
    const glm::vec3 melee0 = v->GetLayer(0, 1)->transform().position();
    const glm::vec3 melee1 = v->GetLayer(1, 1)->transform().position();
    Playback pb{b, v};
    const auto steps = Steps(b);
    PlayAndCheck(pb, steps);
    for (int a : {L::ACT_DRAW_CARD, L::ACT_MELEE_ATTACK, L::ACT_RANGE_ATTACK})
        EXPECT_GT(pb.stepsChecked[a], 0) << "action " << a << " never played";
    EXPECT_GT(pb.hitsSeen, 0);
    EXPECT_NEAR(v->GetLayer(0, 1)->transform().position().y - melee0.y, pb.meleeShift[0], 0.05);
    EXPECT_NEAR(v->GetLayer(1, 1)->transform().position().y - melee1.y, pb.meleeShift[1], 0.05);
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(v->masterBars[k]->hpBar->object().activeSelf());
    // The pile text counted every draw down.
    int drawn[2] = {0, 0};
    for (const auto* s : steps)
        if (s->action == L::ACT_DRAW_CARD) drawn[s->iSide] += static_cast<int>(s->list->size());
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(v->masterBars[k]->GetCardPileCount(), b->pLogic->origCardPileSize[k] - drawn[k]);
    // The result ends it; every face is back in the pool.
    b->PlayASubRound(*steps.back());
    for (int i = 0; i < 200 && Battle(); ++i) pb.Frame();
    ASSERT_EQ(Battle(), nullptr);
    ScreenDriver::Frames(2);
    EXPECT_EQ(FacesOutsidePool(), outsideBefore);
    EXPECT_GE(Pooled(), pooledBefore);
    EXPECT_GT(Pooled(), 0u);
    for (int i = 0; i < 30; ++i) pb.Frame();  // nothing moves the pooled faces later either
}

TEST_F(BigBattleViewTest, AMagicCardOfSeveralHitsKeepsOneFaceUntilItsLastFlight) {
    CCardBigBattle* b = Start(1, 3, true);
    ASSERT_NE(b, nullptr);
    CCardBigBattle2D* v = b->pBigBattle2D.Get();
    Playback pb{b, v};
    const auto steps = Steps(b);
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(steps[k]->action, L::ACT_DRAW_CARD);
        b->PlayASubRound(*steps[k]);
        ASSERT_TRUE(pb.RunUntilIdle());
    }
    // One blue card hitting two red cards on the field: two flights of one face.
    std::vector<CCardBigBattle_CardAttr*> red;
    CCardBigBattle_CardAttr* blue = nullptr;
    for (const auto& c : b->pLogic->allCards) {
        if (!v->FindCardRender(c->Rid)) continue;
        if (c->iSide == 1 && red.size() < 2) red.push_back(c.get());
        if (c->iSide == 0 && !blue) blue = c.get();
    }
    ASSERT_EQ(red.size(), 2u);
    ASSERT_NE(blue, nullptr);
    Replay::SubRoundData step;
    step.iSide = 0;
    step.action = L::ACT_MAGIC_ATTACK;
    step.list.emplace();
    for (CCardBigBattle_CardAttr* target : red) {
        auto e = std::make_unique<Replay::ActionData>();
        e->atkData = {blue->Rid, blue};
        e->defData = {target->Rid, target};
        e->dmgData.dmg = 1;
        step.list->push_back(std::move(e));
    }
    int numbers = 0;
    CBattleTextMgr::popupObserver = [&](const std::string&, const std::string&, int) { ++numbers; };
    v->DoMagicAttack(0, *step.list);
    // The face stays registered until the second flight has hit, and no pooled face moves.
    bool registeredAfterFirstHit = false;
    while (!v->seqMgr->IsIdle() && pb.frames < 60 * 30) {
        pb.Frame();
        if (numbers == 1 && v->FindCardRender(blue->Rid)) registeredAfterFirstHit = true;
    }
    CBattleTextMgr::popupObserver = nullptr;
    EXPECT_EQ(numbers, 2);
    EXPECT_TRUE(registeredAfterFirstHit);
    EXPECT_EQ(v->FindCardRender(blue->Rid), nullptr);
    for (int i = 0; i < 30; ++i) pb.Frame();
    b->Exit();
}

TEST_F(BigBattleViewTest, TheFormationPanelRecordsItsSlotsAndRemovesItsMarkers) {
    CCardBigBattle* b = Start(1, 1);
    ASSERT_NE(b, nullptr);
    CCardBigBattle2D_FormationPanel2* p = b->pBigBattle2D->formationPanel.Get();
    ASSERT_NE(p, nullptr);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(p->helperTuJiPoss[side].size(), 21u);
        EXPECT_EQ(p->helperSheJiPoss[side].size(), 21u);
        EXPECT_EQ(p->helperSheJiAngs[side].size(), 21u);
        EXPECT_FALSE(p->helperFangZhenPoss[side].empty());
        for (const auto* holder : {&p->tujiZhen, &p->shejiZhen, &p->fangZhen})
            EXPECT_EQ((*holder)[side]->childCount(), 0u);
        ASSERT_EQ(p->hangZhen[side]->childCount(), 3u);
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(p->hangZhen[side]->child(k)->childCount(), 0u);
        // Distinct slots, in front of the side's own rows.
        EXPECT_NE(p->GetTuJiZhenPos(side, 0), p->GetTuJiZhenPos(side, 1));
        EXPECT_NE(p->GetSheJiZhenPos(side, 0), p->GetSheJiZhenPos(side, 20));
    }
    // Blue sits below red; the shooting slots lean toward the middle.
    EXPECT_LT(p->GetTuJiZhenPos(0, 0).y, p->GetTuJiZhenPos(1, 0).y);
    EXPECT_LT(p->GetSheJiZhenPos(0, 0).y, p->GetSheJiZhenPos(1, 0).y);
    // The middle slot shoots straight; the slots beside it lean, each its own way.
    EXPECT_NEAR(p->GetSheJiZhenAng(0, 0).z, 0.0f, 1e-3f);
    EXPECT_NE(p->GetSheJiZhenAng(0, 1).z, 0.0f);
    EXPECT_NE(p->GetSheJiZhenAng(0, 1).z, p->GetSheJiZhenAng(0, 2).z);
    EXPECT_EQ(CCardBigBattle2D_FormationPanel2::MarkerName("Image", 0), "Image");
    EXPECT_EQ(CCardBigBattle2D_FormationPanel2::MarkerName("YuanXin", 20), "YuanXin (20)");
    // The panel's image is see-through once the view has started.
    EXPECT_FLOAT_EQ(p->object().GetComponent<platform::Image>()->color.a, 0.0f);
    b->Exit();
}

TEST_F(BigBattleViewTest, AMissingRowMarkerIsLoggedAndItsRowStaysAndAFaceMissingForAnEntryIsSkipped) {
    CCardBigBattle* b = Start(1, 3, true);
    ASSERT_NE(b, nullptr);
    CCardBigBattle2D* v = b->pBigBattle2D.Get();
    b->stopReplay = true;
    // The last marker of each side is gone: blue's magic row and red's melee row.
    for (int side = 0; side < 2; ++side) platform::DestroyImmediate(v->formationPanel->hangZhen[side]->child(2));
    const auto steps = Steps(b);
    Playback pb{b, v};
    ASSERT_EQ(steps[0]->action, L::ACT_DRAW_CARD);
    ASSERT_EQ(steps[1]->action, L::ACT_DRAW_CARD);
    for (int k = 0; k < 2; ++k) {
        b->PlayASubRound(*steps[k]);
        ASSERT_TRUE(pb.RunUntilIdle());
    }
    // Those rows stay where the faces landed on the strip; the others form.
    const int lost[2] = {3, 1};
    int stayed = 0;
    for (int side = 0; side < 2; ++side) {
        const auto faces = v->FacesOf(side, lost[side]);
        if (!faces.empty()) {
            EXPECT_NE(driver.Log().find("can not find Hang" + std::to_string(lost[side])), std::string::npos);
        }
        for (CCardBattle_Card* f : faces) {
            EXPECT_NEAR(f->transform().localScale().x, 0.32258064f, 1e-4f);
            ++stayed;
        }
    }
    EXPECT_GT(stayed, 0);
    ExpectRowsFormed(v, 0, 1);
    ExpectRowsFormed(v, 1, 3);
    // A card whose data is gone has no face: its entries are skipped and the battle ends.
    for (const auto* s : steps)
        if (s->action != L::ACT_DRAW_CARD && s->list && !s->list->empty()) {
            const int rid = Entries(*s).front()->defData.cardRid;
            v->DeleteCardRender(rid);
            b->heroDatas.erase(rid);
            break;
        }
    b->stopReplay = false;
    for (int i = 0; i < 60 * 900 && Battle(); ++i) pb.Frame();
    EXPECT_EQ(Battle(), nullptr);
}

TEST_F(BigBattleViewTest, WithoutTheProjectileAndTheViewTemplatesOrTheHitSpriteTheBattleStillEnds) {
    CMain::resources->cachePrefabs.erase("CCardBigBattle2D_EffectShoot");
    // The hit flash asks for a sprite that is not there.
    struct Restore {
        ~Restore() { CCardBigBattle2D::kHitSprite = "effect_hit_1"; }
    } restore;
    CCardBigBattle2D::kHitSprite = "effect_hit_missing";
    CCardBigBattle* b = Start(1, 3);
    ASSERT_NE(b, nullptr);
    for (int i = 0; i < 60 * 900 && Battle(); ++i) ScreenDriver::Frames(1);
    EXPECT_EQ(Battle(), nullptr);
    EXPECT_NE(driver.Log().find("CCardBigBattle2D_EffectShoot can not be created"), std::string::npos);
    EXPECT_NE(driver.Log().find("sprite effect_hit_missing is missing"), std::string::npos);

    CMain::resources->cachePrefabs.erase("CCardBigBattle2D");
    CMain::resources->cachePrefabs.erase("CCardBigBattle3D");
    b = Start(1, 3);
    ASSERT_NE(b, nullptr);
    for (int i = 0; i < 60 * 60 && Battle(); ++i) ScreenDriver::Frames(1);
    EXPECT_EQ(Battle(), nullptr);
    EXPECT_NE(driver.Log().find("big battle view CCardBigBattle2D is missing"), std::string::npos);
}

TEST_F(BigBattleViewTest, HitsShowTheirNumbersAsTheirTagsSay) {
    CCardBigBattle* b = Start(1, 1, true);
    ASSERT_NE(b, nullptr);
    b->stopReplay = true;
    CCardBigBattle2D* v = b->pBigBattle2D.Get();
    std::vector<std::string> shown;
    CBattleTextMgr::popupObserver = [&](const std::string& k, const std::string& val, int size) {
        shown.push_back(k + ":" + val + ":" + std::to_string(size));
    };
    // One face of each side.
    CCardBattle_Card* red = nullptr;
    int redRid = -1;
    for (const auto& c : b->pLogic->allCards)
        if (c->iSide == 1 && !red) {
            redRid = c->Rid;
            red = v->GetCardRender(c->Rid);
        }
    ASSERT_NE(red, nullptr);
    CCardBigBattle_MasterBar* bar = v->masterBars[1].Get();
    bar->totalHp = bar->totalMaxHp = 1000;
    struct Case {
        std::string tags;
        int dmg;
        std::string expect;  // empty: no number
        int hpAfter;
    } cases[] = {
        {"", 40, "普通:40:72", 960},
        {"暴击", 30, "暴击:30:72", 930},
        {"闪避", 0, "闪避:0:40", 930},
        {"", 0, "", 930},
        {"暴击连击", 10, "暴击:5:72", 920},
    };
    for (const Case& c : cases) {
        shown.clear();
        Replay::ActionData e;
        e.defData.cardRid = redRid;
        e.defData.card = b->GetCardAttr(redRid);
        e.dmgData.dmg = c.dmg;
        e.dmgData.otherEffect = c.tags;
        // Through the entry's tags, as the attacks do.
        if (c.tags.find("闪避") != std::string::npos)
            v->DoCardJumpText(red, 1, c.dmg, false, false, true);
        else if (c.dmg != 0)
            v->DoCardJumpText(red, 1, c.dmg, c.tags.find("暴击") != std::string::npos,
                              c.tags.find("连击") != std::string::npos, false);
        ScreenDriver::Run(0.5);
        if (c.expect.empty()) {
            EXPECT_TRUE(shown.empty()) << c.tags;
        } else {
            ASSERT_FALSE(shown.empty()) << c.tags;
            EXPECT_EQ(shown.front(), c.expect) << c.tags;
        }
        EXPECT_EQ(bar->totalHp, c.hpAfter) << c.tags;
    }
    // The debug button's hit: a flash, a crit of 999 and the face's death.
    shown.clear();
    const int first = v->cardRenders.begin()->first;
    v->OnDebugButton("受击");
    ScreenDriver::Run(0.6);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "暴击:999:72");
    EXPECT_EQ(v->FindCardRender(first), nullptr);
    v->OnDebugButton("别的");  // any other label does nothing
    CBattleTextMgr::popupObserver = nullptr;
    b->Exit();
    // No number object outlives the view.
    ScreenDriver::Frames(1);
    for (const auto& [p, h] : CJumpDamageTextCom::existsComs) EXPECT_EQ(h.Get(), nullptr);
}

// The frame at a world point of the root canvas (its world units are screen pixels from the
// bottom left; the picture's rows run from the top).
glm::ivec4 PixelAtWorld(const platform::Texture& frame, const glm::vec3& p) {
    return ScreenDriver::PixelAt(frame, {p.x, 1280.0f - p.y});
}
bool IsClearColour(const glm::ivec4& c) {
    return c == glm::ivec4(21, 39, 57, 255);
}

TEST_F(BigBattleViewTest, ScreenshotsOfADrawAChargeAndAVolley) {
    std::string error;
    if (!ScreenDriver::Screenshot("", &error)) GTEST_SKIP() << error;
    CCardBigBattle* b = Start(1, 3, true);
    ASSERT_NE(b, nullptr);
    CCardBigBattle2D* v = b->pBigBattle2D.Get();
    b->stopReplay = true;
    const auto steps = Steps(b);
    Playback pb{b, v};
    // A draw: the faces jump from the pile onto the strip.
    ASSERT_EQ(steps[0]->action, L::ACT_DRAW_CARD);
    b->PlayASubRound(*steps[0]);
    ScreenDriver::Run(0.3);
    {
        auto shot = ScreenDriver::Screenshot("bigbattle_draw.png");
        ASSERT_NE(shot, nullptr);
        int drawnShown = 0;
        for (const auto& [rid, f] : v->cardRenders)
            if (f.Get() && !IsClearColour(PixelAtWorld(*shot, f->transform().position()))) ++drawnShown;
        EXPECT_GT(drawnShown, 0);
        // Away from the cards and bars the battle's colour shows.
        EXPECT_TRUE(IsClearColour(ScreenDriver::PixelAt(*shot, {700.0f, 560.0f})));
    }
    ASSERT_TRUE(pb.RunUntilIdle());
    std::size_t i = 1;
    auto playUntil = [&](int action) -> const Replay::SubRoundData* {
        for (; i < steps.size() && steps[i]->action != L::ACT_WINLOSE; ++i) {
            if (steps[i]->action == action && !steps[i]->list->empty()) return steps[i++];
            b->PlayASubRound(*steps[i]);
            if (!pb.RunUntilIdle()) return nullptr;
        }
        return nullptr;
    };
    // A charge: the melee row in its charge formation, pushed toward the enemy.
    const Replay::SubRoundData* melee = playUntil(L::ACT_MELEE_ATTACK);
    ASSERT_NE(melee, nullptr);
    platform::Object* layer = v->GetLayer(melee->iSide, 1);
    const float y0 = layer->transform().position().y;
    b->PlayASubRound(*melee);
    for (int k = 0; k < 600 && std::abs(layer->transform().position().y - y0) < 150.0f; ++k) pb.Frame();
    {
        auto shot = ScreenDriver::Screenshot("bigbattle_charge.png");
        ASSERT_NE(shot, nullptr);
        const auto faces = v->FacesOf(melee->iSide, 1);
        ASSERT_FALSE(faces.empty());
        EXPECT_FALSE(IsClearColour(PixelAtWorld(*shot, faces.front()->transform().position())));
        EXPECT_GT(std::abs(layer->transform().position().y - y0), 150.0f);
    }
    ASSERT_TRUE(pb.RunUntilIdle());
    // A volley: projectiles on their way.
    const Replay::SubRoundData* range = playUntil(L::ACT_RANGE_ATTACK);
    ASSERT_NE(range, nullptr);
    b->PlayASubRound(*range);
    CCardBigBattle2D_EffectShoot* flying = nullptr;
    for (int k = 0; k < 600 && !flying; ++k) {
        pb.Frame();
        if (auto* s = v->object().GetComponentInChildren<CCardBigBattle2D_EffectShoot>())
            if (glm::length(s->transform().position() - s->srcWorldPosition) > 40.0f) flying = s;
    }
    ASSERT_NE(flying, nullptr);
    {
        auto shot = ScreenDriver::Screenshot("bigbattle_volley.png");
        ASSERT_NE(shot, nullptr);
        const glm::ivec4 c = PixelAtWorld(*shot, flying->transform().position());
        // The projectile's orange.
        EXPECT_GT(c.r, 180);
        EXPECT_GT(c.g, 90);
        EXPECT_LT(c.b, 110);
    }
    b->Exit();
}

TEST_F(BigBattleViewTest, EachSummonerBarShowsItsPileAndAsManyGemsAsItHasSlots) {
    // Stage 12's enemy carries six big-battle gems; the player none.
    CCardBigBattle* b = Start(12, 1, true);
    ASSERT_NE(b, nullptr);
    CCardBigBattle2D* v = b->pBigBattle2D.Get();
    const auto& redGems = b->pLogic->GetMasterAttr(1)->xmangEquiped;
    ASSERT_GT(redGems.size(), 2u);
    ASSERT_TRUE(b->pLogic->GetMasterAttr(0)->xmangEquiped.empty());
    CCardBigBattle_MasterBar* red = v->masterBars[1].Get();
    CCardBigBattle_MasterBar* blue = v->masterBars[0].Get();
    ASSERT_EQ(red->xmangEquipedImage.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(red->xmangEquipedImage[i]->color, platform::Color::White()) << i;
        EXPECT_EQ(red->xmangEquipedName[i]->text, CCardStarDesignData::GetData(redGems[i])->Name) << i;
        EXPECT_EQ(blue->xmangEquipedImage[i]->color, platform::Color(0.25f, 0.25f, 0.25f, 0.5f)) << i;
        EXPECT_EQ(blue->xmangEquipedName[i]->text, "") << i;
    }
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(v->masterBars[k]->GetCardPileCount(), b->pLogic->origCardPileSize[k]);
    // A bar with no controller draws nothing and says so.
    CCardBigBattle_MasterBar* loose = CUtil::NewSceneObjectWithComponent<CCardBigBattle_MasterBar>("Loose", nullptr);
    loose->DoDrawCards(*Steps(b).front()->list, nullptr);
    EXPECT_NE(driver.Log().find("pBigBattle is NULL"), std::string::npos);
    b->Exit();
}

}  // namespace
