/*
 * Turns the column lists of the header into one Read function per row class, and holds the cell
 * splitters all tables share. CDesignTable::Fill finds the column of each header once per sheet,
 * then calls Read for each row it keeps; Read steps through those indexes in list order, fetches
 * each cell through Cell and stores it as text, list or set. Nothing here keeps state between
 * calls.
 */
#include "design_data/CDesignTables.h"

#include "core/CDesignNumber.h"
#include "platform/log/Log.h"

// Every cell is read by its full header text. The header's columns are looked up once
// per sheet (`columns`, in field order); a cell the row does not reach, or a column the
// header lacks, goes through GetRowValue, which reports it.
namespace {

const std::string& Cell(const CXmlTable& table, const std::string& key,
                        const std::vector<std::string>& cells, int column, const char* header) {
    // An absent header arrives as -1, and a short row has fewer cells than the sheet has columns,
    // so both ends are tested before indexing.
    if (column >= 0 && static_cast<std::size_t>(column) < cells.size()) {
        return cells[static_cast<std::size_t>(column)];
    }
    return table.GetRowValue(key, header);
}

}  // namespace

// The i++ ties the n-th list entry to columns[n], which Fill took from the n-th entry of
// kColumnHeaders. Each entry must therefore advance i exactly once. In decompose_card,
// qualityIndex reads columns[0] and calcValue1 reads columns[6].
#define CARDGAME_ROW_READ_TEXT(field, header) field = Cell(table, key, cells, columns[i++], header);
#define CARDGAME_ROW_READ_LIST(field, header) \
    field = CDesignTableBase::MakeList(Cell(table, key, cells, columns[i++], header));
#define CARDGAME_ROW_READ_HASH(field, header) \
    field = CDesignTableBase::MakeHash(Cell(table, key, cells, columns[i++], header));

// The field macros use the names table, key, cells, columns and i directly, so renaming one here
// breaks them. The key must be one of the table's own, as it is in Fill's loop over table.dat.
#define CARDGAME_DESIGN_ROW_READ(Detail, COLUMNS)                                           \
    void Detail::Read(const CXmlTable& table, const std::string& key, const int* columns) { \
        const std::vector<std::string>& cells = table.dat.at(key);                          \
        std::size_t i = 0;                                                                  \
        COLUMNS(CARDGAME_ROW_READ_TEXT, CARDGAME_ROW_READ_LIST, CARDGAME_ROW_READ_HASH)     \
    }

