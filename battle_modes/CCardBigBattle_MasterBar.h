#pragma once
// CCardBigBattle_MasterBar: one side's summoner bar in the big battle's view: the draw
// pile and its count, the side's HP bar and two star-gem slots. It plays the draw steps:
// drawn faces jump from the pile onto the bar's strip one after another, add their HP,
// then join the side's rows on the field.

#include <vector>

#include "battle_modes/CCardBigBattle_Replay.h"
#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
class RichText;
}  // namespace platform
class CCardBigBattle;
class CCardBattle_HpBar;

class CCardBigBattle_MasterBar : public platform::Component {
public:
    platform::Handle<CCardBigBattle> pBigBattle;
    int iSide = 0;
    int totalHp = 0;
    int totalMaxHp = 0;
    platform::Handle<platform::Image> cardPileImage;
    platform::Handle<platform::RichText> cardPileCount;
    platform::Handle<CCardBattle_HpBar> hpBar;
    platform::Handle<platform::Object> drawCardPanel;
    std::vector<platform::Handle<platform::Image>> xmangEquipedImage;
    std::vector<platform::Handle<platform::RichText>> xmangEquipedName;

    // Plays one draw step (CardData entries); finishCb is never called: the controller
    // waits for the view's sequences instead.
    void DoDrawCards(const CCardBigBattle_Replay::TDataList& pList, CUtil::NormalCallbackFunc finishCb);
    // Shows the HP bar at totalHp of totalMaxHp; the arguments are not used.
    void SetHpBarHpValue(int, int);
    void SetCardPileCount(const std::string& count);
    int GetCardPileCount() const;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    float cardDrawScale = 0.32258064f;
};
