/*
 * Expands the template of one stage into random lineups and keeps those whose win counts pass a
 * two-sided test. Starting the dialog wires the buttons and calls Go, which clears the run state
 * and lets the per-frame update work; an update makes at most one attempt, so the screen can
 * refresh between attempts. An attempt runs four batches of synchronous battles, judges the wins
 * and rewrites the info text. The copy field itself is the store of accepted lines, so clearing it
 * drops them.
 */
#include "debug_tools/CSpeedDebugDialog_SpeedVSStandaryGka.h"

#include <fmt/format.h>

#include "core/CDebug.h"
#include "debug_tools/CSpeedDebugDialog_SpeedVS.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignCatalog.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/random/Random.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

// Only the settings and the widget handles are registered under a name. The run state (isFinish,
// isUpdateDisabled and the two counters) is not in this list and is set by Go.
PLATFORM_COMPONENT(CSpeedDebugDialog_SpeedVSStandaryGka, "CSpeedDebugDialog_SpeedVSStandaryGka",
                   t.Field("systemIndex", &CSpeedDebugDialog_SpeedVSStandaryGka::systemIndex);
                   t.Field("standaryGka", &CSpeedDebugDialog_SpeedVSStandaryGka::standaryGka);
                   t.Field("txtInfo", &CSpeedDebugDialog_SpeedVSStandaryGka::txtInfo);
                   t.Field("copyAndPaste", &CSpeedDebugDialog_SpeedVSStandaryGka::copyAndPaste);
                   t.Field("returnButton", &CSpeedDebugDialog_SpeedVSStandaryGka::returnButton);
                   t.Field("againButton", &CSpeedDebugDialog_SpeedVSStandaryGka::againButton));

namespace {

constexpr const char* kStarPart = "|星芒:";

}  // namespace

void CSpeedDebugDialog_SpeedVSStandaryGka::VS(int n, const std::vector<CCardElement>& cardsA,
                                              const std::vector<CXMangElement>& starsA,
                                              const std::vector<CCardElement>& cardsB,
                                              const std::vector<CXMangElement>& starsB, int& win,
                                              int& lose) {
    const CSpeedDebugVSResult r = SpeedDebugSyncVS(n, cardsA, starsA, cardsB, starsB);
    // Battles that reach the round limit are already among the losses of A, so the separate
    // roundOut count is not passed on.
    win = r.win;
    lose = r.lose;
}

void CSpeedDebugDialog_SpeedVSStandaryGka::OnStart() {
    CUtil::ReLoadGkaXMLs();
    Init();
    Go();
}

void CSpeedDebugDialog_SpeedVSStandaryGka::Init() {
    // The clickers capture a handle instead of a bare this and resolve it at click time, so a
    // click that comes when the component is gone does nothing.
    platform::Handle<CSpeedDebugDialog_SpeedVSStandaryGka> self(this);
    SpeedDebugAddClicker(returnButton.Get(), [self] {
        if (auto* g = self.Get()) g->OnClickReturn();
    });
    SpeedDebugAddClicker(againButton.Get(), [self] {
        if (auto* g = self.Get()) g->OnClickAgain();
    });
}

void CSpeedDebugDialog_SpeedVSStandaryGka::Go() {
    bingoCount = 0;
    runCount = 0;
    isFinish = false;
    SetInfoText("");
    SetCopyText("");
    // Per-frame work is switched on last, once counters and texts are empty. Go does not call
    // Init, so a second run adds no second set of clickers.
    isUpdateDisabled = false;
}

void CSpeedDebugDialog_SpeedVSStandaryGka::OnUpdate() {
    if (isUpdateDisabled) return;
    if (bingoCount < kTargetCount) {
        RandomGkaVSStandaryGka();
        return;
    }
    // Reached one update after the twentieth lineup was accepted: the info text already carries
    // its completion mark while isFinish is still false.
    isFinish = true;
    isUpdateDisabled = true;
}

