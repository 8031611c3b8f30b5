#pragma once
// The pooled card faces of the card screens. CCardCollect_CardListItem is a card in a
// list (deck editor, collection, upgrade, evolution, rewards) with its copy count, tip,
// dots, check mark, highlight and the flight into the deck; CCardCollect_CardGroupItem
// is a card in the deck with its highlight and the flights back out. Both wrap the card
// face CCardBattle_Card and go back to the pool under their class names.

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

class CCardBattle_Card;
class CCardData;
class CSequenceMgrEx;
namespace platform {
class RichText;
class Transform;
}  // namespace platform

class CCardCollect_CardListItem : public platform::Component {
public:
    using CardCollectCallbackFunc = std::function<void()>;
    static constexpr const char* kPoolKey = "CCardCollect_CardListItem";
    static constexpr int kSlotFly = 1;
    static constexpr float kFlyTime = 0.25f;
    static constexpr float kFlyEndScale = 0.88f;

    platform::Handle<CCardCollect_CardListItem> copyItem;
    bool isAllowAdd = true;
    std::shared_ptr<CCardData> pCardData;
    platform::Handle<CCardBattle_Card> cardBattle_Card;
    platform::Handle<platform::RichText> countText;
    platform::Handle<platform::RichText> tipText;
    platform::Handle<platform::Object> transCard;
    platform::Handle<platform::Object> transBlink;
    platform::Handle<platform::Object> redPoint;
    platform::Handle<platform::Object> newPoint;
    std::string blinkerShaper = "rect";
    bool bIsBlinking = false;
    platform::Handle<platform::Object> goItemCheck;
    platform::Handle<CSequenceMgrEx> seqMgr;

    void InitUI();
    void InitBattleCard();
    void ShowCardFace(bool flag);
    void ShowCountText(const std::string& text, bool bVisible);
    void ShowCountText(bool bVisible);
    void ShowTipText(const std::string& text, bool bVisible);
    void SetGray(bool flag);
    void SetBlinkerShape(const std::string& shape) { blinkerShaper = shape; }
    bool IsBlinking() const { return bIsBlinking; }
    void StartBlink(float delay);
    void StopBlink();
    bool IsShowRedPoint() const;
    void ShowRedPoint();
    void HideRedPoint();
    bool IsShowNewPoint() const;
    void ShowNewPoint();
    void HideNewPoint();
    void SetCheck(bool flag);
    void UpdateDragPostion();
    // List to deck: the item flies onto target (the new deck item) and goes back to the
    // pool; func2 runs when the flight starts, func at its end.
    void CardFlyToGroup2(platform::Transform* target, CardCollectCallbackFunc func,
                         CardCollectCallbackFunc func2);
    // The flick variant: the item first follows its drag a little further.
    void CardFlyToGroup(platform::Transform* target, CardCollectCallbackFunc func,
                        CardCollectCallbackFunc func2);

protected:
    void OnAwake() override;
    void OnStart() override;
};

class CCardCollect_CardGroupItem : public platform::Component {
public:
    using CardCollectCallbackFunc = std::function<void()>;
    static constexpr const char* kPoolKey = "CCardCollect_CardGroupItem";
    static constexpr int kSlotFly = 1;

    std::shared_ptr<CCardData> pCardData;
    platform::Handle<CCardBattle_Card> cardBattle_Card;
    platform::Handle<CCardCollect_CardGroupItem> copyItem;
    platform::Handle<platform::Object> transBlink;
    std::string blinkerShaper = "rect";
    bool bIsBlinking = false;
    platform::Handle<CSequenceMgrEx> seqMgr;

    void InitUI();
    // Logs and does nothing without card data.
    void InitBattleCard();
    void ShowCardFace(bool flag);
    void SetBlinkerShape(const std::string& shape) { blinkerShaper = shape; }
    bool IsBlinking() const { return bIsBlinking; }
    void StartBlink(float delay);
    void StopBlink();
    void UpdateDragPostion();
    // Deck to list: drops 400 down while fading to half, then back to the pool.
    void CardFlyToList2(CardCollectCallbackFunc func);
    // Fades out, then back to the pool.
    void CardFlyToList(CardCollectCallbackFunc func);

protected:
    void OnAwake() override;
    void OnStart() override;
};
