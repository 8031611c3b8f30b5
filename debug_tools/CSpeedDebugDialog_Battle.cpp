// The balancing console's batch battles and stage generation: the pair comparisons it
// runs itself, the runners and generators it starts as its children, the visible battle
// of two stages and the big-battle lineup writer.

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>

#include "battle_rules/CCardBattle.h"
#include "battle_view/CCardBattleA.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "debug_tools/CSpeedDebugDialog.h"
#include "debug_tools/CSpeedDebugDialog_SpeedVS.h"
#include "debug_tools/CSpeedDebugDialog_SpeedVSStandaryGka.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignCatalog.h"
#include "design_data/CDesignTables.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/random/Random.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"

namespace {

// Battles per direction of one pair in the console's own comparisons.
constexpr int kSyncBattlesPerSide = 5;
// Upper bound for the key scans of the design and J stage tables; both scans end sooner at the
// first gap.
constexpr int kMaxDesignRows = 998;
// The stage generator chain works through standard stages up to this one.
constexpr int kChainLastStage = 13;

// A whole decimal number, or none; the console's commands are typed by hand.
std::optional<int> ToInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // "12a" stops before the end and "99999999999" sets ec, so both count as no number. A leading
    // minus is accepted, a plus sign or a space is not.
    auto [p, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return value;
}

// Instantiates the template under the console's transform. A missing resource manager and a
// missing template both log the error and give null, so callers check before they fill in the
// run's parameters.
template <typename T>
T* CreateChild(CSpeedDebugDialog& console, const char* templ) {
    CResources* res = CMain::resources;
    T* c = res ? res->InstantiateResource<T>(templ, &console.transform()) : nullptr;
    if (!c) CDebug::LogErrorFormat("CSpeedDebugDialog: template {0} missing", templ);
    return c;
}

// A missing stage becomes an empty text, so callers can't tell it from a stage with empty
// elements.
std::string CardElementsOf(int systemIndex, int gkaIndex) {
    return CDataTableHelper::GetXMLCardElemets(systemIndex, gkaIndex).value_or("");
}

}  // namespace

// ---- batch battles ----

void CSpeedDebugDialog::VS(int count, const std::vector<CCardElement>& cardsA,
                           const std::vector<CXMangElement>& starsA,
                           const std::vector<CCardElement>& cardsB,
                           const std::vector<CXMangElement>& starsB, int& win, int& lose) {
    // The two results are overwritten, not added to; BatchVS_ONE does the summing.
    const CSpeedDebugVSResult r = SpeedDebugSyncVS(count, cardsA, starsA, cardsB, starsB);
    win = r.win;
    lose = r.lose;
}

// Plays every ordered pair of different entries through BatchVS_ONE, which credits just the first
// of the two. With 3 entries that is 6 calls of 10 requested battles, 60 in all, and an entry's
// score comes from the 20 in which it was p.
void CSpeedDebugDialog::SyncVS(const std::vector<int>& gkaIndexes,
                               const std::vector<std::string>& cardElements, std::vector<int>* wins,
                               std::vector<int>* loses) {
    // The shorter list decides, so surplus entries of the longer one are ignored.
    const size_t n = std::min(gkaIndexes.size(), cardElements.size());
    std::vector<int> w(n, 0), l(n, 0);
    for (size_t p = 0; p < n; ++p) {
        for (size_t q = 0; q < n; ++q) {
            if (p == q) continue;
            BatchVS_ONE(static_cast<int>(p), static_cast<int>(q), gkaIndexes, cardElements, w, l);
        }
    }
    // With both vectors given the scores are appended and the console's texts stay untouched,
    // which SyncVSWithMaterial relies on. If either is null, the scores go to the texts instead.
    if (wins && loses) {
        wins->insert(wins->end(), w.begin(), w.end());
        loses->insert(loses->end(), l.begin(), l.end());
        return;
    }
    // The report is added to the text already shown, while the copy field is replaced.
    std::string report = ReportText() + "同步运算战斗模块(SyncVS):\n" + "得分:\n";
    std::string copy;
    for (size_t p = 0; p < n; ++p) {
        // Wins come first, then wins plus losses as the number of battles.
        report += fmt::format("[第{}关]{}/{}\n", gkaIndexes[p], w[p], w[p] + l[p]);
        copy += cardElements[p] + "\n";
    }
    SetReportText(report);
    SetCopyText(copy);
}

