/*
 * Builds visual effects in code: a maker creates an object under the canvas effect layer or a
 * given parent, sets its sprite and start pose, then hands it to tween sequences. It returns the
 * root object, or null when the layer, parent or template is not there, and then finishCb is not
 * called. One-shot effects end by destroying their own root, so a caller must not keep the raw
 * pointer past that point. The looping effects and the scope ring have no such step and stay until
 * something else destroys them.
 */
#include "battle_view/CodeAnimation.h"

#include <memory>
#include <vector>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Object;
using SpritePtr = std::shared_ptr<platform::Sprite>;

constexpr const char* kMissName = "miss_texture";

// Canvas layer 5, where the screen-point effects go; null (logged) without a canvas.
Object* EffectLayer(const char* maker) {
    CCanvas* canvas = CUI::canvas.Get();
    Object* layer = canvas ? canvas->GetLayer(CUI::LAYER_SCENE_EFFECT) : nullptr;
    if (!layer) CDebug::LogErrorFormat("CodeAnimation::{0}: no canvas layer 5", maker);
    return layer;
}

// A miss shows up either as a null sprite or as the placeholder, so both are checked. Asking for
// the placeholder by its own name is not a miss. This only logs: the makers carry on with whatever
// sprite they got, so their timing and callbacks still run.
void ReportMissing(const SpritePtr& s, const std::string& name) {
    if (!s || (s->name == kMissName && name != kMissName))
        CDebug::LogErrorFormat("CodeAnimation: sprite missing: {0}", name);
}

// A sprite of the UI atlas (the placeholder when missing).
SpritePtr UISprite(const std::string& name) {
    SpritePtr s = CUI::GetSprite(name);
    ReportMissing(s, name);
    return s;
}

SpritePtr SafeSprite(const std::string& name) {
    SpritePtr s = CResources::SafeGetSprite(name);
    ReportMissing(s, name);
    return s;
}

// A preloaded loose image; null when it is not there.
SpritePtr PreloadPng(const std::string& name) {
    // A null resource manager is treated like a missing image: it is logged and null is returned.
    CResources* res = CMain::resources;
    SpritePtr s = res ? res->GetPreloadPng(name) : nullptr;
    ReportMissing(s, name);
    return s;
}

// An image for an effect: a picture that takes no taps.
platform::Image* EffectImage(const std::string& name, Object* parent) {
    platform::Image* img = CUtil::NewImage(name, parent);
    img->raycastTarget = false;
    return img;
}

// The parent an effect goes under; null (logged) when the caller gave none.
Object* ParentOf(platform::Transform* parent, const char* maker) {
    if (!parent) CDebug::LogErrorFormat("CodeAnimation::{0}: no parent", maker);
    return parent ? &parent->object() : nullptr;
}

// A sprite renderer lying in the parent's horizontal plane, lifted by lift.
platform::SpriteRenderer* Flat(const std::string& name, Object* parent, float lift) {
    auto* r = CUtil::NewSceneObjectWithComponent<platform::SpriteRenderer>(name, parent);
    platform::Transform& t = r->transform();
    t.SetLocalEulerAngles({90, 0, 0});
    t.SetLocalPosition({0, lift, 0});
    return r;
}

// Wraps the caller's callback so that an empty one can be passed: the sequence step then does
// nothing.
CTweenSafe::CTweenCallback Finish(CUtil::NormalCallbackFunc finishCb) {
    return [cb = std::move(finishCb)] {
        if (cb) cb();
    };
}

// The step runs long after the maker has returned, and the object may be gone by then. Holding a
// handle instead of the pointer turns that case into a no-op.
CTweenSafe::CTweenCallback DestroyRoot(Object* root) {
    return [h = platform::Handle<Object>(root)] {
        if (Object* o = h.Get()) platform::Destroy(o);
    };
}

// Effect durations go through CAniTime, so the constants in the makers are the values before that
// conversion. The 0.01 fades of the sleep letters are passed on directly.
float Sec(float s) {
    return CAniTime::Sec(s);
}

CSequenceExPtr Slot0(Object* root) {
    return CSequenceMgrEx::Create(root)->Seq(0);
}

