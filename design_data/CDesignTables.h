/*
 * Expands each column list into parts that must stay in step: the fields of a row class, its
 * header array and, in the source file, the body of its Read. A table class then adds only what
 * its base cannot know: the sheet name and, where needed, a group key and the columns to check as
 * numbers. On loading, the base finds the column of each header, drops rows that fail the check,
 * lets Read fill a new row and files it by key and group. Row classes come before the table
 * classes, because the inline GroupKey bodies read their fields. Cells stay text here; whoever
 * uses a number converts it.
 */
#pragma once
// The 25 design tables and their row classes. Each sheet's columns are listed once, as
// an X-macro of TEXT / LIST / HASH entries (field name, full header text); the row
// fields, the row reader and the header list are all expanded from that one list.
//
// Looking rows up:
//   CCardDesignData::GetData("1003")                       a card row, or null
//   CCardDesignData::GetListByIndex("1")                   the front-row cards
//   CCardHeroSkillDesignData::GetListByIndex("重击", "1")  a skill's rows at a level
//   CZSystemGka::GetData("3")                              stage 3 of the main line
// Rows are shared, read-only and live until their table is cleared. A table's
// kWholeNumberColumns are the cells the game reads as numbers; a row with anything else
// there is logged and left out.

#include <set>
#include <string>
#include <vector>

#include "design_data/CDesignTable.h"

// Keeps the cell as written, so "07" and "7" remain different texts. The header argument is not
// used here, but each entry carries it because the same list also feeds the macros that need it.
#define CARDGAME_ROW_FIELD_TEXT(field, header) std::string field;
// The entry kind decides the field type, not the ":list" at the end of the header. That suffix is
// merely part of the text looked up in the sheet, so changing one of the two without the other
// leaves them at odds.
#define CARDGAME_ROW_FIELD_LIST(field, header) std::vector<std::string> field;
// A set sorts its pieces and drops repeats, so the order written in the cell is lost. RuleFobid of
// the card sheet is the one column that uses it.
#define CARDGAME_ROW_FIELD_HASH(field, header) std::set<std::string> field;
// The comma after the last header is allowed in a braced list, so no entry needs special
// treatment. This macro is passed for all three kinds, which puts every header into kColumnHeaders
// in list order, the order Read counts on.
#define CARDGAME_ROW_HEADER(field, header) header,

// Declares a row class from its column list (a class name takes no parentheses).
// NOLINTBEGIN(bugprone-macro-parentheses)
#define CARDGAME_DESIGN_ROW(Detail, COLUMNS)                                               \
    class Detail {                                                                         \
    public:                                                                                \
        COLUMNS(CARDGAME_ROW_FIELD_TEXT, CARDGAME_ROW_FIELD_LIST, CARDGAME_ROW_FIELD_HASH) \
        /* The sheet's headers, in column order. */                                        \
        static constexpr const char* kColumnHeaders[] = {                                  \
            COLUMNS(CARDGAME_ROW_HEADER, CARDGAME_ROW_HEADER, CARDGAME_ROW_HEADER)};       \
        /* Fills every field from the reader's row `key`; `columns` holds the reader's */  \
        /* column of each header of kColumnHeaders (-1 when absent). */                    \
        void Read(const CXmlTable& table, const std::string& key, const int* columns);     \
    };
// NOLINTEND(bugprone-macro-parentheses)

// Sheet art_avatar.
#define CARDGAME_COLUMNS_ART_AVATAR(TEXT, LIST, HASH) \
    TEXT(itemId, "itemId")                            \
    TEXT(helpString, "helpString")                    \
    TEXT(aniSytle, "aniSytle")                        \
    TEXT(aniSytle2, "aniSytle2")                      \
    TEXT(aniSytle3, "aniSytle3")                      \
    TEXT(bodyStyle, "bodyStyle")                      \
    TEXT(mainHandStyle, "mainHandStyle")              \
    TEXT(secondHandStyle, "secondHandStyle")          \
    TEXT(jobAddi, "jobAddi")                          \
    TEXT(addiRotX, "addiRotX")                        \
    TEXT(addiRotY, "addiRotY")                        \
    TEXT(addiRotZ, "addiRotZ")                        \
    TEXT(addiPosX, "addiPosX")                        \
    TEXT(addiPosY, "addiPosY")                        \
    TEXT(addiPosZ, "addiPosZ")                        \
    TEXT(columnEnd, "columnEnd")

