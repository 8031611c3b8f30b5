#pragma once
// World/town map objects: lairs and mines with a 2D title over them, a
// clickable mine item, the static road-cell table per map, and transport
// profit records between towns.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/serial/OrderedMap.h"
#include "voxel_kit/C23DAttachMgr.h"

// The owner side shared by lairs and mines: the title is placed once at start.
class CMapTitleOwner3D : public platform::Component {
public:
    platform::Object* Create2DUI();
    C23DAttachMgr* Attach3D() const { return attach3D.Get(); }

    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    virtual const char* TitleTemplate() const = 0;

private:
    platform::Handle<C23DAttachMgr> attach3D;
};

class CLair3DO : public CMapTitleOwner3D {
protected:
    const char* TitleTemplate() const override { return "CLair2DTitle"; }
};

class CMine3DO : public CMapTitleOwner3D {
protected:
    const char* TitleTemplate() const override { return "CMine2DTitle"; }
};

// The follower side of both title templates.
class CMapTitle2D : public platform::Component {
public:
    platform::Handle<C23DAttachMgr> attach2D;

    void OnAwake() override;
    void OnDestroy() override;
};

class CLair2DTitle : public CMapTitle2D {};
class CMine2DTitle : public CMapTitle2D {};

class CMineItem3DO : public platform::Component {
public:
    static void OnClickContainer();

    void OnStart() override;
};

class CMapLink {
public:
    using Table = platform::OrderedMap<std::string, std::vector<std::string>>;

    static Table& GetLink() { return mapRoadGridIds; }
    // False, changing nothing, for a map id already listed.
    static bool AddRoadGridIds(const std::string& mapId, const std::vector<std::string>& roadIds);
    static void Init() {}

private:
    static Table mapRoadGridIds;
};

struct CTransportProfit {
    std::string srcTownId;
    std::string dstTownId;
    int transportProfit = 0;
    std::vector<std::string> townToTownPaths;
    std::vector<int> townToTownProfits;
};

class CTownTransportProfit {};

// Components without behaviour, marking scene objects.
class CAirShipContainer : public platform::Component {};
class CEditMapSceneScript : public platform::Component {};
