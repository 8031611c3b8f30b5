// A busy screen: 500 UI elements (a background, a grid list of 120 items of
// four elements each under a mask, a top bar of buttons). Measures one frame's
// layout and draw-list work and the pointer hit tests.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace {

using namespace platform;

RectTransform& Node(Object* parent, const std::string& name, glm::vec2 amin, glm::vec2 amax,
                    glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
    RectTransform& rt = RectTransform::Create(name, parent);
    rt.SetAnchors(amin, amax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
}

struct BusyScreen {
    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    int elements = 0;

    BusyScreen() {
        Scene::ResetForTests();
        Screen::SetSize(1080, 1920);
        Object* root = Scene::Current().CreateObject("CCanvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<CanvasScaler>();
        canvas = root->AddComponent<Canvas>();
        canvas->ApplyScreen();
        auto tex = Texture::Make("atlas", 512, 512);
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = tex;
        sprite->rect = {0, 0, 64, 64};
        sprite->border = {8, 8, 8, 8};

        RectTransform& layer = Node(root, "layer8", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Node(&layer.object(), "bg", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
            .object()
            .AddComponent<Image>()
            ->sprite = sprite;
        ++elements;
        // The top bar: 19 buttons with labels.
        RectTransform& bar =
            Node(&layer.object(), "bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
        bar.object().AddComponent<Image>();
        ++elements;
        for (int i = 0; i < 19; ++i) {
            RectTransform& b = Node(&bar.object(), "btn" + std::to_string(i), {0, 0}, {0, 0},
                                    {0, 0}, {i * 37.0f, 10}, {35, 80});
            b.object().AddComponent<Image>()->sprite = sprite;
            PointerListener::Of(b.object()).Add(PointerEventKind::Down, [](PointerEventData&) {});
            ++elements;
        }
        // The list: viewport with a mask, content with a grid and a fitter.
        RectTransform& view =
            Node(&layer.object(), "list", {0, 0}, {1, 1}, {0.5f, 1}, {0, -110}, {-40, -140});
        view.object().AddComponent<Image>();
        view.object().AddComponent<Mask>()->showMaskGraphic = false;
        ++elements;
        content = &Node(&view.object(), "content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        auto* grid = content->object().AddComponent<GridLayoutGroup>();
        grid->cellSize = {160, 200};
        grid->spacing = {10, 10};
        grid->padding = {5, 5, 5, 5};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 4;
        content->object().AddComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 120; ++i) {
            RectTransform& item = Node(&content->object(), "item" + std::to_string(i), {0, 1},
                                       {0, 1}, {0.5f, 0.5f}, {0, 0}, {160, 200});
            auto* frame = item.object().AddComponent<Image>();
            frame->sprite = sprite;
            frame->type = Image::Type::Sliced;
            item.object().AddComponent<CanvasGroup>();
            PointerListener::Of(item.object()).Add(PointerEventKind::Down, [](PointerEventData&) {
            });
            RectTransform& icon =
                Node(&item.object(), "icon", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {120, 120});
            icon.object().AddComponent<Image>()->sprite = sprite;
            RectTransform& badge =
                Node(&icon.object(), "badge", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 30});
            badge.object().AddComponent<Image>()->raycastTarget = false;
            RectTransform& name =
                Node(&item.object(), "name", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-10, 50});
            auto* label = name.object().AddComponent<RichText>();
            label->text = "卡牌<color=#FF0000>" + std::to_string(i) + "</color>";
            label->fontSize = 24;
            label->raycastTarget = false;
            elements += 4;
        }
        Scene::Current().RunFrame();
    }
    ~BusyScreen() { Scene::ResetForTests(); }
};

// A frame in which nothing changed: the layout pass finds nothing to do and the
// draw list is rebuilt.
void BM_UIFrameSteady(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) Scene::Current().RunFrame();
    state.counters["elements"] = screen.elements;
}
BENCHMARK(BM_UIFrameSteady)->Unit(benchmark::kMicrosecond);

// Every controller laid out again (a forced rebuild of the whole screen).
void BM_UIForcedLayout(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state)
        LayoutRebuilder::ForceRebuildLayoutImmediate(screen.canvas->rectTransform());
    state.counters["elements"] = screen.elements;
}
BENCHMARK(BM_UIForcedLayout)->Unit(benchmark::kMicrosecond);

// A frame after a change that lays the grid out again (an item toggled).
void BM_UIFrameWithRelayout(benchmark::State& state) {
    BusyScreen screen;
    Object* item = screen.content->object().child(7);
    bool on = true;
    for (auto _ : state) {
        on = !on;
        item->SetActive(on);
        Scene::Current().RunFrame();
    }
}
BENCHMARK(BM_UIFrameWithRelayout)->Unit(benchmark::kMicrosecond);

// Ten hit tests spread over the screen, as a busy frame of pointer input might do.
void BM_UIHitTest10(benchmark::State& state) {
    BusyScreen screen;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            const glm::vec2 p(50.0f + i * 97.0f, 100.0f + i * 171.0f);
            hits += EventSystem::RaycastObject(p) != nullptr;
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_UIHitTest10)->Unit(benchmark::kMicrosecond);

// A press, a drag across the list and a release routed in one frame.
void BM_UIPointerFrame(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) {
        EventSystem::PointerDown({300, 900});
        EventSystem::PointerMove({300, 960});
        EventSystem::PointerUp({300, 960});
        Scene::Current().RunFrame();
    }
}
BENCHMARK(BM_UIPointerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
