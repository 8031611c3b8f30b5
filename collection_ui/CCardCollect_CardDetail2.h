#pragma once
// CCardCollect_CardDetail2: the pop-up of one hero card (front-row, back-row or super
// hero): the card face, one row per card level with that level's HP and first two skills,
// and the passive skill. A tapped skill opens CCardCollect_SkillDetail over it.
// CCardCollect_CardDetailItem2 is one level row.

#include <memory>
#include <string>
#include <vector>

#include "collection_ui/CCardCollect_CardDetailBase.h"
#include "core/CUtil.h"
#include "design_data/CDesignTables.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class Label;
class Object;
class RectTransform;
class Transform;
}  // namespace platform
class CCardData;
class CSequenceMgrEx;
class DefaultShadowText;

class CCardCollect_CardDetailItem2 : public platform::Component {
public:
    static constexpr float kBlinkScale = 1.02f;
    static constexpr float kBlinkSeconds = 0.5f;

    int level = 0;
    platform::Handle<platform::Object> goContentPanel;
    platform::Handle<platform::Object> emptyContentPanel;
    platform::Handle<platform::Label> textLevel;
    platform::Handle<platform::Label> textHp;
    platform::Handle<platform::Object> goSkill1;
    platform::Handle<platform::Label> textSkillName1;
    platform::Handle<platform::Label> textSkillValue1;
    platform::Handle<platform::RectTransform> transEnergyPanel1;
    platform::Handle<DefaultShadowText> energyText1;
    platform::Handle<platform::Label> textRange1;
    platform::Handle<platform::Object> goDetail1;
    platform::Handle<platform::Object> goRangeTips1;
    platform::Handle<platform::Object> goSkill2;
    platform::Handle<platform::Label> textSkillName2;
    platform::Handle<platform::Label> textSkillValue2;
    platform::Handle<platform::RectTransform> transEnergyPanel2;
    platform::Handle<DefaultShadowText> energyText2;
    platform::Handle<platform::Label> textRange2;
    platform::Handle<platform::Object> goDetail2;
    platform::Handle<platform::Object> goRangeTips2;
    platform::Handle<platform::Object> goRect;
    // Called with (skill name, level as int, the tapped transform) when a skill is tapped.
    CUtil::NormalCallbackFuncThreeParam cbRange;
    std::shared_ptr<CCardData> pCardData;
    platform::Handle<CSequenceMgrEx> seqMgr;

    void InitUI();
    // SkillConf1..3 of the card row for levels 1..3; empty otherwise or without a row.
    std::vector<std::string> GetSkillNameList(int level) const;
    // The blink frame shown and pulsing, or hidden.
    void ShowBlink(bool flag);

    bool started() const { return started_; }
    // The row's look for its level: the empty look at level 0, else InitUI.
    void Build();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    struct Block;
    Block BlockAt(int index);
    void FillBlock(const Block& b, const std::string& skillName);
    bool started_ = false;
};

class CCardCollect_CardDetail2 : public CCardCollect_CardDetailBase {
public:
    using SkillRow = CCardHeroSkillDesignDataDetail;
    static constexpr const char* kTemplate = "CCardCollect_CardDetail2";
    static constexpr float kBarHeight = 130.0f;

    std::vector<platform::Handle<CCardCollect_CardDetailItem2>> detailItems;
    platform::Handle<platform::RectTransform> transPassivePanel;
    platform::Handle<platform::Image> imgDetail;
    // A range panel to close before a skill pop-up opens; only a template sets it.
    platform::Handle<platform::Object> cardDetailRange;
    int posId = 1;
    int level = 0;
    int battleType = 1;

    CCardCollect_CardDetail2() : CCardCollect_CardDetailBase(kBarHeight) {}

    // Opens the skill pop-up on the cover layer for that skill and level.
    void ShowRangeTips(const std::string& skillName, int skillLevel, platform::Transform* goClick);

    // ---- the passive text, from a row ----
    // "无" without a row; else "name：description" with the round and use clauses;
    // extraRounds are the rounds the card's passives and star gems add to this skill.
    static std::string PassiveText(const std::string& skillName, const SkillRow* row,
                                   int extraRounds);
    // Passives that cast another skill, whose detail can be opened.
    static bool IsSkillBearingPassive(const SkillRow& row);
    // The card row's MaxLevel as a number of rows; 0 (logged) when it is no number.
    static int MaxLevelOf(const CCardDesignDataDetail& row);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void InitLevelRows();
    void InitPassive();
};
