/*
 * Runs the 3D half of the card battle: it builds the scenery and cells, keeps the heroes standing
 * on them, turns presses on cells into engine actions and plays the animations of the render
 * commands. A touch goes from ListenClick through a ray cast to a cell, then either becomes a
 * SendAction call on the battle root or changes the selection, after which the highlights and
 * marks are rebuilt. Commands come back through the root's current action record, and the DoAni
 * methods read it and queue tweens on the root's main sequence manager. The state shared by all
 * this is the per-side hero dictionaries, the two-way links between cell and hero, and the
 * selected hero id, which is kept in step with the HUD's selected card. The cells must exist
 * before colliders, heroes or highlights can be set on them, so the start-up order matters.
 */
#include "battle_view/CCardBattle3D.h"

#include <fmt/format.h>

#include <cmath>

#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_view/CBattleTextMgr.h"
#include "battle_view/CCardBattle2D.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_HeroRoot2D.h"
#include "battle_view/CCardBattle_LinkLine.h"
#include "battle_view/CCardBattle_MasterPanel.h"
#include "battle_view/CCardBattle_OrderPanel.h"
#include "battle_view/CodeAnimation.h"
#include "core/CAudioHelper.h"
#include "design_data/CDesignTables.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"
#include "ui/CConfirmDialog.h"
#include "ui/CGlobalRaycastHit.h"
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

// Gives null while the UI canvas does not exist, so a caller that uses the result directly has to
// test it, as GetGridScreenPosition does.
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

