#pragma once
// CBattleText: the number reading of the rules engine's design texts, by the design-number
// reader (CDesignNumber).

#include <optional>
#include <string_view>

#include "core/CDesignNumber.h"

class CBattleText {
public:
    // The text as a design integer, or none when it is not one (the empty text included).
    static std::optional<int> TryParseInt(std::string_view text) {
        return CDesignNumber::Int(text);
    }
    // A design value read as an integer: 0 for the empty text; a text that is no
    // integer ends the operation (throws std::invalid_argument).
    static int ParseInt(std::string_view text) {
        if (text.empty()) return 0;
        if (const auto value = CDesignNumber::Int(text)) return *value;
        Refuse(text);
    }

private:
    [[noreturn]] static void Refuse(std::string_view text);
};
