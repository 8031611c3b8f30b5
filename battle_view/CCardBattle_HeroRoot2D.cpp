/*
 * Draws the flat overlay of one battle hero and keeps its bars, marks and buff icons in step with
 * the values it is handed. Handles and starting sizes are set up on awake; on start the marks are
 * cleared, their pulses begin and the job icon is chosen from pHero. HP changes go through the
 * attribute bar, where the front bar jumps and the middle one follows by tween. Buff changes
 * arrive as a whole list, which is compared with the icons on show, so that just the differences
 * are destroyed or created. The shield and sleep effects are children found by name and shared by
 * all buffs of their kind.
 */
#include "battle_view/CCardBattle_HeroRoot2D.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "battle_view/CBattleTextMgr.h"
#include "battle_view/CCardBattle_Hero.h"
#include "battle_view/CodeAnimation.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

PLATFORM_COMPONENT(CCardBattle_AttrBar2D, "CCardBattle_AttrBar2D",
                   t.Field("grow", &CCardBattle_AttrBar2D::grow);
                   t.Field("hpMg", &CCardBattle_AttrBar2D::hpMg);
                   t.Field("hpFg", &CCardBattle_AttrBar2D::hpFg);
                   t.Field("hpText", &CCardBattle_AttrBar2D::hpText);
                   t.Field("atkText", &CCardBattle_AttrBar2D::atkText));
PLATFORM_COMPONENT(CCardBattle_BuffItem, "CCardBattle_BuffItem",
                   t.Field("icon", &CCardBattle_BuffItem::icon));
// pHero is not registered here, so whoever creates the overlay has to set it. OnStart reads it; if
// it is set later, the job icon needs another RefreshJobIcon call.
PLATFORM_COMPONENT(CCardBattle_HeroRoot2D, "CCardBattle_HeroRoot2D",
                   t.Field("headPointer", &CCardBattle_HeroRoot2D::headPointer);
                   t.Field("flagCanAttack", &CCardBattle_HeroRoot2D::flagCanAttack);
                   t.Field("flagCanSwitch", &CCardBattle_HeroRoot2D::flagCanSwitch);
                   t.Field("flagCanSkill", &CCardBattle_HeroRoot2D::flagCanSkill);
                   t.Field("flagJob", &CCardBattle_HeroRoot2D::flagJob);
                   t.Field("flagPreDamageText", &CCardBattle_HeroRoot2D::flagPreDamageText);
                   t.Field("flagPreSkillText", &CCardBattle_HeroRoot2D::flagPreSkillText);
                   t.Field("attrLvText", &CCardBattle_HeroRoot2D::attrLvText);
                   t.Field("buffInfo", &CCardBattle_HeroRoot2D::buffInfo);
                   t.Field("starPanel", &CCardBattle_HeroRoot2D::starPanel);
                   t.Field("namePanel", &CCardBattle_HeroRoot2D::namePanel);
                   t.Field("attrBar", &CCardBattle_HeroRoot2D::attrBar));

namespace {

using platform::Object;
using SkillDefine = CCardBattleSkillDefine;

// An empty handle is skipped, so an overlay lacking one of its parts still works.
void SetActive(const platform::Handle<Object>& h, bool active) {
    if (Object* o = h.Get()) o->SetActive(active);
}

// Looks at the object's own switch and ignores whether its parents are active.
bool IsActive(const platform::Handle<Object>& h) {
    const Object* o = h.Get();
    return o && o->activeSelf();
}

// Sets both dimensions; callers pass the original height to change the width alone.
void SetWidth(platform::Image* img, float width, float height) {
    if (img) platform::RectTransform::Of(img->object()).SetSizeDelta({width, height});
}

glm::vec2 SizeOf(platform::Image* img) {
    return img ? platform::RectTransform::Of(img->object()).sizeDelta() : glm::vec2(0.0f);
}

// The level-1 row of the skill when it names a buff icon.
const SkillDefine::SkillRow* BuffRow(const std::string& skillName) {
    // Level 1 is used whatever the buff's real level, since a buff is known here by skill name
    // only. A null result means no icon, and RefreshBuffInfo then creates neither an item nor an
    // effect.
    const SkillDefine::SkillRow* row = SkillDefine::GetCardSkillConfig(skillName, 1);
    return row && !row->BuffSprite.empty() ? row : nullptr;
}

// The effect a buff type shows on the overlay: 1 shield, 2 sleep, 0 none.
int EffectKind(const std::string& buffType) {
    // The result is also an index into the wanted array of RefreshBuffInfo, so a new kind needs a
    // larger array there and a child name in RemoveBuffAni.
    if (SkillDefine::IsShieldBuff(buffType)) return 1;
    if (SkillDefine::IsSleepBuff(buffType)) return 2;
    return 0;
}

}  // namespace

