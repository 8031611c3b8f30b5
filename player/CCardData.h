#pragma once
// CCardData: one stack of cards, a card design id at one upgrade level with a number of
// copies. It serves the collection, the decks, enemy cards and the cards screens show,
// and answers the card's values from the design sheets and the player's star gems.

#include <string>
#include <vector>

#include "design_data/CDesignTables.h"
#include "player/CCardStarMgr.h"
#include "player/CSavedBounds.h"

class CCardData {
public:
    static constexpr const char* kRecordType = "CCardData";

    // The card-sheet row and the skill-sheet row, as the tables hand them out.
    using Config = decltype(CCardDesignData::GetData(std::string()));
    using SkillConfig = const CCardHeroSkillDesignDataDetail*;

    CCardData() = default;
    CCardData(std::string cardDId, int quality);

    // ---- stored fields ----
    std::string cardDId;  // fixed after construction
    int quality = 0;      // upgrade level 0 to 5; fixed after construction
    int count = 0;        // copies
    int pId = 0;          // owner: 0 or more the player, -1 an enemy

    template <typename V>
    void Reflect(V& v) {
        v("cardDId", cardDId);
        v("quality", quality);
        v("count", count);
        v("pId", pId);
    }

    // An upgrade level 0 to 5 and a count within 0 and the stack cap.
    bool Validate() const {
        return quality >= 0 && quality <= 5 &&
               CSavedBounds::Within(count, 0, CSavedBounds::kMaxStackCount);
    }

    // ---- row and identity ----
    // The card-sheet row, looked up again while empty; logs and answers null without one.
    Config GetConfig() const;
    // The same row without taking a share of it (null when the sheet has none).
    const CCardDesignDataDetail* ConfigRow() const;
    std::string name() const;
    std::string type() const;
    int maxLevel() const;
    // cardDId + "_" + quality: the collection key.
    std::string cardKey() const;
    // The card quality index (the sheet's Quality, 1 to 3; 0 when the index lacks the id).
    int configQuality() const;
    bool IsPlayerCard() const { return pId >= 0; }

    // ---- base values ----
    int GetConfigHPByLevel(int level) const;
    int GetConfigAtkByLevel(int level) const;
    int GetQLevelConfigHP(int quality) const;
    int GetQLevelConfigAtk(int quality) const;
    int qHP() const;
    int qAtk() const;
    int GetQLevelConfigHPDiffValue(int oldQuality, int newQuality) const;
    int GetQLevelConfigAtkDiffValue(int oldQuality, int newQuality) const;

    // ---- values with star gems (the player's own star array, player cards only) ----
    int extHP() const;
    int extAtk() const;
    int hp() const;
    int atk() const;
    int GetHPByLevel(int level) const;
    int GetAtkByLevel(int level) const;
    int def() const { return 0; }
    int crit() const;
    int dodge() const;
    CCardStarMgr::BuffList extBuffList() const;
    CCardStarMgr::BehaverList extBehaverList() const;

    // ---- skills ----
    // SkillConf1..3 for level 1..3; empty for another level or without a row.
    std::vector<std::string> GetSkillNameList(int level) const;
    // The row of the first skill name of the level, at that level; null when none.
    SkillConfig GetSkillConfig(int level) const;
    int GetBaseSkillAtk(const std::string& skillName, int skillLevel) const;
    // The skill's attack as the detail pop-ups show it; at least 1.
    int GetSkillAtk(const std::string& skillName, int skillLevel) const;
    int GetSkillAtk2(const std::string& skillName, int skillLevel) const;
    // Extra rounds of the named skill given by passive skills and star-gem skills.
    int GetSkillBehaverRound(const std::string& skillName) const;

    // ---- type and growth tests ----
    bool IsHeroCard() const;
    bool IsSupperHeroCard() const;
    bool IsMasterHeroCard() const;
    bool IsSkillCard() const;
    bool IsAttackSkillCard() const;
    bool IsHealSkillCard() const;
    bool IsSupportSkillCard() const;
    bool IsFobbidenUse(const std::string& cardGroupType) const;
    bool IsCanUpgrade() const;
    bool IsCanEvo() const;

    // Equal when the stored fields are.
    friend bool operator==(const CCardData& a, const CCardData& b) {
        return a.cardDId == b.cardDId && a.quality == b.quality && a.count == b.count &&
               a.pId == b.pId;
    }

private:
    const std::vector<std::string>* AttrList(int level) const;
    int QLevelValue(int quality, bool hp) const;
    // The first level-1 skill of a magic card; "" for other cards.
    std::string MagicSkillName() const;

    mutable Config config{};  // not stored
    // The card's quality row, found on first use (not stored): a battle's card set-up
    // reads it several times for every card.
    mutable std::shared_ptr<const CCardQLevelDesignDataDetail> qlevel{};
};
