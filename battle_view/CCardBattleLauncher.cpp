/*
 * Drives one battle from the hub to its result by polling in OnUpdate. It waits until the hub is
 * usable, enters the battle, applies the speed and auto-play choice once, and then waits for the
 * battle root to exit or disappear. The flags entered and autoApplied mark how far the run has
 * come, so no step is repeated. The outcome comes back through a record shared with the root,
 * which this object can still read after the root is gone.
 */
#include "battle_view/CCardBattleLauncher.h"

#include <charconv>

#include "battle_view/CCardBattle2D.h"
#include "battle_view/CCardBattleA.h"
#include "battle_view/CCardBattle_LittleFuncButtonPanel.h"
#include "battle_view/CCardBattle_BattleResult.h"
#include "core/CUtil.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "ui/CLoadingUI.h"
#include "ui/CUI.h"

namespace {

// The whole text must be the number: "7x" and an empty text fail. With "7x" the 7 is already
// stored in out, so use out only after true.
bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// The hub's panels are on layer 0 and the loading panel is gone.
bool MainScreenUp() {
    CCanvas* canvas = CUI::canvas.Get();
    platform::Object* hub = canvas ? canvas->GetLayer(CUI::LAYER_ENTRY_LAYER) : nullptr;
    return hub && hub->childCount() > 0 && !CUI::GetUI<CLoadingUI>(CUI::LAYER_TOP);
}

}  // namespace

// "7:12" gives system 7, stage 12. "1:2:3" fails because the second part, "2:3", is not a plain
// number. The outputs may be changed even when the result is false.
bool CCardBattleLauncher::ParseBattle(std::string_view text, int& system, int& stage) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    if (!ParseInt(text.substr(0, colon), system) || !ParseInt(text.substr(colon + 1), stage))
        return false;
    const bool known = system == 1 || system == 2 || system == 3 || system == 6 || system == 7;
    return known && stage >= 1;
}

// The launcher destroys its own object at the end of the run, so don't keep the returned pointer
// beyond that.
CCardBattleLauncher* CCardBattleLauncher::Install(const Options& options) {
    auto* launcher = platform::Scene::Current()
                         .CreateObject("CCardBattleLauncher")
                         ->AddComponent<CCardBattleLauncher>();
    launcher->options = options;
    return launcher;
}

const char* CCardBattleLauncher::ResultName(int result) {
    switch (result) {
        case CCardBattle_BattleResult::kBattleWin:
            return "win";
        case CCardBattle_BattleResult::kBattleLose:
            return "lose";
        default:
            return "none";
    }
}

void CCardBattleLauncher::OnUpdate() {
    if (!entered) {
        if (!MainScreenUp()) return;
        entered = true;
        const bool trial = options.system == 7;
        CCardBattleA* battle = CCardBattleA::EnterBattle(options.system, options.stage,
                                                         trial ? kSampleTrialCardAndStar : "",
                                                         trial ? kSampleTrialMasterInfo : "");
        // entered is already true here, so a battle that can't be entered is not tried again.
        if (!battle) {
            platform::LogError("battle {}:{} could not be entered", options.system, options.stage);
            platform::Destroy(&object());
            return;
        }
        root = battle;
        result = std::make_shared<CCardBattle_BattleResult>();
        battle->SetParamBattleResult(result);
        // Sets the rate at once, before the HUD buttons can be reached.
        CAniTime::SetSpeedRate(static_cast<float>(options.speed));
        platform::LogInfo("battle {}:{} entered", options.system, options.stage);
        return;
    }
    // An empty handle means the root was destroyed, which counts as an end just like HasExited.
    if (CCardBattleA* battle = root.Get(); battle && !battle->HasExited()) {
        // The logic battle exists from the root's start on.
        if (!autoApplied && CCardBattleA::Field()) {
            autoApplied = true;
            // Through the HUD's own buttons, after their start, so they show the run's choice.
            CCardBattle2D* hud = battle->pCardBattle2D.Get();
            CCardBattle_LittleFuncButtonPanel* panel = hud ? hud->littleFuncButtonPanel.Get() : nullptr;
            if (panel) {
                // Both off first: switching one off resets the clock rate.
                panel->SetButtonFocus(panel->buttonSpeed2.Get(), false);
                panel->SetButtonFocus(panel->buttonSpeed3.Get(), false);
                if (options.speed == 2) panel->SetButtonFocus(panel->buttonSpeed2.Get(), true);
                if (options.speed == 3) panel->SetButtonFocus(panel->buttonSpeed3.Get(), true);
                if (options.autoPlay) panel->SetButtonFocus(panel->buttonAuto.Get(), true);
            } else {
                // Without the button panel the same choices are applied directly, with auto-play
                // for the "blue" side.
                CAniTime::SetSpeedRate(static_cast<float>(options.speed));
                if (options.autoPlay) battle->SetAutoAction("blue", true);
            }
        }
        return;
    }
    platform::LogInfo("battle {}:{} result: {}", options.system, options.stage,
                      ResultName(result ? result->result : CCardBattle_BattleResult::kBattleNone));
    platform::Destroy(&object());
}
