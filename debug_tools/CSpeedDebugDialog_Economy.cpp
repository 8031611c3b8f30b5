// The console's economy report: what a player has earned by a main-line stage,
// and a reference lineup for a computer opponent of that stage, written as a
// stage table's cardElements text.
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "core/CResources.h"
#include "core/CUtil.h"
#include "debug_tools/CSpeedDebugDialog.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDataTable_DrawCardRate.h"
#include "design_data/CDesignTables.h"
#include "platform/random/Random.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/CImageClicker.h"
#include "ui/CUtilUI.h"

namespace {

// GoGoGo_MakeCanKao clamps its stage to the range 0 to this value.
constexpr int kMaxReportStage = 299;
constexpr int kDiamondsPerDraw = 300;
constexpr int kStarCoinsPerGem = 3000;
constexpr int kMaxGemTypes = 5;
// Bounds the random retries of both RandomOneOfType and RunUtilAvgUpStar.
constexpr int kPickTries = 101;
constexpr int kGemDraws = 1001;
// Matches the five icon slots per kind; a larger value would draw magic cards that UIShowMagics
// has no slot for.
constexpr int kMaxMagicDraws = 5;
// The level tables have one entry more than this, with index 0 left at 0, so a level is its own
// index. Quotients prints entries 1 to 5 by hand and must follow a change here.
constexpr int kLevels = 5;
// Icon slots of "Dialog.IconPanel".
constexpr int kMeleeSlot = 0;
// The kinds occupy consecutive blocks of kSlotsPerKind children, so the bases and that constant
// have to change together.
constexpr int kRangeSlot = 5;
constexpr int kMagicSlot = 10;
constexpr int kGemSlot = 15;
constexpr std::size_t kSlotsPerKind = 5;

bool FairCoin() {
    return platform::Random::Range(0, 2) == 0;
}

// Null for an unknown id. CardType and CardName turn that into an empty string, which makes IsHero
// false for such an id.
const CCardDesignDataDetail* Card(const std::string& id) {
    return CCardDesignData::GetData(id).get();
}

std::string CardType(const std::string& id) {
    const CCardDesignDataDetail* row = Card(id);
    return row ? row->Type : std::string();
}

std::string CardName(const std::string& id) {
    const CCardDesignDataDetail* row = Card(id);
    return row ? row->Name : std::string();
}

bool IsHero(const std::string& id) {
    const std::string type = CardType(id);
    return type == "1" || type == "2";
}

// An unknown quality gives a reference to a static empty list, so callers can keep the reference
// without a null check.
const std::vector<std::string>& QualityList(int quality) {
    static const std::vector<std::string> kNone;
    const std::vector<std::string>* list = CDataTable::cardQualityList.get(quality);
    return list ? *list : kNone;
}

// A uniformly random id of the quality list whose card Type is `type`, tried at
// most 101 times; "" (logged) when none came up.
std::string RandomOneOfType(int quality, const char* type) {
    const std::vector<std::string>& list = QualityList(quality);
    // An empty list skips the picks, because there is no index to draw from, and ends in the same
    // log and empty result as a run of misses.
    if (!list.empty()) {
        for (int i = 0; i < kPickTries; ++i) {
            const std::string& id = list[static_cast<std::size_t>(
                platform::Random::Range(0, static_cast<int>(list.size())))];
            if (CardType(id) == type) return id;
        }
    }
    CDebug::LogError("死循环");
    return "";
}

// `count` random heroes (Type "1" or "2") of the quality, repeats allowed; none
// when the quality list holds no hero at all.
std::vector<std::string> DrawHeroes(int quality, int count) {
    std::vector<std::string> out;
    const std::vector<std::string>& list = QualityList(quality);
    // This check is what lets the loop below end: it has no retry limit and would spin forever on
    // a list without heroes.
    if (count <= 0 || std::none_of(list.begin(), list.end(), IsHero)) return out;
    while (static_cast<int>(out.size()) < count) {
        const std::string& id = list[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(list.size())))];
        if (IsHero(id)) out.push_back(id);
    }
    return out;
}

// The cost cell of row k, 0 for a missing row or a cell that is no whole
// number.
template <typename Table, typename Cell>
int CostCell(int k, Cell cell) {
    // The cell is a pointer to member, so the same code reads vitStone, soulStone or calcValue1,
    // depending on the table.
    auto row = Table::GetData(std::to_string(k));
    return row ? CUtil::SafeIntPaste((*row).*cell, 0) : 0;
}

