/*
 * Plays recorded attack steps as card animations by queueing tweens and callbacks on one sequence
 * manager, whose sequences run side by side. OnAwake creates that manager and OnStart shares it
 * with the formation panel, so both must have run before an attack is played. Each attack raises
 * the side's row, moves its cards, and ends in the same three effects per entry: flash, number,
 * death. The map cardRenders ties a run id to its face, and late callbacks look the face up there
 * again because it may have gone back to the pool. Callbacks also keep plain pointers to record
 * entries, so the record must outlive the queued sequences.
 */
#include "battle_modes/CCardBigBattle2D.h"

#include <algorithm>
#include <fmt/format.h>

#include "battle_modes/CCardBigBattle.h"
#include "battle_modes/CCardBigBattle2D_EffectShoot.h"
#include "battle_modes/CCardBigBattle_Logic.h"
#include "battle_modes/CJumpDamageTextCom.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CBattleTextMgr.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_HpBar.h"
#include "battle_view/CCardBattle_RoundTurn.h"
#include "battle_view/CNumberText.h"
#include "core/CAudioHelper.h"
#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CSequenceWaitDequeEx.h"
#include "core/CTweenSafe.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CCanvas.h"
#include "ui/CImageClicker.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

using S = CCardBigBattle_SecConf;
using Replay = CCardBigBattle_Replay;

// These tags are searched for in the otherEffect text of an entry, so they must match what the
// rules engine writes there character for character. kDodge is also the word shown on screen for a
// dodged hit.
constexpr const char* kDodge = "闪避";
constexpr const char* kCrit = "暴击";
constexpr const char* kDouble = "连击";

// A substring test, so one text can carry several tags: "暴击连击" counts as both a critical and a
// double hit.
bool Has(const std::string& s, const char* tag) {
    return s.find(tag) != std::string::npos;
}

// A side outside the list gives null, as does a handle whose object is gone, so callers need a
// single null check for both.
platform::Object* SideOf(const std::vector<platform::Handle<platform::Object>>& list, int side) {
    return side >= 0 && side < static_cast<int>(list.size()) ? list[side].Get() : nullptr;
}

// Blue's cards face up the screen, red's down.
float Toward(int iSide) {
    return iSide == 0 ? 1.0f : -1.0f;
}

}  // namespace

std::function<CCardBattle_Card*(const std::shared_ptr<FakeCardData>&, platform::Transform*)>
    CCardBigBattle2D::createBattleCard;

// ---- shared with the first formation panel ----

platform::CanvasGroup* CCardBigBattle2D::GroupOf(platform::Object& o) {
    // Fading goes through a canvas group because its alpha covers the object and everything below
    // it, which lets a whole card or a multi-digit number fade as one.
    auto* g = o.GetComponent<platform::CanvasGroup>();
    return g ? g : o.AddComponent<platform::CanvasGroup>();
}

CResources::SpritePtr CCardBigBattle2D::SpriteOrLog(const char* name) {
    CResources* res = CMain::resources;
    auto atlas = res ? res->GetPrefabCached<CResources::AtlasPtr>(CResources::kAtlasKey) : nullptr;
    // The atlas is asked first, then the preloaded images, and the error is logged only when both
    // lack the name. The lookup below runs in either case, so a missing sprite does not stop the
    // caller.
    if (!(atlas && atlas->GetSprite(name)) && !(res && res->GetPreloadPng(name)))
        CDebug::LogErrorFormat("sprite {0} is missing", name);
    return CResources::SafeGetSprite(name);
}

platform::Image* CCardBigBattle2D::NewHitImage(platform::Object* parent) {
    platform::Image* hit = CUtil::NewImage("hit", parent);
    hit->SetSprite(SpriteOrLog(kHitSprite));
    hit->raycastTarget = false;
    platform::RectTransform::Of(hit->object()).SetSizeDelta({32, 32});
    // Scale 0 keeps the flash invisible until a tween enlarges it; DoCardHit grows it to 5.
    hit->transform().SetLocalScale(glm::vec3(0.0f));
    return hit;
}