// Sheet card.
#define CARDGAME_COLUMNS_CARD(TEXT, LIST, HASH)     \
    TEXT(CardId, "CardId")                          \
    TEXT(Name, "Name")                              \
    TEXT(Type, "Type")                              \
    TEXT(CardScore, "CardScore")                    \
    TEXT(GkaOpt, "GkaOpt")                          \
    TEXT(Catalog, "Catalog")                        \
    TEXT(Quality, "Quality")                        \
    TEXT(Born, "Born")                              \
    TEXT(Image, "Image")                            \
    TEXT(MaxLevel, "MaxLevel")                      \
    LIST(AttrLv1, "AttrLv1:list")                   \
    LIST(AttrLv2, "AttrLv2:list")                   \
    LIST(AttrLv3, "AttrLv3:list")                   \
    TEXT(SupperCard, "SupperCard")                  \
    LIST(SkillConf1, "SkillConf1:list")             \
    LIST(SkillConf2, "SkillConf2:list")             \
    LIST(SkillConf3, "SkillConf3:list")             \
    LIST(SkillWeightRatio, "SkillWeightRatio:list") \
    TEXT(SkillWeightDValue, "SkillWeightDValue")    \
    LIST(SkillRandomRatio, "SkillRandomRatio:list") \
    LIST(PassiveSkillConf, "PassiveSkillConf:list") \
    TEXT(ActionRangeKeyword, "ActionRangeKeyword")  \
    TEXT(ActionKeyword, "ActionKeyword")            \
    TEXT(ShootSound, "ShootSound")                  \
    TEXT(HitSound, "HitSound")                      \
    HASH(RuleFobid, "RuleFobid:hash")               \
    TEXT(Special, "Special")                        \
    TEXT(Tips, "Tips")                              \
    TEXT(Desc, "Desc")                              \
    TEXT(Finish, "Finish")

// Sheet card_hero_skill.
#define CARDGAME_COLUMNS_CARD_HERO_SKILL(TEXT, LIST, HASH) \
    TEXT(Index, "Index")                                   \
    TEXT(SkillName, "SkillName")                           \
    TEXT(DesignTips, "DesignTips")                         \
    TEXT(RangeTips, "RangeTips")                           \
    TEXT(SkillLevel, "SkillLevel")                         \
    TEXT(SkillType, "SkillType")                           \
    TEXT(SkillDamageType, "SkillDamageType")               \
    TEXT(SkillAddAtk, "SkillAddAtk")                       \
    TEXT(SkillPowAtk, "SkillPowAtk")                       \
    TEXT(SkillPowAtkRound, "SkillPowAtkRound")             \
    TEXT(SkillExtraAtk, "SkillExtraAtk")                   \
    TEXT(SkillReplaceAtk, "SkillReplaceAtk")               \
    TEXT(SkillRange, "SkillRange")                         \
    TEXT(SkillCost, "SkillCost")                           \
    TEXT(BehaverType, "BehaverType")                       \
    TEXT(BehaverRound, "BehaverRound")                     \
    TEXT(BehaverTimes, "BehaverTimes")                     \
    TEXT(BehaverParam1, "BehaverParam1")                   \
    TEXT(BehaverParam2, "BehaverParam2")                   \
    TEXT(BehaverParam3, "BehaverParam3")                   \
    TEXT(IsDispel, "IsDispel")                             \
    TEXT(ActionRangeKeyword, "ActionRangeKeyword")         \
    TEXT(ActionKeyword, "ActionKeyword")                   \
    TEXT(ShootEffect, "ShootEffect")                       \
    TEXT(ShootSound, "ShootSound")                         \
    TEXT(HitSound, "HitSound")                             \
    TEXT(BuffSprite, "BuffSprite")                         \
    TEXT(SkillDesc, "SkillDesc")                           \
    TEXT(Finish, "Finish")

// Sheet card_pack.
#define CARDGAME_COLUMNS_CARD_PACK(TEXT, LIST, HASH) \
    TEXT(CardPackId, "CardPackId")                   \
    TEXT(Name, "Name")                               \
    TEXT(IsAll, "IsAll")                             \
    LIST(CardIdList, "CardIdList:list")              \
    TEXT(Price, "Price")                             \
    TEXT(TenPrice, "TenPrice")                       \
    TEXT(Image, "Image")                             \
    TEXT(Finish, "Finish")

// Sheet card_star.
#define CARDGAME_COLUMNS_CARD_STAR(TEXT, LIST, HASH) \
    TEXT(CardStarId, "CardStarId")                   \
    TEXT(Name, "Name")                               \
    TEXT(DesignName, "DesignName")                   \
    TEXT(GkaOpt, "GkaOpt")                           \
    TEXT(BattleType, "BattleType")                   \
    TEXT(Type, "Type")                               \
    TEXT(Quality, "Quality")                         \
    TEXT(Target, "Target")                           \
    TEXT(EffectType, "EffectType")                   \
    TEXT(Param1, "Param1")                           \
    TEXT(Param2, "Param2")                           \
    TEXT(Param3, "Param3")                           \
    TEXT(ActivateStrengthen, "ActivateStrengthen")   \
    TEXT(ActivateWithJob, "ActivateWithJob")         \
    TEXT(ActivateWithCard, "ActivateWithCard")       \
    TEXT(Sprite, "Sprite")                           \
    TEXT(Desc, "Desc")                               \
    TEXT(Finish, "Finish")

