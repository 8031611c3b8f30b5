/*
 * Converts points between world, screen and canvas, and builds, greys and removes the objects that
 * panels are made of. World points go through the screen into a canvas's rectangle, and a 3D
 * model's height is measured along that same path. Images and sprites start from NewSceneObject,
 * while texts are instantiated from templates through CMain::resources. Greying an image swaps a
 * material name; greying a model swaps a shader taken from two shared pointers that are filled on
 * first use.
 */
#include "ui/CUtilUI.h"

#include <algorithm>
#include <regex>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CUtilSpace.h"
#include "design_data/CColorConf.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/HoleImage.h"

namespace CUtil {

// Both stay null until SafeInitShader finds them; a failed lookup is not remembered, so the next
// call tries again.
std::shared_ptr<platform::Shader> s_GrayShader;
std::shared_ptr<platform::Shader> s_MobileDiffuse;

// ---- coordinates ----

glm::vec2 Position3DToPosition2D(platform::Camera*, platform::Canvas* canvas,
                                 const glm::vec3& point) {
    const glm::vec3 screen = WorldPointToScreenPoint(point);
    glm::vec2 local(0.0f);
    if (canvas) canvas->rectTransform().ScreenPointToLocal(glm::vec2(screen), local);
    return local;
}

glm::vec2 WorldToCanvasPoint(platform::Canvas* canvas, const glm::vec3& world) {
    return Position3DToPosition2D(nullptr, canvas, world);
}

glm::vec2 WorldPointToUIPoint(const glm::vec3& point) {
    CCanvas* c = CUI::canvas.Get();
    // Without a bound canvas the pixel comes back unscaled. Otherwise it is divided by the scale
    // first, because the rectangle's size is in canvas units: with scale 1.5 and a 720 x 1280
    // rectangle, (1080, 960) becomes (720, 640) and then (360, 0).
    if (!c) return glm::vec2(point);
    const glm::vec3 s = c->transform().localScale();
    const platform::Rect r = platform::RectTransform::Of(c->object()).rect();
    return {point.x / s.x - r.width * 0.5f, point.y / s.y - r.height * 0.5f};
}

glm::vec3 CanvasPointToScreenPoint(platform::Canvas* canvas, const glm::vec3& point) {
    if (!canvas) return point;
    const glm::vec2 wh = canvas->rectTransform().sizeDelta();
    return {point.x + wh.x * 0.5f, point.y + wh.y * 0.5f, point.z};
}

glm::vec3 UIWorldPosTo3DWorldPos(const glm::vec3& point) {
    const platform::Camera* cam = platform::Camera::main();
    return cam ? cam->ScreenToWorldPoint(point) : point;
}

// The largest single part counts, not the sum: parts 2 and 3 units high give 3. The model's
// position and the point that far above it are both projected, so the answer depends on the
// camera's view. With no root canvas both project to (0, 0) and the answer is 0.
float GetDeepModal3DMaxY(platform::Transform* model) {
    if (!model) return 0.0f;
    float maxY = -100000.0f;
    bool any = false;
    for (auto* r : model->object().GetComponentsInChildren<platform::MeshRenderer>()) {
        if (!r->IsActiveAndEnabled()) continue;
        any = true;
        maxY = std::max(maxY, GetSize3D(r->transform()).y);
    }
    // A model without an active mesh has no height (the first part would start below it).
    if (!any) return 0.0f;
    CCanvas* c = CUI::canvas.Get();
    platform::Canvas* root = c ? c->canvasCom.Get() : nullptr;
    const glm::vec3 base = model->position();
    const glm::vec2 top = WorldToCanvasPoint(root, base + glm::vec3(0.0f, maxY, 0.0f));
    const glm::vec2 bottom = WorldToCanvasPoint(root, base);
    return top.y - bottom.y;
}

// ---- colours ----

platform::Color ColorHex(int hex) {
    return platform::Color::FromBytes(static_cast<uint8_t>((hex >> 16) & 0xff),
                                      static_cast<uint8_t>((hex >> 8) & 0xff),
                                      static_cast<uint8_t>(hex & 0xff));
}

uint32_t ColorAlpha(uint32_t c, uint8_t a) {
    // Alpha is the low byte here: 0x336699FF with a = 0x80 gives 0x33669980. ColorHex expects no
    // alpha byte and would read that result as 0x669980.
    return (c & 0xffffff00u) | a;
}

platform::Color ColorAlphaF(const platform::Color& c, float a) {
    return {c.r, c.g, c.b, a};
}

void ReplaceColorString(platform::RichText* label, const std::string& text) {
    if (!label) return;
    // Compiled once and kept. Group 1 is the colour; the pattern needs at least one character and
    // no nested tag between the opening and closing tags, so an empty pair counts as no tag.
    static const std::regex tag("<color=#([^>]+)>([^<]+)</color>");
    std::smatch m;
    if (std::regex_search(label->text, m, tag)) {
        // The whole label is replaced, not only the tagged part, so plain text before or after the
        // tag is lost.
        label->SetText("<color=#" + m[1].str() + ">" + text + "</color>");
    } else {
        label->SetText(text);
    }
}

platform::Object* GetTransformInChildren(platform::Object* root, std::string_view path) {
    platform::Object* at = root;
    std::size_t from = 0;
    // Dialog.IconPanel is cut into Dialog (from 0, dot at 6) and IconPanel (from 7, no dot, which
    // ends the loop). An empty path still looks for a child with an empty name and does not answer
    // root.
    while (at) {
        const std::size_t dot = path.find('.', from);
        const std::string_view piece =
            path.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from);
        at = at->FindChild(piece);
        if (dot == std::string_view::npos) break;
        from = dot + 1;
    }
    return at;
}

