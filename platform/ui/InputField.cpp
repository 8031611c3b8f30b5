/*
 * Keeps the input focus in one handle shared by all fields and sends typed text, backspaces and
 * submits to the field it names. Typing and deleting both go through SetText, which cuts to the
 * limit, refreshes the label and placeholder and then calls the change listeners. Submitting,
 * pressing elsewhere, disabling the field and focusing another one all end in
 * DeactivateInputField, which clears the focus before it calls the end-edit listeners.
 */
#include "platform/ui/InputField.h"

#include "platform/scene/Guard.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {
Handle<InputField>& FocusedField() {
    static Handle<InputField> f;
    return f;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes C3 A9 count
// as one.
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first limit code points of s.
std::string CutToCodePoints(const std::string& s, std::size_t limit) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Cuts where the first code point past the limit begins, so a multi-byte character is
            // not split.
            if (n == limit) return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

void Fire(const std::vector<std::function<void(const std::string&)>>& list, const Object& o,
          const std::string& value) {
    // A listener may change the list while it is walked.
    const auto copy = list;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& f : copy)
        if (f) Guarded("input field listener", &o, [&] { f(value); });
}
}  // namespace

// A disabled group has no say. ignoreParentGroups stops the walk only after the object's other
// groups have been checked, so one of them can still refuse.
bool GroupsAllowInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (const auto& c : o->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            if (!g->interactable) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

void InputField::SetText(std::string t) {
    if (characterLimit > 0 && CodePoints(t) > static_cast<std::size_t>(characterLimit))
        t = CutToCodePoints(t, static_cast<std::size_t>(characterLimit));
    // Compared after the cut, so typing into a full field fires nothing, and a listener that sets
    // the same text again does not recurse.
    if (t == text_) return;
    text_ = std::move(t);
    Show();
    Fire(onValueChanged, object(), text_);
}

void InputField::Show() {
    if (Label* l = textComponent.Get()) l->text = text_;
    if (Graphic* p = placeholder.Get()) p->object().SetActive(text_.empty());
}

bool InputField::isFocused() const {
    return FocusedField().Get() == this;
}

void InputField::ActivateInputField() {
    if (!interactable || !IsActiveAndEnabled() || !GroupsAllowInteraction(object())) return;
    if (InputField* other = FocusedField().Get(); other && other != this)
        other->DeactivateInputField();
    FocusedField() = this;
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Cleared first, so a listener that calls this again returns at the check above instead of
    // firing onEndEdit twice.
    FocusedField().Reset();
    Fire(onEndEdit, object(), text_);
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData&) {
    ActivateInputField();
}

void InputField::TypeText(const std::string& utf8) {
    if (InputField* f = Focused()) f->SetText(f->text_ + utf8);
}

void InputField::Backspace() {
    InputField* f = Focused();
    if (!f || f->text_.empty()) return;
    std::string t = f->text_;
    // Steps back to the lead byte: in "a" plus a three-byte character, i goes from 3 to 1 and the
    // erase leaves "a".
    std::size_t i = t.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
    t.erase(i);
    f->SetText(std::move(t));
}

void InputField::Submit() {
    if (InputField* f = Focused()) f->DeactivateInputField();
}

InputField* InputField::Focused() {
    return FocusedField().Get();
}

void InputField::OnPress(Object* pressed) {
    InputField* f = Focused();
    // Only the field's own object keeps the focus; a press on null or on one of its children ends
    // the edit.
    if (f && &f->object() != pressed) f->DeactivateInputField();
}

PLATFORM_COMPONENT(InputField, "InputField", t.Field("textComponent", &InputField::textComponent);
                   t.Field("placeholder", &InputField::placeholder);
                   t.Field("characterLimit", &InputField::characterLimit);
                   t.Field("interactable", &InputField::interactable);
                   t.Setter("text", [](InputField& f, const Json& j, LinkContext&) {
                       if (!j.is_string()) return false;
                       f.SetText(j.get<std::string>());
                       return true;
                   }));

}  // namespace platform
