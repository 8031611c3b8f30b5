/*
 * Runs one side of a battle: keeps its cards in three lists by type, lays them out and plays melee
 * and range attacks on the panel with the other iSide. An attack passes from StartAttack, which
 * forms up and queues, to TuTuTu or QiShe for the motion, then Resolve, then DoDamageTo2 on the
 * defender, which may queue a repeat or a counter. lastAttackAction and lastSkillAction carry
 * state between those steps. OnStart must record the slots before a formation is used. Queued
 * callbacks reach panels and cards through handles, since either may be destroyed while a tween
 * runs.
 */
#include "battle_modes/CCardBigBattle2D_FormationPanel.h"

#include <algorithm>

#include "battle_modes/CCardBigBattle.h"
#include "battle_modes/CCardBigBattle2D.h"
#include "battle_modes/CCardBigBattle2D_FormationPanel2.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CBattleTextMgr.h"
#include "battle_view/CCardBattle_Card.h"
#include "core/CAudioHelper.h"
#include "core/CDebug.h"
#include "core/CSequenceMgr.h"
#include "core/CSequenceMgrEx.h"
#include "core/CSequenceWaitDequeEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUtilUI.h"

namespace {

using View = CCardBigBattle2D;
using Panel = CCardBigBattle2D_FormationPanel;
using Markers = CCardBigBattle2D_FormationPanel2;

// Cards() returns a reference, so a type outside 1 to 3 needs an empty list that outlives the
// call.
const std::vector<platform::Handle<CCardBattle_Card>> kNoCards;

glm::vec2 RectSize(const platform::Object& o) {
    const platform::RectTransform* rt = platform::RectTransform::Find(o);
    return rt ? glm::vec2(rt->rect().width, rt->rect().height) : glm::vec2(0.0f);
}

// Null at any link of the chain gives null, so callers need one test for a missing card, render
// data or logic data.
std::shared_ptr<CCardHeroData> LogicOf(const CCardBattle_Card* card) {
    return card && card->pCardData ? card->pCardData->pLogicCardData : nullptr;
}

bool Has(const std::vector<std::string>& tags, const char* tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Picks a point in a square, not a circle: with r = 50, x and y each vary between -50 and 50 on
// their own.
glm::vec3 RandomOffset(float r) {
    const float x = platform::Random::Range(-r, r);
    const float y = platform::Random::Range(-r, r);
    return {x, y, 0.0f};
}

// Plays the tween and then destroys the object. The handle is tested at the end because the object
// may already be gone by then, for instance with its parent.
void DestroyLater(CSequenceMgrEx* mgr, platform::Object& o, const CTweenExPtr& tween) {
    platform::Handle<platform::Object> handle(&o);
    mgr->Auto()->Append(tween)->AppendCallback([handle] {
        if (platform::Object* obj = handle.Get()) platform::Destroy(obj);
    });
}

}  // namespace

// ---- lifecycle ----

void CCardBigBattle2D_FormationPanel::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardBigBattle2D_FormationPanel::OnStart() {
    InitCalcFangZhenPoss();
    InitCalcJianTouPoss();
    InitCalcSheJiPoss();
}

// Records the grid slots row by row, centred on the panel. The panel size cancels out: with
// cardSpace 100 and 3 rows, rowStep is 140 and y runs 140, 0, -140; with 4 columns x runs -150,
// -50, 50, 150.
void CCardBigBattle2D_FormationPanel::InitCalcFangZhenPoss() {
    const glm::vec2 size = RectSize(object());
    const float w = size.x, h = size.y;
    const float rowStep = 1.4f * cardSpace;
    const float colStep = cardSpace;
    fangZhenPoss.clear();
    for (int i = 0; i < lieZhenRowCount; ++i) {
        const float y = h / 2 - (h - rowStep * lieZhenRowCount) / 2 - rowStep / 2 - rowStep * i;
        for (int j = 0; j < lieZhenColumnCount; ++j) {
            const float x =
                (w - colStep * lieZhenColumnCount) / 2 - w / 2 + colStep / 2 + colStep * j;
            fangZhenPoss.emplace_back(x, y, 0.0f);
        }
    }
    // Side 1 fills from the opposite corner: its slot 0 is the last column of the last row, so the
    // two sides mirror each other.
    if (iSide == 1) std::reverse(fangZhenPoss.begin(), fangZhenPoss.end());
}

void CCardBigBattle2D_FormationPanel::InitCalcJianTouPoss() {
    platform::Object* holder = jianTouZhen.Get();
    if (!holder) {
        CDebug::LogError("can not find jianTouZhen");
        return;
    }
    // Slots are stored in the space of the panel's parent, because LieZhen moves the cards under
    // that parent before it tweens their local position.
    platform::Object* parent = object().parent();
    for (platform::Object* marker : Markers::FindSlotMarkers(holder, Markers::kTuJiStem)) {
        if (!marker) continue;
        const glm::vec3 p = marker->transform().position();
        jianTouPoss.push_back(parent ? parent->transform().InverseTransformPoint(p) : p);
    }
    // The markers serve only to give positions, so their holder goes once these are copied.
    platform::Destroy(holder);
}

void CCardBigBattle2D_FormationPanel::InitCalcSheJiPoss() {
    platform::Object* holder = sheJiZhen.Get();
    if (!holder) {
        CDebug::LogError("can not find sheJiZhen");
        return;
    }
    platform::Object* parent = object().parent();
    for (platform::Object* slot :
         Markers::FindSlotMarkers(holder, Markers::kSheJiStem, Markers::kSheJiSlot)) {
        if (!slot) continue;
        // Reparenting first makes the local position and angles read below relative to the panel's
        // parent, the space LieZhen works in.
        if (parent) slot->SetParent(parent, true);
        sheJiPoss.push_back(slot->transform().localPosition());
        sheJiAngs.push_back(slot->transform().localEulerAngles());
        // The slot may have left the holder through SetParent, so destroying the holder would no
        // longer remove it.
        platform::DestroyImmediate(slot);
    }
    platform::Destroy(holder);
}

// ---- queries ----

int CCardBigBattle2D_FormationPanel::GetFuHao() const {
    return View::GetFuHao(iSide);
}

// Searches the children of the shared parent for a panel with another iSide. Callers must handle
// null, which comes back when there is no parent or no such panel.
CCardBigBattle2D_FormationPanel* CCardBigBattle2D_FormationPanel::GetOtherSidePanel() const {
    platform::Object* parent = object().parent();
    if (!parent) return nullptr;
    for (Panel* p : parent->GetComponentsInChildren<Panel>())
        if (p->iSide != iSide) return p;
    return nullptr;
}

// Counts live cards through Faces, so a handle whose card was destroyed does not count even while
// it is still in its list.
int CCardBigBattle2D_FormationPanel::GetTotalCardCount() const {
    int n = 0;
    for (int t = 1; t <= 3; ++t) n += static_cast<int>(Faces(t).size());
    return n;
}

int CCardBigBattle2D_FormationPanel::GetCardTotalAtk(int type) const {
    return CCardBigBattle::GetCardTotalAtk(Faces(type));
}

// Each card adds its quality plus one, so a card of quality 0 still counts: qualities 0, 2 and 4
// give 1 + 3 + 5 = 9. The sum is 64-bit and clamped, so it cannot wrap when narrowed to int.
int CCardBigBattle2D_FormationPanel::GetCardTotalQuality(int type) const {
    int64_t sum = 0;
    for (const CCardBattle_Card* c : Faces(type))
        if (auto logic = LogicOf(c)) sum += logic->configQuality() + 1;
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Files a card under its logic type. A card without logic data, or of a type outside 1 to 3, is
// logged and left out; nothing is returned, so a caller has to compare counts to notice.
void CCardBigBattle2D_FormationPanel::PushToVsing(CCardBattle_Card* card) {
    std::shared_ptr<CCardHeroData> logic = LogicOf(card);
    if (!logic) {
        CDebug::LogError("a card render without card data has no list");
        return;
    }
    const int t = CUtil::SafeIntPaste(logic->type(), 0);
    if (t < 1 || t > 3) {
        CDebug::LogErrorFormat("card {0} of type '{1}' has no list", logic->cardDId, logic->type());
        return;
    }
    cardVsing[t].emplace_back(card);
}

const std::vector<platform::Handle<CCardBattle_Card>>& CCardBigBattle2D_FormationPanel::Cards(
    int type) const {
    return type >= 1 && type <= 3 ? cardVsing[type] : kNoCards;
}

glm::vec3 CCardBigBattle2D_FormationPanel::RowCenter(int type) const {
    switch (type) {
        case 1:
            return meleeCenter;
        case 2:
            return rangeCenter;
        case 3:
            return magicCenter;
        default:
            return glm::vec3(0.0f);
    }
}

// Resolves the handles and skips dead ones. Positions here can therefore differ from those in
// cardVsing, and daomeiMeleeIndex and daomeiRangeIndex refer to cardVsing. The raw pointers are
// for use at once; anything queued must take a handle.
std::vector<CCardBattle_Card*> CCardBigBattle2D_FormationPanel::Faces(int type) const {
    std::vector<CCardBattle_Card*> out;
    for (const auto& h : Cards(type))
        if (CCardBattle_Card* c = h.Get()) out.push_back(c);
    return out;
}

// Prefers the manager assigned in pSeqMgr and falls back to the panel's own from OnAwake. The
// result can still be null, so callers test it.
CSequenceMgrEx* CCardBigBattle2D_FormationPanel::Mgr() const {
    if (CSequenceMgrEx* mgr = pSeqMgr.Get()) return mgr;
    return seqMgr.Get();
}

// ---- formations ----

void CCardBigBattle2D_FormationPanel::BuChongBingLi(CSequenceMgr* mgr,
                                                    const std::vector<CCardBattle_Card*>& list,
                                                    int side) {
    // Cards already on the panel come first and keep the leading slots; new ones follow. The old
    // cards are animated again too.
    std::vector<CCardBattle_Card*> all;
    for (int t = 1; t <= 3; ++t)
        for (CCardBattle_Card* c : Faces(t)) all.push_back(c);
    for (CCardBattle_Card* c : list) {
        if (!c) continue;
        c->object().SetParent(&object(), true);
        const int before = GetTotalCardCount();
        PushToVsing(c);
        // PushToVsing may refuse a card, so a grown count is the sign that it was accepted and may
        // take a slot.
        if (GetTotalCardCount() > before) all.push_back(c);
    }
    // The cards are already in their lists at this point, so a missing manager costs the animation
    // and not the cards.
    if (!mgr) {
        CDebug::LogError("BuChongBingLi has no sequence table");
        return;
    }
    const float init = View::cardInitScale;
    for (std::size_t j = 0; j < all.size(); ++j) {
        // Cards beyond the last slot stay in their lists but are not moved.
        if (j >= fangZhenPoss.size()) {
            CDebug::LogErrorFormat("the square formation holds {0} cards, not {1}",
                                   fangZhenPoss.size(), all.size());
            break;
        }
        platform::Transform& ft = all[j]->transform();
        platform::Handle<CCardBattle_Card> card(all[j]);
        platform::SequencePtr seq = mgr->Auto();
        // Staggers the deal: card 0 starts at once, card 10 after 0.5 s, as scaled by CAniTime.
        seq->AppendInterval(CAniTime::Sec(0.05f * static_cast<float>(j)));
        seq->AppendCallback([card, side, init] {
            CCardBattle_Card* c = card.Get();
            if (!c) return;
            // The card shrinks to 35% when its turn comes, and the tween below grows it back to
            // full size while it travels.
            c->transform().SetLocalScale(glm::vec3(init * 0.35f));
            if (side == 0) CAudioHelper::PlayDrawCardSound();
        });
        seq->Append(CTweenSafe::SafeDOScale(ft, init, CAniTime::Sec(0.5f))->tw);
        seq->Join(CTweenSafe::SafeDOLocalMove(ft, fangZhenPoss[j], CAniTime::Sec(0.5f))->tw);
    }
}

// Spreads the cards in loose rows; a type of 0 or less means all three rows. It also undoes an
// attack, since it puts the cards back under the panel and resets the scale and rotation that
// StartAttack and LieZhen changed.
void CCardBigBattle2D_FormationPanel::LieSanHang(int type) {
    CSequenceMgrEx* mgr = Mgr();
    const glm::vec2 size = RectSize(object());
    const float span = size.x - cardSpace;
    const float s = static_cast<float>(GetFuHao());
    for (int t = 1; t <= 3; ++t) {
        if (type > 0 && t != type) continue;
        // Rows sit at a quarter, zero and minus a quarter of the height for types 1, 2 and 3,
        // multiplied by the side's sign factor. For height 800 and factor 1 that is 200, 0 and
        // -200.
        const float y = s * size.y * (0.5f - 0.25f * static_cast<float>(t));
        const std::vector<CCardBattle_Card*> faces = Faces(t);
        const float n = static_cast<float>(faces.size());
        for (std::size_t j = 0; j < faces.size(); ++j) {
            platform::Transform& ft = faces[j]->transform();
            faces[j]->object().SetParent(&object(), true);
            ft.SetLocalScale(glm::vec3(View::cardInitScale));
            ft.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            // Cuts the span into n equal cells and takes their middles. With span 900 and 3 cards
            // x is -300, 0 and 300; a single card lands at 0.
            const float x = span / n * (static_cast<float>(j) + 0.5f) - span / 2;
            if (mgr)
                mgr->Auto()->Append(
                    CTweenSafe::SafeDOLocalMove(ft, {x, y, 0.0f}, CAniTime::Sec(0.5f)));
        }
        // The centre is kept in the parent's space, where the skill texts are placed, and is
        // recorded even for an empty row.
        const glm::vec3 centre = transform().localPosition() + glm::vec3(0.0f, y, 0.0f);
        (t == 1 ? meleeCenter : t == 2 ? rangeCenter : magicCenter) = centre;
    }
}

void CCardBigBattle2D_FormationPanel::LieTuJiZhen(int type) {
    LieZhen(type, jianTouPoss, nullptr);
}

void CCardBigBattle2D_FormationPanel::LieSheJiZhen(int type) {
    LieZhen(type, sheJiPoss, &sheJiAngs);
}

// Moves a row under the panel's parent and into the recorded slots. angs may be null; when given,
// it must run in step with poss.
void CCardBigBattle2D_FormationPanel::LieZhen(int type, const std::vector<glm::vec3>& poss,
                                              const std::vector<glm::vec3>* angs) {
    CSequenceMgrEx* mgr = Mgr();
    platform::Object* parent = object().parent();
    const std::vector<CCardBattle_Card*> faces = Faces(type);
    const std::size_t n = faces.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Slots are handed out in reverse: of 3 cards, card 0 takes slot 2 and card 2 takes slot
        // 0. If there are too few slots, the first cards are the ones logged and left where they
        // are.
        const std::size_t slot = n - 1 - i;
        if (slot >= poss.size() || (angs && slot >= angs->size())) {
            CDebug::LogErrorFormat("formation slot {0} was not recorded", slot);
            continue;
        }
        platform::Transform& ft = faces[i]->transform();
        if (parent) faces[i]->object().SetParent(parent, true);
        if (!mgr) continue;
        const float sec = CAniTime::Sec(0.5f);
        auto seq = mgr->Auto()->Append(CTweenSafe::SafeDOLocalMove(ft, poss[slot], sec));
        if (angs)
            seq->Join(CTweenSafe::SafeDOLocalRotate(ft, (*angs)[slot], sec,
                                                    CTweenSafe::ROTATE_MODE_FAST));
        seq->AppendInterval(CAniTime::Sec(0.25f));
    }
}

// ---- attacks ----

void CCardBigBattle2D_FormationPanel::QianPaiTuJi() {
    StartAttack(1, kMelee);
}

void CCardBigBattle2D_FormationPanel::HouPaiSheJi() {
    StartAttack(2, kRange);
}

void CCardBigBattle2D_FormationPanel::AttackAgain() {
    if (lastAttackAction == kMelee)
        QianPaiTuJi();
    else if (lastAttackAction == kRange)
        HouPaiSheJi();
}

void CCardBigBattle2D_FormationPanel::StartAttack(int type, const char* action) {
    // Set before the early return below, so it names the last attack asked for, even one that
    // found no cards. AttackAgain and the defender's DoDamageTo2 read it.
    lastAttackAction = action;
    const std::vector<CCardBattle_Card*> faces = Faces(type);
    CCardBigBattle2D_FormationPanel* other = GetOtherSidePanel();
    if (faces.empty() || !other || other->GetTotalCardCount() == 0) return;
    // Attackers stand out at 1.25 times the normal scale until LieSanHang resets them in Resolve.
    for (CCardBattle_Card* f : faces)
        f->transform().SetLocalScale(glm::vec3(View::cardInitScale * 1.25f));
    if (type == 1)
        LieTuJiZhen(1);
    else
        LieSheJiZhen(2);
    CSequenceWaitDequeEx* dq = pSeqWaitDq.Get();
    if (!dq) {
        CDebug::LogError("pSeqWaitDq is NULL");
        return;
    }
    platform::Handle<Panel> self(this);
    // The strike is queued instead of called here because TuTuTu measures its path from the cards'
    // positions, which the formation tweens have yet to change.
    dq->InsertFirst([self, type] {
        Panel* p = self.Get();
        if (!p) return;
        if (type == 1)
            p->TuTuTu();
        else
            p->QiShe();
    });
}

// Plays the melee charge: three pushes towards the enemy with a hit after each, then one Resolve.
// It expects the cards to stand in formation already, under the same parent as both panels, since
// it compares their local positions.
void CCardBigBattle2D_FormationPanel::TuTuTu() {
    CCardBigBattle2D_FormationPanel* other = GetOtherSidePanel();
    CSequenceMgrEx* mgr = Mgr();
    const std::vector<CCardBattle_Card*> faces = Faces(1);
    if (!other || !mgr || faces.empty()) return;
    // Taken before the first hit, because HitEffect shifts the other panel. Resolve uses this
    // value to put it back.
    const glm::vec3 otherStart = other->transform().localPosition();
    const float s = static_cast<float>(GetFuHao());
    // One third of the way to a point 100 short of the enemy panel. With the enemy at y 400, a
    // sign factor of 1 and the front card at -300, d is (400 - 100 + 300) / 3 = 200, so that card
    // ends at 300. The rest use the same d and keep the formation's shape.
    const float d =
        (otherStart.y - 100.0f * s - faces.front()->transform().localPosition().y) / 3.0f;
    platform::Handle<Panel> self(this);
    platform::Handle<Panel> target(other);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        platform::Transform& ft = faces[i]->transform();
        const glm::vec3 start = ft.localPosition();
        // At most two cards play the hit sound, so a full row does not stack one copy per card.
        const bool sound = i < 2;
        auto seq = mgr->Auto();
        for (int j = 1; j <= 3; ++j) {
            seq->Append(CTweenSafe::SafeDOLocalMove(
                            ft, start + glm::vec3(0.0f, d * static_cast<float>(j), 0.0f),
                            CAniTime::Sec(0.15f))
                            ->SetEase(CTweenSafe::EASE_LINEAR))
                ->AppendCallback([self, target, otherStart, sound] {
                    Panel* p = self.Get();
                    Panel* o = target.Get();
                    if (p && o) p->HitEffect(o, otherStart);
                    if (sound) CAudioHelper::PlayMeleeHitSound(1.0f);
                })
                ->AppendInterval(0.1f);
        }
        // One card's sequence settles the attack for the whole row; doing this for every card
        // would apply the damage once per card. The sequences have equal steps, so the first can
        // stand for the rest.
        if (i == 0)
            seq->AppendCallback([self, otherStart] {
                if (Panel* p = self.Get()) p->Resolve(1, kMelee, otherStart);
            });
    }
}

