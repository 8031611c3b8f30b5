// Fuzzes the stage strings (enemy decks, reward cards and star gems), the enemy summoner
// string and the bundle text, over the sample card and star-gem sheets. A number that is
// no integer ends a parse with an exception, as the design rules say; what is parsed
// names only rows that exist and counts only what a battle can hold.

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "design_data/CSheep.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::string SampleSheet(const std::string& name) {
    std::ifstream in(std::string(CARDGAME_SOURCE_DIR) + "/data/tables/" + name + ".xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietLogs();
    CCardDesignData::LoadFromXml(SampleSheet("card"));
    CCardStarDesignData::LoadFromXml(SampleSheet("card_star"));
    CCardHeroSkillDesignData::LoadFromXml(SampleSheet("card_hero_skill"));
    try {
        CDataTable::Init();
    } catch (const std::exception&) {
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const CCardElement& e : CDataTableHelper::GetGkaEnemyCardGroupByString(text)) {
            if (!CCardDesignData::GetData(e.did) || e.star < 0 || e.star > 5 || e.cnt < 0 ||
                e.cnt > 31)
                std::abort();
        }
    } catch (const std::invalid_argument&) {
    }
    try {
        for (const CXMangElement& e : CDataTableHelper::GetGkaXMangEquipedNyString(text)) {
            if (!CCardStarDesignData::GetData(e.did) || e.cnt < 0 || e.cnt > 6) std::abort();
        }
    } catch (const std::invalid_argument&) {
    }
    (void)CDataTableHelper::GetGkaEnemyMasterByString(text);
    try {
        const CSheep bundle(text);
        (void)bundle.diamond;
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
    return 0;
}
