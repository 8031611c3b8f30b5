/*
 * Shows 2D interface pieces over 3D scene objects: name plates, speech bubbles, pictures, building
 * titles and dialogue lines, and also handles clicks on characters and the scene background. Name,
 * speech and picture controllers each own an attach manager; a new piece is instantiated on a
 * canvas layer, linked through SceneCharLink::Follow, and moved by PlaceAll on every update of its
 * owner. Titles and dialogue lines are projected to the canvas once, when made. Values set before
 * a piece exists are stored and applied when it is created or started. Instantiation can fail at
 * several points, so handles and results are tested before use.
 */
#include "voxel_kit/CSceneChar.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CTweenSafe.h"
#include "platform/assets/Assets.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CCanvas.h"
#include "ui/CGlobalRaycastHit.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "voxel_kit/CDefaultLvUpEffect.h"

PLATFORM_COMPONENT(CSceneCharClickController, "CSceneCharClickController");
PLATFORM_COMPONENT(CNpcNamePlate, "CNpcNamePlate", t.Field("txt", &CNpcNamePlate::txt);
                   t.Field("textBg", &CNpcNamePlate::textBg));
PLATFORM_COMPONENT(CSceneCharNameController, "CSceneCharNameController",
                   t.Field("charName", &CSceneCharNameController::charName);
                   t.Field("charNameColor", &CSceneCharNameController::charNameColor);
                   t.Field("charLevel", &CSceneCharNameController::charLevel));
PLATFORM_COMPONENT(CPopoTalk, "CPopoTalk", t.Field("txt", &CPopoTalk::txt);
                   t.Field("disappearSec", &CPopoTalk::disappearSec));
PLATFORM_COMPONENT(CSceneCharSayController, "CSceneCharSayController");
PLATFORM_COMPONENT(CSceneCharPicture2DController, "CSceneCharPicture2DController");
PLATFORM_COMPONENT(CSceneText, "CSceneText", t.Field("value", &CSceneText::value));
PLATFORM_COMPONENT(CSceneBackground, "CSceneBackground");
PLATFORM_COMPONENT(CDefaultPopoTalkNode, "CDefaultPopoTalkNode",
                   t.Field("talkText", &CDefaultPopoTalkNode::talkText));
PLATFORM_COMPONENT(CDefaultPopoTalkContainer, "CDefaultPopoTalkContainer",
                   t.Field("blackClicker", &CDefaultPopoTalkContainer::blackClicker);
                   t.Field("sec", &CDefaultPopoTalkContainer::sec));
PLATFORM_COMPONENT(CSceneCharacter, "CSceneCharacter");
PLATFORM_COMPONENT(CSceneNpc, "CSceneNpc", t.Base<CSceneCharacter>());
PLATFORM_COMPONENT(CSceneCharStoryController, "CSceneCharStoryController");
PLATFORM_COMPONENT(CSceneItem2D, "CSceneItem2D");
PLATFORM_COMPONENT(CDefualtMiniMapRoadPoint, "CDefualtMiniMapRoadPoint");

using platform::Object;
using platform::Scene;

// ---- owner and follower link ----