// Sheet card_qlevel.
#define CARDGAME_COLUMNS_CARD_QLEVEL(TEXT, LIST, HASH) \
    TEXT(CardId, "CardId")                             \
    TEXT(Name, "Name")                                 \
    TEXT(Catalog, "Catalog")                           \
    TEXT(StandaryHpGrowUp, "StandaryHpGrowUp")         \
    TEXT(StandaryAtkGrowUp, "StandaryAtkGrowUp")       \
    TEXT(GrowUpValue1, "GrowUpValue1")                 \
    TEXT(GrowUpValue2, "GrowUpValue2")                 \
    TEXT(GrowUpValue3, "GrowUpValue3")                 \
    TEXT(GrowUpValue4, "GrowUpValue4")                 \
    TEXT(GrowUpValue5, "GrowUpValue5")                 \
    TEXT(Level0_Hp, "Level0_Hp")                       \
    TEXT(Level0_Atk, "Level0_Atk")                     \
    TEXT(Level1_Hp, "Level1_Hp")                       \
    TEXT(Level1_Atk, "Level1_Atk")                     \
    TEXT(Level2_Hp, "Level2_Hp")                       \
    TEXT(Level2_Atk, "Level2_Atk")                     \
    TEXT(Level3_Hp, "Level3_Hp")                       \
    TEXT(Level3_Atk, "Level3_Atk")                     \
    TEXT(Level4_Hp, "Level4_Hp")                       \
    TEXT(Level4_Atk, "Level4_Atk")                     \
    TEXT(Level5_Hp, "Level5_Hp")                       \
    TEXT(Level5_Atk, "Level5_Atk")                     \
    TEXT(CheckHpAtkRatio, "CheckHpAtkRatio")           \
    TEXT(CheckAtkUp, "CheckAtkUp")                     \
    TEXT(Finish, "Finish")

// Sheet card_arts.
#define CARDGAME_COLUMNS_CARD_ARTS(TEXT, LIST, HASH) \
    TEXT(CardId, "CardId")                           \
    TEXT(Name, "Name")                               \
    TEXT(TypeCn, "TypeCn")                           \
    TEXT(JobIcon, "JobIcon")                         \
    TEXT(CardPng, "CardPng")                         \
    TEXT(Body, "Body")                               \
    TEXT(MainHand, "MainHand")                       \
    TEXT(SecondHand, "SecondHand")                   \
    TEXT(Head, "Head")                               \
    TEXT(Ani, "Ani")                                 \
    TEXT(Finish, "Finish")

// Sheet zsystem_gka.
#define CARDGAME_COLUMNS_ZSYSTEM_GKA(TEXT, LIST, HASH) \
    TEXT(gkaIndex, "gkaIndex")                         \
    TEXT(gkaIndexString, "gkaIndexString")             \
    TEXT(designStat, "designStat")                     \
    TEXT(cardElements, "cardElements")                 \
    TEXT(diamond, "diamond")                           \
    TEXT(gold, "gold")                                 \
    TEXT(vitStone, "vitStone")                         \
    TEXT(soulStone, "soulStone")                       \
    TEXT(xmangDiam, "xmangDiam")                       \
    TEXT(otherRewards, "otherRewards")                 \
    TEXT(finish, "finish")

// Sheet qsystem_gka.
#define CARDGAME_COLUMNS_QSYSTEM_GKA(TEXT, LIST, HASH) \
    TEXT(gkaIndex, "gkaIndex")                         \
    TEXT(gkaIndexString, "gkaIndexString")             \
    TEXT(cardElements, "cardElements")                 \
    TEXT(diamond, "diamond")                           \
    TEXT(gold, "gold")                                 \
    TEXT(vitStone, "vitStone")                         \
    TEXT(soulStone, "soulStone")                       \
    TEXT(xmangDiam, "xmangDiam")

// Sheet jsystem_gka.
#define CARDGAME_COLUMNS_JSYSTEM_GKA(TEXT, LIST, HASH) \
    TEXT(gkaIndex, "gkaIndex")                         \
    TEXT(gkaIndexString, "gkaIndexString")             \
    TEXT(cardElements, "cardElements")                 \
    TEXT(xmangElements, "xmangElements")               \
    TEXT(diamond, "diamond")                           \
    TEXT(gold, "gold")                                 \
    TEXT(vitStone, "vitStone")                         \
    TEXT(soulStone, "soulStone")                       \
    TEXT(xmangDiam, "xmangDiam")

// Sheet xsystem_gka.
#define CARDGAME_COLUMNS_XSYSTEM_GKA(TEXT, LIST, HASH) \
    TEXT(gkaIndex, "gkaIndex")                         \
    TEXT(gkaIndexString, "gkaIndexString")             \
    TEXT(cardElements, "cardElements")                 \
    TEXT(diamond, "diamond")                           \
    TEXT(gold, "gold")                                 \
    TEXT(vitStone, "vitStone")                         \
    TEXT(soulStone, "soulStone")                       \
    TEXT(xmangDiam, "xmangDiam")                       \
    TEXT(dropRate, "dropRate")

// Sheet tsystem_gka.
#define CARDGAME_COLUMNS_TSYSTEM_GKA(TEXT, LIST, HASH) \
    TEXT(gkaIndex, "gkaIndex")                         \
    TEXT(cardElements, "cardElements")                 \
    TEXT(tips, "tips")

