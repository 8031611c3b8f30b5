#pragma once
// CCardCollect_CardDetail: the older card pop-up. The tapped card's face flies in from
// where it was tapped, a list of level rows (hero cards only) slides in from the right,
// and button 0 merges every three copies of the card into one copy of the next upgrade
// level after a yes/no dialog. Its companions: the level row CCardCollect_CardDetailItem,
// the colour swatch CCardCollect_CardDetailQuality and the range panel
// CCardCollect_CardDetailRange.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/CPanel.h"

class CCardBattle_CardDetail;
class CCardBattle_HeroRangeTips;
class CCardCollect_CardListItem;
class CCardData;
class CSequenceMgrEx;
class CCardHeroSkillDesignDataDetail;
namespace platform {
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace platform

// One level row: "Lv.n" with the card table's plain HP and attack at that level.
class CCardCollect_CardDetailItem : public platform::Component {
public:
    static constexpr const char* kTemplate = "CCardCollect_CardDetailItem";

    std::string cardDId;
    int quality = 0;
    int level = 0;
    platform::Handle<platform::RectTransform> transEnergyPanel;
    platform::Handle<platform::Label> levelText;
    platform::Handle<platform::Image> hpBg;
    platform::Handle<platform::Label> hpText;
    platform::Handle<platform::Image> atkBg;
    platform::Handle<platform::Label> atkText;
    platform::Handle<platform::Label> skillText;

    // The card row's SkillConf1..3 for levels 1..3; empty otherwise or without a row.
    std::vector<std::string> GetSkillNameList(int level) const;
    // The first skill's row at that level, or null.
    const CCardHeroSkillDesignDataDetail* GetSkillConfig(int level) const;

protected:
    void OnStart() override;
};

// A colour swatch of one upgrade level with a copy count and a highlight.
class CCardCollect_CardDetailQuality : public platform::Component {
public:
    int quality = 0;
    platform::Handle<platform::Image> imageColor;
    platform::Handle<platform::Label> textCount;

    // Levels 1..5 have a colour; other values leave the image as it is.
    void SetQualityColor(int quality);
    void SetCount(int count);
    // A white still frame around the swatch and a yellow count, or neither.
    void SetCheck(bool flag);
};

// A pop-up holding the range diagram of one skill.
class CCardCollect_CardDetailRange : public CPanel {
public:
    std::string skillName;
    int skillLevel = 0;
    int battleType = 1;
    platform::Handle<CCardBattle_HeroRangeTips> heroRangeTips;

    void InitUI();

protected:
    void OnStart() override;
};

class CCardCollect_CardDetail : public CPanel {
public:
    static constexpr const char* kTemplate = "CCardCollect_CardDetail";
    static constexpr int kButtonMerge = 0;
    // Sequence slots.
    static constexpr int kSlotCard = 1;
    static constexpr int kSlotDesc = 2;
    static constexpr int kSlotDetail = 3;
    static constexpr int kSlotButton = 4;
    static constexpr float kAniSeconds = 0.3f;
    static constexpr float kCardScale = 1.2f;
    static constexpr float kBarHeight = 100.0f;
    static constexpr float kButtonDelay = 0.25f;
    static constexpr int kTopUpgradeLevel = 3;
    static constexpr const char* kTipTop = "卡牌已经是最高品质";
    static constexpr const char* kTipFew = "卡牌数量不足";
    static constexpr const char* kAskMerge = "卡组中如用到该卡牌将会被移出, 确定合成卡牌吗?";

    platform::Handle<CCardBattle_CardDetail> cardDetail;
    std::string cardDId;
    int quality = 0;
    std::string cardGroupId;
    platform::Handle<platform::RectTransform> transContentPanel;
    platform::Handle<platform::RectTransform> transCardPanel;
    platform::Handle<platform::RectTransform> transDescPanel;
    platform::Handle<platform::RectTransform> transItemPanel;
    platform::Handle<platform::RectTransform> transButtonPanel;
    std::shared_ptr<CCardData> pCardData;
    glm::vec3 initPos{0.0f};
    platform::Handle<CSequenceMgrEx> seqMgr;

    // Shows or hides the button bar; hiding lowers the content frame by the bar's height.
    void ShowOperButton(bool flag);
    // 0 merges; other indexes do nothing.
    void OnClickButton(int index) override;
    using CPanel::OnClickButton;
    void InitDescPanel();
    void InitCardDetailPanel(bool isAni);
    void DoCardDetailPanelAni();
    // The flown-in card face, or null.
    CCardCollect_CardListItem* RefreshCard();
    // The level rows made again.
    void RefreshDescPanel();

    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;

    // Whether the card may merge now: below the top upgrade level and more than two copies.
    bool CanMerge() const;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    bool IsHeroCard() const;
    void InitLevelList();
    void InitCardFace();
    void DoDescPanelAni();
    void InitButton();
    // The dialog's OK: the merge itself and the reward list of the new copies.
    void Merge();
    // The reward card list with the count new copies of the next level.
    void ShowMergedCards(int count);
};
