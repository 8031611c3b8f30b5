/*
 * Turns a text list of keys and paths into a cache of loaded resources, spread over frames.
 * PreloadAll fills a queue, LoadSlice drains it through LoadResourceOfKind into cachePrefabs, and
 * the getters go through Lookup, which reads that cache. A key in the cache may stand for a failed
 * load, so holding a key does not mean holding a resource. In the short-path mode the cache stays
 * unused: the queue is only reported, and each lookup loads directly by path.
 */
#include "core/CResources.h"

#include <string_view>
#include <vector>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CTipHook.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

bool CResources::onlySupportShortPath = false;
CResources* CResources::instance = nullptr;
std::function<void(const std::string&)>& CResources::popupTips = CTipHook::popupTips;

namespace {

bool EndsWith(std::string_view s, std::string_view end) {
    // The size test comes first because the subtraction would wrap for a shorter string and substr
    // would throw.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Keeps the dot: "hit.ogg" gives ".ogg". Listed paths carry no extension, so the audio loader is
// told it from the key.
std::string ExtensionOf(const std::string& key) {
    const auto dot = key.find_last_of('.');
    return dot == std::string::npos ? std::string() : key.substr(dot);
}

// A name for the log entry of a loaded atlas.
std::string Describe(const CResources::Resource& r) {
    if (auto* a = std::get_if<CResources::AtlasPtr>(&r); a && *a)
        return (*a)->name() + " (" + std::to_string((*a)->size()) + ")";
    return "null";
}

}  // namespace

CResources::CResources() : realtime([] { return platform::Time::RealtimeSinceStartup(); }) {}

void CResources::OnAwake() {
    instance = this;
}

void CResources::OnDestroy() {
    // Each pointer is cleared only if it still names this object, so destroying an older cache
    // leaves a newer one registered.
    if (instance == this) instance = nullptr;
    if (CMain::resources == this) CMain::resources = nullptr;
}

CResources::Kind CResources::KindOfKey(const std::string& key) {
    // Tested first, so "SpriteAtlas1001.png" would be an atlas, not a sprite.
    if (key.find("SpriteAtlas") != std::string::npos) return Kind::Atlas;
    if (EndsWith(key, ".txt")) return Kind::Text;
    if (EndsWith(key, ".png")) return Kind::Sprite;
    if (EndsWith(key, ".wav") || EndsWith(key, ".ogg") || EndsWith(key, ".mp3")) return Kind::Audio;
    return Kind::Template;
}

int CResources::PreloadAll() {
    auto list = platform::Assets::LoadText(kPreloadList);
    if (!list) {
        CDebug::LogErrorFormat("preload list {0} is missing", kPreloadList);
        return 0;
    }
    const std::string& text = list->text;
    std::size_t start = 0;
    // With <=, text ending in a newline yields one last empty line, which the comma test drops;
    // start then passes the size and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // Exactly two comma-separated fields: key and path.
        const auto comma = line.find(',');
        // "hero,Prefabs/hero" passes; "hero" and "a,b,c" are skipped without a log entry.
        if (comma == std::string::npos || line.find(',', comma + 1) != std::string::npos) continue;
        const std::string key = line.substr(0, comma);
        const std::string path = line.substr(comma + 1);
        if (listedPaths_.contains(key)) {
            CDebug::LogError("资源名冲突:" + key);
            continue;  // the first line of a key wins
        }
        listedPaths_[key] = path;
        cacheKeyToPath[key] = path;
    }
    return static_cast<int>(cacheKeyToPath.size());
}

void CResources::LoadSlice() {
    // 1.
    double summed = 0.0;
    // Counts the resource being loaded, starting at 1, so the test against kMaxPerFrame stops
    // after the 100th load.
    int item = 1;
    if (onlySupportShortPath) {
        // Nothing is loaded ahead: every listed key is reported at once.
        std::vector<std::string> keys;
        for (const auto& [key, path] : cacheKeyToPath) keys.push_back(key);
        cacheKeyToPath = {};
        for (const auto& key : keys) CallCallback(key);
        return;
    }
    while (true) {
        // 2.
        if (cacheKeyToPath.empty()) return;
        // 3.
        const double started = realtime();
        const auto [key, path] = cacheKeyToPath.front();
        // 4.
        LoadResourceOfKind(key, path, KindOfKey(key));
        // 5.
        CallCallback(key);
        // 6.
        cacheKeyToPath.erase(key);
        // 7.
        if (first) {
            // Stays false from here on, so the one-resource frame happens once per cache object.
            first = false;
            return;
        }
        // 8.
        if (item >= kMaxPerFrame) return;
        // 9.
        ++item;
        // The time covers the load, callback and removal. At 10 ms per item the sum is 0.010, then
        // 0.020, which is over 1/60 s, so the frame stops after two; an item longer than the
        // budget still finishes.
        summed += realtime() - started;
        // 10.
        if (summed > kFrameBudget) return;
    }
}

