#pragma once
// CGkaChooseUI: the stage list of one stage system, opened by the main screen's system
// buttons on layer 8. Every stage is one row (CGkaChooseUI_ScrollItem) with its label,
// boss face, rewards and state; a tap on a playable row starts that stage's battle.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/CPanel.h"

class CSheep;
class CCardElement;
class CXMangElement;
namespace platform {
class Image;
class RichText;
}  // namespace platform

// One row of the stage list.
class CGkaChooseUI_ScrollItem : public platform::Component {
public:
    platform::Handle<platform::RichText> gkaIndexString;
    // The reward slots in display order; a row has at least three.
    std::vector<platform::Handle<platform::Image>> rewardIconContainers;
    platform::Handle<platform::Image> bg;
    platform::Handle<platform::Image> gou;
    platform::Handle<platform::Image> bossImage;
    platform::Handle<platform::RichText> rewardLabel;
    platform::Handle<platform::RichText> tips;

    // The boss card's character image; an id that is no card keeps the template's face.
    void SetBossImage(const std::string& did);
    // Fills the slots from slot 0: diamonds (only when not passed), gold, vitality stones,
    // soul stones, star coins, summoner experience, then cards, then star gems; empties
    // the slots up to slot 2 that stay unfilled.
    void SetRewards(const CSheep& sheep, bool isPassed);
    void SetReward(int index, const CCardElement& card);
    void SetReward(int index, const CXMangElement& xmang);
    // A currency of the bundle by its index (CSheep::SHEEP_*); amount 0 empties the slot.
    void SetReward(int index, int sheepIndex, int amount);
    // The tick of a completed stage, shown in colour.
    void ShowAlreadyGet();
    void SetGkaIndexString(const std::string& str);
    // Writes the replay line.
    void SetRewardLabel(const std::string& str);

protected:
    void OnAwake() override;

private:
    // A new item icon in slot index, or null (logged) when there is no such slot.
    void SetRewardIcon(int index, const std::string& did, int amount);
    void EmptySlot(int index);
};

class CGkaChooseUI : public CPanel {
public:
    int systemIndex = 0;
    // The name of the card battle's root object ("CCardBattleA").
    std::string battleName;

    // The stage numbers 1 to the system's last stage; scrolls so the next stage's row
    // ends at the bottom of the view.
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;
    // A playable row's tap: params hold the stage, its reward bundle and the row.
    void OnClickScrollItem(std::any callbackType, std::vector<std::any>& params);
    void OnClickButton(int index) override;

protected:
    void OnAwake() override;
    void OnStart() override;
};