void CCardBigBattle2D::PopNumber(platform::Object* parent, const glm::vec3& localPos, int num,
                                 int fontSize, float waitSec, float fadeSec, CSequenceMgrEx* mgr) {
    // The digits hang under this empty image, so fading and destroying the one parent removes the
    // whole number.
    platform::Image* bg = CUtil::NewEmptyImage("dmgNumBg", parent);
    bg->transform().SetLocalPosition(localPos);
    auto* number = CUtil::NewSceneObjectWithComponent<CNumberText>("num", &bg->object());
    number->SetNumber(num, fontSize);
    // The callback runs seconds later, when the parent may already have been destroyed together
    // with the number. The handle then gives null and nothing is destroyed twice.
    platform::Handle<platform::Object> handle(&bg->object());
    if (!mgr) return;
    auto seq = mgr->Auto();
    if (waitSec > 0.0f) seq->AppendInterval(waitSec);
    seq->Append(CTweenSafe::SafeDOFade(GroupOf(bg->object()), 0.0f, fadeSec))->AppendCallback([handle] {
        if (platform::Object* o = handle.Get()) platform::Destroy(o);
    });
}

// ---- lifecycle ----

void CCardBigBattle2D::OnAwake() {
    // 1.
    seqMgr = CSequenceMgrEx::Create(this);
    // The wait queue is built on the sequence manager, so the manager has to be created first.
    seqWaitDq = CSequenceWaitDequeEx::Create(this, seqMgr.Get());
    // 2.
    if (platform::Image* button = returnButton.Get()) {
        platform::Object& o = button->object();
        CImageClicker* clicker = o.GetComponent<CImageClicker>();
        if (!clicker) clicker = o.AddComponent<CImageClicker>();
        clicker->SetScale(0.9f);
        if (CClickerSound* s = clicker->clickerSound.Get()) s->SetBackSoundType();
        platform::Handle<CCardBigBattle2D> self(this);
        // The callback holds a handle instead of this, since a click may arrive after the view is
        // gone. The main music is started even when no battle is found to exit.
        clicker->SetCallback(
            [self](std::any, std::vector<std::any>&) {
                CCardBigBattle2D* view = self.Get();
                if (CCardBigBattle* battle = view ? view->pBigBattle.Get() : nullptr) battle->Exit();
                CAudioHelper::PlayMainBGMusic();
            },
            nullptr);
    }
    // 3.
    if (platform::Object* panel = debugPanel.Get(); panel && panel->activeSelf()) {
        platform::Handle<CCardBigBattle2D> self(this);
        for (std::size_t i = 0; i < panel->childCount(); ++i) {
            platform::Object* child = panel->child(i);
            auto* label = child->GetComponentInChildren<platform::Label>(true);
            // The label text is copied into the callback when the view awakes and decides what the
            // button does. Changing the label later does not change the action.
            const std::string text = label ? label->text : "";
            CImageClicker* clicker = child->GetComponent<CImageClicker>();
            if (!clicker) clicker = child->AddComponent<CImageClicker>();
            clicker->SetCallback(
                [self, text](std::any, std::vector<std::any>&) {
                    if (CCardBigBattle2D* view = self.Get()) view->OnDebugButton(text);
                },
                nullptr);
        }
    }
    // 4.
    if (CCanvas::IsNotchScreen()) CCanvas::FixNotchScreenPos(&object());
}

// The panel and the bars receive copies of the handles, so pBigBattle must be set before this
// runs; a later change would not reach them. The sequence objects already exist because OnAwake
// made them.
void CCardBigBattle2D::OnStart() {
    if (CCardBigBattle2D_FormationPanel2* panel = formationPanel.Get()) {
        if (auto* img = panel->object().GetComponent<platform::Image>())
            img->color = platform::Color(1, 1, 1, 0);
        panel->pSeqMgr = seqMgr;
        panel->pSeqWaitDq = seqWaitDq;
        panel->pBigBattle = pBigBattle;
    }
    for (int i = 0; i < static_cast<int>(masterBars.size()); ++i)
        if (CCardBigBattle_MasterBar* bar = masterBars[i].Get()) {
            bar->pBigBattle = pBigBattle;
            // The position in masterBars is the side number: entry 0 belongs to blue, entry 1 to
            // red.
            bar->iSide = i;
        }
}

// ---- faces ----

CCardBattle_Card* CCardBigBattle2D::FindCardRender(int Rid) const {
    // Null means either that the run id was never registered or that its face has since been
    // destroyed. GetCardRender treats both cases alike and makes a new face.
    auto it = cardRenders.find(Rid);
    return it == cardRenders.end() ? nullptr : it->second.Get();
}

