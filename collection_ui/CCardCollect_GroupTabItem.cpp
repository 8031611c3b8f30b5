/*
 * Switches a tab between its template colour, remembered on wake-up, and an orange look stretched
 * by the factors its subclass passes in.
 */
#include "collection_ui/CCardCollect_GroupTabItem.h"

#include "collection_ui/CCardStarListItem.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void CCardCollect_TabItemBase::OnAwake() {
    // Has to be read before the first SetCheck, since selecting overwrites the image's colour and
    // clearing puts this value back.
    if (platform::Image* img = imgContent.Get()) orgColor = img->color;
}

void CCardCollect_TabItemBase::SetText(const std::string& text) {
    if (platform::Label* t = textDesc.Get()) t->SetText(text);
}

void CCardCollect_TabItemBase::SetImage(const std::string& spriteName) {
    if (platform::Image* img = imgContent.Get())
        img->SetSprite(collect_ui::SpriteOrLogged(spriteName, "tab item"));
}

void CCardCollect_TabItemBase::SetCheck(bool flag) {
    platform::Image* img = imgContent.Get();
    if (!img) return;
    // A deck tab grows to 1.15 in width, a card type tab to 1.1 in height. Clearing sets the scale
    // to 1, so the template's image should have that scale too.
    img->object().transform().SetLocalScale(flag ? glm::vec3(scaleX_, scaleY_, 1.0f)
                                                 : glm::vec3(1.0f));
    img->color = flag ? platform::Color::FromBytes(255, 175, 64, 255) : orgColor;
}

PLATFORM_COMPONENT(CCardCollect_TabItemBase, "CCardCollect_TabItemBase",
                   t.Field("imgContent", &CCardCollect_TabItemBase::imgContent);
                   t.Field("textDesc", &CCardCollect_TabItemBase::textDesc));
PLATFORM_COMPONENT(CCardCollect_GroupTabItem, "CCardCollect_GroupTabItem",
                   t.Base<CCardCollect_TabItemBase>());
PLATFORM_COMPONENT(CCardCollect_ListTabItem, "CCardCollect_ListTabItem",
                   t.Base<CCardCollect_TabItemBase>());