// Sums of rows 1..k; from the first missing or non-positive row on, the entries
// are 0: no cost is known for those steps.
template <typename Table, typename Cell>
std::vector<int> CumulativeCosts(const char* sheet, Cell cell) {
    // Costs of 10, 20 and 30 followed by a missing row 4 give 0, 10, 30, 60, 0, 0.
    std::vector<int> table(kLevels + 1, 0);
    int sum = 0;
    for (int k = 1; k <= kLevels; ++k) {
        const int cost = CostCell<Table>(k, cell);
        // Stops instead of skipping, since sums past the gap would lack a step and make the higher
        // levels look cheaper than they are.
        if (cost <= 0) {
            CDebug::LogErrorFormat("{0}第{1}行缺少消耗,参考数量记为0", sheet, k);
            break;
        }
        sum += cost;
        table[static_cast<std::size_t>(k)] = sum;
    }
    return table;
}

// Fills out with how many times the total covers each level's cost, rounded down, and returns the
// five counts as text. The levels don't share the total: 100 against costs of 10, 30 and 60 gives
// 10, 3 and 1. A level without a cost is logged and counts 0.
std::string Quotients(int total, const std::vector<int>& costs, std::vector<int>& out,
                      const char* label) {
    out.assign(kLevels + 1, 0);
    for (int k = 1; k <= kLevels; ++k) {
        // A cost table that is too short, or still empty, reads as having no cost, which avoids
        // both a bad index and a division by zero.
        const int cost =
            k < static_cast<int>(costs.size()) ? costs[static_cast<std::size_t>(k)] : 0;
        if (cost > 0) {
            out[static_cast<std::size_t>(k)] = total / cost;
        } else {
            CDebug::LogErrorFormat("{0}第{1}级消耗为0,参考数量记为0", label, k);
        }
    }
    return fmt::format("{0} {1} {2} {3} {4}", out[1], out[2], out[3], out[4], out[5]);
}

platform::Object* IconPanel(platform::Object& console) {
    return CUtil::GetTransformInChildren(&console, "Dialog.IconPanel");
}

// Slot `index` of the icon panel, emptied; null (logged) when the panel lacks
// it.
platform::Object* EmptySlot(platform::Object& console, int index) {
    platform::Object* panel = IconPanel(console);
    platform::Object* slot = panel ? panel->child(static_cast<std::size_t>(index)) : nullptr;
    if (!slot) {
        CDebug::LogErrorFormat("Dialog.IconPanel缺少第{0}格", index);
        return nullptr;
    }
    // Runs from the last child down so the remaining indexes stay valid. The removal is immediate
    // because a new "icon" may be added at once, and a later search by that name must find the new
    // one.
    for (std::size_t i = slot->childCount(); i-- > 0;) platform::DestroyImmediate(slot->child(i));
    return slot;
}

// The image "icon" filling the slot, with a clicker that presses to 0.95.
platform::Image* NewIcon(platform::Object& slot, const std::string& sprite,
                         CCallbacker::CallbackFunc onTap) {
    platform::Image* icon = CUtil::NewImage("icon", &slot);
    platform::RectTransform& rt = icon->rectTransform();
    // Anchors at opposite corners with a zero size delta make the icon follow the slot's size.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    icon->sprite = CResources::SafeGetSprite(sprite);
    auto* clicker = icon->object().AddComponent<CImageClicker>();
    clicker->SetScale(0.95f);
    // A null onTap is replaced by a callback that does nothing, so icons without an action still
    // get a callable one.
    clicker->SetCallback(
        onTap ? std::move(onTap) : [](std::any, std::vector<std::any>&) {}, nullptr);
    return icon;
}

// The label "text" at the icon's lower centre: the slot's size less 5 by 8.
void NewIconLabel(platform::Object& slot, platform::Image& icon, const std::string& value,
                  float fontSize) {
    platform::Text* label = CUtil::NewUIText("text", &icon.object());
    if (!label) return;
    const glm::vec2 size = platform::RectTransform::Of(slot).size();
    platform::RectTransform& rt = label->rectTransform();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta({size.x - 5.0f, size.y - 8.0f});
    rt.SetAnchoredPosition({0, 0});
    label->alignment = platform::TextAnchor::LowerCenter;
    // A size of 0 keeps the label's default; the magic icons use that.
    if (fontSize > 0) label->fontSize = fontSize;
    label->SetText(value);
}