// Sets up what later steps lean on: InitGrids needs the sequence manager and FixCamera starts from
// the field of view chosen here.
void CCardBattle3D::OnAwake() {
    // 1.
    seqMgr = CSequenceMgrEx::Create(this);
    pCardBattle3D = this;
    // 2.
    glm::vec3 position, euler;
    // The fallback of 60 degrees is what the camera gets if the helper below leaves fov alone.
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

// The root's StartOnce goes first because the scenery theme is read from the root's gkaIndex and
// systemIndex. InitBoxC must come after InitGrids, since it walks the cell lists that InitGrids
// fills.
void CCardBattle3D::OnStart() {
    if (CCardBattleA* root = pCardBattle.Get()) root->StartOnce();
    InitRandBattleFieldAround();
    InitGrids();
    InitBoxC();
}

// FixCamera makes one small step per frame until it sets bIsCameraFixed, so the view settles over
// several frames while touches are already being polled.
void CCardBattle3D::OnUpdate() {
    if (!bIsCameraFixed) FixCamera();
    ListenClick();
}

// ---- scenery ----

std::string CCardBattle3D::SceneryTheme() const {
    const CCardBattleA* root = pCardBattle.Get();
    const int gka = root ? root->gkaIndex : 0;
    // In system 1 the theme follows the chapter, elsewhere the stage itself, both counted from 1.
    // Stage 8 outside system 1 gives n = 7, and 7 % 6 = 1 picks the second theme.
    int n = root && root->systemIndex == 1 ? CUtil::GetZSystemChapter(gka) - 1 : gka - 1;
    // A stage without a chapter (or stage 0) takes the first theme.
    if (n < 0) n = 0;
    // The clamp above matters here: in C++ -1 % 6 is -1, which would index before the start of the
    // table.
    return kThemes[n % 6];
}

void CCardBattle3D::InitRandBattleFieldAround() {
    // The theme is worked out once and handed to each strip, so the four sides of the board match.
    const std::string theme = SceneryTheme();
    Object* scenery = object().FindChild("1");
    if (!scenery) {
        CDebug::LogWarning("CCardBattle3D: no scenery root \"1\"");
        return;
    }
    for (const char* strip : {"上边", "下边", "左边", "右边"})
        if (Object* o = scenery->FindChild(strip)) FillBattleFieldAround(o, theme);
}

// Gives each slot of one strip a ground piece and, by chance, an item on top. A theme named "a"
// with a roll of 1002 asks for "plane_a_1002" and perhaps "planeitem_a_1002".
void CCardBattle3D::FillBattleFieldAround(Object* strip, const std::string& theme) {
    if (!strip) return;
    for (std::size_t i = 0; i < strip->childCount(); ++i) {
        Object* slot = strip->child(i);
        if (!slot) continue;
        // 1.
        CUtil::RemoveAllChildren(slot);
        // 2.
        const int k = CUtil::Rand(1001, 1005);
        // The ground and the item share this suffix, so an item comes from the same variant as the
        // ground it stands on.
        const std::string suffix = theme + "_" + std::to_string(k);
        // 3.
        PlaceScenery("plane_" + suffix, slot);
        // 4.
        const int r = CUtil::Rand(0, 100);
        // Slots whose local z is exactly -7.5 get an item on about 10 rolls in 100, the others on
        // about 50. The comparison is exact, so a slot moved even slightly off that row falls
        // under the higher chance.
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
        // Starting from empty lists means a second build replaces the cells instead of adding to
        // them.
        grids.clear();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Object* o = objects[i].Get();
            if (!o) {
                CDebug::LogErrorFormat("CCardBattle3D: {0} cell {1} missing", side, i + 1);
                // An empty handle holds the place of the missing cell. GetGrid finds a cell by its
                // position in the list, so leaving the entry out would shift each later cell down
                // by one.
                grids.emplace_back();
                continue;
            }
            auto* grid = o->AddComponent<CCardBattle_Grid>();
            grid->side = side;
            // Cell numbers start at 1, as the engine's posId does where heroes are placed: list
            // entry 0 is cell 1.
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

// Gives each cell the collider that GridUnderPointer's ray has to hit. The collider goes on the
// same object as the grid component, because the ray's hit object is asked for that component.
void CCardBattle3D::InitBoxC() {
    for (const auto* list : {&blueGrids, &redGrids})
        for (const auto& h : *list) {
            CCardBattle_Grid* grid = h.Get();
            if (!grid) continue;
            auto* box = grid->object().AddComponent<platform::BoxCollider>();
            // With a height of 0.5 and the centre at -0.25, the box's top face lies at local y =
            // 0, level with the cell's origin.
            box->center = {0, -0.25f, 0};
            box->size = {3, 0.5f, 3};
        }
}

// Zooms in by one degree per call until the two corner objects are at least the UI design width
// apart on the canvas, or until another step would pass kMinFieldOfView. A narrower field of view
// spreads the corners, so the distance grows from frame to frame.
void CCardBattle3D::FixCamera() {
    platform::Camera* cam = platform::Camera::main();
    Object* blue = cornerBlue.Get();
    Object* red = cornerRed.Get();
    // Without both corners (or a camera) there is nothing to fit.
    if (!cam || !blue || !red) {
        // Marking the camera as fixed stops OnUpdate from trying again each frame.
        bIsCameraFixed = true;
        return;
    }
    platform::Canvas* canvas = UICanvas();
    const glm::vec2 a = CUtil::Position3DToPosition2D(cam, canvas, blue->transform().position());
    const glm::vec2 b = CUtil::Position3DToPosition2D(cam, canvas, red->transform().position());
    // The limit is tested on the value after the step, so the field of view does not drop below
    // kMinFieldOfView because of this line.
    if (std::abs(a.x - b.x) < CUtil::UIDesignSize().x && cam->fieldOfView - 1.0f >= kMinFieldOfView) {
        cam->fieldOfView -= 1.0f;
    } else {
        bIsCameraFixed = true;
    }
}

// The index counts from 1, so 0 or a number past the list gives null. A team other than "blue" is
// read as red, and null also comes back for a cell whose object was missing at build time.
CCardBattle_Grid* CCardBattle3D::GetGrid(const std::string& team, int gridIndex) const {
    const auto& grids = team == "blue" ? blueGrids : redGrids;
    if (gridIndex < 1 || gridIndex > static_cast<int>(grids.size())) return nullptr;
    return grids[static_cast<std::size_t>(gridIndex - 1)].Get();
}

// A missing cell yields the world origin instead of an error, and the canvas and screen variants
// below pass that point on.
glm::vec3 CCardBattle3D::GetGridWorldPosition(const std::string& side, int gridIndex) const {
    const CCardBattle_Grid* grid = GetGrid(side, gridIndex);
    return grid ? grid->transform().position() : glm::vec3(0.0f);
}

glm::vec3 CCardBattle3D::GetGridCanvasPosition(const std::string& side, int gridIndex) const {
    const glm::vec2 p = CUtil::WorldToCanvasPoint(UICanvas(), GetGridWorldPosition(side, gridIndex));
    return {p.x, p.y, 0};
}

// Takes the canvas-local point through the canvas transform. Without a canvas the local point is
// returned unchanged.
glm::vec3 CCardBattle3D::GetGridScreenPosition(const std::string& side, int gridIndex) const {
    const glm::vec3 p = GetGridCanvasPosition(side, gridIndex);
    platform::Canvas* canvas = UICanvas();
    return canvas ? canvas->transform().TransformPoint(p) : p;
}

// ---- heroes ----

CCardBattle3D::HeroDict* CCardBattle3D::Dict(const std::string& side) {
    // An empty or unknown side gives null, and callers must test for it. The pointer leads into
    // listDictHeros itself, so changes made through it are changes to the board.
    if (side.empty()) return nullptr;
    const int i = CCardBattleA::SideIndex(side);
    return i < 0 ? nullptr : &listDictHeros[i];
}

const CCardBattle3D::HeroDict* CCardBattle3D::Dict(const std::string& side) const {
    // The cast only shares the lookup: the non-const version changes nothing itself, and the
    // result is handed out as const again.
    return const_cast<CCardBattle3D*>(this)->Dict(side);
}

// Builds the hero's object and ties it into the board: data first, then pose, then dictionary,
// then cell. It returns null when the data, the cell or the template is missing, and in those
// cases nothing has been registered.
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
    // The look-at point shares the hero's z, so the hero faces straight across the board towards x
    // = 0. On a cell at x = -6, z = 3 it stands at (-6, 0, 3) and looks at (0, 0, 3).
    hero->transform().LookAt({0, 0, g.z});
    // 4.
    CCardBattleHeroData& logic = *heroData->pLogicHeroData;
    // A hero that is still Ready starts out in its card form; summoners are excepted.
    if (logic.status == CCardBattleDefine::Ready && !logic.IsMasterHero()) hero->bLikeACard = true;
    // 5.
    const CCardBattleA* root = pCardBattle.Get();
    // In system 3 the opponent's heroes are drawn 1.3 times as large.
    if (root && root->systemIndex == 3 && logic.side != root->GetMySide())
        hero->transform().SetLocalScale(glm::vec3(1.3f));
    // 6.
    AddHero(hero);
    // 7.
    grid->pHero = hero;
    // Cell and hero point at each other. Touches go from cell to hero and highlights from hero to
    // cell, so code that moves a hero must update both links, as DoAniSwitchHero does.
    hero->pGrid = grid;
    return hero;
}

// A hero whose id is already listed on that side takes over the entry. A hero with an unknown side
// is not listed, so GetHero will not find it.
void CCardBattle3D::AddHero(CCardBattle_Hero* hero) {
    if (!hero) return;
    if (HeroDict* dict = Dict(hero->Side())) dict->insert_or_assign(hero->HeroId(), hero);
}

// Searches the player's side first, so if both sides hold the same id the player's hero is the one
// returned.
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

// Looks on the player's side alone. The selected id may belong to an opponent's hero, and then
// this returns null although selectHeroId is set; RefreshHighline deals with that case by a
// separate lookup.
CCardBattle_Hero* CCardBattle3D::GetSelectHero() const {
    if (selectHeroId.empty()) return nullptr;
    const CCardBattleA* root = pCardBattle.Get();
    return GetHero(root ? root->GetMySide() : std::string("blue"), selectHeroId);
}

// Does nothing unless this hero is the selected one, so removing another hero leaves the player's
// selection alone.
void CCardBattle3D::Deselect(const std::string& heroId) {
    if (!selectHeroId.empty() && selectHeroId == heroId) SetSelectHeroId({});
}

void CCardBattle3D::RemoveHero(const std::string& side, const std::string& heroId) {
    HeroDict* dict = Dict(side);
    if (!dict || !dict->contains(heroId)) return;
    // The handle is read before the entry is erased, because the entry is the only thing here that
    // leads to the object.
    CCardBattle_Hero* hero = dict->at(heroId).Get();
    dict->erase(heroId);
    // Deselecting after the erase means SetSelectHeroId no longer finds this hero on its side and
    // does not try to shrink the overlay of a hero that is about to go.
    Deselect(heroId);
    if (hero) platform::Destroy(&hero->object());
}

void CCardBattle3D::RemoveHero(CCardBattle_Hero* hero) {
    if (!hero) return;
    // The id is copied first because it is needed again after the dictionary entry has gone.
    const std::string id = hero->HeroId();
    if (HeroDict* dict = Dict(hero->Side())) dict->erase(id);
    Deselect(id);
    platform::Destroy(&hero->object());
}

// Like RemoveHero, but the object is left to its fly animation instead of being destroyed here.
// The hero stops being findable or selected at once, while it may still be seen moving.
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
    // The handles are copied out because FlyHero erases from the dictionary, which would upset a
    // walk over it.
    std::vector<platform::Handle<CCardBattle_Hero>> heroes;
    for (const auto& [id, h] : *dict) heroes.push_back(h);
    for (const auto& h : heroes) FlyHero(h.Get());
}

// Brings each hero's display in line with its data, then handles the dead, then drops the
// selection if the selected hero's status has gone past Idle. The last test uses GetSelectHero, so
// a selected opponent's hero stays selected.
void CCardBattle3D::RefreshAllHeroStatAndInfo() {
    // 1.
    CDebug::Log("RefreshAllHeroStatAndInfo");
    // 2.
    std::vector<platform::Handle<CCardBattle_Hero>> dead;
    for (const HeroDict& dict : listDictHeros) {
        // A copy of the handles is walked so that a refresh which changes the dictionary cannot
        // break the loop.
        std::vector<platform::Handle<CCardBattle_Hero>> heroes;
        for (const auto& [id, h] : dict) heroes.push_back(h);
        for (const auto& h : heroes) {
            // The handle is resolved again before each step, since the hero may have gone in the
            // step before.
            if (CCardBattle_Hero* hero = h.Get()) hero->RefreshStat();
            if (CCardBattle_Hero* hero = h.Get()) hero->RefreshInfo();
            if (CCardBattle_Hero* hero = h.Get(); hero && hero->Status() == CCardBattleDefine::Dead)
                dead.push_back(h);
        }
    }
    // 3.
    for (const auto& h : dead) {
        // The dead are handled after both sides have been refreshed, so no hero leaves while
        // others still wait for their refresh.
        CDebug::Log("All refresh dead");
        if (CCardBattle_Hero* hero = h.Get()) hero->RefreshDead();
    }
    // 4.
    if (CCardBattle_Hero* sel = GetSelectHero(); sel && sel->Status() > CCardBattleDefine::Idle)
        SetSelectHeroId({});
}

// ---- spawns ----

void CCardBattle3D::DoAniSpawnHeroBothSideOnce() {
    // Creates the heroes already present in the data of both sides. One whose posId has no cell,
    // such as 0, is logged and skipped, and the rest are still created.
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
    // The id of the placed card serves as the hero's id here. The cell is taken from the hero's
    // own data, not from the command, so that data must already hold the hero and its position.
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
    // Same path as DoAniSpawnHero, but the hero is looked up under the command's supperCardId.
    auto heroData = root->GetHeroData(oper->side, oper->supperCardId);
    const CCardBattleHeroData* logic = heroData ? heroData->pLogicHeroData.get() : nullptr;
    if (!logic) return;
    if (CCardBattle_Grid* grid = GetGrid(logic->side, logic->posId)) CreateHero(heroData, grid);
}

// Runs the card-to-hero animation on the heroes of both sides. The handles are gathered first, so
// a hero that leaves the dictionaries meanwhile does not disturb the loop.
void CCardBattle3D::DoAniCardSpawnHero() {
    std::vector<platform::Handle<CCardBattle_Hero>> heroes;
    for (const HeroDict& dict : listDictHeros)
        for (const auto& [id, h] : dict) heroes.push_back(h);
    for (const auto& h : heroes)
        if (CCardBattle_Hero* hero = h.Get()) hero->DoAniCardBoomHero();
}


// ---- render-command animations ----

namespace {

CCardBattle_SequenceMgr* MainSeq(CCardBattleA* root) {
    return root ? root->mainSeqMgr.Get() : nullptr;
}

// Damage numbers drift right over the player's heroes and left over the opponent's.
glm::vec3 NumberForward(const CCardBattleA* root, const CCardBattle_Hero* hero) {
    const std::string mine = root ? root->GetMySide() : std::string("blue");
    return hero->Side() == mine ? CBattleTextMgr::kForwardRight : CBattleTextMgr::kForwardLeft;
}

// Where a number pops up for this hero: the local position of its 2D overlay, or the hero's own
// text point when it has no overlay.
glm::vec3 OverlayLocalPoint(const CCardBattle_Hero* hero) {
    const CCardBattle_HeroRoot2D* overlay = hero->root2D.Get();
    return overlay ? overlay->transform().localPosition() : hero->TextPoint();
}

void PopSkillName(CCardBattle_Hero* hero, const std::string& name) {
    if (CCardBattle_HeroRoot2D* overlay = hero ? hero->root2D.Get() : nullptr)
        overlay->PopSkillName(name);
}

}  // namespace

// Occupies a main sequence slot for one CAniTime second and releases the two half-second slots
// that InitGrids left paused.
void CCardBattle3D::DoAniPiz() {
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle_SequenceMgr* main = MainSeq(root);
    if (!main) return;
    main->Seq(CCardBattle_SequenceMgr::kSeqIndexOne)
        ->AppendInterval(CAniTime::Sec(1.0f))
        ->AppendCallback([] {});
    // The cells' prepared half-second slots.
    if (CSequenceMgrEx* own = seqMgr.Get())
        for (int slot : {1, 2})
            if (auto* seq = own->dictSeq.get(slot); seq && *seq) (*seq)->Play();
}

// Moves one hero to an empty cell or swaps two. The cell links are changed at once while the
// tweens are still running, so code that looks up a cell straight afterwards sees the new layout.
// The clean-up at the end runs even when there was nothing to move.
void CCardBattle3D::DoAniSwitchHero() {
    CCardBattleA* root = pCardBattle.Get();
    auto oper = root && root->GetCurrentLogicAction()
                    ? root->GetCurrentLogicAction()->GetValue<FakeSwitchHeroOper>()
                    : nullptr;
    CCardBattle_SequenceMgr* main = MainSeq(root);
    if (oper && oper->pos1 && oper->pos2 && main) {
        CCardBattle_Grid* A = GetGrid(oper->pos1->side, oper->pos1->index);
        CCardBattle_Grid* B = GetGrid(oper->pos2->side, oper->pos2->index);
        CCardBattle_Hero* a = A ? A->pHero.Get() : nullptr;
        CCardBattle_Hero* b = B ? B->pHero.Get() : nullptr;
        const float sec = CAniTime::Sec(0.3f);
        if (a && b) {
            CSequenceExPtr seq = main->Seq(CCardBattle_SequenceMgr::kSeqIndexSwitchHero);
            // Both positions are read before the tweens are made, so each hero heads for the place
            // the other one started from. Join runs the second move alongside the first.
            const glm::vec3 pa = a->transform().position();
            const glm::vec3 pb = b->transform().position();
            seq->Append(CTweenSafe::SafeDOMove(a->transform(), pb, sec));
            seq->Join(CTweenSafe::SafeDOMove(b->transform(), pa, sec));
            // All four links change together; leaving one out would let a touch on one cell reach
            // the hero standing on the other.
            A->pHero = b;
            b->pGrid = A;
            B->pHero = a;
            a->pGrid = B;
            CDebug::LogFormat("两个英雄交换位置 heroid{0} heroid{1}", a->HeroId(), b->HeroId());
        } else if (a && B) {
            const glm::vec3 g = B->transform().position();
            main->Seq(CCardBattle_SequenceMgr::kSeqIndexSwitchHero)
                ->Append(CTweenSafe::SafeDOMove(a->transform(), {g.x, 0, g.z}, sec));
            A->pHero = nullptr;
            B->pHero = a;
            a->pGrid = B;
            CDebug::LogFormat("英雄前往空格位置 heroid{0} {1} {2}", a->HeroId(), B->side, B->index);
        } else if (b && A) {
            // The mirror case: the first cell is the empty one and the hero comes from the second.
            const glm::vec3 g = A->transform().position();
            main->Seq(CCardBattle_SequenceMgr::kSeqIndexSwitchHero)
                ->Append(CTweenSafe::SafeDOMove(b->transform(), {g.x, 0, g.z}, sec));
            A->pHero = b;
            b->pGrid = A;
            B->pHero = nullptr;
            CDebug::LogFormat("英雄前往空格位置 heroid{0} {1} {2}", b->HeroId(), A->side, A->index);
        }
    }
    // The hero selection goes first, so the highlights and marks rebuilt below no longer show
    // choices measured from the old position.
    SetSelectHeroId({});
    RefreshAllHeroStatAndInfo();
    RefreshHighline();
    RefreshTipFlags();
}

// Plays one attack from the current action record. It collects targets and damages, holds a main
// sequence slot as a lock, picks sounds, and builds a finish and a hit callback. The skill row's
// type then decides between a ranged, a melee and a magic-card style of animation, and the finish
// releases the lock.
void CCardBattle3D::DoAniHeroAttack() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    FakeActionDataPtr record = root->GetCurrentLogicAction();
    auto oper = record ? record->GetValue<FakeHeroDoAttackOper>() : nullptr;
    if (!oper) {
        CDebug::LogErrorFormat("DoAniHeroAttack: 行为数据不符 {0}",
                               record ? record->type : std::string("null"));
        return;
    }
    CCardBattle_Hero* attacker = GetHero(oper->side, oper->heroId);
    CCardBattleHeroData* logic = attacker ? attacker->Logic() : nullptr;
    CCardBattle_SequenceMgr* main = MainSeq(root);
    if (!logic || !main) {
        CDebug::LogErrorFormat("DoAniHeroAttack: 攻击者不在场上 {0} {1}", oper->side, oper->heroId);
        return;
    }
    // 1.
    const int skillLevel = logic->level;
    CDebug::LogFormat("攻击者: {0}方英雄{1}", oper->side, oper->heroId);
    // 2.
    CCardBattle_Hero::HeroList targets;
    for (const auto& d : oper->dmgs) {
        if (!d) continue;
        // A target that is not on the board is still pushed, as null, because targets and dmgs are
        // matched by index. Both loops skip the same empty records, so entry i of one belongs to
        // entry i of the other.
        targets.push_back(GetHero(d->side, d->heroId));
        CDebug::LogFormat("受击者: {0}方英雄{1}", d->side, d->heroId);
    }
    FakeDamageList dmgs;
    for (const auto& d : oper->dmgs)
        if (d) dmgs.push_back(d);
    // 3.
    CSequenceExPtr lock = main->Seq(CCardBattle_SequenceMgr::kSeqIndexHeroAttack);
    lock->AppendInterval(5.0f)->AppendCallback(
        [] { CDebug::LogError("DoAniHeroAttack -> Timeout unlock seqLock"); });
    // 4.
    const CCardDesignDataDetail* cardRow = attacker->GetCardConfig();
    const auto* skillRow = CCardBattleSkillDefine::GetCardSkillConfig(oper->skillName, skillLevel);
    // The command may give a separate name to show; without one the skill's own name is used.
    const std::string popName = oper->popSkillName.empty() ? oper->skillName : oper->popSkillName;
    const auto pick = [](const std::string& first, const std::string& second) {
        return first.empty() ? second : first;
    };
    const std::string cardShoot = cardRow ? cardRow->ShootSound : std::string();
    const std::string cardHit = cardRow ? cardRow->HitSound : std::string();
    // A sound set on the skill row wins over the card's. If the skill row has none, or does not
    // exist, the card's sound is used, and with neither the name stays empty.
    const std::string shootSound = pick(skillRow ? skillRow->ShootSound : std::string(), cardShoot);
    const std::string hitSound = pick(skillRow ? skillRow->HitSound : std::string(), cardHit);

    // 7. The finish, run once.
    const platform::Handle<CCardBattle_Hero> atk(attacker);
    const platform::Handle<CCardBattle2D> hud(pCardBattle2D);
    const std::weak_ptr<CSequenceEx> weakLock = lock;
    const auto tips = oper->tips;
    // The flag is shared, because copying the callback copies its captures. With a plain bool each
    // copy would have its own flag and the finish could run once per copy.
    auto finished = std::make_shared<bool>(false);
    CUtil::NormalCallbackFunc finish = [atk, hud, weakLock, tips, finished] {
        if (*finished) return;
        *finished = true;
        if (CCardBattle_Hero* a = atk.Get()) {
            a->RefreshInfo();
            a->RefreshStat();
        }
        // The attacker is resolved again because the refreshes above may have removed it.
        // RefreshDead comes last, after the display has caught up with the data.
        if (CCardBattle_Hero* a = atk.Get()) a->RefreshDead();
        if (CSequenceExPtr l = weakLock.lock()) l->Kill();
        if (!tips) return;
        for (const auto& tip : *tips)
            if (CCardBattle2D* h = hud.Get(); h && tip) h->ShowSkillTips(tip);
    };
    // 8. The hit point: every arrival runs the extra hit for all targets.
    const platform::Handle<CCardBattle3D> self(this);
    // Raw target pointers could dangle by the time of the hit, so the callback keeps handles made
    // from them.
    std::vector<platform::Handle<CCardBattle_Hero>> targetHandles(targets.begin(), targets.end());
    const std::string skillName = oper->skillName;
    CUtil::NormalCallbackFunc hitPoint = [self, atk, targetHandles, dmgs, skillName, skillLevel] {
        CCardBattle3D* board = self.Get();
        if (!board) return;
        for (std::size_t i = 0; i < targetHandles.size() && i < dmgs.size(); ++i)
            board->DoSkillHitAni(atk.Get(), targetHandles[i].Get(), dmgs[i], skillName, skillLevel);
    };

    // 5.
    const std::string skillType = skillRow ? skillRow->SkillType : std::string();
    const std::string damageType = skillRow ? skillRow->SkillDamageType : std::string();
    // A type other than an empty string can only come from an existing row, so the branch below
    // may use skillRow without testing it.
    if (skillType == "skill") {
        if (damageType == "heal") {
            PopSkillName(attacker, popName);
            attacker->DoRangeAttack(targets, dmgs, skillRow->ActionKeyword, shootSound, hitSound,
                                    nullptr, finish, hitPoint, oper->isHit, true, "heal",
                                    "effect_zhiliao");
        } else if (damageType == "support") {
            if (targets.empty()) return;
            PopSkillName(attacker, popName);
            attacker->DoRangeAttack(targets, dmgs, skillRow->ActionKeyword, shootSound, hitSound,
                                    nullptr, finish, hitPoint, oper->isHit, true, "support",
                                    "effect_jinghua");
        } else {
            PopSkillName(attacker, popName);
            // For an attacking skill the skill row decides between ranged and melee; a value other
            // than "range" means melee.
            if (skillRow->ActionRangeKeyword == "range") {
                CDebug::Log("DoRangeAttack by skill");
                attacker->DoRangeAttack(targets, dmgs, skillRow->ActionKeyword, shootSound,
                                        hitSound, nullptr, finish, hitPoint, oper->isHit, false,
                                        "", "");
            } else {
                CDebug::Log("DoMeleeAttack by skill");
                attacker->DoMeleeAttack(targets, dmgs, skillRow->ActionKeyword, shootSound,
                                        hitSound, finish, hitPoint, oper->isHit);
            }
        }
    } else if (skillType == "normal") {
        // A normal attack shows a name only when the command supplies one; unlike the skills, it
        // does not fall back to the skill's name.
        if (!oper->popSkillName.empty()) PopSkillName(attacker, oper->popSkillName);
        const std::string action = cardRow ? cardRow->ActionKeyword : std::string();
        // Range and action come from the card here, not from the skill row. Without a card row the
        // attack is played as melee with an empty action keyword.
        if (cardRow && cardRow->ActionRangeKeyword == "range") {
            CDebug::Log("DoRangeAttack by card");
            attacker->DoRangeAttack(targets, dmgs, action, shootSound, hitSound, nullptr, finish,
                                    hitPoint, oper->isHit, false, "", "");
        } else {
            CDebug::Log("DoMeleeAttack by card");
            attacker->DoMeleeAttack(targets, dmgs, action, shootSound, hitSound, finish, hitPoint,
                                    oper->isHit);
        }
    } else if (skillType == "magic") {
        // An empty type makes DoAniCardAttack show damage. The shared finish is passed along as
        // its last callback, so this path releases the lock after the numbers have been shown.
        std::string type;
        if (damageType == "heal") type = "heal";
        if (damageType == "support") {
            if (targets.empty()) return;
            type = "support";
        }
        PopSkillName(attacker, popName);
        DoAniCardAttack(dmgs, type, finish);
    }
}