CResources::Resource CResources::LoadPackaged(const std::string& key, const std::string& path,
                                              Kind kind) {
    switch (kind) {
        case Kind::Atlas:
            if (auto a = platform::Assets::LoadSpriteAtlas(path)) return a;
            break;
        case Kind::Text:
            if (auto t = platform::Assets::LoadText(path)) return t;
            break;
        case Kind::Sprite:
            if (auto s = platform::Assets::LoadSprite(path)) return s;
            break;
        case Kind::Audio:
            if (auto c = platform::Assets::LoadAudioClip(path, ExtensionOf(key))) return c;
            break;
        case Kind::Template:
            if (auto t = platform::Assets::LoadTemplate(path)) return t;
            break;
    }
    return std::monostate{};
}

CResources::Resource CResources::LoadResourceOfKind(const std::string& key, const std::string& path,
                                                    Kind kind) {
    if (onlySupportShortPath) return std::monostate{};
    // 1.
    if (auto it = cachePrefabs.find(key); it != cachePrefabs.end()) {
        // The cached value is returned whatever its kind; if the kind differs, get_if in
        // LoadResource fails and the caller gets null.
        CDebug::LogError("资源名冲突:" + key);
        return it->second;
    }
    // 2.
    Resource r = LoadPackaged(key, path, kind);
    // 3.
    if (path.find("SpriteAtlas") != std::string::npos)
        CDebug::LogFormat("加载图集{0} {1} 结果:{2}", key, path, Describe(r));
    // 4.
    cachePrefabs[key] = r;
    // A failed load was stored too, as monostate, so the key counts as cached and is not tried
    // again.
    return r;
}

CResources::Resource CResources::Lookup(const std::string& key) const {
    if (onlySupportShortPath) {
        auto it = listedPaths_.find(key);
        const std::string path = it != listedPaths_.end() ? it->second : key;
        return LoadPackaged(key, path, KindOfKey(key));
    }
    auto it = cachePrefabs.find(key);
    return it == cachePrefabs.end() ? Resource{} : it->second;
}

platform::Object* CResources::InstantiateResource(const std::string& key,
                                                  platform::Transform* parent) {
    platform::Object* parentObject = parent ? &parent->object() : nullptr;
    // A key whose preload failed is still in the cache, so it skips this branch and ends in the
    // null return below.
    if (!onlySupportShortPath && !cachePrefabs.contains(key)) {
        CDebug::LogErrorFormat(
            "资源 {0} 未在 CLoadingUI 界面预加载, 请使用 工具/资源/生成资源列表 prefabsList.txt",
            key);
        // Loaded straight from the packaged resources, without caching it here.
        auto direct = platform::Assets::LoadTemplate(key);
        return direct ? platform::Instantiate(*direct, parentObject) : nullptr;
    }
    TemplatePtr t = GetPrefabCached(key);
    return t ? platform::Instantiate(*t, parentObject) : nullptr;
}

CResources::SpritePtr CResources::GetPreloadPng(const std::string& name) const {
    return GetPrefabCached<SpritePtr>(name + ".png");
}

CResources::SpritePtr CResources::SafeGetSprite(const std::string& name) {
    // 1.
    AtlasPtr atlas = instance ? instance->GetPrefabCached<AtlasPtr>(kAtlasKey) : nullptr;
    // Without the atlas the loose image is not tried. Past this block instance is known to be
    // non-null, because the atlas came from it.
    if (!atlas) {
        const std::string tip = std::string(kAtlasKey) + " is null";
        if (popupTips) popupTips(tip);
        CDebug::LogError(tip);
        return platform::Assets::LoadSprite(kMissSprite);
    }
    // 2.
    if (SpritePtr s = atlas->GetSprite(name)) return s;
    // 3.
    if (SpritePtr s = instance->GetPreloadPng(name)) return s;
    // 4.
    return platform::Assets::LoadSprite(kMissSprite);
}

CResources::AudioClipPtr CResources::GetPreloadAudio(const std::string& name) const {
    for (const char* ext : {".ogg", ".wav", ".mp3"}) {
        const std::string key = name + ext;
        // The first extension present decides, even when its load failed: with a failed "hit.ogg"
        // and a loaded "hit.wav" the result is null.
        if (onlySupportShortPath ? listedPaths_.contains(key) : cachePrefabs.contains(key))
            return GetPrefabCached<AudioClipPtr>(key);
    }
    return nullptr;
}

CResources::AudioClipPtr CResources::SafeGetAudio(const std::string& name) {
    CResources* cache = CMain::resources ? CMain::resources : instance;
    return cache ? cache->GetPreloadAudio(name) : nullptr;
}

PLATFORM_COMPONENT(CResources, "CResources");
