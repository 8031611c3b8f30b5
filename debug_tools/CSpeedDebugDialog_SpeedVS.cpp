/*
 * Plays automated card battles between pairs of enemy stages and reports how often each side won.
 * Starting or restarting a run sizes the score tables and then fills a pair queue according to
 * vsType. From there OnUpdate takes one pair per call, plays it synchronously with both seatings,
 * and adds to the scores or the text. When the queue is empty, the final report is written and
 * updating stops until a restart. The queue computes its pairs from a cursor instead of storing
 * them, except for an explicit list, so a large range costs no memory.
 */
#include "debug_tools/CSpeedDebugDialog_SpeedVS.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleField.h"
#include "core/CDebug.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "ui/CImageClicker.h"

// The registered fields are the inputs of a run (mode, range, list, system) and the widgets it
// uses. The queue, the scores and the finish flags are not among them, because InitScores and Go
// rebuild those for each run.
PLATFORM_COMPONENT(CSpeedDebugDialog_SpeedVS, "CSpeedDebugDialog_SpeedVS",
                   t.Field("batchVSStartI", &CSpeedDebugDialog_SpeedVS::batchVSStartI);
                   t.Field("batchVSEndI", &CSpeedDebugDialog_SpeedVS::batchVSEndI);
                   t.Field("systemIndex", &CSpeedDebugDialog_SpeedVS::systemIndex);
                   t.Field("paramDQ", &CSpeedDebugDialog_SpeedVS::paramDQ);
                   t.Field("txtInfo", &CSpeedDebugDialog_SpeedVS::txtInfo);
                   t.Field("copyAndPaste", &CSpeedDebugDialog_SpeedVS::copyAndPaste);
                   t.Field("returnButton", &CSpeedDebugDialog_SpeedVS::returnButton);
                   t.Field("againButton", &CSpeedDebugDialog_SpeedVS::againButton);
                   t.Field("vsType", &CSpeedDebugDialog_SpeedVS::vsType));

namespace {

// Round index from which a battle also counts as a round-out: 49 does not count, 50 does.
constexpr int kRoundOut = 50;

}  // namespace

// Does nothing for a null button. A clicker already on the object is reused, so calling this again
// does not stack a second component.
void SpeedDebugAddClicker(platform::Image* button, std::function<void()> onClick) {
    if (!button) return;
    platform::Object& o = button->object();
    auto* clicker = o.GetComponent<CImageClicker>();
    if (!clicker) clicker = o.AddComponent<CImageClicker>();
    clicker->SetScale(0.95f);
    clicker->SetCallback(
        [onClick = std::move(onClick)](std::any, std::vector<std::any>&) { onClick(); }, nullptr);
}

// ---- the synchronous battle ----

CSpeedDebugVSResult SpeedDebugSyncVS(int n, const std::vector<CCardElement>& cardsA,
                                     const std::vector<CXMangElement>& starsA,
                                     const std::vector<CCardElement>& cardsB,
                                     const std::vector<CXMangElement>& starsB) {
    // The tallies are from the view of cardsA. A round-out is counted on top of the win or loss,
    // not instead of it, so win + lose + roundOut can exceed n.
    CSpeedDebugVSResult r;
    for (int k = 0; k < n; ++k) {
        CCardBattle* battle = CCardBattle::CreateTrainSpeedBattle(cardsA, starsA, cardsB, starsB);
        // A battle that could not be created is skipped, not retried, so win + lose may end up
        // below n.
        if (!battle) continue;
        battle->bDebugMode = true;
        // Start, field access and end are static calls that work on the current battle, so battles
        // must run strictly one after another. The result is read right after this call, which
        // therefore has to play the battle to its end.
        CCardBattle::StartCardBattle();
        if (const CCardBattleField* field = CCardBattle::GetCardBattleField()) {
            if (field->isWin) {
                ++r.win;
            } else {
                ++r.lose;
            }
            if (field->roundIndex >= kRoundOut) ++r.roundOut;
        }
        // Runs even when there was no field to read, so the current battle is closed before the
        // next one is created.
        CCardBattle::EndCardBattle();
    }
    return r;
}

