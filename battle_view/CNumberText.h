#pragma once
// Number popups of digit sprites. CNumberText draws an integer with one image per
// character (a critical mark, a minus sign, the digits), overlapping by 40 %.
// CDamageNumber2D: a damage number of digits with the drop-behind motion of the
// battle's damage texts. CHealNumber: a green heal number rising over a 3D point.
// CDamageNumber: an empty component kept for templates that name it.

#include <memory>
#include <string>
#include <vector>

#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/serial/OrderedMap.h"
#include "platform/ui/Color.h"

namespace platform {
class GridLayoutGroup;
class Sprite;
class Transform;
}  // namespace platform

class CNumberText : public platform::Component {
public:
    using SpritePtr = std::shared_ptr<platform::Sprite>;
    static std::vector<SpritePtr> numberSprites;
    static platform::OrderedMap<std::string, SpritePtr> fuhaoSprites;

    int fontSize = 64;
    platform::Handle<platform::GridLayoutGroup> gridLayoutGroup;
    bool isCrit = false;
    int num = 0;
    platform::Color col = platform::Color::White();

    void SetNumber(int num, int fontSize);
    void SetColor(const platform::Color& color);
    void SetFontSize(int fontSize);
    int GetNumber() const { return num; }
    float GetWidth() const;
    void CleanNumber();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    static void LoadSprites();
    void EnsureLayout();
    void UpdateLayout();
};

class CDamageNumber2D : public platform::Component {
public:
    platform::Color color = platform::Color::White();
    std::string value;
    int fontSize = 32;
    CUtil::NormalCallbackFunc finishCb;
    platform::Handle<platform::Object> dmgNum;
    bool isCrit = false;
    float delayTime = 0.0f;
    bool forwardRight = false;

    static CDamageNumber2D* PopupDamage2D(const glm::vec3& pos, const std::string& value,
                                          bool isCit, float delayTime, int fontSize, bool leftRight,
                                          platform::Transform* theParent,
                                          CUtil::NormalCallbackFunc finishCb);
    static CDamageNumber2D* PopupDamage2D(platform::Transform* tran2d, const std::string& value,
                                          bool isCit, float delayTime, int fontSize, bool leftRight,
                                          platform::Transform* theParent,
                                          CUtil::NormalCallbackFunc finishCb);
    void DestroyAll();

protected:
    void OnAwake() override;
    void OnStart() override;
};

class CHealNumber : public platform::Component {
public:
    platform::Color color = platform::Color::White();
    std::string value;
    bool isCrit = false;
    platform::Handle<platform::Object> healNum;

    static CHealNumber* PopupHeal(platform::Transform* tran3d, const std::string& value,
                                  bool isCit);
    void DestroyAll();

protected:
    void OnStart() override;
};

class CDamageNumber : public platform::Component {};
