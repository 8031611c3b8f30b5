#pragma once
// CCardCollectEditUI: the older deck editor that edits any of the player's decks. Deck
// tabs pick the deck, three type tabs filter the card list, the tip line states the
// deck's limits and five buttons close, sort, auto-fill, clear and open the collection
// view. A tap on a deck card takes it out at once, a tap on a list card opens the older
// card pop-up; a list card held past a short moment is carried into the deck. Its
// items are made from their templates and destroyed, never pooled.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "ui/CPanel.h"

class CCardCollect_CardGroupItem;
class CCardCollect_CardListItem;
class CCardCollect_GroupTabItem;
class CCardCollect_ListTabItem;
class CCardData;
class CPageView;
namespace platform {
class Object;
class RectTransform;
class RichText;
class Transform;
}  // namespace platform

namespace collect_gestures {
template <typename Editor>
void AddListCardGestures(Editor* editor, CCardCollect_CardListItem* item);
}  // namespace collect_gestures

class CCardCollectEditUI : public CPanel {
    template <typename Editor>
    friend void collect_gestures::AddListCardGestures(Editor*, CCardCollect_CardListItem*);

public:
    static constexpr const char* kTemplate = "CCardCollectEditUI";
    // Scroll view containers.
    static constexpr int kGroupTabs = 0;
    static constexpr int kTypeTabs = 1;
    // Page view containers.
    static constexpr int kGroupView = 0;
    static constexpr int kListView = 1;
    // Buttons.
    enum Button { BTN_CLOSE = 0, BTN_SORT = 1, BTN_AUTO = 2, BTN_CLEAR = 3, BTN_VIEW = 4 };
    static constexpr const char* kTipSort = "卡组整理完成";
    static constexpr const char* kTipAuto = "卡组自动构筑完成";
    static constexpr const char* kTipClear = "卡组已清空";
    // The deck area's highlight is drawn this much narrower than the area.
    static constexpr float kAreaBlinkInset = 15.0f;

    platform::Handle<platform::RectTransform> transGroupRect;
    platform::Handle<platform::RectTransform> transListRect;
    platform::Handle<platform::RichText> textTips;
    // Longest hold after which a drag still scrolls a view.
    float downCheckTime1 = 0.08f;
    // Hold beyond which a drag lifts a list card.
    float downCheckTime = 0.1f;
    float downStayTime = 0.0f;
    bool isDragPageView = false;
    bool isDragCard = false;
    std::string selectedCardGroupId;
    std::string selectedCardType;
    bool bIsBlinking = false;
    platform::Handle<CCardCollect_GroupTabItem> checkGroupTabItem;
    platform::Handle<CCardCollect_ListTabItem> checkListTabItem;

    // ---- views ----
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;
    std::vector<std::any> OnPageViewCreated(int iContainer, int iPageView) override;
    platform::Transform* OnPageItemCreated(platform::Transform* tranParent, int iContainer,
                                           int iPageView, int iItem, std::any p) override;
    void OnPageViewFlipPrevPage(int iContainer, int iPageView) override;
    void OnPageViewFlipNextPage(int iContainer, int iPageView) override;
    void OnClickButton(int index) override;
    using CPanel::OnClickButton;

    // ---- tabs ----
    void SelectCardGroup(const std::string& cardGroupId, CCardCollect_GroupTabItem* tab);
    void SelectCardType(const std::string& cardType, CCardCollect_ListTabItem* tab);
    void SetCheckGroupIcon(CCardCollect_GroupTabItem* tab);
    void SetCheckCardTypeIcon(CCardCollect_ListTabItem* tab);
    // The selected deck's limits; a deck of another type leaves the line as it is.
    void UpdateTipsText();
    // Speed and pro decks scroll vertically.
    void UpdateScrollSetting();

    // ---- lists ----
    // The card list's records: the selected type, card id ascending.
    std::vector<std::shared_ptr<CCardData>> GetDataList();
    // The list items of that card id (all when empty) take the deck's first left record
    // of their id and show whether they may join the deck.
    void UpdateCardList(const std::string& cardDId);
    // The first record of the cards left outside the deck with that id, or null.
    std::shared_ptr<CCardData> GetLeftCardData(const std::string& cardDId);
    bool IsSelectCardGroup() const { return !selectedCardGroupId.empty(); }
    void RefreshCardGroup();
    void RefreshCardList();

    // ---- card moves ----
    void AddCardListItemHandler(CCardCollect_CardListItem* item);
    void AddCardGroupItemHandler(CCardCollect_CardGroupItem* item);
    bool CardListToGroup(CCardCollect_CardListItem* item);
    bool CardGroupToList(CCardCollect_CardGroupItem* item);
    void DoCardToGroupAni(CCardCollect_CardListItem* item);
    bool IsInCardGroupRect(const platform::RectTransform* card) const;
    // A pressed card lights at once.
    float PressBlinkDelay() const { return 0.0f; }
    // The deck area's highlight on and off.
    void StartBlink(platform::Transform* area);
    void StopBlink(platform::Transform* area);
    // Removed items are destroyed, not pooled.
    void RemoveCardListItem(CCardCollect_CardListItem* item);

    CPageView* GroupView() const;
    CPageView* ListView() const;

protected:
    void OnUpdate() override;

private:
    void Open();
    CCardCollect_CardGroupItem* CreateCardGroupItem(const std::shared_ptr<CCardData>& card,
                                                    platform::Transform* parent);
    CCardCollect_CardListItem* CreateCardListItem(const std::shared_ptr<CCardData>& card,
                                                  platform::Transform* parent);
    void UpdateCardListItemStatus(CCardCollect_CardListItem* item);
    void OnCardDown();
    void ClassifyDrag();
    void LiftListItem(CCardCollect_CardListItem* item);
    void OnListItemTap(CCardCollect_CardListItem* item);
    void OnGroupItemTap(CCardCollect_CardGroupItem* item);
    // The area highlight off without the flag test (the carry left the area).
    void ClearAreaBlink(platform::Transform* area);
    // Sort, auto-fill and clear on the selected deck.
    void EditCardGroup(int button);

    bool opened_ = false;
};
