#pragma once
// Town-kit character decorations: a touch box, a floating name plate with level
// and head icon, speech bubbles, pictures that follow the character, building
// titles, the scene background holder and the dialogue container. Every 2D part
// lives on a layer of the root canvas and follows its 3D owner through
// C23DAttachMgr.

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/CSequenceMgrEx.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "voxel_kit/C23DAttachMgr.h"

namespace platform {
class BoxCollider;
struct Sprite;
}  // namespace platform
class CImageClicker;
class CImageFollow3D;
class CDefaultPopoTalkContainer;

namespace SceneCharLink {
// Makes the owner's manager its own big (added on the owner's object).
C23DAttachMgr* MakeOwner(platform::Component& owner);
// Links the follower object's manager to the owner's and places it at once.
void Follow(C23DAttachMgr* ownerMgr, platform::Object* follower, const glm::vec3& offset);
// Writes the owner's canvas point (world position plus offset) to every follower.
void PlaceAll(C23DAttachMgr* ownerMgr, const glm::vec3& offset);
// The canvas point of a world point on the root canvas, z 0.
glm::vec3 CanvasPoint(const glm::vec3& world);
// The object of a root canvas layer, or null.
platform::Object* Layer(int index);
}  // namespace SceneCharLink

class CSceneCharClickController : public platform::Component {
public:
    using OnClickDelegage = std::function<void()>;

    OnClickDelegage funcOnClick;
    platform::Handle<platform::BoxCollider> boxc;

    void SetOnClickFunc(OnClickDelegage func) { funcOnClick = std::move(func); }
    void RemoveBoxColliderForever();
    void DefaultOnClick();

    void OnAwake() override;
    void OnStart() override;
    // The touch test: a press whose main-camera ray hits this box, gate open.
    void OnUpdate() override;
};

class CNpcNamePlate : public platform::Component {
public:
    platform::Handle<platform::RichText> txt;
    platform::Handle<C23DAttachMgr> attachMgr;
    platform::Handle<platform::Image> textBg;

    void CreateHeadImage(const std::string& imageName);
    void RemoveHeadImage();
    platform::Image* HeadImage() const { return headImage.Get(); }

    void OnAwake() override;
    void OnDestroy() override;

private:
    platform::Handle<platform::Image> headImage;
};

class CSceneCharNameController : public platform::Component {
public:
    static constexpr const char* kAirShipName = "飞空艇";
    static inline const glm::vec3 kOffset{0.0f, 2.0f, 0.0f};

    std::string charName = "无名";
    platform::Color charNameColor = platform::Color::White();
    int charLevel = 0;
    platform::Handle<C23DAttachMgr> namePlateMgr;
    platform::Handle<CNpcNamePlate> npcNamePlate;
    std::string taskSpriteName;
    bool bIsStart = false;
    bool bIsShowBg = false;

    // The plate's text: the name, then "Lv." and the level when above 0.
    static std::string PlateLabel(const std::string& name, int level);

    void SetCharName(const std::string& name);
    void SetCharLevel(int level);
    void SetCharNameColor(const platform::Color& color);
    void SetNameBackground(const std::shared_ptr<platform::Sprite>& sprite = nullptr);
    void CreateHeadImage(const std::string& spriteName);
    void RemoveHeadImage();
    const std::string& GetHeadImageName() const { return taskSpriteName; }
    void HelperDoLevelUpEffect2D();
    void CreateNpcNamePlate();

    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ApplyLabel();
};

class CPopoTalk : public platform::Component {
public:
    platform::Handle<platform::Text> txt;
    platform::Handle<CSequenceMgrEx> seqMgr;
    platform::Handle<C23DAttachMgr> attachMgr;
    float disappearSec = 3.0f;

    static CPopoTalk* AddPopo(const std::string& str, platform::Transform* tran);
    void SetString(const std::string& s) { str = s; }
    const std::string& String() const { return str; }

    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::string str;
};

class CSceneCharSayController : public platform::Component {
public:
    static inline const glm::vec3 kOffset{0.0f, 1.5f, 0.0f};
    platform::Handle<C23DAttachMgr> popoMgr;

    void Say(const std::string& str, float disappearSec);
    CPopoTalk* CreatePopo(const std::string& str, float disappearSec);

    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

class CSceneCharPicture2DController : public platform::Component {
public:
    platform::Handle<C23DAttachMgr> attachMgr;

    CImageFollow3D* CreateImageF3D(const std::string& name);
    platform::Image* Add(const std::string& name, const std::string& imgName);
    // The time is accepted and unused: pictures stay until removed.
    platform::Image* Add(const std::string& name, const std::string& imgName, float disappearSec);
    CImageFollow3D* FindChildNamed(const std::string& name) const;
    platform::Image* Get(const std::string& name) const;
    void Remove(const std::string& name);

    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

class CSceneText : public platform::Component {
public:
    std::string value;

    static platform::Transform* BuildingTitle(platform::Transform* tranBuilding, const std::string& value);
    void DestroyAll();
    platform::Object* Title() const { return text2d.Get(); }

    void OnAwake() override;
    void OnStart() override;

private:
    platform::Handle<platform::Object> text2d;
};

class CSceneBackground : public platform::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/scene_background_1001";
    platform::SpriteRenderer* TownBg() const { return townBg.Get(); }

    void OnAwake() override;
    void OnDestroy() override;

private:
    platform::Handle<platform::SpriteRenderer> townBg;
    platform::Handle<platform::SpriteRenderer> heroUIBg;
    platform::Handle<platform::SpriteRenderer> battleBg;
    // The template's dormant copy (never woken, never drawn) that holds townBg.
    platform::Handle<platform::Object> loaded_;
};

class CDefaultPopoTalkNode : public platform::Component {
public:
    platform::Handle<platform::Text> talkText;
    std::string talkString;

    void OnStart() override;
};

class CDefaultPopoTalkContainer : public platform::Component {
public:
    using FinishFunc = std::function<void()>;

    platform::Handle<CImageClicker> blackClicker;
    float sec = 5.0f;
    std::vector<std::string>* talkStrings = nullptr;  // the caller's list, consumed
    float sumDeltaTime = 1000.0f;
    platform::Handle<CDefaultPopoTalkNode> currentPopoTalk;
    platform::Handle<platform::Object> pTran;
    bool bWaitLastTalk = false;
    FinishFunc finishCallback;

    void AddTalks(std::vector<std::string>& talks, platform::Transform* tranTarget3D, FinishFunc func);
    void Next();
    CDefaultPopoTalkNode* AddPopo(const std::string& str, platform::Transform* tran);

    void OnStart() override;
    void OnUpdate() override;

private:
    bool Remaining() const { return talkStrings && !talkStrings->empty(); }
    void Finish();
    bool finished_ = false;
};

// Components without behaviour, marking scene objects.
class CSceneCharacter : public platform::Component {};
class CSceneNpc : public CSceneCharacter {};
class CSceneCharStoryController : public platform::Component {};
class CSceneItem2D : public platform::Component {};
class CDefualtMiniMapRoadPoint : public platform::Component {};
class CSceneCharacterTalkHelper {};

namespace CUtil {
// The dialogue template on the interaction layer, given its lines; null (logged by
// the cache) without the template.
CDefaultPopoTalkContainer* CreatePopoTalkContainer(std::vector<std::string>& talks,
                                                   platform::Transform* tranTarget3D,
                                                   CDefaultPopoTalkContainer::FinishFunc func);
}  // namespace CUtil
