// The gallery page "battletexts": the battle's floating texts and code-built effects
// caught mid-flight, about 0.3 s after they were asked for, over the gallery's
// background; a shock ring lies on a board seen by the main camera.

#include <vector>

#include "battle_view/CBattleTextMgr.h"
#include "battle_view/CodeAnimation.h"
#include "core/CUtil.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/WidgetGallery.h"
#include "ui/CUI.h"

namespace {

using gallery::Gallery;
using platform::Object;

// The popup the last call made.
Object* Newest() {
    CBattleTextMgr* mgr = CBattleTextMgr::GetBattleTextMgr();
    const std::size_t n = mgr ? mgr->object().childCount() : 0;
    return n ? mgr->object().child(n - 1) : nullptr;
}

// Screen point of a position local to layer 5 (its centre is the screen's).
glm::vec3 Screen(float x, float y) {
    return {360 + x, 640 + y, 0};
}

void BattleTextsPage(Gallery& g) {
    CAniTime::SetSpeedRate(1.0f);
    platform::Random::Seed(29);
    // The main camera draws the board under the canvas, so the background moves to it.
    if (Object* bg = g.layer()->FindChild("Background")) bg->SetActive(false);
    Object* cam = platform::Scene::Current().CreateObject("Main Camera");
    auto* camera = cam->AddComponent<platform::Camera>();
    camera->isMain = true;
    camera->backgroundColor = gallery::kBackground.vec();
    cam->transform().SetPosition({0, 6, -8});
    cam->transform().LookAt({0, 0, 0});
    Object* board = platform::Scene::Current().CreateObject("Board");
    board->transform().SetPosition({0, 0, 3});
    g.Remember("Board", board);

    const glm::vec3 right = CBattleTextMgr::kForwardRight, left = CBattleTextMgr::kForwardLeft;
    CBattleTextMgr::PopupNormalDamage(-120, {-200, 420, 0}, right, 56, 0);
    g.Remember("Normal", Newest());
    CBattleTextMgr::PopupCriticalDamage(-250, {120, 420, 0}, left, 56, 0);
    g.Remember("Crit", Newest());
    CBattleTextMgr::PopupDodgeDamage("", {-200, 200, 0}, right, 56, 0);
    g.Remember("Dodge", Newest());
    CBattleTextMgr::PopupDoubleAttackDamage(37, {150, 200, 0}, right, 56, 0);
    CBattleTextMgr::PopupSkillText("烈焰斩", {-150, -20, 0}, 28, 0, nullptr, nullptr);
    g.Remember("Skill", Newest());
    CBattleTextMgr::PopupHealText(80, {170, -20, 0}, 42, 0);
    g.Remember("Heal", Newest());
    CBattleTextMgr::PopupBuffText("连击", {-220, -180, 0}, 32, 0, nullptr, nullptr);
    g.Remember("Buff", Newest());
    CBattleTextMgr::PopupDebuffText("中毒", {0, -240, 0}, 32, 0, nullptr, nullptr);
    g.Remember("Debuff", Newest());
    CBattleTextMgr::PopupTipsText("升级", {220, -180, 0}, 36, 0, nullptr, nullptr);
    g.Remember("Tips", Newest());
    CBattleTextMgr::PopupWarnText("未命中", {-200, -330, 0}, 32, 0);
    g.Remember("Warn", Newest());

    // A hero overlay with its sleep and shield marks.
    Object* layer5 = CUI::canvas->GetLayer(CUI::LAYER_SCENE_EFFECT);
    platform::RectTransform& overlay = platform::RectTransform::Create("Overlay", layer5);
    overlay.SetSizeDelta({120, 120});
    overlay.transform().SetLocalPosition({150, -420, 0});
    g.Remember("Shield", CodeAnimation::CreateCharacterShieldAni(&overlay.transform()));
    g.Remember("Sleep", CodeAnimation::CreateCharacterSleepAni(&overlay.transform(), true));
    g.Remember("Support", CodeAnimation::CreateCharacterSupportImage(Screen(200, 330),
                                                                     "effect_zhiliao", nullptr));
    g.Remember("BuffImage",
               CodeAnimation::CreateCharacterBuffImage(Screen(-40, 330), "effect_jinghua"));
    Gallery::Frames(11);
    // The shock ring and the hit flash are short: they start late to be caught growing.
    g.Remember("Ring",
               CodeAnimation::CreateAniRoundDamage("wudi_round", &board->transform(), nullptr));
    Gallery::Frames(5);
    g.Remember("Hit", CodeAnimation::CreateCharacterHitImage(Screen(-260, 60), "effect_hit_1"));
    Gallery::Frames(1);
}

const bool kPageAdded = [] {
    Gallery::AddPage("battletexts", BattleTextsPage);
    return true;
}();

}  // namespace
