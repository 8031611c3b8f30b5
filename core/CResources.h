#pragma once
// CResources: the game's one resource cache (CMain::resources, CResources::instance).
//
// At start-up the loading panel calls PreloadAll, which reads the preload list
// "Txts/prefabsList"; the per-frame update then loads the listed resources in
// slices (one in the first frame with work, then up to 100 a frame or until the
// frame's summed load time passes 1/60 s) and reports each key through the
// stored callback. Afterwards every lookup is by key.
//
// Preload list: lines split by "\n" alone; each line "key,path" (a line that
// does not split into exactly two fields is skipped). The key's ending decides
// the kind, tested in this order: contains "SpriteAtlas" an atlas, ".txt" a
// text, ".png" a sprite, ".wav"/".ogg"/".mp3" an audio clip, anything else an
// object template. Paths are resource paths without extension (Assets.h).

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "core/CCallbacker.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Object.h"
#include "platform/serial/OrderedMap.h"

class CResources : public CCallbacker {
public:
    using TemplatePtr = std::shared_ptr<const platform::Template>;
    using SpritePtr = std::shared_ptr<platform::Sprite>;
    using AtlasPtr = std::shared_ptr<platform::SpriteAtlas>;
    using AudioClipPtr = std::shared_ptr<platform::AudioClip>;
    using TextPtr = std::shared_ptr<platform::TextAsset>;
    // One cached resource of any kind; monostate when its path loaded nothing.
    using Resource =
        std::variant<std::monostate, TemplatePtr, SpritePtr, AtlasPtr, AudioClipPtr, TextPtr>;

    static constexpr const char* kPreloadList = "Txts/prefabsList";
    static constexpr const char* kAtlasKey = "SpriteAtlas1001";
    static constexpr const char* kMissSprite = "Sprites/miss_texture";
    // Summed load time after which a frame stops loading.
    static constexpr float kFrameBudget = 0.016666668f;
    static constexpr int kMaxPerFrame = 100;

    // A mode without preloading; nothing turns it on.
    static bool onlySupportShortPath;
    static CResources* instance;
    // Shows a tip to the player; the UI framework installs its popup tip here.
    static std::function<void(const std::string&)>& popupTips;  // the CTipHook hook

    platform::OrderedMap<std::string, Resource> cachePrefabs;
    platform::OrderedMap<std::string, std::string> cacheKeyToPath;
    bool first = true;
    // The real-time clock of the load budget, in seconds (tests drive their own).
    std::function<double()> realtime;

    CResources();

    static CResources* GetInstance() { return instance; }
    // Reads the preload list; answers the number of listed keys.
    int PreloadAll();

    // Loads one resource of kind T (one of the pointer types above) and caches it
    // under the key; a key already cached is not loaded again.
    template <typename T>
    T LoadResource(const std::string& key, const std::string& path) {
        Resource r = LoadResourceOfKind(key, path, KindOf<T>());
        if (auto* p = std::get_if<T>(&r)) return *p;
        return T{};
    }

    TemplatePtr GetPrefabCached(const std::string& key) const {
        return GetPrefabCached<TemplatePtr>(key);
    }
    template <typename T>
    T GetPrefabCached(const std::string& key) const {
        Resource r = Lookup(key);
        if (auto* p = std::get_if<T>(&r)) return *p;
        return T{};
    }

    // A new instance of the key's template under parent (the scene root for null).
    platform::Object* InstantiateResource(const std::string& key, platform::Transform* parent);
    template <typename T>
    T* InstantiateResource(const std::string& key, platform::Transform* parent) {
        platform::Object* o = InstantiateResource(key, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }

    SpritePtr GetPreloadPng(const std::string& name) const;
    // The sprite of that name from the UI atlas, else the loose image, else the placeholder.
    static SpritePtr SafeGetSprite(const std::string& name);
    // The clip under name + ".ogg", ".wav" or ".mp3": the first cached key decides.
    AudioClipPtr GetPreloadAudio(const std::string& name) const;
    static AudioClipPtr SafeGetAudio(const std::string& name);

    // One slice of loading (the per-frame update).
    void LoadSlice();

    enum class Kind { Atlas, Text, Sprite, Audio, Template };
    static Kind KindOfKey(const std::string& key);

protected:
    void OnAwake() override;
    void OnUpdate() override { LoadSlice(); }
    void OnDestroy() override;

private:
    template <typename T>
    static constexpr Kind KindOf() {
        if constexpr (std::is_same_v<T, AtlasPtr>) return Kind::Atlas;
        if constexpr (std::is_same_v<T, TextPtr>) return Kind::Text;
        if constexpr (std::is_same_v<T, SpritePtr>) return Kind::Sprite;
        if constexpr (std::is_same_v<T, AudioClipPtr>) return Kind::Audio;
        return Kind::Template;
    }
    Resource LoadResourceOfKind(const std::string& key, const std::string& path, Kind kind);
    static Resource LoadPackaged(const std::string& key, const std::string& path, Kind kind);
    // The cached resource, or (in the short-path mode) a direct load.
    Resource Lookup(const std::string& key) const;

    // Every listed key with its path, kept for the short-path mode's lookups.
    platform::OrderedMap<std::string, std::string> listedPaths_;
};