// ---- the pair queue ----

void CSpeedDebugPairQueue::SetRange(Kind kind, int start, int end) {
    // Clear resets the cursor to the first position. The setters call it before storing their own
    // values and skip the diagonal last, since that step needs the final count.
    Clear();
    kind_ = kind;
    domain_ = Domain::Range;
    start_ = start;
    // Both ends are included: 5 to 8 gives 4 values. The subtraction is done in 64 bits because
    // the width of a full int range does not fit in an int. A reversed range gives an empty queue.
    count_ = end >= start ? static_cast<int64_t>(end) - start + 1 : 0;
    SkipDiagonal();
}

void CSpeedDebugPairQueue::SetTens(Kind kind, int count) {
    Clear();
    kind_ = kind;
    domain_ = Domain::Tens;
    // A count of 3 yields the values 10, 20 and 30; a negative count is treated as empty.
    count_ = std::max(count, 0);
    SkipDiagonal();
}

void CSpeedDebugPairQueue::SetList(Kind kind, std::vector<int> values) {
    Clear();
    kind_ = kind;
    domain_ = Domain::List;
    values_ = std::move(values);
    count_ = static_cast<int64_t>(values_.size());
    SkipDiagonal();
}

void CSpeedDebugPairQueue::SetPairs(std::vector<std::pair<int, int>> pairs) {
    Clear();
    kind_ = Kind::Explicit;
    pairs_ = std::move(pairs);
}

// Leaves an explicit queue with no pairs, the state in which HasPair is false.
void CSpeedDebugPairQueue::Clear() {
    kind_ = Kind::Explicit;
    domain_ = Domain::None;
    start_ = 0;
    count_ = 0;
    values_.clear();
    pairs_.clear();
    p_ = q_ = 0;
}

// Number of values on one axis, not the number of pairs. Explicit queues have no domain and report
// 0 here; Remaining uses the length of their pair list instead.
int64_t CSpeedDebugPairQueue::Size() const {
    return domain_ == Domain::None ? 0 : count_;
}

// Maps a cursor position to a stage number. Positions must lie within Size(), as the list case
// indexes without a check.
int CSpeedDebugPairQueue::Value(int64_t pos) const {
    switch (domain_) {
        case Domain::Range:
            return static_cast<int>(start_ + pos);
        case Domain::Tens:
            return static_cast<int>(10 * (pos + 1));
        case Domain::List:
            return values_[static_cast<size_t>(pos)];
        case Domain::None:
            break;
    }
    return 0;
}

// Moves an ordered cursor off a position that would pair a value with itself. One step is enough:
// the cursor lands either at column p_ + 1 or at column 0 of the next row, and neither is on the
// diagonal. With a single value it runs straight past the end, leaving no pairs. Positions are
// compared, not values.
void CSpeedDebugPairQueue::SkipDiagonal() {
    if (kind_ != Kind::Ordered) return;
    if (p_ < Size() && q_ == p_) {
        ++q_;
        if (q_ >= Size()) {
            ++p_;
            q_ = 0;
        }
    }
}

bool CSpeedDebugPairQueue::HasPair() const {
    return Remaining() > 0;
}

// Call only while HasPair() is true; the position is not checked here.
std::pair<int, int> CSpeedDebugPairQueue::Front() const {
    switch (kind_) {
        case Kind::Explicit:
            return pairs_[static_cast<size_t>(p_)];
        case Kind::Diagonal:
            return {Value(p_), Value(p_)};
        case Kind::Ordered:
            return {Value(p_), Value(q_)};
    }
    return {0, 0};
}