void CCardBattle3D::DoAniHeroBackDamage() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    // The engine is told before the animation starts. DoAniHeroAttack then reads the same current
    // record, which must therefore carry a FakeHeroDoAttackOper.
    root->SendActionHeroBackDamage(root->GetCurrentLogicAction());
    DoAniHeroAttack();
}

// Plays the blast that spreads from a struck hero to others. It acts on skills whose BehaverType
// is "hero_boom" and returns at once for the rest, so the hit callback can call it for each target
// without checking.
void CCardBattle3D::DoSkillHitAni(CCardBattle_Hero* heroAtk, CCardBattle_Hero* targetHero,
                                  const FakeDamageDataPtr& fakeDamageData,
                                  const std::string& skillName, int skillLevel) {
    const auto* row = CCardBattleSkillDefine::GetCardSkillConfig(skillName, skillLevel);
    if (!row || row->BehaverType != "hero_boom" || !targetHero) return;
    const platform::Handle<CCardBattle3D> self(this);
    const platform::Handle<CCardBattle_Hero> atk(heroAtk);
    const int dmg = fakeDamageData ? fakeDamageData->dmg : 0;
    std::string percent = row->BehaverParam1;
    while (!percent.empty() && percent.back() == '%') percent.pop_back();
    // BehaverParam1 is a percentage written as text: "50%" loses its sign and becomes 50. Text
    // that cannot be read as a number falls back to 0, which shows no damage number.
    const int rate = CUtil::SafeIntPaste(percent, 0);
    const bool ceil = row->BehaverParam3 == "ceil";
    CodeAnimation::CreateAniRoundDamage(
        "wudi_round", &targetHero->transform(), [self, atk, dmg, rate, ceil] {
            CCardBattle3D* board = self.Get();
            CCardBattle_Hero* attacker = atk.Get();
            // The round effect calls back later, so the board and the attacker are checked again.
            // If either has gone, nobody is hit.
            CCardBattleHeroData* logic = attacker ? attacker->Logic() : nullptr;
            if (!board || !logic) return;
            const CCardBattleA* root = board->pCardBattle.Get();
            // 1.
            for (const std::string& key : logic->skillEffectHero) {
                const auto cut = key.find('_');
                if (cut == std::string::npos) continue;
                // The key is cut at its first underscore: "red_12" gives side "red" and id "12",
                // and further underscores stay in the id.
                CCardBattle_Hero* hero = board->GetHero(key.substr(0, cut), key.substr(cut + 1));
                if (!hero) continue;
                const platform::Handle<CCardBattle_Hero> hit(hero);
                hero->DoAniHit([hit](std::any, std::any) {
                    if (CCardBattle_Hero* h = hit.Get()) {
                        h->RefreshInfo();
                        h->RefreshStat();
                    }
                    if (CCardBattle_Hero* h = hit.Get()) h->RefreshDead();
                });
                // The share is taken from the first target's damage and is the same for each hero
                // in the list. With 7 damage and a rate of 50 this is about 3.5, shown as -4 when
                // rounding up and as -3 otherwise.
                const float a = static_cast<float>(dmg) * static_cast<float>(rate) * 0.01f;
                const int n = static_cast<int>(ceil ? std::ceil(a) : std::floor(a));
                if (n > 0)
                    CBattleTextMgr::PopupNormalDamage(-n, OverlayLocalPoint(hero),
                                                      NumberForward(root, hero), 56, 0.0f);
            }
            // 2.
            logic->ClearSkillEffectHero();
        });
}

