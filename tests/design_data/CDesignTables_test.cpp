/*
 * Checks the design tables from the text of a single cell up to loading a whole set of sheets from
 * disk. Sheet text goes through LoadFromXml into rows kept under their key in sheet order, and
 * GetData, GetKeys and GetListByIndex read them back; LoadData and LoadDesignData put file reading
 * and decryption in front. The tables are static and a filled one refuses another fill, so a new
 * fill needs a clear first. Damage stays contained: a bad number cell costs its row, a bad sheet
 * costs its table.
 */
#include "design_data/CDesignTables.h"

#include <gtest/gtest.h>

#include "core/CDebug.h"
#include "design_data/CDesignData.h"
#include "platform/log/Log.h"
#include "tests/design_data/TableTestSupport.h"

namespace {

using tabletest::Sheet;
using Strings = std::vector<std::string>;

class DesignTablesTest : public tabletest::TablesTest {};

TEST(DesignTableSplit, MakeListAndMakeHash) {
    struct Case {
        const char* text;
        Strings list;
    };
    // Empty text gives no entries. Otherwise the separators at the end are dropped and the rest is
    // split, so gaps at the front and in the middle stay as empty strings, and text made only of
    // commas still gives one empty entry. Blanks are not trimmed.
    const Case cases[] = {
        {"", {}},
        {"1003", {"1003"}},
        {"1003,2003,", {"1003", "2003"}},
        {"1003,2003,,,", {"1003", "2003"}},
        {"1003,,2003", {"1003", "", "2003"}},
        {",", {""}},
        {",,,", {""}},
        {",1003", {"", "1003"}},
        {" a , b", {" a ", " b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDesignTableBase::MakeList(c.text), c.list) << '"' << c.text << '"';
        EXPECT_EQ(CDesignTableBase::MakeHash(c.text),
                  std::set<std::string>(c.list.begin(), c.list.end()))
            << '"' << c.text << '"';
    }
    // None of the cases above repeats an entry, so this one shows that the set form folds
    // duplicates.
    EXPECT_EQ(CDesignTableBase::MakeHash("1,2,1"), (std::set<std::string>{"1", "2"}));
    EXPECT_TRUE(CDesignTableBase::MakeHash("").empty());
    EXPECT_EQ(CDesignTableBase::MakeList2("a,b;c;;"), (std::vector<Strings>{{"a", "b"}, {"c"}}));
    // An empty group between two semicolons becomes a row with one empty string, not an empty row,
    // although MakeList gives nothing for empty text. Code that walks the rows has to expect that
    // string.
    EXPECT_EQ(CDesignTableBase::MakeList2("a;;b"), (std::vector<Strings>{{"a"}, {""}, {"b"}}));
    EXPECT_TRUE(CDesignTableBase::MakeList2("").empty());
}

// A card sheet with every column, the list and set columns in their sheet forms.
std::string CardSheet(const std::vector<Strings>& rows) {
    std::vector<Strings> all;
    all.emplace_back(std::begin(CCardDesignDataDetail::kColumnHeaders),
                     std::end(CCardDesignDataDetail::kColumnHeaders));
    for (const Strings& r : rows) {
        // Callers give only the leading cells, and the rest of the row is padded with empty ones
        // to the header's width. A row longer than the header would write past the end, since the
        // index is not checked.
        Strings full(all.front().size(), "");
        for (std::size_t i = 0; i < r.size(); ++i) full[i] = r[i];
        // The last cell is overwritten whatever the caller passed; the card test reads it back as
        // Finish.
        full.back() = "1";
        all.push_back(full);
    }
    return Sheet(all);
}

TEST_F(DesignTablesTest, CardRowsCarryTextListAndSetColumns) {
    CDebug::Capture log;
    //                      CardId Name Type Score GkaOpt Catalog Q Born Image Max AttrLv1
    ASSERT_TRUE(CCardDesignData::LoadFromXml(CardSheet({
        {"1003", "铁卫",       "1", "", "", "坦克", "1", "抽卡", "", "3", "30,5,", "40,7", "", "",
         "猛击", "猛击,,盾击", ",", "", "", "",     "",  "",     "", "",  "",      "1,2,1"},
        {"2003", "射手", "2", "", "", "游侠", "1", "抽卡", "", "3"},
        {"1004", "狂战", "1", "", "", "战士", "2", "抽卡", "", "3"},
    })));
    EXPECT_EQ(log.Count(), 0) << log.Text();
    // Keys come back in sheet order: 2003 stands before 1004, which sorting would swap.
    EXPECT_EQ(CCardDesignData::GetKeys(), (Strings{"1003", "2003", "1004"}));

    auto card = CCardDesignData::GetData("1003");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Name, "铁卫");
    EXPECT_EQ(card->AttrLv1, (Strings{"30", "5"}));
    EXPECT_EQ(card->AttrLv2, (Strings{"40", "7"}));
    EXPECT_TRUE(card->AttrLv3.empty());
    EXPECT_EQ(card->SkillConf1, (Strings{"猛击"}));
    // The cell forms follow the split rules: the gap in "猛击,,盾击" stays as an empty string, a lone
    // comma in SkillConf3 gives one empty string, and "1,2,1" in RuleFobid folds to two entries.
    EXPECT_EQ(card->SkillConf2, (Strings{"猛击", "", "盾击"}));
    EXPECT_EQ(card->SkillConf3, (Strings{""}));
    EXPECT_EQ(card->RuleFobid, (std::set<std::string>{"1", "2"}));
    EXPECT_EQ(card->Finish, "1");
    EXPECT_EQ(CCardDesignData::GetData("1003"), card);  // the same shared row

    // An unknown key and an empty key both give a null row, so callers have to test the result
    // before using it.
    EXPECT_FALSE(CCardDesignData::GetData("9999"));
    EXPECT_FALSE(CCardDesignData::GetData(""));
    EXPECT_EQ(CCardDesignData::GetList().size(), 3u);

    // The group key is Type: 1003 and 1004 share Type 1 though their quality differs, while 2003
    // has the same quality as 1003 but Type 2 and stays out.
    const auto* front = CCardDesignData::GetListByIndex("1");
    ASSERT_TRUE(front);
    ASSERT_EQ(front->size(), 2u);
    EXPECT_EQ((*front)[0]->CardId, "1003");  // sheet order within the group
    EXPECT_EQ((*front)[1]->CardId, "1004");
    // The group holds the same shared row that GetData returns, not a copy of it.
    EXPECT_EQ((*front)[0], card);
    // A group without rows is a null pointer, not an empty list.
    EXPECT_FALSE(CCardDesignData::GetListByIndex("3"));
}

TEST_F(DesignTablesTest, SkillAndStarGroupsAndUngroupedTables) {
    std::vector<Strings> skills{
        {"Index", "SkillName", "SkillLevel", "SkillType", "Finish"},
        {"1", "猛击", "1", "normal", "1"},
        {"2", "猛击", "2", "normal", "1"},
        {"3", "猛击", "1", "skill", "1"},
        {"4", "火球", "1", "magic", "1"},
    };
    ASSERT_TRUE(CCardHeroSkillDesignData::LoadFromXml(Sheet(skills)));
    // The key is skill name plus level. Rows 1 and 3 differ in SkillType and still fall into one
    // group.
    const auto* rows = CCardHeroSkillDesignData::GetListByIndex("猛击", "1");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0]->Index, "1");
    EXPECT_EQ((*rows)[1]->Index, "3");
    EXPECT_FALSE(CCardHeroSkillDesignData::GetListByIndex("猛击", "3"));
    // Both parts occur in the sheet, 火球 as a name and 2 as a level, but no row has them together.
    EXPECT_FALSE(CCardHeroSkillDesignData::GetListByIndex("火球", "2"));

