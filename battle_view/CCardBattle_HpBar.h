#pragma once
// HP bars. CCardBattle_HpBar: a summoner's horizontal bar (a front bar that jumps, a
// middle bar that follows in half a second, the number, colour presets, a blink once
// the value falls to a threshold). CCardBattle_HpBarGridStyle: HP as equal cells,
// filled or gray. CCardBattle_HeroHpBar2D: one cell per HP point of a hero.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Color.h"

namespace platform {
class GridLayoutGroup;
class Image;
class RectTransform;
class RichText;
}  // namespace platform
class CCardBattle_Hero;
class CSequenceMgrEx;

class CCardBattle_HpBar : public platform::Component {
public:
    float W = 0.0f;
    float H = 0.0f;
    float B = 3.0f;
    float PERCENT = 1.0f;
    platform::Handle<platform::Image> bg;
    platform::Handle<platform::Image> mg;
    platform::Handle<platform::Image> fg;
    platform::Handle<platform::RichText> ttxt;
    platform::Color mgColor = platform::Color::White();
    int textSize = 0;
    int hpCurValue = 0;
    int hpMaxValue = 0;
    int hpBlinkForeverValue = 0;
    platform::Handle<CSequenceMgrEx> seqMgr;

    // The inner bars' size for the current PERCENT.
    glm::vec2 InnerSize() const;
    void SetPercent(int a, int b);
    void SetColorPrepared(const std::string& str);
    void SetSize(float w, float h);
    void SetTextSize(int fontSize);
    void SetFlipText(bool flag);
    void SetAlpha(int a);
    void CleanBlink();
    void BlinkBlink();
    void SetGrow(bool flag);
    void Test();
    // How many blinks were started (they run until the bar is destroyed).
    int BlinkCount() const { return blinkCount_; }

protected:
    void OnAwake() override;

private:
    int blinkCount_ = 0;
};

class CCardBattle_HpBarGridStyle : public platform::Component {
public:
    static constexpr float kFrameBorder = 3.0f;
    static constexpr float kGridSpace = 2.0f;
    static const platform::Color kHpColor;
    static const platform::Color kEnergyColor;
    static const platform::Color kGrayColor;
    static const platform::Color kHighlineColor;

    platform::Handle<platform::Image> containerBg;
    platform::Handle<platform::GridLayoutGroup> gridLayoutGroup;
    platform::Handle<platform::RectTransform> contentPanel;
    int maxValue = 5;
    int value = 3;
    platform::Color gridColor = kHpColor;
    float gridWidth = 0.0f;
    float gridHeight = 0.0f;

    void SetMaxValue(int maxValue);
    void SetValue(int value);
    void SetColor(const platform::Color& color) { gridColor = color; }

protected:
    void OnAwake() override;

private:
    void ResizeCells(int n);
};

class CCardBattle_HeroHpBar2D : public platform::Component {
public:
    static constexpr int kBarGridMinCount = 1;
    static constexpr int kBarGridMaxCount = 30;
    static constexpr float kBarMinWidth = 26.0f;
    static constexpr float kBarMaxWidth = 122.0f;
    static constexpr float kBarHeight = 20.0f;
    static constexpr float kSpace = 2.0f;
    static constexpr float kHpGridWidth = 22.0f;
    static constexpr float kHpGridHeight = 16.0f;

    platform::Handle<platform::Image> bg;
    // The hero shown; nothing sets it in the game.
    platform::Handle<CCardBattle_Hero> pHero;
    platform::Handle<platform::Image> blue;
    platform::Handle<platform::Image> red;
    platform::Handle<platform::Image> gray;

    void SetValue(int value);
    void Refresh();
    void SetAlpha(int a);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    std::string HeroSide() const;
};
