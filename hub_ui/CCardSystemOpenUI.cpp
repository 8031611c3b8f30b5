/*
 * Announces newly opened systems by playing a queue of button and message pairs, and provides a
 * small window for help text. AddSystemOpenAni finds or creates the panel and adds a pair; on a
 * later frame the panel turns the queue into a sequence that calls DoAni for one pair after
 * another. goObjects and msgs share their indexes, and scheduled_ counts the pairs already placed
 * in a sequence. When the queue is spent and a last wait brings nothing new, the panel destroys
 * itself.
 */
#include "hub_ui/CCardSystemOpenUI.h"

#include "core/CAudioHelper.h"
#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

platform::CanvasGroup* GroupOf(platform::Object& o) {
    if (auto* g = o.GetComponent<platform::CanvasGroup>()) return g;
    return o.AddComponent<platform::CanvasGroup>();
}

void SetActive(platform::Object* o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

void CCardSystemOpenUI::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(&object());
    awakeFrame_ = platform::Time::FrameCount();
    if (platform::Label* t = textMsg.Get()) t->object().SetActive(false);
    if (platform::Label* t = textMsg2.Get()) t->object().SetActive(false);
}

void CCardSystemOpenUI::AddAni(platform::Object* go, const std::string& strMsg) {
    // A null go makes a message without a button. The two vectors must grow together, since
    // ScheduleRest reads both with one index.
    goObjects.emplace_back(go);
    msgs.push_back(strMsg);
}

// The start waits one frame after the creation, so every pair queued in the creating
// frame is part of the first run.
void CCardSystemOpenUI::OnUpdate() {
    if (started_ || platform::Time::FrameCount() <= awakeFrame_) return;
    started_ = true;
    DoEffectAni();
    ScheduleRest();
}

void CCardSystemOpenUI::ScheduleRest() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    auto seq = mgr->Auto();
    platform::Handle<CCardSystemOpenUI> self(this);
    for (int i = scheduled_; i < QueuedCount(); ++i) {
        // The callback keeps the index and looks the pair up when it runs, because pairs added in
        // between can move the vectors' storage.
        seq->AppendCallback([self, i] {
            if (CCardSystemOpenUI* ui = self.Get()) ui->DoAni(ui->goObjects[i].Get(), ui->msgs[i]);
        });
        seq->AppendInterval(kAniSeconds);
    }
    // With three pairs queued this becomes 3. A fourth added during play raises QueuedCount to 4,
    // so Tail sees 3 < 4 and scheduling resumes at index 3.
    scheduled_ = QueuedCount();
    seq->AppendCallback([self] {
        if (CCardSystemOpenUI* ui = self.Get()) ui->Tail();
    });
}

// A pair queued while the panel played is played after the ones before it, so its
// button is never left hidden; the panel lives until the whole queue has played.
void CCardSystemOpenUI::Tail() {
    if (scheduled_ < QueuedCount()) {
        ScheduleRest();
        return;
    }
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    platform::Handle<CCardSystemOpenUI> self(this);
    mgr->Auto()->AppendInterval(kTailSeconds)->AppendCallback([self] {
        CCardSystemOpenUI* ui = self.Get();
        if (!ui) return;
        // Tested again because a pair may have come in during the wait; destroying the panel then
        // would lose its announcement.
        if (ui->scheduled_ < ui->QueuedCount()) {
            ui->ScheduleRest();
        } else {
            platform::Destroy(&ui->object());
        }
    });
}

void CCardSystemOpenUI::DoEffectAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    platform::RectTransform* rt = tranEffect.Get();
    if (!mgr || !rt) return;
    platform::Transform* effect = &rt->object().transform();
    auto spin = CTweenSafe::SafeDOLocalRotate(*effect, {0.0f, 0.0f, 180.0f}, 5.0f,
                                              CTweenSafe::ROTATE_MODE_FAST);
    spin->SetEase(CTweenSafe::EASE_LINEAR);
    // The half turn repeats without end (-1) in its own slot, apart from the sequences of the
    // pairs. The linear ease keeps the speed even from one round to the next.
    mgr->Seq(kEffectSlot)->Append(spin)->SetLoops(-1, 0);
}

