#pragma once
// The balancing console's batch runner: two stage lineups fight each other many times,
// both sides played by the computer, and the wins are counted per stage. The runner works
// through its pairs one per frame, so the score display grows and the return button can
// stop a long run between pairs.
//
// Also the synchronous battle every balancing tool shares, and the lazy pair queue.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "debug_tools/CSpeedDebugDialogView.h"
#include "design_data/CCardElement.h"
#include "design_data/CXMangElement.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class InputField;
class RichText;
}  // namespace platform

// Counts of side A over a batch of synchronous battles.
struct CSpeedDebugVSResult {
    int win = 0;
    int lose = 0;
    int roundOut = 0;  // battles that ended at round 50 or later (all lost by A)
};

// Plays n training battles in debug mode, lineup A blue and first, B red: each battle runs
// to its end inside the call and is dropped; nothing is shown and no frame passes.
CSpeedDebugVSResult SpeedDebugSyncVS(int n, const std::vector<CCardElement>& cardsA,
                                     const std::vector<CXMangElement>& starsA,
                                     const std::vector<CCardElement>& cardsB,
                                     const std::vector<CXMangElement>& starsB);

// A button of the balancing tools: a clicker with press scale 0.95 that calls onClick.
void SpeedDebugAddClicker(platform::Image* button, std::function<void()> onClick);

// The pair queue of a run, walked lazily: it holds where the walk is, never the pairs, so
// a run over any range costs the same memory.
class CSpeedDebugPairQueue {
public:
    enum class Kind {
        Ordered,   // every (v[p], v[q]), p outer, q inner, p != q
        Diagonal,  // (v[p], v[p])
        Explicit,  // the given pairs in order
    };

    // Values start, start + 1, ..., end (none when end < start).
    void SetRange(Kind kind, int start, int end);
    // Values 10, 20, ..., 10 * count.
    void SetTens(Kind kind, int count);
    // The given values.
    void SetList(Kind kind, std::vector<int> values);
    void SetPairs(std::vector<std::pair<int, int>> pairs);
    void Clear();

    bool HasPair() const;
    // The next pair; only while HasPair().
    std::pair<int, int> Front() const;
    void PopFront();
    // Pairs still to come (INT64_MAX when more).
    int64_t Remaining() const;

private:
    enum class Domain { None, Range, Tens, List };
    int64_t Size() const;
    int Value(int64_t pos) const;
    void SkipDiagonal();

    Kind kind_ = Kind::Explicit;
    Domain domain_ = Domain::None;
    int start_ = 0;
    int64_t count_ = 0;
    std::vector<int> values_;
    std::vector<std::pair<int, int>> pairs_;
    int64_t p_ = 0, q_ = 0;  // walk position (Explicit: p_ indexes pairs_)
};

class CSpeedDebugDialog_SpeedVS : public platform::Component, public CSpeedDebugScoreSource {
public:
    static constexpr const char* kTemplate = "CSpeedDebugDialog_SpeedVS";
    // Battles per direction of one pair.
    static constexpr int kBattlesPerSide = 10;
    // A run that asks for more score entries than this is refused (logged, no pairs).
    static constexpr int64_t kMaxScoreEntries = 100000;

    int batchVSStartI = 1;
    int batchVSEndI = 3;
    int systemIndex = 1;
    std::vector<int> scores;
    std::vector<int> scores2;
    std::vector<int> paramDQ;
    platform::Handle<platform::RichText> txtInfo;
    platform::Handle<platform::InputField> copyAndPaste;
    platform::Handle<platform::Image> returnButton;
    platform::Handle<platform::Image> againButton;
    // "" range, "single", "deque", "tVSj" or "z".
    std::string vsType;
    bool isFinish = false;
    bool isUpdateDisabled = true;
    CSpeedDebugPairQueue batchVSDeque;

    // The synchronous battle with the count of battles that reached round 50.
    static void VS(int n, const std::vector<CCardElement>& cardsA,
                   const std::vector<CXMangElement>& starsA,
                   const std::vector<CCardElement>& cardsB,
                   const std::vector<CXMangElement>& starsB, int& win, int& lose, int& roundOut);

    // Gives the return and again buttons their clickers.
    void Init();
    void InitScores();
    // Empties the copy field, fills the queue and switches per-frame work on.
    void Go();
    // Scores the pair (i, j) for stage i.
    void BatchVS_ONE(int i, int j);
    // One pair of a standard-stage against evolution-material run.
    void TvsJ(int i, int j);
    void UpdateInfo();
    void OutputInfo();
    void OnClickReturn();
    void OnClickAgain();

    // The score entries for the console's view ("tVSj" runs have none to show).
    std::vector<CSpeedDebugScoreEntry> ScoreEntries() const override;
    bool ScoresFinished() const override { return isFinish; }

    // The stage a score entry counts for.
    int EntryLabel(int entry) const;
    std::string CopyText() const;
    std::string InfoText() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetCopyText(std::string text);
    void AppendCopyText(const std::string& text);
    void SetInfoText(std::string text);
    // The entry of stage i in this run, or -1.
    int EntryOf(int i) const;
    int64_t EntryCount() const;
};