// Returns the registered face or builds one in the side's spare layer. The stale entry is erased
// first, so when the battle has no data for the run id the method returns null and leaves nothing
// registered. A card without attributes is treated as blue.
CCardBattle_Card* CCardBigBattle2D::GetCardRender(int Rid) {
    if (CCardBattle_Card* face = FindCardRender(Rid)) return face;
    cardRenders.erase(Rid);
    CCardBigBattle* battle = pBigBattle.Get();
    std::shared_ptr<CCardHeroData> data = battle ? battle->GetCardHeroData(Rid) : nullptr;
    if (!data) return nullptr;
    const CCardBigBattle_CardAttr* attr = battle->GetCardAttr(Rid);
    const int side = attr ? attr->iSide : 0;
    platform::Object* spare = SideOf(spareLayers, side);
    platform::Transform* parent = spare ? &spare->transform() : &transform();
    std::shared_ptr<FakeCardData> fake = FakeCardData::From(data);
    CCardBattle_Card* face = nullptr;
    // A factory gets the card data as an argument and has to put it on the face itself; only the
    // face made from the template has pCardData set here.
    if (createBattleCard) {
        face = createBattleCard(fake, parent);
    } else if ((face = CUI::Create<CCardBattle_Card>("CCardBattle_Card", parent))) {
        face->pCardData = fake;
    }
    if (!face) {
        CDebug::LogError("CCardBattle_Card can not be created");
        return nullptr;
    }
    face->transform().SetLocalScale(glm::vec3(cardInitScale));
    face->ShowCardFace(true);
    // A face may come from the pool after DoCardDead enlarged it and faded it to alpha 0. Scale,
    // front side and alpha are therefore all set again, or a reused card could stay invisible.
    GroupOf(face->object())->alpha = 1.0f;
    // The face starts on the side's card pile, so its first glide seems to deal it from there.
    // Without a bar or a pile image it keeps the position its parent gave it.
    if (side >= 0 && side < static_cast<int>(masterBars.size()))
        if (CCardBigBattle_MasterBar* bar = masterBars[side].Get())
            if (platform::Image* pile = bar->cardPileImage.Get())
                face->transform().SetPosition(pile->transform().position());
    cardRenders[Rid] = face;
    return face;
}

// The face pointer is taken before the erase, which invalidates the iterator. An unknown run id is
// ignored, so calling this twice for the same card does no harm.
void CCardBigBattle2D::DeleteCardRender(int Rid) {
    auto it = cardRenders.find(Rid);
    if (it == cardRenders.end()) return;
    CCardBattle_Card* face = it->second.Get();
    cardRenders.erase(it);
    if (face) CSomeObjectPool::RecycleImmediate(kFacePool, &face->object());
}

void CCardBigBattle2D::RecyleBattleCard() {
    for (auto& [rid, face] : cardRenders)
        if (CCardBattle_Card* f = face.Get()) CSomeObjectPool::Recycle(kFacePool, &f->object());
    // The map is cleared after the loop, because erasing entries while walking it would break the
    // iteration.
    cardRenders.clear();
}

// ---- rows and layers ----

platform::Object* CCardBigBattle2D::GetLayer(int iSide, int iType) const {
    switch (iType) {
        case 3:
            return SideOf(magicLayers, iSide);
        case 2:
            return SideOf(rangeLayers, iSide);
        case 1:
            return SideOf(meleeLayers, iSide);
        default:
            return nullptr;
    }
}

void CCardBigBattle2D::SetTopmost(int iSide, int iType) {
    if (platform::Object* field = SideOf(batingLayers, iSide)) field->SetAsLastSibling();
    if (platform::Object* layer = GetLayer(iSide, iType)) layer->SetAsLastSibling();
}

std::vector<CCardBattle_Card*> CCardBigBattle2D::FacesOf(int iSide, int iType) const {
    platform::Object* layer = GetLayer(iSide, iType);
    if (!layer) return {};
    std::vector<CCardBattle_Card*> faces = layer->GetComponentsInChildren<CCardBattle_Card>(true);
    // The container itself is no face.
    std::erase_if(faces, [layer](CCardBattle_Card* f) { return &f->object() == layer; });
    return faces;
}

void CCardBigBattle2D::DoLieHangZhen(int iSide, int zhidingType) {
    _DoLieHangZhen(iSide, zhidingType);
}

