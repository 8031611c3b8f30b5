#pragma once
// CMatchBattle4v4Entrance: the panel in front of the daily trial (stage system 7). It
// resets the day's count when a new day has begun, shows the tries used and the next
// opponent's strength as stars, previews the next try's reward, explains the mode and
// starts the battle against an opponent generated for the try.

#include <string>
#include <vector>

#include "design_data/CCardElement.h"
#include "design_data/CSheep.h"
#include "design_data/CXMangElement.h"
#include "platform/scene/Handle.h"
#include "ui/CPanel.h"

namespace platform {
class Image;
class Label;
class RectTransform;
}  // namespace platform

class CMatchBattle4v4Entrance : public CPanel {
public:
    // Tries of one day; not read from a table.
    static constexpr int kDailyLimit = 10;
    static constexpr int kPreviewSlots = 3;
    static constexpr const char* kHelpText =
        "1. 通过试炼证明自己的实力，获取培养资源，使用卡册中已出战的卡片与敌人进行战斗。\n\n2. "
        "试炼中，召唤师将和英雄们一起战斗，召唤师可以攻击，生命值为0时战斗将失败。\n\n3. "
        "每日可以挑战<color=#92CB76>10</color>次，敌人的实力会随着次数增强。\n\n4. "
        "挑战成功可以获得召唤师经验，使用召唤师经验可以提升召唤师属性。\n\n";

    std::vector<platform::Handle<platform::Image>> rewardIconContainers;
    platform::Handle<platform::Label> countText;
    platform::Handle<platform::RectTransform> starContainer;

    void OnClickButton(int index) override;
    using CPanel::OnClickButton;
    // Daily reset, the counter text and the stars.
    void UpdateCountText();
    // Fills the reward slots from the bundle; isPassed leaves the diamonds out.
    void SetRewards(const CSheep& gkaReward, bool isPassed);
    // One slot: a currency by its bundle index, a card or a star gem.
    void SetReward(int rewardIndex, int sheepIndex, int rewardCount);
    void SetReward(int rewardIndex, const CCardElement& ce);
    void SetReward(int rewardIndex, const CXMangElement& ce);
    // Starts the trial battle of the next try.
    void Go();
    void ShowDZMBSSystemQuestion();
    // The level of a magic card from the Roman suffix of its name ("IV" 4, "V" 5,
    // "III" 3, "II" 2, "I" 1, else 0).
    static int SplitMagicNameLevel(const std::string& magicName);

protected:
    void OnStart() override;

private:
    // The slot holding an item icon of that id and amount; false when there is no slot.
    bool FillSlot(int rewardIndex, const std::string& itemId, int count);
    void EmptySlot(int rewardIndex);
};
