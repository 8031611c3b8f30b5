#pragma once
// CBattleText: the number reading of the rules engine's design texts.

#include <optional>
#include <string_view>

class CBattleText {
public:
    // The text as a decimal integer (an optional sign, then digits, within 32 bits), or
    // none when it is not one.
    static std::optional<int> TryParseInt(std::string_view text) {
        if (const int value = ShortDigits(text); value >= 0) return value;
        return TryParseIntInFull(text);
    }
    // A design value read as an integer: 0 for the empty text; a text that is no
    // integer ends the operation (throws std::invalid_argument).
    static int ParseInt(std::string_view text) {
        if (text.empty()) return 0;
        if (const int value = ShortDigits(text); value >= 0) return value;
        return ParseIntInFull(text);
    }

private:
    // Design numbers are mostly a few plain digits, read here without a call; -1 for any
    // other text (signs, long texts, texts that are no numbers), which the full readers
    // take.
    static int ShortDigits(std::string_view text) {
        if (text.empty() || text.size() > 9) return -1;
        int value = 0;
        for (const char c : text) {
            const unsigned digit = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
            if (digit > 9) return -1;
            value = value * 10 + static_cast<int>(digit);
        }
        return value;
    }
    static std::optional<int> TryParseIntInFull(std::string_view text);
    static int ParseIntInFull(std::string_view text);
};
