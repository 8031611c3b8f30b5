/*
 * Splits a command line at its colons into a name and a value, and for goto passes the checked
 * stage number to the reward manager. The button handler only fetches the field's text; the static
 * DoCommand does the rest without needing a panel.
 */
#include "debug_tools/CCmdInputer.h"

#include <fmt/format.h>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CUtil.h"
#include "design_data/CDataTable.h"
#include "platform/scene/Template.h"
#include "player/CRewardManager.h"
#include "ui/CUI.h"

void CCmdInputer::OnClickButton(int index) {
    switch (index) {
        case 1:
            // Runs before DestroySelf, while the field is still needed. Without a field the text
            // is empty, and DoCommand drops it for want of a colon.
            DoCommand(inputField ? inputField->text() : std::string());
            DestroySelf();
            break;
        case 0:
            DestroySelf();
            break;
        default:
            break;
    }
}

std::string CCmdInputer::GotoRangeTip() {
    return fmt::format("goto只接受主线关卡1-{0}", CDataTable::ZMAXGKA_INDEX);
}

void CCmdInputer::DoCommand(const std::string& cmd) {
    const std::size_t colon = cmd.find(':');
    if (colon == std::string::npos) return;
    const std::string name = cmd.substr(0, colon);
    // The value is the second piece: whatever follows up to a further ":".
    const std::size_t end = cmd.find(':', colon + 1);
    // In "goto:5:9" colon is 4 and end is 6, so the length is 1 and the value is "5".
    const std::string value =
        cmd.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
    if (name == "goto") {
        const int n = CUtil::SafeIntPaste(value, 0);
        if (n <= 0 || n > CDataTable::ZMAXGKA_INDEX) {
            CUI::PopupTips(GotoRangeTip());
            return;
        }
        // Checked after the range, so a bad number shows its tip even without a reward manager.
        if (!CMain::rewardMgr) {
            CDebug::LogError("goto: no stage progress to move");
            return;
        }
        CMain::rewardMgr->SetLastGkaIndex(1, n);
    }
    // "taiji" and every other command do nothing.
}

PLATFORM_COMPONENT(CCmdInputer, "CCmdInputer", t.Base<CPanel>();
                   t.Field("inputField", &CCmdInputer::inputField));
