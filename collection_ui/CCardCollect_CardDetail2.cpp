/*
 * Fills the pop-up of one hero card and its level rows from a shared CCardData. The pop-up's
 * OnStart draws the face through the base class, hands the rows up to the card's MaxLevel their
 * card, level and callback, then writes the passive text. A row draws itself in Build, from its
 * own OnStart or again when the pop-up fills it after that start. A tapped row skill goes back
 * through cbRange to the pop-up, while the passive panel calls the pop-up directly; both end in
 * ShowRangeTips, which opens the skill pop-up. The opener has to set pCardData and level before
 * the pop-up's OnStart.
 */
#include "collection_ui/CCardCollect_CardDetail2.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle_rules/CCardBattleSkillDefine.h"
#include "collection_ui/CCardCollect_DetailText.h"
#include "collection_ui/CCardCollect_SkillDetail.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

using CCardCollect_DetailText::Number;

namespace {

constexpr float kPressScale = 0.95f;

// These helpers accept null, so a template that leaves a handle unbound loses that element and the
// rest of the row is still drawn.
void SetActive(platform::Object* o, bool flag) {
    if (o) o->SetActive(flag);
}

// For components: switches the whole owning object, not just the component. A platform::Object*
// argument still picks the plain overload above, because a non-template function wins an equal
// match.
template <typename C>
void SetActive(C* c, bool flag) {
    if (c) c->object().SetActive(flag);
}

void SetText(platform::Label* l, std::string text) {
    if (l) l->SetText(std::move(text));
}

// An image clicker on o with the detail pop-ups' press scale, calling f.
void AddTap(platform::Object* o, std::function<void()> f) {
    // An existing clicker is reused, so filling a row again replaces its callback instead of
    // adding a second clicker that would fire too.
    if (!o) return;
    CImageClicker* c = o->GetComponent<CImageClicker>();
    if (!c) c = o->AddComponent<CImageClicker>();
    c->SetScale(kPressScale);
    // The clicker passes its own arguments to the callback; the wrapper drops them so that callers
    // can give a plain function without parameters.
    c->SetCallback([f = std::move(f)](std::any, std::vector<std::any>&) { f(); }, nullptr);
}

// Leaves the clicker component in place with no callback, ready for a later AddTap on the same
// object.
void RemoveTap(platform::Object* o) {
    if (CImageClicker* c = o ? o->GetComponent<CImageClicker>() : nullptr)
        c->SetCallback(nullptr, nullptr);
}

// The search resumes at the erase position, so neighbouring copies are all removed. The phrase
// must not be empty: an empty one is found at every position without shortening the text, and the
// loop would not end.
void RemoveAll(std::string& s, const std::string& what) {
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}

}  // namespace

// ---- the level row ----

struct CCardCollect_CardDetailItem2::Block {
    // One skill's widgets as raw pointers, taken from the handles for immediate use and possibly
    // null. Whatever outlives the call, such as a tap callback, has to hold a Handle instead.
    platform::Object* skill;
    platform::Label* name;
    platform::Label* value;
    platform::RectTransform* energy;
    DefaultShadowText* energyText;
    platform::Label* range;
    platform::Object* goDetail;
    platform::Object* rangeTips;
};

// Index 0 is the first skill and every other index the second. The values are matched to Block's
// members by position, so a member added or moved there has to be changed in both lists here.
CCardCollect_CardDetailItem2::Block CCardCollect_CardDetailItem2::BlockAt(int index) {
    if (index == 0)
        return {goSkill1.Get(),  textSkillName1.Get(), textSkillValue1.Get(),
                transEnergyPanel1.Get(), energyText1.Get(), textRange1.Get(),
                goDetail1.Get(), goRangeTips1.Get()};
    return {goSkill2.Get(),  textSkillName2.Get(), textSkillValue2.Get(),
            transEnergyPanel2.Get(), energyText2.Get(), textRange2.Get(),
            goDetail2.Get(), goRangeTips2.Get()};
}

