#pragma once
// The star-gem widgets of the collection screens: CCardStarListItem, the pooled gem
// item of the gem lists, the star array's slots, the exchange and the gem pop-up; and
// CCardStarDescItem, the effect line of an inlaid gem beside its slot. They only show
// the gem their owner hands them; taps come through clickers the owner attaches.

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "core/CUtil.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

class CCardStarData;
class CCardStarDescItem;
class CQualityMark;
class CSequenceMgrEx;
namespace platform {
class Image;
class RichText;
}  // namespace platform

class CCardStarListItem : public platform::Component {
public:
    static constexpr const char* kPoolKey = "CCardStarListItem";

    platform::Handle<CCardStarDescItem> cardStarDescItem;
    std::shared_ptr<CCardStarData> cardStarData;
    int slotIndex = -1;
    platform::Handle<platform::Object> tranSlotBlink;
    platform::Handle<platform::Object> tranListBlink;
    platform::Handle<platform::Image> image;
    platform::Handle<platform::Image> bgImage;
    platform::Handle<platform::Object> goLock;
    platform::Handle<platform::RichText> nameText;
    platform::Handle<platform::RichText> countText;
    platform::Handle<platform::RichText> tipText;
    platform::Handle<CQualityMark> qualityMark;
    platform::Handle<CSequenceMgrEx> seqMgr;
    bool bIsBlinking = false;
    platform::Handle<platform::Object> goItemCheck;

    // Picture and name from the gem's row; a gem without a row keeps the last face.
    void InitUI();
    void ShowQualityMark(bool bVisible);
    void ShowCountText(bool bVisible);
    void ShowCountText(const std::string& str, bool bVisible);
    void ShowTipText(const std::string& str, bool bVisible);
    void ShowBgImage();
    void HideBgImage();
    void SetLock(bool flag);
    void SetGray(bool flag);
    void SetCheck(bool flag);
    // The two highlights share one flag: while one is on, starting the other does nothing.
    void StartListBlink();
    void StartSlotBlink();
    void StopListBlink();
    void StopSlotBlink();
    bool IsBlinking() const { return bIsBlinking; }
    // The pop-in of a freshly inlaid gem; pos takes no part.
    void DoShowAni(glm::vec3 pos, CUtil::NormalCallbackFunc cb);

protected:
    void OnAwake() override;
    void OnStart() override;
};

class CCardStarDescItem : public platform::Component {
public:
    platform::Handle<CCardStarListItem> cardStarSlotItem;
    std::shared_ptr<CCardStarData> cardStarData;
    platform::Handle<platform::Object> tranBlink;
    platform::Handle<platform::RichText> textDesc;
    platform::Handle<CQualityMark> qualityMark;
    platform::Handle<CSequenceMgrEx> seqMgr;
    bool bIsBlinking = false;

    void InitUI();
    // The slide-in of a new line from 200 units to the right.
    void DoShowAni(CUtil::NormalCallbackFunc cb);
    void StartBlink();
    void StopBlink();
    bool IsBlinking() const { return bIsBlinking; }

protected:
    void OnAwake() override;
    void OnStart() override;
};

namespace collect_ui {
// The UI sprite of that name; a name the atlas lacks is logged and gives the placeholder.
std::shared_ptr<const platform::Sprite> SpriteOrLogged(const std::string& name, const char* who);
}  // namespace collect_ui
