#pragma once
// CCardCollectEditUI2: the full-screen deck editor of the speed deck. The deck's cards
// lie over ten slot markers, four type tabs filter the card list below them, and cards
// move between deck and list by dragging, flicking or through the detail pop-ups. Every
// change of the deck is a call on CPlayerData, after which the panel redraws what
// changed. Button 0 closes it (the pooled items go back a few dozen a frame), button 1
// opens the deck menu.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "collection_ui/CCollectList.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Rect.h"
#include "ui/CPanel.h"

class CCardCollect_CardGroupItem;
class CCardCollect_CardListItem;
class CCardCollect_ListTabItem3;
class CCardData;
class CCardTopTitleUI;
class CImageClickerDrager2;
class CPageView;
namespace platform {
class RectTransform;
class RichText;
class Transform;
}  // namespace platform

namespace collect_gestures {
template <typename Editor>
void AddListCardGestures(Editor* editor, CCardCollect_CardListItem* item);
}  // namespace collect_gestures

class CCardCollectEditUI2 : public CPanel {
    template <typename Editor>
    friend void collect_gestures::AddListCardGestures(Editor*, CCardCollect_CardListItem*);

public:
    static constexpr const char* kTemplate = "CCardCollectEditUI2";
    // The view containers of the template.
    static constexpr int kTabContainer = 0;
    static constexpr int kGroupContainer = 0;
    static constexpr int kListContainer = 1;
    static constexpr int kSlotContainer = 2;

    platform::Handle<CCardTopTitleUI> cardTopTitleUI;
    platform::Handle<platform::RectTransform> transGroupRect;
    platform::Handle<platform::RectTransform> transListRect;
    platform::Handle<platform::RichText> textTips;
    // Longest hold after which a drag still scrolls a view.
    float downCheckTime1 = 0.25f;
    // Hold beyond which a drag lifts the card; also the delay of a pressed card's light.
    float downCheckTime = 0.3f;
    float downStayTime = 0.0f;
    bool isDragPageView = false;
    bool isDragCard = false;
    std::string selectedCardGroupId;
    std::string selectedCardType;
    bool bIsBlinking = false;
    std::vector<std::string> newCardList;
    platform::Handle<CCardCollect_ListTabItem3> checkListTabItem;
    bool startRecycle = false;

    // ---- views ----
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;
    void SetCheckCardTypeIcon(CCardCollect_ListTabItem3* tab);
    std::vector<std::any> OnPageViewCreated(int iContainer, int iPageView) override;
    // The card list's records: stacks with copies outside the deck, filtered and ordered.
    std::vector<std::shared_ptr<CCardData>> GetDataList();
    platform::Transform* OnPageItemCreated(platform::Transform* tranParent, int iContainer,
                                           int iPageView, int iItem, std::any p) override;
    CCardCollect_CardGroupItem* CreateCardGroupItem(const std::shared_ptr<CCardData>& card,
                                                    platform::Transform* parent);
    CCardCollect_CardListItem* CreateCardListItem(const std::shared_ptr<CCardData>& card,
                                                  platform::Transform* parent);
    void OnPageViewFlipPrevPage(int iContainer, int iPageView) override;
    void OnPageViewFlipNextPage(int iContainer, int iPageView) override;
    void OnClickButton(int index) override;
    void RefreshCardGroup();
    void RefreshCardList();
    // Brings the card list in line with GetDataList, keeping and moving what it shows.
    void UpdateCardList();
    // The first candidate (placeholder or list item) showing that stack, or null.
    static platform::Object* GetListItem(const std::vector<platform::Object*>& candidates,
                                         const std::string& cardDId, int quality);
    // Grey face, copy count and tip of one list card from the deck's add test.
    void UpdateCardListItemStatus(CCardCollect_CardListItem* item);
    void ShowSystemQuestion();

    // ---- deck menu actions (each gets the menu's object) ----
    void OnClickMenuAuto(platform::Object* menu);
    void OnClickMenuClear(platform::Object* menu);
    void OnClickMenuSort(platform::Object* menu);
    void OnClickMenuView(platform::Object* menu);

    // Button 1: closes the deck menu when it is up on layer 9, else opens it with its
    // four buttons bound to the actions above.
    void ToggleDeckMenu();

    // ---- hidden switch ----
    // At closing: CMain::backDoor against the build's access code; a match opens the
    // debug tools. An empty code never matches.
    void CheckBackDoor();
    // Tests only: the access code the next CheckBackDoor compares with.
    static void SetAccessCodeForTest(const std::string& code);

    // ---- card moves ----
    void AddCardListItemHandler(CCardCollect_CardListItem* item);
    void AddCardGroupItemHandler(CCardCollect_CardGroupItem* item);
    bool CardListToGroup(CCardCollect_CardListItem* item);
    bool CardGroupToList(CCardCollect_CardGroupItem* item);
    void DoCardToGroupAni(CCardCollect_CardListItem* item);
    void DoCardToListAni(CCardCollect_CardGroupItem* item);
    void RemoveCardListItem(CCardCollect_CardListItem* item);
    void RemoveCardGroupItem(CCardCollect_CardGroupItem* item);
    bool IsInCardGroupRect(const platform::RectTransform* card) const;
    bool IsInCardListRect(const platform::RectTransform* card) const;
    // The two world rectangles overlap; touching edges do not count.
    static bool IsOverlaps(const platform::RectTransform* a, const platform::RectTransform* b);
    // Size times world scale, placed by world position and pivot.
    static platform::Rect GetWorldRect(const platform::RectTransform* rt);
    // A pressed card lights after the lift threshold.
    float PressBlinkDelay() const { return downCheckTime; }
    void StartBlink(platform::Transform* area);
    void StopBlink(platform::Transform* area);

    CPageView* GroupView() const;
    CPageView* ListView() const;
    CPageView* SlotView() const;

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    // The first frame's set-up.
    void Open();
    // One frame of the closing return; destroys the panel once nothing is left.
    void RecycleStep();
    // A tap on the type tab of that type.
    void OnTypeTabTap(platform::Object* tab, const std::string& type);
    // The tab component of a type tab made from its template, its label set when given.
    CCardCollect_ListTabItem3* TypeTabOf(platform::Object* tab, const std::string& label);
    void SetSlotMarkerText(platform::Object* marker, const std::string& text);
    // Gesture pieces shared by both kinds of card.
    void OnCardDown();
    void ClassifyDrag();
    // A new list card for item's record at item's place, and item lifted under the root.
    void LiftListItem(CCardCollect_CardListItem* item);
    void LiftGroupItem(CCardCollect_CardGroupItem* item);
    void OnListItemTap(CCardCollect_CardListItem* item);
    void OnGroupItemTap(CCardCollect_CardGroupItem* item);
    // The area highlight off without the flag test (the carry left the area).
    void ClearAreaBlink(platform::Transform* area);

    bool opened_ = false;
    collect_list::ClosingLoop closing_;
};
