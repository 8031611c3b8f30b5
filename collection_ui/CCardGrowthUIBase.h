#pragma once
// The common body of the two card growth screens (upgrade and magic-card evolution): a
// full-screen panel on layer 8 with the chosen card before and after the step, the cost
// row, a burst behind the new card, the plus mark while nothing is chosen, the pooled
// card list below, and the shared closing (pooled items back a few dozen a frame, then
// the panel goes).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "collection_ui/CCollectList.h"
#include "core/CUtil.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "ui/CPanel.h"

namespace platform {
class Image;
class Label;
class Transform;
}  // namespace platform
class CCardBattle_Card;
class CCardCollect_CardListItem;
class CCardData;
class CCardTopTitleUI;
class CSequenceMgrEx;
class DefaultShadowText;

class CCardGrowthUIBase : public CPanel {
public:
    static constexpr int kSlotArrow = 1;
    static constexpr int kSlotEffect = 2;
    static constexpr int kSlotAdd = 3;
    // Cells of the card list and their spacing and borders.
    static constexpr float kCellW = 132.0f, kCellH = 212.0f, kSpacing = 10.0f;
    static constexpr float kBorderX = 10.0f, kBorderY = 23.0f;
    static constexpr int kBuildPerFrame = 5;
    // Arrow tints with and without a chosen card.
    static constexpr glm::u8vec4 kArrowIdle{156, 156, 156, 255};
    static constexpr glm::u8vec4 kArrowChosen{195, 196, 236, 178};

    platform::Handle<platform::Object> tranEffect;
    platform::Handle<platform::Object> tranArrow;
    platform::Handle<CCardBattle_Card> oldCard;
    platform::Handle<platform::Object> tranNewCard;
    platform::Handle<CCardBattle_Card> newCard;
    platform::Handle<platform::Object> goUp;
    platform::Handle<platform::Image> image1;
    platform::Handle<platform::Image> image2;
    platform::Handle<DefaultShadowText> textItem1;
    platform::Handle<DefaultShadowText> textItem2;
    platform::Handle<CCardTopTitleUI> cardTopTitleUI;
    platform::Handle<platform::Image> imageAdd;
    platform::Handle<CSequenceMgrEx> seqMgr;
    platform::Handle<CCardCollect_CardListItem> checkCardListItem;
    bool startRecycle = false;

    void DoEffectAni();
    void DoAddAni();
    void HideEffectAni();
    void SetCheckCardListItem(CCardCollect_CardListItem* cardListItem);
    // The first object that is a list item or a list placeholder of that card id and level.
    static platform::Object* GetListItem(const std::vector<platform::Object*>& objs,
                                         const std::string& cardDId, int quality);
    // The detail pop-up of a hero or magic card on layer 9 without its button bar.
    static void ShowCardDetail(const std::shared_ptr<CCardData>& pCardData);
    // The list view of container 0, or null.
    CScrollView* ListView() const;
    // The children of the list's content, real items and placeholders, in child order.
    std::vector<platform::Object*> ListChildren() const;

    void OnClickButton(int index) override;
    using CPanel::OnClickButton;
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

    // ---- what each screen fills in ----
    virtual std::vector<std::shared_ptr<CCardData>> GetDataList() = 0;
    // An item just built for the list, item number iItem counting from 1.
    virtual void DressListItem(CCardCollect_CardListItem& item, int iItem) = 0;
    virtual void OnTapListItem(CCardCollect_CardListItem& item) = 0;
    virtual void OnClickAction() = 0;
    virtual void ShowSystemQuestion() = 0;
    virtual void SetBackgroundTint() = 0;
    virtual void RestoreBackgroundTint() = 0;
    // Work of the start between the list and the first look.
    virtual void OnStartBeforeFirstLook() {}
    virtual void InitUINotCheckItem() = 0;
    // A tap on cost icon 1 or 2 pops its currency's item tip on target.
    virtual void PopCostTip(int which, platform::Object* target) = 0;

    // ---- shared parts of both screens ----
    // Card face widget w shows stack card face up; a tap on it opens the card's detail.
    void ShowCardOn(CCardBattle_Card* w, const std::shared_ptr<CCardData>& card, bool clear,
                    bool unknownStar);
    void ShowCards(bool flag);
    void ShowCostTexts(bool flag);
    void TintArrow(glm::u8vec4 color);
    // One cost: amount in red when the player has less, white otherwise.
    static void SetCostText(DefaultShadowText* text, int amount, int have);
    void SetActionButtonStatus(bool flag);
    // The burst's flare; fadeTo and the order of its scale end the two screens' forms.
    void FlareBurst(float fadeTo, float fadeTime, bool scaleAfterFade);
    // The squash and stretch of the new card, then middle, then hold seconds, then done.
    void SquashNewCard(CUtil::NormalCallbackFunc middle, float hold, CUtil::NormalCallbackFunc done);
    // Brings the shown list in line with GetDataList; the item that holds the given stack
    // is answered (null when none or none given).
    CCardCollect_CardListItem* ReconcileList(const std::string& keepDId, int keepQuality,
                                             bool rechoose);
    void Close();
    // Logs an art image of the template that is absent or shows no sprite of its own.
    void LogIfSpriteMissing(platform::Image* image, const char* what) const;

    collect_list::ClosingLoop closing_;
};