// Redraws the five slots that start at firstSlot. The star vectors cover both hero kinds, melee at
// 0 and 1 and ranged at 2 and 3, so offset shifts hero i to its own entry.
void ShowHeroes(CSpeedDebugDialog& console, int firstSlot, const std::vector<std::string>& heroes,
                const std::vector<int>& hpStars, const std::vector<int>& atkStars, int offset) {
    // Every slot of the kind is emptied, so nothing of an earlier report stays.
    for (std::size_t i = 0; i < kSlotsPerKind; ++i) {
        platform::Object* slot = EmptySlot(console.object(), firstSlot + static_cast<int>(i));
        // Slots beyond the hero list get a null row and simply stay empty.
        const CCardDesignDataDetail* row = i < heroes.size() ? Card(heroes[i]) : nullptr;
        if (!slot || !row) continue;
        platform::Image* icon = NewIcon(*slot, row->Image, nullptr);
        const std::size_t pos = i + static_cast<std::size_t>(offset);
        // A hero beyond the star vectors is shown without stars.
        const int hp = pos < hpStars.size() ? hpStars[pos] : 0;
        const int stars = hp + (pos < atkStars.size() ? atkStars[pos] : 0);
        // The hp stars come first, in red, and the atk stars follow. With 2 and 1 the red ones sit
        // at x -40 and -20 and the plain one at 0.
        for (int s = 0; s < stars; ++s) {
            platform::Image* star = CUtil::NewImage("star", &icon->object());
            star->rectTransform().SetSize({20, 20});
            star->transform().SetLocalPosition(
                {-40.0f + 20.0f * static_cast<float>(s), -40.0f, 0.0f});
            star->sprite = CResources::SafeGetSprite(s < hp ? "ui2_star_red" : "ui2_star");
        }
    }
}

}  // namespace

// ---- the report ----

void CSpeedDebugDialog::GoGoGo_MakeCanKao(int gkaIndex) {
    // -5 becomes 0 and 500 becomes 299.
    const int g = std::min(kMaxReportStage, std::max(0, gkaIndex));
    // 1.
    outputString1.clear();
    // The parts are cleared up front because later steps may leave them unset: the magic part is
    // written when a card is chosen in mode "B", the gem part when a gem dropped. Otherwise text
    // of the previous report would remain.
    outputString2.clear();
    outputString3.clear();
    cacheMagicCardList.clear();
    // 2. and 3.
    const CSheep z = CalcZSystemProduce(g);
    const CSheep q = CalcOtherSystemProduce(g, &CSpeedDebugDialog::ZGkaIndexToQGkaIndex);
    const CSheep j = CalcOtherSystemProduce(g, &CSpeedDebugDialog::ZGkaIndexToJGkaIndex);
    const CSheep x = CalcOtherSystemProduce(g, &CSpeedDebugDialog::ZGkaIndexToXGkaIndex);
    // 4.
    totalSheep = CSheep();
    // The draw counts, the reference counts, the card evolution and the gem drops below all read
    // totalSheep, so it must be complete first.
    for (const CSheep* s : {&z, &q, &j, &x}) totalSheep.Add(*s);
    // 5.
    std::string report = "钻 金 活力 灵魂 星芒\n";
    report += "[主线产出]" + SheepStringLine(z);
    report += "[强化产出]" + SheepStringLine(q);
    report += "[进阶产出]" + SheepStringLine(j);
    report += "[星芒产出]" + SheepStringLine(x);
    report += "[总产出]" + SheepStringLine(totalSheep);
    // Replaces the whole report; the next two steps append to it, so they have to come after.
    SetReportText(report);
    // 6.
    CalcDrawCardInfo();
    // Fills qSystemEnhanceTable, from which the hero step takes its stars. The call before it
    // fills cardCountLimit, the hero step's budget.
    CalcQJXEnhance();
    int midLimit = 0;
    int lowLimit = 0;
    // Hands back the draws the heroes left over, and the magic step spends those.
    RunRandomHeroCards(midLimit, lowLimit);
    RunRandomMagicCards(midLimit, lowLimit);
    RunRandomXMangStones();
}

// Joins heroes, magic card and gems in that order. Hero entries end in a bar and the gem part
// starts with one, so the pieces fit without a separator: "A,1,0,2|" + "M,0,0,2" + "|星芒:G,1".
void CSpeedDebugDialog::UpdateOutputText() {
    SetCopyText(outputString1 + outputString2 + outputString3);
}

// ---- cost tables, built once at the console's start ----

void CSpeedDebugDialog::PreCalcQSystemCostTable() {
    qSystemCostTable =
        CumulativeCosts<CQSystemSpend>(CQSystemSpend::kSheet, &CQSystemSpendDetail::vitStone);
}

void CSpeedDebugDialog::PreCalcJSystemCostTable() {
    jSystemCostTable =
        CumulativeCosts<CJSystemSpend>(CJSystemSpend::kSheet, &CJSystemSpendDetail::soulStone);
}