// Shared body of the buff and debuff images; sign 1 moves up and -1 moves down. From a local y of
// 10 with sign 1, the image reaches 70 in the first step and 100 in the second, where it also
// fades to 0.2 before it is destroyed.
platform::Object* RisingOrSinkingImage(const glm::vec3& screenPt1, const std::string& spriteName,
                                       float sign, const char* maker) {
    Object* layer = EffectLayer(maker);
    if (!layer) return nullptr;
    platform::Image* img = EffectImage("buffImage", layer);
    img->sprite = UISprite(spriteName);
    platform::Transform& t = img->transform();
    t.SetPosition(screenPt1);
    t.SetLocalScale(glm::vec3(0.5f));
    // Read after SetPosition, because the tweens work in local space and need the local height
    // that the screen point turned into.
    const float y = t.localPosition().y;
    Object* root = &img->object();
    Slot0(root)
        ->Append(CTweenSafe::SafeDOLocalMoveY(t, y + sign * 60.0f, Sec(0.7f)))
        ->Append(CTweenSafe::SafeDOLocalMoveY(t, y + sign * 90.0f, Sec(0.3f)))
        ->Join(CTweenSafe::SafeDOFade(img, 0.2f, Sec(0.3f)))
        ->AppendCallback(DestroyRoot(root));
    return root;
}

}  // namespace

// ---- used by the battle ----

Object* CodeAnimation::CreateCharacterHitImage(const glm::vec3& screenPt1,
                                               const std::string& spriteName) {
    Object* layer = EffectLayer("CreateCharacterHitImage");
    if (!layer) return nullptr;
    platform::Image* img = EffectImage("hitImage", layer);
    img->sprite = UISprite(spriteName);
    img->color.a = 200.0f / 255.0f;
    img->SetNativeSize();
    platform::Transform& t = img->transform();
    t.SetPosition(screenPt1);
    // Starts at scale zero, so nothing is visible until the tween grows it to 2. It is removed at
    // full size, without a fade.
    t.SetLocalScale(glm::vec3(0.0f));
    Object* root = &img->object();
    Slot0(root)
        ->Append(CTweenSafe::SafeDOScale(t, 2.0f, Sec(0.15f)))
        ->AppendCallback(DestroyRoot(root));
    return root;
}

Object* CodeAnimation::CreateCharacterSupportImage(const glm::vec3& screenPt1,
                                                   const std::string& spriteName,
                                                   CUtil::NormalCallbackFunc finishCb) {
    Object* layer = EffectLayer("CreateCharacterSupportImage");
    if (!layer) return nullptr;
    // 1.
    platform::Image* holder = CUtil::NewEmptyImage("healImages", layer);
    // The holder is only a parent that moves and destroys the sparkles as a group; it must not
    // catch taps either.
    holder->raycastTarget = false;
    Object* root = &holder->object();
    // 2.
    const SpritePtr sprite = UISprite(spriteName);
    std::vector<platform::Image*> sparkles;
    for (int i = 0; i < 12; ++i) {
        platform::Image* s = EffectImage("healImage", root);
        s->sprite = sprite;
        s->color = platform::Color(1, 1, 1, 0.8f);
        s->SetNativeSize();
        // Scatters the sparkles over a box 120 wide and 100 high around the holder. These are
        // local offsets, so they stay valid when the holder is moved to the screen point
        // afterwards.
        const float x = CUtil::Rand(-60.0f, 60.0f);
        const float y = CUtil::Rand(-50.0f, 50.0f);
        s->transform().SetLocalPosition({x, y, 0});
        sparkles.push_back(s);
    }
    // 3.
    root->transform().SetPosition(screenPt1);
    // 4.
    const float rise = Sec(0.75f);
    for (platform::Image* s : sparkles) {
        platform::Transform& t = s->transform();
        // Each sparkle gets a sequence manager of its own, so they all run side by side and
        // independently of the holder's sequence.
        CSequenceExPtr seq = CSequenceMgrEx::Create(&s->object())->Auto();
        // A random time between half of rise and the full rise keeps the sparkles from moving in
        // step. It must not exceed rise: the holder is destroyed after rise plus the fade time,
        // which is just when the slowest possible sparkle finishes.
        const float time = CUtil::Rand(0.5f * rise, rise);
        seq->Append(CTweenSafe::SafeDOLocalMove(t, t.localPosition() + glm::vec3(0, 50, 0), time))
            ->Append(CTweenSafe::SafeDOFade(s, 0.0f, Sec(0.3f)));
    }
    // 5.
    Slot0(root)
        ->AppendInterval(rise)
        ->AppendCallback(Finish(std::move(finishCb)))
        ->AppendInterval(Sec(0.3f))
        ->AppendCallback(DestroyRoot(root));
    return root;
}

