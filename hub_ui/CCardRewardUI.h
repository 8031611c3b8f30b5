#pragma once
// CCardRewardUI: the reward pop-up of a battle's end on layer 11: a title that says
// whether the battle was won, one line per reward, and a close button that refreshes the
// hub's dots, checks for a newly opened game system and brings the main music back.

#include <memory>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "ui/CPanel.h"

namespace platform {
class Label;
}
class CCardRewardData;

class CCardRewardUI : public CPanel {
public:
    using RewardList = std::vector<std::shared_ptr<CCardRewardData>>;

    // 0 plain rewards, 1 a won battle, 2 a lost one.
    int winLoseValue = 0;
    RewardList listRewad;
    // Parts of the template.
    platform::Handle<platform::Label> textTitle;
    platform::Handle<platform::Object> rewardList;

    // Keeps the list and shows one line per reward under rewardList.
    void SetRewards(const RewardList& rewards);
    // The text of one reward line.
    static std::string RewardLineText(const CCardRewardData& reward);

    void OnClickButton(int index) override;

protected:
    void OnStart() override;
};
