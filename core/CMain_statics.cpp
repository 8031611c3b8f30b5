// Static fields of CMain, set by its static set-up.
#include "core/CMain.h"

bool CMain::switchSceneMode = false;
CResources* CMain::resources = nullptr;
// Constant initialisation puts these nulls in place before any dynamic initialiser runs, so the
// managers that the set-up object in CMain.cpp stores here are not overwritten, whatever order the
// files initialise in.
CDropItemMgr* CMain::dropMgr = nullptr;
CRewardManager* CMain::rewardMgr = nullptr;
CAudio* CMain::audios = nullptr;
CCardGameBackGround* CMain::backGround = nullptr;
CPlayerData* CMain::playerData = nullptr;
CTweenSafer* CMain::tweenSafer = nullptr;
CFPS* CMain::fps = nullptr;
std::string CMain::backDoor;
bool CMain::backDoorOpen = false;
int CMain::logLevel = 0;
CMain* CMain::instance = nullptr;
std::string CMain::tmpSwitchToBattleName;
int CMain::tmpSwitchToBattleIndex = 0;
int CMain::tmpSwitchToBattleGkaIndex = 0;

std::string CGameVersion::version = "1.1.1";