// Plays the range volley: a scale pulse on each card, a shot, a hit, then one Resolve from the
// first card's sequence. otherStart is taken before any hit moves the enemy panel, as in TuTuTu.
void CCardBigBattle2D_FormationPanel::QiShe() {
    CCardBigBattle2D_FormationPanel* other = GetOtherSidePanel();
    CSequenceMgrEx* mgr = Mgr();
    const std::vector<CCardBattle_Card*> faces = Faces(2);
    if (!other || !mgr || faces.empty()) return;
    const glm::vec3 otherStart = other->transform().localPosition();
    platform::Handle<Panel> self(this);
    platform::Handle<Panel> target(other);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        platform::Transform& ft = faces[i]->transform();
        platform::Handle<CCardBattle_Card> card(faces[i]);
        const bool sound = i < 2;
        auto seq = mgr->Auto();
        // The second tween's target is read now, while the sequence is built, so the card returns
        // to the enlarged scale StartAttack gave it.
        seq->Append(CTweenSafe::SafeDOScale(ft, View::cardPickScale, CAniTime::Sec(0.15f)))
            ->Append(CTweenSafe::SafeDOScale(ft, ft.localScale(), CAniTime::Sec(0.15f)))
            ->AppendCallback([self, target, card] {
                Panel* p = self.Get();
                Panel* o = target.Get();
                if (p && o && card.Get()) p->Shoot(card.Get(), o);
            })
            ->AppendInterval(CAniTime::Sec(0.2f))
            ->AppendCallback([self, target, otherStart, sound] {
                Panel* p = self.Get();
                Panel* o = target.Get();
                if (p && o) p->HitEffect(o, otherStart);
                if (sound) CAudioHelper::PlayRangeHitSound(1.0f);
            })
            ->AppendInterval(0.1f);
        if (i == 0)
            seq->AppendCallback([self, otherStart] {
                if (Panel* p = self.Get()) p->Resolve(2, kRange, otherStart);
            });
    }
}

