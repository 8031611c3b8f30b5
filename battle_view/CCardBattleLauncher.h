#pragma once
// CCardBattleLauncher: enters one battle from the command line ("--battle SYSTEM:STAGE")
// once the main screen is up, as a stage tap or the trial panel would, with automatic play
// and an animation speed for that run only (nothing is saved). When the battle has ended
// it writes the result to the log and removes itself.

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class CCardBattleA;
class CCardBattle_BattleResult;

class CCardBattleLauncher : public platform::Component {
public:
    struct Options {
        int system = 1;
        int stage = 1;
        bool autoPlay = false;
        int speed = 1;  // 1, 2 or 3
    };
    // The trial's opponent when a system-7 battle is entered from the command line.
    static constexpr const char* kSampleTrialCardAndStar = "兽人,1,2|骷髅弓手,1,1|星芒:红星芒2";
    static constexpr const char* kSampleTrialMasterInfo = "3|2|1|2|1";

    // "SYSTEM:STAGE" of a system that has battles (1, 2, 3, 6, 7) and a stage from 1.
    static bool ParseBattle(std::string_view text, int& system, int& stage);
    // A launcher object in the current scene.
    static CCardBattleLauncher* Install(const Options& options);
    static const char* ResultName(int result);

    Options options;

protected:
    void OnUpdate() override;

private:
    bool entered = false;
    bool autoApplied = false;
    platform::Handle<CCardBattleA> root;
    std::shared_ptr<CCardBattle_BattleResult> result;
};