// Blanks the row before any data arrives, so that no sample text or sample frame of the template
// shows until Build. It also creates the sequence manager that ShowBlink needs for the pulse.
void CCardCollect_CardDetailItem2::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    for (int i = 0; i < 2; ++i) {
        const Block b = BlockAt(i);
        SetActive(b.skill, false);
        SetActive(b.range, false);
        SetActive(b.energy, false);
        SetText(b.name, "");
        SetText(b.value, "");
        SetText(b.range, "");
    }
    SetActive(goRect.Get(), false);
    SetText(textLevel.Get(), "");
    SetText(textHp.Get(), "");
}

void CCardCollect_CardDetailItem2::OnStart() {
    // Tells InitLevelRows whether this first Build is already past. Before it, setting the fields
    // is enough; after it, the caller has to call Build itself.
    started_ = true;
    Build();
}

void CCardCollect_CardDetailItem2::Build() {
    // Level 0 is the value of a row that was given no level; the pop-up numbers its rows from 1.
    if (level == 0) {
        SetActive(goContentPanel.Get(), false);
        SetActive(emptyContentPanel.Get(), true);
        return;
    }
    SetActive(goContentPanel.Get(), true);
    SetActive(emptyContentPanel.Get(), false);
    InitUI();
}

std::vector<std::string> CCardCollect_CardDetailItem2::GetSkillNameList(int lv) const {
    return pCardData ? pCardData->GetSkillNameList(lv) : std::vector<std::string>{};
}

// Can run more than once on the same row, so each step also has to undo what an earlier fill left
// visible.
void CCardCollect_CardDetailItem2::InitUI() {
    // 1. and 2.
    SetText(textLevel.Get(), std::to_string(level));
    // The card's extra HP is added on top of every level's table value: a table value of 20 with 3
    // extra shows 23. Without card data the text stays as it is.
    if (pCardData) SetText(textHp.Get(), std::to_string(pCardData->GetConfigHPByLevel(level) +
                                                        pCardData->extHP()));
    // 3.
    const std::vector<std::string> names = GetSkillNameList(level);
    // 4. The first two names only.
    for (int i = 0; i < 2; ++i) {
        const Block b = BlockAt(i);
        // Hidden first, because FillBlock shows the block only after it has found the skill's row.
        // A missing name or row therefore leaves no old skill on screen.
        SetActive(b.skill, false);
        if (i < static_cast<int>(names.size())) FillBlock(b, names[static_cast<std::size_t>(i)]);
    }
}

