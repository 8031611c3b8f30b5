/*
 * Dresses a cubeman rig by instantiating resource pieces under its bones, plays animator states on
 * it, and follows an attack through its phases. Waking finds the bones first, because the dressing
 * methods go through the handles that ReFind stores. An attack runs from DoActionAttack through a
 * shoot event to OnAttackFinish, with attackStat as the shared state, and a stay, walk or hit in
 * between can send a counter message to the callback. The rest builds a bare rig for authoring,
 * draws guide cubes over live rigs, and fills a viewing scene.
 */
#include "voxel_kit/CAnimation.h"

#include <algorithm>
#include <vector>

#include "core/CDebug.h"
#include "core/CUtil.h"
#include "platform/assets/Assets.h"
#include "platform/render/Mesh.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderMaterial.h"
#include <glm/gtx/quaternion.hpp>
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "ui/CUtilUI.h"
#include "voxel_kit/CUtilVox.h"

PLATFORM_COMPONENT(CAnimation, "CAnimation", t.Field("style", &CAnimation::style); t.Field("job", &CAnimation::job);
                   t.Field("head", &CAnimation::head); t.Field("weapon1", &CAnimation::weapon1);
                   t.Field("weapon2", &CAnimation::weapon2));
PLATFORM_COMPONENT(AnimationDesignScene, "AnimationDesignScene",
                   t.Field("planeSize", &AnimationDesignScene::planeSize);
                   t.Field("singlePlaneSize", &AnimationDesignScene::singlePlaneSize));

// The string keys are separate from the C++ names: renaming a method leaves its key alone, and
// changing a key loses senders that still use the old text.
PLATFORM_MESSAGE_TABLE(CAnimation, nullptr) {
    return {{"OnWeaponTrailStart", &CAnimation::OnWeaponTrailStart},
            {"OnWeaponTrailStart2", &CAnimation::OnWeaponTrailStart2},
            {"OnWeapontTrailEnd", &CAnimation::OnWeapontTrailEnd},
            {"OnWeaponTrailEnd2", &CAnimation::OnWeaponTrailEnd2},
            {"OnAttackDoShoot", &CAnimation::OnAttackDoShoot},
            {"OnAttackDoShoot2", &CAnimation::OnAttackDoShoot2},
            {"OnAttackFinish", &CAnimation::OnAttackFinish},
            {"DoHitBoom", &CAnimation::DoHitBoom}};
}

using platform::Object;
using platform::Scene;

namespace {

// Every live rig, for the editor's overlay.
std::vector<platform::Handle<CAnimation>>& Rigs() {
    // Handles rather than raw pointers, so an entry whose rig has gone tests false and can be
    // swept out.
    static std::vector<platform::Handle<CAnimation>> rigs;
    return rigs;
}

// A null parent gives an object without one. Failure is logged here and returned as null, so
// callers just test the result.
Object* Instantiate(const std::string& key, Object* parent) {
    Object* o = CUtil::SafeInstantiateResource(key, parent ? &parent->transform() : nullptr);
    if (!o) CDebug::LogErrorFormat("无法实例化 {0}", key);
    return o;
}

// A live direct child of that name (children waiting for removal are skipped).
Object* LiveChild(Object* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Object* c = parent->child(i);
        // Replacement heads share the name "Addi", so without the pending test the outgoing piece
        // could be the one found.
        if (!c->IsDestroyPending() && c->name() == name) return c;
    }
    return nullptr;
}

// A substring match anywhere in the key: "gong_1" and "gong_arrow" pass, "bow_1001" does not.
bool IsBow(const std::string& weapon) {
    return weapon.find("gong_") != std::string::npos;
}

}  // namespace

// ---- wake-up and mounts ----

