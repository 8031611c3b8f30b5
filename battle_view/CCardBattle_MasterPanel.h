#pragma once
// A summoner's panel in the battle HUD: the HP bar, the energy bar and the count
// strip (cards left in the deck and, for the computer, cards in hand).
// CCardBattle_CardPile and CCardBattle_CardFolder count cards; the folder's
// cardContainer can receive a hand's card widgets.

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class RectTransform;
class RichText;
}  // namespace platform
class CCardBattle_HpBar;
class CSequenceMgrEx;
struct FakeMasterData;

class CCardBattle_CardPile : public platform::Component {
public:
    platform::Handle<platform::RichText> ttxt;
    int count = 0;

    void SetCount(int n);
    int GetCount() const { return count; }
};

class CCardBattle_CardFolder : public platform::Component {
public:
    platform::Handle<platform::RichText> ttxt;
    platform::Handle<platform::RectTransform> cardContainer;
    int count = 0;

    // The folder's picture is white above 0 and dark gray otherwise.
    void SetCount(int n);
    int GetCount() const { return count; }
};

class CCardBattle_InfoStatBar : public platform::Component {
public:
    platform::Handle<CCardBattle_CardPile> pPile;
    platform::Handle<CCardBattle_CardFolder> pFolder;
};

class CCardBattle_EnergyBar : public platform::Component {
public:
    // More than this many points show as one icon with a count.
    static constexpr int kMaxPoints = 5;

    platform::Handle<platform::RectTransform> tranEnergyPanel1;
    platform::Handle<platform::RectTransform> tranEnergyPanel2;
    platform::Handle<platform::RichText> energyText;
    int energy = 0;
    int maxEnergy = 0;
    int columnCount = 0;
    float barWidth = 0.0f;
    float barHeight = 0.0f;
    platform::Handle<CSequenceMgrEx> localSeqMgr;
    int tailBlinkCount = 0;

    void SetValue(int energyValue, int maxEnergyValue);
    void BlinkTailPoint(int cnt);
    void StopBlink();
    void SetFlipEnergy(bool flag);

protected:
    void OnAwake() override;
    void OnStart() override;
};

class CCardBattle_MasterPanel : public platform::Component {
public:
    std::string side;
    platform::Handle<CCardBattle_InfoStatBar> infoStatBar;
    platform::Handle<CCardBattle_HpBar> hpBar;
    platform::Handle<CCardBattle_EnergyBar> energyBar;

    void RefreshHp();
    void RefreshEnergy();
    void RefreshCardGroupCount();
    void RefreshHandCardCount();
    void RefreshAll();
    void FlipX(bool flag);

protected:
    void OnStart() override;

private:
    // The side's summoner in the current battle; null without a battle.
    std::shared_ptr<FakeMasterData> Snapshot() const;
};
