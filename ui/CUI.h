#pragma once
// The static UI facade: binds the root canvas, creates panels from templates
// into layers, finds them by type, fake-hides and shows, forwards tips.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/CCallbacker.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Object.h"
#include "ui/CCanvas.h"

class CLoadingUI;
class CItemPopupTips;
class CScrollViewClicker;
namespace platform {
class Image;
}

class CUI {
public:
    static constexpr int LAYER_ENTRY_LAYER = 0;
    static constexpr int LAYER_BAT_HPBAR = 1;
    static constexpr int LAYER_BAT_EFFECT_2D = 2;
    static constexpr int LAYER_BAT_NUM = 3;
    static constexpr int LAYER_SCENE_UI = 4;
    static constexpr int LAYER_SCENE_EFFECT = 5;
    static constexpr int LAYER_SCENE_DYNAMIC_UI = 6;
    static constexpr int LAYER_SCENE_JIAOHU_UI = 7;
    static constexpr int LAYER_UI_LAYER1 = 8;
    static constexpr int LAYER_UI_LAYER2 = 9;
    static constexpr int LAYER_UI_LAYER3 = 10;
    static constexpr int LAYER_UI_COVER = 11;
    static constexpr int LAYER_MSG_BOX = 12;
    static constexpr int LAYER_GUIDE = 13;
    static constexpr int LAYER_TIPS = 14;
    static constexpr int LAYER_TOP = 15;
    static constexpr int LAYER_DEBUG_INFO = 16;
    static constexpr int MAX_LAYER_COUNT = CCanvas::MAX_LAYER_COUNT;

    // The root canvas, bound by InitCUI for the whole run.
    static platform::Handle<CCanvas> canvas;

    // Where the loading panel's template lies; it is read before the preload list.
    static constexpr const char* kLoadingUIPath = "Prefabs/UI/CLoadingUI";
    static constexpr const char* kCanvasPath = "Prefabs/UI/CCanvas";

    // Binds the scene's "CCanvas", creating it from its template when absent, and points
    // the tips and the templates' sprite names at the UI.
    static void InitCUI();
    // The sprite of that name from the resource cache; never null (the placeholder).
    static std::shared_ptr<platform::Sprite> GetSprite(const std::string& name);
    // How templates' sprite names resolve: through GetSprite once the UI atlas is
    // cached; before that (the canvas and the loading panel) they draw in plain colour.
    static std::shared_ptr<const platform::Sprite> LookupTemplateSprite(const std::string& name);
    // An image object made in code, logged as an error: screens are to use templates.
    static platform::Image* CreateImage(const std::string& name, platform::Transform* parent);
    // Adds a list-item clicker with that press scale and callback to go; the callback's
    // parameter list holds objs in order, or is left out when objs is empty.
    static CScrollViewClicker* AddScrollViewClicker(platform::Object* go, float scale,
                                                    CCallbacker::CallbackFunc cb,
                                                    const std::vector<std::any>& objs = {});
    // A new instance of the named template under parent, named after the template.
    static platform::Object* Create(const std::string& name, platform::Transform* parent);
    static platform::Object* Create(const std::string& name, int layerIndex);
    // As Create, answering the root's T (added when the root has none).
    template <typename T>
    static T* Create(const std::string& name, platform::Transform* parent) {
        return RootComponent<T>(Create(name, parent));
    }
    template <typename T>
    static T* Create(const std::string& name, int layerIndex) {
        return RootComponent<T>(Create(name, layerIndex));
    }
    // The loading panel on the top layer, from its template file directly.
    static CLoadingUI* StartLoadingUI();
    static void PopupTips(const std::string& text);
    static CItemPopupTips* PopupTipsItem(platform::Object* go, const std::string& text);

    // The first T on the layer object or below it (depth first, active only).
    template <typename T>
    static T* GetUI(int layerIndex) {
        platform::Object* layer = LayerForLookup(layerIndex);
        return layer ? layer->GetComponentInChildren<T>() : nullptr;
    }
    template <typename T>
    static std::vector<T*> GetUIs(int layerIndex) {
        platform::Object* layer = LayerForLookup(layerIndex);
        return layer ? layer->GetComponentsInChildren<T>() : std::vector<T*>{};
    }

    static bool IsFakeShowed(const platform::Object* o);
    static bool IsFakeHided(const platform::Object* o);
    static void FakeHideTransform(platform::Object* o);
    static void FakeShowTransform(platform::Object* o);
    static void FakeHideTransformDoAlpha(platform::Object* o);
    static void FakeShowTransformDoAlpha(platform::Object* o);
    static bool IsNoUI();
    // Does nothing; panels call it at every wake-up.
    static void ClearTipsItem() {}

private:
    template <typename T>
    static T* RootComponent(platform::Object* o) {
        if (!o) return nullptr;
        T* t = o->GetComponent<T>();
        return t ? t : o->AddComponent<T>();
    }
    // The layer of the root canvas, logging "Can not get layer index==" when absent.
    static platform::Object* LayerForLookup(int layerIndex);
};
