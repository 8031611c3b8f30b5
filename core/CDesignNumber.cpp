#include "core/CDesignNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace CDesignNumber {

namespace detail {

std::optional<int> IntInFull(std::string_view text) {
    std::size_t i = 0;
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

}  // namespace detail

namespace {

// Short plain forms ("1", "0.5", "-20") read by hand. Seven digits at most make an integer
// a float holds exactly, and dividing it by an exact power of ten rounds to the nearest
// float as from_chars does. None for any other form.
std::optional<float> ShortFloat(std::string_view text) {
    constexpr std::array<float, 8> kTens = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    constexpr int kMostDigits = 7;
    const bool negative = !text.empty() && text.front() == '-';
    uint32_t value = 0;
    int digits = 0;
    int decimals = -1;  // digits after the point; -1 while none is seen
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++digits > kMostDigits) return std::nullopt;
            value = value * 10 + static_cast<uint32_t>(c - '0');
            if (decimals >= 0) ++decimals;
        } else if (c == '.' && decimals < 0 && digits > 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || decimals == 0) return std::nullopt;
    float number = static_cast<float>(value);
    if (decimals > 0) number /= kTens[static_cast<std::size_t>(decimals)];
    return negative ? -number : number;
}

template <typename T>
std::optional<T> Decimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take a second sign, and "inf" and "nan", which are no design numbers.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    if (text.front() != '.' && (text.front() < '0' || text.front() > '9')) return std::nullopt;
    T value = 0;
    const char* last = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || stop != last || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<float> Float(std::string_view text) {
    if (const auto number = ShortFloat(text)) return number;
    return Decimal<float>(text);
}

std::optional<double> Double(std::string_view text) {
    return Decimal<double>(text);
}

}  // namespace CDesignNumber
