#pragma once
// CCardBigBattle2D_FormationPanel: the first playback panel of the big battle, one per side.
// It lays its side's card faces out in a square, in three rows, in a charge and in a
// shooting formation, and plays charges and volleys against the other side's panel,
// taking each exchange's damage from the controller while it plays. Double attacks and
// counter-attacks chain through the owner's wait queue. The live big battle plays its
// record through CCardBigBattle2D instead; nothing in the game creates this panel.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

class CCardBigBattle;
class CCardBattle_Card;
class CSequenceMgr;
class CSequenceMgrEx;
class CSequenceWaitDequeEx;

class CCardBigBattle2D_FormationPanel : public platform::Component {
public:
    static constexpr const char* kMelee = "melee";
    static constexpr const char* kRange = "range";
    static constexpr const char* kMagic = "magic";
    static constexpr const char* kDouble = "连击";
    static constexpr const char* kCounter = "反击";
    static constexpr const char* kDodge = "闪避";
    static constexpr const char* kCrit = "暴击";
    static inline const char* kShootSprite = "ui2_effect_shoot";  // tests swap it for a missing one

    int iSide = 0;  // 0 blue, 1 red
    // Marker groups of the template: charge and shooting slots; the square and row
    // groups are not read.
    platform::Handle<platform::Object> jianTouZhen;
    platform::Handle<platform::Object> sheJiZhen;
    platform::Handle<platform::Object> fangZhen;
    platform::Handle<platform::Object> hangZhen;
    // The owner's sequence table and wait queue, set by the owner.
    platform::Handle<CSequenceMgrEx> pSeqMgr;
    platform::Handle<CSequenceWaitDequeEx> pSeqWaitDq;
    platform::Handle<CCardBigBattle> pBigBattle;

    // ---- queries ----
    // +1 for blue (its cards face up the screen), -1 for red.
    int GetFuHao() const;
    CCardBigBattle2D_FormationPanel* GetMyPanel() { return this; }
    // The first panel of another side among the parent's descendants, or null.
    CCardBigBattle2D_FormationPanel* GetOtherSidePanel() const;
    int GetTotalCardCount() const;
    int GetCardTotalAtk(int type) const;
    // The sum of the card table's quality + 1 over the faces of the type.
    int GetCardTotalQuality(int type) const;
    // Adds the face to the list of its card's type; a face whose type is not 1, 2 or 3 is
    // logged and left out.
    void PushToVsing(CCardBattle_Card* card);

    // ---- formations ----
    // The side's faces and the new ones (moved under the panel) grow into the square
    // formation one after another on mgr; slots past the grid's 20 are logged and skipped.
    void BuChongBingLi(CSequenceMgr* mgr, const std::vector<CCardBattle_Card*>& list, int side);
    // The faces of the type (all three for 0) glide into their row of the panel.
    void LieSanHang(int type);
    void LieTuJiZhen(int type);
    void LieSheJiZhen(int type);

    // ---- attacks ----
    void QianPaiTuJi();
    void HouPaiSheJi();
    // Repeats the last charge or volley.
    void AttackAgain();
    void MoFaHongZha() {}
    void TuTuTu();
    void QiShe();

    // ---- damage ----
    // Marks a face of the type's list at random as the next to take damage.
    void SelectDaoMeiGui(int type);
    // The marked face of the type leaves its list.
    void DaoMeiGuiDead(int type);
    // This panel takes an exchange: the first damage value is spent on marked faces; the
    // tags pop dodges, queue the attacker's double attack or this side's counter-attack.
    void DoDamageTo2(const std::vector<int>& dmgs, const std::vector<std::string>& effectResult,
                     const std::string& dmgType);
    void JumpNumber(int num, CCardBattle_Card* card);
    void JumpDamage(int num);

    // ---- read back ----
    const std::vector<platform::Handle<CCardBattle_Card>>& Cards(int type) const;
    const std::vector<glm::vec3>& FangZhenPoss() const { return fangZhenPoss; }
    const std::vector<glm::vec3>& JianTouPoss() const { return jianTouPoss; }
    const std::vector<glm::vec3>& SheJiPoss() const { return sheJiPoss; }
    const std::vector<glm::vec3>& SheJiAngs() const { return sheJiAngs; }
    // Centre of a laid-out row of type 1, 2 or 3, in the parent's space.
    glm::vec3 RowCenter(int type) const;
    const std::string& LastAttackAction() const { return lastAttackAction; }
    const std::string& LastSkillAction() const { return lastSkillAction; }
    int DaoMeiIndex(int type) const {
        return type == 1 ? daomeiMeleeIndex : type == 2 ? daomeiRangeIndex : -1;
    }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    platform::Handle<CSequenceMgrEx> seqMgr;
    std::vector<glm::vec3> fangZhenPoss;
    std::vector<glm::vec3> jianTouPoss;
    std::vector<glm::vec3> sheJiPoss;
    std::vector<glm::vec3> sheJiAngs;
    std::vector<std::vector<platform::Handle<CCardBattle_Card>>> cardVsing{4};
    int daomeiMeleeIndex = -1;
    int daomeiRangeIndex = -1;
    std::string lastAttackAction;
    std::string lastSkillAction;
    glm::vec3 meleeCenter{0.0f};
    glm::vec3 rangeCenter{0.0f};
    glm::vec3 magicCenter{0.0f};
    int lieZhenRowCount = 4;
    int lieZhenColumnCount = 5;
    float cardSpace = 100.0f;

    void InitCalcFangZhenPoss();
    void InitCalcJianTouPoss();
    void InitCalcSheJiPoss();

    // The owner's table, or the panel's own when the owner gave none.
    CSequenceMgrEx* Mgr() const;
    // Faces of the type that still exist, in list order.
    std::vector<CCardBattle_Card*> Faces(int type) const;
    // Faces of the type to their slots of a formation (turning too when angs is given).
    void LieZhen(int type, const std::vector<glm::vec3>& poss, const std::vector<glm::vec3>* angs);
    void StartAttack(int type, const char* action);
    // A shot flying from the face to the other panel.
    void Shoot(CCardBattle_Card* card, CCardBigBattle2D_FormationPanel* other);
    // One hit on the other panel: a flash near it and a jolt away from where it stood.
    void HitEffect(CCardBigBattle2D_FormationPanel* other, const glm::vec3& otherStart);
    // After the lead card's attack: the other panel settles, the row forms again and the
    // exchange's damage goes to the other panel.
    void Resolve(int type, const char* action, const glm::vec3& otherStart);
    // Spends damage on the marked face of the type; what is left over.
    int HitDaoMeiGui(int type, int dmg);
};
