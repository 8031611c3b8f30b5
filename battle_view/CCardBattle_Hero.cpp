/*
 * Shows one hero on the board: its card back or voxel character, its canvas overlay, and the
 * animations of attacks, hits and death. State is read through Logic() and copied to the overlay
 * by the refresh methods, which do not change the rules' data. An attack is driven by the
 * character's action events: the shoot point launches a volley, each arrival shows damage and
 * refreshes the target, and the finish event runs the callbacks. A melee attack is a jump wrapped
 * around the same ranged path. Since heroes may be destroyed while tweens run, deferred steps hold
 * handles and check them again.
 */
#include "battle_view/CCardBattle_Hero.h"

#include <any>

#include "battle_rules/CCardBattleHeroData.h"
#include "battle_view/CBattleTextMgr.h"
#include "battle_view/CCardBattle2D.h"
#include "battle_view/CCardBattle3D.h"
#include "battle_view/CCardBattleA.h"
#include "battle_view/CCardBattle_Grid.h"
#include "battle_view/CCardBattle_HeroRoot2D.h"
#include "battle_view/CCardBattle_SequenceMgr.h"
#include "battle_view/CodeAnimation.h"
#include "core/CAudioHelper.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtilSpace.h"
#include "platform/render/Drawable.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "voxel_kit/CEasySkeleton.h"
#include "voxel_kit/CEasySkeletonShootItem.h"
#include "voxel_kit/CUtilVox.h"

// cardBackGo is the one member bound by name to the template; the overlay, the character and the
// sequence manager are created at run time.
PLATFORM_COMPONENT(CCardBattle_Hero, "CCardBattle_Hero",
                   t.Field("cardBackGo", &CCardBattle_Hero::cardBackGo));

namespace {

using platform::Object;
using HeroHandle = platform::Handle<CCardBattle_Hero>;

constexpr const char* kHitSprite = "effect_hit_1";

// The container of overlays on layer 4, made first among the layer's children when missing.
Object* OverlayContainer(Object* layer, const char* name) {
    if (Object* o = layer->FindChild(name)) return o;
    Object* o = &platform::RectTransform::Create(name, layer).object();
    platform::RectTransform::Of(*o).SetSizeDelta({0, 0});
    o->SetAsFirstSibling();
    o->transform().SetLocalPosition({0, 0, 0});
    o->transform().SetLocalScale(glm::vec3(1.0f));
    return o;
}

std::string EventName(const std::any& e) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an event
    // that is not a string becomes an empty name, which matches none of the event checks below.
    const auto* s = std::any_cast<std::string>(&e);
    return s ? *s : std::string();
}

// One ranged attack's state, shared by its action callback and its arrivals.
struct RangeAttack {
    HeroHandle attacker;
    // Entry i belongs to dmgs[i]. A hero who is gone keeps its place as an empty handle, because
    // dropping the entry would shift the damage of those after it.
    std::vector<HeroHandle> targets;
    FakeDamageList dmgs;
    std::string shootSound;
    std::string hitSound;
    CCardBattle_Hero::AttackFinishCallback finishCb;
    CUtil::NormalCallbackFunc outsideFinishCb;
    CUtil::NormalCallbackFunc outsideAttackPointCb;
    bool isHit = true;
    bool isBoomEffect = false;
    std::string effectType;
    std::string effectSprite;
    // Stays null when the battle has no main sequence manager, and Unlock then does nothing.
    CSequenceExPtr lock;

    void Unlock() const {
        if (lock) lock->Kill();
    }
};

// A volley's count of targets still to react; the lock goes when it reaches 0.
struct Volley {
    std::shared_ptr<RangeAttack> attack;
    // With three targets it starts at 3. A missing hero lowers it at once, the others when their
    // hit action or effect ends, so the slowest reaction decides when the lock goes.
    int left = 0;

    void Reacted() {
        if (--left <= 0) attack->Unlock();
    }
};

// The numbers are refreshed before the death check, because RefreshDead may hide the hero or send
// it flying. The handle is read again before each step in case the one before left no hero.
void React(CCardBattle_Hero* target) {
    if (!target) return;
    const HeroHandle h(target);
    target->RefreshInfo();
    if (CCardBattle_Hero* t = h.Get()) t->RefreshStat();
    if (CCardBattle_Hero* t = h.Get()) t->RefreshDead();
}