// Unlike the other two tables this one isn't cumulative. An entry is its own row's calcValue1, so
// a missing row gives 0 for that level and the later ones are still read.
void CSpeedDebugDialog::PreCalcXSystemCostTable() {
    xSystemCostTable.assign(kLevels + 1, 0);
    for (int k = 1; k <= kLevels; ++k) {
        const int value = CostCell<CDecomposeXMang>(k, &CDecomposeXMangDetail::calcValue1);
        if (value <= 0)
            CDebug::LogErrorFormat("{0}第{1}行缺少calcValue1,参考数量记为0",
                                   CDecomposeXMang::kSheet, k);
        xSystemCostTable[static_cast<std::size_t>(k)] = std::max(0, value);
    }
}

// ---- output of the stage systems ----

CSheep CSpeedDebugDialog::CalcZSystemProduce(int gkaIndex) {
    // Covers stages 1 to gkaIndex inclusive. Missing rows add nothing, and stage 0 gives an empty
    // sum.
    CSheep sum;
    for (int k = 1; k <= gkaIndex; ++k)
        if (auto row = CZSystemGka::GetData(std::to_string(k)))
            sum.Add(CDataTableHelper::XmlRowToSheep(*row));
    return sum;
}

// Walks the main-line stages, lets func map each to a stage of another system, and sums what those
// pay. With the Q mapping and gkaIndex 10, stages 1 to 9 map to 1 and stage 10 maps to 2: gold of
// stage 1 counts nine times, its diamonds once.
CSheep CSpeedDebugDialog::CalcOtherSystemProduce(int gkaIndex,
                                                 const GetSheepFromGkaDetailDelegate& func) {
    CSheep sum;
    std::set<int> seen;
    for (int k = 1; k <= gkaIndex; ++k) {
        int stage = 0;
        const CSheep s = func(k, stage);
        // A stage's diamonds are paid once, however many main-line stages map to
        // it.
        if (seen.insert(stage).second) sum.diamond += s.diamond;
        sum.gold += s.gold;
        sum.vitStone += s.vitStone;
        sum.soulStone += s.soulStone;
        sum.xmangDiam += s.xmangDiam;
    }
    // Everything but the diamonds is scaled by the progress: at stage 50 the sums are halved, at
    // stage 200 doubled. Fractions are cut off.
    const float scale = static_cast<float>(gkaIndex) / 100.0f;
    auto scaled = [scale](int32_t v) {
        return static_cast<int32_t>(static_cast<float>(v) * scale);
    };
    sum.gold = scaled(sum.gold);
    sum.vitStone = scaled(sum.vitStone);
    sum.soulStone = scaled(sum.soulStone);
    sum.xmangDiam = scaled(sum.xmangDiam);
    return sum;
}

CSheep CSpeedDebugDialog::ZGkaIndexToQGkaIndex(int zGkaIndex, int& gkaIndex) {
    // 9 maps to stage 1 and 10 to stage 2. The index is set even when the row is missing, because
    // CalcOtherSystemProduce uses it to recognise repeats.
    gkaIndex = zGkaIndex / 10 + 1;
    auto row = CQSystemGka::GetData(std::to_string(gkaIndex));
    return row ? CDataTableHelper::XmlRowToSheep(*row) : CSheep();
}

CSheep CSpeedDebugDialog::ZGkaIndexToJGkaIndex(int zGkaIndex, int& gkaIndex) {
    // 14 maps to stage 1 and 15 to stage 2; SyncVSWithMaterial pairs the J system with the main
    // line by the same ratio of 15.
    gkaIndex = zGkaIndex / 15 + 1;
    auto row = CJSystemGka::GetData(std::to_string(gkaIndex));
    return row ? CDataTableHelper::XmlRowToSheep(*row) : CSheep();
}

CSheep CSpeedDebugDialog::ZGkaIndexToXGkaIndex(int zGkaIndex, int& gkaIndex) {
    // 5 maps to stage 1, 6 to stage 2, and the highest report stage 299 to 50.
    gkaIndex = zGkaIndex / 6 + 1;
    auto row = CXSystemGka::GetData(std::to_string(gkaIndex));
    return row ? CDataTableHelper::XmlRowToSheep(*row) : CSheep();
}

// The column order has to match the heading that GoGoGo_MakeCanKao puts above these lines.
std::string CSpeedDebugDialog::SheepStringLine(const CSheep& sheep) {
    return fmt::format("{0}|{1}|{2}|{3}|{4}\n", Str8(sheep.diamond), Str8(sheep.gold),
                       Str8(sheep.vitStone), Str8(sheep.soulStone), Str8(sheep.xmangDiam));
}

std::string CSpeedDebugDialog::Str8(int value) {
    // Pads on the right to 8 characters; a longer number is printed in full and shifts the
    // columns.
    return fmt::format("{:<8}", value);
}

// ---- draws and reference counts ----

