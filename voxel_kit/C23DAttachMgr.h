#pragma once
// 2D followers of 3D objects: HUD widgets on the UI canvas that stay over a 3D
// object every frame and are destroyed with it. C23DAttachMgr is the link, on
// both sides; CMonoBig3D is the base of 3D objects with followers, CMonoSmall2D
// the base of followers.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace platform {
class Image;
}

class C23DAttachMgr : public platform::Component {
public:
    // On a 3D object its own manager; on a follower the manager it follows.
    platform::Handle<C23DAttachMgr> big;
    // On a 3D object: its followers' managers, in link order.
    std::vector<platform::Handle<C23DAttachMgr>> smalls;

    void BigSetBig(C23DAttachMgr* b) { big = b; }
    void SmallSetBig(C23DAttachMgr* b) { big = b; }
    // Appends a follower; one already listed is not listed twice.
    void BigAddSmall(C23DAttachMgr* small);
    // Unlinks and destroys every follower (at the end of the frame); empties the list.
    void BigOnDestroy();
    // Leaves the followed object's list (its first entry of this manager).
    void SmallOnDestroy();
};

class CMonoSmall2D;

class CMonoBig3D : public platform::Component {
public:
    void OnAwake() override;
    void OnDestroy() override;
    void OnUpdate() override;
    // The owner calls it once the follower exists: links it and places it at once.
    virtual void OnCreateFollowOK(CMonoSmall2D* small);
    // Writes this object's canvas point to every follower's local position.
    void LetSmallFollowBig();

    C23DAttachMgr* AttachBig() const { return attachBig.Get(); }

private:
    platform::Handle<C23DAttachMgr> attachBig;
};

class CMonoSmall2D : public platform::Component {
public:
    void OnAwake() override;
    void OnDestroy() override;

    C23DAttachMgr* AttachSmall() const { return attachSmall.Get(); }

private:
    platform::Handle<C23DAttachMgr> attachSmall;
};

// A ready-made follower holding one image; its owner links and moves it.
class CImageFollow3D : public platform::Component {
public:
    platform::Handle<C23DAttachMgr> attachMgr;
    platform::Handle<platform::Image> image;

    void OnAwake() override;
    void OnDestroy() override;
    platform::Image* GetImage() const;
};

// A stand-alone follower on a screen-space canvas; it dies when its object does.
class ComFollowUI : public platform::Component {
public:
    void SetFollow(platform::Transform* tran3D);
    void OnUpdate() override;

private:
    platform::Handle<platform::Object> tran3D;  // the followed transform's object
};