// Plays both directions and credits p alone. In the second call q is the first side, so l2 counts
// as wins of p and w2 as its losses: 3:2 followed by 4:1 gives p 3 + 1 = 4 wins and 2 + 4 = 6
// losses. The indexes must lie inside cardElements and both score vectors.
void CSpeedDebugDialog::BatchVS_ONE(int p, int q, const std::vector<int>& gkaIndexes,
                                    const std::vector<std::string>& cardElements,
                                    std::vector<int>& wins, std::vector<int>& loses) {
    (void)gkaIndexes;
    const std::string& textP = cardElements[static_cast<size_t>(p)];
    const std::string& textQ = cardElements[static_cast<size_t>(q)];
    const auto cardsP = CDataTableHelper::GetGkaEnemyCardGroupByString(textP);
    const auto starsP = CDataTableHelper::GetGkaXMangEquipedNyString(textP);
    const auto cardsQ = CDataTableHelper::GetGkaEnemyCardGroupByString(textQ);
    const auto starsQ = CDataTableHelper::GetGkaXMangEquipedNyString(textQ);
    int w1 = 0, l1 = 0, w2 = 0, l2 = 0;
    VS(kSyncBattlesPerSide, cardsP, starsP, cardsQ, starsQ, w1, l1);
    VS(kSyncBattlesPerSide, cardsQ, starsQ, cardsP, starsP, w2, l2);
    wins[static_cast<size_t>(p)] += w1 + l2;
    loses[static_cast<size_t>(p)] += l1 + w2;
}

// Compares stage n of the given system with up to seven main-line stages around ratio * n. For the
// J system and n = 4 the centre is 60, so the opponents are 40, 50, 55, 60, 65, 70 and 80.
void CSpeedDebugDialog::SyncVSWithMaterial(int systemIndex, int n) {
    // 1.
    SetReportText("");
    const int64_t ratio = systemIndex == CDataTable::JSYSTEMINDEX ? 15 : 10;
    const std::string material = CardElementsOf(systemIndex, n);
    std::string report;
    // 2, 3. The main-line stages around the one the fixed ratio pairs with n.
    for (const int o : {-20, -10, -5, 0, 5, 10, 20}) {
        // The product is 64 bits wide, so a large n can't overflow before the range check. With
        // ratio 10 and n = 1 the offsets -20 and -10 give -10 and 0, which are skipped.
        const int64_t m = ratio * n + o;
        if (m < 1 || m > CDataTable::ZMAXGKA_INDEX) continue;
        const int main = static_cast<int>(m);
        // Fresh for each opponent because SyncVS appends; indexes 0 and 1 below would otherwise
        // still read the first opponent's scores.
        std::vector<int> wins, loses;
        SyncVS({main, n}, {CardElementsOf(CDataTable::ZSYSTEMINDEX, main), material}, &wins,
               &loses);
        // Entry 0 is the main-line stage and entry 1 the stage under test, whose wins are printed
        // first. The two numbers come from separate series, so they need not add up to 10. The
        // four stars mark the centre stage.
        report += fmt::format("vs 主线第{0}关 {1}:{2}", main, wins[1], wins[0]);
        report += o == 0 ? " ****\n" : "\n";
    }
    SetReportText(report);
}

void CSpeedDebugDialog::RunBattleVS(int startGka, int endGka, const std::string& vsType) {
    auto* r = CreateChild<CSpeedDebugDialog_SpeedVS>(*this, CSpeedDebugDialog_SpeedVS::kTemplate);
    if (!r) return;
    r->batchVSStartI = startGka;
    r->batchVSEndI = endGka;
    r->vsType = vsType;
}

// The runner gets an explicit list of stages instead of a start and an end; its range fields keep
// their own values.
void CSpeedDebugDialog::RunBattleVSWithDeque(const std::vector<int>& gkaIndexes) {
    auto* r = CreateChild<CSpeedDebugDialog_SpeedVS>(*this, CSpeedDebugDialog_SpeedVS::kTemplate);
    if (!r) return;
    r->vsType = "deque";
    r->paramDQ = gkaIndexes;
}

