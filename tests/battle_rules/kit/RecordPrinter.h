#pragma once
// The record printer of the battle test kit: one line per action record, with the
// envelope and every payload field, so a test compares a whole record stream as text.
//   "RoundStepChange blue round=3 step=2"
//   "HeroDoAttack red hero=4 skill=斩击 pop= hit=1 tips=none dmgs=[b1#2 dmg=3 ...]"

#include <string>

#include "battle_rules/FakeActionData.h"

namespace battle_test {

std::string RecordText(const FakeActionData& record);
// One line per record, each ended by a newline; "" for none.
std::string RecordsText(const FakeActionList& records);

}  // namespace battle_test
