#include "player/CCardStarMgr.h"

#include "core/SerializeHelper.h"
#include "player/CPlayerData.h"

int CCardStarMgr::GetCardStarAtk(const std::string&, int) const {
    return 0;
}
int CCardStarMgr::GetCardStarHP(const std::string&, int) const {
    return 0;
}
int CCardStarMgr::GetCardStarCrit(const std::string&, int) const {
    return 0;
}
int CCardStarMgr::GetCardStarDodge(const std::string&, int) const {
    return 0;
}
CCardStarMgr::BuffList CCardStarMgr::GetCardStarBuffList(const std::string&, int) const {
    return {};
}
CCardStarMgr::BehaverList CCardStarMgr::GetCardStarBehaverList(const std::string&, int) const {
    return {};
}

bool CCardStarMgr::LoadData() {
    SerializeHelper::FileToObject(
        CPlayerData::GetInstance()->GetSaveFileName(CCardStarSaveData::saveFileName),
        cardStarSaveData);
    return true;
}

bool CCardStarMgr::TrySaveData() {
    if (!isSaveData) return false;
    SaveDataToFile();
    isSaveData = false;
    return true;
}

void CCardStarMgr::SaveDataToFile() {
    SerializeHelper::ObjectToFile(cardStarSaveData, CPlayerData::GetInstance()->GetSaveFileName(
                                                        CCardStarSaveData::saveFileName));
}