// A red ring that grows on the ground and then fades. finishCb runs at full size, before the fade,
// so the caller can go on while the ring is still visible.
Object* CodeAnimation::CreateAniRoundDamage(const std::string& spriteName,
                                            platform::Transform* tranParent,
                                            CUtil::NormalCallbackFunc finishCb) {
    Object* parent = ParentOf(tranParent, "CreateAniRoundDamage");
    if (!parent) return nullptr;
    platform::SpriteRenderer* ring = Flat("CreateAniRoundDamage", parent, 0.001f);
    ring->sprite = SafeSprite(spriteName);
    ring->color = {1, 0, 0, 1};
    Object* root = &ring->object();
    Slot0(root)
        ->Append(CTweenSafe::SafeDOScale(ring->transform(), 6.5f, Sec(0.3f)))
        ->AppendCallback(Finish(std::move(finishCb)))
        ->Append(CTweenSafe::SafeDOFade(ring, 0.0f, Sec(0.2f))->SetEase(CTweenSafe::EASE_LINEAR))
        ->AppendCallback(DestroyRoot(root));
    return root;
}

// Shows three letters one after another, hides them together and repeats without end. The letters
// are children of the template named 1, 2 and 3; one that is missing is logged and skipped, and
// the rest still play.
Object* CodeAnimation::CreateCharacterSleepAni(platform::Transform* tranParent, bool isLeft) {
    // 1.
    if (!ParentOf(tranParent, "CreateCharacterSleepAni")) return nullptr;
    CResources* res = CMain::resources;
    Object* root = res ? res->InstantiateResource(kSleepTemplate, tranParent) : nullptr;
    if (!root) {
        CDebug::LogErrorFormat("CodeAnimation: template missing: {0}", kSleepTemplate);
        return nullptr;
    }
    root->SetName(kSleepTemplate);
    CSequenceMgrEx* mgr = CSequenceMgrEx::Create(root);
    root->transform().SetLocalPosition({100, 50, 0});
    root->transform().SetLocalScale(glm::vec3(1.0f));
    // 2.
    platform::Label* letters[3] = {};
    const char* names[3] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        Object* child = root->FindChild(names[i]);
        letters[i] = child ? child->GetComponent<platform::Label>() : nullptr;
        if (!letters[i]) {
            CDebug::LogWarningFormat("CodeAnimation: {0} has no letter {1}", kSleepTemplate,
                                     names[i]);
            continue;
        }
        // Mirrors the second and third letters across the root, so x 20 becomes -20 and the trail
        // runs the other way. The first letter keeps its place.
        if (isLeft && i > 0) {
            glm::vec3 p = child->transform().localPosition();
            p.x = -p.x;
            child->transform().SetLocalPosition(p);
        }
    }
    // 3.
    std::vector<platform::Handle<platform::Label>> handles(letters, letters + 3);
    // The hide step runs again on each loop, so it keeps handles to the manager and the letters
    // and checks them each time.
    const platform::Handle<CSequenceMgrEx> table(mgr);
    auto hideAll = [handles, table] {
        CSequenceMgrEx* m = table.Get();
        if (!m) return;
        CSequenceExPtr seq = m->Auto();
        bool first = true;
        // The first letter still alive opens the sequence and the others join it, so they all
        // vanish at once. Tracking this with a flag rather than the index keeps it right when the
        // first letter is missing.
        for (const auto& h : handles) {
            platform::Label* l = h.Get();
            if (!l) continue;
            CTweenExPtr fade = CTweenSafe::SafeDOFade(l, 0.0f, 0.01f);
            if (first) {
                seq->Append(fade);
            } else {
                seq->Join(fade);
            }
            first = false;
        }
    };
    CSequenceExPtr seq = mgr->Seq(0);
    for (platform::Label* l : letters) {
        if (l) seq->Append(CTweenSafe::SafeDOFade(l, 1.0f, 0.01f));
        // The pause is added even for a missing letter, which keeps the rhythm the same.
        seq->AppendInterval(Sec(0.5f));
    }
    // hideAll only starts a separate sequence and does not wait for it. The pause after it gives
    // those fades time to finish before the loop shows the first letter again.
    seq->AppendCallback(hideAll)->AppendInterval(Sec(0.8f))->SetLoops(-1, 0);
    return root;
}