void CAnimation::OnAwake() {
    runtimeId = CUtil::GenRuntimeId();
    Rigs().emplace_back(this);
    // The order matters. ReFind supplies the mounts, the body must exist before ChangeHead will
    // add a head, and building the body clears an earlier head. Weapon 1 goes before weapon 2
    // because a bow in the first decides what the second holds.
    ReFind();
    ChangeStyleJob(style, job);
    ChangeHead(head);
    ChangeWeapon1(weapon1);
    ChangeWeapon2(weapon2);
    DoActionStay();
}

void CAnimation::OnDestroy() {
    const platform::Handle<CAnimation> me(this);
    // Drops this rig's entry and, in the same pass, entries whose rig is already gone.
    std::erase_if(Rigs(), [&](const auto& h) { return !h || h == me; });
}

// Walks b/B, b/c/C and b/d/D by name. A missing link leaves null handles and one logged error,
// after which the dressing methods skip that mount.
void CAnimation::ReFind() {
    Object* b = object().FindChild("b");
    Object* c = b ? b->FindChild("c") : nullptr;
    Object* d = b ? b->FindChild("d") : nullptr;
    tranB = b ? b->FindChild("B") : nullptr;
    tranC = c ? c->FindChild("C") : nullptr;
    tranD = d ? d->FindChild("D") : nullptr;
    anitor = object().GetComponent<platform::Animator>();
    // EditorCreateCubeman leaves the bones unplaced, so the fixed mount positions are applied
    // here; they also overwrite positions the bones already had.
    if (b) b->transform().SetLocalPosition(kPosb);
    if (c) c->transform().SetLocalPosition(kPosc);
    if (d) d->transform().SetLocalPosition(kPosd);
    if (tranC) tranC->transform().SetLocalPosition(kPosCD);
    if (tranD) tranD->transform().SetLocalPosition(kPosCD);
    if (!tranB || !tranC || !tranD) CDebug::LogErrorFormat("{0}: 缺少骨骼 b/B/c/C/d/D", object().name());
}

// ---- dressing ----

void CAnimation::ChangeStyleJob(const std::string& newStyle, const std::string& newJob) {
    // Read when PlayState builds the next state name and when TrailFor sizes a new trail; storing
    // it does not restart the current clip.
    job = newJob;
    ChangeBody(newStyle);
}

void CAnimation::ChangeBody(const std::string& newStyle) {
    style = newStyle;
    Object* b = tranB.Get();
    if (!b) return;
    // Clears a head along with the old body, so callers that want a head must call ChangeHead
    // again afterwards.
    CUtil::RemoveAllChildren(b);
    Instantiate(style, b);
}

void CAnimation::ChangeHead(const std::string& headName) {
    Object* b = tranB.Get();
    // An empty name keeps the present head instead of removing it, and without a body nothing is
    // added.
    if (headName.empty() || !b || b->childCount() == 0) return;
    // The body is instantiated first and is child 0, so child 1 is the head to replace.
    if (b->childCount() >= 2) CUtil::RemoveChild(b->child(1));
    if (Object* h = Instantiate(headName, b)) {
        // ChangeHeadPosRot finds the piece by this name.
        h->SetName("Addi");
        h->transform().SetLocalPosition({0.0f, 0.0f, -0.01f});
    }
}

// Replaces the head like the shorter overload, but takes the local position and Euler angles from
// the caller.
void CAnimation::ChangeHead(const std::string& headName, const glm::vec3& pos, const glm::vec3& rot) {
    Object* b = tranB.Get();
    if (headName.empty() || !b || b->childCount() == 0) return;
    if (b->childCount() >= 2) CUtil::RemoveChild(b->child(1));
    if (Object* h = Instantiate(headName, b)) {
        h->transform().SetLocalPosition(pos);
        h->transform().SetLocalEulerAngles(rot);
    }
}

void CAnimation::ChangeHeadPosRot(const glm::vec3& pos, const glm::vec3& rot) {
    if (Object* h = LiveChild(tranB.Get(), "Addi")) {
        h->transform().SetLocalPosition(pos);
        h->transform().SetLocalEulerAngles(rot);
    }
}

