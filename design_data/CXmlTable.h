#pragma once
// CXmlTable: one design sheet read from its spreadsheet XML into text rows keyed by the
// first column. Only the first worksheet is read; its first row names the columns.
// A table class creates one, reads its resource, copies the rows out and drops it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/OrderedMap.h"

class CXmlTable {
public:
    CXmlTable();

    // Loads the text resource at `path` ("XmlTables/card"), deciphers it when
    // `isDecrypt`, and reads it. False (and empty maps) when the resource is missing,
    // does not decipher or is not a readable spreadsheet; the failure is logged.
    bool Read(const std::string& path, bool isDecrypt);
    // The same for a text file on disk.
    bool ReadByFile(const std::string& filePath, bool isDecrypt);

    // Parses a plain spreadsheet text and fills both maps. False, with both maps empty,
    // when the text is not well-formed or lacks the Workbook/Worksheet/Table elements.
    bool MakeXmlDocument(std::string_view text);

    // Row keys in sheet order.
    std::vector<std::string> GetKeys() const;
    // A copy of the row's cells; empty when the key is absent.
    std::vector<std::string> GetRow(const std::string& key) const;
    // The cell of that row and column; "" (logged) when the header lacks the column or
    // the row ends before it; "" (silent) when the key is absent.
    const std::string& GetRowValue(const std::string& key, const std::string& columnName) const;
    int GetFieldIndex(const std::string& columnName) const { return GetColumnIndex(columnName); }
    // Column names in header order (first occurrences only).
    std::vector<std::string> GetColumnNameList() const;
    // Writes the whole table to the information log.
    void Dump() const;

    // Row key to the row's cells (cell 0 is the key itself), in the order keys appear.
    platform::OrderedMap<std::string, std::vector<std::string>> dat;
    // Full header text (suffix included, "AttrLv1:list") to its zero-based column.
    platform::OrderedMap<std::string, int> columnNameToColumnIndex;

private:
    int GetColumnIndex(const std::string& columnName) const;
    void CreateColumnNameToIndex(const std::string& columnName, int index);
    void CreateRow(const std::string& key);
    std::vector<std::string>* GetRowList(const std::string& key);
    bool ReadText(std::string text, bool isDecrypt);

    std::string source_;  // the resource or file read, for messages
};
