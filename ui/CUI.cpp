#include "ui/CUI.h"

#include "core/CDebug.h"
#include "platform/ui/CanvasGroup.h"

platform::Handle<CCanvas> CUI::canvas;

namespace {
constexpr float kFakeLimit = -90000.0f;
constexpr float kFakeShift = 100000.0f;
}  // namespace

platform::Object* CUI::LayerForLookup(int layerIndex) {
    CCanvas* c = canvas.Get();
    platform::Object* layer = c ? c->GetLayer(layerIndex) : nullptr;
    if (!layer) CDebug::LogFormat("Can not get layer index=={0}", layerIndex);
    return layer;
}

bool CUI::IsFakeShowed(const platform::Object* o) {
    return o->transform().localPosition().x > kFakeLimit;
}

bool CUI::IsFakeHided(const platform::Object* o) {
    return o->transform().localPosition().x < kFakeLimit;
}

void CUI::FakeHideTransform(platform::Object* o) {
    glm::vec3 p = o->transform().localPosition();
    if (p.x > kFakeLimit) {
        p.x -= kFakeShift;
        o->transform().SetLocalPosition(p);
    }
}

void CUI::FakeShowTransform(platform::Object* o) {
    glm::vec3 p = o->transform().localPosition();
    if (p.x < kFakeLimit) {
        p.x += kFakeShift;
        o->transform().SetLocalPosition(p);
    }
}

void CUI::FakeHideTransformDoAlpha(platform::Object* o) {
    FakeHideTransform(o);
    if (auto* g = o->GetComponent<platform::CanvasGroup>()) g->SetAlpha(0.0f);
}

void CUI::FakeShowTransformDoAlpha(platform::Object* o) {
    FakeShowTransform(o);
    if (auto* g = o->GetComponent<platform::CanvasGroup>()) g->SetAlpha(1.0f);
}

bool CUI::IsNoUI() {
    CCanvas* c = canvas.Get();
    return !c || c->IsNoUI();
}