// Sheet zsystem4v4_gka.
#define CARDGAME_COLUMNS_ZSYSTEM4V4_GKA(TEXT, LIST, HASH) \
    TEXT(gkaIndex, "gkaIndex")                            \
    TEXT(gkaIndexString, "gkaIndexString")                \
    TEXT(designStat, "designStat")                        \
    TEXT(cardElements, "cardElements")                    \
    TEXT(diamond, "diamond")                              \
    TEXT(gold, "gold")                                    \
    TEXT(vitStone, "vitStone")                            \
    TEXT(soulStone, "soulStone")                          \
    TEXT(xmangDiam, "xmangDiam")                          \
    TEXT(exp, "exp")                                      \
    TEXT(otherRewards, "otherRewards")                    \
    TEXT(finish, "finish")

// Sheet zsystem4v4_gka_master.
#define CARDGAME_COLUMNS_ZSYSTEM4V4_GKA_MASTER(TEXT, LIST, HASH) \
    TEXT(gkaIndex, "gkaIndex")                                   \
    TEXT(gkaIndexString, "gkaIndexString")                       \
    TEXT(masterLevel, "masterLevel")                             \
    TEXT(masterHpLevel, "masterHpLevel")                         \
    TEXT(masterEngryLevel, "masterEngryLevel")                   \
    TEXT(masterEngryRecoverLevel, "masterEngryRecoverLevel")     \
    TEXT(masterAtkLevel, "masterAtkLevel")                       \
    TEXT(masterDefLevel, "masterDefLevel")                       \
    TEXT(finish, "finish")

// Sheet qsystem_spend.
#define CARDGAME_COLUMNS_QSYSTEM_SPEND(TEXT, LIST, HASH) \
    TEXT(qualityIndex, "qualityIndex")                   \
    TEXT(diamond, "diamond")                             \
    TEXT(gold, "gold")                                   \
    TEXT(vitStone, "vitStone")                           \
    TEXT(soulStone, "soulStone")                         \
    TEXT(xmangDiam, "xmangDiam")

// Sheet jsystem_spend.
#define CARDGAME_COLUMNS_JSYSTEM_SPEND(TEXT, LIST, HASH) \
    TEXT(qualityIndex, "qualityIndex")                   \
    TEXT(diamond, "diamond")                             \
    TEXT(gold, "gold")                                   \
    TEXT(vitStone, "vitStone")                           \
    TEXT(soulStone, "soulStone")                         \
    TEXT(xmangDiam, "xmangDiam")

// Sheet decompose_card.
#define CARDGAME_COLUMNS_DECOMPOSE_CARD(TEXT, LIST, HASH) \
    TEXT(qualityIndex, "qualityIndex")                    \
    TEXT(diamond, "diamond")                              \
    TEXT(gold, "gold")                                    \
    TEXT(vitStone, "vitStone")                            \
    TEXT(soulStone, "soulStone")                          \
    TEXT(xmangDiam, "xmangDiam")                          \
    TEXT(calcValue1, "calcValue1")

// Sheet decompose_xmang.
#define CARDGAME_COLUMNS_DECOMPOSE_XMANG(TEXT, LIST, HASH) \
    TEXT(qualityIndex, "qualityIndex")                     \
    TEXT(diamond, "diamond")                               \
    TEXT(gold, "gold")                                     \
    TEXT(vitStone, "vitStone")                             \
    TEXT(soulStone, "soulStone")                           \
    TEXT(xmangDiam, "xmangDiam")                           \
    TEXT(calcValue1, "calcValue1")                         \
    TEXT(calcValue2, "calcValue2")

// Sheet zsystem_gka_design.
#define CARDGAME_COLUMNS_ZSYSTEM_GKA_DESIGN(TEXT, LIST, HASH) \
    TEXT(gkaIndex, "gkaIndex")                                \
    TEXT(cardElements, "cardElements")                        \
    TEXT(finish, "finish")

// Sheet xsystem_gka_design.
#define CARDGAME_COLUMNS_XSYSTEM_GKA_DESIGN(TEXT, LIST, HASH) \
    TEXT(gkaIndex, "gkaIndex")                                \
    TEXT(guessAll, "guessAll")                                \
    TEXT(guessH, "guessH")                                    \
    TEXT(guessM, "guessM")                                    \
    TEXT(avgCnt, "avgCnt")                                    \
    TEXT(cardElements, "cardElements")                        \
    TEXT(finish, "finish")

// Sheet new_commer_guide.
#define CARDGAME_COLUMNS_NEW_COMMER_GUIDE(TEXT, LIST, HASH) \
    TEXT(keyword, "keyword")                                \
    TEXT(zgkaIndex, "zgkaIndex")                            \
    TEXT(dzgkaIndex, "dzgkaIndex")                          \
    TEXT(qgkaIndex, "qgkaIndex")                            \
    TEXT(jgkaIndex, "jgkaIndex")                            \
    TEXT(xgkaIndex, "xgkaIndex")                            \
    TEXT(diamond, "diamond")                                \
    TEXT(onlyOneTime, "onlyOneTime")                        \
    TEXT(tips, "tips")                                      \
    TEXT(finish, "finish")

