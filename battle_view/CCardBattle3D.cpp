#include "battle_view/CCardBattle3D.h"

#include "battle_rules/CCardBattleHeroData.h"
#include "battle_view/CCardBattleA.h"
#include "battle_view/CCardBattle_Grid.h"
#include "battle_view/CCardBattle_Hero.h"
#include "battle_view/CCardBattle_SequenceMgr.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CUtil.h"
#include "core/CUtilCamera.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "voxel_kit/CUtilVox.h"

namespace {

using platform::Object;

platform::Canvas* UICanvas() {
    CCanvas* c = CUI::canvas.Get();
    return c ? c->canvasCom.Get() : nullptr;
}

// A scenery object under the slot at (0, 0.15, 0); a missing one is logged.
void PlaceScenery(const std::string& key, Object* slot) {
    Object* o = CUtil::SafeInstantiateResource(key, &slot->transform());
    if (!o) {
        CDebug::LogErrorFormat("CCardBattle3D: scenery missing: {0}", key);
        return;
    }
    o->transform().SetLocalPosition({0, 0.15f, 0});
}

}  // namespace

void CCardBattle3D::OnAwake() {
    // 1.
    seqMgr = CSequenceMgrEx::Create(this);
    pCardBattle3D = this;
    // 2.
    glm::vec3 position, euler;
    float fov = 60.0f;
    if (is4V4Battle) {
        CUtil::CardBattleCamera4v4(position, euler, fov);
    } else {
        CUtil::CardBattleCamera(position, euler, fov);
    }
    if (platform::Camera* cam = platform::Camera::main()) {
        cam->transform().SetPosition(position);
        cam->transform().SetEulerAngles(euler);
        cam->fieldOfView = fov;
    }
}

void CCardBattle3D::OnStart() {
    if (CCardBattleA* root = pCardBattle.Get()) root->StartOnce();
    InitRandBattleFieldAround();
    InitGrids();
    InitBoxC();
}

void CCardBattle3D::OnUpdate() {
    if (!bIsCameraFixed) FixCamera();
}

// ---- scenery ----

std::string CCardBattle3D::SceneryTheme() const {
    const CCardBattleA* root = pCardBattle.Get();
    const int gka = root ? root->gkaIndex : 0;
    int n = root && root->systemIndex == 1 ? CUtil::GetZSystemChapter(gka) - 1 : gka - 1;
    // A stage without a chapter (or stage 0) takes the first theme.
    if (n < 0) n = 0;
    return kThemes[n % 6];
}

void CCardBattle3D::InitRandBattleFieldAround() {
    const std::string theme = SceneryTheme();
    Object* scenery = object().FindChild("1");
    if (!scenery) {
        CDebug::LogWarning("CCardBattle3D: no scenery root \"1\"");
        return;
    }
    for (const char* strip : {"上边", "下边", "左边", "右边"})
        if (Object* o = scenery->FindChild(strip)) FillBattleFieldAround(o, theme);
}

void CCardBattle3D::FillBattleFieldAround(Object* strip, const std::string& theme) {
    if (!strip) return;
    for (std::size_t i = 0; i < strip->childCount(); ++i) {
        Object* slot = strip->child(i);
        if (!slot) continue;
        // 1.
        CUtil::RemoveAllChildren(slot);
        // 2.
        const int k = CUtil::Rand(1001, 1005);
        const std::string suffix = theme + "_" + std::to_string(k);
        // 3.
        PlaceScenery("plane_" + suffix, slot);
        // 4.
        const int r = CUtil::Rand(0, 100);
        const int threshold = slot->transform().localPosition().z == -7.5f ? 10 : 50;
        if (r < threshold) PlaceScenery("planeitem_" + suffix, slot);
    }
}

// ---- cells ----

