/*
 * Fills and empties the layers of a layered icon. A setter passes its layer to Clear, which drops
 * the old children, then builds the new image, masked pair, text or bar under it. Positions are
 * anchors, fractions of the layer, so content follows the icon's size. A layer the template lacks
 * comes back null from Clear, and the setter then builds nothing. Old children can outlive Clear
 * until the end of the frame, which matters to code that looks into a layer right after a setter.
 */
#include "ui/CIconEx.h"

#include <algorithm>
#include <string>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"
#include "ui/CIcon.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

// The first image on o or below it, in hierarchy order, skipping content already
// on its way out this frame.
platform::Image* FirstLiveImage(const platform::Object& o) {
    // After a setter in the same frame the removed image can still stand before its replacement;
    // without this test a colour would go to the old one. An inactive object is skipped with
    // everything below it.
    if (o.IsDestroyPending() || !o.activeSelf()) return nullptr;
    if (auto* img = o.GetComponent<platform::Image>()) return img;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (platform::Image* img = FirstLiveImage(*o.child(i))) return img;
    return nullptr;
}

}  // namespace

// The share becomes the mask's right anchor: 30 of 120 gives 0.25, the left quarter of its parent.
// It is not clamped here; SetCombineBar caps its value before calling.
void CCombineBar::SetProgress(int current, int total, const std::string&) {
    platform::RectTransform* mask = progressMask.Get();
    if (!mask) return;
    // A bar without a total is drawn empty rather than at an infinite share.
    const float share = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f;
    CLayeredIcon::Stretch(*mask, {0, 0}, {share, 1});
}

// Has to run before the new content is built: afterwards it would remove that content as well.
platform::RectTransform* CLayeredIcon::Clear(
    const platform::Handle<platform::RectTransform>& layer) {
    platform::RectTransform* rt = layer.Get();
    if (rt) CUtil::RemoveAllChildren(&rt->object());
    return rt;
}

// Offsets are distances from the anchors, so at zero the edges lie on the anchors: in a layer of
// 200 by 200, {0.1, 0.7} to {0.9, 0.925} covers x 20 to 180 and y 140 to 185.
void CLayeredIcon::Stretch(platform::RectTransform& rt, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
}

// layer must not be null, so test the result of Clear first.
template <class G>
G* CLayeredIcon::AddStretched(platform::RectTransform* layer, const char* name, glm::vec2 anchorMin,
                              glm::vec2 anchorMax) {
    auto* g = CUtil::NewSceneObjectWithComponent<G>(name, &layer->object());
    g->raycastTarget = false;
    Stretch(g->rectTransform(), anchorMin, anchorMax);
    g->transform().SetLocalScale(glm::vec3(1.0f));
    return g;
}

// A Mask clips its children to the shape of its own graphic, so the image has to be created under
// the mask object. Both pointers are set on return; the sprites are left to the caller.
template <class G>
void CLayeredIcon::AddMasked(platform::RectTransform* layer, const char* name,
                             platform::Image*& imageMask, G*& image) {
    imageMask = CUtil::NewSceneObjectWithComponent<platform::Image>("ImageMask", &layer->object());
    imageMask->raycastTarget = false;
    Stretch(imageMask->rectTransform(), {0, 0}, {1, 1});
    imageMask->object().AddComponent<platform::Mask>()->showMaskGraphic = false;
    image = CUtil::NewSceneObjectWithComponent<G>(name, &imageMask->object());
    image->raycastTarget = false;
    Stretch(image->rectTransform(), {0, 0}, {1, 1});
}

// The template bodies are in this source file, so other sources can link only to the types
// instantiated here; another G needs a further line.
template platform::Image* CLayeredIcon::AddStretched<platform::Image>(platform::RectTransform*,
                                                                      const char*, glm::vec2,
                                                                      glm::vec2);
template platform::RawImage* CLayeredIcon::AddStretched<platform::RawImage>(
    platform::RectTransform*, const char*, glm::vec2, glm::vec2);
template void CLayeredIcon::AddMasked<platform::Image>(platform::RectTransform*, const char*,
                                                       platform::Image*&, platform::Image*&);
template void CLayeredIcon::AddMasked<platform::RawImage>(platform::RectTransform*, const char*,
                                                          platform::Image*&, platform::RawImage*&);

platform::Image* CLayeredIcon::AddImageTo(platform::RectTransform* layer, glm::vec2 anchorMin,
                                          glm::vec2 anchorMax) {
    return AddStretched<platform::Image>(layer, "Image", anchorMin, anchorMax);
}

platform::Image* CLayeredIcon::AddImageTo(platform::RectTransform* layer) {
    return AddImageTo(layer, {0, 0}, {1, 1});
}

void CLayeredIcon::AddImageTo(platform::RectTransform* layer, platform::Image*& imageMask,
                              platform::Image*& image) {
    AddMasked(layer, "Image", imageMask, image);
}