void CSpeedDebugDialog::CalcDrawCardInfo() {
    // 3100 diamonds make 10 draws, and the remaining 100 are dropped.
    const int draws = totalSheep.diamond / kDiamondsPerDraw;
    const std::vector<float>& r = CDataTable_DrawCardRate::dat;
    auto share = [&](std::size_t q) {
        // Each share is cut to a whole number, so the three can add up to less than the draws: a
        // rate of 0.25 on 10 draws gives 2. A rate missing from the table gives 0.
        return q < r.size() ? static_cast<int>(r[q] * static_cast<float>(draws)) : 0;
    };
    const int low = share(1);
    const int middle = share(2);
    const int high = share(3);
    // Indexed by card quality, 1 to 3, hence the unused 0 in front. RunRandomHeroCards reads it by
    // those positions.
    cardCountLimit = {0, low, middle, high};
    SetReportText(ReportText() + fmt::format("\n[卡片]总数:{0}  高:{1}  中:{2}  低:{3}\n", draws,
                                             high, middle, low));
}

void CSpeedDebugDialog::CalcQJXEnhance() {
    std::string add;
    // Quotients both returns the text shown here and fills the enhance table, so these calls are
    // needed even if the report text is not.
    add += "\n[AI强化星级参考] " + Quotients(totalSheep.vitStone, qSystemCostTable,
                                             qSystemEnhanceTable, "[AI强化星级参考]");
    add += "\n[AI进阶次数参考] " + Quotients(totalSheep.soulStone, jSystemCostTable,
                                             jSystemEnhanceTable, "[AI进阶次数参考]");
    add += "\n[AI星芒拥有参考] " + Quotients(totalSheep.xmangDiam, xSystemCostTable,
                                             xSystemEnhanceTable, "[AI星芒拥有参考]");
    SetReportText(ReportText() + add);
}

// ---- heroes ----

void CSpeedDebugDialog::RunRandomHeroCards(int& midLimit, int& lowLimit) {
    // 1.
    const int high = cardCountLimit.size() > 3 ? cardCountLimit[3] : 0;
    const int middle = cardCountLimit.size() > 2 ? cardCountLimit[2] : 0;
    // Counts cards, not heroes: a chosen hero is written with 2 copies and takes 2 from the
    // budget.
    int heroBudget = high + middle;
    int lowBudget = cardCountLimit.size() > 1 ? cardCountLimit[1] : 0;
    // 2.
    std::vector<std::string> pool;
    std::vector<std::string> poolRanges;
    RunUtilSplitCardsWithType(
        RunUtilMixCards(RunUtilDrawHighHero(high), RunUtilDrawMidHero(middle)), pool, poolRanges);
    // 3.
    std::vector<std::string> melees;
    std::vector<std::string> ranges;
    // Takes up to two heroes at random while at least 2 cards are left. Picks aren't removed from
    // the pool, so one hero can come twice. The melee call runs first and has first claim: from a
    // budget of 5 it can take 4, which leaves too little for a ranged hero.
    auto pick = [&heroBudget](const std::vector<std::string>& from,
                              std::vector<std::string>& into) {
        for (int i = 0; i < 2; ++i) {
            if (heroBudget > 1 && !from.empty()) {
                into.push_back(from[static_cast<std::size_t>(
                    platform::Random::Range(0, static_cast<int>(from.size())))]);
                heroBudget -= 2;
            }
        }
    };
    pick(pool, melees);
    pick(poolRanges, ranges);
    // 4.
    for (int i = 0; i < 2; ++i) {
        // Low heroes fill each kind up to two. Melee and ranged take turns, so when both lists are
        // empty a low budget of 4 gives one of each instead of two melees. A failed pick costs
        // nothing.
        if (lowBudget > 1 && melees.size() <= 1) {
            const std::string id = RunUtilRandomOneLowMelee();
            if (!id.empty()) {
                melees.push_back(id);
                lowBudget -= 2;
            }
        }
        if (lowBudget > 1 && ranges.size() <= 1) {
            const std::string id = RunUtilRandomOneLowRange();
            if (!id.empty()) {
                ranges.push_back(id);
                lowBudget -= 2;
            }
        }
    }
    // 6. and 7.
    const std::vector<int> stars = RunUtilAvgUpStar();
    // Positions 0 and 1 belong to the melees, 2 and 3 to the ranged heroes. The steps above cap
    // both lists at two, which keeps the indexes below inside these vectors.
    std::vector<int> hpStars(4, 0);
    std::vector<int> atkStars(4, 0);
    for (std::size_t p = 0; p < 4; ++p) RunUtilSplitStar(stars[p], hpStars[p], atkStars[p]);
    // 8.
    midLimit = heroBudget;
    // The other limit passed on holds unspent high draws as well as middle ones, since both went
    // into one budget.
    lowLimit = lowBudget;
    // 9.
    std::string out;
    for (std::size_t i = 0; i < melees.size(); ++i)
        out += fmt::format("{0},{1},{2},2|", CardName(melees[i]), hpStars[i], atkStars[i]);
    for (std::size_t i = 0; i < ranges.size(); ++i)
        out += fmt::format("{0},{1},{2},2|", CardName(ranges[i]), hpStars[i + 2], atkStars[i + 2]);
    outputString1 = out;
    // 10.
    UIShowMelees(melees, hpStars, atkStars);
    UIShowRanges(ranges, hpStars, atkStars);
}

