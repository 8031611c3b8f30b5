#pragma once
// Layered icons. The template holds a fixed stack of empty layer rectangles;
// every setter empties its one layer (at the end of the frame) and builds the new
// content in it, every Hide only empties it. CLayeredIcon holds the layers and
// operations that CIconEx and the card icon share.

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "core/CUtil.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Color.h"

namespace platform {
class Image;
class RawImage;
class RectTransform;
class RichText;
class Text;
}  // namespace platform

// A progress bar: the mask's width shows the share of the fill.
class CCombineBar : public platform::Component {
public:
    platform::Handle<platform::RectTransform> progressBg;
    platform::Handle<platform::RectTransform> progressFg;
    platform::Handle<platform::RectTransform> progressMask;

    // The mask covers current / total of the bar from the left; str is not shown.
    void SetProgress(int current, int total, const std::string& str);
};

class CLayeredIcon : public platform::Component {
public:
    CStringId sid;
    platform::Handle<platform::RectTransform> layerBg;
    platform::Handle<platform::RectTransform> layerContent;
    platform::Handle<platform::RectTransform> layerFg;
    platform::Handle<platform::RectTransform> layerCombineBar;
    platform::Handle<platform::RectTransform> layerTopTextBg;
    platform::Handle<platform::RectTransform> layerBottomTextBg;
    platform::Handle<platform::RectTransform> layerBottomRightTextBg;
    platform::Handle<platform::RectTransform> layerTopText;
    platform::Handle<platform::RectTransform> layerBottomText;
    platform::Handle<platform::RectTransform> layerBottomRightText;
    platform::Handle<platform::RectTransform> layerSelectable;
    platform::Handle<platform::RectTransform> layerSelected;
    platform::Handle<platform::RectTransform> layerNewPoint;
    platform::Handle<platform::RectTransform> layerRedPoint;

    void SetBackgroundU2D(const std::string& spriteName);
    void SetForegroundU2D(const std::string& spriteName);
    void SetTopTextBackground(const std::string& spriteName);
    // The content image (the inner "Image" of the masked pair when a mask is named).
    platform::Image* SetImageU2D(const std::string& spriteName, const std::string& maskSpriteName);
    platform::Image* SetImageU2D(std::shared_ptr<platform::Sprite> sprite,
                                 const std::string& maskSpriteName);
    void SetTopText(const std::string& str);
    void SetCombineBar(float percent);
    void ShowRedPoint();
    void HideRedPoint();
    void ShowNewPoint();
    void HideNewPoint();
    void ShowEnabledPanel();
    void HideEnabledPanel();
    void HideSelected();
    // The layer has a child (one being removed at the end of the frame counts).
    bool IsShowRedPoint() const;
    bool IsShowNewPoint() const;
    void SetForegroundColor(const platform::Color& col);
    void SetBackgroundColor(const platform::Color& col);
    void EnableClick(bool flag);
    // Stretches the icon over its parent grown by addWidth and addHeight, centred.
    void SetSizeAdd(float addWidth, float addHeight);
    void UpdateAlignment() {}

    // Sets rt's anchors and zeroes its offsets, so it fills that part of its parent.
    static void Stretch(platform::RectTransform& rt, glm::vec2 anchorMin, glm::vec2 anchorMax);
    static platform::Image* AddImageTo(platform::RectTransform* layer, glm::vec2 anchorMin,
                                       glm::vec2 anchorMax);
    static platform::Image* AddImageTo(platform::RectTransform* layer);
    // The masked pair: "ImageMask" (a mask that does not draw itself) holding "Image".
    static void AddImageTo(platform::RectTransform* layer, platform::Image*& imageMask,
                           platform::Image*& image);
    static platform::Text* AddTextTo(platform::RectTransform* layer, float spacePercentX,
                                     float spacePercentY);

protected:
    // A graphic G named `name` under layer, stretched between the anchors, taking no taps.
    template <class G>
    static G* AddStretched(platform::RectTransform* layer, const char* name, glm::vec2 anchorMin,
                           glm::vec2 anchorMax);
    // The masked pair: "ImageMask" (a mask that does not draw itself) holding a G named `name`.
    template <class G>
    static void AddMasked(platform::RectTransform* layer, const char* name,
                          platform::Image*& imageMask, G*& image);

    // Replaces the content layer with one stretched G (name "Image"), masked by the sprite
    // maskSpriteName when it names one (then the image is named maskedName); null without the
    // layer.
    template <class G>
    G* NewContent(const std::string& maskSpriteName, const char* maskedName);

    // Empties the layer and answers it; null when the template lacks it.
    static platform::RectTransform* Clear(const platform::Handle<platform::RectTransform>& layer);
    // An instance of a text template filling the anchors, its text and alignment set.
    static platform::RichText* TextIn(platform::RectTransform* layer, const char* templ,
                                      const std::string& str, int alignment, glm::vec2 anchorMin,
                                      glm::vec2 anchorMax);
    static void FullImage(const platform::Handle<platform::RectTransform>& layer,
                          const std::string& spriteName);
};

class CIconEx : public CLayeredIcon {
public:
    platform::Handle<platform::RectTransform> layerPuzzleCover;
    platform::Handle<platform::RectTransform> layerFormationCover;

    void SetBottomText(const std::string& str);
    void SetBottomRightText(const std::string& str);
    void ShowSelected();
    void ShowFormationMark();
    void HideFormationMark();
    void ShowPuzzlePoint();
    void HidePuzzlePoint();
    // cnt/100 as the bottom text (red below 100) and cnt / 100 on the bar.
    void SetPuzzleCount(int cnt);
    void SetEquipingCover(const std::string&, bool) {}
};

// The template fields of the layers every layered icon has, for its registration.
#define CARDGAME_LAYERED_ICON_FIELDS(T)                            \
    t.Field("layerBg", &T::layerBg);                               \
    t.Field("layerContent", &T::layerContent);                     \
    t.Field("layerFg", &T::layerFg);                               \
    t.Field("layerCombineBar", &T::layerCombineBar);               \
    t.Field("layerTopTextBg", &T::layerTopTextBg);                 \
    t.Field("layerBottomTextBg", &T::layerBottomTextBg);           \
    t.Field("layerBottomRightTextBg", &T::layerBottomRightTextBg); \
    t.Field("layerTopText", &T::layerTopText);                     \
    t.Field("layerBottomText", &T::layerBottomText);               \
    t.Field("layerBottomRightText", &T::layerBottomRightText);     \
    t.Field("layerSelectable", &T::layerSelectable);               \
    t.Field("layerSelected", &T::layerSelected);                   \
    t.Field("layerNewPoint", &T::layerNewPoint);                   \
    t.Field("layerRedPoint", &T::layerRedPoint)
