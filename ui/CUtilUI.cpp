#include "ui/CUtilUI.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUI.h"

namespace CUtil {

platform::Object* GetTransformInChildren(platform::Object* root, std::string_view path) {
    platform::Object* at = root;
    std::size_t from = 0;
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

platform::Image* CreateImageObject(const std::string& spriteName, platform::Object* parent) {
    platform::Object* o = NewSceneObject(spriteName, parent);
    platform::RectTransform::Of(*o);
    auto* img = o->AddComponent<platform::Image>();
    img->SetSprite(CUI::GetSprite(spriteName));
    return img;
}

glm::vec3 RootCanvasScale() {
    if (CCanvas* c = CUI::canvas.Get()) return c->transform().localScale();
    const auto roots = platform::Canvas::RootCanvases();
    return roots.empty() ? glm::vec3(1.0f) : roots.front()->transform().localScale();
}

bool IsScreenPointInCanvasRect(glm::vec2 m, const glm::vec3& p, const platform::Rect& rc) {
    const glm::vec3 s = RootCanvasScale();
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
        if (i < parent->childCount()) platform::DestroyImmediate(parent->child(i));
    }
}

void RemoveAllChildrenWithout(platform::Object* parent, const platform::Object* kept) {
    if (!parent) return;
    for (std::size_t i = parent->childCount(); i-- > 0;) {
        platform::Object* c = parent->child(i);
        if (c != kept) platform::Destroy(c);
    }
}

void RemoveChild(platform::Object* child) {
    if (child) platform::Destroy(child);
}

}  // namespace CUtil