namespace SceneCharLink {

C23DAttachMgr* MakeOwner(platform::Component& owner) {
    C23DAttachMgr* mgr = owner.object().AddComponent<C23DAttachMgr>();
    // The owner's manager is its own big, which marks it as the end that followers are attached
    // to.
    mgr->BigSetBig(mgr);
    return mgr;
}

glm::vec3 CanvasPoint(const glm::vec3& world) {
    CCanvas* root = CUI::canvas.Get();
    // Without a root canvas the conversion is still called, with a null canvas. Depth is dropped:
    // followers get z = 0.
    const glm::vec2 p = CUtil::WorldToCanvasPoint(root ? root->canvasCom.Get() : nullptr, world);
    return {p.x, p.y, 0.0f};
}

void Follow(C23DAttachMgr* ownerMgr, Object* follower, const glm::vec3& offset) {
    if (!ownerMgr || !follower) return;
    C23DAttachMgr* link = follower->GetComponent<C23DAttachMgr>();
    // Pieces such as name plates and bubbles add a manager at their own wake-up; that one is
    // reused so that the link is the manager they report to when destroyed.
    if (!link) link = follower->AddComponent<C23DAttachMgr>();
    // The link is made in both directions: the follower knows its owner, and the owner's smalls
    // list is what PlaceAll walks.
    link->SmallSetBig(ownerMgr);
    ownerMgr->BigAddSmall(link);
    // Placed at once, so a new follower does not show at its template position until the next
    // PlaceAll. For an owner that never calls PlaceAll, this is the final position.
    follower->transform().SetLocalPosition(CanvasPoint(ownerMgr->transform().position() + offset));
}

void PlaceAll(C23DAttachMgr* ownerMgr, const glm::vec3& offset) {
    // Leaves before the projection when nothing follows, as this runs every frame for each
    // controller.
    if (!ownerMgr || ownerMgr->smalls.empty()) return;
    const glm::vec3 p = CanvasPoint(ownerMgr->transform().position() + offset);
    auto& list = ownerMgr->smalls;
    for (std::size_t i = 0; i < list.size();) {
        C23DAttachMgr* small = list[i].Get();
        if (!small) {
            // The index stays put after an erase, because the next entry has moved into this slot.
            // In [A, empty, B], B moves to index 1 and is still placed in this pass.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // All followers of one owner get the same point, whatever offset Follow was given for
        // them.
        small->transform().SetLocalPosition(p);
        ++i;
    }
}

Object* Layer(int index) {
    CCanvas* root = CUI::canvas.Get();
    // Valid indices run from 0 to MAX_LAYER_COUNT - 1; any other index, or no canvas yet, gives
    // null, which callers turn into "no parent".
    if (!root || index < 0 || index >= CCanvas::MAX_LAYER_COUNT) return nullptr;
    return root->GetLayer(index);
}

}  // namespace SceneCharLink

namespace {
Object* InstantiateCached(const std::string& key, platform::Transform* parent) {
    CResources* res = CMain::resources;
    // The log covers only a missing cache. InstantiateResource may give null as well, so callers
    // test the result.
    if (!res) {
        CDebug::LogErrorFormat("无法实例化 {0}: 没有资源缓存", key);
        return nullptr;
    }
    return res->InstantiateResource(key, parent);
}
platform::Transform* LayerTransform(int index) {
    Object* layer = SceneCharLink::Layer(index);
    return layer ? &layer->transform() : nullptr;
}
}  // namespace

// ---- click box ----

void CSceneCharClickController::OnAwake() {
    auto* box = object().AddComponent<platform::BoxCollider>();
    // In local space the box reaches from 0 to 2 in y and from -1 to 1 in x and z, so it stands on
    // the object's origin instead of being centred on it.
    box->center = {0.0f, 1.0f, 0.0f};
    box->size = {2.0f, 2.0f, 2.0f};
    boxc = box;
}

void CSceneCharClickController::OnStart() {
    // A handler set before start is kept; the default fills in only when there is none.
    if (!funcOnClick) funcOnClick = [this] { DefaultOnClick(); };
}

void CSceneCharClickController::OnUpdate() {
    // The cheap tests come first, so the ray is cast only in the frame of a press. An empty box
    // handle also ends the work here after RemoveBoxColliderForever.
    if (!boxc || !funcOnClick) return;
    if (CGlobalRaycastHit::IsDisabled()) return;
    if (!platform::EventSystem::pointerWentDownThisFrame()) return;
    const platform::Camera* cam = platform::Camera::main();
    if (!cam) return;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(cam->ScreenPointToRay(platform::EventSystem::pointerPosition()), hit, 9999.0f))
        return;
    // Each controller casts its own ray for the same press, and only the one whose own box was hit
    // reacts.
    if (hit.collider == boxc.Get()) funcOnClick();
}

void CSceneCharClickController::RemoveBoxColliderForever() {
    if (platform::BoxCollider* box = object().GetComponent<platform::BoxCollider>()) Scene::Current().Destroy(box);
    // Cleared right away, so OnUpdate stops answering clicks without depending on when the
    // collider is really destroyed.
    boxc.Reset();
}

