#pragma once
// CCardStarExchange: the star-gem exchange. Three gems of one grade go into the three
// exchange slots and are traded for one random gem of the next grade; grade "5" (S)
// cannot be traded. The trade itself is CPlayerData's.

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "collection_ui/CCollectList.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "player/CCardStarMgr.h"
#include "ui/CPanel.h"

class CCardStarListItem;
class CCardTopTitleUI;
class CSequenceMgrEx;

class CCardStarExchange : public CPanel {
public:
    static constexpr int kSlotCount = 3;
    static constexpr int kArrowSlot = 1;
    static constexpr int kEffectSlot = 2;
    static constexpr const char* kTopGrade = "5";

    platform::Handle<CCardTopTitleUI> cardTopTitleUI;
    std::vector<platform::Handle<platform::Object>> tranSlots;
    platform::Handle<platform::Object> tranNewCardStar;
    platform::Handle<platform::Object> tranArrow;
    platform::Handle<platform::Object> tranEffect;
    platform::Handle<CSequenceMgrEx> seqMgr;
    glm::vec3 arrowOrgPos{0.0f};
    bool isInArrowAni = false;
    bool startRecycle = false;
    std::array<platform::Handle<CCardStarListItem>, kSlotCount> starListItems;
    platform::Handle<CCardStarListItem> newCardStarItem;
    std::string selectQuality;

    using CPanel::OnClickButton;
    void OnClickButton(int index) override;
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;

    bool IsCanExchange(const CCardStarListItem* item) const;
    // Gem id to the number of exchange slots holding it.
    CCardStarMgr::ExchangeList GetSlotItemList() const;
    // The copies not inlaid, less those in the exchange slots: grade "5" last, then grade
    // descending, type ascending, id ascending.
    std::vector<std::shared_ptr<CCardStarData>> GetDataList() const;
    void UpdateCardStarListItem(CCardStarListItem* item);
    void UpdateExchangeButton();
    void UpdateCardStarList();
    void DoArrowAni();
    void StopArrowAni();
    void DoEffectAni();
    void HideEffectAni();
    void DoExchangeEffectAni();
    void ShowSystemQuestion();

    static std::vector<std::string> HelpParagraphs();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void PlaceGem(CCardStarListItem* item);
    void RemoveGem(CCardStarListItem* item);
    void Trade();
    CCardStarListItem* CreateCellItem(const std::shared_ptr<CCardStarData>& gem,
                                      platform::Object* cell);
    int FilledSlotCount() const;
    void Close();

    std::unique_ptr<collect_list::ClosingLoop> closing_;
};
