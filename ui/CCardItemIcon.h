#pragma once
// The game's layered icon, and the item icon that every reward, cost and bag entry
// uses: a currency, a card's character with its stars and grade badge, or a star
// gem with its grade badge, always on the item frame. Pooled as "CCardItemIcon".

#include <map>
#include <memory>
#include <string>

#include "ui/CIconEx.h"

class DefaultShadowText;

// The letter-grade badge of a card (grades "1" to "6") or a star gem ("1" to "7").
class CQualityMark : public platform::Component {
public:
    platform::Handle<platform::Image> qualityImg;
    std::map<std::string, std::string> cardQualityDict;
    std::map<std::string, std::string> xmangQualityDict;

    CQualityMark();
    void SetCardQuality(const std::string& quality);
    void SetXMangQuality(const std::string& quality);
    // An empty grade removes the badge's children; an unknown one changes nothing.
    void SetQuality(const std::map<std::string, std::string>& dict, const std::string& quality);
    // The badge image's width times the badge's own scale.
    float GetImageWidth() const;
};

class CCardIcon : public CLayeredIcon {
public:
    platform::Handle<platform::RectTransform> layerStar;

    using CLayeredIcon::SetImageU2D;
    platform::RawImage* SetRawImageU2D(const std::string& spriteName,
                                       const std::string& maskSpriteName);
    platform::RawImage* SetRawImageU2D(std::shared_ptr<platform::Sprite> sprite,
                                       const std::string& maskSpriteName);
    void SetDeepBackgroundU2D(const std::string& spriteName) { SetBackgroundU2D(spriteName); }
    void SetBottomText(const std::string& str);
    // The amount label, returned so that the caller can colour it.
    DefaultShadowText* SetBottomRightText(const std::string& str);
    void ShowSelected();
    // quality stars on the star layer; 0 or less hides the layer.
    void ShowStar(int quality);

    static platform::RawImage* AddRawImageTo(platform::RectTransform* layer, glm::vec2 anchorMin,
                                             glm::vec2 anchorMax);
    static platform::RawImage* AddRawImageTo(platform::RectTransform* layer);
    // The masked pair: "ImageMask" holding "RawImage".
    static void AddRawImageTo(platform::RectTransform* layer, platform::Image*& imageMask,
                              platform::RawImage*& image);

protected:
    void OnAwake() override;
};

class CCardItemIcon : public CCardIcon {
public:
    platform::Handle<CQualityMark> qualityMark;

    void SetIcon(const std::string& did);
    // Draws the item anew; nothing of the icon's last item stays.
    void SetIcon(const CStringId& param_sid);
    void SetCardQualityMark(const std::string& quality);
    void SetCardStarQualityMark(const std::string& quality);

private:
    void ShowCurrency(const std::string& spriteName);
    // Empty content, no stars, the badge fake-hidden.
    void ShowNothing();
    CQualityMark* Badge();
};
