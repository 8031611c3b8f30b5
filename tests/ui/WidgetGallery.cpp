/*
 * Builds named UI pages on a freshly reset scene and turns the result into a texture whose pixels
 * can be probed. Page builders wait in a static registry; constructing a Gallery loads the assets
 * and binds the canvas, Build runs one builder and then two frames, and Render draws what stands
 * there at that moment. Objects placed by name are kept as handles, so that Find can give them to
 * probes and taps later. The scene, screen, assets and event system are process-wide, so two
 * galleries cannot be used side by side: creating or destroying one resets what the other stands
 * on.
 */
#include "tests/ui/WidgetGallery.h"

#include <fmt/format.h>

#include <cmath>

#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CTweenSafer.h"
#include "platform/app/OffscreenFrames.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"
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
#include "ui/CChnArtText.h"
#include "ui/CGlobalRaycastHit.h"
#include "ui/CImageClicker.h"
#include "ui/CImageGrowCom.h"
#include "ui/CImageShadowCom.h"
#include "ui/CRadarChart.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CSectorLayoutGroup.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace gallery {

using platform::Object;
using platform::RectTransform;

namespace {

// The map is a function-local static, made on the first call. Pages are added while static objects
// are still being initialised, possibly from several source files, and this way the map exists
// whichever of them comes first.
std::map<std::string, Gallery::PageBuilder>& Pages() {
    static std::map<std::string, Gallery::PageBuilder> pages;
    return pages;
}

// Runs both before a gallery is set up and when it ends. Besides the platform's own state it
// clears the static pointers into the old scene (canvas, resources, tween safer, tips), which
// would otherwise outlive the objects they point to.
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

// Goes through Place, so the image can be found by name, and a null parent means the layer.
platform::Image* ImageOf(Gallery& g, const std::string& name, glm::vec2 at, glm::vec2 size,
                         const char* sprite, Object* parent = nullptr) {
    auto* img = g.Place(name, at, size, parent)->AddComponent<platform::Image>();
    img->SetSprite(CResources::SafeGetSprite(sprite));
    return img;
}

// A hub-style button with a shadow caption and its clicker.
Object* Button(Gallery& g, const std::string& name, glm::vec2 at) {
    platform::Image* face = ImageOf(g, name, at, {180, 80}, "ui2_hub_button");
    face->type = platform::Image::Type::Sliced;
    // The caption is a child of the face, so {0, 0} is relative to the button. If the template
    // gives nothing, the button is still built, just without words.
    if (Object* caption = g.PlaceTemplate("DefaultShadowText", {0, 0}, &face->object()))
        caption->GetComponent<DefaultShadowText>()->SetText("出战");
    face->object().AddComponent<CImageClicker>();
    return &face->object();
}

// Buttons at rest, held and disabled, a list, shadow texts, the art words, two glows,
// a drop shadow, a radar chart and a sector of coins.
void WidgetsPage(Gallery& g) {
    Button(g, "ButtonRest", {-220, 520});
    Object* held = Button(g, "ButtonHeld", {0, 520});
    Object* disabled = Button(g, "ButtonDisabled", {220, 520});
    CUtil::SetGrayDeep(disabled, true);
    CUtil::SetButtonEnabled(disabled, false);
    // One frame runs before the press, so the new buttons have started and are laid out when the
    // pointer meets them. The press is not released here; the frames Build runs afterwards show
    // the button held.
    Gallery::Frames(1);
    platform::EventSystem::PointerDown(glm::vec2(held->transform().position()));

    const struct {
        const char* name;
        const char* templ;
        const char* text;
        float x;
    } shadows[] = {{"ShadowText", "DefaultShadowText", "卡牌对战", -170},
                   {"ShadowTextLilita", "DefaultShadowTextLilitaOne", "大胜利", 170}};
    for (const auto& s : shadows) {
        Object* o = g.PlaceTemplate(s.templ, {s.x, 380});
        if (!o) continue;
        // PlaceTemplate does not register what it makes, so the object is remembered here, under a
        // page name that differs from its template name.
        g.Remember(s.name, o);
        auto* t = o->GetComponent<DefaultShadowText>();
        platform::RectTransform::Of(*o).SetSize({300, 70});
        t->SetText(s.text);
        t->SetFontSize(48);
    }

    const char* words[] = {"暴击", "抵消", "反击", "连击", "闪避"};
    for (int i = 0; i < 5; ++i) {
        // Five words 140 apart are centred on the layer: x runs -280, -140, 0, 140, 280.
        Object* o = g.Place(fmt::format("Word{}", i), {-280.0f + 140.0f * i, 250}, {80, 40});
        o->AddComponent<CChnArtText>()->SetChn(words[i], 40);
    }

    ClickerList list = BuildClickerList(g.layer(), 30, {300, 400}, {-190, -80}, {260, 50});
    // BuildClickerList knows only a parent object and no gallery, so its root has to be registered
    // by the caller.
    g.Remember("List", list.root);

    platform::Image* small = ImageOf(g, "GlowSmall", {80, 60}, {70, 70}, "ui2_icon_coin");
    small->object().AddComponent<CImageGrowCom>()->growWidth = CImageGrowCom::GROW_WIDTH::GROW8;
    platform::Image* card = ImageOf(g, "GlowCard", {262, 40}, {80, 110}, "ui2_card_background1");
    card->type = platform::Image::Type::Sliced;
    card->object().AddComponent<CImageGrowCom>()->growWidth = CImageGrowCom::GROW_WIDTH::GROW40;

    ImageOf(g, "DropShadow", {170, -180}, {64, 64}, "ui2_icon_coin")
        ->object()
        .AddComponent<CImageShadowCom>();

    auto* radar = g.Place("Radar", {-190, -450}, {200, 200})->AddComponent<CRadarChart>();
    radar->color = platform::Color(0.2f, 0.8f, 0.4f, 1.0f);
    radar->raycastTarget = false;
    for (int i = 0; i < 5; ++i) {
        // Starts at a quarter turn, so the first point is straight up, and goes round in fifths of
        // a circle. The radii repeat in threes: 90, 75, 60, 90, 75, which gives an uneven shape
        // rather than a regular pentagon.
        const float a = 1.5708f + i * 6.28318f / 5;
        const float r = 90.0f - 15.0f * (i % 3);
        radar->upPoints.push_back({r * std::cos(a), r * std::sin(a), 0});
    }

    Object* sector = g.Place("Sector", {190, -450}, {240, 240});
    // The coins all start at the same point; their places come from the layout group added below,
    // once frames run.
    for (int i = 0; i < 6; ++i)
        ImageOf(g, fmt::format("Coin{}", i), {0, 0}, {40, 40}, "ui2_icon_coin", sector);
    auto* group = sector->AddComponent<CSectorLayoutGroup>();
    group->isCircle = true;
    group->radius = 90;
    group->initAngle = 90;
}

// A red cube before the main camera, with no background over it.
void SpacePage(Gallery& g) {
    // The background is an opaque image over the whole layer and would hide what the camera draws
    // behind the canvas.
    if (Object* bg = g.layer()->FindChild("Background")) bg->SetActive(false);
    g.Remember("Cube", MainCameraAndRedCube({2, 1, 0}, {0, 0, 0, 1}));
}

// The value itself carries nothing; initialising it runs the lambda, which registers this file's
// pages before they are looked up.
const bool kPagesAdded = [] {
    Gallery::AddPage("widgets", WidgetsPage);
    Gallery::AddPage("space", SpacePage);
    return true;
}();

}  // namespace

