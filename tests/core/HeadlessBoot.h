#pragma once
// A whole boot of the game on the staged data, without a window: the main scene
// loaded from its file into a fresh process state, frames driven by hand. A
// second HeadlessBoot on the same user folder plays the next run of the game.
// Shared by the boot tests and the boot benchmark.

#include <filesystem>
#include <string>

#include "core/CAudioHelper.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CUtilCamera.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "player/CPlayerData.h"
#include "ui/CGlobalRaycastHit.h"
#include "ui/CLoadingUI.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CUI.h"

class HeadlessBoot {
public:
    static constexpr double kFrame = 1.0 / 60;

    // Clears every process-wide state the game keeps, points it at userDir and the
    // staged data, and loads the main scene (its objects wake at once). designRoot is
    // where the design tables are read from (a test's damaged copy, say).
    explicit HeadlessBoot(const std::filesystem::path& userDir,
                          const std::string& designRoot = CARDGAME_TEST_DATA) {
        ResetProcess();
        platform::DataFolder::SetRoot(userDir);
        platform::Preferences::Load();
        CDesignData::SetDataRoot(designRoot);
        platform::Assets::SetDataRoot(CARDGAME_TEST_DATA);
        platform::Screen::SetSize(720, 1280);
        if (auto* rec = platform::Audio::Recorder()) rec->ClearRequests();
        scene_ = platform::Template::LoadFile(std::string(CARDGAME_TEST_DATA) +
                                              "/Scenes/MainScene.json");
        if (!scene_) return;
        platform::LoadScene(*scene_);
        // Load slices by count, not by the machine's speed.
        if (CMain::resources) CMain::resources->realtime = [] { return 0.0; };
    }
    ~HeadlessBoot() { ResetProcess(); }
    HeadlessBoot(const HeadlessBoot&) = delete;
    HeadlessBoot& operator=(const HeadlessBoot&) = delete;

    bool loaded() const { return scene_ != nullptr; }

    static void Frame(double dt = kFrame) {
        platform::Time::BeginFrame(dt);
        platform::Scene::Current().RunFrame();
    }
    static CLoadingUI* LoadingPanel() { return CUI::GetUI<CLoadingUI>(CUI::LAYER_TOP); }
    // The hub is up once layer 0 holds its panels.
    static bool OnMainScreen() {
        CCanvas* c = CUI::canvas.Get();
        platform::Object* hub = c ? c->GetLayer(CUI::LAYER_ENTRY_LAYER) : nullptr;
        return hub && hub->childCount() > 0 && !LoadingPanel();
    }
    // Runs frames until the main screen is up; false when it never came.
    static bool RunToMainScreen(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (OnMainScreen()) return true;
            Frame();
        }
        return OnMainScreen();
    }

    // Lets the hub's panels start and removes the new game's first guide overlay, for
    // tests of what lies under it.
    static void DropGuide() {
        Frame();
        Frame();
        if (CNewCommerGuide* g = CNewCommerGuide::pGuiding.Get())
            platform::DestroyImmediate(&g->object());
    }

    static void ResetProcess() {
        platform::Scene::ResetForTests();
        platform::TweenEngine::ResetForTests();
        platform::Time::ResetForTests();
        platform::Assets::ResetForTests();
        platform::Screen::ResetForTests();
        platform::Preferences::ResetForTests();
        platform::Image::SetSpriteLookup(nullptr);
        CDesignData::ClearAllTables();
        CDataTable::ResetForTests();
        CPlayerData::ResetForTests();
        CAudioHelper::ResetForTests();
        CUI::canvas.Reset();
        CGlobalRaycastHit::ResetForTests();
        platform::EventSystem::ResetForTests();
        CResources::popupTips = nullptr;
        CUtil::popupTipsItemHook = nullptr;
        CSunLight::instance = nullptr;
        CMain::instance = nullptr;
        CMain::backGround = nullptr;
        CMain::resources = nullptr;
        CMain::audios = nullptr;
        CMain::tweenSafer = nullptr;
        CMain::fps = nullptr;
        platform::DataFolder::SetRoot({});
    }

private:
    std::shared_ptr<const platform::Template> scene_;
};
