// Template names and fields of the UI component types that derive from other
// registered types. They live in one file so that a base is registered before
// the types that name it.

#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"

namespace platform {

// Stands ahead of the other layout groups because they name LayoutGroup in t.Base; padding and
// childAlignment are listed here once and not repeated by them. The string is the key in a
// template and the pointer is the member it fills, so a member can be renamed without touching
// templates, while changing the string breaks templates that use the old key.
PLATFORM_COMPONENT(LayoutGroup, "LayoutGroup", t.Field("padding", &LayoutGroup::padding);
                   t.Field("childAlignment", &LayoutGroup::childAlignment));

PLATFORM_COMPONENT(GridLayoutGroup, "GridLayoutGroup", t.Base<LayoutGroup>();
                   t.Field("cellSize", &GridLayoutGroup::cellSize);
                   t.Field("spacing", &GridLayoutGroup::spacing);
                   t.Field("startCorner", &GridLayoutGroup::startCorner);
                   t.Field("startAxis", &GridLayoutGroup::startAxis);
                   t.Field("constraint", &GridLayoutGroup::constraint);
                   t.Field("constraintCount", &GridLayoutGroup::constraintCount));

// The middle layer: it builds on LayoutGroup and is itself the base of the two types after it, so
// it has to stay between them.
PLATFORM_COMPONENT(
    HorizontalOrVerticalLayoutGroup, "HorizontalOrVerticalLayoutGroup", t.Base<LayoutGroup>();
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight));
// Neither directional type adds a field, so an option that both should read belongs in the shared
// entry above.
PLATFORM_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup",
                   t.Base<HorizontalOrVerticalLayoutGroup>());
PLATFORM_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup",
                   t.Base<HorizontalOrVerticalLayoutGroup>());

PLATFORM_COMPONENT(ContentSizeFitter, "ContentSizeFitter",
                   t.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
                   t.Field("verticalFit", &ContentSizeFitter::verticalFit));

namespace {
// Template form of a sprite: its name, looked up when the template is built.
bool ReadSprite(std::shared_ptr<const Sprite>& out, const Json& j) {
    // A null clears the sprite and counts as success, so a template can take a sprite away on
    // purpose. The output is written only on the paths that return true.
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) return false;
    // The result is true whatever the lookup gives back, so false speaks of the JSON type alone: a
    // number or an object fails, a string does not.
    out = Image::FindSprite(j.get<std::string>());
    return true;
}
}  // namespace

// Has to precede Image, RawImage and Label, which name it as their base and leave color, material
// and raycastTarget to it.
PLATFORM_COMPONENT(Graphic, "Graphic", t.Field("color", &Graphic::color);
                   t.Field("material", &Graphic::material);
                   t.Field("raycastTarget", &Graphic::raycastTarget));

// The sprite needs a setter because the template holds a name while the member holds a shared
// pointer.
PLATFORM_COMPONENT(Image, "Image", t.Base<Graphic>();
                   t.Setter("sprite", [](Image& i, const Json& j,
                                         LinkContext&) { return ReadSprite(i.sprite, j); });
                   t.Field("type", &Image::type); t.Field("fillMethod", &Image::fillMethod);
                   t.Field("fillOrigin", &Image::fillOrigin);
                   t.Field("fillAmount", &Image::fillAmount);
                   t.Field("fillClockwise", &Image::fillClockwise);
                   t.Field("fillCenter", &Image::fillCenter));

PLATFORM_COMPONENT(RawImage, "RawImage", t.Base<Graphic>();
                   t.Setter("texture",
                            [](RawImage& r, const Json& j, LinkContext&) {
                                // A texture by the name of a sprite that shows it.
                                std::shared_ptr<const Sprite> s;
                                // A value of the wrong type leaves the present texture in place.
                                if (!ReadSprite(s, j)) return false;
                                // The sprite is empty after a null, which clears the texture too.
                                r.texture = s ? s->texture : nullptr;
                                return true;
                            });
                   t.Field("uvRect", &RawImage::uvRect));

PLATFORM_COMPONENT(Label, "Label", t.Base<Graphic>(); t.Field("text", &Label::text);
                   t.Field("fontSize", &Label::fontSize); t.Field("fontStyle", &Label::fontStyle);
                   t.Field("fontWeight", &Label::fontWeight); t.Field("autoSize", &Label::autoSize);
                   t.Field("fontSizeMin", &Label::fontSizeMin);
                   t.Field("fontSizeMax", &Label::fontSizeMax);
                   t.Field("alignment", &Label::alignment); t.Field("richText", &Label::richText);
                   t.Field("wrap", &Label::wrap); t.Field("lineSpacing", &Label::lineSpacing);
                   t.Setter("spriteSet", [](Label& l, const Json& j, LinkContext&) {
                       // Sprite names, looked up like an image's sprite.
                       if (!j.is_array()) return false;
                       // The list replaces the earlier set instead of adding to it. Clearing waits
                       // until the value is known to be an array, so any other type leaves the old
                       // set alone.
                       l.spriteSet.clear();
                       for (const Json& n : j) {
                           std::shared_ptr<const Sprite> s;
                           if (!ReadSprite(s, n)) return false;
                           // An entry that is null still takes a place, which keeps the numbers
                           // used by sprite tags in step with the template: ["a", null, "b"] gives
                           // three entries with "b" at index 2.
                           l.spriteSet.push_back(std::move(s));
                       }
                       return true;
                   }));
PLATFORM_COMPONENT(Text, "Text", t.Base<Label>());
PLATFORM_COMPONENT(RichText, "RichText", t.Base<Label>());

PLATFORM_COMPONENT(CanvasGroup, "CanvasGroup", t.Field("alpha", &CanvasGroup::alpha);
                   t.Field("interactable", &CanvasGroup::interactable);
                   t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
                   t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups));

PLATFORM_COMPONENT(Mask, "Mask", t.Field("showMaskGraphic", &Mask::showMaskGraphic));

}  // namespace platform
