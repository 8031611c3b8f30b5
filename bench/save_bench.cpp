// Writing and reading one save slot: the player's six records, the card file holding a large
// collection (1,000 card stacks). BM_Slot* time whole files (BM_SlotWriteOneFolderSync as
// the autosave writes a slot: one folder flush for the six files); BM_Stage* split the same six
// files into the serialiser, the cipher and the file system, so their shares can be read
// off side by side. "file_time" is the wall time per file (the file system's share is
// mostly the flush to disk that makes each write durable).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/SerializeHelper.h"
#include "player/CCardData.h"
#include "player/CCardGroup.h"
#include "player/CCardMasterMgr.h"
#include "player/CCardMgr.h"
#include "player/CCardStarMgr.h"
#include "player/CCardSystemOpenMgr.h"
#include "player/CCharData.h"
#include "player/CHistoryData.h"
#include "platform/crypto/Aes.h"
#include "platform/storage/AtomicFile.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The player's own records, as the save writes them.
struct Slot {
    CCharData character;
    CHistoryData history;
    CCardSaveData cards;
    CCardStarSaveData stars;
    CCardSystemOpenSaveData open;
    CCardMasterSaveData masters;
};

// Stored fields only: no design row is looked up.
CCardData Card(std::string cardDId, int quality, int count) {
    CCardData card;
    card.cardDId = std::move(cardDId);
    card.quality = quality;
    card.count = count;
    return card;
}

// Leaves cardList empty; MakeSlot fills it before copying the deck into the save record.
CCardGroup Deck(std::string id, std::string name, int type) {
    CCardGroup deck;
    deck.cardGroupId = std::move(id);
    deck.cardGroupName = std::move(name);
    deck.cardGroupType = type;
    return deck;
}

CCardStarData Star(std::string id, int count) {
    CCardStarData star;
    star.cardStarDId = std::move(id);
    star.count = count;
    return star;
}

// Gives the five upgrades consecutive levels from the one passed in: level 5 stores 5, 6, 7, 8 and
// 9.
CCardMasterData Master(std::string id, int level) {
    CCardMasterData master;
    master.cardMasterDId = std::move(id);
    master.upHPLevel = level;
    master.upAtkLevel = level + 1;
    master.upDefLevel = level + 2;
    master.upEnergyLevel = level + 3;
    master.upEnergyRecoverLevel = level + 4;
    return master;
}

// Must equal the number of calls in ForEachRecord, because PerFile divides by it and nothing ties
// the two together.
constexpr int kFiles = 6;

// Uses fixed counts and formulas with no random input, so runs of the benchmark handle the same
// records and their times can be compared.
Slot MakeSlot() {
    Slot s;
    s.character.gold = 987654;
    s.history.drawCardTimes = 321;
    for (int i = 0; i < 1000; ++i) {
        // Six qualities per card id: i = 0 to 5 give 1001 with qualities 0 to 5, i = 6 starts
        // 1002, and i = 999 ends at 1167 with quality 3. The id and quality pairs never repeat, so
        // the map really holds 1,000 entries.
        CCardData c = Card(std::to_string(1001 + i / 6), i % 6, 1 + i % 3);
        // The key and the history entry both read c.cardDId, so they have to come before c is
        // moved into the map. The history list takes an id once per quality, so it also reaches
        // 1,000 entries, with repeats.
        std::string key = c.cardDId + "_" + std::to_string(c.quality);
        s.cards.historyCardDIds.push_back(c.cardDId);
        s.cards.cards[key] = std::move(c);
    }
    CCardGroup speed = Deck("spd_01", "", 1);
    CCardGroup pro = Deck("pro_01", "我的卡组", 2);
    for (int i = 0; i < 10; ++i) speed.cardList.push_back(Card(std::to_string(1001 + i), 0, 1));
    for (int i = 0; i < 31; ++i) pro.cardList.push_back(Card(std::to_string(1001 + i), 1, 2));
    s.cards.cardGroups["spd_01"] = speed;
    s.cards.cardGroups["pro_01"] = pro;
    for (int i = 0; i < 40; ++i) s.cards.newCardDIds.push_back(std::to_string(2001 + i));
    for (int i = 0; i < 200; ++i) {
        std::string id = std::to_string(10001 + i);
        s.stars.cardStars[id] = Star(id, 1 + i % 5);
    }
    // The slots are numbered 0 to 5 and hold ids 10001 to 10006, which are also in the collection
    // filled above.
    for (int i = 0; i < 6; ++i) s.stars.cardStarSlot[i] = Star(std::to_string(10001 + i), 1);
    s.open.openSystems = {2, 3, 4, 6};
    for (int i = 1; i <= 10; ++i) s.masters.cardMasters[std::to_string(i)] = Master(std::to_string(i), 5);
    return s;
}