// Spreads the faces of each chosen row evenly around its marker. Targets are world positions, so
// the result does not depend on where the type container stands at that moment, for example after
// a melee charge. Rotation and scale are brought back as well, which undoes the tilt of a range
// formation.
void CCardBigBattle2D::_DoLieHangZhen(int iSide, int zhidingType) {
    // 1.
    CAudioHelper::PlayShuffleCardSound();
    CSequenceMgrEx* mgr = seqMgr.Get();
    CCardBigBattle2D_FormationPanel2* panel = formationPanel.Get();
    platform::Object* holder = panel ? SideOf(panel->hangZhen, iSide) : nullptr;
    // 2.
    for (int t = 1; t <= 3; ++t) {
        if (zhidingType > 0 && t != zhidingType) continue;
        const std::vector<CCardBattle_Card*> faces = FacesOf(iSide, t);
        // The two sides list their rows in opposite order: for blue, melee, range and magic are
        // children 0, 1 and 2; for red they are 2, 1 and 0.
        const int index = iSide == 0 ? t - 1 : 3 - t;
        platform::Object* marker = holder ? holder->child(index) : nullptr;
        if (!marker) {
            CDebug::LogFormat("can not find {0}", fmt::format("Hang{0}", t));
            continue;
        }
        if (faces.empty() || !mgr) continue;
        const platform::RectTransform* rect = platform::RectTransform::Find(*marker);
        const float w = (rect ? rect->rect().width : 0.0f) * CUtil::RootCanvasScale().x;
        const float n = static_cast<float>(faces.size());
        // Cards take 100 units each until the row is full, then they overlap. With a row of 800, 5
        // cards use 500: step is 50 and the offsets run -200, -100, 0, 100, 200. With 10 cards the
        // total is capped at 800, step is 40, and the centres lie 80 apart from -360 to 360.
        const float total = std::min(w, cardWidth * n);
        const float step = total / (2.0f * n);
        const glm::vec3 base = marker->transform().position();
        const float sec = CAniTime::Sec(S::buzhenSec);
        for (std::size_t j = 0; j < faces.size(); ++j) {
            platform::Transform& ft = faces[j]->transform();
            const glm::vec3 slot = base + glm::vec3(step - total / 2.0f + 2.0f * j * step, 0, 0);
            mgr->Auto()
                ->Append(CTweenSafe::SafeDOMove(ft, slot, sec))
                ->Join(CTweenSafe::SafeDORotate(ft, glm::vec3(0.0f), sec, CTweenSafe::ROTATE_MODE_FAST))
                ->Join(CTweenSafe::SafeDOScale(ft, cardInitScale, sec));
        }
    }
}

// ---- hits ----

void CCardBigBattle2D::DoCardHit(int Rid, CCardBattle_Card* face, bool isDead) {
    // Shows a flash at the face's current position, as a child of the view and not of the card, so
    // it neither moves nor fades with the card. With isDead the death animation starts at the same
    // time as the flash.
    if (!face) return;
    platform::Image* hit = NewHitImage(&object());
    hit->transform().SetPosition(face->transform().position());
    platform::Handle<platform::Object> handle(&hit->object());
    if (CSequenceMgrEx* mgr = seqMgr.Get())
        mgr->Auto()
            ->Append(CTweenSafe::SafeDOScale(hit->transform(), 5.0f, CAniTime::Sec(0.15f)))
            ->AppendCallback([handle] {
                if (platform::Object* o = handle.Get()) platform::Destroy(o);
            });
    if (isDead) DoCardDead(Rid, face);
}

void CCardBigBattle2D::DoCardJumpText(CCardBattle_Card* face, int iSide, int num, bool isCri,
                                      bool isLji, bool isDod) {
    // The bar is updated before the face is checked, so the side's total stays right even when the
    // card has no face to show a number on. A dodge leaves the bar alone whatever num holds. For
    // example, 1000 total and a hit of 120 leave 880.
    if (!isDod && iSide >= 0 && iSide < static_cast<int>(masterBars.size()))
        if (CCardBigBattle_MasterBar* bar = masterBars[iSide].Get()) {
            bar->totalHp -= num;
            if (CCardBattle_HpBar* hp = bar->hpBar.Get()) hp->SetPercent(bar->totalHp, bar->totalMaxHp);
        }
    if (!face) return;
    const glm::vec3 pos = face->transform().position();
    // A text object already at this position is reused, so several hits on one card share it.
    // Every setting is written again below because the object may still hold those of the previous
    // hit.
    CJumpDamageTextCom* com = CJumpDamageTextCom::GetJumpDamageObject(pos);
    if (!com) com = CJumpDamageTextCom::NewJumpDamageObject(&transform(), pos);
    com->fontSize = 72;
    com->towards = iSide == 0 ? CBattleTextMgr::kForwardRight : CBattleTextMgr::kForwardLeft;
    com->secSpacing = 0.1f;
    com->isCri = isCri;
    com->isLji = isLji;
    com->isDod = isDod;
    if (!isDod) {
        com->JumpText(std::to_string(num));
    } else {
        // A dodge shouts a word instead of a number, in a smaller size that replaces the 72 set
        // above.
        com->fontSize = 40;
        com->JumpShout(kDodge);
    }
}