// ---- attribute bar ----

void CCardBattle_AttrBar2D::OnAwake() {
    // The full widths must be read before the first SetPercent, because every later width is a
    // share of them. Read afterwards, a bar already at half would count as full.
    mgOrigSize = SizeOf(hpMg.Get());
    fgOrigSize = SizeOf(hpFg.Get());
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardBattle_AttrBar2D::SetPercent(int a, int b) {
    hpCurValue = a;
    hpMaxValue = b;
    if (platform::RichText* t = hpText.Get()) t->SetText(std::to_string(a));
    // The casts prevent integer division: 30 of 120 gives 0.25 here, not 0.
    SetPercent(b > 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.0f);
}

void CCardBattle_AttrBar2D::SetPercent(float p) {
    // A bar without a maximum is drawn empty rather than at a share of nothing.
    percent = std::isfinite(p) ? p : 0.0f;
    // With an original width of 200 and a share of 0.25 both bars head for 50, this one over half
    // a second and the front one at once.
    SetMgWidth(mgOrigSize.x * percent);
    SetFgWidth(fgOrigSize.x * percent);
}

void CCardBattle_AttrBar2D::SetAtkValue(int a) {
    if (platform::RichText* t = atkText.Get()) t->SetText(std::to_string(a));
}

// The label is the only place the attack value is kept, so it is parsed back from the text.
// Without a label the result is 0, even after SetAtkValue.
int CCardBattle_AttrBar2D::GetAtkValue() const {
    const platform::RichText* t = atkText.Get();
    return t ? CUtil::SafeIntPaste(t->text, 0) : 0;
}

void CCardBattle_AttrBar2D::SetColorPrepared(const std::string& str) {
    static const std::map<std::string, platform::Color> kColors = {
        {"blue", platform::Color::FromBytes(80, 100, 200)},
        {"red", platform::Color::FromBytes(200, 100, 80)},
        {"green", platform::Color::FromBytes(100, 200, 80)},
        {"purple", platform::Color::FromBytes(200, 70, 200)},
    };
    auto it = kColors.find(str);
    platform::Image* fg = hpFg.Get();
    // An unknown colour name leaves the bar as it is.
    if (it == kColors.end() || !fg) return;
    fg->color = it->second;
}

void CCardBattle_AttrBar2D::SetGrow(bool flag) {
    if (platform::Image* g = grow.Get()) g->object().SetActive(flag);
}

void CCardBattle_AttrBar2D::SetAlpha(int a) {
    // The group fades the bar and its children together and leaves their own colours alone. It is
    // added on first use and found again afterwards.
    auto* group = object().GetComponent<platform::CanvasGroup>();
    if (!group) group = object().AddComponent<platform::CanvasGroup>();
    group->SetAlpha(static_cast<float>(a) / 255.0f);
}

// Tweens the width linearly while the height stays at its original value. Without the image or the
// sequence manager nothing moves.
void CCardBattle_AttrBar2D::SetMgWidth(float width) {
    platform::Image* mg = hpMg.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mg || !mgr) return;
    auto* rect = &platform::RectTransform::Of(mg->object());
    CSequenceMgrEx::SafeSlowTween(
        mgr, CTweenSafe::SafeDOSizeDelta(rect, {width, mgOrigSize.y}, CAniTime::Sec(0.5f))
                 ->SetEase(CTweenSafe::EASE_LINEAR));
}

