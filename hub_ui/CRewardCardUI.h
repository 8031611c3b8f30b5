#pragma once
// CRewardCardUI: a pop-up listing cards, each a face-up card with its copy count, on a
// grid of 150 x 230 cells; a tap on the dark background closes it. The gold pack shop's
// summary is the same list, so the list's steps are shared here as reward_card_list.

#include <any>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "player/CCardData.h"
#include "ui/CPanel.h"

namespace platform {
class RectTransform;
}

namespace reward_card_list {

// The back-sound close on the dark background and the grid of list container 0.
void Start(CPanel& panel);
// rewards becomes a copy of list, logged with its count; the content panel is one row
// high for fewer than four cards and two and a bit rows otherwise.
void SetRewards(std::vector<CCardData>& rewards, const std::vector<CCardData>& list,
                platform::RectTransform* contentPanel);
// The cards in order for container 0, nothing for the others.
std::vector<std::any> ViewData(const std::vector<CCardData>& rewards, int iContainer);
// A face-up card item with its copy count under parent for a card; null for anything else.
platform::Transform* CreateItem(platform::Transform* parent, const std::any& p);

}  // namespace reward_card_list

class CRewardCardUI : public CPanel {
public:
    std::vector<CCardData> rewards;
    platform::Handle<platform::RectTransform> contentPanel;

    // The pop-up on layer 9 with the cards; null (logged) when the template is missing.
    static CRewardCardUI* Open(const std::vector<CCardData>& cards);
    void SetRewards(const std::vector<CCardData>& list);
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;

protected:
    void OnStart() override;
};