// Swells the card to 1.5 in 0.15 s, fades it out in another 0.15 s, then returns it to the pool.
// The face stays registered during these 0.3 s, so lookups by run id still find it.
void CCardBigBattle2D::DoCardDead(int Rid, CCardBattle_Card* face) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!face || !mgr) return;
    platform::Handle<CCardBigBattle2D> self(this);
    platform::Handle<CCardBattle_Card> h(face);
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOScale(face->transform(), 1.5f, CAniTime::Sec(0.15f)))
        ->Append(CTweenSafe::SafeDOFade(GroupOf(face->object()), 0.0f, CAniTime::Sec(0.15f))
                     ->SetEase(CTweenSafe::EASE_LINEAR))
        ->AppendCallback([self, h, Rid] {
            CCardBigBattle2D* view = self.Get();
            // Only while the run id still names this face.
            if (view && h.Get() && view->FindCardRender(Rid) == h.Get()) view->DeleteCardRender(Rid);
        });
}

// A dodge takes precedence over the other tags. Otherwise a damage of 0 shows nothing and leaves
// the bar untouched. A target without card attributes counts as blue.
void CCardBigBattle2D::EntryNumber(const Replay::ActionData& e) {
    CCardBattle_Card* face = FindCardRender(e.defData.cardRid);
    const int side = e.defData.card ? e.defData.card->iSide : 0;
    const std::string& tags = e.dmgData.otherEffect;
    if (Has(tags, kDodge))
        DoCardJumpText(face, side, e.dmgData.dmg, false, false, true);
    else if (e.dmgData.dmg != 0)
        DoCardJumpText(face, side, e.dmgData.dmg, Has(tags, kCrit), Has(tags, kDouble), false);
}

// The three callbacks run in order, so the flash and the number have started before the card
// begins to die. The run id is kept instead of the face, which is looked up again in each step. An
// empty sound is allowed; melee passes none because it plays one sound for the whole row.
void CCardBigBattle2D::EntryHitSequence(const Replay::ActionData& e, std::function<void()> sound) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    platform::Handle<CCardBigBattle2D> self(this);
    const Replay::ActionData* entry = &e;
    const int rid = e.defData.cardRid;
    mgr->Auto()
        ->AppendCallback([self, rid] {
            if (CCardBigBattle2D* v = self.Get()) v->DoCardHit(rid, v->FindCardRender(rid), false);
        })
        ->AppendCallback([self, entry, sound] {
            CCardBigBattle2D* v = self.Get();
            if (!v) return;
            v->EntryNumber(*entry);
            if (sound) sound();
        })
        ->AppendCallback([self, entry, rid] {
            CCardBigBattle2D* v = self.Get();
            // The death is played only when the dead card named by the entry is this entry's
            // target.
            if (v && entry->deadData && entry->deadData->cardRid == rid)
                v->DoCardDead(rid, v->FindCardRender(rid));
        });
}

// Picks the attack entries out of a mixed record list, keeping their order; entries of other kinds
// are dropped. The pointers are borrowed from the list, which keeps ownership.
std::vector<const Replay::ActionData*> CCardBigBattle2D::Actions(const Replay::TDataList& list) {
    std::vector<const Replay::ActionData*> out;
    for (const auto& t : list)
        if (auto* a = dynamic_cast<const Replay::ActionData*>(t.get())) out.push_back(a);
    return out;
}

// ---- attacks ----

