#pragma once
// CCardBigBattle2D_FormationPanel2: the marker holder of the big battle's view. At wake-up
// it records the world positions (and, for the shooting formation, the rotations) of the
// formation markers of both sides and removes the markers; the row markers stay, and the
// view reads them itself when it lines cards up.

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

class CCardBigBattle2D_FormationPanel2 : public platform::Component {
public:
    // Charge and shooting slots per side: one more than the field's 20 cards.
    static constexpr int kSlotCount = 21;
    static constexpr const char* kTuJiStem = "Image";
    static constexpr const char* kSheJiStem = "YuanXin";
    static constexpr const char* kSheJiSlot = "BanJing";

    // Per side, blue first.
    std::vector<platform::Handle<platform::Object>> fangZhen;
    std::vector<platform::Handle<platform::Object>> hangZhen;
    std::vector<platform::Handle<platform::Object>> tujiZhen;
    std::vector<platform::Handle<platform::Object>> shejiZhen;
    platform::Handle<CCardBigBattle> pBigBattle;
    platform::Handle<CSequenceMgrEx> pSeqMgr;
    platform::Handle<CSequenceWaitDequeEx> pSeqWaitDq;
    platform::Handle<CSequenceMgrEx> seqMgr;
    std::vector<std::vector<glm::vec3>> helperFangZhenPoss{2};
    std::vector<std::vector<glm::vec3>> helperTuJiPoss{2};
    std::vector<std::vector<glm::vec3>> helperSheJiPoss{2};
    std::vector<std::vector<glm::vec3>> helperSheJiAngs{2};

    // Marker k of a formation: the stem for slot 0, "stem (k)" after it.
    static std::string MarkerName(const std::string& stem, int k);
    // The kSlotCount markers of a formation under holder in slot order or, with child, that
    // child of each; a missing one is logged and left null.
    static std::vector<platform::Object*> FindSlotMarkers(platform::Object* holder, const char* stem,
                                                          const char* child = nullptr);

    // Recorded world positions and angles; a slot that was never recorded logs and gives 0.
    glm::vec3 GetTuJiZhenPos(int iSide, int i) const;
    glm::vec3 GetSheJiZhenPos(int iSide, int i) const;
    glm::vec3 GetSheJiZhenAng(int iSide, int i) const;
    glm::vec3 GetFangZhenPos(int iSide, int i) const;

    // ---- operations nothing calls ----
    void LieTuJiZhen(int) {}
    void JumpNumber(int, CCardBattle_Card*) {}
    void LieSheJiZhen(int) {}
    void BuChongBingLi(CSequenceMgr*, const std::vector<CCardBattle_Card*>&, int) {}
    void LieSanHang(int) {}
    void MoFaHongZha() {}
    void QianPaiTuJi() {}
    void HouPaiSheJi() {}
    void TuTuTu() {}
    void QiShe() {}
    void SelectDaoMeiGui(int) {}
    void DaoMeiGuiDead(int) {}
    void DoDamageTo2(const std::vector<int>&, const std::vector<std::string>&, int) {}
    void JumpDamage(int) {}
    void AttackAgain() {}
    int GetTotalCardCount() const { return 0; }
    int GetCardTotalAtk(int) const { return 0; }
    int GetCardTotalQuality(int) const { return 0; }

protected:
    void OnAwake() override;

private:
    void InitCalcFangZhenPoss();
    void InitCalcHangZhenPoss();
    void InitCalcTuJiPoss();
    void InitCalcSheJiPoss();
};