// Built on the first call and const from then on, so the write and stage benchmarks work on
// identical records.
const Slot& TheSlot() {
    static const Slot slot = MakeSlot();
    return slot;
}

// A private data folder for the run, removed at exit.
struct Folder {
    // The process id in the name keeps two runs at the same time out of each other's files.
    fs::path path = fs::temp_directory_path() / ("cardgame-bench-" + std::to_string(::getpid()));
    // Also points SerializeHelper at the folder. A benchmark that goes through WriteSlot or
    // FileToObject must therefore call TheFolder() first, or the files would go wherever dataPath
    // pointed before.
    Folder() {
        fs::create_directories(path);
        SerializeHelper::dataPath = path.string();
    }
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the process.
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};
const Folder& TheFolder() {
    static const Folder folder;
    return folder;
}

// Calls f with each record and its file name. The records have different types, so f must be a
// generic lambda. The order is part of the contract: PlainFiles stores its buffers in this order
// and BM_StageParse reads them back by index.
template <typename F>
void ForEachRecord(const Slot& s, F&& f) {
    f(s.character, "sav001_char.dat");
    f(s.history, "sav001_history.dat");
    f(s.cards, "sav001_card.dat");
    f(s.stars, "sav001_cardstar.dat");
    f(s.open, "sav001_cardsysopen.dat");
    f(s.masters, "sav001_cardmaster.dat");
}

