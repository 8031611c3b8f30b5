// Fuzzes the XML reader and the spreadsheet table reader: any bytes give either a
// document or a refusal, never a crash, a hang or a runaway allocation; a table read from
// them answers every lookup within its own rows.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/CMain.h"
#include "design_data/CDesignTables.h"
#include "design_data/CXmlTable.h"
#include "platform/xml/XmlDocument.h"

namespace {

// Walks the whole tree iteratively, reading every name, attribute and text.
void Walk(platform::XmlNode root) {
    platform::XmlNode stack[64];
    int depth = 0;
    stack[depth] = root.FirstChild();
    while (depth >= 0) {
        platform::XmlNode node = stack[depth];
        if (!node) {
            --depth;
            if (depth >= 0) stack[depth] = stack[depth].NextSibling();
            continue;
        }
        (void)node.Name();
        (void)node.Attribute("ss:Index");
        if (depth == 0) (void)node.InnerText();
        if (depth + 1 < 64 && node.FirstChild()) {
            stack[++depth] = node.FirstChild();
        } else {
            stack[depth] = node.NextSibling();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMain::logLevel = 0;  // the reader's messages are not what is tested here
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    platform::XmlDocument doc;
    if (doc.Load(text).ok) Walk(doc.Root());

    CXmlTable table;
    if (table.MakeXmlDocument(text)) {
        const auto keys = table.GetKeys();
        const auto columns = table.GetColumnNameList();
        for (const std::string& key : keys) {
            if (table.GetRow(key).empty() || table.GetRow(key)[0] != key) std::abort();
            for (const std::string& column : columns) (void)table.GetRowValue(key, column);
            (void)table.GetRowValue(key, "");
        }
    } else if (!table.dat.empty() || !table.columnNameToColumnIndex.empty()) {
        std::abort();  // a refused text leaves nothing behind
    }

    // The same bytes as a card sheet, through the table family.
    CCardDesignData::Reset();
    if (CCardDesignData::LoadFromXml(text)) {
        for (const auto& [key, row] : CCardDesignData::arrayDesignData) {
            if (!row || CCardDesignData::GetData(key) != row) std::abort();
            if (!CCardDesignData::GetListByIndex(row->Type)) std::abort();
        }
    }
    CCardDesignData::Reset();
    return 0;
}
