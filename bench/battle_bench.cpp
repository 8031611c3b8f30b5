// Training speed battles played headless by the debug loop, one thread, from fixed seeds:
// how many whole battles and action records the rules engine and the computer player get
// through per second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __linux__
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleField.h"
#include "core/CMain.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "platform/random/Random.h"

namespace {

constexpr uint64_t kSeedCount = 64;

void UseSampleData() {
    static const bool loaded = [] {
        CMain::logLevel = 0;
        CDesignData::ClearAllTables();
        CDataTable::ResetForTests();
        CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
        CDesignData::LoadDesignData();
        CDataTable::Init();
        return true;
    }();
    (void)loaded;
}

std::vector<CCardElement> ToElements(const std::vector<CCardData>& cards) {
    std::vector<CCardElement> elements;
    for (const CCardData& card : cards) elements.emplace_back(card.cardDId, card.quality, 1);
    return elements;
}

// Counts the user-space instructions this thread retires while it runs, where the kernel
// lets a process read its own counters; otherwise it reports nothing.
class InstructionCounter {
public:
    InstructionCounter() {
#ifdef __linux__
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
        if (fd_ >= 0) {
            ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
            ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
        }
#endif
    }
    ~InstructionCounter() {
#ifdef __linux__
        if (fd_ >= 0) close(fd_);
#endif
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    // Adds "instructions/battle" to the state's counters when the count could be read.
    void Report(benchmark::State& state, int64_t battles) const {
#ifdef __linux__
        uint64_t count = 0;
        if (fd_ < 0 || battles == 0) return;
        if (read(fd_, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) return;
        state.counters["instructions/battle"] =
            static_cast<double>(count) / static_cast<double>(battles);
#else
        (void)state;
        (void)battles;
#endif
    }

private:
    int fd_ = -1;
};

// Plays one debug-mode battle between the two lists; answers the records it queued.
int64_t PlayOne(const std::vector<CCardElement>& a, const std::vector<CCardElement>& b) {
    CCardBattle* battle = CCardBattle::CreateTrainSpeedBattle(a, {}, b, {});
    int64_t records = 0;
    battle->battleField->GetCardBattleAction()->batchObserver =
        [&records](const FakeActionList& batch) { records += static_cast<int64_t>(batch.size()); };
    battle->bDebugMode = true;
    CCardBattle::StartCardBattle();
    benchmark::DoNotOptimize(battle->battleField->isWin);
    CCardBattle::EndCardBattle();
    return records;
}

void Report(benchmark::State& state, int64_t battles, int64_t records) {
    state.counters["battles/s"] =
        benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
    state.counters["records/battle"] =
        battles ? static_cast<double>(records) / static_cast<double>(battles) : 0.0;
}

// The same two small decks every time; only the seed changes.
void BM_TrainingSpeedBattle_FixedDecks(benchmark::State& state) {
    UseSampleData();
    const std::vector<CCardElement> a = {CCardElement("1003", 0, 2), CCardElement("2003", 0, 2),
                                         CCardElement("3001", 0, 1)};
    const std::vector<CCardElement> b = {CCardElement("1903", 0, 2), CCardElement("2903", 0, 2),
                                         CCardElement("3002", 0, 1)};
    int64_t battles = 0;
    int64_t records = 0;
    const InstructionCounter instructions;
    for (auto _ : state) {
        platform::Random::Seed(1 + static_cast<uint64_t>(battles) % kSeedCount);
        records += PlayOne(a, b);
        ++battles;
    }
    Report(state, battles, records);
    instructions.Report(state, battles);
}
BENCHMARK(BM_TrainingSpeedBattle_FixedDecks);
// The same, every seed ten times: a fixed amount of work, for counting instructions under a
// tool such as callgrind (filter "FixedDecks_Counted"), where timing means nothing.
BENCHMARK(BM_TrainingSpeedBattle_FixedDecks)
    ->Name("BM_TrainingSpeedBattle_FixedDecks_Counted")
    ->Iterations(10 * kSeedCount);

// Both sides a random training deck of 6 front, 8 back and 6 magic cards, drawn after
// seeding, as the balancing tools play them.
void BM_TrainingSpeedBattle_RandomDecks(benchmark::State& state) {
    UseSampleData();
    int64_t cards = 0;
    int64_t battles = 0;
    int64_t records = 0;
    const InstructionCounter instructions;
    for (auto _ : state) {
        platform::Random::Seed(1 + static_cast<uint64_t>(battles) % kSeedCount);
        const auto a = ToElements(CCardBattle::CreateTrainBattleEnemyCardList(6, 8, 6, 0));
        const auto b = ToElements(CCardBattle::CreateTrainBattleEnemyCardList(6, 8, 6, 0));
        cards += static_cast<int64_t>(a.size() + b.size());
        records += PlayOne(a, b);
        ++battles;
    }
    Report(state, battles, records);
    instructions.Report(state, battles);
    state.counters["cards/battle"] =
        battles ? static_cast<double>(cards) / static_cast<double>(battles) : 0.0;
}
BENCHMARK(BM_TrainingSpeedBattle_RandomDecks);

}  // namespace