// The invariant rate multiplies the six files by the iteration count and divides by the time;
// kInvert turns files per second into seconds per file. An iteration of 12 ms is shown as 2 ms.
void PerFile(benchmark::State& state) {
    state.counters["file_time"] = benchmark::Counter(
        kFiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void WriteSlot() {
    ForEachRecord(TheSlot(), [](const auto& record, const char* name) {
        SerializeHelper::ObjectToFile(record, name);
    });
}

// ---- whole files ----

void FolderSyncs(benchmark::State& state, int before) {
    // The sync count runs on for the whole process, so the value from before the loop is
    // subtracted. The rest is averaged over the iterations: 600 syncs in 100 iterations show as 6.
    state.counters["folder_syncs"] = benchmark::Counter(
        platform::AtomicWriteFolderSyncCount() - before, benchmark::Counter::kAvgIterations);
}

// Every file flushes the folder it was renamed into.
void BM_SlotWrite(benchmark::State& state) {
    TheFolder();
    const int before = platform::AtomicWriteFolderSyncCount();
    for (auto _ : state) WriteSlot();
    PerFile(state);
    FolderSyncs(state, before);
}
// Wall time, because a thread waiting for a disk flush uses almost no CPU time; file_time follows
// the same clock.
BENCHMARK(BM_SlotWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The six files as the autosave writes them, in one batch: all written out, then flushed
// together, renamed, and the folder flushed once.
void BM_SlotWriteOneFolderSync(benchmark::State& state) {
    TheFolder();
    const int before = platform::AtomicWriteFolderSyncCount();
    for (auto _ : state) {
        // The batch is not passed to WriteSlot; it takes effect by being alive during the writes.
        // No commit is called, so whatever is still pending is finished by its destructor, which
        // runs inside the timed iteration.
        platform::AtomicWriteBatch batch;
        WriteSlot();
    }
    PerFile(state);
    FolderSyncs(state, before);
}
BENCHMARK(BM_SlotWriteOneFolderSync)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SlotRead(benchmark::State& state) {
    TheFolder();
    // Puts the files in place before timing starts, so this benchmark does not rely on a write
    // benchmark having run.
    WriteSlot();
    for (auto _ : state) {
        // A new slot each time, so that no iteration loads into containers already filled by the
        // last one. Constructing and destroying it counts towards the time.
        Slot loaded;
        ForEachRecord(loaded, [](const auto& record, const char* name) {
            // ForEachRecord hands out const references. Casting the const away is legal only
            // because loaded itself is not const; doing this with TheSlot() would be undefined
            // behaviour.
            auto& target = const_cast<std::remove_cvref_t<decltype(record)>&>(record);
            // Stops the run on a failed load, which would otherwise be timed as if it were a read.
            if (!SerializeHelper::FileToObject(name, target)) std::abort();
        });
        benchmark::DoNotOptimize(loaded);
    }
    PerFile(state);
}
BENCHMARK(BM_SlotRead)->Unit(benchmark::kMicrosecond)->UseRealTime();

// ---- the stages of the same six files ----

std::vector<Bytes> PlainFiles() {
    std::vector<Bytes> files;
    ForEachRecord(TheSlot(), [&](const auto& record, const char*) {
        files.push_back(platform::serial::WriteRecord(record));
    });
    return files;
}

// Enciphers the serialised records in the same order, giving the decipher and file-write stages
// their input without timing the earlier stages.
std::vector<Bytes> CipherFiles() {
    std::vector<Bytes> files;
    for (const Bytes& plain : PlainFiles()) {
        files.push_back(
            *platform::AesEcbEncrypt(platform::KeyBytes(SerializeHelper::encryptKey), plain));
    }
    return files;
}

void BM_StageSerialise(benchmark::State& state) {
    for (auto _ : state) {
        ForEachRecord(TheSlot(), [](const auto& record, const char*) {
            benchmark::DoNotOptimize(platform::serial::WriteRecord(record));
        });
    }
    PerFile(state);
}
BENCHMARK(BM_StageSerialise)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StageParse(benchmark::State& state) {
    const std::vector<Bytes> files = PlainFiles();
    for (auto _ : state) {
        Slot loaded;
        // Starts again at 0 in each iteration and advances once per record, so files[i] is the
        // buffer written from the record of the same type.
        int i = 0;
        ForEachRecord(loaded, [&](const auto& record, const char*) {
            auto& target = const_cast<std::remove_cvref_t<decltype(record)>&>(record);
            if (!platform::serial::ReadRecord(files[i++], target)) std::abort();
        });
        benchmark::DoNotOptimize(loaded);
    }
    PerFile(state);
}
BENCHMARK(BM_StageParse)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StageEncipher(benchmark::State& state) {
    const std::vector<Bytes> files = PlainFiles();
    for (auto _ : state) {
        for (const Bytes& plain : files) {
            // The key is converted again for every file, so that conversion is part of the
            // measured time here and in BM_StageDecipher.
            benchmark::DoNotOptimize(
                platform::AesEcbEncrypt(platform::KeyBytes(SerializeHelper::encryptKey), plain));
        }
    }
    PerFile(state);
}
BENCHMARK(BM_StageEncipher)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StageDecipher(benchmark::State& state) {
    const std::vector<Bytes> files = CipherFiles();
    for (auto _ : state) {
        for (const Bytes& cipher : files) {
            benchmark::DoNotOptimize(
                platform::AesEcbDecrypt(platform::KeyBytes(SerializeHelper::encryptKey), cipher));
        }
    }
    PerFile(state);
}
BENCHMARK(BM_StageDecipher)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StageFileWrite(benchmark::State& state) {
    const fs::path folder = TheFolder().path;
    const std::vector<Bytes> files = CipherFiles();
    for (auto _ : state) {
        // Restarting the count reuses stage0.dat to stage5.dat, so the folder does not grow with
        // the iterations and later ones replace existing files. The names stay apart from the
        // sav001 files that the read benchmarks use.
        int i = 0;
        for (const Bytes& bytes : files) {
            // The view passes the buffer without copying it, and with an explicit length, since
            // cipher bytes may include zeros.
            platform::WriteFileAtomic(
                folder / ("stage" + std::to_string(i++) + ".dat"),
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
    }
    PerFile(state);
}
BENCHMARK(BM_StageFileWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StageFileRead(benchmark::State& state) {
    const fs::path folder = TheFolder().path;
    // Writes the real slot files, then collects their paths once, so that building paths stays out
    // of the timed loop.
    WriteSlot();
    std::vector<fs::path> paths;
    ForEachRecord(TheSlot(),
                  [&](const auto&, const char* name) { paths.push_back(folder / name); });
    for (auto _ : state) {
        for (const fs::path& path : paths) {
            // A new string per file, so each read also pays for allocating its buffer.
            std::string bytes;
            platform::ReadFile(path, bytes);
            benchmark::DoNotOptimize(bytes);
        }
    }
    PerFile(state);
}
BENCHMARK(BM_StageFileRead)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
