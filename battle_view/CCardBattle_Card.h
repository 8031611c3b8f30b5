#pragma once
// CCardBattle_Card: the one card face of the game (battle hand, shops, collection
// lists, detail pop-ups, upgrade screens): portrait, frame by card type, job icon,
// name, energy cost, upgrade stars, HP and attack, quality badge; it can show its
// back, flip, lift, blink, glow and turn gray. CCardBattle_CardAttrPanel is its
// HP and attack strip, whose badges widen with the number of digits.

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Color.h"

namespace platform {
class Image;
class Object;
class RichText;
class Sprite;
}  // namespace platform
class CQualityMark;
class CSequenceMgrEx;
class DefaultShadowText;
struct FakeCardData;

class CCardBattle_CardAttrPanel : public platform::Component {
public:
    // How much wider a badge gets for two digits or more.
    static constexpr float kWideExtra = 30.0f;

    platform::Handle<platform::Image> hpImg;
    platform::Handle<platform::Image> atkImg;
    platform::Handle<platform::RichText> hpNumText;
    platform::Handle<platform::RichText> atkNumText;
    int hp = 0;
    int atk = 0;
    bool started = false;
    glm::vec2 hpImgOxy{0.0f};
    glm::vec2 atkImgOxy{0.0f};
    float hpImgWidth = 0.0f;
    float atkImgWidth = 0.0f;

    // A text that is not a decimal 32-bit integer is logged and keeps the old value.
    void SetHp(const std::string& hp);
    void SetAtk(const std::string& atk);
    void SetHp(int hp);
    void SetAtk(int atk);
    void SetAttr(int hp, int atk);
    void CleanHP();
    void CleanAtk();
    void SetHpColor(const platform::Color& c);
    void SetAtkColor(const platform::Color& c);
    void Refresh();

protected:
    void OnStart() override;

private:
    void RefreshIfStarted() {
        if (started) Refresh();
    }
};

class CCardBattle_Card : public platform::Component {
public:
    static constexpr int kSlotFlip = 1;
    static constexpr int kSlotUnknownStar = 2;
    static constexpr float kJobIconSize = 26.0f;

    bool bIsPickUp = false;
    bool bIsBlinking = false;
    platform::Handle<CSequenceMgrEx> seqMgr;
    bool bIsShowUnknownStar = false;
    bool bIsGray = false;
    std::shared_ptr<FakeCardData> pCardData;

    platform::Handle<platform::Image> image;
    platform::Handle<platform::Image> imageCardBack;
    platform::Handle<platform::Image> jobIcon;
    platform::Handle<platform::RichText> nameText;
    platform::Handle<platform::Object> energyPoint;
    platform::Handle<DefaultShadowText> energyText;
    platform::Handle<platform::Image> cardImage;
    platform::Handle<platform::Image> cardCover;
    platform::Handle<platform::Object> starPanel;
    platform::Handle<CCardBattle_CardAttrPanel> cardAttr;
    platform::Handle<CQualityMark> qualityMark;

    void InitUI();
    void ClearUI();
    void ShowCardFace(bool flag);
    void FlipToCardFace(float sec);
    bool IsPickUp() const { return bIsPickUp; }
    static glm::vec3 GetPickUpPosOffset() { return {0, 20, 0}; }
    void ShowAsPick();
    void ShowAsNormal();
    void SetGray(bool flag);
    bool IsBlinking() const { return bIsBlinking; }
    void StartBlink();
    void StopBlink();
    void ShowGrow(bool flag, const platform::Color& color);
    void ShowHpText(const std::string& str, bool bVisible);
    void ShowHpText(const std::string& str, const platform::Color& color);
    void ShowAtkText(const std::string& str, bool bVisible);
    void ShowName(const std::string& name, const std::string& job, bool bVisible);
    void ShowStar(int quality);
    void ShowEnergyPoint(int cnt);
    void RefreshJobIcon();
    void AddUnknownStar(bool flag) { bIsShowUnknownStar = flag; }
    void StopUnknownStarAni();
    void ShowUnknowntarResultAni();
    // Kept empty: callers of other card kinds still call them.
    void ShowType(const std::string& type, bool bVisible);
    void ShowDefText(const std::string& str, bool bVisible);
    void ShowJobIcon(const std::string& cardId);
    void ShowAsResourceCard(int resIndex);

    // A face taken back out of the list-item pool: back to the template's frame and
    // job icon, not lifted, not gray, no question-mark star, no blink, no glow. The
    // pool-or-create factories call it before they assign the next card.
    void ResetForReuse();

    // The name with every "[x]" group (one character in square brackets) removed.
    static std::string StripBracketGroups(const std::string& name);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void ShowUnknownStarAni();
    void ApplyGray();
    void ShowAttr();
    // The face as the template laid it out, for types that keep it.
    void RestoreTemplateLook();

    std::shared_ptr<const platform::Sprite> templateFrame_;
    glm::vec2 templateJobIconSize_{kJobIconSize};
    bool templateJobIconActive_ = true;
    bool flipping_ = false;
    float restScaleX_ = 1.0f;
};