// Sheet card_master_attr_init.
#define CARDGAME_COLUMNS_CARD_MASTER_ATTR_INIT(TEXT, LIST, HASH) \
    TEXT(index, "index")                                         \
    TEXT(hp, "hp")                                               \
    TEXT(engry, "engry")                                         \
    TEXT(engryRecover, "engryRecover")                           \
    TEXT(atk, "atk")                                             \
    TEXT(def, "def")                                             \
    TEXT(finish, "finish")

// Sheet card_master_attr_upgrade_table.
#define CARDGAME_COLUMNS_CARD_MASTER_ATTR_UPGRADE_TABLE(TEXT, LIST, HASH) \
    TEXT(level, "level")                                                  \
    TEXT(hp, "hp")                                                        \
    TEXT(engry, "engry")                                                  \
    TEXT(engryRecover, "engryRecover")                                    \
    TEXT(atk, "atk")                                                      \
    TEXT(def, "def")                                                      \
    TEXT(finish, "finish")

// Sheet card_master_attr_upgrade_spend.
#define CARDGAME_COLUMNS_CARD_MASTER_ATTR_UPGRADE_SPEND(TEXT, LIST, HASH) \
    TEXT(level, "level")                                                  \
    TEXT(diamond, "diamond")                                              \
    TEXT(exp, "exp")                                                      \
    TEXT(gold, "gold")                                                    \
    TEXT(vitStone, "vitStone")                                            \
    TEXT(soulStone, "soulStone")                                          \
    TEXT(finish, "finish")

// Sheet match4v4_rewards.
#define CARDGAME_COLUMNS_MATCH4V4_REWARDS(TEXT, LIST, HASH) \
    TEXT(gkaIndex, "gkaIndex")                              \
    TEXT(diamond, "diamond")                                \
    TEXT(gold, "gold")                                      \
    TEXT(vitStone, "vitStone")                              \
    TEXT(soulStone, "soulStone")                            \
    TEXT(xmangDiam, "xmangDiam")                            \
    TEXT(exp, "exp")                                        \
    TEXT(otherRewards, "otherRewards")                      \
    TEXT(finish, "finish")

// ---- row classes ----
CARDGAME_DESIGN_ROW(CArtAvatarDesignDataDetail, CARDGAME_COLUMNS_ART_AVATAR)
CARDGAME_DESIGN_ROW(CCardDesignDataDetail, CARDGAME_COLUMNS_CARD)
CARDGAME_DESIGN_ROW(CCardHeroSkillDesignDataDetail, CARDGAME_COLUMNS_CARD_HERO_SKILL)
CARDGAME_DESIGN_ROW(CCardPackDesignDataDetail, CARDGAME_COLUMNS_CARD_PACK)
CARDGAME_DESIGN_ROW(CCardStarDesignDataDetail, CARDGAME_COLUMNS_CARD_STAR)
CARDGAME_DESIGN_ROW(CCardQLevelDesignDataDetail, CARDGAME_COLUMNS_CARD_QLEVEL)
CARDGAME_DESIGN_ROW(CCardArtsDesignDataDetail, CARDGAME_COLUMNS_CARD_ARTS)
CARDGAME_DESIGN_ROW(CZSystemGkaDetail, CARDGAME_COLUMNS_ZSYSTEM_GKA)
CARDGAME_DESIGN_ROW(CQSystemGkaDetail, CARDGAME_COLUMNS_QSYSTEM_GKA)
CARDGAME_DESIGN_ROW(CJSystemGkaDetail, CARDGAME_COLUMNS_JSYSTEM_GKA)
CARDGAME_DESIGN_ROW(CXSystemGkaDetail, CARDGAME_COLUMNS_XSYSTEM_GKA)
CARDGAME_DESIGN_ROW(CTSystemGkaDetail, CARDGAME_COLUMNS_TSYSTEM_GKA)
CARDGAME_DESIGN_ROW(CZSystem4v4GkaDetail, CARDGAME_COLUMNS_ZSYSTEM4V4_GKA)
CARDGAME_DESIGN_ROW(CZSystem4v4GkaMasterDetail, CARDGAME_COLUMNS_ZSYSTEM4V4_GKA_MASTER)
CARDGAME_DESIGN_ROW(CQSystemSpendDetail, CARDGAME_COLUMNS_QSYSTEM_SPEND)
CARDGAME_DESIGN_ROW(CJSystemSpendDetail, CARDGAME_COLUMNS_JSYSTEM_SPEND)
CARDGAME_DESIGN_ROW(CDecomposeCardDetail, CARDGAME_COLUMNS_DECOMPOSE_CARD)
CARDGAME_DESIGN_ROW(CDecomposeXMangDetail, CARDGAME_COLUMNS_DECOMPOSE_XMANG)
CARDGAME_DESIGN_ROW(CZSystemGkaDesignDetail, CARDGAME_COLUMNS_ZSYSTEM_GKA_DESIGN)
CARDGAME_DESIGN_ROW(CXSystemGkaDesignDetail, CARDGAME_COLUMNS_XSYSTEM_GKA_DESIGN)
CARDGAME_DESIGN_ROW(CNewCommerGuideDesignDataDetail, CARDGAME_COLUMNS_NEW_COMMER_GUIDE)
CARDGAME_DESIGN_ROW(CCardMasterInitDesignDataDetail, CARDGAME_COLUMNS_CARD_MASTER_ATTR_INIT)
CARDGAME_DESIGN_ROW(CCardMasterUpgradeAttrDesignDataDetail,
                    CARDGAME_COLUMNS_CARD_MASTER_ATTR_UPGRADE_TABLE)