// The spaces are fractions: 0.1 leaves a tenth of the layer free on each side. The result is null
// without the resources, the template or its Text.
platform::Text* CLayeredIcon::AddTextTo(platform::RectTransform* layer, float spacePercentX,
                                        float spacePercentY) {
    CResources* res = CMain::resources;
    platform::Object* o =
        res ? res->InstantiateResource("DefaultNormalText", &layer->transform()) : nullptr;
    platform::Text* text = o ? o->GetComponent<platform::Text>() : nullptr;
    if (!text) return nullptr;
    text->raycastTarget = false;
    Stretch(platform::RectTransform::Of(*o), {spacePercentX, spacePercentY},
            {1 - spacePercentX, 1 - spacePercentY});
    return text;
}

void CLayeredIcon::FullImage(const platform::Handle<platform::RectTransform>& layer,
                             const std::string& spriteName) {
    if (platform::RectTransform* rt = Clear(layer))
        AddImageTo(rt)->SetSprite(CUI::GetSprite(spriteName));
}

// Accepts a null layer, so setters can pass the result of Clear untested. alignment must hold a
// TextAnchor value, as it is cast back below.
platform::RichText* CLayeredIcon::TextIn(platform::RectTransform* layer, const char* templ,
                                         const std::string& str, int alignment, glm::vec2 anchorMin,
                                         glm::vec2 anchorMax) {
    if (!layer) return nullptr;
    auto* label = CUI::Create<platform::RichText>(templ, &layer->transform());
    if (!label) {
        CDebug::LogErrorFormat("text template missing: {0}", templ);
        return nullptr;
    }
    label->SetText(str);
    label->alignment = static_cast<platform::TextAnchor>(alignment);
    Stretch(label->rectTransform(), anchorMin, anchorMax);
    return label;
}

void CLayeredIcon::SetBackgroundU2D(const std::string& spriteName) {
    FullImage(layerBg, spriteName);
}
void CLayeredIcon::SetForegroundU2D(const std::string& spriteName) {
    FullImage(layerFg, spriteName);
}
void CLayeredIcon::SetTopTextBackground(const std::string& spriteName) {
    FullImage(layerTopTextBg, spriteName);
}

platform::Image* CLayeredIcon::SetImageU2D(const std::string& spriteName,
                                           const std::string& maskSpriteName) {
    return SetImageU2D(CUI::GetSprite(spriteName), maskSpriteName);
}

template <class G>
G* CLayeredIcon::NewContent(const std::string& maskSpriteName, const char* maskedName) {
    platform::RectTransform* rt = Clear(layerContent);
    if (!rt) return nullptr;
    // Without a valid mask name maskedName is unused and G lies directly in the layer; with one, G
    // lies inside the mask, whose shape stays when G's picture changes.
    if (!CUtil::ValidString(maskSpriteName)) return AddStretched<G>(rt, "Image", {0, 0}, {1, 1});
    platform::Image* mask = nullptr;
    G* image = nullptr;
    AddMasked(rt, maskedName, mask, image);
    mask->SetSprite(CUI::GetSprite(maskSpriteName));
    return image;
}

template platform::Image* CLayeredIcon::NewContent<platform::Image>(const std::string&,
                                                                    const char*);
template platform::RawImage* CLayeredIcon::NewContent<platform::RawImage>(const std::string&,
                                                                          const char*);

platform::Image* CLayeredIcon::SetImageU2D(std::shared_ptr<platform::Sprite> sprite,
                                           const std::string& maskSpriteName) {
    platform::Image* image = NewContent<platform::Image>(maskSpriteName, "Image");
    if (image) image->SetSprite(std::move(sprite));
    return image;
}

void CLayeredIcon::SetTopText(const std::string& str) {
    TextIn(Clear(layerTopText), "DefaultOutlineArtText", str,
           static_cast<int>(platform::TextAnchor::LowerCenter), {0.1f, 0.7f}, {0.9f, 0.925f});
}

// percent is a share where 1 means full. It is capped at 1 and cut, not rounded, to hundredths:
// 0.456 becomes 45 of 100 and 1.2 becomes 100 of 100.
void CLayeredIcon::SetCombineBar(float percent) {
    platform::RectTransform* rt = Clear(layerCombineBar);
    CResources* res = CMain::resources;
    if (!rt || !res) return;
    platform::Object* o = res->InstantiateResource("CCombineBar", &rt->transform());
    if (!o) return;
    Stretch(platform::RectTransform::Of(*o), {0.07f, 0.07f}, {0.93f, 0.3f});
    if (auto* bar = o->GetComponent<CCombineBar>())
        bar->SetProgress(static_cast<int>(std::min(1.0f, percent) * 100), 100, std::string());
}

