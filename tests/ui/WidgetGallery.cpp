#include "tests/ui/WidgetGallery.h"

#include <fmt/format.h>

#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CTweenSafer.h"
#include "platform/app/OffscreenFrames.h"
#include "platform/assets/Assets.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderMaterial.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "ui/CGlobalRaycastHit.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace gallery {

using platform::Object;
using platform::RectTransform;

namespace {

std::map<std::string, Gallery::PageBuilder>& Pages() {
    static std::map<std::string, Gallery::PageBuilder> pages;
    return pages;
}

void ResetProcess() {
    platform::Scene::ResetForTests();
    platform::TweenEngine::ResetForTests();
    platform::Time::ResetForTests();
    platform::Assets::ResetForTests();
    platform::Screen::ResetForTests();
    platform::EventSystem::ResetForTests();
    platform::Image::SetSpriteLookup(nullptr);
    CGlobalRaycastHit::ResetForTests();
    CUI::canvas.Reset();
    CResources::popupTips = nullptr;
    CMain::resources = nullptr;
    CMain::tweenSafer = nullptr;
    CMain::fps = nullptr;
}

}  // namespace

ClickerList BuildClickerList(Object* parent, int count, glm::vec2 viewSize, glm::vec2 anchored,
                             glm::vec2 itemSize) {
    ClickerList list;
    RectTransform& view = RectTransform::Create("List", parent);
    view.SetSizeDelta(viewSize);
    view.SetAnchoredPosition(anchored);
    list.root = &view.object();
    auto* frame = list.root->AddComponent<platform::Image>();
    frame->color = platform::Color(0.05f, 0.08f, 0.1f, 1.0f);
    list.root->AddComponent<platform::Mask>();

    const float step = itemSize.y + 10.0f;
    RectTransform& content = RectTransform::Create("Content", list.root);
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0, count * step});
    content.SetAnchoredPosition({0, 0});

    list.scroll = list.root->AddComponent<platform::ScrollRect>();
    list.scroll->content = &content;
    list.scroll->horizontal = false;
    list.support = list.root->AddComponent<CScrollViewClickerSupport>();

    for (int i = 0; i < count; ++i) {
        RectTransform& item = RectTransform::Create(fmt::format("Item{}", i), &content.object());
        item.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        item.SetSizeDelta(itemSize);
        item.SetAnchoredPosition({0, -(5.0f + itemSize.y * 0.5f + i * step)});
        auto* img = item.object().AddComponent<platform::Image>();
        img->color = i % 2 ? platform::Color::FromBytes(0x5B, 0x6B, 0x8E)
                           : platform::Color::FromBytes(0x6B, 0x5B, 0x3E);
        if (platform::Text* caption = CUtil::NewUIText("Caption", &item.object()))
            caption->SetText(fmt::format("第{}项", i + 1));
        list.items.push_back(item.object().AddComponent<CScrollViewClicker>());
    }
    return list;
}

Gallery::Gallery(const std::string& dataRoot) {
    ResetProcess();
    platform::Assets::SetDataRoot(dataRoot);
    platform::RegisterRenderShaders();
    platform::Screen::SetSize(720, 1280);
    auto& scene = platform::Scene::Current();
    scene.CreateObject("CTweenSafer")->AddComponent<CTweenSafer>();
    CResources* cache = scene.CreateObject("CResources")->AddComponent<CResources>();
    cache->realtime = [] { return 0.0; };
    CMain::resources = cache;
    cache->SetCallback(nullptr, nullptr);
    cache->PreloadAll();
    for (int i = 0; i < 5; ++i) cache->LoadSlice();
    CUI::InitCUI();
    ready_ = CUI::canvas.Get() != nullptr;
    if (!ready_) return;
    RectTransform& bg = RectTransform::Create("Background", layer());
    bg.SetAnchors({0, 0}, {1, 1});
    bg.SetOffsetMin({0, 0});
    bg.SetOffsetMax({0, 0});
    auto* img = bg.object().AddComponent<platform::Image>();
    img->color = kBackground;
    img->raycastTarget = false;
}

Gallery::~Gallery() {
    ResetProcess();
}

std::vector<std::string> Gallery::PageNames() {
    std::vector<std::string> names;
    for (const auto& [name, _] : Pages()) names.push_back(name);
    return names;
}

void Gallery::AddPage(const std::string& name, PageBuilder builder) {
    Pages()[name] = std::move(builder);
}

bool Gallery::Build(const std::string& page) {
    auto it = Pages().find(page);
    if (!ready_ || it == Pages().end()) return false;
    it->second(*this);
    Frames(2);  // starts run, the layout settles
    return true;
}

Object* Gallery::layer() const {
    CCanvas* c = CUI::canvas.Get();
    return c ? c->GetLayer(CUI::LAYER_ENTRY_LAYER) : nullptr;
}

Object* Gallery::Place(const std::string& name, glm::vec2 anchored, glm::vec2 size,
                       Object* parent) {
    RectTransform& rt = RectTransform::Create(name, parent ? parent : layer());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchored);
    Remember(name, &rt.object());
    return &rt.object();
}

Object* Gallery::PlaceTemplate(const std::string& templ, glm::vec2 anchored, Object* parent) {
    Object* o = CUI::Create(templ, &(parent ? parent : layer())->transform());
    if (!o) return nullptr;
    RectTransform::Of(*o).SetAnchoredPosition(anchored);
    return o;
}

Object* Gallery::Find(const std::string& name) const {
    auto it = named_.find(name);
    return it == named_.end() ? nullptr : it->second.Get();
}

void Gallery::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        platform::Time::BeginFrame(1.0 / 60);
        platform::Scene::Current().RunFrame();
    }
}

std::unique_ptr<platform::Texture> Gallery::Render(std::string* error) {
    auto context = platform::OffscreenContext::Create(error);
    if (!context) return nullptr;
    auto renderer = platform::Renderer::Create();
    if (!renderer) {
        if (error) *error = "the renderer could not start";
        return nullptr;
    }
    platform::Canvas::ForceUpdateCanvases();
    for (platform::Canvas* c : platform::Canvas::RootCanvases()) c->BuildDrawList();
    platform::DrawCanvasFrame(*renderer);
    auto frame = std::make_unique<platform::Texture>(renderer->ReadPixels());
    renderer.reset();
    return frame;
}

glm::ivec4 PixelAt(const platform::Texture& frame, glm::vec2 screen) {
    const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return glm::ivec4(-1);
    const int row = frame.height - 1 - y;
    const uint8_t* p = &frame.pixels[(static_cast<std::size_t>(row) * frame.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace gallery
