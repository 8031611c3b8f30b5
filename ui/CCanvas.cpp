/*
 * Finds the root canvas's layers by name at wake-up and afterwards reaches them by index through
 * GetLayer. The cleaning, hiding, showing and open-window calls pick their layers and leave the
 * work on children and transforms to CUtil and CUI. GetLayer throws for every index until
 * ManualAwake has filled the list, so waking must come before any other use of a layer.
 */
#include "ui/CCanvas.h"

#include <stdexcept>
#include <string>

#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

platform::Object* CCanvas::GetLayer(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= MAX_LAYER_COUNT ||
        layerIndex >= static_cast<int>(layers.size()))
        throw std::out_of_range("canvas layer " + std::to_string(layerIndex));
    return layers[static_cast<std::size_t>(layerIndex)].Get();
}

void CCanvas::OnAwake() {
    // ManualAwake is public and may have run before this; a set canvasCom then keeps the list from
    // being built twice.
    if (canvasCom) return;
    ManualAwake();
    FixNotchScreen();
}

void CCanvas::ManualAwake() {
    canvasCom = object().GetComponent<platform::Canvas>();
    layers.clear();
    for (int i = 0; i < MAX_LAYER_COUNT; ++i)
        layers.emplace_back(object().FindChild("layer" + std::to_string(i)));
}

bool CCanvas::IsNotchScreen() {
    return platform::Screen::safeArea().yMax() < static_cast<float>(platform::Screen::height());
}

void CCanvas::FixNotchScreenPos(platform::Object* go) {
    if (!go) return;
    auto* rt = go->GetComponent<platform::RectTransform>();
    if (!rt) return;
    // Half the gap plus 10 is taken off the top. With a height of 2400 and a safe top of 2300 the
    // gap is 100, so the offset is -50 - 10 = -60.
    const float gap =
        static_cast<float>(platform::Screen::height()) - platform::Screen::safeArea().yMax();
    rt->SetOffsetMax({0.0f, static_cast<float>(-static_cast<int>(gap * 0.5f) - 10)});
}

void CCanvas::FixNotchScreen() {
    if (!IsNotchScreen()) return;
    // Just these four layers move down; the others keep the full screen height.
    for (int i : {0, 8, 9, 10}) FixNotchScreenPos(GetLayer(i));
}

void CCanvas::CleanCanvas() {
    for (int i = 0; i < MAX_LAYER_COUNT; ++i) CUtil::RemoveAllChildren(GetLayer(i));
}

void CCanvas::CleanCanvasImmediate() {
    for (int i = 0; i < MAX_LAYER_COUNT; ++i) CUtil::RemoveAllChildrenImmediate(GetLayer(i));
}

void CCanvas::CleanUILayers() {
    CleanLayer(CUI::LAYER_UI_LAYER1);
    CleanLayer(CUI::LAYER_UI_LAYER2);
}

void CCanvas::CleanUILayersWithout(const platform::Object* kept) {
    CleanUILayersWithout(kept, CUI::LAYER_UI_LAYER1);
    CleanUILayersWithout(kept, CUI::LAYER_UI_LAYER2);
}

void CCanvas::CleanUILayersWithout(const platform::Object* kept, int layerIndex) {
    CUtil::RemoveAllChildrenWithout(GetLayer(layerIndex), kept);
}

void CCanvas::CleanLayer(int layerIndex) {
    CUtil::RemoveAllChildren(GetLayer(layerIndex));
}

void CCanvas::HideLayer(int layerIndex) {
    if (platform::Object* l = GetLayer(layerIndex)) CUI::FakeHideTransform(l);
}

void CCanvas::ShowLayer(int layerIndex) {
    if (platform::Object* l = GetLayer(layerIndex)) CUI::FakeShowTransform(l);
}

bool CCanvas::IsNoUI() const {
    for (int i = 6; i <= 12; ++i) {
        const platform::Object* l = GetLayer(i);
        if (l && l->childCount() > 0) return false;
    }
    return true;
}

PLATFORM_COMPONENT(CCanvas, "CCanvas");
