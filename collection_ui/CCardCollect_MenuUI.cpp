/*
 * Hands the menu's first button to the guide and gives the type tabs their two looks. A tab's look
 * is a constant record of sprite, alpha, size and label style; SetCheck copies one of the two
 * records onto the image and label, so no value of the previous look stays behind.
 */
#include "collection_ui/CCardCollect_MenuUI.h"

#include "collection_ui/CCardStarListItem.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CImageClicker.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

// ---- menu ----

void CCardCollect_MenuUI::OnButtonsShown() {
    CImageClicker* autoButton = GetButtonClicker(0);
    // Both guide names are given the same button, so either guide can point at it.
    CNewCommerGuide::Guide(kGuideAuto, autoButton);
    CNewCommerGuide::Guide(kGuideAuto2, autoButton);
}

// ---- type tab ----

namespace {

// A field added here has to be set in both constants and applied in SetCheck, or the tab keeps it
// from one look to the next.
struct TabLook {
    const char* sprite;
    float alpha;
    glm::vec2 size;
    float labelSize;
    platform::Color labelColor;
};

constexpr TabLook kTabOn{CCardCollect_ListTabItem3::kSpriteOn,
                         1.0f,
                         {120, 80},
                         32,
                         platform::Color::FromBytes(217, 224, 39, 255)};
// The alpha works out at about 0.59. Against the selected look the tab is 8 units lower and its
// label 6 smaller.
constexpr TabLook kTabOff{CCardCollect_ListTabItem3::kSpriteOff,
                          150.0f / 255.0f,
                          {120, 72},
                          26,
                          platform::Color::White()};

}  // namespace

void CCardCollect_ListTabItem3::OnAwake() {
    if (platform::Image* img = imgContent.Get()) orgColor = img->color;
}

void CCardCollect_ListTabItem3::SetText(const std::string& text) {
    if (DefaultShadowText* t = textDesc.Get()) t->SetText(text);
}

void CCardCollect_ListTabItem3::SetImage(const std::string& spriteName) {
    if (platform::Image* img = imgContent.Get())
        img->SetSprite(collect_ui::SpriteOrLogged(spriteName, "CCardCollect_ListTabItem3"));
}

void CCardCollect_ListTabItem3::SetCheck(bool flag) {
    const TabLook& look = flag ? kTabOn : kTabOff;
    // A sprite set through SetImage lasts only until the next SetCheck, which picks its own.
    SetImage(look.sprite);
    if (platform::Image* img = imgContent.Get()) {
        // Only the alpha is written; red, green and blue keep the template's values. The size
        // changes only if the image has a RectTransform.
        img->color.a = look.alpha;
        if (platform::RectTransform* rt = platform::RectTransform::Find(img->object()))
            rt->SetSizeDelta(look.size);
    }
    if (DefaultShadowText* t = textDesc.Get()) {
        t->SetFontSize(look.labelSize);
        t->SetColor(look.labelColor);
    }
}

// ---- slot marker ----

void CCardCollect_EmptyGroupItem::SetText(const std::string&) {}

PLATFORM_COMPONENT(CCardCollect_MenuUI, "CCardCollect_MenuUI", t.Base<CCardSlideMenuUI>());
PLATFORM_COMPONENT(CCardCollect_ListTabItem3, "CCardCollect_ListTabItem3",
                   t.Field("imgContent", &CCardCollect_ListTabItem3::imgContent);
                   t.Field("textDesc", &CCardCollect_ListTabItem3::textDesc));
PLATFORM_COMPONENT(CCardCollect_EmptyGroupItem, "CCardCollect_EmptyGroupItem",
                   t.Field("textNo", &CCardCollect_EmptyGroupItem::textNo));
