#pragma once
// A small animator: named states, each a clip file "<clipFolder>/<state>.anim.json"
// with a duration, a loop flag, rotation keys on named descendants and timed
// events that invoke operations of the animator's object by name (Scene::Send).
//
// Clip file:
//   { "state": "cubeman_warrior_attack", "duration": 0.8, "loop": false,
//     "events": [ {"t": 0.45, "method": "OnAttackDoShoot"} ],
//     "keys": { "d": [ {"t": 0, "rot": [0,0,0]}, {"t": 0.3, "rot": [-100,0,0]} ] } }
// Rotations are local Euler degrees, interpolated linearly between keys and
// held before the first and after the last. Events fire once each time the
// clip's clock passes their time (a looping clip fires them on every round).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {

struct AnimationClip {
    struct Key {
        float t = 0.0f;
        glm::vec3 rot{0.0f};
    };
    struct Event {
        float t = 0.0f;
        std::string method;
    };
    std::string state;
    float duration = 0.0f;
    bool loop = false;
    std::vector<Event> events;              // by time
    std::map<std::string, std::vector<Key>> keys;  // child name -> keys by time

    // The clip of a resource path (without ".anim.json"), loaded once; null
    // (logged) for a missing or malformed file.
    static std::shared_ptr<const AnimationClip> Load(std::string_view path);
    // Parses a clip file's text; null with the reason in `error`.
    static std::shared_ptr<AnimationClip> Parse(std::string_view text, std::string& error);
    // The rotation of a key list at time t.
    static glm::vec3 Sample(const std::vector<Key>& keys, float t);
    static void ResetCacheForTests();
};

class Animator : public Component {
public:
    std::string clipFolder = "Animations";
    float speed = 1.0f;

    // Plays the state from its start; false (logged) when it has no clip, and
    // the current state goes on.
    bool Play(const std::string& state);
    bool HasState(const std::string& state) const;
    const std::string& CurrentState() const { return state_; }
    float StateTime() const { return time_; }
    // A non-looping state that reached its end.
    bool IsFinished() const { return clip_ && !clip_->loop && time_ >= clip_->duration; }
    // Advances by dt seconds (the frame does this with the scaled delta).
    void Step(float dt);

protected:
    void OnUpdate() override;

private:
    void Apply();
    void Fire(float from, float to, bool includeFrom);

    std::shared_ptr<const AnimationClip> clip_;
    std::string state_;
    float time_ = 0.0f;
    bool fresh_ = false;  // events at time 0 still to fire
    std::vector<std::pair<Handle<Object>, const std::vector<AnimationClip::Key>*>> bound_;
};

}  // namespace platform
