/*
 * Pins the fixed vocabulary of CUtil and CColorConf: item ids, sprite names, quality letters,
 * colours, display names and tip texts, together with small text helpers that split lists or
 * classify ids. Most checks are tables of input and expected output, so a new value usually means
 * a new row. Two parts depend on shared state: the tips go through a static hook that the test
 * installs and removes, and the last test reads the fixture's log.
 */
#include "design_data/CUtilVocabulary.h"

#include <gtest/gtest.h>

#include "DesignDataFixture.h"
#include "design_data/CColorConf.h"

namespace {

using Rgb = std::array<int, 3>;

// Alpha is checked here and then dropped, so the colour tables list three numbers. The channels
// become ints, which print as numbers in a failure message.
Rgb Of(glm::u8vec4 c) {
    EXPECT_EQ(c.a, 255);
    return {c.r, c.g, c.b};
}

TEST(CUtilVocabulary, CurrencyIdsAndTests) {
    struct Case {
        std::string (*get)();
        bool (*is)(std::string_view);
        const char* id;
    };
    const Case cases[] = {
        {CUtil::GetGoldItemId, CUtil::IsGoldItem, "100"},
        {CUtil::GetExpItemId, CUtil::IsExpItem, "101"},
        {CUtil::GetCoinItemId, CUtil::IsCoinItem, "102"},
        {CUtil::GetDiamondItemId, CUtil::IsDiamondItem, "103"},
        {CUtil::GetVitStoneItemId, CUtil::IsVitStoneItem, "104"},
        {CUtil::GetSoulStoneItemId, CUtil::IsSoulStoneItem, "105"},
        {CUtil::GetStarStoneItemId, CUtil::IsStarStoneItem, "106"},
        {CUtil::GetMasterExpItemId, CUtil::IsMasterExpItem, "107"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(), c.id);
        // Each test function runs against all the ids, so one that accepts a neighbour's id fails.
        // Comparing the id pointers is enough, since a row equals itself by address and the other
        // rows hold different texts.
        for (const Case& other : cases) EXPECT_EQ(c.is(other.id), c.id == other.id) << c.id;
        // A trailing blank has to fail, which rules out a test by prefix.
        EXPECT_FALSE(c.is(std::string(c.id) + " "));
    }
    EXPECT_EQ(CUtil::GetGoldItemSpriteName(), "ui2_icon_coin");
    EXPECT_EQ(CUtil::GetDiamondItemSpriteName(), "ui2_icon_diamond_noshadow");
    EXPECT_EQ(CUtil::GetVitStoneItemSpriteName(), "ui2_icon_vitalitystone_noshadow");
    EXPECT_EQ(CUtil::GetSoulStoneItemSpriteName(), "ui2_icon_soulstone_noshadow");
    EXPECT_EQ(CUtil::GetStarStoneItemSpriteName(), "ui2_icon_xmangcoin");
    EXPECT_EQ(CUtil::GetMasterExpItemSpriteName(), "ui2_icon_exp");
    EXPECT_EQ(CUtil::GetEnergyEmojiString(), "<sprite=4>");
    EXPECT_EQ(CUtil::GetXMangEmojiString(), "<sprite=5>");
    // The sprite numbers skip from 4 to 6, so a position in this list cannot be turned into a
    // sprite name by adding one.
    EXPECT_EQ(CUtil::GetCardStarSpriteNameList(),
              (std::vector<std::string>{"ui2_xingmang_color1", "ui2_xingmang_color2",
                                        "ui2_xingmang_color3", "ui2_xingmang_color4",
                                        "ui2_xingmang_color6", "ui2_xingmang_color7"}));
}

TEST(CUtilVocabulary, QualityLettersAndColours) {
    struct Case {
        int quality;
        const char* letter;
        Rgb colour;
    };
    const Case cases[] = {
        {1, "E", {255, 255, 255}}, {2, "D", {30, 255, 0}},  {3, "C", {0, 129, 255}},
        {4, "B", {198, 30, 255}},  {5, "A", {255, 128, 0}}, {6, "S", {255, 30, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CUtil::GetQualityChar(c.quality), c.letter);
        EXPECT_EQ(CUtil::GetQuality(c.letter), c.quality);
        std::string lower(c.letter);
        // Shifts the letter into lower case, 'E' to 'e' for example, to show that letters are read
        // in either case.
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        EXPECT_EQ(CUtil::GetQuality(lower), c.quality);
        EXPECT_EQ(Of(CUtil::GetQualityCharColor(c.letter)), c.colour) << c.letter;
        EXPECT_EQ(Of(CUtil::GetQualityCharColor(lower)), c.colour) << lower;
        EXPECT_EQ(Of(CUtil::GetQualityCharColor(c.quality)), c.colour) << c.quality;
    }
    // Out of range inputs give neutral values: an empty letter for a number, 0 for a letter. "EE"
    // is rejected because the text has to be a single letter.
    for (int q : {0, 7, -1}) EXPECT_EQ(CUtil::GetQualityChar(q), "");
    EXPECT_EQ(CUtil::GetQuality("F"), 0);
    EXPECT_EQ(CUtil::GetQuality(""), 0);
    EXPECT_EQ(CUtil::GetQuality("EE"), 0);
    // Missing quality, as empty text or 0, is grey, while an unknown letter falls back to white,
    // the colour that E has too.
    EXPECT_EQ(Of(CUtil::GetQualityCharColor("")), (Rgb{118, 118, 118}));
    EXPECT_EQ(Of(CUtil::GetQualityCharColor(0)), (Rgb{118, 118, 118}));
    EXPECT_EQ(Of(CUtil::GetQualityCharColor("X")), (Rgb{255, 255, 255}));
}

TEST(CUtilVocabulary, GlowAndStarQualityColours) {
    EXPECT_EQ(Of(CUtil::GetCardQualityGrowColor(1)), (Rgb{0, 255, 235}));
    EXPECT_EQ(Of(CUtil::GetCardQualityGrowColor(2)), (Rgb{255, 0, 235}));
    EXPECT_EQ(Of(CUtil::GetCardQualityGrowColor(3)), (Rgb{255, 235, 0}));
    // Colours of their own exist for 1 to 3; 4 already gets the white fallback.
    EXPECT_EQ(Of(CUtil::GetCardQualityGrowColor(4)), (Rgb{255, 255, 255}));
    // Indexed by quality from 0. White stands both for quality 0 and for numbers past the last
    // entry, as 6 shows below.
    const Rgb star[] = {{255, 255, 255}, {105, 190, 82}, {160, 173, 250},
                        {189, 105, 233}, {232, 225, 49}, {253, 165, 41}};
    for (int q = 0; q <= 5; ++q) EXPECT_EQ(Of(CUtil::GetCardStarQualityColor(q)), star[q]) << q;
    EXPECT_EQ(Of(CUtil::GetCardStarQualityColor(6)), (Rgb{255, 255, 255}));
}

TEST(CColorConf, RealAndByteColours) {
    // These colours are stored as reals from 0 to 1, the ones further down as bytes. Of takes
    // bytes, so the real ones are compared channel by channel.
    EXPECT_FLOAT_EQ(CColorConf::gray.r, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(CColorConf::npcNameColor.b, 1.0f);
    EXPECT_FLOAT_EQ(CColorConf::montserNameColor.g, 0.0f);
    EXPECT_FLOAT_EQ(CColorConf::yellow.a, 1.0f);
    EXPECT_EQ(Of(CColorConf::colorQuality3), (Rgb{104, 99, 255}));
    EXPECT_EQ(Of(CColorConf::lightlightBlue), (Rgb{163, 192, 255}));
    EXPECT_EQ(Of(CColorConf::debuffColor), (Rgb{240, 62, 82}));
    // The same values as the star quality colours 1 and 2 in the test above.
    EXPECT_EQ(Of(CColorConf::growColorD), (Rgb{105, 190, 82}));
    EXPECT_EQ(Of(CColorConf::qualityColorC), (Rgb{160, 173, 250}));
}

TEST(CUtilVocabulary, Names) {
    // The numbering has gaps: 5 lies between valid names and still gives an empty text, as do 0, 8
    // and 88.
    const std::pair<int, const char*> systems[] = {
        {1, "秘境探险"},   {2, "异界之门"}, {3, "法力裂隙"}, {4, "星空大乱斗"}, {5, ""},
        {6, "大秘境探险"}, {7, "试炼"},     {8, ""},         {88, ""},          {0, ""}};
    for (auto [i, name] : systems) EXPECT_EQ(CUtil::GetSystemNameByIndex(i), name) << i;
    EXPECT_EQ(CUtil::GetPropName(1), "风");
    EXPECT_EQ(CUtil::GetPropName(8), "圣");
    // Numbers outside 1 to 8 give 无 and not an empty text, unlike the system names.
    EXPECT_EQ(CUtil::GetPropName(0), "无");
    EXPECT_EQ(CUtil::GetPropName(9), "无");
}

TEST(CUtilVocabulary, ItemTipsGoToTheHook) {
    std::vector<std::pair<platform::Object*, std::string>> shown;
    // The hook is static and this lambda refers to the local vector, so it has to be taken out
    // again before the test ends; a later tip would otherwise write to a vector that is gone.
    CUtil::popupTipsItemHook = [&](platform::Object* o, const std::string& t) {
        shown.emplace_back(o, t);
    };
    // A made-up address that is only passed through and compared, never followed.
    auto* target = reinterpret_cast<platform::Object*>(0x10);
    CUtil::PopGoldItemTips(target);
    CUtil::PopDiamondItemTips(target);
    CUtil::PopVitStoneItemTips(nullptr);
    CUtil::PopSoulStoneItemTips(nullptr);
    CUtil::PopStarStoneItemTips(nullptr);
    CUtil::PopMasterExpItemTips(nullptr);
    CUtil::popupTipsItemHook = nullptr;
    CUtil::PopGoldItemTips(target);  // no presenter: nothing happens

    // The texts stand in the order of the calls above. Neighbouring literals are joined by the
    // compiler, so a tag split over two lines is still one tag.
    const char* expected[] = {
        "<color=#FF8A00>金币</"
        "color>可用于强化英雄卡片、进阶魔法卡片。\n\n金币可以通过通关关卡获得。",
        "<color=#FF8A00>钻石</color>可用于召唤卡片。\n\n钻石可以通过通关关卡获得。",
        "<color=#FF8A00>活力石</color>可用于强化英雄卡片。\n\n活力石可以通过通关「异界之门」获得。",
        "<color=#FF8A00>灵魂石</color>可用于进阶魔法卡片。\n\n灵魂石可以通过通关「法力裂隙」获得。",
        "<color=#FF8A00>星芒币</"
        "color>可用于占星获得星芒。\n\n星芒币可以通过通关「星空大乱斗」获得。",
        "<color=#FF8A00>召唤师经验</color>可用于升级召唤师。\n\n"
        "召唤师经验可以通过通关「大秘境探险」，挑战「试炼」获得。",
    };
    // Six and not seven: the call made after the hook was removed added nothing. The null targets
    // were passed on like any other.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].first, target);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].second, expected[i]) << i;
}

TEST(CUtilVocabulary, ReplaceSkillName) {
    // A pair of brackets goes away when exactly one character other than a line break stands
    // between them. 火 counts as one character despite its several bytes. In "[[x]]" the inner [x]
    // is removed and the outer pair remains; in "[]]" the first closing bracket is itself the
    // character between.
    const std::pair<const char*, const char*> cases[] = {
        {"火球[2]", "火球"},
        {"火球", "火球"},
        {"[火]球[x]术", "球术"},
        {"a[]b", "a[]b"},
        {"a[12]b", "a[12]b"},
        {"a[\n]b", "a[\n]b"},
        {"[[x]]", "[]"},
        {"x[", "x["},
        {"[]]", ""},
        {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(CUtil::ReplaceSkillName(in), out) << in;
}

TEST(CUtilVocabulary, MakeList) {
    using Rows = std::vector<std::vector<std::string>>;
    // Semicolons part the rows and commas the cells. An empty row in the middle becomes a row with
    // one empty string, but text made only of semicolons gives no rows at all.
    const std::pair<const char*, Rows> cases[] = {
        {"a,b;c;", {{"a", "b"}, {"c"}}},
        {";;;", {}},
        {"", {}},
        {"word", {{"word"}}},
        {"a;;b,,c", {{"a"}, {""}, {"b", "", "c"}}},
    };
    for (const auto& [in, rows] : cases) {
        // The old row shows that the output is replaced and not appended to, even when the input
        // is empty.
        Rows out = {{"stale"}};
        CUtil::MakeList(in, out);
        EXPECT_EQ(out, rows) << in;
    }
}

TEST_F(DesignDataTest, AreaGroupAndEquipmentTests) {
    // The names count when they stand inside a longer id: "x_card_battle_map_1" passes, but
    // "card_battle" lacks the end of the name.
    EXPECT_TRUE(CUtil::IsCardBattleMap("x_card_battle_map_1"));
    EXPECT_FALSE(CUtil::IsCardBattleMap("card_battle"));
    EXPECT_TRUE(CUtil::IsInMineMap("mine_map"));
    EXPECT_TRUE(CUtil::IsTaskMonsterGroup("g_task_1"));
    EXPECT_FALSE(CUtil::IsTaskMonsterGroup("tas"));
    EXPECT_TRUE(CUtil::IsDynamicNpcGroup("dy_7"));
    EXPECT_FALSE(CUtil::IsDynamicNpcGroup("dy7"));
    for (const char* w : {"1", "2", "3"}) EXPECT_TRUE(CUtil::IsWeapon(w));
    EXPECT_FALSE(CUtil::IsWeapon("4"));
    // "100" ends in two zeros like "1200" and is still no puzzle id, so the ending alone does not
    // decide.
    EXPECT_FALSE(CUtil::IsEquipPuzzle("100"));
    EXPECT_TRUE(CUtil::IsEquipPuzzle("1200"));
    EXPECT_FALSE(CUtil::IsEquipPuzzle("1201"));
    // The rejected ids so far were ordinary answers and logged nothing; an empty id is rejected
    // too but counts as an error.
    EXPECT_EQ(log.Count(), 0);
    EXPECT_FALSE(CUtil::IsEquipPuzzle(""));
    EXPECT_EQ(log.Text(), "error: IsEquipPuzzle error, itemDId is empty\n");
    // The equipment id is the puzzle id without its last two digits.
    EXPECT_EQ(CUtil::GetEquipDIdByPuzzleId("1200"), "12");
}

}  // namespace
