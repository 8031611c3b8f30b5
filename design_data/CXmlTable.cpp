/*
 * Turns a spreadsheet's XML text into ordered rows of strings that can be read by key and column
 * name. Both loading paths record their source for log messages, then pass through one optional
 * deciphering step to the parser, which fills the header map from the first row and the row map
 * from the rest. The read methods only look things up in those two maps, so they answer from the
 * last parse. A cell's position in its row's list has to match its header column, and much of the
 * parser exists to keep that so.
 */
#include "design_data/CXmlTable.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/CDebug.h"
#include "core/SerializeHelper.h"
#include "design_data/CDesignData.h"
#include "platform/log/Log.h"
#include "platform/xml/XmlDocument.h"

namespace {

// GetRowValue returns a reference, so its "no value" answer needs a string that outlives the call.
const std::string kEmpty;

// The format's own limit on columns; a larger index can only be damage, and following
// it would pad a row with millions of empty cells.
constexpr int kMaxColumnIndex = 16384;

// "ss:Index": a plain decimal number from 1 to the column limit.
std::optional<int> ParseCellIndex(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The end check refuses trailing characters: "12x" parses as 12 but stops one character early.
    // A number too big for int is refused through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (n < 1 || n > kMaxColumnIndex) return std::nullopt;
    return n;
}

}  // namespace

CXmlTable::CXmlTable() = default;

bool CXmlTable::Read(const std::string& path, bool isDecrypt) {
    source_ = path;
    std::optional<std::string> text = CDesignData::LoadTextResource(path);
    if (!text) {
        platform::LogError("design sheet {} cannot be read", path);
        CDebug::LogError("can not read file " + path);
        return false;
    }
    return ReadText(std::move(*text), isDecrypt);
}

bool CXmlTable::ReadByFile(const std::string& filePath, bool isDecrypt) {
    source_ = filePath;
    // Binary mode keeps the bytes exactly as stored, with no newline translation before
    // deciphering.
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        CDebug::LogError("can not read file " + filePath);
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return ReadText(buffer.str(), isDecrypt);
}

bool CXmlTable::ReadText(std::string text, bool isDecrypt) {
    if (isDecrypt) {
        std::optional<std::string> plain = SerializeHelper::DecryptString(text);
        if (!plain) {
            platform::LogError("design sheet {} cannot be deciphered", source_);
            CDebug::LogError("can not decrypt file " + source_);
            return false;
        }
        text = std::move(*plain);
    }
    return MakeXmlDocument(text);
}

bool CXmlTable::MakeXmlDocument(std::string_view text) {
    // Clearing first keeps rows and columns of an earlier parse from mixing with this one.
    dat.clear();
    columnNameToColumnIndex.clear();

    platform::XmlDocument doc;
    platform::XmlLoadResult loaded = doc.Load(text);
    if (!loaded.ok) {
        platform::LogError("design sheet {} is not readable XML: {} at byte {}", source_,
                           loaded.error, loaded.offset);
        CDebug::LogErrorFormat("xml parse error, file=={0}: {1} at byte {2}", source_, loaded.error,
                               loaded.offset);
        return false;
    }
    platform::XmlNode table = doc.Root().Child("Workbook").Child("Worksheet").Child("Table");
    if (!table) {
        platform::LogError("design sheet {} has no Workbook/Worksheet/Table", source_);
        CDebug::LogError("no Workbook/Worksheet/Table in file " + source_);
        return false;
    }

    // Damage discards the whole sheet, while a keyless row is only logged and skipped. The inner
    // break leaves just the cell loop, so the row loop tests this flag too.
    bool damaged = false;
    int r = 0;
    for (platform::XmlNode row = table.Child("Row"); row && !damaged;
         row = row.NextSibling("Row"), ++r) {
        std::vector<std::string>* cells = nullptr;  // the current key's cell list
        bool keyless = false;
        int c = 0;
        for (platform::XmlNode cell = row.Child("Cell"); cell; cell = cell.NextSibling("Cell")) {
            if (std::optional<std::string_view> index = cell.Attribute("ss:Index")) {
                std::optional<int> n = ParseCellIndex(*index);
                if (!n) {
                    platform::LogError("design sheet {} has a bad ss:Index \"{}\"", source_,
                                       *index);
                    CDebug::LogErrorFormat("bad ss:Index \"{0}\" in file {1}", *index, source_);
                    damaged = true;
                    break;
                }
                if (r > 0 && cells) {
                    // Cells skipped by an index become empty strings, keeping later values under
                    // their columns. With only the key read, c is 1; an index of 4 adds 4 - 1 - 1
                    // = 2 blanks, and the value then lands at position 3.
                    for (int pad = *n - 1 - c; pad > 0; --pad) cells->emplace_back();
                }
                c = *n - 1;
            }
            platform::XmlNode data = cell.Child("Data");
            if (r == 0) {
                // A header cell without data gets no name, but c still advances, so the names
                // after it keep their true columns.
                if (data) CreateColumnNameToIndex(data.InnerText(), c);
            } else if (c == 0) {
                if (!data) {
                    keyless = true;
                    break;
                }
                std::string key = data.InnerText();
                if (dat.contains(key)) {
                    // Merged behind the first row, which keeps winning every read.
                    CDebug::LogErrorFormat("duplicate row key, sheet=={0}, key=={1}", source_, key);
                } else {
                    CreateRow(key);
                }
                cells = GetRowList(key);
                cells->push_back(key);
            } else {
                // No key was read because the row's first cell carried an index above 1. Nothing
                // has been stored for the row yet, so leaving here adds no entry.
                if (!cells) {
                    keyless = true;
                    break;
                }
                cells->push_back(data ? data.InnerText() : std::string());
            }
            ++c;
        }
        if (keyless) CDebug::LogError("data == null");
    }
    // Rows before the bad index are already stored, so both maps are emptied again to keep a
    // failed parse from leaving half a sheet.
    if (damaged) {
        dat.clear();
        columnNameToColumnIndex.clear();
        return false;
    }
    return true;
}

