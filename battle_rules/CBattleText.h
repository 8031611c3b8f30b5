#pragma once
// CBattleText: the number reading of the rules engine's design texts.

#include <optional>
#include <string_view>

class CBattleText {
public:
    // The text as a decimal integer (an optional sign, then digits, within 32 bits), or
    // none when it is not one.
    static std::optional<int> TryParseInt(std::string_view text);
    // A design value read as an integer: 0 for the empty text; a text that is no
    // integer ends the operation (throws std::invalid_argument).
    static int ParseInt(std::string_view text);
};
