/*
 * Shows turn changes in two ways. The banner runs by itself from OnStart: its text sweeps through,
 * a line flashes along with it, and the last step of the sweep destroys the object. The turn line
 * keeps a list of points, oldest first; AddRoundTurn appends one on the right and works out each
 * point's new place from its position in the list. Animations run in numbered slots of a
 * CSequenceMgrEx created in OnAwake, so nothing moves before that.
 */
#include "battle_view/CCardBattle_RoundTurn.h"

#include <algorithm>

#include "battle_view/CCardBattle_Commander.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "ui/CImageClicker.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Handle;
using platform::Image;
using platform::Object;

float Sec(float s) {
    return CAniTime::Sec(s);
}

// x is a fraction of the line's width, measured from its centre; scale is the size a point has
// there.
struct Place {
    float x;
    float scale;
};

}  // namespace

// ---- banner ----

void CCardBattle_RoundTurn::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardBattle_RoundTurn::SetRoundTurnText(const std::string& str) {
    if (DefaultShadowText* t = textRoundTurn.Get()) t->SetText(str);
}

void CCardBattle_RoundTurn::OnStart() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    DefaultShadowText* text = textRoundTurn.Get();
    if (!mgr || !text) {
        CDebug::LogError("CCardBattle_RoundTurn: no text to sweep");
        return;
    }
    // 1.
    platform::Transform& tt = text->transform();
    // The text starts this far left of its placed position and later leaves towards this x. With a
    // screen width of 1000 and rect().x of -200 it is 1000 - 100 + 50 = 950.
    const float a = static_cast<float>(platform::Screen::width()) +
                    platform::RectTransform::Of(text->object()).rect().x / 2 + 50.0f;
    glm::vec3 p = tt.localPosition();
    p.x -= a;
    tt.SetLocalPosition(p);
    // 2.
    const Handle<Object> self(&object());
    // The text rushes in to x -15, drifts slowly to 15, rushes out to a, and then the banner
    // destroys itself. If Sec leaves the values as they are, that takes 0.25 + 1.0 + 0.25 + 0.5 =
    // 2.0 s.
    mgr->Seq(kSlotSweep)
        ->Append(CTweenSafe::SafeDOLocalMoveX(tt, -15.0f, Sec(0.25f)))
        ->Append(CTweenSafe::SafeDOLocalMoveX(tt, 15.0f, Sec(1.0f)))
        ->Append(CTweenSafe::SafeDOLocalMoveX(tt, a, Sec(0.25f)))
        ->AppendInterval(0.5f)
        ->AppendCallback([self] {
            if (Object* o = self.Get()) platform::Destroy(o);
        });
    // 3.
    platform::RectTransform* line = transLine.Get();
    if (!line) return;
    platform::Transform& lt = line->transform();
    Image* li = line->object().GetComponent<Image>();
    // Two flashes timed against the sweep. With Sec leaving the values alone, the first grows and
    // shrinks from 0.05 to 0.25 s and has faded by 0.30; the line returns at 1.26, flashes again
    // while the text leaves, and is gone by 1.61, before the banner is destroyed at 2.0.
    CSequenceExPtr flash = mgr->Seq(kSlotFlash);
    flash->AppendInterval(0.05f)
        ->Append(CTweenSafe::SafeDOScaleY(lt, 10.0f, Sec(0.1f)))
        ->Append(CTweenSafe::SafeDOScaleY(lt, 1.0f, Sec(0.1f)));
    if (li) flash->Append(CTweenSafe::SafeDOFade(li, 0.0f, Sec(0.05f)));
    flash->AppendInterval(Sec(0.95f));
    if (li) flash->Append(CTweenSafe::SafeDOFade(li, 1.0f, Sec(0.01f)));
    flash->Append(CTweenSafe::SafeDOScaleY(lt, 10.0f, Sec(0.1f)))
        ->Append(CTweenSafe::SafeDOScaleY(lt, 1.0f, Sec(0.1f)));
    // Join runs this fade alongside the last shrink; being the longer of the two, it decides when
    // the flash ends.
    if (li) flash->Join(CTweenSafe::SafeDOFade(li, 0.0f, Sec(0.25f)));
}

// ---- turn point ----

