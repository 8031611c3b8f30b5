#pragma once
// CCardCollectViewUI: the card collection, opened over the deck editor by its menu. It
// lists every card that summoning or evolution can give, in colour when the player has
// ever owned it and grey otherwise; a tap shows the card's detail pop-up without its
// action buttons. Button 0 shows the editor again and returns the items over frames.

#include <any>
#include <memory>
#include <vector>

#include "collection_ui/CCollectList.h"
#include "platform/scene/Handle.h"
#include "ui/CPanel.h"

class CCardCollect_CardListItem;
class CCardData;
class CCardTopTitleUI;

class CCardCollectViewUI : public CPanel {
public:
    static constexpr const char* kTitle = "图鉴";

    platform::Handle<CCardTopTitleUI> cardTopTitleUI;
    bool startRecycle = false;

    using CPanel::OnClickButton;
    void OnClickButton(int index) override;
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;
    // A pooled list item for card, face up, without its copy count, tappable, letting
    // pointer rays through to the list.
    CCardCollect_CardListItem* CreateCardListItem(const std::shared_ptr<CCardData>& card,
                                                  platform::Transform* parent);
    void AddCardHandler(CCardCollect_CardListItem* item);

    // The entries of the list: every card-table row born of a summon ("抽卡") or an
    // evolution ("进阶"), by type, grade and id as text; count 1 for a card owned now.
    static std::vector<std::shared_ptr<CCardData>> Entries();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    // Pooled items keep the scale of their last list: this one fits them to its cells.
    void FitToCell(CCardCollect_CardListItem& item) const;
    void OnTapCard(const std::shared_ptr<CCardData>& card);
    collect_list::ClosingLoop closing_;
};