std::vector<std::string> CXmlTable::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(dat.size());
    for (const auto& entry : dat) keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> CXmlTable::GetRow(const std::string& key) const {
    const std::vector<std::string>* row = dat.get(key);
    return row ? *row : std::vector<std::string>();
}

// The reference points into the table, so copy the value if it must outlive the table or another
// parse. The key is tested before the column, so an unknown key stays silent even when the column
// is unknown too.
const std::string& CXmlTable::GetRowValue(const std::string& key,
                                          const std::string& columnName) const {
    const std::vector<std::string>* row = dat.get(key);
    if (!row) return kEmpty;
    int index = GetColumnIndex(columnName);
    if (index < 0) {
        CDebug::LogError("can not get row, fieldName==" + columnName);
        return kEmpty;
    }
    // Blank cells missing at a row's end are not padded: with five columns and three stored cells,
    // index 4 finds nothing. The message asks for a final column that is always filled, which
    // makes every row reach full length.
    if (static_cast<std::size_t>(index) >= row->size()) {
        CDebug::LogError("记得在xml表格的最后加一列字段(必填字段)");
        return kEmpty;
    }
    return (*row)[static_cast<std::size_t>(index)];
}

std::vector<std::string> CXmlTable::GetColumnNameList() const {
    std::vector<std::string> names;
    names.reserve(columnNameToColumnIndex.size());
    for (const auto& entry : columnNameToColumnIndex) names.push_back(entry.first);
    return names;
}

void CXmlTable::Dump() const {
    std::string text;
    for (const auto& entry : columnNameToColumnIndex) text += entry.first + " | ";
    text += "\n";
    for (const auto& entry : dat) {
        for (const std::string& cell : entry.second) text += cell + " | ";
        text += "\n";
    }
    CDebug::Log(text);
}

// Column 0 is the key column and a valid answer, hence -1 for an unknown name.
int CXmlTable::GetColumnIndex(const std::string& columnName) const {
    const int* index = columnNameToColumnIndex.get(columnName);
    return index ? *index : -1;
}

// A repeated header name keeps its first column, because try_emplace leaves an existing entry
// alone.
void CXmlTable::CreateColumnNameToIndex(const std::string& columnName, int index) {
    columnNameToColumnIndex.try_emplace(columnName, index);
}

void CXmlTable::CreateRow(const std::string& key) {
    dat.try_emplace(key);
}

// Gives the parser a pointer for appending cells directly to the stored row, or null when the key
// is absent.
std::vector<std::string>* CXmlTable::GetRowList(const std::string& key) {
    return dat.get(key);
}
