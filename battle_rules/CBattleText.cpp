#include "battle_rules/CBattleText.h"

#include <cstdint>
#include <stdexcept>
#include <string>

std::optional<int> CBattleText::TryParseIntInFull(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<int>(value);
}

int CBattleText::ParseIntInFull(std::string_view text) {
    const auto value = TryParseIntInFull(text);
    if (!value) throw std::invalid_argument("not an integer: '" + std::string(text) + "'");
    return *value;
}
