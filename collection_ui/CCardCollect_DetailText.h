#pragma once
// Number reading shared by the card and skill detail texts: a table cell read as an
// integer, 0 when it is empty or no integer (such a cell adds no clause).

#include <string_view>

#include "design_data/CTextNumber.h"

namespace CCardCollect_DetailText {

inline int Number(std::string_view cell) {
    int value = 0;
    return CTextNumber::TryInt(cell, value) ? value : 0;
}

// A positive integer shown with its plus sign, any other as written by std::to_string.
inline std::string Signed(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

}  // namespace CCardCollect_DetailText