std::vector<std::string> CSpeedDebugDialog::RunUtilDrawHighHero(int count) {
    return DrawHeroes(3, count);
}

std::vector<std::string> CSpeedDebugDialog::RunUtilDrawMidHero(int count) {
    return DrawHeroes(2, count);
}

std::vector<std::string> CSpeedDebugDialog::RunUtilDrawLowHero(int count) {
    return DrawHeroes(1, count);
}

std::vector<std::string> CSpeedDebugDialog::RunUtilMixCards(
    const std::vector<std::string>& first, const std::vector<std::string>& second) {
    std::vector<std::string> out = first;
    out.insert(out.end(), second.begin(), second.end());
    return out;
}

// Adds to the given lists without clearing them. Whatever isn't Type "1" counts as ranged; that
// holds for the one caller because its pool contains heroes alone.
void CSpeedDebugDialog::RunUtilSplitCardsWithType(const std::vector<std::string>& cards,
                                                  std::vector<std::string>& melees,
                                                  std::vector<std::string>& ranges) {
    for (const std::string& id : cards) (CardType(id) == "1" ? melees : ranges).push_back(id);
}

std::string CSpeedDebugDialog::RunUtilRandomOneLowMelee() {
    return RandomOneOfType(1, "1");
}

std::string CSpeedDebugDialog::RunUtilRandomOneLowRange() {
    return RandomOneOfType(1, "2");
}

std::string CSpeedDebugDialog::RunUtilRandomOneMidMagic() {
    return RandomOneOfType(2, "3");
}

std::string CSpeedDebugDialog::RunUtilRandomOneLowMagic() {
    return RandomOneOfType(1, "3");
}

// Gives the star count of the four hero positions. The highest level whose reference count is at
// least 8 applies to all four; 8 is four times the 2 charged per position below. Counts of 20, 9
// and 3 for levels 1 to 3, with no more than 7 above, give 2 stars everywhere.
std::vector<int> CSpeedDebugDialog::RunUtilAvgUpStar() {
    std::vector<int> stars(4, 0);
    auto enhance = [this](int k) {
        return k < static_cast<int>(qSystemEnhanceTable.size())
                   ? qSystemEnhanceTable[static_cast<std::size_t>(k)]
                   : 0;
    };
    for (int k = kLevels; k >= 1; --k) {
        if (enhance(k) > 7) {
            stars.assign(4, k);
            return stars;
        }
    }
    // At most 7 here, as a larger count has already returned. Each star costs 2, so at most three
    // positions get one and a free position is left to find: a count of 5 gives two stars and
    // leaves 1.
    int count = enhance(1);
    int tries = 0;
    while (count >= 2) {
        // Guards against a long run of picks that hit positions already filled; the stars given so
        // far are kept.
        if (++tries > kPickTries) {
            CDebug::LogError("死循环");
            break;
        }
        const std::size_t p = static_cast<std::size_t>(platform::Random::Range(0, 4));
        if (stars[p] == 0) {
            stars[p] = 1;
            count -= 2;
        }
    }
    return stars;
}

void CSpeedDebugDialog::RunUtilSplitStar(int star, int& hpStar, int& atkStar) {
    hpStar = 0;
    atkStar = 0;
    // Each star is tossed separately, so the two parts add up to star but can be uneven, such as 3
    // and 0.
    for (int i = 0; i < star; ++i) (FairCoin() ? hpStar : atkStar) += 1;
}

// ---- magic cards ----

void CSpeedDebugDialog::RunRandomMagicCards(int midLimit, int lowLimit) {
    // 1. and 2.
    std::vector<std::string> magics = RunUtilDrawMagicCard(midLimit, lowLimit);
    // Runs before the icons are built and the list is cached, so both hold the evolved ids.
    RunUtilAvgEvo(magics, totalSheep.soulStone);
    // 3.
    UIShowMagics(magics);
    // Must be set before the choice below, which checks its index against this list and takes the
    // name from it.
    cacheMagicCardList = magics;
    if (!magics.empty())
        UIChooseMagicCard(platform::Random::Range(0, static_cast<int>(magics.size())));
}