Object* CodeAnimation::CreateCharacterShieldAni(platform::Transform* tranParent) {
    Object* parent = ParentOf(tranParent, "CreateCharacterShieldAni");
    if (!parent) return nullptr;
    platform::Image* img = EffectImage(kShieldName, parent);
    img->sprite = UISprite(kShieldSprite);
    platform::Transform& t = img->transform();
    t.SetLocalPosition(t.localPosition() + glm::vec3(0, 35, 0));
    Object* root = &img->object();
    // The pulse returns to scale 1, so the loop restarts without a jump.
    Slot0(root)
        ->Append(CTweenSafe::SafeDOScale(t, 1.1f, Sec(0.5f)))
        ->Append(CTweenSafe::SafeDOScale(t, 1.0f, Sec(0.5f)))
        ->SetLoops(-1, 0);
    return root;
}

// ---- not called by the game's screens ----

Object* CodeAnimation::CreateAniPopupBattleText(const std::string& spriteName,
                                                const glm::vec3& screenPt1,
                                                const glm::vec3& screenPt2,
                                                CUtil::NormalCallbackFunc finishCb) {
    Object* layer = EffectLayer("CreateAniPopupBattleText");
    if (!layer) return nullptr;
    platform::Image* img = EffectImage("codeAni", layer);
    img->sprite = UISprite(spriteName);
    img->SetNativeSize();
    platform::Transform& t = img->transform();
    t.SetPosition(screenPt1);
    t.SetLocalScale(glm::vec3(0.0f));
    Object* root = &img->object();
    // Spin, move and growth share this one duration and end together at screenPt2. The rotation is
    // added to the current one, so 720 gives two full turns instead of counting as no rotation.
    const float time = Sec(0.8f);
    Slot0(root)
        ->Append(CTweenSafe::SafeDOLocalRotate(t, {0, 0, 720}, time,
                                               CTweenSafe::ROTATE_MODE_LOCALAXISADD)
                     ->SetEase(CTweenSafe::EASE_LINEAR))
        ->Join(CTweenSafe::SafeDOMove(t, screenPt2, time)->SetEase(CTweenSafe::EASE_LINEAR))
        ->Join(CTweenSafe::SafeDOScale(t, 1.0f, time))
        ->AppendInterval(Sec(0.4f))
        ->AppendCallback(Finish(std::move(finishCb)))
        ->AppendCallback(DestroyRoot(root));
    return root;
}

Object* CodeAnimation::CreateAniBlinkGridOnce(const std::string& spriteName,
                                              platform::Transform* tranParent,
                                              CUtil::NormalCallbackFunc finishCb) {
    Object* parent = ParentOf(tranParent, "CreateAniBlinkGridOnce");
    if (!parent) return nullptr;
    platform::SpriteRenderer* r = Flat("CreateAniBlinkGridOnce", parent, 0.001f);
    r->sprite = PreloadPng(spriteName);
    Object* root = &r->object();
    // finishCb runs before the destroy step, so the object still exists while the callback runs.
    Slot0(root)
        ->Append(CTweenSafe::SafeDOFade(r, 0.0f, Sec(0.5f))->SetEase(CTweenSafe::EASE_LINEAR))
        ->AppendCallback(Finish(std::move(finishCb)))
        ->AppendCallback(DestroyRoot(root));
    return root;
}

Object* CodeAnimation::CreateHighlineGrid(const std::string& spriteName,
                                          platform::Transform* tranParent,
                                          CUtil::NormalCallbackFunc finishCb) {
    Object* parent = ParentOf(tranParent, "CreateHighlineGrid");
    if (!parent) return nullptr;
    platform::SpriteRenderer* r = Flat("CreateAniBlinkGridOnce", parent, 0.01f);
    r->sprite = PreloadPng(spriteName);
    Object* root = &r->object();
    // The long wait means the highlight is in practice ended by whoever destroys it. finishCb runs
    // only if the object lasts the whole interval.
    Slot0(root)
        ->AppendInterval(Sec(999.0f))
        ->AppendCallback(Finish(std::move(finishCb)))
        ->AppendCallback(DestroyRoot(root));
    return root;
}