// Copies hp straight from the rules' data to the bar, unlike RefreshHp, which adds to the value
// already shown.
void ShowBarHp(CCardBattle_Hero* target) {
    CCardBattleHeroData* logic = target ? target->Logic() : nullptr;
    CCardBattle_HeroRoot2D* overlay = target ? target->root2D.Get() : nullptr;
    CCardBattle_AttrBar2D* bar = overlay ? overlay->attrBar.Get() : nullptr;
    if (logic && bar) bar->SetPercent(logic->hp, logic->GetTotalMaxHP());
}

// Arrival of target i of a volley.
void Arrive(const std::shared_ptr<Volley>& volley, std::size_t i) {
    // Runs once for each target of a volley, either when its projectile lands or directly from the
    // shoot point. The damage shown was worked out beforehand; this method just presents it.
    const std::shared_ptr<RangeAttack>& st = volley->attack;
    CCardBattle_Hero* attacker = st->attacker.Get();
    CCardBattle_Hero* target = st->targets[i].Get();
    // A damage list shorter than the target list gives null here, and the target is then counted
    // as reacted without showing anything.
    const FakeDamageData* dmg = i < st->dmgs.size() ? st->dmgs[i].get() : nullptr;
    if (!attacker || !target || !dmg) {
        // A hero gone meanwhile has nothing left to show: it counts as reacted.
        volley->Reacted();
        return;
    }
    // 1.
    if (!st->isHit) {
        // A miss concerns the whole attack, so the first arrival already releases the lock,
        // without counting. Data refresh, hit numbers and outsideAttackPointCb are all skipped on
        // this path.
        st->Unlock();
        CBattleTextMgr::PopupWarnText("未命中", target->TextPoint(), 32, 0.0f);
        CAudioHelper::PlayDodgeSound();
        return;
    }
    // True when the reduction swallowed everything: dmgReduce 30 with dmg 0 counts, dmgReduce 30
    // with dmg 10 does not.
    const bool allReduced = dmg->dmgReduce > 0 && dmg->dmg == 0;
    const bool dodged = dmg->isDodge;
    // 2.
    if (!st->isBoomEffect) {
        CEasySkeleton* body = target->skeleton.Get();
        if (allReduced || dodged || !body) {
            // A card back has no character to play the hit: it reacts at once.
            React(target);
            volley->Reacted();
        } else {
            const HeroHandle h(target);
            // The target reacts at the end of its hit action, so a deadly blow is seen to land
            // before RefreshDead removes the hero. Other events of the action are ignored.
            body->DoAction("hit", false, [volley, h](std::any e, std::any) {
                if (EventName(e) != "OnAttackFinish") return;
                React(h.Get());
                volley->Reacted();
            });
        }
    }
    // React may have left either hero gone, so the pointers taken at the top are no longer relied
    // on.
    attacker = st->attacker.Get();
    target = st->targets[i].Get();
    if (!attacker || !target) return;
    // 3.
    attacker->RefreshHeroDataForAttack();
    // The new data has to be in place before ShowBarHp, which reads hp through it.
    target->RefreshHeroDataForAttack();
    // 4.
    if (!st->isBoomEffect && !allReduced && !dodged) ShowBarHp(target);
    // 5.
    if (CCardBattleA* root = attacker->pCardBattle.Get())
        if (CCardBattle2D* hud = root->pCardBattle2D.Get()) {
            // The master values are redrawn at each arrival, so the HUD changes together with the
            // blow on the board.
            hud->RefreshMasterHp();
            hud->RefreshMasterEnergy();
        }
    // 6.
    const glm::vec3 s = target->ScreenPointAbove();
    // 7.
    if (st->isBoomEffect) {
        const HeroHandle h(target);
        const int amount = dmg->dmg;
        const std::string type = st->effectType;
        // For an effect attack the reaction, the bar and the heal number wait until the picture
        // has finished. The heal number flips the sign, so a dmg of -30 pops up as 30.
        attacker->DoEffect(s, st->effectType, st->effectSprite, [volley, h, amount, type] {
            if (CCardBattle_Hero* t = h.Get()) {
                React(t);
                if (CCardBattle_Hero* still = h.Get()) {
                    ShowBarHp(still);
                    if (type == "heal")
                        CBattleTextMgr::PopupHealText(-amount, still->TextPoint(), 42, 0.0f);
                }
            }
            volley->Reacted();
        });
        CAudioHelper::PlayMagicEffectSound();
    } else {
        // The numbers are played by the attacker's sequence manager, so they do not depend on the
        // target's own sequences. The combo label appears for exactly two hits, over the attacker.
        attacker->DoAniHeroHit(target, allReduced, dodged, dmg->hits, st->hitSound);
        if (dmg->hits.size() == 2)
            if (CCardBattle_HeroRoot2D* overlay = attacker->root2D.Get())
                CBattleTextMgr::PopupBuffText("连击", {0, 0, 0}, 32, 0.0f, nullptr,
                                              &overlay->transform());
    }
    // 8.
    if (st->outsideAttackPointCb) st->outsideAttackPointCb();
}

}  // namespace