void CCardBattle3D::InitGrids() {
    // 1.
    if (CSequenceMgrEx* mgr = seqMgr.Get())
        for (int slot : {1, 2}) mgr->Seq(slot)->AppendInterval(CAniTime::Sec(0.5f))->Pause();
    // 2.
    auto build = [this](const std::vector<platform::Handle<Object>>& objects, const char* side,
                        std::vector<platform::Handle<CCardBattle_Grid>>& grids) {
        grids.clear();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Object* o = objects[i].Get();
            if (!o) {
                CDebug::LogErrorFormat("CCardBattle3D: {0} cell {1} missing", side, i + 1);
                grids.emplace_back();
                continue;
            }
            auto* grid = o->AddComponent<CCardBattle_Grid>();
            grid->side = side;
            grid->index = static_cast<int>(i) + 1;
            grid->pCardBattle = pCardBattle;
            grid->pCardBattle2D = pCardBattle2D;
            grid->pCardBattle3D = this;
            grids.emplace_back(grid);
        }
    };
    build(blueGridObjects, "blue", blueGrids);
    build(redGridObjects, "red", redGrids);
}

void CCardBattle3D::InitBoxC() {
    for (const auto* list : {&blueGrids, &redGrids})
        for (const auto& h : *list) {
            CCardBattle_Grid* grid = h.Get();
            if (!grid) continue;
            auto* box = grid->object().AddComponent<platform::BoxCollider>();
            box->center = {0, -0.25f, 0};
            box->size = {3, 0.5f, 3};
        }
}

void CCardBattle3D::FixCamera() {
    platform::Camera* cam = platform::Camera::main();
    Object* blue = cornerBlue.Get();
    Object* red = cornerRed.Get();
    // Without both corners (or a camera) there is nothing to fit.
    if (!cam || !blue || !red) {
        bIsCameraFixed = true;
        return;
    }
    platform::Canvas* canvas = UICanvas();
    const glm::vec2 a = CUtil::Position3DToPosition2D(cam, canvas, blue->transform().position());
    const glm::vec2 b = CUtil::Position3DToPosition2D(cam, canvas, red->transform().position());
    if (std::abs(a.x - b.x) < CUtil::UIDesignSize().x && cam->fieldOfView - 1.0f >= kMinFieldOfView) {
        cam->fieldOfView -= 1.0f;
    } else {
        bIsCameraFixed = true;
    }
}

CCardBattle_Grid* CCardBattle3D::GetGrid(const std::string& team, int gridIndex) const {
    const auto& grids = team == "blue" ? blueGrids : redGrids;
    if (gridIndex < 1 || gridIndex > static_cast<int>(grids.size())) return nullptr;
    return grids[static_cast<std::size_t>(gridIndex - 1)].Get();
}

glm::vec3 CCardBattle3D::GetGridWorldPosition(const std::string& side, int gridIndex) const {
    const CCardBattle_Grid* grid = GetGrid(side, gridIndex);
    return grid ? grid->transform().position() : glm::vec3(0.0f);
}

glm::vec3 CCardBattle3D::GetGridCanvasPosition(const std::string& side, int gridIndex) const {
    const glm::vec2 p = CUtil::WorldToCanvasPoint(UICanvas(), GetGridWorldPosition(side, gridIndex));
    return {p.x, p.y, 0};
}

glm::vec3 CCardBattle3D::GetGridScreenPosition(const std::string& side, int gridIndex) const {
    const glm::vec3 p = GetGridCanvasPosition(side, gridIndex);
    platform::Canvas* canvas = UICanvas();
    return canvas ? canvas->transform().TransformPoint(p) : p;
}

// ---- heroes ----

CCardBattle3D::HeroDict* CCardBattle3D::Dict(const std::string& side) {
    if (side.empty()) return nullptr;
    const int i = CCardBattleA::SideIndex(side);
    return i < 0 ? nullptr : &listDictHeros[i];
}

const CCardBattle3D::HeroDict* CCardBattle3D::Dict(const std::string& side) const {
    return const_cast<CCardBattle3D*>(this)->Dict(side);
}

