#pragma once
// The battle test kit: short cell names ("b1" blue 1, "r5" red 5), texts of cell and
// hit lists for comparisons, and (in the other kit headers) fixture tables, a scripted
// generator and a printer of record streams.

#include <optional>
#include <string>
#include <vector>

#include "battle_rules/CCardBattlePosDefine.h"

namespace battle_test {

// "b1" -> ("blue", 1), "r5" -> ("red", 5); any other letters stay the side text.
FakeGridPositionPtr Cell(const std::string& name);
// Cells from a text of names separated by spaces.
CCardBattlePosDefine::PosList CellList(const std::string& names);
// "b1", "r5"; another side keeps its text ("green3").
std::string CellName(const FakeGridPosition& pos);
// Names joined by spaces, or "none" for no list.
std::string PosText(const std::optional<CCardBattlePosDefine::PosList>& list);
// "name:mark" joined by spaces, or "none".
std::string DeltaText(const std::optional<CCardBattlePosDefine::DeltaList>& list);

}  // namespace battle_test