// Entry point for a magic card command: takes the damages from the current record and plays them
// with no extra callback at the end.
void CCardBattle3D::DoAniCardAttack(const std::string& attackType) {
    CCardBattleA* root = pCardBattle.Get();
    FakeActionDataPtr record = root ? root->GetCurrentLogicAction() : nullptr;
    auto oper = record ? record->GetValue<FakeCardDoAttackOper>() : nullptr;
    if (!oper) {
        CDebug::LogErrorFormat("DoAniCardAttack: 行为数据不符 {0}",
                               record ? record->type : std::string("null"));
        return;
    }
    CDebug::LogFormat("消失的魔法卡: {0}方{1}", oper->side, oper->cardId);
    DoAniCardAttack(oper->dmgs, attackType, nullptr);
}

// Shows the effect and the number on each hero hit, then refreshes HUD and board after a short
// wait. It serves both magic card commands and magic-type hero skills; the second kind passes a
// callback that has to run at the end.
void CCardBattle3D::DoAniCardAttack(const FakeDamageList& dmgs, const std::string& attackType,
                                    CUtil::NormalCallbackFunc outsideFinishCb) {
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle_SequenceMgr* main = MainSeq(root);
    if (!main) return;
    // 1.
    CSequenceExPtr seq = main->Seq(CCardBattle_SequenceMgr::kSeqIndexCardAttack);
    // 2.
    if (attackType == "heal" || attackType == "support") {
        CAudioHelper::PlayMagicEffectSound();
    } else {
        CAudioHelper::PlayMagicHitSound(1.0f);
    }
    // 3.
    for (const auto& d : dmgs) {
        if (!d) continue;
        CDebug::LogFormat("受击者: {0}方英雄{1}", d->side, d->heroId);
        CCardBattle_Hero* hero = GetHero(d->side, d->heroId);
        if (!hero) continue;
        if (attackType == "heal") {
            hero->DoAniCardHeal();
            // Healing is carried as negative damage, so the sign is turned: a dmg of -12 shows as
            // 12. In the damage branch below the same minus sign makes a dmg of 12 appear as -12.
            CBattleTextMgr::PopupHealText(-d->dmg, OverlayLocalPoint(hero), 42, 0.4f);
        } else if (attackType == "support") {
            hero->DoAniCardSupport();
        } else {
            hero->DoAniCardDamage();
            CDebug::LogFormat("弹出普通伤害数字{0}", d->dmg);
            CBattleTextMgr::PopupNormalDamage(-d->dmg, OverlayLocalPoint(hero),
                                              NumberForward(root, hero), 56, 0.0f);
        }
        // The engine's hp is already the value after the hit. The hero is removed last, because
        // the effect and the number above still need it and its overlay.
        if (const CCardBattleHeroData* logic = hero->Logic(); logic && logic->hp <= 0)
            RemoveHero(hero);
    }
    // 4.
    const platform::Handle<CCardBattle3D> self(this);
    // The wait lets the effects be seen before the displays change. The outside callback runs
    // after the refreshes, and it runs even if the board has gone in the meantime, so a caller
    // waiting on it is still released.
    seq->AppendInterval(CAniTime::Sec(0.4f))->AppendCallback([self, outsideFinishCb] {
        if (CCardBattle3D* board = self.Get()) {
            if (CCardBattle2D* hud = board->pCardBattle2D.Get()) {
                hud->RefreshMasterHp();
                hud->RefreshMasterEnergy();
            }
            board->RefreshAllHeroStatAndInfo();
            board->RefreshHighline();
            board->RefreshTipFlags();
        }
        if (outsideFinishCb) outsideFinishCb();
    });
}