// ---- reading the logic hero ----

CCardBattleHeroData* CCardBattle_Hero::Logic() const {
    // Every reader of the rules' state goes through here and has to accept null, which is why Side
    // falls back to an empty string and Status to 0.
    return pHeroData ? pHeroData->pLogicHeroData.get() : nullptr;
}

std::string CCardBattle_Hero::Side() const {
    const CCardBattleHeroData* l = Logic();
    return l ? l->side : std::string();
}

std::string CCardBattle_Hero::HeroId() const {
    return pHeroData ? pHeroData->heroId : std::string();
}

int CCardBattle_Hero::Status() const {
    const CCardBattleHeroData* l = Logic();
    return l ? l->status : 0;
}

bool CCardBattle_Hero::IsMasterHero() const {
    CCardBattleHeroData* l = Logic();
    return l && l->IsMasterHero();
}

const CCardDesignDataDetail* CCardBattle_Hero::GetCardConfig() const {
    CCardBattleHeroData* l = Logic();
    return l ? l->GetConfig() : nullptr;
}

glm::vec3 CCardBattle_Hero::TextPoint() const {
    // The overlay already follows the hero, so its local position serves as the canvas point.
    // Before it exists, as with a card back, the world position is projected onto the canvas
    // instead.
    if (const CCardBattle_HeroRoot2D* overlay = root2D.Get())
        return overlay->transform().localPosition();
    CCanvas* root = CUI::canvas.Get();
    const glm::vec2 p =
        CUtil::WorldToCanvasPoint(root ? root->canvasCom.Get() : nullptr, transform().position());
    return {p.x, p.y, 0};
}

glm::vec3 CCardBattle_Hero::ScreenPointAbove() const {
    return CUtil::WorldPointToScreenPoint(transform().position() + glm::vec3(0, 1, 0));
}

CCardBattle3D* CCardBattle_Hero::Board() const {
    CCardBattleA* root = pCardBattle.Get();
    // The battle's own board is preferred; a hero without that link still finds one if its parent
    // object carries the component.
    if (CCardBattle3D* board = root ? root->pCardBattle3D.Get() : nullptr) return board;
    return object().parent() ? object().parent()->GetComponent<CCardBattle3D>() : nullptr;
}

void CCardBattle_Hero::RefreshHeroDataForAttack() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root || !pHeroData) return;
    // The current data supplies the key for the lookup. The pointer is swapped and the old object
    // left unchanged, and if nothing is found the hero keeps what it has.
    if (auto fresh = root->GetHeroData(Side(), HeroId())) pHeroData = fresh;
}

// ---- lifecycle ----

void CCardBattle_Hero::OnAwake() {
    CMonoBig3D::OnAwake();
    seqMgr = CSequenceMgrEx::Create(this);
    // Templates name the pictures of UI images only: a world sprite gets its own here.
    Object* back = cardBackGo.Get();
    auto* r = back ? back->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (r && !r->sprite) r->sprite = CUI::GetSprite(kCardBackSprite);
}

void CCardBattle_Hero::OnStart() {
    // An empty slot or a face-down card stops here and keeps its card back. A card gets its
    // overlay and character later, through DoAniCardBoomHero.
    if (HeroId().empty() || bLikeACard) return;
    if (Object* back = cardBackGo.Get()) back->SetActive(false);
    Create2D();
    CreateCubeman();
}

void CCardBattle_Hero::OnUpdate() {
    CMonoBig3D::OnUpdate();
}

CSequenceExPtr CCardBattle_Hero::GetSeq(int index) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    return mgr ? mgr->Seq(index) : nullptr;
}

// ---- overlay and character ----