// Builds the run for one pair on a sequence of its own. With a button it takes 0.3 seconds to
// appear, 0.7 to fade the burst and 0.5 to fly, 1.5 in total.
void CCardSystemOpenUI::DoAni(platform::Object* goObject, const std::string& strMsg) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    platform::Handle<platform::Object> bg = goBg;
    platform::Handle<platform::Label> msg = textMsg;
    platform::Handle<platform::Label> msg2 = textMsg2;
    auto seq = mgr->Auto();
    // Reached for a pair queued without a button and for one whose button was destroyed while it
    // waited. The message stays for kAniSeconds, the same time ScheduleRest leaves between pairs.
    if (!goObject) {
        seq->AppendCallback([bg, msg2, strMsg] {
            if (platform::Label* t = msg2.Get()) {
                t->SetText(strMsg);
                t->object().SetActive(true);
            }
            SetActive(bg.Get(), true);
        });
        seq->AppendInterval(kAniSeconds);
        seq->AppendCallback([bg, msg2] {
            if (platform::Label* t = msg2.Get()) t->object().SetActive(false);
            SetActive(bg.Get(), false);
        });
        return;
    }
    // 1. to 3.: the button waits unseen in its place while its copy plays in the middle.
    platform::Object* dot = goObject->FindChild("RedPoint");
    const bool hadDot = dot && dot->activeSelf();
    platform::CanvasGroup* buttonGroup = GroupOf(*goObject);
    // Alpha hides the button although it becomes active here; step 4.7 must set it back to 1 or
    // the button would stay invisible.
    buttonGroup->SetAlpha(0.0f);
    goObject->SetActive(true);
    platform::Object* cover =
        CUI::canvas.Get() ? CUI::canvas->GetLayer(CUI::LAYER_UI_COVER) : nullptr;
    platform::Object* copy = cover ? platform::InstantiateCopy(*goObject, cover) : nullptr;
    platform::CanvasGroup* copyGroup = nullptr;
    if (copy) {
        copy->SetActive(true);
        copy->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        copyGroup = GroupOf(*copy);
        copyGroup->SetAlpha(0.0f);
        // The dot is turned off on the copy alone; the button keeps its own and shows it when it
        // is revealed.
        if (platform::Object* copyDot = copy->FindChild("RedPoint"); copyDot && hadDot)
            copyDot->SetActive(false);
    } else {
        CDebug::LogErrorFormat("CCardSystemOpenUI: no copy of {0}", goObject->name());
    }
    platform::RectTransform* effectRect = tranEffect.Get();
    platform::Transform* effect = effectRect ? &effectRect->object().transform() : nullptr;
    platform::Image* burst = effect ? effect->object().GetComponent<platform::Image>() : nullptr;
    platform::Handle<platform::RectTransform> effectH(effectRect);
    platform::Handle<platform::Image> burstH(burst);
    platform::Handle<platform::Object> copyH(copy);
    platform::Handle<platform::Object> buttonH(goObject);

    // 4.1
    seq->AppendCallback([bg, msg, strMsg, effectH, burstH] {
        if (platform::Label* t = msg.Get()) {
            t->SetText(strMsg);
            t->object().SetActive(true);
        }
        SetActive(bg.Get(), true);
        if (platform::RectTransform* e = effectH.Get()) {
            // An earlier pair leaves the effect at scale 2 and its picture at alpha 0, so both are
            // reset before they are animated again.
            e->object().transform().SetLocalScale(glm::vec3(1.0f));
            e->object().SetActive(true);
        }
        if (platform::Image* b = burstH.Get()) b->SetAlpha(100.0f / 255.0f);
        CAudioHelper::PlayRewardSound1();
    });
    // 4.2
    seq->Append(copyGroup ? CTweenSafe::SafeDOFade(copyGroup, 1.0f, 0.3f)
                          : CTweenSafe::SafeDOFade(buttonGroup, 0.0f, 0.3f));
    // The joined tweens start together with the 0.3 second fade above and end after 0.1, so the
    // burst flashes up while the copy is still appearing. Without a copy, that fade runs on the
    // hidden button from 0 to 0 and just fills the time.
    if (burst)
        seq->Join(CTweenSafe::SafeDOFade(burst, 1.0f, 0.1f)->SetEase(CTweenSafe::EASE_OUTEXPO));
    if (effect)
        seq->Join(CTweenSafe::SafeDOScale(*effect, 2.0f, 0.1f)->SetEase(CTweenSafe::EASE_OUTEXPO));
    // 4.3
    if (burst) {
        seq->Append(CTweenSafe::SafeDOFade(burst, 0.0f, 0.7f));
    } else {
        // Without a picture the same 0.7 seconds pass, so the message stays up as long.
        seq->AppendInterval(0.7f);
    }
    // 4.4
    seq->AppendCallback([bg, msg, effectH] {
        if (platform::RectTransform* e = effectH.Get()) e->object().SetActive(false);
        if (platform::Label* t = msg.Get()) t->object().SetActive(false);
        SetActive(bg.Get(), false);
    });
    // 4.5
    seq->AppendCallback([copyH, buttonH] {
        platform::Object* c = copyH.Get();
        platform::Object* b = buttonH.Get();
        if (!c) return;
        // Without its button the copy has nowhere to land. It sits on the cover layer, not under
        // this panel, so it has to be destroyed here.
        if (!b) {
            platform::Destroy(c);
            return;
        }
        // The flight runs on a manager of the copy, so seq does not wait for it; step 4.6 waits
        // the same 0.5 seconds to reveal the button as the copy arrives. The target position is
        // read now, so a button that moved since the sequence was built is still met.
        auto* flightMgr = CSequenceMgrEx::SafeSlowGetSequenceMgr(c);
        auto flight = flightMgr->Auto();
        flight->Append(CTweenSafe::SafeDOMove(c->transform(), b->transform().position(), 0.5f)
                           ->SetEase(CTweenSafe::EASE_OUTEXPO));
        flight->AppendCallback([copyH] {
            if (platform::Object* o = copyH.Get()) platform::Destroy(o);
        });
    });
    // 4.6
    seq->AppendInterval(0.5f);
    // 4.7
    seq->AppendCallback([buttonH] {
        if (platform::Object* b = buttonH.Get()) GroupOf(*b)->SetAlpha(1.0f);
    });
}

