#pragma once
// Shadow texts: a caption drawn twice, a shadow label on the component's own object
// (behind) and the front label on its first child, kept in step. The template
// authors the look on the shadow label; the front label copies it at start and
// keeps its own colour. DefaultShadowText works on rich labels,
// DefaultShadowTextSystem on plain ones.
//
// Every property reads the front label. Writing text goes to each label present;
// the other writes need both labels and are logged and dropped otherwise.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextAnchor.h"

// The two labels and the properties both kinds share, over L (rich or plain labels).
template <typename L>
class ShadowTextPair : public platform::Component {
public:
    platform::Handle<L> textShadow;
    platform::Handle<L> textWhite;

    std::string text() const;
    void SetText(const std::string& v);
    platform::Color color() const;
    // The front label only: the shadow keeps its colour.
    void SetColor(const platform::Color& v);
    platform::Label::FontStyle fontStyle() const;
    void SetFontStyle(platform::Label::FontStyle v);
    platform::TextAnchor alignment() const;
    void SetAlignment(platform::TextAnchor v);

protected:
    void OnAwake() override;
    void OnStart() override;
    virtual void InitUIPair() = 0;
    // True when both labels are there; otherwise logs what needed them.
    bool Both(const char* what) const;
    float FrontSize() const;
    float FrontMin() const;
    float FrontMax() const;
    void WriteSize(float v);
    // Automatic sizing on, then the minimum or maximum set.
    void WriteMin(float v);
    void WriteMax(float v);
};

class DefaultShadowText : public ShadowTextPair<platform::RichText> {
public:
    float fontSize() const { return FrontSize(); }
    void SetFontSize(float v) { WriteSize(v); }
    float fontSizeMin() const { return FrontMin(); }
    void SetFontSizeMin(float v) { WriteMin(v); }
    float fontSizeMax() const { return FrontMax(); }
    void SetFontSizeMax(float v) { WriteMax(v); }
    // The shadow label's text, style, weight, size, alignment and alpha to the front label.
    void InitUI();

protected:
    void InitUIPair() override { InitUI(); }
};

class DefaultShadowTextSystem : public ShadowTextPair<platform::Text> {
public:
    int fontSize() const { return static_cast<int>(FrontSize()); }
    void SetFontSize(int v) { WriteSize(static_cast<float>(v)); }
    int fontSizeMin() const { return static_cast<int>(FrontMin()); }
    void SetFontSizeMin(int v) { WriteMin(static_cast<float>(v)); }
    int fontSizeMax() const { return static_cast<int>(FrontMax()); }
    void SetFontSizeMax(int v) { WriteMax(static_cast<float>(v)); }
    // The shadow label's text, style, size and alignment to the front label.
    void InitUI();

protected:
    void InitUIPair() override { InitUI(); }
};