// The text first rises by 50 and only then fades while growing to 1.25, so the effect lasts two
// time units in all. With pos.y 10 it stops at 60 before the fade begins.
Object* CodeAnimation::CreateCharacterHeadText2D(const std::string& txt, const glm::vec2& pos,
                                                 platform::Transform* tranParent,
                                                 CUtil::NormalCallbackFunc finishCb) {
    Object* parent = ParentOf(tranParent, "CreateCharacterHeadText2D");
    if (!parent) return nullptr;
    Object* root = &platform::RectTransform::Create("textContainer", parent).object();
    platform::RectTransform::Of(*root).SetSizeDelta({0, 0});
    std::vector<platform::Text*> pair =
        CUtil::NewUIShadowText("HeadText", root, txt, platform::Color::White(),
                               platform::Color::Black(), platform::Label::FontStyle::Bold);
    platform::Transform& t = root->transform();
    t.SetLocalPosition({pos.x, pos.y, 0});
    const float time = Sec(1.0f);
    CSequenceExPtr seq =
        Slot0(root)->Append(CTweenSafe::SafeDOLocalMove(t, {pos.x, pos.y + 50.0f, 0}, time)
                                ->SetEase(CTweenSafe::EASE_LINEAR));
    bool first = true;
    for (platform::Text* label : pair) {
        CTweenExPtr fade =
            CTweenSafe::SafeDOFade(label, 0.0f, time)->SetEase(CTweenSafe::EASE_LINEAR);
        // The first label's fade is appended, so it starts after the rise. The other fades and the
        // scalings join it, which keeps the text and its shadow together.
        if (first) {
            seq->Append(fade);
        } else {
            seq->Join(fade);
        }
        first = false;
        seq->Join(CTweenSafe::SafeDOScale(label->transform(), 1.25f, time)
                      ->SetEase(CTweenSafe::EASE_LINEAR));
    }
    seq->AppendCallback(Finish(std::move(finishCb)))->AppendCallback(DestroyRoot(root));
    return root;
}

Object* CodeAnimation::CreateCharacterFootRing(const std::string& spriteName,
                                               platform::Transform* tranParent) {
    Object* parent = ParentOf(tranParent, "CreateCharacterFootRing");
    if (!parent) return nullptr;
    platform::SpriteRenderer* r = Flat("FootRing", parent, 0.01f);
    r->sprite = PreloadPng(spriteName);
    r->color = {1, 1, 1, 200.0f / 255.0f};
    platform::Transform& t = r->transform();
    t.SetLocalScale(glm::vec3(3.0f));
    Object* root = &r->object();
    // The target is taken from the scale set just above, so that has to come first: the ring
    // swings between 3 and 2.7 for as long as it exists.
    CSequenceMgrEx::SafeSlowTween(root,
                                  CTweenSafe::SafeDOScale(t, t.localScale() * 0.9f, Sec(1.0f)))
        ->SetLoops(-1, CTweenSafe::LOOPTYPE_YOYO);
    return root;
}

Object* CodeAnimation::CreateCharacterScopeRing(const std::string& spriteName,
                                                const glm::vec3& initScale,
                                                platform::Transform* tranParent) {
    Object* parent = ParentOf(tranParent, "CreateCharacterScopeRing");
    if (!parent) return nullptr;
    platform::SpriteRenderer* r = Flat("ScopeRing", parent, 0.01f);
    r->sprite = SafeSprite(spriteName);
    r->color = {1, 1, 1, 200.0f / 255.0f};
    platform::Transform& t = r->transform();
    t.SetLocalScale(glm::vec3(0.0f));
    Object* root = &r->object();
    // initScale is the size the ring ends at, not the one it starts from: it opens from zero once
    // and then stays.
    CSequenceMgrEx::SafeSlowTween(root, CTweenSafe::SafeDOScale(t, initScale, Sec(0.1f)));
    return root;
}

Object* CodeAnimation::CreateCharacterBuffImage(const glm::vec3& screenPt1,
                                                const std::string& spriteName) {
    // Positive sign: the image ends 90 local units above its start.
    return RisingOrSinkingImage(screenPt1, spriteName, 1.0f, "CreateCharacterBuffImage");
}

Object* CodeAnimation::CreateCharacterDebuffImage(const glm::vec3& screenPt1,
                                                  const std::string& spriteName) {
    // Negative sign: the same motion and fade, ending 90 local units below the start.
    return RisingOrSinkingImage(screenPt1, spriteName, -1.0f, "CreateCharacterDebuffImage");
}
