/*
 * Draws weapon trails as strips of short-lived white quads, either live from a moving stick or
 * from a recorded set. A live stick moves its tips out from their starting offsets, samples both
 * tips each update and turns every pair of successive samples into one quad object, which builds
 * its own mesh at start and is destroyed by a timed sequence. A player instead hides its child
 * quads at wake-up and switches them on and off in child order. Samples are kept in two arrays
 * that must grow and shrink together. The white material is loaded once and shared by all quads.
 */
#include "voxel_kit/CMeshTrail.h"

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CTweenSafe.h"
#include "platform/assets/Assets.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderMaterial.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateWriter.h"

// Both stick types register this one list, so a field added or renamed here changes the template
// data of both.
#define CARDGAME_TRAIL_STICK_FIELDS(T)                            \
    t.Field("t1", &T::t1);                                        \
    t.Field("t2", &T::t2);                                        \
    t.Field("minLength", &T::minLength);                          \
    t.Field("maxLength", &T::maxLength);                          \
    t.Field("secToFull", &T::secToFull);                          \
    t.Field("secDisappear", &T::secDisappear);                    \
    t.Field("smallToBigToSmall", &T::smallToBigToSmall);          \
    t.Field("centerPercent", &T::centerPercent);                  \
    t.Field("easeHalf1", &T::easeHalf1);                          \
    t.Field("easeHalf2", &T::easeHalf2);                          \
    t.Field("smoothPercent", &T::smoothPercent);                  \
    t.Field("appearIndex", &T::appearIndex);                      \
    t.Field("disappearIndex", &T::disappearIndex);                \
    t.Field("trailContainer", &T::trailContainer)

PLATFORM_COMPONENT(CMeshTrailStick, "CMeshTrailStick", CARDGAME_TRAIL_STICK_FIELDS(CMeshTrailStick));
PLATFORM_COMPONENT(CMeshTrailStick2, "CMeshTrailStick2",
                   CARDGAME_TRAIL_STICK_FIELDS(CMeshTrailStick2));
// A recorded quad keeps its corners; the mesh is rebuilt from them at start.
#define CARDGAME_TRAIL_QUAD_FIELDS                          \
    t.Field("ptTopOld", &CMeshTrialFull::ptTopOld);         \
    t.Field("ptTopNow", &CMeshTrialFull::ptTopNow);         \
    t.Field("ptBottomOld", &CMeshTrialFull::ptBottomOld);   \
    t.Field("ptBottomNow", &CMeshTrialFull::ptBottomNow)
#define CARDGAME_TRAIL_PLAYER_FIELDS                               \
    t.Field("appearIndex", &CMeshTrailPlayer::appearIndex);        \
    t.Field("disappearIndex", &CMeshTrailPlayer::disappearIndex);  \
    t.Field("lifeSec", &CMeshTrailPlayer::lifeSec)

PLATFORM_COMPONENT(CMeshTrialFull, "CMeshTrialFull", CARDGAME_TRAIL_QUAD_FIELDS);
PLATFORM_COMPONENT(CMeshTrailPlayer, "CMeshTrailPlayer", CARDGAME_TRAIL_PLAYER_FIELDS);
// Recorded trails are saved as templates by the authoring tools.
PLATFORM_COMPONENT_WRITER(CMeshTrialFull, "CMeshTrialFull", CARDGAME_TRAIL_QUAD_FIELDS);
PLATFORM_COMPONENT_WRITER(CMeshTrailPlayer, "CMeshTrailPlayer", CARDGAME_TRAIL_PLAYER_FIELDS);
PLATFORM_COMPONENT(CMeshTrailRecorder, "CMeshTrailRecorder",
                   t.Field("appearIndex", &CMeshTrailRecorder::appearIndex);
                   t.Field("disappearIndex", &CMeshTrailRecorder::disappearIndex));

std::shared_ptr<platform::Sprite> CMeshTrialFull::whiteTexture;
std::shared_ptr<platform::RenderMaterial> CMeshTrialFull::whiteMaterial;
// Raised in the constructor and lowered in the destructor, so it counts component lifetimes rather
// than visible quads.
int CMeshTrialFull::liveCount = 0;