CARDGAME_DESIGN_ROW(CCardMasterUpgradeSpendDesignDataDetail,
                    CARDGAME_COLUMNS_CARD_MASTER_ATTR_UPGRADE_SPEND)
CARDGAME_DESIGN_ROW(CMatch4v4RewardsDesignDataDetail, CARDGAME_COLUMNS_MATCH4V4_REWARDS)

// ---- table classes ----

class CArtAvatarDesignData : public CDesignTable<CArtAvatarDesignData, CArtAvatarDesignDataDetail,
                                                 DesignGroup::None, false> {
public:
    // The base reads this as Table::kSheet, so it must stay public; it makes the resource path
    // "XmlTables/art_avatar". The false in the base arguments takes ClearData away from this
    // table, so code that tries to clear it does not compile and Reset is the way to empty it.
    static constexpr const char kSheet[] = "art_avatar";
};

// Cards by CardId, grouped by Type. CDesignCatalog walks these rows in sheet order, so moving a
// row in the sheet also moves its id within the catalogue lists. Code that replaces a row through
// PutRow should remember that the group list still holds the previous one.
class CCardDesignData
    : public CDesignTable<CCardDesignData, CCardDesignDataDetail, DesignGroup::ByOne> {
public:
    // Also decides the file that MissingTableResources looks for, "XmlTables/card.txt" below the
    // data root.
    static constexpr const char kSheet[] = "card";
    // Checked before the row is built: CardId "1003" with Quality "3" passes, while Quality "3a"
    // keeps the card out of both the rows and the groups. If the sheet has no column with one of
    // these headers, every row fails and the table stays empty. The base finds this array by its
    // exact name, so under another name it would still compile, but nothing would be checked.
    static constexpr const char* kWholeNumberColumns[] = {"CardId", "Quality"};
    // The raw Type text is the group: "1" front row, "2" back row and "3" magic, the same codes
    // ClassifyCards tests. The text is not trimmed or converted, so " 1" would open a group of its
    // own.
    static std::string GroupKey(const CCardDesignDataDetail& row) { return row.Type; }
};

// Skill rows, found either by the sheet's key or by skill name and level together. One name and
// level may cover several rows, so the grouped lookup returns a list, in sheet order, or null when
// there is no such pair.
class CCardHeroSkillDesignData
    : public CDesignTable<CCardHeroSkillDesignData, CCardHeroSkillDesignDataDetail,
                          DesignGroup::ByTwo> {
public:
    // No columns are checked for this sheet, so a mistyped number stays in the row as text and is
    // met only by the code that converts it.
    static constexpr const char kSheet[] = "card_hero_skill";
    // Has to build exactly the text that GetListByIndex(a, b) builds in the base, with the name
    // first and one "_" between.
    static std::string GroupKey(const CCardHeroSkillDesignDataDetail& row) {
        // SkillName "重击" with SkillLevel "1" is filed under "重击_1". The level is compared as text,
        // so "01" would be a different group.
        return row.SkillName + "_" + row.SkillLevel;
    }
};

// Relies on the base defaults: no groups, and ClearData available. GetListByIndex() therefore
// answers null here however many packs are loaded, so packs are reached by GetData or by walking
// GetList().
class CCardPackDesignData : public CDesignTable<CCardPackDesignData, CCardPackDesignDataDetail> {
public:
    // CardIdList of this sheet goes through MakeList: "1001,1002," gives two ids, as the trailing
    // comma is dropped, while an empty cell gives no ids at all.
    static constexpr const char kSheet[] = "card_pack";
};

// Star gems by CardStarId, grouped by Quality. The catalogue joins the colour of Type with
// Quality, so Type "1" and Quality "3" is filed as "红3". GetCardStarConfigList does not use the
// groups but walks the rows and parses Quality as a number.
class CCardStarDesignData
    : public CDesignTable<CCardStarDesignData, CCardStarDesignDataDetail, DesignGroup::ByOne> {
public:
    // Quality is not checked on loading. A gem with other text there stays in the table, yet
    // GetCardStarConfigList passes over it and the catalogue logs it as an unknown keyword.
    static constexpr const char kSheet[] = "card_star";
    // The group holds all gems of a quality, barred ones included. GetCardStarConfigList leaves
    // barred gems out, so the two can give different lists for the same quality; take the one that
    // fits the purpose.
    static std::string GroupKey(const CCardStarDesignDataDetail& row) { return row.Quality; }
};

// One row per card with HP and attack for levels 0 to 5 and five growth values. Each figure is a
// separate column kept as text, and nothing here derives one from another, so an edit to a growth
// value in the sheet does not change the level columns.
class CCardQLevelDesignData
    : public CDesignTable<CCardQLevelDesignData, CCardQLevelDesignDataDetail> {
public:
    // Loaded by LoadDesignData after the card sheet, but the two are not checked against each
    // other: a card id found in one may be missing in the other, so test the result of GetData for
    // null.
    static constexpr const char kSheet[] = "card_qlevel";
};

