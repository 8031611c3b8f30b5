/*
 * Builds an icon from optional parts that are created from templates the first time a setter needs
 * them and reused afterwards. The background, frame, check and text setters go through Part, which
 * fills the part's handle, places it among its siblings and has Restack repair the drawing order.
 * Text styling acts only on a label that already exists, so set the text first. The red point is
 * made separately and waits for OnStart.
 */
#include "ui/CIcon.h"

#include <algorithm>
#include <vector>

#include "core/CDebug.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CImageClicker.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

void CImage::SetImage(const std::string& spriteName) {
    platform::Image* img = image.Get();
    if (!img) return;
    img->SetSprite(CUI::GetSprite(spriteName));
    // An unknown sprite name leaves the sprite null, so a placeholder is shown instead of an empty
    // image.
    if (!img->sprite) img->SetSprite(CUI::GetSprite("item_miss"));
}

void CImage::SetAlpha(float a) {
    // Also resets any tint to white, not just the alpha.
    if (platform::Image* img = image.Get()) img->color = platform::Color(1, 1, 1, a);
}

// Repositions and restacks on each call, even for an existing part. Returns null when the template
// is missing, so callers must test the result.
template <typename T>
T* CIcon::Part(platform::Handle<T>& slot, const char* templ, int siblingPos) {
    T* part = slot.Get();
    if (!part) {
        part = CUI::Create<T>(templ, &transform());
        if (!part) {
            CDebug::LogErrorFormat("CIcon part template missing: {0}", templ);
            return nullptr;
        }
        // The slot must be filled before Restack, which finds the parts through these handles.
        slot = part;
    }
    part->object().SetSiblingIndex(siblingPos);
    Restack();
    return part;
}

void CIcon::Restack() {
    // A fixed position beyond the sibling count puts a part last, so parts made in
    // reverse order would stack wrongly; among the places the parts hold, they are
    // ordered by their positions.
    struct Entry {
        platform::Object* o;
        int pos;
    };
    std::vector<Entry> parts;
    auto add = [&](platform::Component* c, int pos) {
        if (c) parts.push_back({&c->object(), pos});
    };
    add(imageBackground.Get(), kBackgroundPos);
    add(imageFrame.Get(), kFramePos);
    add(textBottomRight.Get(), kTextPos);
    add(textBottom.Get(), kTextPos);
    add(textTop.Get(), kTextPos);
    add(imageCheck.Get(), kCheckPos);
    // If the part with the lower position sits at sibling 1 and the other at 0, the sorted places
    // are {0, 1} and the two swap.
    std::vector<int> places;
    for (const Entry& e : parts) places.push_back(e.o->siblingIndex());
    std::sort(places.begin(), places.end());
    std::stable_sort(parts.begin(), parts.end(), [](const Entry& a, const Entry& b) {
        // The three texts share kTextPos, so ties keep their current sibling order.
        return a.pos != b.pos ? a.pos < b.pos : a.o->siblingIndex() < b.o->siblingIndex();
    });
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i].o->SetSiblingIndex(places[i]);
}

void CIcon::SetBackground(const std::string& spriteName) {
    if (platform::Image* img = Part(imageBackground, "CIconBg", kBackgroundPos))
        img->SetSprite(CUI::GetSprite(spriteName));
}

void CIcon::SetFrame(const std::string& spriteName) {
    if (platform::Image* img = Part(imageFrame, "CIconF", kFramePos))
        img->SetSprite(CUI::GetSprite(spriteName));
}

void CIcon::SetCheck(bool flag) {
    if (flag) {
        if (platform::Image* img = Part(imageCheck, "CIconF", kCheckPos))
            img->SetSprite(CUI::GetSprite("icon_item_check"));
        return;
    }
    if (platform::Image* img = imageCheck.Get()) platform::Scene::Current().Destroy(&img->object());
    // Empties the slot so that the next SetCheck(true) builds a new part.
    imageCheck.Reset();
}

platform::RichText* CIcon::TextPart(platform::Handle<platform::RichText>& slot, const char* templ,
                                    const std::string& str) {
    platform::RichText* label = Part(slot, templ, kTextPos);
    if (label) label->SetText(str);
    return label;
}

void CIcon::SetBottomRightText(const std::string& str) {
    TextPart(textBottomRight, "CIconBRT", str);
}
void CIcon::SetBottomText(const std::string& str) {
    TextPart(textBottom, "CIconBT", str);
}
void CIcon::SetTopText(const std::string& str) {
    TextPart(textTop, "CIconTT", str);
}

// Does nothing until SetBottomText has made the label. Auto-sizing is switched off because it
// would override the fixed size.
void CIcon::SetBottomTextSize(int size) {
    if (platform::RichText* l = textBottom.Get()) {
        l->autoSize = false;
        l->fontSize = static_cast<float>(size);
    }
}

void CIcon::SetTopTextSize(int size) {
    if (platform::RichText* l = textTop.Get()) {
        l->autoSize = false;
        l->fontSize = static_cast<float>(size);
    }
}

void CIcon::SetBottomTextColor(const platform::Color& col) {
    if (platform::RichText* l = textBottom.Get()) l->color = col;
}

void CIcon::OffsetBottomText(float offsetX, float offsetY) {
    if (platform::RichText* l = textBottom.Get()) {
        platform::Transform& t = l->transform();
        // Offsets add up: two calls with 5 move the text by 10.
        t.SetLocalPosition(t.localPosition() + glm::vec3(offsetX, offsetY, 0));
    }
}

// Switches one clicker at most: the scroll-view clicker wins when an object has both.
void CUtil::EnableIconClick(platform::Object& o, bool flag) {
    if (auto* c = o.GetComponent<CScrollViewClicker>())
        c->SetEnabled(flag);
    else if (auto* b = o.GetComponent<CImageClicker>())
        b->SetEnabled(flag);
}

void CIcon::EnableClick(bool flag) {
    CUtil::EnableIconClick(object(), flag);
}

void CIcon::SetRedPoint(bool flag) {
    if (!flag) {
        if (platform::Image* p = imageRedPoint.Get())
            platform::Scene::Current().Destroy(&p->object());
        imageRedPoint.Reset();
        return;
    }
    // Before the start the request is only remembered; OnStart sets bStarted first, so its
    // repeated call gets past this test.
    if (!bStarted) {
        bAsyncSetRedPointTrue = true;
        return;
    }
    // A second request keeps the existing point instead of stacking another.
    if (imageRedPoint.Get()) return;
    platform::Image* p = CUtil::CreateImageObject("redpoint_u2d", &object());
    // Half the size from the origin: a 120 by 100 icon puts the point at (60, 50), its top-right
    // corner when the pivot is central.
    const glm::vec2 size = platform::RectTransform::Of(object()).rect().size();
    p->transform().SetLocalPosition({size.x / 2, size.y / 2, 0});
    p->transform().SetLocalScale(glm::vec3(0.3f));
    imageRedPoint = p;
}

void CIcon::OnStart() {
    bStarted = true;
    if (bAsyncSetRedPointTrue) SetRedPoint(true);
}

PLATFORM_COMPONENT(CImage, "CImage", t.Field("image", &CImage::image));
PLATFORM_COMPONENT(CIcon, "CIcon", t.Field("image", &CIcon::image));
PLATFORM_COMPONENT(CSkillIcon, "CSkillIcon", t.Field("image", &CSkillIcon::image));
