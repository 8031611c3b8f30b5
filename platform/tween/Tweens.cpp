/*
 * Builds the tweens that move, turn, scale, hop and shake a Transform. Moves and scales go through
 * To with getter and setter closures over the transform, while rotations, jumps and shakes are
 * Tween subclasses made by Targeted. Both routes hand the tween to the engine and then set the
 * transform's object as its target, and the raw Transform pointers kept inside rely on that
 * target. Startup reads the start once and prepares the change or the path; Render then works from
 * that start and the position in the loop, not from the previous step, so loops can be replayed or
 * run backwards.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/scene/Object.h"

namespace platform::tweens {

namespace {

constexpr float kPi = 3.14159265358979f;

// The owning object is the target, so destroying it kills the tween before a stored Transform
// pointer is used again.
const Tracked* TargetOf(Transform& t) {
    return &t.object();
}

// Eased progress of one loop.
float Progress(Ease ease, float position, float duration) {
    // A zero duration counts as finished, which shows the end value and avoids dividing by zero.
    return Evaluate(ease, duration > 0.0f ? position / duration : 1.0f);
}

// Signed shortest turn from a to b in degrees, in (-180, 180].
float ShortestTurn(float a, float b) {
    // fmod keeps the sign of b - a and leaves a value between -360 and 360, so one correction is
    // enough. From 350 to 10 it gives -340, which becomes 20; a half turn comes out as 180
    // whichever way it is asked for.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// Writes the whole vector at each step, so it overrides other changes to the same property; Axis
// is the variant that leaves two components alone.
TweenPtr Vec3(Transform& t, std::function<glm::vec3()> get,
              std::function<void(const glm::vec3&)> set, const glm::vec3& end, float duration) {
    return To<glm::vec3>(TargetOf(t), std::move(get), std::move(set), end, duration);
}

TweenPtr Axis(Transform& t, const std::function<glm::vec3()>& get,
              const std::function<void(const glm::vec3&)>& set, int axis, float end,
              float duration) {
    // Only the one axis moves; the others keep whatever they are at each step.
    auto getAxis = [get, axis] { return get()[axis]; };
    // The setter reads the vector again at each step instead of keeping a copy from the start.
    // That lets a MoveX and a MoveY run on one transform together without undoing each other.
    auto setAxis = [get, set, axis](const float& v) {
        glm::vec3 p = get();
        p[axis] = v;
        set(p);
    };
    return To<float>(TargetOf(t), getAxis, setAxis, end, duration);
}

// This and the closures below hold a bare pointer, so they must be used in a tween whose target is
// the same transform's object, as Vec3 and Axis arrange.
std::function<glm::vec3()> WorldPos(Transform* t) {
    return [t] { return t->position(); };
}
std::function<void(const glm::vec3&)> SetWorldPos(Transform* t) {
    return [t](const glm::vec3& p) { t->SetPosition(p); };
}
std::function<glm::vec3()> LocalPos(Transform* t) {
    return [t] { return t->localPosition(); };
}
std::function<void(const glm::vec3&)> SetLocalPos(Transform* t) {
    return [t](const glm::vec3& p) { t->SetLocalPosition(p); };
}
std::function<glm::vec3()> LocalScale(Transform* t) {
    return [t] { return t->localScale(); };
}
std::function<void(const glm::vec3&)> SetLocalScale(Transform* t) {
    return [t](const glm::vec3& s) { t->SetLocalScale(s); };
}

// Rotation by Euler angles in one of the four modes, world or local.
class RotateTween : public Tween {
public:
    RotateTween(Transform& t, const glm::vec3& end, float duration, RotateMode mode, bool world)
        : Tween(duration), t_(&t), end_(end), mode_(mode), world_(world) {}

protected:
    // Turns the requested angles into change_, the amount that one loop adds, so that Render can
    // treat the modes alike up to the way they are composed.
    void Startup() override {
        startQuat_ = world_ ? t_->rotation() : t_->localRotation();
        startEuler_ = Transform::EulerFromQuat(startQuat_);
        switch (mode_) {
            case RotateMode::Fast:
                // Each axis takes its own shortest turn. Starting at 350 with an end of 10 the
                // change is 20, so the angle runs up to 370, the same facing as 10.
                for (int i = 0; i < 3; ++i) change_[i] = ShortestTurn(startEuler_[i], end_[i]);
                break;
            case RotateMode::FastBeyond360:
                // The plain difference keeps full turns: from 0 to 720 the object spins round
                // twice.
                change_ = end_ - startEuler_;
                break;
            default:
                change_ = end_;  // the angles to add
                break;
        }
    }
    void Render(float position, int loopIndex, bool) override {
        float k = Progress(ease(), position, Duration());
        // An incremental loop carries on from the finished ones. With a change of 90 degrees, loop
        // index 2 at progress 0.25 gives k = 2.25, or 202.5 degrees past the start.
        if (loopType() == LoopType::Incremental) k += static_cast<float>(loopIndex);
        glm::quat q;
        if (mode_ == RotateMode::Fast || mode_ == RotateMode::FastBeyond360) {
            // Interpolates the angles and converts afterwards, because a quaternion cannot hold
            // the number of full turns.
            q = Transform::QuatFromEuler(startEuler_ + change_ * k);
        } else {
            // The added turn is rebuilt from k and applied to the start rotation, not to the
            // current one, so rounding errors don't pile up and a yoyo returns to its start.
            const glm::quat add = Transform::QuatFromEuler(change_ * k);
            if (mode_ == RotateMode::LocalAxisAdd) {
                // Multiplying on the right turns about the object's own axes; on the left, as
                // below, about the axes of the surrounding space.
                q = startQuat_ * add;
            } else if (world_ || !t_->parent()) {
                q = add * startQuat_;
            } else {
                // World axes seen from the parent's space.
                const glm::quat parent = t_->parent()->rotation();
                // World rotation is parent * local, so solving parent * q = add * parent *
                // startQuat_ for q gives this product. The parent's rotation is read at each
                // render, so a turning parent is taken into account.
                q = glm::inverse(parent) * add * parent * startQuat_;
            }
        }
        if (world_) {
            t_->SetRotation(q);
        } else {
            t_->SetLocalRotation(q);
        }
    }

private:
    Transform* t_;
    glm::vec3 end_;
    RotateMode mode_;
    bool world_;
    // The glm constructor takes w first, so this is the identity rotation.
    glm::quat startQuat_{1, 0, 0, 0};
    glm::vec3 startEuler_{0.0f};
    glm::vec3 change_{0.0f};
};

// Spherical blend between two rotations; the end may be decided at start-up.
class QuatTween : public Tween {
public:
    using EndOf = std::function<glm::quat(const glm::quat& start)>;
    // endOf is called once, from Startup, with the start rotation in the space chosen by world.
    QuatTween(Transform& t, EndOf endOf, float duration, bool world)
        : Tween(duration), t_(&t), endOf_(std::move(endOf)), world_(world) {}

protected:
    void Startup() override {
        start_ = world_ ? t_->rotation() : t_->localRotation();
        end_ = endOf_(start_);
        // A quaternion and its negative stand for the same rotation, so flipping the sign changes
        // the path taken and not where it ends.
        if (glm::dot(start_, end_) < 0.0f) end_ = -end_;  // the short way round
    }
    void Render(float position, int, bool) override {
        const float k = Progress(ease(), position, Duration());
        // Normalised again because the blend can drift slightly from unit length, which a rotation
        // must have.
        const glm::quat q = glm::normalize(glm::slerp(start_, end_, k));
        if (world_) {
            t_->SetRotation(q);
        } else {
            t_->SetLocalRotation(q);
        }
    }

private:
    Transform* t_;
    EndOf endOf_;
    bool world_;
    glm::quat start_{1, 0, 0, 0};
    glm::quat end_{1, 0, 0, 0};
};

class JumpTween : public Tween {
public:
    // At least one hop, so a count of zero or less still gives a single arc.
    JumpTween(Transform& t, const glm::vec3& end, float power, int jumps, float duration)
        : Tween(duration), t_(&t), end_(end), power_(power), jumps_(std::max(1, jumps)) {}

protected:
    void Startup() override { start_ = t_->position(); }
    void Render(float position, int loopIndex, bool) override {
        const float k = Progress(ease(), position, Duration());
        glm::vec3 a = start_;
        // Later incremental loops start where the previous one landed: loop index 2 begins two
        // whole moves away from start_.
        if (loopType() == LoopType::Incremental) a += (end_ - start_) * float(loopIndex);
        glm::vec3 p = a + (end_ - start_) * k;
        // The hop phase is clamped but k is not, so an ease that overshoots carries the straight
        // line past the end without starting another hop.
        const float x = std::clamp(k, 0.0f, 1.0f) * static_cast<float>(jumps_);
        const float f = x - std::floor(x);
        // The parabola 4f(1 - f) is 0 at both ends of a hop and 1 in its middle. With 3 jumps at k
        // = 0.5, x is 1.5 and f is 0.5, so the height is the full power; at k = 1, f is 0 and the
        // object lands exactly on the end.
        p.y += power_ * 4.0f * f * (1.0f - f);
        t_->SetPosition(p);
    }

private:
    Transform* t_;
    glm::vec3 end_;
    float power_;
    int jumps_;
    glm::vec3 start_{0.0f};
};

class ShakeTween : public Tween {
public:
    ShakeTween(Transform& t, float duration, const glm::vec3& strength, int vibrato,
               float randomness, bool snapping, bool fadeOut)
        : Tween(duration),
          t_(&t),
          strength_(strength),
          vibrato_(std::max(1, vibrato)),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)),
          snapping_(snapping),
          fadeOut_(fadeOut) {}

protected:
    // Draws the whole path up front as offsets from the start position. Render just walks along
    // it, so repeated loops follow the same path and a yoyo retraces it.
    void Startup() override {
        start_ = t_->localPosition();
        // Shakes have their own generator, so they never shift the game's draws.
        static std::minstd_rand rng(20240611u);
        // The generator is shared by all shakes and seeded once with a constant, so a shake's path
        // depends on the shakes started before it in the same run.
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        // The number of segments between points. Half a second at vibrato 10 gives 5 moves: four
        // swings and the zero offset at either end. The minimum of 2 guarantees a swing and keeps
        // the fade below from dividing by zero.
        const int moves = std::max(2, static_cast<int>(static_cast<float>(vibrato_) * Duration()));
        // The small offset keeps a draw of three zeros from being normalised, which would give
        // NaN.
        glm::vec3 dir = glm::normalize(glm::vec3(unit(rng), unit(rng), unit(rng)) + 1e-4f);
        points_.assign(1, glm::vec3(0.0f));
        for (int i = 0; i < moves - 1; ++i) {
            // Swing back across the centre, turned by up to `randomness` degrees.
            const float turn = unit(rng) * randomness_ * kPi / 180.0f;
            // The cross product is perpendicular to dir, so the rotation tilts the direction by
            // the full turn angle.
            glm::vec3 axis = glm::cross(dir, glm::vec3(unit(rng), unit(rng), unit(rng)));
            // A random vector almost parallel to dir gives a near-zero axis that cannot be
            // normalised, so a fixed one stands in.
            if (glm::length(axis) < 1e-4f) axis = glm::vec3(0, 0, 1);
            // With randomness 0 the turn is 0 and the shake swings back and forth along one line.
            dir = glm::angleAxis(turn, glm::normalize(axis)) * -dir;
            const float fade =
                fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(moves - 1) : 1.0f;
            // dir has unit length and is scaled per component, so a zero in strength keeps that
            // axis still. With 5 moves and fadeOut the factors are 1, 0.75, 0.5 and 0.25.
            points_.push_back(dir * strength_ * fade);
        }
        // Ends on a zero offset, which brings the transform back to its start.
        points_.push_back(glm::vec3(0.0f));
    }
    void Render(float position, int, bool) override {
        const float d = Duration();
        // Progress is linear here; the tween's ease is not applied to the shake.
        const float k = d > 0.0f ? std::clamp(position / d, 0.0f, 1.0f) : 1.0f;
        const float x = k * static_cast<float>(points_.size() - 1);
        // At k = 1 x equals the last point's index, so the segment is capped at the one before it
        // and f becomes 1. With 6 points x is 5, i is 4, and the result is the last point.
        const std::size_t i = std::min(points_.size() - 2, static_cast<std::size_t>(x));
        const float f = x - static_cast<float>(i);
        glm::vec3 p = start_ + points_[i] + (points_[i + 1] - points_[i]) * f;
        // Rounds the resulting local position, not just the offset.
        if (snapping_) p = glm::round(p);
        t_->SetLocalPosition(p);
    }

private:
    Transform* t_;
    glm::vec3 strength_;
    int vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    glm::vec3 start_{0.0f};
    std::vector<glm::vec3> points_;
};

template <typename T, typename... Args>
TweenPtr Targeted(Transform& t, Args&&... args) {
    // The tween is already in the engine's list when the target is set, but nothing updates it in
    // between.
    auto tw = MakeTween<T>(t, std::forward<Args>(args)...);
    tw->SetTarget(TargetOf(t));
    return tw;
}

}  // namespace

TweenPtr Move(Transform& t, const glm::vec3& end, float duration) {
    return Vec3(t, WorldPos(&t), SetWorldPos(&t), end, duration);
}
TweenPtr MoveX(Transform& t, float end, float duration) {
    return Axis(t, WorldPos(&t), SetWorldPos(&t), 0, end, duration);
}
TweenPtr MoveY(Transform& t, float end, float duration) {
    return Axis(t, WorldPos(&t), SetWorldPos(&t), 1, end, duration);
}
TweenPtr MoveZ(Transform& t, float end, float duration) {
    return Axis(t, WorldPos(&t), SetWorldPos(&t), 2, end, duration);
}
TweenPtr LocalMove(Transform& t, const glm::vec3& end, float duration) {
    return Vec3(t, LocalPos(&t), SetLocalPos(&t), end, duration);
}
TweenPtr LocalMoveX(Transform& t, float end, float duration) {
    return Axis(t, LocalPos(&t), SetLocalPos(&t), 0, end, duration);
}
TweenPtr LocalMoveY(Transform& t, float end, float duration) {
    return Axis(t, LocalPos(&t), SetLocalPos(&t), 1, end, duration);
}
TweenPtr LocalMoveZ(Transform& t, float end, float duration) {
    return Axis(t, LocalPos(&t), SetLocalPos(&t), 2, end, duration);
}

// Rotate and LocalRotate differ in the last flag, which picks the space that the start is read
// from and the result written to.
TweenPtr Rotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return Targeted<RotateTween>(t, endEuler, duration, mode, true);
}
TweenPtr LocalRotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return Targeted<RotateTween>(t, endEuler, duration, mode, false);
}
TweenPtr LocalRotateQuaternion(Transform& t, const glm::quat& end, float duration) {
    return Targeted<QuatTween>(
        t, [end](const glm::quat&) { return glm::normalize(end); }, duration, false);
}
TweenPtr LookAt(Transform& t, const glm::vec3& worldPoint, float duration,
                const glm::vec3& worldUp) {
    // The closure outlives this call, so it captures a pointer to the transform and not the
    // reference parameter's name. It runs at start-up, so the facing is worked out from where the
    // object is then, not where it was when LookAt was called.
    Transform* tr = &t;
    return Targeted<QuatTween>(
        t,
        [tr, worldPoint, worldUp](const glm::quat& start) {
            // Let the transform work out the facing rotation, then put it back.
            tr->LookAt(worldPoint, worldUp);
            const glm::quat end = tr->rotation();
            // start is a world rotation because this tween is made with world set to true;
            // SetRotation would put back the wrong value for a local one.
            tr->SetRotation(start);
            return end;
        },
        duration, true);
}

TweenPtr Scale(Transform& t, const glm::vec3& end, float duration) {
    return Vec3(t, LocalScale(&t), SetLocalScale(&t), end, duration);
}
TweenPtr Scale(Transform& t, float end, float duration) {
    return Scale(t, glm::vec3(end), duration);
}
TweenPtr ScaleX(Transform& t, float end, float duration) {
    return Axis(t, LocalScale(&t), SetLocalScale(&t), 0, end, duration);
}
TweenPtr ScaleY(Transform& t, float end, float duration) {
    return Axis(t, LocalScale(&t), SetLocalScale(&t), 1, end, duration);
}
TweenPtr ScaleZ(Transform& t, float end, float duration) {
    return Axis(t, LocalScale(&t), SetLocalScale(&t), 2, end, duration);
}

TweenPtr Jump(Transform& t, const glm::vec3& end, float power, int jumps, float duration) {
    return Targeted<JumpTween>(t, end, power, jumps, duration);
}

TweenPtr ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                       float randomness, bool snapping, bool fadeOut) {
    return Targeted<ShakeTween>(t, duration, strength, vibrato, randomness, snapping, fadeOut);
}

}  // namespace platform::tweens
