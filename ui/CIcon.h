#pragma once
// Icon widgets: CImage shows one sprite by name; CIcon adds decorations that its
// template lacks and that are made from small part templates the first time they
// are asked for, each moved to a fixed sibling position so that they stack as
// background, frame, texts, check mark whatever order they come in.

#include <string>

#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Color.h"

namespace platform {
class Image;
class RichText;
class Object;
}  // namespace platform

class CImage : public platform::Component {
public:
    platform::Handle<platform::Image> image;

    // The sprite of that name from the cache; "item_miss" only when none came back.
    void SetImage(const std::string& spriteName);
    // White with alpha a.
    void SetAlpha(float a);
};

class CIcon : public CImage {
public:
    static constexpr int kBackgroundPos = 0;
    static constexpr int kFramePos = 3;
    static constexpr int kTextPos = 30;
    static constexpr int kCheckPos = 50;

    platform::Handle<platform::Image> imageBackground;
    platform::Handle<platform::Image> imageFrame;
    platform::Handle<platform::Image> imageCheck;
    platform::Handle<platform::RichText> textBottomRight;
    platform::Handle<platform::RichText> textBottom;
    platform::Handle<platform::RichText> textTop;
    platform::Handle<platform::Image> imageRedPoint;
    bool bAsyncSetRedPointTrue = false;
    bool bStarted = false;

    virtual void SetBackground(const std::string& spriteName);
    virtual void SetCheck(bool flag);
    void SetFrame(const std::string& spriteName);
    bool IsCheck() const { return imageCheck.Get() != nullptr; }
    void SetBottomRightText(const std::string& str);
    void SetBottomText(const std::string& str);
    void SetTopText(const std::string& str);
    void SetBottomTextSize(int size);
    void SetTopTextSize(int size);
    void SetBottomTextColor(const platform::Color& col);
    void OffsetBottomText(float offsetX, float offsetY);
    void EnableClick(bool flag);
    // Before the start hook a red point is only remembered; it appears at start.
    void SetRedPoint(bool flag);

protected:
    void OnStart() override;

private:
    // The part of that template, made once under the icon; null (logged) when the
    // template is missing.
    template <typename T>
    T* Part(platform::Handle<T>& slot, const char* templ, int siblingPos);
    void Restack();
    platform::RichText* TextPart(platform::Handle<platform::RichText>& slot, const char* templ,
                                 const std::string& str);
};

// An icon that carries a skill's id; nothing of its own happens at start.
class CSkillIcon : public CIcon {
public:
    CStringId sid;

protected:
    void OnStart() override {}
};

namespace CUtil {
// The clicker switch shared by the icons: a list-item clicker first, then a button's.
void EnableIconClick(platform::Object& o, bool flag);
}  // namespace CUtil
