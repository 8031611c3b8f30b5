#pragma once
// CBattleTextMgr: the short floating texts of a battle (damage numbers, dodge and
// warning words, skill shouts, heal numbers, buff, debuff and tip words).
//
// An instance marks the object under which popups are made; every operation is
// static. A popup is a fresh container under the manager holding one label of the
// template "CuYuanOutline"; it animates itself and destroys itself when its motion
// ends. Nothing is pooled or queued: popups asked for together play together, each
// after its own delay. Delays are plain seconds (the battle speed does not apply).
//
// Kinds, with the text shown and the motion:
//   "普通"  the value                        drop behind (empty kinds too)
//   "暴击"  "<sprite=6>" + the value as a number   drop behind, growing to 1.5
//   "闪避"  the word "闪避"                  drop behind
//   "技能"  the value on the plate "ui2_dmg_bg_skill"   shout out
//   "治疗", "增益", "提示"  the value        float up
//   "减益"  the value                        float down
//   "其他" and any other word: the value     pop warn
// The three damage kinds need a decimal integer value; anything else pops nothing.

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Color.h"

class CBattleTextMgr : public platform::Component {
public:
    // The unit vectors callers pass as forward: right for a hero of the player's
    // side, left otherwise (damage numbers drift behind the hero).
    static constexpr glm::vec3 kForwardRight{1.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kForwardLeft{-1.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kForwardUp{0.0f, 1.0f, 0.0f};
    static constexpr const char* kLabelTemplate = "CuYuanOutline";
    static constexpr const char* kSkillPlateSprite = "ui2_dmg_bg_skill";

    // Sees every popup asked for (kind, value, font size), before anything is made.
    // Tests only; empty in the game.
    static std::function<void(const std::string& sType, const std::string& sValue, int fontSize)>
        popupObserver;

    // The first active manager on the parent or below it; else a new object
    // "CBattleTextMgr" under the parent at local 0. The parent defaults to canvas
    // layer 5. Null (logged) when there is neither parent nor canvas.
    static CBattleTextMgr* GetBattleTextMgr(platform::Transform* tranParent = nullptr);

    // Makes and starts one popup. pos is local to the manager's parent; forward is
    // the hit hero's facing; fontSize is taken before the manager's scale is taken
    // out. finishCb is accepted and never called.
    static void Popup(const std::string& sType, const std::string& sValue, int fontSize,
                      const platform::Color& fontColor, const glm::vec3& forward,
                      const glm::vec3& pos, float delayTime, CUtil::NormalCallbackFunc finishCb,
                      platform::Transform* tranParent);

    // ---- damage numbers, under canvas layer 5 ----
    static void PopupNormalDamage(int dmg, const glm::vec3& pos, const glm::vec3& forward, int size,
                                  float delayTime, CUtil::NormalCallbackFunc finishCb = nullptr);
    static void PopupNormalDamage(const std::string& str, const glm::vec3& pos,
                                  const glm::vec3& forward, int size, float delayTime,
                                  CUtil::NormalCallbackFunc finishCb = nullptr);
    static void PopupCriticalDamage(int dmg, const glm::vec3& pos, const glm::vec3& forward,
                                    int size, float delayTime,
                                    CUtil::NormalCallbackFunc finishCb = nullptr);
    static void PopupCriticalDamage(const std::string& str, const glm::vec3& pos,
                                    const glm::vec3& forward, int size, float delayTime,
                                    CUtil::NormalCallbackFunc finishCb = nullptr);
    // Two numbers: the larger half first, the other 0.15 s later; a zero half is left out.
    static void PopupDoubleAttackDamage(int dmg, const glm::vec3& pos, const glm::vec3& forward,
                                        int size, float delayTime,
                                        CUtil::NormalCallbackFunc finishCb = nullptr);
    static void PopupCriticalDoubleAttackDamage(int dmg, const glm::vec3& pos,
                                                const glm::vec3& forward, int size, float delayTime,
                                                CUtil::NormalCallbackFunc finishCb = nullptr);
    // Shows "闪避" whatever str says.
    static void PopupDodgeDamage(const std::string& str, const glm::vec3& pos,
                                 const glm::vec3& forward, int size, float delayTime,
                                 CUtil::NormalCallbackFunc finishCb = nullptr);

    // ---- words (forward is up) ----
    static void PopupWarnText(const std::string& warnText, const glm::vec3& pos, int size,
                              float delayTime, CUtil::NormalCallbackFunc finishCb = nullptr);
    // "+{0}" in green.
    static void PopupHealText(int heal, const glm::vec3& pos, int size, float delayTime,
                              CUtil::NormalCallbackFunc finishCb = nullptr);
    static void PopupSkillText(const std::string& skillText, const glm::vec3& pos, int size,
                               float delayTime, CUtil::NormalCallbackFunc finishCb,
                               platform::Transform* tranParent);
    static void PopupBuffText(const std::string& skillText, const glm::vec3& pos, int size,
                              float delayTime, CUtil::NormalCallbackFunc finishCb,
                              platform::Transform* tranParent);
    static void PopupDebuffText(const std::string& skillText, const glm::vec3& pos, int size,
                                float delayTime, CUtil::NormalCallbackFunc finishCb,
                                platform::Transform* tranParent);
    static void PopupTipsText(const std::string& skillText, const glm::vec3& pos, int size,
                              float delayTime, CUtil::NormalCallbackFunc finishCb,
                              platform::Transform* tranParent);

private:
    // ---- motions (each takes the popup's container) ----
    static void DropBehind(platform::Object* container, bool isCrit, const glm::vec3& forward,
                           float delayTime);
    static void ShoutOut(platform::Object* container, float delayTime,
                         CUtil::NormalCallbackFunc finishCb);
    static void FloatUpOrDown(platform::Object* container, bool down, float delayTime);
    static void PopWarn(platform::Object* container, float delayTime,
                        CUtil::NormalCallbackFunc finishCb);

    static void PopupDouble(const char* sType, const platform::Color& color, int dmg,
                            const glm::vec3& pos, const glm::vec3& forward, int size,
                            float delayTime);
};