// Ordered pairs advance along the row first. Three values give positions (0,1), (0,2), (1,0),
// (1,2), (2,0), (2,1). Popping an empty queue changes nothing.
void CSpeedDebugPairQueue::PopFront() {
    if (!HasPair()) return;
    if (kind_ != Kind::Ordered) {
        ++p_;
        return;
    }
    ++q_;
    if (q_ >= Size()) {
        ++p_;
        q_ = 0;
    }
    SkipDiagonal();
}

int64_t CSpeedDebugPairQueue::Remaining() const {
    switch (kind_) {
        case Kind::Explicit:
            return static_cast<int64_t>(pairs_.size()) - p_;
        case Kind::Diagonal:
            return Size() - p_;
        case Kind::Ordered: {
            const int64_t n = Size();
            if (p_ >= n) return 0;
            // Pairs of the rows after p_, then what is left of row p_ (its diagonal skipped).
            // Saturates: a queue over the whole int range has more pairs than int64 holds.
            const int64_t inRow = (n - q_) - (q_ <= p_ ? 1 : 0);
            // With n = 3 at the start (p_ = 0, q_ = 1), row 0 has 2 pairs left and the 2 later
            // rows hold 2 each, so the total is 6. Each full row has n - 1 pairs because its
            // diagonal is left out.
            int64_t later = 0, total = 0;
            if (__builtin_mul_overflow(n - p_ - 1, n - 1, &later) ||
                __builtin_add_overflow(later, inRow, &total))
                return INT64_MAX;
            return total;
        }
    }
    return 0;
}

// ---- the runner ----

void CSpeedDebugDialog_SpeedVS::VS(int n, const std::vector<CCardElement>& cardsA,
                                   const std::vector<CXMangElement>& starsA,
                                   const std::vector<CCardElement>& cardsB,
                                   const std::vector<CXMangElement>& starsB, int& win, int& lose,
                                   int& roundOut) {
    const CSpeedDebugVSResult r = SpeedDebugSyncVS(n, cardsA, starsA, cardsB, starsB);
    win = r.win;
    lose = r.lose;
    roundOut = r.roundOut;
}

void CSpeedDebugDialog_SpeedVS::OnStart() {
    // The tables are reloaded before any stage is read, so the battles use the current data. Init
    // is called only here, while a restart repeats just the scores and the queue.
    CUtil::ReLoadGkaXMLs();
    Init();
    InitScores();
    Go();
}

void CSpeedDebugDialog_SpeedVS::Init() {
    // The callbacks hold a handle and resolve it on each click, so a click that finds the
    // component gone does nothing.
    platform::Handle<CSpeedDebugDialog_SpeedVS> self(this);
    SpeedDebugAddClicker(returnButton.Get(), [self] {
        if (CSpeedDebugDialog_SpeedVS* r = self.Get()) r->OnClickReturn();
    });
    SpeedDebugAddClicker(againButton.Get(), [self] {
        if (CSpeedDebugDialog_SpeedVS* r = self.Get()) r->OnClickAgain();
    });
}

// Number of score slots for the current mode. InitScores and Go both rely on it, so that the
// tables and the queue agree on whether a run is allowed. An unknown mode has 0 slots.
int64_t CSpeedDebugDialog_SpeedVS::EntryCount() const {
    if (vsType.empty() || vsType == "tVSj") {
        return batchVSEndI >= batchVSStartI ? static_cast<int64_t>(batchVSEndI) - batchVSStartI + 1
                                            : 0;
    }
    if (vsType == "single") return 2;
    if (vsType == "deque") return static_cast<int64_t>(paramDQ.size());
    if (vsType == "z") return std::max(CDataTable::ZMAXGKA_INDEX / 10, 0);
    return 0;
}

