/*
 * Turns design texts into numbers through CDesignNumber: TryInt reports a failed parse as false
 * and leaves out as it was, while ToInt and ToDecimal throw with the refused text quoted in the
 * message.
 */
#include "design_data/CTextNumber.h"

#include <stdexcept>
#include <string>

#include "core/CDesignNumber.h"

bool CTextNumber::TryInt(std::string_view text, int& out) {
    const auto value = CDesignNumber::Int(text);
    if (value) out = *value;
    return value.has_value();
}

int CTextNumber::ToInt(std::string_view text) {
    int value = 0;
    if (!TryInt(text, value)) {
        throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
    }
    return value;
}

double CTextNumber::ToDecimal(std::string_view text) {
    const auto value = CDesignNumber::Double(text);
    if (!value) throw std::invalid_argument("not a decimal number: \"" + std::string(text) + "\"");
    return *value;
}