void CSceneCharClickController::DefaultOnClick() {
    // Looked up at click time, so a say controller added after this component is found too.
    // Without one the click is only logged.
    CSceneCharSayController* say = object().GetComponent<CSceneCharSayController>();
    if (!say) {
        CDebug::Log("点击=>空处理");
        return;
    }
    CDebug::Log("别点我");
    for (const char* word : {"别", "点", "我"}) say->CreatePopo(word, 3.0f);
}

// ---- name plate ----

std::string CSceneCharNameController::PlateLabel(const std::string& name, int level) {
    // Name "Guard" with level 3 gives "GuardLv.3"; level 0 or below gives just "Guard".
    return level > 0 ? name + "Lv." + std::to_string(level) : name;
}

void CSceneCharNameController::OnAwake() {
    namePlateMgr = SceneCharLink::MakeOwner(*this);
}

void CSceneCharNameController::OnStart() {
    // The order matters: the plate must exist and bIsStart must be set before the head image call,
    // which otherwise only stores the name. The last two calls replay what was requested before
    // start.
    CreateNpcNamePlate();
    bIsStart = true;
    CreateHeadImage(taskSpriteName);
    if (bIsShowBg) SetNameBackground();
}

void CSceneCharNameController::OnUpdate() {
    SceneCharLink::PlaceAll(namePlateMgr.Get(), kOffset);
}

void CSceneCharNameController::OnDestroy() {
    if (C23DAttachMgr* mgr = namePlateMgr.Get()) mgr->BigOnDestroy();
}

void CSceneCharNameController::CreateNpcNamePlate() {
    Object* o = InstantiateCached("DefaultNpcNamePlate", LayerTransform(CUI::LAYER_SCENE_UI));
    if (!o) return;
    o->SetName("NamePlate");
    CNpcNamePlate* plate = o->GetComponent<CNpcNamePlate>();
    if (!plate) {
        CDebug::LogError("DefaultNpcNamePlate 没有 CNpcNamePlate");
        // An instance without the plate component could not be labelled or tracked, so it is
        // destroyed instead of being left on the layer.
        Scene::Current().Destroy(o);
        return;
    }
    npcNamePlate = plate;
    SceneCharLink::Follow(namePlateMgr.Get(), o, kOffset);
    // This one name is blanked for good in charName, so the plate shows nothing, or only the level
    // part such as "Lv.3" when the level is above 0.
    if (charName == kAirShipName) charName.clear();
    ApplyLabel();
    if (platform::RichText* t = plate->txt.Get()) t->color = charNameColor;
}

void CSceneCharNameController::ApplyLabel() {
    CNpcNamePlate* plate = npcNamePlate.Get();
    // Before the plate exists this does nothing; the setters have already stored their value, and
    // CreateNpcNamePlate calls this again once there is a text.
    if (!plate || !plate->txt) return;
    plate->txt->SetText(PlateLabel(charName, charLevel));
}

void CSceneCharNameController::SetCharName(const std::string& name) {
    charName = name;
    ApplyLabel();
}

void CSceneCharNameController::SetCharLevel(int level) {
    charLevel = level;
    ApplyLabel();
}

