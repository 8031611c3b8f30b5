#include "player/CCardSystemOpenMgr.h"

#include <algorithm>

#include "core/SerializeHelper.h"
#include "player/CPlayerData.h"

bool CCardSystemOpenMgr::IsSystemOpen(int systemIndex) const {
    if (systemIndex == 1 || systemIndex == 5) return true;
    const auto& open = cardSysOpenSaveData.openSystems;
    return std::find(open.begin(), open.end(), systemIndex) != open.end();
}

void CCardSystemOpenMgr::AddSystemOpen(int systemIndex) {
    if (!IsSystemOpen(systemIndex)) cardSysOpenSaveData.openSystems.push_back(systemIndex);
}

std::vector<int> CCardSystemOpenMgr::CheckSystemOpen() {
    return {};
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