void CCardBattle_Hero::Create2D() {
    // 1.
    CCanvas* canvas = CUI::canvas.Get();
    Object* layer = canvas ? canvas->GetLayer(CUI::LAYER_SCENE_UI) : nullptr;
    if (!layer) {
        CDebug::LogError("CCardBattle_Hero::Create2D: no canvas layer 4");
        return;
    }
    // Each missing container is made the first sibling, so when both are new "root2ds" ends up
    // ahead of "master_root2ds".
    Object* masters = OverlayContainer(layer, "master_root2ds");
    Object* others = OverlayContainer(layer, "root2ds");
    // 2.
    CResources* res = CMain::resources;
    Object* o = res ? res->InstantiateResource(CCardBattle_HeroRoot2D::kTemplate,
                                               IsMasterHero() ? &masters->transform()
                                                              : &others->transform())
                    : nullptr;
    auto* overlay = o ? o->GetComponent<CCardBattle_HeroRoot2D>() : nullptr;
    if (!overlay) {
        CDebug::LogErrorFormat("CCardBattle_Hero: template missing: {0}",
                               CCardBattle_HeroRoot2D::kTemplate);
        return;
    }
    o->SetName("root2D");
    overlay->pHero = this;
    root2D = overlay;
    // 3.
    if (CCardBattleHeroData* logic = Logic()) {
        // The bar gets its values here because RefreshInfo compares with what is shown and does
        // not set the side colour.
        overlay->ShowStar(logic->quality);
        if (CCardBattle_AttrBar2D* bar = overlay->attrBar.Get()) {
            bar->SetColorPrepared(logic->side);
            bar->SetPercent(logic->hp, logic->GetTotalMaxHP());
            bar->SetAtkValue(logic->GetTotalAtk());
        }
    }
    // 4.
    CCardBattleA* root = pCardBattle.Get();
    // For these two systemIndex values the bar and the buff row sit 25 units lower than in the
    // template: a local y of 10 becomes -15.
    if (root && (root->systemIndex == 6 || root->systemIndex == 7)) {
        auto lower = [](Object* obj) {
            if (!obj) return;
            glm::vec3 p = obj->transform().localPosition();
            p.y -= 25.0f;
            obj->transform().SetLocalPosition(p);
        };
        CCardBattle_AttrBar2D* bar = overlay->attrBar.Get();
        lower(bar ? &bar->object() : nullptr);
        lower(overlay->buffInfo.Get());
    }
    // 5.
    OnCreateFollowOK(overlay);
}

void CCardBattle_Hero::CreateCubeman() {
    if (!pHeroData) return;
    // 1.
    const std::string key = CUtil::SafeGetCharacterPrefabName(pHeroData->imageId);
    // 2.
    Object* o = CUtil::SafeInstantiateResource(key, &transform());
    CEasySkeleton* body = o ? o->GetComponent<CEasySkeleton>() : nullptr;
    if (!body) {
        // A missing template is already logged by the resource lookup.
        if (o) {
            CDebug::LogErrorFormat("CCardBattle_Hero: character missing: {0}", key);
            // An object without a skeleton component is removed again, so no stray model stays
            // under the hero.
            platform::Destroy(o);
        }
        return;
    }
    // A set handle means the character is on the board; without it DoRangeAttack and RefreshDead
    // return at once.
    skeleton = body;
    // 3.
    platform::Transform& t = o->transform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale(glm::vec3(0.75f));
}

void CCardBattle_Hero::ToGrayColor() {
    // bIsGray remembers the current look, so repeated refreshes do not walk all the mesh renderers
    // again.
    if (bIsGray) return;
    bIsGray = true;
    if (CEasySkeleton* body = skeleton.Get())
        for (platform::MeshRenderer* r :
             body->object().GetComponentsInChildren<platform::MeshRenderer>(true))
            CUtil::SetGray(&r->object(), true);
}

void CCardBattle_Hero::ToNormalColor() {
    if (!bIsGray) return;
    bIsGray = false;
    if (CEasySkeleton* body = skeleton.Get())
        for (platform::MeshRenderer* r :
             body->object().GetComponentsInChildren<platform::MeshRenderer>(true))
            CUtil::SetGray(&r->object(), false);
}

// ---- refreshes ----

void CCardBattle_Hero::RefreshStat() {
    // Finish freezes the character in grey, Ready and Idle restore colour and the looping "stay"
    // action, and other values leave it as it is, so a running hit or death is not disturbed.
    const int status = Status();
    // 1.
    if (CEasySkeleton* body = skeleton.Get()) {
        if (status == CCardBattleDefine::Finish) {
            ToGrayColor();
            body->StopAction();
        } else if (status == CCardBattleDefine::Ready || status == CCardBattleDefine::Idle) {
            ToNormalColor();
            body->DoAction("stay", true, nullptr);
        }
    }
    // 2.
    if (bLikeACard && status > CCardBattleDefine::Ready) DoAniCardBoomHero();
}

