#pragma once
// Shared pieces of the shop tests: a generator whose card-grade rolls and star-gem rolls
// a test can fix while every other draw stays random, and small readers of the screens.

#include <deque>
#include <random>
#include <string>

#include "platform/random/Random.h"
#include "platform/scene/Object.h"
#include "platform/ui/Label.h"
#include "ui/CPopupTips.h"
#include "ui/CUI.h"

namespace shop_test {

// Installed for its lifetime. Range(0, 100) answers the queued rolls first (0 draws a
// grade-C card, 90 grade B, 99 grade A); Range(0.0, 1.0) the queued fractions (below 0.1
// draws a star gem). Anything else, and a roll with an empty queue, is random.
class FixedRolls : public platform::RandomOverride {
public:
    FixedRolls() { platform::Random::SetOverride(this); }
    ~FixedRolls() override { platform::Random::SetOverride(nullptr); }
    FixedRolls(const FixedRolls&) = delete;
    FixedRolls& operator=(const FixedRolls&) = delete;

    std::deque<int> rolls;
    std::deque<float> fractions;

    int RangeInt(int lo, int hi) override {
        if (lo == 0 && hi == 100 && !rolls.empty()) {
            const int v = rolls.front();
            rolls.pop_front();
            return v;
        }
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
    }
    float RangeFloat(float lo, float hi) override {
        if (lo == 0.0f && hi == 1.0f && !fractions.empty()) {
            const float v = fractions.front();
            fractions.pop_front();
            return v;
        }
        return std::uniform_real_distribution<float>(lo, hi)(gen_);
    }

private:
    std::mt19937 gen_{12345};
};

template <typename T>
T* OnLayer(int layer) {
    return CUI::GetUI<T>(layer);
}

// Whether a pop-up tip with that text is shown or waiting to show.
inline bool TipShown(const std::string& text) {
    auto* tips = CUI::GetUI<CPopupTipsContainer>(CUI::LAYER_TIPS);
    if (!tips) return false;
    for (const platform::Label* l : tips->object().GetComponentsInChildren<platform::Label>())
        if (l->text == text) return true;
    for (const std::string& queued : tips->deque)
        if (queued == text) return true;
    return false;
}

inline bool Active(const platform::Object* o) { return o && o->activeInHierarchy(); }

}  // namespace shop_test
