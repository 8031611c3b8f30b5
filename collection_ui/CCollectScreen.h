#pragma once
// What the full-screen collection panels share: their list grid, their closing (the
// hub comes back with its default tint and fresh dots), the help pop-up with the
// title bar's name, and the yes/no dialog with a copy slider.

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/CUtil.h"

class CCardTopTitleUI;
class CPanel;
class CScrollView;
namespace platform {
class Object;
}

namespace collect_screen {

// List view 0 of container 0 laid out as a grid building at most 5 items a frame,
// its columns centred.
CScrollView* SetUpList(CPanel& panel, glm::vec2 cell, glm::vec2 spacing, glm::vec2 padding);
CScrollView* ListView(const CPanel& panel);
platform::Object* ListContent(const CPanel& panel);

// Hides the hub and tints the background with one of the presets.
void OpenOverHub(void (*tint)());
void TintPurple3();
void TintBag();

// The shared closing: every other panel of layers 8 and 9 goes, the panel is hidden and
// transparent, the hub is shown with the default tint and its dots refreshed.
void Close(CPanel& panel);

// Button sounds: back on the close button, confirm on the operation button.
void SetBackSound(CPanel& panel, int button);
void SetConfirmSound(CPanel& panel, int button);
// The "?" of the title bar opens the help with these paragraphs.
void WireHelp(CCardTopTitleUI* bar, std::vector<std::string> paragraphs);
// "{0}说明" with the bar's title, paragraphs each followed by two line feeds.
void ShowHelp(const CCardTopTitleUI* bar, const std::vector<std::string>& paragraphs);
std::string HelpText(const std::vector<std::string>& paragraphs);

// Replaces "{0}" in pattern with arg.
std::string Fill(const std::string& pattern, const std::string& arg);

// The yes/no dialog with a whole-number slider 1..count starting at count; ok gets the
// chosen number. Null (logged) without the dialog's template.
platform::Object* AskCount(const std::string& text, int count, std::function<void(int)> ok,
                           CUtil::NormalCallbackFunc cancel = nullptr);
// The plain yes/no dialog on the message-box layer.
platform::Object* Ask(const std::string& text, CUtil::NormalCallbackFunc ok,
                      CUtil::NormalCallbackFunc cancel = nullptr);

}  // namespace collect_screen
