#pragma once
// CDesignNumber: the one reader of the numbers in design texts. Every named parser of the
// game is a thin wrapper over it that only says what it answers for an empty text and for
// a text that is no number.
//   An integer is the whole text: one optional "+" or "-", then decimal digits, within
//   32 bits ("+7", "-0", "007"; not "", "+", "1.0", " 1", "+-1").
//   A decimal is the whole text: one optional "+" or "-", then digits with an optional
//   "." part and exponent, finite ("0.5", "-.5", "5.", "1e3"; not "", ".", "inf", "nan",
//   " 1", "0x10"), rounded to nearest as from_chars rounds.

#include <cstdint>
#include <optional>
#include <string_view>

namespace CDesignNumber {

namespace detail {
// The usual short texts, a few plain digits, read without a call; -1 for any other text.
inline int ShortDigits(std::string_view text) {
    if (text.empty() || text.size() > 9) return -1;
    int value = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
        if (digit > 9) return -1;
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}
std::optional<int> IntInFull(std::string_view text);
}  // namespace detail

inline std::optional<int> Int(std::string_view text) {
    if (const int value = detail::ShortDigits(text); value >= 0) return value;
    return detail::IntInFull(text);
}

std::optional<float> Float(std::string_view text);
std::optional<double> Double(std::string_view text);

}  // namespace CDesignNumber