std::string CSpeedDebugDialog_SpeedVSStandaryGka::RunUtilReplaceHeroAndMagicString(
    const std::string& text) {
    // 1. The star-gem part stays as it is.
    std::string heroPart = text;
    std::string starPart;
    if (const size_t at = text.find(kStarPart); at != std::string::npos) {
        // The marker begins with the separator, so "a,1,2|b,3,4|星芒:s" splits into "a,1,2|b,3,4"
        // and "|星芒:s". The star part brings its own "|", which is why the last one of the rebuilt
        // items has to be dropped before joining.
        heroPart = text.substr(0, at);
        starPart = text.substr(at);
    }
    // 2. Every item: keyword, x, y.
    std::string result;
    for (const std::string& item : CDataTableHelper::Split(heroPart, '|')) {
        const std::vector<std::string> fields = CDataTableHelper::Split(item, ',');
        if (fields.size() != 3) {
            CDebug::LogErrorFormat("无效字段 {0}", heroPart);
            return "";
        }
        const std::vector<std::string>* ids = CDesignCatalog::GetList(fields[0]);
        if (!ids) {
            CDebug::LogErrorFormat("无效目录分类 {0}", fields[0]);
            return "";
        }
        result +=
            UtilGetCardName(UtilRandomDidInList(*ids)) + "," + fields[1] + "," + fields[2] + "|";
    }
    // 4. Joined, the final "|" dropped, the star gems appended.
    return UtilTrimStringLastChar(result, "|") + starPart;
}

bool CSpeedDebugDialog_SpeedVSStandaryGka::IsBetween(int winsAgainstN, int winsAgainstNext) {
    // Both limits are inclusive and count home and away together. For example, 4 home and 3 away
    // wins against N give 7, and 2 and 3 against N + 1 give 5, so the lineup is kept; one win more
    // against N + 1 rejects it.
    return winsAgainstN >= 7 && winsAgainstNext <= 5;
}

void CSpeedDebugDialog_SpeedVSStandaryGka::RandomGkaVSStandaryGka() {
    // 1. The template of stage N.
    const int n = standaryGka;
    // The template is read under DSYSTEMINDEX, while the two lineups it is measured against are
    // read under systemIndex.
    const auto design = CDataTableHelper::GetXMLCardElemets(CDataTable::DSYSTEMINDEX, n);
    if (!design || design->empty()) {
        CDebug::LogErrorFormat("配置不足,无法生成战力在{0}与{1}之间的关卡", n, n + 1);
        return;
    }
    // 2. The candidate and its two yardsticks.
    const std::string lineup = RunUtilReplaceHeroAndMagicString(*design);
    const auto cardsA = CDataTableHelper::GetGkaEnemyCardGroupByString(lineup);
    const auto starsA = CDataTableHelper::GetGkaXMangEquipedNyString(lineup);
    const auto cardsB = CDataTableHelper::GetGkaEnemyCardGroup(systemIndex, n);
    const auto starsB = CDataTableHelper::GetGkaXMangEquiped(systemIndex, n);
    const auto cardsC = CDataTableHelper::GetGkaEnemyCardGroup(systemIndex, n + 1);
    const auto starsC = CDataTableHelper::GetGkaXMangEquiped(systemIndex, n + 1);
    // 3. Home and away against each.
    int w1 = 0, l1 = 0, w2 = 0, l2 = 0, w3 = 0, l3 = 0, w4 = 0, l4 = 0;
    VS(kBattlesPerRun, cardsA, starsA, cardsB, starsB, w1, l1);
    // The sides are swapped here and in the fourth batch, so the candidate is side B and its wins
    // are the losses reported for A: l2 and l4, not w2 and w4.
    VS(kBattlesPerRun, cardsB, starsB, cardsA, starsA, w2, l2);
    VS(kBattlesPerRun, cardsA, starsA, cardsC, starsC, w3, l3);
    VS(kBattlesPerRun, cardsC, starsC, cardsA, starsA, w4, l4);
    // 4, 5. Kept when it beats N often enough and N + 1 seldom enough.
    if (IsBetween(w1 + l2, w3 + l4)) {
        // The four scores are written from the candidate's view, wins first: home and away against
        // N, then home and away against N + 1. The away pairs are therefore l2/w2 and l4/w4. The
        // lineup follows the "#".
        SetCopyText(CopyText() + fmt::format("{}/{}|{}/{}|{}/{}|{}/{}#{}\n", w1, l1, l2, w2, w3, l3,
                                             l4, w4, lineup));
        ++bingoCount;
    }
    // 6.
    ++runCount;
    // Called after runCount was raised, so the rate includes the attempt just made.
    UpdateInfo();
}

