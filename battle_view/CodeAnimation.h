#pragma once
// CodeAnimation: small effects built in code instead of from animation assets.
// Each maker builds a root object with a sequence table (the effect in slot 0
// unless said otherwise), starts it and answers the root. One-shot effects destroy
// their root at their end; the looping marks live until their parent goes.
// Durations are on the animation clock (CAniTime::Sec) unless said otherwise.
//
// A sprite that is missing is logged; images then show the placeholder, sprite
// renderers of preloaded loose images show nothing. A maker that puts its effect
// under a parent makes nothing without one (logged), and a missing "sleep_effect"
// template is logged the same way.

#include <glm/glm.hpp>
#include <string>

#include "core/CUtil.h"
#include "platform/scene/Object.h"

class CodeAnimation {
public:
    // ---- used by the battle ----
    // "hitImage" on canvas layer 5 at the screen point, growing from 0 to 2 in
    // Sec(0.15), then gone.
    static platform::Object* CreateCharacterHitImage(const glm::vec3& screenPt1,
                                                     const std::string& spriteName);
    // "healImages" on canvas layer 5: twelve sparkles rising 50 and fading; the
    // finish runs Sec(0.75) after the call, the burst is gone Sec(0.3) later.
    static platform::Object* CreateCharacterSupportImage(const glm::vec3& screenPt1,
                                                         const std::string& spriteName,
                                                         CUtil::NormalCallbackFunc finishCb);
    // A red ring lying flat under the parent, growing to 6.5 in Sec(0.3); the finish
    // runs as it starts fading out over Sec(0.2).
    static platform::Object* CreateAniRoundDamage(const std::string& spriteName,
                                                  platform::Transform* tranParent,
                                                  CUtil::NormalCallbackFunc finishCb);
    // The looping "sleep_effect" (letters "1", "2", "3" in turn) of a hero overlay;
    // isLeft mirrors "2" and "3" (a hero of the player's side).
    static platform::Object* CreateCharacterSleepAni(platform::Transform* tranParent, bool isLeft);
    // The looping "shield_effect" ("wudi_round", breathing to 1.1) of a hero overlay.
    static platform::Object* CreateCharacterShieldAni(platform::Transform* tranParent);

    // ---- not called by the game's screens ----
    // "codeAni" on layer 5 spinning twice from screenPt1 to screenPt2 as it grows to 1.
    static platform::Object* CreateAniPopupBattleText(const std::string& spriteName,
                                                      const glm::vec3& screenPt1,
                                                      const glm::vec3& screenPt2,
                                                      CUtil::NormalCallbackFunc finishCb);
    // A preloaded loose image flat under the parent, fading out over Sec(0.5).
    static platform::Object* CreateAniBlinkGridOnce(const std::string& spriteName,
                                                    platform::Transform* tranParent,
                                                    CUtil::NormalCallbackFunc finishCb);
    // A preloaded loose image flat under the parent for Sec(999).
    static platform::Object* CreateHighlineGrid(const std::string& spriteName,
                                                platform::Transform* tranParent,
                                                CUtil::NormalCallbackFunc finishCb);
    // A white bold text over a black shadow, rising 50 and then fading as it grows.
    static platform::Object* CreateCharacterHeadText2D(const std::string& txt, const glm::vec2& pos,
                                                       platform::Transform* tranParent,
                                                       CUtil::NormalCallbackFunc finishCb);
    // A breathing ring at the feet (scale 3 to 2.7 and back, for ever).
    static platform::Object* CreateCharacterFootRing(const std::string& spriteName,
                                                     platform::Transform* tranParent);
    // A ring growing from 0 to initScale in Sec(0.1); it stays.
    static platform::Object* CreateCharacterScopeRing(const std::string& spriteName,
                                                      const glm::vec3& initScale,
                                                      platform::Transform* tranParent);
    // "buffImage" on layer 5 rising (debuff: sinking) 90 as it fades to 0.2.
    static platform::Object* CreateCharacterBuffImage(const glm::vec3& screenPt1,
                                                      const std::string& spriteName);
    static platform::Object* CreateCharacterDebuffImage(const glm::vec3& screenPt1,
                                                        const std::string& spriteName);

    static constexpr const char* kSleepTemplate = "sleep_effect";
    static constexpr const char* kShieldName = "shield_effect";
    static constexpr const char* kShieldSprite = "wudi_round";
};