void CCardCollect_CardDetailItem2::FillBlock(const Block& b, const std::string& skillName) {
    const auto* row = CCardBattleSkillDefine::GetCardSkillConfig(skillName, level);
    if (!row) {
        CDebug::LogErrorFormat("CCardCollect_CardDetailItem2: no skill row {0} at level {1}",
                               skillName, level);
        return;
    }
    // The attack is computed in two ways and compared. A difference is only logged, and the row
    // shows the result of GetSkillAtk; without card data it shows 0.
    const int value = pCardData ? pCardData->GetSkillAtk(skillName, level) : 0;
    if (pCardData && pCardData->GetSkillAtk2(skillName, level) != value)
        CDebug::LogErrorFormat("skill atk wrong, {0},{1}", skillName, level);
    SetActive(b.skill, true);
    SetText(b.name, CUtil::ReplaceSkillName(skillName));
    SetText(b.value, std::to_string(value));
    // A cost of 2 shows the energy panel with "2"; a cost of 0 hides it, which matters when an
    // earlier fill had shown it.
    if (const int cost = Number(row->SkillCost); cost > 0) {
        SetActive(b.energy, true);
        if (b.energyText) b.energyText->SetText(std::to_string(cost));
    } else {
        SetActive(b.energy, false);
    }
    SetText(b.range, CCardBattleSkillDefine::GetSkillRangeName(row->SkillRange));
    SetActive(b.range, true);
    // The plain melee attack has no range worth a diagram.
    const bool plainMelee = row->SkillType == "normal" && row->SkillRange == "melee";
    SetActive(b.rangeTips, !plainMelee);
    if (plainMelee) {
        // An earlier fill may have put a callback on this object, and it would go on opening the
        // earlier skill.
        RemoveTap(b.goDetail);
    } else if (b.goDetail) {
        platform::Handle<CCardCollect_CardDetailItem2> self(this);
        platform::Handle<platform::Object> detail(b.goDetail);
        const int lv = level;
        // The name and level are captured by value, since the list of names lives only as long as
        // InitUI. Both handles are resolved at the tap, so the callback does nothing once the row
        // or the tapped object is gone.
        AddTap(b.goDetail, [self, detail, skillName, lv] {
            CCardCollect_CardDetailItem2* item = self.Get();
            platform::Object* d = detail.Get();
            if (item && d && item->cbRange) item->cbRange(skillName, lv, &d->transform());
        });
    }
    // The name's new text can change its width, so its parent is laid out again at once, after all
    // texts and panels of the block are set.
    if (b.name)
        if (platform::Object* parent = b.name->object().parent())
            if (platform::RectTransform* rt = platform::RectTransform::Find(*parent))
                platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

void CCardCollect_CardDetailItem2::ShowBlink(bool flag) {
    platform::Object* rect = goRect.Get();
    if (!rect) return;
    rect->SetActive(flag);
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // The old pulse has to end before the scale is reset; otherwise it could go on writing the
    // scale, also while the frame is hidden. Starting again from 1 keeps repeated calls from
    // adding up.
    mgr->KillAll();
    rect->transform().SetLocalScale(glm::vec3(1.0f));
    if (!flag) return;
    // Endless yoyo: 1 to 1.02 in half a second and back in the next half, so a full pulse takes
    // one second.
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOScale(rect->transform(), kBlinkScale, kBlinkSeconds))
        ->SetLoops(-1, CTweenSafe::LOOPTYPE_YOYO);
}

// ---- the pop-up ----

bool CCardCollect_CardDetail2::IsSkillBearingPassive(const SkillRow& row) {
    // InitPassive reads the cast skill from BehaverParam1 and its level from BehaverParam2 for
    // these types, so a type added here has to use those two columns in the same way.
    return row.BehaverType == "passive_round_use_skill" ||
           row.BehaverType == "passive_under_attack_heal_front";
}

// Builds the text in a fixed order: name, description, round clause, use clause. With BehaverRound
// "2", extraRounds 1 and BehaverTimes "3" the clauses read "，被动只生效3回合" and "，被动只生效3次".
std::string CCardCollect_CardDetail2::PassiveText(const std::string& skillName,
                                                  const SkillRow* row, int extraRounds) {
    // 1. and 3.
    if (!row) return "无";
    // 4.
    std::string desc;
    if (!row->BehaverType.empty()) {
        desc = CCardBattleSkillDefine::GetSkillDesc(*row, 0, 0, 0);
        RemoveAll(desc, "使目标");
    }
    // 5. and 6.
    const int round = Number(row->BehaverRound);
    // The range is tested on the table's value before the extra rounds are added: 98 with 1 extra
    // still shows 99, while a table value of 0 or 99 gives no clause, whatever the extra rounds.
    if (!row->BehaverRound.empty() && round >= 1 && round <= 98)
        desc += fmt::format("，被动只生效{0}回合", round + extraRounds);
    if (Number(row->BehaverTimes) > 0) desc += fmt::format("，被动只生效{0}次", row->BehaverTimes);
    // 7.
    return fmt::format("{0}：{1}", skillName, desc);
}

// A result of 0 makes InitLevelRows fill no row at all.
int CCardCollect_CardDetail2::MaxLevelOf(const CCardDesignDataDetail& row) {
    int n = 0;
    if (!CTextNumber::TryInt(row.MaxLevel, n)) {
        CDebug::LogErrorFormat("card {0}: MaxLevel \"{1}\" is no number", row.CardId, row.MaxLevel);
        return 0;
    }
    return n;
}