void CSpeedDebugDialog_SpeedVSStandaryGka::UpdateInfo() {
    if (runCount == 0) {
        SetInfoText("");
        return;
    }
    // The cast avoids integer division, and the result is cut, not rounded: 3 accepted out of 40
    // is 7.5 and shows as 7. The check for zero runs above keeps the division defined.
    const int rate = static_cast<int>(static_cast<double>(bingoCount) / runCount * 100.0);
    std::string text = fmt::format("同级PK主场/客场|跨级PK主场/客场\n符合率:{0}{1}\n", rate, "%");
    if (bingoCount >= kTargetCount) text += "[完成]";
    SetInfoText(std::move(text));
}

void CSpeedDebugDialog_SpeedVSStandaryGka::OutputInfo() {
    SetCopyText("输出:\n");
}

void CSpeedDebugDialog_SpeedVSStandaryGka::OnClickReturn() {
    CUtil::ReLoadGkaXMLs();
    platform::Destroy(&object());
}

void CSpeedDebugDialog_SpeedVSStandaryGka::OnClickAgain() {
    CUtil::ReLoadGkaXMLs();
    // Go leaves systemIndex and standaryGka alone, so the new run measures against the same two
    // stages.
    Go();
}

std::string CSpeedDebugDialog_SpeedVSStandaryGka::UtilRandomDidInList(
    const std::vector<std::string>& list) {
    // An empty list has no index to draw, so it is answered before the random call.
    if (list.empty()) return "";
    return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
}

std::string CSpeedDebugDialog_SpeedVSStandaryGka::UtilTrimStringLastChar(
    const std::string& text, const std::string& ending) {
    // The length check comes first because the subtraction below is unsigned and would wrap for a
    // text shorter than the ending. One ending at most is removed: "a||" becomes "a|".
    if (ending.empty() || text.size() < ending.size()) return text;
    if (text.compare(text.size() - ending.size(), ending.size(), ending) != 0) return text;
    return text.substr(0, text.size() - ending.size());
}

std::string CSpeedDebugDialog_SpeedVSStandaryGka::UtilGetCardName(const std::string& did) {
    return CDataTable::GetCardName(did).value_or("");
}

std::string CSpeedDebugDialog_SpeedVSStandaryGka::CopyText() const {
    const platform::InputField* f = copyAndPaste.Get();
    return f ? f->text() : std::string();
}

std::string CSpeedDebugDialog_SpeedVSStandaryGka::InfoText() const {
    const platform::RichText* t = txtInfo.Get();
    return t ? t->text : std::string();
}

void CSpeedDebugDialog_SpeedVSStandaryGka::SetCopyText(std::string text) {
    // Without an input field the text is dropped, and CopyText then reads as empty.
    if (platform::InputField* f = copyAndPaste.Get()) f->SetText(std::move(text));
}

void CSpeedDebugDialog_SpeedVSStandaryGka::SetInfoText(std::string text) {
    if (platform::RichText* t = txtInfo.Get()) t->SetText(std::move(text));
}