// Both objects go into the current scene, which owns them; the caller gets only the cube. A later
// scene reset ends the returned pointer.
Object* MainCameraAndRedCube(glm::vec3 world, platform::Color clear) {
    Object* cam = platform::Scene::Current().CreateObject("Main Camera");
    auto* camera = cam->AddComponent<platform::Camera>();
    camera->isMain = true;
    camera->backgroundColor = {clear.r, clear.g, clear.b, clear.a};
    cam->transform().SetPosition({0, 0, -10});
    auto mesh = std::make_shared<platform::Mesh>();
    std::vector<glm::vec3> v;
    // The bits of i choose the corner: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5 (binary 101)
    // is (0.5, -0.5, 0.5). The triangle indices below rely on this numbering.
    for (int i = 0; i < 8; ++i)
        v.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    mesh->SetVertices(v);
    // Two triangles for each of the six faces, in the order z-, z+, y-, y+, x-, x+. The first six
    // indices use corners 0 to 3, which all have z = -0.5.
    mesh->SetTriangles({0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                        2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5});
    Object* cube = platform::Scene::Current().CreateObject("Cube");
    cube->transform().SetPosition(world);
    auto* r = cube->AddComponent<platform::MeshRenderer>();
    r->mesh = mesh;
    r->material().SetShader("Unlit/Color");
    r->material().color = {1, 0, 0, 1};
    r->material().SetFloat("_Cull", 0);
    return cube;
}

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

    // The distance from one item's top to the next, gap included. Content height and item
    // positions both use it and must stay in agreement.
    const float step = itemSize.y + 10.0f;
    RectTransform& content = RectTransform::Create("Content", list.root);
    // Anchored to the view's top edge with the pivot at the top, so the content takes the view's
    // width and extends downwards from the first item. With 30 items 50 high it is 30 * 60 = 1800
    // high.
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
        // Half the gap goes above the first item and half below the last. For items 50 high the
        // centres are at -30, -90 and so on; of 30 items the last is at -1770 and ends at -1795, 5
        // short of the content's end.
        item.SetAnchoredPosition({0, -(5.0f + itemSize.y * 0.5f + i * step)});
        auto* img = item.object().AddComponent<platform::Image>();
        img->color = i % 2 ? platform::Color::FromBytes(0x5B, 0x6B, 0x8E)
                           : platform::Color::FromBytes(0x6B, 0x5B, 0x3E);
        // Object names count from 0 but captions from 1, so Item0 reads as number 1.
        if (platform::Text* caption = CUtil::NewUIText("Caption", &item.object()))
            caption->SetText(fmt::format("第{}项", i + 1));
        // Kept in creation order, so items[i] is the clicker on the object named Item followed by
        // i.
        list.items.push_back(item.object().AddComponent<CScrollViewClicker>());
    }
    return list;
}

