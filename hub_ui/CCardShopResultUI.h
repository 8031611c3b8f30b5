#pragma once
// The summon result: the drawn cards fly face down out of the summoning point onto a
// fixed layout, the common ones turn over, then the rarer ones turn slowly with a glow;
// a tap then closes it. A tap during the flights shows every card in place at once.
// When auto-decompose turned cards into materials, the decomposition screen follows and
// lists the gains.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "design_data/CCardRewardData.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "player/CCardData.h"
#include "ui/CPanel.h"

class CCardBattle_Card;
class CSequenceMgrEx;

// A drawn card on the result screen: a card face that starts face down.
class CCardShop_CardItem : public platform::Component {
public:
    static constexpr const char* kPoolKey = "CCardShop_CardItem";

    std::shared_ptr<CCardData> pCardData;
    platform::Handle<CCardBattle_Card> cardBattle_Card;
    glm::vec3 orgPos{0.0f};

    void InitUI();
    void InitBattleCard();
    void ShowCardFace(bool flag);
    void FlipToCardFace(float sec);
    void ClearUI();

protected:
    void OnStart() override;
};

class CCardShopResultUI : public CPanel {
public:
    static constexpr int kMainSlot = 1;

    platform::Handle<platform::Object> goTips;
    glm::vec3 jumpPos{0.0f};
    std::vector<CCardData> resultList;
    std::vector<CCardRewardData> decomposeRewards;
    platform::Handle<CSequenceMgrEx> seqMgr;
    std::vector<platform::Handle<CCardShop_CardItem>> listCardItems;
    glm::vec3 onePos{0.0f, 50.0f, 0.0f};
    std::vector<glm::vec3> cardPosList{{-191, 325, 0}, {19, 425, 0}, {221, 325, 0},   {-191, 70, 0},
                                       {19, 170, 0},   {221, 70, 0}, {-191, -185, 0}, {19, -85, 0},
                                       {221, -185, 0}, {19, -340, 0}};
    bool openFinish = false;
    bool inOpenAni = false;

    void DoCardAni();
    void ShowCard();
    void ShowDecomposeRewards();
    void RecycleCardShopItem();
    // The three-state tap on the dark background.
    void OnTapBackground();
    // The place of card i of the draw.
    glm::vec3 PlaceOf(size_t i) const;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    bool HasRare() const;
    void Finish();
    // Gives the widget its card, draws it and starts its turn (rare cards glow).
    void Reveal(size_t i, float flipSeconds);
};

class CCardShopDecomposeResultUI : public CPanel {
public:
    platform::Handle<platform::Object> goTips;
    platform::Handle<platform::Object> tranContentPanel;
    std::vector<CCardRewardData> rewards;
    platform::Handle<CSequenceMgrEx> seqMgr;
    bool openFinish = false;

    void DoResuleAni();
    void RecycleItems();

protected:
    void OnAwake() override;
    void OnStart() override;
};
