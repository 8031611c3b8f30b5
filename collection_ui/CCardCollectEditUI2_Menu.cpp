// The deck editor's menu actions, its type tabs' look and the hidden switch.
#include <string>

#include "collection_ui/CCardCollectEditUI2.h"

namespace {
std::string& AccessCode() {
    static std::string code;
    return code;
}
}  // namespace

CCardCollect_ListTabItem3* CCardCollectEditUI2::TypeTabOf(platform::Object*, const std::string&) {
    return nullptr;
}

void CCardCollectEditUI2::SetCheckCardTypeIcon(CCardCollect_ListTabItem3*) {}

void CCardCollectEditUI2::SetSlotMarkerText(platform::Object*, const std::string&) {}

void CCardCollectEditUI2::ToggleDeckMenu() {}

void CCardCollectEditUI2::OnClickMenuAuto(platform::Object*) {}
void CCardCollectEditUI2::OnClickMenuClear(platform::Object*) {}
void CCardCollectEditUI2::OnClickMenuSort(platform::Object*) {}
void CCardCollectEditUI2::OnClickMenuView(platform::Object*) {}

void CCardCollectEditUI2::CheckBackDoor() {}

void CCardCollectEditUI2::SetAccessCodeForTest(const std::string& code) { AccessCode() = code; }