void CCardCollect_CardDetail2::OnAwake() {
    CCardCollect_CardDetailBase::OnAwake();
    // The detail mark stays hidden until InitPassive finds a passive that casts another skill.
    SetActive(imgDetail.Get(), false);
}

void CCardCollect_CardDetail2::OnStart() {
    // 1.
    SetBlackAsBack();
    // 2.
    InitCardFace();
    // 3.
    InitLevelRows();
    // 4.
    InitPassive();
}

void CCardCollect_CardDetail2::InitLevelRows() {
    const CCardDesignDataDetail* card = pCardData ? pCardData->ConfigRow() : nullptr;
    if (!card) {
        CDebug::LogErrorFormat("{0}: the card has no card-table row", kTemplate);
        return;
    }
    const int rows = static_cast<int>(detailItems.size());
    const int maxLevel = MaxLevelOf(*card);
    if (maxLevel > rows)
        CDebug::LogWarningFormat("card {0}: MaxLevel {1} but the pop-up has {2} level rows",
                                 card->CardId, maxLevel, rows);
    platform::Handle<CCardCollect_CardDetail2> self(this);
    // The order of detailItems is the order of levels: index 0 becomes level 1. With MaxLevel 2
    // and three rows the third is not touched and keeps its own level; with MaxLevel 4 and three
    // rows level 4 is not shown, hence the warning above.
    for (int i = 0; i < std::min(maxLevel, rows); ++i) {
        CCardCollect_CardDetailItem2* item = detailItems[static_cast<std::size_t>(i)].Get();
        if (!item) continue;
        item->pCardData = pCardData;
        item->level = i + 1;
        // The casts have to match what FillBlock passes: a std::string, an int and a
        // platform::Transform*. A wrong type in the first two throws, while the pointer form used
        // for the third gives null.
        item->cbRange = [self](std::any name, std::any lv, std::any click) {
            CCardCollect_CardDetail2* ui = self.Get();
            if (!ui) return;
            auto* t = std::any_cast<platform::Transform*>(&click);
            ui->ShowRangeTips(std::any_cast<std::string>(name), std::any_cast<int>(lv),
                              t ? *t : nullptr);
        };
        // Marks the row of the pop-up's own level. Rows count from 1, so a pop-up level of 0 marks
        // none.
        item->ShowBlink(item->level == level);
        // A row that already started (a dialog filling the pop-up late) builds again.
        if (item->started()) item->Build();
    }
}

void CCardCollect_CardDetail2::InitPassive() {
    platform::Label* text = textSpecailSkill.Get();
    // Written first, so that the return for a missing skill row leaves this text standing.
    SetText(text, "无");
    const CCardDesignDataDetail* card = pCardData ? pCardData->ConfigRow() : nullptr;
    // Only the first passive in the card's list is shown, and its row is looked up at level 1.
    const std::string name =
        card && !card->PassiveSkillConf.empty() ? card->PassiveSkillConf.front() : "";
    const SkillRow* row = CCardBattleSkillDefine::GetCardSkillConfig(name, 1);
    if (!row) return;
    SetText(text, PassiveText(name, row, pCardData->GetSkillBehaverRound(name)));
    if (!IsSkillBearingPassive(*row)) return;
    SetActive(imgDetail.Get(), true);
    platform::RectTransform* panel = transPassivePanel.Get();
    if (!panel) return;
    const std::string cast = row->BehaverParam1;
    // An empty level column means level 1.
    const int castLevel = row->BehaverParam2.empty() ? 1 : Number(row->BehaverParam2);
    platform::Handle<CCardCollect_CardDetail2> self(this);
    platform::Handle<platform::RectTransform> click(panel);
    AddTap(&panel->object(), [self, click, cast, castLevel] {
        CCardCollect_CardDetail2* ui = self.Get();
        platform::RectTransform* c = click.Get();
        if (ui) ui->ShowRangeTips(cast, castLevel, c ? &c->object().transform() : nullptr);
    });
}

