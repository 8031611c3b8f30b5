#pragma once
// Queues of actions that wait until a sequence manager is idle: each frame at
// most one queued action runs, and only while the manager has nothing playing.
// CSequenceWaitDequeEx waits for a CSequenceMgrEx, CSequenceWaitDeque for a
// CSequenceMgr. A missing manager holds the actions without running them.

#include <deque>
#include <functional>

#include "core/CSequenceMgr.h"
#include "core/CSequenceMgrEx.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class CSequenceWaitDequeEx : public platform::Component {
public:
    using SeqExecFunc = std::function<void()>;

    platform::Handle<CSequenceMgrEx> pSeqMgr;
    std::deque<SeqExecFunc> funcs;

    // Adds a new queue to the object, bound to the manager.
    static CSequenceWaitDequeEx* Create(platform::Object* object, CSequenceMgrEx* mgr);
    static CSequenceWaitDequeEx* Create(platform::Component* component, CSequenceMgrEx* mgr);
    void Push(SeqExecFunc action) { funcs.push_back(std::move(action)); }
    void InsertFirst(SeqExecFunc action) { funcs.push_front(std::move(action)); }

protected:
    void OnUpdate() override;
};

class CSequenceWaitDeque : public platform::Component {
public:
    using SeqExecFunc = std::function<void()>;

    platform::Handle<CSequenceMgr> pSeqMgr;
    std::deque<SeqExecFunc> funcs;

    static CSequenceWaitDeque* Create(platform::Object* object, CSequenceMgr* mgr);
    static CSequenceWaitDeque* Create(platform::Component* component, CSequenceMgr* mgr);
    void Push(SeqExecFunc action) { funcs.push_back(std::move(action)); }
    void InsertFirst(SeqExecFunc action) { funcs.push_front(std::move(action)); }

protected:
    void OnUpdate() override;
};
