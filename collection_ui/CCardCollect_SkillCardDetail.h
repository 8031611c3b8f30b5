#pragma once
// CCardCollect_SkillCardDetail: the pop-up of one magic card: the card face, the effect
// line and the duration line, both built from the card's level-1 skill row.

#include <array>
#include <string>

#include "collection_ui/CCardCollect_CardDetailBase.h"
#include "design_data/CDesignTables.h"

namespace platform {
class Label;
}  // namespace platform

class CCardCollect_SkillCardDetail : public CCardCollect_CardDetailBase {
public:
    using SkillRow = CCardHeroSkillDesignDataDetail;
    static constexpr const char* kTemplate = "CCardCollect_SkillCardDetail";
    static constexpr float kBarHeight = 110.0f;

    platform::Handle<platform::Label> textTime;

    CCardCollect_SkillCardDetail() : CCardCollect_CardDetailBase(kBarHeight) {}

    // ---- the texts, from a row ----
    // The effect line by damage type; atk is the card's attack, ext the star-gem bonus of
    // the row's behaviour (support only), masterTarget whether it aims at a summoner.
    static std::string EffectText(const SkillRow& row, int atk, const std::array<int, 3>& ext,
                                  bool masterTarget);
    // The coloured duration and use clauses; extraRounds from passives and star gems.
    static std::string TimeText(const SkillRow& row, int extraRounds);

protected:
    void OnAwake() override;
    void OnStart() override;
};