// Hp and attack are written only when they differ from what the bar shows, while the level text
// and the buff list are set on each call. The level reads "Max" at its limit and otherwise the
// number with its suffix, such as "3级".
void CCardBattle_Hero::RefreshInfo() {
    CCardBattle_HeroRoot2D* overlay = root2D.Get();
    CCardBattleHeroData* logic = Logic();
    if (!overlay || !logic) return;
    CCardBattle_AttrBar2D* bar = overlay->attrBar.Get();
    if (bar) {
        // 1.
        if (bar->hpCurValue != logic->hp || bar->hpMaxValue != logic->GetTotalMaxHP())
            bar->SetPercent(logic->hp, logic->GetTotalMaxHP());
        // 2.
        if (bar->GetAtkValue() != logic->GetTotalAtk()) bar->SetAtkValue(logic->GetTotalAtk());
    }
    // 3.
    if (platform::RichText* lv = overlay->attrLvText.Get())
        lv->SetText(logic->level == logic->GetMaxLevel() ? std::string("Max")
                                                         : std::to_string(logic->level) + "级");
    // 4.
    if (CCardBattleA* root = pCardBattle.Get())
        overlay->RefreshBuffInfo(root->GetHeroBuffList(logic->side, HeroId()));
}

void CCardBattle_Hero::RefreshHp(int addHP) {
    CCardBattle_HeroRoot2D* overlay = root2D.Get();
    CCardBattle_AttrBar2D* bar = overlay ? overlay->attrBar.Get() : nullptr;
    if (!bar) return;
    // Works on the displayed hp and stops at the maximum: 90 of 100 plus 20 gives 100. The rules'
    // data is untouched, so the next RefreshInfo puts the real value back if the two differ.
    const int cur = std::min(bar->hpCurValue + addHP, bar->hpMaxValue);
    bar->SetPercent(cur, bar->hpMaxValue);
}

void CCardBattle_Hero::RefreshDead() {
    CCardBattleHeroData* logic = Logic();
    if (!skeleton.Get() || !logic || logic->status != CCardBattleDefine::Dead) return;
    // A hero who can come back is hidden together with its overlay instead of being destroyed, so
    // both objects remain for the revival.
    if (logic->reviveFlag) {
        object().SetActive(false);
        if (CCardBattle_HeroRoot2D* overlay = root2D.Get()) overlay->object().SetActive(false);
        return;
    }
    // The board takes over the removal when there is one; otherwise the hero flies off by itself.
    if (CCardBattle3D* board = Board()) {
        board->FlyHero(this);
    } else {
        DoFlyAni();
    }
}

float CCardBattle_Hero::DoAniCardBoomHero() {
    if (!bLikeACard) return 0.0f;
    // Cleared before anything is built, so a second call returns 0 and cannot create another
    // overlay and character.
    bLikeACard = false;
    if (Object* back = cardBackGo.Get()) back->SetActive(false);
    Create2D();
    CreateCubeman();
    return 1.0f;
}

void CCardBattle_Hero::DoFlyAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    platform::Transform& t = transform();
    // 1.
    mgr->Auto()->Append(CTweenSafe::SafeDOLocalRotate(t, {0, CAniTime::Sec(2400.0f), 0}, 1.0f,
                                                      CTweenSafe::ROTATE_MODE_LOCALAXISADD)
                            ->SetEase(CTweenSafe::EASE_LINEAR));
    // 2.
    const glm::vec3 p = t.position();
    // Blue heroes leave towards negative x and the others towards positive x. Height and depth are
    // random: from y 1 the end lies between 1 and 31, and z shifts by up to 30 either way.
    const float x = Side() == "blue" ? -50.0f : 50.0f;
    const float y = p.y + CUtil::Rand(0.0f, 30.0f);
    const float z = p.z + CUtil::Rand(-30.0f, 30.0f);
    mgr->Auto()
        ->AppendInterval(CAniTime::Sec(0.3f))
        ->Append(CTweenSafe::SafeDOMove(t, {x, y, z}, CAniTime::Sec(1.0f)))
        ->AppendCallback([h = platform::Handle<Object>(&object())] {
            // The object lives until the flight ends, and the handle covers the case that
            // something else destroyed it earlier.
            if (Object* o = h.Get()) platform::Destroy(o);
        });
}

// ---- magic-card effects ----