void CCardCollect_CardDetail2::ShowRangeTips(const std::string& skillName, int skillLevel,
                                             platform::Transform* /*goClick*/) {
    if (platform::Object* range = cardDetailRange.Get()) platform::Destroy(range);
    auto* ui = CUI::Create<CCardCollect_SkillDetail>(CCardCollect_SkillDetail::kTemplate,
                                                     CUI::LAYER_UI_COVER);
    if (!ui) {
        CDebug::LogErrorFormat("{0} can not be created", CCardCollect_SkillDetail::kTemplate);
        return;
    }
    ui->skillLevel = skillLevel;
    ui->skillName = skillName;
    ui->posId = posId;
    ui->battleType = battleType;
    // The skill pop-up gets the same shared card data as this one, along with the position and
    // battle type the opener chose.
    ui->pCardData = pCardData;
}

// pCardData, cbRange and seqMgr are not listed because code fills them at run time: InitLevelRows
// sets the first two and OnAwake the third.
PLATFORM_COMPONENT(CCardCollect_CardDetailItem2, "CCardCollect_CardDetailItem2",
                   t.Field("level", &CCardCollect_CardDetailItem2::level);
                   t.Field("goContentPanel", &CCardCollect_CardDetailItem2::goContentPanel);
                   t.Field("emptyContentPanel", &CCardCollect_CardDetailItem2::emptyContentPanel);
                   t.Field("textLevel", &CCardCollect_CardDetailItem2::textLevel);
                   t.Field("textHp", &CCardCollect_CardDetailItem2::textHp);
                   t.Field("goSkill1", &CCardCollect_CardDetailItem2::goSkill1);
                   t.Field("textSkillName1", &CCardCollect_CardDetailItem2::textSkillName1);
                   t.Field("textSkillValue1", &CCardCollect_CardDetailItem2::textSkillValue1);
                   t.Field("transEnergyPanel1", &CCardCollect_CardDetailItem2::transEnergyPanel1);
                   t.Field("energyText1", &CCardCollect_CardDetailItem2::energyText1);
                   t.Field("textRange1", &CCardCollect_CardDetailItem2::textRange1);
                   t.Field("goDetail1", &CCardCollect_CardDetailItem2::goDetail1);
                   t.Field("goRangeTips1", &CCardCollect_CardDetailItem2::goRangeTips1);
                   t.Field("goSkill2", &CCardCollect_CardDetailItem2::goSkill2);
                   t.Field("textSkillName2", &CCardCollect_CardDetailItem2::textSkillName2);
                   t.Field("textSkillValue2", &CCardCollect_CardDetailItem2::textSkillValue2);
                   t.Field("transEnergyPanel2", &CCardCollect_CardDetailItem2::transEnergyPanel2);
                   t.Field("energyText2", &CCardCollect_CardDetailItem2::energyText2);
                   t.Field("textRange2", &CCardCollect_CardDetailItem2::textRange2);
                   t.Field("goDetail2", &CCardCollect_CardDetailItem2::goDetail2);
                   t.Field("goRangeTips2", &CCardCollect_CardDetailItem2::goRangeTips2);
                   t.Field("goRect", &CCardCollect_CardDetailItem2::goRect));

// The Base entry brings in the fields registered for CCardCollect_CardDetailBase, so they are not
// repeated here.
PLATFORM_COMPONENT(CCardCollect_CardDetail2, "CCardCollect_CardDetail2",
                   t.Base<CCardCollect_CardDetailBase>();
                   t.Field("detailItems", &CCardCollect_CardDetail2::detailItems);
                   t.Field("transPassivePanel", &CCardCollect_CardDetail2::transPassivePanel);
                   t.Field("imgDetail", &CCardCollect_CardDetail2::imgDetail);
                   t.Field("cardDetailRange", &CCardCollect_CardDetail2::cardDetailRange);
                   t.Field("posId", &CCardCollect_CardDetail2::posId);
                   t.Field("level", &CCardCollect_CardDetail2::level);
                   t.Field("battleType", &CCardCollect_CardDetail2::battleType));
