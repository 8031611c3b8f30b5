/*
 * Resolves a resource key to a template or a new instance, choosing on each call between the
 * resource cache and the packaged files. The choice rests on whether VoxResources returns a cache,
 * so the lookups branch on that pointer instead of asking for the mode. Character instances made
 * by SafeInstantiateResource also pass through GetVoxPrototype, whose process-wide map ties a
 * template to one dormant instance and so keeps the character check from running on every
 * instantiation.
 */
#include "voxel_kit/CUtilVox.h"

#include <map>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "design_data/CDesignTables.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "voxel_kit/CEasySkeleton.h"
#include "voxel_kit/CEasySkeletonCheck.h"

namespace CUtil {

VoxMode voxMode = VoxMode::FollowBoot;

bool IsVoxAuthoring() {
    switch (voxMode) {
        case VoxMode::Game:
            return false;
        case VoxMode::Authoring:
            return true;
        case VoxMode::FollowBoot:
            break;
    }
    return CMain::instance == nullptr;
}

CResources* VoxResources() {
    if (IsVoxAuthoring()) return nullptr;
    return CMain::resources ? CMain::resources : CResources::instance;
}

namespace {

VoxTemplatePtr Cached(const std::string& key) {
    CResources* res = VoxResources();
    return res ? res->GetPrefabCached(key) : nullptr;
}

struct Prototype {
    VoxTemplatePtr templ;  // keeps the node the dormant instance was built from
    platform::Handle<platform::Object> object;
};

// Entries are not erased, and the shared pointer in each one keeps its template alive, so an
// address used as a key cannot come to mean another template.
std::map<const platform::Template*, Prototype>& Prototypes() {
    static std::map<const platform::Template*, Prototype> map;
    return map;
}

}  // namespace

VoxTemplatePtr SafeGetVoxPrefab(const std::string& key) {
    // A miss in the cache is returned as it is; the packaged file is tried only when there is no
    // cache at all.
    if (VoxResources()) return Cached(key);
    return platform::Assets::LoadTemplate("VoxOutput/" + key);
}

VoxTemplatePtr SafeGetSkeletonPrefab(const std::string& key) {
    if (key.empty()) return nullptr;
    if (VoxResources()) return Cached(key);
    return platform::Assets::LoadTemplate(key);
}

platform::Object* SafeInstantiateResource(const std::string& key, platform::Transform* parent) {
    platform::Object* made = nullptr;
    VoxTemplatePtr templ;
    if (CResources* res = VoxResources()) {
        templ = res->GetPrefabCached(key);
        made = res->InstantiateResource(key, parent);
        // An instance can exist although the cache gave no template, so the template is loaded by
        // key to have something to file the prototype under.
        if (made && !templ) templ = platform::Assets::LoadTemplate(key);
    } else {
        CDebug::Log("非游戏真场景读取资源");
        for (const std::string& path :
             {"VoxOutput/" + key, "Sprites/" + key, "EffectOutput/" + key, key}) {
            // Absent candidates are passed over before any load. The order decides when several
            // exist: key "cat" takes VoxOutput/cat before Sprites/cat.
            const auto file = platform::Assets::Resolve(path, ".json");
            if (!file || !std::filesystem::is_regular_file(*file)) continue;
            templ = platform::Assets::LoadTemplate(path);
            if (templ) break;
        }
        if (templ) made = platform::Instantiate(*templ, parent ? &parent->object() : nullptr);
    }
    // Characters are checked once per loaded template, through their prototype.
    if (made && templ && made->GetComponent<CEasySkeleton>()) GetVoxPrototype(templ, key);
    return made;
}

platform::Object* InstantiateVox(const std::string& name, platform::Transform* parent) {
    VoxTemplatePtr templ = LoadVox(name);
    if (!templ) {
        CDebug::LogErrorFormat("体素模型 VoxOutput/{0} 不存在", name);
        return nullptr;
    }
    return platform::Instantiate(*templ, parent ? &parent->object() : nullptr);
}

VoxTemplatePtr LoadVox(const std::string& name) {
    return SafeGetVoxPrefab(name);
}

std::string SafeGetCharacterPrefabName(const std::string& cardDesignId) {
    if (auto row = CCardDesignData::GetData(cardDesignId); row && !row->Image.empty())
        return row->Image;
    return "character_" + cardDesignId;
}

platform::Object* GetVoxPrototype(const VoxTemplatePtr& templ, const std::string& key) {
    if (!templ) return nullptr;
    Prototype& p = Prototypes()[templ.get()];
    // A new entry has a null templ and falls through. So does one whose instance is gone, which is
    // then built and checked again. A second key for the same template returns here, so the check
    // sees only the first key.
    if (platform::Object* live = p.object.Get(); live && p.templ == templ) return live;
    p.templ = templ;
    platform::Object* made = platform::InstantiateDormant(*templ);
    p.object = made;
    if (made->GetComponent<CEasySkeleton>()) CEasySkeletonCheck::Check(key, *made);
    return made;
}

}  // namespace CUtil