// The one table that LoadDesignData leaves out. It stays empty until LoadData is called on it
// directly, and GetData answers null until then.
class CCardArtsDesignData : public CDesignTable<CCardArtsDesignData, CCardArtsDesignDataDetail,
                                                DesignGroup::None, false> {
public:
    // MissingTableResources does not list this sheet either, so its absence from the data root is
    // not reported there. As with art_avatar, only Reset empties the table.
    static constexpr const char kSheet[] = "card_arts";
};

// Main-line stages by gkaIndex. ReLoadGkaXMLs may replace these rows while tools are running: a
// row pointer taken earlier stays valid but shows the old values, so fetch the row again, or
// compare Version(), when fresh data matters.
class CZSystemGka : public CDesignTable<CZSystemGka, CZSystemGkaDetail> {
public:
    // The sheet zsystem_gka_design has a similar name and its own table, CZSystemGkaDesign; the
    // two are cleared and loaded together in ReLoadGkaXMLs.
    static constexpr const char kSheet[] = "zsystem_gka";
    // The key column itself is checked: "3" is kept, while "3-1" is logged and GetData("3-1") then
    // answers null. The reward columns are not checked, so code that converts them must cope with
    // other text.
    static constexpr const char* kWholeNumberColumns[] = {"gkaIndex"};
};

// Shares the reward columns of zsystem_gka, from diamond to xmangDiam, but has no designStat,
// otherRewards or finish. Code written for one row class cannot take the other, as they are
// unrelated types.
class CQSystemGka : public CDesignTable<CQSystemGka, CQSystemGkaDetail> {
public:
    static constexpr const char kSheet[] = "qsystem_gka";
    // Keys are compared as text after the check, so a lookup must use the spelling of the sheet:
    // "7" does not find a row keyed "07", although both are whole numbers.
    static constexpr const char* kWholeNumberColumns[] = {"gkaIndex"};
};

// The columns of qsystem_gka plus xmangElements, which stands next to cardElements. Both are plain
// TEXT entries, so they arrive as a single string and the base does not split them.
class CJSystemGka : public CDesignTable<CJSystemGka, CJSystemGkaDetail> {
public:
    static constexpr const char kSheet[] = "jsystem_gka";
    // Only the index is required to be a number; a row with an odd xmangElements text is still
    // loaded.
    static constexpr const char* kWholeNumberColumns[] = {"gkaIndex"};
};

// The columns of qsystem_gka plus dropRate. The drop rate is kept as text, and a wrong one does
// not cost the row, so it has to be converted with care.
class CXSystemGka : public CDesignTable<CXSystemGka, CXSystemGkaDetail> {
public:
    static constexpr const char kSheet[] = "xsystem_gka";
    // Names the index alone, because the check accepts whole numbers only: adding dropRate here
    // would throw out every row with a fraction such as "0.5".
    static constexpr const char* kWholeNumberColumns[] = {"gkaIndex"};
};

// The smallest of the stage sheets, with an index, cardElements and tips. It has no reward
// columns, so code that handles rewards for the other stage tables has nothing to read here.
class CTSystemGka : public CDesignTable<CTSystemGka, CTSystemGkaDetail> {
public:
    static constexpr const char kSheet[] = "tsystem_gka";
    // As the rows are dropped one by one, a single bad index leaves a gap and the later stages
    // still load. Do not take the number of rows for the highest stage index.
    static constexpr const char* kWholeNumberColumns[] = {"gkaIndex"};
};

// The columns of zsystem_gka plus exp. This sheet is not part of ReLoadGkaXMLs, so its rows stay
// as loaded until ClearData or Reset and another LoadData.
class CZSystem4v4Gka : public CDesignTable<CZSystem4v4Gka, CZSystem4v4GkaDetail> {
public:
    static constexpr const char kSheet[] = "zsystem4v4_gka";
    // Uses the same key column as zsystem4v4_gka_master, but each table drops its own bad rows, so
    // an index present here may still be absent there.
    static constexpr const char* kWholeNumberColumns[] = {"gkaIndex"};
};

// Master levels for a 4v4 stage, keyed by gkaIndex as the stage rows are. A stage is thus
// described by two lookups with the same key, and each can answer null on its own.
class CZSystem4v4GkaMaster : public CDesignTable<CZSystem4v4GkaMaster, CZSystem4v4GkaMasterDetail> {
public:
    static constexpr const char kSheet[] = "zsystem4v4_gka_master";
    // All six cells must be whole numbers. The check stops at the first bad one, so the log names
    // a single column even if several are wrong, and the whole row is left out. The column
    // masterLevel is not in the list: other text there does not cost the row.
    static constexpr const char* kWholeNumberColumns[] = {
        "gkaIndex",       "masterHpLevel", "masterEngryLevel", "masterEngryRecoverLevel",
        "masterAtkLevel", "masterDefLevel"};
};

