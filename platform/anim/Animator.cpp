/*
 * Turns the descendants of an animated object by keyed rotations read from JSON clips and sends
 * the clips' timed events to that object as method names. Parsed clips sit in one static cache and
 * are shared as const. Play looks up a clip, binds its key lists to descendants by name and shows
 * the first pose; each OnUpdate then goes through Step, which moves the time, applies the pose and
 * fires the events passed. bound_ points into the key lists of clip_, so the two have to change
 * together.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/assets/Assets.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

namespace platform {

PLATFORM_COMPONENT(Animator, "Animator", t.Field("clipFolder", &Animator::clipFolder);
                   t.Field("speed", &Animator::speed));

namespace {
// std::less<> lets Load search by string_view without building a string.
std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> cache;
    return cache;
}

// The first descendant of root (pre-order, root excluded) of that name.
Object* FindBelow(Object& root, std::string_view name) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        Object* c = root.child(i);
        if (c->name() == name) return c;
        if (Object* deeper = FindBelow(*c, name)) return deeper;
    }
    return nullptr;
}
}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view text, std::string& error) {
    // With exceptions turned off, broken text comes back as a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    auto num = [](const nlohmann::json& v, float& out) {
        if (!v.is_number()) return false;
        out = v.get<float>();
        return true;
    };
    if (!j.contains("state") || !j["state"].is_string()) {
        error = "no state name";
        return nullptr;
    }
    clip->state = j["state"].get<std::string>();
    // Step relies on a duration above 0: a looping clip takes one duration off the remaining time
    // per round and would never finish with 0.
    if (!j.contains("duration") || !num(j["duration"], clip->duration) || !(clip->duration > 0.0f)) {
        error = "duration must be a number above 0";
        return nullptr;
    }
    clip->loop = j.value("loop", false);
    if (j.contains("events")) {
        if (!j["events"].is_array()) {
            error = "events must be a list";
            return nullptr;
        }
        for (const auto& e : j["events"]) {
            Event ev;
            // The order matters: type and presence are tested before a value is read, and the
            // range test needs the t that num has just stored. An event exactly at the duration is
            // allowed.
            if (!e.is_object() || !e.contains("t") || !num(e["t"], ev.t) || !e.contains("method") ||
                !e["method"].is_string() || ev.t < 0.0f || ev.t > clip->duration) {
                error = "an event needs t inside the clip and a method name";
                return nullptr;
            }
            ev.method = e["method"].get<std::string>();
            clip->events.push_back(std::move(ev));
        }
        // Fire walks the list in order; the stable sort keeps events of equal time in file order.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const Event& a, const Event& b) { return a.t < b.t; });
    }
    if (j.contains("keys")) {
        if (!j["keys"].is_object()) {
            error = "keys must map child names to lists";
            return nullptr;
        }
        for (const auto& [child, list] : j["keys"].items()) {
            if (!list.is_array() || list.empty()) {
                error = "keys of '" + child + "' must be a non-empty list";
                return nullptr;
            }
            std::vector<Key> keys;
            for (const auto& k : list) {
                Key key;
                const bool ok = k.is_object() && k.contains("t") && num(k["t"], key.t) && k.contains("rot") &&
                                k["rot"].is_array() && k["rot"].size() == 3 && num(k["rot"][0], key.rot.x) &&
                                num(k["rot"][1], key.rot.y) && num(k["rot"][2], key.rot.z);
                if (!ok) {
                    error = "a key of '" + child + "' needs t and rot [x, y, z]";
                    return nullptr;
                }
                keys.push_back(key);
            }
            std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.t < b.t; });
            clip->keys[child] = std::move(keys);
        }
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path) {
    auto& cache = Cache();
    // A cached null is also returned here, without a second attempt to read the file.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    if (const auto file = Assets::Resolve(path, ".anim.json")) {
        std::ifstream in(*file, std::ios::binary);
        if (!in) {
            LogError("animation clip '{}' not found", path);
        } else {
            std::stringstream ss;
            ss << in.rdbuf();
            std::string error;
            clip = Parse(ss.str(), error);
            if (!clip) LogError("animation clip '{}' is broken: {}", path, error);
        }
    }
    // Misses are remembered too, so a missing clip is reported once.
    cache.emplace(std::string(path), clip);
    return clip;
}

// An animator that is playing keeps its clip through clip_; the next Load reads the file again.
void AnimationClip::ResetCacheForTests() {
    Cache().clear();
}

glm::vec3 AnimationClip::Sample(const std::vector<Key>& keys, float t) {
    if (keys.empty()) return glm::vec3(0.0f);
    // Times outside the keys hold the first or last rotation.
    if (t <= keys.front().t) return keys.front().rot;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t <= b.t) {
            const float span = b.t - a.t;
            const float f = span > 0.0f ? (t - a.t) / span : 1.0f;
            // Each angle is blended on its own, linearly: from 0 at 0 s to 90 at 1 s, t = 0.25
            // gives 22.5. From 350 to 10 the turn goes back through 180, not across 0.
            return a.rot + (b.rot - a.rot) * f;
        }
    }
    return keys.back().rot;
}

bool Animator::HasState(const std::string& state) const {
    return AnimationClip::Load(clipFolder + "/" + state) != nullptr;
}

bool Animator::Play(const std::string& state) {
    auto clip = AnimationClip::Load(clipFolder + "/" + state);
    // A missing state leaves the current clip playing, as nothing has been changed yet.
    if (!clip) {
        LogError("animator on '{}': no state '{}'", object().name(), state);
        return false;
    }
    clip_ = std::move(clip);
    state_ = state;
    time_ = 0.0f;
    // Play fires no events itself; this flag makes the next Step include those at time 0.
    fresh_ = true;
    bound_.clear();
    for (const auto& [child, keys] : clip_->keys) {
        Object* o = FindBelow(object(), child);
        if (!o) {
            LogWarning("animator on '{}': state '{}' keys a missing child '{}'", object().name(), state, child);
            continue;
        }
        bound_.emplace_back(Handle<Object>(o), &keys);
    }
    Apply();
    return true;
}

void Animator::OnUpdate() {
    Step(Time::DeltaTime() * speed);
}

void Animator::Step(float dt) {
    if (!clip_) return;
    // Held so that an event handler that plays another state replaces it safely.
    const auto clip = clip_;
    const float d = clip->duration;
    float from = time_;
    bool includeFrom = fresh_;
    fresh_ = false;
    if (!clip->loop) {
        if (from >= d && !includeFrom) return;
        const float to = std::min(from + std::max(dt, 0.0f), d);
        // Time and pose are set before Fire, because a handler may call Play, and writing time_
        // afterwards would disturb the new clip.
        time_ = to;
        Apply();
        Fire(from, to, includeFrom);
        return;
    }
    // With d = 1, time 0.75 and dt = 1.5, the rounds fire (0.75, 1], then [0, 1], then [0, 0.25],
    // and the pose ends at 0.25.
    float remaining = std::max(dt, 0.0f);
    // Whole rounds of a long frame fire each round's events in turn.
    while (clip_ == clip) {
        const float to = from + remaining;
        if (to < d) {
            time_ = to;
            Apply();
            Fire(from, to, includeFrom);
            return;
        }
        time_ = 0.0f;
        Fire(from, d, includeFrom);
        remaining = to - d;
        from = 0.0f;
        includeFrom = true;
        if (remaining <= 0.0f) {
            fresh_ = true;  // the next round's time-0 events come with the next step
            Apply();
            return;
        }
    }
}

void Animator::Apply() {
    if (!clip_) return;
    for (const auto& [h, keys] : bound_)
        if (Object* o = h.Get()) o->transform().SetLocalEulerAngles(AnimationClip::Sample(*keys, time_));
}

void Animator::Fire(float from, float to, bool includeFrom) {
    // Held locally so the event list outlives a handler that replaces clip_.
    const auto clip = clip_;
    for (const auto& e : clip->events) {
        // The start is normally left out, since the step before already fired it: with steps 0 to
        // 0.5 to 1, an event at 0.5 is sent once.
        const bool in = includeFrom ? (e.t >= from && e.t <= to) : (e.t > from && e.t <= to);
        if (!in) continue;
        Scene::Current().Send(&object(), e.method);
        // A handler that played another state (or removed this one) ends this clip's events.
        if (clip_ != clip) return;
    }
}

}  // namespace platform
