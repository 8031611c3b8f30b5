#include "design_data/CXmlTable.h"

#include <gtest/gtest.h>

#include "core/CDebug.h"
#include "tests/design_data/TableTestSupport.h"

namespace {

using tabletest::ReadFixture;
using Strings = std::vector<std::string>;

class CXmlTableTest : public tabletest::TablesTest {};

TEST_F(CXmlTableTest, ReadsTheFirstWorksheetByTheRulesOfTheFormat) {
    CDebug::Capture log;
    CXmlTable table;
    ASSERT_TRUE(table.MakeXmlDocument(ReadFixture("reader_rules.xml")));

    // Keys in sheet order; the repeated "1003" once, at its first place; keyless rows
    // dropped; an empty key cell with Data is the key "". The second worksheet's
    // "9999" is never read.
    EXPECT_EQ(table.GetKeys(), (Strings{"1003", "2003", "3001", ""}));
    // Two keyless rows: one whose first cell is placed at column 2, one whose key cell
    // has no Data.
    EXPECT_EQ(log.Count(), 3);  // two "data == null" and the duplicate key
    EXPECT_NE(log.Text().find("error: data == null\nerror: data == null\n"), std::string::npos);

    // Header: the leftmost of two "Name" wins, a header cell without Data names
    // nothing, "ss:Index" moves the column counter.
    EXPECT_EQ(table.GetColumnNameList(),
              (Strings{"CardId", "Name", "AttrLv1:list", "Desc", "Finish"}));
    EXPECT_EQ(table.GetFieldIndex("Name"), 1);
    EXPECT_EQ(table.GetFieldIndex("Desc"), 5);
    EXPECT_EQ(table.GetFieldIndex("Finish"), 6);
    EXPECT_EQ(table.GetFieldIndex("Other"), -1);

    struct Case {
        const char* key;
        const char* column;
        const char* value;
    };
    const Case cases[] = {
        {"1003", "CardId", "1003"},  // the first column reads the key itself
        {"1003", "Name", "铁卫"},
        {"1003", "AttrLv1:list", "30,5"},
        {"1003", "Desc", "粗体红字 尾"},  // nested formatting concatenated, spaces kept
        {"1003", "Finish", "1"},
        {"2003", "Name", "射手"},
        {"2003", "AttrLv1:list", ""},  // skipped by ss:Index
        {"2003", "Desc", ""},
        {"2003", "Finish", "1"},
        {"", "Name", "空键"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.GetRowValue(c.key, c.column), c.value) << c.key << " " << c.column;
    }
    // Cells after a gap stand at their own column: key, value of column 2, padding,
    // and the value of column 7.
    EXPECT_EQ(table.GetRow("2003"), (Strings{"2003", "射手", "", "", "", "", "1"}));
    // The repeated key's cells go behind the first row's, key cell included.
    EXPECT_EQ(table.GetRow("1003"),
              (Strings{"1003", "铁卫", "30,5", "右边的名字", "", "粗体红字 尾", "1", "1003",
                       "重复的铁卫", "1,1", "", "", "", "1"}));
    EXPECT_TRUE(table.GetRow("9999").empty());
    EXPECT_TRUE(log.Contains("duplicate row key"));
    EXPECT_TRUE(log.Contains("1003"));
}

TEST_F(CXmlTableTest, MissesAreLoggedAndReadEmpty) {
    CXmlTable table;
    ASSERT_TRUE(table.MakeXmlDocument(ReadFixture("reader_rules.xml")));
    struct Case {
        const char* key;
        const char* column;
        const char* message;  // "" for a silent miss
    };
    const Case cases[] = {
        {"1003", "AttrLv1", "error: can not get row, fieldName==AttrLv1\n"},  // exact names
        {"1003", "attrlv1:list", "error: can not get row, fieldName==attrlv1:list\n"},
        {"3001", "Desc", "error: 记得在xml表格的最后加一列字段(必填字段)\n"},
        {"3001", "Finish", "error: 记得在xml表格的最后加一列字段(必填字段)\n"},
        {"4004", "Name", ""},  // an absent key is silent
    };
    for (const Case& c : cases) {
        CDebug::Capture log;
        EXPECT_EQ(table.GetRowValue(c.key, c.column), "") << c.key << " " << c.column;
        EXPECT_EQ(log.Text(), c.message) << c.key << " " << c.column;
    }
    CDebug::Capture log;
    EXPECT_EQ(table.GetRowValue("3001", "Name"), "短行");
    EXPECT_EQ(log.Count(), 0);
}

TEST_F(CXmlTableTest, HeaderOnlySheetHasColumnsAndNoRows) {
    CXmlTable table;
    ASSERT_TRUE(table.MakeXmlDocument(ReadFixture("header_only.xml")));
    EXPECT_TRUE(table.GetKeys().empty());
    EXPECT_EQ(table.GetColumnNameList(), (Strings{"gkaIndex", "cardElements", "tips"}));
}

TEST_F(CXmlTableTest, DamagedDocumentsFailWithEmptyMaps) {
    const std::string row = "<Row><Cell><Data>k</Data></Cell></Row>";
    auto sheet = [](const std::string& rows) {
        return "<Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
               "<Worksheet><Table>" +
               rows + "</Table></Worksheet></Workbook>";
    };
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"", "xml parse error"},
        {"<Workbook><Worksheet><Table>", "xml parse error"},
        {"<Workbook><Worksheet/></Workbook>", "no Workbook/Worksheet/Table"},
        {"<workbook><Worksheet><Table/></Worksheet></workbook>", "no Workbook/Worksheet/Table"},
        {"<Workbook><ss:Worksheet><Table/></ss:Worksheet></Workbook>",
         "no Workbook/Worksheet/Table"},
        {sheet(row + "<Row><Cell><Data>a</Data></Cell><Cell ss:Index=\"x3\"/></Row>"),
         "bad ss:Index"},
        {sheet(row + "<Row><Cell><Data>a</Data></Cell><Cell ss:Index=\"0\"/></Row>"),
         "bad ss:Index"},
        {sheet(row + "<Row><Cell><Data>a</Data></Cell><Cell ss:Index=\"-2\"/></Row>"),
         "bad ss:Index"},
        // An index far beyond any sheet's width would pad the row with millions of cells.
        {sheet(row + "<Row><Cell><Data>a</Data></Cell><Cell ss:Index=\"2000000000\"/></Row>"),
         "bad ss:Index"},
    };
    for (const Case& c : cases) {
        CDebug::Capture log;
        CXmlTable table;
        EXPECT_FALSE(table.MakeXmlDocument(c.text)) << c.text;
        EXPECT_TRUE(table.dat.empty()) << c.text;
        EXPECT_TRUE(table.columnNameToColumnIndex.empty()) << c.text;
        EXPECT_TRUE(log.Contains(c.message)) << c.text << "\n" << log.Text();
    }
}