CCardBattle_Hero* CCardBattle3D::CreateHero(const std::shared_ptr<FakeHeroData>& heroData,
                                            CCardBattle_Grid* grid) {
    if (!heroData || !heroData->pLogicHeroData || !grid) return nullptr;
    // 1.
    CResources* res = CMain::resources;
    auto* hero = res ? res->InstantiateResource<CCardBattle_Hero>(CCardBattle_Hero::kTemplate,
                                                                  &transform())
                     : nullptr;
    if (!hero) {
        CDebug::LogErrorFormat("CCardBattle3D: template missing: {0}", CCardBattle_Hero::kTemplate);
        return nullptr;
    }
    // 2.
    hero->pHeroData = heroData;
    hero->pCardBattle = pCardBattle;
    // 3.
    const glm::vec3 g = grid->transform().position();
    hero->transform().SetPosition({g.x, 0, g.z});
    hero->transform().LookAt({0, 0, g.z});
    // 4.
    CCardBattleHeroData& logic = *heroData->pLogicHeroData;
    if (logic.status == CCardBattleDefine::Ready && !logic.IsMasterHero()) hero->bLikeACard = true;
    // 5.
    const CCardBattleA* root = pCardBattle.Get();
    if (root && root->systemIndex == 3 && logic.side != root->GetMySide())
        hero->transform().SetLocalScale(glm::vec3(1.3f));
    // 6.
    AddHero(hero);
    // 7.
    grid->pHero = hero;
    hero->pGrid = grid;
    return hero;
}

void CCardBattle3D::AddHero(CCardBattle_Hero* hero) {
    if (!hero) return;
    if (HeroDict* dict = Dict(hero->Side())) dict->insert_or_assign(hero->HeroId(), hero);
}

CCardBattle_Hero* CCardBattle3D::GetHero(const std::string& heroId) const {
    const CCardBattleA* root = pCardBattle.Get();
    const std::string mine = root ? root->GetMySide() : std::string("blue");
    const std::string opp = root ? root->GetOppSide() : std::string("red");
    if (CCardBattle_Hero* h = GetHero(mine, heroId)) return h;
    return GetHero(opp, heroId);
}

CCardBattle_Hero* CCardBattle3D::GetHero(const std::string& side,
                                         const std::string& heroId) const {
    const HeroDict* dict = Dict(side);
    const auto* h = dict ? dict->get(heroId) : nullptr;
    return h ? h->Get() : nullptr;
}

CCardBattle_Hero* CCardBattle3D::GetSelectHero() const {
    if (selectHeroId.empty()) return nullptr;
    const CCardBattleA* root = pCardBattle.Get();
    return GetHero(root ? root->GetMySide() : std::string("blue"), selectHeroId);
}

void CCardBattle3D::Deselect(const std::string& heroId) {
    if (!selectHeroId.empty() && selectHeroId == heroId) SetSelectHeroId({});
}

void CCardBattle3D::RemoveHero(const std::string& side, const std::string& heroId) {
    HeroDict* dict = Dict(side);
    if (!dict || !dict->contains(heroId)) return;
    CCardBattle_Hero* hero = dict->at(heroId).Get();
    dict->erase(heroId);
    Deselect(heroId);
    if (hero) platform::Destroy(&hero->object());
}

void CCardBattle3D::RemoveHero(CCardBattle_Hero* hero) {
    if (!hero) return;
    const std::string id = hero->HeroId();
    if (HeroDict* dict = Dict(hero->Side())) dict->erase(id);
    Deselect(id);
    platform::Destroy(&hero->object());
}

void CCardBattle3D::FlyHero(CCardBattle_Hero* hero) {
    if (!hero) return;
    const std::string id = hero->HeroId();
    if (HeroDict* dict = Dict(hero->Side())) dict->erase(id);
    Deselect(id);
    hero->DoFlyAni();
}

void CCardBattle3D::FlyAllHero(const std::string& side) {
    HeroDict* dict = Dict(side);
    if (!dict) return;
    std::vector<platform::Handle<CCardBattle_Hero>> heroes;
    for (const auto& [id, h] : *dict) heroes.push_back(h);
    for (const auto& h : heroes) FlyHero(h.Get());
}