void CSpeedDebugDialog_SpeedVS::InitScores() {
    scores.clear();
    scores2.clear();
    const int64_t n = EntryCount();
    // Checked before allocating. The tables stay empty when the limit is exceeded, and Go applies
    // the same limit and queues nothing.
    if (n > kMaxScoreEntries) {
        CDebug::LogErrorFormat("CSpeedDebugDialog_SpeedVS: {0} score entries asked, at most {1}", n,
                               kMaxScoreEntries);
        return;
    }
    scores.assign(static_cast<size_t>(n), 0);
    scores2.assign(static_cast<size_t>(n), 0);
}

void CSpeedDebugDialog_SpeedVS::Go() {
    SetCopyText("");
    batchVSDeque.Clear();
    isFinish = false;
    using Kind = CSpeedDebugPairQueue::Kind;
    // A run over the limit, or with an unknown mode, leaves the queue empty, so the next OnUpdate
    // goes directly to the finishing step.
    if (EntryCount() <= kMaxScoreEntries) {
        if (vsType.empty()) {
            batchVSDeque.SetRange(Kind::Ordered, batchVSStartI, batchVSEndI);
        } else if (vsType == "single") {
            // Both orders are queued because a pair scores only its first stage.
            batchVSDeque.SetPairs({{batchVSStartI, batchVSEndI}, {batchVSEndI, batchVSStartI}});
        } else if (vsType == "deque") {
            batchVSDeque.SetList(Kind::Ordered, paramDQ);
        } else if (vsType == "tVSj") {
            // TvsJ writes its heading only when this text is empty, so clearing it makes a
            // restarted run begin with the heading again.
            SetInfoText("");
            batchVSDeque.SetRange(Kind::Diagonal, batchVSStartI, batchVSEndI);
        } else if (vsType == "z") {
            batchVSDeque.SetTens(Kind::Ordered, CDataTable::ZMAXGKA_INDEX / 10);
        } else {
            CDebug::LogErrorFormat("CSpeedDebugDialog_SpeedVS: unknown vsType {0}", vsType);
        }
    }
    isUpdateDisabled = false;
}

void CSpeedDebugDialog_SpeedVS::OnUpdate() {
    if (isUpdateDisabled) return;
    if (!batchVSDeque.HasPair()) {
        // Set before OutputInfo, since UpdateInfo reads it to append the completion mark.
        isFinish = true;
        isUpdateDisabled = true;
        OutputInfo();
        return;
    }
    const auto [i, j] = batchVSDeque.Front();
    // Popped before the battles run, so a pair that returns early on missing data is dropped and
    // the run moves on.
    batchVSDeque.PopFront();
    if (vsType == "tVSj") {
        TvsJ(i, j);
    } else {
        BatchVS_ONE(i, j);
    }
}

// Inverse of EntryLabel: stage number to score slot, or -1 if there is none. With a range starting
// at 5, stage 8 is slot 3; in mode z, stage 30 is slot 2. The tVSj mode gets -1, as it keeps no
// scores.
int CSpeedDebugDialog_SpeedVS::EntryOf(int i) const {
    if (vsType.empty()) return static_cast<int>(static_cast<int64_t>(i) - batchVSStartI);
    if (vsType == "single") return i == batchVSStartI ? 0 : 1;
    if (vsType == "deque") {
        // Finds the first match, so a stage listed twice collects its score in the earlier slot.
        auto it = std::find(paramDQ.begin(), paramDQ.end(), i);
        return it == paramDQ.end() ? -1 : static_cast<int>(it - paramDQ.begin());
    }
    if (vsType == "z") return i / 10 - 1;
    return -1;
}

int CSpeedDebugDialog_SpeedVS::EntryLabel(int entry) const {
    if (vsType.empty() || vsType == "tVSj") return batchVSStartI + entry;
    if (vsType == "single") return entry == 0 ? batchVSStartI : batchVSEndI;
    if (vsType == "deque") {
        return entry >= 0 && entry < static_cast<int>(paramDQ.size()) ? paramDQ[entry] : 0;
    }
    if (vsType == "z") return 10 * (entry + 1);
    return 0;
}

