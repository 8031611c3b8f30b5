#pragma once
// The pattern every design table follows: a static class owning the rows of one sheet,
// keyed by the sheet's first column and kept in sheet order, and a row class with one
// field per column. Each table class derives from CDesignTable<itself, its row class>,
// so its static maps are its own.
//
// The base's parameters say how arrayDesignDataGroupBy is filled (kGroup) and whether
// the game may clear the table (kHasClearData). A table class declares:
//   kSheet          the sheet name; the resource is "XmlTables/" + kSheet
//   GroupKey(row)   the group key (grouped tables only)
// Its row class has `void Read(const CXmlTable&, const std::string& key)` that fills
// every field from the reader by full header text.

#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "design_data/CXmlTable.h"
#include "platform/serial/OrderedMap.h"

enum class DesignGroup {
    None,   // nothing grouped; GetListByIndex() always answers null
    ByOne,  // GetListByIndex(one column's text)
    ByTwo,  // GetListByIndex(a, b), the group a + "_" + b
};

// The cell splitters shared by every table.
class CDesignTableBase {
public:
    // A ":list" cell: "" gives an empty list; otherwise every trailing "," is removed and
    // the rest split at each "," with empty pieces kept ("," gives one "").
    static std::vector<std::string> MakeList(const std::string& text);
    // A ":hash" cell: the pieces of MakeList as a set.
    static std::set<std::string> MakeHash(const std::string& text);
    // Two levels: trailing ";" removed, split at ";", each piece split at ",".
    static std::vector<std::vector<std::string>> MakeList2(const std::string& text);
    // Whether a cell is a whole number that fits 32 bits ("+" allowed, nothing else).
    static bool IsWholeNumber(std::string_view text);
    // Logs a row left out of its sheet, to the platform log whatever the log gate says.
    static void LogBrokenRow(std::string_view sheet, std::string_view key, std::string_view column,
                             std::string_view cell);
};

template <typename Table, typename Detail, DesignGroup Group = DesignGroup::None,
          bool HasClearData = true>
class CDesignTable : public CDesignTableBase {
public:
    static constexpr DesignGroup kGroup = Group;
    static constexpr bool kHasClearData = HasClearData;

    using DetailPtr = std::shared_ptr<const Detail>;
    using RowList = std::vector<DetailPtr>;
    using RowMap = platform::OrderedMap<std::string, DetailPtr>;

    CDesignTable() = default;

    // The resource path, "XmlTables/" + the sheet name.
    static inline std::string strFileName = std::string("XmlTables/") + Table::kSheet;
    // Row key to row, in sheet order. Rows are shared and never change once read.
    static inline RowMap arrayDesignData;
    // Group key to its rows in sheet order (grouped tables only).
    static inline platform::OrderedMap<std::string, RowList> arrayDesignDataGroupBy;

    // Reads the sheet when the table is empty; a loaded table is left as it is.
    static void LoadData() {
        if (arrayDesignData.empty()) ReadXml();
    }

    static void ClearData() requires(HasClearData) { Reset(); }

    // The table's version: moves on every load, reload and reset, and on every edit made
    // through AddRow, PutRow and EraseRow or announced with MarkChanged. It never returns
    // to an earlier number, so whatever is built from the rows is built again when it moves.
    static uint64_t Version() { return version; }
    static void MarkChanged() { ++version; }

    // The row, or null when the sheet has no such key.
    static DetailPtr GetData(const std::string& strKey) {
        const DetailPtr* row = arrayDesignData.get(strKey);
        return row ? *row : nullptr;
    }

    // Every row key in sheet order (a fresh array).
    static std::vector<std::string> GetKeys() {
        std::vector<std::string> keys;
        keys.reserve(arrayDesignData.size());
        for (const auto& entry : arrayDesignData) keys.push_back(entry.first);
        return keys;
    }

    static const RowMap& GetList() { return arrayDesignData; }

