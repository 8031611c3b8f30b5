#pragma once
// The gold pack shop: a list of card packs with the cards each shows, bought one or ten
// at a time for gold; the bought packs are opened one by one (a tap on the shaking pack,
// or Skip) and everything drawn is listed, merged, at the end.

#include <any>
#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/serial/OrderedMap.h"
#include "player/CCardData.h"
#include "ui/CPanel.h"

namespace platform {
class Image;
class RectTransform;
class RichText;
}  // namespace platform
class CCardShop_CardItem;
class CSequenceMgrEx;
class DefaultShadowText;

// One pack tile: its picture, its name and the selection frame.
class CCardShop_CardPackItem : public platform::Component {
public:
    static constexpr const char* kTemplate = "CCardShop_CardPackItem";

    bool bIsBlinking = false;
    platform::Handle<platform::Object> transBlink;
    platform::Handle<platform::RichText> textName;
    platform::Handle<platform::Image> imageCardPack;

    // A still frame in the blink holder and an orange name, or neither.
    void SetCheck(bool flag);
    // A pulsing orange frame over the whole tile, or none.
    void StartBlink();
    void StopBlink();
    void ShowName(const std::string& text, bool visible);
    // An empty name keeps the picture.
    void SetImage(const std::string& spriteName);
};

class CCardShop_CardPackListUI : public CPanel {
public:
    static constexpr const char* kLackText = "金币不足";

    platform::Handle<platform::Object> cardShowPanelUp;
    platform::Handle<platform::Object> cardShowPanelDown;
    platform::Handle<DefaultShadowText> textPrice1;
    platform::Handle<DefaultShadowText> textPrice2;
    std::string selectedCardPackId;
    platform::Handle<CCardShop_CardPackItem> checkCardPackItem;

    // 0 closes; 1 and 2 ask before buying one or ten packs.
    void OnClickButton(int index) override;
    using CPanel::OnClickButton;
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;

    void SetCheckCardPackItem(CCardShop_CardPackItem* item);
    // The selected pack's cards on the two rows.
    void UpdateCardList();
    // The row's widgets become the ids in order, reusing those already showing an id.
    void UpdateCardList(platform::Object* panel, const std::vector<std::string>& ids);
    static CCardShop_CardItem* GetCarListItem(const std::vector<CCardShop_CardItem*>& items,
                                              const std::string& cardId);
    // A face-up widget at scale 0.8 under parent; null (logged) without the template.
    CCardShop_CardItem* CreateCardItem(const CCardData& card, platform::Transform* parent);
    // A tap on the widget opens its card's detail.
    void AddCardHandler(CCardShop_CardItem* item);
    // Each row's widgets in ascending card id.
    void SortCardList();
    // The buy buttons gray while the gold is short and the price labels.
    void InitButton();
    void SetBuyButtonGray(bool flag);
    void SetBuyTenButtonGray(bool flag);
    // Spends count times the price and opens the packs; false with nothing changed when
    // there is no row or too little gold.
    bool BuyCardPack(int count);

protected:
    void OnStart() override;

private:
    void Select(const std::string& id, CCardShop_CardPackItem* item);
    // The selected pack's price per pack; false (logged) without a row or a number.
    bool ReadPrice(long long& price) const;
    void AskToBuy(int count);
};

class CCardShop_OpenCardPackUI : public CPanel {
public:
    static constexpr int kButtonNext = 0;
    static constexpr int kButtonSkip = 1;
    static constexpr int kSlotOpen = 1;

    platform::Handle<platform::RichText> textCount;
    platform::Handle<CCardShop_CardPackItem> cardPackItem;
    std::vector<platform::Handle<CCardShop_CardItem>> cardItems;
    std::string cardPackId;
    std::vector<std::vector<CCardData>> packResultList;
    platform::Handle<CSequenceMgrEx> seqMgr;
    int totalCount = 0;
    platform::OrderedMap<std::string, CCardData> resultList;

    void OnClickButton(int index) override;
    using CPanel::OnClickButton;
    void InitCardPackHandler();
    void InitCardHandler();
    // true: the next pack waits to be tapped, with the counter; false: the pack fades.
    void ShowCardPack(bool flag);
    void ShowSkipButton(bool flag);
    void ShowNextButton(bool flag);
    // Takes the next pack off the queue, merges its cards and shows them.
    void OpenCardPack(bool animated);
    void HideCardItem();
    // The pack shakes and bursts, the slots fly out of it, then ShowCard.
    void ShowCardWithAni(const std::vector<CCardData>& cards);
    void ShowCard(const std::vector<CCardData>& cards);
    // The merged cards by type, then id, then upgrade level from the highest.
    std::vector<CCardData> SortedResults() const;

protected:
    void OnAwake() override;
    void OnStart() override;
};

class CCardShop_OpenCardPackResultUI : public CPanel {
public:
    std::vector<CCardData> rewards;
    platform::Handle<platform::RectTransform> contentPanel;

    void SetRewards(const std::vector<CCardData>& list);
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;

protected:
    void OnStart() override;
};
