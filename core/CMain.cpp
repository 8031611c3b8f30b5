#include "core/CMain.h"

#include "core/CDebug.h"
#include "design_data/CDesignData.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Calendar.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "voxel_kit/CDropItemMgr.h"

namespace {
// The static set-up's services that exist before any instance.
struct StaticSetUp {
    StaticSetUp() {
        // Process lifetime: created once, never destroyed.
        CMain::dropMgr = new CDropItemMgr();
        CMain::rewardMgr = new CRewardManager();
    }
} staticSetUp;
}  // namespace

CCardGameBackGround* CMain::GetBackGroundInstance() {
    return backGround;
}

void CMain::HideDebugAndDesign() {
    for (const char* name :
         {"====动画编辑====", "====场景编辑====", "====UI编辑====", "====卡片场景编辑===="}) {
        if (platform::Object* o = platform::Scene::Current().Find(name)) o->SetActive(false);
    }
}

void CMain::InitMaths() {
    platform::Random::Seed(static_cast<uint32_t>(platform::Calendar::Ticks() & 0xFFFFFFFFu));
}

void CMain::InitMonoObject() {}

void CMain::InitAudio() {}

void CMain::InitData() {
    CDesignData::LoadDesignData();
    CPlayerData::GetInstance();
}

void CMain::OnAwake() {
    HideDebugAndDesign();
    instance = this;
    InitMaths();
    InitMonoObject();
    InitAudio();
    InitData();
}

void CMain::OnStart() {}

// The only autosave: every dirty player file, every frame, also while loading.
void CMain::OnUpdate() {
    if (playerData) playerData->TrySaveModuleData();
}

void CMain::OnLoadingFinish() {
    const std::string slot = platform::Preferences::GetString("saveslot");
    LoadData(slot.empty() ? std::string("1") : slot);
}

void CMain::LoadData(const std::string& saveSlot) {
    CPlayerData::ClearData();
    CPlayerData::GetInstance()->LoadData(saveSlot);
    OnLoadDataFinish();
}

void CMain::OnLoadDataFinish() {
    CPlayerData::GetInstance()->SimHeroSystem();
}

PLATFORM_COMPONENT(CMain, "CMain", t.Field("debugCanvas", &CMain::debugCanvas));