// Handles two stages of one command. With isConfirm set it asks the player and sends the upgrade
// if the answer is yes; without it, the level-up effect is played on the hero.
void CCardBattle3D::DoAniHeroUpgrade() {
    CCardBattleA* root = pCardBattle.Get();
    FakeActionDataPtr record = root ? root->GetCurrentLogicAction() : nullptr;
    auto oper = record ? record->GetValue<FakeHeroUpgradeOper>() : nullptr;
    if (!oper) {
        CDebug::LogErrorFormat("DoAniHeroUpgrade: 行为数据不符 {0}",
                               record ? record->type : std::string("null"));
        return;
    }
    if (oper->isConfirm) {
        // 1. The answer comes later: it keeps its own copies of what it sends.
        const int sideIndex = CCardBattleA::SideIndex(oper->side);
        const int cost = root->GetHeroUpgradeEnergy(oper->side);
        CCardBattle2D* hud = pCardBattle2D.Get();
        // The handle stays empty when the HUD, the side or the panel is missing. The question is
        // still asked then, just without the blinking energy.
        platform::Handle<CCardBattle_EnergyBar> bar;
        if (hud && sideIndex >= 0 && sideIndex < static_cast<int>(hud->masterPanel.size()))
            if (CCardBattle_MasterPanel* panel = hud->masterPanel[sideIndex].Get())
                bar = panel->energyBar;
        // 2.
        if (cost > 0)
            if (CCardBattle_EnergyBar* b = bar.Get()) b->BlinkTailPoint(cost);
        // 3.
        const platform::Handle<CCardBattleA> rootHandle(root);
        const std::string side = oper->side;
        const std::string heroId = oper->heroId;
        CUtil::MessageBox(
            fmt::format("等级提升吗?\n(消耗<sprite=4>x{})", cost),
            [rootHandle, side, heroId, bar](std::any) {
                if (CCardBattleA* r = rootHandle.Get()) r->SendActionHeroUpgrade(side, heroId);
                if (CCardBattle_EnergyBar* b = bar.Get()) b->StopBlink();
            },
            [bar] {
                // Declining must stop the blink as well, or the energy bar would go on showing a
                // cost nobody is paying.
                if (CCardBattle_EnergyBar* b = bar.Get()) b->StopBlink();
            });
        // 4.
        root->BlinkBlink();
        return;
    }
    CCardBattle_Hero* hero = GetHero(oper->side, oper->heroId);
    CCardBattle_HeroRoot2D* overlay = hero ? hero->root2D.Get() : nullptr;
    if (!overlay) return;
    Object* fx = CUtil::SafeInstantiateResource("DefaultLvUpEffect2D", &overlay->transform());
    if (!fx) {
        CDebug::LogError("DoAniHeroUpgrade: template missing: DefaultLvUpEffect2D");
    } else {
        // The effect is placed relative to the hero's overlay first and then moved to the scene
        // effect layer, so it is no longer a child of the overlay.
        fx->transform().SetLocalPosition({0, 50, 0});
        if (CCanvas* canvas = CUI::canvas.Get())
            if (Object* layer = canvas->GetLayer(CUI::LAYER_SCENE_EFFECT)) fx->SetParent(layer, true);
    }
    // The sound plays even if the effect template was missing, but not for a hero without an
    // overlay, which returned earlier.
    CAudioHelper::PlayLevelUpSound();
}