void CSceneCharNameController::SetCharNameColor(const platform::Color& color) {
    // Kept as 32-bit colour: each channel rounded to a byte.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Clamping comes before rounding: 0.5 becomes 128, 1.2 becomes 255 and -0.1 becomes 0. The
    // stored colour can therefore differ slightly from the one passed in.
    charNameColor = platform::Color::FromBytes(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    const std::string text = fmt::format("RGBA({0}, {1}, {2}, {3})", byte(color.r), byte(color.g),
                                         byte(color.b), byte(color.a));
    CDebug::LogFormat("SetCharNameColor 颜色 {0} 仅赋值", text);
    CNpcNamePlate* plate = npcNamePlate.Get();
    // Without a plate the colour is still kept in charNameColor, and CreateNpcNamePlate applies it
    // later.
    if (plate && plate->txt) {
        CDebug::LogFormat("SetCharNameColor 颜色 {0}", text);
        plate->txt->color = charNameColor;
    } else {
        CDebug::Log("cant find CNpcNamePlate");
    }
}

void CSceneCharNameController::SetNameBackground(const std::shared_ptr<platform::Sprite>& /*sprite*/) {
    // Remembered even when there is no plate yet, so that OnStart can show the background
    // afterwards.
    bIsShowBg = true;
    CNpcNamePlate* plate = npcNamePlate.Get();
    if (plate && plate->textBg) plate->textBg->object().SetActive(true);
}

void CSceneCharNameController::CreateHeadImage(const std::string& spriteName) {
    CNpcNamePlate* plate = npcNamePlate.Get();
    // Before start, or without a plate, only the name is stored. OnStart passes taskSpriteName
    // itself back in, so the assignment below may assign the string to itself, which is harmless.
    if (bIsStart && !spriteName.empty() && plate) plate->CreateHeadImage(spriteName);
    taskSpriteName = spriteName;
}

void CSceneCharNameController::RemoveHeadImage() {
    if (CNpcNamePlate* plate = npcNamePlate.Get(); bIsStart && plate) plate->RemoveHeadImage();
    // Cleared in every case, so an image requested and removed before start does not appear at
    // start.
    taskSpriteName.clear();
}

void CSceneCharNameController::HelperDoLevelUpEffect2D() {
    C23DAttachMgr* mgr = namePlateMgr.Get();
    // The first follower is normally the name plate, because OnStart links it before anything else
    // here is added. An empty list or a dead first entry ends the effect with a log line.
    C23DAttachMgr* first = mgr && !mgr->smalls.empty() ? mgr->smalls.front().Get() : nullptr;
    if (!first) {
        CDebug::Log("HelperDoLevelUpEffect2D: 没有名字牌");
        return;
    }
    // Created under the plate so that it begins there, then moved to the effect layer if that
    // exists; otherwise it remains a child of the plate.
    Object* fx = InstantiateCached("DefaultLvUpEffect2D", &first->transform());
    if (!fx) return;
    if (platform::Transform* layer = LayerTransform(CUI::LAYER_SCENE_EFFECT))
        fx->SetParent(&layer->object(), true);
    if (C23DAttachMgr* link = fx->GetComponent<C23DAttachMgr>()) {
        // Once linked, the effect is moved by the same PlaceAll as the plate. An effect template
        // without a manager is left where it was put.
        link->SmallSetBig(mgr);
        mgr->BigAddSmall(link);
    }
}

void CNpcNamePlate::OnAwake() {
    // Hidden until SetNameBackground turns it on.
    if (platform::Image* bg = textBg.Get()) bg->object().SetActive(false);
    attachMgr = object().AddComponent<C23DAttachMgr>();
}

void CNpcNamePlate::OnDestroy() {
    if (C23DAttachMgr* mgr = attachMgr.Get()) mgr->SmallOnDestroy();
}

void CNpcNamePlate::CreateHeadImage(const std::string& imageName) {
    // A plate has at most one head image. A second call swaps the sprite and size on the existing
    // image, so its endless scale tween goes on and no second one is started.
    if (platform::Image* img = headImage.Get()) {
        img->SetSprite(CUI::GetSprite(imageName));
        img->SetNativeSize();
        return;
    }
    platform::Image* img = CUtil::CreateImageObject(imageName, &object());
    img->SetNativeSize();
    platform::RectTransform& rt = platform::RectTransform::Of(img->object());
    // With the pivot at the bottom centre, the pulsing moves the top edge while the foot stays at
    // y = 15.
    rt.SetPivot({0.5f, 0.0f});
    img->transform().SetLocalPosition({0.0f, 15.0f, 0.0f});
    // Scales towards 0.9 in 1.5 seconds and back in another 1.5, repeated without end.
    CTweenSafe::SafeDOScale(img->transform(), 0.9f, 1.5f)
        ->SetEase(CTweenSafe::EASE_LINEAR)
        ->SetLoops(-1, CTweenSafe::LOOPTYPE_YOYO);
    headImage = img;
}

void CNpcNamePlate::RemoveHeadImage() {
    if (platform::Image* img = headImage.Get()) Scene::Current().Destroy(&img->object());
    // Reset together with the destroy, so a CreateHeadImage that follows directly builds a new
    // image and does not reuse the one going away.
    headImage.Reset();
}

// ---- speech bubbles ----

void CSceneCharSayController::OnAwake() {
    popoMgr = SceneCharLink::MakeOwner(*this);
}

void CSceneCharSayController::OnUpdate() {
    SceneCharLink::PlaceAll(popoMgr.Get(), kOffset);
}

void CSceneCharSayController::OnDestroy() {
    if (C23DAttachMgr* mgr = popoMgr.Get()) mgr->BigOnDestroy();
}

void CSceneCharSayController::Say(const std::string& str, float disappearSec) {
    CreatePopo(str, disappearSec);
}

CPopoTalk* CSceneCharSayController::CreatePopo(const std::string& str, float disappearSec) {
    C23DAttachMgr* mgr = popoMgr.Get();
    if (!mgr) return nullptr;
    CPopoTalk* popo = CPopoTalk::AddPopo(str, LayerTransform(CUI::LAYER_SCENE_DYNAMIC_UI));
    if (!popo) return nullptr;
    // Must be set before the bubble's OnStart, which reads it once to queue the removal; a later
    // change has no effect on a running bubble.
    popo->disappearSec = disappearSec;
    SceneCharLink::Follow(mgr, &popo->object(), kOffset);
    return popo;
}

CPopoTalk* CPopoTalk::AddPopo(const std::string& str, platform::Transform* tran) {
    Object* o = InstantiateCached("DefaultPopoTalk", tran);
    CPopoTalk* popo = o ? o->GetComponent<CPopoTalk>() : nullptr;
    if (!popo) {
        // An instance without CPopoTalk has no timer to remove it, so it is destroyed here.
        if (o) Scene::Current().Destroy(o);
        return nullptr;
    }
    popo->SetString(str);
    return popo;
}

void CPopoTalk::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    attachMgr = object().AddComponent<C23DAttachMgr>();
}