void CCardBattle_AttrBar2D::SetFgWidth(float width) {
    SetWidth(hpFg.Get(), width, fgOrigSize.y);
}

// Aims the middle bar at the front bar's present width, through the same half-second tween as any
// other change.
void CCardBattle_AttrBar2D::SetMgWidthEqFgWidth() {
    SetMgWidth(SizeOf(hpFg.Get()).x);
}

// ---- buff item ----

bool CCardBattle_BuffItem::ApplySkill() {
    // Without a usable row the icon and buffType keep their earlier values.
    const SkillDefine::SkillRow* row = BuffRow(skillName);
    if (!row) return false;
    if (platform::Image* i = icon.Get()) i->sprite = CResources::SafeGetSprite(row->BuffSprite);
    buffType = row->BehaverType;
    return true;
}

// For items made by RefreshBuffInfo this repeats a call already done, with the same result. An
// item that got its skillName in another way receives its icon here.
void CCardBattle_BuffItem::OnStart() {
    ApplySkill();
}

// ---- overlay ----

void CCardBattle_HeroRoot2D::OnAwake() {
    CMonoSmall2D::OnAwake();
    seqMgr = CSequenceMgrEx::Create(this);
    // Stays hidden until ShowStar is called with a quality other than 0.
    SetActive(starPanel, false);
}

void CCardBattle_HeroRoot2D::OnStart() {
    // 1.
    CleanFlags();
    SetGrow(false);
    // 2.
    if (CSequenceMgrEx* mgr = seqMgr.Get()) {
        // Each mark has its own sequence slot, so the two endless pulses do not share one. They
        // shrink to 0.8 and back, half a second each way, and are set up once; showing a mark
        // later only activates its object.
        const std::pair<int, platform::Handle<Object>> pulses[] = {
            {kSeqAttackFlag, flagCanAttack}, {kSeqSkillFlag, flagCanSkill}};
        for (const auto& [slot, flag] : pulses) {
            Object* o = flag.Get();
            if (!o) continue;
            mgr->Seq(slot)
                ->Append(CTweenSafe::SafeDOScale(o->transform(), 0.8f, CAniTime::Sec(0.5f)))
                ->SetLoops(-1, CTweenSafe::LOOPTYPE_YOYO);
        }
    }
    // 3.
    RefreshJobIcon();
    // 4.
    CCardBattle_Hero* hero = pHero.Get();
    if (hero && hero->IsMasterHero()) SetActive(namePanel, false);
}

// Stars are added to whatever the panel already holds, so the count matches quality only when this
// is called once per overlay.
void CCardBattle_HeroRoot2D::ShowStar(int quality) {
    Object* panel = starPanel.Get();
    if (quality == 0 || !panel) return;
    panel->SetActive(true);
    for (int i = 0; i < quality; ++i) {
        platform::Image* star = CUtil::NewImage("Star", panel);
        star->sprite = CUI::GetSprite("ui2_star");
        star->raycastTarget = false;
        // Must follow the sprite assignment, since the native size comes from the sprite.
        star->SetNativeSize();
        star->transform().SetLocalScale(glm::vec3(1.0f));
    }
}

void CCardBattle_HeroRoot2D::ShowCanAttackFlag(int value) {
    // While the mark is up its number is frozen: a call with 5 and then one with 7 still shows 5.
    // CleanFlags has to hide the mark before a new number is accepted.
    if (IsCanAttackFlag()) return;
    SetActive(flagCanAttack, true);
    if (platform::RichText* t = flagPreDamageText.Get()) t->SetText(std::to_string(value));
}

// Keeps its first number like the attack mark. A value of 0 or less still shows the mark, but with
// an empty text.
void CCardBattle_HeroRoot2D::ShowCanSkillFlag(int value) {
    if (IsCanSkillFlag()) return;
    SetActive(flagCanSkill, true);
    if (platform::RichText* t = flagPreSkillText.Get())
        t->SetText(value > 0 ? std::to_string(value) : std::string());
}

