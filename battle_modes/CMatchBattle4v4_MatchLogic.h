#pragma once
// CMatchBattle4v4_MatchLogic: builds the daily trial's opponent as the two stage-string
// texts the 4v4 battle reads: the card and star-gem text ("name,star,2|...|星芒:...") and
// the summoner text ("L|L|L|L|L"). Its strength follows only today's number of trial
// tries; the hero names are drawn from fixed catalogue lists, so every try meets a
// different line-up. All static.
//
// The three name lists are filled on the first generation and kept for the rest of the
// process; ResetForTests empties them.

#include <string>
#include <vector>

class CMatchBattle4v4_MatchLogic {
public:
    CMatchBattle4v4_MatchLogic() = delete;

    static std::vector<std::string> meleeNames;  // catalogue "中高级前排", by name
    static std::vector<std::string> rangeNames;  // catalogue "中高级后排", by name
    static std::vector<std::string> magicNames;  // catalogue "中高级魔法", base names

    // The opponent of today's next try (CMain::rewardMgr's count of the day): star level
    // min(5, c), summoner level max(1, 10 c). The eight figures describe the player; the
    // texts do not depend on them.
    static void RunMatch(int masterHpLv, int masterEngryLv, int masterEngryRecoverLv,
                         int masterAtkLv, int masterDefLv, int topQiangHuaLv, int topJinJieLv,
                         int topXingMangLv, std::string& cardAndCardStarStr,
                         std::string& masterStr);
    // Four hero entries of two copies at star level lv (melee, melee, range, range), and
    // above level 0 one each of the gems "全血", "全攻" and "魔法卡全+" of that level. An
    // empty hero list is logged and gives an empty text (an empty side).
    static std::string NpcMasterCardGroupAndCardStrString(int lv);
    // Five equal summoner levels, lv held within 1..99.
    static std::string NpcMasterMasterString(int lv);
    // Fills each empty list from its catalogue keyword (a missing keyword is logged).
    static void InitNameLists();
    // One element drawn uniformly (Range(0, count)); an empty list is logged, draws nothing
    // and gives "".
    static std::string RandNameInNameList(const std::vector<std::string>& nameList);
    // The name carries a Roman level: it contains "V", or else "I".
    static bool IsValidMagicName(const std::string& magicName);
    // The name with every "I" and then every "V" removed: the magic card's base name.
    static std::string PickMagicLevel(const std::string& magicName);
    // 1 "I" .. 5 "V"; "" otherwise.
    static std::string LevelToRoma(int lv);

    // Tests only: empties the three name lists.
    static void ResetForTests();
};
