#pragma once
// CCardStarUI: the star array. The player inlays owned star gems into six slots (at most
// one gem of each type), takes them out again and decomposes copies that are not inlaid.
// The list shows the copies not inlaid; every change goes through CPlayerData.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "collection_ui/CCollectList.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "ui/CPanel.h"

class CCardStarData;
class CCardStarDescItem;
class CCardStarListItem;
class CCardTopTitleUI;
class CSequenceMgrEx;
class DefaultShadowText;
namespace platform {
class Image;
class RichText;
}  // namespace platform

class CCardStarUI : public CPanel {
public:
    static constexpr int kSlotCount = 6;

    platform::Handle<platform::Image> bgImage;
    std::vector<platform::Handle<platform::Object>> tranSlots;
    std::vector<platform::Handle<platform::Image>> imgSlots;
    platform::Handle<platform::Object> tranDescPanel;
    platform::Handle<DefaultShadowText> textButton;
    platform::Handle<platform::RichText> textTips;
    platform::Handle<CCardTopTitleUI> cardTopTitleUI;
    platform::Handle<CSequenceMgrEx> seqMgr;
    platform::Handle<CCardStarListItem> checkCardStarListItem;
    platform::Handle<CCardStarListItem> checkCardStarSlotItem;
    bool startRecycle = false;

    using CPanel::OnClickButton;
    void OnClickButton(int index) override;
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;

    void InitCardStarSlot();
    void UpdateEquipButton();
    void UpdateDecomposeButton();
    void UpdateTipsText();
    void UpdateCardStarList();
    void UpdateCardStarListItem(CCardStarListItem* item);
    void SetCheckCardStarListItem(CCardStarListItem* item);
    void SetCheckCardStarSlotItem(CCardStarListItem* item);
    void SetEquipButtonStatus(bool flag);
    // The first empty slot cell in slot order, or -1.
    int GetEmptySlotIndex() const;
    // 0 can be inlaid, -1 a gem of its type is inlaid, -2 no slot is empty.
    int IsCanEquip(const CCardStarListItem* item) const;
    // The first object of objs standing for the gem id: an unbuilt placeholder holding it,
    // or a built list item showing it.
    static platform::Object* GetListItem(const std::vector<platform::Object*>& objs,
                                         const std::string& cardStarDId);
    // The copies not inlaid: unmarked gems first, then those that can be inlaid now, then
    // grade descending, type ascending, id ascending.
    std::vector<std::shared_ptr<CCardStarData>> GetDataList() const;
    CCardStarListItem* CreateCardStarListItem(const std::shared_ptr<CCardStarData>& gem,
                                              platform::Transform* parent, int itemNo);
    CCardStarListItem* CreateCardStarSlotItem(const std::shared_ptr<CCardStarData>& gem,
                                              platform::Transform* parent);
    CCardStarDescItem* CreateCardStarDescItem(platform::Transform* parent);
    void DoEffectAni();
    void ShowSystemQuestion();

    static std::vector<std::string> HelpParagraphs();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnTapListItem(CCardStarListItem* item, int itemNo);
    void OnTapSlotItem(CCardStarListItem* item);
    void Inlay();
    void TakeOut();
    void Decompose();
    void DecomposeCount(const std::string& cardStarDId, int n);
    void ClearSelections();
    void ShowSlotImage(int slot, bool flag);
    void Close();

    std::unique_ptr<collect_list::ClosingLoop> closing_;
};
