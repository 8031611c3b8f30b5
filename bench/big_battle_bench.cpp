// The big battle's computation as its controller runs it at start: Init (both sides built
// from the player's collection and the stage) plus RunUntilFinish (the whole fight into
// its record), over line-ups built in code, from fixed seeds. Besides the time, each case
// reports the record entries (drawn cards and hits) and the random draws of a battle.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "battle_modes/CCardBigBattle_Logic.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "design_data/CDesignTables.h"
#include "platform/random/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "player/CPlayerData.h"

namespace {

// The counting pass plays each seed from 0 to 31 once and the timed loop cycles through the same
// seeds, so the counters describe the battles being timed.
constexpr uint64_t kSeedCount = 32;

// One line-up for both sides. The ids are spread over types 1 to 3, so heroesPerType 6 gives 18
// different cards. A gem value of 0 leaves that gem out altogether.
struct Scenario {
    int heroesPerType;  // card ids of each type
    int blueCopies;     // copies the player owns of each id (at most five count)
    int redCopies;      // copies of each id in the stage
    int hp, atk;        // of every hero
    // "团战" gems of both sides, in percent (magic: attack points).
    int crit, dodge, resist, twice, magic;
};

const Scenario kTypical{6, 2, 1, 40, 8, 10, 10, 5, 10, 2};
const Scenario kStalemate{6, 2, 1, 40, 8, 0, 0, 100, 0, 0};
const Scenario kDodgeStorm{4, 1, 1, 3, 300, 0, 95, 0, 0, 0};
// The heavy case: 40 ids for each of 3 types make 120 cards, so blue owns 120 * 5 = 600 copies and
// red fields 120 * 12 = 1440.
const Scenario kLargePiles{40, 5, 12, 40, 8, 10, 10, 5, 10, 2};

// Enters a card in the design table and in both lookup tables, quality by id and id by name. The
// quality has to agree in the two places, and the name must be the one the stage text uses. A card
// of type 3 gets 0 hp whatever the caller passes.
void PutCard(const std::string& id, int type, int hp, int atk) {
    auto row = std::make_shared<CCardDesignDataDetail>();
    row->CardId = id;
    row->Name = "card" + id;
    row->Type = std::to_string(type);
    row->Quality = "2";
    row->MaxLevel = "3";
    row->AttrLv1 = {std::to_string(type == 3 ? 0 : hp), std::to_string(atk)};
    CCardDesignData::arrayDesignData.insert_or_assign(id, row);
    CDataTable::cardQualityDict.insert_or_assign(id, 2);
    CDataTable::cardCnToCardDid.insert_or_assign(row->Name, id);
}

// Enters a gem and its name lookup. The gems share every other setting, so apart from id and name
// only Param1 and Param2 tell one from another.
void PutGem(const std::string& id, const char* effect, int value) {
    auto row = std::make_shared<CCardStarDesignDataDetail>();
    row->CardStarId = id;
    row->Name = "star" + id;
    row->DesignName = row->Name;
    row->BattleType = "团战";
    row->Type = "7";
    row->Quality = "1";
    row->Target = "召唤师";
    row->EffectType = "attr_crit";
    row->Param1 = effect;
    row->Param2 = std::to_string(value);
    CCardStarDesignData::arrayDesignData.insert_or_assign(id, row);
    CDataTable::xmangCnToXMangDid.insert_or_assign(row->Name, id);
}

// Tables, a player and stage 1 for a scenario; the same for every iteration.
void Build(const Scenario& s) {
    // Fixed on the first call and kept for the whole process; the process id keeps benchmarks
    // running side by side out of each other's folder.
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("big_battle_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    // Set before the preferences and the player are touched, so that anything stored under the
    // data folder lands in the temporary one.
    platform::DataFolder::SetRoot(root);
    platform::Preferences::ResetForTests();
    CMain::logLevel = 0;
    CDesignData::ClearAllTables();
    CDataTable::ResetForTests();
    CPlayerData::ResetForTests();
    std::string stage;
    for (int type = 1; type <= 3; ++type) {
        for (int i = 0; i < s.heroesPerType; ++i) {
            // The type gives the thousands: type 2 with i = 3 becomes "2103". Ids of different
            // types cannot meet while heroesPerType stays at 900 or below.
            const std::string id = std::to_string(type * 1000 + 100 + i);
            // Small steps keep the cards from being identical: with hp 40 and atk 8, i = 4 gives
            // 44 and 9.
            PutCard(id, type, s.hp + i, s.atk + i % 3);
            CPlayerData::GetInstance()->AddCard(id, 0, s.blueCopies);
            // Entries are joined by "|", each a name, a 0 and the copies, such as
            // "card1100,0,1|card1101,0,1".
            stage +=
                (stage.empty() ? "" : "|") + ("card" + id) + ",0," + std::to_string(s.redCopies);
        }
    }
    const struct {
        const char* effect;
        int value;
    } gems[] = {{"暴击", s.crit},
                {"闪避", s.dodge},
                {"减伤", s.resist},
                {"连击", s.twice},
                {"魔法卡效果I", s.magic}};
    std::string stars;
    int slot = 0;
    for (const auto& gem : gems) {
        // A skipped gem does not use up a slot, so ids and slots run on without gaps: the
        // stalemate's only gem becomes 10100 in slot 0, while the typical case fills slots 0 to 4.
        if (gem.value == 0) continue;
        const std::string id = std::to_string(10100 + slot);
        PutGem(id, gem.effect, gem.value);
        CPlayerData::GetInstance()->AddCardStar(id, 1);
        CPlayerData::GetInstance()->EquipCardStar(id, slot);
        // The player wears the gem by id, the stage lists it by name; this is how both sides get
        // the same set.
        stars += (stars.empty() ? "" : "|") + ("star" + id);
        ++slot;
    }
    if (!stars.empty()) stage += "|星芒:" + stars;
    auto row = std::make_shared<CXSystemGkaDetail>();
    row->gkaIndex = "1";
    row->gkaIndexString = "1";
    row->cardElements = stage;
    row->diamond = row->gold = row->vitStone = row->soulStone = row->xmangDiam = "0";
    row->dropRate = "1";
    CXSystemGka::arrayDesignData.insert_or_assign("1", row);
}

// Adds up the list sizes over all steps of all rounds; a step without a list counts as nothing.
int64_t Entries(const CCardBigBattle_Replay& replay) {
    int64_t n = 0;
    for (const auto& round : replay.roundDatas) {
        for (const auto& step : round->subRoundDatas) {
            if (step->list) n += static_cast<int64_t>(step->list->size());
        }
    }
    return n;
}

// Counts the draws while answering exactly as the generator would.
class CountingRandom : public platform::RandomOverride {
public:
    int RangeInt(int lo, int hi) override {
        ++draws;
        // An empty range answers lo without taking a number from the generator, yet it still
        // counts as a draw.
        if (hi <= lo) return lo;
        // The width is worked out in 64 bits because hi - lo can overflow an int: from -2000000000
        // to 2000000000 it is 4000000000, which still fits the unsigned 32-bit bound.
        return static_cast<int>(int64_t{lo} +
                                platform::Random::Bounded(static_cast<uint32_t>(int64_t{hi} - lo)));
    }
    float RangeFloat(float lo, float hi) override {
        ++draws;
        return platform::Random::UnitToRange(platform::Random::NextU32(), lo, hi);
    }
    int64_t draws = 0;
};

// Runs one case: build the data, count over the seeds, time the battles, then clear up. The
// library may call a benchmark several times while it settles on an iteration count, so each call
// builds everything afresh and must leave no global state behind.
void Run(benchmark::State& state, const Scenario& scenario, bool logGateOn) {
    Build(scenario);
    // Entries and draws, counted once over the same seeds outside the timing.
    int64_t entries = 0, draws = 0;
    {
        CountingRandom counter;
        platform::Random::SetOverride(&counter);
        for (uint64_t seed = 0; seed < kSeedCount; ++seed) {
            platform::Random::Seed(seed);
            CCardBigBattle_Logic logic;
            logic.Init(1);
            logic.RunUntilFinish();
            entries += Entries(*logic.replay);
        }
        // The override is a pointer to the local counter, so it has to be taken out before this
        // block ends.
        platform::Random::SetOverride(nullptr);
        draws = counter.draws;
    }
    // Logging is switched on only after the counting pass, so that pass stays quiet in every case.
    if (logGateOn) {
        CMain::logLevel = 3;
        // The sink throws the text away but marks it as used, so the timing holds the making of
        // the messages and no output.
        CDebug::SetSink(
            [](CDebug::Channel, std::string_view text) { benchmark::DoNotOptimize(text.data()); });
    }
    uint64_t seed = 0;
    for (auto _ : state) {
        // Seeding is part of the timed loop, as are building the logic and Init; the 33rd battle
        // is back at seed 0.
        platform::Random::Seed(seed++ % kSeedCount);
        CCardBigBattle_Logic logic;
        logic.Init(1);
        logic.RunUntilFinish();
        benchmark::DoNotOptimize(logic.replay.get());
    }
    if (logGateOn) {
        // Puts back an empty sink and level 0, or the cases that follow would be timed with
        // logging on.
        CDebug::SetSink({});
        CMain::logLevel = 0;
    }
    // One item is one battle, so the items per second reported are battles per second.
    state.SetItemsProcessed(state.iterations());
    state.counters["entries/battle"] =
        static_cast<double>(entries) / static_cast<double>(kSeedCount);
    state.counters["draws/battle"] = static_cast<double>(draws) / static_cast<double>(kSeedCount);
    CPlayerData::ResetForTests();
    CDesignData::ClearAllTables();
    CDataTable::ResetForTests();
}

void BM_BigBattleTypical(benchmark::State& state) {
    Run(state, kTypical, false);
}
void BM_BigBattleStalemate(benchmark::State& state) {
    Run(state, kStalemate, false);
}
void BM_BigBattleDodgeStorm(benchmark::State& state) {
    Run(state, kDodgeStorm, false);
}
void BM_BigBattleLargePiles(benchmark::State& state) {
    Run(state, kLargePiles, false);
}
// Same line-up and seeds as the typical case, so the difference between the two times is the cost
// of logging.
void BM_BigBattleLogGateOn(benchmark::State& state) {
    Run(state, kTypical, true);
}

BENCHMARK(BM_BigBattleTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigBattleStalemate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigBattleDodgeStorm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigBattleLargePiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigBattleLogGateOn)->Unit(benchmark::kMicrosecond);

}  // namespace
