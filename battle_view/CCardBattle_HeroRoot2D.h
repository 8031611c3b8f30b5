#pragma once
// The 2D overlay of a battle hero, following it on canvas layer 4: stars, job icon, name
// panel, level, the attribute bar (CCardBattle_AttrBar2D: HP bars, HP and attack
// numbers), the buff icons (CCardBattle_BuffItem) with the shield and sleep effects, and
// the marks the board puts on possible targets.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "voxel_kit/C23DAttachMgr.h"

namespace platform {
class Image;
class RichText;
}  // namespace platform
class CSequenceMgrEx;
class CCardBattle_Hero;

class CCardBattle_AttrBar2D : public platform::Component {
public:
    platform::Handle<platform::Image> grow;  // the selection glow
    platform::Handle<platform::Image> hpMg;  // the middle bar, catching up slowly
    platform::Handle<platform::Image> hpFg;  // the front bar
    platform::Handle<platform::RichText> hpText;
    platform::Handle<platform::RichText> atkText;
    int hpCurValue = 0;
    int hpMaxValue = 0;
    float percent = 0.0f;
    glm::vec2 mgOrigSize{0.0f};
    glm::vec2 fgOrigSize{0.0f};
    platform::Handle<CSequenceMgrEx> seqMgr;

    // The values, the HP text and both bars; a maximum of 0 or less draws them empty.
    void SetPercent(int a, int b);
    void SetPercent(float p);
    void SetAtkValue(int a);
    // The attack text as a number; 0 for an empty or unreadable text.
    int GetAtkValue() const;
    // The front bar's colour by name: "blue", "red", "green", "purple".
    void SetColorPrepared(const std::string& str);
    void SetGrow(bool flag);
    // The alpha a / 255 of a canvas group on the bar, added when missing.
    void SetAlpha(int a);
    void SetMgWidth(float width);
    void SetFgWidth(float width);
    void SetMgWidthEqFgWidth();
    void SetMgAniFinish() { SetMgWidthEqFgWidth(); }

protected:
    void OnAwake() override;
};

class CCardBattle_BuffItem : public platform::Component {
public:
    static constexpr const char* kTemplate = "CCardBattle_BuffItem";

    std::string skillName;
    int buffId = 0;
    std::string buffType;  // the skill's behaviour type, set when the item is made
    platform::Handle<platform::Image> icon;

    // The icon's sprite and buffType from the skill's level-1 row; false without one.
    bool ApplySkill();

protected:
    void OnStart() override;
};

class CCardBattle_HeroRoot2D : public CMonoSmall2D {
public:
    static constexpr const char* kTemplate = "CCardBattle_HeroRoot2D";
    static constexpr int kSeqAttackFlag = 1;
    static constexpr int kSeqSkillFlag = 2;

    platform::Handle<CSequenceMgrEx> seqMgr;
    platform::Handle<platform::Object> headPointer;
    platform::Handle<platform::Object> flagCanAttack;
    platform::Handle<platform::Object> flagCanSwitch;
    platform::Handle<platform::Object> flagCanSkill;
    platform::Handle<platform::Image> flagJob;
    platform::Handle<platform::RichText> flagPreDamageText;
    platform::Handle<platform::RichText> flagPreSkillText;
    platform::Handle<platform::RichText> attrLvText;
    platform::Handle<platform::Object> buffInfo;
    platform::Handle<platform::Object> starPanel;
    platform::Handle<platform::Object> namePanel;
    platform::Handle<CCardBattle_AttrBar2D> attrBar;
    platform::Handle<CCardBattle_Hero> pHero;

    void ShowStar(int quality);
    void ShowCanAttackFlag(int value);
    void ShowCanSkillFlag(int value);
    void ShowCanSwitchFlag() {}
    bool IsCanAttackFlag() const;
    bool IsCanSwitchFlag() const;
    bool IsCanSkillFlag() const;
    void CleanFlags();
    void SetGrow(bool flag);
    void SetAlpha(int a);
    void RefreshJobIcon();
    void PopSkillName(const std::string& skillName);
    // Each pair is (skill name, buff id as decimal text).
    void RefreshBuffInfo(const std::vector<std::vector<std::string>>& list);
    static CCardBattle_BuffItem* GetBuffItem(const std::vector<CCardBattle_BuffItem*>& items,
                                             int buffId);
    void CreateBuffAni(const std::string& buffType);
    void RemoveBuffAni(const std::string& buffType);

    void OnAwake() override;

protected:
    void OnStart() override;
};