void CCardBigBattle2D::DoMagicAttack(int iSide, const Replay::TDataList& list) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // 1.
    SetTopmost(iSide, 3);
    const std::vector<const Replay::ActionData*> entries = Actions(list);
    // A card's face stays until the last of its flights has ended, so no later flight
    // moves a face that is already back in the pool.
    auto flights = std::make_shared<std::map<int, int>>();
    // Counts the flights per attacker. A card with two entries starts at 2; its first flight
    // leaves 1 and its second leaves 0, and only then is its face removed.
    for (const Replay::ActionData* e : entries) (*flights)[e->atkData.cardRid] += 1;
    platform::Handle<CCardBigBattle2D> self(this);
    // 2.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Replay::ActionData* e = entries[i];
        const int atkRid = e->atkData.cardRid;
        const int defRid = e->defData.cardRid;
        CCardBattle_Card* atk = GetCardRender(atkRid);
        CCardBattle_Card* def = GetCardRender(defRid);
        auto seq = mgr->Auto();
        // 2.1
        seq->AppendInterval(CAniTime::Sec(S::magicCardFlyOutSpacing) * static_cast<float>(i));
        if (atk) {
            // 2.2 A lift and a pull-back away from the enemy.
            platform::Transform& at = atk->transform();
            // Start and target positions are read now, while the flights are queued, not when each
            // one begins. A target that moves in the meantime is not followed.
            const glm::vec3 start = at.position();
            const float prep = CAniTime::Sec(S::magicCardPrepareFlySec);
            // Blue pulls back 50 units down and red 50 units up, in both cases away from the
            // enemy.
            seq->Append(CTweenSafe::SafeDOScale(at, cardPickScale, prep))
                ->Join(CTweenSafe::SafeDOMove(at, start - glm::vec3(0, 50.0f * Toward(iSide), 0), prep));
            // 2.3
            if (def) {
                const glm::vec3 dst = def->transform().position();
                // The duration comes from the distance, so all cards fly at the same speed: 800
                // units at 1600 per second take 0.5 s.
                const float sec = CAniTime::Sec(glm::length(dst - start) / S::cardFlySpeed);
                seq->Append(CTweenSafe::SafeDOMove(at, dst, sec)->SetEase(CTweenSafe::EASE_INCIRC))
                    ->AppendCallback([self, defRid] {
                        if (CCardBigBattle2D* v = self.Get()) v->DoCardHit(defRid, v->FindCardRender(defRid), false);
                    })
                    ->AppendCallback([self, e] {
                        CCardBigBattle2D* v = self.Get();
                        if (!v) return;
                        v->EntryNumber(*e);
                        CAudioHelper::PlayMagicHitSound2(1.0f, 0.1f);
                    })
                    ->AppendCallback([self, e, defRid] {
                        CCardBigBattle2D* v = self.Get();
                        if (v && e->deadData && e->deadData->cardRid == defRid)
                            v->DoCardDead(defRid, v->FindCardRender(defRid));
                    });
            }
        }
        // 2.4
        seq->AppendCallback([self, flights, atkRid] {
            CCardBigBattle2D* v = self.Get();
            if (v && --(*flights)[atkRid] == 0) v->DeleteCardRender(atkRid);
        });
    }
}

void CCardBigBattle2D::DoMeleeAttack(int iSide, const Replay::TDataList& list) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // 1.
    SetTopmost(iSide, 1);
    auto main = mgr->Auto();
    // 2.
    CCardBigBattle2D_FormationPanel2* panel = formationPanel.Get();
    const std::vector<CCardBattle_Card*> faces = FacesOf(iSide, 1);
    const float sec = CAniTime::Sec(S::buzhenSec);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Each face in turn goes to the front of the sibling list, which reverses the order: 0, 1,
        // 2 becomes 2, 1, 0, and the first card is drawn over the others. The faces were collected
        // beforehand, so the slot index i is not affected.
        faces[i]->object().SetAsFirstSibling();
        const glm::vec3 slot = panel ? panel->GetTuJiZhenPos(iSide, static_cast<int>(i)) : glm::vec3(0.0f);
        mgr->Auto()->Append(CTweenSafe::SafeDOMove(faces[i]->transform(), slot, sec));
    }
    // 3.
    main->AppendInterval(CAniTime::Sec(S::buzhenSec + 0.01f));
    if (platform::Object* layer = GetLayer(iSide, 1)) {
        platform::Transform& lt = layer->transform();
        // The container moves, not the cards, so the formation charges as one block: up for blue,
        // down for red. 200 units at 1000 per second take 0.2 s.
        const glm::vec3 to = lt.position() + glm::vec3(0, lengthMeleeAttack * Toward(iSide), 0);
        main->Append(CTweenSafe::SafeDOMove(lt, to, CAniTime::Sec(lengthMeleeAttack / S::cardRushSpeed))
                         ->SetEase(CTweenSafe::EASE_INBACK));
    }
    platform::Handle<CCardBigBattle2D> self(this);
    std::vector<const Replay::ActionData*> entries = Actions(list);
    main->AppendCallback([self, iSide, entries] {
        if (CCardBigBattle2D* v = self.Get()) v->MeleeHit(iSide, entries);
    });
}

