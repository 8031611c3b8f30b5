#pragma once
// CCardBigBattle2D: the big battle's playback view. The controller hands it one step of
// the replay record at a time and waits until its sequence table is idle; the view turns
// the step into card animations (rows, magic flights, the melee charge, range volleys,
// hit flashes, damage numbers, deaths). It decides nothing: every number comes from the
// record. Every duration passes through the animation clock (CAniTime::Sec).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle_modes/CCardBigBattle2D_FormationPanel2.h"
#include "battle_modes/CCardBigBattle_MasterBar.h"
#include "battle_modes/CCardBigBattle_Replay.h"
#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {
class CanvasGroup;
class Image;
class Sprite;
class Transform;
}  // namespace platform
class CCardBigBattle;
class CCardBattle_Card;
class CCardHeroData;
class CSequenceMgrEx;
class CSequenceWaitDequeEx;
struct FakeCardData;

// Step timings in seconds before the animation clock; speeds in world units per second.
class CCardBigBattle_SecConf {
public:
    static inline float drawCardSpacingSec = 0.05f;
    static inline float drawCardEachSec = 0.33f;
    static inline float drawCardToArrange = 0.8f;
    static inline float buzhenSec = 0.8f;
    static inline float magicCardFlyOutSpacing = 0.2f;
    static inline float magicCardPrepareFlySec = 0.35f;
    static inline float cardFlySpeed = 1600.0f;
    static inline float cardRushSpeed = 1000.0f;
    static inline float shootEffectSpeed = 2000.0f;
    static inline float sleepAfterMelee = 0.5f;
    static inline float sleepAfterRange = 0.5f;
    static inline float sleepAfterMagic = 0.5f;
};

class CCardBigBattle2D : public platform::Component {
public:
    using Replay = CCardBigBattle_Replay;
    static constexpr const char* kShootTemplate = "CCardBigBattle2D_EffectShoot";
    static inline const char* kHitSprite = "effect_hit_1";  // tests swap it for a missing one
    static constexpr const char* kFacePool = "CCardBattle_Card";

    platform::Handle<CCardBigBattle> pBigBattle;
    platform::Handle<platform::Image> returnButton;
    platform::Handle<CCardBigBattle2D_FormationPanel2> formationPanel;
    platform::Handle<platform::Image> sixStarImage;
    static constexpr int kSeqRoundIndex = 0;
    platform::Handle<CSequenceMgrEx> seqMgr;
    platform::Handle<CSequenceWaitDequeEx> seqWaitDq;
    static inline float cardInitScale = 0.645f;
    static inline float cardPickScale = 1.2f;
    static inline float cardWidth = 100.0f;
    static inline float lengthMeleeAttack = 200.0f;
    // Per side, blue first.
    std::vector<platform::Handle<platform::Object>> batingLayers;
    std::vector<platform::Handle<platform::Object>> meleeLayers;
    std::vector<platform::Handle<platform::Object>> rangeLayers;
    std::vector<platform::Handle<platform::Object>> magicLayers;
    std::vector<platform::Handle<platform::Object>> otherLayers;
    std::vector<platform::Handle<platform::Object>> spareLayers;
    std::vector<platform::Handle<CCardBigBattle_MasterBar>> masterBars;
    platform::Handle<platform::Object> debugPanel;
    int cardRidAutoInc = 0;  // not read
    std::map<int, platform::Handle<CCardBattle_Card>> cardRenders;

    // Where faces come from: the list-item pool's factory, which lives on a higher floor
    // and sets this; unset, a fresh face is made from its template.
    static std::function<CCardBattle_Card*(const std::shared_ptr<FakeCardData>&, platform::Transform*)>
        createBattleCard;

    // ---- called by the controller ----
    void DoMagicAttack(int iSide, const Replay::TDataList& list);
    void DoMeleeAttack(int iSide, const Replay::TDataList& list);
    void DoRangeAttack(int iSide, const Replay::TDataList& list);
    // The card's face, made at its side's pile on first use; null without card data.
    CCardBattle_Card* GetCardRender(int Rid);
    // Every registered face goes back to the pool.
    void RecyleBattleCard();

    // ---- rows and layers ----
    // The side's faces of one type (or of all three for 0 or less) glide into their rows.
    void DoLieHangZhen(int iSide, int zhidingType);
    void _DoLieHangZhen(int iSide, int zhidingType);
    // Type 1 melee, 2 range, 3 magic container of the side; null for any other type.
    platform::Object* GetLayer(int iSide, int iType) const;
    // The side's field, then its type container, drawn last.
    void SetTopmost(int iSide, int iType);
    // The faces among the descendants of the side's type container, in hierarchy order.
    std::vector<CCardBattle_Card*> FacesOf(int iSide, int iType) const;
    // Removes the face from the registry and gives it back to the pool at once.
    void DeleteCardRender(int Rid);
    // The registered face, or null (never makes one).
    CCardBattle_Card* FindCardRender(int Rid) const;

    // ---- hits ----
    void DoCardHit(int Rid, CCardBattle_Card* face, bool isDead);
    void DoCardJumpText(CCardBattle_Card* face, int iSide, int num, bool isCri, bool isLji, bool isDod);
    void DoCardJumpText(CCardBattle_Card*, int, const std::string&) {}
    void DoCardDead(int Rid, CCardBattle_Card* face);
    void OnDebugButton(const std::string& str);

    // ---- operations nothing calls ----
    void InitBothMasterPanel() {}
    void DoRoundStart(const std::vector<int>&) {}
    void DoFaCard(int, const Replay::TDataList&) {}
    void ForceDoWinLose() {}
    void UpdateMasterInfo(int) {}
    bool DoWinLose(int) { return false; }
    static int GetFuHao(int iSide) { return iSide == 0 ? 1 : -1; }
    std::string GetRoundString() const;
    int GetRoundIndex() const;
    void AddRoundIndex();
    void InitRoundStart(float delay);
    CCardBattle_Card* CardDataToCardObject(const std::shared_ptr<CCardHeroData>& data);
    void DoShowRoundTurnText(const std::string& str);
    void JumpDamageEx(int iSide, int num);
    // Consecutive entries with the same attacker, grouped in order.
    static std::vector<std::vector<const Replay::ActionData*>> MergeSameAtker(const Replay::TDataList& list);

    // ---- shared with the first formation panel ----
    // The sprite of that name; a missing one is logged and drawn as the placeholder.
    static std::shared_ptr<platform::Sprite> SpriteOrLog(const char* name);
    // The object's canvas group, added when missing.
    static platform::CanvasGroup* GroupOf(platform::Object& o);
    // A hit flash "hit" under parent at local 0: the hit sprite, 32 x 32, scale 0.
    static platform::Image* NewHitImage(platform::Object* parent);
    // A number of digit sprites under parent at localPos that waits, fades out on mgr and
    // is destroyed.
    static void PopNumber(platform::Object* parent, const glm::vec3& localPos, int num, int fontSize,
                          float waitSec, float fadeSec, CSequenceMgrEx* mgr);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    static std::vector<const Replay::ActionData*> Actions(const Replay::TDataList& list);
    // The damage number of an entry, as its tags say.
    void EntryNumber(const Replay::ActionData& e);
    // Flash, number (with sound) and death of one entry's target, one callback each.
    void EntryHitSequence(const Replay::ActionData& e, std::function<void()> sound);
    void MeleeHit(int iSide, std::vector<const Replay::ActionData*> entries);
    void Volley(int iSide, std::vector<const Replay::ActionData*> entries);
};