bool CCardBattle_HeroRoot2D::IsCanAttackFlag() const {
    return IsActive(flagCanAttack);
}

bool CCardBattle_HeroRoot2D::IsCanSwitchFlag() const {
    return IsActive(flagCanSwitch);
}

bool CCardBattle_HeroRoot2D::IsCanSkillFlag() const {
    return IsActive(flagCanSkill);
}

void CCardBattle_HeroRoot2D::CleanFlags() {
    SetActive(headPointer, false);
    SetActive(flagCanAttack, false);
    SetActive(flagCanSwitch, false);
    SetActive(flagCanSkill, false);
    // Clearing the marks also sends the middle HP bar after the front one.
    if (CCardBattle_AttrBar2D* bar = attrBar.Get()) bar->SetMgAniFinish();
}

void CCardBattle_HeroRoot2D::SetGrow(bool flag) {
    if (CCardBattle_AttrBar2D* bar = attrBar.Get()) bar->SetGrow(flag);
}

void CCardBattle_HeroRoot2D::SetAlpha(int a) {
    if (CCardBattle_AttrBar2D* bar = attrBar.Get()) bar->SetAlpha(a);
}

void CCardBattle_HeroRoot2D::RefreshJobIcon() {
    static const std::map<std::string, const char*> kIcons = {
        {"坦克", "jobicon_tanke"},   {"战士", "jobicon_zhanshi"}, {"游侠", "jobicon_gongjianshou"},
        {"法师", "jobicon_fashi"},   {"辅助", "jobicon_mushi"},
    };
    // The icon follows the Catalog text of the hero's card row. With no hero, no row or an
    // unlisted text the current sprite stays.
    CCardBattle_Hero* hero = pHero.Get();
    platform::Image* img = flagJob.Get();
    const CCardDesignDataDetail* row = hero ? hero->GetCardConfig() : nullptr;
    if (!img || !row) return;
    auto it = kIcons.find(row->Catalog);
    if (it != kIcons.end()) img->sprite = CUI::GetSprite(it->second);
}

void CCardBattle_HeroRoot2D::PopSkillName(const std::string& skillName) {
    CBattleTextMgr::PopupSkillText(skillName, {0, 80, 0}, 28, 0.0f, nullptr, &transform());
}

CCardBattle_BuffItem* CCardBattle_HeroRoot2D::GetBuffItem(
    const std::vector<CCardBattle_BuffItem*>& items, int buffId) {
    // Returns the first match and passes over null entries. Only the id is compared, not the skill
    // name.
    for (CCardBattle_BuffItem* item : items)
        if (item && item->buffId == buffId) return item;
    return nullptr;
}

