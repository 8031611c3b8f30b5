/*
 * Converts between short cell names and grid positions, and turns position and hit lists into
 * single strings that a test can compare.
 */
#include "tests/battle_rules/kit/BattleTestKit.h"

#include <cctype>
#include <sstream>

namespace battle_test {

FakeGridPositionPtr Cell(const std::string& name) {
    size_t digits = 0;
    // The cast matters because isdigit is undefined for negative char values.
    while (digits < name.size() && !std::isdigit(static_cast<unsigned char>(name[digits]))) {
        ++digits;
    }
    std::string side = name.substr(0, digits);
    if (side == "b") side = "blue";
    if (side == "r") side = "red";
    // A name without digits gets index 0. stoi starts on a digit here, so it fails only on a
    // number too large for int.
    const int index = digits < name.size() ? std::stoi(name.substr(digits)) : 0;
    return std::make_shared<FakeGridPosition>(side, index);
}

CCardBattlePosDefine::PosList CellList(const std::string& names) {
    CCardBattlePosDefine::PosList list;
    std::istringstream in(names);
    std::string name;
    while (in >> name) list.push_back(Cell(name));
    return list;
}

std::string CellName(const FakeGridPosition& pos) {
    std::string side = pos.side == "blue" ? "b" : pos.side == "red" ? "r" : pos.side;
    return side + std::to_string(pos.index);
}

// An empty list gives "", which stays distinct from "none" for an absent one.
std::string PosText(const std::optional<CCardBattlePosDefine::PosList>& list) {
    if (!list) return "none";
    std::string text;
    for (const auto& cell : *list) {
        if (!text.empty()) text += ' ';
        text += cell ? CellName(*cell) : "null";
    }
    return text;
}

// Two hits might read "b1:5 r2:3", in list order.
std::string DeltaText(const std::optional<CCardBattlePosDefine::DeltaList>& list) {
    if (!list) return "none";
    std::string text;
    for (const auto& hit : *list) {
        if (!text.empty()) text += ' ';
        text += CellName(hit.pos) + ":" + std::to_string(hit.deltaDamage);
    }
    return text;
}

}  // namespace battle_test
