#pragma once
// The deck editor's small pieces: its slide-in menu (auto-fill, clear, sort, collection),
// one type tab of its card list, and one of the ten slot markers under the deck's cards.

#include <string>

#include "collection_ui/CCardStarDetail.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Color.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class DefaultShadowText;

// The deck menu: four buttons, 0 auto-fill, 1 clear, 2 sort, 3 collection; once they have
// slid in, the guide may point at the auto-fill button.
class CCardCollect_MenuUI : public CCardSlideMenuUI {
public:
    static constexpr int kButtonCount = 4;
    static constexpr const char* kGuideAuto = "卡册自动按钮指引";
    static constexpr const char* kGuideAuto2 = "卡册自动按钮指引2";

protected:
    float ShowFadeSeconds() const override { return 0.08f; }
    void OnButtonsShown() override;
};

// One type tab of the deck editor's card list.
class CCardCollect_ListTabItem3 : public platform::Component {
public:
    static constexpr const char* kSpriteOn = "ui2_tab_on";
    static constexpr const char* kSpriteOff = "ui2_tab_off";

    platform::Color orgColor;
    platform::Handle<platform::Image> imgContent;
    platform::Handle<DefaultShadowText> textDesc;

    void SetText(const std::string& text);
    void SetImage(const std::string& spriteName);
    // The selected look (bright, taller, larger yellow label) or the plain one.
    void SetCheck(bool flag);

protected:
    void OnAwake() override;
};

// One slot marker under the deck's cards.
class CCardCollect_EmptyGroupItem : public platform::Component {
public:
    platform::Handle<platform::Label> textNo;

    // The marker's index; the markers keep the look of their template.
    void SetText(const std::string& text);
};