void CCardBigBattle2D_FormationPanel::Shoot(CCardBattle_Card* card,
                                            CCardBigBattle2D_FormationPanel* other) {
    CSequenceMgrEx* mgr = Mgr();
    if (!mgr) return;
    platform::Image* shot = CUtil::NewImage("shootItem", object().parent());
    shot->SetSprite(View::SpriteOrLog(kShootSprite));
    shot->SetNativeSize();
    shot->color = platform::Color::White();
    // The shot is decoration and must not catch pointer input meant for what lies beneath it.
    shot->raycastTarget = false;
    platform::Transform& st = shot->transform();
    st.SetPosition(card->transform().position());
    // A sign factor of 1 gives an angle of 0, and -1 gives -180, which turns the sprite round for
    // the opposite side.
    st.SetLocalEulerAngles({0.0f, 0.0f, (static_cast<float>(GetFuHao()) * 180.0f - 180.0f) / 2.0f});
    DestroyLater(mgr, shot->object(),
                 CTweenSafe::SafeDOMove(st, other->transform().position(), CAniTime::Sec(0.2f))
                     ->SetEase(CTweenSafe::EASE_LINEAR));
}

void CCardBigBattle2D_FormationPanel::HitEffect(CCardBigBattle2D_FormationPanel* other,
                                                const glm::vec3& otherStart) {
    CSequenceMgrEx* mgr = Mgr();
    if (!mgr) return;
    platform::Image* hit = View::NewHitImage(other->object().parent());
    hit->transform().SetLocalPosition(other->transform().localPosition() + RandomOffset(150.0f));
    DestroyLater(mgr, hit->object(),
                 CTweenSafe::SafeDOScale(hit->transform(), 8.0f, CAniTime::Sec(0.1f)));
    // The jolt starts from otherStart and not from the current position, so repeated hits do not
    // add up and the panel stays within 50 of its place on each axis.
    other->transform().SetLocalPosition(otherStart + RandomOffset(50.0f));
}