std::vector<std::string> CSpeedDebugDialog::RunUtilDrawMagicCard(int& midLimit, int& lowLimit) {
    std::vector<std::string> out;
    for (int i = 0; i < kMaxMagicDraws; ++i) {
        // The coin is tossed first, so a pass uses up a random number even when no middle draw is
        // left.
        if (FairCoin() && midLimit >= 1) {
            const std::string id = RunUtilRandomOneMidMagic();
            if (!id.empty()) out.push_back(id);
            // The draw is spent even if no card was found, unlike the low hero picks, which cost
            // nothing on a miss.
            midLimit -= 1;
        } else if (lowLimit >= 1) {
            const std::string id = RunUtilRandomOneLowMagic();
            if (!id.empty()) out.push_back(id);
            lowLimit -= 1;
        } else {
            break;
        }
        // Ends as soon as one of the two limits is used up, even if the other still has draws.
        // With limits 1 and 4, a middle card on the first pass ends the loop with a single card.
        if (midLimit < 1 || lowLimit < 1) break;
    }
    return out;
}

// Goes level by level and offers every card the step before the next level starts, so the stones
// spread over the cards. With entries of 10 and 30, two cards that can evolve and 50 stones, both
// take level 1 and the first alone takes level 2.
void CSpeedDebugDialog::RunUtilAvgEvo(std::vector<std::string>& magics, int soulStone) {
    int budget = soulStone;
    for (int k = 1; k <= kLevels; ++k) {
        const int cost = k < static_cast<int>(jSystemCostTable.size())
                             ? jSystemCostTable[static_cast<std::size_t>(k)]
                             : 0;
        // A step without a known cost is not taken.
        if (cost <= 0) continue;
        for (std::string& card : magics) {
            if (budget < cost) continue;
            // A card without a further form stays as it is and costs nothing, which leaves the
            // stones to the cards after it.
            if (auto evo = CDataTableHelper::GetCardEvoCardDid(card)) {
                card = *evo;
                budget -= cost;
            }
        }
    }
}

// ---- star gems ----

void CSpeedDebugDialog::RunRandomXMangStones() {
    const std::vector<std::string> gems = RunUtilDropXMangStonesAI(totalSheep.xmangDiam);
    UIShowXMangs(gems);
    // The gem part stays empty, so the output has no "|星芒:" heading without gems behind it.
    if (gems.empty()) return;
    std::string out = "|星芒:";
    for (std::size_t i = 0; i < gems.size(); ++i) {
        auto row = CCardStarDesignData::GetData(gems[i]);
        // The heading already ends in a colon, so the bar goes between gems only: "|星芒:A,1|B,1".
        if (i > 0) out += "|";
        out += (row ? row->DesignName : gems[i]) + ",1";
    }
    outputString3 = out;
}

std::vector<std::string> CSpeedDebugDialog::RunUtilDropXMangStonesAI(int xmangDiam) {
    std::vector<std::string> out;
    std::set<std::string> heldTypes;
    int budget = xmangDiam;
    int draws = 0;
    // 10000 coins allow at most 3 gems and leave 1000; five different types end the loop whatever
    // the budget.
    while (budget >= kStarCoinsPerGem && static_cast<int>(heldTypes.size()) < kMaxGemTypes) {
        // Counts failed and rejected draws too, which bounds the loop even if no acceptable gem
        // turns up.
        if (++draws > kGemDraws) {
            CDebug::LogError("死循环");
            break;
        }
        std::optional<std::string> gem =
            CDataTableHelper::RandomDropXMangWithXMangDiam(kStarCoinsPerGem);
        if (!gem) {
            CDebug::LogError("星芒掉落算法错误");
            continue;
        }
        auto row = CCardStarDesignData::GetData(*gem);
        // A rejected gem costs nothing and the loop draws again. Accepted gems have pairwise
        // different types.
        if (!row || *gem == "19999" || row->Type == "5" || heldTypes.count(row->Type)) continue;
        heldTypes.insert(row->Type);
        out.push_back(*gem);
        budget -= kStarCoinsPerGem;
    }
    // Orders the ids as text, so the list doesn't depend on the order of the draws.
    std::sort(out.begin(), out.end());
    return out;
}

int CSpeedDebugDialog::UtilGetXMangType(const std::string& did) {
    auto row = CCardStarDesignData::GetData(did);
    if (!row) {
        CDebug::LogErrorFormat("无法获取did为{0}的设计数据", did);
        return 0;
    }
    // 0 stands for a Type that is no whole number as well as for an unknown id, but only the
    // latter is logged.
    return CUtil::SafeIntPaste(row->Type, 0);
}