void CCardBattle_RoundTurnPoint::CreateTurnImage(const char* png) {
    // While a point has an image, further calls do nothing, whatever the colour.
    if (imgAddi) return;
    platform::RectTransform* at = imgAddiContainer.Get();
    if (!at) return;
    Image* img = CUtil::NewImage("Image", &at->object());
    img->raycastTarget = false;
    CResources* res = CMain::resources;
    img->sprite = res ? res->GetPreloadPng(png) : nullptr;
    if (!img->sprite) {
        CDebug::LogErrorFormat("CCardBattle_RoundTurnPoint: preloaded image missing: {0}", png);
        img->sprite = CResources::SafeGetSprite("miss_texture");
    }
    img->SetNativeSize();
    img->transform().SetLocalScale(glm::vec3(0.5f));
    img->transform().SetLocalPosition({0, 15, 0});
    imgAddi = img;
}

void CCardBattle_RoundTurnPoint::CreateBlueTurnImage() {
    CreateTurnImage("fortune_coin_blue");
}

void CCardBattle_RoundTurnPoint::CreateRedTurnImage() {
    CreateTurnImage("fortune_coin_red");
}

void CCardBattle_RoundTurnPoint::SetText(const std::string& str) {
    if (auto* t = ttxt.Get()) t->SetText(str);
}

void CCardBattle_RoundTurnPoint::SetGray() {
    if (Image* i = imgAddi.Get()) CUtil::SetGray(i, true);
}

// ---- turn line ----

namespace {

constexpr Place kPlaces[3] = {{-0.5f, 2.0f / 3.0f}, {0.0f, 1.0f}, {0.5f, 2.0f / 3.0f}};

}  // namespace

void CCardBattle_RoundTurnLine::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    // The width is read once here, so a later resize doesn't move the places.
    W = platform::RectTransform::Of(object()).rect().width;
    platform::RectTransform* holder = tranStaticPoints.Get();
    CResources* res = CMain::resources;
    for (const Place& place : kPlaces) {
        Object* o = holder && res
                        ? res->InstantiateResource(kStaticPointTemplate, &holder->transform())
                        : nullptr;
        Image* img = o ? o->GetComponent<Image>() : nullptr;
        if (!img) {
            CDebug::LogErrorFormat("CCardBattle_RoundTurnLine: template missing: {0}",
                                   kStaticPointTemplate);
            if (o) platform::DestroyImmediate(o);
            // An empty handle fills the failed place, so staticPoints[k] still belongs to
            // kPlaces[k] and AddRoundTurn can fall back on the computed position.
            staticPoints.emplace_back();
            continue;
        }
        img->transform().SetLocalPosition({place.x * W, 0, 0});
        img->transform().SetLocalScale(glm::vec3(place.scale));
        staticPoints.emplace_back(img);
    }
}

void CCardBattle_RoundTurnLine::OnStart() {
    CImageClicker* clicker = coverClicker.Get();
    if (!clicker) return;
    const Handle<CCardBattle_RoundTurnLine> self(this);
    clicker->SetCallback(
        [self](std::any, std::vector<std::any>&) {
            CCardBattle_RoundTurnLine* line = self.Get();
            // coverAction is looked up at each tap, so it can be set or changed after OnStart. The
            // fallback also runs when the line no longer exists.
            if (line && line->coverAction) {
                line->coverAction();
            } else {
                CCardBattle_Commander::NextTurn("blue");
            }
        },
        nullptr);
}

platform::Transform* CCardBattle_RoundTurnLine::GetSpawnPointTransform() const {
    if (staticPoints.size() < 3 || !staticPoints[2]) return nullptr;
    return &staticPoints[2]->transform();
}