platform::Label* GetTextInChildren(platform::Object* root, std::string_view path) {
    platform::Object* o = GetTransformInChildren(root, path);
    return o ? o->GetComponent<platform::Label>() : nullptr;
}

platform::RichText* GetRichTextInChildren(platform::Object* root, std::string_view path) {
    platform::Object* o = GetTransformInChildren(root, path);
    return o ? o->GetComponent<platform::RichText>() : nullptr;
}

platform::Image* GetImageInChildren(platform::Object* root, std::string_view path) {
    platform::Object* o = GetTransformInChildren(root, path);
    return o ? o->GetComponent<platform::Image>() : nullptr;
}

platform::Object* NewSceneObject(const std::string& name, platform::Object* parent) {
    platform::Object* o = platform::Scene::Current().CreateObject(name, parent);
    o->transform().SetLocalPosition({0, 0, 0});
    return o;
}

platform::Object* NewGameObejct(const std::string& name, platform::Object* parent) {
    // Under a null or plain parent the result is a plain scene object, so callers cannot count on
    // a rect transform.
    if (!parent || !platform::RectTransform::Find(*parent)) return NewSceneObject(name, parent);
    platform::RectTransform& rt = platform::RectTransform::Create(name, parent);
    rt.SetSizeDelta({0, 0});
    rt.object().transform().SetLocalPosition({0, 0, 0});
    return &rt.object();
}

platform::Image* NewImage(const std::string& name, platform::Object* parent) {
    return NewT<platform::Image>(name, parent);
}

platform::Image* NewEmptyImage(const std::string& name, platform::Object* parent) {
    platform::Image* img = NewT<platform::Image>(name, parent);
    img->color = platform::Color(1, 1, 1, 0);
    img->rectTransform().SetSize({0, 0});
    return img;
}

HoleImage* NewHoleImage(const std::string& name, platform::Object* parent) {
    return NewT<HoleImage>(name, parent);
}

platform::SpriteRenderer* NewSpriteU2D(const std::string& name, platform::Object* parent) {
    auto* r = NewSceneObjectWithComponent<platform::SpriteRenderer>(name, parent);
    r->sprite = CResources::SafeGetSprite(name);
    return r;
}

