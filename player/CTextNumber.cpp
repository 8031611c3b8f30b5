/*
 * Converts whole texts with std::from_chars, which skips no spaces and ignores the locale; a text
 * counts only when the parse reaches its last character. ToInt turns a false from TryInt into an
 * exception, and ToDecimal makes the same checks itself.
 */
#include "player/CTextNumber.h"

#include <charconv>
#include <stdexcept>
#include <string>

bool CTextNumber::TryInt(std::string_view text, int& out) {
    // from_chars takes a leading "-" but no "+", so one "+" is dropped: "+7" gives 7, while "++7"
    // is refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    if (text.front() == '-' && text.size() == 1) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

int CTextNumber::ToInt(std::string_view text) {
    int value = 0;
    if (!TryInt(text, value)) {
        throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
    }
    return value;
}

double CTextNumber::ToDecimal(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                     std::chars_format::fixed);
    if (digits.empty() || digits.front() == '+' || ec != std::errc() ||
        end != digits.data() + digits.size()) {
        throw std::invalid_argument("not a decimal number: \"" + std::string(text) + "\"");
    }
    return value;
}
