#pragma once
// The rich-text tags of labels, parsed into a run of elements.
//
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>   (hex in either case)
//   <size=N> ... </size>                                 (N in canvas units)
//   <sprite=N>                                           (entry N of the label's sprite set)
// Tags nest. A closing tag that closes nothing open ("</font>", a stray
// "</color>") is dropped; anything else that is not one of these tags is text.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

namespace platform {

struct TextElement {
    enum class Kind { Char, Sprite, LineBreak };
    Kind kind = Kind::Char;
    char32_t codepoint = 0;
    int sprite = -1;
    std::optional<float> size;
    std::optional<Color> color;
};

// Decodes UTF-8 (invalid bytes become U+FFFD). With tags off every character is
// text; with sprites off "<sprite=N>" is text.
std::vector<TextElement> ParseTextMarkup(std::string_view text, bool tags, bool sprites);

// True for characters between which a line may break anywhere (CJK ideographs,
// kana, hangul, full-width forms and CJK punctuation).
bool IsBreakAnywhere(char32_t c);

}  // namespace platform
