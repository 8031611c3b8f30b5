#pragma once
// CTextNumber: the conversions of design-table texts that the player state reads.
// A text that is not a number is a fault in the design data and ends the operation that
// met it (std::invalid_argument, caught by the platform's callback guard).

#include <string_view>

class CTextNumber {
public:
    // A strict decimal integer: optional "-" or "+", then digits, within 32 bits.
    static int ToInt(std::string_view text);
    // A decimal number such as "12", "-3.5" or "0.25".
    static double ToDecimal(std::string_view text);
    // Whether the text is a strict decimal integer; stores it in out when it is.
    static bool TryInt(std::string_view text, int& out);
};