// Weapon 1 hangs on D and weapon 2 on C. An empty name just clears the hand.
void CAnimation::ChangeWeapon1(const std::string& name) {
    weapon1 = name;
    Object* d = tranD.Get();
    if (d) {
        CUtil::RemoveAllChildren(d);
        if (!name.empty())
            if (Object* w = Instantiate(name, d)) w->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    }
    // A bow takes both hands, so the arrow replaces whatever the other one held. Going from a bow
    // to another weapon needs a ChangeWeapon2 call of its own.
    if (IsBow(name)) ChangeWeapon2("gong_arrow");
}

void CAnimation::ChangeWeapon2(const std::string& name) {
    // With weapon1 at "gong_1", a request for "shield_1001" still yields "gong_arrow". This reads
    // the field, which is why ChangeWeapon1 stores its name before calling here.
    weapon2 = IsBow(weapon1) ? std::string("gong_arrow") : name;
    Object* c = tranC.Get();
    if (!c) return;
    CUtil::RemoveAllChildren(c);
    if (!weapon2.empty())
        if (Object* w = Instantiate(weapon2, c)) w->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
}

// ---- actions ----

void CAnimation::PlayState(const std::string& action) {
    // Job "archer" and action "walk" play "cubeman_archer_walk". Without an animator the call
    // logs, while callers still update lastAction and the attack phase.
    if (platform::Animator* a = anitor.Get())
        a->Play("cubeman_" + job + "_" + action);
    else
        CDebug::LogErrorFormat("{0}: 没有动画组件", object().name());
}

void CAnimation::Send(const char* what) {
    // The payload is a std::string inside std::any, so a receiver must cast to std::string and not
    // to const char*.
    if (cacheCallbackFunc) CallCallback(std::any(std::string(what)));
}

// "QianYao" lasts from the start of an attack to its shot and "HouYao" from the shot to the
// finish; being cut off gives OnCounterPoint1 or OnCounterPoint2. In "None" nothing is sent, so
// actions can call this without checking first.
void CAnimation::ReportInterruptedAttack() {
    if (attackStat == "QianYao")
        Send("OnCounterPoint1");
    else if (attackStat == "HouYao")
        Send("OnCounterPoint2");
    attackStat = "None";
}

void CAnimation::DoActionStay() {
    // An attack clip that is cut short may not reach its trail-end events, so both trails are
    // stopped here.
    if (CMeshTrailStick* t = trail1.Get()) t->SetTrailDisable();
    if (CMeshTrailStick* t = trail2.Get()) t->SetTrailDisable();
    lastAction = "stay";
    PlayState("stay");
    ReportInterruptedAttack();
}

void CAnimation::DoActionWalk() {
    if (CMeshTrailStick* t = trail1.Get()) t->SetTrailDisable();
    if (CMeshTrailStick* t = trail2.Get()) t->SetTrailDisable();
    // Repeated walk requests must not restart the clip. The trails are stopped before this return,
    // so that happens on repeats too.
    if (lastAction == "walk") return;
    lastAction = "walk";
    PlayState("walk");
    ReportInterruptedAttack();
}

void CAnimation::DoActionHit() {
    lastAction = "hit";
    // Tested before the report below, which resets the phase. A hit during the wind-up leaves the
    // attack clip running, sends OnCounterPoint1 and sets "None"; when the clip then fires
    // OnAttackDoShoot, that event is dropped.
    if (attackStat == "None") PlayState("hit");
    ReportInterruptedAttack();
}

void CAnimation::DoActionAttack(const glm::vec3& destPosition, const std::string& prepareEffect) {
    lastAction = "attack";
    // A request during a running attack keeps the first destination and effect, though lastAction
    // has already become "attack".
    if (attackStat != "None") return;
    destPosition_ = destPosition;
    prepareEffect_ = prepareEffect;
    PlayState("attack");
    attackStat = "QianYao";
}