// Works out the difference between the icons on show and the list. With ids 1 and 2 shown and 2
// and 3 listed, 2 is left untouched, 1 is destroyed and 3 is created.
void CCardBattle_HeroRoot2D::RefreshBuffInfo(const std::vector<std::vector<std::string>>& list) {
    Object* holder = buffInfo.Get();
    if (!holder) return;
    // 1.
    std::vector<CCardBattle_BuffItem*> old;
    for (std::size_t i = 0; i < holder->childCount(); ++i) {
        Object* c = holder->child(i);
        // Items already waiting for destruction are still children, so a second refresh before
        // they are gone must not take them for live ones.
        if (!c || !c->activeSelf() || c->IsDestroyPending()) continue;
        if (auto* item = c->GetComponent<CCardBattle_BuffItem>()) old.push_back(item);
    }
    // 2.
    struct NewBuff {
        std::string skillName;
        int buffId;
    };
    std::vector<NewBuff> fresh;
    for (const auto& pair : list) {
        if (pair.size() < 2) continue;
        // Text that is not a number gives the id -1, and the pair is then handled like any other.
        const int id = CUtil::SafeIntPaste(pair[1], -1);
        if (CCardBattle_BuffItem* kept = GetBuffItem(old, id)) {
            // Taking the match out lets each item serve one pair only. If id 7 is listed twice and
            // shown once, the first pair keeps the icon and the second becomes a new buff. What
            // remains in old at the end is to be removed.
            old.erase(std::find(old.begin(), old.end(), kept));
        } else {
            fresh.push_back({pair[0], id});
        }
    }
    // The effects still wanted once the old items go: those of the kept and the new buffs.
    bool wanted[3] = {false, false, false};
    for (std::size_t i = 0; i < holder->childCount(); ++i) {
        Object* c = holder->child(i);
        auto* item = c ? c->GetComponent<CCardBattle_BuffItem>() : nullptr;
        if (!item || !c->activeSelf() || c->IsDestroyPending() ||
            std::find(old.begin(), old.end(), item) != old.end())
            continue;
        // Slot 0 collects the buffs without an effect; no effect hangs on it, as RemoveBuffAni
        // ignores their types.
        wanted[EffectKind(item->buffType)] = true;
    }
    for (const NewBuff& b : fresh)
        if (const SkillDefine::SkillRow* row = BuffRow(b.skillName))
            wanted[EffectKind(row->BehaverType)] = true;
    // 3.
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        CCardBattle_BuffItem* item = *it;
        // An effect goes only when no kept or new buff needs its kind. If one of two shield buffs
        // ends, wanted[1] is still true and the shield stays without a flicker.
        if (!wanted[EffectKind(item->buffType)]) RemoveBuffAni(item->buffType);
        platform::Destroy(&item->object());
    }
    // 4.
    CResources* res = CMain::resources;
    for (const NewBuff& b : fresh) {
        const SkillDefine::SkillRow* row = BuffRow(b.skillName);
        // Buffs without an icon row were also passed over when wanted was filled, so both loops
        // agree on which effects exist.
        if (!row) continue;
        Object* o = res ? res->InstantiateResource(CCardBattle_BuffItem::kTemplate,
                                                   &holder->transform())
                        : nullptr;
        auto* item = o ? o->GetComponent<CCardBattle_BuffItem>() : nullptr;
        if (!item) {
            CDebug::LogErrorFormat("CCardBattle_HeroRoot2D: template missing: {0}",
                                   CCardBattle_BuffItem::kTemplate);
            // Every remaining buff would need the same template, so the refresh ends here.
            return;
        }
        item->skillName = b.skillName;
        item->buffId = b.buffId;
        // Set now, not at the item's start, so a removal before that start knows it.
        item->ApplySkill();
        // Does nothing new when a kept buff of the same kind already has its effect.
        CreateBuffAni(row->BehaverType);
    }
}

void CCardBattle_HeroRoot2D::CreateBuffAni(const std::string& buffType) {
    // The named child is the only record that an effect is running, so finding it prevents a
    // second copy. At the end the battle texts, if present, are moved behind the effect in child
    // order.
    Object& self = object();
    // 1.
    if (SkillDefine::IsShieldBuff(buffType)) {
        if (!self.FindChild(CodeAnimation::kShieldName))
            CodeAnimation::CreateCharacterShieldAni(&transform());
    } else if (SkillDefine::IsSleepBuff(buffType)) {
        // 2.
        if (!self.FindChild(CodeAnimation::kSleepTemplate)) {
            // A missing hero counts as not blue.
            CCardBattle_Hero* hero = pHero.Get();
            CodeAnimation::CreateCharacterSleepAni(&transform(), hero && hero->Side() == "blue");
        }
    }
    // 3.
    if (Object* texts = self.FindChild("CBattleTextMgr")) texts->SetAsLastSibling();
}

void CCardBattle_HeroRoot2D::RemoveBuffAni(const std::string& buffType) {
    // These names must match the ones CreateBuffAni looks for, or an effect would never be found
    // again.
    const char* name = SkillDefine::IsShieldBuff(buffType)  ? CodeAnimation::kShieldName
                       : SkillDefine::IsSleepBuff(buffType) ? CodeAnimation::kSleepTemplate
                                                            : nullptr;
    if (!name) return;
    // Destroyed at once rather than marked for later, so a CreateBuffAni in the same frame cannot
    // find the old child and skip making a new one.
    if (Object* o = object().FindChild(name)) platform::Scene::Current().DestroyImmediate(o);
}
