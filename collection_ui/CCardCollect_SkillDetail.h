#pragma once
// CCardCollect_SkillDetail: the pop-up of one hero skill at one level, opened over the
// hero card pop-up on the cover layer: name, attack formula and effect, energy cost and
// the attack-range diagram. A tap on the dark background closes it alone.

#include <memory>
#include <string>

#include "design_data/CDesignTables.h"
#include "platform/scene/Handle.h"
#include "ui/CPanel.h"

namespace platform {
class Label;
class RectTransform;
}  // namespace platform
class CCardBattle_HeroRangeTips;
class CCardData;
class DefaultShadowText;

class CCardCollect_SkillDetail : public CPanel {
public:
    using SkillRow = CCardHeroSkillDesignDataDetail;
    static constexpr const char* kTemplate = "CCardCollect_SkillDetail";
    // The diagram's holder inside the skill area; the diagram comes from its own template.
    static constexpr const char* kRangeTipsHolder = "RangeTips";

    platform::Handle<CCardBattle_HeroRangeTips> heroRangeTips;
    platform::Handle<platform::RectTransform> tranSkillPanel;
    platform::Handle<platform::Label> textSkillName;
    platform::Handle<platform::Label> textSkillInfo;
    platform::Handle<platform::RectTransform> tranEnergyPanel;
    platform::Handle<DefaultShadowText> textEnergy;
    std::shared_ptr<CCardData> pCardData;
    std::string skillName;
    int skillLevel = 0;
    int posId = 1;
    int battleType = 1;

    void SetData(std::shared_ptr<CCardData> card) { pCardData = std::move(card); }

    // ---- the texts, from a row ----
    // The attack formula: percent of the attack, its bracketed addition, the extra.
    static std::string PowerText(const SkillRow& row);
    // The whole description, ending in "。"; T is the row's long range description.
    static std::string InfoText(const SkillRow& row);

protected:
    void OnAwake() override;
    void OnStart() override;
};
