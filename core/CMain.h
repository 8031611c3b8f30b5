#pragma once
// CMain: the boot component of the game's one scene and the registry of its
// process-wide services. Every other part reaches the shared services through
// these static fields; they are created once and live for the whole run.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

class CResources;
class CDropItemMgr;
class CRewardManager;
class CAudio;
class CCardGameBackGround;
class CPlayerData;
class CTweenSafer;
class CFPS;

class CMain : public platform::Component {
public:
    static bool switchSceneMode;  // the two-scene variant; always false here
    static CResources* resources;
    static CDropItemMgr* dropMgr;
    static CRewardManager* rewardMgr;
    static CAudio* audios;
    static CCardGameBackGround* backGround;
    static CPlayerData* playerData;
    static CTweenSafer* tweenSafer;
    static CFPS* fps;
    static std::string backDoor;
    static bool backDoorOpen;
    platform::Handle<platform::Object> debugCanvas;
    // The log gate read by CDebug: 0 silent, 1 errors, 2 errors and warnings, 3 everything.
    static int logLevel;
    static CMain* instance;
    static std::string tmpSwitchToBattleName;
    static int tmpSwitchToBattleIndex;
    static int tmpSwitchToBattleGkaIndex;

    static CMain* GetInstance() { return instance; }
    static void InitInstance(CMain* p) { instance = p; }
    static CCardGameBackGround* GetBackGroundInstance();
    // Shows or hides the scene background's object when there is one.
    static void SetBackGroundActive(bool active);

    void InitMaths();
    void InitMonoObject();
    void InitAudio();
    void InitData();
    void HideDebugAndDesign();
    void OnLoadingFinish();
    void LoadData(const std::string& saveSlot);
    void OnLoadDataFinish();
    // The deferred start-up work, each step on its own: the derived design indexes and
    // catalogue, then the stage progress. RunDeferredStartUpStep runs both in order, a
    // failing one logged, for a start-up without the loading panel.
    static void RunDeferredStartUpStep();
    static void RunDesignIndexStep();
    static void RunProgressStep();
    // The six per-slot file names, in the order the player state writes them.
    static constexpr const char* kSlotFiles[] = {
        "char.dat", "history.dat", "card.dat", "cardstar.dat", "cardsysopen.dat", "cardmaster.dat"};
    static void SaveMissingSlotFiles(CPlayerData& player);
    void SwitchToMainScene() {}
    void SwitchToBattleScene() {}
    void TestAfter05Second() {}

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
};

// The version text shown to the player.
class CGameVersion {
public:
    static std::string version;
};