void CCardBattle_Hero::DoAniCardDamage() {
    if (CEasySkeleton* body = skeleton.Get()) body->DoAction("hit", false, nullptr);
    CodeAnimation::CreateCharacterHitImage(ScreenPointAbove(), kHitSprite);
}

void CCardBattle_Hero::DoAniCardHeal() {
    CodeAnimation::CreateCharacterSupportImage(ScreenPointAbove(), "effect_zhiliao", nullptr);
}

void CCardBattle_Hero::DoAniCardSupport() {
    CodeAnimation::CreateCharacterSupportImage(ScreenPointAbove(), "effect_jinghua", nullptr);
}

void CCardBattle_Hero::DoAniHit(CUtil::NormalCallbackFuncTwoParam hitCallBack) {
    // Without a character hitCallBack is never called, though the hit picture still appears.
    if (CEasySkeleton* body = skeleton.Get()) body->DoAction("hit", false, std::move(hitCallBack));
    CodeAnimation::CreateCharacterHitImage(ScreenPointAbove(), kHitSprite);
}

void CCardBattle_Hero::DoEffect(const glm::vec3& screenPoint, const std::string& effectType,
                                const std::string& spriteName,
                                CUtil::NormalCallbackFunc cbEffectFinish) {
    // A caller that waits for cbEffectFinish has to pass "heal" or "support", since another type
    // shows nothing and drops the callback.
    if (effectType == "heal" || effectType == "support")
        CodeAnimation::CreateCharacterSupportImage(screenPoint, spriteName,
                                                   std::move(cbEffectFinish));
}

void CCardBattle_Hero::RemovePointer() {
    if (Object* o = headPointer.Get()) platform::Destroy(o);
}

// ---- attacks ----

void CCardBattle_Hero::DoRangeAttack(const HeroList& targetHeros, const FakeDamageList& dmgs,
                                     const std::string& actionKeyword,
                                     const std::string& shootSound, const std::string& hitSound,
                                     AttackFinishCallback finishCb,
                                     CUtil::NormalCallbackFunc outsideFinishCb,
                                     CUtil::NormalCallbackFunc outsideAttackPointCb, bool isHit,
                                     bool isBoomEffect, const std::string& boomEffectType,
                                     const std::string& boomEffectNameSprite) {
    // 1.
    CEasySkeleton* body = skeleton.Get();
    // With no targets or no character nothing starts, and none of the callbacks run.
    if (targetHeros.empty() || !body) return;
    // The arguments move into a shared state because this method returns long before the action
    // events arrive. The action callback and the volleys keep it alive.
    auto st = std::make_shared<RangeAttack>();
    st->attacker = this;
    for (CCardBattle_Hero* t : targetHeros) st->targets.emplace_back(t);
    st->dmgs = dmgs;
    st->shootSound = shootSound;
    st->hitSound = hitSound;
    st->finishCb = std::move(finishCb);
    st->outsideFinishCb = std::move(outsideFinishCb);
    st->outsideAttackPointCb = std::move(outsideAttackPointCb);
    st->isHit = isHit;
    st->isBoomEffect = isBoomEffect;
    st->effectType = boomEffectType;
    st->effectSprite = boomEffectNameSprite;
    // 2.
    if (CCardBattle_Hero* first = targetHeros.front())
        transform().LookAt(first->transform().position());
    // 3.
    CCardBattleA* root = pCardBattle.Get();
    if (CCardBattle_SequenceMgr* main = root ? root->mainSeqMgr.Get() : nullptr) {
        // Occupies a slot of the battle's main manager until the targets have reacted. If Unlock
        // does not come within the 5 second interval, the sequence logs the timeout and ends by
        // itself.
        st->lock = main->Seq(CCardBattle_SequenceMgr::kSeqIndexHeroAttackPoint);
        st->lock->AppendInterval(5.0f)->AppendCallback(
            [] { CDebug::LogError("Timeout unlock seqLock"); });
    }
    // 4.
    body->DoAction(actionKeyword, false, [st](std::any e, std::any item) {
        const std::string name = EventName(e);
        if (name == "OnShootPoint") {
            CEasySkeletonShootItem* const* shot = std::any_cast<CEasySkeletonShootItem*>(&item);
            // The event's item is expected to be the projectile launcher; when it holds another
            // type the handle is empty and the targets are hit directly.
            const platform::Handle<CEasySkeletonShootItem> shooter(shot ? *shot : nullptr);
            auto volley = std::make_shared<Volley>();
            volley->attack = st;
            // The full count is set before the loop, since Arrive may run inside it. Counting up
            // along the way would bring the value to 0 after the first direct arrival and release
            // the lock too early.
            volley->left = static_cast<int>(st->targets.size());
            for (std::size_t i = 0; i < st->targets.size(); ++i) {
                // The handles are read again on each pass, because a direct arrival can end in a
                // hero being removed.
                CCardBattle_Hero* target = st->targets[i].Get();
                CEasySkeletonShootItem* item = shooter.Get();
                CCardBattle_Hero* attacker = st->attacker.Get();
                if (st->isBoomEffect || !item || !target || !attacker) {
                    Arrive(volley, i);
                    continue;
                }
                // The projectile goes under the attacker's parent, so it does not turn or move
                // with the attacker while in flight.
                Object* parent = attacker->object().parent();
                item->Shoot(target->transform().position() + glm::vec3(0, 1, 0),
                            [volley, i] { Arrive(volley, i); },
                            parent ? &parent->transform() : nullptr);
            }
            // Played once for the volley, whatever the number of targets.
            CAudioHelper::PlaySound(st->shootSound, 1.0f);
        } else if (name == "OnAttackFinish") {
            if (CCardBattle_Hero* attacker = st->attacker.Get()) {
                const glm::vec3 p = attacker->transform().position();
                // Looking at x = 0 with its own height and depth turns the hero straight across
                // the board again: from x -4 it faces +x.
                attacker->transform().LookAt({0, p.y, p.z});
            }
            // Both callbacks follow the attacker's own action, so they may run while targets are
            // still reacting and the lock is still held.
            if (st->finishCb) st->finishCb();
            if (st->outsideFinishCb) st->outsideFinishCb();
        }
    });
}