void CCardBattle3D::DoAniHeroRevive() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto oper = root->CurrentPayload<FakeHeroReviveOper>("DoAniHeroRevive");
    if (!oper) return;
    // 1. The engine hears of the revive before the hero shows again.
    root->SendActionHeroRevive(oper->side, oper->heroId);
    // 2.
    if (CCardBattle_Hero* hero = GetHero(oper->side, oper->heroId)) {
        // The hero's object was kept while it was down, so reviving it means switching it and its
        // overlay back on. The overlay is made active before its figures are refreshed and the
        // passive skill's name pops up on it.
        hero->object().SetActive(true);
        if (CCardBattle_HeroRoot2D* overlay = hero->root2D.Get()) {
            overlay->object().SetActive(true);
            hero->RefreshInfo();
            // 3.
            overlay->PopSkillName(oper->passiveSkillName);
        } else {
            hero->RefreshInfo();
        }
    }
    // 4.
    CDebug::LogError("净化已经没有了");
    CUI::PopupTips("净化");
}

// ---- touches ----

CCardBattle_Grid* CCardBattle3D::GridUnderPointer() const {
    const platform::Camera* cam = platform::Camera::main();
    if (!cam) return nullptr;
    platform::RaycastHit hit;
    const auto ray = cam->ScreenPointToRay(platform::EventSystem::pointerPosition());
    if (!platform::Physics::Raycast(ray, hit, 9999.0f) || !hit.transform) return nullptr;
    return hit.transform->object().GetComponent<CCardBattle_Grid>();
}

// Polls the pointer once per frame and passes presses and releases on to the cells. If both fall
// in the same frame, the press is handled first.
void CCardBattle3D::ListenClick() {
    const bool down = platform::EventSystem::pointerWentDownThisFrame();
    const bool up = platform::EventSystem::pointerWentUpThisFrame();
    if (!down && !up) return;
    CCardBattleA* root = pCardBattle.Get();
    const std::string mine = root ? root->GetMySide() : std::string();
    const CCardBattle_SequenceMgr* main = MainSeq(root);
    // The board listens when no UI is open, it is the player's turn, that side is not played
    // automatically and no main sequence is running. A missing sequence manager counts as idle.
    const bool listening = root && CUI::IsNoUI() && root->GetRoundTurningSide() == mine &&
                           !root->IsAutoAction(mine) && (!main || main->IsIdle());
    if (!listening) {
        // The drag line never outlives the press, whatever the board is doing.
        if (up) OnTouchUpOnNothing();
        return;
    }
    // A press a HUD button took (it closes the raycast gate) does not reach the cell below.
    if (down && CGlobalRaycastHit::IsEnabled())
        if (CCardBattle_Grid* grid = GridUnderPointer()) OnTouchDownOnGrid(grid);
    if (up) {
        // The drop on a cell is handled before the general release, which then removes the drag
        // line wherever the pointer was let go.
        if (CCardBattle_Grid* grid = GridUnderPointer()) OnTouchUpOnGrid(grid);
        OnTouchUpOnNothing();
    }
}

// Follows the HUD's selection down to the card's rule data. Null means that nothing is selected or
// that a link on the way is missing.
std::shared_ptr<CCardHeroData> CCardBattle3D::SelectedLogicCard() const {
    const CCardBattle2D* hud = pCardBattle2D.Get();
    const CCardBattle_Card* card = hud ? hud->GetSelectCard() : nullptr;
    return card && card->pCardData ? card->pCardData->pLogicCardData : nullptr;
}

void CCardBattle3D::ClearBothSelections() {
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->SetSelectCardId({});
    SetSelectHeroId({});
}

// Decides what a press on a cell means. The cases are tried in order and the first that fits
// returns, so their order is their priority: place a card, use a magic card, move, attack with a
// skill, clear the selection on an empty cell, and finally select the hero standing there.
void CCardBattle3D::OnTouchDownOnGrid(CCardBattle_Grid* grid) {
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle2D* hud = pCardBattle2D.Get();
    if (!grid || !root || !hud) return;
    const std::string mine = root->GetMySide();
    // The id is copied because SetSelectCardId below clears the HUD's own string before the id is
    // sent.
    const std::string cardId = hud->selectCardId;
    CCardBattle_Hero* selected = GetSelectHero();
    CCardBattle_Hero* target = grid->pHero.Get();
    const int heroOrder = hud->GetOrderIndex();
    const int skillIndex = hud->GetOrderSkillIndex();
    const int cardOrder = hud->GetCardOrderIndex();
    const bool cardChosen = !cardId.empty();
    const std::shared_ptr<CCardHeroData> card = cardChosen ? SelectedLogicCard() : nullptr;
    const bool empty = target == nullptr;
    // 1. Place a hero card.
    if (empty && cardOrder == -1 && card && grid->side == mine && card->IsHeroCard()) {
        hud->SetSelectCardId({});
        CleanAllHighline();
        root->SendActionPlaceCard(cardId, grid->side, grid->index);
        return;
    }
    // 2. Use a magic card.
    if (cardOrder == 0 && card && card->IsSkillCard()) {
        const CCardBattleHeroData* t = target ? target->Logic() : nullptr;
        // A magic card may be aimed at an empty cell: the target id is then an empty string, while
        // the side is still sent.
        root->SendActionCardAttack(cardId, grid->side, t ? t->cardId : std::string());
        CleanAllHighline();
        CleanAllFlags();
        return;
    }
    CCardBattleHeroData* sel = selected ? selected->Logic() : nullptr;
    // 3. Move.
    if (heroOrder == 0 && sel && grid->side == mine && sel->posId != grid->index) {
        root->SendActionSwitchHeroPosition(mine, sel->posId,
                                           FakeGridPosition(grid->side, grid->index));
        return;
    }
    // 4. Skill attack.
    if (skillIndex >= 0 && sel) {
        const auto& skills = sel->GetSkillNameList();
        if (skillIndex < static_cast<int>(skills.size())) {
            // The name is copied out of the hero's list, so it does not depend on that list while
            // the actions below run.
            const std::string skill = skills[static_cast<std::size_t>(skillIndex)];
            if (empty) {
                ClearBothSelections();
                RefreshHighline();
                RefreshTipFlags();
                return;
            }
            const CCardBattleHeroData* t = target->Logic();
            // A hero the skill cannot reach is not an error: the press falls through and selects
            // that hero instead.
            if (t && root->IsHeroCanAttackGrid(sel->side, sel->posId, t->side, t->posId, skill,
                                               sel->level)) {
                root->SendActionHeroAttack(sel->cardId, t->side, t->cardId, skill);
                SetSelectHeroId({});
                CleanAllHighline();
                CleanAllFlags();
                return;
            }
        }
    }
    // 5. An empty cell otherwise.
    if (empty) {
        ClearBothSelections();
        RefreshHighline();
        RefreshTipFlags();
        return;
    }
    // 6. Select the touched hero; one placed this turn cannot be.
    if (target->Status() != CCardBattleDefine::Ready) {
        // This can be a hero of either side, so pressing an opponent brings up its details.
        SetSelectHeroId(target->HeroId());
        RefreshHighline();
        RefreshTipFlags();
        CAudioHelper::PlayButtonSelectSound();
    }
}