// Unknown names are ignored. An attack started this way has a zero destination and no prepare
// effect.
void CAnimation::DoActionByString(const std::string& action) {
    if (action == "walk")
        DoActionWalk();
    else if (action == "stay")
        DoActionStay();
    else if (action == "attack")
        DoActionAttack(glm::vec3(0.0f), "");
    else if (action == "hit")
        DoActionHit();
}

void CAnimation::DoubleCheckStaySuccess() {
    // Replays the state without touching the trails or the attack phase, and does nothing once
    // another action has been requested.
    if (lastAction == "stay") PlayState("stay");
}

// ---- animation events ----

CAnimation::TrailSetting CAnimation::TrailFor(const std::string& style, const std::string& job) {
    // The style test comes before the job test: "monster_1" with job "warrior" gets {-2.0, 0.5},
    // not the warrior values. Other combinations fall back to the struct's defaults, -2.5 and 2.0.
    if (style.find("monster") != std::string::npos) return {-2.0f, 0.5f};
    if (job == "warrior" || job == "warrior2" || job == "warrior3") return {-2.8f, 4.0f};
    return {};
}

void CAnimation::StartTrail(platform::Handle<CMeshTrailStick>& trail, Object* mount) {
    // The stick is built on the first event and re-enabled afterwards. It hangs on the weapon
    // mount, so a weapon change removes it too; once the handle reads null, the next event builds
    // another.
    if (CMeshTrailStick* t = trail.Get()) {
        t->SetTrailEnable();
        return;
    }
    if (!mount) return;
    Object* o = Instantiate("DefaultTrailStick", mount);
    CMeshTrailStick* stick = o ? o->GetComponent<CMeshTrailStick>() : nullptr;
    if (!stick) {
        if (o) CDebug::LogError("DefaultTrailStick 没有 CMeshTrailStick");
        return;
    }
    // Chosen once, at creation: a later change of style or job does not resize an existing stick.
    const TrailSetting s = TrailFor(style, job);
    o->transform().SetLocalPosition({0.0f, 0.0f, s.pos});
    stick->maxLength = s.len;
    trail = stick;
}

void CAnimation::OnWeaponTrailStart() {
    StartTrail(trail1, tranD.Get());
}

void CAnimation::OnWeaponTrailStart2() {
    StartTrail(trail2, tranC.Get());
}

void CAnimation::OnWeapontTrailEnd() {
    if (CMeshTrailStick* t = trail1.Get()) t->SetTrailDisable();
}

void CAnimation::OnWeaponTrailEnd2() {
    if (CMeshTrailStick* t = trail2.Get()) t->SetTrailDisable();
}

void CAnimation::OnAttackDoShoot() {
    if (CMeshTrailStick* t = trail1.Get()) t->SetTrailDisable();
    // An interruption has already set the phase to "None", so a late event from that clip sends no
    // shot.
    if (attackStat != "QianYao") return;
    Send("OnShootPoint");
    attackStat = "HouYao";
}

void CAnimation::OnAttackDoShoot2() {
    if (CMeshTrailStick* t = trail2.Get()) t->SetTrailDisable();
    // Has no phase test, because a first shot has already moved the phase to "HouYao"; a clip with
    // both events sends OnShootPoint twice.
    Send("OnShootPoint");
    attackStat = "HouYao";
}

void CAnimation::OnAttackFinish() {
    // Cleared before DoActionStay, whose report would otherwise send OnCounterPoint2 for an attack
    // that ran to its end.
    attackStat = "None";
    Send("OnAttackFinish");
    DoActionStay();
}

void CAnimation::DoHitBoom() {
    // Created without a parent, so the effect stays where the hit happened when the rig moves on.
    if (Object* fx = Instantiate("CEffectHit", nullptr)) fx->transform().SetPosition(transform().position());
}

// ---- authoring ----

