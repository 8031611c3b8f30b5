#pragma once
// CCardBattle_CardDetail: the detail dialog the HUD opens for a selected hand card or
// board hero, made from the template "CCardBattle_CardDetail". It holds the collection
// screens' hero-card and magic-card pop-ups and, at start, shows the one that fits the
// card. Those pop-ups live on a higher floor: they are made and filled through Hooks(),
// which the collection screens set.

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

class CCardData;
struct FakeCardData;
struct FakeHeroData;

class CCardBattle_CardDetail : public platform::Component {
public:
    static constexpr const char* kTemplate = "CCardBattle_CardDetail";
    // The pop-up templates, made under the holders of the same names.
    static constexpr const char* kHeroPopup = "CCardCollect_CardDetail2";
    static constexpr const char* kSkillPopup = "CCardCollect_SkillCardDetail";

    // What the dialog needs of the pop-ups. Unset, no pop-up is made (logged).
    struct PopupHooks {
        // Makes the pop-up template under parent; null when it cannot.
        std::function<platform::Object*(const std::string& templateName,
                                        platform::Transform* parent)>
            create;
        std::function<void(platform::Object* heroPopup, int posId)> setPosId;
        std::function<void(platform::Object* heroPopup, int battleType)> setBattleType;
        // Gives the hero pop-up its card, position and level, buttons hidden.
        std::function<void(platform::Object* heroPopup, const std::shared_ptr<CCardData>& card,
                           int posId, int level)>
            fillHero;
        // Gives the magic pop-up its card, buttons hidden.
        std::function<void(platform::Object* skillPopup, const std::shared_ptr<CCardData>& card)>
            fillSkill;
    };
    static PopupHooks& Hooks();

    platform::Handle<platform::Object> cardDetail;
    platform::Handle<platform::Object> skillCardDetail;
    std::shared_ptr<FakeCardData> pCardData;
    std::shared_ptr<FakeHeroData> pHeroData;
    int level = 0;

    void SetData(const std::shared_ptr<FakeCardData>& cardData);
    void SetData(const std::shared_ptr<FakeHeroData>& heroData);
    void ClearData();
    bool IsCardDetail() const { return pCardData != nullptr; }
    bool IsHeroDetail() const { return pHeroData != nullptr; }
    void SetPosId(int posId);
    void SetBattleType(int battleType);
    std::string GetCardDId() const;
    int GetCardQuality() const;

protected:
    void OnAwake() override;
    void OnStart() override;
};