// Runs at the moment of impact: one sound for the whole row, the attackers glide home, and all
// targets are hit together.
void CCardBigBattle2D::MeleeHit(int iSide, std::vector<const Replay::ActionData*> entries) {
    CAudioHelper::PlayMeleeHitSound(1.0f);
    DoLieHangZhen(iSide, 1);
    for (const Replay::ActionData* e : entries) {
        // Called for its side effect: it makes the attacker's face if there is none yet. A target
        // for which no face can be made is skipped, with its number and its bar change.
        GetCardRender(e->atkData.cardRid);
        if (GetCardRender(e->defData.cardRid)) EntryHitSequence(*e, nullptr);
    }
}

void CCardBigBattle2D::DoRangeAttack(int iSide, const Replay::TDataList& list) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // 1.
    SetTopmost(iSide, 2);
    auto main = mgr->Auto();
    // 2.
    CCardBigBattle2D_FormationPanel2* panel = formationPanel.Get();
    const std::vector<CCardBattle_Card*> faces = FacesOf(iSide, 2);
    const float sec = CAniTime::Sec(S::buzhenSec);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        faces[i]->object().SetAsFirstSibling();
        const int k = static_cast<int>(i);
        const glm::vec3 slot = panel ? panel->GetSheJiZhenPos(iSide, k) : glm::vec3(0.0f);
        const glm::vec3 ang = panel ? panel->GetSheJiZhenAng(iSide, k) : glm::vec3(0.0f);
        platform::Transform& ft = faces[i]->transform();
        mgr->Auto()
            ->Append(CTweenSafe::SafeDOMove(ft, slot, sec))
            ->Join(CTweenSafe::SafeDORotate(ft, ang, sec, CTweenSafe::ROTATE_MODE_FAST));
    }
    // 3.
    platform::Handle<CCardBigBattle2D> self(this);
    std::vector<const Replay::ActionData*> entries = Actions(list);
    // The volley has to wait for the glides, because Volley reads each attacker's position as the
    // starting point of its shot.
    main->AppendInterval(CAniTime::Sec(S::buzhenSec + 0.01f))->AppendCallback([self, iSide, entries] {
        if (CCardBigBattle2D* v = self.Get()) v->Volley(iSide, entries);
    });
}

void CCardBigBattle2D::Volley(int iSide, std::vector<const Replay::ActionData*> entries) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // Created before the shots but given its wait only after the loop, when the longest flight is
    // known. It also keeps the sequence table busy while the projectiles are in the air.
    auto wait = mgr->Auto();
    float w = 0.01f;
    platform::Handle<CCardBigBattle2D> self(this);
    for (const Replay::ActionData* e : entries) {
        CCardBattle_Card* atk = GetCardRender(e->atkData.cardRid);
        CCardBattle_Card* def = GetCardRender(e->defData.cardRid);
        if (!atk || !def) continue;
        // Serves both as the projectile's finish callback and as the direct fallback below, so a
        // hit plays the same way with or without a projectile.
        auto landing = [self, e] {
            if (CCardBigBattle2D* v = self.Get())
                v->EntryHitSequence(*e, [] { CAudioHelper::PlayRangeHitSound2(1.0f, 0.1f); });
        };
        auto* shot = CUI::Create<CCardBigBattle2D_EffectShoot>(kShootTemplate, &transform());
        if (!shot) {
            // Without the projectile the hit still shows, at once.
            CDebug::LogErrorFormat("{0} can not be created", kShootTemplate);
            landing();
            continue;
        }
        shot->srcWorldPosition = atk->transform().position();
        shot->dstWorldPosition = def->transform().position();
        // The random factor spreads the speeds between 1600 and 2200 units per second, so shots
        // fired together do not land together.
        shot->flySpeed = platform::Random::Range(0.8f, 1.1f) * S::shootEffectSpeed;
        shot->finishCb = landing;
        // Read after both positions and the speed are set. The largest value wins, so the row
        // turns back only when the slowest shot has arrived; with no shots the wait stays 0.01 s.
        w = std::max(w, shot->FlySec());
    }
    wait->AppendInterval(w)->AppendCallback([self, iSide] {
        if (CCardBigBattle2D* v = self.Get()) v->DoLieHangZhen(iSide, 2);
    });
}

// ---- debug ----

