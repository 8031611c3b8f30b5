// Plays a fixed set of headless training battles and writes, for each one, every record
// stream batch, the result and the log to its own file, so two builds of the rules engine
// can be compared byte for byte:
//   battle_dump DATA_DIR OUT_DIR
// The set: fixed decks, star-gem decks and random training decks, seeds 1 to 50, each at
// log level 0 and 3.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleMaster.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "platform/random/Random.h"
#include "tests/battle_rules/kit/RecordPrinter.h"

namespace {

struct Decks {
    std::vector<CCardElement> blueCards;
    std::vector<CXMangElement> blueStars;
    std::vector<CCardElement> redCards;
    std::vector<CXMangElement> redStars;
};

// Makes one element per card with 1 as the last argument, so a card drawn twice stays as two
// elements in the drawn order and is not merged.
std::vector<CCardElement> ToElements(const std::vector<CCardData>& cards) {
    std::vector<CCardElement> elements;
    elements.reserve(cards.size());
    for (const CCardData& card : cards) elements.emplace_back(card.cardDId, card.quality, 1);
    return elements;
}

// Draws nothing from the random stream, so between seeds only the battle itself can differ.
Decks FixedDecks() {
    return {{CCardElement("1003", 0, 2), CCardElement("2003", 0, 2), CCardElement("3001", 0, 1)},
            {},
            {CCardElement("1903", 0, 2), CCardElement("2903", 0, 2), CCardElement("3002", 0, 1)},
            {}};
}

Decks StarGemDecks() {
    return {{CCardElement("1012", 0, 2), CCardElement("2009", 0, 2), CCardElement("3007", 0, 1)},
            {CXMangElement("10008", 1)},
            {CCardElement("1009", 1, 2), CCardElement("2004", 1, 2), CCardElement("3006", 0, 1)},
            {CXMangElement("10008", 1)}};
}

// Drawn after seeding, as the balancing tools draw them.
Decks RandomDecks() {
    // Both sides draw from the one seeded stream, blue first. Swapping these two lines would
    // change the decks that every seed stands for, and dumps made before and after could no longer
    // be compared.
    Decks decks;
    decks.blueCards = ToElements(CCardBattle::CreateTrainBattleEnemyCardList(6, 8, 6, 0));
    decks.redCards = ToElements(CCardBattle::CreateTrainBattleEnemyCardList(6, 8, 6, 0));
    return decks;
}

// Writes the decks into the dump so that a difference in the drawn cards shows up before any
// battle record. An element with did 1003, star 0 and cnt 2 reads " 1003/0*2"; a star gem with did
// 10008 and cnt 1 reads " star 10008*1".
std::string DeckText(const std::vector<CCardElement>& cards,
                     const std::vector<CXMangElement>& stars) {
    std::string text;
    for (const auto& c : cards) {
        text += " " + c.did + "/" + std::to_string(c.star) + "*" + std::to_string(c.cnt);
    }
    for (const auto& s : stars) text += " star " + s.did + "*" + std::to_string(s.cnt);
    return text;
}

// Plays one battle from seeding to end and returns its whole dump as text. The order is part of
// the result: the log level and capture come first so that messages from drawing decks and
// creating the battle are caught, and the seed comes before the decks because the random ones draw
// from it.
std::string PlayOne(const char* kind, uint64_t seed, int logLevel) {
    std::string out = std::string("battle ") + kind + " seed " + std::to_string(seed) +
                      " log " + std::to_string(logLevel) + "\n";
    CMain::logLevel = logLevel;
    CDebug::Capture capture;
    platform::Random::Seed(seed);
    const std::string k = kind;
    // Any kind other than the two named here gets random decks.
    const Decks decks = k == "fixed" ? FixedDecks() : k == "stargem" ? StarGemDecks()
                                                                     : RandomDecks();
    out += "blue" + DeckText(decks.blueCards, decks.blueStars) + "\n";
    out += "red" + DeckText(decks.redCards, decks.redStars) + "\n";
    CCardBattle* battle = CCardBattle::CreateTrainSpeedBattle(decks.blueCards, decks.blueStars,
                                                              decks.redCards, decks.redStars);
    // A refused battle still yields a dump, with its decks and log, so it can be compared like the
    // others.
    if (!battle) {
        out += "no battle\n" + capture.Text();
        return out;
    }
    CCardBattleField* field = battle->battleField.get();
    int batch = 0;
    // The observer writes to out and batch, which are locals of this function, so it is taken off
    // again once the battle has been played. Batches are numbered from 0 in the order they arrive.
    field->GetCardBattleAction()->batchObserver = [&](const FakeActionList& records) {
        out += "-- batch " + std::to_string(batch++) + "\n" + battle_test::RecordsText(records);
    };
    battle->bDebugMode = true;
    // The result is read as soon as this returns, so the battle has to be played out within the
    // call, with the observer and debug mode already set.
    CCardBattle::StartCardBattle();
    field->GetCardBattleAction()->batchObserver = nullptr;
    out += "result finish=" + std::to_string(field->isFinish) +
           " win=" + std::to_string(field->isWin) + " round=" + std::to_string(field->roundIndex);
    // A side without a master prints -1, which keeps the line's shape the same for every battle.
    out += " blueHp=" +
           std::to_string(field->blueBattleMaster ? field->blueBattleMaster->masterHP : -1);
    out += " redHp=" +
           std::to_string(field->redBattleMaster ? field->redBattleMaster->masterHP : -1) + "\n";
    // Comes after the last use of field, a borrowed pointer into the battle that must not be
    // relied on once the battle has ended.
    CCardBattle::EndCardBattle();
    out += "-- log\n" + capture.Text();
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: battle_dump DATA_DIR OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[2];
    std::filesystem::create_directories(outDir);
    CMain::logLevel = 0;
    // Old tables are cleared and the root is set before loading, and CDataTable is initialised
    // after the design data is in. All battles then share these tables; they are not reloaded
    // between runs.
    CDesignData::ClearAllTables();
    CDataTable::ResetForTests();
    CDesignData::SetDataRoot(argv[1]);
    CDesignData::LoadDesignData();
    CDataTable::Init();
    // Three kinds, two log levels and 50 seeds make 300 files, from "fixed_log0_seed1.txt" to
    // "random_log3_seed50.txt". The name holds all that sets a run apart, so the same battle has
    // the same name in two output folders.
    for (const char* kind : {"fixed", "stargem", "random"}) {
        for (int logLevel : {0, 3}) {
            for (uint64_t seed = 1; seed <= 50; ++seed) {
                const std::string name = std::string(kind) + "_log" + std::to_string(logLevel) +
                                         "_seed" + std::to_string(seed) + ".txt";
                // Binary mode keeps line ends as written on every platform, which a byte
                // comparison needs.
                std::ofstream file(outDir / name, std::ios::binary);
                file << PlayOne(kind, seed, logLevel);
            }
        }
    }
    CMain::logLevel = 0;
    return 0;
}