// Ends an attack on the attacker's side: puts the shaken enemy panel back, returns the row to its
// loose line, works out damage and tags, and hands them to the defender.
void CCardBigBattle2D_FormationPanel::Resolve(int type, const char* action,
                                              const glm::vec3& otherStart) {
    CCardBigBattle2D_FormationPanel* other = GetOtherSidePanel();
    if (!other) return;
    other->transform().SetLocalPosition(otherStart);
    LieSanHang(type);
    std::vector<int> dmgs;
    std::vector<std::string> tags;
    if (CCardBigBattle* battle = pBigBattle.Get()) {
        std::vector<CCardBattle_Card*> defenders;
        for (int t = 1; t <= 3; ++t)
            for (CCardBattle_Card* c : other->Faces(t)) defenders.push_back(c);
        battle->CalcDamage(iSide, other->iSide, Faces(type), defenders, action, dmgs, tags);
    } else {
        // The attack still goes on with empty results, which DoDamageTo2 treats as zero damage.
        CDebug::LogError("pBigBattle is NULL");
    }
    // A repeat or a counter-attack never chains another one.
    if (lastSkillAction == kDouble || lastSkillAction == kCounter) {
        std::erase_if(tags, [](const std::string& t) { return t == kDouble || t == kCounter; });
        lastSkillAction.clear();
    }
    other->DoDamageTo2(dmgs, tags, action);
}