namespace {

// The platform's vector equality: squared distance below 1e-10.
bool Same(const glm::vec3& a, const glm::vec3& b) {
    // The limit is on the square, so it means a distance of 0.00001: a move of 0.0001 squares to
    // 0.00000001 and counts as movement.
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

// ---- stick ----

void CMeshTrailStickCore::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    // Whether a tip takes part is decided here from its active state; SetTrailEnable and
    // TipPosition go by these flags and do not look at the state again.
    b1 = t1 && t1->activeSelf();
    b2 = t2 && t2->activeSelf();
    // Taken before SetTrailEnable first moves the tips. Every later length is a multiple of this
    // offset, so growing again does not build on an already stretched position.
    if (b1) initPosT1 = t1->transform().localPosition();
    if (b2) initPosT2 = t2->transform().localPosition();
    for (const auto* tip : {b1 ? t1.Get() : nullptr, b2 ? t2.Get() : nullptr}) {
        if (!tip) continue;
        // Goes from the last child down, so the remaining indices stay valid even if a child
        // leaves the list at once.
        for (std::size_t i = tip->childCount(); i-- > 0;) platform::Destroy(tip->child(i));
    }
}

void CMeshTrailStickCore::OnStart() {
    if (trailEnabled) SetTrailEnable();
}

void CMeshTrailStickCore::SetTrailEnable() {
    // 1.
    trailEnabled = true;
    // With an offset of (0, 1, 0), minLength 0 and maxLength 2.5, the tip starts at the origin of
    // its parent and ends at (0, 2.5, 0). Equal lengths need no tween, and the tip just stays
    // here.
    if (b1) t1->transform().SetLocalPosition(initPosT1 * minLength);
    if (b2) t2->transform().SetLocalPosition(initPosT2 * minLength);
    // 2.
    if (minLength == maxLength || !seqMgr) return;
    // 3.
    const auto grow = [this](platform::Object* tip, const glm::vec3& init) {
        CSequenceExPtr seq = seqMgr->Auto();
        if (!smallToBigToSmall) {
            if (logs_) CDebug::Log("Small to Big");
            seq->Append(CTweenSafe::SafeDOLocalMove(tip->transform(), init * maxLength, secToFull)
                            ->SetEase(easeHalf1));
            return;
        }
        if (logs_) CDebug::Log("Small to Big to Small");
        // The hold takes F * S and the two moves share the rest. With F = 0.1, S = 0.2 and
        // centerPercent 0.5, M is 0.08: grow 0.04, hold 0.02, shrink 0.04, again 0.1 in total.
        const float F = secToFull, S = smoothPercent, M = F * (1.0f - S);
        seq->Append(CTweenSafe::SafeDOLocalMove(tip->transform(), init * maxLength,
                                                M * centerPercent)
                        ->SetEase(easeHalf1));
        if (F * S > 0.0f) seq->AppendInterval(F * S);
        seq->Append(CTweenSafe::SafeDOLocalMove(tip->transform(), init * minLength,
                                                M * (1.0f - centerPercent))
                        ->SetEase(easeHalf2));
    };
    if (b1) grow(t1.Get(), initPosT1);
    if (b2) grow(t2.Get(), initPosT2);
}

void CMeshTrailStickCore::SetTrailDisable() {
    trailEnabled = false;
    // Dropping the samples keeps the next enable from drawing a quad that bridges the gap between
    // the old and the new position.
    pt1Arr.clear();
    pt2Arr.clear();
}

glm::vec3 CMeshTrailStickCore::TipPosition(bool inUse,
                                           const platform::Handle<platform::Object>& tip) const {
    // A tip that is unused or gone is replaced by the stick's own position, so a stick with one
    // tip sweeps the area between that tip and itself.
    platform::Object* o = inUse ? tip.Get() : nullptr;
    return o ? o->transform().position() : transform().position();
}

void CMeshTrailStickCore::OnUpdate() {
    if (!trailEnabled) return;
    // 1.
    pt1Arr.push_back(TipPosition(b1, t1));
    pt2Arr.push_back(TipPosition(b2, t2));
    // 2.
    if (pt1Arr.size() < 2) return;
    // 3.
    const bool still = Same(pt1Arr[0], pt1Arr[1]) && Same(pt2Arr[0], pt2Arr[1]);
    // Only a frame in which both tips rested is skipped; if one tip turns around the other, the
    // quad becomes a triangle and is still drawn.
    if (!still) {
        // 4.
        platform::Object* quad = platform::Scene::Current().CreateObject("trail");
        platform::Object* container = trailContainer.Get();
        // With no container set, quads go under the resource cache's object, and with neither they
        // stay at the scene root.
        if (!container && CMain::resources) container = &CMain::resources->object();
        if (container) quad->SetParent(container, true);
        quad->AddComponent<platform::MeshRenderer>();
        // 5.
        auto* full = quad->AddComponent<CMeshTrialFull>();
        // The corners must be set between the quad's wake-up, which has made the seqMgr used
        // below, and its start, which reads them into the mesh. They are world positions used as
        // local ones, which agree while the quad's world transform is the identity.
        full->ptTopOld = pt2Arr[0];
        full->ptTopNow = pt2Arr[1];
        full->ptBottomOld = pt1Arr[0];
        full->ptBottomNow = pt1Arr[1];
        // 6. Real seconds: the animation clock does not scale a quad's life.
        const platform::Handle<platform::Object> h(quad);
        full->seqMgr->Auto()->AppendInterval(secDisappear)->AppendCallback([h] {
            if (platform::Object* o = h.Get()) platform::Destroy(o);
        });
    }
    // 7.
    pt1Arr.erase(pt1Arr.begin());
    pt2Arr.erase(pt2Arr.begin());
}

// ---- quad ----

void CMeshTrialFull::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

void CMeshTrialFull::OnStart() {
    // Vertices 0 to 3 are bottom now, bottom old, top old and top now; the two triangles meet
    // along the diagonal from 1 to 3.
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = "trail";
    // 1.
    mesh->SetVertices({ptBottomNow, ptBottomOld, ptTopOld, ptTopNow});
    // 2. Each triangle in both windings: the quad shows from both sides.
    mesh->SetTriangles({0, 1, 3, 0, 3, 1, 1, 2, 3, 1, 3, 2});
    // 3.
    mesh->SetUVs(std::vector<glm::vec2>(4, glm::vec2(0.0f)));
    // 4.
    auto* renderer = object().GetComponent<platform::MeshRenderer>();
    if (!renderer) renderer = object().AddComponent<platform::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    // 5. Loaded once for every quad.
    static bool loaded = false;
    if (!loaded) {
        // Set before loading, so a failed load is not tried again for every later quad.
        loaded = true;
        whiteTexture = platform::Assets::LoadSprite("Textures/white_texture_3d");
        if (auto m = platform::Assets::LoadMaterial("Materials/white_texture_3d"))
            whiteMaterial = platform::RenderMaterial::FromAsset(*m);
    }
    if (whiteMaterial) renderer->SetSharedMaterial(whiteMaterial);
}

// ---- recorded trail ----

void CMeshTrailPlayer::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    trails.clear();
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        platform::Object* c = object().child(i);
        // Child order becomes playing order. The list is taken once, so children added after
        // wake-up are not played.
        trails.emplace_back(c);
        c->SetActive(false);
    }
}

void CMeshTrailPlayer::PlayOnce(float totalSec) {
    // 1.
    const std::size_t n = trails.size();
    // With 4 quads, totalSec 0.2 and lifeSec 0.05 the step is 0.05: quads appear at 0, 0.05, 0.1
    // and 0.15 and vanish at 0.25, 0.3, 0.35 and 0.4. Each is visible for totalSec + lifeSec, here
    // 0.25.
    CSequenceExPtr seq = seqMgr->Seq(0);
    // An empty trail gets step 0 instead of a division by zero, and the sequence then only waits
    // lifeSec.
    const float step = n > 0 ? totalSec / static_cast<float>(n) : 0.0f;
    // 2.
    for (const auto& h : trails) {
        seq->AppendCallback([h] {
            if (platform::Object* o = h.Get()) o->SetActive(true);
        });
        seq->AppendInterval(step);
    }
    // 3.
    seq->AppendInterval(lifeSec);
    // 4.
    for (const auto& h : trails) {
        seq->AppendCallback([h] {
            if (platform::Object* o = h.Get()) o->SetActive(false);
        });
        seq->AppendInterval(step);
    }
}