// The drop half of dragging a card: letting go over an empty cell of the player's side places the
// selected hero card there.
void CCardBattle3D::OnTouchUpOnGrid(CCardBattle_Grid* grid) {
    CDebug::Log("OnTouchOnGrid");
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle2D* hud = pCardBattle2D.Get();
    if (!grid || !root || !hud) return;
    const std::string cardId = hud->selectCardId;
    // A press that already placed the card has cleared the selection, so the release of that same
    // tap stops here and the card is not sent twice.
    if (cardId.empty() || grid->pHero.Get() || grid->side != root->GetMySide()) return;
    const std::shared_ptr<CCardHeroData> card = SelectedLogicCard();
    if (!card || !card->IsHeroCard()) return;
    hud->SetSelectCardId({});
    CleanAllHighline();
    root->SendActionPlaceCard(cardId, grid->side, grid->index);
}

// Ends a drag by removing the line from the card to the pointer. It is also called when the board
// is not listening and when no line exists, so it has to cope with both.
void CCardBattle3D::OnTouchUpOnNothing() {
    CDebug::Log("OnTouchUpOnNothing");
    CCardBattle2D* hud = pCardBattle2D.Get();
    if (!hud) return;
    if (CCardBattle_LinkLine* line = hud->linkingLine.Get()) platform::Destroy(&line->object());
    hud->linkingLine = nullptr;
}

// ---- selection, highlights and marks ----

void CCardBattle3D::SetSelectHeroId(const std::string& heroId) {
    CCardBattle2D* hud = pCardBattle2D.Get();
    // 1.
    if (hud) {
        if (CCardBattle_OrderPanel* panel = hud->orderPanel.Get()) panel->FocusButton(-1);
        hud->HideHeroDetailDialog();
    }
    // 2.
    if (!selectHeroId.empty())
        if (CCardBattle_Hero* old = GetHero(selectHeroId))
            if (CCardBattle_HeroRoot2D* overlay = old->root2D.Get()) overlay->SetGrow(false);
    // 3.
    if (!heroId.empty()) {
        if (CCardBattle_Hero* hero = GetHero(heroId)) {
            if (CCardBattle_HeroRoot2D* overlay = hero->root2D.Get()) overlay->SetGrow(true);
            if (hud) hud->ShowHeroDetailDialog(hero->pHeroData);
        }
        // Choosing a hero gives up the selected card, because the highlight modes expect only one
        // of the two to be set. Clearing the hero, on the other hand, leaves the card selected.
        if (hud) hud->SetSelectCardId({});
    }
    // 4.
    selectHeroId = heroId;
    if (hud) hud->RefreshHeroOrderButtons();
}

// Blinks the last cost points on the energy bar of the side whose turn it is. A cost of 0 or less,
// which an unreadable SkillCost also gives, blinks nothing.
void CCardBattle3D::BlinkEnergyTail(int cost) {
    if (cost <= 0) return;
    const CCardBattleA* root = pCardBattle.Get();
    CCardBattle2D* hud = pCardBattle2D.Get();
    if (!root || !hud) return;
    const int i = root->GetRoundTurningSideIndex();
    if (i < 0 || i >= static_cast<int>(hud->masterPanel.size())) return;
    if (CCardBattle_MasterPanel* panel = hud->masterPanel[static_cast<std::size_t>(i)].Get())
        if (CCardBattle_EnergyBar* bar = panel->energyBar.Get()) bar->BlinkTailPoint(cost);
}

// Rebuilds the cell highlights, the tip and the energy blink from the current selection. Outside
// the player's own turn, or under automatic play, it returns before clearing anything.
void CCardBattle3D::RefreshHighline() {
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle2D* hud = pCardBattle2D.Get();
    if (!root || !hud) return;
    const std::string mine = root->GetMySide();
    const std::string turning = root->GetRoundTurningSide();
    if (turning != mine || root->IsAutoAction(mine)) return;
    // 1.
    CleanAllHighline();
    hud->SetTips({});
    // 2.
    const std::string cardId = hud->selectCardId;
    // The two modes exclude each other. With nothing selected neither holds, and the last part of
    // the method shows what can still be done this turn.
    const bool cardMode = !cardId.empty() && selectHeroId.empty();
    const bool heroMode = cardId.empty() && !selectHeroId.empty();
    // 3.
    const int ti = root->GetRoundTurningSideIndex();
    if (ti >= 0 && ti < static_cast<int>(hud->masterPanel.size()))
        if (CCardBattle_MasterPanel* panel = hud->masterPanel[static_cast<std::size_t>(ti)].Get())
            if (CCardBattle_EnergyBar* bar = panel->energyBar.Get()) bar->StopBlink();
    // Occupied cells are left out when placing, since a card needs a free cell, but are kept for
    // moves and attacks, where a hero can stand on the target.
    const auto blinkAll = [this](const CCardBattle_DataMgr::PosList& cells, bool skipHeroes) {
        for (const auto& p : cells)
            if (CCardBattle_Grid* g = p ? GetGrid(p->side, p->index) : nullptr)
                if (!skipHeroes || !g->pHero.Get()) g->HighlineAsBlink();
    };
    // 4.
    if (cardMode) {
        const std::shared_ptr<CCardHeroData> card = SelectedLogicCard();
        if (!card) return;
        if (card->IsSkillCard()) {
            // A summoner's magic card targets no cell: "使用" sends it.
            if (card->IsMasterSkillCard()) return;
            // The targets of a magic card appear once its order button 0 is chosen; before that
            // just the card is selected.
            if (hud->GetCardOrderIndex() != 0) return;
            const auto cells = root->GetCanAttackGrids(cardId);
            blinkAll(cells, false);
            if (const auto* skill = card->GetFirstSkillConfig(card->level))
                BlinkEnergyTail(CUtil::SafeIntPaste(skill->SkillCost, 0));
            if (!cells.empty()) hud->SetTips(hud->tipsStrings.str2);
        } else if (card->IsHeroCard()) {
            const auto cells = root->GetCanPlaceGrids(cardId);
            blinkAll(cells, true);
            if (!cells.empty()) hud->SetTips(hud->tipsStrings.str1);
        }
        return;
    }
    // 5.
    if (heroMode) {
        CCardBattle_Hero* hero = GetHero(mine, selectHeroId);
        if (!hero) {
            // A selected opponent gets a red mark on its cell and nothing more, as it cannot be
            // given orders.
            if (CCardBattle_Hero* enemy = GetHero(root->GetOppSide(), selectHeroId))
                if (CCardBattle_Grid* g = enemy->pGrid.Get()) g->HighlineAsSelectRed();
            return;
        }
        if (CCardBattle_Grid* g = hero->pGrid.Get()) g->HighlineAsSelectBlue();
        if (hero->Status() == CCardBattleDefine::Idle) {
            hud->StopCardBlink();
        } else {
            hud->StartCardBlink();
        }
        const int skillIndex = hud->GetOrderSkillIndex();
        if (skillIndex < 0) {
            // With no skill chosen, order 0 means the move, so the cells the hero can go to are
            // shown. Any other value leaves just the hero's own cell marked.
            if (hud->GetOrderIndex() != 0) return;
            const auto cells = root->GetCanSwitchGrids(selectHeroId);
            blinkAll(cells, false);
            if (!cells.empty()) hud->SetTips(hud->tipsStrings.str2);
            return;
        }
        CDebug::LogFormat("chooseOrderIndex=={0}", skillIndex);
        CCardBattleHeroData* logic = hero->Logic();
        if (!logic) return;
        const auto& skills = logic->GetSkillNameList();
        if (skillIndex >= static_cast<int>(skills.size())) return;
        const std::string skill = skills[static_cast<std::size_t>(skillIndex)];
        const auto cells = root->GetCanAttackGrids(selectHeroId, skill);
        blinkAll(cells, false);
        if (const auto* row = CCardBattleSkillDefine::GetCardSkillConfig(skill, logic->level))
            BlinkEnergyTail(CUtil::SafeIntPaste(row->SkillCost, 0));
        if (!cells.empty()) hud->SetTips(hud->tipsStrings.str2);
        return;
    }
    // 6.
    hud->StartCardBlink();
    StopGridBlink(turning);
    // While a card can still be placed, just the cards blink. Once none can, the cells of the
    // heroes that can still act blink instead.
    if (root->IsPlacable(turning)) return;
    for (const std::string& id : root->GetCanActionHeroList(turning))
        if (CCardBattle_Hero* hero = GetHero(turning, id))
            if (CCardBattle_Grid* g = hero->pGrid.Get()) g->HighlineAsBlink();
}

