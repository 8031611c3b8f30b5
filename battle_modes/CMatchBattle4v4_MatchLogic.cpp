/*
 * Turns the day's try count into the two opponent texts. RunMatch reads the count, derives a star
 * level and a summoner level from it and hands one to each text builder. The card text builder
 * depends on the shared static name lists, so it has them filled before it draws any hero. A
 * missing reward manager is logged and counts as zero tries.
 */
#include "battle_modes/CMatchBattle4v4_MatchLogic.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CUtil.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignCatalog.h"
#include "player/CRewardManager.h"

std::vector<std::string> CMatchBattle4v4_MatchLogic::meleeNames;
std::vector<std::string> CMatchBattle4v4_MatchLogic::rangeNames;
std::vector<std::string> CMatchBattle4v4_MatchLogic::magicNames;

namespace {

// Fills an empty list with the names of a catalogue keyword's ids, in list order.
void FillNames(std::vector<std::string>& names, const std::string& keyword, bool magic) {
    // A list left empty, for instance by a missing keyword, is tried again on the next call. A
    // filled one is not read again until it is cleared, so later catalogue changes do not reach
    // it.
    if (!names.empty()) return;
    const std::vector<std::string>* ids = CDesignCatalog::GetList(keyword);
    if (!ids) {
        CDebug::LogErrorFormat("试炼对手：目录{0}不存在", keyword);
        return;
    }
    for (const std::string& id : *ids) {
        const auto name = CDataTable::GetCardName(id);
        if (!name) continue;
        if (!magic) {
            names.push_back(*name);
        } else if (CMatchBattle4v4_MatchLogic::IsValidMagicName(*name)) {
            // The numeral is stripped before storing, so "X I" and "X II" add the same base name
            // twice and it is drawn more often.
            names.push_back(CMatchBattle4v4_MatchLogic::PickMagicLevel(*name));
        }
    }
}

}  // namespace

void CMatchBattle4v4_MatchLogic::RunMatch(int, int, int, int, int, int, int, int,
                                          std::string& cardAndCardStarStr, std::string& masterStr) {
    int c = 0;
    if (CMain::rewardMgr) {
        c = CMain::rewardMgr->GetTodayRewardCount4v4();
    } else {
        CDebug::LogError("试炼对手：没有关卡进度");
    }
    // Count 3 gives star level 3 and summoner level 30. Count 12 gives 5 and 120, which
    // NpcMasterMasterString then cuts to 99. Count 0 gives 0 and 1.
    const int lv = std::min(5, c);
    const int masterLv = std::max(1, 10 * c);
    cardAndCardStarStr = NpcMasterCardGroupAndCardStrString(lv);
    masterStr = NpcMasterMasterString(masterLv);
}

std::string CMatchBattle4v4_MatchLogic::NpcMasterCardGroupAndCardStrString(int lv) {
    // 1.
    InitNameLists();
    // Tested before the first draw, so this exit uses up no random numbers. The magic list is not
    // tested because its draw never reaches the text.
    if (meleeNames.empty() || rangeNames.empty()) {
        CDebug::LogError("试炼对手：前排或后排名单为空");
        return {};
    }
    // 2.
    const std::string melee1 = RandNameInNameList(meleeNames);
    // Each draw is independent of the one before, so both melee places can get the same hero.
    const std::string melee2 = RandNameInNameList(meleeNames);
    const std::string range1 = RandNameInNameList(rangeNames);
    const std::string range2 = RandNameInNameList(rangeNames);
    // 3.
    std::string text =
        fmt::format("{1},{0},2|{2},{0},2|{3},{0},2|{4},{0},2", lv, melee1, melee2, range1, range2);
    // 4.
    CDebug::Log(text);
    // 5. A magic entry would be built from a base name and the level's numeral; the
    // opponent carries none, but the draw is still made so the sequence stays the same.
    if (lv > 0) {
        const std::string magicBase = RandNameInNameList(magicNames);
        const std::string magicLevel = LevelToRoma(lv);
        static_cast<void>(magicBase);
        static_cast<void>(magicLevel);
        // Level 3 appends "|星芒:全血3,1|全攻3,1|魔法卡全+3,1"; at level 0 the text ends after the fourth
        // hero.
        text += fmt::format("|星芒:全血{0},1|全攻{0},1|魔法卡全+{0},1", lv);
    }
    // 6.
    CDebug::Log(text);
    return text;
}

std::string CMatchBattle4v4_MatchLogic::NpcMasterMasterString(int lv) {
    const int level = std::min(std::max(lv, 1), 99);
    return fmt::format("{0}|{0}|{0}|{0}|{0}", level);
}

void CMatchBattle4v4_MatchLogic::InitNameLists() {
    FillNames(meleeNames, "中高级前排", false);
    FillNames(rangeNames, "中高级后排", false);
    FillNames(magicNames, "中高级魔法", true);
}

std::string CMatchBattle4v4_MatchLogic::RandNameInNameList(
    const std::vector<std::string>& nameList) {
    if (nameList.empty()) {
        CDebug::LogError("试炼对手：名单为空");
        return {};
    }
    // The size itself is passed as the upper bound, so the index stays valid only because the draw
    // excludes that bound.
    const int index = CUtil::Rand(0, static_cast<int>(nameList.size()));
    return nameList[static_cast<std::size_t>(index)];
}

bool CMatchBattle4v4_MatchLogic::IsValidMagicName(const std::string& magicName) {
    return magicName.find('V') != std::string::npos || magicName.find('I') != std::string::npos;
}

std::string CMatchBattle4v4_MatchLogic::PickMagicLevel(const std::string& magicName) {
    std::string name = magicName;
    // Removes the letters wherever they stand, not just at the end, and keeps the space before the
    // numeral: "Fire IV" becomes "Fire ".
    name.erase(std::remove(name.begin(), name.end(), 'I'), name.end());
    name.erase(std::remove(name.begin(), name.end(), 'V'), name.end());
    return name;
}

std::string CMatchBattle4v4_MatchLogic::LevelToRoma(int lv) {
    switch (lv) {
        case 1:
            return "I";
        case 2:
            return "II";
        case 3:
            return "III";
        case 4:
            return "IV";
        case 5:
            return "V";
        default:
            return {};
    }
}

void CMatchBattle4v4_MatchLogic::ResetForTests() {
    meleeNames.clear();
    rangeNames.clear();
    magicNames.clear();
}
