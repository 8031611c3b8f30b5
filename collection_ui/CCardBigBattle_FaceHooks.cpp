// Points the big battle's view at the list-item pool's card factory: the view sits on a
// lower floor and reaches the factory only through its hook.

#include "battle_modes/CCardBigBattle2D.h"
#include "collection_ui/CSomeObjectPoolHelper.h"

namespace {

const bool kWired = [] {
    CCardBigBattle2D::createBattleCard = &CSomeObjectPoolHelper::CreateBattleCard;
    return true;
}();

}  // namespace