namespace {

// An instance of a text template under parent, named, at local 0, hit-testing off.
template <typename L>
L* NewTextFrom(const char* templ, const std::string& name, platform::Object* parent) {
    CResources* res = CMain::resources;
    platform::Object* o =
        res ? res->InstantiateResource(templ, parent ? &parent->transform() : nullptr) : nullptr;
    L* label = o ? o->GetComponent<L>() : nullptr;
    // Reached with no resource manager, no instance, or an instance whose root lacks L. Only the
    // last leaves an object behind, and it is destroyed at once so that no stray stays under
    // parent.
    if (!label) {
        CDebug::LogErrorFormat("text template missing: {0}", templ);
        if (o) platform::DestroyImmediate(o);
        return nullptr;
    }
    o->SetName(name);
    o->transform().SetLocalPosition({0, 0, 0});
    label->raycastTarget = false;
    return label;
}

}  // namespace

platform::Text* NewUIText(const std::string& name, platform::Object* parent) {
    return NewTextFrom<platform::Text>("DefaultNormalText", name, parent);
}

platform::RichText* NewUITextPro(const std::string& name, platform::Object* parent) {
    return NewTextFrom<platform::RichText>("DefaultOutlineArtText", name, parent);
}

std::vector<platform::Text*> NewUIShadowText(const std::string& name, platform::Object* parent,
                                             const std::string& text,
                                             const platform::Color& textColor,
                                             const platform::Color& shadowColor,
                                             platform::Label::FontStyle fontStyle) {
    platform::Text* shadow = NewUIText(name + "Shadow", parent);
    if (!shadow) return {};
    shadow->color = shadowColor;
    shadow->transform().SetLocalPosition({1, -1, 0});
    shadow->SetText(text);
    shadow->fontStyle = fontStyle;
    platform::Text* main = NewUIText(name, parent);
    if (!main) return {};
    main->color = textColor;
    main->SetText(text);
    main->fontStyle = fontStyle;
    return {main, shadow};
}

// ---- grey, materials and buttons ----

void SetGray(platform::Image* image, bool flag) {
    if (!image) return;
    if (!flag) {
        image->material.clear();
        return;
    }
    // The material is held by name, and one that cannot be loaded falls back to the empty name,
    // the default UI material.
    image->material = platform::Assets::LoadMaterial(kGrayMaterial) ? kGrayMaterial : "";
}

void SetGrayDeep(platform::Object* o, bool flag) {
    if (!o) return;
    // Inactive images and labels are skipped and keep their look, so one shown later needs another
    // call. No earlier label colour is stored: restoring sets white whatever it was.
    for (platform::Image* img : o->GetComponentsInChildren<platform::Image>())
        if (img->IsActiveAndEnabled()) SetGray(img, flag);
    const glm::vec4 c = flag ? CColorConf::gray : CColorConf::white;
    for (platform::RichText* label : o->GetComponentsInChildren<platform::RichText>())
        if (label->IsActiveAndEnabled()) label->color = platform::Color(c.r, c.g, c.b, c.a);
}

void SetButtonEnabled(platform::Object* button, bool flag) {
    if (!button) return;
    // SetGray takes the opposite flag and accepts a null image, so a button without an image still
    // has its clicker switched.
    SetGray(button->GetComponent<platform::Image>(), !flag);
    if (auto* clicker = button->GetComponent<CImageClicker>()) clicker->SetEnabled(flag);
}

void SetPureWhite(platform::Image* image) {
    if (!image) return;
    // Shares the material field with SetGray, so the later call wins, and SetGray with false also
    // removes this material.
    image->material = platform::Assets::LoadMaterial(kPureColorMaterial) ? kPureColorMaterial : "";
}

void SafeInitShader() {
    if (!s_GrayShader) s_GrayShader = platform::Assets::FindShader("Custom/MobileDiffuseGray");
    if (!s_MobileDiffuse) s_MobileDiffuse = platform::Assets::FindShader("Mobile/Diffuse");
}

void SetGray(platform::Object* model, bool flag) {
    if (!model) return;
    SafeInitShader();
    // Only a drawable on the model object itself is changed, not those of its children. A shader
    // that was not found leaves the material as it is.
    auto* r = model->GetComponent<platform::Drawable>();
    const auto& shader = flag ? s_GrayShader : s_MobileDiffuse;
    if (r && shader) r->material().SetShader(shader->name);
}