void CPopoTalk::OnStart() {
    // AddPopo hands over the string right after instantiation, and it reaches the text only at
    // start.
    if (platform::Text* t = txt.Get()) t->SetText(str);
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // A handle, because the bubble may already be gone when the interval ends.
    platform::Handle<Object> self(&object());
    mgr->GetSeq(1)->AppendInterval(disappearSec)->AppendCallback([self] {
        if (Object* o = self.Get()) Scene::Current().Destroy(o);
    });
}

void CPopoTalk::OnDestroy() {
    if (C23DAttachMgr* mgr = attachMgr.Get()) mgr->SmallOnDestroy();
}

// ---- pictures ----

void CSceneCharPicture2DController::OnAwake() {
    attachMgr = SceneCharLink::MakeOwner(*this);
}

void CSceneCharPicture2DController::OnUpdate() {
    // No offset: pictures sit on the projected origin of the object.
    SceneCharLink::PlaceAll(attachMgr.Get(), glm::vec3(0.0f));
}

void CSceneCharPicture2DController::OnDestroy() {
    if (C23DAttachMgr* mgr = attachMgr.Get()) mgr->BigOnDestroy();
}

CImageFollow3D* CSceneCharPicture2DController::CreateImageF3D(const std::string& name) {
    C23DAttachMgr* mgr = attachMgr.Get();
    if (!mgr) return nullptr;
    Object* layer = SceneCharLink::Layer(CUI::LAYER_SCENE_EFFECT);
    // The object's name is the key that Get and Remove search by later.
    Object* o = CUtil::NewSceneObject(name, layer);
    platform::RectTransform::Of(*o);
    auto* f = o->AddComponent<CImageFollow3D>();
    SceneCharLink::Follow(mgr, o, glm::vec3(0.0f));
    return f;
}

platform::Image* CSceneCharPicture2DController::Add(const std::string& name, const std::string& imgName) {
    CImageFollow3D* f = CreateImageF3D(name);
    platform::Image* img = f ? f->GetImage() : nullptr;
    if (img) img->SetSprite(CUI::GetSprite(imgName));
    return img;
}

platform::Image* CSceneCharPicture2DController::Add(const std::string& name, const std::string& imgName,
                                                    float /*disappearSec*/) {
    return Add(name, imgName);
}

CImageFollow3D* CSceneCharPicture2DController::FindChildNamed(const std::string& name) const {
    C23DAttachMgr* mgr = attachMgr.Get();
    if (!mgr) return nullptr;
    for (const auto& s : mgr->smalls) {
        C23DAttachMgr* small = s.Get();
        // Objects waiting to be destroyed are passed over, so after Remove and a new Add under the
        // same name, Get finds the new picture. Among live duplicates the earliest linked one
        // wins.
        if (small && !small->object().IsDestroyPending() && small->object().name() == name)
            return small->object().GetComponent<CImageFollow3D>();
    }
    return nullptr;
}

