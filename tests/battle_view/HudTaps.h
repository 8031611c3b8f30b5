#pragma once
// Taps and presses for the battle HUD played through the event system: pointer down and
// up at an object's centre on the canvas, one harness frame each.
#include <glm/glm.hpp>

#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle_view/BattleHarness.h"

namespace battle_view_test {

inline glm::vec2 CentreOf(const platform::Object& o) {
    platform::Canvas::ForceUpdateCanvases();
    if (const platform::RectTransform* rt = platform::RectTransform::Find(o))
        return rt->WorldRect().center();
    return glm::vec2(o.transform().position());
}

inline void PressAt(BattleHarness& h, glm::vec2 p) {
    platform::EventSystem::PointerDown(p);
    h.Frame();
}

inline void ReleaseAt(BattleHarness& h, glm::vec2 p) {
    platform::EventSystem::PointerUp(p);
    h.Frame();
}

inline void TapAt(BattleHarness& h, glm::vec2 p) {
    PressAt(h, p);
    ReleaseAt(h, p);
}

inline void Tap(BattleHarness& h, const platform::Object* o) {
    if (o) TapAt(h, CentreOf(*o));
}

}  // namespace battle_view_test