void SetMaterialRenderingMode(platform::RenderMaterial& m, RenderingMode mode) {
    struct Row {
        float src, dst, zWrite;
        bool test, blend, premultiply;
        int queue;
    };
    Row row;
    switch (mode) {
        case RenderingMode::Opaque:
            row = {1, 0, 1, false, false, false, -1};
            break;
        case RenderingMode::Cutout:
            row = {1, 0, 1, true, false, false, 2450};
            break;
        case RenderingMode::Fade:
            row = {5, 10, 0, false, true, false, 3000};
            break;
        case RenderingMode::Transparent:
            row = {1, 10, 0, false, false, true, 3000};
            break;
        default:
            return;
    }
    m.SetFloat("_SrcBlend", row.src);
    m.SetFloat("_DstBlend", row.dst);
    m.SetFloat("_ZWrite", row.zWrite);
    const auto keyword = [&m](const char* k, bool on) {
        if (on) {
            m.EnableKeyword(k);
        } else {
            m.DisableKeyword(k);
        }
    };
    // All three keywords are written in every mode, so that none stays on from an earlier one:
    // going from Fade to Cutout clears _ALPHABLEND_ON, sets _ALPHATEST_ON and moves the queue from
    // 3000 to 2450.
    keyword("_ALPHATEST_ON", row.test);
    keyword("_ALPHABLEND_ON", row.blend);
    keyword("_ALPHAPREMULTIPLY_ON", row.premultiply);
    m.renderQueue = row.queue;
}

void CopyRectTransform(platform::RectTransform& dst, const platform::RectTransform& src) {
    dst.SetPivot(src.pivot());
    dst.SetAnchorMin(src.anchorMin());
    dst.SetAnchorMax(src.anchorMax());
    // Offsets are measured from the anchors, so they go last, once the anchors have their final
    // values. Scale and rotation are not copied.
    dst.SetOffsetMin(src.offsetMin());
    dst.SetOffsetMax(src.offsetMax());
}

platform::Image* CreateImageObject(const std::string& spriteName, platform::Object* parent) {
    platform::Object* o = NewSceneObject(spriteName, parent);
    platform::RectTransform::Of(*o);
    auto* img = o->AddComponent<platform::Image>();
    img->SetSprite(CUI::GetSprite(spriteName));
    return img;
}

glm::vec3 RootCanvasScale() {
    if (CCanvas* c = CUI::canvas.Get()) return c->transform().localScale();
    // While the UI has no bound canvas, the first root canvas found stands in, and with none the
    // scale is 1.
    const auto roots = platform::Canvas::RootCanvases();
    return roots.empty() ? glm::vec3(1.0f) : roots.front()->transform().localScale();
}

bool IsScreenPointInCanvasRect(glm::vec2 m, const glm::vec3& p, const platform::Rect& rc) {
    const glm::vec3 s = RootCanvasScale();
    // With scale 2, p.x = 100 and rc running from -50 to 50, x is accepted from 0 to 200, both
    // ends included.
    return p.x + rc.xMin() * s.x <= m.x && m.x <= p.x + rc.xMax() * s.x &&
           p.y + rc.yMin() * s.y <= m.y && m.y <= p.y + rc.yMax() * s.y;
}

void RemoveAllChildren(platform::Object* parent) {
    RemoveAllChildrenWithout(parent, nullptr);
}

void RemoveAllChildrenNoImmediate(platform::Object* parent) {
    RemoveAllChildren(parent);
}

void RemoveAllChildrenImmediate(platform::Object* parent) {
    if (!parent) return;
    for (std::size_t i = parent->childCount(); i-- > 0;) {
        // Children leave the list as they are destroyed, so going from the end keeps the lower
        // indices valid. The count is checked again in case one destruction removed more than one
        // child.
        if (i < parent->childCount()) platform::DestroyImmediate(parent->child(i));
    }
}

void RemoveAllChildrenWithout(platform::Object* parent, const platform::Object* kept) {
    if (!parent) return;
    for (std::size_t i = parent->childCount(); i-- > 0;) {
        platform::Object* c = parent->child(i);
        // The child is still there until the frame ends, so code that refills parent right away
        // can meet old and new children together; RemoveAllChildrenImmediate avoids that.
        if (c != kept) platform::Destroy(c);
    }
}

void RemoveChild(platform::Object* child) {
    if (child) platform::Destroy(child);
}

}  // namespace CUtil