    // The ungrouped tables' form: looks up the group "", which never exists.
    static const RowList* GetListByIndex() requires(Group == DesignGroup::None) {
        return arrayDesignDataGroupBy.get("");
    }
    static const RowList* GetListByIndex(const std::string& key) requires(Group ==
                                                                          DesignGroup::ByOne) {
        return arrayDesignDataGroupBy.get(key);
    }
    static const RowList* GetListByIndex(const std::string& a,
                                         const std::string& b) requires(Group ==
                                                                        DesignGroup::ByTwo) {
        return arrayDesignDataGroupBy.get(a + "_" + b);
    }

    // ---- for tests and tools ----
    // Drops every row (also of the tables the game never clears), so that the next
    // LoadData reads the resource again.
    static void Reset() {
        arrayDesignData.clear();
        arrayDesignDataGroupBy.clear();
        MarkChanged();
    }
    // Adds a row as the sheet reader does: the first row of a key is kept, and grouped
    // tables file it under its group key. False when the key is already there.
    static bool AddRow(const std::string& key, DetailPtr row) {
        if (!arrayDesignData.try_emplace(key, row).second) return false;
        if constexpr (Group != DesignGroup::None) {
            arrayDesignDataGroupBy[Table::GroupKey(*row)].push_back(row);
        }
        MarkChanged();
        return true;
    }
    // Sets the row of a key, replacing one there; the groups are left as they are.
    static void PutRow(const std::string& key, DetailPtr row) {
        arrayDesignData.insert_or_assign(key, std::move(row));
        MarkChanged();
    }
    // Drops the row of a key; the groups are left as they are.
    static void EraseRow(const std::string& key) {
        arrayDesignData.erase(key);
        MarkChanged();
    }
    // Fills an empty table from a plain (not enciphered) spreadsheet text. False when
    // the table already holds rows or the text is not a readable spreadsheet.
    static bool LoadFromXml(std::string_view xmlText) {
        if (!arrayDesignData.empty()) return false;
        CXmlTable table;
        if (!table.MakeXmlDocument(xmlText)) return false;
        Fill(table);
        return true;
    }

private:
    static void ReadXml() {
        CXmlTable table;
        if (!table.Read(strFileName, true)) return;
        Fill(table);
    }

    // A table may list the headers whose cells the game reads as whole numbers
    // (kWholeNumberColumns); a row with any other text there is logged and left out, so
    // one typo costs its row, not the sheet or the start-up.
    static bool IsBrokenRow(const CXmlTable& table, const std::string& key,
                            const std::vector<std::string>& cells) {
        if constexpr (requires { Table::kWholeNumberColumns; }) {
            for (const char* header : Table::kWholeNumberColumns) {
                const int column = table.GetFieldIndex(header);
                const std::string* cell =
                    column >= 0 && static_cast<std::size_t>(column) < cells.size()
                        ? &cells[static_cast<std::size_t>(column)]
                        : nullptr;
                if (!cell || !IsWholeNumber(*cell)) {
                    LogBrokenRow(Table::kSheet, key, header, cell ? *cell : std::string_view());
                    return true;
                }
            }
        }
        return false;
    }

    static void Fill(const CXmlTable& table) {
        int columns[std::size(Detail::kColumnHeaders)];
        for (std::size_t i = 0; i < std::size(Detail::kColumnHeaders); ++i) {
            columns[i] = table.GetFieldIndex(Detail::kColumnHeaders[i]);
        }
        for (const auto& entry : table.dat) {
            const std::string& key = entry.first;
            if (IsBrokenRow(table, key, entry.second)) continue;
            auto row = std::make_shared<Detail>();
            row->Read(table, key, columns);
            DetailPtr shared = row;
            arrayDesignData.try_emplace(key, shared);
            if constexpr (Group != DesignGroup::None) {
                arrayDesignDataGroupBy[Table::GroupKey(*row)].push_back(shared);
            }
        }
        MarkChanged();
    }

    static inline uint64_t version = 0;
};
