#pragma once
// CCardTopTitleUI: the title bar inside a full-screen panel's template, in place of the
// hub's top bar: the panel's title, a "?" whose action the panel sets, and the counters
// of the currencies the panel spends (which ones is a setting of the template).

#include <string>

#include "core/CUtil.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class DefaultShadowText;

class CCardTopTitleUI : public platform::Component {
public:
    platform::Handle<platform::Image> imageQuestion;
    std::string titleText;
    bool isShowGold = true;
    bool isShowDiamond = true;
    bool isShowVitStone = false;
    bool isShowSoulStone = false;
    bool isShowStarStone = false;
    bool isShowMasterExp = false;
    platform::Handle<DefaultShadowText> textTitle;
    platform::Handle<platform::Object> goGold;
    platform::Handle<platform::Image> imgGold;
    platform::Handle<platform::Label> textGold;
    platform::Handle<platform::Object> goDiamond;
    platform::Handle<platform::Image> imgDiamond;
    platform::Handle<platform::Label> textDiamond;
    platform::Handle<platform::Object> goVitStone;
    platform::Handle<platform::Image> imgVitStone;
    platform::Handle<platform::Label> textVitStone;
    platform::Handle<platform::Object> goSoulStone;
    platform::Handle<platform::Image> imgSoulStone;
    platform::Handle<platform::Label> textSoulStone;
    platform::Handle<platform::Object> goStarStone;
    platform::Handle<platform::Image> imgStarStone;
    platform::Handle<platform::Label> textStarStone;
    platform::Handle<platform::Object> goMasterExp;
    platform::Handle<platform::Image> imgMasterExp;
    platform::Handle<platform::Label> textMasterExp;

    // A tap on the "?" invokes func (nothing while it is empty); a later call replaces it.
    void SetQuestionCallBack(CUtil::NormalCallbackFunc func);
    void ShowGold(bool flag);
    void ShowDiamond(bool flag);
    void ShowVitStone(bool flag);
    void ShowSoulStone(bool flag);
    void ShowStarStone(bool flag);
    void ShowMasterExp(bool flag);
    // The title, then each counter shown or hidden by its template flag.
    void InitUI();
    void UpdateGoldText(const std::string& text);
    void UpdateDiamondText(const std::string& text);
    void UpdateVitStoneText(const std::string& text);
    void UpdateSoulStoneText(const std::string& text);
    void UpdateStarStoneText(const std::string& text);
    void UpdateMasterExpText(const std::string& text);

protected:
    void OnAwake() override;
    void OnStart() override;
};
