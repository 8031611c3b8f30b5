#pragma once
// CTextNumber: the conversions of design-table texts that the player state reads, by the
// design-number reader (CDesignNumber). A text that is not a number, the empty one
// included, is a fault in the design data and ends the operation that met it
// (std::invalid_argument, caught by the platform's callback guard).

#include <string_view>

class CTextNumber {
public:
    // A design integer.
    static int ToInt(std::string_view text);
    // A design decimal such as "12", "-3.5" or "0.25", in double precision.
    static double ToDecimal(std::string_view text);
    // Whether the text is a design integer; stores it in out when it is.
    static bool TryInt(std::string_view text, int& out);
};
