/*
 * Keeps a front label in step with a shadow label through one template shared by both label kinds.
 * OnAwake finds the labels, OnStart lets the subclass's InitUI copy the shadow's look to the
 * front, and later setters write to both, except for colour. After the start, a change made
 * directly on the shadow label reaches the front only through another InitUI.
 */
#include "ui/DefaultShadowText.h"

#include "core/CDebug.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

template <typename L>
void ShadowTextPair<L>::OnAwake() {
    textShadow = this->object().template GetComponent<L>();
    // Only child 0 is looked at, so the front label has to stay the first child; without it
    // textWhite is empty and the getters return their defaults.
    platform::Object* first = object().child(0);
    textWhite = first ? first->GetComponent<L>() : nullptr;
}

template <typename L>
void ShadowTextPair<L>::OnStart() {
    if (Both("InitUI")) InitUIPair();
}

template <typename L>
bool ShadowTextPair<L>::Both(const char* what) const {
    if (textShadow && textWhite) return true;
    CDebug::LogErrorFormat("shadow text {0} needs both labels: {1}", object().name(), what);
    return false;
}

template <typename L>
std::string ShadowTextPair<L>::text() const {
    return textWhite ? textWhite->text : std::string();
}

template <typename L>
void ShadowTextPair<L>::SetText(const std::string& v) {
    // No Both check here: a lone label still takes the text.
    if (L* s = textShadow.Get()) s->SetText(v);
    if (L* w = textWhite.Get()) w->SetText(v);
}

template <typename L>
platform::Color ShadowTextPair<L>::color() const {
    return textWhite ? textWhite->color : platform::Color::White();
}

template <typename L>
void ShadowTextPair<L>::SetColor(const platform::Color& v) {
    // The shadow has to exist although only the front is coloured.
    if (!Both("color")) return;
    textWhite->color = v;
}

template <typename L>
platform::Label::FontStyle ShadowTextPair<L>::fontStyle() const {
    return textWhite ? textWhite->fontStyle : platform::Label::FontStyle::Normal;
}

template <typename L>
void ShadowTextPair<L>::SetFontStyle(platform::Label::FontStyle v) {
    if (!Both("fontStyle")) return;
    textShadow->fontStyle = textWhite->fontStyle = v;
}

template <typename L>
platform::TextAnchor ShadowTextPair<L>::alignment() const {
    return textWhite ? textWhite->alignment : platform::TextAnchor::UpperLeft;
}

template <typename L>
void ShadowTextPair<L>::SetAlignment(platform::TextAnchor v) {
    if (!Both("alignment")) return;
    textShadow->alignment = textWhite->alignment = v;
}

template <typename L>
float ShadowTextPair<L>::FrontSize() const {
    return textWhite ? textWhite->fontSize : 0.0f;
}

template <typename L>
float ShadowTextPair<L>::FrontMin() const {
    return textWhite ? textWhite->fontSizeMin : 0.0f;
}

template <typename L>
float ShadowTextPair<L>::FrontMax() const {
    return textWhite ? textWhite->fontSizeMax : 0.0f;
}

template <typename L>
void ShadowTextPair<L>::WriteSize(float v) {
    if (!Both("fontSize")) return;
    // autoSize is left as it is, unlike in WriteMin and WriteMax.
    textShadow->fontSize = textWhite->fontSize = v;
}

template <typename L>
void ShadowTextPair<L>::WriteMin(float v) {
    if (!Both("fontSizeMin")) return;
    for (L* l : {textShadow.Get(), textWhite.Get()}) {
        l->autoSize = true;
        l->fontSizeMin = v;
    }
}

template <typename L>
void ShadowTextPair<L>::WriteMax(float v) {
    if (!Both("fontSizeMax")) return;
    for (L* l : {textShadow.Get(), textWhite.Get()}) {
        l->autoSize = true;
        l->fontSizeMax = v;
    }
}

// The member bodies are in this .cpp, so each label type in use needs its instantiation here; a
// new one without it fails at link time.
template class ShadowTextPair<platform::RichText>;
template class ShadowTextPair<platform::Text>;

void DefaultShadowText::InitUI() {
    if (!Both("InitUI")) return;
    const platform::RichText& s = *textShadow;
    platform::RichText& w = *textWhite;
    w.SetText(s.text);
    w.fontStyle = s.fontStyle;
    w.fontWeight = s.fontWeight;
    w.fontSize = s.fontSize;
    w.alignment = s.alignment;
    // Only the alpha is taken over, so the front keeps its own hue. An alpha given through
    // SetColor before the start is replaced here.
    w.SetAlpha(s.alpha());
}

// Unlike the rich version, this copies neither weight nor alpha.
void DefaultShadowTextSystem::InitUI() {
    if (!Both("InitUI")) return;
    const platform::Text& s = *textShadow;
    platform::Text& w = *textWhite;
    w.SetText(s.text);
    w.fontStyle = s.fontStyle;
    w.fontSize = s.fontSize;
    w.alignment = s.alignment;
}

PLATFORM_COMPONENT(DefaultShadowText, "DefaultShadowText", (void)t);
PLATFORM_COMPONENT(DefaultShadowTextSystem, "DefaultShadowTextSystem", (void)t);