Object* CAnimation::EditorCreateCubeman(const std::string& name, platform::Transform* tranParent) {
    Scene& scene = Scene::Current();
    Object* root = scene.CreateObject(name, tranParent ? &tranParent->object() : nullptr);
    // These names and their nesting must match the paths ReFind walks.
    Object* b = scene.CreateObject("b", root);
    scene.CreateObject("B", b);
    Object* c = scene.CreateObject("c", b);
    Object* d = scene.CreateObject("d", b);
    scene.CreateObject("C", c);
    scene.CreateObject("D", d);
    root->AddComponent<platform::Animator>();
    root->AddComponent<CAnimation>();
    return root;
}

namespace {
// A unit cube drawn in the overlay's plain yellow.
std::shared_ptr<platform::Mesh> GuideCube() {
    static std::shared_ptr<platform::Mesh> mesh;
    if (mesh) return mesh;
    mesh = std::make_shared<platform::Mesh>();
    mesh->name = "scene_guide_cube";
    std::vector<glm::vec3> v;
    std::vector<glm::vec3> n;
    std::vector<int> tri;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float sgn : {1.0f, -1.0f}) {
            const glm::vec3 normal = axes[a] * sgn;
            // For +x the normal is (1,0,0), u is (0,0.5,0) and w is (0,0,0.5), so the corners lie
            // at x = 0.5. The -x face keeps the same u and w, which flips the winding test below.
            const glm::vec3 u = axes[(a + 1) % 3] * 0.5f, w = axes[(a + 2) % 3] * 0.5f;
            const glm::vec3 c = normal * 0.5f;
            // Faces share no vertices, so each keeps its own flat normal: 24 vertices and 36
            // indices in total.
            const int base = static_cast<int>(v.size());
            for (const glm::vec3& p : {c - u - w, c + u - w, c + u + w, c - u + w}) {
                v.push_back(p);
                n.push_back(normal);
            }
            // Wound so that (v1 - v0) x (v2 - v0) points out of the face.
            if (glm::dot(glm::cross(u, w), normal) > 0.0f)
                tri.insert(tri.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            else
                tri.insert(tri.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    mesh->SetVertices(v);
    mesh->SetNormals(n);
    mesh->SetTriangles(tri);
    mesh->SetUVs(std::vector<glm::vec2>(v.size(), glm::vec2(0.0f)));
    return mesh;
}

std::shared_ptr<platform::RenderMaterial> GuideMaterial() {
    static std::shared_ptr<platform::RenderMaterial> mat;
    // A failed load leaves this null, so the next call tries again.
    if (mat) return mat;
    if (auto m = platform::Assets::LoadMaterial("Materials/white_texture_3d")) mat = platform::RenderMaterial::FromAsset(*m);
    if (mat) mat->color = {1.0f, 0.92f, 0.016f, 1.0f};
    return mat;
}

// A guide piece under holder: a cube of that name, made once, placed in world space.
void GuidePiece(Object* holder, const std::string& name, const glm::vec3& at, const glm::quat& rot,
                const glm::vec3& scale) {
    Object* o = holder->FindChild(name);
    if (!o) {
        o = Scene::Current().CreateObject(name, holder);
        auto* r = o->AddComponent<platform::MeshRenderer>();
        r->mesh = GuideCube();
        if (auto m = GuideMaterial()) r->SetSharedMaterial(m);
    }
    // Position and rotation are in world space but scale is local, so the sizes hold for a rig of
    // scale 1. Later draws reuse the cube and just repeat these three calls.
    o->transform().SetPosition(at);
    o->transform().SetRotation(rot);
    o->transform().SetLocalScale(scale);
}
}  // namespace

void CAnimation::DrawGuides() {
    Object* b = object().FindChild("b");
    Object* c = b ? b->FindChild("c") : nullptr;
    Object* d = b ? b->FindChild("d") : nullptr;
    Object* C = tranC.Get();
    Object* D = tranD.Get();
    if (!c || !d || !C || !D) return;
    Object* holder = object().FindChild("SceneGuides");
    if (!holder) holder = Scene::Current().CreateObject("SceneGuides", &object());
    // The glm constructor takes w first, so this is the identity rotation.
    const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
    for (Object* mark : {c, C, d, D}) GuidePiece(holder, "mark_" + mark->name(), mark->transform().position(), none, glm::vec3(0.1f));
    const std::pair<Object*, Object*> lines[] = {{c, C}, {d, D}};
    for (const auto& [from, to] : lines) {
        const glm::vec3 a = from->transform().position(), z = to->transform().position();
        const glm::vec3 dir = z - a;
        const float len = glm::length(dir);
        // Coinciding ends have no direction, and dividing by the length would give invalid
        // numbers.
        if (len <= 0.0f) continue;
        // A thin box along the segment: its local z turned onto the direction.
        const glm::quat rot = glm::rotation(glm::vec3(0, 0, 1), dir / len);
        // The cube is centred on its origin, so the midpoint with z scaled to len spans exactly
        // from one mark to the other.
        GuidePiece(holder, "line_" + from->name() + to->name(), (a + z) * 0.5f, rot, {0.02f, 0.02f, len});
    }
}

void CAnimation::DrawSceneGuides() {
    std::erase_if(Rigs(), [](const auto& h) { return !h; });
    // Creating guide objects could change the list, so the loop runs over a copy and tests each
    // handle again.
    const auto copy = Rigs();
    for (const auto& h : copy)
        if (CAnimation* a = h.Get()) a->DrawGuides();
}

// ---- design scene ----

std::vector<Object*> AnimationDesignScene::Open() {
    auto templ = platform::Assets::LoadTemplate(kScenePath);
    if (!templ) {
        CDebug::LogErrorFormat("无法加载场景 {0}", kScenePath);
        return {};
    }
    return platform::LoadScene(*templ);
}

void AnimationDesignScene::OnAwake() {
    Object* man = Scene::Current().Find("cubeman");
    ani = man ? man->GetComponent<CAnimation>() : nullptr;
    planes = Scene::Current().Find("Planes");
    if (!ani) CDebug::LogError("AnimationDesignScene: 找不到 cubeman");
    if (!planes) CDebug::LogError("AnimationDesignScene: 找不到 Planes");
}

void AnimationDesignScene::OnStart() {
    // The floor and the dressing use the handles stored in OnAwake; a missing one was logged there
    // and its step is skipped.
    LayFloor();
    DressAvatar();
}

void AnimationDesignScene::LayFloor() {
    Object* holder = planes.Get();
    if (!holder || planeSize <= 0) return;
    auto tile = platform::Assets::LoadTemplate(kFloorTile);
    if (!tile) {
        CDebug::LogErrorFormat("无法加载地块 {0}", kFloorTile);
        return;
    }
    const float s = singlePlaneSize;
    // Half the distance between the outer tile centres. With 7 tiles of 3.0 it is 3 * (3.5 - 0.5)
    // = 9, so x runs from -9 to 9, z from 9 to -9, and the floor is centred on its holder.
    const float h = s * (static_cast<float>(planeSize) * 0.5f - 0.5f);
    for (int i = 0; i < planeSize; ++i)
        for (int j = 0; j < planeSize; ++j)
            if (Object* o = platform::Instantiate(*tile, holder))
                o->transform().SetLocalPosition({s * static_cast<float>(j) - h, 0.0f, h - s * static_cast<float>(i)});
}

void AnimationDesignScene::DressAvatar() {
    CAnimation* a = ani.Get();
    if (!a) return;
    a->ChangeAniCatalog("archer");
    // The body goes before the head, since ChangeBody clears both.
    a->ChangeBody("cubeman");
    a->ChangeHead("cubeman_addi_105");
    // Emptied first: with a "gong_" weapon still here, the next call would place "gong_arrow"
    // instead of the bow.
    a->ChangeWeapon1("");
    a->ChangeWeapon2("bow_1001");
}
