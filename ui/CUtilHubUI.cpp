// How the hub hooks reach the hub panels: each looks its panel up by name among the
// direct children of canvas layer 0 and calls the panel's operation by name, so a
// panel that is absent (loading, a save deletion's rebuild) or that has no such
// operation changes nothing.
#include <any>
#include <string>

#include "battle_rules/CCardBattleField.h"
#include "platform/scene/Messages.h"
#include "player/CPlayerHubHooks.h"
#include "player/CUtilHub.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

platform::Object* HubLayer() {
    CCanvas* c = CUI::canvas.Get();
    return c ? c->GetLayer(CUI::LAYER_ENTRY_LAYER) : nullptr;
}

platform::Object* HubPanel(const char* name) {
    platform::Object* layer = HubLayer();
    return layer ? layer->FindChild(name) : nullptr;
}

const char* TopBarOperation(CPlayerHubHooks::Currency currency) {
    using C = CPlayerHubHooks::Currency;
    switch (currency) {
        case C::Gold:
            return "UpdateGoldText";
        case C::Diamond:
            return "UpdateDiamondText";
        case C::VitStone:
            return "UpdateVitStoneText";
        case C::SoulStone:
            return "UpdateSoulStoneText";
        case C::StarStone:
            return "UpdateStarStoneText";
        case C::MasterExp:
            return "UpdateMasterExpText";
    }
    return "";
}

}  // namespace

namespace CUtil {

void SendToObject(platform::Object* o, const std::string& operation, const std::any& arg) {
    if (!o) return;
    // A copy of the list: a handler may add components.
    std::vector<platform::Component*> targets;
    for (const auto& c : o->components()) targets.push_back(c.get());
    for (platform::Component* c : targets) {
        const platform::MessageTable* table = c->Messages();
        if (!table) continue;
        if (const auto* handler = table->Find(operation)) (*handler)(*c, arg);
    }
}

void SendToHubPanel(const char* panel, const std::string& operation, const std::any& arg) {
    SendToObject(HubPanel(panel), operation, arg);
}

void WireHubHooks() {
    CPlayerHubHooks::updateTopBarText = [](CPlayerHubHooks::Currency c, const std::string& t) {
        SendToHubPanel("CCardTopBarUI", TopBarOperation(c), t);
    };
    CPlayerHubHooks::updateUpgradeButtonFlag = [](bool flag) {
        SendToHubPanel("CCardRightBarUI", "UpdateUpgradeButtonFlag", flag);
    };
    CPlayerHubHooks::updateEvoButtonFlag = [](bool flag) {
        SendToHubPanel("CCardRightBarUI", "UpdateEvoButtonFlag", flag);
    };
    CPlayerHubHooks::unlockSystemButtons = [](int systemIndex) {
        for (const char* panel :
             {"CCardMainUI", "CCardRightBarUI", "CCardBottomBarUI", "CCardLeftBarUI"})
            SendToHubPanel(panel, "UpdateButtonLock", systemIndex);
    };
    CPlayerHubHooks::updateMainStoryTitle = [] {
        SendToHubPanel("CCardMainUI", "UpdateMainStoryTitle", {});
    };
    // A won card battle refreshes the counters and the next stage's tip after paying.
    CCardBattleField::updateTopBarHook = [] { CUtil::UpadteTopBarUIResourceText(); };
    CCardBattleField::updateMainStoryTitleHook = [] { CUtil::UpdateMainStoryTitle(); };
}

void HideMainUI() {
    CCanvas* c = CUI::canvas.Get();
    if (!c) return;
    for (int layer : {CUI::LAYER_ENTRY_LAYER, CUI::LAYER_TOP})
        if (platform::Object* o = c->GetLayer(layer)) CUI::FakeHideTransformDoAlpha(o);
}

void ShowMainUI() {
    CCanvas* c = CUI::canvas.Get();
    if (!c) return;
    for (int layer : {CUI::LAYER_ENTRY_LAYER, CUI::LAYER_TOP})
        if (platform::Object* o = c->GetLayer(layer)) CUI::FakeShowTransformDoAlpha(o);
    platform::Object* hub = HubLayer();
    if (!hub) return;
    for (std::size_t i = 0; i < hub->childCount(); ++i)
        SendToObject(hub->child(i), "OnFakeShow", {});
}

void UpadteUIRedNewPoint() {
    SendToHubPanel("CCardBottomBarUI", "UpdateButtonRedPoint", {});
    SendToHubPanel("CCardBottomBarUI", "UpadteUINewPoint", {});
    SendToHubPanel("CCardRightBarUI", "UpdateButtonRedPoint", {});
}

}  // namespace CUtil
