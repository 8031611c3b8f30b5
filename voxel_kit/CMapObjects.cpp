/*
 * Puts a 2D title over each lair and mine, gives mine items a click handler, and keeps the static
 * table of road ids per map. The 3D object is the owner side: it makes its attach manager at
 * wake-up, and its start uses that manager to instantiate a title and link it as a follower. Each
 * side reports its own end to its own manager. The road table stands apart from this and is shared
 * by the whole process.
 */
#include "voxel_kit/CMapObjects.h"

#include <fmt/format.h>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "ui/CUI.h"
#include "voxel_kit/CSceneChar.h"

PLATFORM_COMPONENT(CLair3DO, "CLair3DO");
PLATFORM_COMPONENT(CMine3DO, "CMine3DO");
PLATFORM_COMPONENT(CLair2DTitle, "CLair2DTitle");
PLATFORM_COMPONENT(CMine2DTitle, "CMine2DTitle");
PLATFORM_COMPONENT(CMineItem3DO, "CMineItem3DO");
PLATFORM_COMPONENT(CAirShipContainer, "CAirShipContainer");
PLATFORM_COMPONENT(CEditMapSceneScript, "CEditMapSceneScript");

// Static, so entries outlive any one scene object, and a map id stays refused after its first
// successful add.
CMapLink::Table CMapLink::mapRoadGridIds;

void CMapTitleOwner3D::OnAwake() {
    attach3D = SceneCharLink::MakeOwner(*this);
}

void CMapTitleOwner3D::OnStart() {
    Create2DUI();
}

void CMapTitleOwner3D::OnDestroy() {
    if (C23DAttachMgr* mgr = attach3D.Get()) mgr->BigOnDestroy();
}

platform::Object* CMapTitleOwner3D::Create2DUI() {
    // Needs the manager made in OnAwake; without it no title is instantiated, so no unlinked title
    // is left behind.
    C23DAttachMgr* mgr = attach3D.Get();
    if (!mgr) return nullptr;
    CResources* res = CMain::resources;
    platform::Object* layer = SceneCharLink::Layer(CUI::LAYER_SCENE_UI);
    // A missing scene UI layer does not stop the title: it is then instantiated with no parent.
    platform::Object* title = res ? res->InstantiateResource(TitleTemplate(), layer ? &layer->transform() : nullptr)
                                  : nullptr;
    if (!title) {
        if (!res) CDebug::LogErrorFormat("无法实例化 {0}: 没有资源缓存", TitleTemplate());
        return nullptr;
    }
    // The title's own link, added at its wake-up, follows this object.
    SceneCharLink::Follow(mgr, title, glm::vec3(0.0f, 2.0f, 0.0f));
    return title;
}

void CMapTitle2D::OnAwake() {
    attach2D = object().AddComponent<C23DAttachMgr>();
}

void CMapTitle2D::OnDestroy() {
    if (C23DAttachMgr* mgr = attach2D.Get()) mgr->SmallOnDestroy();
}

void CMineItem3DO::OnStart() {
    // The click controller installs its default handler only when none is set, so the two starts
    // may run in either order.
    if (auto* click = object().GetComponentInParent<CSceneCharClickController>())
        click->SetOnClickFunc(&CMineItem3DO::OnClickContainer);
}

void CMineItem3DO::OnClickContainer() {
    CUI::PopupTips("!!!!");
}

bool CMapLink::AddRoadGridIds(const std::string& mapId, const std::vector<std::string>& roadIds) {
    // Checked before the insert, because insert_or_assign would otherwise replace the list already
    // stored.
    if (mapRoadGridIds.contains(mapId)) {
        CDebug::LogErrorFormat("地图 {0} 的刷怪点已经存在", mapId);
        return false;
    }
    mapRoadGridIds.insert_or_assign(mapId, roadIds);
    // Map id "7" with roads "a" and "b" logs 城镇7刷怪点:a|b| with a separator after the last id too.
    std::string text = "城镇" + mapId + "刷怪点:";
    for (const std::string& id : roadIds) text += id + "|";
    CDebug::Log("[这个功能已经没用了] " + text);
    return true;
}
