#pragma once
// Pool-or-create factories of the UI objects screens make and drop by the dozen: each
// takes the last pooled object of its kind or instantiates the template of the same
// name, then puts it into a known state, so that a screen never sees what the previous
// owner left on a reused object.

#include <memory>
#include <string>

class CCardBattle_Card;
class CCardCollect_CardGroupItem;
class CCardCollect_CardListItem;
class CCardData;
class CCardItemIcon;
class CCardShop_CardItem;
class CCardStarData;
class CCardStarListItem;
class CStringId;
struct FakeCardData;
namespace platform {
class Transform;
}

class CSomeObjectPoolHelper {
public:
    static CCardItemIcon* CreateCardItemIcon(const std::string& did, platform::Transform* parent);
    // The id's userdata is the amount, written in the bottom-right corner.
    static CCardItemIcon* CreateCardItemIcon(const CStringId& sid, platform::Transform* parent);
    static CCardCollect_CardGroupItem* CreateCardGroupItem(const std::shared_ptr<CCardData>& card,
                                                           platform::Transform* parent);
    static CCardCollect_CardListItem* CreateCardListItem(const std::shared_ptr<CCardData>& card,
                                                         platform::Transform* parent);
    static CCardStarListItem* CreateCardStarListItem(const std::shared_ptr<CCardStarData>& gem,
                                                     platform::Transform* parent);
    static CCardBattle_Card* CreateBattleCard(const std::shared_ptr<FakeCardData>& card,
                                              platform::Transform* parent);
    // A summon result's card widget under parent, face down (defined with the widget).
    static CCardShop_CardItem* CreateCardShopCardItem(platform::Transform* parent);
};