std::vector<CSpeedDebugScoreEntry> CSpeedDebugDialog_SpeedVS::ScoreEntries() const {
    std::vector<CSpeedDebugScoreEntry> entries;
    if (vsType == "tVSj") return entries;
    for (size_t e = 0; e < scores.size(); ++e) {
        const int losses = e < scores2.size() ? scores2[e] : 0;
        // The third value is battles decided, not losses: 4 wins and 6 losses are stored as 4 and
        // 10.
        entries.push_back(
            {std::to_string(EntryLabel(static_cast<int>(e))), scores[e], scores[e] + losses});
    }
    return entries;
}

void CSpeedDebugDialog_SpeedVS::BatchVS_ONE(int i, int j) {
    const auto cardsI = CDataTableHelper::GetGkaEnemyCardGroup(systemIndex, i);
    const auto starsI = CDataTableHelper::GetGkaXMangEquiped(systemIndex, i);
    const auto cardsJ = CDataTableHelper::GetGkaEnemyCardGroup(systemIndex, j);
    const auto starsJ = CDataTableHelper::GetGkaXMangEquiped(systemIndex, j);
    int w1 = 0, l1 = 0, w2 = 0, l2 = 0, out = 0;
    // The two legs swap seats so that neither stage keeps the advantage of its side. In the second
    // leg j is side A, so l2 counts wins of i. With 3:2 in the first leg and 4:1 in the second, i
    // has 3 + 1 = 4 and j has 2 + 4 = 6.
    VS(kBattlesPerSide, cardsI, starsI, cardsJ, starsJ, w1, l1, out);
    VS(kBattlesPerSide, cardsJ, starsJ, cardsI, starsI, w2, l2, out);

    const int entry = EntryOf(i);
    if (vsType == "deque" && entry < 0) {
        CDebug::LogErrorFormat("无法找到iInDQ");
        return;
    }
    // Only stage i is credited. Stage j gets its score when the queue reaches the reverse pair (j,
    // i), which is played anew.
    if (entry >= 0 && entry < static_cast<int>(scores.size())) {
        scores[static_cast<size_t>(entry)] += w1 + l2;
        scores2[static_cast<size_t>(entry)] += l1 + w2;
    }
    if (vsType.empty()) {
        AppendCopyText(fmt::format("第{0}关vs第{1}关的比分是{2}:{3} 先手{4}:{5} 后手{6}:{7}\n", i,
                                   j, w1 + l2, l1 + w2, w1, l1, l2, w2));
    }
    UpdateInfo();
}

void CSpeedDebugDialog_SpeedVS::TvsJ(int i, int j) {
    const auto text = CDataTableHelper::GetXMLCardElemets(CDataTable::TSYSTEMINDEX, i);
    // A stage without a configured card text is logged and left out of the report.
    if (!text || text->empty()) {
        CDebug::LogError("配置不足");
        return;
    }
    // Side A comes from the card text of the T system and side B from the tables of the J system.
    // The queue is diagonal in this mode, so i and j are the same stage number.
    const auto cardsA = CDataTableHelper::GetGkaEnemyCardGroupByString(*text);
    const auto starsA = CDataTableHelper::GetGkaXMangEquipedNyString(*text);
    const auto cardsB = CDataTableHelper::GetGkaEnemyCardGroup(CDataTable::JSYSTEMINDEX, j);
    const auto starsB = CDataTableHelper::GetGkaXMangEquiped(CDataTable::JSYSTEMINDEX, j);
    CDebug::LogFormat("TvsJ {0}vs{1}", i, j);
    int w1 = 0, l1 = 0, d1 = 0, w2 = 0, l2 = 0, d2 = 0;
    VS(kBattlesPerSide, cardsA, starsA, cardsB, starsB, w1, l1, d1);
    VS(kBattlesPerSide, cardsB, starsB, cardsA, starsA, w2, l2, d2);
    if (InfoText().empty()) SetInfoText("标准关 VS 进阶关 (分数越接近越GOOD)\n");
    // The last figure adds the round-outs of both legs. Those battles are already contained in the
    // score before it.
    const std::string line = fmt::format("第{}关 {}:{} 平局:{}\n", i, w1 + l2, l1 + w2, d1 + d2);
    SetInfoText(InfoText() + line);
    AppendCopyText(line);
}