void CCardBattle_Hero::DoMeleeAttack(const HeroList& targetHeros, const FakeDamageList& dmgs,
                                     const std::string& actionKeyword,
                                     const std::string& shootSound, const std::string& hitSound,
                                     CUtil::NormalCallbackFunc outsideFinishCb,
                                     CUtil::NormalCallbackFunc outsideAttackPointCb, bool isHit) {
    // 1.
    if (targetHeros.empty() || !targetHeros.front()) return;
    // 2.
    const glm::vec3 target = targetHeros.front()->transform().position();
    // The hero stops 3 units short of the target on its own side: against a target at x 4 a blue
    // hero stands at 1, and against one at -4 the other side stands at -1.
    const glm::vec3 stand{Side() == "blue" ? target.x - 3.0f : target.x + 3.0f, target.y,
                          target.z};
    // Taken before any tween moves the hero, since this is the spot the jump back returns to.
    const glm::vec3 savePt = transform().position();
    // 3.
    platform::Transform& t = transform();
    CSequenceExPtr seq = GetSeq(kMainSeqI);
    if (!seq) return;
    seq->Append(CTweenSafe::SafeDOLookAt(t, stand, CAniTime::Sec(0.2f)));
    // Without a character the hero merely turns, as there is no action whose events could carry
    // the attack.
    if (!skeleton.Get()) return;
    // 5. (run at the attack action's end)
    const HeroHandle self(this);
    // Given to DoRangeAttack as its finish callback, so the way back begins when the attack action
    // ends. It uses a slot of its own, apart from the approach.
    AttackFinishCallback jumpBack = [self, savePt, outsideFinishCb] {
        CCardBattle_Hero* me = self.Get();
        CSequenceExPtr back = me ? me->GetSeq(kSeqIndexJumpBack) : nullptr;
        if (!back) return;
        platform::Transform& mt = me->transform();
        // Pause, turn, jump and final turn take 0.3 + 0.2 + 0.25 + 0.2 = 0.95 seconds before the
        // animation clock, and outsideFinishCb comes after all of them.
        back->AppendInterval(CAniTime::Sec(0.3f))
            ->Append(CTweenSafe::SafeDOLookAt(mt, savePt, CAniTime::Sec(0.2f)))
            ->AppendCallback([self] {
                CCardBattle_Hero* h = self.Get();
                if (CEasySkeleton* body = h ? h->skeleton.Get() : nullptr)
                    body->DoAction("stay", true, nullptr);
            })
            ->Append(CTweenSafe::SafeDOJump(mt, savePt, 2.0f, 1, CAniTime::Sec(0.25f)))
            ->Append(CTweenSafe::SafeDOLookAt(mt, {0, savePt.y, savePt.z}, CAniTime::Sec(0.2f)))
            ->AppendCallback([outsideFinishCb] {
                if (outsideFinishCb) outsideFinishCb();
            });
    };
    // 4.
    std::vector<HeroHandle> targets(targetHeros.begin(), targetHeros.end());
    seq->Append(CTweenSafe::SafeDOJump(t, stand, 2.0f, 1, CAniTime::Sec(0.25f)))
        ->Append(CTweenSafe::SafeDOLookAt(t, target, CAniTime::Sec(0.2f)))
        ->AppendCallback([self, targets, dmgs, actionKeyword, shootSound, hitSound, jumpBack,
                          outsideAttackPointCb, isHit] {
            CCardBattle_Hero* me = self.Get();
            if (!me) return;
            HeroList list;
            // Targets that vanished during the approach are passed on as null, which keeps the
            // list in step with dmgs.
            for (const auto& h : targets) list.push_back(h.Get());
            // outsideFinishCb is left null here because jumpBack calls it once the hero is home;
            // passing it too would report the end twice.
            me->DoRangeAttack(list, dmgs, actionKeyword, shootSound, hitSound, jumpBack, nullptr,
                              outsideAttackPointCb, isHit, false, "", "");
        });
}