// Costs by qualityIndex, one column per currency. The columns equal those of jsystem_spend, yet
// the two need separate classes: the base keeps its maps per table class, so one shared class
// would hold only one of the sheets.
class CQSystemSpend : public CDesignTable<CQSystemSpend, CQSystemSpendDetail> {
public:
    // The key is text, so the costs of quality 3 are found with GetData("3") and not by position
    // in the sheet.
    static constexpr const char kSheet[] = "qsystem_spend";
};

// A separate row type from CQSystemSpendDetail in spite of the same fields. A column added to one
// list does not appear in the other, so a change meant for both sheets must be made in both lists.
class CJSystemSpend : public CDesignTable<CJSystemSpend, CJSystemSpendDetail> {
public:
    static constexpr const char kSheet[] = "jsystem_spend";
};

// Amounts by qualityIndex for taking cards apart, in the same five currency columns as the spend
// sheets, followed by calcValue1.
class CDecomposeCard : public CDesignTable<CDecomposeCard, CDecomposeCardDetail> {
public:
    // No column is checked, so a mistyped amount reaches the code that converts it and is not
    // reported on loading.
    static constexpr const char kSheet[] = "decompose_card";
};

// Like decompose_card, with calcValue2 as a further column. Code that handles both tables can
// count on calcValue1 alone.
class CDecomposeXMang : public CDesignTable<CDecomposeXMang, CDecomposeXMangDetail> {
public:
    static constexpr const char kSheet[] = "decompose_xmang";
};

// Design-side companion of zsystem_gka, with the same index column. The index is not checked here
// although CZSystemGka checks it, so a row can exist in this table under a key that the stage
// table left out.
class CZSystemGkaDesign : public CDesignTable<CZSystemGkaDesign, CZSystemGkaDesignDetail> {
public:
    // ReLoadGkaXMLs reads this sheet right after zsystem_gka, so between the two loads the tables
    // can briefly come from different states of the files.
    static constexpr const char kSheet[] = "zsystem_gka_design";
};

// Holds three guess columns and avgCnt beside cardElements, all as text. LoadDesignData reads it,
// but ReLoadGkaXMLs does not, so an edited sheet shows only after ClearData or Reset followed by
// LoadData.
class CXSystemGkaDesign : public CDesignTable<CXSystemGkaDesign, CXSystemGkaDesignDetail> {
public:
    static constexpr const char kSheet[] = "xsystem_gka_design";
};

// Keyed by a keyword and not by a number, which is why it could not take a whole-number check on
// its key. The row has five separate index columns, each naming its own gkaIndex, so take care to
// read the one that belongs to the stage table in hand.
class CNewCommerGuideDesignData
    : public CDesignTable<CNewCommerGuideDesignData, CNewCommerGuideDesignDataDetail> {
public:
    // onlyOneTime is text like the rest: compare it with the spelling used in the sheet and do not
    // test it as a bool.
    static constexpr const char kSheet[] = "new_commer_guide";
};

// Starting attributes of the master. The five attribute fields (hp, engry, engryRecover, atk, def)
// have the same names as in the upgrade table, but the row types are unrelated.
class CCardMasterInitDesignData
    : public CDesignTable<CCardMasterInitDesignData, CCardMasterInitDesignDataDetail> {
public:
    // The sheet name has "attr" where the class name does not. The resource is found by this text,
    // so renaming the class does no harm, while changing this string points the table at another
    // file.
    static constexpr const char kSheet[] = "card_master_attr_init";
};

// The same five attributes, with one row per level. The key is the level as text, so the row after
// "9" is found by making the text "10" and not by stepping through string order.
class CCardMasterUpgradeAttrDesignData
    : public CDesignTable<CCardMasterUpgradeAttrDesignData,
                          CCardMasterUpgradeAttrDesignDataDetail> {
public:
    // Fill keeps the rows in sheet order and does not sort them by level, so a walk through
    // GetList() gives levels in the order the designers wrote them.
    static constexpr const char kSheet[] = "card_master_attr_upgrade_table";
};

// What a level costs, in exp and currencies, with the level as key as in the attribute table. The
// sheets are loaded apart, so a level may be found in one and not in the other; check both results
// for null before using either.
class CCardMasterUpgradeSpendDesignData
    : public CDesignTable<CCardMasterUpgradeSpendDesignData,
                          CCardMasterUpgradeSpendDesignDataDetail> {
public:
    // Unlike the other cost sheets this one has an exp column and no xmangDiam, so a routine that
    // pays out or charges from those rows cannot be reused as it is.
    static constexpr const char kSheet[] = "card_master_attr_upgrade_spend";
};

// Rewards of 4v4 matches by gkaIndex. The reward columns are those of zsystem4v4_gka, from diamond
// to otherRewards, but the rows live in their own table and a change to one sheet does not reach
// the other.
class CMatch4v4RewardsDesignData
    : public CDesignTable<CMatch4v4RewardsDesignData, CMatch4v4RewardsDesignDataDetail> {
public:
    static constexpr const char kSheet[] = "match4v4_rewards";
    // A reward row with a bad index is dropped, and GetData then answers null for that key; the
    // caller has to decide what a match without a reward row gives.
    static constexpr const char* kWholeNumberColumns[] = {"gkaIndex"};
};
