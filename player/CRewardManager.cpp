#include "player/CRewardManager.h"

int CRewardManager::GetLastGkaIndex(int systemIndex) {
    if (systemIndex < 0) return 0;
    auto& list = mgrData.lastGkaIndexs;
    if (list.size() <= static_cast<std::size_t>(systemIndex)) list.resize(systemIndex + 1, 0);
    return list[systemIndex];
}

void CRewardManager::SetLastGkaIndex(int systemIndex, int gkaIndex) {
    if (systemIndex < 0) return;
    GetLastGkaIndex(systemIndex);
    mgrData.lastGkaIndexs[systemIndex] = gkaIndex;
}
