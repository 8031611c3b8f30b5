#pragma once
// The part the hero card pop-up and the magic card pop-up share: the card record, the
// card face, the content frame and the bar with the action button (0) and the decompose
// button (1), which the opener hooks through GetButtonClicker. Neither pop-up acts on
// its buttons itself.

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/scene/Handle.h"
#include "ui/CPanel.h"

namespace platform {
class Label;
class RectTransform;
}  // namespace platform
class CCardBattle_Card;
class CCardData;
class CSequenceMgr;

class CCardCollect_CardDetailBase : public CPanel {
public:
    // The card face's holder inside the content frame; the face comes from its own template.
    static constexpr const char* kCardFaceHolder = "CardFace";

    std::shared_ptr<CCardData> pCardData;
    platform::Handle<CCardBattle_Card> cardBattle_Card;
    platform::Handle<platform::RectTransform> transButtonPanel;
    platform::Handle<platform::RectTransform> transContentPanel;
    platform::Handle<platform::Label> textSpecailSkill;
    platform::Handle<CSequenceMgr> seqMgr;

    // Shows or hides the button bar; hiding also lowers the content frame (width kept).
    // Showing again does not give the height back.
    void ShowOperButton(bool flag);
    // Button 0 hidden, button 1 shown.
    void ShowDecomposeButton();
    // Indexes past the last button are ignored.
    void SetButtonEnabled(int index, bool flag);
    void SetButtonText(int index, const std::string& str);
    void SetScale(const glm::vec3& scale);
    void OnClickButton(int index) override;
    using CPanel::OnClickButton;

protected:
    explicit CCardCollect_CardDetailBase(float barHeight) : barHeight_(barHeight) {}
    // The panel's wake-up, the sequence manager, the face, the text emptied, button 0
    // shown and button 1 hidden.
    void OnAwake() override;
    // The card face of pCardData, face up.
    void InitCardFace();

private:
    float barHeight_;
};