    // A sheet need not carry every column: this one has three, and the rows still load and group
    // by Quality.
    ASSERT_TRUE(CCardStarDesignData::LoadFromXml(
        Sheet({{"CardStarId", "Quality", "Finish"}, {"10001", "2", "1"}, {"10002", "2", "1"}})));
    ASSERT_TRUE(CCardStarDesignData::GetListByIndex("2"));
    EXPECT_EQ(CCardStarDesignData::GetListByIndex("2")->size(), 2u);
    EXPECT_FALSE(CCardStarDesignData::GetListByIndex("1"));

    ASSERT_TRUE(CZSystemGka::LoadFromXml(
        Sheet({{"gkaIndex", "cardElements", "finish"}, {"1", "x", "1"}, {"2", "y", "1"}})));
    // A table without a group key has a GetListByIndex that takes no arguments and gives null, and
    // its group map stays empty even after rows are loaded.
    EXPECT_FALSE(CZSystemGka::GetListByIndex());
    EXPECT_EQ(CZSystemGka::GetData("2")->cardElements, "y");
    EXPECT_TRUE(CZSystemGka::arrayDesignDataGroupBy.empty());

    // A filled table is not filled again.
    EXPECT_FALSE(CZSystemGka::LoadFromXml(Sheet({{"gkaIndex"}, {"9"}})));
    EXPECT_EQ(CZSystemGka::GetKeys(), (Strings{"1", "2"}));
}

