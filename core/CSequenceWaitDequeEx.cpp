/*
 * Holds back queued actions and releases them from the front, one per frame, while the bound
 * sequence manager is idle. Create attaches a queue component and binds the manager, Push and
 * InsertFirst fill the deque, and OnUpdate drains it. Both classes share the templates below,
 * which rely on the member names pSeqMgr and funcs.
 */
#include "core/CSequenceWaitDequeEx.h"

#include "platform/scene/Template.h"

namespace {

// One action a frame, only while the manager is idle.
template <typename Queue>
void RunOne(Queue& q) {
    auto* mgr = q.pSeqMgr.Get();
    if (!mgr || q.funcs.empty() || mgr->IsBusy()) return;
    // The action is moved out and popped before it runs, so it may itself push to either end of
    // this deque.
    auto action = std::move(q.funcs.front());
    q.funcs.pop_front();
    // An empty function is dropped here, but it still uses up this frame's turn.
    if (action) action();
}

template <typename Queue, typename Mgr>
Queue* Make(platform::Object* object, Mgr* mgr) {
    if (!object) return nullptr;
    // A second call on the same object adds another queue rather than finding the first one.
    auto* q = object->AddComponent<Queue>();
    q->pSeqMgr = mgr;
    return q;
}

}  // namespace

CSequenceWaitDequeEx* CSequenceWaitDequeEx::Create(platform::Object* object, CSequenceMgrEx* mgr) {
    return Make<CSequenceWaitDequeEx>(object, mgr);
}

CSequenceWaitDequeEx* CSequenceWaitDequeEx::Create(platform::Component* component,
                                                   CSequenceMgrEx* mgr) {
    return component ? Make<CSequenceWaitDequeEx>(&component->object(), mgr) : nullptr;
}

void CSequenceWaitDequeEx::OnUpdate() {
    RunOne(*this);
}

CSequenceWaitDeque* CSequenceWaitDeque::Create(platform::Object* object, CSequenceMgr* mgr) {
    return Make<CSequenceWaitDeque>(object, mgr);
}

CSequenceWaitDeque* CSequenceWaitDeque::Create(platform::Component* component, CSequenceMgr* mgr) {
    return component ? Make<CSequenceWaitDeque>(&component->object(), mgr) : nullptr;
}

void CSequenceWaitDeque::OnUpdate() {
    RunOne(*this);
}

PLATFORM_COMPONENT(CSequenceWaitDequeEx, "CSequenceWaitDequeEx",
                   t.Field("pSeqMgr", &CSequenceWaitDequeEx::pSeqMgr));
PLATFORM_COMPONENT(CSequenceWaitDeque, "CSequenceWaitDeque",
                   t.Field("pSeqMgr", &CSequenceWaitDeque::pSeqMgr));