platform::Image* CSceneCharPicture2DController::Get(const std::string& name) const {
    CImageFollow3D* f = FindChildNamed(name);
    return f ? f->GetImage() : nullptr;
}

void CSceneCharPicture2DController::Remove(const std::string& name) {
    // One call removes one picture, so duplicates of a name need a call each. An unknown name does
    // nothing, and PlaceAll drops the list entry once its handle is empty.
    if (CImageFollow3D* f = FindChildNamed(name)) Scene::Current().Destroy(&f->object());
}

// ---- building title ----

platform::Transform* CSceneText::BuildingTitle(platform::Transform* tranBuilding, const std::string& value) {
    CCanvas* root = CUI::canvas.Get();
    Object* o = Scene::Current().CreateObject("SceneText", root ? &root->object() : nullptr);
    platform::RectTransform::Of(*o);
    auto* text = o->AddComponent<CSceneText>();
    // Can be set after the component is added, because OnAwake only builds the visual and OnStart
    // is what writes the value.
    text->value = value;
    const glm::vec3 at = tranBuilding ? tranBuilding->position() : glm::vec3(0.0f);
    // Projected once from 3 units above the building, or above the world origin when no building
    // is given. Nothing here moves the title again if the camera or building moves.
    o->transform().SetLocalPosition(SceneCharLink::CanvasPoint(at + glm::vec3(0.0f, 3.0f, 0.0f)));
    return &o->transform();
}

void CSceneText::OnAwake() {
    // Made as a child at wake-up, so the label is there for OnStart to fill.
    text2d = InstantiateCached("building_title_1001", &transform());
}

void CSceneText::OnStart() {
    Object* t = text2d.Get();
    if (!t) return;
    if (platform::RichText* label = t->GetComponentInChildren<platform::RichText>(true)) label->SetText(value);
}

void CSceneText::DestroyAll() {
    if (Object* t = text2d.Get()) Scene::Current().Destroy(t);
    Scene::Current().Destroy(&object());
}

// ---- scene background ----

void CSceneBackground::OnAwake() {
    auto templ = platform::Assets::LoadTemplate(kTemplate);
    if (!templ) {
        CDebug::LogErrorFormat("无法加载 {0}", kTemplate);
        return;
    }
    Object* o = platform::InstantiateDormant(*templ);
    // Stored before the sprite search, so OnDestroy removes the instance even when no
    // SpriteRenderer was found.
    loaded_ = o;
    townBg = o ? o->GetComponentInChildren<platform::SpriteRenderer>(true) : nullptr;
    if (!townBg) CDebug::LogErrorFormat("{0} 没有 SpriteRenderer", kTemplate);
}

void CSceneBackground::OnDestroy() {
    // The instance is not made a child of this object, so it has to be destroyed explicitly.
    if (Object* o = loaded_.Get()) Scene::Current().Destroy(o);
}

// ---- dialogue ----

void CDefaultPopoTalkNode::OnStart() {
    if (platform::Text* t = talkText.Get()) t->SetText(talkString);
}

void CDefaultPopoTalkContainer::AddTalks(std::vector<std::string>& talks, platform::Transform* tranTarget3D,
                                         FinishFunc func) {
    for (const std::string& line : talks) CDebug::LogFormat("AddTalk {0}", line);
    finishCallback = std::move(func);
    pTran = tranTarget3D ? &tranTarget3D->object() : nullptr;
    // Keeps the address of the caller's vector, not a copy. The vector must outlive the dialogue,
    // and Next takes lines out of it as they are shown.
    talkStrings = &talks;
}

void CDefaultPopoTalkContainer::OnStart() {
    if (CImageClicker* c = blackClicker.Get()) {
        // The clicker's callback holds a handle, so a click that comes after the container is gone
        // does nothing.
        platform::Handle<CDefaultPopoTalkContainer> self(this);
        c->SetCallback(
            [self](std::any, std::vector<std::any>&) {
                if (CDefaultPopoTalkContainer* me = self.Get()) me->Next();
            },
            nullptr);
    }
}