std::string CSpeedDebugDialog::UtilGetXSystemGkaCardElements(int gkaIndex) {
    auto row = CXSystemGka::GetData(std::to_string(gkaIndex));
    return row ? row->cardElements : std::string();
}

// ---- icons (layout mode "B" only) ----

void CSpeedDebugDialog::UIShowMelees(const std::vector<std::string>& melees,
                                     const std::vector<int>& hpStars,
                                     const std::vector<int>& atkStars) {
    if (mode != "B") return;
    ShowHeroes(*this, kMeleeSlot, melees, hpStars, atkStars, 0);
}

void CSpeedDebugDialog::UIShowRanges(const std::vector<std::string>& ranges,
                                     const std::vector<int>& hpStars,
                                     const std::vector<int>& atkStars) {
    if (mode != "B") return;
    // The ranged heroes' stars start at position 2 of the shared star vectors.
    ShowHeroes(*this, kRangeSlot, ranges, hpStars, atkStars, 2);
}

void CSpeedDebugDialog::UIShowMagics(const std::vector<std::string>& magics) {
    if (mode != "B") return;
    for (std::size_t i = 0; i < kSlotsPerKind; ++i) {
        platform::Object* slot = EmptySlot(object(), kMagicSlot + static_cast<int>(i));
        const CCardDesignDataDetail* row = i < magics.size() ? Card(magics[i]) : nullptr;
        if (!slot || !row) continue;
        const int index = static_cast<int>(i);
        // The tap callback holds a handle instead of this, so a tap after the console is gone
        // finds null and does nothing.
        platform::Handle<CSpeedDebugDialog> self(this);
        platform::Image* icon =
            NewIcon(*slot, row->Image, [self, index](std::any, std::vector<std::any>&) {
                if (CSpeedDebugDialog* console = self.Get()) console->UIChooseMagicCard(index);
            });
        NewIconLabel(*slot, *icon, row->Name, 0);
    }
}

void CSpeedDebugDialog::UIShowXMangs(const std::vector<std::string>& xmangs) {
    if (mode != "B") return;
    for (std::size_t i = 0; i < kSlotsPerKind; ++i) {
        platform::Object* slot = EmptySlot(object(), kGemSlot + static_cast<int>(i));
        auto row = i < xmangs.size() ? CCardStarDesignData::GetData(xmangs[i]) : nullptr;
        if (!slot || !row) continue;
        platform::Image* icon = NewIcon(*slot, row->Sprite, nullptr);
        NewIconLabel(*slot, *icon, row->Type + "," + row->DesignName, 16);
    }
}

// Shows a bare count in the first gem slot and leaves the other four as they are. Without the
// design row the icon and its label are still made.
void CSpeedDebugDialog::UIShowXMangs(int count) {
    if (mode != "B") return;
    platform::Object* slot = EmptySlot(object(), kGemSlot);
    auto row = CCardStarDesignData::GetData("11001");
    if (!slot) return;
    platform::Image* icon = NewIcon(*slot, row ? row->Sprite : std::string(), nullptr);
    NewIconLabel(*slot, *icon, std::to_string(count) + "颗", 16);
}

// Moves the check mark to the chosen magic card and rewrites the magic part of the output. It runs
// for the random first choice as well as for taps on the icons.
void CSpeedDebugDialog::UIChooseMagicCard(int index) {
    if (mode != "B") return;
    if (index < 0 || index >= static_cast<int>(cacheMagicCardList.size())) return;
    platform::Object* panel = IconPanel(object());
    auto iconOf = [panel](int magic) -> platform::Object* {
        platform::Object* slot =
            panel ? panel->child(static_cast<std::size_t>(kMagicSlot + magic)) : nullptr;
        return slot ? slot->FindChild("icon") : nullptr;
    };
    // The old mark goes first and at once, so choosing the same card again doesn't leave two
    // marks. After a new report the slots have been refilled, and then there may be no mark to
    // remove.
    if (chooseMagicIndex >= 0)
        if (platform::Object* old = iconOf(chooseMagicIndex))
            if (platform::Object* gou = old->FindChild("gou")) platform::DestroyImmediate(gou);
    chooseMagicIndex = index;
    if (platform::Object* icon = iconOf(index)) {
        platform::Image* gou = CUtil::NewImage("gou", icon);
        gou->rectTransform().SetSize({40, 40});
        gou->sprite = CResources::SafeGetSprite("ui2_littleicon_gou_preload");
    }
    // Zero stars and 2 copies, without a closing bar because the gem part brings its own.
    outputString2 = CardName(cacheMagicCardList[static_cast<std::size_t>(index)]) + ",0,0,2";
    UpdateOutputText();
}