void CSpeedDebugDialog_SpeedVS::UpdateInfo() {
    // In this mode the info text is the growing log written by TvsJ, and a score table would
    // overwrite it.
    if (vsType == "tVSj") return;
    std::string text = "积分:\n";
    for (size_t e = 0; e < scores.size(); ++e) {
        const int wins = scores[e];
        const int losses = e < scores2.size() ? scores2[e] : 0;
        text += fmt::format("[{}] {} / {}\n", EntryLabel(static_cast<int>(e)), wins, wins + losses);
    }
    if (isFinish) text += "[完成]";
    SetInfoText(std::move(text));
}

void CSpeedDebugDialog_SpeedVS::OutputInfo() {
    if (vsType == "tVSj") return;
    UpdateInfo();
    if (systemIndex != CDataTable::ZSYSTEMINDEX) {
        // The detail lines collected during the run are kept and get a heading; only the Z system
        // replaces them with the ranked block below.
        SetCopyText("其他玩法系统比分细节:\n" + CopyText());
        CDebug::Log(CopyText());
        return;
    }
    // Weakest first, ties by stage: the block pastes back as a reordered main line.
    std::vector<std::pair<int, int>> ranking;  // (wins, stage)
    ranking.reserve(scores.size());
    for (size_t e = 0; e < scores.size(); ++e)
        ranking.emplace_back(scores[e], EntryLabel(static_cast<int>(e)));
    // Pairs compare by wins first, then by stage: (12, 3), (7, 5), (7, 2) becomes stages 2, 5, 3.
    std::stable_sort(ranking.begin(), ranking.end());
    std::string text;
    for (const auto& [wins, stage] : ranking) {
        (void)wins;
        // A stage without a row still produces an empty line, so the block keeps one line break
        // per ranked stage.
        if (auto row = CZSystemGka::GetData(std::to_string(stage))) text += row->cardElements;
        text += "\n";
    }
    SetCopyText(std::move(text));
}

void CSpeedDebugDialog_SpeedVS::OnClickReturn() {
    CUtil::ReLoadGkaXMLs();
    platform::Destroy(&object());
}

// Works in the middle of a run too: the scores are zeroed and Go replaces whatever pairs were
// left.
void CSpeedDebugDialog_SpeedVS::OnClickAgain() {
    CUtil::ReLoadGkaXMLs();
    InitScores();
    Go();
}

// The input field is the only store of the report text. If it is not assigned, reads give an empty
// string and writes are dropped, while the battles and scores carry on.
std::string CSpeedDebugDialog_SpeedVS::CopyText() const {
    const platform::InputField* f = copyAndPaste.Get();
    return f ? f->text() : std::string();
}

std::string CSpeedDebugDialog_SpeedVS::InfoText() const {
    const platform::RichText* t = txtInfo.Get();
    return t ? t->text : std::string();
}

void CSpeedDebugDialog_SpeedVS::SetCopyText(std::string text) {
    if (platform::InputField* f = copyAndPaste.Get()) f->SetText(std::move(text));
}

void CSpeedDebugDialog_SpeedVS::AppendCopyText(const std::string& text) {
    if (platform::InputField* f = copyAndPaste.Get()) f->SetText(f->text() + text);
}

void CSpeedDebugDialog_SpeedVS::SetInfoText(std::string text) {
    if (platform::RichText* t = txtInfo.Get()) t->SetText(std::move(text));
}