// Each pair must match the pair used to declare the class in the header. A wrong list normally
// fails to compile, but qsystem_spend and jsystem_spend have identical columns, so swapping those
// two would go unnoticed. Without its line here a Read has no body, and code that loads that table
// does not link.
CARDGAME_DESIGN_ROW_READ(CArtAvatarDesignDataDetail, CARDGAME_COLUMNS_ART_AVATAR)
CARDGAME_DESIGN_ROW_READ(CCardDesignDataDetail, CARDGAME_COLUMNS_CARD)
CARDGAME_DESIGN_ROW_READ(CCardHeroSkillDesignDataDetail, CARDGAME_COLUMNS_CARD_HERO_SKILL)
CARDGAME_DESIGN_ROW_READ(CCardPackDesignDataDetail, CARDGAME_COLUMNS_CARD_PACK)
CARDGAME_DESIGN_ROW_READ(CCardStarDesignDataDetail, CARDGAME_COLUMNS_CARD_STAR)
CARDGAME_DESIGN_ROW_READ(CCardQLevelDesignDataDetail, CARDGAME_COLUMNS_CARD_QLEVEL)
CARDGAME_DESIGN_ROW_READ(CCardArtsDesignDataDetail, CARDGAME_COLUMNS_CARD_ARTS)
CARDGAME_DESIGN_ROW_READ(CZSystemGkaDetail, CARDGAME_COLUMNS_ZSYSTEM_GKA)
CARDGAME_DESIGN_ROW_READ(CQSystemGkaDetail, CARDGAME_COLUMNS_QSYSTEM_GKA)
CARDGAME_DESIGN_ROW_READ(CJSystemGkaDetail, CARDGAME_COLUMNS_JSYSTEM_GKA)
CARDGAME_DESIGN_ROW_READ(CXSystemGkaDetail, CARDGAME_COLUMNS_XSYSTEM_GKA)
CARDGAME_DESIGN_ROW_READ(CTSystemGkaDetail, CARDGAME_COLUMNS_TSYSTEM_GKA)
CARDGAME_DESIGN_ROW_READ(CZSystem4v4GkaDetail, CARDGAME_COLUMNS_ZSYSTEM4V4_GKA)
CARDGAME_DESIGN_ROW_READ(CZSystem4v4GkaMasterDetail, CARDGAME_COLUMNS_ZSYSTEM4V4_GKA_MASTER)
CARDGAME_DESIGN_ROW_READ(CQSystemSpendDetail, CARDGAME_COLUMNS_QSYSTEM_SPEND)
CARDGAME_DESIGN_ROW_READ(CJSystemSpendDetail, CARDGAME_COLUMNS_JSYSTEM_SPEND)
CARDGAME_DESIGN_ROW_READ(CDecomposeCardDetail, CARDGAME_COLUMNS_DECOMPOSE_CARD)
CARDGAME_DESIGN_ROW_READ(CDecomposeXMangDetail, CARDGAME_COLUMNS_DECOMPOSE_XMANG)
CARDGAME_DESIGN_ROW_READ(CZSystemGkaDesignDetail, CARDGAME_COLUMNS_ZSYSTEM_GKA_DESIGN)
CARDGAME_DESIGN_ROW_READ(CXSystemGkaDesignDetail, CARDGAME_COLUMNS_XSYSTEM_GKA_DESIGN)
CARDGAME_DESIGN_ROW_READ(CNewCommerGuideDesignDataDetail, CARDGAME_COLUMNS_NEW_COMMER_GUIDE)
CARDGAME_DESIGN_ROW_READ(CCardMasterInitDesignDataDetail, CARDGAME_COLUMNS_CARD_MASTER_ATTR_INIT)
CARDGAME_DESIGN_ROW_READ(CCardMasterUpgradeAttrDesignDataDetail,
                         CARDGAME_COLUMNS_CARD_MASTER_ATTR_UPGRADE_TABLE)
CARDGAME_DESIGN_ROW_READ(CCardMasterUpgradeSpendDesignDataDetail,
                         CARDGAME_COLUMNS_CARD_MASTER_ATTR_UPGRADE_SPEND)
CARDGAME_DESIGN_ROW_READ(CMatch4v4RewardsDesignDataDetail, CARDGAME_COLUMNS_MATCH4V4_REWARDS)

namespace {

// Always gives one piece more than there are separators: "a,,b" gives "a", "" and "b", and an
// empty text gives one empty piece.
std::vector<std::string> SplitAll(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The result is a view into the caller's text, so that text must outlive it.
std::string_view TrimTrailing(std::string_view text, char c) {
    while (!text.empty() && text.back() == c) text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<std::string> CDesignTableBase::MakeList(const std::string& text) {
    // Needed because SplitAll would turn an empty cell into a list with one empty piece. "5,3,,"
    // is trimmed to "5,3" and gives two pieces.
    if (text.empty()) return {};
    return SplitAll(TrimTrailing(text, ','), ',');
}

std::set<std::string> CDesignTableBase::MakeHash(const std::string& text) {
    std::vector<std::string> pieces = MakeList(text);
    return std::set<std::string>(pieces.begin(), pieces.end());
}

bool CDesignTableBase::IsWholeNumber(std::string_view text) {
    return CDesignNumber::Int(text).has_value();
}

void CDesignTableBase::LogBrokenRow(std::string_view sheet, std::string_view key,
                                    std::string_view column, std::string_view cell) {
    platform::LogError("design sheet {}: row {} left out: column {} is not a whole number: \"{}\"",
                       sheet, key, column, cell);
}

std::vector<std::vector<std::string>> CDesignTableBase::MakeList2(const std::string& text) {
    std::vector<std::vector<std::string>> out;
    if (text.empty()) return out;
    for (const std::string& piece : SplitAll(TrimTrailing(text, ';'), ';')) {
        // Inner pieces are split without trimming, unlike in MakeList: "1,2;3;" gives {"1", "2"}
        // and {"3"}, but "1,;2" gives {"1", ""} and {"2"}.
        out.push_back(SplitAll(piece, ','));
    }
    return out;
}
