#include "core/CMain.h"

#include "core/CDebug.h"
#include "design_data/CDesignData.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Calendar.h"
#include "voxel_kit/CDropItemMgr.h"

namespace {
// The static set-up's services that exist before any instance.
struct StaticSetUp {
    StaticSetUp() {
        static CDropItemMgr drops;
        CMain::dropMgr = &drops;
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

void CMain::OnUpdate() {}

void CMain::OnLoadingFinish() {}

void CMain::LoadData(const std::string&) {
    OnLoadDataFinish();
}

void CMain::OnLoadDataFinish() {}

PLATFORM_COMPONENT(CMain, "CMain", t.Field("debugCanvas", &CMain::debugCanvas));
