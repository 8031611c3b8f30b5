#pragma once
// The two template-based yes/no questions of a battle, whether to use the super card and
// whether to pay for a hero's level-up, each with its energy cost.

#include <string>

#include "core/CCallbacker.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {
class RichText;
}  // namespace platform
class CCardBattleA;

// What both questions share: a clicker on each button at wake-up, the text at start.
class CCardBattle_AskDialog : public platform::Component {
public:
    platform::Handle<CCardBattleA> pCardBattle;
    platform::Handle<platform::Object> yesButton;
    platform::Handle<platform::Object> noButton;
    platform::Handle<platform::RichText> textMsg;
    int energy = 0;  // the energy cost to show; 0 shows none

    void SetYesCallback(CCallbacker::CallbackFunc func);
    void SetNoCallback(CCallbacker::CallbackFunc func);
    // The question, with the cost line when energy is above 0.
    std::string MessageText() const;

protected:
    virtual const char* Question() const = 0;
    void OnAwake() override;
    void OnStart() override;
};

class CCardBattle_AskSummonDialog : public CCardBattle_AskDialog {
public:
    static constexpr const char* kTemplate = "CCardBattle_AskSummonDialog";

protected:
    const char* Question() const override { return "要使用超级卡吗?"; }
};

class CCardBattle_AskUpgradeDialog : public CCardBattle_AskDialog {
public:
    static constexpr const char* kTemplate = "CCardBattle_AskUpgradeDialog";

protected:
    const char* Question() const override { return "等级提升吗?"; }
};
