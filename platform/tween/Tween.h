#pragma once
// The tween engine: tweens and sequences, advanced only by TweenEngine::Update.
//
// A tween starts when it is created (it plays from the next Update on; its start
// value is read at its first Update), eases its progress by the numbered curves
// of Ease.h, loops by count and type, and ends killed: when it completes, when
// Kill is called, or when the object it animates is destroyed. Its kill callback
// fires exactly once, at that moment, under the callback guard.
//
// Time of one tween: elapsed seconds e across all loops; loop i covers
// [i * d, (i + 1) * d) of one loop's duration d. A yoyo loop of odd index runs
// backwards; an incremental loop i adds i times the whole change.
//
// Ownership: the engine holds every live tween that is not nested in a
// sequence; a sequence holds its elements; callers keep TweenPtr as handles.
// A killed tween stays a valid object that answers IsActive() false.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/tween/Ease.h"

namespace platform {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings (take effect from the next Update) ----
    Tween& SetEase(Ease ease);
    // Loop count (0 counts as 1; -1 loops for ever), keeping the loop type.
    Tween& SetLoops(int loops);
    Tween& SetLoops(int loops, LoopType type);
    // Advance with the unscaled delta instead of the scaled one.
    Tween& SetUnscaled(bool unscaled);
    // The thing this tween animates; once it is destroyed the tween is killed
    // before it would touch it again.
    Tween& SetTarget(const Tracked* target);
    // Replaces the kill callback.
    Tween& OnKill(std::function<void()> callback);

    // ---- control ----
    void Pause();
    void Play();
    // Kills now; with complete, first jumps to the end (callbacks included).
    void Kill(bool complete = false);
    // Jumps to the end and kills.
    void Complete() { Kill(true); }

    // ---- state ----
    bool IsActive() const { return !killed_; }
    // Active, not paused and not complete.
    bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
    // Played to its end (stays true once killed afterwards).
    bool IsComplete() const { return complete_; }
    bool IsPaused() const { return paused_; }
    bool IsNested() const { return nested_; }
    Ease ease() const { return ease_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    // One loop's duration in seconds.
    virtual float Duration() const { return duration_; }
    // All loops (one loop for an endless tween).
    float FullDuration() const;
    float Elapsed() const { return elapsed_; }
    // Index of the loop the tween is in (the last one once complete).
    int LoopIndex() const { return loopIndex_; }

protected:
    explicit Tween(float duration);

    // Reads start values; called once, right before the first render.
    virtual void Startup() {}
    // Shows the tween at a point of one loop: position in [0, Duration()],
    // already mirrored for backward yoyo loops; loopIndex counts loops done.
    virtual void Render(float position, int loopIndex, bool backwards) = 0;
    // Kills whatever the tween owns (sequences kill their elements).
    virtual void KillOwned() {}

    // Shows the tween at elapsed time e (across loops); sets complete_ at the end.
    void GotoElapsed(float e);
    bool TargetGone() const { return hasTarget_ && !target_.Get(); }

    float duration_;

private:
    friend class TweenEngine;
    friend class Sequence;

    Ease ease_ = Ease::Unset;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool hasTarget_ = false;
    Handle<Tracked> target_;
    std::function<void()> onKill_;

    float elapsed_ = 0.0f;
    int loopIndex_ = 0;
    bool started_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

// A tween of one value read and written through functions. The getter is read
// once, at start-up; the setter is called on every render.
template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // How a value moves from a to b at eased progress k (a + (b - a) * k by default).
    using Mixer = std::function<T(const T& a, const T& b, float k)>;

    ValueTween(Getter get, Setter set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void SetMixer(Mixer mix) { mix_ = std::move(mix); }
    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override { start_ = get_ ? get_() : T{}; }
    void Render(float position, int loopIndex, bool) override {
        const float d = Duration();
        const float k = Evaluate(ease(), d > 0.0f ? position / d : 1.0f);
        T a = start_;
        T b = end_;
        if (loopType() == LoopType::Incremental && loopIndex > 0) {
            const T change = end_ - start_;
            a = start_ + change * static_cast<float>(loopIndex);
            b = a + change;
        }
        if (set_) set_(mix_ ? mix_(a, b, k) : a + (b - a) * k);
    }

private:
    Getter get_;
    Setter set_;
    Mixer mix_;
    T start_{};
    T end_;
};

// A timeline of tweens, intervals and callbacks. Elements are placed at start
// times: Append after everything so far, Join at the start of the last
// appended element (tween or callback), Insert at a given time. A tween placed in a sequence is
// taken out of the engine and played by the sequence (an endless nested tween
// plays one loop). Elements may be added while the sequence plays; its length
// grows with them. Incremental loops of a sequence restart.
class Sequence : public Tween {
public:
    static SequencePtr Create();

    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atPosition, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

    float Duration() const override { return length_; }
    std::size_t ElementCount() const { return elements_.size(); }

protected:
    Sequence();
    void Render(float position, int loopIndex, bool backwards) override;
    void KillOwned() override;

private:
    struct Element {
        float start = 0.0f;
        float length = 0.0f;
        TweenPtr tween;                  // null for a callback
        std::function<void()> callback;  // empty for a tween
    };
    void Place(float at, const TweenPtr& tween);
    const std::vector<std::size_t>& ByStart();
    // Moves the play head from head_ to `to` within the current loop.
    void Scrub(float to, bool fireCallbacks);
    // Puts an element where the sequence time to puts it (its end once to reaches it).
    void RenderElement(Element& e, float to);

    std::vector<Element> elements_;
    std::vector<std::size_t> byStart_;
    bool orderDirty_ = false;
    float length_ = 0.0f;
    float lastAppendStart_ = 0.0f;

    float head_ = 0.0f;      // play-head position on the timeline
    int headLoop_ = 0;       // loop the play head is in
    bool freshLoop_ = true;  // the head sits at a loop's start, not yet played from
};

// The process-wide list of live tweens and the one call that moves them.
class TweenEngine {
public:
    // Advances every live tween that is not nested: playing ones by their delta
    // (scaled, or unscaled where asked), killing those that complete and those
    // whose target is gone. Tweens created during the update wait for the next.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Live tweens the engine holds (not nested ones).
    static std::size_t ActiveCount();
    // Kills every live tween (their kill callbacks fire).
    static void KillAll();
    // Kills everything and forgets it (tests).
    static void ResetForTests();
    // Takes a new tween into the live list (the factories call it).
    static void Add(const TweenPtr& tween);
};

// Wraps a freshly made tween into a TweenPtr and hands it to the engine.
template <typename T, typename... Args>
std::shared_ptr<T> MakeTween(Args&&... args) {
    auto t = std::make_shared<T>(std::forward<Args>(args)...);
    TweenEngine::Add(t);
    return t;
}

}  // namespace platform
