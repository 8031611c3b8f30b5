/*
 * Carries a collection panel from opening to closing through free functions that keep no state of
 * their own. OpenOverHub hides the hub and tints the shared background, SetUpList prepares the
 * grid, and Close undoes the hub and background changes. The help and dialog functions wrap the
 * screen's callbacks for the title bar and the message box. A missing container, button or
 * background gives null or no effect.
 */
#include "collection_ui/CCollectScreen.h"

#include <any>
#include <cmath>

#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "player/CUtilHub.h"
#include "ui/CCanvas.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/CPanel.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace collect_screen {

CScrollView* ListView(const CPanel& panel) {
    CScrollViewContainer* c = panel.GetScrollViewContainer(0);
    return c ? c->GetScrollView(0) : nullptr;
}

platform::Object* ListContent(const CPanel& panel) {
    CScrollView* v = ListView(panel);
    return v && v->tranScrollContent ? &v->tranScrollContent->object() : nullptr;
}

CScrollView* SetUpList(CPanel& panel, glm::vec2 cell, glm::vec2 spacing, glm::vec2 padding) {
    CScrollViewContainer* c = panel.GetScrollViewContainer(0);
    if (!c) {
        CDebug::LogError("collection screen without its list");
        return nullptr;
    }
    CScrollView* v = c->GetScrollView(0);
    if (v) v->SetAddOptOnceLimit(5);
    c->SetGridLayout(cell, spacing, padding);
    // The padding fix follows SetGridLayout because that call sets a padding of its own, which
    // could overwrite an earlier fix.
    if (v) v->AutoFixPaddingX();
    return v;
}

void TintPurple3() {
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetPurpleColor3();
}

void TintBag() {
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetBagColor();
}

void OpenOverHub(void (*tint)()) {
    CUtil::HideMainUI();
    if (tint) tint();
}

void Close(CPanel& panel) {
    // The closing panel is spared here because it is only hidden next, not destroyed: its pooled
    // items may still have to go back over later frames.
    if (CCanvas* c = CUI::canvas.Get()) c->CleanUILayersWithout(&panel.object());
    CUI::FakeHideTransformDoAlpha(&panel.object());
    CUtil::ShowMainUI();
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetDefaultColor();
    CUtil::UpadteUIRedNewPoint();
}

namespace {
void SetSound(CPanel& panel, int button, void (CClickerSound::*set)()) {
    CImageClicker* c = panel.GetButtonClicker(button);
    if (!c) return;
    CClickerSound* s = c->clickerSound.Get();
    if (!s) {
        // An empty handle does not prove that the button has no sound component. One already on
        // the object is taken over and one is added only when none is found, so repeated calls do
        // not pile them up.
        s = c->object().GetComponent<CClickerSound>();
        if (!s) s = c->object().AddComponent<CClickerSound>();
        c->clickerSound = platform::Handle<CClickerSound>(s);
    }
    (s->*set)();
}
}  // namespace

void SetBackSound(CPanel& panel, int button) {
    SetSound(panel, button, &CClickerSound::SetBackSoundType);
}

void SetConfirmSound(CPanel& panel, int button) {
    SetSound(panel, button, &CClickerSound::SetConfirmSoundType);
}

std::string Fill(const std::string& pattern, const std::string& arg) {
    std::string out = pattern;
    const std::string key = "{0}";
    // The search resumes after the inserted text, so a "{0}" inside arg is not replaced again and
    // the loop ends. With "+{0}/{0}" and "12" the result is "+12/12".
    for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + arg.size()))
        out.replace(at, key.size(), arg);
    return out;
}

std::string HelpText(const std::vector<std::string>& paragraphs) {
    std::string msg;
    for (const std::string& p : paragraphs) msg += p + "\n\n";
    return msg;
}

void ShowHelp(const CCardTopTitleUI* bar, const std::vector<std::string>& paragraphs) {
    CCardSystemIntroUI::Show(bar ? bar->titleText : std::string(), HelpText(paragraphs));
}

void WireHelp(CCardTopTitleUI* bar, std::vector<std::string> paragraphs) {
    if (!bar) {
        CDebug::LogError("collection screen without its title bar");
        return;
    }
    // The callback holds a handle, not the raw pointer, so a click arriving after the bar is
    // destroyed does nothing. The title is read at the click, so a later change of it shows.
    platform::Handle<CCardTopTitleUI> h(bar);
    bar->SetQuestionCallBack([h, paragraphs = std::move(paragraphs)] {
        if (CCardTopTitleUI* b = h.Get()) ShowHelp(b, paragraphs);
    });
}

platform::Object* AskCount(const std::string& text, int count, std::function<void(int)> ok,
                           CUtil::NormalCallbackFunc cancel) {
    CCardConfirmDialog* d = CUtil::MessageBox(
        text,
        [ok = std::move(ok)](std::any v) {
            const float* f = std::any_cast<float>(&v);
            // The dialog answers with a float, rounded to the nearest whole number, so 2.9999
            // gives 3 where a plain cast would give 2. A payload of another type reaches ok as 0,
            // which is outside the slider's range.
            const int n = f ? static_cast<int>(std::lround(*f)) : 0;
            if (ok) ok(n);
        },
        std::move(cancel));
    if (!d) return nullptr;
    d->ShowSlider(1, count, count);
    return &d->object();
}

platform::Object* Ask(const std::string& text, CUtil::NormalCallbackFunc ok,
                      CUtil::NormalCallbackFunc cancel) {
    CCardConfirmDialog* d = CUtil::MessageBox(
        text,
        [ok = std::move(ok)](std::any) {
            if (ok) ok();
        },
        std::move(cancel));
    return d ? &d->object() : nullptr;
}

}  // namespace collect_screen
