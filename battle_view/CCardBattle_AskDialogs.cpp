/*
 * Shows a yes/no question with an optional energy cost, the wording coming from a virtual method
 * of each subclass. Wake-up and the callback setters share one find-or-add helper, so callbacks
 * can be set before or after wake-up. The text is written once at start, so energy has to be set
 * before then.
 */
#include "battle_view/CCardBattle_AskDialogs.h"

#include <fmt/format.h>

#include "battle_view/CCardBattleA.h"
#include "core/CDebug.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/CImageClicker.h"

namespace {

// Reusing a clicker that is already there keeps a button from getting two.
CImageClicker* ClickerOf(platform::Object* o) {
    if (!o) return nullptr;
    CImageClicker* c = o->GetComponent<CImageClicker>();
    return c ? c : o->AddComponent<CImageClicker>();
}

}  // namespace

void CCardBattle_AskDialog::OnAwake() {
    ClickerOf(yesButton.Get());
    ClickerOf(noButton.Get());
}

void CCardBattle_AskDialog::OnStart() {
    if (platform::RichText* t = textMsg.Get()) t->SetText(MessageText());
}

std::string CCardBattle_AskDialog::MessageText() const {
    std::string text = Question();
    // An energy of 3 adds a second line ending in x3; zero or less adds nothing.
    if (energy > 0) text += fmt::format("\n(消耗<sprite=4>x{})", energy);
    return text;
}

// Without a yes button the callback is dropped silently.
void CCardBattle_AskDialog::SetYesCallback(CCallbacker::CallbackFunc func) {
    if (CImageClicker* c = ClickerOf(yesButton.Get())) c->SetCallback(std::move(func), nullptr);
}

void CCardBattle_AskDialog::SetNoCallback(CCallbacker::CallbackFunc func) {
    if (CImageClicker* c = ClickerOf(noButton.Get())) c->SetCallback(std::move(func), nullptr);
}

PLATFORM_COMPONENT(CCardBattle_AskSummonDialog, "CCardBattle_AskSummonDialog",
                   t.Field("yesButton", &CCardBattle_AskSummonDialog::yesButton);
                   t.Field("noButton", &CCardBattle_AskSummonDialog::noButton);
                   t.Field("textMsg", &CCardBattle_AskSummonDialog::textMsg);
                   t.Field("energy", &CCardBattle_AskSummonDialog::energy));
PLATFORM_COMPONENT(CCardBattle_AskUpgradeDialog, "CCardBattle_AskUpgradeDialog",
                   t.Field("yesButton", &CCardBattle_AskUpgradeDialog::yesButton);
                   t.Field("noButton", &CCardBattle_AskUpgradeDialog::noButton);
                   t.Field("textMsg", &CCardBattle_AskUpgradeDialog::textMsg);
                   t.Field("energy", &CCardBattle_AskUpgradeDialog::energy));
