#pragma once
// CBattleDesign: the one place where the rules engine reads the design tables (the card
// sheet and the hero-skill sheet card_hero_skill), so the engine depends on the tables
// through these few lookups only.
//
// Until the design-table classes are in the tree, the two row types are declared here
// with the sheets' column names, and the rows live in a small store of this class. The
// store is filled by the table loader or, in tests, by the battle test kit.

#include <memory>
#include <set>
#include <string>
#include <vector>

// One row of the card sheet; every value is the cell's text.
struct CBattleCardRow {
    std::string CardId;
    std::string Name;
    std::string Type;
    std::string CardScore;
    std::string GkaOpt;
    std::string Catalog;
    std::string Quality;
    std::string Born;
    std::string Image;
    std::string MaxLevel;
    std::vector<std::string> AttrLv1;
    std::vector<std::string> AttrLv2;
    std::vector<std::string> AttrLv3;
    std::string SupperCard;
    std::vector<std::string> SkillConf1;
    std::vector<std::string> SkillConf2;
    std::vector<std::string> SkillConf3;
    std::vector<std::string> SkillWeightRatio;
    std::string SkillWeightDValue;
    std::vector<std::string> SkillRandomRatio;
    std::vector<std::string> PassiveSkillConf;
    std::string ActionRangeKeyword;
    std::string ActionKeyword;
    std::string ShootSound;
    std::string HitSound;
    std::set<std::string> RuleFobid;
    std::string Special;
    std::string Tips;
    std::string Desc;
    std::string Finish;
};

// One row of the hero-skill sheet card_hero_skill.
struct CBattleSkillRow {
    std::string Index;
    std::string SkillName;
    std::string DesignTips;
    std::string RangeTips;
    std::string SkillLevel;
    std::string SkillType;
    std::string SkillDamageType;
    std::string SkillAddAtk;
    std::string SkillPowAtk;
    std::string SkillPowAtkRound;
    std::string SkillExtraAtk;
    std::string SkillReplaceAtk;
    std::string SkillRange;
    std::string SkillCost;
    std::string BehaverType;
    std::string BehaverRound;
    std::string BehaverTimes;
    std::string BehaverParam1;
    std::string BehaverParam2;
    std::string BehaverParam3;
    std::string IsDispel;
    std::string ActionRangeKeyword;
    std::string ActionKeyword;
    std::string ShootEffect;
    std::string ShootSound;
    std::string HitSound;
    std::string BuffSprite;
    std::string SkillDesc;
    std::string Finish;
};

using CCardDesignDataDetail = CBattleCardRow;
using CCardHeroSkillDesignDataDetail = CBattleSkillRow;

class CBattleDesign {
public:
    // The card row of a design id, or null.
    static const CCardDesignDataDetail* GetCardRow(const std::string& cardDId);
    // The rows of one skill at one level, in sheet order, or null when there are none.
    static const std::vector<const CCardHeroSkillDesignDataDetail*>* GetSkillRows(
        const std::string& skillName, const std::string& skillLevel);
    // Every skill row in sheet order (the computer player's pair table walks them).
    static const std::vector<const CCardHeroSkillDesignDataDetail*>& GetAllSkillRows();
    // The card's quality 1 to 3, or 0 when the id is unknown.
    static int GetCardQualityIndex(const std::string& cardDId);

    // The row store: rows are kept for the whole run and never changed once added.
    static void AddCardRow(std::shared_ptr<const CCardDesignDataDetail> row);
    static void AddSkillRow(std::shared_ptr<const CCardHeroSkillDesignDataDetail> row);
    // Empties the store (tests put in their own rows).
    static void ClearRows();
};