void CSpeedDebugDialog::RunBattleVSQ(int startGka, int endGka, const std::string& vsType) {
    auto* r = CreateChild<CSpeedDebugDialog_SpeedVS>(*this, CSpeedDebugDialog_SpeedVS::kTemplate);
    if (!r) return;
    r->batchVSStartI = startGka;
    r->batchVSEndI = endGka;
    // This is the one difference from RunBattleVS, which leaves the runner's system as the
    // template has it.
    r->systemIndex = CDataTable::QSYSTEMINDEX;
    r->vsType = vsType;
}

void CSpeedDebugDialog::RunBattleVST() {
    // The last standard stage: keys 1, 2, ... below the row count, up to the first gap.
    int end = 1;
    const int rows = static_cast<int>(CTSystemGka::GetList().size());
    for (int key = 1; key < rows; ++key) {
        auto row = CTSystemGka::GetData(std::to_string(key));
        if (!row) {
            CDebug::LogFormat("无第{0}关的配置", key);
            break;
        }
        // A row without card elements ends the range just as a missing row does.
        if (row->cardElements.empty()) {
            CDebug::LogFormat("第{0}关的cardElements为空", key);
            break;
        }
        // The end is the row's own gkaIndex, not the key it was found under. If the very first key
        // fails, end stays 1 and the run covers 1 to 1.
        end = CDataTableHelper::ParseInt(row->gkaIndex);
    }
    CDebug::LogFormat("读取tsystem_gka.xml关卡{0}=>{1}", 1, end);
    auto* r = CreateChild<CSpeedDebugDialog_SpeedVS>(*this, CSpeedDebugDialog_SpeedVS::kTemplate);
    if (!r) return;
    r->batchVSStartI = 1;
    r->batchVSEndI = end;
    r->systemIndex = CDataTable::TSYSTEMINDEX;
    r->vsType = "";
}

// A nonzero n runs that single stage, without checking here that it exists. Zero stands for stage
// 1 up to the last one before a missing or empty row: with rows 1 to 7 filled and row 8 empty the
// range is 1 to 7.
void CSpeedDebugDialog::RunBattleVSTvsJ(int n) {
    int start = n, end = n;
    if (n == 0) {
        start = 1;
        end = 0;
        for (int k = 1; k <= kMaxDesignRows; ++k) {
            auto row = CJSystemGka::GetData(std::to_string(k));
            if (!row || row->cardElements.empty()) break;
            end = k;
        }
        // No usable row was found, so no runner is created.
        if (end == 0) return;
    }
    auto* r = CreateChild<CSpeedDebugDialog_SpeedVS>(*this, CSpeedDebugDialog_SpeedVS::kTemplate);
    if (!r) return;
    r->batchVSStartI = start;
    r->batchVSEndI = end;
    r->systemIndex = CDataTable::JSYSTEMINDEX;
    r->vsType = "tVSj";
}

// Reads a command such as "3-5" as T stage 3 against J stage 5 and starts that battle on screen.
// Pieces after the second are ignored.
void CSpeedDebugDialog::GoVS() {
    const std::vector<std::string> pieces = CDataTableHelper::Split(CommandText(), '-');
    if (pieces.size() < 2) return;
    const auto a = ToInt(pieces[0]);
    const auto b = ToInt(pieces[1]);
    if (!a || !b) return;
    const auto cardsA = CDataTableHelper::GetGkaEnemyCardGroup(CDataTable::TSYSTEMINDEX, *a);
    const auto starsA = CDataTableHelper::GetGkaXMangEquiped(CDataTable::TSYSTEMINDEX, *a);
    const auto cardsB = CDataTableHelper::GetGkaEnemyCardGroup(CDataTable::JSYSTEMINDEX, *b);
    const auto starsB = CDataTableHelper::GetGkaXMangEquiped(CDataTable::JSYSTEMINDEX, *b);
    // The layers are cleared after both numbers have parsed, so a mistyped command leaves the
    // screen as it was.
    if (CCanvas* canvas = CUI::canvas.Get()) {
        canvas->CleanLayer(CUI::LAYER_UI_LAYER1);
        canvas->CleanLayer(CUI::LAYER_UI_LAYER2);
    }
    CResources* res = CMain::resources;
    platform::Object* o = res ? res->InstantiateResource("CCardBattleA", nullptr) : nullptr;
    if (!o) {
        CDebug::LogError("CSpeedDebugDialog: template CCardBattleA missing");
        return;
    }
    o->SetName("CCardBattleA");
    // System 0: the battle root plays the battle made here instead of a stage's.
    if (auto* root = o->GetComponent<CCardBattleA>()) root->systemIndex = 0;
    // Comes after the root exists and has its systemIndex; when the template is missing the method
    // has already returned and no battle is made.
    CCardBattle::CreateTrainSpeedBattle(cardsA, starsA, cardsB, starsB);
}

