#pragma once
// Helpers shared by the design-table tests: fixture text, a scratch data folder holding
// enciphered resources, and a fixture that restores the tables and the log level.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CMain.h"
#include "core/SerializeHelper.h"
#include "design_data/CDesignData.h"

namespace tabletest {

inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(CARDGAME_TEST_FIXTURES) + "/tables/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// A one-worksheet spreadsheet text from rows of cells (the first row is the header).
inline std::string Sheet(const std::vector<std::vector<std::string>>& rows) {
    std::string xml =
        "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\""
        " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n<Worksheet "
        "ss:Name=\"t\"><Table>\n";
    for (const auto& row : rows) {
        xml += "<Row>";
        for (const std::string& cell : row) {
            xml += "<Cell><Data ss:Type=\"String\">" + cell + "</Data></Cell>";
        }
        xml += "</Row>\n";
    }
    return xml + "</Table></Worksheet></Workbook>\n";
}

// A data folder of its own under the temporary directory, removed afterwards.
class ScratchData {
public:
    explicit ScratchData(const std::string& name)
        : root_(std::filesystem::temp_directory_path() /
                ("cardgame_tables_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "XmlTables");
    }
    ~ScratchData() { std::filesystem::remove_all(root_); }

    std::string Root() const { return root_.string(); }
    // Writes the resource text as it is (already Base64 or deliberately damaged).
    void WriteRaw(const std::string& sheet, const std::string& text) const {
        std::ofstream(root_ / "XmlTables" / (sheet + ".txt"), std::ios::binary) << text;
    }
    // Writes the sheet enciphered, as the build packages it.
    void WriteSheet(const std::string& sheet, const std::string& xml) const {
        WriteRaw(sheet, SerializeHelper::EncryptString(xml) + "\n");
    }

private:
    std::filesystem::path root_;
};

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDesignData::ClearAllTables();
        CMain::logLevel = 3;
    }
    void TearDown() override {
        CDesignData::ClearAllTables();
        CDesignData::SetDataRoot(savedRoot_);
        CMain::logLevel = savedLevel_;
    }

private:
    int savedLevel_ = CMain::logLevel;
    std::string savedRoot_ = CDesignData::GetDataRoot();
};

}  // namespace tabletest