void CCardBigBattle2D::OnDebugButton(const std::string& str) {
    // Only the button with this label does anything. It plays a fatal critical hit of 999 on the
    // card with the lowest run id, and takes the 999 off that side's bar as well.
    if (str != "受击" || cardRenders.empty()) return;
    const int rid = cardRenders.begin()->first;
    CCardBattle_Card* face = cardRenders.begin()->second.Get();
    if (!face) return;
    CCardBigBattle* battle = pBigBattle.Get();
    const CCardBigBattle_CardAttr* attr = battle ? battle->GetCardAttr(rid) : nullptr;
    DoCardHit(rid, face, true);
    DoCardJumpText(face, attr ? attr->iSide : 0, 999, true, false, false);
}

// ---- operations nothing calls ----

std::string CCardBigBattle2D::GetRoundString() const {
    return fmt::format("第{0}回合", GetRoundIndex());
}

int CCardBigBattle2D::GetRoundIndex() const {
    const CCardBigBattle* b = pBigBattle.Get();
    return b ? b->roundIndex : 0;
}

void CCardBigBattle2D::AddRoundIndex() {
    if (CCardBigBattle* b = pBigBattle.Get()) b->roundIndex += 1;
}

void CCardBigBattle2D::InitRoundStart(float delay) {
    // Uses the fixed sequence kSeqRoundIndex instead of a fresh one from Auto.
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->Seq(kSeqRoundIndex)->AppendInterval(CAniTime::Sec(delay));
}

// The new face is not entered in cardRenders, so neither DeleteCardRender nor RecyleBattleCard
// will ever return it; the caller has to look after it.
CCardBattle_Card* CCardBigBattle2D::CardDataToCardObject(const std::shared_ptr<CCardHeroData>& data) {
    auto* face = CUI::Create<CCardBattle_Card>("CCardBattle_Card", &transform());
    if (!face) return nullptr;
    if (data) face->pCardData = FakeCardData::From(data);
    face->ShowCardFace(true);
    face->transform().SetLocalScale(glm::vec3(cardInitScale));
    return face;
}

void CCardBigBattle2D::DoShowRoundTurnText(const std::string& str) {
    auto* turn = CUI::Create<CCardBattle_RoundTurn>("CCardBattle_RoundTurn", CUI::LAYER_SCENE_EFFECT);
    if (turn) {
        turn->transform().SetLocalPosition(turn->transform().localPosition() + glm::vec3(0, 50, 0));
        turn->SetRoundTurnText(str);
    }
    // An interval with nothing after it only keeps the sequence table busy for 1.5 s, so the next
    // step waits while the text is shown. It is queued even if the text could not be created.
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->Auto()->AppendInterval(CAniTime::Sec(1.5f));
}

void CCardBigBattle2D::JumpDamageEx(int, int num) {
    // The side is ignored: the number appears at the centre of the view, stays 0.5 s and fades
    // over 1.5 s.
    PopNumber(&object(), glm::vec3(0.0f), num, 80, CAniTime::Sec(0.5f), CAniTime::Sec(1.5f), seqMgr.Get());
}

std::vector<std::vector<const Replay::ActionData*>> CCardBigBattle2D::MergeSameAtker(
    const Replay::TDataList& list) {
    std::vector<std::vector<const Replay::ActionData*>> runs;
    for (const Replay::ActionData* a : Actions(list)) {
        // Only neighbours are merged: attackers 7, 7, 3, 7 give the runs 7 7, then 3, then 7. A
        // new run receives its entry on the next line, so front() never meets an empty run.
        if (runs.empty() || runs.back().front()->atkData.cardRid != a->atkData.cardRid) runs.emplace_back();
        runs.back().push_back(a);
    }
    return runs;
}

// Binds the fields that are filled in by name. The sequence objects are missing here because
// OnAwake creates them, and pBigBattle because it has to be set from outside.
PLATFORM_COMPONENT(CCardBigBattle2D, "CCardBigBattle2D",
                   t.Field("returnButton", &CCardBigBattle2D::returnButton);
                   t.Field("formationPanel", &CCardBigBattle2D::formationPanel);
                   t.Field("sixStarImage", &CCardBigBattle2D::sixStarImage);
                   t.Field("batingLayers", &CCardBigBattle2D::batingLayers);
                   t.Field("meleeLayers", &CCardBigBattle2D::meleeLayers);
                   t.Field("rangeLayers", &CCardBigBattle2D::rangeLayers);
                   t.Field("magicLayers", &CCardBigBattle2D::magicLayers);
                   t.Field("otherLayers", &CCardBigBattle2D::otherLayers);
                   t.Field("spareLayers", &CCardBigBattle2D::spareLayers);
                   t.Field("masterBars", &CCardBigBattle2D::masterBars);
                   t.Field("debugPanel", &CCardBigBattle2D::debugPanel));
