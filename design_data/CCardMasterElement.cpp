/*
 * Works out the five attributes of an enemy through one shared helper. Each getter hands it two
 * member pointers, naming the column to read in the init row and in the upgrade row, together with
 * its own level.
 */
#include "design_data/CCardMasterElement.h"

#include <string>
#include <type_traits>

#include "design_data/CDesignTables.h"
#include "design_data/CTextNumber.h"

namespace {

using InitDetail =
    std::remove_cvref_t<decltype(*CCardMasterInitDesignData::GetData(std::string()))>;
using UpgradeDetail =
    std::remove_cvref_t<decltype(*CCardMasterUpgradeAttrDesignData::GetData(std::string()))>;

// An enemy's attribute: init row "1" (0 without it) plus the table value of its level.
double EnemyValue(std::string InitDetail::*initField, std::string UpgradeDetail::*upField,
                  int level) {
    // Row "1" is read whatever the level is.
    auto init = CCardMasterInitDesignData::GetData("1");
    double value = init ? CTextNumber::ToDecimal((*init).*initField) : 0.0;
    auto up = CCardMasterUpgradeAttrDesignData::GetData(std::to_string(level));
    // Only the row of this exact level counts; lower levels are not summed. An init value of 100
    // and a level 3 value of 25 give 125.
    if (up) value += CTextNumber::ToDecimal((*up).*upField);
    return value;
}

}  // namespace

double CCardMasterElement::GetHP() const {
    return EnemyValue(&InitDetail::hp, &UpgradeDetail::hp, hpLv);
}
double CCardMasterElement::GetAtk() const {
    return EnemyValue(&InitDetail::atk, &UpgradeDetail::atk, atkLv);
}
double CCardMasterElement::GetDef() const {
    return EnemyValue(&InitDetail::def, &UpgradeDetail::def, defLv);
}
double CCardMasterElement::GetEnergy() const {
    return EnemyValue(&InitDetail::engry, &UpgradeDetail::engry, engryLv);
}
double CCardMasterElement::GetEnergyRecover() const {
    return EnemyValue(&InitDetail::engryRecover, &UpgradeDetail::engryRecover, engryRecoverLv);
}
