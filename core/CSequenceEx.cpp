/*
 * Wraps an engine sequence and keeps the handle registered with CTweenSafe from creation until the
 * sequence is killed. Before Create, the chaining calls change nothing and still return the
 * handle. A shared_ptr must already own the handle, since these calls use shared_from_this.
 */
#include "core/CSequenceEx.h"

CSequenceExPtr CSequenceEx::Create() {
    seq = platform::Sequence::Create();
    // The kill callback holds a weak reference: the handle owns seq, so a strong capture stored in
    // seq would form a cycle keeping both alive.
    std::weak_ptr<CSequenceEx> weak = shared_from_this();
    seq->OnKill([weak] {
        if (auto h = weak.lock()) CTweenSafe::Unreg(h);
    });
    return CTweenSafe::Reg(shared_from_this());
}

CSequenceExPtr CSequenceEx::Append(const CTweenExPtr& tween) {
    if (seq && tween) seq->Append(tween->tw);
    return shared_from_this();
}

CSequenceExPtr CSequenceEx::Join(const CTweenExPtr& tween) {
    if (seq && tween) seq->Join(tween->tw);
    return shared_from_this();
}

CSequenceExPtr CSequenceEx::Join(const CSequenceExPtr& sequence) {
    // A nested handle on which Create has not run is skipped.
    if (seq && sequence && sequence->seq) seq->Join(sequence->seq);
    return shared_from_this();
}

CSequenceExPtr CSequenceEx::AppendInterval(float seconds) {
    if (seq) seq->AppendInterval(seconds);
    return shared_from_this();
}

CSequenceExPtr CSequenceEx::AppendCallback(CTweenSafe::CTweenCallback callback) {
    if (seq) seq->AppendCallback(std::move(callback));
    return shared_from_this();
}

CSequenceExPtr CSequenceEx::SetLoops(int count, int loopType) {
    if (seq) {
        if (loopType == 0) {
            seq->SetLoops(count);
        } else {
            seq->SetLoops(count, static_cast<platform::LoopType>(loopType));
        }
    }
    return shared_from_this();
}

CSequenceExPtr CSequenceEx::Pause() {
    if (seq) seq->Pause();
    return shared_from_this();
}

CSequenceExPtr CSequenceEx::Play() {
    if (seq) seq->Play();
    return shared_from_this();
}

CSequenceExPtr CSequenceEx::Kill() {
    if (seq) seq->Kill();
    return shared_from_this();
}
