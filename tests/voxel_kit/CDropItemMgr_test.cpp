// The drop registry and its text: building, prices, removal, the exact text
// against a hand-written one, round trips and broken input.

#include "voxel_kit/CDropItemMgr.h"

#include <gtest/gtest.h>

#include "core/CDebug.h"
#include "core/CMain.h"

namespace {

class DropTest : public ::testing::Test {
protected:
    void SetUp() override { CMain::logLevel = 3; }
    // Two areas: a1 drops stone (priced) and wood; a2 drops wood too and has an empty twin.
    void Build() {
        ASSERT_TRUE(mgr.AddAreaDropNode("a1"));
        ASSERT_TRUE(mgr.AddAreaDropNode("a2"));
        CDropItemAreaNode* a1 = mgr.GetAreaDropNode("a1");
        a1->areaDropLv = 3;
        a1->refDropGold = -50;
        ASSERT_TRUE(a1->AddDropItemNode("stone"));
        ASSERT_TRUE(a1->AddDropItemNode("wood"));
        CDropItemNode* stone = a1->FindDropItemNode("stone");
        stone->fItemPrice = 1.5f;
        stone->itemPrice = 12;
        stone->fItemPuzzlePrice = 0.25f;
        stone->itemPuzzlePrice = -3;
        stone->dropWeight = 7;
        ASSERT_TRUE(mgr.GetAreaDropNode("a2")->AddDropItemNode("wood"));
    }
    CDropItemMgr mgr;
};

TEST_F(DropTest, TheFirstAreaProducesAndPricesComeFromIt) {
    Build();
    EXPECT_EQ(*mgr.FindProduceArea("stone"), "a1");
    EXPECT_EQ(*mgr.FindProduceArea("wood"), "a1");
    EXPECT_EQ(mgr.FindProduceArea("iron"), nullptr);
    EXPECT_EQ(mgr.GetItemPrice("stone"), 12);
    EXPECT_EQ(mgr.GetItemPriceF("stone"), 1.5f);
    EXPECT_EQ(mgr.GetItemPuzzlePrice("stone"), -3);
    EXPECT_EQ(mgr.GetItemPuzzlePriceF("stone"), 0.25f);
    EXPECT_EQ(mgr.GetItemPrice("iron"), 0);
    EXPECT_EQ(mgr.GetAreaDropNode("a1")->pMgr, &mgr);
    // A node added in code keeps its own producing field empty.
    EXPECT_TRUE(mgr.GetAreaDropNode("a1")->FindDropItemNode("wood")->itemProduceAreaId.empty());

    CDebug::Capture log;
    EXPECT_FALSE(mgr.GetAreaDropNode("a1")->AddDropItemNode("stone"));
    EXPECT_TRUE(log.Contains("已经存在物品stone的掉落"));
    EXPECT_EQ(mgr.GetAreaDropNode("a1")->dropItemNodes.size(), 2u);
}

TEST_F(DropTest, RepeatedAndUnwritableIdsChangeNothing) {
    Build();
    const std::string before = mgr.Save();
    EXPECT_FALSE(mgr.AddProduceArea("stone", "a2"));
    EXPECT_FALSE(mgr.AddAreaDropNode("a1"));
    for (const char* bad : {"a,b", "a;b", "a{b", "a}b", "a#b", "a\nb", "a\rb"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(CDropItemMgr::IsWritableId(bad));
        EXPECT_FALSE(mgr.AddAreaDropNode(bad));
        EXPECT_FALSE(mgr.AddProduceArea(bad, "a1"));
        EXPECT_FALSE(mgr.AddProduceArea("gem", bad));
        EXPECT_FALSE(mgr.GetAreaDropNode("a1")->AddDropItemNode(bad));
    }
    EXPECT_EQ(mgr.Save(), before);
}

TEST_F(DropTest, RemovingADropClearsTheProducingEntryThatNamesItsArea) {
    Build();
    CDropItemAreaNode* a1 = mgr.GetAreaDropNode("a1");
    CDropItemAreaNode* a2 = mgr.GetAreaDropNode("a2");
    // Not the producer: the entry stays.
    EXPECT_TRUE(a2->RemoveDropItemNode("wood"));
    EXPECT_EQ(*mgr.FindProduceArea("wood"), "a1");
    // The producer: the entry goes, and prices fall to 0.
    EXPECT_TRUE(a1->RemoveDropItemNode("stone"));
    EXPECT_EQ(mgr.FindProduceArea("stone"), nullptr);
    EXPECT_EQ(mgr.GetItemPrice("stone"), 0);
    EXPECT_EQ(a1->dropItemNodes.size(), 1u);
    CDebug::Capture log;
    EXPECT_FALSE(a1->RemoveDropItemNode("stone"));
    EXPECT_TRUE(log.Contains("无法找到需要移除的id stone"));
    // The producing area re-registers on the next area that drops it.
    EXPECT_TRUE(a2->AddDropItemNode("stone"));
    EXPECT_EQ(*mgr.FindProduceArea("stone"), "a2");
}

TEST_F(DropTest, SaveWritesTheExactText) {
    Build();
    ASSERT_TRUE(mgr.AddAreaDropNode(""));  // an area without id is left out
    ASSERT_TRUE(mgr.GetAreaDropNode("")->AddDropItemNode("ghost"));
    const std::string expected =
        "PROCUCEAREA_START\n"
        "stone,a1;wood,a1;ghost,;"
        "\nPRODUCEAREA_END\n"
        "AREA_DROP_START\n"
        "areaId=a1;areaDropLv=3;refDropGold=-50;dropItemCount=2;"
        "{stone,,1.5,12,0.25,-3,a1,7,20,}{wood,,0,0,0,0,a1,10,20,}#\n"
        "areaId=a2;areaDropLv=0;refDropGold=0;dropItemCount=1;{wood,,0,0,0,0,a2,10,20,}#\n"
        "AREA_DROP_END\n";
    EXPECT_EQ(mgr.Save(), expected);
    CDropItemNode stone("stone", "a1");
    EXPECT_EQ(stone.ToStr(), "stone,,0,0,0,0,a1,10,20,");
    CDropItemMgr empty;
    EXPECT_EQ(empty.Save(), "PROCUCEAREA_START\n\nPRODUCEAREA_END\nAREA_DROP_START\nAREA_DROP_END\n");
    mgr.Load();
    EXPECT_TRUE(mgr.areaDrops.empty());
    EXPECT_TRUE(mgr.itemProduceArea.empty());
}

TEST_F(DropTest, SectionsAndWholeTextsRoundTrip) {
    Build();
    const CDropItemAreaNode* a1 = mgr.GetAreaDropNode("a1");
    CDropItemAreaNode back;
    ASSERT_TRUE(back.FromStr(a1->ToStr() + "#"));
    EXPECT_EQ(back.ToStr(), a1->ToStr());
    EXPECT_EQ(back.areaDropLv, 3);
    EXPECT_EQ(back.refDropGold, -50);
    ASSERT_EQ(back.dropItemNodes.size(), 2u);
    EXPECT_EQ(back.dropItemNodes[0]->fItemPuzzlePrice, 0.25f);
    // The read appends.
    ASSERT_TRUE(back.FromStr(a1->ToStr() + "#"));
    EXPECT_EQ(back.dropItemNodes.size(), 4u);
    // Without its "#" there is no section.
    CDropItemAreaNode none;
    EXPECT_FALSE(none.FromStr(a1->ToStr()));
    EXPECT_TRUE(none.areaId.empty());

    // Odd floats keep their value through the text.
    mgr.GetAreaDropNode("a1")->FindDropItemNode("wood")->fItemPrice = 0.1f;
    mgr.GetAreaDropNode("a1")->FindDropItemNode("wood")->fItemPuzzlePrice = 123456.78f;
    const std::string text = mgr.Save();
    CDropItemMgr read;
    ASSERT_TRUE(read.LoadText(text));
    EXPECT_EQ(read.Save(), text);
    EXPECT_EQ(read.GetItemPriceF("stone"), 1.5f);
    EXPECT_EQ(read.GetAreaDropNode("a2")->pMgr, &read);
    // A node read from text names its producer: removing it clears the entry.
    EXPECT_TRUE(read.GetAreaDropNode("a1")->RemoveDropItemNode("wood"));
    EXPECT_EQ(read.FindProduceArea("wood"), nullptr);
}

TEST_F(DropTest, BrokenItemEntries) {
    struct Case {
        const char* entry;
        bool readable;
    } cases[] = {
        {"stone,a1,1.5,2,0,0,a1,10,20,", true},
        {"stone,a1,1.5,2,0,0,a1,10,20", true},            // nine parts, no trailing comma
        {"stone,a1,1.5,2,0,0,a1,10,20,extra,", true},    // parts past nine ignored
        {"stone,a1,1.5,2,0,0,a1,10,", false},            // eight parts and an empty ninth
        {"stone,a1,1.5,2,0,0,a1,10", false},             // eight parts
        {"stone,a1,x,2,0,0,a1,10,20,", false},           // float that is no number
        {"stone,a1,1.5,2.5,0,0,a1,10,20,", false},       // int with a fraction
        {"stone,a1,1.5,,0,0,a1,10,20,", false},          // empty int
        {"stone,a1,1.5,2,0,0,a1,99999999999,20,", false},  // out of range
        {"stone,a1,1.5,+2,0,0,a1,10,20,", false},        // leading plus
        {"stone,a1,1.5,2,0,0,a1,10,20 ,", false},        // trailing space
        {"st{one,a1,1.5,2,0,0,a1,10,20,", false},       // an id the text cannot hold
        {"stone,a\n1,1.5,2,0,0,a1,10,20,", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        CDropItemNode n("keep", "keep");
        EXPECT_EQ(n.FromStr(c.entry), c.readable);
        if (!c.readable) {
            EXPECT_EQ(n.itemId, "keep");
            EXPECT_EQ(n.dropWeight, 10);
        }
        // Inside a section an unreadable entry is logged and skipped.
        CDropItemAreaNode area;
        CDebug::Capture log;
        ASSERT_TRUE(area.FromStr(std::string("areaId=z;areaDropLv=1;refDropGold=2;dropItemCount=9;{") + c.entry +
                                 "}{ok,,0,0,0,0,z,10,20,}#"));
        EXPECT_EQ(area.dropItemNodes.size(), c.readable ? 2u : 1u);
        EXPECT_EQ(log.Contains("无法反序列化CDropItemNode"), !c.readable);
        EXPECT_EQ(area.dropItemNodes.back()->itemId, "ok");
    }
}

TEST_F(DropTest, BrokenSectionsChangeNothing) {
    const char* broken[] = {
        "areaId=z;areaDropLv=x;refDropGold=2;dropItemCount=1;{a,,0,0,0,0,z,10,20,}#",
        "areaId=z;areaDropLv=1;refDropGold=;dropItemCount=1;#",
        "areaId=z;areaDropLv=1;refDropGold=2;dropItemCount=one;#",
        "areaId=;areaDropLv=1;refDropGold=2;dropItemCount=1;#",
        "areaId=z;areaDropLv=1;refDropGold=2;#",
        "areaId=z;areaDropLv=1;refDropGold=2;dropItemCount=1;{a,,0,0,0,0,z,10,20,}",
    };
    for (const char* s : broken) {
        SCOPED_TRACE(s);
        CDropItemAreaNode area;
        area.areaId = "old";
        area.areaDropLv = 9;
        EXPECT_FALSE(area.FromStr(s));
        EXPECT_EQ(area.areaId, "old");
        EXPECT_EQ(area.areaDropLv, 9);
        EXPECT_TRUE(area.dropItemNodes.empty());
    }
    // The first readable section wins; text before it is skipped.
    CDropItemAreaNode area;
    ASSERT_TRUE(area.FromStr("junk areaId=x;areaId=y;areaDropLv=4;refDropGold=0;dropItemCount=0;{}{b,,0,0,0,0,y,1,2,}#rest"));
    EXPECT_EQ(area.areaId, "y");
    ASSERT_EQ(area.dropItemNodes.size(), 1u);
    EXPECT_EQ(area.dropItemNodes[0]->dropPuzzleGroup, 2);
}

TEST_F(DropTest, BrokenWholeTextsChangeNothing) {
    Build();
    const std::string good = mgr.Save();
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const std::string broken[] = {
        "",
        replaced("PROCUCEAREA_START", "PRODUCEAREA_START"),
        replaced("\nPRODUCEAREA_END\n", "\n"),
        replaced("AREA_DROP_END\n", ""),
        replaced("stone,a1;", "stone;"),                              // produce entry without area
        replaced("stone,a1;", "stone,a1;stone,a2;"),                  // repeated produce entry
        replaced("wood,a1;", "wood,a1"),                              // last entry unterminated
        replaced("areaDropLv=3", "areaDropLv=3.5"),                   // number that does not parse
        replaced("#\nareaId=a2", "#\nareaId=a1"),                     // repeated area
        replaced("#\nareaId=a2", "#\ngarbage#\nareaId=a2"),           // a line that is no section
        replaced("dropItemCount=1;{wood,,0,0,0,0,a2,10,20,}#\n", "dropItemCount=1;"),  // no "#"
    };
    CDropItemMgr target;
    ASSERT_TRUE(target.LoadText(good));
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        CDebug::Capture log;
        EXPECT_FALSE(target.LoadText(text));
        EXPECT_TRUE(log.Contains("掉落文本无法读取"));
        EXPECT_EQ(target.Save(), good);
    }
}

}  // namespace
