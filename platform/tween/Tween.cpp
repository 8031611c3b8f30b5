/*
 * Advances tweens through time and composes them into sequences. TweenEngine::Update adds the
 * frame's delta to each running top-level tween, and GotoElapsed folds that time into a loop and a
 * position for Render; Update kills the tween once it is complete. A Sequence is itself a tween:
 * its Render moves a playhead with Scrub, which sends the children through the same GotoElapsed.
 * Callbacks run in the middle of this and may kill or add tweens, hence the repeated IsActive
 * tests and the copies taken before a call.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Guard.h"

namespace platform {

namespace {

// The list holds an owning pointer to each tween, so one started without keeping a handle lives
// until Update sweeps it.
std::vector<TweenPtr>& Live() {
    static std::vector<TweenPtr> live;
    return live;
}

int LoopCount(int loops) {
    return loops < 0 ? -1 : (loops == 0 ? 1 : loops);
}

}  // namespace

// ---------------------------------------------------------------- Tween

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    loops_ = LoopCount(loops);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = LoopCount(loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const Tracked* target) {
    hasTarget_ = target != nullptr;
    target_ = Handle<Tracked>(const_cast<Tracked*>(target));
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (!killed_) paused_ = true;
}

void Tween::Play() {
    if (!killed_) paused_ = false;
}

float Tween::FullDuration() const {
    const float d = Duration();
    // An endless tween counts as one loop, which gives a sequence a finite length to place.
    return loops_ < 0 ? d : d * static_cast<float>(loops_);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !complete_ && !TargetGone()) {
        elapsed_ = FullDuration();
        GotoElapsed(elapsed_);
        complete_ = true;
        if (killed_) return;  // a callback on the way killed it
    }
    // Set before the children and the callback run, so a Kill called from there returns at the
    // top.
    killed_ = true;
    // Keep this alive through the callbacks even if they drop the last handle.
    TweenPtr self = weak_from_this().lock();
    KillOwned();
    if (onKill_) {
        auto callback = std::move(onKill_);
        onKill_ = nullptr;
        Guarded("tween kill callback", nullptr, callback);
    }
}

void Tween::GotoElapsed(float e) {
    const float d = Duration();
    const int count = loops_ < 0 ? -1 : loops_;
    int loop = 0;
    float position = 0.0f;
    bool done = false;
    // A zero-length tween finishes at once, endless or not; this branch also keeps a zero d out of
    // the divisions below.
    if (d <= 0.0f) {
        done = true;
        loop = count < 0 ? 0 : count - 1;
    } else if (count >= 0 && e >= d * static_cast<float>(count)) {
        done = true;
        loop = count - 1;
        position = d;
    } else {
        loop = static_cast<int>(std::floor(std::max(0.0f, e) / d));
        position = std::max(0.0f, e) - static_cast<float>(loop) * d;
        if (position > d) position = d;
    }
    const bool backwards = loopType_ == LoopType::Yoyo && (loop % 2) == 1;
    // With d = 2, an elapsed time of 2.5 is loop 1 at 0.5, mirrored here to 1.5. A Yoyo tween with
    // an even loop count therefore ends at position 0, its start.
    if (backwards) position = d - position;
    loopIndex_ = loop;
    // Assigned either way, so a sequence that scrubs back clears the flag on a child that had
    // reached its end.
    complete_ = done;
    if (!started_) {
        started_ = true;
        Startup();
    }
    Render(position, loop, backwards);
}

// ---------------------------------------------------------------- Sequence

Sequence::Sequence() : Tween(0.0f) {
    SetEase(Ease::Linear);
}

SequencePtr Sequence::Create() {
    SequencePtr s(new Sequence());
    TweenEngine::Add(s);
    return s;
}

void Sequence::Place(float at, const TweenPtr& tween) {
    if (!tween || tween.get() == this) return;
    // From here on the sequence drives the tween: Update skips it and drops it from the live list.
    // Its length is measured below, once, so a later SetLoops on the child does not change its
    // slot.
    tween->nested_ = true;
    tween->paused_ = false;
    tween->elapsed_ = 0.0f;
    Element e;
    e.start = std::max(0.0f, at);
    e.length = tween->FullDuration();
    e.tween = tween;
    elements_.push_back(std::move(e));
    orderDirty_ = true;
    length_ = std::max(length_, elements_.back().start + elements_.back().length);
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    // Read before Place raises length_. Appending 2 s, appending 1 s and joining 2 s gives starts
    // of 0, 2 and 2 and a length of 4, where the next append begins.
    const float at = length_;
    Place(at, tween);
    lastAppendStart_ = at;
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Place(lastAppendStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenPtr& tween) {
    Place(atPosition, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    length_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A callback is an appended element too: what joins next starts with it.
    lastAppendStart_ = length_;
    return InsertCallback(length_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    Element e;
    e.start = std::max(0.0f, atPosition);
    e.callback = std::move(callback);
    elements_.push_back(std::move(e));
    orderDirty_ = true;
    length_ = std::max(length_, elements_.back().start);
    return *this;
}

const std::vector<std::size_t>& Sequence::ByStart() {
    if (orderDirty_ || byStart_.size() != elements_.size()) {
        byStart_.resize(elements_.size());
        for (std::size_t i = 0; i < byStart_.size(); ++i) byStart_[i] = i;
        // Sorting indices leaves the elements in place, and the stable sort keeps the order of
        // insertion for equal starts, so callbacks at the same time fire in the order they were
        // added when playing forwards.
        std::stable_sort(byStart_.begin(), byStart_.end(), [this](std::size_t a, std::size_t b) {
            return elements_[a].start < elements_[b].start;
        });
        orderDirty_ = false;
    }
    return byStart_;
}

void Sequence::RenderElement(Element& e, float to) {
    Tween& t = *e.tween;
    if (!t.IsActive()) return;
    if (t.TargetGone()) {
        t.Kill();
        return;
    }
    // Compared with the sum that placed it: to - start can round just short of the end.
    const float p = to >= e.start + e.length ? e.length : std::clamp(to - e.start, 0.0f, e.length);
    t.elapsed_ = p;
    t.GotoElapsed(p);
}

// With fireCallbacks set, a callback fires when its start lies in (from, to], or in [to, from)
// going backwards; a fresh loop adds the point from itself. Moving from 1 to 2 and then from 2 to
// 3 thus fires a callback at 2 once.
void Sequence::Scrub(float to, bool fireCallbacks) {
    const float from = head_;
    const bool fresh = freshLoop_;
    // Copy the order: a callback may append elements and re-sort the list.
    const std::vector<std::size_t> order = ByStart();
    if (to >= from) {
        for (std::size_t idx : order) {
            if (!IsActive()) return;
            if (elements_[idx].start > to) break;
            Element& e = elements_[idx];
            if (e.tween) {
                if (e.start + e.length < from) continue;  // finished before this step
                RenderElement(e, to);
            } else if (fireCallbacks && (e.start > from || (fresh && e.start == from))) {
                auto callback = e.callback;  // the element list may grow inside
                head_ = e.start;
                Guarded("sequence callback", nullptr, callback);
            }
        }
    } else {
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            if (!IsActive()) return;
            Element& e = elements_[*it];
            if (e.start > from) continue;  // not reached yet
            if (e.tween) {
                if (e.start + e.length < to) continue;
                RenderElement(e, to);
            } else if (fireCallbacks && e.start >= to && (e.start < from || fresh)) {
                auto callback = e.callback;
                head_ = e.start;
                Guarded("sequence callback", nullptr, callback);
            }
        }
    }
    head_ = to;
    freshLoop_ = false;
}

void Sequence::Render(float position, int loopIndex, bool) {
    // Plays out each loop passed since the last render, so a long frame does not skip their
    // callbacks. In a non-Yoyo sequence of length 2, going from 1.8 to 0.3 of the next loop scrubs
    // to 2, silently back to 0, then to 0.3.
    while (headLoop_ < loopIndex && IsActive()) {
        const bool backwards = loopType() == LoopType::Yoyo && (headLoop_ % 2) == 1;
        Scrub(backwards ? 0.0f : length_, true);
        ++headLoop_;
        if (loopType() != LoopType::Yoyo) {
            Scrub(0.0f, false);  // rewind every element to its start
            // Set after the rewind, because Scrub clears it; it lets callbacks placed at 0 fire
            // again in the new loop.
            freshLoop_ = true;
        }
    }
    if (!IsActive()) return;
    Scrub(position, true);
}

void Sequence::KillOwned() {
    for (auto& e : elements_)
        if (e.tween) e.tween->Kill();
}

// ---------------------------------------------------------------- TweenEngine

void TweenEngine::Add(const TweenPtr& tween) {
    if (tween) Live().push_back(tween);
}

void TweenEngine::Update(float deltaTime, float unscaledDeltaTime) {
    auto& live = Live();
    // Fixed up front, so tweens added by callbacks wait for the next update.
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenPtr t = live[i];  // callbacks may grow the list
        if (!t->IsActive() || t->nested_) continue;
        if (t->TargetGone()) {
            t->Kill();
            continue;
        }
        if (t->paused_) continue;
        t->elapsed_ += t->unscaled_ ? unscaledDeltaTime : deltaTime;
        t->GotoElapsed(t->elapsed_);
        if (t->complete_ && t->IsActive()) t->Kill();
    }
    // Swept after the loop, so the indices hold while it runs. Nested tweens stay owned by the
    // elements of their sequence.
    std::erase_if(live, [](const TweenPtr& t) { return !t->IsActive() || t->nested_; });
}

std::size_t TweenEngine::ActiveCount() {
    std::size_t n = 0;
    for (const auto& t : Live())
        if (t->IsActive() && !t->nested_) ++n;
    return n;
}

void TweenEngine::KillAll() {
    // Kill callbacks may make new tweens; those are killed too (a few rounds at most).
    for (int round = 0; round < 8; ++round) {
        std::vector<TweenPtr> live;
        // Taking the list out leaves Live empty for tweens that callbacks add, so the next round
        // finds just those.
        live.swap(Live());
        bool any = false;
        for (auto& t : live) {
            if (t->IsActive() && !t->nested_) {
                t->Kill();
                any = true;
            }
        }
        if (!any && Live().empty()) break;
    }
}

void TweenEngine::ResetForTests() {
    KillAll();
    // Drops what is left if callbacks kept adding tweens through the last round.
    Live().clear();
}

}  // namespace platform