// ---- stage generation ----

void CSpeedDebugDialog::RunBattleGenGka(int paramGka, int paramCount) {
    (void)paramCount;
    auto* g = CreateChild<CSpeedDebugDialog_SpeedVSStandaryGka>(
        *this, CSpeedDebugDialog_SpeedVSStandaryGka::kTemplate);
    if (!g) return;
    // ChainStageGenerator later finds this child by its type and waits for its isFinish.
    g->systemIndex = CDataTable::TSYSTEMINDEX;
    g->standaryGka = paramGka;
}

// Turns each design row into one line of the copy field: a header with wanted and drawn counts,
// the drawn cards with their stars, and the row's star-gem part. The card draws are random, so
// repeated runs can give different lines.
void CSpeedDebugDialog::GenXMangGka() {
    // 1.
    SetReportText("");
    SetCopyText("");
    CUtil::ReLoadGkaXMLs();
    // 2. The design rows up to the first gap.
    int first = 0, last = 0;
    for (int k = 1; k <= kMaxDesignRows; ++k) {
        if (!CXSystemGkaDesign::GetData(std::to_string(k))) break;
        if (first == 0) first = k;
        last = k;
    }
    // Keys are tried from 1, so first is either 1 or still 0; 0 means there is nothing to
    // generate, and the texts stay cleared.
    if (first == 0) return;
    SetReportText(ReportText() + fmt::format("生成星芒关卡{0}->{1}\n", first, last));
    // 3.
    std::string copy;
    for (int j = first; j <= last; ++j) {
        auto row = CXSystemGkaDesign::GetData(std::to_string(j));
        if (!row) continue;
        // 3.1
        const int n = CDataTableHelper::ParseInt(row->avgCnt);
        // 3.2 The star total before "星#", and the star-gem part.
        const std::string& cells = row->cardElements;
        // For "12星#...|星芒:..." the star total is 12. Without the "星#" marker it stays 0.
        int stars = 0;
        if (const size_t at = cells.find("星#"); at != std::string::npos) {
            stars = CDataTableHelper::ParseInt(cells.substr(0, at));
        }
        std::string starPart;
        // The part is kept with its leading bar, so it can follow the trimmed card entries
        // directly.
        if (const size_t at = cells.find("|星芒:"); at != std::string::npos) {
            starPart = cells.substr(at);
        }
        // 3.3
        CardStore store;
        // An unknown keyword is logged and yields no candidates, so its draw returns 0 and the
        // other kinds are still drawn.
        auto listOf = [](const char* keyword) {
            const std::vector<std::string>* ids = CDesignCatalog::GetList(keyword);
            if (!ids) CDebug::LogErrorFormat("无效目录分类 {0}", keyword);
            return ids ? *ids : std::vector<std::string>{};
        };
        // The three draws share one store, so the limit of 5 copies holds for an id across all of
        // them, even if it stands in several lists.
        const int f = DrawXMangCard(store, listOf("前排"), n, 5);
        const int b = DrawXMangCard(store, listOf("后排"), n, 5);
        const int m = DrawXMangCard(store, listOf("魔法"), n, 5);
        // 3.4
        std::string entries;
        for (const auto& [did, copies] : store) {
            auto card = CCardDesignData::GetData(did);
            int type = 0;
            if (!card) {
                CDebug::LogErrorFormat("无法获取did为{0}的设计数据", did);
            } else if (card->Type == "1" || card->Type == "2" || card->Type == "3") {
                type = card->Type[0] - '0';
            }
            int hpStar = 0, atkStar = 0;
            // Cards of type 3 keep 0 and 0. The others are each split from the row's full star
            // total, not from a shared remainder.
            if (type != 3) CDataTable::SplitStar(std::to_string(type), stars, hpStar, atkStar);
            entries += fmt::format("{},{},{},{}|", card ? card->Name : std::string(), hpStar,
                                   atkStar, copies);
        }
        // 3.5
        copy += fmt::format("要:{}前:{}后:{}魔:{}#", 3 * n, f, b, m) +
                CSpeedDebugDialog_SpeedVSStandaryGka::UtilTrimStringLastChar(entries, "|") +
                starPart + "\n";
    }
    SetCopyText(copy);
}

