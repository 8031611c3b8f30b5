/*
 * Keeps the list of systems opened by progress and answers whether a system is open from that list
 * plus two fixed ones. CheckSystemOpen compares the last cleared stage in CMain::rewardMgr with
 * the guide sheet's thresholds, appends what it opens and raises isSaveData, which TrySaveData
 * later turns into a file write. Loading and saving take the file name from the CPlayerData
 * instance, so its slot must be set first.
 */
#include "player/CCardSystemOpenMgr.h"

#include <algorithm>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/SerializeHelper.h"
#include "design_data/CDesignTables.h"
#include "design_data/CTextNumber.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"

bool CCardSystemOpenMgr::IsSystemOpen(int systemIndex) const {
    // Answering here also keeps AddSystemOpen from storing 1 or 5, which
    // CCardSystemOpenSaveData::Validate refuses.
    if (systemIndex == 1 || systemIndex == 5) return true;
    const auto& open = cardSysOpenSaveData.openSystems;
    return std::find(open.begin(), open.end(), systemIndex) != open.end();
}

void CCardSystemOpenMgr::AddSystemOpen(int systemIndex) {
    if (!IsSystemOpen(systemIndex)) cardSysOpenSaveData.openSystems.push_back(systemIndex);
}

std::vector<int> CCardSystemOpenMgr::CheckSystemOpen() {
    struct Threshold {
        const char* keyword;
        int systemIndex;
    };
    static constexpr Threshold kOrder[] = {
        {"首次强化开启", 2}, {"首次进阶开启", 3}, {"首次星芒开启", 4}, {"首次大秘境开启", 6}};
    // 1.
    int last = CMain::rewardMgr ? CMain::rewardMgr->GetLastGkaIndex(1) : 0;
    std::vector<int> opened;
    // 2. and 3.
    for (const auto& t : kOrder) {
        auto row = CNewCommerGuideDesignData::GetData(t.keyword);
        if (!row) {
            CDebug::LogErrorFormat("new_commer_guide:{0} config not exist", t.keyword);
            continue;
        }
        if (CTextNumber::ToInt(row->zgkaIndex) <= last && !IsSystemOpen(t.systemIndex)) {
            cardSysOpenSaveData.openSystems.push_back(t.systemIndex);
            opened.push_back(t.systemIndex);
            // One opening per call: when the stage already reaches the rows of 2 and 3, this call
            // opens 2 and the next opens 3.
            break;
        }
    }
    // 4.
    if (!opened.empty()) isSaveData = true;
    return opened;
}

bool CCardSystemOpenMgr::LoadData() {
    SerializeHelper::FileToObject(
        CPlayerData::GetInstance()->GetSaveFileName(CCardSystemOpenSaveData::saveFileName),
        cardSysOpenSaveData);
    return true;
}

bool CCardSystemOpenMgr::TrySaveData() {
    if (!isSaveData) return false;
    SaveDataToFile();
    isSaveData = false;
    return true;
}

void CCardSystemOpenMgr::SaveDataToFile() {
    SerializeHelper::ObjectToFile(cardSysOpenSaveData, CPlayerData::GetInstance()->GetSaveFileName(
                                                           CCardSystemOpenSaveData::saveFileName));
}