void CCardBattle_RoundTurnLine::AddRoundTurn(const std::string& tips) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    platform::RectTransform* holder = tranDynamicPoints.Get();
    CResources* res = CMain::resources;
    if (!mgr || !holder || !res) return;
    auto placePos = [&](int k) {
        const Handle<Image>& h = staticPoints.size() > static_cast<std::size_t>(k)
                                     ? staticPoints[static_cast<std::size_t>(k)]
                                     : Handle<Image>();
        return h ? h->transform().localPosition() : glm::vec3(kPlaces[k].x * W, 0, 0);
    };
    // 1.
    Object* o = res->InstantiateResource(kPointTemplate, &holder->transform());
    CCardBattle_RoundTurnPoint* point = o ? o->GetComponent<CCardBattle_RoundTurnPoint>() : nullptr;
    if (!point) {
        CDebug::LogErrorFormat("CCardBattle_RoundTurnLine: template missing: {0}", kPointTemplate);
        if (o) platform::DestroyImmediate(o);
        return;
    }
    o->transform().SetLocalPosition(placePos(2));
    o->transform().SetLocalScale(glm::vec3(0.0f));
    dynamicPoints.emplace_back(point);
    // 2.
    if (!tips.empty()) {
        // "blue" and "red" bring a coin and a fixed text, other tips are shown word for word, and
        // an empty string keeps the template's look.
        if (tips == "blue") {
            point->CreateBlueTurnImage();
            point->SetText("我方回合");
        } else if (tips == "red") {
            point->CreateRedTurnImage();
            point->SetText("敌方回合");
        } else {
            point->SetText(tips);
        }
    }
    // 3.
    mgr->Seq(kSlotGrow)->Append(
        CTweenSafe::SafeDOScale(o->transform(), kPlaces[2].scale, Sec(0.5f)));
    // 4.
    dynamicPoints.erase(std::remove_if(dynamicPoints.begin(), dynamicPoints.end(),
                                       [](const auto& h) { return !h; }),
                        dynamicPoints.end());
    // Handles of destroyed points were removed just above, so front() and the entries in step 5
    // can be used without a null check. One point is added per call, so removing one is enough to
    // get back to three.
    if (static_cast<int>(dynamicPoints.size()) > kMaxPoints) {
        CCardBattle_RoundTurnPoint* oldest = dynamicPoints.front().Get();
        dynamicPoints.erase(dynamicPoints.begin());
        const Handle<Object> h(&oldest->object());
        mgr->Seq(kSlotLeave)
            ->Append(CTweenSafe::SafeDOScale(oldest->transform(), 0.0f, Sec(0.5f)))
            ->AppendCallback([h] {
                if (Object* x = h.Get()) platform::Destroy(x);
            });
    }
    // 5.
    const int n = static_cast<int>(dynamicPoints.size());
    for (int i = 0; i < n; ++i) {
        CCardBattle_RoundTurnPoint* p = dynamicPoints[static_cast<std::size_t>(i)].Get();
        // Slot i belongs to the list position, not to the point. The slots of all remaining
        // positions are renewed, so a move still running gives way to one towards the new place.
        CSequenceExPtr seq = mgr->Seq(i);
        // The newest point takes place 2 and older ones sit to its left: with n = 3 the places are
        // 0, 1, 2; with n = 2 they are 1, 2.
        int k = i - n + 3;
        // A lone point would get k = 2; instead it waits while it grows on the right, then moves
        // to the centre.
        if (n == 1) {
            seq->AppendInterval(Sec(0.5f));
            k = 1;
        }
        seq->Append(CTweenSafe::SafeDOLocalMove(p->transform(), placePos(k), Sec(0.5f)))
            ->Join(CTweenSafe::SafeDOScale(p->transform(), kPlaces[k].scale, Sec(0.5f)));
        // Only the point arriving at the leftmost place fades its text and background and, once
        // the move is over, grays its image.
        if (k != 0) continue;
        if (auto* t = p->ttxt.Get()) seq->Join(CTweenSafe::SafeDOFade(t, 0.0f, Sec(0.5f)));
        if (Image* bg = p->ttxtBg.Get()) seq->Join(CTweenSafe::SafeDOFade(bg, 0.0f, Sec(0.5f)));
        const Handle<CCardBattle_RoundTurnPoint> hp(p);
        seq->AppendCallback([hp] {
            if (CCardBattle_RoundTurnPoint* x = hp.Get()) x->SetGray();
        });
    }
}

PLATFORM_COMPONENT(CCardBattle_RoundTurn, "CCardBattle_RoundTurn",
                   t.Field("transLine", &CCardBattle_RoundTurn::transLine);
                   t.Field("textRoundTurn", &CCardBattle_RoundTurn::textRoundTurn));
PLATFORM_COMPONENT(CCardBattle_RoundTurnPoint, "CCardBattle_RoundTurnPoint",
                   t.Field("imgAddi", &CCardBattle_RoundTurnPoint::imgAddi);
                   t.Field("imgAddiContainer", &CCardBattle_RoundTurnPoint::imgAddiContainer);
                   t.Field("ttxt", &CCardBattle_RoundTurnPoint::ttxt);
                   t.Field("ttxtBg", &CCardBattle_RoundTurnPoint::ttxtBg));
PLATFORM_COMPONENT(CCardBattle_RoundTurnLine, "CCardBattle_RoundTurnLine",
                   t.Field("tranStaticPoints", &CCardBattle_RoundTurnLine::tranStaticPoints);
                   t.Field("tranDynamicPoints", &CCardBattle_RoundTurnLine::tranDynamicPoints);
                   t.Field("coverClicker", &CCardBattle_RoundTurnLine::coverClicker));