// A number cell the game reads is checked when the sheet is read: a row with anything
// but a 32-bit whole number there is logged with its sheet, key and column and left
// out; the other rows load.
TEST_F(DesignTablesTest, RowWithABrokenNumberCellIsLeftOut) {
    // The cells sit on both sides of each limit: a sign is accepted, 2147483647 is the largest
    // 32-bit value and 2147483648 is one too many. Text before or after the digits, a blank
    // included, spoils the number.
    struct Case {
        const char* cell;
        bool kept;
    } cases[] = {{"3", true},
                 {"+3", true},
                 {"-2", true},
                 {"2147483647", true},
                 {"2147483648", false},
                 {"", false},
                 {"abc", false},
                 {"3.5", false},
                 {" 3", false},
                 {"3x", false},
                 {"99999999999999999999", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Both tables were filled by the previous case and would refuse the next sheet, so they
        // are emptied first.
        CDesignData::ClearAllTables();
        platform::LogCapture log;
        // The load still counts as a success when a row is dropped; the caller learns of the loss
        // from the log.
        ASSERT_TRUE(CCardDesignData::LoadFromXml(Sheet({{"CardId", "Quality", "Finish"},
                                                        {"1001", "1", "1"},
                                                        {"1002", c.cell, "1"},
                                                        {"1003", "2", "1"}})));
        EXPECT_EQ(CCardDesignData::GetData("1002") != nullptr, c.kept);
        EXPECT_EQ(CCardDesignData::GetKeys().size(), c.kept ? 3u : 2u);
        EXPECT_EQ(log.Contains("design sheet card: row 1002 left out: column Quality"), !c.kept)
            << log.Text();

        // Here the number cell is the key column itself. None of the accepted cells equals "1", so
        // a kept row always adds a second key.
        ASSERT_TRUE(CZSystemGka::LoadFromXml(
            Sheet({{"gkaIndex", "cardElements", "finish"}, {"1", "x", "1"}, {c.cell, "y", "1"}})));
        EXPECT_EQ(CZSystemGka::GetKeys().size(), c.kept ? 2u : 1u);
        EXPECT_NE(CZSystemGka::GetData("1"), nullptr);
    }
}

// Inside a template, a call that does not exist makes the concept false instead of stopping the
// build. That lets the test assert that a table lacks a function.
template <typename T>
concept Clearable = requires {
    T::ClearData();
};
template <typename T>
concept GroupedByNothing = requires {
    T::GetListByIndex();
};
template <typename T>
concept GroupedByOne = requires {
    T::GetListByIndex(std::string());
};
template <typename T>
concept GroupedByTwo = requires {
    T::GetListByIndex(std::string(), std::string());
};

// The static_asserts fail while compiling, so a table that gains or loses ClearData or a group key
// part is caught before any test runs.
TEST(DesignTables, FamilyShape) {
    // The two tables the game never clears have no ClearData.
    static_assert(!Clearable<CArtAvatarDesignData>);
    static_assert(!Clearable<CCardArtsDesignData>);
    static_assert(Clearable<CCardDesignData>);
    static_assert(Clearable<CMatch4v4RewardsDesignData>);
    // GetListByIndex takes the group key's parts.
    static_assert(GroupedByTwo<CCardHeroSkillDesignData>);
    static_assert(!GroupedByOne<CCardHeroSkillDesignData>);
    static_assert(GroupedByOne<CCardDesignData> && GroupedByOne<CCardStarDesignData>);
    static_assert(!GroupedByNothing<CCardDesignData>);
    static_assert(GroupedByNothing<CQSystemSpend> && !GroupedByOne<CQSystemSpend>);

    EXPECT_EQ(CCardDesignData::strFileName, "XmlTables/card");
    EXPECT_EQ(CZSystem4v4GkaMaster::strFileName, "XmlTables/zsystem4v4_gka_master");
    // The resource name does not follow the class name: the class says UpgradeAttr, the sheet
    // attr_upgrade.
    EXPECT_EQ(CCardMasterUpgradeAttrDesignData::strFileName,
              "XmlTables/card_master_attr_upgrade_table");
    // The suffix after the colon belongs to the header text and tells how the cell is split, as a
    // list or as a set; the members are plain AttrLv1 and RuleFobid. Positions 10 and 25 are also
    // where the positional card rows put those cells.
    EXPECT_STREQ(CCardDesignDataDetail::kColumnHeaders[10], "AttrLv1:list");
    EXPECT_STREQ(CCardDesignDataDetail::kColumnHeaders[25], "RuleFobid:hash");
    EXPECT_EQ(std::size(CCardDesignDataDetail::kColumnHeaders), 30u);
    EXPECT_EQ(std::size(CCardHeroSkillDesignDataDetail::kColumnHeaders), 29u);
    EXPECT_EQ(std::size(CCardQLevelDesignDataDetail::kColumnHeaders), 25u);
    EXPECT_EQ(std::size(CCardStarDesignDataDetail::kColumnHeaders), 18u);
    EXPECT_EQ(std::size(CArtAvatarDesignDataDetail::kColumnHeaders), 16u);

    CCardDesignDataDetail fresh;
    EXPECT_EQ(fresh.CardId, "");
    EXPECT_TRUE(fresh.AttrLv1.empty());
    EXPECT_TRUE(fresh.RuleFobid.empty());
}

TEST_F(DesignTablesTest, LoadDataReadsOnceAndClearDataReadsAgain) {
    tabletest::ScratchData data("loadonce");
    CDesignData::SetDataRoot(data.Root());
    auto stages = [](const std::string& elements) {
        return Sheet({{"gkaIndex", "gkaIndexString", "designStat", "cardElements", "diamond",
                       "gold", "vitStone", "soulStone", "xmangDiam", "otherRewards", "finish"},
                      {"1", "1-1", "", elements, "0", "10", "0", "0", "0", "", "1"}});
    };
    // The version moves with every change of the rows and only then.
    uint64_t version = CZSystemGka::Version();
    // Each call compares with the version seen by the call before and then moves the mark forward.
    // It has to be called once after each step, or a change would be credited to the next one.
    auto moved = [&version] {
        const uint64_t now = CZSystemGka::Version();
        const bool changed = now != version;
        version = now;
        return changed;
    };
    data.WriteSheet("zsystem_gka", stages("铁卫,0,1"));
    CZSystemGka::LoadData();
    ASSERT_TRUE(CZSystemGka::GetData("1"));
    EXPECT_EQ(CZSystemGka::GetData("1")->cardElements, "铁卫,0,1");
    EXPECT_TRUE(moved()) << "load";
    // This second reference keeps the first row alive through the reload, and the calls below
    // store it under other keys.
    auto held = CZSystemGka::GetData("1");

    data.WriteSheet("zsystem_gka", stages("射手,0,1"));
    // The file on disk has changed by now, so seeing the old row proves that the second load did
    // not read it.
    CZSystemGka::LoadData();
    EXPECT_EQ(CZSystemGka::GetData("1")->cardElements, "铁卫,0,1");
    EXPECT_FALSE(moved()) << "a loaded table is not read again";

    const uint64_t beforeReload = version;
    CDesignData::ReLoadGkaXMLs();
    EXPECT_EQ(CZSystemGka::GetData("1")->cardElements, "射手,0,1");
    EXPECT_EQ(held->cardElements, "铁卫,0,1");  // a row held elsewhere outlives the reload
    EXPECT_TRUE(moved()) << "reload";
    EXPECT_GT(version, beforeReload);

    // The key is independent of the row's own gkaIndex, which is "1" here.
    CZSystemGka::PutRow("2", held);
    EXPECT_TRUE(moved()) << "PutRow";
    CZSystemGka::EraseRow("2");
    EXPECT_TRUE(moved()) << "EraseRow";
    EXPECT_TRUE(CZSystemGka::AddRow("3", held));
    EXPECT_TRUE(moved()) << "AddRow";
    // AddRow refuses a key in use and leaves the version alone, so code that caches by version
    // does no needless work.
    EXPECT_FALSE(CZSystemGka::AddRow("3", held));
    EXPECT_FALSE(moved()) << "AddRow of a key already there";
    EXPECT_EQ(CZSystemGka::GetKeys(), (Strings{"1", "3"}));

    CZSystemGka::ClearData();
    EXPECT_TRUE(CZSystemGka::GetKeys().empty());
    EXPECT_FALSE(CZSystemGka::GetData("1"));
    EXPECT_TRUE(moved()) << "clear";
    // Filled again with the same rows, the table still has a new version.
    CZSystemGka::LoadData();
    EXPECT_TRUE(moved()) << "load after clear";
}

TEST_F(DesignTablesTest, DamagedSheetsLeaveTheirTableEmptyAndTheRestLoads) {
    tabletest::ScratchData data("damaged");
    CDesignData::SetDataRoot(data.Root());
    const std::string guide =
        Sheet({{"keyword", "zgkaIndex", "dzgkaIndex", "qgkaIndex", "jgkaIndex", "xgkaIndex",
                "diamond", "onlyOneTime", "tips", "finish"},
               {"首次强化开启", "3", "", "", "", "", "", "Y", "", "1"}});
    data.WriteSheet("new_commer_guide", guide);
    // This sheet and the next fail at decryption, before any XML is looked at. card_star and
    // card_pack get through decryption and fail as XML, which gives them a different message.
    data.WriteRaw("card", "这不是Base64!!");
    // Base64 of bytes that are no cipher text under the key.
    data.WriteRaw("card_hero_skill", "AAECAwQFBgcICQoLDA0ODw==");
    data.WriteSheet("card_star", "<Workbook><Worksheet><Table><Row>");  // cut short
    data.WriteSheet("card_pack", "不是XML");
    // card_qlevel and the rest are missing.

    CDebug::Capture log;
    CDesignData::LoadDesignData();

    EXPECT_TRUE(CCardDesignData::GetKeys().empty());
    EXPECT_TRUE(CCardHeroSkillDesignData::GetKeys().empty());
    EXPECT_TRUE(CCardStarDesignData::GetKeys().empty());
    EXPECT_TRUE(CCardPackDesignData::GetKeys().empty());
    EXPECT_TRUE(CCardQLevelDesignData::GetKeys().empty());
    // The one good sheet loads although others in the same run fail, so a failure does not stop
    // LoadDesignData.
    ASSERT_TRUE(CNewCommerGuideDesignData::GetData("首次强化开启"));
    EXPECT_EQ(CNewCommerGuideDesignData::GetData("首次强化开启")->zgkaIndex, "3");

    EXPECT_TRUE(log.Contains("error: can not decrypt file XmlTables/card\n"));
    EXPECT_TRUE(log.Contains("error: can not decrypt file XmlTables/card_hero_skill\n"));
    EXPECT_TRUE(log.Contains("xml parse error, file==XmlTables/card_star"));
    EXPECT_TRUE(log.Contains("xml parse error, file==XmlTables/card_pack"));
    EXPECT_TRUE(log.Contains("error: can not read file XmlTables/card_qlevel\n"));
    EXPECT_FALSE(log.Contains("can not read file XmlTables/card_arts"));  // never loaded
    // 24 sheets: one good, four damaged, nineteen missing.
    std::size_t missing = 0;
    // The assignment in the condition moves to the next match, and the increment steps past its
    // first character; without it the same match would be found for ever. The count is taken
    // before the second load, which would log missing sheets again.
    for (std::size_t at = 0; (at = log.Text().find("can not read file", at)) != std::string::npos;
         ++at) {
        ++missing;
    }
    EXPECT_EQ(missing, 19u);

    // A table whose resource was missing is read again by a later load.
    data.WriteSheet("card_pack",
                    Sheet({{"CardPackId", "Price", "Finish"}, {"all_pack", "10", "1"}}));
    // card_pack failed as XML in the first run and its table stayed empty, so this run reads the
    // file again and fills it.
    CDesignData::LoadDesignData();
    ASSERT_TRUE(CCardPackDesignData::GetData("all_pack"));
    EXPECT_EQ(CCardPackDesignData::GetData("all_pack")->Price, "10");
}

TEST_F(DesignTablesTest, CardStarConfigListSkipsBarredGems) {
    ASSERT_TRUE(
        CCardStarDesignData::LoadFromXml(Sheet({{"CardStarId", "GkaOpt", "Quality", "Finish"},
                                                {"10001", "", "1", "1"},
                                                {"10002", "关卡生成禁止", "1", "1"},
                                                {"10003", "", "2", "1"},
                                                {"10004", "", "1", "1"}})));
    // The number is matched against the Quality text. 10002 has quality 1 too but is barred by its
    // option, and the rest keep sheet order.
    EXPECT_EQ(CDesignData::GetCardStarConfigList(1), (Strings{"10001", "10004"}));
    EXPECT_EQ(CDesignData::GetCardStarConfigList(2), (Strings{"10003"}));
    // A quality without rows gives an empty list here, where GetListByIndex would give null.
    EXPECT_TRUE(CDesignData::GetCardStarConfigList(5).empty());
}

}  // namespace