Gallery::Gallery(const std::string& dataRoot) {
    // Comes before any other setup, as it also resets the asset and screen settings made next.
    ResetProcess();
    platform::Assets::SetDataRoot(dataRoot);
    platform::RegisterRenderShaders();
    platform::Screen::SetSize(720, 1280);
    auto& scene = platform::Scene::Current();
    scene.CreateObject("CTweenSafer")->AddComponent<CTweenSafer>();
    CResources* cache = scene.CreateObject("CResources")->AddComponent<CResources>();
    // The load clock stands still at zero, so loading does not depend on how fast the machine is.
    cache->realtime = [] { return 0.0; };
    CMain::resources = cache;
    cache->SetCallback(nullptr, nullptr);
    cache->PreloadAll();
    for (int i = 0; i < 5; ++i) cache->LoadSlice();
    // The canvas is bound from a template, so this has to follow the preloading.
    CUI::InitCUI();
    ready_ = CUI::canvas.Get() != nullptr;
    // Without a canvas there is no layer to build on. The object stays usable only as far as
    // ready() telling so and Build answering false.
    if (!ready_) return;
    // Made before any page content, so it is the earlier sibling and is drawn beneath it.
    RectTransform& bg = RectTransform::Create("Background", layer());
    bg.SetAnchors({0, 0}, {1, 1});
    bg.SetOffsetMin({0, 0});
    bg.SetOffsetMax({0, 0});
    auto* img = bg.object().AddComponent<platform::Image>();
    img->color = kBackground;
    // A full-layer image that took raycasts could catch pointer input meant for other things.
    img->raycastTarget = false;
}

Gallery::~Gallery() {
    ResetProcess();
}

// Names come out in the map's sorted order, not in the order they were added.
std::vector<std::string> Gallery::PageNames() {
    std::vector<std::string> names;
    for (const auto& [name, _] : Pages()) names.push_back(name);
    return names;
}

// Adding a name again replaces its earlier builder.
void Gallery::AddPage(const std::string& name, PageBuilder builder) {
    Pages()[name] = std::move(builder);
}

// Nothing from an earlier page is removed, so a second Build on the same gallery adds its objects
// to those already there.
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

// A repeated name makes another object, but Find then gives only the newest. With a parent, the
// position is relative to that parent instead of the layer.
Object* Gallery::Place(const std::string& name, glm::vec2 anchored, glm::vec2 size,
                       Object* parent) {
    RectTransform& rt = RectTransform::Create(name, parent ? parent : layer());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchored);
    Remember(name, &rt.object());
    return &rt.object();
}

// Without a parent this needs a bound canvas, since the layer is dereferenced. Null means that the
// template could not be instantiated.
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

// Each frame is a fixed 1/60 s step, so animations reach the same state however long the real work
// takes.
void Gallery::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        platform::Time::BeginFrame(1.0 / 60);
        platform::Scene::Current().RunFrame();
    }
}

std::unique_ptr<platform::Texture> Gallery::Render(std::string* error) {
    // The context comes first, as the renderer needs it, and it stays alive until the function
    // returns. A failure here reports through error by itself; the renderer's failure is written
    // below, if the caller asked for it.
    auto context = platform::OffscreenContext::Create(error);
    if (!context) return nullptr;
    auto renderer = platform::Renderer::Create();
    if (!renderer) {
        if (error) *error = "the renderer could not start";
        return nullptr;
    }
    // Layout is brought up to date before the draw lists are built, so changes made since the last
    // frame are in the picture.
    platform::Canvas::ForceUpdateCanvases();
    for (platform::Canvas* c : platform::Canvas::RootCanvases()) c->BuildDrawList();
    platform::DrawCanvasFrame(*renderer);
    auto frame = std::make_unique<platform::Texture>(renderer->ReadPixels());
    renderer.reset();
    return frame;
}

// Outside the frame all four channels are -1, a value no real pixel has.
glm::ivec4 PixelAt(const platform::Texture& frame, glm::vec2 screen) {
    const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return glm::ivec4(-1);
    // Screen y counts up from the bottom while the rows are stored from the top. In a frame 1280
    // high, y = 0 reads row 1279 and y = 1279 reads row 0.
    const int row = frame.height - 1 - y;
    const uint8_t* p = &frame.pixels[(static_cast<std::size_t>(row) * frame.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace gallery