void CCardSystemIntroUI::OnStart() {
    SetBlackAsBack();
    if (CImageClicker* close = GetButtonClicker(0))
        if (CClickerSound* s = close->clickerSound.Get()) s->SetCancelSoundType();
}

void CCardSystemIntroUI::Show(const std::string& systemName, const std::string& msg) {
    auto* ui = CUI::Create<CCardSystemIntroUI>("CCardSystemIntroUI", CUI::LAYER_UI_LAYER2);
    if (!ui) {
        CDebug::LogError("CCardSystemIntroUI can not be created");
        return;
    }
    // An empty name leaves the suffix alone as the heading.
    ui->SetTitle(systemName + "说明");
    ui->SetMsg(msg);
}

void CCardSystemIntroUI::SetTitle(const std::string& text) {
    if (platform::Label* t = textTitle.Get()) t->SetText(text);
}

void CCardSystemIntroUI::SetMsg(const std::string& text) {
    if (platform::Label* t = textMsg.Get()) t->SetText(text);
}

void CCardSystemIntroUI::OnClickButton(int index) {
    if (index == 0) DestroySelf();
}

namespace CUtil {

// Calls join the panel already on the entry layer if there is one, so that announcements play in
// turn instead of on top of each other.
void AddSystemOpenAni(platform::Object* go, const std::string& strMsg) {
    CCardSystemOpenUI* ui = CUI::GetUI<CCardSystemOpenUI>(CUI::LAYER_ENTRY_LAYER);
    if (!ui) ui = CUI::Create<CCardSystemOpenUI>("CCardSystemOpenUI", CUI::LAYER_ENTRY_LAYER);
    if (!ui) {
        // Without the panel the button still appears, unannounced.
        CDebug::LogError("CCardSystemOpenUI can not be created");
        if (go) go->SetActive(true);
        return;
    }
    ui->AddAni(go, strMsg);
}

}  // namespace CUtil

PLATFORM_COMPONENT(CCardSystemOpenUI, "CCardSystemOpenUI",
                   t.Field("tranEffect", &CCardSystemOpenUI::tranEffect);
                   t.Field("goBg", &CCardSystemOpenUI::goBg);
                   t.Field("textMsg", &CCardSystemOpenUI::textMsg);
                   t.Field("textMsg2", &CCardSystemOpenUI::textMsg2));

PLATFORM_COMPONENT(CCardSystemIntroUI, "CCardSystemIntroUI", t.Base<CPanel>();
                   t.Field("textTitle", &CCardSystemIntroUI::textTitle);
                   t.Field("textMsg", &CCardSystemIntroUI::textMsg));