TEST_F(CXmlTableTest, ReadTakesTheEncipheredResourceOfTheDataRoot) {
    tabletest::ScratchData data("reader");
    data.WriteSheet("card", ReadFixture("header_only.xml"));
    data.WriteRaw("plain", ReadFixture("header_only.xml"));
    CDesignData::SetDataRoot(data.Root());

    CXmlTable table;
    EXPECT_TRUE(table.Read("XmlTables/card", true));
    EXPECT_EQ(table.GetFieldIndex("tips"), 2);

    CXmlTable plain;
    EXPECT_TRUE(plain.Read("XmlTables/plain", false));
    EXPECT_EQ(plain.GetFieldIndex("tips"), 2);

    CDebug::Capture log;
    CXmlTable missing;
    EXPECT_FALSE(missing.Read("XmlTables/none", true));
    EXPECT_TRUE(missing.GetKeys().empty());
    EXPECT_EQ(log.Text(), "error: can not read file XmlTables/none\n");

    // A repeated key is merged into the first row and reported with the sheet and key.
    data.WriteSheet("dup", tabletest::Sheet({{"k", "v"}, {"1", "a"}, {"2", "b"}, {"1", "c"}}));
    log.Clear();
    CXmlTable dup;
    EXPECT_TRUE(dup.Read("XmlTables/dup", true));
    EXPECT_EQ(log.Text(), "error: duplicate row key, sheet==XmlTables/dup, key==1\n");
    EXPECT_EQ(dup.GetRowValue("1", "v"), "a");

    // The same text file read by its own path.
    CXmlTable byFile;
    EXPECT_TRUE(byFile.ReadByFile(data.Root() + "/XmlTables/card.txt", true));
    EXPECT_EQ(byFile.GetFieldIndex("cardElements"), 1);
}

TEST_F(CXmlTableTest, DumpWritesHeaderAndRows) {
    CXmlTable table;
    ASSERT_TRUE(table.MakeXmlDocument(
        "<Workbook><Worksheet><Table><Row><Cell><Data>k</Data></Cell><Cell><Data>v</Data>"
        "</Cell></Row><Row><Cell><Data>1</Data></Cell><Cell><Data>a</Data></Cell></Row>"
        "</Table></Worksheet></Workbook>"));
    CDebug::Capture log;
    table.Dump();
    EXPECT_EQ(log.Text(), "info: k | v | \n1 | a | \n\n");
}

}  // namespace
