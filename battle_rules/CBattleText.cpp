/*
 * Throws for ParseInt, quoting the refused text in the exception message.
 */
#include "battle_rules/CBattleText.h"

#include <stdexcept>
#include <string>

void CBattleText::Refuse(std::string_view text) {
    throw std::invalid_argument("not an integer: '" + std::string(text) + "'");
}