// Draws up to count cards at random and records the copies in store. An id already at the limit is
// dropped from the candidates without counting as a draw, so the loop ends when either count or
// the candidates run out. Two ids new to the store, a count of 12 and a limit of 5 return 10. The
// candidates are taken by value, which keeps the caller's list intact.
int CSpeedDebugDialog::DrawXMangCard(CardStore& store, std::vector<std::string> candidates,
                                     int count, int oneCardSameCount) {
    int drawn = 0;
    while (drawn < count && !candidates.empty()) {
        const size_t k =
            static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())));
        // A copy, since the erase below would invalidate a reference into the vector.
        const std::string did = candidates[k];
        const int* copies = store.get(did);
        if (copies && *copies >= oneCardSameCount) {
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        ++store[did];
        ++drawn;
    }
    return drawn;
}

namespace {

// The shared walk of the unused expanders: items of `fields` fields whose first is a
// catalogue keyword; format makes an item from the chosen id and the item's fields.
std::string ExpandItems(
    const std::string& input, size_t fields,
    const std::function<std::string(const std::string& id, const std::vector<std::string>& item)>&
        format) {
    std::string out;
    for (const std::string& item : CDataTableHelper::Split(input, '|')) {
        const std::vector<std::string> f = CDataTableHelper::Split(item, ',');
        // One bad item discards everything expanded so far and gives an empty result, not a
        // partial one.
        if (f.size() != fields) {
            CDebug::LogErrorFormat("无效字段 {0}", input);
            return "";
        }
        const std::vector<std::string>* ids = CDesignCatalog::GetList(f[0]);
        if (!ids) {
            CDebug::LogErrorFormat("无效目录分类 {0}", f[0]);
            return "";
        }
        // The id is picked anew for each item, so a keyword that appears twice can give two
        // different cards.
        out += format(CSpeedDebugDialog_SpeedVSStandaryGka::UtilRandomDidInList(*ids), f) + "|";
    }
    return CSpeedDebugDialog_SpeedVSStandaryGka::UtilTrimStringLastChar(out, "|");
}

}  // namespace

std::string CSpeedDebugDialog::RunUtilReplaceHeroString(const std::string& input) {
    return ExpandItems(input, 4, [](const std::string& id, const std::vector<std::string>& f) {
        return CSpeedDebugDialog_SpeedVSStandaryGka::UtilGetCardName(id) + "," + f[1] + "," + f[2] +
               "," + f[3];
    });
}

std::string CSpeedDebugDialog::RunUtilReplaceMagicString(const std::string& input) {
    return ExpandItems(input, 2, [](const std::string& id, const std::vector<std::string>& f) {
        return CSpeedDebugDialog_SpeedVSStandaryGka::UtilGetCardName(id) + ",0,0," + f[1];
    });
}

std::string CSpeedDebugDialog::RunUtilReplaceXMangString(const std::string& input) {
    return ExpandItems(input, 2, [](const std::string& id, const std::vector<std::string>& f) {
        return CDataTable::GetXMangName(id).value_or("") + "," + f[1];
    });
}

void CSpeedDebugDialog::RunMakeZSystemGkaByStandaryGka(int startGka, int endGka) {
    (void)startGka;
    (void)endGka;
}

// Advances the chain by one stage once the running generator has finished; until then a call does
// nothing. The command field holds the chain's position, so editing it while a generator runs
// changes which stage comes next.
void CSpeedDebugDialog::ChainStageGenerator() {
    auto* g = object().GetComponentInChildren<CSpeedDebugDialog_SpeedVSStandaryGka>();
    // Destruction is deferred, so a finished generator can still be found by a later call. Without
    // the pending check that call would advance the chain a second time.
    if (!g || !g->isFinish || g->object().IsDestroyPending()) return;
    platform::Destroy(&g->object());
    int n = 0;
    // Text that is no number also ends the chain. "12" still goes on to 13, while "13" stops.
    if (!NumberArg(CommandText(), n) || n >= kChainLastStage) return;
    SetCommandText(std::to_string(n + 1));
    RunBattleGenGka(n + 1, 0);
}