void CCardBattle_Hero::DoAniHeroHit(CCardBattle_Hero* paramTargetHero, bool isDmgAllReduce,
                                    bool isDodge, const std::vector<FakeHitDataPtr>& hits,
                                    const std::string& hitSound) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr || !paramTargetHero) return;
    // 1.
    const HeroHandle self(this), target(paramTargetHero);
    CSequenceExPtr seq = mgr->Auto();
    // Three hits show at 0, 0.2 and 0.4 seconds after the sequence starts. An empty entry is
    // skipped together with its interval, so it leaves no gap.
    for (const FakeHitDataPtr& hit : hits) {
        if (!hit) continue;
        seq->AppendCallback([self, target, isDmgAllReduce, hit, hitSound] {
            CCardBattle_Hero* me = self.Get();
            if (me) me->ShowHit(target.Get(), isDmgAllReduce, *hit, hitSound);
        });
        seq->AppendInterval(0.2f);
    }
    // 2.
    if (isDodge) {
        // The dodge text and sound come at once instead of waiting in the sequence.
        CBattleTextMgr::PopupWarnText("闪避", paramTargetHero->TextPoint(), 32, 0.0f);
        CAudioHelper::PlayDodgeSound();
    }
}

// Called on the attacker, with the victim passed in. The absorbed-damage text stands outside the
// main branch, so it also appears when the hit was dodged or fully reduced.
void CCardBattle_Hero::ShowHit(CCardBattle_Hero* target, bool isDmgAllReduce,
                               const FakeHitData& hit, const std::string& hitSound) {
    if (!target) return;
    // 1.
    if (!hit.isHitDodge && !isDmgAllReduce) {
        CodeAnimation::CreateCharacterHitImage(target->ScreenPointAbove(), kHitSprite);
        CAudioHelper::PlaySound(hitSound, 1.0f);
        CCardBattleA* root = pCardBattle.Get();
        // Without a battle root the player is taken to be "blue". The side decides where the
        // number drifts: to the right over the player's own heroes, to the left over the others.
        const std::string mySide = root ? root->GetMySide() : std::string("blue");
        const glm::vec3 forward = target->Side() == mySide ? CBattleTextMgr::kForwardRight
                                                           : CBattleTextMgr::kForwardLeft;
        if (hit.isHitCrit) {
            // Damage is shown as a loss, so a hitDmg of 25 pops up as -25.
            CBattleTextMgr::PopupCriticalDamage(-hit.hitDmg, target->TextPoint(), forward, 56,
                                                0.0f);
        } else {
            CDebug::LogFormat("Hero弹出普通伤害数字{0}", -hit.hitDmg);
            CBattleTextMgr::PopupNormalDamage(-hit.hitDmg, target->TextPoint(), forward, 56, 0.0f);
        }
        if (hit.hitLeech > 0) {
            // Leech heals the attacker, so its own bar and text point are used. Being inside this
            // branch, it shows nothing for a dodged or fully reduced hit.
            RefreshHp(hit.hitLeech);
            CBattleTextMgr::PopupHealText(hit.hitLeech, TextPoint(), 42, 0.0f);
        }
    }
    // 2.
    if (hit.hitDmgReduce > 0)
        CBattleTextMgr::PopupBuffText(fmt::format("抵消伤害{0}", hit.hitDmgReduce),
                                      target->TextPoint(), 32, 0.0f, nullptr, nullptr);
}