void CCardBattle3D::RefreshAllHeroStatAndInfo() {
    // 1.
    CDebug::Log("RefreshAllHeroStatAndInfo");
    // 2.
    std::vector<platform::Handle<CCardBattle_Hero>> dead;
    for (const HeroDict& dict : listDictHeros) {
        std::vector<platform::Handle<CCardBattle_Hero>> heroes;
        for (const auto& [id, h] : dict) heroes.push_back(h);
        for (const auto& h : heroes) {
            if (CCardBattle_Hero* hero = h.Get()) hero->RefreshStat();
            if (CCardBattle_Hero* hero = h.Get()) hero->RefreshInfo();
            if (CCardBattle_Hero* hero = h.Get(); hero && hero->Status() == CCardBattleDefine::Dead)
                dead.push_back(h);
        }
    }
    // 3.
    for (const auto& h : dead) {
        CDebug::Log("All refresh dead");
        if (CCardBattle_Hero* hero = h.Get()) hero->RefreshDead();
    }
    // 4.
    if (CCardBattle_Hero* sel = GetSelectHero(); sel && sel->Status() > CCardBattleDefine::Idle)
        SetSelectHeroId({});
}

// ---- spawns ----

void CCardBattle3D::DoAniSpawnHeroBothSideOnce() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    for (const char* side : CCardBattleA::kSide)
        for (const auto& heroData : root->GetHeroList(side)) {
            const CCardBattleHeroData* logic = heroData ? heroData->pLogicHeroData.get() : nullptr;
            if (!logic) continue;
            if (CCardBattle_Grid* grid = GetGrid(logic->side, logic->posId)) {
                CreateHero(heroData, grid);
            } else {
                CDebug::LogWarningFormat("CCardBattle3D: hero {0} stands off the board ({1} {2})",
                                         heroData->heroId, logic->side, logic->posId);
            }
        }
}

void CCardBattle3D::DoAniSpawnHero() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto oper = root->CurrentPayload<FakePlaceCardOper>("DoAniSpawnHero");
    if (!oper) return;
    auto heroData = root->GetHeroData(oper->side, oper->cardId);
    const CCardBattleHeroData* logic = heroData ? heroData->pLogicHeroData.get() : nullptr;
    if (!logic) return;
    if (CCardBattle_Grid* grid = GetGrid(logic->side, logic->posId)) CreateHero(heroData, grid);
}

void CCardBattle3D::DoAniSummonSpawnHero() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto oper = root->CurrentPayload<FakeHeroSummonOper>("DoAniSummonSpawnHero");
    if (!oper) return;
    auto heroData = root->GetHeroData(oper->side, oper->supperCardId);
    const CCardBattleHeroData* logic = heroData ? heroData->pLogicHeroData.get() : nullptr;
    if (!logic) return;
    if (CCardBattle_Grid* grid = GetGrid(logic->side, logic->posId)) CreateHero(heroData, grid);
}

void CCardBattle3D::DoAniCardSpawnHero() {
    std::vector<platform::Handle<CCardBattle_Hero>> heroes;
    for (const HeroDict& dict : listDictHeros)
        for (const auto& [id, h] : dict) heroes.push_back(h);
    for (const auto& h : heroes)
        if (CCardBattle_Hero* hero = h.Get()) hero->DoAniCardBoomHero();
}

// ---- render-command animations ----

void CCardBattle3D::DoAniPiz() {
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle_SequenceMgr* main = root ? root->mainSeqMgr.Get() : nullptr;
    if (!main) return;
    main->Seq(CCardBattle_SequenceMgr::kSeqIndexOne)
        ->AppendInterval(CAniTime::Sec(1.0f))
        ->AppendCallback([] {});
}

void CCardBattle3D::DoAniHeroRevive() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto oper = root->CurrentPayload<FakeHeroReviveOper>("DoAniHeroRevive");
    if (!oper) return;
    // 1. The engine hears of the revive before the hero shows again.
    root->SendActionHeroRevive(oper->side, oper->heroId);
    // 4.
    CDebug::LogError("净化已经没有了");
    CUI::PopupTips("净化");
}

void CCardBattle3D::DoAniHeroBackDamage() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    root->SendActionHeroBackDamage(root->GetCurrentLogicAction());
    DoAniHeroAttack();
}

PLATFORM_COMPONENT(CCardBattle3D, "CCardBattle3D",
                   t.Field("is4V4Battle", &CCardBattle3D::is4V4Battle);
                   t.Field("cornerBlue", &CCardBattle3D::cornerBlue);
                   t.Field("cornerRed", &CCardBattle3D::cornerRed);
                   t.Field("blueGridObjects", &CCardBattle3D::blueGridObjects);
                   t.Field("redGridObjects", &CCardBattle3D::redGridObjects));
