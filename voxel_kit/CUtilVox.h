#pragma once
// The voxel kit's share of CUtil: its one test for authoring mode and the
// resource shortcuts for voxel models and character templates.
//
// Game mode: the boot component exists (CMain::instance); templates come from
// the resource cache by preload key. Authoring mode: no boot component; models
// are read from the packaged resources "VoxOutput/" + key and character
// templates from the packaged resource whose path is the key.

#include <memory>
#include <string>

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

class CResources;

namespace CUtil {

using VoxTemplatePtr = std::shared_ptr<const platform::Template>;

// How the kit tells the two modes apart: by the boot component, or forced by a test.
enum class VoxMode { FollowBoot, Game, Authoring };
extern VoxMode voxMode;
// True in authoring mode: no boot component (or a test forced it).
bool IsVoxAuthoring();
// The resource cache of game mode; null in authoring mode or when none exists.
CResources* VoxResources();

// The cached template of the key; without a resource cache, "VoxOutput/" + key.
VoxTemplatePtr SafeGetVoxPrefab(const std::string& key);
// The cached template of the key; without a resource cache, the resource at path key.
VoxTemplatePtr SafeGetSkeletonPrefab(const std::string& key);
// A new instance of the key's template under parent (a root for null). Without a
// resource cache, the first packaged template among "VoxOutput/", "Sprites/",
// "EffectOutput/" + key and key. A character template is checked on its first load.
platform::Object* SafeInstantiateResource(const std::string& key, platform::Transform* parent);
inline bool IsVoxExists(const std::string&) {
    return true;
}
// A new instance of the model template of the name (the cache, or "VoxOutput/" + name).
platform::Object* InstantiateVox(const std::string& name, platform::Transform* parent);
VoxTemplatePtr LoadVox(const std::string& name);
// The template key of a card's voxel character: the card row's image, else "character_" + id.
std::string SafeGetCharacterPrefabName(const std::string& cardDesignId);

// A dormant instance of a template (Template.h InstantiateDormant), one per
// template, made on first use: its components are read, never woken or drawn.
// A character template is checked when its prototype is made. Null for null.
platform::Object* GetVoxPrototype(const VoxTemplatePtr& templ, const std::string& key);

}  // namespace CUtil
