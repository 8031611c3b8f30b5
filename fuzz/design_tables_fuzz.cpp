// Fuzzes all 25 design sheets through the table family: the bytes are read as the sheet
// their worksheet names (any sheet when none is named), over the sample tables, and the
// derived indexes and the keyword catalogue are built from the result. A design error
// may end those steps with an exception, as at start-up; nothing may crash or hang, and
// every row read answers its own key.

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "design_data/CDataTable.h"
#include "design_data/CDesignCatalog.h"
#include "design_data/CDesignTables.h"
#include "fuzz/FuzzSupport.h"

namespace {

struct Sheet {
    std::string name;
    std::string sample;  // the sample data's plain text, restored after each input
    std::function<bool(std::string_view)> load;
    std::function<void()> reset;
    std::function<void()> check;
};

std::vector<Sheet>& Sheets() {
    static std::vector<Sheet> sheets;
    return sheets;
}

template <typename Table>
void Add() {
    Sheet s;
    s.name = Table::kSheet;
    std::ifstream in(std::string(CARDGAME_SOURCE_DIR) + "/data/tables/" + s.name + ".xml");
    std::stringstream text;
    text << in.rdbuf();
    s.sample = text.str();
    s.load = [](std::string_view xml) { return Table::LoadFromXml(xml); };
    s.reset = [] { Table::Reset(); };
    s.check = [] {
        for (const auto& [key, row] : Table::arrayDesignData) {
            if (!row || Table::GetData(key) != row) std::abort();
        }
    };
    Sheets().push_back(std::move(s));
}

void BuildIndexes() {
    CDataTable::ResetForTests();
    try {
        CDataTable::Init();
        CDesignCatalog::Init();
    } catch (const std::exception&) {
        // A design error ends the step, as the loading panel allows.
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietLogs();
    Add<CArtAvatarDesignData>();
    Add<CCardDesignData>();
    Add<CCardHeroSkillDesignData>();
    Add<CCardPackDesignData>();
    Add<CCardStarDesignData>();
    Add<CCardQLevelDesignData>();
    Add<CCardArtsDesignData>();
    Add<CZSystemGka>();
    Add<CQSystemGka>();
    Add<CJSystemGka>();
    Add<CXSystemGka>();
    Add<CTSystemGka>();
    Add<CZSystem4v4Gka>();
    Add<CZSystem4v4GkaMaster>();
    Add<CQSystemSpend>();
    Add<CJSystemSpend>();
    Add<CDecomposeCard>();
    Add<CDecomposeXMang>();
    Add<CZSystemGkaDesign>();
    Add<CXSystemGkaDesign>();
    Add<CNewCommerGuideDesignData>();
    Add<CCardMasterInitDesignData>();
    Add<CCardMasterUpgradeAttrDesignData>();
    Add<CCardMasterUpgradeSpendDesignData>();
    Add<CMatch4v4RewardsDesignData>();
    for (Sheet& s : Sheets()) s.load(s.sample);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The sheet its worksheet names, else one chosen by the input's length.
    Sheet* sheet = &Sheets()[size % Sheets().size()];
    if (const std::size_t at = text.find("ss:Name=\""); at != std::string_view::npos) {
        const std::size_t end = text.find('"', at + 9);
        const std::string_view name =
            text.substr(at + 9, end == std::string_view::npos ? 0 : end - at - 9);
        for (Sheet& s : Sheets())
            if (s.name == name) sheet = &s;
    }
    sheet->reset();
    if (sheet->load(text)) sheet->check();
    BuildIndexes();
    sheet->reset();
    sheet->load(sheet->sample);
    return 0;
}
