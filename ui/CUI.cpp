/*
 * Finds or builds the root canvas, creates UI objects under its layers, hides and shows objects by
 * moving them, and raises tips. InitCUI comes first: layer lookups go through the canvas handle it
 * fills, and until then they log and give null. It also installs the hooks through which
 * CResources, CUtil and images call back into this class.
 */
#include "ui/CUI.h"

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/CLoadingUI.h"
#include "ui/CPopupTips.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CUtilUI.h"

platform::Handle<CCanvas> CUI::canvas;

namespace {
// Hiding moves an object 100000 to the left, and the limit tells the two states apart: x = 50
// becomes -99950, below -90000, and showing brings back 50. This holds while shown objects keep x
// above -90000 and below 10000.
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

// The check makes repeated hiding harmless; a second shift would put the object beyond what one
// show can undo. The object stays active, so its components go on running.
void CUI::FakeHideTransform(platform::Object* o) {
    glm::vec3 p = o->transform().localPosition();
    if (p.x > kFakeLimit) {
        p.x -= kFakeShift;
        o->transform().SetLocalPosition(p);
    }
}

// Moves back only what lies below the limit, so an object already shown keeps its place. Floats
// near -100000 are 1/128 apart, so a fractional x can come back slightly rounded.
void CUI::FakeShowTransform(platform::Object* o) {
    glm::vec3 p = o->transform().localPosition();
    if (p.x < kFakeLimit) {
        p.x += kFakeShift;
        o->transform().SetLocalPosition(p);
    }
}

// The alpha is written even when the object was already moved away; without a CanvasGroup the move
// alone hides it.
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
    // Without a canvas the answer is true, so callers need no check of their own.
    return !c || c->IsNoUI();
}

void CUI::InitCUI() {
    // A canvas already in the scene is taken over, so a second call does not build another.
    if (platform::Object* o = platform::Scene::Current().Find("CCanvas"))
        canvas = o->GetComponent<CCanvas>();
    if (!canvas.Get()) {
        CResources* res = CMain::resources;
        if (res && res->GetPrefabCached("CCanvas")) {
            canvas = Create<CCanvas>("CCanvas", static_cast<platform::Transform*>(nullptr));
        } else if (auto templ = platform::Assets::LoadTemplate(kCanvasPath)) {
            // At boot the preload list is not read yet: the file is read directly.
            platform::Object* o = platform::Instantiate(*templ, nullptr);
            // The name has to match the Find above, or a later InitCUI would miss this canvas and
            // build a second.
            o->SetName("CCanvas");
            canvas = RootComponent<CCanvas>(o);
        } else {
            CDebug::LogErrorFormat("CCanvas can not load: {0}", kCanvasPath);
        }
    }
    // The hooks are set whether or not a canvas was obtained.
    CResources::popupTips = [](const std::string& text) { PopupTips(text); };
    CUtil::popupTipsItemHook = [](platform::Object* target, const std::string& text) {
        PopupTipsItem(target, text);
    };
    CUtil::WireHubHooks();
    platform::Image::SetSpriteLookup(
        [](std::string_view name) { return LookupTemplateSprite(std::string(name)); });
}

std::shared_ptr<platform::Sprite> CUI::GetSprite(const std::string& name) {
    return CResources::SafeGetSprite(name);
}

std::shared_ptr<const platform::Sprite> CUI::LookupTemplateSprite(const std::string& name) {
    CResources* res = CResources::instance;
    // Without the atlas every name would end as the placeholder, with a tip per image.
    if (!res || !res->GetPrefabCached<CResources::AtlasPtr>(CResources::kAtlasKey)) return nullptr;
    return GetSprite(name);
}

// Logs an error that images belong in templates, but still builds and returns one. With a null
// parent it becomes a scene root.
platform::Image* CUI::CreateImage(const std::string& name, platform::Transform* parent) {
    CDebug::LogError("CUI::CreateImage: 不要在代码中创建图片, 请使用模板 (Prefab)");
    platform::Object* o =
        platform::Scene::Current().CreateObject(name, parent ? &parent->object() : nullptr);
    platform::RectTransform::Of(*o);
    auto* img = o->AddComponent<platform::Image>();
    // Keeps the image from catching pointer events meant for what lies beneath it.
    img->raycastTarget = false;
    return img;
}

// Adds just the item's side of clicking: presses arrive through a CScrollViewClickerSupport on the
// same object or one above it. An empty objs is handed on as null.
CScrollViewClicker* CUI::AddScrollViewClicker(platform::Object* go, float scale,
                                              CCallbacker::CallbackFunc cb,
                                              const std::vector<std::any>& objs) {
    if (!go) return nullptr;
    auto* clicker = go->AddComponent<CScrollViewClicker>();
    clicker->SetScale(scale);
    clicker->SetCallback(std::move(cb), objs.empty() ? nullptr : &objs);
    return clicker;
}

platform::Object* CUI::Create(const std::string& name, platform::Transform* parent) {
    CResources* res = CMain::resources;
    platform::Object* o = res ? res->InstantiateResource(name, parent) : nullptr;
    // Instances get the plain name they were asked for, whatever the template's root is called.
    if (o) o->SetName(name);
    return o;
}

platform::Object* CUI::Create(const std::string& name, int layerIndex) {
    platform::Object* layer = LayerForLookup(layerIndex);
    // A missing layer ends in null here; passing a null parent on would ask for an object outside
    // the layers, as InitCUI does for the canvas itself.
    return layer ? Create(name, &layer->transform()) : nullptr;
}

CLoadingUI* CUI::StartLoadingUI() {
    // Loaded straight from its path and not through CMain::resources, so it can appear before
    // those are set up. A canvas with the top layer is still needed.
    auto templ = platform::Assets::LoadTemplate(kLoadingUIPath);
    platform::Object* layer = LayerForLookup(LAYER_TOP);
    if (!templ || !layer) {
        CDebug::LogErrorFormat("CLoadingUI can not load: {0}", kLoadingUIPath);
        return nullptr;
    }
    platform::Object* o = platform::Instantiate(*templ, layer);
    return o ? o->GetComponent<CLoadingUI>() : nullptr;
}

void CUI::PopupTips(const std::string& text) {
    // One container serves all tips: it is looked up first and created on the same layer when
    // absent. If neither works, the text is dropped.
    CPopupTipsContainer* c = GetUI<CPopupTipsContainer>(LAYER_TIPS);
    if (!c) c = Create<CPopupTipsContainer>("CPopupTipsContainer", LAYER_TIPS);
    if (c) c->PopupTips(text);
}

// Like PopupTips it reuses one object, so a new call goes to the tip already there. Returns null
// when no tip could be found or created.
CItemPopupTips* CUI::PopupTipsItem(platform::Object* go, const std::string& text) {
    CItemPopupTips* tip = GetUI<CItemPopupTips>(LAYER_TIPS);
    if (!tip) tip = Create<CItemPopupTips>("CItemPopupTips", LAYER_TIPS);
    if (tip) tip->PopTips(go, text);
    return tip;
}
