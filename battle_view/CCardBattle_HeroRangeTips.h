#pragma once
// CCardBattle_HeroRangeTips: a small diagram of the battle grid in the skill and
// card detail pop-ups. The user's own cell is marked; every distinct set of cells
// the skill can hit blinks three times in turn, "-50%" on cells of reduced damage,
// in an endless loop. One layout per battle type (two or five cells a side).

#include <string>
#include <vector>

#include "battle_rules/FakeActionData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform
class CSequenceMgrEx;

class CCardBattle_HeroRangeTips : public platform::Component {
public:
    static constexpr int kSlotBlink = 1;
    using Images = std::vector<platform::Handle<platform::Image>>;
    using Signature = std::vector<FakeDeltaDamageData2>;

    platform::Handle<platform::RectTransform> tran2v2;
    Images imagesBlue1;
    Images imagesActionBlue1;
    Images imagesActionRed1;
    platform::Handle<platform::RectTransform> tran4v4;
    Images imagesBlue2;
    Images imagesActionBlue2;
    Images imagesActionRed2;
    int battleType = 1;
    std::string skillName;
    int skillLevel = 0;
    int posId = 1;
    platform::Handle<CSequenceMgrEx> seqMgr;

    void Show();
    void Hide();
    void Reset();
    void InitSelf();
    void InitSkillTargetAni();
    platform::Image* GetImage(const std::string& side, int posId) const;
    static bool IsIncludeSameList(const std::vector<Signature>& lists, const Signature& one);
    void ResetColor();
    void SetFirstTargetColor(platform::Image* image, bool flag);

    // How many hit sets the current loop shows (tests and the pop-ups' layout).
    int SetCount() const { return setCount_; }

protected:
    void OnAwake() override;

private:
    // The current layout's arrays; null for another battle type.
    const Images* Markers() const;
    const Images* Highlights(const std::string& side) const;
    int setCount_ = 0;
};
