#pragma once
// A one-line text entry: a press focuses it, typed text goes to the focused
// field, a press elsewhere ends the edit. The text is UTF-8; characterLimit
// counts code points (0: no limit). The text label shows the text, the
// placeholder shows while it is empty.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class InputField : public Component, public IPointerDownHandler {
public:
    Handle<Label> textComponent;
    Handle<Graphic> placeholder;
    int characterLimit = 0;
    bool interactable = true;
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit); fires onValueChanged when it changed.
    void SetText(std::string t);
    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& e) override;

    // ---- typed input, to the focused field (the app driver calls these) ----
    static void TypeText(const std::string& utf8);
    static void Backspace();
    // Ends the edit of the focused field.
    static void Submit();
    static InputField* Focused();
    // A press went to this object (the event system calls it): others lose focus.
    static void OnPress(Object* pressed);

protected:
    void OnStart() override { Show(); }
    void OnDisable() override;

private:
    void Show();
    std::string text_;
};

}  // namespace platform
