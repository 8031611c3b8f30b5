/*
 * Turns the formation markers placed in the template into plain lists of positions. On waking, the
 * panel goes through its marker groups for both sides, stores the world position of the slots it
 * finds (with the angle for the shooting formation) and then removes the objects, so afterwards
 * the lists are the place to ask. The row group is the exception: its rows survive and only their
 * contents go. The getters share one bounds-checked lookup into these lists, so they give useful
 * results only once OnAwake has run.
 */
#include "battle_modes/CCardBigBattle2D_FormationPanel2.h"

#include <fmt/format.h>

#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "ui/CUtilUI.h"

namespace {

// A side the list has no entry for and an entry without an object both give null, and the callers
// then skip that side. Only the upper bound is tested, so side must not be negative.
platform::Object* Holder(const std::vector<platform::Handle<platform::Object>>& list, int side) {
    return side < static_cast<int>(list.size()) ? list[side].Get() : nullptr;
}

// Checks both indices, so a side or slot that does not exist is harmless to ask for. The zero
// vector returned then looks like a real position, and the log line is the only sign of the miss.
glm::vec3 Slot(const std::vector<std::vector<glm::vec3>>& sides, int iSide, int i, const char* what) {
    if (iSide >= 0 && iSide < static_cast<int>(sides.size()) && i >= 0 &&
        i < static_cast<int>(sides[iSide].size()))
        return sides[iSide][i];
    CDebug::LogErrorFormat("{0} slot {1} of side {2} was not recorded", what, i, iSide);
    return glm::vec3(0.0f);
}

}  // namespace

// With the stem "Image", slot 0 is "Image" and slot 3 is "Image (3)".
std::string CCardBigBattle2D_FormationPanel2::MarkerName(const std::string& stem, int k) {
    return k == 0 ? stem : fmt::format("{0} ({1})", stem, k);
}

// Looks markers up by name, so their order under the holder does not matter. The result has
// kSlotCount entries whatever is found, which keeps the index equal to the slot number; callers
// must test each entry for null.
std::vector<platform::Object*> CCardBigBattle2D_FormationPanel2::FindSlotMarkers(platform::Object* holder,
                                                                                const char* stem,
                                                                                const char* child) {
    std::vector<platform::Object*> out;
    for (int k = 0; k < kSlotCount; ++k) {
        const std::string name = MarkerName(stem, k);
        platform::Object* marker = holder ? holder->FindChild(name) : nullptr;
        // From here on marker is the inner child, so a slot whose outer marker exists but lacks
        // that child counts as missing too.
        if (marker && child) marker = marker->FindChild(child);
        if (!marker) {
            if (child)
                CDebug::LogErrorFormat("can not find {0}/{1}", name, child);
            else
                CDebug::LogErrorFormat("can not find {0}", name);
        }
        out.push_back(marker);
    }
    return out;
}

glm::vec3 CCardBigBattle2D_FormationPanel2::GetTuJiZhenPos(int iSide, int i) const {
    return Slot(helperTuJiPoss, iSide, i, "charge");
}
glm::vec3 CCardBigBattle2D_FormationPanel2::GetSheJiZhenPos(int iSide, int i) const {
    return Slot(helperSheJiPoss, iSide, i, "shooting");
}
glm::vec3 CCardBigBattle2D_FormationPanel2::GetSheJiZhenAng(int iSide, int i) const {
    return Slot(helperSheJiAngs, iSide, i, "shooting angle");
}
glm::vec3 CCardBigBattle2D_FormationPanel2::GetFangZhenPos(int iSide, int i) const {
    return Slot(helperFangZhenPoss, iSide, i, "square");
}

void CCardBigBattle2D_FormationPanel2::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    InitCalcFangZhenPoss();
    InitCalcHangZhenPoss();
    InitCalcTuJiPoss();
    InitCalcSheJiPoss();
}

// Takes the slots in child order, with no look at names and no limit on their number, so the order
// of the children in the template is the slot order.
void CCardBigBattle2D_FormationPanel2::InitCalcFangZhenPoss() {
    for (int side = 0; side < 2; ++side) {
        platform::Object* holder = Holder(fangZhen, side);
        if (!holder) continue;
        for (std::size_t k = 0; k < holder->childCount(); ++k)
            helperFangZhenPoss[side].push_back(holder->child(k)->transform().position());
        // Has to follow the loop, which reads its positions from the very children removed here.
        CUtil::RemoveAllChildren(holder);
    }
}

// Records nothing. The direct children are the rows themselves and stay; only what hangs under
// each of them is removed.
void CCardBigBattle2D_FormationPanel2::InitCalcHangZhenPoss() {
    for (int side = 0; side < 2; ++side) {
        platform::Object* holder = Holder(hangZhen, side);
        if (!holder) continue;
        for (std::size_t k = 0; k < holder->childCount(); ++k)
            CUtil::RemoveAllChildren(holder->child(k));
    }
}

void CCardBigBattle2D_FormationPanel2::InitCalcTuJiPoss() {
    for (int side = 0; side < 2; ++side) {
        platform::Object* holder = Holder(tujiZhen, side);
        if (!holder) continue;
        for (platform::Object* marker : FindSlotMarkers(holder, kTuJiStem))
            if (marker) helperTuJiPoss[side].push_back(marker->transform().position());
        CUtil::RemoveAllChildren(holder);
    }
}

void CCardBigBattle2D_FormationPanel2::InitCalcSheJiPoss() {
    for (int side = 0; side < 2; ++side) {
        platform::Object* holder = Holder(shejiZhen, side);
        if (!holder) continue;
        // All slots are looked up before the loop destroys the first one, and each sits under its
        // own marker, so destroying one leaves the remaining pointers valid. Position and angle
        // are pushed together, so one index fits both lists.
        for (platform::Object* slot : FindSlotMarkers(holder, kSheJiStem, kSheJiSlot)) {
            if (!slot) continue;
            helperSheJiPoss[side].push_back(slot->transform().position());
            helperSheJiAngs[side].push_back(slot->transform().eulerAngles());
            platform::DestroyImmediate(slot);
        }
        // The inner slots are gone already; this takes away the outer markers that held them.
        CUtil::RemoveAllChildren(holder);
    }
}

PLATFORM_COMPONENT(CCardBigBattle2D_FormationPanel2, "CCardBigBattle2D_FormationPanel2",
                   t.Field("fangZhen", &CCardBigBattle2D_FormationPanel2::fangZhen);
                   t.Field("hangZhen", &CCardBigBattle2D_FormationPanel2::hangZhen);
                   t.Field("tujiZhen", &CCardBigBattle2D_FormationPanel2::tujiZhen);
                   t.Field("shejiZhen", &CCardBigBattle2D_FormationPanel2::shejiZhen));