// ---- damage ----

void CCardBigBattle2D_FormationPanel::SelectDaoMeiGui(int type) {
    if (type != 1 && type != 2) return;
    const int n = static_cast<int>(cardVsing[type].size());
    (type == 1 ? daomeiMeleeIndex : daomeiRangeIndex) = n > 0 ? platform::Random::Range(0, n) : -1;
}

// Takes the marked entry off its list and clears the mark, so the next hit has to pick again. The
// index would otherwise point at whichever card moved into the gap. The card object itself is not
// destroyed here.
void CCardBigBattle2D_FormationPanel::DaoMeiGuiDead(int type) {
    if (type != 1 && type != 2) return;
    int& mark = type == 1 ? daomeiMeleeIndex : daomeiRangeIndex;
    auto& list = cardVsing[type];
    if (mark >= 0 && mark < static_cast<int>(list.size())) list.erase(list.begin() + mark);
    mark = -1;
}

// Spends damage on the marked card and returns what is left. The mark outlasts the call while the
// card survives, so later hits wear down the same card. A call either uses up the damage or
// shortens a list that has entries, which is what lets the loops in DoDamageTo2 end.
int CCardBigBattle2D_FormationPanel::HitDaoMeiGui(int type, int dmg) {
    // A reference, so the test after SelectDaoMeiGui sees the newly chosen index.
    const int& mark = type == 1 ? daomeiMeleeIndex : daomeiRangeIndex;
    const auto& list = cardVsing[type];
    if (mark < 0 || mark >= static_cast<int>(list.size())) SelectDaoMeiGui(type);
    if (mark < 0) return dmg;
    CCardBattle_Card* card = list[mark].Get();
    std::shared_ptr<CCardHeroData> logic = LogicOf(card);
    if (!logic) {
        // A face destroyed elsewhere only leaves its list.
        DaoMeiGuiDead(type);
        return dmg;
    }
    if (logic->hp > dmg) {
        logic->hp -= dmg;
        card->ShowHpText(std::to_string(logic->hp), platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
        return 0;
    }
    // With hp 30 and dmg 50 the card dies and 20 passes on. Damage equal to hp also kills and
    // leaves 0.
    const int rest = dmg - logic->hp;
    logic->hp = 0;
    card->ShowHpText("0", true);
    // The card leaves its list before the fade starts, so it can no longer be hit, counted or sent
    // to attack while it disappears.
    DaoMeiGuiDead(type);
    if (CSequenceMgrEx* mgr = Mgr()) {
        const float sec = CAniTime::Sec(0.5f);
        platform::Handle<platform::Object> handle(&card->object());
        mgr->Auto()
            ->Append(CTweenSafe::SafeDOFade(View::GroupOf(card->object()), 0.0f, sec))
            ->Join(CTweenSafe::SafeDOScale(card->transform(), View::cardPickScale, sec))
            ->AppendCallback([handle] {
                if (platform::Object* o = handle.Get()) platform::Destroy(o);
            });
    }
    return rest;
}

// Runs on the defender: shows the results, spends the damage and queues follow-up attacks. Only
// the first entry of dmgs is used, and an empty list means 0.
void CCardBigBattle2D_FormationPanel::DoDamageTo2(const std::vector<int>& dmgs,
                                                  const std::vector<std::string>& effectResult,
                                                  const std::string& dmgType) {
    CCardBigBattle2D_FormationPanel* attacker = GetOtherSidePanel();
    const glm::vec3 here = transform().localPosition();
    platform::Handle<Panel> self(this);
    // Dodge.
    if (Has(effectResult, kDodge)) CBattleTextMgr::PopupWarnText(kDodge, here, 42, 0.0f);
    // Double attack: the attacker goes again before anything already waiting.
    if (Has(effectResult, kDouble) && !Has(effectResult, kCounter) && attacker) {
        const glm::vec3 at =
            attacker->lastAttackAction == kMelee ? attacker->meleeCenter : attacker->rangeCenter;
        CBattleTextMgr::PopupSkillText(kDouble, at, 42, 0.0f, nullptr, nullptr);
        if (CSequenceWaitDequeEx* dq = pSeqWaitDq.Get()) {
            platform::Handle<Panel> again(attacker);
            dq->InsertFirst([again] {
                Panel* a = again.Get();
                if (!a) return;
                // Marks the coming attack as a repeat before it starts, so that its Resolve strips
                // further double and counter tags.
                a->lastSkillAction = kDouble;
                if (CSequenceWaitDequeEx* q = a->pSeqWaitDq.Get())
                    q->InsertFirst([again] {
                        if (Panel* p = again.Get()) p->AttackAgain();
                    });
            });
        }
    }
    // The number.
    const int dmg = dmgs.empty() ? 0 : dmgs.front();
    if (dmg != 0) {
        const glm::vec3 toward =
            iSide == 1 ? CBattleTextMgr::kForwardLeft : CBattleTextMgr::kForwardRight;
        if (Has(effectResult, kCrit))
            CBattleTextMgr::PopupCriticalDamage(-dmg, here, toward, 72, 0.0f);
        else
            CBattleTextMgr::PopupNormalDamage(-dmg, here, toward, 72, 0.0f);
    }
    // The damage, spent on unlucky faces.
    bool meleeHit = false;
    bool rangeHit = false;
    int left = dmg;
    // Melee damage works through row 1 before it reaches row 2. Given 50 damage and melee cards of
    // 30 and 40 hp, with the first marked, that card dies and the other drops to 20. Type 3 cards
    // are not touched by either attack.
    if (dmgType == kMelee) {
        while (left > 0 && !cardVsing[1].empty()) {
            left = HitDaoMeiGui(1, left);
            meleeHit = true;
        }
        while (left > 0 && !cardVsing[2].empty()) {
            left = HitDaoMeiGui(2, left);
            rangeHit = true;
        }
    } else {
        while (left > 0 && (!cardVsing[1].empty() || !cardVsing[2].empty())) {
            // With cards in both rows RandomBingo picks one for each pass; with one row empty the
            // other is taken without a draw, so HitDaoMeiGui is not given an empty list.
            const bool range = !cardVsing[2].empty() &&
                               (cardVsing[1].empty() || CCardBigBattle::RandomBingo(0.5f));
            left = HitDaoMeiGui(range ? 2 : 1, left);
            (range ? rangeHit : meleeHit) = true;
        }
    }
    // Counter-attack by the row that was hit.
    if (Has(effectResult, kCounter) && attacker) {
        CSequenceWaitDequeEx* dq = pSeqWaitDq.Get();
        // The counter must match the attack: a melee hit on row 1 is answered by melee, a range
        // hit on row 2 by range, and a live card must remain in that row. Faces is read after the
        // damage, so the fallen are left out.
        if (meleeHit && attacker->lastAttackAction == kMelee && !Faces(1).empty()) {
            CBattleTextMgr::PopupSkillText(kCounter, meleeCenter, 42, 0.0f, nullptr, nullptr);
            // Set on this panel because it becomes the attacker; its own Resolve reads the mark
            // and stops a counter to the counter.
            lastSkillAction = kCounter;
            if (dq)
                dq->InsertFirst([self] {
                    if (Panel* p = self.Get()) p->QianPaiTuJi();
                });
        } else if (rangeHit && attacker->lastAttackAction == kRange && !Faces(2).empty()) {
            CBattleTextMgr::PopupSkillText(kCounter, rangeCenter, 42, 0.0f, nullptr, nullptr);
            lastSkillAction = kCounter;
            if (dq)
                dq->InsertFirst([self] {
                    if (Panel* p = self.Get()) p->HouPaiSheJi();
                });
        }
    }
}

void CCardBigBattle2D_FormationPanel::JumpNumber(int num, CCardBattle_Card* card) {
    if (!card) return;
    // The number is parented to the panel and uses the card's local position, so it lands on the
    // card while the card is a child of the panel.
    View::PopNumber(&object(), card->transform().localPosition(), num, 24, 0.0f, 2.0f,
                    seqMgr.Get());
}

void CCardBigBattle2D_FormationPanel::JumpDamage(int num) {
    // Uses the panel's own local position, so the number has to go under the panel's parent to
    // share its space.
    View::PopNumber(object().parent(), transform().localPosition(), num, 80, CAniTime::Sec(0.5f),
                    CAniTime::Sec(1.5f), seqMgr.Get());
}

// The component and its fields are registered under these strings, which do not follow when a
// member is renamed in the code.
PLATFORM_COMPONENT(CCardBigBattle2D_FormationPanel, "CCardBigBattle2D_FormationPanel",
                   t.Field("iSide", &CCardBigBattle2D_FormationPanel::iSide);
                   t.Field("jianTouZhen", &CCardBigBattle2D_FormationPanel::jianTouZhen);
                   t.Field("sheJiZhen", &CCardBigBattle2D_FormationPanel::sheJiZhen);
                   t.Field("fangZhen", &CCardBigBattle2D_FormationPanel::fangZhen);
                   t.Field("hangZhen", &CCardBigBattle2D_FormationPanel::hangZhen));
