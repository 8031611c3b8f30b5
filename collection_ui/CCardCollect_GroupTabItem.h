#pragma once
// The tabs of the older multi-deck editor: CCardCollect_GroupTabItem picks a deck,
// CCardCollect_ListTabItem a card type. Selected, a tab's image grows a little and
// turns orange; plain, it takes back the colour its template gave it.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Color.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

class CCardCollect_TabItemBase : public platform::Component {
public:
    platform::Color orgColor;
    platform::Handle<platform::Image> imgContent;
    platform::Handle<platform::Label> textDesc;

    void SetText(const std::string& text);
    // The image's sprite by name (logged when there is none).
    void SetImage(const std::string& spriteName);
    void SetCheck(bool flag);

protected:
    explicit CCardCollect_TabItemBase(float scaleX, float scaleY)
        : scaleX_(scaleX), scaleY_(scaleY) {}
    void OnAwake() override;

private:
    float scaleX_;
    float scaleY_;
};

class CCardCollect_GroupTabItem : public CCardCollect_TabItemBase {
public:
    static constexpr const char* kTemplate = "CCardCollect_GroupTabItem";
    CCardCollect_GroupTabItem() : CCardCollect_TabItemBase(1.15f, 1.0f) {}
};

class CCardCollect_ListTabItem : public CCardCollect_TabItemBase {
public:
    static constexpr const char* kTemplate = "CCardCollect_ListTabItem2";
    CCardCollect_ListTabItem() : CCardCollect_TabItemBase(1.0f, 1.1f) {}
};