void CLayeredIcon::ShowRedPoint() {
    if (platform::RectTransform* rt = Clear(layerRedPoint))
        AddImageTo(rt, {0.7f, 0.7f}, {1, 1})->SetSprite(CUI::GetSprite("redpoint_u2d"));
}
void CLayeredIcon::HideRedPoint() {
    Clear(layerRedPoint);
}
void CLayeredIcon::ShowNewPoint() {
    if (platform::RectTransform* rt = Clear(layerNewPoint))
        AddImageTo(rt, {0.4f, 0.7f}, {1, 1})->SetSprite(CUI::GetSprite("newpoint_u2d"));
}
void CLayeredIcon::HideNewPoint() {
    Clear(layerNewPoint);
}
// Showing means drawing item_cannot_select_cover over the layer; HideEnabledPanel takes that cover
// away.
void CLayeredIcon::ShowEnabledPanel() {
    FullImage(layerSelectable, "item_cannot_select_cover");
}
void CLayeredIcon::HideEnabledPanel() {
    Clear(layerSelectable);
}
void CLayeredIcon::HideSelected() {
    Clear(layerSelected);
}

bool CLayeredIcon::IsShowRedPoint() const {
    const platform::RectTransform* rt = layerRedPoint.Get();
    return rt && rt->object().childCount() > 0;
}
bool CLayeredIcon::IsShowNewPoint() const {
    const platform::RectTransform* rt = layerNewPoint.Get();
    return rt && rt->object().childCount() > 0;
}

// Tints the image now in the layer. SetForegroundU2D builds a new one that does not inherit the
// colour, so set the sprite first and the colour after it.
void CLayeredIcon::SetForegroundColor(const platform::Color& col) {
    platform::RectTransform* rt = layerFg.Get();
    platform::Image* img = rt ? FirstLiveImage(rt->object()) : nullptr;
    if (!img) {
        CDebug::Log("CIconEx foreground no Image");
        return;
    }
    img->color = col;
}

void CLayeredIcon::SetBackgroundColor(const platform::Color& col) {
    platform::RectTransform* rt = layerBg.Get();
    platform::Image* img = rt ? FirstLiveImage(rt->object()) : nullptr;
    if (!img) {
        CDebug::Log("CIconEx background no Image");
        return;
    }
    // The alpha of col is ignored: the background gets a fixed 80/255, about 0.31, whatever colour
    // is passed.
    img->color = platform::Color(col.r, col.g, col.b, 80.0f / 255.0f);
}

void CLayeredIcon::EnableClick(bool flag) {
    CUtil::EnableIconClick(object(), flag);
}

// Stretch would zero the offsets, so they are set here, half of the growth on each side. With
// addWidth 20 they are -10 and +10, which makes the icon 120 wide in a parent of 100.
void CLayeredIcon::SetSizeAdd(float addWidth, float addHeight) {
    platform::RectTransform& rt = platform::RectTransform::Of(object());
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({-addWidth / 2, -addHeight / 2});
    rt.SetOffsetMax({addWidth / 2, addHeight / 2});
}

// The bottom right text uses the same strip in a layer of its own, so setting one leaves the other
// in place.
void CIconEx::SetBottomText(const std::string& str) {
    TextIn(Clear(layerBottomText), "DefaultOutlineArtText", str,
           static_cast<int>(platform::TextAnchor::LowerCenter), {0.1f, 0.075f}, {0.9f, 0.3f});
}

void CIconEx::SetBottomRightText(const std::string& str) {
    TextIn(Clear(layerBottomRightText), "DefaultOutlineArtText", str,
           static_cast<int>(platform::TextAnchor::LowerRight), {0.1f, 0.075f}, {0.9f, 0.3f});
}

// Selection, formation mark and puzzle cover each have their own layer, so they can show together
// and be hidden one by one.
void CIconEx::ShowSelected() {
    FullImage(layerSelected, "item_selected_cover");
}
void CIconEx::ShowFormationMark() {
    FullImage(layerFormationCover, "hero_icon_formation_cover");
}
void CIconEx::HideFormationMark() {
    Clear(layerFormationCover);
}
void CIconEx::ShowPuzzlePoint() {
    FullImage(layerPuzzleCover, "item_puzzle_cover");
}
void CIconEx::HidePuzzlePoint() {
    Clear(layerPuzzleCover);
}

// With 50 the text is 50/100 in red colour tags and the bar is half full; with 120 it is 120/100
// without tags and the bar stays full, since SetCombineBar caps the share. A text set earlier
// through SetBottomText is replaced.
void CIconEx::SetPuzzleCount(int cnt) {
    std::string text = std::to_string(cnt) + "/100";
    if (cnt < 100) text = "<color=#FF0000>" + text + "</color>";
    SetBottomText(text);
    SetCombineBar(static_cast<float>(cnt) / 100.0f);
}

PLATFORM_COMPONENT(CCombineBar, "CCombineBar", t.Field("progressBg", &CCombineBar::progressBg);
                   t.Field("progressFg", &CCombineBar::progressFg);
                   t.Field("progressMask", &CCombineBar::progressMask));
// The macro registers the shared layers and the lines after it those of CIconEx itself. A new
// layer handle needs a line in one of the two places.
PLATFORM_COMPONENT(CIconEx, "CIconEx", CARDGAME_LAYERED_ICON_FIELDS(CIconEx);
                   t.Field("layerPuzzleCover", &CIconEx::layerPuzzleCover);
                   t.Field("layerFormationCover", &CIconEx::layerFormationCover));