void CDefaultPopoTalkContainer::OnUpdate() {
    if (finished_) return;
    const float dt = static_cast<float>(platform::Time::DeltaTime());
    // While lines remain, each full sec moves on to the next. After the last one bWaitLastTalk
    // gives it its own time: with sec = 2 and no clicks, B replaces A after 2 seconds and the
    // dialogue ends 2 seconds later.
    if (Remaining()) {
        sumDeltaTime += dt;
        if (sumDeltaTime >= sec) Next();
    } else if (bWaitLastTalk) {
        sumDeltaTime += dt;
        if (sumDeltaTime >= sec) Finish();
    } else if (!currentPopoTalk) {
        // Given no line at all: the dialogue is over at once.
        Finish();
    }
}

void CDefaultPopoTalkContainer::Finish() {
    if (finished_) return;
    // Set before the callback, so a callback that leads back into Next or Finish finds the
    // dialogue closed, and the callback runs only once.
    finished_ = true;
    if (finishCallback) finishCallback();
    Scene::Current().Destroy(&object());
}

void CDefaultPopoTalkContainer::Next() {
    if (finished_) return;
    if (CDefaultPopoTalkNode* cur = currentPopoTalk.Get()) {
        // The line on show goes first. If it was the last one, this click or timeout ends the
        // dialogue here.
        Scene::Current().Destroy(&cur->object());
        currentPopoTalk.Reset();
        if (!Remaining()) {
            Finish();
            return;
        }
    }
    // Only a line that exists is read; none left ends the dialogue.
    if (!Remaining()) {
        Finish();
        return;
    }
    // Copied before the erase, which would leave a reference to the front element invalid.
    const std::string line = talkStrings->front();
    talkStrings->erase(talkStrings->begin());
    CDebug::LogFormat("Talk {0}", line);
    // The target is resolved anew for each line; if it has been destroyed, the line is placed from
    // the world origin.
    Object* target = pTran.Get();
    currentPopoTalk = AddPopo(line, target ? &target->transform() : nullptr);
    // Restarted for every line, so one brought up early by a click still gets the full sec.
    sumDeltaTime = 0.0f;
    if (!Remaining()) bWaitLastTalk = true;
}

CDefaultPopoTalkNode* CDefaultPopoTalkContainer::AddPopo(const std::string& str, platform::Transform* tran) {
    CImageClicker* c = blackClicker.Get();
    // Parented to the clicker when there is one, otherwise to the container itself; destroying the
    // container is then what clears up either way.
    Object* o = InstantiateCached("DefaultPopoTalkNode", c ? &c->transform() : &transform());
    CDefaultPopoTalkNode* node = o ? o->GetComponent<CDefaultPopoTalkNode>() : nullptr;
    if (!node) {
        if (o) Scene::Current().Destroy(o);
        return nullptr;
    }
    // Set after instantiation and before the node's OnStart, which copies it into the text.
    node->talkString = str;
    const glm::vec3 at = tran ? tran->position() : glm::vec3(0.0f);
    // The 60 is added after the projection, so the lift is in canvas units and does not shrink
    // with distance from the camera.
    o->transform().SetLocalPosition(SceneCharLink::CanvasPoint(at) + glm::vec3(0.0f, 60.0f, 0.0f));
    return node;
}

CDefaultPopoTalkContainer* CUtil::CreatePopoTalkContainer(std::vector<std::string>& talks,
                                                          platform::Transform* tranTarget3D,
                                                          CDefaultPopoTalkContainer::FinishFunc func) {
    Object* layer = SceneCharLink::Layer(CUI::LAYER_SCENE_JIAOHU_UI);
    Object* o = InstantiateCached("DefaultPopoTalkContainer", layer ? &layer->transform() : nullptr);
    CDefaultPopoTalkContainer* c = o ? o->GetComponent<CDefaultPopoTalkContainer>() : nullptr;
    if (!c) {
        if (o) Scene::Current().Destroy(o);
        // On failure AddTalks has not run: talks is unchanged and func is never called, so the
        // caller must act on the null result.
        return nullptr;
    }
    c->AddTalks(talks, tranTarget3D, std::move(func));
    return c;
}