// Puts the expected result of the chosen skill on the heroes it can reach. It needs a selected
// hero of the player's and a chosen skill.
void CCardBattle3D::RefreshTipFlags() {
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle2D* hud = pCardBattle2D.Get();
    if (!root || !hud) return;
    const std::string mine = root->GetMySide();
    if (root->GetRoundTurningSide() != mine || root->IsAutoAction(mine)) return;
    // 1.
    const bool heroMode = hud->selectCardId.empty() && !selectHeroId.empty();
    // Old marks are cleared before the mode is checked, so leaving hero mode or dropping the skill
    // removes them.
    CleanAllFlags();
    // 2.
    const int skillIndex = hud->GetOrderSkillIndex();
    if (!heroMode || skillIndex == -1) return;
    // 3.
    CCardBattle_Hero* hero = GetSelectHero();
    CCardBattleHeroData* logic = hero ? hero->Logic() : nullptr;
    if (!logic) return;
    const auto& skills = logic->GetSkillNameList();
    if (skillIndex < 0 || skillIndex >= static_cast<int>(skills.size())) return;
    const std::string skill = skills[static_cast<std::size_t>(skillIndex)];
    const bool support = CCardBattleSkillDefine::IsSupportSkill(skill, logic->level);
    // Support is tested first, so a skill that counts as both is shown as support, with a 0
    // instead of an amount.
    const bool heal = !support && CCardBattleSkillDefine::IsHealSkill(skill, logic->level);
    // 4.
    for (const auto& p : root->GetCanAttackGrids(selectHeroId, skill)) {
        CCardBattle_Grid* g = p ? GetGrid(p->side, p->index) : nullptr;
        CCardBattle_Hero* target = g ? g->pHero.Get() : nullptr;
        const CCardBattleHeroData* t = target ? target->Logic() : nullptr;
        CCardBattle_HeroRoot2D* overlay = target ? target->root2D.Get() : nullptr;
        if (!t) continue;
        for (const auto& d : root->GetAttackPreDamage(mine, selectHeroId, t->side, t->cardId, skill)) {
            // The forecast for one target can list several cells, for example those struck along
            // with it. Only the entry for this very cell is shown, and the loop ends once it is
            // found.
            if (!d || !d->pos || d->side != p->side || d->pos->index != p->index) continue;
            if (overlay) {
                if (support) {
                    overlay->ShowCanSkillFlag(0);
                } else if (heal) {
                    // Healing is forecast as negative damage, so a dmg of -30 is shown as 30.
                    overlay->ShowCanSkillFlag(-d->dmg);
                } else {
                    overlay->ShowCanAttackFlag(d->dmg);
                }
            }
            break;
        }
    }
}

// Collects the cells of both sides and leaves out the empty places of missing ones, so callers can
// use the pointers untested.
std::vector<CCardBattle_Grid*> CCardBattle3D::AllGrids() const {
    std::vector<CCardBattle_Grid*> out;
    for (const auto* list : {&blueGrids, &redGrids})
        for (const auto& h : *list)
            if (CCardBattle_Grid* g = h.Get()) out.push_back(g);
    return out;
}

void CCardBattle3D::CleanAllHighline() {
    // The flag is reset along with the highlights; if it stayed set, StartGridBlink would return
    // early and nothing would blink again.
    bIsGridBlinking = false;
    for (CCardBattle_Grid* g : AllGrids()) g->RemoveHighline();
}

void CCardBattle3D::CleanAllFlags() {
    for (CCardBattle_Grid* g : AllGrids()) {
        // Marks can sit on the hero's overlay and on the cell's own, so both are cleaned.
        if (CCardBattle_Hero* hero = g->pHero.Get())
            if (CCardBattle_HeroRoot2D* overlay = hero->root2D.Get()) overlay->CleanFlags();
        if (CCardBattle_GridRoot2D* own = g->root2D.Get()) own->CleanFlags();
    }
}

void CCardBattle3D::StartGridBlink(const std::string& side) {
    CDebug::LogFormat("StartGridBlink bIsGridBlinking=={0}", bIsGridBlinking);
    // The flag keeps repeated calls from highlighting again. CleanAllHighline and StopGridBlink
    // clear it.
    if (bIsGridBlinking) return;
    bIsGridBlinking = true;
    const CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    CDebug::Log("GetCanActionHeroList cnt:");
    for (const std::string& id : root->GetCanActionHeroList(side)) {
        CDebug::LogFormat("可以进行行动的英雄有:{0}", id);
        if (CCardBattle_Hero* hero = GetHero(side, id))
            if (CCardBattle_Grid* g = hero->pGrid.Get()) g->HighlineAsBlink();
    }
}

// The side is ignored: stopping clears the highlights of both sides, including selection marks. It
// does nothing if StartGridBlink has not set the flag since the last clean.
void CCardBattle3D::StopGridBlink(const std::string&) {
    CDebug::LogFormat("StopGridBlink bIsGridBlinking=={0}", bIsGridBlinking);
    if (!bIsGridBlinking) return;
    bIsGridBlinking = false;
    CleanAllHighline();
}

// These values have to be in place early: OnAwake reads is4V4Battle to choose the camera, and
// OnStart turns the cell objects into cells. The order of the two object lists is what numbers the
// cells, so reordering them moves heroes to other places.
PLATFORM_COMPONENT(CCardBattle3D, "CCardBattle3D",
                   t.Field("is4V4Battle", &CCardBattle3D::is4V4Battle);
                   t.Field("cornerBlue", &CCardBattle3D::cornerBlue);
                   t.Field("cornerRed", &CCardBattle3D::cornerRed);
                   t.Field("blueGridObjects", &CCardBattle3D::blueGridObjects);
                   t.Field("redGridObjects", &CCardBattle3D::redGridObjects));
