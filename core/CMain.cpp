#include "core/CMain.h"

#include "core/CAudio.h"
#include "core/CAudioHelper.h"
#include "core/CDebug.h"
#include "core/CResources.h"
#include "core/CRunSeed.h"
#include "core/CUtil.h"
#include "core/CUtilCamera.h"
#include "core/SerializeHelper.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignCatalog.h"
#include "design_data/CDesignData.h"
#include "hub_ui/CCardGameBackGround.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Calendar.h"
#include "platform/time/Time.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "ui/CLoadingUI.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"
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

void CMain::SetBackGroundActive(bool active) {
    if (CCardGameBackGround* bg = GetBackGroundInstance()) bg->object().SetActive(active);
}

void CMain::HideDebugAndDesign() {
    for (const char* name :
         {"====动画编辑====", "====场景编辑====", "====UI编辑====", "====卡片场景编辑===="}) {
        if (platform::Object* o = platform::Scene::Current().Find(name)) o->SetActive(false);
    }
}

void CMain::InitMaths() {
    if (CRunSeed::fixed) {
        platform::Random::Seed(*CRunSeed::fixed);
        return;
    }
    platform::Random::Seed(static_cast<uint32_t>(platform::Calendar::Ticks() & 0xFFFFFFFFu));
}

void CMain::InitMonoObject() {
    platform::Object* o = platform::Scene::Current().CreateObject("CResources");
    resources = o->AddComponent<CResources>();
    platform::Object* bg = platform::Scene::Current().Find("Background Canvas/CCardGameBackGround");
    backGround = bg ? bg->GetComponent<CCardGameBackGround>() : nullptr;
}

void CMain::InitAudio() {
    platform::Object* o = platform::Scene::Current().CreateObject("CAudio");
    audios = o->AddComponent<CAudio>();
    // Flags only: nothing plays yet.
    if (platform::Preferences::HasKey("music") && platform::Preferences::GetInt("music") == 0)
        audios->isMuteMusic = true;
    if (platform::Preferences::HasKey("sound") && platform::Preferences::GetInt("sound") == 0)
        audios->isMuteSound = true;
}

void CMain::InitData() {
    CDesignData::LoadDesignData();
    CPlayerData::GetInstance();
}

void CMain::OnAwake() {
    HideDebugAndDesign();
    instance = this;
    InitMaths();
    InitMonoObject();
    CUI::InitCUI();
    CSomeObjectPool::InitoObjectPool();
    InitAudio();
    InitData();
}

void CMain::OnStart() {
    platform::Time::SetTargetFrameRate(CUtil::GetFrameRate());
    platform::Time::SetNeverSleep(true);
    CLoadingUI* loading = CUI::StartLoadingUI();
    if (!loading) {
        // No loading panel to drive the start-up: run its work now so the game still starts.
        CDebug::LogError("CLoadingUI can not be created");
        RunDeferredStartUpStep();
        OnLoadingFinish();
        return;
    }
    loading->SetDestroyCallback([this] { OnLoadingFinish(); });
    // Two steps, so that derived indexes failing on bad design data cannot keep the
    // stage progress from being read (and then overwritten by the next setter).
    loading->AppendHardWork(&CMain::RunDesignIndexStep);
    loading->AppendHardWork(&CMain::RunProgressStep);
}

void CMain::RunDeferredStartUpStep() {
    for (void (*step)() : {&CMain::RunDesignIndexStep, &CMain::RunProgressStep}) {
        try {
            step();
        } catch (const std::exception& e) {
            platform::LogError("start-up step failed: {}", e.what());
        }
    }
}

// The derived design-data indexes and the keyword catalogue.
void CMain::RunDesignIndexStep() {
    CDataTable::Init();
    CDesignCatalog::Init();
    CDesignCatalog::DebugAnalyse();
}

// The stage-progress file, read before the first slot is loaded.
void CMain::RunProgressStep() {
    if (!rewardMgr) return;
    rewardMgr->Init();
    // A first run writes the fresh record at once, so every run after it finds the
    // stage progress on disk instead of starting from nothing again.
    if (rewardMgr->bInited && SerializeHelper::GetSaveFiles(CRewardManager::SAV_FILE_NAME).empty())
        rewardMgr->Save();
}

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
    CUtil::DefaultCamera();
    CSunLight::GetInstance();
    for (const char* panel :
         {"CCardMainUI", "CCardBottomBarUI", "CCardRightBarUI", "CCardLeftBarUI", "CCardTopBarUI"})
        CUI::Create(panel, CUI::LAYER_ENTRY_LAYER);
    CAudioHelper::PlayMainBGMusic();
    CPlayerData* player = CPlayerData::GetInstance();
    player->SimHeroSystem();
    SaveMissingSlotFiles(*player);
}

// A slot that lacks any of its six files (a first run, or a save from before a file
// existed) is written whole at once, so the next run loads a complete slot rather than
// a mix of stored and fresh records. The written state is the one just loaded.
void CMain::SaveMissingSlotFiles(CPlayerData& player) {
    for (const char* name : kSlotFiles) {
        if (SerializeHelper::GetSaveFiles(player.GetSaveFileName(name)).empty()) {
            player.SaveModuleDataImmediate();
            return;
        }
    }
}

PLATFORM_COMPONENT(CMain, "CMain", t.Field("debugCanvas", &CMain::debugCanvas));
